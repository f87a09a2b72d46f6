"""Drawing helpers shared by every builder: colours, fonts, text, frames, buttons, strips.

Pixels of the colour key (pure green) are transparent on screen. Text drawn over key
pixels is drawn without anti-aliasing, so that no half-green edge shows.
"""
import math
import os
import random

from PIL import Image, ImageDraw, ImageFont

KEY = (0, 255, 0)

# Table and furniture.
FELT = (26, 112, 64)
FELT_DARK = (17, 82, 46)
FELT_LIGHT = (38, 134, 80)
WOOD_DARK = (70, 40, 20)
WOOD = (118, 72, 36)
WOOD_LIGHT = (166, 112, 60)
# Panels.
PANEL = (30, 46, 68)
PANEL_DARK = (18, 28, 44)
PANEL_LIGHT = (60, 88, 122)
GOLD = (226, 188, 96)
GOLD_DARK = (146, 106, 40)
CREAM = (248, 238, 210)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
INK = (24, 28, 60)
RED = (192, 30, 30)
DARK_RED = (120, 16, 16)
BLUE = (34, 72, 168)
JADE = (22, 118, 62)   # never near the key's green
SHADOW = (10, 16, 24)

FONT_FILES = {
    'kai': ('/usr/share/fonts/truetype/arphic/ukai.ttc', 2),
    'ming': ('/usr/share/fonts/truetype/arphic/uming.ttc', 2),
    'hei': ('/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc', 0),
    'sans': ('/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf', 0),
    'sansb': ('/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf', 0),
    'mono': ('/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf', 0),
}
_fonts = {}


def font(face, size):
    key = (face, size)
    if key not in _fonts:
        path, index = FONT_FILES[face]
        if not os.path.exists(path):
            raise SystemExit('resource kit: font %s missing (install the Debian font packages: '
                             'scripts/install-deps)' % path)
        _fonts[key] = ImageFont.truetype(path, size, index=index)
    return _fonts[key]


def new(w, h, colour=KEY):
    return Image.new('RGB', (w, h), colour)


def draw(img, aa=True):
    d = ImageDraw.Draw(img)
    d.fontmode = 'L' if aa else '1'
    return d


def text_size(txt, fnt, stroke=0):
    b = fnt.getbbox(txt, stroke_width=stroke)
    return b[2] - b[0], b[3] - b[1]


def _over_key(d, box):
    img = getattr(d, '_image', None)
    if img is None or img.mode != 'RGB':
        return False
    x0, y0 = max(0, int(box[0])), max(0, int(box[1]))
    x1, y1 = min(img.size[0], int(box[2]) + 1), min(img.size[1], int(box[3]) + 1)
    if x0 >= x1 or y0 >= y1:
        return False
    colours = img.crop((x0, y0, x1, y1)).getcolors(1 << 16)
    return colours is None or any(c == KEY for _, c in colours)


def text_at(d, xy, txt, fnt, fill, stroke=0, stroke_fill=None):
    """Text with its top left at xy; without anti-aliasing where it lies over the key."""
    b = fnt.getbbox(txt, stroke_width=stroke)
    x, y = xy[0] - b[0], xy[1] - b[1]
    stroke_fill = stroke_fill if stroke_fill is not None else fill
    binary = d.fontmode == '1' or _over_key(
        d, (xy[0] - 1, xy[1] - 1, xy[0] + b[2] - b[0] + 1, xy[1] + b[3] - b[1] + 1))
    img = getattr(d, '_image', None)
    if not binary or img is None:
        d.text((x, y), txt, font=fnt, fill=fill, stroke_width=stroke, stroke_fill=stroke_fill)
        return
    # The font's own outline (stroke) is always smoothed: draw both layers through masks cut
    # at half coverage instead.
    for width, colour in ((stroke, stroke_fill), (0, fill)):
        mask = Image.new('L', img.size, 0)
        ImageDraw.Draw(mask).text((x, y), txt, font=fnt, fill=255, stroke_width=width, stroke_fill=255)
        img.paste(colour, (0, 0) + img.size, mask.point(lambda v: 255 if v >= 128 else 0))
        if not stroke:
            break


