"""The player record panel (wqm.ini) and the player list with its mute boxes (wlm.ini)."""
from .. import paint
from ..paint import draw
from .layout import Layout, board


def query(ctx):
    w, h = 300, 270
    back = board(w, h, '玩 家 資 料')
    d = draw(back)
    paint.inset(d, (14, 38, 86, 118))
    for i in range(12):
        paint.inset(d, (96, 38 + 18 * i, 290, 55 + 18 * i), fill=paint.mix(paint.PANEL, paint.BLACK, 0.3))
    lay = Layout(ctx, 'wqm.ini', 'kova0001')
    lay.background('wqmb.bmp', back, 250, 130)
    lay.sprite('wqmx.bmp', paint.button_strip(24, 24, '×', 'red', size=16), w - 32, 6, 3)
    # The face: only this record's rectangle counts; its picture and frame count are unused.
    lay.sprite('face_computer.bmp', None, 16, 40, 1, size=(68, 76))
    lay.group(100, 40, 288, 54, 18)
    lay.write(22)


def mute_box():
    """Left half: checked (the person is heard); right half: unchecked (muted)."""
    frames = []
    for heard in (True, False):
        f = paint.new(20, 18, paint.PANEL_DARK)
        d = draw(f)
        d.rectangle((0, 0, 19, 17), outline=paint.GOLD_DARK)
        c = paint.GOLD if heard else (150, 150, 160)
        d.polygon([(4, 6), (8, 6), (12, 2), (12, 15), (8, 11), (4, 11)], fill=c)
        if heard:
            d.arc((11, 4, 17, 13), 300, 60, fill=c)
        else:
            d.line((13, 5, 18, 12), fill=(220, 60, 60), width=2)
            d.line((18, 5, 13, 12), fill=(220, 60, 60), width=2)
        frames.append(f)
    return paint.strip(frames)


def player_list(ctx):
    w, h = 220, 272
    back = board(w, h, '玩 家 名 單')
    d = draw(back)
    for i in range(8):
        paint.inset(d, (40, 40 + 24 * i, 172, 60 + 24 * i), fill=paint.mix(paint.PANEL, paint.BLACK, 0.3))
    lay = Layout(ctx, 'wlm.ini', 'kova0001')
    lay.background('wlmb.bmp', back, 556, 136)
    lay.sprite('wlmu.bmp', _arrow_button('up'), 184, 42, 3)
    lay.sprite('wlmd.bmp', _arrow_button('down'), 184, 212, 3)
    lay.sprite('wlmx.bmp', paint.button_strip(24, 24, '×', 'red', size=16), w - 32, 6, 3)
    lay.check('wlmc.bmp', mute_box(), 14, 41, 1)
    lay.group(44, 42, 170, 58, 24)
    lay.write(34)


def _arrow_button(direction):
    frames = []
    for s in range(3):
        f = paint.button_face(24, 24, '', 'blue', s)
        paint.arrow(draw(f, aa=False), (6, 7, 18, 17), direction, paint.CREAM)
        frames.append(f)
    return paint.strip(frames)


def build(ctx):
    query(ctx)
    player_list(ctx)
