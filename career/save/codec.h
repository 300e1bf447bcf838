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
// A single value is written and read at the file's own width, named where it
// is written (`u8`, `i16`, `u32`, `f64` ...), whatever its type in memory: a
// field of the running game may be narrowed or widened without moving the
// file. A value that does not fit its file width fails the read (and, when
// writing, clears `Writer::ok`). Record types stored whole (`pod`, `vpod`) are
// the file's own records: trivially copyable, without padding, their layout
// pinned by size asserts; their bytes, 32-bit words first, are the file
// format. `pod` takes no bare scalar.
//
//   Writer w;  w.packed = true;
//   w.i16(year);  w.str(name);  w.vpod(results);
//   Reader r = makeReader(bytes, true);
//   r.i16(year);  r.str(name);  r.vpod(results);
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

#include "world/shared_text.h"

static_assert(std::endian::native == std::endian::little, "the save stores little-endian memory images");

// Limits of the readers: a count or length above its limit fails the read.
inline constexpr uint64_t SAVE_MAX_STR = 100000000;       // bytes of one string
// Bytes of a name kept in the shared text store (a player's name, a birth
// place). The sources of names make 40 bytes at most: a name typed in the
// editors or read from an edit file (their limit, checked against this one
// where they are made); the world's tables and generated names and birth
// places stay under 35. The rest is room for the names of older saves.
inline constexpr uint64_t SAVE_MAX_NAME = 64;
inline constexpr uint64_t SAVE_MAX_VSTR = 10000000;       // strings of a vector of strings
inline constexpr uint64_t SAVE_MAX_VVI = 10000000;        // inner vectors of a vector of int vectors
inline constexpr uint64_t SAVE_MAX_VPOD = 100000000;      // elements of a vector of records, numbers or bytes
inline constexpr uint64_t SAVE_MAX_SET = 50000000;        // elements of a packed set of 64-bit values

// A type stored whole: a scalar, a record or an array of them, with no pointers.
// Character arrays take the fixed text overloads instead.
template <class T>
concept SavePod = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

// A single value of the running game: written and read at a named width.
template <class T>
concept SaveScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// A record stored whole: a record type or an array of records. A scalar, or
// an array of them, takes the named widths instead.
template <class T>
concept SaveRecord = SavePod<T> && !std::is_scalar_v<std::remove_all_extents_t<T>>;

// Unsigned 64-bit values: their vectors are stored as delta-coded sets.
template <class T>
concept SaveSetValue = std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8;

// --- Encoders on raw memory ------------------------------------------------------

namespace save_detail {

// The most bytes a varint takes.
inline constexpr size_t VARINT_MAX_BYTES = 10;

// The most bytes a packed record of n bytes takes: five a word (a zero run
// takes fewer than five a word it covers), then the trailing bytes as they are.
constexpr size_t packedMaxBytes(size_t n) { return n / 4 * 5 + n % 4; }

// The most bytes a value of T takes in either encoding.
template <class T>
constexpr size_t podMaxBytes() {
    return sizeof(T) < 4 ? sizeof(T) : packedMaxBytes(sizeof(T));
}

// A varint written at `p`, which has room for ten bytes; returns the end.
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

// One record of n bytes in the packed encoding, written at `o`, which has
// room for packedMaxBytes(n) bytes: each 32-bit word as the varint of its
// zigzag, a run of zero words as 0 then the varint of its length less one,
// then the n % 4 trailing bytes as they are. Returns the end.
inline unsigned char* putPacked(unsigned char* o, const unsigned char* p, size_t n) {
    const size_t words = n / 4;
    for (size_t i = 0; i < words;) {
        const uint32_t w = loadWord(p + 4 * i);
        if (w != 0) {
            const uint32_t z = zigzag(w);
            if (z < 0x80) *o++ = (unsigned char)z;
            else o = putVarint(o, z);
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < words && loadWord(p + 4 * j) == 0) ++j;
        *o++ = 0;
        o = putVarint(o, j - i - 1);
        i = j;
    }
    memcpy(o, p + 4 * words, n % 4);
    return o + n % 4;
}

// The file value of `v` at the file's type F; false when it does not fit.
// A flag is stored as 0 or 1; an enumeration as its underlying value.
template <class F, class T>
constexpr bool toFile(const T& v, F& f) {
    if constexpr (std::is_enum_v<T>) {
        return toFile(static_cast<std::underlying_type_t<T>>(v), f);
    } else if constexpr (std::is_same_v<T, bool>) {
        f = (F)(v ? 1 : 0);
        return true;
    } else if constexpr (std::is_floating_point_v<F>) {
        static_assert(std::is_floating_point_v<T>, "a number stored as a float is a float in memory");
        f = (F)v;
        return (T)f == v || v != v;
    } else {
        static_assert(std::is_integral_v<T>, "a number stored as an integer is an integer in memory");
        f = (F)v;
        return (T)f == v && (f < F{}) == (v < T{});
    }
}

// The value of the running game from the file value f; false when it does
// not fit. A flag reads anything but 0 as set.
template <class F, class T>
constexpr bool fromFile(const F& f, T& v) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> u{};
        if (!fromFile(f, u)) return false;
        v = static_cast<T>(u);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        v = f != 0;
        return true;
    } else if constexpr (std::is_floating_point_v<F>) {
        static_assert(std::is_floating_point_v<T>, "a number stored as a float is a float in memory");
        v = (T)f;
        return (F)v == f || f != f;
    } else {
        static_assert(std::is_integral_v<T>, "a number stored as an integer is an integer in memory");
        v = (T)f;
        return (F)v == f && (v < T{}) == (f < F{});
    }
}

} // namespace save_detail

