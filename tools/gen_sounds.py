#!/usr/bin/env python3
"""Writes the game's sound effects and music tracks into resources/sounds/.

Everything is synthesised here (sine, square and triangle tones, plucked
strings, filtered noise bursts), so the clips are ours and the output is the
same on every run (fixed random seed). Standard library only.

    python3 tools/gen_sounds.py            # writes resources/sounds/*.wav
    python3 tools/gen_sounds.py --out DIR  # somewhere else

The names written are the ones ui/AudioClipHelper.cpp and ui/AudioManager.cpp
load: "sfx_<event>" for each effect, "bgm_chapter_<n>" per chapter and
"bgm_home".
"""
import argparse
import math
import os
import random
import struct
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def env_adsr(n, attack=0.005, decay=0.05, sustain=0.6, release=0.05):
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            v = sustain
        if i > n - r:
            v *= max(0.0, (n - i) / r)
        out.append(v)
    return out


def osc(freq, seconds, shape="sine", sweep_to=None, vol=1.0, env=None):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    e = env if env is not None else env_adsr(n)
    for i in range(n):
        f = freq if sweep_to is None else freq + (sweep_to - freq) * i / max(1, n - 1)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            s = math.sin(2 * math.pi * p)
        elif shape == "square":
            s = 1.0 if p < 0.5 else -1.0
            s *= 0.5
        elif shape == "triangle":
            s = 4 * abs(p - 0.5) - 1
        else:  # saw
            s = 2 * p - 1
            s *= 0.5
        out.append(s * vol * e[i])
    return out


def decay_env(n, rate):
    return [math.exp(-rate * i / RATE) for i in range(n)]


def noise(seconds, rng, vol=1.0, decay=20.0, lowpass=0.5):
    """A noise burst; lowpass in (0, 1]: smaller is darker."""
    n = int(seconds * RATE)
    out = []
    last = 0.0
    e = decay_env(n, decay)
    for i in range(n):
        last += lowpass * (rng.uniform(-1, 1) - last)
        out.append(last * vol * e[i])
    return out


def pluck(freq, seconds, rng, vol=1.0, damping=0.996):
    """Plucked string (a delay line fed with noise)."""
    n = int(seconds * RATE)
    period = max(2, int(RATE / freq))
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(n):
        s = buf[i % period]
        nxt = buf[(i + 1) % period]
        buf[i % period] = damping * 0.5 * (s + nxt)
        out.append(s * vol)
    return out


def mix(*tracks, at=None):
    """Sums tracks; `at` gives each track's start in seconds."""
    starts = at or [0.0] * len(tracks)
    length = max(int(s * RATE) + len(t) for s, t in zip(starts, tracks))
    out = [0.0] * length
    for s, t in zip(starts, tracks):
        o = int(s * RATE)
        for i, v in enumerate(t):
            out[o + i] += v
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def fade_out(samples, seconds=0.02):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - 1 - i] *= i / n
    return samples


def normalise(samples, peak=0.8):
    m = max((abs(v) for v in samples), default=0.0)
    if m <= 0:
        return samples
    return [v * peak / m for v in samples]


