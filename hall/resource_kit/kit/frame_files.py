"""Files of the main frame's start-up: the backgrounds by zone, the cursor, the loading
animation, the fan names (str.ini) and the room table (bet.ini)."""
import math

from . import bmp, fans, paint, tiles
from .paint import draw, font, mix, text_center

W, H = 800, 600

# Zone backgrounds: (file, cloth colour, zone caption, in the first archive or loose).
BACKGROUNDS = [
    ('back.bmp', paint.FELT, '', True),
    ('backgamble.bmp', (124, 26, 30), '豪賭區', True),
    ('backtrain.bmp', (24, 96, 104), '特訓區', True),
    ('backguild.bmp', (30, 58, 120), '公會區', False),
    ('backtian.bmp', (104, 42, 112), '加碼區', False),
    ('backcompete.bmp', (28, 40, 84), '比賽區', False),
    ('backexpert.bmp', (22, 64, 42), '高手區', False),
    ('backlucky.bmp', (150, 72, 24), '開運區', False),
    ('backnewbie.bmp', (54, 130, 78), '新手區', False),
]


def background(cloth, caption, seed):
    img = paint.felt(W, H, cloth, seed=seed)
    # Wood along the top and the bottom, under the seat panels and the option bar.
    for y0, y1 in ((0, 118), (484, H)):
        wood = paint.new(W, y1 - y0, paint.WOOD)
        paint.vgradient(wood, (0, 0, W, y1 - y0), paint.WOOD_LIGHT, paint.WOOD_DARK)
        d = draw(wood)
        for i in range(0, W, 7):
            d.line((i, 0, i + 40, y1 - y0), fill=mix(paint.WOOD, paint.WOOD_DARK, 0.35))
        img.paste(wood, (0, y0))
    d = draw(img)
    # A rim around the cloth and a faint mark in its middle, under the river.
    d.rectangle((0, 116, W - 1, 486), outline=paint.GOLD_DARK, width=2)
    d.line((0, 119, W - 1, 119), fill=mix(cloth, paint.BLACK, 0.45), width=2)
    mark = mix(cloth, paint.WHITE, 0.07)
    text_center(d, (200, 190, 600, 400), '麻將', font('kai', 150), mark)
    for r, t in ((196, 0.05), (200, 0.09)):
        d.ellipse((400 - r, 295 - r * 0.55, 400 + r, 295 + r * 0.55), outline=mix(cloth, paint.WHITE, t))
    if caption:
        text_center(d, (560, 450, 780, 480), caption, font('kai', 22), mix(cloth, paint.WHITE, 0.35))
    return img


def backgrounds(ctx):
    for i, (name, cloth, caption, archived) in enumerate(BACKGROUNDS):
        img = background(cloth, caption, seed=11 + i)
        if archived:
            ctx.put_bmp('kova0001', name, img)
        else:
            ctx.put_game_file('resource/' + name, bmp.encode(img))


def cursor():
    """12 x 20 arrow, its tip at the top left corner."""
    img = paint.new(12, 20)
    d = draw(img, aa=False)
    outline = [(0, 0), (0, 16), (4, 12), (7, 19), (9, 18), (6, 11), (11, 11)]
    d.polygon(outline, fill=paint.WHITE, outline=paint.BLACK)
    return img


def loading():
    """Eight frames of 136 x 136: the progress ring of start-up (frames 0 to 6) and the
    last frame shown while joining the table."""
    frames = []
    for i in range(8):
        img = paint.new(136, 136)
        d = draw(img, aa=False)
        d.ellipse((4, 4, 131, 131), fill=paint.PANEL_DARK, outline=paint.GOLD, width=3)
        done = 8 if i == 7 else i + 1
        for k in range(8):
            a = -math.pi / 2 + k * math.pi / 4
            cx, cy = 68 + 46 * math.cos(a), 68 + 46 * math.sin(a)
            tile = tiles.lying(14, 18, 3, face_up=k < done)
            img.paste(tile, (int(cx - 7), int(cy - 9)))
        caption = '連線中' if i == 7 else '載入中'
        d = draw(img)
        text_center(d, (30, 52, 106, 74), caption, font('hei', 16), paint.CREAM)
        text_center(d, (30, 74, 106, 90), '%d%%' % (100 if i == 7 else (i + 1) * 100 // 8),
                    font('sansb', 11), paint.GOLD)
        frames.append(img)
    return paint.strip(frames)


def fan_names(ctx):
    fans.check()
    ctx.put_text('kova0001', 'str.ini', '\n'.join(fans.names()) + '\n')


# Rooms of the hall: name, sections; each section a name and ten figures
# (minimum cash, base stake, stake per fan, fan floor, fan ceiling, cycles, seconds per move,
# rate, tables, reserved).
ROOMS = [
    ('新手區', [('一廳', [1000, 100, 20, 1, 10, 1, 15, 1, 30, 0]),
               ('二廳', [5000, 200, 50, 1, 10, 1, 15, 1, 30, 0])]),
    ('開運區', [('一廳', [10000, 500, 100, 2, 20, 1, 15, 1, 30, 0])]),
    ('高手區', [('一廳', [50000, 1000, 200, 3, 30, 2, 12, 2, 20, 0])]),
    ('豪賭區', [('一廳', [200000, 5000, 1000, 3, 50, 2, 12, 5, 10, 0])]),
]
BET_LEVELS = [(100, 20, 1, 10), (500, 100, 2, 20), (1000, 200, 3, 30), (5000, 1000, 3, 50)]
FAN_COUNTS = [(10, 1, 10), (20, 2, 20), (30, 3, 30), (50, 5, 50)]


def room_table(ctx):
    lines = ['RoomCount %d' % len(ROOMS)]
    for name, sections in ROOMS:
        lines.append('%s SectionCount %d' % (name, len(sections)))
        for sname, figures in sections:
            lines.append('  %s %s' % (sname, ' '.join(str(v) for v in figures)))
    lines.append('BetLevelCount %d' % len(BET_LEVELS))
    lines += ['  %d %d %d %d' % g for g in BET_LEVELS]
    lines.append('FANCount %d' % len(FAN_COUNTS))
    lines += ['  %d %d %d' % g for g in FAN_COUNTS]
    ctx.put_text('kova0002', 'bet.ini', '\n'.join(lines) + '\n')


def build(ctx):
    backgrounds(ctx)
    ctx.put_bmp('kova0001', 'cursor.bmp', cursor())
    ctx.put_bmp('kova0001', 'loading.bmp', loading())
    fan_names(ctx)
    room_table(ctx)
