"""The action bar (wam.ini) and the tile-choice menu (wtm.ini) with their pictures."""
from . import paint
from .paint import draw, font, mix, text_center
from .scene_files import records

ACTION_LABELS = ('吃', '碰', '槓', '聽', '明', '胡', '過')
ACTION_STYLES = ('jade', 'blue', 'blue', 'gold', 'gold', 'red', 'grey')
BUTTON = (58, 36)
BAR = (446, 44)


def _glow(img):
    """The highlighted look of a button: a bright rim around it."""
    out = img.copy()
    d = draw(out, aa=False)
    w, h = out.size
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=9, outline=(255, 240, 150), width=2)
    return out


def action_bar(ctx):
    w, h = BUTTON
    faces = [paint.button_face(w, h, lab, sty, 0, face='kai', size=26)
             for lab, sty in zip(ACTION_LABELS, ACTION_STYLES)]
    lit = [_glow(paint.button_face(w, h, lab, sty, 2, face='kai', size=26))
           for lab, sty in zip(ACTION_LABELS, ACTION_STYLES)]
    ctx.put_bmp('kova0001', 'wams.bmp', paint.strip(faces + lit, vertical=True))
    back = paint.panel(BAR[0], BAR[1], radius=10, body=(40, 30, 22))
    ctx.put_bmp('kova0001', 'wamb.bmp', back)
    rows = [('wamb.bmp', 0, 0) + BAR, ('wams.bmp', 0, 0, w, h * 14)]
    for i in range(7):
        rows.append(('wams.bmp', 6 + 62 * i, 4, w, h))
    for i in range(7):
        rows.append(('wams.bmp', 6 + 62 * i, 4, w, h))
    ctx.put_text('kova0001', 'wam.ini', records(rows))


FRAME2, FRAME3 = (220, 90), (260, 90)
CHOW_BOX, KONG_BOX = (76, 52), (44, 52)
HIGHLIGHT_OFFSET = (-3, -3)
TILE_OFFSET = (7, 6)
CHOW_DX = 32
CHOW2 = [(26, 30), (118, 30)]
CHOW3 = [(8, 30), (92, 30), (176, 30)]
KONG2 = [(63, 30), (113, 30)]
KONG3 = [(38, 30), (88, 30), (138, 30)]
KONG4 = [(13, 30), (63, 30), (113, 30), (163, 30)]
TITLE2, TITLE3 = (70, 6), (90, 6)


def _box(w, h):
    img = paint.new(w, h)
    d = draw(img)
    paint.rounded(d, (0, 0, w, h), 6, fill=(250, 244, 226), outline=paint.GOLD_DARK, width=2)
    paint.rounded(d, (3, 3, w - 3, h - 3), 4, outline=mix(paint.GOLD, paint.WHITE, 0.3))
    return img


def _highlight(w, h):
    img = paint.new(w, h)
    d = draw(img, aa=False)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=8, outline=(255, 214, 60), width=3)
    return img


def _title(text):
    img = paint.new(80, 20, paint.PANEL_DARK)
    d = draw(img)
    text_center(d, (0, 0, 80, 20), text, font('hei', 14), paint.GOLD)
    return img


def tile_menu(ctx):
    for (w, h), n in ((FRAME2, 2), (FRAME3, 3)):
        ctx.put_bmp('kova0001', 'wtms%d.bmp' % n, paint.new(w, h, paint.SHADOW))
        ctx.put_bmp('kova0001', 'wtmf%d.bmp' % n, paint.panel(w, h, radius=10))
    strip = paint.new(82, 260)
    strip.paste(_highlight(82, 58), (0, 0))
    strip.paste(_highlight(50, 58), (0, 58))
    strip.paste(_title('請選擇吃牌'), (0, 116))
    strip.paste(_title('請選擇槓牌'), (0, 136))
    strip.paste(_box(*CHOW_BOX), (0, 156))
    strip.paste(_box(*KONG_BOX), (0, 208))
    ctx.put_bmp('kova0001', 'wtmst.bmp', strip)
    rows = [('wtms2.bmp', 4, 4) + FRAME2, ('wtmf2.bmp', 0, 0) + FRAME2,
            ('wtms3.bmp', 4, 4) + FRAME3, ('wtmf3.bmp', 0, 0) + FRAME3,
            ('wtmst.bmp', 0, 0, 82, 260),
            ('wtmst.bmp', 0, 0, 82, 58), ('wtmst.bmp', 0, 0, 50, 58),
            ('wtmst.bmp',) + TITLE2 + (80, 20), ('wtmst.bmp',) + TITLE2 + (80, 20)]
    for x, y in CHOW2 + CHOW3:
        rows.append(('wtmst.bmp', x, y) + CHOW_BOX)
    for x, y in KONG2 + KONG3 + KONG4:
        rows.append(('wtmst.bmp', x, y) + KONG_BOX)
    rows.append(TITLE2 + TITLE3 + HIGHLIGHT_OFFSET + TILE_OFFSET + (CHOW_DX,))
    ctx.put_text('kova0001', 'wtm.ini', records(rows))


def build(ctx):
    action_bar(ctx)
    tile_menu(ctx)