// The named widths of the file, each one value at the file's integer or float
// of that width: declared alike in the writers and the reader.
// An array of them is stored as one record of the file's values.
#define SAVE_NAMED_WIDTH(name, F, Const)                                         \
    template <SaveScalar T> void name(Const T& v) { fixed<F>(v); }               \
    template <SaveScalar T, size_t N> void name(Const T (&v)[N]) { fixed<F>(v); }
#define SAVE_NAMED_WIDTHS(Const)                \
    SAVE_NAMED_WIDTH(u8, uint8_t, Const)        \
    SAVE_NAMED_WIDTH(i8, int8_t, Const)         \
    SAVE_NAMED_WIDTH(u16, uint16_t, Const)      \
    SAVE_NAMED_WIDTH(i16, int16_t, Const)       \
    SAVE_NAMED_WIDTH(u32, uint32_t, Const)      \
    SAVE_NAMED_WIDTH(i32, int32_t, Const)       \
    SAVE_NAMED_WIDTH(u64, uint64_t, Const)      \
    SAVE_NAMED_WIDTH(i64, int64_t, Const)       \
    SAVE_NAMED_WIDTH(f32, float, Const)         \
    SAVE_NAMED_WIDTH(f64, double, Const)

// --- Writing -------------------------------------------------------------------

struct Put;

struct Writer {
    std::string bytes;    // everything written so far
    bool packed = false;  // true: the packed encoding (the raw saver always sets it)
    // Cleared when a count or length goes past what the readers accept (or
    // past 32 bits in the plain encoding): the bytes then hold a save that
    // could not be loaded back, and the saver must not install it.
    bool ok = true;

    SAVE_NAMED_WIDTHS(const)
    template <SaveRecord T> void pod(const T& v) { image(v); }
    template <size_t N> void pod(const char (&text)[N]);  // fixed text field: its length then its bytes
    void str(std::string_view s);                          // length, then the bytes
    template <class T>
        requires std::is_same_v<T, SharedText>
    void str(const T& s) {  // the same, at most SAVE_MAX_NAME bytes
        count(s.size(), SAVE_MAX_NAME);
        bytes.append(s.view());
    }
    void vstr(const std::vector<std::string>& v);          // count, then each string
    template <SavePod T> void vpod(const std::vector<T>& v);  // count, then the elements (64-bit: a set)
    void vvi(const std::vector<std::vector<int>>& v);      // count, then each vector as vpod<int>
    void count(uint64_t n, uint64_t limit);                // a count or length of the current encoding

    // One value or record as its memory image, in the current encoding.
    template <SavePod T> void image(const T& v);
    template <class F, class T> void fixed(const T& v) {
        F f{};
        if (!save_detail::toFile(v, f)) ok = false;
        image(f);
    }
    template <class F, class T, size_t N> void fixed(const T (&v)[N]) {
        F f[N];
        for (size_t i = 0; i < N; ++i)
            if (!save_detail::toFile(v[i], f[i])) ok = false;
        image(f);
    }
};

// A run of writes encoded straight into a Writer's bytes, with the same
// results as the Writer's calls of the same names. The bytes are lengthened
// ahead by a margin, each value is encoded in place after one check of the
// room left, and the bytes are cut back to what was written when the Put
// ends. While a Put is open the writer's bytes hold that margin: write only
// through the Put until it ends.
//
//   { Put out(w);  for (const Player& p : squad) { out.str(p.name); out.i32(p.id); } }
struct Put {
    Writer& writer;
    unsigned char* at;   // next byte to write
    unsigned char* end;  // end of the room made so far

