"""Pictures of the four seat status panels (fixed rectangles, no layout file): the closed,
extended and tiny plates and their change animations, icons, bubbles, the pause mark, the
turn highlight, the computer face, the emotion bubble and faces, the status-effect pictures
and the guild trophies."""
import math

from .. import paint, portraits
from ..paint import draw, font, mix, text_center

W, H = 268, 108
PLATE = (28, 44, 66)


def _plate(w, h, radius=8):
    return paint.panel(w, h, radius=radius, body=PLATE)


def closed():
    """A vacant seat: a small plaque in the corner, the table seen through the rest."""
    img = paint.new(W, H)
    plaque = _plate(96, 26, 8)
    d = draw(plaque)
    text_center(d, (0, 0, 96, 26), '空位', font('kai', 16), mix(paint.GOLD, paint.WHITE, 0.2))
    img.paste(plaque, (4, 4))
    return img


def _count_field(d, x, y):
    """A light field under the dealer's repeat count (a dark blue label)."""
    paint.inset(d, (x, y - 1, x + 20, y + 18), fill=paint.CREAM, light=paint.GOLD)


def _toggle(d, x, y, expand):
    """The corner button that switches between the extended and the tiny form."""
    d.rectangle((x, y, x + 12, y + 12), fill=paint.PANEL_LIGHT, outline=paint.GOLD)
    paint.arrow(d, (x + 3, y + 4, x + 10, y + 9), 'down' if expand else 'up', paint.CREAM)


def extended():
    img = _plate(W, H, 10)
    d = draw(img)
    paint.inset(d, (2, 3, 72, 81))                 # face
    for box in ((96, 8, 254, 28), (96, 32, 226, 52), (96, 55, 254, 75), (96, 79, 254, 99)):
        paint.inset(d, box)                        # title, name, money, guild
    paint.inset(d, (2, 82, 84, 106), fill=mix(PLATE, paint.BLACK, 0.2))   # icons
    _count_field(d, 58, 88)                        # the dealer's count, dark blue text
    paint.inset(d, (88, 76, 138, 106), fill=mix(PLATE, paint.BLACK, 0.2))  # emblem, trophy
    _toggle(d, 60, 3, expand=False)
    return img


def tiny(down):
    """The narrow plate: name and icons. The own seat's stands 56 pixels lower."""
    img = paint.new(W, H)
    y = 68 if down else 12
    plate = _plate(W, 36, 8)
    pd = draw(plate)
    paint.inset(pd, (6, 8, 136, 28))
    _count_field(pd, 231, 13)
    _toggle(pd, 252, 0, expand=True)
    img.paste(plate, (0, y - 2))
    return img


def change_frames(start, end, n):
    """Frames of a form change: the new form wipes in from the left over the old."""
    frames = []
    for i in range(n):
        f = start.copy()
        cut = int(round(W * (i + 1) / n))
        if cut > 0:
            f.paste(end.crop((0, 0, cut, H)), (0, 0))
        frames.append(f)
    return frames


def pause_mark():
    img = paint.new(48, 49)
    d = draw(img, aa=False)
    paint.circle(d, 24, 24, 23, fill=(150, 24, 24), outline=paint.GOLD, width=2)
    d = draw(img)
    text_center(d, (0, 0, 48, 49), '暫停', font('hei', 15), paint.WHITE)
    return img


def turn_light():
    frames = []
    for glow in (0, 1):
        f = paint.new(76, 108)
        d = draw(f, aa=False)
        c = (255, 214, 80) if glow == 0 else (255, 250, 200)
        d.rectangle((0, 1, 75, 84), outline=c, width=3)
        frames.append(f)
    return paint.strip(frames)


