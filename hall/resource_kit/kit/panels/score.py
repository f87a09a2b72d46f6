"""The score sheet: wsm.ini, the caption pool of the fan rows, scorelimit.scr and the score
tips (score_tip.ini, a resource script in the second archive)."""
from .. import fans, paint
from ..paint import draw, font, text_at, text_center
from .layout import Layout, board

ORIGIN = (150, 92)
SIZE = (500, 340)
ROW = (30, 72, 150, 92)      # the first fan row (sheet-relative); its height is the row height
ROW_STEP = 26
DIGITS = [(160, 73, 172, 91), (172, 73, 184, 91), (184, 73, 196, 91)]
NAME, MONEY, NAME_STEP = (262, 80, 372, 96), (372, 80, 488, 96), 26
INFO, RESULT, TIME = (20, 38, 250, 54), (262, 38, 488, 54), (262, 196, 488, 212)
PAGE_UP, PAGE_DOWN = (30, 238), (80, 238)
FINISH = (384, 290)
CHECKS = [(262, 250), (350, 250)]
ROW_BACK = (22, 34, 52)
TIP = (144, 26)


def sheet():
    w, h = SIZE
    img = board(w, h, '本 局 結 算')
    d = draw(img)
    for box in (INFO, RESULT):
        paint.inset(d, (box[0] - 2, box[1] - 2, box[2] + 2, box[3] + 2))
    for i in range(6):
        y = ROW[1] + i * ROW_STEP
        paint.inset(d, (ROW[0] - 2, y - 2, DIGITS[2][2] + 24, y + ROW[3] - ROW[1] + 2), fill=ROW_BACK)
        text_at(d, (DIGITS[2][2] + 4, y + 2), '台', font('hei', 14), paint.GOLD)
    text_center(d, (NAME[0], 60, NAME[2], 76), '玩家', font('hei', 13), paint.GOLD)
    text_center(d, (MONEY[0], 60, MONEY[2], 76), '輸贏', font('hei', 13), paint.GOLD)
    for i in range(4):
        y = NAME[1] + i * NAME_STEP
        paint.inset(d, (NAME[0] - 2, y - 2, MONEY[2] + 2, y + 18))
    paint.inset(d, (TIME[0] - 2, TIME[1] - 2, TIME[2] + 2, TIME[3] + 2))
    return img


def pool():
    """One caption row per fan item with a limit, then the spare and the drawn-hand rows."""
    w, h = ROW[2] - ROW[0], ROW[3] - ROW[1]
    names = [n for n, _, limit in fans.FANS if 0 < limit < 999] + list(fans.EXTRA_ROWS)
    img = paint.new(w, h * len(names), ROW_BACK)
    d = draw(img)
    for i, name in enumerate(names):
        ink = paint.GOLD if i >= len(names) - 4 else paint.CREAM
        text_at(d, (6, i * h + 2), name, font('hei', 15), ink)
    return img


def check_box(label):
    """The sheets keep the box of the chosen side in state 0, so the right half (state 0)
    is the chosen look."""
    w, h = 80, 24
    halves = [paint.button_face(w, h, label, 'grey', 0, size=14),
              paint.button_face(w, h, '● ' + label, 'gold', 1, size=14)]
    return paint.strip(halves)


def score_limit(ctx):
    words = [n for n, _, _ in fans.FANS]
    limits = [str(limit) for _, _, limit in fans.FANS]
    ctx.put_text('kova0001', 'scorelimit.scr', ' '.join(words) + '\n' + ' '.join(limits) + '\n')


def score_tips(ctx):
    w, h = TIP
    tip = paint.panel(w, h, radius=8, body=(250, 236, 180), edge=paint.GOLD_DARK, gradient=False)
    ctx.put_bmp('kova0002', 'scoretip.bmp', tip)
    lines = ['# 每家的分數提示：第 n 張圖與第 n 行字屬於第 n 家', '']
    for seat in range(4):
        x = ORIGIN[0] + SIZE[0] + 2
        y = ORIGIN[1] + NAME[1] + seat * NAME_STEP - 5
        lines.append('GRAPHIC TIP%d,12024,%d,%d,%d,%d,scoretip.bmp' % (seat + 1, x, y, w, h))
        lines.append('TEXT "",12024,%d,%d,%d,%d' % (x + 8, y + 5, w - 16, 16))
    ctx.put_text('kova0002', 'score_tip.ini', '\n'.join(lines) + '\n')


def build(ctx):
    lay = Layout(ctx, 'wsm.ini', 'kova0001')
    lay.background('wsmb.bmp', sheet(), ORIGIN[0], ORIGIN[1], arc='kova0002')
    lay.check('wsmcont.bmp', check_box('繼續'), CHECKS[0][0], CHECKS[0][1], 0)
    lay.check('wsmexit.bmp', check_box('離開'), CHECKS[1][0], CHECKS[1][1], 1)
    lay.sprite('wsmup.bmp', paint.button_strip(44, 24, '上頁', 'blue', size=13), *PAGE_UP, 3)
    lay.sprite('wsmdown.bmp', paint.button_strip(44, 24, '下頁', 'blue', size=13), *PAGE_DOWN, 3)
    lay.sprite('wsmok.bmp', paint.button_strip(90, 32, '確定', 'gold', size=18), *FINISH, 3)
    rows = pool()
    lay.image('wsmpool.bmp', rows, 0, 0)
    lay.label(*INFO)
    lay.label(*RESULT)
    lay.label(*TIME)
    dw, dh = DIGITS[0][2] - DIGITS[0][0], DIGITS[0][3] - DIGITS[0][1]
    lay.sprite('wsmdig.bmp', paint.digit_strip(dw, dh, back=ROW_BACK), 0, 0, 11)
    for r in DIGITS:
        lay.rect(*r)
    lay.number(ROW_STEP)
    lay.group(*(ROW + (ROW_STEP,)))
    lay.label(*NAME)
    lay.label(*MONEY)
    lay.number(NAME_STEP)
    x, y = ORIGIN[0] + ROW[0], ORIGIN[1] + ROW[1]
    lay.rect(x, y, x + ROW[2] - ROW[0], y + ROW[3] - ROW[1])
    lay.write(89)
    score_limit(ctx)
    score_tips(ctx)
