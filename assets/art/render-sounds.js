// Usage: node render-sounds.js <assets folder>

import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { BEATS_PER_BAR, BEATS_PER_MINUTE, PICKING, bars } from './score.js';

const RATE = 22050;
const MUSIC_PEAK = 0.5;
const CLICK_PEAK = 0.45;
const BEAT = 60 / BEATS_PER_MINUTE;

function frequency(pitch) {
  const [, letter, flat, octave] = pitch.match(/^([A-G])(b?)(\d)$/);
  return 440 * 2 ** (('C D EF G A B'.indexOf(letter) - flat.length - 9) / 12 + (octave - 4));
}

const sine = (cycles) => Math.sin(2 * Math.PI * cycles);
const ease = (x) => (x >= 1 ? 1 : x * x * (3 - 2 * x));

// A note's samples. It swells from silence and fades back to it, so it never clicks.
function note(seconds, attack, release, wave) {
  return Float32Array.from({ length: Math.round(seconds * RATE) }, (_, i) => {
    const t = i / RATE;
    return wave(t) * ease(t / attack) * ease((seconds - t) / release);
  });
}

const pad = (hz, seconds) => note(seconds + 1.6, 1.4, 1.8, (t) =>
  sine(hz * t) + 0.5 * sine(hz * 1.004 * t) + 0.2 * sine(hz * 1.997 * t));

const bass = (hz, seconds) => note(seconds + 0.5, 0.15, 1, (t) =>
  (sine(hz * t) + 0.4 * sine(2 * hz * t)) * Math.exp(-0.25 * t));

// Higher partials die sooner, as on a plucked string.
const zither = (hz) => note(2.4, 0.004, 0.6, (t) =>
  [1, 0.5, 0.28, 0.14].reduce((sum, level, k) => sum + level * sine((k + 1) * hz * t) * Math.exp(-(1.8 + 1.6 * k) * t), 0));

const flute = (hz, seconds) => note(seconds + 0.2, 0.12, 0.35, (t) => {
  const cycles = hz * (t + 0.00013 * ease(t / 0.9) * sine(5 * t));
  return (sine(cycles) + 0.22 * sine(2 * cycles) + 0.08 * sine(3 * cycles)) * Math.exp(-0.18 * t);
});

// A hall of damped echoes. The loop goes through twice and only the second pass is kept, so that the
// echo of its end is already sounding at its start.
function addHall(samples, delays) {
  const dry = samples.slice();
  for (const seconds of delays) {
    const line = new Float32Array(Math.round(seconds * RATE));
    let damped = 0;
    for (let i = 0; i < 2 * dry.length; i++) {
      const echo = line[i % line.length];
      damped += 0.45 * (echo - damped);
      line[i % line.length] = dry[i % dry.length] + 0.76 * damped;
      if (i >= dry.length) samples[i - dry.length] += 0.1 * echo;
    }
  }
}

function music() {
  const barSeconds = BEATS_PER_BAR * BEAT;
  const length = Math.round(bars.length * barSeconds * RATE);
  const [left, right] = [new Float32Array(length), new Float32Array(length)];
  // What rings past the end of the loop wraps round to its start.
  const play = (samples, seconds, level, pan = 0) => {
    const start = Math.round(seconds * RATE);
    samples.forEach((sample, i) => {
      left[(start + i) % length] += sample * level * (1 - pan);
      right[(start + i) % length] += sample * level * (1 + pan);
    });
  };

  bars.forEach(({ chord, tune }, index) => {
    const start = index * barSeconds;
    const [root, ...upper] = chord.map(frequency);
    play(bass(root, barSeconds), start, 0.15);
    upper.forEach((hz, i) => play(pad(hz, barSeconds), start, 0.04, (i - 1) * 0.5));
    for (const [beat, which, octaves] of PICKING) {
      play(zither(upper[which - 1] * 2 ** octaves), start + beat * BEAT, beat % 1 ? 0.1 : 0.13, -0.3);
    }
    let time = start;
    for (const { pitch, beats } of tune) {
      if (pitch !== '-') play(flute(frequency(pitch), beats * BEAT), time, 0.17, 0.2);
      time += beats * BEAT;
    }
  });
  addHall(left, [0.0671, 0.0797, 0.0977, 0.1133, 0.1319]);
  addHall(right, [0.0713, 0.0839, 0.0929, 0.1193, 0.1277]);
  return [left, right];
}

// A soft knock on a wood block.
const click = () => [note(0.09, 0.001, 0.03, (t) =>
  sine(880 * t) * Math.exp(-55 * t) + 0.5 * sine(1980 * t) * Math.exp(-110 * t) + 0.4 * sine(330 * t) * Math.exp(-70 * t))];

// 16-bit PCM, scaled so that the loudest sample is `peak` of full scale.
function wav(channels, peak) {
  const loudest = Math.max(...channels.map((samples) => samples.reduce((max, s) => Math.max(max, Math.abs(s)), 0)));
  const frameBytes = 2 * channels.length;
  const file = Buffer.alloc(44 + channels[0].length * frameBytes);
  file.write('RIFF', 0);
  file.writeUInt32LE(file.length - 8, 4);
  file.write('WAVEfmt ', 8);
  file.writeUInt32LE(16, 16);
  file.writeUInt16LE(1, 20);
  file.writeUInt16LE(channels.length, 22);
  file.writeUInt32LE(RATE, 24);
  file.writeUInt32LE(RATE * frameBytes, 28);
  file.writeUInt16LE(frameBytes, 32);
  file.writeUInt16LE(16, 34);
  file.write('data', 36);
  file.writeUInt32LE(file.length - 44, 40);
  channels.forEach((samples, channel) => samples.forEach((sample, i) =>
    file.writeInt16LE(Math.round(sample / loudest * peak * 32767), 44 + i * frameBytes + 2 * channel)));
  return file;
}

const folder = join(process.argv[2], 'Sounds');
mkdirSync(folder, { recursive: true });
writeFileSync(join(folder, 'Click.wav'), wav(click(), CLICK_PEAK));
writeFileSync(join(folder, 'Music.wav'), wav(music(), MUSIC_PEAK));
