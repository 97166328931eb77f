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
