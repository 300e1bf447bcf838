// A reader driven by its own input, for the save readers' fuzz target and its
// seeds: the first byte chooses the encoding (bit 0: packed), then each op
// byte picks one read, which takes the bytes that follow. A seed is written
// with the same ops through `Writer`, so every read of a seed succeeds.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "career/save/codec.h"

namespace save_read_ops {

#pragma pack(push, 1)
struct Odd {  // three words and two trailing bytes
    int32_t a, b, c;
    uint8_t d, e;
};
#pragma pack(pop)
using Archive = std::array<int32_t, 33>;  // a long record

enum Op : uint8_t {
    INT, DOUBLE, ARCHIVE, TEXT, STR, VSTR, VINT, VSET, VBYTE, VODD, VVI,
    PACK_STR, PACK_VINT, PACK_VSET, VARINT, COUNT, SHORT, BOOL, OP_COUNT
};

// A broken promise of the readers: stop at once, the fuzzer keeps the input.
inline void check(bool promise) {
    if (!promise) std::abort();
}

// Runs the reads the bytes ask for until they end or a read fails; true when
// every read succeeded.
inline bool run(const uint8_t* data, size_t size) {
    if (size == 0) return true;
    Reader r = makeReader(std::string_view((const char*)data + 1, size - 1), data[0] & 1);
    PackR pr{&r};
    while (r.ok && r.left() > 0) {
        uint8_t op = 0;
        r.u8(op);
        switch (op % OP_COUNT) {
        case INT: { int v; r.i32(v); break; }
        case DOUBLE: { double v; r.f64(v); break; }
        case ARCHIVE: { Archive v; r.pod(v); break; }
        case TEXT: {
            char text[8];
            r.pod(text);
            check(!r.ok || memchr(text, 0, sizeof text));  // every loaded text ends in a zero
            break;
        }
        case STR: { std::string s; r.str(s); check(s.size() <= SAVE_MAX_STR); break; }
        case VSTR: { std::vector<std::string> v; r.vstr(v); break; }
        case VINT: { std::vector<int> v; r.vpod(v); break; }
        case VSET: { std::vector<uint64_t> v; r.vpod(v); break; }
        case VBYTE: { std::vector<uint8_t> v; r.vpod(v); break; }
        case VODD: { std::vector<Odd> v; r.vpod(v); break; }
        case VVI: { std::vector<std::vector<int>> v; r.vvi(v); break; }
        case PACK_STR: { std::string s; pr.str(s, 64); check(s.size() <= 64); break; }
        case PACK_VINT: { std::vector<int> v; pr.vpod(v, 64); check(v.size() <= 64); break; }
        case PACK_VSET: { std::vector<uint64_t> v; pr.vpod(v, 64); check(v.size() <= 64); break; }
        case VARINT: { packGetVF(r, r.ok); break; }
        case COUNT: { check(r.count(1000, 1) <= 1000); break; }
        case SHORT: { int16_t v; r.i16(v); break; }
        default: { bool v; r.u8(v); break; }
        }
    }
    return r.ok;
}

} // namespace save_read_ops
