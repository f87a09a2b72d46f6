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


def frame(s, name, n, i, arc='kova0001'):
    img = s.image(name, arc)
    w = img.size[0] // n
    return img.crop((w * i, 0, w * (i + 1), img.size[1]))


def label(canvas, xy, text, colour=(255, 255, 255), size=12):
    from .paint import draw, font
    d = draw(canvas, aa=False)
    d.text(xy, text, font=font('hei', size), fill=colour)


def status_panel(canvas, s, origin, form, name, title, money, down=False):
    ox, oy = origin
    if form == 'closed':
        keyed_paste(canvas, s.image('statusc.bmp'), origin)
        return
    if form == 'tiny':
        keyed_paste(canvas, s.image('statustd.bmp' if down else 'statust.bmp'), origin)
        dy = 56 if down else 0
        label(canvas, (ox + 9, oy + 24 + dy), name)
        for i, f in enumerate((0, 8, 9)):
            keyed_paste(canvas, frame(s, 'statusi.bmp', 10, f), (ox + 155 + 25 * i, oy + 21 + dy))
        return
    keyed_paste(canvas, s.image('statuse.bmp'), origin)
    keyed_paste(canvas, s.image('face_computer.bmp'), (ox + 3, oy + 4))
    label(canvas, (ox + 98, oy + 10), title)
    label(canvas, (ox + 98, oy + 35), name)
    label(canvas, (ox + 98, oy + 58), money)
    label(canvas, (ox + 98, oy + 82), '青龍會')
    for i, f in enumerate((2, 8, 9)):
        keyed_paste(canvas, frame(s, 'statusi.bmp', 10, f), (ox + 4 + 17 * i, oy + 84))
    keyed_paste(canvas, s.image('first.bmp', 'guild'), (ox + 113, oy + 77))


def full_table(ctx):
    s = Set(ctx)
    canvas = table(ctx)
    status_panel(canvas, s, (0, 487), 'extended', '我自己', '麻將達人 ( 3 連勝 )', '$: 12,300(500)')
    status_panel(canvas, s, (532, 6), 'extended', '東方不敗', '新手上路', '$: 8,000(-200)')
    status_panel(canvas, s, (266, 6), 'tiny', '西門吹雪', '', '')
    status_panel(canvas, s, (0, 6), 'closed', '', '', '')
    # Option bar, large layout.
    bar = (264, 488)
    keyed_paste(canvas, s.image('wol.bmp', 'emotion'), bar)
    t = s.tokens('wom.ini', 'emotion')
    for i in range(6):
        name, l, top = t[6 * i], int(t[6 * i + 1]), int(t[6 * i + 2])
        keyed_paste(canvas, frame(s, name, 3, 0), (bar[0] + l, bar[1] + top))
    keyed_paste(canvas, frame(s, t[60], 2, 0), (bar[0] + int(t[66]), bar[1] + int(t[67])))
    keyed_paste(canvas, frame(s, t[82], 3, 0, 'emotion'), (int(t[83]), int(t[84])))
    for i, line in enumerate(('[系統公告]: 歡迎光臨', '[東方不敗]: 大家好', '[系統公告]: 遊戲開始')):
        label(canvas, (bar[0] + 30, bar[1] + 10 + 17 * i), line)
    # Info strip and setting icon.
    w = s.tokens('wim.ini')
    keyed_paste(canvas, s.image('wimb.bmp'), (596, 118))
    keyed_paste(canvas, frame(s, 'wimq.bmp', 4, 0), (598, 120))
    keyed_paste(canvas, frame(s, 'wimdig.bmp', 11, 1), (630, 122))
    keyed_paste(canvas, frame(s, 'wimdig.bmp', 11, 5), (646, 122))
    keyed_paste(canvas, frame(s, 'wimo.bmp', 3, 0), (666, 122))
    keyed_paste(canvas, frame(s, 'wemi.bmp', 3, 0), (722, 120))
    del w
    return canvas


