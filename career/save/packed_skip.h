// Passing over packed values without decoding them: for a load that first
// finds where the records of a section begin and then reads them side by
// side. Each function moves the reader past what it passes and, on a failure
// (the end of the bytes, a varint too long for its value, a zero run reaching
// past its own record), clears its flag; it checks no more than that, so a
// record passed is still checked when it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "career/save/codec.h"

namespace save_skip {

// One varint of up to `maxBytes` bytes at `at`: the position after it, null
// when it does not end before `end` or within `maxBytes`.
inline const unsigned char* varintEnd(const unsigned char* at, const unsigned char* end, size_t maxBytes) {
    for (size_t i = 0; i < maxBytes && at != end; ++i)
        if (!(*at++ & 0x80)) return at;
    return nullptr;
}

// Where `count` packed records of n bytes each, from `at`, end: the bytes
// getPackedRecords would read, null where it would fail. Nothing is written.
inline const unsigned char* recordsEnd(const unsigned char* at, const unsigned char* const end, size_t n,
                                       size_t count) {
    return save_detail::packedRecords<false>(at, end, nullptr, n, count);
}

// One packed record of four bytes (a 32-bit value) from `at`: where it ends,
// null where getPackedRecords would fail. A word below 0x80 and a zero word
// take their one and two bytes at once.
inline const unsigned char* wordEnd(const unsigned char* at, const unsigned char* const end) {
    if (end - at >= 2) {
        if ((unsigned)at[0] - 1u < 0x7Fu) return at + 1;
        if (at[0] == 0 && at[1] == 0) return at + 2;
    }
    return recordsEnd(at, end, 4, 1);
}

// The reader moved to `at`, or at its end with its flag cleared when null.
inline void moveTo(Reader& r, const unsigned char* at) {
    if (at) {
        r.at = at;
    } else {
        r.ok = false;
        r.at = r.end;
    }
}

// `count` packed records of n bytes each, as getPackedRecords reads them.
inline void records(Reader& r, size_t n, size_t count) {
    if (r.ok) moveTo(r, recordsEnd(r.at, r.end, n, count));
}

// `count` varints (the values of a delta-coded set).
inline void varints(Reader& r, uint64_t count) {
    if (!r.ok) return;
    const unsigned char* at = r.at;
    for (uint64_t k = 0; k < count && at; ++k) at = varintEnd(at, r.end, save_detail::VARINT_MAX_BYTES);
    if (at) {
        r.at = at;
    } else {
        r.ok = false;
        r.at = r.end;
    }
}

// A varint count or length of at most `limit`; 0 with the flag cleared when
// it is above it.
inline uint64_t count(Reader& r, uint64_t limit) {
    if (!r.ok) return 0;
    const uint64_t n = packGetVF(r, r.ok);
    if (r.ok && n > limit) r.ok = false;
    return r.ok ? n : 0;
}

// n bytes as they are.
inline void bytes(Reader& r, uint64_t n) {
    if (!r.ok) return;
    if (n > r.left()) {
        r.ok = false;
        r.at = r.end;
        return;
    }
    r.at += n;
}

// The same passes for values read through Reader's own calls, in the
// reader's encoding: each accepts exactly what the call accepts and moves
// the reader as far.

// `count` values of the file's type F one after the other, as the reader's
// named width of F reads each (`fixed<int16_t>` passes what `i16` reads), or
// a record of F as `pod` reads it.
template <SavePod F>
inline void fixed(Reader& r, size_t count = 1) {
    if (!r.packed || sizeof(F) < 4) {
        bytes(r, sizeof(F) * count);
    } else if constexpr (sizeof(F) == 4) {
        for (size_t i = 0; i < count && r.ok; ++i) moveTo(r, wordEnd(r.at, r.end));
    } else {
        records(r, sizeof(F), count);
    }
}

// A record as Reader::pod reads it.
template <SaveRecord T>
inline void pod(Reader& r, const T&) {
    fixed<T>(r);
}

// A string as Reader::str reads it.
inline void str(Reader& r) {
    // A packed length of one byte, within the bytes left after it.
    if (r.ok && r.packed && r.at != r.end && *r.at < 0x80 && (size_t)*r.at < r.left()) {
        r.at += 1 + *r.at;
        return;
    }
    const uint64_t n = r.count(SAVE_MAX_STR, 1);  // checked against the bytes left
    if (r.ok) r.at += n;
}

// A name as Reader::str reads it into a shared text.
inline void name(Reader& r) {
    const uint64_t n = r.count(SAVE_MAX_NAME, 1);  // checked against the bytes left
    if (r.ok) r.at += n;
}

// Strings as Reader::vstr reads them.
inline void vstr(Reader& r) {
    const uint64_t n = r.count(SAVE_MAX_VSTR, r.packed ? 1 : 4);
    for (uint64_t i = 0; i < n && r.ok; ++i) str(r);
}

// A vector of records as Reader::vpod reads it (not a set of 64-bit values).
template <SavePod T>
inline void vpod(Reader& r, const std::vector<T>&) {
    static_assert(!SaveSetValue<T>);
    const bool bytewise = !r.packed || sizeof(T) < 4;
    const uint64_t minBytes = bytewise ? sizeof(T) : save_detail::packedMinBytes(sizeof(T));
    // A packed count of one byte, checked as Reader::count checks it: n
    // above the bytes left after it divided by minBytes is n * minBytes
    // above them.
    if (r.ok && r.packed && r.at != r.end && *r.at < 0x80) {
        const uint64_t n = *r.at;
        if (n * minBytes > r.left() - 1) {
            r.ok = false;
            return;
        }
        ++r.at;
        if (bytewise) bytes(r, n * sizeof(T));
        else records(r, sizeof(T), (size_t)n);
        return;
    }
    const uint64_t n = r.count(SAVE_MAX_VPOD, minBytes);
    if (!r.ok) return;
    if (bytewise) bytes(r, n * sizeof(T));
    else records(r, sizeof(T), (size_t)n);
}

// Vectors of int vectors as Reader::vvi reads them.
inline void vvi(Reader& r) {
    static const std::vector<int> shape;
    const uint64_t n = r.count(SAVE_MAX_VVI, r.packed ? 1 : 4);
    for (uint64_t i = 0; i < n && r.ok; ++i) vpod(r, shape);
}

}  // namespace save_skip