    // `expect`: the bytes the caller expects to write (a first margin).
    explicit Put(Writer& w, size_t expect = 4096);
    ~Put() { close(); }
    Put(const Put&) = delete;
    Put& operator=(const Put&) = delete;

    // Bytes of the writer so far, this Put's included.
    size_t written() const { return (size_t)(at - (const unsigned char*)writer.bytes.data()); }
    // Room for n more bytes.
    void room(size_t n) {
        if ((size_t)(end - at) < n) grow(n);
    }
    void byte(uint8_t b) {
        room(1);
        *at++ = b;
    }
    void varint(uint64_t v) {
        room(save_detail::VARINT_MAX_BYTES);
        at = save_detail::putVarint(at, v);
    }
    void raw(const void* data, size_t n) {
        if (n == 0) return;  // an empty vector's data may be null
        room(n);
        memcpy(at, data, n);
        at += n;
    }
    SAVE_NAMED_WIDTHS(const)
    template <SaveRecord T> void pod(const T& v) { image(v); }
    template <class F, class T> void fixed(const T& v) {
        F f{};
        if (!save_detail::toFile(v, f)) writer.ok = false;
        image(f);
    }
    template <class F, class T, size_t N> void fixed(const T (&v)[N]) {
        F f[N];
        for (size_t i = 0; i < N; ++i)
            if (!save_detail::toFile(v[i], f[i])) writer.ok = false;
        image(f);
    }
    template <SavePod T> void image(const T& v) {
        room(save_detail::podMaxBytes<T>());
        if (sizeof(T) >= 4 && writer.packed) {
            at = save_detail::putPacked(at, (const unsigned char*)&v, sizeof(T));
        } else {
            memcpy(at, &v, sizeof(T));
            at += sizeof(T);
        }
    }
    template <size_t N> void pod(const char (&text)[N]);
    void str(std::string_view s) {
        count(s.size(), SAVE_MAX_STR);
        raw(s.data(), s.size());
    }
    template <class T>
        requires std::is_same_v<T, SharedText>
    void str(const T& s) {
        count(s.size(), SAVE_MAX_NAME);
        raw(s.data(), s.size());
    }
    void vstr(const std::vector<std::string>& v) {
        count(v.size(), SAVE_MAX_VSTR);
        for (const std::string& s : v) str(s);
    }
    template <SavePod T> void vpod(const std::vector<T>& v);
    void vvi(const std::vector<std::vector<int>>& v) {
        count(v.size(), SAVE_MAX_VVI);
        for (const std::vector<int>& e : v) vpod(e);
    }
    void count(uint64_t n, uint64_t limit) {
        if (n > limit) writer.ok = false;
        if (writer.packed) {
            varint(n);
            return;
        }
        if (n > UINT32_MAX) writer.ok = false;
        const uint32_t v = (uint32_t)n;
        raw(&v, 4);
    }
    // The delta-coded set of 64-bit values (packed only): count, then each
    // value less the one before.
    template <class T> void set(const std::vector<T>& v) {
        varint(v.size());
        uint64_t prev = 0;
        for (T e : v) {
            varint((uint64_t)e - prev);
            prev = e;
        }
    }

private:
    void grow(size_t n);
    void close();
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

    SAVE_NAMED_WIDTHS()
    template <SaveRecord T> void pod(T& v) { image(v); }
    template <size_t N> void pod(char (&text)[N]);  // fails when stored with N or more bytes
    void str(std::string& s);
    void str(SharedText& s);                        // at most SAVE_MAX_NAME bytes, stored in the shared text store
    void vstr(std::vector<std::string>& v);
    template <SavePod T> void vpod(std::vector<T>& v);
    void vvi(std::vector<std::vector<int>>& v);
    // Reads a count or length of the current encoding and checks it against
    // `limit` and against the bytes left, each element taking at least
    // `minBytesEach` bytes; 0 with `ok` cleared when it fails.
    uint64_t count(uint64_t limit, uint64_t minBytesEach);
    void raw(void* dst, size_t n) {                  // n bytes as they are
        if (!ok || n == 0) return;  // an empty vector's data may be null
        if (n > left()) {
            ok = false;
            at = end;
            return;
        }
        memcpy(dst, at, n);
        at += n;
    }
    void fail() { ok = false; }

