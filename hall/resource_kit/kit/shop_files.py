"""The item shop's files in the second archive: the token menu and the two purchase popups
(resource scripts), the item graphics (tokengraphic.ini) and the crystal map; and beside
them in the hall's folder the table server's items file, which sells those crystals."""
import math

from . import paint
from .context import encode_text
from .paint import draw, font, mix, text_center
from .panels.layout import board

ARC = 'kova0002'

# The items the table server sells: its item name, the caption of its graphic, its colour,
# the rate (2, 3 and 4 choose the confirmation's description), and the server's item id and
# price (a hundred for each step of the rate above 1).
CRYSTALS = [('紅水晶', 'CRYSTAL_RED', (210, 40, 50), 2, 11, 100),
            ('藍水晶', 'CRYSTAL_BLUE', (50, 100, 220), 3, 12, 200),
            ('紫水晶', 'CRYSTAL_PURPLE', (150, 60, 190), 4, 13, 300)]
# Purchases per cycle the table server allows.
ITEM_LIMIT = 3
# The table server's items file (kova-table-server --items), in the hall's folder.
ITEMS_FILE = 'table_server/items.txt'
GRAPHIC = (96, 96)
ICON = (20, 20)


def crystal(colour, size, glow=0.0, back=paint.KEY):
    w, h = size
    img = paint.new(w, h, back)
    d = draw(img, aa=back != paint.KEY)
    cx, top, bot = w / 2.0, h * 0.08, h * 0.92
    mid = h * 0.38
    pts = [(cx, top), (w * 0.86, mid), (cx, bot), (w * 0.14, mid)]
    d.polygon(pts, fill=colour, outline=mix(colour, paint.BLACK, 0.5))
    d.polygon([(cx, top), (w * 0.86, mid), (cx, mid + h * 0.05)], fill=mix(colour, paint.WHITE, 0.3))
    d.polygon([(cx, top), (w * 0.14, mid), (cx, mid + h * 0.05)], fill=mix(colour, paint.WHITE, 0.5))
    d.line((w * 0.14, mid, w * 0.86, mid), fill=mix(colour, paint.WHITE, 0.6))
    if glow > 0 and w > 30:
        paint.star(d, w * 0.72, h * 0.22, w * 0.09 * glow + 2, (255, 255, 230), inner=0.3)
    return img


def token_menu(ctx):
    w, h = 386, 220
    back = board(w, h, '道 具 商 店')
    d = draw(back)
    slots = [(22, 40), (145, 40), (268, 40)]
    for x, y in slots:
        paint.inset(d, (x - 2, y - 2, x + GRAPHIC[0] + 2, y + GRAPHIC[1] + 2))
    d.text((16, 190), '本圈已購買', font=font('hei', 13), fill=paint.CREAM)
    d.text((114, 190), '次', font=font('hei', 13), fill=paint.CREAM)
    d.text((150, 190), '剩餘', font=font('hei', 13), fill=paint.CREAM)
    d.text((214, 190), '秒', font=font('hei', 13), fill=paint.CREAM)
    ctx.put_bmp(ARC, 'tmback.bmp', back)
    ctx.put_bmp(ARC, 'tmbuy.bmp', paint.button_strip(80, 28, '購買', 'gold', size=15))
    ctx.put_bmp(ARC, 'tmcancel.bmp', paint.button_strip(80, 28, '取消', 'grey', size=15))
    ctx.put_bmp(ARC, 'tmdigit.bmp', paint.digit_strip(14, 20, blank=False, vertical=True))
    lines = ['# 道具商店', 'DIALOG TOKENMENU,0,0,%d,%d' % (w, h), 'CAPTION "道具商店"', 'BEGIN',
             '    GRAPHIC BACK,12024,0,0,%d,%d,tmback.bmp' % (w, h)]
    for i, (x, y) in enumerate(slots):
        lines.append('    STATIC SLOT%d,%d,%d,%d,%d,%d,SS_HIDE' % (i + 1, 5009 + i, x, y, GRAPHIC[0],
                                                                  GRAPHIC[1]))
    for i, (x, y) in enumerate(slots):
        lines.append('    PUSHBUTTON SOLT%d_BUY,%d,%d,%d,80,28,3,tmbuy.bmp' % (i + 1, 33000 + 304 * i,
                                                                               x + 8, y + 104))
    lines.append('    PUSHBUTTON CANCEL,32696,%d,%d,80,28,3,tmcancel.bmp' % (w - 96, h - 34))
    lines.append('    GRAPHIC TOKEN_REMAIN,12024,96,188,14,200,tmdigit.bmp')
    lines.append('    GRAPHIC COUNT_DOWN_10,12024,182,188,14,200,tmdigit.bmp')
    lines.append('    GRAPHIC COUNT_DOWN_1,12024,196,188,14,200,tmdigit.bmp')
    lines.append('END')
    ctx.put_text(ARC, 'tokenmenu.ini', '\n'.join(lines) + '\n')


