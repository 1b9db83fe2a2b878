// Scanline fill of projected polygons into an id grid, and the picture made
// from that same grid, so that what is seen and what is clicked agree.

export class Rejilla {
  constructor(ancho, alto) {
    this.ancho = ancho;
    this.alto = alto;
    this.ids = new Uint8Array(ancho * alto);
  }
  get(x, y) {
    if (x < 0 || y < 0 || x >= this.ancho || y >= this.alto) return 0;
    return this.ids[y * this.ancho + x];
  }
  set(x, y, id) {
    if (x < 0 || y < 0 || x >= this.ancho || y >= this.alto) return;
    this.ids[y * this.ancho + x] = id;
  }
  copia() {
    const r = new Rejilla(this.ancho, this.alto);
    r.ids.set(this.ids);
    return r;
  }
}

// Fills the pixels whose centres lie inside the rings (even-odd rule).
// `anillos` are arrays of [x, y] points in pixel units. Rings smaller than a
// pixel still get the pixel under their centre, so small islands exist.
export function rellenarAnillos(rejilla, anillos, id, elegir = null) {
  const aristas = [];
  let minY = Infinity, maxY = -Infinity;
  for (const anillo of anillos) {
    for (let i = 0; i < anillo.length; i++) {
      const [x0, y0] = anillo[i];
      const [x1, y1] = anillo[(i + 1) % anillo.length];
      if (y0 === y1) continue;
      aristas.push([x0, y0, x1, y1]);
      minY = Math.min(minY, y0, y1);
      maxY = Math.max(maxY, y0, y1);
    }
  }
  let pintados = 0;
  const desde = Math.max(0, Math.floor(minY - 0.5));
  const hasta = Math.min(rejilla.alto - 1, Math.ceil(maxY));
  for (let py = desde; py <= hasta; py++) {
    const yc = py + 0.5;
    const cortes = [];
    for (const [x0, y0, x1, y1] of aristas) {
      if ((y0 <= yc && y1 > yc) || (y1 <= yc && y0 > yc))
        cortes.push(x0 + ((yc - y0) * (x1 - x0)) / (y1 - y0));
    }
    cortes.sort((a, b) => a - b);
    for (let k = 0; k + 1 < cortes.length; k += 2) {
      const xa = Math.max(0, Math.ceil(cortes[k] - 0.5));
      const xb = Math.min(rejilla.ancho - 1, Math.ceil(cortes[k + 1] - 0.5) - 1);
      for (let px = xa; px <= xb; px++) {
        rejilla.set(px, py, elegir ? elegir(px, py) : id);
        pintados++;
      }
    }
  }
  for (const anillo of anillos) {
    if (anillo.length < 3) continue;
    const xs = anillo.map((p) => p[0]), ys = anillo.map((p) => p[1]);
    const ancho = Math.max(...xs) - Math.min(...xs), alto = Math.max(...ys) - Math.min(...ys);
    if (ancho < 1.5 && alto < 1.5) {
      const cx = Math.floor((Math.max(...xs) + Math.min(...xs)) / 2);
      const cy = Math.floor((Math.max(...ys) + Math.min(...ys)) / 2);
      if (rejilla.get(cx, cy) === 0) {
        rejilla.set(cx, cy, elegir ? elegir(cx, cy) : id);
        pintados++;
      }
    }
  }
  return pintados;
}

export function disco(rejilla, cx, cy, radio, id) {
  for (let y = Math.floor(cy - radio); y <= Math.ceil(cy + radio); y++)
    for (let x = Math.floor(cx - radio); x <= Math.ceil(cx + radio); x++)
      if ((x - cx) ** 2 + (y - cy) ** 2 <= radio * radio) rejilla.set(x, y, id);
}

// Grows the given ids over empty (0) pixels by `pasos` pixels, so that small
// islands can be hit with the mouse.
export function dilatar(rejilla, ids, pasos) {
  for (let p = 0; p < pasos; p++) {
    const antes = rejilla.copia();
    for (let y = 0; y < rejilla.alto; y++)
      for (let x = 0; x < rejilla.ancho; x++) {
        if (antes.get(x, y) !== 0) continue;
        for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
          const v = antes.get(x + dx, y + dy);
          if (ids.includes(v)) {
            rejilla.set(x, y, v);
            break;
          }
        }
      }
  }
}

