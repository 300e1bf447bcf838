#!/usr/bin/env python3
"""Writes the platform layer's test files: small, valid files of every format
the layer reads (the fuzz targets' seeds) and hostile files that once crashed
a decoder or allocated gigabytes (kept as regression files).

    python3 tools/platform/make_test_files.py

writes tests/platform/data/seeds/ and tests/platform/data/hostile/. Standard
library only; the same run writes the same bytes. tone.ogg and tone.mp3 in
tests/platform/data were encoded apart (see the audio test) and serve as seeds
too.
"""
import math
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DATA = os.path.join(ROOT, "tests", "platform", "data")


def write(folder, name, data):
    path = os.path.join(DATA, folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def picture(w, h):
    """RGBA rows of a small test picture: gradients, a disc, a transparent corner."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            inside = (x - w / 2) ** 2 + (y - h / 2) ** 2 < (w / 3) ** 2
            a = 0 if x < 3 and y < 3 else 255
            row.append((255 if inside else x * 255 // w, y * 255 // h, 128, a))
        rows.append(row)
    return rows


# --- PNG ---------------------------------------------------------------------

def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(w, h, rows, depth=8, color=6, raw=None):
    ihdr = struct.pack(">IIBBBBB", w, h, depth, color, 0, 0, 0)
    if raw is None:
        raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", zlib.compress(raw, 9)) +
            png_chunk(b"IEND", b""))


# --- BMP, TGA ----------------------------------------------------------------

def bmp24(w, h, rows):
    stride = (w * 3 + 3) // 4 * 4
    pixels = b""
    for row in reversed(rows):
        line = bytes(c for (r, g, b, a) in row for c in (b, g, r))
        pixels += line + b"\0" * (stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 54) + header + pixels


def bmp8(w, h):
    palette = b"".join(bytes((i, 255 - i, (i * 7) & 255, 0)) for i in range(256))
    stride = (w + 3) // 4 * 4
    pixels = b"".join(bytes(((x * 16 + y) & 255) for x in range(w)) + b"\0" * (stride - w) for y in range(h))
    header = struct.pack("<IiiHHIIiiII", 40, w, -h, 1, 8, 0, len(pixels), 0, 0, 256, 0)
    offset = 14 + 40 + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + palette + pixels


def tga(w, h, rows, rle):
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10 if rle else 2, 0, 0, 0, 0, 0, w, h, 32, 8 | 0x20)
    body = b""
    for row in rows:
        px = [bytes((b, g, r, a)) for (r, g, b, a) in row]
        if not rle:
            body += b"".join(px)
            continue
        i = 0
        while i < len(px):  # runs of equal pixels as run packets, the rest one raw pixel at a time
            n = 1
            while i + n < len(px) and n < 128 and px[i + n] == px[i]:
                n += 1
            body += bytes((0x80 | (n - 1),)) + px[i] if n > 1 else b"\0" + px[i]
            i += n
    return header + body


# --- GIF ---------------------------------------------------------------------

def gif(w, h):
    """A 16-colour GIF whose LZW stream sends a clear code before each pixel
    run that would grow the code width (simple and valid)."""
    palette = b"".join(bytes((i * 17, 255 - i * 17, (i * 50) & 255)) for i in range(16))
    indices = [((x // 2) + (y // 3)) % 16 for y in range(h) for x in range(w)]
    min_size = 4
    clear, end = 1 << min_size, (1 << min_size) + 1
    codes, width = [], min_size + 1
    for k, v in enumerate(indices):
        if k % 8 == 0:
            codes.append(clear)  # no dictionary growth past 5-bit codes
        codes.append(v)
    codes.append(end)
    bits, nbits, out = 0, 0, bytearray()
    for c in codes:
        bits |= c << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 255)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 255)
    blocks = b"".join(bytes((len(out[i:i + 255]),)) + bytes(out[i:i + 255]) for i in range(0, len(out), 255)) + b"\0"
    screen = b"GIF89a" + struct.pack("<HHBBB", w, h, 0x80 | 0x30 | 3, 0, 0) + palette
    control = b"\x21\xf9\x04\x01\x00\x00\x05\x00"  # graphic control: colour 5 is transparent
    return screen + control + b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0) + bytes((min_size,)) + blocks + b"\x3b"


# --- JPEG --------------------------------------------------------------------

DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]  # the standard luminance DC table
DC_VALS = list(range(12))
AC_BITS = [1] + [0] * 15  # one code: end of block (these pictures carry only their DC terms)
AC_VALS = [0]


def huffman_codes(bits, vals):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[vals[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def segment(marker, body):
    return bytes((0xFF, marker)) + struct.pack(">H", len(body) + 2) + body


def jpeg_headers(w, h, components=3):
    dqt = segment(0xDB, b"\0" + bytes([16] * 64))
    sof = segment(0xC0, struct.pack(">BHHB", 8, h, w, components) +
                  b"".join(bytes((i + 1, 0x11, 0)) for i in range(components)))
    dht = segment(0xC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALS) + b"\x10" + bytes(AC_BITS) + bytes(AC_VALS))
    sos = segment(0xDA, bytes((components,)) + b"".join(bytes((i + 1, 0)) for i in range(components)) + b"\x00\x3f\x00")
    return b"\xff\xd8" + dqt + sof + dht + sos


def jpeg(w, h, rows):
    """Baseline YCbCr, no subsampling; each 8x8 block is coded as its mean."""
    dc, ac = huffman_codes(DC_BITS, DC_VALS), huffman_codes(AC_BITS, AC_VALS)
    bits, nbits, out = 0, 0, bytearray()

    def put(value, length):
        nonlocal bits, nbits
        bits = (bits << length) | value
        nbits += length
        while nbits >= 8:
            byte = (bits >> (nbits - 8)) & 255
            out.append(byte)
            if byte == 0xFF:
                out.append(0)
            nbits -= 8

    previous = [0, 0, 0]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            sums = [0.0, 0.0, 0.0]
            for y in range(by, by + 8):
                for x in range(bx, bx + 8):
                    r, g, b, _ = rows[min(y, h - 1)][min(x, w - 1)]
                    sums[0] += 0.299 * r + 0.587 * g + 0.114 * b
                    sums[1] += -0.1687 * r - 0.3313 * g + 0.5 * b + 128
                    sums[2] += 0.5 * r - 0.4187 * g - 0.0813 * b + 128
            for c in range(3):
                value = round(8 * (sums[c] / 64 - 128) / 16)
                diff, previous[c] = value - previous[c], value
                size = abs(diff).bit_length()
                put(*dc[size])
                if size:
                    put(diff if diff > 0 else diff + (1 << size) - 1, size)
                put(*ac[0])
    if nbits:
        put((1 << (8 - nbits)) - 1, 8 - nbits)
    return jpeg_headers(w, h) + bytes(out) + b"\xff\xd9"


# --- WAV, FLAC ---------------------------------------------------------------

def tone(n, rate, freq=440.0, level=12000):
    return [int(level * math.sin(2 * math.pi * freq * i / rate)) for i in range(n)]


def wav(samples, rate, channels):
    data = struct.pack("<%dh" % len(samples), *samples)
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * channels * 2, channels * 2, 16)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + 16 + 8 + len(data)) + b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt +
            b"data" + struct.pack("<I", len(data)) + data)


def crc(data, bits, poly):
    """CRC of `bits` bits, most significant bit first, starting from 0 (FLAC's CRC-8 and CRC-16, Ogg's CRC-32)."""
    top, mask, value = 1 << (bits - 1), (1 << bits) - 1, 0
    for byte in data:
        value ^= byte << (bits - 8)
        for _ in range(8):
            value = ((value << 1) ^ poly) & mask if value & top else (value << 1) & mask
    return value


def flac(samples, rate, block=1024):
    """16-bit mono FLAC: verbatim subframes, a constant one for silent blocks."""
    total = len(samples)
    info = struct.pack(">HH", block, block) + b"\0\0\0\0\0\0"
    packed = (rate << 44) | (0 << 41) | (15 << 36) | total  # rate, channels - 1, bits - 1, samples
    info += packed.to_bytes(8, "big") + b"\0" * 16
    out = b"fLaC" + bytes((0x80,)) + len(info).to_bytes(3, "big") + info
    for number, start in enumerate(range(0, total, block)):
        part = samples[start:start + block]
        # Block size written after the header (16 bits), rate from the stream information, mono, 16 bits.
        header = bytes((0xFF, 0xF8, 0x70, 0x08, number)) + struct.pack(">H", len(part) - 1)
        header += bytes((crc(header, 8, 0x07),))
        if all(s == part[0] for s in part):
            body = b"\x00" + struct.pack(">h", part[0])
        else:
            body = b"\x02" + struct.pack(">%dh" % len(part), *part)
        frame = header + body
        out += frame + struct.pack(">H", crc(frame, 16, 0x8005))
    return out


# --- TrueType ----------------------------------------------------------------

def ttf(duplicate_loca=False):
    """Three glyphs besides .notdef: A (triangle), B (square), C (A moved, a composite)."""
    def simple(points):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        g = struct.pack(">hhhhh", 1, min(xs), min(ys), max(xs), max(ys)) + struct.pack(">HH", len(points) - 1, 0)
        g += bytes([1] * len(points))
        px = py = 0
        for x, _ in points:
            g += struct.pack(">h", x - px)
            px = x
        for _, y in points:
            g += struct.pack(">h", y - py)
            py = y
        return g

    glyphs = [b"", simple([(50, 0), (350, 700), (650, 0)]), simple([(100, 0), (100, 600), (600, 600), (600, 0)]),
              struct.pack(">hhhhh", -1, 150, 0, 750, 700) + struct.pack(">HHhh", 0x0003, 1, 100, 0)]
    glyf, loca = b"", []
    for g in glyphs:
        loca.append(len(glyf) // 2)
        glyf += g + b"\0" * (len(g) % 2)
    loca.append(len(glyf) // 2)
    n = len(glyphs)
    tables = {
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0, 1000, 0, 0, 0, 0, 750, 700,
                             0, 8, 2, 0, 0),
        b"hhea": struct.pack(">Ihhh", 0x10000, 800, -200, 0) + struct.pack(">HhhhhhhhhhhhH", 700, 0, 0, 750, 1, 0, 0,
                                                                           0, 0, 0, 0, 0, n),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x10000, n, 16, 2, 16, 2, 2, 0, 0, 0, 0, 0, 0, 1, 1),
        b"hmtx": b"".join(struct.pack(">Hh", 700, lsb) for lsb in (0, 50, 100, 150)),  # left bearing = xMin
        b"loca": struct.pack(">%dH" % len(loca), *loca),
        b"glyf": glyf,
        # One Windows Unicode subtable of format 4: A..C to glyphs 1..3, then the closing segment.
        b"cmap": struct.pack(">HHHHI", 0, 1, 3, 1, 12) + struct.pack(">HHHHHHH", 4, 32, 0, 4, 4, 1, 0) +
            struct.pack(">HHHHHHHHH", 0x43, 0xFFFF, 0, 0x41, 0xFFFF, (1 - 0x41) & 0xFFFF, 1, 0, 0),
    }
    entries = sorted(tables.items())
    if duplicate_loca:
        # A second loca record ahead of the real one, pointing at bytes that
        # send every glyph far outside the glyph table.
        bogus = struct.pack(">%dH" % len(loca), *([0x7FFF] * len(loca)))
        entries.insert([t for t, _ in entries].index(b"loca"), (b"loca", bogus))
    count = len(entries)
    power = 1 << (count.bit_length() - 1)
    out = struct.pack(">IHHHH", 0x10000, count, power * 16, power.bit_length() - 1, count * 16 - power * 16)
    offset = 12 + 16 * count
    body = b""
    for tag, data in entries:
        padded = data + b"\0" * (-len(data) % 4)
        checksum = sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF
        out += tag + struct.pack(">III", checksum, offset + len(body), len(data))
        body += padded
    return out + body


# --- OGG ---------------------------------------------------------------------

def ogg_page(packet, sequence, flags):
    lacing = [255] * (len(packet) // 255) + [len(packet) % 255]
    header = b"OggS" + struct.pack("<BBqIIIB", 0, flags, 0, 0x5A52, sequence, 0, len(lacing)) + bytes(lacing)
    page = bytearray(header + packet)
    page[22:26] = struct.pack("<I", crc(bytes(page), 32, 0x04C11DB7))
    return bytes(page)


def ogg_comments(count, first_length):
    ident = b"\x01vorbis" + struct.pack("<IBIiiiBB", 0, 1, 22050, 0, 64000, 0, 0xB8, 1)
    comment = b"\x03vorbis" + struct.pack("<I", 6) + b"zorvan" + struct.pack("<I", count)
    if first_length is not None:
        comment += struct.pack("<I", first_length) + b"title=" + b"x" * 32
    comment += b"\x01"
    return ogg_page(ident, 0, 2) + ogg_page(comment, 1, 0)


def main():
    w, h = 24, 16
    rows = picture(w, h)
    gray = [[(v, v, v, 255) for (v, _, _, _) in row] for row in rows]
    seeds = {
        "picture.png": png(w, h, rows),
        "gray.png": png(w, h, None, 8, 0, b"".join(b"\0" + bytes(p[0] for p in row) for row in gray)),
        "picture.jpg": jpeg(w, h, rows),
        "picture.bmp": bmp24(w, h, rows),
        "palette.bmp": bmp8(w, h),
        "picture.tga": tga(w, h, rows, False),
        "runs.tga": tga(w, h, rows, True),
        "picture.gif": gif(w, h),
        "tone.wav": wav(tone(2000, 22050), 22050, 1),
        "stereo.wav": wav([s for v in tone(1000, 44100) for s in (v, -v)], 44100, 2),
        "tone.flac": flac(tone(3000, 22050) + [0] * 1024, 22050),
        "glyphs.ttf": ttf(),
    }
    for name, data in seeds.items():
        write("seeds", name, data)

    huge = 16384
    dht = b"\xff\xc4" + struct.pack(">H", 2 + 1 + 16 + 2040) + b"\x00" + bytes([255] * 8 + [0] * 8) + bytes(
        i & 255 for i in range(2040))
    hostile = {
        # A Huffman table declaring 2,040 codes where a table holds 256.
        "huffman_2040_codes.jpg": b"\xff\xd8" + dht + b"\xff\xd9",
        # Comment headers whose counts do not fit their packet.
        "comment_count.ogg": ogg_comments(0x7FFFFFF0, None),
        "comment_length.ogg": ogg_comments(1, 0x76000000),
        # Two 'loca' tables: the first read would send glyphs outside the data.
        "two_loca.ttf": ttf(duplicate_loca=True),
        # Headers alone declaring 16384 x 16384 pixels.
        "header_only.gif": b"GIF89a" + struct.pack("<HHBBB", huge, huge, 0, 0, 0),
        "header_only.bmp": b"BM" + struct.pack("<IHHI", 54, 0, 0, 54) + struct.pack(
            "<IiiHHIIiiII", 40, huge, huge, 1, 24, 0, 0, 0, 0, 0, 0),
        "header_only.tga": struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, huge, huge, 32, 8),
        "header_only.jpg": jpeg_headers(huge, huge) + b"\xff\xd9",
        "zeros.png": png(huge, huge, None, 8, 6, bytes(1 << 20)),
    }
    for name, data in hostile.items():
        write("hostile", name, data)
    print("wrote %d seeds and %d hostile files under %s" % (len(seeds), len(hostile), os.path.normpath(DATA)))


if __name__ == "__main__":
    sys.exit(main())
