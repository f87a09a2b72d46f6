"""The join panel of the table owner (wjm.ini) and the wait panel (wwm.ini)."""
from .. import paint
from ..paint import draw, font, text_at
from .layout import Layout, board

JOIN_ORIGIN, JOIN_SIZE = (200, 118), (400, 298)
ROWS_Y = (48, 78, 108)
# Captions of the record columns 0-11 (column 11 is never written).
COLUMN_CAPTIONS = ('暱稱', '性別', '上線', '金額', '戰績', '經驗', '等級', '頭銜', '斷線率', '連勝',
                   '公會', '')
WAIT_ORIGIN, WAIT_SIZE = (220, 170), (360, 210)


def _columns():
    """Twelve label rectangles: two columns of six lines under the request rows."""
    out = []
    for i in range(12):
        col, row = divmod(i, 6)
        x = 64 + col * 190
        y = 146 + row * 18
        out.append((x, y, x + 126, y + 16))
    return out


def join_back():
    w, h = JOIN_SIZE
    img = board(w, h, '入 座 申 請')
    d = draw(img)
    for y in ROWS_Y:
        paint.inset(d, (40, y - 2, 244, y + 18))
    for i, (x, y, x2, y2) in enumerate(_columns()):
        text_at(d, (x - 52, y + 1), COLUMN_CAPTIONS[i], font('hei', 12), paint.GOLD)
        if COLUMN_CAPTIONS[i]:
            paint.inset(d, (x - 2, y - 1, x2 + 2, y2 + 1))
    return img


def state_lights():
    frames = []
    for c in ((90, 90, 100), (230, 180, 40), (40, 150, 210)):
        f = paint.new(16, 16)
        paint.circle(draw(f, aa=False), 8, 8, 7, fill=c, outline=paint.GOLD_DARK)
        frames.append(f)
    return paint.strip(frames)


def wait_back():
    w, h = WAIT_SIZE
    img = board(w, h, '等 候 桌 長 同 意')
    d = draw(img)
    paint.inset(d, (18, 38, 342, 98))
    paint.inset(d, (18, 128, 342, 146))
    return img


def dot():
    f = paint.new(16, 16)
    paint.circle(draw(f, aa=False), 8, 8, 6, fill=paint.GOLD, outline=paint.GOLD_DARK)
    return f


def build(ctx):
    lay = Layout(ctx, 'wjm.ini', 'kova0001')
    lay.background('wjmb.bmp', join_back(), *JOIN_ORIGIN)
    lights = state_lights()
    for i, y in enumerate(ROWS_Y):
        lay.sprite('wjmst.bmp', lights if i == 0 else None, 20, y, 3, size=(16, 16))
    query = paint.button_strip(56, 22, '查詢', 'blue', size=13)
    for i, y in enumerate(ROWS_Y):
        lay.sprite('wjmq.bmp', query if i == 0 else None, 256, y - 2, 3, size=(56, 22))
    lay.sprite('wjmok.bmp', paint.button_strip(70, 28, '同意', 'jade', size=15), 236, 262, 3)
    lay.sprite('wjmno.bmp', paint.button_strip(70, 28, '拒絕', 'red', size=15), 314, 262, 3)
    for y in ROWS_Y:
        lay.label(44, y, 240, y + 16)
    for r in _columns():
        lay.label(*r)
    lay.write(113)

    lay = Layout(ctx, 'wwm.ini', 'kova0001')
    lay.background('wwmb.bmp', wait_back(), *WAIT_ORIGIN)
    lay.sprite('wwmx.bmp', paint.button_strip(80, 28, '離開', 'red', size=15), 140, 166, 3)
    d = dot()
    for i in range(8):
        lay.image('wwmdot.bmp', d if i == 0 else None, 40 + 36 * i, 106, size=(16, 16))
    lay.label(20, 38, 340, 98)
    lay.label(20, 130, 340, 146)
    lay.write(59)
