// The career save's encodings: every piece of the save is written through
// `Writer` and read back through its mirror `Reader`.
//
// Two encodings share one interface:
// - packed (every file written now, and files of version 35 or later):
//   varints, zigzag-coded 32-bit words, runs of zero words, delta-coded sets;
// - plain (files of versions 21 to 34, read only): each value's little-endian
//   memory image, counts as 32-bit numbers.
//
// Both work on bytes in memory. A `Writer` appends to its own buffer, which
// the save container (career/save/container.h) then compresses and installs;
// a `Reader` reads a byte range (usually the raw save that the container
// unpacked) and always knows how many bytes are left, so that no count,
// length or size read from a file allocates anything before it has been
// checked against both its fixed cap and the bytes that could encode it.
//
// Reading never throws and returns nothing: the first failure (end of the
// bytes, a value out of range, a count over its limit, memory refused)
// clears `Reader::ok` for good, and every later read does nothing. A loader
// reads on and tests `ok` where it must decide: before trusting a count it
// read itself, and at the end.
//
// Record types stored whole (`pod`, `vpod`) must be trivially copyable and
// have no padding: their bytes, 32-bit words first, are the file format.
//
//   Writer w;  w.packed = true;
//   w.pod(year);  w.str(name);  w.vpod(results);
//   Reader r = makeReader(bytes, true);
//   r.pod(year);  r.str(name);  r.vpod(results);
//   if (!r.ok) ... the file cannot be loaded
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the save stores little-endian memory images");

// Limits of the readers: a count or length above its limit fails the read.
inline constexpr uint64_t SAVE_MAX_STR = 100000000;       // bytes of one string
inline constexpr uint64_t SAVE_MAX_VSTR = 10000000;       // strings of a vector of strings
inline constexpr uint64_t SAVE_MAX_VVI = 10000000;        // inner vectors of a vector of int vectors
inline constexpr uint64_t SAVE_MAX_VPOD = 100000000;      // elements of a vector of records, numbers or bytes
inline constexpr uint64_t SAVE_MAX_SET = 50000000;        // elements of a packed set of 64-bit values

// A type stored whole: a scalar, a record or an array of them, with no pointers.
// Character arrays take the fixed text overloads instead.
template <class T>
concept SavePod = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

// Unsigned 64-bit values: their vectors are stored as delta-coded sets.
template <class T>
concept SaveSetValue = std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8;

// --- Writing -------------------------------------------------------------------

struct Writer {
    std::string bytes;    // everything written so far
    bool packed = false;  // true: the packed encoding (the raw saver always sets it)
    // Cleared when a count or length goes past what the readers accept (or
    // past 32 bits in the plain encoding): the bytes then hold a save that
    // could not be loaded back, and the saver must not install it.
    bool ok = true;

    template <SavePod T> void pod(const T& v);
    template <size_t N> void pod(const char (&text)[N]);  // fixed text field: its length then its bytes
    void str(std::string_view s);                          // length, then the bytes
    void vstr(const std::vector<std::string>& v);          // count, then each string
    template <SavePod T> void vpod(const std::vector<T>& v);  // count, then the elements (64-bit: a set)
    void vvi(const std::vector<std::vector<int>>& v);      // count, then each vector as vpod<int>
    void count(uint64_t n, uint64_t limit);                // a count or length of the current encoding
};

// The packed writers whatever the writer's flag says.
struct PackW {
    Writer* writer;

    void str(std::string_view s);                          // varint of the full length, then the bytes
    template <SavePod T> void vpod(const std::vector<T>& v);
};

void packPutVF(std::string& out, uint64_t v);              // one varint (unsigned LEB128, shortest form)
void packBytesWF(std::string& out, const void* data, size_t n);  // one record in the packed encoding

// --- Reading -------------------------------------------------------------------

struct Reader {
    const unsigned char* at = nullptr;   // next byte to read
    const unsigned char* end = nullptr;  // one past the last byte
    bool ok = true;                      // cleared by the first failure, never set again
    bool packed = false;                 // the packed encoding (files of version 35 or later)