    // One value or record as its memory image, in the current encoding.
    template <SavePod T> void image(T& v);
    template <class F, class T> void fixed(T& v) {
        F f{};
        image(f);
        if (ok && !save_detail::fromFile(f, v)) ok = false;
    }
    template <class F, class T, size_t N> void fixed(T (&v)[N]) {
        F f[N] = {};
        image(f);
        for (size_t i = 0; ok && i < N; ++i)
            if (!save_detail::fromFile(f[i], v[i])) ok = false;
    }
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

namespace save_detail {

// One varint as packGetVF reads it, the one-byte case without a call.
inline uint64_t getVarint(Reader& in) {
    if (in.at != in.end && *in.at < 0x80) return *in.at++;
    return packGetVF(in, in.ok);
}

// A varint at `at` as packGetVF reads it into `v`; the position after it, or
// null on a failure.
inline const unsigned char* varintAt(const unsigned char* at, const unsigned char* end, uint64_t& v) {
    v = 0;
    for (int i = 0; i < 9; ++i) {
        if (at == end) return nullptr;
        const unsigned b = *at++;
        v |= (uint64_t)(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) return at;
    }
    if (at == end) return nullptr;
    const unsigned b = *at++;
    if (b & 0x80) return nullptr;
    v |= (uint64_t)(b & 1) << 63;
    return at;
}

// `count` packed records of n bytes each (see putPacked), one after the
// other from `at`, into `p`, or only passed over when `Store` is false (`p`
// unused): the position after them, or null on a failure (a bad varint, a
// word value above 32 bits, a zero run reaching past its own record, too few
// bytes). Passing over accepts exactly what reading accepts.
//
// While five bytes are left, a word's varint of up to five bytes is decoded
// without a loop, and a zero run with a one-byte length at once; the rest goes
// the general way. The position stays in a local for the whole run of
// records.
template <bool Store>
inline const unsigned char* packedRecords(const unsigned char* at, const unsigned char* const end,
                                          unsigned char* p, size_t n, size_t count) {
    const size_t words = n / 4, tail = n % 4;
    const auto word = [&p](size_t index, uint64_t v) {
        if constexpr (Store) {
            const uint32_t w = unzigzag((uint32_t)v);
            memcpy(p + 4 * index, &w, 4);
        }
    };
    const auto zeros = [&p](size_t index, size_t run) {
        if constexpr (Store) memset(p + 4 * index, 0, run * 4);
    };
    for (size_t record = 0; record < count; ++record) {
        size_t filled = 0;
        while (filled < words) {
            if (end - at >= 5) {
                uint64_t v = at[0];
                unsigned len = 1;
                if (v >= 0x80) {
                    v = (v & 0x7F) | (uint64_t)(at[1] & 0x7F) << 7;
                    len = 2;
                    if (at[1] >= 0x80) {
                        v |= (uint64_t)(at[2] & 0x7F) << 14;
                        len = 3;
                        if (at[2] >= 0x80) {
                            v |= (uint64_t)(at[3] & 0x7F) << 21;
                            len = 4;
                            if (at[3] >= 0x80) {
                                v |= (uint64_t)at[4] << 28;  // a fifth byte going on makes it too large here
                                len = 5;
                            }
                        }
                    }
                }
                if (v - 1 < UINT32_MAX) {  // a word, not zero
                    word(filled, v);
                    at += len;
                    ++filled;
                    continue;
                }
                if (v == 0 && len == 1 && at[1] < 0x80) {  // a run of at most 128 zero words
                    const size_t run = (size_t)at[1] + 1;
                    if (run > words - filled) return nullptr;  // a run may not reach past its own record
                    zeros(filled, run);
                    at += 2;
                    filled += run;
                    continue;
                }
            }
            uint64_t v;
            at = varintAt(at, end, v);
            if (!at) return nullptr;
            if (v != 0) {
                if (v > UINT32_MAX) return nullptr;
                word(filled, v);
                ++filled;
                continue;
            }
            uint64_t run;
            at = varintAt(at, end, run);
            if (!at) return nullptr;
            ++run;  // a count that wraps to 0 fills nothing
            if (run > words - filled) return nullptr;
            zeros(filled, (size_t)run);
            filled += run;
        }
        if (tail > 0) {
            if ((size_t)(end - at) < tail) return nullptr;
            if constexpr (Store) memcpy(p + 4 * words, at, tail);
            at += tail;
        }
        if constexpr (Store) p += n;
    }
    return at;
}

inline const unsigned char* getPackedRecords(const unsigned char* at, const unsigned char* const end,
                                             unsigned char* p, size_t n, size_t count) {
    return packedRecords<true>(at, end, p, n, count);
}

// One packed record of n bytes into `p`; clears `ok` on a failure.
inline void getPacked(Reader& in, unsigned char* p, size_t n) {
    if (!in.ok) return;
    const unsigned char* at = getPackedRecords(in.at, in.end, p, n, 1);
    if (at) {
        in.at = at;
    } else {
        in.ok = false;
        in.at = in.end;
    }
}

} // namespace save_detail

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

template <size_t N>
void Put::pod(const char (&text)[N]) {
    static_assert(N > 0);
    if (!writer.packed) {
        raw(text, N);
        return;
    }
    // The reader needs the terminating zero inside the field: at most N - 1
    // bytes, cut at a UTF-8 character boundary.
    size_t n = strnlen(text, N);
    if (n > N - 1) {
        n = N - 1;
        while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80) --n;
    }
    varint(n);
    raw(text, n);
}

