"""Sprite scripts of the second archive and their strips: resting, rolling and thrown dice
(normal and red), the raise-stake congratulations and the multiple shown afterwards.

A script is "strip x y w h frames" and one screen position per frame.
"""
import math

from PIL import Image

from . import paint
from .paint import draw, font, mix, text_center
from .scene_files import records
from .table_layout import DICE_REST, DICE_SIZE

ARC = 'kova0002'
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die(value, size, red=False, turn=0.0):
    """One die face, turned by `turn` degrees; drawn large and reduced."""
    s = 4
    big = Image.new('RGB', (size * s, size * s), paint.KEY)
    d = draw(big, aa=False)
    body = (210, 40, 40) if red else (250, 248, 240)
    pip = (255, 244, 230) if red else (30, 30, 40)
    m = size * s * 0.06
    d.rounded_rectangle((m, m, size * s - m, size * s - m), radius=size * s * 0.2, fill=body,
                        outline=mix(body, paint.BLACK, 0.45), width=s)
    c, step, r = size * s / 2.0, size * s * 0.26, size * s * 0.085
    for dx, dy in PIPS[value]:
        ink = (200, 20, 20) if (value == 1 and not red) else pip
        paint.circle(d, c + dx * step, c + dy * step, r * (1.5 if value == 1 else 1), fill=ink)
    if turn:
        big = big.rotate(turn, resample=Image.NEAREST, fillcolor=paint.KEY)
    return big.resize((size, size), Image.NEAREST)


def dice_strips(ctx):
    for red, pre in ((False, ''), (True, 'red')):
        ctx.put_bmp(ARC, pre + 'dice.bmp', paint.strip([die(v, DICE_SIZE, red) for v in range(1, 7)]))
        spin = [die(1 + (k * 5) % 6, DICE_SIZE, red, turn=k * 45.0 % 90) for k in range(8)]
        ctx.put_bmp(ARC, pre + 'spin.bmp', paint.strip(spin))
        throw = []
        for k in range(16):
            f = paint.new(48, 32)
            for j, (x, y) in enumerate(((2, 6), (16, 2), (28, 8))):
                v = 1 + (k + 2 * j) % 6
                paint.paste_keyed(f, die(v, 18, red, turn=(k * 37 + j * 53) % 90), (x, y))
            throw.append(f)
        ctx.put_bmp(ARC, pre + 'fly.bmp', paint.strip(throw))


# Where each seat throws from (screen position 0 down, 1 right, 2 top, 3 left).
THROW_FROM = {'d': (376, 392), 'r': (700, 282), 't': (376, 164), 'l': (70, 282)}
THROW_TO = (364, 280)


def throw_path(start, end, frames=16):
    """A throw across the table with two bounces."""
    pts = []
    for i in range(frames):
        t = i / float(frames - 1)
        e = 1 - (1 - t) ** 2
        x = start[0] + (end[0] - start[0]) * e
        y = start[1] + (end[1] - start[1]) * e
        hop = abs(math.sin(t * math.pi * 2.5)) * 22 * (1 - t)
        pts.append((int(round(x)), int(round(y - hop))))
    pts[-1] = end
    return pts


def dice_scripts(ctx):
    for pre in ('', 'red'):
        for die_index, side in enumerate('lmr'):
            x, y = DICE_REST[die_index]
            rest = [(pre + 'dice.bmp', x, y, DICE_SIZE, DICE_SIZE, 6)] + [(x, y)] * 6
            ctx.put_text(ARC, '%sdice_%s.ini' % (pre, side), records(rest))
            jitter = [(x + dx, y + dy) for dx, dy in
                      ((0, 0), (1, -1), (0, -2), (-1, -1), (0, 0), (1, 1), (0, 1), (-1, 0))]
            spin = [(pre + 'spin.bmp', x, y, DICE_SIZE, DICE_SIZE, 8)] + jitter
            ctx.put_text(ARC, '%sdicer_%s.ini' % (pre, side), records(spin))
        for seat, start in THROW_FROM.items():
            path = throw_path(start, THROW_TO)
            rows = [(pre + 'fly.bmp', start[0], start[1], 48, 32, 16)] + path
            ctx.put_text(ARC, '%sdice%s.ini' % (pre, seat), records(rows))


# Multiples of a raised stake and their file names.
MULTIPLES = [('1', '1'), ('1dot5', '1.5')] + [(str(n), str(n)) for n in range(2, 10)]
BANNER = (320, 96)
BANNER_AT = (240, 196)
BADGE = (84, 36)
BADGE_AT = (88, 160)


def banner(text, glow):
    w, h = BANNER
    img = paint.panel(w, h, radius=16, body=(120, 20, 24), edge=paint.GOLD)
    d = draw(img)
    shine = mix((255, 230, 120), paint.WHITE, glow)
    text_center(d, (0, 6, w, 40), '恭喜！', font('kai', 28), paint.CREAM)
    text_center(d, (0, 40, w, 90), text, font('kai', 36), shine, stroke=1,
                stroke_fill=(90, 10, 10))
    for k in range(6):
        a = k * math.pi / 3 + glow * math.pi
        paint.star(d, 26 + 8 * math.cos(a), 24, 5 + 2 * glow, paint.GOLD)
        paint.star(d, w - 26 - 8 * math.cos(a), 24, 5 + 2 * glow, paint.GOLD)
    return img


def badge(text, glow):
    w, h = BADGE
    img = paint.panel(w, h, radius=10, body=(110, 18, 20))
    d = draw(img)
    text_center(d, (0, 0, w, h), text, font('kai', 22), mix(paint.GOLD, paint.WHITE, glow))
    return img


def raise_stake(ctx):
    entries = [('maybent', '本局加碼')] + [('cong' + f, '加碼 %s 倍' % m) for f, m in MULTIPLES]
    for name, text in entries:
        frames = [banner(text, 0.5 + 0.5 * math.sin(k * math.pi / 4)) for k in range(8)]
        ctx.put_bmp(ARC, name + '.bmp', paint.strip(frames))
        x, y = BANNER_AT
        pos = [(x, y + int(round(4 * math.sin(k * math.pi / 4)))) for k in range(8)]
        ctx.put_text(ARC, name + '.ini', records([(name + '.bmp', x, y) + BANNER + (8,)] + pos))
    for f, m in MULTIPLES:
        name = 'mult' + f
        frames = [badge('%s 倍' % m, 0.5 + 0.5 * math.sin(k * math.pi / 3)) for k in range(6)]
        ctx.put_bmp(ARC, name + '.bmp', paint.strip(frames))
        x, y = BADGE_AT
        ctx.put_text(ARC, name + '.ini', records([(name + '.bmp', x, y) + BADGE + (6,)] + [(x, y)] * 6))


def build(ctx):
    dice_strips(ctx)
    dice_scripts(ctx)
    raise_stake(ctx)