def text_center(d, box, txt, fnt, fill, stroke=0, stroke_fill=None):
    """Centres txt in box (left, top, right, bottom)."""
    w, h = text_size(txt, fnt, stroke)
    x = box[0] + (box[2] - box[0] - w) / 2.0
    y = box[1] + (box[3] - box[1] - h) / 2.0
    text_at(d, (round(x), round(y)), txt, fnt, fill, stroke, stroke_fill)


def text_shadow(d, box, txt, fnt, fill, shadow=SHADOW):
    text_center(d, (box[0] + 1, box[1] + 1, box[2] + 1, box[3] + 1), txt, fnt, shadow)
    text_center(d, box, txt, fnt, fill)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def vgradient(img, box, top, bottom):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    n = max(1, y1 - y0 - 1)
    for y in range(y0, y1):
        d.line((x0, y, x1 - 1, y), fill=mix(top, bottom, (y - y0) / n))


def rounded(d, box, radius, fill=None, outline=None, width=1):
    d.rounded_rectangle((box[0], box[1], box[2] - 1, box[3] - 1), radius=radius, fill=fill,
                        outline=outline, width=width)


def panel(w, h, radius=8, body=PANEL, edge=GOLD, key_corners=True, gradient=True):
    """A framed board: dark body, gold rim, a lighter bevel; corners transparent."""
    img = new(w, h, KEY if key_corners else body)
    mask = new(w, h, BLACK)
    rounded(ImageDraw.Draw(mask), (0, 0, w, h), radius, fill=WHITE)
    inner = new(w, h, body)
    if gradient:
        vgradient(inner, (0, 0, w, h), mix(body, WHITE, 0.16), mix(body, BLACK, 0.25))
    img.paste(inner, (0, 0), mask.convert('L'))
    d = draw(img)
    rounded(d, (0, 0, w, h), radius, outline=mix(edge, BLACK, 0.45), width=1)
    rounded(d, (1, 1, w - 1, h - 1), max(1, radius - 1), outline=edge, width=2)
    rounded(d, (3, 3, w - 3, h - 3), max(1, radius - 3), outline=mix(body, WHITE, 0.25), width=1)
    return img


def inset(d, box, fill=PANEL_DARK, light=PANEL_LIGHT):
    """A sunken field for text or numbers."""
    x0, y0, x1, y1 = box
    d.rectangle((x0, y0, x1 - 1, y1 - 1), fill=fill)
    d.line((x0, y1 - 1, x1 - 1, y1 - 1), fill=light)
    d.line((x1 - 1, y0, x1 - 1, y1 - 1), fill=light)
    d.line((x0, y0, x1 - 1, y0), fill=SHADOW)
    d.line((x0, y0, x0, y1 - 1), fill=SHADOW)


def strip(frames, vertical=False):
    """Frames of equal size side by side (or stacked)."""
    w, h = frames[0].size
    out = new(w if vertical else w * len(frames), h * len(frames) if vertical else h)
    for i, f in enumerate(frames):
        assert f.size == (w, h), 'frames of one strip differ in size'
        out.paste(f, (0, i * h) if vertical else (i * w, 0))
    return out


BUTTON_STYLES = {
    # body top, body bottom, rim, text
    'gold': ((232, 196, 108), (176, 126, 46), (96, 62, 20), (60, 30, 10)),
    'red': ((214, 66, 54), (140, 22, 20), (70, 10, 10), WHITE),
    'blue': ((86, 132, 200), (34, 66, 128), (14, 28, 60), WHITE),
    'jade': ((70, 160, 110), (20, 96, 58), (8, 44, 26), WHITE),
    'wood': ((178, 124, 70), (112, 66, 30), (52, 28, 12), CREAM),
    'grey': ((170, 172, 180), (104, 106, 116), (48, 50, 58), WHITE),
}


