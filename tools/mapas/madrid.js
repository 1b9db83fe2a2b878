// The 28 areas of the Madrid map, in the order of the zones: "28" north,
// "2H" the city of Madrid, "29" south, "2A" east, "2B" west, "2C" the
// sierra. `nombres` (1 to 3, at most 25 characters) are what the program
// shows for the area; `municipios` are the municipalities whose area is
// certain (the named ones are added); every other municipality of the
// region goes to the area of the nearest of them. The city's areas are
// groups of its districts, split by the nearest district centre.

export const ZONAS_MADRID = {
  '28': 'Madrid Norte',
  '2H': 'Madrid (capital)',
  '29': 'Madrid Sur',
  '2A': 'Madrid Este',
  '2B': 'Madrid Oeste',
  '2C': 'Sierra de Madrid',
};

export const ORDEN_ZONAS_MADRID = ['28', '2H', '29', '2A', '2B', '2C'];

export const AREAS = [
  { zona: '28', nombres: ['Alcobendas', 'S. Sebastián de los Reyes'], municipios: ['Alcobendas', 'San Sebastián de los Reyes'] },
  { zona: '28', nombres: ['Tres Cantos', 'Colmenar Viejo'], municipios: ['Soto del Real', 'Manzanares el Real'] },
  { zona: '28', nombres: ['Algete', 'Fuente el Saz de Jarama'], municipios: ['Cobeña', 'Valdetorres de Jarama', 'Talamanca de Jarama', 'Valdeolmos-Alalpardo'] },
  { zona: '28', nombres: ['San Agustín del Guadalix', 'El Molar'], municipios: ['Pedrezuela', 'Guadalix de la Sierra', 'Venturada'] },
  { zona: '2H', nombres: ['Centro', 'Arganzuela', 'Retiro'] },
  { zona: '2H', nombres: ['Salamanca', 'Chamartín', 'Chamberí'] },
  { zona: '2H', nombres: ['Tetuán', 'Fuencarral-El Pardo'] },
  { zona: '2H', nombres: ['Moncloa-Aravaca', 'Latina'] },
  { zona: '2H', nombres: ['Carabanchel', 'Usera', 'Villaverde'] },
  { zona: '2H', nombres: ['Puente de Vallecas', 'Villa de Vallecas'] },
  { zona: '2H', nombres: ['Moratalaz', 'Vicálvaro', 'San Blas'] },
  { zona: '2H', nombres: ['Ciudad Lineal', 'Hortaleza', 'Barajas'] },
  { zona: '29', nombres: ['Getafe', 'Pinto'], municipios: [] },
  { zona: '29', nombres: ['Leganés', 'Alcorcón'], municipios: [] },
  { zona: '29', nombres: ['Fuenlabrada', 'Humanes de Madrid'], municipios: ['Moraleja de Enmedio', 'Griñón'] },
  { zona: '29', nombres: ['Móstoles', 'Navalcarnero'], municipios: ['Arroyomolinos', 'Villamanta', 'El Álamo', 'Batres'] },
  { zona: '29', nombres: ['Parla', 'Valdemoro'], municipios: ['Torrejón de Velasco', 'Torrejón de la Calzada'] },
  { zona: '29', nombres: ['Aranjuez', 'Chinchón'], municipios: ['Ciempozuelos', 'Colmenar de Oreja', 'Villaconejos', 'Titulcia', 'Villarejo de Salvanés', 'Estremera', 'Fuentidueña de Tajo', 'Belmonte de Tajo', 'Valdelaguna'] },
  { zona: '2A', nombres: ['Alcalá de Henares', 'Meco'], municipios: ['Camarma de Esteruelas', 'Los Santos de la Humosa', 'Villalbilla', 'Anchuelo', 'Santorcaz', 'Corpa', 'Pezuela de las Torres', 'Valverde de Alcalá', 'Torres de la Alameda'] },
  { zona: '2A', nombres: ['Torrejón de Ardoz', 'Paracuellos de Jarama'], municipios: ['Daganzo de Arriba', 'Ajalvir', 'Fresno de Torote'] },
  { zona: '2A', nombres: ['Coslada', 'San Fernando de Henares'], municipios: ['Mejorada del Campo', 'Velilla de San Antonio', 'Loeches'] },
  { zona: '2A', nombres: ['Rivas-Vaciamadrid', 'Arganda del Rey'], municipios: ['Morata de Tajuña', 'Campo Real', 'Perales de Tajuña', 'Tielmes', 'Carabaña', 'Nuevo Baztán', 'Olmeda de las Fuentes', 'Pozuelo del Rey', 'Valdilecha', 'Orusco de Tajuña', 'Ambite', 'Villar del Olmo'] },
  { zona: '2B', nombres: ['Pozuelo de Alarcón', 'Majadahonda', 'Las Rozas'], municipios: ['Las Rozas de Madrid'] },
  { zona: '2B', nombres: ['Boadilla del Monte', 'Villaviciosa de Odón'], municipios: ['Villanueva de la Cañada', 'Brunete', 'Villanueva del Pardillo', 'Quijorna', 'Sevilla la Nueva'] },
  { zona: '2C', nombres: ['Collado Villalba', 'Torrelodones'], municipios: ['Galapagar', 'Hoyo de Manzanares', 'Guadarrama', 'Cercedilla', 'Navacerrada', 'Moralzarzal', 'Alpedrete', 'Collado Mediano', 'Becerril de la Sierra', 'Los Molinos', 'Colmenarejo'] },
  { zona: '2C', nombres: ['S. Lorenzo de El Escorial'], municipios: ['San Lorenzo de El Escorial', 'El Escorial', 'Santa María de la Alameda', 'Valdemorillo', 'Zarzalejo', 'Fresnedillas de la Oliva', 'Robledo de Chavela', 'Valdemaqueda', 'Navalagamella'] },
  { zona: '2C', nombres: ['S. Martín Valdeiglesias'], municipios: ['San Martín de Valdeiglesias', 'Cadalso de los Vidrios', 'Villa del Prado', 'Pelayos de la Presa', 'Navas del Rey', 'Chapinería', 'Cenicientos', 'Rozas de Puerto Real', 'Colmenar del Arroyo', 'Aldea del Fresno'] },
  { zona: '2C', nombres: ['Buitrago del Lozoya', 'Torrelaguna'], municipios: ['Rascafría', 'Lozoya', 'Montejo de la Sierra', 'Somosierra', 'La Cabrera', 'Bustarviejo', 'Miraflores de la Sierra', 'Patones', 'El Berrueco', 'Pinilla del Valle', 'Alameda del Valle', 'Robregordo', 'La Hiruela', 'Puebla de la Sierra', 'El Vellón', 'Redueña', 'Torremocha de Jarama'] },
];

// Approximate centres (longitude, latitude) of the city's 21 districts.
export const DISTRITOS = {
  'Centro': [-3.7075, 40.4155],
  'Arganzuela': [-3.6985, 40.398],
  'Retiro': [-3.676, 40.4085],
  'Salamanca': [-3.676, 40.43],
  'Chamartín': [-3.677, 40.459],
  'Tetuán': [-3.699, 40.461],
  'Chamberí': [-3.704, 40.436],
  'Fuencarral-El Pardo': [-3.76, 40.545],
  'Moncloa-Aravaca': [-3.76, 40.44],
  'Latina': [-3.755, 40.395],
  'Carabanchel': [-3.735, 40.38],
  'Usera': [-3.705, 40.38],
  'Puente de Vallecas': [-3.66, 40.39],
  'Moratalaz': [-3.645, 40.407],
  'Ciudad Lineal': [-3.65, 40.445],
  'Hortaleza': [-3.64, 40.475],
  'Villaverde': [-3.7, 40.345],
  'Villa de Vallecas': [-3.61, 40.36],
  'Vicálvaro': [-3.58, 40.4],
  'San Blas': [-3.61, 40.43],
  'Barajas': [-3.58, 40.475],
};
