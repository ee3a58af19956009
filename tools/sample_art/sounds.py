"""The two tunes and the sound effects, mixed from plucked notes, slides and noise."""

import io
import math
import random
import struct
import wave

RATE = 16000


def fade(samples):
    """A soft start and a decay to silence, so that nothing clicks."""
    return [value * min(i / 60, 1) * (1 - i / len(samples)) ** 2 for i, value in enumerate(samples)]


def slide(start, end, seconds):
    """A tone that moves between two frequencies."""
    times = (i / RATE for i in range(int(seconds * RATE)))
    phases = (math.tau * t * (start + (end - start) * t / seconds / 2) for t in times)
    return fade([math.sin(phase) + math.sin(2 * phase) / 4 for phase in phases])


def noise(seconds, brightness):
    chance, level, samples = random.Random(1), 0, []
    for _ in range(int(seconds * RATE)):
        level += (chance.uniform(-1, 1) - level) * brightness
        samples.append(level / math.sqrt(brightness))
    return fade(samples)


def melody(notes, step, ring):
    """Notes such as "C4", one every `step` seconds, each sounding for `ring` seconds; "-" is a rest."""
    parts = []
    for index, note in enumerate(notes.split()):
        if note != "-":
            hertz = 440 * 2 ** (("C D EF G A B".index(note[0]) - 9) / 12 + int(note[1]) - 4)
            parts.append([0] * int(index * step * RATE) + slide(hertz, hertz, ring))
    return mix(*parts)


def mix(*parts):
    total = [0] * max(map(len, parts))
    for part in parts:
        for i, value in enumerate(part):
            total[i] += value
    return total


def loop(seconds, *parts):
    """What rings past the end is heard at the start, so the joint is seamless."""
    samples, length = mix(*parts), int(seconds * RATE)
    return mix(samples[:length], samples[length:])


def wav(samples, loudness):
    gain = 32767 * loudness / max(map(abs, samples))
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * gain) for value in samples)))
    return buffer.getvalue()


def files():
    music = {
        "bgm_main": loop(9.6, melody("C3 G3 A2 E3 F2 C3 G2 D3", 1.2, 2),
                         melody("E4 G4 C5 - B4 G4 E4 - C4 E4 A4 - G4 E4 C4 - "
                                "A3 C4 F4 A4 G4 - F4 E4 D4 - G4 - B3 D4 G4 -", 0.3, 0.9)),
        "bgm_stage": loop(6.4, melody("A2 A2 E3 A2 F2 F2 C3 F2 G2 G2 D3 G2 E2 E2 B2 E2", 0.4, 0.4),
                          melody("A4 - A4 C5 E5 - D5 C5 A4 - F4 A4 C5 - B4 A4 "
                                 "G4 - G4 B4 D5 - C5 B4 E5 - B4 G4 E4 G4 B4 -", 0.2, 0.35)),
    }
    effects = {
        "UI/dianji": slide(900, 600, 0.06),
        "UI/shouhuojinbi": melody("B5 E6", 0.07, 0.25),
        "UI/win": melody("C5 E5 G5 C6 - G5 C6", 0.11, 0.5),
        "UI/lose": melody("E4 D4 C4 A3", 0.22, 0.6),
        "Battle/sword_attack": mix(noise(0.12, 0.7), slide(320, 120, 0.08)),
        "Battle/bow_attack": mix(noise(0.06, 0.4), slide(700, 250, 0.14)),
        "Battle/spell": slide(300, 1200, 0.3),
        "Battle/blast": mix(noise(0.6, 0.08), slide(120, 40, 0.5)),
        "Battle/heal": melody("G5 B5 D6 G6", 0.06, 0.3),
    }
    for clips, loudness in (music, 0.3), (effects, 0.45):
        for name, samples in clips.items():
            yield f"GameRes/BuildRes/Sound/{name}.wav", wav(samples, loudness)
