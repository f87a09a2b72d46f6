"""The one writer of resource archives (".wad").

Headed directory layout: magic, type 3, count, then one 276-byte entry per file (offset,
name[260], access time, modification time, size) and the data. The reader compares names
over their first 13 characters, ASCII letters in either case, so names are stored cut to
13 characters and two files whose cut names agree are refused.
"""
import struct

MAGIC = 0x43445852
DIRECTORY = 3
NAME_FIELD = 260
ENTRY_SIZE = 276
CUT = 13
# A fixed stamp keeps the archives identical from run to run; the reader hands it to the
# extracted file.
STAMP = 1104537600  # 2005-01-01 00:00 UTC


class ClashError(Exception):
    pass


def lookup_key(name):
    """What the reader compares: the first 13 characters, ASCII case folded."""
    raw = name.encode('ascii')[:CUT]
    return raw.lower()


def check_names(archive, names):
    """Raises ClashError when two different names meet in the reader's lookup."""
    seen = {}
    for name in names:
        if '\\' in name or '/' in name:
            raise ClashError('%s: %s is not a bare file name' % (archive, name))
        key = lookup_key(name)
        other = seen.get(key)
        if other is not None and other != name:
            raise ClashError('%s: "%s" and "%s" are the same entry for the reader (first %d '
                             'characters "%s")' % (archive, other, name, CUT, key.decode()))
        seen[key] = name


def encode(archive, entries):
    """entries: list of (name, bytes) in archive order. Returns the archive's bytes."""
    check_names(archive, [n for n, _ in entries])
    count = len(entries)
    offset = 12 + count * ENTRY_SIZE
    table = bytearray()
    data = bytearray()
    for name, blob in entries:
        cut = name.encode('ascii')[:CUT]
        table += struct.pack('<I', offset + len(data))
        table += cut + b'\0' * (NAME_FIELD - len(cut))
        table += struct.pack('<III', STAMP, STAMP, len(blob))
        data += blob
    return struct.pack('<III', MAGIC, DIRECTORY, count) + bytes(table) + bytes(data)
