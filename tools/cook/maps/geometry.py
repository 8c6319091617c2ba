"""Plane geometry. A point is a complex number, x + yj, with y pointing down as on the screen."""

from itertools import pairwise


def point(text):
    x, y = text.split(",")
    return complex(float(x), float(y))


def points(text):
    return [point(pair) for pair in text.split()]


def xy(spot):
    return f"{spot.real:.1f},{spot.imag:.1f}"


def path(line, closed=False):
    return "M" + " ".join(map(xy, line)) + ("Z" if closed else "")


def unit(vector):
    return vector / abs(vector)


def edges(outline):
    return pairwise([*outline, outline[0]])


def smooth(line, closed=False):
    """Rounds a line off by cutting its corners again and again."""
    for _ in range(3):
        cut = [a + (b - a) * share for a, b in (edges(line) if closed else pairwise(line)) for share in (0.25, 0.75)]
        line = cut if closed else [line[0], *cut, line[-1]]
    return line


def ragged(outline, random):
    """The outline with a small cape or cove in each of its longer edges."""
    result = []
    for a, b in edges(outline):
        result.append(a)
        if abs(b - a) > 36:
            result.append((a + b) / 2 + unit(b - a) * random.choice((-1j, 1j)) * random.uniform(3, 7))
    return result


def band(line, first_width, last_width):
    """The outline of a stroke along the line that widens as it goes."""
    sides = [unit(b - a) * 0.5j * (first_width + (last_width - first_width) * index / len(line))
             for index, (a, b) in enumerate(pairwise(line))]
    sides.append(sides[-1])
    return [spot + side for spot, side in zip(line, sides)] + [spot - side for spot, side in zip(line, sides)][::-1]


def inside(spot, outline):
    crossed = [a.real + (spot.imag - a.imag) / (b.imag - a.imag) * (b.real - a.real)
               for a, b in edges(outline) if (a.imag > spot.imag) != (b.imag > spot.imag)]
    return sum(x > spot.real for x in crossed) % 2 == 1


def cell_borders(sites, reach):
    """The segments that lie as near to one site as to another and nearer to no third."""
    for index, a in enumerate(sites):
        for b in sites[:index]:
            middle, along = (a + b) / 2, unit(b - a) * 1j
            start, end = -reach, reach
            for c in sites:
                # middle + t * along is nearer to a than to c while slope * t < room.
                slope = 2 * (along * (c - a).conjugate()).real
                room = abs(middle - c) ** 2 - abs(middle - a) ** 2
                if c in (a, b) or slope == 0:
                    continue
                start, end = (start, min(end, room / slope)) if slope > 0 else (max(start, room / slope), end)
            if start < end:
                yield [middle + along * start, middle + along * end]
