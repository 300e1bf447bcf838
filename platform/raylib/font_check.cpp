// Structural check of a TrueType file before stb_truetype reads it.
//
// stb_truetype trusts the offsets, counts and glyph data of the file it is
// given; a truncated or hostile font makes it read out of bounds or recurse
// without end. This check proves, before the font is used, that everything
// stb_truetype will read lies inside the file: the table directory, the tables
// it needs, every cmap subtable it may pick, the glyph locations, every simple
// glyph's points and every composite glyph's components (no cycles, bounded
// depth).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace rlx {

namespace {

struct Reader {
    const unsigned char* data;
    size_t size;
    bool has(size_t off, size_t n) const { return off <= size && n <= size - off; }
    uint16_t u16(size_t off) const { return (uint16_t)(data[off] << 8 | data[off + 1]); }
    int16_t s16(size_t off) const { return (int16_t)u16(off); }
    uint32_t u32(size_t off) const {
        return (uint32_t)data[off] << 24 | (uint32_t)data[off + 1] << 16 | (uint32_t)data[off + 2] << 8 | data[off + 3];
    }
};

struct Table {
    size_t off = 0, len = 0;
    bool found = false;
};

bool fail(std::string& why, const char* text) {
    why = text;
    return false;
}

// cmap subtable at `off` (absolute), limited to the end of the cmap table.
bool checkSubtable(const Reader& r, size_t off, size_t cmapEnd, std::string& why) {
    if (!r.has(off, 4) || off + 4 > cmapEnd) return fail(why, "cmap subtable outside the file");
    uint16_t format = r.u16(off);
    size_t avail = cmapEnd - off;
    switch (format) {
    case 0:
        if (avail < 6 + 256) return fail(why, "cmap format 0 truncated");
        return true;
    case 4: {
        if (avail < 14) return fail(why, "cmap format 4 truncated");
        size_t len = r.u16(off + 2);
        if (len > avail || len < 14) return fail(why, "cmap format 4 length out of range");
        uint16_t segX2 = r.u16(off + 6);
        if (segX2 == 0 || segX2 % 2) return fail(why, "cmap format 4 bad segment count");
        // The binary search of the reader follows these three fields: they
        // must be the canonical values for the segment count.
        uint16_t seg = segX2 / 2, pow = 1, sel = 0;
        while (pow * 2 <= seg) { pow *= 2; ++sel; }
        if (r.u16(off + 8) != pow * 2 || r.u16(off + 10) != sel || r.u16(off + 12) != segX2 - pow * 2)
            return fail(why, "cmap format 4 search fields inconsistent");
        size_t ends = off + 14, starts = ends + segX2 + 2, deltas = starts + segX2, ranges = deltas + segX2;
        size_t tableEnd = off + len;
        if (ranges + segX2 > tableEnd) return fail(why, "cmap format 4 segments truncated");
        for (uint16_t i = 0; i < seg; ++i) {
            uint16_t end = r.u16(ends + 2 * i), start = r.u16(starts + 2 * i);
            uint16_t rangeOff = r.u16(ranges + 2 * i);
            if (start > end) continue;
            if (rangeOff == 0) continue;
            size_t first = ranges + 2 * i + rangeOff;
            size_t last = first + 2 * (size_t)(end - start);
            if (last + 2 > tableEnd) return fail(why, "cmap format 4 glyph array outside the table");
        }
        return true;
    }
    case 6: {
        if (avail < 10) return fail(why, "cmap format 6 truncated");
        size_t count = r.u16(off + 8);
        if (10 + 2 * count > avail) return fail(why, "cmap format 6 truncated");
        return true;
    }
    case 12:
    case 13: {
        if (avail < 16) return fail(why, "cmap format 12 truncated");
        uint64_t groups = r.u32(off + 12);
        if (16 + 12 * groups > avail) return fail(why, "cmap format 12 groups outside the table");
        return true;
    }
    default:
        return true;  // formats the reader does not use: it maps nothing through them
    }
}

bool checkCmap(const Reader& r, const Table& cmap, std::string& why) {
    if (cmap.len < 4) return fail(why, "cmap too short");
    size_t end = cmap.off + cmap.len;
    uint16_t n = r.u16(cmap.off + 2);
    if (4 + 8 * (size_t)n > cmap.len) return fail(why, "cmap encoding records truncated");
    bool any = false;
    for (uint16_t i = 0; i < n; ++i) {
        size_t rec = cmap.off + 4 + 8 * (size_t)i;
        uint16_t platform = r.u16(rec), encoding = r.u16(rec + 2);
        bool used = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!used) continue;
        if (!checkSubtable(r, cmap.off + r.u32(rec + 4), end, why)) return false;
        any = true;
    }
    if (!any) return fail(why, "no Unicode character map");
    return true;
}

// Simple glyph: contours, instructions, flags and coordinates within [g, end).
bool checkSimpleGlyph(const Reader& r, size_t g, size_t end, int contours, std::string& why) {
    size_t p = g + 10;
    if (p + 2 * (size_t)contours + 2 > end) return fail(why, "glyph contours truncated");
    int points = 0, prev = -1;
    for (int c = 0; c < contours; ++c) {
        int e = r.u16(p + 2 * c);
        if (e <= prev) return fail(why, "glyph contour ends out of order");
        prev = e;
    }
    points = contours ? prev + 1 : 0;
    p += 2 * (size_t)contours;
    size_t ins = r.u16(p);
    p += 2 + ins;
    if (p > end) return fail(why, "glyph instructions truncated");
    size_t xBytes = 0, yBytes = 0;
    for (int i = 0; i < points;) {
        if (p >= end) return fail(why, "glyph flags truncated");
        uint8_t f = r.data[p++];
        int repeat = 1;
        if (f & 8) {
            if (p >= end) return fail(why, "glyph flags truncated");
            repeat += r.data[p++];
        }
        size_t xs = (f & 2) ? 1 : (f & 16) ? 0 : 2;
        size_t ys = (f & 4) ? 1 : (f & 32) ? 0 : 2;
        xBytes += xs * repeat;
        yBytes += ys * repeat;
        i += repeat;
    }
    if (p + xBytes + yBytes > end) return fail(why, "glyph coordinates truncated");
    return true;
}

} // namespace

