"""A picture of the table composed from the generated set, the way the scene lays it out:
background, wall, hands, melds, flowers, river and panels. For looking at the set, not part
of it."""
import io

from PIL import Image

from . import paint

KEY = (0, 255, 0)
VIEW_TURN = {0: None, 1: Image.ROTATE_90, 2: Image.ROTATE_180, 3: Image.ROTATE_270}


class Set:
    def __init__(self, ctx):
        self.ctx = ctx

    def text(self, name, arc='kova0001'):
        return self.ctx.entries[arc][name].decode('cp950')

    def tokens(self, name, arc='kova0001'):
        return self.text(name, arc).split()

    def image(self, name, arc='kova0001'):
        return Image.open(io.BytesIO(self.ctx.entries[arc][name])).convert('RGB')


def keyed_paste(dst, img, xy):
    paint.paste_keyed(dst, img.convert('RGB'), xy)


def family(s, name, arc='kova0001'):
    """{place: (picture, x, y)} of a family file."""
    t = s.tokens(name, arc)
    strip = s.image(t[0], arc)
    step = int(t[5])
    out = {}
    i = 6
    while i + 4 < len(t) + 0 and i + 5 <= len(t):
        n = int(''.join(ch for ch in t[i].split('_')[1] if ch.isdigit())) - 1
        x, y, w, h = (int(v) for v in t[i + 1:i + 5])
        out[n] = (strip.crop((0, step * n, w, step * n + h)), x, y)
        i += 5
    return out


def positions(s, name, arc='kova0001'):
    t = [int(v) for v in s.tokens(name, arc)]
    recs = []
    for i in range(0, len(t), 8):
        x, y, w, h, skew, angle, ew, eh = t[i:i + 8]
        if angle % 180:
            w, h, ew, eh = h, w, eh, ew
        recs.append((x, y, x + w + 2 * abs(skew) + ew, y + h + eh))
    return recs


def faces(s):
    t = s.tokens('tpi.ini')
    pool = {}
    for name in t[2:]:
        kind = int(name[4:7])
        img = s.image(name)
        for view in range(4):
            turn = VIEW_TURN[view]
            pool[view * 256 + kind] = img.transpose(turn) if turn is not None else img
    return pool


def put_face(canvas, face, rect):
    w, h = rect[2] - rect[0], rect[3] - rect[1]
    keyed_paste(canvas, face.resize((w, h), Image.NEAREST), rect[:2])


def table(ctx):
    s = Set(ctx)
    canvas = s.image('back.bmp').copy()
    pool = faces(s)
    # Wall: sides 1, 3, 2 (steps 12-14), then 0 after the river; a few stacks taken.
    walls = {w: family(s, w + '.ini') for w in ('tbl', 'tbr', 'tbt', 'tbd')}
    river = family(s, 'th.ini')
    ph = positions(s, 'ph.ini')
    for w in ('tbl', 'tbr', 'tbt'):
        for n, (img, x, y) in sorted(walls[w].items(), key=lambda kv: _order(s, w, kv[0])):
            keyed_paste(canvas, img, (x, y))
    kinds = [1, 2, 3, 17, 18, 19, 33, 34, 35, 64, 65, 80, 81, 82, 5, 21, 37, 66, 67, 9, 25, 41,
             7, 23, 39, 4, 20, 36, 6, 22, 38, 8, 24, 40, 1, 17, 33, 64, 80]
    for i, k in enumerate(kinds):
        img, x, y = river[i]
        keyed_paste(canvas, img, (x, y))
        put_face(canvas, pool[k], ph[i])
    for n, (img, x, y) in sorted(walls['tbd'].items(), key=lambda kv: _order(s, 'tbd', kv[0])):
        if n >= 12:
            keyed_paste(canvas, img, (x, y))
    # Hands: the own hand standing with faces, two melds of every seat, the others standing.
    hand = [1, 2, 3, 17, 17, 17, 34, 35, 36, 64, 64, 81, 81, 82]
    seats = {0: 'd', 1: 'r', 2: 't', 3: 'l'}
    for p, c in seats.items():
        used = 14 - 3 * 2
        stand = family(s, 't%ss.ini' % c)
        for slot in sorted(stand, key=lambda n: _order(s, 't%ss' % c, n)):
            if slot < used:
                img, x, y = stand[slot]
                keyed_paste(canvas, img, (x, y))
        if p == 0:
            pds = positions(s, 'pds.ini')
            for slot in range(used):
                put_face(canvas, pool[hand[slot]], pds[slot])
        melds = positions(s, 'pm%s.ini' % c)
        lower = family(s, 'm%sdf.ini' % c)
        top = family(s, 'm%stf.ini' % c)
        for k, meld_kinds in enumerate(([33, 34, 35], [66, 66, 66, 66])):
            img, x, y = lower[k]
            keyed_paste(canvas, img, (x, y))
            for j in range(3):
                put_face(canvas, pool[p * 256 + meld_kinds[j]], melds[4 * k + j])
            if len(meld_kinds) == 4:
                img, x, y = top[k]
                keyed_paste(canvas, img, (x, y))
                put_face(canvas, pool[p * 256 + meld_kinds[3]], melds[4 * k + 3])
        flowers = family(s, 'tf%s.ini' % c)
        pf = positions(s, 'pf%s.ini' % c)
        for i, k in enumerate([128 + p, 144 + p, 130, 146][:3]):
            img, x, y = flowers[i]
            keyed_paste(canvas, img, (x, y))
            put_face(canvas, pool[p * 256 + k], pf[i])
    keyed_paste(canvas, s.image('draw.bmp'), (685, 420))
    return canvas


def _order(s, fam, n):
    names = s.tokens(fam + '.ini')[6::5]
    key = [int(''.join(ch for ch in nm.split('_')[1] if ch.isdigit())) - 1 for nm in names]
    return key.index(n)
