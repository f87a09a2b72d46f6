"""Tile art of the table scene: tpi.ini and the 42 faces, the 15 position files, the 40 family
files with their strips, tzf.ini with the seat-draw tiles, and the draw prompt.

The first and second archive disagree between the readings on which of them holds the tile
art, so every text and picture here goes into both.
"""
from . import paint, tiles
from .paint import draw, font, text_center
from .table_layout import (DOWN, LEFT, LETTERS, RIGHT, TOP, ANGLES, LYING, LYING_FACE, SMALL,
                           SMALL_FACE, SIDE_SMALL, STANDING, STANDING_FACE, STAND_OFFSET,
                           WALL_FILES, WALL_H, WALL_V, WIND_BODY, WIND_FACE, WIND_TILE,
                           face_rect, flower_pos, meld, river_pos, slot_order, slot_pos,
                           wall_order, wall_pos)

BOTH = ('kova0001', 'kova0002')


def put_text(ctx, name, text):
    ctx.put_text(BOTH[0], name, text, BOTH[1])


def put_bmp(ctx, name, img):
    ctx.put_bmp(BOTH[0], name, img, BOTH[1])


def records(rows):
    return ''.join(' '.join(str(v) for v in r) + '\n' for r in rows)


def tile_faces(ctx):
    lines = ['%d %d' % (tiles.FACE_W, tiles.FACE_H)]
    for kind in tiles.KINDS:
        name = 'tpi_%03d.bmp' % kind
        put_bmp(ctx, name, tiles.face_art(kind))
        lines.append(name)
    put_text(ctx, 'tpi.ini', '\n'.join(lines) + '\n')


def position_files(ctx):
    # Hands: pds (own standing), then the lying faces of each seat.
    pds = [face_rect(_stand_pos(DOWN, s), STANDING_FACE, 0) for s in range(14)]
    put_text(ctx, 'pds.ini', records(pds))
    for p in (DOWN, RIGHT, TOP, LEFT):
        rows = [face_rect(slot_pos(p, s), LYING_FACE[p], ANGLES[p]) for s in range(14)]
        put_text(ctx, 'p%sf.ini' % LETTERS[p], records(rows))
    for p in (DOWN, RIGHT, TOP, LEFT):
        face = SMALL_FACE
        rows = [face_rect(flower_pos(p, i), face, ANGLES[p]) for i in range(8)]
        put_text(ctx, 'pf%s.ini' % LETTERS[p], records(rows))
    put_text(ctx, 'ph.ini', records([face_rect(river_pos(i), SMALL_FACE, 0) for i in range(84)]))
    for p in (DOWN, RIGHT, TOP, LEFT):
        rows = []
        for k in range(4):
            _, faces, top = meld(p, k)
            rows += [face_rect(f, LYING_FACE[p], ANGLES[p]) for f in faces]
            rows.append(face_rect(top, LYING_FACE[p], ANGLES[p]))
        put_text(ctx, 'pm%s.ini' % LETTERS[p], records(rows))
    rows = [face_rect(WIND_TILE[p], WIND_FACE, ANGLES[p]) for p in range(4)]
    put_text(ctx, 'pzf.ini', records(rows))


def _stand_pos(p, s):
    x, y = slot_pos(p, s)
    dx, dy = STAND_OFFSET[p]
    return x + dx, y + dy


def _lying_body(size, face_up=True):
    w, h, edge = size
    return tiles.lying(w, h, edge, face_up)


def _standing_body(p):
    w, h, top = STANDING[p]
    if p == DOWN:
        return tiles.standing_front(w, h, top)
    if p == TOP:
        return tiles.standing_back(w, h, top)
    return tiles.standing_side(w, h, top, face_on_left=(p == LEFT))


def family(ctx, name, picture, places, pattern):
    """A family file: the strip (one picture for every place, step 0) and the places."""
    w, h = picture.size
    put_bmp(ctx, name + '.bmp', picture)
    rows = [(name + '.bmp', 0, 0, w, h), (0,)]
    rows += [(pattern % n, x, y, w, h) for n, (x, y) in places]
    put_text(ctx, name + '.ini', records(rows))