    size_t left() const { return (size_t)(end - at); }

    template <SavePod T> void pod(T& v);
    template <size_t N> void pod(char (&text)[N]);  // fails when stored with N or more bytes
    void str(std::string& s);
    void vstr(std::vector<std::string>& v);
    template <SavePod T> void vpod(std::vector<T>& v);
    void vvi(std::vector<std::vector<int>>& v);
    // Reads a count or length of the current encoding and checks it against
    // `limit` and against the bytes left, each element taking at least
    // `minBytesEach` bytes; 0 with `ok` cleared when it fails.
    uint64_t count(uint64_t limit, uint64_t minBytesEach);
    void raw(void* dst, size_t n);                  // n bytes as they are
    void fail() { ok = false; }
};

// A reader of `bytes`, which must outlive it.
Reader makeReader(std::string_view bytes, bool packed);
Reader makeReader(std::string&& bytes, bool packed) = delete;  // would read freed memory

// The packed readers with a caller-given limit. On a failed count the
// destination is emptied.
struct PackR {
    Reader* reader;

    void str(std::string& s, uint64_t maxLength);
    template <SavePod T> void vpod(std::vector<T>& v, uint64_t maxCount);
};

// One varint; on a failure (end of the bytes, a tenth byte with its high bit
// set) clears `ok` and returns 0. A tenth byte gives only its lowest bit, as bit 63.
inline uint64_t packGetVF(Reader& in, bool& ok) {
    uint64_t v = 0;
    for (int i = 0; i < 9; ++i) {
        if (in.at == in.end) { ok = false; return 0; }
        unsigned b = *in.at++;
        v |= (uint64_t)(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) return v;
    }
    if (in.at == in.end) { ok = false; return 0; }
    unsigned b = *in.at++;
    if (b & 0x80) { ok = false; return 0; }
    return v | (uint64_t)(b & 1) << 63;
}

// Decodes one packed record of n bytes into `data`; clears `ok` on a failure.
void packBytesRF(Reader& in, void* data, size_t n);

// --- Templates -------------------------------------------------------------------

namespace save_detail {

// The fewest bytes a packed record of n bytes can take: one word packs to one
// byte at best, two words or more to two (a run of zero words), plus the
// trailing bytes.
constexpr uint64_t packedMinBytes(size_t n) {
    size_t words = n / 4;
    return (words >= 2 ? 2 : words) + n % 4;
}

// Resizes a vector that a checked count sizes; memory refused fails the read.
template <class V>
bool resizeChecked(Reader& r, V& v, uint64_t n) {
    try {
        v.resize((size_t)n);
    } catch (const std::bad_alloc&) {
        r.ok = false;
        return false;
    } catch (const std::length_error&) {
        r.ok = false;
        return false;
    }
    return true;
}

// A delta-coded set: the count, then each value minus the one before (0
// before the first) in wrapping 64-bit arithmetic, without zigzag.
template <class T>
void writeSet(std::string& out, const std::vector<T>& v) {
    packPutVF(out, v.size());
    uint64_t prev = 0;
    for (T e : v) {
        packPutVF(out, (uint64_t)e - prev);
        prev = e;
    }
}

// Reads the n values of a set whose count was checked; stops at the first failure.
template <class T>
void readSet(Reader& r, std::vector<T>& v, uint64_t n) {
    if (!resizeChecked(r, v, n)) return;
    uint64_t sum = 0;
    for (T& e : v) {
        sum += packGetVF(r, r.ok);
        if (!r.ok) return;
        e = sum;
    }
}

} // namespace save_detail

template <SavePod T>
void Writer::pod(const T& v) {
    if constexpr (sizeof(T) < 4) {
        bytes.append((const char*)&v, sizeof(T));  // one- and two-byte values are raw in both encodings
    } else if (packed) {
        packBytesWF(bytes, &v, sizeof(T));
    } else {
        bytes.append((const char*)&v, sizeof(T));
    }
}

