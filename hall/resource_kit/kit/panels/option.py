"""The option bar: wom.ini (in the emotion archive) with the large and small bar pictures,
the option buttons and cards, the slide frame, the emotion button and the layout-switch
animation."""
from PIL import Image

from .. import paint
from ..paint import draw, font, text_center
from .layout import Layout

BAR = (264, 488, 800, 594)
BW, BH = BAR[2] - BAR[0], BAR[3] - BAR[1]
OPTIONS = ('叫牌', '名單', '圖片', '語音', '自動', '暫停')
BUTTON = (34, 36)
BUTTON_AT = [(262 + 36 * i, 42) for i in range(6)]   # clear of the slide frame
CARD = (132, 44)
REST = [(240 + 34 * i, 62) for i in range(6)]
RAISED = [(240 + 34 * i, 16) for i in range(6)]
SLIDE = (44, 56)
# Large home, other; small home, other. At home only the handle shows at the right edge;
# slid out, the exit button shows too. In the small layout it stands above the bar.
SLIDE_POINTS = [(522, 40), (492, 40), (522, 4), (492, 4)]
SLIDE_AREAS = [(0, 0, 14, 56), (16, 10, 42, 46)]              # toggle, exit
EMOTION = (526, 494, 566, 522)                               # absolute
LOG = (29, 9, 241, 99)
INPUT_LARGE, INPUT_SMALL = (310, 10), (30, 76)


def large_bar():
    img = paint.panel(BW, BH, radius=10, body=(34, 30, 40))
    d = draw(img)
    paint.inset(d, (LOG[0] - 2, LOG[1] - 2, LOG[2] + 2, LOG[3] + 2), fill=(12, 16, 24))
    paint.inset(d, (INPUT_LARGE[0] - 2, INPUT_LARGE[1] - 2, INPUT_LARGE[0] + 207, INPUT_LARGE[1] + 20),
                fill=(12, 16, 24))
    d.rectangle((14, 3, 25, 14), fill=paint.PANEL_LIGHT, outline=paint.GOLD)   # to the small bar
    d.line((17, 9, 22, 9), fill=paint.CREAM)
    for y in (10, 29):
        d.rectangle((244, y, 259, y + 15), outline=paint.PANEL_LIGHT)
    return img


def small_bar():
    img = paint.new(BW, BH)
    strip = paint.panel(BW, 46, radius=8, body=(34, 30, 40))
    d = draw(strip)
    paint.inset(d, (INPUT_SMALL[0] - 2, 12, INPUT_SMALL[0] + 207, 34), fill=(12, 16, 24))
    d.rectangle((6, 7, 17, 18), fill=paint.PANEL_LIGHT, outline=paint.GOLD)    # to the large bar
    d.line((9, 12, 14, 12), fill=paint.CREAM)
    d.line((11, 10, 11, 15), fill=paint.CREAM)
    img.paste(strip, (0, 62))
    return img


def option_button(i, state):
    w, h = BUTTON
    img = paint.button_face(w, h, '', 'wood', state, radius=6)
    d = draw(img)
    text_center(d, (0, 0, w, h), OPTIONS[i], font('hei', 14),
                paint.CREAM if state != 1 else paint.GOLD)
    return img


def card():
    img = paint.new(*CARD)
    d = draw(img, aa=False)
    d.rounded_rectangle((0, 0, CARD[0] - 1, CARD[1] - 1), radius=8, fill=(120, 80, 40),
                        outline=paint.GOLD_DARK, width=2)
    d.rounded_rectangle((4, 4, 40, 40), radius=6, fill=(90, 56, 26))
    return img


def small_button(state):
    img = card()
    d = draw(img, aa=False)
    c = [paint.GOLD, (255, 240, 170), (255, 220, 120)][state]
    d.rounded_rectangle((0, 0, CARD[0] - 1, CARD[1] - 1), radius=8, outline=c, width=3)
    return img


def captions():
    frames = []
    for name in OPTIONS:
        f = paint.new(44, 15, (120, 80, 40))
        text_center(draw(f), (0, 0, 44, 15), name, font('hei', 12), paint.CREAM)
        frames.append(f)
    return paint.strip(frames)


