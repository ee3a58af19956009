"""A very small painter. A shape is a function from a point to its distance from the edge, negative inside."""

import math
import struct
import zlib


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        dx, dy = max(left - x, x - right) + radius, max(top - y, y - bottom) + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius

    return distance


def stroke(width, *points):
    """A line with round ends through the points."""
    segments = list(zip(points, points[1:]))
    return lambda x, y: min(_to_segment(x, y, a, b) for a, b in segments) - width / 2


def polygon(*points):
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        crossings = sum(
            (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges
        )
        return min(_to_segment(x, y, a, b) for a, b in edges) * (-1 if crossings % 2 else 1)

    return distance


def star(cx, cy, outer, inner, tips=5):
    radii = [outer, inner] * tips
    return polygon(*(around(cx, cy, radius, 180 * i / tips) for i, radius in enumerate(radii)))


def around(cx, cy, radius, degrees):
    """The point at that angle, clockwise from the top."""
    return cx + radius * math.sin(math.radians(degrees)), cy - radius * math.cos(math.radians(degrees))


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def within(shape, limit):
    return lambda x, y: max(shape(x, y), limit(x, y))


def without(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def grown(shape, amount):
    return lambda x, y: shape(x, y) - amount


def mirrored(shape):
    """The shape and its reflection in the middle of the picture."""
    return lambda x, y: min(shape(x, y), shape(100 - x, y))


def _to_segment(x, y, a, b):
    px, py, dx, dy = x - a[0], y - a[1], b[0] - a[0], b[1] - a[1]
    along = _clamp((px * dx + py * dy) / (dx * dx + dy * dy))
    return math.hypot(px - dx * along, py - dy * along)


def _clamp(value):
    return min(max(value, 0), 1)


def _shade(colours, fraction):
    place = fraction * (len(colours) - 1)
    low, high = colours[math.floor(place)], colours[math.ceil(place)]
    return [a + (b - a) * (place % 1) for a, b in zip(low, high)]


class Canvas:
    """A picture that is 100 units wide whatever its size in pixels, with y downwards."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        # Transparent white, so that tinted shapes get no dark fringe when they are scaled.
        self.rows = [[(255, 255, 255, 0)] * width for _ in range(height)]

    def paint(self, shape, colours):
        """`colours` are RRGGBB or RRGGBBAA; several, apart by spaces, run from the top to the bottom."""
        stops = [bytes.fromhex(colour.ljust(8, "f")) for colour in colours.split()]
        unit = 100 / self.width
        for y, row in enumerate(self.rows):
            *ink, opacity = _shade(stops, y / self.height)
            x = 0
            while x < self.width:
                pixels_away = shape((x + 0.5) * unit, (y + 0.5) * unit) / unit
                cover = _clamp(0.5 - pixels_away) * opacity / 255
                if cover > 0:
                    *below, alpha = row[x]
                    kept = alpha / 255 * (1 - cover)
                    mixed = ((a * cover + b * kept) / (cover + kept) for a, b in zip(ink, below))
                    row[x] = (*mixed, 255 * (cover + kept))
                x += max(1, int(pixels_away / 2))

    def paste(self, other, left, top):
        for y, row in enumerate(other.rows):
            self.rows[top + y][left : left + other.width] = row

    def png(self):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        lines = b"".join(b"\0" + bytes(round(value) for pixel in row for value in pixel) for row in self.rows)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        parts = chunk(b"IHDR", header), chunk(b"IDAT", zlib.compress(lines, 9)), chunk(b"IEND", b"")
        return b"\x89PNG\r\n\x1a\n" + b"".join(parts)


def draw(layers, width, height=None):
    """A canvas with the (shape, colours) layers painted in order."""
    canvas = Canvas(width, height or width)
    for shape, colours in layers:
        canvas.paint(shape, colours)
    return canvas
