"""Mahjong tiles: the 42 faces and the tile bodies every place picture is made of.

A face is drawn at four times its size and reduced, on an ivory ground with no key pixel,
so that it can be stretched into any place. Bodies are ivory tiles with a coloured back;
the key is only around a body, never on the part a face is drawn into.
"""
import math

from PIL import Image

from . import paint
from .paint import KEY, draw, font, mix, text_center

FACE_W, FACE_H = 30, 40
SS = 4  # faces are drawn at SS times their size

IVORY = (247, 241, 224)
IVORY_SHADE = (222, 212, 186)
IVORY_EDGE = (196, 184, 152)
OUTLINE = (104, 92, 66)
BACK = (36, 86, 158)
BACK_LIGHT = (72, 124, 196)
BACK_DARK = (22, 54, 110)

NUM_INK = (26, 34, 92)
RED_INK = (192, 24, 24)
GREEN_INK = (22, 116, 58)
BLUE_INK = (32, 72, 170)

# Kinds (code / 4) as the rules number them.
CHARACTERS = list(range(1, 10))
CIRCLES = list(range(17, 26))
BAMBOO = list(range(33, 42))
WINDS = [64, 65, 66, 67]
DRAGONS = [80, 81, 82]
FLOWERS = [128, 129, 130, 131, 144, 145, 146, 147]
KINDS = CHARACTERS + CIRCLES + BAMBOO + WINDS + DRAGONS + FLOWERS
assert len(KINDS) == 42

NUMERALS = '一二三四五六七八九'
FLOWER_NAMES = '春夏秋冬梅蘭竹菊'


def _canvas():
    img = Image.new('RGB', (FACE_W * SS, FACE_H * SS), IVORY)
    return img, draw(img)


def _s(v):
    return v * SS