def end_piece():
    img = paint.panel(64, 44, radius=8, body=(34, 30, 40))
    text_center(draw(img), (0, 0, 64, 44), 'Lumo', font('sansb', 14), paint.GOLD)
    return img


def slide_frame(lit):
    w, h = SLIDE
    img = paint.panel(w, h, radius=8, body=(60, 34, 30))
    d = draw(img)
    for i, (x0, y0, x1, y1) in enumerate(SLIDE_AREAS):
        on = i == lit
        if i == 0:
            d.rectangle((x0 + 3, y0 + 4, x1 - 2, y1 - 5), fill=paint.GOLD if on else paint.GOLD_DARK)
            paint.arrow(d, (x0 + 5, y0 + 20, x1 - 4, y0 + 36), 'left', paint.CREAM)
        else:
            face = paint.button_face(x1 - x0, y1 - y0, '', 'red', 2 if on else 0)
            text_center(draw(face), (0, 0, x1 - x0, y1 - y0), '離\n開', font('hei', 12),
                        paint.WHITE)
            paint.paste_keyed(img, face, (x0, y0))
    return img


def emotion_button(state):
    w, h = EMOTION[2] - EMOTION[0], EMOTION[3] - EMOTION[1]
    return paint.button_face(w, h, '表情', 'jade', state, size=13)


def scale_frames(large, small):
    """woc.bmp: 13 frames from the large bar (0) to the small bar (12)."""
    frames = []
    for i in range(13):
        t = i / 12.0
        f = paint.new(BW, BH)
        src = large if t < 0.5 else small
        k = 1 - 2 * t if t < 0.5 else 2 * t - 1
        h = max(2, int(round(BH * (0.35 + 0.65 * k))))
        part = src.resize((BW, h), Image.NEAREST)
        f.paste(part, (0, BH - h))
        frames.append(f)
    return paint.strip(frames)


def build(ctx):
    large, small = large_bar(), small_bar()
    ctx.put_bmp('emotion', 'wol.bmp', large)
    ctx.put_bmp('kova0001', 'wos.bmp', small)
    ctx.put_bmp('emotion', 'woc.bmp', scale_frames(large, small))
    up, down = paint.new(16, 16, (12, 16, 24)), paint.new(16, 16, (12, 16, 24))
    paint.arrow(draw(up, aa=False), (2, 3, 14, 13), 'up', paint.GOLD)
    paint.arrow(draw(down, aa=False), (2, 3, 14, 13), 'down', paint.GOLD)
    ctx.put_bmp('kova0001', 'chatup.bmp', up)
    ctx.put_bmp('kova0001', 'chatdown.bmp', down)
    ctx.put_bmp('kova0001', 'woes.bmp', end_piece())
    ctx.put_bmp('kova0001', 'wois.bmp', card())
    ctx.put_bmp('kova0001', 'wobs.bmp', paint.strip([small_button(s) for s in range(3)]))
    ctx.put_bmp('kova0001', 'wons.bmp', captions())

    lay = Layout(ctx, 'wom.ini', 'emotion', pictures='kova0001')
    for i, (x, y) in enumerate(BUTTON_AT):
        lay.sprite('wob%d.bmp' % i, paint.strip([option_button(i, s) for s in range(3)]), x, y, 3)
    for x, y in RAISED:
        lay.point(x, y)
    for x, y in REST:
        lay.point(x, y)
    lay.sprite('woslide.bmp', paint.strip([slide_frame(0), slide_frame(1)]),
               SLIDE_POINTS[1][0], SLIDE_POINTS[1][1], 2)
    for x, y in SLIDE_POINTS:
        lay.point(x, y)
    for r in SLIDE_AREAS:
        lay.rect(*r)
    lay.raw('woemo.bmp', EMOTION[0], EMOTION[1], EMOTION[2], EMOTION[3], 3)
    ctx.put_bmp('emotion', 'woemo.bmp', paint.strip([emotion_button(s) for s in range(3)]))
    lay.rect(*EMOTION)
    lay.write(92)