def menus(ctx):
    """The action bar, the tile menu and the dice over the table."""
    s = Set(ctx)
    canvas = table(ctx)
    t = s.tokens('wam.ini')
    ox, oy = 176, 375
    keyed_paste(canvas, s.image(t[0]), (ox, oy))
    strip = s.image(t[5])
    for slot in (0, 1, 5, 6):
        y = sum(int(t[5 * (2 + k) + 4]) for k in range(slot))
        cut = strip.crop((0, y, int(t[5 * (2 + slot) + 3]), y + int(t[5 * (2 + slot) + 4])))
        keyed_paste(canvas, cut, (ox + int(t[5 * (2 + slot) + 1]), oy + int(t[5 * (2 + slot) + 2])))
    for i in range(3):
        keyed_paste(canvas, frame(s, 'dice.bmp', 6, (i * 2 + 3) % 6, 'kova0002'), (364 + 26 * i, 286))
    return canvas


# Record forms of the panel layouts, as the builders read them (see tests/resource_kit).
LAYOUT_FORMS = {
    'wsm.ini': ('kova0001', 'B2 Cx2 Sx3 I Lx3 S Rx3 N G L L N R'),
    'wcm.ini': ('kova0001', 'S S Cx2 Rx4 N Rx3 Px3 N Px4 N'),
    'wjm.ini': ('kova0001', 'B Sx6 S S Lx15'),
    'wwm.ini': ('kova0001', 'B S Ix8 L L'),
    'wim.ini': ('kova0001', 'B Sx5 Ax2 I L G Qx12'),
    'wpm.ini': ('kova0001', 'B S S Rx11 Wx11'),
    'wbm.ini': ('kova0002', 'B Sx5 Lx4 Wx692'),
    'wqm.ini': ('kova0001', 'B S S G'),
    'wlm.ini': ('kova0001', 'B Sx3 C G'),
    'wem.ini': ('kova0001', 'S S B S X'),
    'emotion.ini': ('emotion', 'Be Sex3 Rx8 Sex14 W W Rx14'),
}
_ARC = {'': 'kova0001', '2': 'kova0002', 'e': 'emotion'}
_COUNTS = {'L': 4, 'R': 4, 'Q': 4, 'G': 5, 'P': 2, 'N': 1}


def layout(ctx, name, skip=()):
    """The panel of a layout over the table: pictures at their places (first frame), labels
    as outlines."""
    s = Set(ctx)
    arc, forms = LAYOUT_FORMS[name]
    t = s.tokens(name, arc)
    canvas = table(ctx)
    from .paint import draw
    d = draw(canvas, aa=False)
    at, origin, index = 0, (0, 0), 0
    for item in forms.split():
        form, rest = item[0], item[1:]
        pic = 'kova0001'
        if rest[:1] in ('2', 'e'):
            pic, rest = _ARC[rest[0]], rest[1:]
        repeat = int(rest[1:]) if rest.startswith('x') else 1
        for _ in range(repeat):
            index += 1
            if form in _COUNTS:
                v = [int(x) for x in t[at:at + _COUNTS[form]]]
                at += _COUNTS[form]
                if form in 'LG' and index not in skip:
                    d.rectangle((origin[0] + v[0], origin[1] + v[1], origin[0] + v[2] - 1,
                                 origin[1] + v[3] - 1), outline=(255, 255, 0))
                continue
            if form == 'W':
                at += 1
                continue
            extra = {'B': 0, 'I': 0, 'A': 1, 'S': 1, 'C': 1, 'X': 3}[form]
            nm, v = t[at], [int(x) for x in t[at + 1:at + 5 + extra]]
            at += 5 + extra
            absolute = form == 'B' or (name == 'wem.ini' and index <= 2) or \
                (name == 'wsm.ini' and index in (7, 11)) or (name == 'wcm.ini' and index == 1)
            ox, oy = (0, 0) if absolute else origin
            img = s.image(nm, pic)
            n = v[4] if form in 'SX' else 2 if form == 'C' else 1
            w = img.size[0] // n
            if index in skip:
                continue
            keyed_paste(canvas, img.crop((0, 0, w, img.size[1])), (ox + v[0], oy + v[1]))
            if form == 'B' or (name == 'wcm.ini' and index == 1):
                origin = (v[0], v[1])
    return canvas
