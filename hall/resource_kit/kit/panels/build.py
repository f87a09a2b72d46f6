"""All panels, in the order the frame builds them."""
from . import (cycle, emotion, info_picture, join_wait, option, phrase, query_list, score,
               setting, status)

PANELS = (status, option, score, cycle, join_wait, info_picture, phrase, query_list, setting,
          emotion)


def build(ctx):
    for p in PANELS:
        p.build(ctx)
