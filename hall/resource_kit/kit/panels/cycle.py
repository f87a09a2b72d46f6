"""The cycle sheet (wcm.ini): a three-frame background (frame 1 the three-column table,
frame 2 the four-column one), finish button, continue and exit boxes, the cells."""
from .. import paint
from ..paint import draw, font, text_center
from .layout import Layout, board
from .score import check_box

ORIGIN = (180, 110)
SIZE = (440, 300)
COLUMNS = [(30, 70, 150, 86), (160, 70, 260, 86), (270, 70, 340, 86), (350, 70, 420, 86)]
STEP = 30
COMMENTS = [(30, 194, 410, 210)] * 3
CELLS3 = [(40, 70), (190, 70), (320, 70)]
CELLS4 = [(30, 70), (160, 70), (270, 70), (350, 70)]
HEADS3 = ['暱稱', '金額', '結果']
HEADS4 = ['暱稱', '金額', '結果', '台數']


def background():
    w, h = SIZE
    frames = []
    for heads, cells in ((None, None), (HEADS3, CELLS3), (HEADS4, CELLS4)):
        img = board(w, h, '本 圈 結 果')
        d = draw(img)
        if heads:
            widths = [110, 100, 70, 70] if len(heads) == 4 else [140, 120, 90]
            for head, (x, y), cw in zip(heads, cells, widths):
                text_center(d, (x, 46, x + cw, 64), head, font('hei', 14), paint.GOLD)
                for row in range(4):
                    paint.inset(d, (x - 4, y + row * STEP - 3, x + cw - 6, y + row * STEP + 17))
        frames.append(img)
    return paint.strip(frames)


def build(ctx):
    lay = Layout(ctx, 'wcm.ini', 'kova0001')
    lay.sprite('wcmb.bmp', background(), ORIGIN[0], ORIGIN[1], 3)
    lay.origin = ORIGIN
    lay.sprite('wcmok.bmp', paint.button_strip(100, 32, '確定', 'gold', size=18), 170, 250, 3)
    lay.check('wcmcont.bmp', check_box('繼續'), 90, 210, 0)
    lay.check('wcmexit.bmp', check_box('離開'), 270, 210, 1)
    for r in COLUMNS:
        lay.rect(*r)
    lay.number(STEP)
    for r in COMMENTS:
        lay.rect(*r)
    for x, y in CELLS3:
        lay.point(x, y)
    lay.number(STEP)
    for x, y in CELLS4:
        lay.point(x, y)
    lay.number(STEP)
    lay.write(69)
