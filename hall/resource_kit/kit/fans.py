"""The 79 fan items: display name (str.ini, the score sheet's rows), the table's default fan
value (gamedetail.scr) and the score-sheet limit (scorelimit.scr).

Item numbers are the order of the server's fan values. Items 73 to 78 are the dealer and
drawn-hand entries the server counts itself; item 79 is the total row of the score sheet.
"""

# (name, value, limit). A limit of 0 < v < 999 gives the item a caption row on the sheet.
FANS = [
    ('獨聽', 1, 1),        # 1
    ('邊張', 1, 1),        # 2
    ('中洞', 1, 1),        # 3
    ('自摸', 1, 1),        # 4
    ('門清', 1, 1),        # 5
    ('不求人', 3, 3),      # 6
    ('天胡', 16, 16),      # 7
    ('地胡', 16, 16),      # 8
    ('人胡', 16, 16),      # 9
    ('大四喜', 16, 16),    # 10
    ('小四喜', 8, 8),      # 11
    ('大三元', 8, 8),      # 12
    ('小三元', 4, 4),      # 13
    ('三暗刻', 2, 2),      # 14
    ('四暗刻', 5, 5),      # 15
    ('二暗刻', 1, 1),      # 16
    ('字一色', 16, 16),    # 17
    ('清一色', 8, 8),      # 18
    ('混一色', 4, 4),      # 19
    ('碰碰胡', 4, 4),      # 20
    ('平胡', 2, 2),        # 21
    ('全求人', 2, 2),      # 22
    ('槓上開花', 1, 1),    # 23
    ('海底撈月', 1, 1),    # 24
    ('河底撈魚', 1, 1),    # 25
    ('八仙過海', 8, 8),    # 26
    ('七搶一', 8, 8),      # 27
    ('花槓', 2, 2),        # 28
    ('搶槓', 1, 1),        # 29
    ('三元牌', 1, 9),      # 30
    ('正花', 1, 9),        # 31
    ('單吊', 1, 1),        # 32
    ('半求人', 1, 1),      # 33
    ('花牌', 1, 9),        # 34
    ('風牌', 1, 9),        # 35
    ('無字', 1, 1),        # 36
    ('無花', 1, 1),        # 37
    ('斷么九', 1, 1),      # 38
    ('一條龍', 2, 2),      # 39
    ('三色同順', 2, 2),    # 40
    ('三色同刻', 2, 2),    # 41
    ('聽牌', 1, 1),        # 42
    ('天聽', 8, 8),        # 43
    ('地聽', 4, 4),        # 44
    ('一般高', 1, 1),      # 45
    ('老少配', 1, 1),      # 46
    ('七對子', 4, 4),      # 47
    ('五門齊', 2, 2),      # 48
    ('雙龍抱', 3, 3),      # 49
    ('明槓', 1, 1),        # 50
    ('暗槓', 2, 2),        # 51
    ('十三么', 16, 16),    # 52
    ('清么九', 16, 16),    # 53
    ('混么九', 4, 4),      # 54
    ('四歸一', 2, 2),      # 55
    ('三節高', 2, 2),      # 56
    ('四節高', 4, 4),      # 57
    ('槓上槓', 2, 2),      # 58
    ('連槓', 1, 1),        # 59
    ('雙東', 2, 2),        # 60
    ('雙南', 2, 2),        # 61
    ('雙西', 2, 2),        # 62
    ('雙北', 2, 2),        # 63
    ('圈風東', 1, 1),      # 64
    ('圈風南', 1, 1),      # 65
    ('圈風西', 1, 1),      # 66
    ('圈風北', 1, 1),      # 67
    ('門風東', 1, 1),      # 68
    ('門風南', 1, 1),      # 69
    ('門風西', 1, 1),      # 70
    ('門風北', 1, 1),      # 71
    ('四槓子', 8, 8),      # 72
    ('莊家', 1, 1),        # 73
    ('連莊', 2, 9),        # 74
    ('四風連打', 0, 1),    # 75
    ('四槓流局', 0, 1),    # 76
    ('九種九牌', 0, 1),    # 77
    ('詐胡', 0, 1),        # 78
    ('合計台數', 0, 1),    # 79
]
assert len(FANS) == 79

# Caption rows of the score sheet after the item rows: the spare row and the two drawn-hand
# rows (row of item 79 + 2 for a passing deal, + 3 for a kept one).
EXTRA_ROWS = ('流局', '和牌過莊', '和牌連莊')

# The first number of the fan-value file (the table's base value).
SCORE = 1


def names():
    return [n for n, _, _ in FANS]


def check():
    for i, (name, _, _) in enumerate(FANS, 1):
        b = name.encode('cp950')
        assert len(b) <= 15 and b' ' not in b, 'fan item %d name too long' % i
