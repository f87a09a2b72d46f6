"""Where the builders put their files: archive entries and loose files, written at the end."""
import hashlib
import os

from . import archive, bmp

ARCHIVES = ('kova0001', 'kova0002', 'guild', 'emotion')
# The archives' file names inside the game's resource folder.
ARCHIVE_FILES = {a: a + '.wad' for a in ARCHIVES}


class Context:
    def __init__(self, game_dir, hall_dir, options=None):
        self.game_dir = game_dir
        self.hall_dir = hall_dir
        self.options = options or {}
        self.entries = {a: {} for a in ARCHIVES}
        self.loose = {}  # path relative to the output root ("game/..." or "hall/...") -> bytes
        self.folders = []  # empty folders of the hall

    # --- archive entries -------------------------------------------------------------
    def put(self, arc, name, data, *more):
        """Puts an entry into one archive or several (arc and *more are archive names)."""
        for a in (arc,) + more:
            table = self.entries[a]
            old = table.get(name)
            if old is not None and old != data:
                raise archive.ClashError('%s: %s written twice with different data' % (a, name))
            table[name] = data

    def put_bmp(self, arc, name, img, *more):
        self.put(arc, name, bmp.encode(img), *more)

    def put_text(self, arc, name, text, *more):
        self.put(arc, name, encode_text(text), *more)

    def has(self, arc, name):
        return name in self.entries[arc]

    # --- loose files -------------------------------------------------------------------
    def put_game_file(self, rel, data):
        self._loose('game', rel, data)

    def put_hall_file(self, rel, data):
        self._loose('hall', rel, data)

    def make_hall_folder(self, rel):
        self.folders.append(rel)

    def _loose(self, root, rel, data):
        key = (root, rel)
        if key in self.loose and self.loose[key] != data:
            raise archive.ClashError('%s/%s written twice with different data' % key)
        self.loose[key] = data

    # --- output --------------------------------------------------------------------------
    def outputs(self):
        """(root, relative path, bytes) of every file, in a fixed order."""
        out = []
        for a in ARCHIVES:
            entries = sorted(self.entries[a].items(), key=lambda kv: kv[0].lower())
            out.append(('game', 'resource/' + ARCHIVE_FILES[a], archive.encode(a, entries)))
        for (root, rel) in sorted(self.loose):
            out.append((root, rel, self.loose[(root, rel)]))
        return out

    def write(self, digest_name):
        lines = []
        for root, rel, data in self.outputs():
            base = self.game_dir if root == 'game' else self.hall_dir
            path = os.path.join(base, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if not _same(path, data):
                with open(path, 'wb') as f:
                    f.write(data)
            lines.append('%s  %s/%s\n' % (hashlib.sha256(data).hexdigest(), root, rel))
        for rel in self.folders:
            os.makedirs(os.path.join(self.hall_dir, rel), exist_ok=True)
        with open(os.path.join(self.game_dir, digest_name), 'w') as f:
            f.writelines(lines)


def _same(path, data):
    try:
        with open(path, 'rb') as f:
            return f.read() == data
    except OSError:
        return False


def encode_text(text):
    """System text: Big5 (code page 950), Windows line ends."""
    return text.replace('\r\n', '\n').replace('\n', '\r\n').encode('cp950')
