"""Resource modules of the resource library (built with qorres-modtool from manifests):
guild emblems and names (TzGuild), medals with names and animation scripts (TzMedal),
character faces 1-18 and 98 with their variants in both forms (TzChar, TzCharM) and the
named library of icons (QorIcon). The guild and medal modules also go out under the game
id (kova0001Guild, kova0001Medal)."""
import os
import struct
import subprocess
import tempfile

from PIL import Image

from . import bmp, paint, portraits
from .paint import draw, font, mix, text_center

FEMALE = {6, 7, 8, 9, 10, 13, 14, 17, 18}
CHARACTERS = list(range(1, 19)) + [98]
VARIANTS = 3
GUILDS = [('青龍會', (40, 110, 200)), ('白虎堂', (200, 200, 210)), ('朱雀門', (210, 50, 40)),
          ('玄武幫', (40, 40, 60)), ('麒麟閣', (220, 170, 40)), ('鳳凰社', (230, 110, 40)),
          ('神龍殿', (60, 150, 90)), ('星月樓', (120, 80, 180))]
# Medals: id, name, description shown in the tooltip's script, colour. 9010 marks many
# disconnects.
MEDALS = [(1, '新手上路', (80, 170, 90)), (2, '百局老手', (60, 120, 200)),
          (3, '千局宗師', (150, 60, 180)), (4, '自摸達人', (220, 150, 30)),
          (5, '胡牌高手', (200, 40, 40)), (6, '清一色', (40, 160, 150)),
          (7, '大四喜', (230, 110, 40)), (8, '十三么', (110, 110, 210)),
          (9, '連莊王', (190, 60, 120)), (10, '常勝將軍', (230, 190, 40)),
          (11, '公會之星', (90, 150, 220)), (12, '比賽冠軍', (240, 200, 60)),
          (9010, '斷線王', (120, 120, 130))]
MEDAL = (24, 27)
MEDAL_FRAMES = 4


def escape(text):
    """A manifest string: Big5 bytes, every byte beyond ASCII escaped (a Big5 trail byte may
    be a backslash)."""
    out = []
    for b in text.encode('cp950'):
        if b >= 0x80 or b == 0x5C or b < 0x20:
            out.append('\\x%02X' % b)
        else:
            out.append(chr(b))
    return ''.join(out)


class Manifest:
    def __init__(self, name):
        self.name = name
        self.lines = ['# ' + name]
        self.files = {}

    def bitmap(self, rid, img):
        fname = 'b%s.bmp' % rid
        self.files[fname] = bmp.encode(img)
        self.lines.append('bitmap %s %s' % (rid, fname))

    def raw(self, kind, rid, fname, data):
        self.files[fname] = data
        self.lines.append('%s %s %s' % (kind, rid, fname))

    def string(self, rid, text):
        self.lines.append('string %d %s' % (rid, escape(text)))


def emblem(colour, size, index):
    w, h = size
    img = paint.new(w, h)
    d = draw(img, aa=False)
    d.polygon([(1, 1), (w - 2, 1), (w - 2, h * 0.55), (w / 2, h - 2), (1, h * 0.55)],
              fill=colour, outline=mix(colour, paint.BLACK, 0.5))
    d.line((w / 2, 3, w / 2, h - 5), fill=mix(colour, paint.WHITE, 0.5))
    if index:
        paint.star(d, w / 2, h * 0.4, min(w, h) * 0.22, mix(colour, paint.WHITE, 0.7))
    return img


def guilds():
    m = Manifest('TzGuild')
    m.bitmap(1000, emblem((120, 120, 120), (16, 18), 0))
    m.bitmap(11000, emblem((120, 120, 120), (24, 28), 0))
    m.string(1000, '無公會')
    for i, (name, colour) in enumerate(GUILDS, 1):
        m.bitmap(1000 + i, emblem(colour, (16, 18), i))
        m.bitmap(11000 + i, emblem(colour, (24, 28), i))
        m.string(1000 + i, name)
        m.string(21000 + i, '%s：牌桌上的好兄弟。' % name)
    return m


