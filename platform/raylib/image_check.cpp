// Header walks of the picture formats stb_image decodes here (BMP, TGA, GIF).
//
// stb_image believes what a header says: it allocates the picture a header
// declares and reads past the end of short data as zeros, so an 18-byte TGA
// header becomes a 16384 x 16384 picture. Before stb_image sees a file, these
// walks check that its dimensions are within what the game loads, that its bit
// depth and palette are of a kind stb_image reads, and that the bytes present
// can hold the palette and, for uncompressed pixels, every row; compressed
// pixels must at least have the packets their size needs (TGA) or a complete
// first image (GIF).
#include <cstdint>
#include <string>

#include "platform/raylib/internal.h"

namespace rlx {

namespace {

uint16_t le16(const unsigned char* p) { return (uint16_t)(p[0] | p[1] << 8); }
uint32_t le32(const unsigned char* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24; }

bool fail(std::string& why, const char* text) {
    why = text;
    return false;
}

bool sizeChecked(long long width, long long height, std::string& why) {
    if (imageSizeAllowed(width, height)) return true;
    why = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " refused (at most " +
          std::to_string(MAX_FILE_IMAGE_SIDE) + " a side)";
    return false;
}

// Skips GIF data sub-blocks (a length byte, then that many bytes) up to the
// empty block that ends them; false when the data ends first.
bool skipSubBlocks(const unsigned char* p, size_t n, size_t& pos) {
    for (;;) {
        if (pos >= n) return false;
        size_t len = p[pos++];
        if (len == 0) return true;
        if (len > n - pos) return false;
        pos += len;
    }
}

} // namespace

bool imageSizeAllowed(long long width, long long height) {
    return width >= 1 && height >= 1 && width <= MAX_FILE_IMAGE_SIDE && height <= MAX_FILE_IMAGE_SIDE &&
           width * height <= MAX_FILE_IMAGE_PIXELS;
}

bool bmpCheck(const unsigned char* p, size_t n, std::string& why) {
    if (n < 18 || p[0] != 'B' || p[1] != 'M') return fail(why, "not a BMP file");
    size_t offset = le32(p + 10), header = le32(p + 14);
    if (header != 12 && header != 40 && header != 56 && header != 108 && header != 124)
        return fail(why, "BMP header of an unknown size");
    if (n < 14 + header) return fail(why, "BMP header truncated");
    long long width, height;
    unsigned planes, bits, compression = 0, colorsUsed = 0;
    size_t entryBytes = 4;
    if (header == 12) {
        width = le16(p + 18);
        height = (int16_t)le16(p + 20);
        planes = le16(p + 22);
        bits = le16(p + 24);
        entryBytes = 3;
    } else {
        width = (int32_t)le32(p + 18);
        height = (int32_t)le32(p + 22);
        planes = le16(p + 26);
        bits = le16(p + 28);
        compression = le32(p + 30);
        colorsUsed = le32(p + 46);
    }
    if (planes != 1) return fail(why, "BMP with more than one plane");
    if (height < 0) height = -height;  // rows stored from the top
    if (!sizeChecked(width, height, why)) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fail(why, "BMP bit depth not supported");
    bool masks = compression == 3;
    if (compression != 0 && !(masks && (bits == 16 || bits == 32))) return fail(why, "BMP compression not supported");
    // The three colour masks follow a 40-byte header; larger headers hold them.
    size_t palette = 14 + header + (masks && header == 40 ? 12 : 0);
    if (palette > n || offset < palette) return fail(why, "BMP pixels overlap the header");
    if (bits <= 8) {
        size_t colors = 1u << bits;
        if (colorsUsed > colors) return fail(why, "BMP palette larger than its bit depth allows");
        if (colorsUsed) colors = colorsUsed;
        if (offset - palette < colors * entryBytes) return fail(why, "BMP palette truncated");
    }
    // Rows are padded to four bytes; the last may lack its padding.
    size_t rowBytes = ((size_t)width * bits + 31) / 32 * 4;
    size_t lastRow = ((size_t)width * bits + 7) / 8;
    if (offset > n || n - offset < rowBytes * (size_t)(height - 1) + lastRow) return fail(why, "BMP pixels truncated");
    return true;
}

bool tgaCheck(const unsigned char* p, size_t n, std::string& why) {
    if (n < 18) return fail(why, "not a TGA file");
    unsigned idLength = p[0], mapType = p[1], type = p[2];
    unsigned mapFirst = le16(p + 3), mapLength = le16(p + 5), mapBits = p[7];
    long long width = le16(p + 12), height = le16(p + 14);
    unsigned bits = p[16];
    bool indexed = type == 1 || type == 9;
    bool rle = type >= 9;
    if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11)
        return fail(why, "not a TGA file");
    if (mapType > 1 || (mapType == 1) != indexed) return fail(why, "TGA colour map inconsistent with its type");
    auto depthOk = [](unsigned b) { return b == 8 || b == 15 || b == 16 || b == 24 || b == 32; };
    if (indexed ? (bits != 8 && bits != 16) || mapLength == 0 || !depthOk(mapBits) : !depthOk(bits))
        return fail(why, "TGA bit depth not supported");
    if (!sizeChecked(width, height, why)) return false;
    // The decoder skips mapFirst bytes before the colour map's entries.
    size_t pos = 18 + (size_t)idLength;
    if (indexed) pos += mapFirst + (size_t)mapLength * ((mapBits + 7) / 8);
    if (pos > n) return fail(why, "TGA colour map truncated");
    size_t pixelBytes = (bits + 7) / 8, pixels = (size_t)width * height, left = n - pos;
    if (!rle && left < pixels * pixelBytes) return fail(why, "TGA pixels truncated");
    // A run-length packet is a header byte and at least one pixel, for at most 128 pixels.
    if (rle && left < (pixels + 127) / 128 * (1 + pixelBytes)) return fail(why, "TGA pixels truncated");
    return true;
}