def note(name):
    """'A4' -> Hz."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0,
             "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def tone(name, seconds, shape="triangle", vol=0.6):
    n = int(seconds * RATE)
    return osc(note(name), seconds, shape, vol=vol, env=env_adsr(n, 0.004, 0.08, 0.5, 0.04))


def arpeggio(names, step, shape="triangle", tail=0.25):
    tracks = [tone(nm, step + tail, shape) for nm in names]
    return mix(*tracks, at=[i * step for i in range(len(names))])


def effects(rng):
    fx = {}
    n = int(0.05 * RATE)
    fx["button_tap"] = osc(1400, 0.05, "sine", sweep_to=900, env=decay_env(n, 60))
    fx["game_fail"] = arpeggio(["E4", "D#4", "D4", "C#4"], 0.28, "square", tail=0.4)
    fx["round_win"] = arpeggio(["C5", "E5", "G5", "C6"], 0.12, "triangle", tail=0.3)
    fx["game_win"] = mix(arpeggio(["C5", "E5", "G5"], 0.14, "square", tail=0.1),
                         mix(tone("C5", 0.9, "triangle"), tone("E5", 0.9, "triangle"), tone("G5", 0.9, "triangle"),
                             tone("C6", 0.9, "square", 0.4)), at=[0.0, 0.45])
    fx["get_coin"] = seq(tone("B5", 0.07, "square", 0.5), tone("E6", 0.2, "square", 0.5))
    n = int(0.12 * RATE)
    fx["pick_up_gear"] = osc(300, 0.12, "triangle", sweep_to=700, env=env_adsr(n, 0.005, 0.05, 0.7, 0.03))
    fx["drop_gear"] = mix(osc(160, 0.15, "sine", sweep_to=70, env=decay_env(int(0.15 * RATE), 25)),
                          noise(0.08, rng, 0.5, 45, 0.3))
    fx["buy_gear"] = mix(tone("A5", 0.25, "sine"), tone("E6", 0.3, "sine", 0.4), at=[0.0, 0.06])
    fx["gear_turn"] = seq(noise(0.02, rng, 0.8, 120, 0.9), silence(0.015), noise(0.025, rng, 0.6, 120, 0.7))
    n = int(0.5 * RATE)
    fx["gear_merge"] = mix(osc(400, 0.5, "triangle", sweep_to=1200, env=env_adsr(n, 0.01, 0.2, 0.6, 0.15)),
                           arpeggio(["E6", "G6", "B6"], 0.07, "sine", tail=0.15), at=[0.0, 0.25])
    n = int(0.2 * RATE)
    fx["soldier_born"] = osc(220, 0.2, "sine", sweep_to=660, env=env_adsr(n, 0.005, 0.08, 0.4, 0.08))
    fx["soldier_ground"] = mix(osc(110, 0.15, "sine", sweep_to=50, env=decay_env(int(0.15 * RATE), 30)),
                               noise(0.06, rng, 0.4, 60, 0.2))
    fx["soldier_melee_atk"] = noise(0.15, rng, 0.7, 18, 0.15)
    fx["soldier_melee_hit"] = mix(noise(0.1, rng, 0.9, 40, 0.6),
                                  osc(140, 0.1, "square", sweep_to=60, env=decay_env(int(0.1 * RATE), 35)))
    fx["soldier_archer_atk"] = pluck(196, 0.22, rng, 0.8, 0.99)
    fx["soldier_archer_hit"] = mix(noise(0.05, rng, 0.7, 70, 0.4),
                                   osc(300, 0.08, "sine", sweep_to=120, env=decay_env(int(0.08 * RATE), 40)))
    fx["soldier_gunner_atk"] = mix(noise(0.22, rng, 1.0, 16, 0.8),
                                   osc(90, 0.2, "sine", sweep_to=40, env=decay_env(int(0.2 * RATE), 20)))
    fx["soldier_gunner_hit"] = noise(0.09, rng, 0.9, 55, 0.9)
    n = int(0.4 * RATE)
    fx["soldier_die"] = osc(500, 0.4, "square", sweep_to=90, env=env_adsr(n, 0.005, 0.2, 0.5, 0.1))
    fx["weapon_axe_start"] = seq(noise(0.12, rng, 0.5, 8, 0.1), noise(0.18, rng, 0.7, 14, 0.2))
    fx["weapon_spear_start"] = noise(0.25, rng, 0.8, 14, 0.35)
    fx["solider_level_up"] = arpeggio(["G4", "C5", "E5", "G5", "C6"], 0.08, "square", tail=0.25)
    fx["unlock_weapon"] = mix(arpeggio(["D5", "F#5", "A5"], 0.1, "triangle", tail=0.2),
                              mix(tone("D5", 0.6), tone("A5", 0.6), tone("D6", 0.6, "sine")), at=[0.0, 0.3])
    fx["unlock_function"] = mix(tone("E6", 0.6, "sine"), tone("B6", 0.5, "sine", 0.4), tone("E7", 0.4, "sine", 0.2),
                                at=[0.0, 0.08, 0.16])
    return fx


# Chords as note names; a bar per chord, four beats a bar.
CHAPTER_SONGS = {
    "bgm_chapter_1": (112, [["C3", "E4", "G4"], ["A2", "C4", "E4"], ["F2", "A3", "C4"], ["G2", "B3", "D4"]],
                      ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5"]),
    "bgm_chapter_2": (124, [["A2", "C4", "E4"], ["F2", "A3", "C4"], ["D3", "F4", "A4"], ["E3", "G#4", "B4"]],
                      ["A5", "E5", "C5", "E5", "F5", "E5", "D5", "B4"]),
    "bgm_chapter_3": (132, [["D3", "F#4", "A4"], ["B2", "D4", "F#4"], ["G2", "B3", "D4"], ["A2", "C#4", "E4"]],
                      ["F#5", "A5", "B5", "A5", "F#5", "E5", "D5", "E5"]),
    "bgm_home": (96, [["F2", "A3", "C4"], ["D3", "F4", "A4"], ["A#2", "D4", "F4"], ["C3", "E4", "G4"]],
                 ["C5", "A4", "F4", "A4", "D5", "C5", "A#4", "G4"]),
}


def song(bpm, chords, melody, rng, loops=1):
    beat = 60.0 / bpm
    parts = []
    starts = []
    t = 0.0
    for _ in range(loops):
        for ci, chord in enumerate(chords):
            bass, *upper = chord
            for b in range(4):
                parts.append(osc(note(bass), beat * 0.9, "triangle", vol=0.5,
                                 env=env_adsr(int(beat * 0.9 * RATE), 0.005, 0.1, 0.6, 0.05)))
                starts.append(t + b * beat)
                for up in upper:
                    parts.append(osc(note(up), beat * 0.45, "square", vol=0.12,
                                     env=env_adsr(int(beat * 0.45 * RATE), 0.003, 0.05, 0.3, 0.03)))
                    starts.append(t + b * beat + beat * 0.5)
                # hat on every beat, kick on 1 and 3
                parts.append(noise(0.04, rng, 0.15, 90, 0.9))
                starts.append(t + b * beat)
                if b % 2 == 0:
                    parts.append(osc(120, 0.12, "sine", sweep_to=45, vol=0.6,
                                     env=decay_env(int(0.12 * RATE), 28)))
                    starts.append(t + b * beat)
            for mi in range(2):
                name = melody[(ci * 2 + mi) % len(melody)]
                parts.append(tone(name, beat * 1.8, "triangle", 0.35))
                starts.append(t + mi * beat * 2)
            t += 4 * beat
    out = mix(*parts, at=starts)
    return out[: int(t * RATE)]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "sounds"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rng = random.Random(20261230)
    written = 0
    for name, samples in effects(rng).items():
        write_wav(os.path.join(args.out, "sfx_" + name + ".wav"), fade_out(normalise(samples, 0.7)))
        written += 1
    for name, (bpm, chords, melody) in CHAPTER_SONGS.items():
        write_wav(os.path.join(args.out, name + ".wav"), normalise(song(bpm, chords, melody, rng), 0.6))
        written += 1
    print(f"{written} clips written to {os.path.normpath(args.out)}")


if __name__ == "__main__":
    main()
