"""Faces drawn by code: the characters of the hall, the computer player and the 14 emotions.
Drawn at four times the size and reduced."""
import math

from PIL import Image

from . import paint
from .paint import draw, mix

SKINS = [(246, 214, 186), (236, 196, 160), (222, 178, 140), (250, 224, 200)]
HAIRS = [(40, 28, 20), (82, 50, 26), (20, 20, 26), (140, 90, 40), (110, 30, 30), (60, 60, 70)]
CLOTHES = [(180, 40, 50), (40, 90, 170), (40, 130, 80), (150, 100, 30), (110, 50, 140),
           (60, 60, 80), (200, 120, 40), (30, 120, 130)]
BACKS = [(210, 226, 240), (236, 222, 200), (214, 236, 214), (240, 214, 224), (226, 220, 240)]


def person(w, h, index, variant=0, female=False):
    """A head-and-shoulders picture; index picks the look, variant the outfit and mood."""
    s = 4
    W, H = w * s, h * s
    img = Image.new('RGB', (W, H), BACKS[(index + variant) % len(BACKS)])
    paint.vgradient(img, (0, 0, W, H), BACKS[(index + variant) % len(BACKS)],
                    mix(BACKS[(index + variant) % len(BACKS)], paint.WHITE, 0.5))
    d = draw(img)
    skin = SKINS[index % len(SKINS)]
    hair = HAIRS[(index * 7 + 3) % len(HAIRS)]
    cloth = CLOTHES[(index + 3 * variant) % len(CLOTHES)]
    cx, cy, r = W / 2, H * 0.42, W * 0.27
    # Shoulders.
    d.ellipse((W * 0.08, H * 0.74, W * 0.92, H * 1.25), fill=cloth)
    d.rectangle((W * 0.44, H * 0.66, W * 0.56, H * 0.78), fill=mix(skin, paint.BLACK, 0.1))
    if female:
        d.ellipse((cx - r * 1.25, cy - r * 1.2, cx + r * 1.25, cy + r * 1.6), fill=hair)
    d.ellipse((cx - r, cy - r * 1.1, cx + r, cy + r * 1.1), fill=skin)
    # Hair on top.
    if female:
        d.chord((cx - r * 1.1, cy - r * 1.35, cx + r * 1.1, cy + r * 0.7), 180, 360, fill=hair)
        d.ellipse((cx + r * 0.5, cy - r * 1.3, cx + r * 1.2, cy - r * 0.6), fill=CLOTHES[variant % 8])
    else:
        style = index % 3
        d.chord((cx - r * 1.05, cy - r * 1.3, cx + r * 1.05, cy + r * 0.5), 180, 360, fill=hair)
        if style == 1:
            d.polygon([(cx - r, cy - r * 0.3), (cx - r * 0.2, cy - r * 1.2), (cx + r * 0.4, cy - r * 0.5)],
                      fill=hair)
        elif style == 2:
            d.rectangle((cx - r * 1.02, cy - r * 0.4, cx - r * 0.8, cy + r * 0.2), fill=hair)
            d.rectangle((cx + r * 0.8, cy - r * 0.4, cx + r * 1.02, cy + r * 0.2), fill=hair)
    # Eyes, brows, mouth by mood.
    mood = variant % 3
    ey = cy + r * 0.05
    for sx in (-1, 1):
        ex = cx + sx * r * 0.42
        if mood == 2:
            d.arc((ex - r * 0.16, ey - r * 0.12, ex + r * 0.16, ey + r * 0.12), 200, 340,
                  fill=paint.BLACK, width=s)
        else:
            paint.circle(d, ex, ey, r * 0.12, fill=(30, 30, 40))
            paint.circle(d, ex + r * 0.04, ey - r * 0.04, r * 0.04, fill=paint.WHITE)
        d.line((ex - r * 0.2, ey - r * 0.3, ex + r * 0.2, ey - r * 0.34 + sx * 0), fill=hair, width=s)
    my = cy + r * 0.55
    if mood == 1:
        d.chord((cx - r * 0.35, my - r * 0.2, cx + r * 0.35, my + r * 0.3), 0, 180, fill=(160, 40, 50))
    else:
        d.arc((cx - r * 0.3, my - r * 0.25, cx + r * 0.3, my + r * 0.15), 20, 160, fill=(150, 50, 50),
              width=s)
    if female:
        for sx in (-1, 1):
            paint.circle(d, cx + sx * r * 0.62, cy + r * 0.38, r * 0.12, fill=(244, 170, 170))
    return img.resize((w, h), Image.LANCZOS)


def robot(w, h):
    s = 4
    W, H = w * s, h * s
    img = Image.new('RGB', (W, H), (200, 208, 220))
    paint.vgradient(img, (0, 0, W, H), (214, 222, 234), (150, 160, 178))
    d = draw(img)
    d.rounded_rectangle((W * 0.2, H * 0.18, W * 0.8, H * 0.68), radius=W * 0.1, fill=(120, 132, 150),
                        outline=(60, 66, 80), width=s)
    d.line((W / 2, H * 0.18, W / 2, H * 0.06), fill=(60, 66, 80), width=2 * s)
    paint.circle(d, W / 2, H * 0.06, W * 0.05, fill=(220, 60, 50))
    for sx in (-1, 1):
        paint.circle(d, W / 2 + sx * W * 0.14, H * 0.36, W * 0.08, fill=(250, 230, 120))
        paint.circle(d, W / 2 + sx * W * 0.14, H * 0.36, W * 0.035, fill=(60, 60, 60))
    d.rectangle((W * 0.34, H * 0.52, W * 0.66, H * 0.58), fill=(60, 66, 80))
    d.rectangle((W * 0.12, H * 0.74, W * 0.88, H), fill=(90, 100, 120))
    paint.text_center(d, (0, H * 0.74, W, H), '電腦', paint.font('hei', int(H * 0.18)), paint.WHITE)
    return img.resize((w, h), Image.LANCZOS)


