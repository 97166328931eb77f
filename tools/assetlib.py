"""Small writers for placeholder game content: PNG pictures, XML property
lists and studio animation files. Standard library only; every writer makes
its folders and writes only when the bytes change, so a rerun leaves the tree
untouched."""

import os
import plistlib
import re
import struct
import sys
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


def raw_png(width, height, raw_rows):
    """An RGBA PNG from rows that each start with a filter byte (0)."""
    return _png(width, height, raw_rows)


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


# --- names on placeholders ---

# 5 x 7 capitals, digits and the marks of file names; anything else shows as "?".
_GLYPHS = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11100 10010 10001 10001 10001 10010 11100",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 10001 01010 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "_": "00000 00000 00000 00000 00000 00000 11111", "-": "00000 00000 00000 11111 00000 00000 00000",
    "+": "00000 00100 00100 11111 00100 00100 00000", ".": "00000 00000 00000 00000 00000 01100 01100",
    "/": "00001 00001 00010 00100 01000 10000 10000", ":": "00000 01100 01100 00000 01100 01100 00000",
    " ": "00000 00000 00000 00000 00000 00000 00000", "?": "01110 10001 00001 00010 00100 00000 00100",
    "%": "11001 11010 00010 00100 01000 01011 10011",
    ">": "10000 01000 00100 00010 00100 01000 10000", "$": "00100 01111 10100 01110 00101 11110 00100",
}
_GLYPH_W, _GLYPH_H = 5, 7
_MAX_TEXT_SCALE = 5


def _glyph(char):
    return _GLYPHS.get(char.upper(), _GLYPHS["?"]).split()


def _pieces(text, breaks="_-/"):
    """The words of a name, each with the break character after it ('_', '-'
    or '/' unless the caller names others)."""
    pieces, piece = [], ""
    for c in text:
        piece += c
        if c in breaks:
            pieces.append(piece)
            piece = ""
    if piece:
        pieces.append(piece)
    return pieces


def _wrap(text, per_line, breaks="_-/"):
    """Lines of at most per_line characters, broken between words where it can."""
    lines, line = [], ""
    for piece in _pieces(text, breaks):
        while len(piece) > per_line:
            if line:
                lines.append(line)
                line = ""
            lines.append(piece[:per_line])
            piece = piece[per_line:]
        if len(line) + len(piece) > per_line:
            lines.append(line)
            line = ""
        line += piece
    if line:
        lines.append(line)
    return lines


def _text_layout(text, width, height, margin, breaks="_-/"):
    """(scale, lines) of the largest text that fits the box, words kept whole
    where any scale allows it; the first lines at the smallest scale when
    nothing fits whole; None when not one glyph fits."""
    for whole_words in (True, False):
        for scale in range(_MAX_TEXT_SCALE, 0, -1):
            per_line = (width - 2 * margin + scale) // ((_GLYPH_W + 1) * scale)
            rows = (height - 2 * margin + scale) // ((_GLYPH_H + 1) * scale)
            if per_line < 1 or rows < 1:
                continue
            lines = _wrap(text, per_line, breaks)
            if whole_words and any(len(p) > per_line for p in _pieces(text, breaks)):
                continue
            if len(lines) <= rows:
                return scale, lines
            if not whole_words and scale == 1:
                return scale, lines[:rows]
    return None


def _draw_text(pixels, width, height, text, colour, margin=2, box=None, breaks="_-/"):
    """Writes text, centred, into pixels (a bytearray of RGBA rows without
    filter bytes) within box (x, y, w, h; the whole picture by default)."""
    bx, by, bw, bh = box or (0, 0, width, height)
    layout = _text_layout(text, bw, bh, margin, breaks)
    if not layout:
        return
    scale, lines = layout
    line_h = (_GLYPH_H + 1) * scale
    top = by + (bh - len(lines) * line_h + scale) // 2
    ink = bytes(colour)
    for n, line in enumerate(lines):
        left = bx + (bw - len(line) * (_GLYPH_W + 1) * scale + scale) // 2
        for i, char in enumerate(line):
            for gy, bits in enumerate(_glyph(char)):
                for gx, bit in enumerate(bits):
                    if bit != "1":
                        continue
                    x0 = left + (i * (_GLYPH_W + 1) + gx) * scale
                    y0 = top + n * line_h + gy * scale
                    for y in range(max(y0, 0), min(y0 + scale, height)):
                        for x in range(max(x0, 0), min(x0 + scale, width)):
                            at = (y * width + x) * 4
                            pixels[at:at + 4] = ink


def _ink_for(rgba):
    """Dark text on a light picture, light text on a dark one."""
    r, g, b = rgba[:3]
    return (30, 30, 30, 255) if r * 299 + g * 587 + b * 114 > 140000 else (250, 250, 250, 255)


