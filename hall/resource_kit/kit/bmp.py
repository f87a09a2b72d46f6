"""Windows bitmap files: 24 bits per pixel, rows bottom-up, as the loaders read them."""
import struct

KEY = (0, 255, 0)


def encode(img):
    """A Pillow RGB image as the bytes of a .bmp file."""
    img = img.convert('RGB')
    w, h = img.size
    stride = (w * 3 + 3) & ~3
    bits = img.tobytes('raw', 'BGR', stride, -1)
    assert len(bits) == stride * h
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(bits), 0, 0, 14 + len(info))
    return head + info + bits
