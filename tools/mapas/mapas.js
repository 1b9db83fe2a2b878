// Makes the three map pictures ("mapa", "mapac", "mapam"), their pixel
// region maps ("puntos3") and the comarca and Madrid area tables, from the
// IGN geometry of es-atlas. Run with `npm run mapas`; writes into
// ../../data/mapas (or the folder given as first argument).

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { geoCentroid, geoMercator } from 'd3-geo';
import { feature } from 'topojson-client';

import { COMARCAS, NOMBRE_PROVINCIA, PROVINCIA, zonaComarca } from './comarcas.js';
import { AREAS, DISTRITOS, ORDEN_ZONAS_MADRID, ZONAS_MADRID } from './madrid.js';
import { Rejilla, bmp, colorear, dilatar, disco, pintar, rellenarAnillos } from './raster.js';

const aqui = path.dirname(fileURLToPath(import.meta.url));
const salida = path.resolve(process.argv[2] ?? path.join(aqui, '../../data/mapas'));
const require = createRequire(import.meta.url);
const es = JSON.parse(fs.readFileSync(require.resolve('es-atlas/es/municipalities.json'), 'utf8'));

const ANCHO = 281, ALTO_MAPA = 196, ALTO_ZONAS = 220;

// Pastel fills (no blue: blue is the sea), the lines and the backgrounds.
const PASTELES = [
  [246, 214, 173], [201, 228, 197], [249, 238, 170], [215, 201, 232],
  [244, 199, 195], [226, 216, 196], [212, 232, 176], [242, 207, 228],
  [250, 226, 200],
];
const LINEA = [120, 104, 92];
const MAR = [214, 234, 245];
const TIERRA_FUERA = [240, 237, 230];

const municipios = feature(es, es.objects.municipalities).features;
const comunidades = feature(es, es.objects.autonomous_regions).features;

// INE code of the autonomous region -> community number of the program.
const COMUNIDAD_DE_INE = {
  '01': 1, '02': 2, '03': 3, '04': 4, '05': 5, '06': 6, '08': 7, '07': 8, '09': 9, '11': 10,
  '12': 11, '17': 12, '13': 13, '14': 14, '15': 15, '10': 16, '16': 17, '18': 18, '19': 19,
};

const anillosDe = (geometria) =>
  geometria.type === 'Polygon' ? geometria.coordinates : geometria.coordinates.flat();

function proyectar(geometria, proy) {
  return anillosDe(geometria).map((anillo) => anillo.map((p) => proy(p)));
}

// ---- "mapa": the communities --------------------------------------------

const RAD = Math.PI / 180;
const mercY = (lat) => Math.log(Math.tan((45 + lat / 2) * RAD)) / RAD;
const proyMapa = ([lon, lat]) => [14.684 * lon + 169.57, -12.985 * mercY(lat) + 665.4];
const DESPLAZA = { 5: [259, -123], 4: [8, -4] };
const CEUTA = [80, 169], MELILLA = [134, 170], RADIO_DISCO = 6;
const ISLAS = [4, 5];

function hacerMapa() {
  const r = new Rejilla(ANCHO, ALTO_MAPA);
  for (const f of comunidades) {
    const id = COMUNIDAD_DE_INE[f.id];
    if (!id || id === 18 || id === 19) continue; // Gibraltar has none; Ceuta and Melilla are discs
    const [dx, dy] = DESPLAZA[id] ?? [0, 0];
    const anillos = proyectar(f.geometry, (p) => {
      const [x, y] = proyMapa(p);
      return [x + dx, y + dy];
    });
    if (ISLAS.includes(id)) {
      // Each island on its own, so that the tiny ones keep a pixel.
      for (const a of anillos) rellenarAnillos(r, [a], id);
    } else {
      rellenarAnillos(r, anillos, id);
    }
  }
  disco(r, CEUTA[0], CEUTA[1], RADIO_DISCO, 18);
  disco(r, MELILLA[0], MELILLA[1], RADIO_DISCO, 19);

  // Frame of the Canaries inset, round the islands' pixels.
  let x0 = ANCHO, y0 = ALTO_MAPA, x1 = 0, y1 = 0;
  for (let y = 0; y < ALTO_MAPA; y++)
    for (let x = 0; x < ANCHO; x++)
      if (r.get(x, y) === 5) {
        x0 = Math.min(x0, x); x1 = Math.max(x1, x);
        y0 = Math.min(y0, y); y1 = Math.max(y1, y);
      }
  const marco = { x0: x0 - 5, y0: y0 - 5, x1: Math.min(ANCHO - 2, x1 + 5), y1: Math.min(ALTO_MAPA - 2, y1 + 5) };

  const colores = colorear(r, 19, PASTELES.length);
  const rgb = pintar(r, (id) => PASTELES[colores.get(id)], MAR, LINEA);
  for (let x = marco.x0; x <= marco.x1; x++)
    for (const y of [marco.y0, marco.y1]) rgb.set(LINEA, (y * ANCHO + x) * 3);
  for (let y = marco.y0; y <= marco.y1; y++)
    for (const x of [marco.x0, marco.x1]) rgb.set(LINEA, (y * ANCHO + x) * 3);

  const region = r.copia();
  dilatar(region, ISLAS, 3);
  return { region, rgb, alto: ALTO_MAPA };
}