def medal_strip(colour, index):
    frames = []
    for k in range(MEDAL_FRAMES):
        f = paint.new(*MEDAL)
        d = draw(f, aa=False)
        d.polygon([(6, 0), (11, 9), (13, 9), (18, 0)], fill=(190, 40, 40))
        shine = mix(colour, paint.WHITE, 0.25 + 0.15 * (k % 2))
        paint.circle(d, 12, 17, 9, fill=shine, outline=mix(colour, paint.BLACK, 0.5))
        paint.star(d, 12, 17, 6 if k % 2 == 0 else 5, mix(colour, paint.WHITE, 0.8))
        if k == MEDAL_FRAMES - 1:
            d.point((16, 12), fill=paint.WHITE)
            d.point((15, 11), fill=paint.WHITE)
        frames.append(f)
    return paint.strip(frames)


def medals():
    m = Manifest('TzMedal')
    for mid, name, colour in MEDALS:
        m.bitmap(1000 + mid, medal_strip(colour, mid))
        m.string(1000 + mid, name)
        # The frame script: 24 x 27 frames; show 0 and 1 by turns, now and then the glint.
        m.string(21000 + mid, '24,27,0,0 {1,1 0 400 1 400 0 400 1 400 2 120 3 120 1002000}')
    return m


def characters(second):
    m = Manifest('TzCharM' if second else 'TzChar')
    size = (96, 128) if second else (68, 76)
    for c in CHARACTERS:
        for v in range(VARIANTS):
            if c == 98:
                img = portraits.robot(*size) if v == 0 else portraits.person(*size, 97, v, False)
            else:
                img = portraits.person(*size, c, v, c in FEMALE)
            m.bitmap(10000 + c * 100 + v, img)
    return m


def icon_file(img, cursor=False, hot=(0, 0)):
    """A .ico or .cur file holding one 32-bit image with its mask."""
    img = img.convert('RGB')
    w, h = img.size
    px = img.load()
    rows = b''
    mask = b''
    stride = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        bits = bytearray(stride)
        for x in range(w):
            r, g, b = px[x, y]
            transparent = (r, g, b) == paint.KEY
            rows += bytes((b, g, r, 0 if transparent else 255))
            if transparent:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    info = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
    image = info + rows + mask
    planes, bpp = (hot[0], hot[1]) if cursor else (1, 32)
    head = struct.pack('<HHH', 0, 2 if cursor else 1, 1)
    entry = struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, planes, bpp, len(image), 6 + 16)
    return head + entry + image


def named_library():
    m = Manifest('QorIcon')
    app = paint.new(32, 32)
    from . import tiles
    tile = tiles.lying(22, 28, 3)
    face = tiles.face_art(80).resize((18, 22), Image.LANCZOS)
    tile.paste(face, (2, 2))
    app.paste(tile, (5, 2))
    m.raw('icon', 'APP', 'app.ico', icon_file(app))
    hand = paint.new(32, 32)
    d = draw(hand, aa=False)
    d.polygon([(0, 0), (0, 20), (6, 15), (10, 24), (13, 23), (9, 14), (16, 14)], fill=paint.WHITE,
              outline=paint.BLACK)
    m.raw('cursor', 'HAND', 'hand.cur', icon_file(hand, cursor=True, hot=(0, 0)))
    logo = paint.panel(120, 40, radius=8)
    text_center(draw(logo), (0, 0, 120, 40), 'Lumo麻將館', font('hei', 16), paint.GOLD)
    m.bitmap('LOGO', logo)
    m.string(1, 'Lumo麻將館')
    m.string(2, '麻將館的圖示與游標')
    return m


def run_tool(tool, manifest):
    with tempfile.TemporaryDirectory(prefix='reskit-') as work:
        for fname, data in manifest.files.items():
            with open(os.path.join(work, fname), 'wb') as f:
                f.write(data)
        mpath = os.path.join(work, manifest.name + '.txt')
        with open(mpath, 'w', encoding='ascii') as f:
            f.write('\n'.join(manifest.lines) + '\n')
        out = os.path.join(work, manifest.name + '.qrm')
        r = subprocess.run([tool, mpath, out], capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit('resource kit: qorres-modtool failed on %s: %s' % (manifest.name,
                                                                               r.stderr.strip()))
        with open(out, 'rb') as f:
            return f.read()


def build(ctx):
    tool = ctx.options.get('modtool')
    if not tool:
        raise SystemExit('resource kit: --modtool (qorres-modtool) is needed for the modules')
    guild, medal = guilds(), medals()
    for m, aliases in ((guild, ['kova0001Guild']), (medal, ['kova0001Medal']),
                       (characters(False), []), (characters(True), []), (named_library(), [])):
        data = run_tool(tool, m)
        for name in [m.name] + aliases:
            ctx.put_hall_file(name + '.qrm', data)
