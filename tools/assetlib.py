"""Small writers for placeholder game content: PNG pictures, XML property
lists and studio animation files. Standard library only; every writer makes
its folders and writes only when the bytes change, so a rerun leaves the tree
untouched."""

import os
import struct
import zlib
from xml.sax.saxutils import escape


def write_bytes(path, data):
    """Writes data to path unless the file already holds exactly those bytes."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    with open(path, "wb") as f:
        f.write(data)
    return True


def write_text(path, text):
    return write_bytes(path, text.encode("utf-8"))


# --- PNG ---

def _chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, raw_rows):
    if width < 1 or height < 1:
        raise ValueError("picture of %d x %d" % (width, height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)   # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(raw_rows, 9)) + _chunk(b"IEND", b""))


def _rgba(colour):
    return tuple(colour) + (255,) * (4 - len(colour))


def png_bytes(width, height, pixel):
    """An RGBA PNG; pixel(x, y) gives (r, g, b, a) with y = 0 the top row."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)   # filter: none
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))
    return _png(width, height, bytes(rows))


def solid_png(width, height, rgba):
    """One colour over the whole picture; rgba is (r, g, b) or (r, g, b, a)."""
    row = b"\x00" + bytes(_rgba(rgba)) * width
    return _png(width, height, row * height)


def write_png(path, width, height, rgba):
    """A solid placeholder picture of the given size and colour."""
    return write_bytes(path, solid_png(width, height, rgba))