// ---- shared by the comarca and Madrid maps ----------------------------

const normal = (s) => s.normalize('NFC').toLowerCase().replace(/[’`]/g, "'").trim();

function buscarMunicipio(lista, nombre) {
  const m = lista.find((f) => normal(f.properties.name) === normal(nombre));
  if (!m) throw new Error(`municipio desconocido: ${nombre}`);
  return m;
}

// Each municipality to the id of the nearest listed one; `admite` says
// whether a municipality may take an id.
function repartir(lista, semillas, admite = () => true) {
  const centro = new Map(lista.map((f) => [f.id, geoCentroid(f)]));
  const dist = (a, b) => {
    const k = Math.cos(((a[1] + b[1]) / 2) * RAD);
    return ((a[0] - b[0]) * k) ** 2 + (a[1] - b[1]) ** 2;
  };
  const id = new Map();
  for (const [ine, v] of semillas) id.set(ine, v);
  for (const f of lista) {
    if (id.has(f.id)) continue;
    let mejor = null, dMejor = Infinity;
    for (const [ine, v] of semillas) {
      if (!admite(f, v)) continue;
      const d = dist(centro.get(f.id), centro.get(ine));
      if (d < dMejor) { dMejor = d; mejor = v; }
    }
    if (mejor === null) throw new Error(`sin zona para ${f.properties.name}`);
    id.set(f.id, mejor);
  }
  return id;
}

// Mercator fitted to the picture. With a magnifier, the distance r from its
// centre becomes R*g(r/R), g(t) = t(1+k)/(1+kt): k+1 times larger at the
// centre, smaller towards the edge, the order of everything kept; then the
// result is fitted to the picture again.
function ajustar(features, alto, lupa = null) {
  const margen = 6;
  const caja = [[margen, margen], [ANCHO - margen, alto - margen]];
  const base = geoMercator().fitExtent(caja, { type: 'FeatureCollection', features });
  if (!lupa) return base;
  const [cx, cy] = base(lupa.centro);
  const puntos = features.flatMap((f) => anillosDe(f.geometry).flat()).map((p) => base(p));
  const R = Math.max(...puntos.map(([x, y]) => Math.hypot(x - cx, y - cy)));
  const deforma = ([x, y]) => {
    const r = Math.hypot(x - cx, y - cy);
    if (r === 0) return [cx, cy];
    const t = r / R, f = (R * (t * (1 + lupa.k)) / (1 + lupa.k * t)) / r;
    return [cx + (x - cx) * f, cy + (y - cy) * f];
  };
  const d = puntos.map(deforma);
  const x0 = Math.min(...d.map((p) => p[0])), x1 = Math.max(...d.map((p) => p[0]));
  const y0 = Math.min(...d.map((p) => p[1])), y1 = Math.max(...d.map((p) => p[1]));
  const esc = Math.min((caja[1][0] - caja[0][0]) / (x1 - x0), (caja[1][1] - caja[0][1]) / (y1 - y0));
  const ox = (ANCHO - (x1 - x0) * esc) / 2 - x0 * esc, oy = (alto - (y1 - y0) * esc) / 2 - y0 * esc;
  return (p) => {
    const [x, y] = deforma(base(p));
    return [x * esc + ox, y * esc + oy];
  };
}

function rasterizar(lista, idDe, proy, alto, elegirPara = () => null) {
  const r = new Rejilla(ANCHO, alto);
  for (const f of lista) {
    const elegir = elegirPara(f);
    rellenarAnillos(r, proyectar(f.geometry, proy), idDe.get(f.id), elegir);
  }
  return r;
}

function faltan(r, max, que) {
  const hay = new Set(r.ids);
  const sin = [];
  for (let id = 1; id <= max; id++) if (!hay.has(id)) sin.push(id);
  if (sin.length) throw new Error(`${que} sin píxeles: ${sin.join(', ')}`);
}

// ---- "mapac": the comarcas ----------------------------------------------

function hacerMapaComarcas() {
  const provincias = Object.values(PROVINCIA);
  const cat = municipios.filter((f) => provincias.includes(f.id.slice(0, 2)));
  const semillas = [];
  const cerradas = new Set();
  COMARCAS.forEach((c, i) => {
    for (const nombre of c.municipios) {
      const m = buscarMunicipio(cat, nombre);
      if (semillas.some(([ine]) => ine === m.id)) throw new Error(`${nombre} en dos comarcas`);
      semillas.push([m.id, i + 1]);
    }
    if (c.cerrada) cerradas.add(i + 1);
  });
  const admite = (f, id) => {
    const c = COMARCAS[id - 1];
    return !cerradas.has(id) && (c.provincias ?? [PROVINCIA[c.prov]]).includes(f.id.slice(0, 2));
  };
  const idDe = repartir(cat, semillas, admite);
  const proy = ajustar(cat, ALTO_ZONAS);
  const r = rasterizar(cat, idDe, proy, ALTO_ZONAS);
  faltan(r, COMARCAS.length, 'comarcas');
  const colores = colorear(r, COMARCAS.length, PASTELES.length);
  const rgb = pintar(r, (id) => PASTELES[colores.get(id)], MAR, LINEA);
  return { region: r, rgb, alto: ALTO_ZONAS, idDe, cat };
}

// ---- "mapam": the Madrid areas ------------------------------------------

function hacerMapaMadrid() {
  const mad = municipios.filter((f) => f.id.slice(0, 2) === '28');
  const capital = buscarMunicipio(mad, 'Madrid');
  const resto = mad.filter((f) => f !== capital);
  const semillas = [];
  AREAS.forEach((a, i) => {
    if (a.zona === '2H') return;
    const nombres = [...a.nombres, ...(a.municipios ?? [])];
    const vistos = new Set();
    for (const nombre of nombres) {
      const m = resto.find((f) => normal(f.properties.name) === normal(nombre));
      if (!m) {
        if (a.nombres.includes(nombre)) continue; // a shortened name; its municipality is listed
        throw new Error(`municipio desconocido: ${nombre}`);
      }
      if (vistos.has(m.id)) continue;
      vistos.add(m.id);
      if (semillas.some(([ine]) => ine === m.id)) throw new Error(`${nombre} en dos áreas`);
      semillas.push([m.id, i + 1]);
    }
  });
  const idDe = repartir(resto, semillas);
  // The city is magnified so that its areas can be told apart and clicked.
  const proy = ajustar(mad, ALTO_ZONAS, { centro: [-3.7038, 40.4168], k: 1.0 });

  // The city: each pixel to the area of the nearest district centre.
  const centros = [];
  AREAS.forEach((a, i) => {
    if (a.zona !== '2H') return;
    for (const d of a.nombres) {
      if (!DISTRITOS[d]) throw new Error(`distrito sin centro: ${d}`);
      centros.push([proy(DISTRITOS[d]), i + 1]);
    }
  });
  const elegirDistrito = (px, py) => {
    let mejor = 0, dMejor = Infinity;
    for (const [[x, y], id] of centros) {
      const d = (x - px - 0.5) ** 2 + (y - py - 0.5) ** 2;
      if (d < dMejor) { dMejor = d; mejor = id; }
    }
    return mejor;
  };
  idDe.set(capital.id, 0);
  const r = rasterizar(mad, idDe, proy, ALTO_ZONAS, (f) => (f === capital ? elegirDistrito : null));
  faltan(r, AREAS.length, 'áreas de Madrid');
  const colores = colorear(r, AREAS.length, PASTELES.length);
  const rgb = pintar(r, (id) => PASTELES[colores.get(id)], TIERRA_FUERA, LINEA);
  return { region: r, rgb, alto: ALTO_ZONAS, idDe, resto };
}

// ---- outputs ------------------------------------------------------------

// Column x (1..281) and row y of the region map name the picture pixel that
// the mouse reports as (x, y); the last column and row lie beyond the
// picture and repeat its edge.
function columnas(mapas) {
  const b = Buffer.alloc(ANCHO * 636 * 4);
  let o = 0;
  for (let x = 1; x <= ANCHO; x++)
    for (const m of mapas)
      for (let y = 1; y <= m.alto; y++) {
        b.writeUInt32LE(m.region.get(Math.min(x, ANCHO - 1), Math.min(y, m.alto - 1)), o);
        o += 4;
      }
  if (o !== 714864) throw new Error('puntos3 de tamaño inesperado');
  return b;
}

function tablas(mapac, mapam) {
  const lineasC = [
    '# id\tcomarca\tprovincia\tzona (ids of the picture "mapac"; 45 = city of Barcelona, 46-49 = provinces)',
    ...COMARCAS.map((c, i) => [i + 1, c.nombre, NOMBRE_PROVINCIA[c.prov], zonaComarca(c)].join('\t')),
  ];
  const lineasM = [
    '# id\tzona\tnombres (ids of the picture "mapam"; zones: ' +
      ORDEN_ZONAS_MADRID.map((z) => `${z} ${ZONAS_MADRID[z]}`).join(', ') + ')',
  ];
  let nombres = 0;
  AREAS.forEach((a, i) => {
    if (a.nombres.length < 1 || a.nombres.length > 3) throw new Error(`área ${i + 1}: 1 a 3 nombres`);
    if (!ZONAS_MADRID[a.zona]) throw new Error(`área ${i + 1}: zona ${a.zona}`);
    for (const n of a.nombres) if (n.length > 25) throw new Error(`nombre de área largo: ${n}`);
    nombres += a.nombres.length;
    lineasM.push([i + 1, a.zona, a.nombres.join('; ')].join('\t'));
  });
  // The program's tables hold 100 names.
  if (nombres > 100) throw new Error(`${nombres} nombres de áreas de Madrid`);
  // Which municipality went where, for review.
  const asignacion = [
    ...mapac.cat.map((f) => `${f.id} ${f.properties.name} -> ${COMARCAS[mapac.idDe.get(f.id) - 1].nombre}`),
    ...mapam.resto.map((f) => `${f.id} ${f.properties.name} -> área ${mapam.idDe.get(f.id)}`),
  ].sort();
  return { lineasC, lineasM, asignacion };
}

const mapa = hacerMapa();
const mapac = hacerMapaComarcas();
const mapam = hacerMapaMadrid();
faltan(mapa.region, 19, 'comunidades');

fs.mkdirSync(salida, { recursive: true });
fs.writeFileSync(path.join(salida, 'mapa'), bmp(ANCHO, ALTO_MAPA, mapa.rgb));
fs.writeFileSync(path.join(salida, 'mapac'), bmp(ANCHO, ALTO_ZONAS, mapac.rgb));
fs.writeFileSync(path.join(salida, 'mapam'), bmp(ANCHO, ALTO_ZONAS, mapam.rgb));
fs.writeFileSync(path.join(salida, 'puntos3'), columnas([mapa, mapac, mapam]));
const { lineasC, lineasM, asignacion } = tablas(mapac, mapam);
fs.writeFileSync(path.join(salida, 'comarcas.txt'), lineasC.join('\n') + '\n');
fs.writeFileSync(path.join(salida, 'areas_madrid.txt'), lineasM.join('\n') + '\n');
if (process.env.MAPAS_ASIGNACION) fs.writeFileSync(process.env.MAPAS_ASIGNACION, asignacion.join('\n') + '\n');
console.log(`mapas escritos en ${salida}`);
