"""The phrase panel (wbm.ini, in the second archive; its pictures in the first) with the
voice tables of the eight voice slots."""
from .. import paint, voices
from ..paint import draw
from .layout import Layout, board

ORIGIN, SIZE = (230, 170), (340, 210)
BUTTONS = (('wbmt.bmp', '音色', 20, 40), ('wbme.bmp', '情緒', 20, 74), ('wbmi.bmp', '語句', 20, 108))
LABELS = [(110, 44, 322, 60), (110, 78, 322, 94), (110, 112, 322, 128), (110, 140, 322, 156)]


def back():
    img = board(*SIZE, title='語 音')
    d = draw(img)
    for r in LABELS:
        paint.inset(d, (r[0] - 4, r[1] - 3, r[2] + 4, r[3] + 3))
    return img


def build(ctx):
    v = voices.load(ctx.options.get('voices'))
    lay = Layout(ctx, 'wbm.ini', 'kova0002', pictures='kova0001')
    lay.background('wbmb.bmp', back(), *ORIGIN)
    for name, text, x, y in BUTTONS:
        lay.sprite(name, paint.button_strip(80, 24, text, 'blue', size=14), x, y, 3)
    lay.sprite('wbmp.bmp', paint.button_strip(90, 30, '發送', 'gold', size=16), 60, 166, 3)
    lay.sprite('wbmx.bmp', paint.button_strip(90, 30, '關閉', 'grey', size=16), 190, 166, 3)
    for r in LABELS:
        lay.label(*r)
    for d, _ in v.dirs:
        lay.word(d)
    for _, name in v.dirs:
        lay.word(name)
    for name in v.emotions:
        lay.word(name)
    for slot in range(8):
        for i in range(16):
            lay.raw(*v.phrases[(slot, i)])
    for slot in range(8):
        for a in range(9):
            lay.raw(*v.actions[(slot, a)])
    for slot in range(8):
        lay.raw(*[v.tiles[(slot, k)] for k in voices.TILE_KINDS])
    lay.write(743)
