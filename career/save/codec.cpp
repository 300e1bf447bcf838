// The save's packed and plain encodings: varints, zigzag words, zero runs,
// counts and strings. The templates of codec.h build on these.
#include "career/save/codec.h"

#include <climits>

using namespace save_detail;

// Encoded on the stack first, so the string grows by the exact length: 300 is appended as the two
// bytes AC 02.
void packPutVF(std::string& out, uint64_t v) {
    unsigned char buf[VARINT_MAX_BYTES];
    out.append((const char*)buf, (size_t)(putVarint(buf, v) - buf));
}

// Makes room for the worst case, encodes in place, then cuts back to the bytes used. Twelve zero
// bytes get room for 15 and keep 2: the run marker 0 and the run length less one, 2. `begin` is
// taken after the first resize, which may move the buffer.
void packBytesWF(std::string& out, const void* data, size_t n) {
    const size_t size = out.size();
    out.resize(size + packedMaxBytes(n));
    unsigned char* begin = (unsigned char*)out.data() + size;
    out.resize(size + (size_t)(putPacked(begin, (const unsigned char*)data, n) - begin));
}

void packBytesRF(Reader& in, void* data, size_t n) { getPacked(in, (unsigned char*)data, n); }

// --- Put ---------------------------------------------------------------------------

namespace {

// The least a Put lengthens the bytes by when it runs out of room: the
// margin is zero-filled first, so it is kept small against the many values
// it saves checks for.
constexpr size_t PUT_STEP = 65536;

}  // namespace

Put::Put(Writer& w, size_t expect) : writer(w) {
    const size_t size = w.bytes.size();
    w.bytes.resize(size + expect);
    at = (unsigned char*)w.bytes.data() + size;
    end = (unsigned char*)w.bytes.data() + w.bytes.size();
}

// The position is kept as an offset because the resize may move the buffer and leave `at` and
// `end` dangling. Asking for 10 bytes makes 65536 available from `at`, asking for 100000 makes
// exactly that.
void Put::grow(size_t n) {
    std::string& bytes = writer.bytes;
    const size_t used = (size_t)(at - (unsigned char*)bytes.data());
    bytes.resize(used + (n > PUT_STEP ? n : PUT_STEP));
    at = (unsigned char*)bytes.data() + used;
    end = (unsigned char*)bytes.data() + bytes.size();
}

// Drops the unused margin, whose zero bytes would otherwise stay in the save as data.
void Put::close() { writer.bytes.resize((size_t)(at - (unsigned char*)writer.bytes.data())); }

// --- Writer ------------------------------------------------------------------------

void Writer::count(uint64_t n, uint64_t limit) {
    // An excessive count is still written; only the cleared flag tells the saver that the bytes
    // are unusable.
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
    // An upper bound in both encodings, so the Put does not have to grow midway.
    size_t expect = VARINT_MAX_BYTES;
    for (const std::string& s : v) expect += VARINT_MAX_BYTES + s.size();
    Put(*this, expect).vstr(v);
}

void Writer::vvi(const std::vector<std::vector<int>>& v) {
    size_t expect = VARINT_MAX_BYTES;
    for (const std::vector<int>& e : v) expect += VARINT_MAX_BYTES + e.size() * podMaxBytes<int>();
    Put(*this, expect).vvi(v);
}

// Applies no length limit and leaves the writer's `ok` alone, unlike Writer::str.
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
    // Dividing the bytes left avoids the overflow that multiplying `n` could cause. With 10 bytes
    // left and 4 per element, 2 passes and 3 fails.
    if (ok && (n > limit || (minBytesEach > 0 && n > left() / minBytesEach))) ok = false;
    return ok ? n : 0;
}

void Reader::str(std::string& s) {
    // One byte per character makes the count check also prove that the whole text lies before
    // `end`.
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

void Reader::str(SharedText& s) {
    uint64_t n = count(SAVE_MAX_NAME, 1);
    if (!ok) return;
    s = std::string_view((const char*)at, (size_t)n);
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
    // An empty inner vector still takes its own count: one byte packed, four plain.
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
    // Cleared before the remaining checks, so a failed read leaves an empty string, whereas
    // Reader::str keeps the old text when its count fails.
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