bool gifCheck(const unsigned char* p, size_t n, std::string& why) {
    if (n < 13 || (std::string((const char*)p, 6) != "GIF87a" && std::string((const char*)p, 6) != "GIF89a"))
        return fail(why, "not a GIF file");
    long long width = le16(p + 6), height = le16(p + 8);
    if (!sizeChecked(width, height, why)) return false;
    size_t pos = 13;
    bool globalTable = p[10] & 0x80;
    if (globalTable) pos += 3 * ((size_t)2 << (p[10] & 7));
    if (pos > n) return fail(why, "GIF colour table truncated");
    for (;;) {
        if (pos >= n) return fail(why, "GIF without a picture");
        unsigned char block = p[pos++];
        if (block == 0x21) {  // extension: a label, then sub-blocks
            if (pos >= n) return fail(why, "GIF extension truncated");
            ++pos;
            if (!skipSubBlocks(p, n, pos)) return fail(why, "GIF extension truncated");
            continue;
        }
        if (block != 0x2C) return fail(why, "GIF without a picture");
        if (n - pos < 9) return fail(why, "GIF picture header truncated");
        long long x = le16(p + pos), y = le16(p + pos + 2), w = le16(p + pos + 4), h = le16(p + pos + 6);
        unsigned char flags = p[pos + 8];
        pos += 9;
        if (w < 1 || h < 1 || x + w > width || y + h > height) return fail(why, "GIF picture outside its screen");
        if (flags & 0x80) pos += 3 * ((size_t)2 << (flags & 7));
        else if (!globalTable) return fail(why, "GIF without a colour table");
        if (pos >= n) return fail(why, "GIF picture truncated");
        unsigned codeSize = p[pos++];
        if (codeSize < 1 || codeSize > 11) return fail(why, "GIF code size out of range");
        if (!skipSubBlocks(p, n, pos)) return fail(why, "GIF picture truncated");
        return true;
    }
}

} // namespace rlx