def write_charmap_png(path, glyph_width, glyph_height, glyph_count, rgba):
    """A character-map number font: glyph_count cells side by side, every
    other cell a little darker so the cells can be told apart."""
    colour = _rgba(rgba)
    dark = tuple(max(0, c - 40) for c in colour[:3]) + (colour[3],)
    return write_bytes(path, png_bytes(glyph_width * glyph_count, glyph_height,
                                       lambda x, y: dark if (x // glyph_width) % 2 else colour))


def png_size(path):
    """(width, height) read from a PNG header."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is no PNG" % path)
    return struct.unpack(">II", head[16:24])


# --- property lists ---

def _plist_value(value, indent):
    pad = "\t" * indent
    if isinstance(value, bool):
        return pad + ("<true/>" if value else "<false/>")
    if isinstance(value, int):
        return pad + "<integer>%d</integer>" % value
    if isinstance(value, float):
        return pad + "<real>%s</real>" % repr(value)
    if isinstance(value, str):
        return pad + "<string>%s</string>" % escape(value)
    if isinstance(value, (list, tuple)):
        if not value:
            return pad + "<array/>"
        inner = "\n".join(_plist_value(v, indent + 1) for v in value)
        return "%s<array>\n%s\n%s</array>" % (pad, inner, pad)
    if isinstance(value, dict):
        if not value:
            return pad + "<dict/>"
        lines = []
        for key in value:
            lines.append("%s\t<key>%s</key>" % (pad, escape(str(key))))
            lines.append(_plist_value(value[key], indent + 1))
        return "%s<dict>\n%s\n%s</dict>" % (pad, "\n".join(lines), pad)
    raise TypeError("no property-list form for %r" % (value,))


def plist_text(dictionary):
    """An XML property list whose top element is the given dict (keys in the
    dict's order; values str, int, float, bool, list, tuple or dict)."""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n' + _plist_value(dictionary, 0) + "\n</plist>\n")


def write_plist(path, dictionary):
    return write_text(path, plist_text(dictionary))


def per_language(key_pattern, texts):
    """Entries key_pattern % n for languages n = 0, 1, ... from a list of texts
    in language order."""
    return {key_pattern % n: text for n, text in enumerate(texts)}


# --- placeholder files ---

def write_placeholder(path, note):
    """A stand-in for a binary the headless game only looks up (a font, say)."""
    return write_text(path, "placeholder: %s\n" % note)


# --- studio animation files ---

def studio_node(kind="node", children=(), keys=(), **attrs):
    """One node of a studio tree. kind: node, sprite, button, charmap, label or
    particle; attrs as the engine reads them (tag, name, z, x, y, anchorX,
    anchorY, scale, scaleX, scaleY, rotation, width, height, opacity, visible,
    color (r, g, b), image, spriteFrame, normal, pressed, disabled, text, font,
    fontSize, glyphWidth, glyphHeight, startChar, ...); keys: dicts with a
    "frame" and the values that change there (x, y, scale, opacity, visible,
    image, spriteFrame, event, tween)."""
    return {"kind": kind, "attrs": attrs, "keys": list(keys), "children": list(children)}


def studio_key(frame, **values):
    values["frame"] = frame
    return values


def _studio_attr(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return ("%.4f" % value).rstrip("0").rstrip(".")
    if isinstance(value, (tuple, list)):
        return ",".join(str(v) for v in value)
    return str(value)


def _studio_attrs(pairs):
    return "".join(' %s="%s"' % (k, escape(_studio_attr(v), {'"': "&quot;"})) for k, v in pairs)


def _studio_lines(node, indent, is_root):
    pad = "  " * indent
    pairs = [] if is_root or node["kind"] == "node" else [("kind", node["kind"])]
    pairs += list(node["attrs"].items())
    inner = []
    for key in node["keys"]:
        ordered = [("frame", key["frame"])] + [(k, v) for k, v in key.items() if k != "frame"]
        inner.append("%s  <key%s/>" % (pad, _studio_attrs(ordered)))
    for child in node["children"]:
        inner.extend(_studio_lines(child, indent + 1, False))
    if not inner:
        return ["%s<node%s/>" % (pad, _studio_attrs(pairs))]
    return ["%s<node%s>" % (pad, _studio_attrs(pairs))] + inner + ["%s</node>" % pad]


def studio_text(root, animations=(), fps=60, duration=None):
    """A studio file: the root node (always a plain node), named animations as
    (name, start, end) and, when given, the last frame of the file."""
    head = [("fps", fps)] + ([("duration", duration)] if duration is not None else [])
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<studio%s>" % _studio_attrs(head)]
    for name, start, end in animations:
        lines.append("  <animation%s/>" % _studio_attrs([("name", name), ("start", start), ("end", end)]))
    lines.extend(_studio_lines(root, 1, True))
    lines.append("</studio>")
    return "\n".join(lines) + "\n"


def write_studio(path, root, animations=(), fps=60, duration=None):
    return write_text(path, studio_text(root, animations, fps, duration))


# --- named placeholder pictures ---

# A 3 x 5 pixel font for the names drawn on placeholders (rows top to bottom,
# "1" an ink pixel); lower case is drawn as upper case.
_GLYPHS = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    "_": "000000000000111", ".": "000000000000010", "-": "000000111000000", "/": "001001010100100",
    "%": "101001010100101", " ": "000000000000000",
}


def _ink(colour):
    """Dark ink on light pictures, light ink on dark ones."""
    r, g, b = colour[:3]
    return (20, 20, 20, 255) if (r * 3 + g * 6 + b) > 1280 else (245, 245, 245, 255)


def named_png(width, height, rgba, text, border=True, band=None):
    """A placeholder of one colour with its name written in its corner and a
    one-pixel frame. band = (top, rgba): rows from top downwards take that
    colour instead (a see-through picture with a solid part)."""
    colour = _rgba(rgba)
    pixels = bytearray(bytes(colour) * (width * height))

    def put(x, y, c):
        if 0 <= x < width and 0 <= y < height:
            i = (y * width + x) * 4
            pixels[i:i + 4] = bytes(c)

    if band:
        top, band_colour = band
        fill = bytes(_rgba(band_colour)) * width
        for y in range(max(0, top), height):
            pixels[y * width * 4:(y + 1) * width * 4] = fill
        colour = _rgba(band_colour)
    ink = _ink(colour)
    if border and width > 2 and height > 2:
        edge = tuple(max(0, c - 60) for c in colour[:3]) + (255,)
        for x in range(width):
            put(x, 0, edge)
            put(x, height - 1, edge)
        for y in range(height):
            put(0, y, edge)
            put(width - 1, y, edge)
    label = "".join(ch for ch in text.upper() if ch in _GLYPHS)
    if label:
        # Small, in the top left corner (of the band), so that what the game
        # puts on the picture stays readable.
        room = height - band[0] if band else height
        scale = max(1, min((width - 4) // (4 * len(label)), (room - 4) // 6, 3))
        left = 2
        text_top = (band[0] if band else 0) + 2
        for n, ch in enumerate(label):
            glyph = _GLYPHS[ch]
            for gy in range(5):
                for gx in range(3):
                    if glyph[gy * 3 + gx] == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                put(left + (4 * n + gx) * scale + sx, text_top + gy * scale + sy, ink)
    rows = bytearray()
    stride = width * 4
    for y in range(height):
        rows.append(0)
        rows.extend(pixels[y * stride:(y + 1) * stride])
    return _png(width, height, bytes(rows))


def write_named_png(path, width, height, rgba, text=None, border=True, band=None):
    """A named placeholder; the name defaults to the file's base name."""
    if text is None:
        text = os.path.splitext(os.path.basename(path))[0]
    return write_bytes(path, named_png(width, height, rgba, text, border, band))


def colour_of(name):
    """A steady colour per name, so placeholders can be told apart."""
    h = zlib.crc32(name.encode("utf-8"))
    return (64 + h % 160, 64 + (h >> 8) % 160, 64 + (h >> 16) % 160, 255)
