"""Where the tiles lie on the 800 x 600 table: hands, melds, flowers, river, wall and the
seat-draw winds, per screen position (0 down, 1 right, 2 top, 3 left).

Coordinates are screen pixels of the top left corner of a place picture. A face rectangle is
given relative to its place picture, with the upright face size and the angle the position
file carries (0 down, 270 right, 180 top, 90 left).
"""
DOWN, RIGHT, TOP, LEFT = 0, 1, 2, 3
LETTERS = 'drtl'
ANGLES = (0, 270, 180, 90)

# Tile bodies: (width, height) of the lying picture and its edge; standing pictures.
LYING = {DOWN: (34, 48, 6), TOP: (24, 32, 3), LEFT: (31, 24, 3), RIGHT: (31, 24, 3)}
SMALL = (24, 32, 3)          # river and the flowers of the down and top seats
SIDE_SMALL = (31, 24, 3)     # flowers of the side seats
STANDING = {DOWN: (34, 52, 6), TOP: (24, 34, 4), LEFT: (16, 30, 12), RIGHT: (16, 30, 12)}
# Standing picture offset from the lying picture of the same slot.
STAND_OFFSET = {DOWN: (0, -4), TOP: (0, -2), LEFT: (6, -6), RIGHT: (9, -6)}
# Face rectangle inside a lying picture: x, y, upright width, upright height.
LYING_FACE = {DOWN: (2, 2, 30, 40), TOP: (2, 1, 20, 27), LEFT: (2, 1, 20, 27),
              RIGHT: (2, 1, 20, 27)}
SMALL_FACE = (2, 1, 20, 27)
STANDING_FACE = (2, 8, 30, 40)  # the own standing tile only


def slot_pos(p, s):
    """Lying picture of hand slot s (0 = the drawn tile, 13 = the far left of a full hand)."""
    if p == DOWN:
        return (592, 434) if s == 0 else (140 + (13 - s) * 34, 434)
    if p == TOP:
        return (236, 124) if s == 0 else (270 + (s - 1) * 24, 124)
    if p == LEFT:
        return (4, 452) if s == 0 else (4, 130 + (13 - s) * 24)
    return (765, 130) if s == 0 else (765, 164 + (s - 1) * 24)


def slot_order(p):
    """Record order of a hand file: far tiles first, so that near ones are drawn over them."""
    return list(range(13, -1, -1)) if p == LEFT else list(range(14))


def meld(p, k):
    """Meld slot k: (lower row picture pos, size), three face positions, (top tile pos)."""
    w, h, _ = LYING[p]
    if p == DOWN:
        x, y = 140 + 3 * w * k, 434
        faces = [(x + w * j, y) for j in range(3)]
        return (x, y, 3 * w, h), faces, (x + w, y - 10)
    if p == TOP:
        x, y = 270 + (10 - 3 * k) * 24, 124
        faces = [(x + (2 - j) * w, y) for j in range(3)]
        return (x, y, 3 * w, h), faces, (x + w, y - 6)
    if p == LEFT:
        x, y = 4, 130 + 3 * h * k
        faces = [(x, y + h * j) for j in range(3)]
        return (x, y, w, 3 * h), faces, (x, y + h - 6)
    x, y = 765, 164 + (10 - 3 * k) * 24
    faces = [(x, y + (2 - j) * h) for j in range(3)]
    return (x, y, w, 3 * h), faces, (x, y + h - 6)


def flower_pos(p, i):
    if p == DOWN:
        return 40 + (i % 4) * 24, 422 + (i // 4) * 32
    if p == TOP:
        return 40 + i * 24, 124
    if p == LEFT:
        return 40, 170 + i * 24
    return 729, 250 + i * 24


RIVER_COLUMNS = 14


def river_pos(i):
    return 232 + (i % RIVER_COLUMNS) * 24, 196 + (i // RIVER_COLUMNS) * 32


# The wall: 17 stacks per side, two layers; layer 1 lies over layer 0, lifted.
WALL_H = (22, 26, 5)   # stacks of the down and top sides
WALL_V = (30, 16, 5)   # stacks of the left and right sides
WALL_LIFT_H, WALL_LIFT_V = 5, 4
WALL_FILES = ('tbd', 'tbl', 'tbt', 'tbr')  # wall sides 0 down, 1 left, 2 top, 3 right


def wall_pos(side, stack, layer):
    """Picture of wall side (0 down, 1 left, 2 top, 3 right), stack, layer. Stacks run the
    way the front advances: down side right to left, left side upwards, top side left to
    right, right side downwards."""
    if side == 0:
        x, y, lift = 565 - stack * 22, 400, WALL_LIFT_H
    elif side == 2:
        x, y, lift = 213 + stack * 22, 166, WALL_LIFT_H
    elif side == 1:
        x, y, lift = 181, 384 - stack * 12, WALL_LIFT_V
    else:
        x, y, lift = 589, 192 + stack * 12, WALL_LIFT_V
    return x, y - lift * layer


def wall_order(side):
    """Stack order of a wall file: far stacks first."""
    return list(range(16, -1, -1)) if side == 1 else list(range(17))


# Seat-draw wind tiles (open and closed), by screen position.
WIND_TILE = {DOWN: (383, 330), RIGHT: (440, 282), TOP: (383, 226), LEFT: (316, 282)}
WIND_BODY = {DOWN: (34, 48, 6), TOP: (34, 48, 6), LEFT: (44, 36, 4), RIGHT: (44, 36, 4)}
WIND_FACE = (2, 2, 30, 40)  # upright; the side tiles take it turned (40 x 30)

# Fixed places of the other table pieces.
DRAW_PROMPT = (685, 420, 725, 468)
ACTION_ORIGIN = (176, 375)
TILE_MENU_ORIGIN = (279, 278)
DICE_REST = [(364, 286), (390, 286), (416, 286)]
DICE_SIZE = 24


def face_rect(base, face, angle):
    """A position record: x y width height skew angle extra-width extra-height."""
    x, y = base
    fx, fy, fw, fh = face
    return (x + fx, y + fy, fw, fh, 0, angle, 0, 0)
