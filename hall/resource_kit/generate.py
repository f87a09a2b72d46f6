#!/usr/bin/env python3
"""Writes the default resource set: the four archives and the loose files of the game's
folder, and the hall's folder around it (env.ini, Picture/, patch/, resource modules).

    generate.py --game-dir DIR --hall-dir DIR [--modtool PATH] [--voices FILE]
                [--preview DIR]

The output is the same byte for byte from run to run; DIGEST (in the game folder) lists the
SHA-256 of every file written.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import archive, context  # noqa: E402
from kit import (frame_files, hall_layout, modules, scene_files, scene_menus,  # noqa: E402
                 scene_sprites, session_files, shop_files)
from kit.panels import build as panel_files  # noqa: E402

DIGEST = 'resource_kit.sha256'

# One builder per subsystem's files, in a fixed order.
BUILDERS = (frame_files, session_files, scene_files, scene_menus, scene_sprites, panel_files,
            shop_files, hall_layout, modules)


def write_previews(ctx, folder):
    from kit import preview
    os.makedirs(folder, exist_ok=True)
    preview.full_table(ctx).save(os.path.join(folder, 'table.png'))
    preview.menus(ctx).save(os.path.join(folder, 'menus.png'))
    for name in preview.LAYOUT_FORMS:
        preview.layout(ctx, name).save(os.path.join(folder, name.replace('.ini', '.png')))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--game-dir')
    ap.add_argument('--hall-dir')
    ap.add_argument('--modtool', help='qorres-modtool, to build the resource modules')
    ap.add_argument('--voices', help='the voice list of the sound set (voices.tsv)')
    ap.add_argument('--check-names', nargs='+', metavar='NAME',
                    help='only run the archive name check over these entry names')
    ap.add_argument('--preview', metavar='DIR',
                    help='also write pictures of the table composed from the set (PNG) into DIR')
    args = ap.parse_args(argv)
    if args.check_names:
        try:
            archive.check_names('names', args.check_names)
        except archive.ClashError as e:
            print('resource kit: %s' % e, file=sys.stderr)
            return 1
        return 0
    if not args.game_dir or not args.hall_dir:
        ap.error('--game-dir and --hall-dir are needed')
    ctx = context.Context(os.path.abspath(args.game_dir), os.path.abspath(args.hall_dir),
                          {'modtool': args.modtool, 'voices': args.voices})
    try:
        for b in BUILDERS:
            b.build(ctx)
        ctx.write(DIGEST)
        if args.preview:
            write_previews(ctx, args.preview)
    except archive.ClashError as e:
        print('resource kit: %s' % e, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
