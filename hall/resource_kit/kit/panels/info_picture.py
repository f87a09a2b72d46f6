"""The table information strip and board (wim.ini) and the picture panel (wpm.ini) with the
status-effect pool it loads."""
from .. import paint, voices
from ..paint import draw, font, mix, text_center
from .layout import Layout, board
from .status import EFFECTS, effect

INFO_ORIGIN, INFO_SIZE = (596, 118), (120, 32)
BOARD = (-36, 32, 190, 180)     # x, y (relative), w, h of the opened board
DIGIT = (16, 24)


def strip_back():
    img = paint.panel(*INFO_SIZE, radius=8)
    paint.inset(draw(img), (32, 3, 68, 29))
    return img


def round_wind():
    frames = []
    for ch in '東南西北':
        f = paint.new(28, 28)
        d = draw(f, aa=False)
        paint.circle(d, 14, 14, 13, fill=(150, 26, 26), outline=paint.GOLD)
        text_center(draw(f), (0, 0, 28, 28), ch, font('kai', 18), paint.WHITE)
        frames.append(f)
    return paint.strip(frames)


def table_board():
    w, h = BOARD[2], BOARD[3]
    img = board(w, h, '牌 桌 資 訊', title_size=14)
    d = draw(img)
    paint.inset(d, (8, 28, w - 8, h - 8))
    return img


def close_bar():
    img = paint.new(BOARD[2], 12, paint.GOLD_DARK)
    d = draw(img)
    d.line((0, 0, BOARD[2] - 1, 0), fill=paint.GOLD)
    paint.arrow(d, (BOARD[2] // 2 - 6, 3, BOARD[2] // 2 + 6, 10), 'up', paint.CREAM)
    return img


def info(ctx):
    lay = Layout(ctx, 'wim.ini', 'kova0001')
    lay.background('wimb.bmp', strip_back(), *INFO_ORIGIN)
    digits = paint.digit_strip(*DIGIT)
    lay.sprite('wimdig.bmp', digits, 34, 4, 11)
    lay.sprite('wimdig.bmp', None, 50, 4, 11, size=DIGIT)
    lay.sprite('wimq.bmp', round_wind(), 2, 2, 4)
    lay.sprite('wimo.bmp', paint.button_strip(46, 24, '資訊', 'blue', size=13), 70, 4, 3)
    lay.sprite('wimc.bmp', paint.button_strip(46, 24, '收起', 'blue', size=13), 70, 4, 3)
    x, y, w, h = BOARD
    tb = table_board()
    lay.image('wimt.bmp', tb, x, y, extra=(0,))
    lay.image('wimt.bmp', None, x, y, size=(w, h), extra=(0,))
    lay.image('wimcf.bmp', close_bar(), x, y + h)
    lay.label(x + 12, y + 32, x + w - 12, y + 48)
    lay.group(x + 12, y + 52, x + w - 12, y + 66, 17)
    for i in range(12):
        lay.raw(x, y, w, max(12, h * (i + 1) // 12))
    lay.write(109)


CELL = (72, 56)


def _cells():
    return [(14 + 76 * (i % 4), 42 + 62 * (i // 4)) for i in range(11)]


def thumb(i, lit):
    w, h = CELL
    img = paint.new(w, h, mix(paint.PANEL, paint.WHITE, 0.25 if lit else 0.08))
    d = draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=paint.GOLD if lit else paint.PANEL_LIGHT,
                width=2 if lit else 1)
    paint.paste_keyed(img, effect(i, w - 6, h - 10), (3, 5))
    return img


def picture(ctx):
    v = voices.load(ctx.options.get('voices'))
    w, h = 324, 236
    back = board(w, h, '圖 片')
    for i, (x, y) in enumerate(_cells()):
        back.paste(thumb(i, False), (x, y))
    lay = Layout(ctx, 'wpm.ini', 'kova0001')
    lay.background('wpmb.bmp', back, 238, 150)
    lay.sprite('wpmx.bmp', paint.button_strip(24, 24, '×', 'red', size=16), w - 32, 6, 3)
    lay.sprite('wpms.bmp', paint.strip([thumb(i, True) for i in range(11)]), 0, 0, 11)
    for x, y in _cells():
        lay.rect(x, y, x + CELL[0], y + CELL[1])
    for name in v.pictures:
        lay.word(name)
    lay.write(72)
    assert len(EFFECTS) == 16


def build(ctx):
    info(ctx)
    picture(ctx)