// Pairs of different ids that touch (4-neighbourhood), for colouring.
export function vecinos(rejilla) {
  const pares = new Map();
  const anota = (a, b) => {
    if (a === 0 || b === 0 || a === b) return;
    if (!pares.has(a)) pares.set(a, new Set());
    if (!pares.has(b)) pares.set(b, new Set());
    pares.get(a).add(b);
    pares.get(b).add(a);
  };
  for (let y = 0; y < rejilla.alto; y++)
    for (let x = 0; x < rejilla.ancho; x++) {
      anota(rejilla.get(x, y), rejilla.get(x + 1, y));
      anota(rejilla.get(x, y), rejilla.get(x, y + 1));
    }
  return pares;
}

// Greedy colouring: neighbours never share a colour; the most connected
// regions choose first.
export function colorear(rejilla, maxId, numColores) {
  const v = vecinos(rejilla);
  const orden = [];
  for (let id = 1; id <= maxId; id++) orden.push(id);
  orden.sort((a, b) => (v.get(b)?.size ?? 0) - (v.get(a)?.size ?? 0) || a - b);
  const color = new Map();
  const uso = new Array(numColores).fill(0);
  for (const id of orden) {
    const ocupados = new Set([...(v.get(id) ?? [])].map((n) => color.get(n)));
    let mejor = -1;
    for (let c = 0; c < numColores; c++)
      if (!ocupados.has(c) && (mejor < 0 || uso[c] < uso[mejor])) mejor = c;
    if (mejor < 0) throw new Error(`sin color libre para la región ${id}`);
    color.set(id, mejor);
    uso[mejor]++;
  }
  return color;
}

// The picture: pastel fill per id, a 1 px darker line where the id changes
// (drawn on one side only, so that lines stay 1 px wide) and along the coast.
export function pintar(rejilla, colorDe, fondo, linea) {
  const rgb = new Uint8Array(rejilla.ancho * rejilla.alto * 3);
  for (let y = 0; y < rejilla.alto; y++)
    for (let x = 0; x < rejilla.ancho; x++) {
      const id = rejilla.get(x, y);
      let c = fondo;
      if (id !== 0) {
        const borde =
          [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => rejilla.get(x + dx, y + dy) === 0 &&
            x + dx >= 0 && y + dy >= 0 && x + dx < rejilla.ancho && y + dy < rejilla.alto) ||
          [[1, 0], [0, 1]].some(([dx, dy]) => {
            const v = rejilla.get(x + dx, y + dy);
            return v !== 0 && v !== id;
          });
        c = borde ? linea : colorDe(id);
      }
      rgb.set(c, (y * rejilla.ancho + x) * 3);
    }
  return rgb;
}

// 24-bit uncompressed BMP, bottom-up rows padded to 4 bytes.
export function bmp(ancho, alto, rgb) {
  const fila = Math.ceil((ancho * 3) / 4) * 4;
  const tam = 54 + fila * alto;
  const b = Buffer.alloc(tam);
  b.write('BM', 0, 'latin1');
  b.writeUInt32LE(tam, 2);
  b.writeUInt32LE(54, 10);
  b.writeUInt32LE(40, 14);
  b.writeInt32LE(ancho, 18);
  b.writeInt32LE(alto, 22);
  b.writeUInt16LE(1, 26);
  b.writeUInt16LE(24, 28);
  b.writeUInt32LE(0, 30);
  b.writeUInt32LE(fila * alto, 34);
  b.writeInt32LE(2835, 38);
  b.writeInt32LE(2835, 42);
  for (let y = 0; y < alto; y++) {
    const o = 54 + (alto - 1 - y) * fila;
    for (let x = 0; x < ancho; x++) {
      const i = (y * ancho + x) * 3;
      b[o + x * 3] = rgb[i + 2];
      b[o + x * 3 + 1] = rgb[i + 1];
      b[o + x * 3 + 2] = rgb[i];
    }
  }
  return b;
}