// True when stb_truetype can read the font at offset 0 without leaving the
// data; otherwise `why` says what is wrong.
bool ttfCheck(const unsigned char* data, size_t size, std::string& why) {
    Reader r{data, size};
    if (!data || size < 12) return fail(why, "file too short");
    uint32_t version = r.u32(0);
    if (version != 0x00010000 && version != 0x74727565 /* "true" */)
        return fail(why, "not a TrueType outline font");
    uint16_t numTables = r.u16(4);
    if (!r.has(12, 16 * (size_t)numTables)) return fail(why, "table directory truncated");
    Table cmap, head, hhea, hmtx, loca, glyf, maxp;
    struct Want { const char* tag; Table* t; } wants[] = {
        {"cmap", &cmap}, {"head", &head}, {"hhea", &hhea}, {"hmtx", &hmtx},
        {"loca", &loca}, {"glyf", &glyf}, {"maxp", &maxp},
    };
    for (uint16_t i = 0; i < numTables; ++i) {
        size_t rec = 12 + 16 * (size_t)i;
        size_t off = r.u32(rec + 8), len = r.u32(rec + 12);
        // Every table must lie inside the file, not only those read here.
        if (!r.has(off, len)) return fail(why, "table outside the file");
        for (Want& w : wants)
            if (!std::memcmp(data + rec, w.tag, 4)) {
                w.t->off = off;
                w.t->len = len;
                w.t->found = true;
            }
    }
    for (Want& w : wants)
        if (!w.t->found) return fail(why, "a required table is missing");
    if (head.len < 54 || hhea.len < 36 || maxp.len < 6) return fail(why, "header tables too short");

    int numGlyphs = r.u16(maxp.off + 4);
    int locFormat = r.u16(head.off + 50);
    if (numGlyphs == 0) return fail(why, "font has no glyphs");
    if (locFormat > 1) return fail(why, "bad glyph location format");
    size_t entry = locFormat ? 4 : 2;
    if ((size_t)(numGlyphs + 1) * entry > loca.len) return fail(why, "glyph locations truncated");
    int hMetrics = r.u16(hhea.off + 34);
    if (hMetrics == 0) return fail(why, "no horizontal metrics");
    size_t needHmtx = 4 * (size_t)hMetrics + (numGlyphs > hMetrics ? 2 * (size_t)(numGlyphs - hMetrics) : 0);
    if (needHmtx > hmtx.len) return fail(why, "horizontal metrics truncated");
    if (!checkCmap(r, cmap, why)) return false;

    // Glyphs: bounds, simple glyph contents, composite references.
    std::vector<std::vector<uint16_t>> children(numGlyphs);
    for (int gi = 0; gi < numGlyphs; ++gi) {
        size_t a = locFormat ? r.u32(loca.off + 4 * (size_t)gi) : 2 * (size_t)r.u16(loca.off + 2 * (size_t)gi);
        size_t b = locFormat ? r.u32(loca.off + 4 * (size_t)gi + 4) : 2 * (size_t)r.u16(loca.off + 2 * (size_t)gi + 2);
        if (a > b || b > glyf.len) return fail(why, "glyph location outside the glyph table");
        if (a == b) continue;
        size_t g = glyf.off + a, end = glyf.off + b;
        if (b - a < 10) return fail(why, "glyph header truncated");
        int contours = r.s16(g);
        if (contours >= 0) {
            if (!checkSimpleGlyph(r, g, end, contours, why)) return false;
            continue;
        }
        size_t p = g + 10;
        for (;;) {
            if (p + 4 > end) return fail(why, "composite glyph truncated");
            uint16_t flags = r.u16(p), child = r.u16(p + 2);
            p += 4;
            if (child >= numGlyphs || child == gi) return fail(why, "composite glyph refers to a bad glyph");
            children[gi].push_back(child);
            p += (flags & 1) ? 4 : 2;
            if (flags & 8) p += 2;
            else if (flags & 0x40) p += 4;
            else if (flags & 0x80) p += 8;
            if (p > end) return fail(why, "composite glyph truncated");
            if (!(flags & 0x20)) break;
        }
    }
    // Composite depth: no cycles and at most 16 levels. depth[g] is computed
    // iteratively; 0 = not yet, -1 = on the current path.
    std::vector<int> depth(numGlyphs, 0);
    for (int root = 0; root < numGlyphs; ++root) {
        if (depth[root] || children[root].empty()) continue;
        std::vector<std::pair<int, size_t>> stack{{root, 0}};
        depth[root] = -1;
        while (!stack.empty()) {
            auto& [g, next] = stack.back();
            if (next < children[g].size()) {
                int c = children[g][next++];
                if (depth[c] == -1) return fail(why, "composite glyphs refer to each other in a cycle");
                if (depth[c] == 0 && !children[c].empty()) {
                    if (stack.size() >= 16) return fail(why, "composite glyphs nested too deep");
                    depth[c] = -1;
                    stack.push_back({c, 0});
                }
                continue;
            }
            int d = 1;
            for (int c : children[g]) d = std::max(d, (depth[c] > 0 ? depth[c] : 0) + 1);
            if (d > 16) return fail(why, "composite glyphs nested too deep");
            depth[g] = d;
            stack.pop_back();
        }
    }
    return true;
}

} // namespace rlx
