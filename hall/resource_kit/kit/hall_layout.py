"""The hall's folder around the game: ..\\env.ini, the game's resource\\env.ini, the
screenshot folder ..\\Picture\\ and the patch folder ..\\patch\\ with its script."""
from .context import encode_text

ENV = '''; 環境設定
; Emulation=off 使用硬體加速，其他值為軟體模擬；Sound=off 關閉音效。
Emulation=on
Sound=on
'''


def build(ctx):
    ctx.put_game_file('resource/env.ini', encode_text(ENV))
    ctx.put_hall_file('env.ini', encode_text(ENV))
    ctx.put_hall_file('patch/patch.scp', encode_text('; 更新腳本\nkova0001 0090\n'))
    ctx.make_hall_folder('Picture')
