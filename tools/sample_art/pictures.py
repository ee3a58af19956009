"""The interface atlas, the icons and the backdrop, each a list of (shape, colours) layers."""

import json
import math
import random

from canvas import Canvas, around, box, circle, draw, grown, mirrored, polygon, star, stroke, union, within, without

WHITE, INK, SKIN = "ffffff", "232a45", "f6cfa5"
GOLD, STEEL, WOOD = "ffe58a f0a92e", "f4f8ff 9aa9c8", "b9763f 7c4724"

DISC = circle(50, 50, 48)
ROUND = box(2, 2, 98, 98, 24)
SHIELD = grown(polygon((50, 12), (80, 22), (77, 60), (50, 88), (23, 60), (20, 22)), 4)
SKULL = union(circle(50, 44, 34), box(32, 60, 68, 90, 8))
TOWER = union(box(24, 24, 76, 90, 2), box(43, 10, 57, 40, 2), mirrored(box(18, 10, 34, 40, 2)))
HEART = union(mirrored(circle(33, 36, 22)), grown(polygon((19, 49), (81, 49), (50, 84)), 3))


def face(mouth):
    return [(circle(50, 50, 44), GOLD), (mirrored(circle(35, 40, 6)), INK), (mouth, INK)]


# White ones are tinted by the widget that shows them.
SPRITES = {
    "round": [(ROUND, WHITE)],
    "rim": [(without(ROUND, grown(ROUND, -4)), WHITE)],
    "button": [(ROUND, "9c9c9c"), (box(2, 2, 98, 90, 24), "ffffff dcdcdc")],
    "disc": [(DISC, WHITE)],
    "ring": [(without(DISC, grown(DISC, -5)), WHITE)],
    "pause": [(mirrored(box(24, 18, 43, 82, 5)), WHITE)],
    "back": [(stroke(14, (62, 20), (32, 50), (62, 80)), WHITE)],
    "gear": [(without(union(circle(50, 50, 32), *(stroke(17, (50, 50), around(50, 50, 35, 45 * i)) for i in range(8))),
                      circle(50, 50, 14)), WHITE)],
    "book": [(mirrored(grown(polygon((12, 22), (44, 28), (44, 80), (12, 74)), 3)), WHITE)],
    "swords": [(mirrored(union(polygon((10, 10), (28, 14), (72, 62), (62, 72), (14, 28)),
                               stroke(7, (56, 78), (78, 56)), stroke(9, (68, 68), (85, 85)))), WHITE)],
    "shield": [(without(SHIELD, star(50, 47, 21, 9)), WHITE)],
    "tower": [(without(TOWER, box(40, 60, 60, 110, 10)), WHITE)],
    "skull": [(without(SKULL, union(mirrored(circle(36, 48, 9)), mirrored(stroke(4, (44, 78), (44, 95))))), WHITE)],
    "star": [(grown(star(50, 53, 43, 21), 4), GOLD)],
    "coin": [(circle(50, 50, 44), "c9821a"), (circle(50, 50, 38), GOLD), (grown(star(50, 51, 22, 10), 2), "d18f1f")],
    "chest": [(box(10, 20, 90, 84, 12), WOOD), (mirrored(box(20, 20, 30, 84)), GOLD), (box(10, 45, 90, 50), "4d2a14"),
              (box(41, 39, 59, 61, 4), GOLD), (circle(50, 50, 4), INK)],
    "<smile>": face(within(circle(50, 54, 25), box(0, 58, 100, 100))),
    "<wow>": face(circle(50, 68, 11)),
    "<heart>": [(HEART, "ff8a8a e0405a")],
}
SPRITES["<coin>"], SPRITES["<star>"] = SPRITES["coin"], SPRITES["star"]
SLICED = {"round", "rim", "button"}


def badge(ground, *layers):
    """A round icon."""
    return [(DISC, ground)] + [(within(shape, DISC), colours) for shape, colours in layers]


def drop(x, y, radius):
    tip = (x, y - 2 * radius)
    return union(circle(x, y, radius), polygon(around(x, y, radius, -60), tip, around(x, y, radius, 60)))


def bust(ground, clothes, *gear, behind=()):
    eyes = mirrored(stroke(5, (42, 54), (42, 57)))
    return badge(ground, *behind, (circle(50, 108, 36), clothes), (circle(50, 54, 21), SKIN), (eyes, INK), *gear)


def hood(colours):
    return [(union(circle(50, 52, 29), polygon((30, 32), (50, 12), (70, 32))), colours)]