def own_colour(name, rgba):
    """The picture's colour moved a little by its name, so that two pictures
    given the same colour still differ."""
    h = zlib.crc32(name.encode("utf-8"))
    moved = tuple(max(0, min(255, c + (h >> (8 * i)) % 33 - 16)) for i, c in enumerate(rgba[:3]))
    return moved + tuple(rgba[3:])


def _rows(width, height, pixels):
    stride = width * 4
    return b"".join(b"\x00" + bytes(pixels[y * stride:(y + 1) * stride]) for y in range(height))


def labelled_pixels(width, height, rgba, name, breaks="_-/"):
    """RGBA rows (no filter bytes) of a placeholder: its colour, a darker
    rim and its name. A see-through placeholder (a touch area) stays blank."""
    colour = _rgba(rgba)
    pixels = bytearray(bytes(colour) * (width * height))
    if colour[3] == 0:
        return pixels
    rim = bytes(tuple(c * 3 // 5 for c in colour[:3]) + (colour[3],))
    thick = 2 if min(width, height) >= 120 else 1
    if min(width, height) >= 8:
        for y in range(height):
            for x in (range(width) if y < thick or y >= height - thick else
                      list(range(thick)) + list(range(width - thick, width))):
                at = (y * width + x) * 4
                pixels[at:at + 4] = rim
    # Half way to the contrasting ink: readable, yet quieter than the game's own labels on top.
    ink = _ink_for(colour)
    soft = tuple((a + b) // 2 for a, b in zip(colour[:3], ink[:3])) + (max(colour[3], 160),)
    _draw_text(pixels, width, height, name, soft, margin=thick + 1, breaks=breaks)
    return pixels


def pixels_png(width, height, pixels):
    """An RGBA PNG from a bytearray of RGBA rows, top row first."""
    return _png(width, height, _rows(width, height, pixels))


def labelled_png(width, height, rgba, name, breaks="_-/"):
    if width < 1 or height < 1:
        raise ValueError("picture of %d x %d" % (width, height))
    return pixels_png(width, height, labelled_pixels(width, height, rgba, name, breaks))


def text_pixels(width, height, text, ink=(30, 30, 30, 255), background=(255, 255, 255, 0)):
    """RGBA rows (no filter bytes) of text alone on a plain background, see-through by default."""
    pixels = bytearray(bytes(_rgba(background)) * (width * height))
    _draw_text(pixels, width, height, text, _rgba(ink))
    return pixels


def text_png(width, height, text, ink=(30, 30, 30, 255)):
    """A see-through picture holding only its text: a word laid over another picture."""
    return pixels_png(width, height, text_pixels(width, height, text, ink))


def blit_boxes(pixels, width, height, boxes, breaks="_-/"):
    """Draws labelled boxes (x, top, w, h, rgba, text) into pixels (RGBA rows,
    top row first); the parts of a box outside the picture are left out."""
    for x0, top, w, h, rgba, text in boxes:
        box = labelled_pixels(w, h, rgba, text, breaks)
        for y in range(h):
            if not 0 <= top + y < height:
                continue
            left, right = max(0, x0), min(width, x0 + w)
            if left >= right:
                continue
            row = box[(y * w + left - x0) * 4:(y * w + right - x0) * 4]
            at = ((top + y) * width + left) * 4
            pixels[at:at + len(row)] = row


def canvas_pixels(width, height, boxes, fill=(0, 0, 0, 0), frame=None, breaks="_-/"):
    """The pixels of a picture of width x height: fill, an optional frame
    colour, and labelled boxes (x, top, w, h, rgba, text) in picture rows
    (top = 0)."""
    pixels = bytearray(bytes(fill) * (width * height))
    if frame:
        edge = bytes(frame)
        for x in range(width):
            for y in (0, height - 1):
                at = (y * width + x) * 4
                pixels[at:at + 4] = edge
        for y in range(height):
            for x in (0, width - 1):
                at = (y * width + x) * 4
                pixels[at:at + 4] = edge
    blit_boxes(pixels, width, height, boxes, breaks)
    return pixels


def canvas_png(width, height, boxes, fill=(0, 0, 0, 0), frame=None, breaks="_-/"):
    return pixels_png(width, height, canvas_pixels(width, height, boxes, fill, frame, breaks))


def write_canvas(path, width, height, boxes, fill=(0, 0, 0, 0), frame=None, breaks="_-/"):
    return write_bytes(path, canvas_png(width, height, boxes, fill, frame, breaks))


def layout_box(height, x, y, w, h, rgba, text):
    """A box centred on layout point (x, y) of a picture whose own
    coordinates are the layout (y up): its picture rows."""
    return (int(x - w / 2), int(height - (y + h / 2)), w, h, rgba, text)


def placeholder_name(path):
    """What a placeholder shows: its file name without the extension."""
    return os.path.splitext(os.path.basename(path))[0]


def write_png(path, width, height, rgba):
    """A placeholder picture of the given size in a colour of its own, showing its name."""
    name = placeholder_name(path)
    return write_bytes(path, labelled_png(width, height, own_colour(name, rgba), name))


def write_charmap_png(path, glyph_width, glyph_height, glyph_count, rgba, chars=None):
    """A character-map number font: glyph_count cells side by side, every
    other cell a little darker so the cells can be told apart; with chars,
    each cell shows its character."""
    colour = _rgba(rgba)
    dark = tuple(max(0, c - 40) for c in colour[:3]) + (colour[3],)
    width = glyph_width * glyph_count
    pixels = bytearray()
    for y in range(glyph_height):
        for x in range(width):
            pixels.extend(bytes(dark if (x // glyph_width) % 2 else colour))
    for i, char in enumerate(chars or ""):
        _draw_text(pixels, width, glyph_height, char, _ink_for(colour), margin=1,
                   box=(i * glyph_width, 0, glyph_width, glyph_height))
    return write_bytes(path, pixels_png(width, glyph_height, pixels))


def png_size(path):
    """(width, height) read from a PNG header."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is no PNG" % path)
    return struct.unpack(">II", head[16:24])


# --- particles ---

def dot_png(size):
    """A particle picture: a white dot, solid in the middle and fading to
    clear at its rim (the emitter's colours tint it)."""
    centre = (size - 1) / 2.0

    def pixel(x, y):
        d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5 / (size / 2.0)
        alpha = 0 if d >= 1 else int(255 * min(1.0, (1 - d) * 1.6))
        return (255, 255, 255, alpha)
    return png_bytes(size, size, pixel)


def write_dot_png(path, size=16):
    return write_bytes(path, dot_png(size))


def particle_emitter(texture, colour, speed, life, size, rate, gravity_y=0.0, spread=0.0, angle=90.0,
                     angle_var=15.0, end_size=None, colour_var=(0, 0, 0, 0), duration=-1.0, additive=False,
                     end_alpha=0.0, spread_y=4.0, position_type=0):
    """The property list of a particle emitter in the keys the engine reads:
    colour (r, g, b, a) 0 to 255 at birth, fading to end_alpha; sizes in
    points; rate particles a second, each living life seconds."""
    r, g, b, a = colour
    vr, vg, vb, va = colour_var
    return {
        "maxParticles": int(rate * life * 1.25) + 4, "duration": float(duration), "emitterType": 0,
        "particleLifespan": float(life), "particleLifespanVariance": life / 4.0,
        "emissionRate": float(rate), "angle": float(angle), "angleVariance": float(angle_var),
        "speed": float(speed), "speedVariance": speed / 4.0,
        "gravityx": 0.0, "gravityy": float(gravity_y),
        "sourcePositionVariancex": float(spread), "sourcePositionVariancey": float(spread_y),
        "startParticleSize": float(size),
        "finishParticleSize": float(size) * 1.6 if end_size is None else float(end_size),
        "startColorRed": r / 255.0, "startColorGreen": g / 255.0, "startColorBlue": b / 255.0,
        "startColorAlpha": a / 255.0,
        "startColorVarianceRed": vr / 255.0, "startColorVarianceGreen": vg / 255.0,
        "startColorVarianceBlue": vb / 255.0, "startColorVarianceAlpha": va / 255.0,
        "finishColorRed": r / 255.0, "finishColorGreen": g / 255.0, "finishColorBlue": b / 255.0,
        "finishColorAlpha": end_alpha / 255.0,
        "blendFuncSource": 770, "blendFuncDestination": 1 if additive else 771,
        "positionType": position_type, "textureFileName": texture,
    }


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


def merge_plist(path, own_key, entries):
    """Writes entries into the dictionary at path; its keys that own_key (a
    compiled pattern) matches are this writer's and are replaced, the other
    writers' keys stay as they are."""
    kept = {}
    if os.path.exists(path):
        with open(path, "rb") as f:
            kept = {k: v for k, v in plistlib.load(f).items() if not own_key.match(k)}
    kept.update(entries)
    return write_plist(path, {k: kept[k] for k in sorted(kept)})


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
_SMALL_GLYPHS = {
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
    return pixels_png(width, height, _named_pixels(width, height, rgba, text, border, band))


def part_png(width, height, region, rgba, text):
    """A see-through picture of width x height with one named part: the box
    region = (left, top, width, height) in the colour, framed and named. Parts
    of one dish drawn over each other on the same spot each keep their place."""
    left, top, w, h = region
    part = _named_pixels(w, h, rgba, text, True, None)
    pixels = bytearray(bytes((255, 255, 255, 0)) * (width * height))
    for y in range(h):
        if 0 <= top + y < height:
            for x in range(w):
                if 0 <= left + x < width:
                    at, src = ((top + y) * width + left + x) * 4, (y * w + x) * 4
                    pixels[at:at + 4] = part[src:src + 4]
    return pixels_png(width, height, pixels)


def write_part_png(path, width, height, region, rgba, text):
    return write_bytes(path, part_png(width, height, region, rgba, text))


def framed_png(width, height, rgba, text, rim=3, strip=16):
    """A see-through picture with a rim in the colour and its name on a strip
    along its top: a glass or a frame whose content shows through."""
    pixels = bytearray(bytes((255, 255, 255, 0)) * (width * height))
    solid = bytes(_rgba(rgba))
    for y in range(height):
        for x in range(width):
            if x < rim or x >= width - rim or y < rim or y >= height - rim:
                at = (y * width + x) * 4
                pixels[at:at + 4] = solid
    label = _named_pixels(width, strip, rgba, text, True, None)
    pixels[:len(label)] = label
    return pixels_png(width, height, pixels)


def write_framed_png(path, width, height, rgba, text):
    return write_bytes(path, framed_png(width, height, rgba, text))


def _named_pixels(width, height, rgba, text, border, band):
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
    label = "".join(ch for ch in text.upper() if ch in _SMALL_GLYPHS)
    if label:
        # Small, in the top left corner (of the band), so that what the game
        # puts on the picture stays readable.
        room = height - band[0] if band else height
        scale = max(1, min((width - 4) // (4 * len(label)), (room - 4) // 6, 3))
        left = 2
        text_top = (band[0] if band else 0) + 2
        for n, ch in enumerate(label):
            glyph = _SMALL_GLYPHS[ch]
            for gy in range(5):
                for gx in range(3):
                    if glyph[gy * 3 + gx] == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                put(left + (4 * n + gx) * scale + sx, text_top + gy * scale + sy, ink)
    return pixels


def write_named_png(path, width, height, rgba, text=None, border=True, band=None):
    """A named placeholder; the name defaults to the file's base name."""
    if text is None:
        text = os.path.splitext(os.path.basename(path))[0]
    return write_bytes(path, named_png(width, height, rgba, text, border, band))


def colour_of(name):
    """A steady colour per name, so placeholders can be told apart."""
    h = zlib.crc32(name.encode("utf-8"))
    return (64 + h % 160, 64 + (h >> 8) % 160, 64 + (h >> 16) % 160, 255)


def assets_root():
    """The assets folder named on the command line, else the repository's."""
    if len(sys.argv) > 1:
        return sys.argv[1]
    return os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")


def write_studios(root, studio):
    """Writes each (file, build) pair; build gives (tree, animations, duration)."""
    for name, build in studio:
        tree, animations, duration = build()
        write_studio(os.path.join(root, name), tree, animations, duration=duration)


# --- tutorial texts ---

# The in-level tutorials' key prefixes by text column: "en_" English, none for
# both Chinese scripts, "Jp_", "Ko_", "De_".
TEACH_PREFIXES = [("en_", 0), ("", 1), ("Jp_", 2), ("Ko_", 3), ("De_", 4)]


def teach_dictionary(path, map_number, texts):
    """The tutorial dictionary at path with map_number's texts, keys
    "Scene_<map>_Teach_ID_<text>_<step>" after each prefix, from texts
    {(text, step): [English, Chinese, Japanese, Korean, German]}; the other
    maps' texts already in the file stay as they are."""
    own = re.compile(r"^(en_|Jp_|Ko_|De_)?Scene_%d_Teach_ID_\d+_\d+$" % map_number)
    entries = {}
    if os.path.exists(path):
        with open(path, "rb") as f:
            entries = {k: v for k, v in plistlib.load(f).items() if not own.match(k)}
    for (text_id, step), row in sorted(texts.items()):
        for prefix, n in TEACH_PREFIXES:
            entries["%sScene_%d_Teach_ID_%d_%d" % (prefix, map_number, text_id, step)] = row[n]
    return {k: entries[k] for k in sorted(entries)}


def write_teach_texts(root, map_number, texts):
    """Merges a map's tutorial texts into "GameFonts/GameTeach.xml"."""
    path = os.path.join(root, "GameFonts/GameTeach.xml")
    return write_plist(path, teach_dictionary(path, map_number, texts))
