"""A panel layout file written record by record, with the pictures it names.

Record forms: background (name l t r b, absolute), image (name x1 y1 x2 y2), button or
sprite (... frames, the strip holding the frames side by side), check box (... state, the
picture holding both states side by side), label (x1 y1 x2 y2), row group (... step),
rectangle, point, number, word. Rectangles other than the background are relative to the
origin unless written absolute. The size of every named picture is checked against its
record, so that a layout cannot name a strip of the wrong size.
"""
from .. import paint


class Layout:
    def __init__(self, ctx, name, arc, pictures='kova0001'):
        self.ctx = ctx
        self.name = name
        self.arc = arc
        self.pictures = pictures
        self.rows = []
        self.origin = (0, 0)

    def _picture(self, name, img, w, h, frames=1, arc=None):
        if img is None:
            return
        want = (w * frames, h)
        assert img.size == want, '%s: %s is %dx%d, its record wants %dx%d' % (
            self.name, name, img.size[0], img.size[1], want[0], want[1])
        self.ctx.put_bmp(arc or self.pictures, name, img)

    def _rel(self, x1, y1, x2, y2):
        return x1, y1, x2, y2

    def background(self, name, img, left, top, arc=None):
        w, h = img.size
        self._picture(name, img, w, h, arc=arc)
        self.origin = (left, top)
        self.rows.append((name, left, top, left + w, top + h))
        return self

    def image(self, name, img, x, y, size=None, extra=(), arc=None):
        w, h = size or img.size
        self._picture(name, img, w, h, arc=arc)
        self.rows.append((name, x, y, x + w, y + h) + tuple(extra))

    def sprite(self, name, img, x, y, frames, size=None, arc=None):
        """img: the strip (frames side by side) or None for a picture written elsewhere."""
        if size is None:
            w, h = img.size[0] // frames, img.size[1]
        else:
            w, h = size
        self._picture(name, img, w, h, frames, arc=arc)
        self.rows.append((name, x, y, x + w, y + h, frames))

    def check(self, name, img, x, y, state, arc=None):
        w, h = img.size[0] // 2, img.size[1]
        self._picture(name, img, w, h, 2, arc=arc)
        self.rows.append((name, x, y, x + w, y + h, state))

    def label(self, x1, y1, x2, y2):
        self.rows.append((x1, y1, x2, y2))

    rect = label

    def group(self, x1, y1, x2, y2, step):
        self.rows.append((x1, y1, x2, y2, step))

    def point(self, x, y):
        self.rows.append((x, y))

    def number(self, n):
        self.rows.append((n,))

    def word(self, w):
        self.rows.append((w,))

    def raw(self, *values):
        self.rows.append(tuple(values))

    def text(self):
        return ''.join(' '.join(str(v) for v in r) + '\n' for r in self.rows)

    def tokens(self):
        return sum(len(r) for r in self.rows)

    def write(self, expected_tokens):
        assert self.tokens() == expected_tokens, '%s: %d tokens, the builder reads %d' % (
            self.name, self.tokens(), expected_tokens)
        self.ctx.put_text(self.arc, self.name, self.text())


def board(w, h, title=None, body=paint.PANEL, title_face='kai', title_size=18):
    """A panel background with an optional title band."""
    img = paint.panel(w, h, radius=10, body=body)
    if title:
        d = paint.draw(img)
        paint.text_shadow(d, (0, 4, w, 4 + title_size + 8), title, paint.font(title_face, title_size),
                          paint.GOLD)
        d.line((14, title_size + 14, w - 15, title_size + 14), fill=paint.GOLD_DARK)
    return img