def hand_families(ctx):
    for p in (DOWN, RIGHT, TOP, LEFT):
        c = LETTERS[p]
        order = slot_order(p)
        family(ctx, 't%ss' % c, _standing_body(p),
               [(s + 1, _stand_pos(p, s)) for s in order], 't%ss_%%02d.bmp' % c)
        family(ctx, 't%sf' % c, _lying_body(LYING[p]),
               [(s + 1, slot_pos(p, s)) for s in order], 't%sf_%%02d.bmp' % c)
        family(ctx, 't%sb' % c, _lying_body(LYING[p], face_up=False),
               [(s + 1, slot_pos(p, s)) for s in order], 't%sb_%%02d.bmp' % c)


def flower_families(ctx):
    for p in (DOWN, RIGHT, TOP, LEFT):
        c = LETTERS[p]
        body = _lying_body(SMALL if p in (DOWN, TOP) else SIDE_SMALL)
        order = range(7, -1, -1) if p == LEFT else range(8)
        family(ctx, 'tf%s' % c, body, [(i + 1, flower_pos(p, i)) for i in order],
               'tf%s_%%02d.bmp' % c)


def river_family(ctx):
    family(ctx, 'th', _lying_body(SMALL), [(i + 1, river_pos(i)) for i in range(84)],
           'th_%03d.bmp')


def wall_families(ctx):
    for side, name in enumerate(WALL_FILES):
        size = WALL_H if side in (0, 2) else WALL_V
        body = _lying_body(size, face_up=False)
        places = []
        for stack in wall_order(side):
            for layer in (0, 1):
                places.append((stack * 2 + layer + 1, wall_pos(side, stack, layer)))
        family(ctx, name, body, places, name + '_%03d.bmp')


def meld_families(ctx):
    for p in (DOWN, RIGHT, TOP, LEFT):
        c = LETTERS[p]
        vertical = p in (LEFT, RIGHT)
        up, down = _lying_body(LYING[p]), _lying_body(LYING[p], face_up=False)
        lower = [(k + 1, meld(p, k)[0][:2]) for k in range(4)]
        top = [(k + 1, meld(p, k)[2]) for k in range(4)]
        fam = 'm%s' % c
        # The readers scan these names with "%2d", which reads "01" as well: zero-padded
        # names keep each a single token.
        family(ctx, fam + 'df', tiles.row(up, 3, vertical), lower, fam + 'df_%02d.bmp')
        family(ctx, fam + 'tf', up, top, fam + 'tf_%02d.bmp')
        family(ctx, fam + 'db', tiles.row(down, 3, vertical), lower, fam + 'db_%02d.bmp')
        family(ctx, fam + 'tb', down, top, fam + 'tb_%02d.bmp')



def seat_winds(ctx):
    rows = []
    for p in (DOWN, RIGHT, TOP, LEFT):
        w, h, edge = WIND_BODY[p]
        x, y = WIND_TILE[p]
        open_name, closed_name = 'tzf_%02d.bmp' % (2 * p + 1), 'tzf_%02d.bmp' % (2 * p + 2)
        put_bmp(ctx, open_name, tiles.lying(w, h, edge, True))
        put_bmp(ctx, closed_name, tiles.lying(w, h, edge, False))
        rows += [(open_name, x, y, w, h), (closed_name, x, y, w, h)]
    put_text(ctx, 'tzf.ini', records(rows))


def draw_prompt(ctx):
    """The 40 x 48 prompt beside the own hand: a tile being drawn and the word 摸牌."""
    img = paint.panel(40, 48, radius=6)
    d = draw(img)
    small = tiles.lying(16, 20, 3, face_up=False)
    img.paste(small, (12, 5))
    paint.arrow(d, (15, 26, 25, 31), 'down', paint.GOLD)
    text_center(d, (0, 31, 40, 46), '摸牌', font('hei', 12), paint.CREAM)
    ctx.put_bmp('kova0001', 'draw.bmp', img)


def build(ctx):
    tile_faces(ctx)
    position_files(ctx)
    hand_families(ctx)
    flower_families(ctx)
    river_family(ctx)
    wall_families(ctx)
    meld_families(ctx)
    seat_winds(ctx)
    draw_prompt(ctx)