def icons():
    """statusi.bmp: 2w wind w, 2w + 1 its blink, 8 table owner, 9 dealer; 1 also blank."""
    frames = []
    for i in range(10):
        f = paint.new(20, 20)
        d = draw(f, aa=False)
        if i in (1, 3, 5, 7):
            paint.circle(d, 10, 10, 8, outline=paint.PANEL_LIGHT)
            if i != 1:
                text_center(draw(f), (0, 0, 20, 20), '東南西北'[i // 2], font('hei', 12),
                            paint.PANEL_LIGHT)
        elif i < 8:
            paint.circle(d, 10, 10, 9, fill=(40, 90, 160), outline=paint.GOLD)
            text_center(draw(f), (0, 1, 20, 20), '東南西北'[i // 2], font('hei', 13), paint.WHITE)
        elif i == 8:
            paint.circle(d, 10, 10, 9, fill=(130, 40, 140), outline=paint.GOLD)
            text_center(draw(f), (0, 1, 20, 20), '主', font('hei', 13), paint.WHITE)
        else:
            paint.circle(d, 10, 10, 9, fill=(190, 30, 30), outline=paint.GOLD)
            text_center(draw(f), (0, 1, 20, 20), '莊', font('hei', 13), paint.WHITE)
        frames.append(f)
    return paint.strip(frames)


def chat_bubble():
    img = paint.new(156, 78)
    d = draw(img, aa=False)
    d.polygon([(12, 30), (0, 42), (20, 40)], fill=paint.WHITE, outline=(80, 80, 80))
    d.rounded_rectangle((14, 2, 154, 76), radius=18, fill=paint.WHITE, outline=(80, 80, 80), width=2)
    d.line((14, 33, 14, 40), fill=paint.WHITE, width=3)
    return img


def medal_arrow(direction):
    frames = []
    for state in range(3):
        f = paint.new(12, 27)
        d = draw(f, aa=False)
        c = [paint.GOLD, (255, 250, 200), (255, 230, 140)][state]
        paint.arrow(d, (1, 4, 11, 23), direction, c, outline=paint.GOLD_DARK)
        frames.append(f)
    return paint.strip(frames)


def emotion_bubble():
    img = paint.new(191, 99)
    d = draw(img, aa=False)
    d.rounded_rectangle((2, 2, 188, 84), radius=26, fill=paint.WHITE, outline=(90, 90, 110), width=2)
    for cx, cy, r in ((30, 90, 5), (18, 96, 3)):
        paint.circle(d, cx, cy, r, fill=paint.WHITE, outline=(90, 90, 110))
    return img


def emotion_faces():
    frames = []
    for i in range(14):
        f = paint.new(78, 77)
        f.paste(portraits.emoticon(77, i), (0, 0))
        frames.append(f)
    return paint.strip(frames)


# Status-effect pictures: the 11 pictures of the picture panel, then the claims.
EFFECTS = ('哈哈哈', '嗚嗚嗚', '讚！', '哼！', '哇！', '嘿嘿', '好睏', '加油', '拜託', '耶！', '嘩！',
           '吃！', '碰！', '槓！', '聽！', '胡！')
EFFECT_COLOURS = [(230, 120, 30), (70, 120, 200), (40, 150, 80), (150, 60, 160), (220, 60, 60),
                  (200, 140, 20), (90, 90, 160), (220, 80, 40), (180, 60, 120), (40, 140, 180),
                  (200, 50, 90), (30, 130, 70), (40, 80, 180), (40, 80, 180), (200, 140, 20),
                  (200, 30, 30)]


def effect(i, w=200, h=110):
    """A burst with the effect's word, on the key."""
    img = paint.new(w, h)
    d = draw(img, aa=False)
    c = EFFECT_COLOURS[i]
    pts = []
    for k in range(24):
        a = k * math.pi / 12
        r = 1.0 if k % 2 == 0 else 0.8
        pts.append((w / 2 + (w / 2 - 4) * r * math.cos(a), h / 2 + (h / 2 - 4) * r * math.sin(a)))
    d.polygon(pts, fill=mix(c, paint.WHITE, 0.75), outline=c)
    d.ellipse((w * 0.15, h * 0.16, w * 0.85, h * 0.84), fill=paint.WHITE)
    d = draw(img, aa=False)
    word = EFFECTS[i]
    size = int(min(w * 0.78 / len(word), h * 0.42))
    text_center(d, (0, 0, w, h), word, font('kai', size), c, stroke=max(1, size // 17),
                stroke_fill=mix(c, paint.BLACK, 0.4))
    return img


def effect_pool():
    pool = paint.new(200, 110 * 16)
    for i in range(16):
        pool.paste(effect(i), (0, 110 * i))
    return pool


def trophy(metal, label):
    img = paint.new(24, 28)
    d = draw(img, aa=False)
    hi = mix(metal, paint.WHITE, 0.45)
    d.rectangle((6, 23, 17, 26), fill=mix(metal, paint.BLACK, 0.35))
    d.rectangle((10, 17, 13, 23), fill=metal)
    d.pieslice((3, -6, 20, 18), 0, 180, fill=metal, outline=mix(metal, paint.BLACK, 0.4))
    d.arc((0, 2, 8, 12), 90, 270, fill=metal, width=2)
    d.arc((15, 2, 23, 12), 270, 90, fill=metal, width=2)
    d.line((7, 7, 9, 12), fill=hi, width=2)
    text_center(draw(img), (4, 1, 20, 11), label, font('sansb', 8), mix(metal, paint.BLACK, 0.55))
    return img


def build(ctx):
    arc = 'kova0001'
    c, e = closed(), extended()
    t, td = tiny(False), tiny(True)
    ctx.put_bmp(arc, 'statusc.bmp', c)
    ctx.put_bmp(arc, 'statuse.bmp', e)
    ctx.put_bmp(arc, 'statust.bmp', t)
    ctx.put_bmp(arc, 'statustd.bmp', td)
    ctx.put_bmp(arc, 'statuso.bmp', paint.strip(change_frames(c, e, 15)))
    ctx.put_bmp(arc, 'statuss.bmp', paint.strip(change_frames(c, t, 12)))
    ctx.put_bmp(arc, 'statussd.bmp', paint.strip(change_frames(c, td, 12)))
    ctx.put_bmp(arc, 'statusu.bmp', pause_mark())
    ctx.put_bmp(arc, 'statusl.bmp', turn_light())
    ctx.put_bmp(arc, 'face_computer.bmp', portraits.robot(68, 76))
    ctx.put_bmp(arc, 'statusi.bmp', icons())
    ctx.put_bmp(arc, 'statusb.bmp', chat_bubble())
    ctx.put_bmp(arc, 'prev.bmp', medal_arrow('left'))
    ctx.put_bmp(arc, 'next.bmp', medal_arrow('right'))
    ctx.put_bmp('emotion', 'emoctrl_bubble.bmp', emotion_bubble())
    ctx.put_bmp('emotion', 'emoctrl.bmp', emotion_faces())
    ctx.put_bmp('kova0002', 'statusp.bmp', effect_pool())
    for name, metal, label in (('first', (230, 186, 40), '1'), ('second', (196, 200, 210), '2'),
                               ('third', (200, 120, 60), '3'), ('last', (130, 100, 150), '')):
        ctx.put_bmp('guild', name + '.bmp', trophy(metal, label))
