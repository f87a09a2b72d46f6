"""The fan values of a table that is not a match (resource\\gamedetail.scr, a loose file):
80 words that are skipped, the table's base value, then the 79 fan values."""
from . import fans
from .context import encode_text


def build(ctx):
    words = ['gamedetail'] + fans.names()
    values = [str(v) for _, v, _ in fans.FANS]
    text = ' '.join(words) + '\n%d\n' % fans.SCORE + ' '.join(values) + '\n'
    ctx.put_game_file('resource/gamedetail.scr', encode_text(text))
