"""The setting panel (wem.ini): the icon, its popup button, seven rows of on and off
choices."""
import math

from .. import paint
from ..paint import draw, font, text_at
from .layout import Layout, board

ROWS = ('背景音樂', '牌桌音效', '語音圖片', '效果圖片', '對話泡泡', '系統游標', '顯示本桌輸贏')
CHOICE_AT, CHOICE = (136, 46), (22, 22)
DX, DY = 64, 28


def icon(state):
    f = paint.button_face(26, 26, '', 'wood', state, radius=6)
    d = draw(f, aa=False)
    paint.circle(d, 13, 13, 7, outline=paint.CREAM, width=3)
    for k in range(8):
        a = k * math.pi / 4
        d.line((13 + 7 * math.cos(a), 13 + 7 * math.sin(a), 13 + 10 * math.cos(a), 13 + 10 * math.sin(a)),
               fill=paint.CREAM, width=2)
    return f


def choice():
    """Frame 0: the chosen column; frame 1: the other."""
    frames = []
    for chosen in (True, False):
        f = paint.new(*CHOICE)
        d = draw(f, aa=False)
        paint.circle(d, 11, 11, 9, fill=paint.PANEL_DARK, outline=paint.GOLD)
        if chosen:
            paint.circle(d, 11, 11, 5, fill=paint.GOLD)
        frames.append(f)
    return paint.strip(frames)


def back():
    w, h = 260, 284
    img = board(w, h, '設 定')
    d = draw(img)
    for i, name in enumerate(ROWS):
        y = CHOICE_AT[1] + i * DY
        text_at(d, (18, y + 3), name, font('hei', 14), paint.CREAM)
        text_at(d, (CHOICE_AT[0] + 26, y + 3), '開', font('hei', 14), paint.GOLD)
        text_at(d, (CHOICE_AT[0] + DX + 26, y + 3), '關', font('hei', 14), paint.GOLD)
    return img


def build(ctx):
    lay = Layout(ctx, 'wem.ini', 'kova0001')
    lay.sprite('wemi.bmp', paint.strip([icon(s) for s in range(3)]), 722, 120, 3)
    lay.sprite('wemb.bmp', paint.button_strip(70, 24, '設定', 'gold', size=14), 674, 148, 3)
    lay.background('wemg.bmp', back(), 270, 140)
    lay.sprite('wemx.bmp', paint.button_strip(80, 28, '關閉', 'grey', size=15), 90, 246, 3)
    x, y = CHOICE_AT
    lay.raw('wemc.bmp', x, y, x + CHOICE[0], y + CHOICE[1], 2, DX, DY)
    ctx.put_bmp('kova0001', 'wemc.bmp', choice())
    lay.write(31)
