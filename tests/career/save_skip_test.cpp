// Passing over saved values without reading them: each pass accepts exactly
// what the reader's own call accepts and leaves the reader where that call
// would, in both encodings, for well-made and damaged bytes alike.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "career/save/codec.h"
#include "career/save/packed_skip.h"

namespace {

#pragma pack(push, 1)
struct OddRecord {  // three words and two trailing bytes
    int32_t a, b, c;
    uint8_t d, e;
};
#pragma pack(pop)
static_assert(sizeof(OddRecord) == 14);

struct Outcome {
    bool ok;
    size_t at;  // bytes moved over, when ok
    bool operator==(const Outcome&) const = default;
};

Outcome outcome(const Reader& r, const std::string& bytes) {
    return {r.ok, r.ok ? (size_t)(r.at - (const unsigned char*)bytes.data()) : 0};
}

// The reader's call and the pass over the same bytes, each from their start.
template <class Read, class Pass>
void expectSame(const std::string& bytes, bool packed, Read read, Pass pass, const std::string& what) {
    Reader a = makeReader(bytes, packed);
    read(a);
    Reader b = makeReader(bytes, packed);
    pass(b);
    const Outcome want = outcome(a, bytes), got = outcome(b, bytes);
    EXPECT_EQ(want.ok, got.ok) << what;
    EXPECT_EQ(want.at, got.at) << what;
}

// Every kind of value, read and passed over from the same bytes.
void expectAllKindsSame(const std::string& bytes, bool packed, const std::string& what) {
    expectSame(bytes, packed, [](Reader& r) { std::string s; r.str(s); }, [](Reader& r) { save_skip::str(r); },
               what + " str");
    expectSame(bytes, packed, [](Reader& r) { std::vector<std::string> v; r.vstr(v); },
               [](Reader& r) { save_skip::vstr(r); }, what + " strings");
    expectSame(bytes, packed, [](Reader& r) { int32_t v; r.i32(v); }, [](Reader& r) { save_skip::fixed<int32_t>(r); },
               what + " int");
    expectSame(bytes, packed, [](Reader& r) { uint8_t v; r.u8(v); }, [](Reader& r) { save_skip::fixed<uint8_t>(r); },
               what + " byte");
    expectSame(bytes, packed, [](Reader& r) { OddRecord v; r.pod(v); }, [](Reader& r) { save_skip::pod(r, OddRecord{}); },
               what + " record");
    expectSame(bytes, packed, [](Reader& r) { std::vector<int32_t> v; r.vpod(v); },
               [](Reader& r) { save_skip::vpod(r, std::vector<int32_t>{}); }, what + " ints");
    expectSame(bytes, packed, [](Reader& r) { std::vector<uint8_t> v; r.vpod(v); },
               [](Reader& r) { save_skip::vpod(r, std::vector<uint8_t>{}); }, what + " bytes");
    expectSame(bytes, packed, [](Reader& r) { std::vector<OddRecord> v; r.vpod(v); },
               [](Reader& r) { save_skip::vpod(r, std::vector<OddRecord>{}); }, what + " records");
}

template <class Write>
std::string written(bool packed, Write write) {
    Writer w;
    w.packed = packed;
    write(w);
    return w.bytes;
}

}  // namespace

// Values as the writer makes them, followed by other bytes or cut short at
// every length: the pass ends where the read ends and fails where it fails.
TEST(SaveSkip, WrittenValuesWholeAndCutShort) {
    const std::vector<OddRecord> odd = {{1, -2, 0, 3, 4}, {0, 0, 0, 0, 0}, {1 << 30, -(1 << 30), 77, 255, 9}};
    const std::vector<int32_t> ints = {0, 0, 0, 5, -1, 1 << 20, 0, 127, 128, INT32_MIN, INT32_MAX};
    for (const bool packed : {true, false}) {
        const std::vector<std::pair<std::string, std::string>> cases = {
            {"empty string", written(packed, [](Writer& w) { w.str(""); })},
            {"string", written(packed, [](Writer& w) { w.str(std::string(300, 'x')); })},
            {"strings", written(packed, [](Writer& w) { w.vstr({"a", "", std::string(200, 'y')}); })},
            {"word", written(packed, [](Writer& w) { w.i32(int32_t{-123456}); })},
            {"zero word", written(packed, [](Writer& w) { w.i32(int32_t{0}); })},
            {"record", written(packed, [&odd](Writer& w) { w.pod(odd[2]); })},
            {"zero record", written(packed, [&odd](Writer& w) { w.pod(odd[1]); })},
            {"records", written(packed, [&odd](Writer& w) { w.vpod(odd); })},
            {"ints", written(packed, [&ints](Writer& w) { w.vpod(ints); })},
            {"bytes", written(packed, [](Writer& w) { w.vpod(std::vector<uint8_t>(40, 7)); })},
            {"empty vector", written(packed, [](Writer& w) { w.vpod(std::vector<OddRecord>{}); })},
        };
        for (const auto& [name, bytes] : cases) {
            const std::string what = name + (packed ? " packed" : " plain");
            expectAllKindsSame(bytes, packed, what);
            expectAllKindsSame(bytes + std::string("\x05\x80\x01zz", 5), packed, what + " then more");
            for (size_t cut = 0; cut < bytes.size(); ++cut)
                expectAllKindsSame(bytes.substr(0, cut), packed, what + " cut at " + std::to_string(cut));
        }
    }
}

// Damaged and forged bytes: counts over their limit or over the bytes left,
// varints too long, zero runs past their record, and random bytes.
TEST(SaveSkip, DamagedBytesFailAlike) {
    const std::vector<std::string> forged = {
        std::string("\xFF\xFF\xFF\xFF\x0F", 5),                          // a count of four billion
        std::string("\x80\x80\x80\x80\x80\x80\x80\x80\x80\x02", 10),      // a tenth byte going past bit 63
        std::string("\x00\x05\x01\x02", 4),                              // a zero run longer than a record
        std::string("\x03\x00\x02\x00\x00\x00", 6),                      // records of zero runs
        std::string("\x02\x80\x80\x80\x80\x10\x01", 7),                  // a word above 32 bits
        std::string("\x81\x80\x80\x80\x00\x00\x00", 7),                  // a long form of a small count
    };
    for (const bool packed : {true, false})
        for (const std::string& bytes : forged) expectAllKindsSame(bytes, packed, "forged");

    std::mt19937 rng(20261216);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes(rng() % 48, '\0');
        for (char& c : bytes) {
            const unsigned pick = rng() % 8;
            c = (char)(pick < 3 ? 0 : pick < 5 ? rng() % 4 : pick < 6 ? 0x80 | rng() % 128 : rng());
        }
        expectAllKindsSame(bytes, i % 2 == 0, "random " + std::to_string(i));
        if (HasFailure()) break;
    }
}
