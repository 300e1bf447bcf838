// Structural check of a TrueType file before FreeType reads it.
//
// FreeType reads hostile fonts safely, but it and the check disagree on what
// a table directory means when a tag appears twice (one keeps the first
// record, another the last), and a font that two readers see differently is
// refused rather than guessed at. The check accepts a single TrueType font
// (outlines in 'glyf', no collection, no CFF) whose table directory lies in
// the file, whose every table lies in the file, whose tags are each listed
// once and which has the tables a font needs to be drawn; the glyphs
// themselves are FreeType's to check as it loads them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace rlx {

namespace {

uint16_t be16(const unsigned char* p) { return (uint16_t)(p[0] << 8 | p[1]); }
uint32_t be32(const unsigned char* p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }

bool fail(std::string& why, const char* text) {
    why = text;
    return false;
}

} // namespace

// True when the font's table directory is sound (see above); otherwise `why`
// says what is wrong.
bool ttfCheck(const unsigned char* data, size_t size, std::string& why) {
    if (!data || size < 12) return fail(why, "file too short");
    uint32_t version = be32(data);
    if (version != 0x00010000 && version != 0x74727565 /* "true" */)
        return fail(why, "not a TrueType outline font");
    size_t numTables = be16(data + 4);
    if (12 + 16 * numTables > size) return fail(why, "table directory truncated");
    std::vector<uint32_t> tags(numTables);
    for (size_t i = 0; i < numTables; ++i) {
        const unsigned char* rec = data + 12 + 16 * i;
        size_t off = be32(rec + 8), len = be32(rec + 12);
        if (off > size || len > size - off) return fail(why, "table outside the file");
        tags[i] = be32(rec);
    }
    std::sort(tags.begin(), tags.end());
    if (std::adjacent_find(tags.begin(), tags.end()) != tags.end()) return fail(why, "a table is listed twice");
    for (const char* tag : {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"})
        if (!std::binary_search(tags.begin(), tags.end(), be32((const unsigned char*)tag)))
            return fail(why, "a required table is missing");
    return true;
}

} // namespace rlx
