// "Night Watch": sixteen slow bars in D minor, with a pentatonic tune.

export const BEATS_PER_MINUTE = 60;
export const BEATS_PER_BAR = 4;

// The bass note, then the three that the pad holds and the zither picks.
const CHORDS = {
  Dm: 'D2 A3 D4 F4',
  Bb: 'Bb2 Bb3 D4 F4',
  F: 'F2 A3 C4 F4',
  C: 'C3 G3 C4 E4',
  Gm: 'G2 G3 Bb3 D4',
  Am: 'A2 A3 C4 E4',
};

// One row a bar: the chord, and the flute's notes as pitch:beats ("-" rests).
export const bars = [
  ['Dm', '-:4'],
  ['Bb', '-:3 A4:.5 C5:.5'],
  ['F', 'D5:1 C5:1 A4:2'],
  ['C', 'G4:3 -:1'],
  ['Dm', 'A4:1.5 C5:.5 D5:2'],
  ['Bb', 'F5:1.5 D5:.5 C5:1 D5:1'],
  ['Gm', 'G4:2 A4:1 C5:1'],
  ['Am', 'A4:3 -:1'],
  ['Bb', 'D5:1.5 F5:.5 G5:1 F5:1'],
  ['F', 'A5:2 G5:.5 F5:.5 C5:1'],
  ['Gm', 'D5:2 F5:1 D5:1'],
  ['C', 'C5:3 -:1'],
  ['Dm', 'D5:1.5 C5:.5 A4:2'],
  ['Bb', 'F4:1.5 G4:.5 F4:1 D4:1'],
  ['Gm', 'G4:2 F4:1 G4:1'],
  ['Am', 'A4:3 -:1'],
].map(([chord, tune]) => ({
  chord: CHORDS[chord].split(' '),
  tune: tune.split(' ').map((note) => note.split(':')).map(([pitch, beats]) => ({ pitch, beats: Number(beats) })),
}));

// The zither's figure in every bar: [beat, note of the chord, octaves up].
export const PICKING = [[0, 1, 0], [0.5, 2, 0], [1, 3, 0], [1.5, 1, 1], [2.5, 3, 0], [3, 2, 1], [3.5, 3, 0]];
