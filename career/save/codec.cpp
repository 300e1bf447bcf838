// The save's packed and plain encodings: varints, zigzag words, zero runs,
// counts and strings. The templates of codec.h build on these.
#include "career/save/codec.h"

#include <climits>

namespace {

// A varint written into `p`, which has room for ten bytes; returns the end.
inline unsigned char* putVarint(unsigned char* p, uint64_t v) {
    while (v >= 0x80) {
        *p++ = (unsigned char)(v | 0x80);
        v >>= 7;
    }
    *p++ = (unsigned char)v;
    return p;
}

inline uint32_t loadWord(const unsigned char* p) {
    uint32_t w;
    memcpy(&w, p, 4);
    return w;
}

// Zigzag: small magnitudes of either sign give small unsigned values, and a
// non-zero word never gives 0 (0 marks a run of zero words).
inline uint32_t zigzag(uint32_t v) { return (v << 1) ^ (0u - (v >> 31)); }
inline uint32_t unzigzag(uint32_t z) { return (z >> 1) ^ (0u - (z & 1)); }

} // namespace

void packPutVF(std::string& out, uint64_t v) {
    unsigned char buf[10];
    out.append((const char*)buf, (size_t)(putVarint(buf, v) - buf));
}

void packBytesWF(std::string& out, const void* data, size_t n) {
    const unsigned char* p = (const unsigned char*)data;
    size_t words = n / 4;
    // Encoded in stack pieces: at most 5 bytes a word, or 11 for a zero run.
    unsigned char buf[256];
    unsigned char* o = buf;
    for (size_t i = 0; i < words;) {
        if (o > buf + sizeof buf - 11) {
            out.append((const char*)buf, (size_t)(o - buf));
            o = buf;
        }
        uint32_t w = loadWord(p + 4 * i);
        if (w != 0) {
            o = putVarint(o, zigzag(w));
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < words && loadWord(p + 4 * j) == 0) ++j;
        *o++ = 0;
        o = putVarint(o, j - i - 1);
        i = j;
    }
    out.append((const char*)buf, (size_t)(o - buf));
    out.append((const char*)p + 4 * words, n % 4);
}

void packBytesRF(Reader& in, void* data, size_t n) {
    if (!in.ok) return;
    unsigned char* p = (unsigned char*)data;
    uint64_t words = n / 4, filled = 0;
    while (filled < words) {
        uint64_t v = packGetVF(in, in.ok);
        if (!in.ok) return;
        if (v != 0) {
            if (v > UINT32_MAX) {
                in.ok = false;
                return;
            }
            uint32_t w = unzigzag((uint32_t)v);
            memcpy(p + 4 * filled, &w, 4);
            ++filled;
            continue;
        }
        uint64_t run = packGetVF(in, in.ok) + 1;  // a count that wraps to 0 fills nothing
        if (!in.ok) return;
        if (run > words - filled) {
            in.ok = false;  // a run may not reach past its own record
            return;
        }
        memset(p + 4 * filled, 0, (size_t)run * 4);
        filled += run;
    }
    in.raw(p + 4 * words, n % 4);
}

// --- Writer ------------------------------------------------------------------------

void Writer::count(uint64_t n, uint64_t limit) {
    if (n > limit) ok = false;
    if (packed) {
        packPutVF(bytes, n);
        return;
    }
    if (n > UINT32_MAX) ok = false;
    uint32_t v = (uint32_t)n;
    bytes.append((const char*)&v, 4);
}

void Writer::str(std::string_view s) {
    count(s.size(), SAVE_MAX_STR);
    bytes.append(s.data(), s.size());
}

void Writer::vstr(const std::vector<std::string>& v) {
    count(v.size(), SAVE_MAX_VSTR);
    for (const std::string& s : v) str(s);
}

void Writer::vvi(const std::vector<std::vector<int>>& v) {
    count(v.size(), SAVE_MAX_VVI);
    for (const std::vector<int>& e : v) vpod(e);
}

void PackW::str(std::string_view s) {
    packPutVF(writer->bytes, s.size());
    writer->bytes.append(s.data(), s.size());
}

// --- Reader ------------------------------------------------------------------------

Reader makeReader(std::string_view bytes, bool packed) {
    Reader r;
    r.at = (const unsigned char*)bytes.data();
    r.end = r.at + bytes.size();
    r.packed = packed;
    return r;
}

void Reader::raw(void* dst, size_t n) {
    if (!ok || n == 0) return;  // an empty vector's data may be null
    if (n > left()) {
        ok = false;
        at = end;
        return;
    }
    memcpy(dst, at, n);
    at += n;
}

uint64_t Reader::count(uint64_t limit, uint64_t minBytesEach) {
    if (!ok) return 0;
    uint64_t n;
    if (packed) {
        n = packGetVF(*this, ok);
        if (n > UINT32_MAX) ok = false;
    } else {
        uint32_t v = 0;
        raw(&v, 4);
        n = v;
    }
    if (ok && (n > limit || (minBytesEach > 0 && n > left() / minBytesEach))) ok = false;
    return ok ? n : 0;
}

void Reader::str(std::string& s) {
    uint64_t n = count(SAVE_MAX_STR, 1);
    if (!ok) return;
    try {
        s.assign((const char*)at, (size_t)n);
    } catch (const std::bad_alloc&) {
        ok = false;
        return;
    }
    at += n;
}

void Reader::vstr(std::vector<std::string>& v) {
    uint64_t n = count(SAVE_MAX_VSTR, packed ? 1 : 4);  // every string takes at least its length
    if (!ok || !save_detail::resizeChecked(*this, v, n)) return;
    for (std::string& s : v) {
        str(s);
        if (!ok) return;
    }
}

void Reader::vvi(std::vector<std::vector<int>>& v) {
    uint64_t n = count(SAVE_MAX_VVI, packed ? 1 : 4);
    if (!ok || !save_detail::resizeChecked(*this, v, n)) return;
    for (std::vector<int>& e : v) {
        vpod(e);
        if (!ok) return;
    }
}

void PackR::str(std::string& s, uint64_t maxLength) {
    Reader& r = *reader;
    uint64_t n = r.ok ? packGetVF(r, r.ok) : 0;
    if (!r.ok || n > maxLength) {
        r.ok = false;
        n = 0;
    }
    s.clear();
    if (n == 0) return;
    if (n > r.left()) {
        r.ok = false;
        return;
    }
    try {
        s.assign((const char*)r.at, (size_t)n);
    } catch (const std::bad_alloc&) {
        r.ok = false;
        return;
    }
    r.at += n;
}