EMOTIONS = ('享受', '冷淡', '奸笑', '難過', '眨眼', '害怕', '感謝', '大笑', '鬱卒', '無奈', '憤怒',
            '頭昏', '生氣', '開心')


def emoticon(size, i, back=paint.KEY):
    """Emotion i (0-13) as a round face on the given background."""
    s = 4
    S = size * s
    img = Image.new('RGB', (S, S), back)
    d = draw(img, aa=back != paint.KEY)
    face = (255, 214, 70) if i not in (10, 12) else (240, 120, 80)
    if i in (3, 8):
        face = (220, 220, 140)
    c, r = S / 2, S * 0.44
    paint.circle(d, c, c, r, fill=face, outline=(150, 100, 20), width=s)
    ink = (60, 40, 20)
    ey, ex = c - r * 0.18, r * 0.38

    def eyes(kind):
        for sx in (-1, 1):
            x = c + sx * ex
            if kind == 'dot':
                paint.circle(d, x, ey, r * 0.1, fill=ink)
            elif kind == 'happy':
                d.arc((x - r * 0.18, ey - r * 0.12, x + r * 0.18, ey + r * 0.2), 200, 340, fill=ink,
                      width=2 * s)
            elif kind == 'line':
                d.line((x - r * 0.16, ey, x + r * 0.16, ey), fill=ink, width=2 * s)
            elif kind == 'big':
                paint.circle(d, x, ey, r * 0.17, fill=paint.WHITE, outline=ink, width=s)
                paint.circle(d, x, ey, r * 0.07, fill=ink)
            elif kind == 'x':
                d.line((x - r * 0.13, ey - r * 0.13, x + r * 0.13, ey + r * 0.13), fill=ink, width=2 * s)
                d.line((x - r * 0.13, ey + r * 0.13, x + r * 0.13, ey - r * 0.13), fill=ink, width=2 * s)
            elif kind == 'angry':
                paint.circle(d, x, ey + r * 0.05, r * 0.09, fill=ink)
                d.line((x - sx * r * 0.22, ey - r * 0.25, x + sx * r * 0.15, ey - r * 0.08), fill=ink,
                       width=2 * s)

    def mouth(kind):
        my = c + r * 0.35
        if kind == 'smile':
            d.arc((c - r * 0.45, my - r * 0.4, c + r * 0.45, my + r * 0.2), 20, 160, fill=ink, width=2 * s)
        elif kind == 'grin':
            d.chord((c - r * 0.5, my - r * 0.35, c + r * 0.5, my + r * 0.35), 0, 180, fill=(150, 30, 30))
        elif kind == 'flat':
            d.line((c - r * 0.3, my, c + r * 0.3, my), fill=ink, width=2 * s)
        elif kind == 'sad':
            d.arc((c - r * 0.4, my - r * 0.05, c + r * 0.4, my + r * 0.45), 200, 340, fill=ink, width=2 * s)
        elif kind == 'o':
            paint.circle(d, c, my + r * 0.05, r * 0.15, fill=(150, 30, 30))
        elif kind == 'smirk':
            d.arc((c - r * 0.1, my - r * 0.35, c + r * 0.5, my + r * 0.1), 20, 150, fill=ink, width=2 * s)
        elif kind == 'wave':
            pts = [(c - r * 0.4 + k * r * 0.1, my + (r * 0.06 if k % 2 else -r * 0.06)) for k in range(9)]
            d.line(pts, fill=ink, width=2 * s)

    plan = [('happy', 'smile'), ('line', 'flat'), ('angry', 'smirk'), ('dot', 'sad'),
            (None, 'smile'), ('big', 'o'), ('happy', 'smile'), ('happy', 'grin'), ('line', 'sad'),
            ('line', 'wave'), ('angry', 'sad'), ('x', 'wave'), ('angry', 'flat'), ('big', 'grin')]
    e, m = plan[i]
    if i == 4:  # a wink
        paint.circle(d, c - ex, ey, r * 0.1, fill=ink)
        d.arc((c + ex - r * 0.18, ey - r * 0.12, c + ex + r * 0.18, ey + r * 0.2), 200, 340, fill=ink,
              width=2 * s)
    else:
        eyes(e)
    mouth(m)
    if i == 3:
        d.ellipse((c - ex - r * 0.05, ey + r * 0.15, c - ex + r * 0.08, ey + r * 0.4), fill=(90, 150, 240))
    if i == 6:
        paint.star(d, c + r * 0.75, c - r * 0.7, r * 0.22, (240, 80, 100))
    if i == 11:
        for k in range(3):
            a = k * 2.1
            paint.star(d, c + r * 0.9 * math.cos(a), c - r * 0.95 + r * 0.2 * math.sin(a), r * 0.13,
                       (250, 240, 120))
    if i in (10, 12):
        d.line((c + r * 0.55, c - r * 0.85, c + r * 0.85, c - r * 0.55), fill=(200, 30, 30), width=2 * s)
        d.line((c + r * 0.85, c - r * 0.85, c + r * 0.55, c - r * 0.55), fill=(200, 30, 30), width=2 * s)
    if back == paint.KEY:
        return img.resize((size, size), Image.NEAREST)
    return img.resize((size, size), Image.LANCZOS)
