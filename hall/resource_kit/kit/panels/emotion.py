"""The emotion panel (emotion.ini and its pictures, in the emotion archive; the tip picture
in the second archive)."""
from .. import paint, portraits, voices
from ..paint import draw, font, text_center
from .layout import Layout, board

ORIGIN, SIZE = (380, 296), (262, 188)
CELL = (50, 66)


def cells():
    return [(12 + 54 * (c % 4), 36 + 72 * (c // 4)) for c in range(8)]


def emotion_button(i, state):
    w, h = CELL
    f = paint.button_face(w, h, '', 'wood' if state != 2 else 'gold', state, radius=8)
    face = portraits.emoticon(40, i)
    paint.paste_keyed(f, face, (5, 3))
    text_center(draw(f), (0, 44, w, 64), portraits.EMOTIONS[i], font('hei', 12),
                paint.CREAM if state != 2 else paint.INK)
    return f


def build(ctx):
    v = voices.load(ctx.options.get('voices'))
    lay = Layout(ctx, 'emotion.ini', 'emotion', pictures='emotion')
    lay.background('emob.bmp', board(*SIZE, title='表 情', title_size=14), *ORIGIN)
    lay.sprite('emou.bmp', paint.button_strip(22, 22, '▲', 'blue', size=10), 232, 40, 3)
    lay.sprite('emod.bmp', paint.button_strip(22, 22, '▼', 'blue', size=10), 232, 146, 3)
    lay.sprite('emox.bmp', paint.button_strip(22, 22, '×', 'red', size=14), 234, 6, 3)
    for x, y in cells():
        lay.rect(x, y, x + CELL[0], y + CELL[1])
    for i in range(14):
        x, y = cells()[i % 8]
        lay.sprite('emo%02d.bmp' % i, paint.strip([emotion_button(i, s) for s in range(3)]), x, y, 3)
    lay.word(v.emotion_sound)
    lay.word('emotip.bmp')
    tip = paint.panel(96, 30, radius=8, body=(250, 240, 200), edge=paint.GOLD_DARK, gradient=False)
    ctx.put_bmp('kova0002', 'emotip.bmp', tip)
    for i in range(14):
        x, y = cells()[i % 8]
        tx = x + CELL[0] // 2 - 48
        lay.rect(tx, y - 30, tx + 96, y)
    lay.write(197)