template <size_t N>
void Writer::pod(const char (&text)[N]) {
    static_assert(N > 0);
    if (!packed) {
        bytes.append(text, N);
        return;
    }
    // The reader needs the terminating zero inside the field: at most N - 1
    // bytes, cut at a UTF-8 character boundary.
    size_t n = strnlen(text, N);
    if (n > N - 1) {
        n = N - 1;
        while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80) --n;
    }
    packPutVF(bytes, n);
    bytes.append(text, n);
}

template <SavePod T>
void Writer::vpod(const std::vector<T>& v) {
    if constexpr (SaveSetValue<T>) {
        if (packed) {
            if (v.size() > SAVE_MAX_SET) ok = false;
            save_detail::writeSet(bytes, v);
            return;
        }
    }
    count(v.size(), SAVE_MAX_VPOD);
    if (!packed || sizeof(T) < 4) {
        bytes.append((const char*)v.data(), v.size() * sizeof(T));
        return;
    }
    for (const T& e : v) packBytesWF(bytes, &e, sizeof(T));
}

template <SavePod T>
void PackW::vpod(const std::vector<T>& v) {
    if constexpr (SaveSetValue<T>) {
        save_detail::writeSet(writer->bytes, v);
    } else {
        packPutVF(writer->bytes, v.size());
        if constexpr (sizeof(T) < 4) {
            writer->bytes.append((const char*)v.data(), v.size() * sizeof(T));
        } else {
            for (const T& e : v) packBytesWF(writer->bytes, &e, sizeof(T));
        }
    }
}

template <SavePod T>
void Reader::pod(T& v) {
    if (!ok) return;
    if (packed && sizeof(T) >= 4) packBytesRF(*this, &v, sizeof(T));
    else raw(&v, sizeof(T));
}

template <size_t N>
void Reader::pod(char (&text)[N]) {
    static_assert(N > 0);
    if (!ok) return;
    if (!packed) {
        raw(text, N);
        if (ok && !memchr(text, 0, N)) ok = false;  // a text must end inside its field
        return;
    }
    uint64_t n = packGetVF(*this, ok);
    if (!ok) return;
    if (n >= N || n > left()) {
        ok = false;
        return;
    }
    raw(text, (size_t)n);
    memset(text + n, 0, N - (size_t)n);
}

template <SavePod T>
void Reader::vpod(std::vector<T>& v) {
    if (!ok) return;
    if constexpr (SaveSetValue<T>) {
        if (packed) {
            uint64_t n = packGetVF(*this, ok);  // compared as a 64-bit number
            if (!ok || n > SAVE_MAX_SET || n > left()) {
                ok = false;
                return;
            }
            save_detail::readSet(*this, v, n);
            return;
        }
    }
    bool bytewise = !packed || sizeof(T) < 4;
    uint64_t n = count(SAVE_MAX_VPOD, bytewise ? sizeof(T) : save_detail::packedMinBytes(sizeof(T)));
    if (!ok || !save_detail::resizeChecked(*this, v, n)) return;
    if (bytewise) {
        raw(v.data(), (size_t)n * sizeof(T));
        return;
    }
    for (T& e : v) {
        packBytesRF(*this, &e, sizeof(T));
        if (!ok) return;
    }
}

template <SavePod T>
void PackR::vpod(std::vector<T>& v, uint64_t maxCount) {
    Reader& r = *reader;
    uint64_t n = r.ok ? packGetVF(r, r.ok) : 0;
    uint64_t minBytes = SaveSetValue<T> ? 1 : sizeof(T) < 4 ? sizeof(T) : save_detail::packedMinBytes(sizeof(T));
    if (!r.ok || n > maxCount || n > r.left() / minBytes) {
        r.ok = false;
        v.clear();
        return;
    }
    v.clear();
    if constexpr (SaveSetValue<T>) {
        save_detail::readSet(r, v, n);
    } else {
        if (!save_detail::resizeChecked(r, v, n)) return;
        if constexpr (sizeof(T) < 4) {
            r.raw(v.data(), (size_t)n * sizeof(T));
        } else {
            for (T& e : v) {
                packBytesRF(r, &e, sizeof(T));
                if (!r.ok) return;
            }
        }
    }
}