template <SavePod T>
void Put::vpod(const std::vector<T>& v) {
    if constexpr (SaveSetValue<T>) {
        if (writer.packed) {
            if (v.size() > SAVE_MAX_SET) writer.ok = false;
            set(v);
            return;
        }
    }
    count(v.size(), SAVE_MAX_VPOD);
    if (!writer.packed || sizeof(T) < 4) {
        raw(v.data(), v.size() * sizeof(T));
        return;
    }
    for (const T& e : v) image(e);
}

template <SavePod T>
void Writer::image(const T& v) {
    if constexpr (sizeof(T) < 4) {
        bytes.append((const char*)&v, sizeof(T));  // one- and two-byte values are raw in both encodings
    } else if (packed && save_detail::packedMaxBytes(sizeof(T)) <= 256) {
        unsigned char buf[save_detail::packedMaxBytes(sizeof(T))];
        const unsigned char* e = save_detail::putPacked(buf, (const unsigned char*)&v, sizeof(T));
        bytes.append((const char*)buf, (size_t)(e - buf));
    } else if (packed) {
        Put(*this, save_detail::packedMaxBytes(sizeof(T))).image(v);
    } else {
        bytes.append((const char*)&v, sizeof(T));
    }
}

template <size_t N>
void Writer::pod(const char (&text)[N]) {
    Put(*this, N + save_detail::VARINT_MAX_BYTES).pod(text);
}

template <SavePod T>
void Writer::vpod(const std::vector<T>& v) {
    Put(*this, save_detail::VARINT_MAX_BYTES + v.size() * save_detail::podMaxBytes<T>()).vpod(v);
}

template <SavePod T>
void PackW::vpod(const std::vector<T>& v) {
    Put out(*writer, save_detail::VARINT_MAX_BYTES + v.size() * save_detail::podMaxBytes<T>());
    if constexpr (SaveSetValue<T>) {
        out.set(v);
    } else {
        out.varint(v.size());
        if constexpr (sizeof(T) < 4) {
            out.raw(v.data(), v.size() * sizeof(T));
        } else {
            for (const T& e : v) {
                out.room(save_detail::packedMaxBytes(sizeof(T)));
                out.at = save_detail::putPacked(out.at, (const unsigned char*)&e, sizeof(T));
            }
        }
    }
}

template <SavePod T>
void Reader::image(T& v) {
    if (!ok) return;
    if constexpr (sizeof(T) == 4) {
        // The commonest words at once: a word of one byte, and a zero word
        // (a run of one). Anything else goes the general way.
        if (packed && end - at >= 2) {
            if ((unsigned)at[0] - 1u < 0x7Fu) {
                const uint32_t w = save_detail::unzigzag(at[0]);
                memcpy(&v, &w, 4);
                at += 1;
                return;
            }
            if (at[0] == 0 && at[1] == 0) {
                memset(&v, 0, 4);
                at += 2;
                return;
            }
        }
    }
    if (packed && sizeof(T) >= 4) save_detail::getPacked(*this, (unsigned char*)&v, sizeof(T));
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
    const unsigned char* past = save_detail::getPackedRecords(at, end, (unsigned char*)v.data(), sizeof(T), v.size());
    if (past) {
        at = past;
    } else {
        ok = false;
        at = end;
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
            const unsigned char* past =
                save_detail::getPackedRecords(r.at, r.end, (unsigned char*)v.data(), sizeof(T), v.size());
            if (past) {
                r.at = past;
            } else {
                r.ok = false;
                r.at = r.end;
            }
        }
    }
}