def buy_confirm(ctx):
    w, h = 248, 150
    ctx.put_bmp(ARC, 'bcback.bmp', board(w, h, '確 認 購 買', title_size=16))
    for i, (name, _, colour, rate, _, _) in enumerate(CRYSTALS):
        img = paint.new(220, 60, paint.PANEL_DARK)
        d = draw(img)
        gem = crystal(colour, (40, 40), back=paint.PANEL_DARK)
        img.paste(gem, (6, 10))
        d.text((54, 8), '購買 %s ？' % name, font=font('hei', 15), fill=paint.CREAM)
        d.text((54, 32), '本局輸贏 × %d 倍' % rate, font=font('hei', 14), fill=paint.GOLD)
        ctx.put_bmp(ARC, 'bcdesc%d.bmp' % (i + 1), img)
    ctx.put_bmp(ARC, 'bcok.bmp', paint.button_strip(80, 28, '確定', 'gold', size=15))
    ctx.put_bmp(ARC, 'bccancel.bmp', paint.button_strip(80, 28, '取消', 'grey', size=15))
    lines = ['# 購買確認', 'DIALOG BUYCONF,0,0,%d,%d' % (w, h), 'BEGIN',
             '    GRAPHIC BACK,12024,0,0,%d,%d,bcback.bmp' % (w, h)]
    for i in range(3):
        lines.append('    GRAPHIC TOKEN%d_DESC,12024,14,38,220,60,bcdesc%d.bmp' % (i + 1, i + 1))
    lines.append('    PUSHBUTTON OK,34216,30,108,80,28,3,bcok.bmp')
    lines.append('    PUSHBUTTON CANCEL,34520,138,108,80,28,3,bccancel.bmp')
    lines.append('END')
    ctx.put_text(ARC, 'buyconf.ini', '\n'.join(lines) + '\n')


def buy_fail(ctx):
    w, h = 386, 100
    back = board(w, h, '購 買 失 敗', title_size=16)
    text_center(draw(back), (0, 34, w, 58), '金幣不足或道具已售完，請稍後再試。', font('hei', 14),
                paint.CREAM)
    ctx.put_bmp(ARC, 'bfback.bmp', back)
    ctx.put_bmp(ARC, 'bffail.bmp', paint.button_strip(80, 28, '確定', 'red', size=15))
    lines = ['# 購買失敗', 'DIALOG BUYFAIL,0,0,%d,%d' % (w, h), 'BEGIN',
             '    GRAPHIC BACK,12024,0,0,%d,%d,bfback.bmp' % (w, h),
             '    PUSHBUTTON FAIL,33912,153,64,80,28,3,bffail.bmp', 'END']
    ctx.put_text(ARC, 'buyfail.ini', '\n'.join(lines) + '\n')


def graphics(ctx):
    lines = ['# 道具圖：每個圖名一個 GRAPHIC 或 ANIMATION，加上 <圖名>_icon 小圖示']
    for i, (_, caption, colour, _, _, _) in enumerate(CRYSTALS):
        base = caption.lower().replace('crystal_', 'tg')
        frames = [crystal(colour, GRAPHIC, glow=0.5 + 0.5 * math.sin(k * math.pi / 3))
                  for k in range(6)]
        if i == 0:
            ctx.put_bmp(ARC, base + '.bmp', frames[0])
            lines.append('GRAPHIC %s,12024,0,0,%d,%d,%s.bmp' % (caption, GRAPHIC[0], GRAPHIC[1], base))
        else:
            ctx.put_bmp(ARC, base + '.bmp', paint.strip(frames))
            lines.append('ANIMATION %s,12024,0,0,%d,%d,6,%s.bmp' % (caption, GRAPHIC[0], GRAPHIC[1],
                                                                   base))
        ctx.put_bmp(ARC, base + 'i.bmp', crystal(colour, ICON))
        lines.append('GRAPHIC %s_icon,12024,0,0,%d,%d,%si.bmp' % (caption, ICON[0], ICON[1], base))
    ctx.put_text(ARC, 'tokengraphic.ini', '\n'.join(lines) + '\n')
    pairs = ['%d' % len(CRYSTALS)] + ['%s %s' % (name, caption) for name, caption, *_ in CRYSTALS]
    ctx.put_text(ARC, 'crystalmap.ini', '\n'.join(pairs) + '\n')


def table_items(ctx):
    lines = ['# 道具商店：每圈可購買次數；道具名稱 編號 倍數 價格', 'limit %d' % ITEM_LIMIT]
    lines += ['item %s %d %d %d' % (name, item, rate, cost) for name, _, _, rate, item, cost in CRYSTALS]
    ctx.put_hall_file(ITEMS_FILE, encode_text('\n'.join(lines) + '\n'))


def build(ctx):
    token_menu(ctx)
    buy_confirm(ctx)
    buy_fail(ctx)
    graphics(ctx)
    table_items(ctx)
