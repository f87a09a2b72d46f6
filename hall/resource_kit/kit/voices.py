"""The voice tables of the sound set: which wave file each phrase, action call, tile call and
picture plays, and the texts shown with them.

The sound set lists them in hall/resource_kit/sound/voices.tsv (UTF-8, tab-separated:
kind bank tone index file text [synthesizer fields]). Without that list a plain table with
the same shape stands in, so that the layouts stay complete.
"""
import os

TILE_KINDS = list(range(1, 10)) + list(range(17, 26)) + list(range(33, 42)) + [64, 65, 66, 67,
                                                                               80, 81, 82]
DEFAULT_LIST = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                            'sound', 'voices.tsv')


class Voices:
    def __init__(self):
        self.dirs = [None] * 8          # (directory, tone name) per voice slot bank*4+tone
        self.emotions = [None] * 4
        self.phrases = {}               # (slot, index 0-15) -> (file, text)
        self.actions = {}               # (slot, action 0-8) -> (file, text)
        self.tiles = {}                 # (slot, kind) -> file
        self.pictures = [None] * 11     # file with extension
        self.emotion_sound = None

    def complete(self):
        return (all(self.dirs) and all(self.emotions) and len(self.phrases) == 128
                and len(self.actions) == 72 and len(self.tiles) == 8 * 34 and all(self.pictures)
                and self.emotion_sound)


def parse(text):
    v = Voices()
    for line in text.splitlines():
        if not line.strip() or line.startswith('#'):
            continue
        f = line.split('\t')
        kind = f[0]
        slot = int(f[1]) * 4 + int(f[2]) if f[1] != '-' else None
        index = int(f[3]) if f[3] != '-' else None
        if kind == 'dir':
            v.dirs[slot] = (f[4], f[5])
        elif kind == 'emotion':
            v.emotions[index] = f[5]
        elif kind == 'phrase':
            v.phrases[(slot, index)] = (f[4], f[5])
        elif kind == 'action':
            v.actions[(slot, index)] = (f[4], f[5])
        elif kind == 'tile':
            v.tiles[(slot, index)] = f[4]
        elif kind == 'picture':
            v.pictures[index] = f[4]
        elif kind == 'emotionsound':
            v.emotion_sound = f[4]
        else:
            raise ValueError('voices: unknown kind %r' % kind)
    return v


_STAND_IN_PHRASES = ('你好', '大家好', '請多指教', '幸會', '好牌', '厲害', '高手', '佩服',
                     '快一點', '等等我', '別急', '慢慢來', '再見', '下次見', '謝謝', '承讓')
_STAND_IN_ACTIONS = ('吃', '碰', '槓', '聽', '自摸', '胡', '暫停', '繼續', '快點')


def stand_in():
    """Used only while the sound set's list is missing."""
    v = Voices()
    for slot in range(8):
        v.dirs[slot] = ('voice%d' % slot, ('男聲' if slot < 4 else '女聲') + '一二三四'[slot % 4])
        for i in range(16):
            v.phrases[(slot, i)] = ('p%02d' % i, _STAND_IN_PHRASES[i])
        for a in range(9):
            v.actions[(slot, a)] = ('a%d' % a, _STAND_IN_ACTIONS[a])
        for kind in TILE_KINDS:
            v.tiles[(slot, kind)] = 't%03d' % kind
    v.emotions = ['問候', '讚美', '催促', '道別']
    v.pictures = ['pic%02d.wav' % i for i in range(11)]
    v.emotion_sound = 'emotion.wav'
    return v


def load(path=None):
    path = path or DEFAULT_LIST
    if path and os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            v = parse(f.read())
        if not v.complete():
            raise SystemExit('resource kit: the voice list %s is incomplete' % path)
        return v
    return stand_in()