def _characters(rank):
    img, d = _canvas()
    text_center(d, (0, _s(1), _s(FACE_W), _s(19)), NUMERALS[rank - 1], font('kai', _s(16)),
                NUM_INK, stroke=SS // 2)
    text_center(d, (0, _s(18), _s(FACE_W), _s(39)), '萬', font('kai', _s(18)), RED_INK,
                stroke=SS // 2)
    return img


_PIPS = {
    1: [(15, 20)],
    2: [(15, 10.5), (15, 29.5)],
    3: [(7.5, 8), (15, 20), (22.5, 32)],
    4: [(8.5, 11), (21.5, 11), (8.5, 29), (21.5, 29)],
    5: [(8, 9), (22, 9), (15, 20), (8, 31), (22, 31)],
    6: [(9, 8), (21, 8), (9, 20), (21, 20), (9, 32), (21, 32)],
    7: [(6.5, 6.5), (15, 10), (23.5, 13.5), (9, 23), (21, 23), (9, 33), (21, 33)],
    8: [(9, 6), (21, 6), (9, 15.3), (21, 15.3), (9, 24.7), (21, 24.7), (9, 34), (21, 34)],
    9: [(7, 8), (15, 8), (23, 8), (7, 20), (15, 20), (23, 20), (7, 32), (15, 32), (23, 32)],
}
_PIP_R = {1: 11.5, 2: 7.5, 3: 5.8, 4: 6.2, 5: 5.6, 6: 5.2, 7: 4.4, 8: 4.3, 9: 4.3}
# Colour of pip i by rank: the usual blue, red and green pattern.
_PIP_COLOURS = {
    1: 'r', 2: 'bg', 3: 'brg', 4: 'brrb', 5: 'bbrbb', 6: 'ggrrrr', 7: 'gggrrrr',
    8: 'bbbbbbbb', 9: 'bbbrrrggg',
}
_INKS = {'r': RED_INK, 'g': GREEN_INK, 'b': BLUE_INK}


def _circles(rank):
    img, d = _canvas()
    r = _PIP_R[rank]
    for (x, y), c in zip(_PIPS[rank], _PIP_COLOURS[rank]):
        ink = _INKS[c]
        cx, cy = _s(x), _s(y)
        paint.circle(d, cx, cy, _s(r), fill=ink)
        paint.circle(d, cx, cy, _s(r * 0.66), fill=IVORY)
        paint.circle(d, cx, cy, _s(r * 0.40), fill=ink)
        if rank == 1:
            for k in range(8):
                a = k * math.pi / 4
                paint.circle(d, cx + _s(r * 0.53) * math.cos(a), cy + _s(r * 0.53) * math.sin(a),
                             _s(0.9), fill=GREEN_INK)
    return img


def _stick(d, cx, cy, length, ink):
    w = _s(2.6)
    x, y0, y1 = _s(cx), _s(cy - length / 2.0), _s(cy + length / 2.0)
    d.rounded_rectangle((x - w, y0, x + w, y1), radius=w, fill=ink)
    mid = (y0 + y1) / 2.0
    d.rectangle((x - w, mid - _s(0.5), x + w, mid + _s(0.5)), fill=IVORY)
    d.line((x, y0 + _s(1.5), x, y1 - _s(1.5)), fill=mix(ink, (255, 255, 255), 0.35), width=SS)


_STICKS = {
    2: [(15, 11, 'g'), (15, 29, 'g')],
    3: [(15, 11, 'g'), (9, 29, 'g'), (21, 29, 'g')],
    4: [(9, 11, 'g'), (21, 11, 'g'), (9, 29, 'g'), (21, 29, 'g')],
    5: [(7, 11, 'g'), (23, 11, 'g'), (15, 20, 'r'), (7, 29, 'g'), (23, 29, 'g')],
    6: [(7, 11, 'g'), (15, 11, 'g'), (23, 11, 'g'), (7, 29, 'g'), (15, 29, 'g'), (23, 29, 'g')],
    7: [(15, 7, 'r'), (7, 20, 'g'), (15, 20, 'g'), (23, 20, 'g'), (7, 33, 'g'), (15, 33, 'g'),
        (23, 33, 'g')],
    8: [(6, 11, 'g'), (12, 11, 'g'), (18, 11, 'g'), (24, 11, 'g'), (6, 29, 'g'), (12, 29, 'g'),
        (18, 29, 'g'), (24, 29, 'g')],
    9: [(7, 7, 'r'), (15, 7, 'b'), (23, 7, 'g'), (7, 20, 'r'), (15, 20, 'b'), (23, 20, 'g'),
        (7, 33, 'r'), (15, 33, 'b'), (23, 33, 'g')],
}


def _bird(d):
    g, r, b = GREEN_INK, RED_INK, BLUE_INK
    d.polygon([(_s(11), _s(22)), (_s(2), _s(36)), (_s(8), _s(34)), (_s(11), _s(38)),
               (_s(16), _s(27))], fill=r)
    d.ellipse((_s(8), _s(14), _s(21), _s(27)), fill=g)
    d.ellipse((_s(16), _s(7), _s(25), _s(16)), fill=g)
    d.polygon([(_s(24), _s(10.5)), (_s(29), _s(12)), (_s(24), _s(13.5))], fill=r)
    paint.circle(d, _s(21.5), _s(10.5), _s(1.1), fill=IVORY)
    d.arc((_s(10), _s(16), _s(19), _s(25)), 200, 340, fill=IVORY, width=SS)
    d.line((_s(13), _s(27), _s(11), _s(36)), fill=b, width=SS)
    d.line((_s(16), _s(27), _s(18), _s(36)), fill=b, width=SS)


def _bamboo(rank):
    img, d = _canvas()
    if rank == 1:
        _bird(d)
        return img
    length = 10 if rank in (7, 9) else 14
    for x, y, c in _STICKS[rank]:
        _stick(d, x, y, length, _INKS[c])
    return img


def _honour(ch, ink, size=25):
    img, d = _canvas()
    text_center(d, (0, 0, _s(FACE_W), _s(FACE_H)), ch, font('kai', _s(size)), ink,
                stroke=SS // 2)
    return img


def _white_dragon():
    img, d = _canvas()
    d.rectangle((_s(5), _s(6), _s(25), _s(34)), outline=BLUE_INK, width=int(_s(2.2)))
    d.rectangle((_s(8.5), _s(9.5), _s(21.5), _s(30.5)), outline=BLUE_INK, width=_s(1))
    return img


def _blossom(d, cx, cy, r, petal, heart):
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        paint.circle(d, cx + r * math.cos(a), cy + r * math.sin(a), r * 0.62, fill=petal)
    paint.circle(d, cx, cy, r * 0.45, fill=heart)


def _flower(index):
    """index 0-3: the seasons (set 8), 4-7: the four plants (set 9); rank = index % 4."""
    img, d = _canvas()
    seasons = index < 4
    ink = RED_INK if seasons else GREEN_INK
    text_center(d, (0, _s(10), _s(FACE_W), _s(39)), FLOWER_NAMES[index], font('kai', _s(21)),
                ink, stroke=SS // 2)
    text_center(d, (_s(1), _s(1), _s(10), _s(11)), str(index % 4 + 1), font('sansb', _s(9)),
                BLUE_INK)
    _blossom(d, _s(23.5), _s(6.5), _s(2.6), RED_INK if seasons else (198, 120, 30),
             (232, 186, 40))
    return img


def face_art(kind):
    """The upright face of a kind, FACE_W x FACE_H, no key pixel."""
    suit, rank = divmod(kind, 16)
    if suit == 0:
        big = _characters(rank)
    elif suit == 1:
        big = _circles(rank)
    elif suit == 2:
        big = _bamboo(rank)
    elif suit == 4:
        big = _honour('東南西北'[rank], NUM_INK)
    elif suit == 5:
        big = [lambda: _honour('中', RED_INK, 26), lambda: _honour('發', GREEN_INK, 25),
               _white_dragon][rank]()
    elif suit in (8, 9):
        big = _flower((suit - 8) * 4 + rank)
    else:
        raise ValueError(kind)
    img = big.resize((FACE_W, FACE_H), Image.LANCZOS)
    # A reduced ivory edge reads as part of the face, never as the key.
    px = img.load()
    for y in range(FACE_H):
        for x in range(FACE_W):
            if px[x, y] == KEY:
                px[x, y] = IVORY
    return img


# --- bodies --------------------------------------------------------------------------


def _body_mask(w, h, radius):
    m = Image.new('L', (w, h), 0)
    draw(m).rounded_rectangle((0, 0, w - 1, h - 1), radius=radius, fill=255)
    return m


def _paste_body(img, layer, radius):
    img.paste(layer, (0, 0), _body_mask(img.size[0], img.size[1], radius))


def lying(w, h, edge, face_up=True):
    """A tile lying on the table seen from the front: top surface, then the edge (edge px)
    along the bottom. Face up the top is ivory and the coloured back lies underneath."""
    img = paint.new(w, h)
    layer = paint.new(w, h, IVORY if face_up else BACK)
    d = draw(layer)
    top = h - edge
    if face_up:
        paint.vgradient(layer, (0, 0, w, top), (252, 248, 236), IVORY_SHADE)
        half = max(1, edge // 2)
        d.rectangle((0, top, w - 1, top + half - 1), fill=IVORY_EDGE)
        d.rectangle((0, top + half, w - 1, h - 1), fill=BACK_DARK)
    else:
        paint.vgradient(layer, (0, 0, w, top), BACK_LIGHT, BACK)
        half = max(1, edge - edge // 2)
        d.rectangle((0, top, w - 1, top + half - 1), fill=BACK_DARK)
        d.rectangle((0, top + half, w - 1, h - 1), fill=IVORY_EDGE)
    d.line((0, top, w - 1, top), fill=OUTLINE if face_up else BACK_DARK)
    d.line((1, 0, w - 2, 0), fill=(255, 255, 250) if face_up else mix(BACK_LIGHT, paint.WHITE, 0.3))
    _paste_body(img, layer, 3)
    d = draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=3, outline=OUTLINE)
    return img


def standing_front(w, h, top):
    """The own tile standing, face to the player: the top edge (top px), then the face."""
    img = paint.new(w, h)
    layer = paint.new(w, h, IVORY)
    paint.vgradient(layer, (0, top, w, h), (252, 248, 236), IVORY_SHADE)
    d = draw(layer)
    back = max(1, top // 2)
    d.rectangle((0, 0, w - 1, back - 1), fill=BACK)
    d.rectangle((0, back, w - 1, top - 1), fill=IVORY_EDGE)
    d.line((0, top, w - 1, top), fill=OUTLINE)
    d.line((w - 2, top + 1, w - 2, h - 2), fill=IVORY_SHADE)
    _paste_body(img, layer, 4)
    draw(img).rounded_rectangle((0, 0, w - 1, h - 1), radius=4, outline=OUTLINE)
    return img


def standing_back(w, h, top):
    """A tile of the seat across, standing with its back to the viewer."""
    img = paint.new(w, h)
    layer = paint.new(w, h, BACK)
    paint.vgradient(layer, (0, top, w, h), BACK_LIGHT, BACK_DARK)
    d = draw(layer)
    half = max(1, top // 2)
    d.rectangle((0, 0, w - 1, half - 1), fill=IVORY_EDGE)
    d.rectangle((0, half, w - 1, top - 1), fill=BACK_LIGHT)
    d.line((0, top, w - 1, top), fill=BACK_DARK)
    _paste_body(img, layer, 3)
    draw(img).rounded_rectangle((0, 0, w - 1, h - 1), radius=3, outline=BACK_DARK)
    return img


def standing_side(w, h, top, face_on_left):
    """A tile of a side seat, standing edge-on: its top edge, then its near end."""
    img = paint.new(w, h)
    layer = paint.new(w, h, BACK)
    d = draw(layer)
    face_w = max(2, w * 2 // 5)
    fx0, fx1 = (0, face_w) if face_on_left else (w - face_w, w)
    bx0, bx1 = (face_w, w) if face_on_left else (0, w - face_w)
    d.rectangle((fx0, 0, fx1 - 1, top - 1), fill=IVORY)
    d.rectangle((bx0, 0, bx1 - 1, top - 1), fill=BACK_LIGHT)
    d.rectangle((fx0, top, fx1 - 1, h - 1), fill=IVORY_EDGE)
    d.rectangle((bx0, top, bx1 - 1, h - 1), fill=BACK)
    d.line((0, top, w - 1, top), fill=OUTLINE)
    _paste_body(img, layer, 2)
    draw(img).rounded_rectangle((0, 0, w - 1, h - 1), radius=2, outline=BACK_DARK)
    return img


def row(tile, n, vertical=False):
    """n copies of a tile side by side (a meld's lower row)."""
    w, h = tile.size
    out = paint.new(w * (1 if vertical else n), h * (n if vertical else 1))
    for i in range(n):
        out.paste(tile, (0, i * h) if vertical else (i * w, 0))
    return out