CAP = within(circle(50, 50, 24), box(0, 0, 100, 47))
HEADS = {
    "knight": bust("6fa8f5 2d5bb5", STEEL, (stroke(9, (50, 28), (50, 17)), "ffd45a"), (CAP, STEEL),
                  (mirrored(box(26, 44, 35, 70, 3)), STEEL), (box(47, 40, 53, 60, 2), STEEL)),
    "berserker": bust("f5936f b5452d", "7c2d22", (mirrored(polygon((28, 44), (15, 18), (38, 31))), "fff3dc"),
                    (CAP, "8d97ad 59627a"), (within(circle(50, 58, 22), box(0, 64, 100, 100)), "a8541f")),
    "archer": bust("8fdc8a 2f8f57", "1f6b42", (stroke(5, (66, 34), (80, 16)), "fff3dc"),
                   (within(circle(50, 54, 22), box(0, 0, 100, 45)), "c9821a"), behind=hood("2c8552 1f6b42")),
    "mage": bust("c39af7 6a3fb8", "3f2585", (polygon((30, 42), (56, 6), (70, 42)), "4b2d9c"),
                 (stroke(8, (22, 43), (78, 43)), "3f2585"), (star(53, 28, 8, 3.5), GOLD)),
    "priest": bust("ffe08f d99a2b", WHITE, (box(30, 38, 70, 45, 3), GOLD), (circle(50, 41, 5), "4fc9c0"),
                   behind=hood("ffffff dfe5f5")),
    "boss": badge("7a2440 2b1024", (mirrored(polygon((24, 46), (14, 10), (42, 30))), "fff3dc"),
                  (box(22, 28, 78, 88, 22), "e5604f a82f33"), (mirrored(polygon((29, 46), (46, 55), (32, 59))), "ffe58a"),
                  (box(35, 68, 65, 77, 4), INK), (mirrored(polygon((36, 77), (40, 63), (45, 77))), WHITE)),
}
SKILLS = {
    "meteor": badge("8a2d3b 3d1430", (polygon((26, 48), (84, 14), (54, 76)), "ffb13d f2552c"),
                    (circle(40, 61, 20), "ff8a2e"), (circle(39, 62, 13), "fff0a8")),
    "heal": badge("4fc98a 17694d", (union(box(41, 22, 59, 78, 5), box(22, 41, 78, 59, 5)), "ffffff d5ffe6"),
                  (star(73, 28, 10, 3, 4), WHITE)),
    "thunder": badge("6f5be0 2a2270", (polygon((58, 12), (28, 56), (47, 56), (41, 88), (73, 42), (53, 42)), "fffbd0 ffc93d")),
    "flame": badge("d9622b 7a1f1f", (drop(50, 58, 24), "ffd45a ff8a2e"), (mirrored(drop(30, 62, 13)), "ffd45a ff8a2e"),
                   (drop(50, 68, 12), "fff6d0")),
    "golem": badge("c2a36b 5e4a2b", (box(14, 66, 86, 110, 14), "6c7590"), (box(28, 24, 72, 72, 10), "c3cadb 8089a3"),
                   (mirrored(box(35, 43, 46, 51, 2)), "3df0e0"), (box(32, 36, 68, 42, 2), "59627a"),
                   (stroke(3, (41, 62), (59, 62)), "59627a")),
    "rain": badge("4fd0b8 17697a", (union(drop(50, 40, 11), mirrored(drop(32, 66, 11))), "ffffff c9fff0")),
    "frost": badge("6cc8f5 2263b0", (star(50, 50, 22, 12, 6), WHITE),
                   (union(*(stroke(6, (50, 50), around(50, 50, 33, 60 * i)) for i in range(6))), WHITE)),
}
EMBLEM = [(grown(SHIELD, 6), GOLD), (grown(SHIELD, 1), "3d63c4 1d2a63"),
          (polygon((29, 28), (41, 28), (50, 57), (59, 28), (71, 28), (55, 73), (45, 73)), GOLD),
          (star(50, 25, 9, 2.5, 4), WHITE)]


def backdrop():
    def hills(level, height, length, shift):
        return lambda x, y: level + height * (math.sin(x / length + shift) + math.sin(x / length * 2.3) / 3) - y

    chance = random.Random(7)
    stars = [circle(chance.uniform(2, 98), chance.uniform(2, 75), chance.uniform(0.12, 0.3)) for _ in range(45)]
    castle = union(box(62, 108, 84, 130), box(60, 100, 65, 130), box(81, 102, 86, 130), box(70, 95, 76, 130),
                   polygon((59, 101), (62.5, 94), (66, 101)), polygon((80, 103), (83.5, 96), (87, 103)),
                   polygon((69, 96), (73, 86), (77, 96)))
    return [(lambda x, y: -1, "0f1430 1b2350 41397a b8607c f7b06a f7b06a f7b06a"),
            *((shape, "ffffffc0") for shape in stars),
            (circle(28, 116, 17), "ffe9b030"), (circle(28, 116, 11), "ffe9b0"),
            (hills(118, 4, 11, 1), "7c5088"), (union(castle, hills(124, 5, 16, 0.2)), "453670"),
            (union(box(72.2, 100, 73.8, 103, 0.8), box(61.8, 105, 63.2, 107.5, 0.7)), "ffd45a"),
            (hills(134, 3, 13, 3), "272654"), (hills(144, 2, 19, 5), "161a38")]


def atlas():
    """The picture and its description. Sprites lie in a grid, with a gap so that they do not bleed."""
    cell, columns = 100, 5
    sheet, lines = Canvas(512, 512), []
    sprites = [(name, layers, *((64, 18) if name in SLICED else (96, 0))) for name, layers in SPRITES.items()]
    sprites.append(("pill", [(circle(50, 50, 50), WHITE)], 12, 5))
    for index, (name, layers, size, border) in enumerate(sprites):
        rect = [index % columns * cell + 2, index // columns * cell + 2, size, size]
        sheet.paste(draw(layers, size), *rect[:2])
        lines.append(f'  "{name}": ' + json.dumps({"rect": rect, "border": [border] * 4} if border else rect))
    return sheet.png(), '{"texture": "Assets/Art/ui.png", "sprites": {\n' + ",\n".join(lines) + "}}\n"


def files():
    sheet, description = atlas()
    yield "Art/ui.png", sheet
    yield "Art/ui.atlas", description.encode()
    yield "Art/emblem.png", draw(EMBLEM, 224).png()
    yield "Art/backdrop.png", draw(backdrop(), 576, 1024).png()
    for folder, icons in ("Head", HEADS), ("Skill", SKILLS):
        for name, layers in icons.items():
            yield f"GameRes/BuildRes/Icon/{folder}/{name}.png", draw(layers, 96).png()