def button_face(w, h, label, style='gold', state=0, face='hei', size=None, radius=None):
    """One button picture. state 0 normal, 1 pressed (or on), 2 hover."""
    top, bottom, rim, ink = BUTTON_STYLES[style]
    if state == 1:
        top, bottom = mix(bottom, BLACK, 0.1), mix(top, BLACK, 0.15)
    elif state == 2:
        top, bottom = mix(top, WHITE, 0.3), mix(bottom, WHITE, 0.2)
    r = radius if radius is not None else max(2, min(w, h) // 4)
    img = new(w, h, KEY)
    mask = new(w, h, BLACK)
    rounded(ImageDraw.Draw(mask), (0, 0, w, h), r, fill=WHITE)
    body = new(w, h)
    vgradient(body, (0, 0, w, h), top, bottom)
    img.paste(body, (0, 0), mask.convert('L'))
    d = draw(img)
    rounded(d, (0, 0, w, h), r, outline=rim, width=1)
    if state != 1:
        d.line((r, 1, w - r - 1, 1), fill=mix(top, WHITE, 0.5))
    if label:
        fnt = font(face, size or max(9, min(h - 6, int(w / max(1, len(label)) * 0.8))))
        off = 1 if state == 1 else 0
        text_center(d, (off, off, w + off, h + off), label, fnt, ink)
    return img


def button_strip(w, h, label, style='gold', frames=3, **kw):
    return strip([button_face(w, h, label, style, s % 3, **kw) for s in range(frames)])


def digit_strip(w, h, digits='0123456789', blank=True, ink=GOLD, back=PANEL_DARK, face='sansb',
                vertical=False):
    """Digits 0-9 (and a blank frame) for number displays."""
    frames = []
    for ch in list(digits) + ([''] if blank else []):
        f = new(w, h, back)
        d = draw(f)
        if ch:
            text_center(d, (0, 0, w, h), ch, font(face, h - 2), ink)
        frames.append(f)
    return strip(frames, vertical)


def arrow(d, box, direction, fill, outline=None):
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1 - 1) / 2.0, (y0 + y1 - 1) / 2.0
    pts = {
        'up': [(cx, y0), (x1 - 1, y1 - 1), (x0, y1 - 1)],
        'down': [(x0, y0), (x1 - 1, y0), (cx, y1 - 1)],
        'left': [(x0, cy), (x1 - 1, y0), (x1 - 1, y1 - 1)],
        'right': [(x0, y0), (x1 - 1, cy), (x0, y1 - 1)],
    }[direction]
    d.polygon(pts, fill=fill, outline=outline)


def felt(w, h, base=FELT, seed=1, grain=7):
    """Table cloth with a fixed fine grain (the same every run): a noise tile repeated."""
    rnd = random.Random(seed)
    tw, th = 97, 89  # odd sizes keep the repeat from lining up
    tile = Image.new('RGB', (tw, th))
    px = tile.load()
    r, g, b = base
    for y in range(th):
        for x in range(tw):
            n = rnd.randint(-grain, grain)
            px[x, y] = (max(0, min(255, r + n)), max(0, min(240, g + n)), max(0, min(255, b + n)))
    img = new(w, h, base)
    for y in range(0, h, th):
        for x in range(0, w, tw):
            img.paste(tile, (x, y))
    return img


def circle(d, cx, cy, r, fill=None, outline=None, width=1):
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill, outline=outline, width=width)


def star(d, cx, cy, r, fill, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=fill)


def key_mask(img):
    """A paste mask: opaque wherever the picture is not the colour key."""
    px = img.load()
    m = Image.new('L', img.size, 0)
    mp = m.load()
    for y in range(img.size[1]):
        for x in range(img.size[0]):
            mp[x, y] = 0 if px[x, y] == KEY else 255
    return m


def paste_keyed(dst, img, xy):
    dst.paste(img, xy, key_mask(img))


def no_key_inside(img, box):
    """True when no pixel of box is the colour key."""
    x0, y0, x1, y1 = box
    px = img.load()
    return all(px[x, y] != KEY for y in range(y0, y1) for x in range(x0, x1))
