// The save encodings: exact bytes of the packed and plain forms, round trips,
// and every way a read fails (limits, truncation, malformed varints and runs).
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "career/save/codec.h"
#include "career/save/line_records.h"

namespace {

std::string hex(const std::string& bytes) {
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
        out += buf;
    }
    return out;
}

std::string unhex(const std::string& text) {
    std::string out;
    for (size_t i = 0; i + 2 <= text.size(); i += 3) out += (char)std::stoi(text.substr(i, 2), nullptr, 16);
    return out;
}

std::string varint(uint64_t v) {
    std::string s;
    packPutVF(s, v);
    return s;
}

template <class T>
std::string packed(const T& v) {
    Writer w;
    w.packed = true;
    w.image(v);
    return w.bytes;
}

template <size_t N>
using Words = std::array<int32_t, N>;

// A record with trailing bytes: three words and two bytes.
#pragma pack(push, 1)
struct OddWords {
    int32_t a, b, c;
    uint8_t d, e;
};
#pragma pack(pop)
static_assert(sizeof(OddWords) == 14);

TEST(SaveCodec, PackedIntsAreZigzagVarints) {
    const struct { int value; const char* bytes; } CASES[] = {
        {1, "02"}, {-1, "01"}, {63, "7E"}, {64, "80 01"}, {-65, "81 01"},
        {INT_MAX, "FE FF FF FF 0F"}, {INT_MIN, "FF FF FF FF 0F"}, {0, "00 00"},
    };
    for (const auto& c : CASES) {
        std::string bytes = packed(c.value);
        EXPECT_EQ(hex(bytes), c.bytes) << c.value;
        Reader r = makeReader(bytes, true);
        int back = 12345;
        r.i32(back);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(back, c.value);
        EXPECT_EQ(r.left(), 0u);
    }
}

TEST(SaveCodec, PackedRecordsValuesAndCounts) {
    EXPECT_EQ(hex(packed(Words<2>{})), "00 01");
    EXPECT_EQ(hex(packed(Words<129>{})), "00 80 01");     // one run of 129 zero words
    EXPECT_EQ(hex(packed(Words<3>{5, 0, 0})), "0A 00 01");
    EXPECT_EQ(hex(packed(Words<3>{0, 0, -3})), "00 01 05");
    EXPECT_EQ(hex(packed(1.0)), "00 00 80 80 80 FF 07");  // low word zero, then the high word
    EXPECT_EQ(hex(packed(OddWords{1, 0, 0, 0xAB, 0xCD})), "02 00 01 AB CD");
    EXPECT_EQ(hex(packed(OddWords{})), "00 02 00 00");
    EXPECT_EQ(hex(packed((uint16_t)0x1234)), "34 12");   // two raw bytes

    Writer w;
    w.packed = true;
    w.vpod(std::vector<int>(3, 0));  // each element is its own record
    EXPECT_EQ(hex(w.bytes), "03 00 00 00 00 00 00");

    const struct { size_t count; const char* prefix; } COUNTS[] = {{0, "00"}, {128, "80 01"}, {300, "AC 02"}};
    for (const auto& c : COUNTS) {
        Writer s;
        s.packed = true;
        s.str(std::string(c.count, 'x'));
        EXPECT_EQ(hex(s.bytes.substr(0, s.bytes.size() - c.count)), c.prefix) << c.count;
    }
}

TEST(SaveCodec, SetsAreDeltaCoded) {
    const struct { std::vector<uint64_t> set; const char* bytes; } CASES[] = {
        {{3, 5}, "02 03 02"},
        {{5, 3}, "02 05 FE FF FF FF FF FF FF FF FF 01"},  // descending: a wrapped delta
        {{}, "00"},
        {{UINT64_MAX, 0}, "02 FF FF FF FF FF FF FF FF FF 01 01"},
    };
    for (const auto& c : CASES) {
        Writer w;
        w.packed = true;
        w.vpod(c.set);
        EXPECT_EQ(hex(w.bytes), c.bytes);
        Writer p{};
        PackW{&p}.vpod(c.set);  // the packed view writes the same set
        EXPECT_EQ(p.bytes, w.bytes);

        Reader r = makeReader(w.bytes, true);
        std::vector<uint64_t> back{7, 7, 7};
        r.vpod(back);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(back, c.set);
        Reader pr = makeReader(w.bytes, true);
        std::vector<unsigned long long> back2;
        PackR{&pr}.vpod(back2, 10);
        EXPECT_TRUE(pr.ok);
        EXPECT_EQ(std::vector<uint64_t>(back2.begin(), back2.end()), c.set);
    }
}

// Everything a save stores, written and read back in both encodings.
TEST(SaveCodec, RoundTripInBothEncodings) {
    for (bool isPacked : {true, false}) {
        SCOPED_TRACE(isPacked ? "packed" : "plain");
        Writer w;
        w.packed = isPacked;
        char name[8] = "Zorvane";
        char blank[8] = {};
        uint8_t opts[8] = {1, 1, 0, 0, 0, 0, 0, 1};
        w.u8(true);
        w.i8((char)'A');
        w.i16((int16_t)-2);
        w.i32(-7);
        w.i64(123456789012345LL);
        w.f32(-0.25f);
        w.f64(1e300);
        w.pod(OddWords{-1, 0, 70000, 9, 8});
        w.u8(opts);
        w.pod(name);
        w.pod(blank);
        w.str("é");
        w.str(std::string("a\0b", 3));
        w.vstr({"", "un", "deux"});
        w.vpod(std::vector<int>{0, 0, 4, -4});
        w.vpod(std::vector<double>{0.5, 0});
        w.vpod(std::vector<uint8_t>{0, 255, 1});
        w.vpod(std::vector<int8_t>{-1, 2});
        w.vpod(std::vector<uint64_t>{1, 1000000, 1000001});
        w.vpod(std::vector<OddWords>{{0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}});
        w.vvi({{}, {1, 2}, {0}});
        ASSERT_TRUE(w.ok);

        Reader r = makeReader(w.bytes, isPacked);
        bool b = false;
        char c = 0;
        int16_t s = 0;
        int i = 0;
        long long ll = 0;
        float f = 0;
        double d = 0;
        OddWords odd{};
        uint8_t optsBack[8] = {};
        char nameBack[8] = "xxxxxxx", blankBack[8] = "xxxxxxx";
        std::string s1, s2;
        std::vector<std::string> vs;
        std::vector<int> vi;
        std::vector<double> vd;
        std::vector<uint8_t> vb;
        std::vector<int8_t> vsb;
        std::vector<uint64_t> set;
        std::vector<OddWords> vodd;
        std::vector<std::vector<int>> vvi;
        r.u8(b);
        r.i8(c);
        r.i16(s);
        r.i32(i);
        r.i64(ll);
        r.f32(f);
        r.f64(d);
        r.pod(odd);
        r.u8(optsBack);
        r.pod(nameBack);
        r.pod(blankBack);
        r.str(s1);
        r.str(s2);
        r.vstr(vs);
        r.vpod(vi);
        r.vpod(vd);
        r.vpod(vb);
        r.vpod(vsb);
        r.vpod(set);
        r.vpod(vodd);
        r.vvi(vvi);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.left(), 0u);
        EXPECT_TRUE(b);
        EXPECT_EQ(c, 'A');
        EXPECT_EQ(s, -2);
        EXPECT_EQ(i, -7);
        EXPECT_EQ(ll, 123456789012345LL);
        EXPECT_EQ(f, -0.25f);
        EXPECT_EQ(d, 1e300);
        EXPECT_EQ(odd.c, 70000);
        EXPECT_EQ(odd.a, -1);
        EXPECT_EQ(odd.e, 8);
        EXPECT_EQ(std::string(optsBack, optsBack + 8), std::string(opts, opts + 8));
        EXPECT_STREQ(nameBack, "Zorvane");
        EXPECT_EQ(std::string(blankBack, 8), std::string(8, '\0'));  // the rest of the field is zero
        EXPECT_EQ(s1, "é");
        EXPECT_EQ(s2, std::string("a\0b", 3));
        EXPECT_EQ(vs, (std::vector<std::string>{"", "un", "deux"}));
        EXPECT_EQ(vi, (std::vector<int>{0, 0, 4, -4}));
        EXPECT_EQ(vd, (std::vector<double>{0.5, 0}));
        EXPECT_EQ(vb, (std::vector<uint8_t>{0, 255, 1}));
        EXPECT_EQ(vsb, (std::vector<int8_t>{-1, 2}));
        EXPECT_EQ(set, (std::vector<uint64_t>{1, 1000000, 1000001}));
        ASSERT_EQ(vodd.size(), 2u);
        // Copied out first: a packed field is not aligned for a reference to bind to.
        EXPECT_EQ(int32_t{vodd[1].c}, 3);
        EXPECT_EQ(int{vodd[1].e}, 5);
        EXPECT_EQ(vvi, (std::vector<std::vector<int>>{{}, {1, 2}, {0}}));
    }
}

TEST(SaveCodec, PlainFormIsTheMemoryImage) {
    Writer w;  // plain by default: only old files use it
    w.i32(1);
    w.str("ab");
    w.vpod(std::vector<uint64_t>{5, 3});
    EXPECT_EQ(hex(w.bytes), "01 00 00 00 02 00 00 00 61 62 02 00 00 00 "
                            "05 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00");
}

TEST(SaveCodec, OneByteFieldsReadAlikeInBothEncodings) {
    for (bool isPacked : {true, false}) {
        std::string bytes = unhex("07 FE 34 12");
        Reader r = makeReader(bytes, isPacked);
        bool b = false;
        int8_t sc = 0;
        uint16_t u = 0;
        r.u8(b);
        r.i8(sc);
        r.u16(u);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(*(const uint8_t*)&b, 1) << "a flag stored as 7 reads as set, and holds 1";
        EXPECT_EQ(sc, -2);
        EXPECT_EQ(u, 0x1234);
    }
}

TEST(SaveCodec, VarintsAndWords) {
    const struct { const char* bytes; bool ok; uint64_t value; } CASES[] = {
        {"00", true, 0},
        {"80 01", true, 128},
        {"80 80 80 80 80 80 80 80 80 01", true, 1ull << 63},   // the tenth byte gives bit 63
        {"FF FF FF FF FF FF FF FF FF 01", true, UINT64_MAX},
        {"80 80 80 80 80 80 80 80 80 81", false, 0},           // a tenth byte may not go on
        {"80 80", false, 0},                                    // the bytes end inside it
        {"", false, 0},
    };
    for (const auto& c : CASES) {
        std::string bytes = unhex(c.bytes);
        Reader r = makeReader(bytes, true);
        bool ok = true;
        EXPECT_EQ(packGetVF(r, ok), c.value) << c.bytes;
        EXPECT_EQ(ok, c.ok) << c.bytes;
    }
    EXPECT_EQ(varint(UINT64_MAX), unhex("FF FF FF FF FF FF FF FF FF 01"));

    // A word's varint above 32 bits, and a count above 32 bits, fail.
    std::string big = varint(1ull << 32);
    Reader r = makeReader(big, true);
    int i = 5;
    r.i32(i);
    EXPECT_FALSE(r.ok);
    std::string bigLength = big + std::string(16, 'x');
    Reader rs = makeReader(bigLength, true);
    std::string s = "keep";
    rs.str(s);
    EXPECT_FALSE(rs.ok);
    EXPECT_EQ(s, "keep");
}

// One packed word read alone, with and without a byte after it: the short
// forms (one byte, a zero run of one) and the long ones read alike.
TEST(SaveCodec, OneWordInEveryForm) {
    const struct { const char* bytes; bool ok; int32_t value; size_t used; } CASES[] = {
        {"02", true, 1, 1},          {"02 FF", true, 1, 1},        {"01 05", true, -1, 1},
        {"7F 00", true, -64, 1},     {"7E 7E", true, 63, 1},       {"00 00", true, 0, 2},
        {"00 00 05", true, 0, 2},    {"00 01", false, 0, 0},       {"00 01 05", false, 0, 0},
        {"00", false, 0, 0},         {"81 00 05", true, -1, 2},    {"80 00 00 05", true, 0, 3},
        {"00 80 00 05", true, 0, 3}, {"80 01 09", true, 64, 2},    {"FE FF FF FF 0F 01", true, INT32_MAX, 5},
        {"FF FF FF FF 1F 01", false, 0, 0},
    };
    for (const auto& c : CASES) {
        const std::string bytes = unhex(c.bytes);
        Reader r = makeReader(bytes, true);
        int32_t v = 77;
        r.i32(v);
        EXPECT_EQ(r.ok, c.ok) << c.bytes;
        if (!c.ok || !r.ok) continue;
        EXPECT_EQ(v, c.value) << c.bytes;
        EXPECT_EQ(bytes.size() - r.left(), c.used) << c.bytes;
        // A float's word the same way, as its bits.
        Reader rf = makeReader(bytes, true);
        float f = 1.5f;
        rf.f32(f);
        int32_t bits;
        std::memcpy(&bits, &f, 4);
        EXPECT_TRUE(rf.ok) << c.bytes;
        EXPECT_EQ(bits, c.value) << c.bytes;
        EXPECT_EQ(rf.left(), r.left()) << c.bytes;
    }
}

// Records of every length up to three windows of eight words, their words
// small, zero in runs, negative or large, read back exactly and consuming
// their own bytes only, followed by other bytes or not; cut short, they fail.
TEST(SaveCodec, PackedRecordsOfEveryShapeRoundTrip) {
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (size_t words = 1; words <= 24; ++words) {
        for (int shape = 0; shape < 40; ++shape) {
            const size_t n = words * 4 + shape % 3;  // trailing bytes too, stored as they are
            std::vector<unsigned char> in(n);
            for (size_t w = 0; w < words; ++w) {
                const uint32_t pick = next() % 10;
                const int32_t v = pick < 3   ? 0
                                  : pick < 7 ? (int32_t)(next() % 127) - 63
                                  : pick < 9 ? (int32_t)(next() % 20001) - 10000
                                             : (int32_t)(next() * 2654435761u);
                std::memcpy(in.data() + 4 * w, &v, 4);
            }
            for (size_t b = words * 4; b < n; ++b) in[b] = (unsigned char)next();
            std::string bytes;
            packBytesWF(bytes, in.data(), n);
            const std::string followed = bytes + std::string(shape % 2 ? 9 : 0, '\x05');
            std::vector<unsigned char> out(n, 0xEE);
            Reader r = makeReader(followed, true);
            packBytesRF(r, out.data(), n);
            ASSERT_TRUE(r.ok) << words << " " << shape;
            EXPECT_EQ(r.left(), followed.size() - bytes.size()) << words << " " << shape;
            EXPECT_TRUE(out == in) << words << " " << shape;
            for (size_t cut = 0; cut < bytes.size(); ++cut) {
                Reader shorter = makeReader(std::string_view(bytes).substr(0, cut), true);
                packBytesRF(shorter, out.data(), n);
                EXPECT_FALSE(shorter.ok) << words << " " << shape << " cut " << cut;
            }
        }
    }
}

// Bytes that must fail to read as the given record or value.
TEST(SaveCodec, MalformedInputFails) {
    // A zero int whose run of 3 crosses into the next element of its vector.
    std::string crossing = unhex("02 00 02 05");
    Reader run = makeReader(crossing, true);
    std::vector<int> v;
    run.vpod(v);
    EXPECT_FALSE(run.ok);

    // A run whose count wraps to zero words fills nothing; the record goes on.
    std::string wrap = unhex("00 FF FF FF FF FF FF FF FF FF 01 0A");
    Reader wr = makeReader(wrap, true);
    int five = 0;
    wr.i32(five);
    EXPECT_TRUE(wr.ok);
    EXPECT_EQ(five, 5);

    const struct { const char* what; bool isPacked; const char* bytes; } RECORDS[] = {
        {"plain record cut short", false, "00 00 00 00 00"},
        {"packed record cut short", true, "02 02"},
        {"trailing bytes missing", true, "02 00 01 AB"},
        {"run past the record", true, "00 03"},
    };
    for (const auto& c : RECORDS) {
        std::string bytes = unhex(c.bytes);
        Reader r = makeReader(bytes, c.isPacked);
        OddWords odd{};
        r.pod(odd);
        EXPECT_FALSE(r.ok) << c.what;
        // Once failed, a reader reads nothing more.
        int later = 9;
        r.i32(later);
        EXPECT_EQ(later, 9) << c.what;
    }
}

TEST(SaveCodec, FixedTextFields) {
    const struct { bool isPacked; std::string bytes; bool ok; const char* text; } CASES[] = {
        {true, unhex("03 61 62 63"), true, "abc"},
        {true, unhex("04 61 62 63 64"), false, ""},          // N bytes leave no room for the zero
        {true, unhex("05 61 62 63 64 65"), false, ""},       // N + 1
        {true, unhex("03 61 62"), false, ""},                // cut short
        {false, std::string("ab\0d", 4), true, "ab"},
        {false, "abcd", false, ""},                           // no zero inside the field
    };
    for (const auto& c : CASES) {
        Reader r = makeReader(c.bytes, c.isPacked);
        char text[4] = {'x', 'x', 'x', 'x'};
        r.pod(text);
        EXPECT_EQ(r.ok, c.ok) << hex(c.bytes);
        if (c.ok) {
            EXPECT_STREQ(text, c.text);
        }
    }

    // A full field is written cut to fit with its zero, at a character boundary.
    char full[4] = {'a', 'b', 'c', 'd'};
    char accented[4] = {'a', 'b', (char)0xC3, (char)0xA9};  // "abé" without room for the zero
    Writer w;
    w.packed = true;
    w.pod(full);
    w.pod(accented);
    EXPECT_EQ(hex(w.bytes), "03 61 62 63 02 61 62");
}

// A count or length one over its limit fails without reading on, even with the
// bytes present; the destination keeps what it held.
TEST(SaveCodec, LimitsPlusOneFail) {
    // One buffer for every case: room for the count, then enough bytes for the
    // longest case, so that only the limit can refuse.
    const size_t ROOM = 5;
    std::string buffer(ROOM + SAVE_MAX_VPOD + 1, '\x02');
    const struct { const char* what; bool isPacked; uint64_t count; int kind; } CASES[] = {
        {"string", true, SAVE_MAX_STR + 1, 0},
        {"string plain", false, SAVE_MAX_STR + 1, 0},
        {"strings", true, SAVE_MAX_VSTR + 1, 1},
        {"int vectors", true, SAVE_MAX_VVI + 1, 2},
        {"ints", true, SAVE_MAX_VPOD + 1, 3},
        {"bytes", false, SAVE_MAX_VPOD + 1, 4},
        {"set", true, SAVE_MAX_SET + 1, 5},
        {"set plain", false, SAVE_MAX_VPOD + 1, 5},
    };
    for (const auto& c : CASES) {
        std::string head;
        if (c.isPacked) {
            head = varint(c.count);
        } else {
            uint32_t n = (uint32_t)c.count;
            head.assign((const char*)&n, 4);
        }
        buffer.replace(ROOM - head.size(), head.size(), head);
        Reader r = makeReader(std::string_view(buffer).substr(ROOM - head.size()), c.isPacked);
        std::string s = "keep";
        std::vector<std::string> vs{"keep"};
        std::vector<std::vector<int>> vvi{{1}};
        std::vector<int> vi{1};
        std::vector<uint8_t> vb{1};
        std::vector<uint64_t> set{1};
        switch (c.kind) {
        case 0: r.str(s); break;
        case 1: r.vstr(vs); break;
        case 2: r.vvi(vvi); break;
        case 3: r.vpod(vi); break;
        case 4: r.vpod(vb); break;
        default: r.vpod(set); break;
        }
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.left(), buffer.size() - ROOM) << c.what;  // nothing read past the count
        EXPECT_EQ(s, "keep");
        EXPECT_EQ(vs.size(), 1u);
        EXPECT_EQ(vvi.size(), 1u);
        EXPECT_EQ(vi.size(), 1u);
        EXPECT_EQ(vb.size(), 1u);
        EXPECT_EQ(set.size(), 1u);
    }

    // The packed views take the caller's limit and empty the destination.
    std::string three = unhex("03 02 04 06");
    Reader ok = makeReader(three, true);
    std::vector<int> atLimit;
    PackR{&ok}.vpod(atLimit, 3);
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(atLimit, (std::vector<int>{1, 2, 3}));
    Reader over = makeReader(three, true);
    std::vector<int> overLimit{9};
    PackR{&over}.vpod(overLimit, 2);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(overLimit.empty());
    Reader longText = makeReader(three, true);
    std::string text = "keep";
    PackR{&longText}.str(text, 2);
    EXPECT_FALSE(longText.ok);
    EXPECT_TRUE(text.empty());
}

// A count that the bytes left could not hold is refused before the
// destination allocates anything, even under its cap.
TEST(SaveCodec, ForgedCountsAllocateNothing) {
    struct Big {
        int32_t w[165];
    };
    const struct { const char* what; bool isPacked; std::string bytes; } CASES[] = {
        {"records", true, varint(50000000) + std::string(40, '\x02')},
        {"records plain", false, std::string("\x00\x01\x00\x00", 4) + std::string(1000, '\x02')},
        {"string", true, varint(1000) + "abc"},
        {"set", true, varint(1000) + "abc"},
    };
    for (const auto& c : CASES) {
        Reader r = makeReader(c.bytes, c.isPacked);
        std::vector<Big> big;
        std::string s;
        std::vector<uint64_t> set;
        if (std::string(c.what) == "string") r.str(s);
        else if (std::string(c.what) == "set") r.vpod(set);
        else r.vpod(big);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(big.capacity(), 0u) << c.what;
        EXPECT_EQ(s.size(), 0u) << c.what;
        EXPECT_EQ(set.capacity(), 0u) << c.what;
    }
}

TEST(SaveCodec, PackedViewsWriteFullLengths) {
    Writer w;  // a plain writer: the views write packed anyway
    PackW pw{&w};
    pw.str("abc");
    pw.vpod(std::vector<int>{-1, 0});
    EXPECT_EQ(hex(w.bytes), "03 61 62 63 02 01 00 00");
    Reader r = makeReader(w.bytes, false);
    PackR pr{&r};
    std::string s;
    std::vector<int> v;
    pr.str(s, 3);
    pr.vpod(v, 2);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(v, (std::vector<int>{-1, 0}));
}

TEST(SaveCodec, WriterFlagsWhatNoReaderWouldTake) {
    const struct { bool isPacked; uint64_t count, limit; bool ok; } CASES[] = {
        {true, SAVE_MAX_STR, SAVE_MAX_STR, true},
        {true, SAVE_MAX_STR + 1, SAVE_MAX_STR, false},
        {false, UINT32_MAX, UINT64_MAX, true},
        {false, 1ull << 32, UINT64_MAX, false},  // a plain count has 32 bits
    };
    for (const auto& c : CASES) {
        Writer w;
        w.packed = c.isPacked;
        w.count(c.count, c.limit);
        EXPECT_EQ(w.ok, c.ok) << c.count;
    }
}

// A value is written at the width its call names whatever its type in
// memory: the same bytes as the file's own type, and a value that does not
// fit its file width (or, read back, its field) is refused.
TEST(SaveCodec, NamedWidthsConvertAndRefuseWhatDoesNotFit) {
    enum class Kind : uint8_t { First = 3 };
    for (bool isPacked : {true, false}) {
        SCOPED_TRACE(isPacked);
        const auto written = [isPacked](const auto& write) {
            Writer w;
            w.packed = isPacked;
            write(w);
            return std::make_pair(w.ok, w.bytes);
        };
        const int32_t wide[3] = {1, 0, 250};
        const uint8_t narrow[3] = {1, 0, 250};
        EXPECT_EQ(written([](Writer& w) { w.u16(300); }), written([](Writer& w) { w.u16((uint16_t)300); }));
        EXPECT_EQ(written([](Writer& w) { w.i32((int8_t)-4); }), written([](Writer& w) { w.i32(-4); }));
        EXPECT_EQ(written([&](Writer& w) { w.u8(wide); }), written([&](Writer& w) { w.u8(narrow); }));
        EXPECT_EQ(written([](Writer& w) { w.u8(Kind::First); }), written([](Writer& w) { w.u8((uint8_t)3); }));
        EXPECT_EQ(written([](Writer& w) { w.f32(0.5); }), written([](Writer& w) { w.f32(0.5f); }));
        for (const auto& refused : std::vector<std::pair<bool, std::string>>{
                 written([](Writer& w) { w.u16(70000); }), written([](Writer& w) { w.u8(-1); }),
                 written([](Writer& w) { w.i8(200); }), written([](Writer& w) { w.f32(0.1); }),
                 written([](Writer& w) { w.u32((int64_t)1 << 33); })})
            EXPECT_FALSE(refused.first);

        // Read back into fields of other widths: kept when the value fits.
        const std::string bytes = written([](Writer& w) {
            w.u16(200), w.u16(300), w.i16(-5), w.i16(-5), w.u8(3), w.u8(9), w.i32(-70000), w.f32(0.5f);
        }).second;
        Reader r = makeReader(bytes, isPacked);
        uint8_t fits = 0, tooBig = 0;
        uint16_t negative = 1;
        int64_t signedWide = 0;
        Kind kind{};
        bool flag = false;
        int32_t word = 0;
        double real = 0;
        r.u16(fits);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(fits, 200);
        r.u16(tooBig);
        EXPECT_FALSE(r.ok) << "300 in a byte";
        r.ok = true;
        r.i16(negative);
        EXPECT_FALSE(r.ok) << "-5 in an unsigned field";
        r.ok = true;
        r.i16(signedWide);
        r.u8(kind);
        r.u8(flag);
        r.i32(word);
        r.f32(real);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(signedWide, -5);
        EXPECT_EQ(kind, Kind::First);
        EXPECT_TRUE(flag);
        EXPECT_EQ(word, -70000);
        EXPECT_EQ(real, 0.5);
        EXPECT_EQ(r.left(), 0u);
    }
}

} // namespace

// A Put encodes in place what the Writer's calls of the same names write,
// byte for byte in both encodings, also when values run past the room it made
// at first (a string longer than its whole margin, records across it) and
// when other writes come before and after it.
TEST(SaveCodec, PutWritesWhatTheWriterWrites) {
    const std::string longText(200000, 'x');
    const std::vector<OddWords> records(30000, OddWords{1, 0, -70000, 0xAB, 0});
    const std::vector<uint64_t> set{9, 3, UINT64_MAX};
    const std::vector<std::vector<int>> lists{{}, {0, 0, 0}, {INT_MIN, 5}};
    char text[6] = {'a', 'b', 'c', 0, 'z', 'z'};
    for (bool isPacked : {true, false}) {
        Writer byCalls;
        byCalls.packed = isPacked;
        Writer byPut;
        byPut.packed = isPacked;
        for (Writer* w : {&byCalls, &byPut}) w->str("before");
        byCalls.i32(7);
        byCalls.u8((uint8_t)1);
        byCalls.str(longText);
        byCalls.vpod(records);
        byCalls.pod(OddWords{});
        byCalls.f64(-2.5);
        byCalls.pod(text);
        byCalls.vpod(set);
        byCalls.vvi(lists);
        byCalls.vstr({"", "é", longText});
        byCalls.count(12, 11);
        {
            Put out(byPut, 1);
            out.i32(7);
            out.byte(1);
            out.str(longText);
            out.vpod(records);
            out.pod(OddWords{});
            out.f64(-2.5);
            out.pod(text);
            out.vpod(set);
            out.vvi(lists);
            out.vstr({"", "é", longText});
            out.count(12, 11);
            EXPECT_EQ(out.written(), byCalls.bytes.size()) << isPacked;
        }
        for (Writer* w : {&byCalls, &byPut}) w->str("after");
        EXPECT_EQ(byPut.bytes, byCalls.bytes) << isPacked;
        EXPECT_FALSE(byPut.ok);  // the count over its limit is flagged alike
        EXPECT_FALSE(byCalls.ok);
    }
}

// The two most numerous lines go through file records of their own: what a
// line holds comes back as it was; a value a line cannot hold refuses the
// file, but a team index past any team reads as none, as it would against
// the world's teams; a scorer's name is stored cut at a character boundary.
TEST(SaveCodec, SeasonAndScorerLinesKeepTheirFileRecords) {
    struct Case {
        const char* what;
        SeasonLineRecord file;
        bool ok;
        int team;   // as read
    };
    const Case cases[] = {
        {"every field", {2031, 38, 199999, 21, 9, 7, 1, 1, 0}, true, 199999},
        {"no team", {2026, 1, -1, 0, 0, 0, 0, 0, 0}, true, -1},
        {"the last team a line holds", {2026, 1, MAX_SEASON_TEAM, 0, 0, 0, 0, 0, 0}, true, MAX_SEASON_TEAM},
        {"a team past every file's", {2026, 1, 5000000, 0, 0, 0, 0, 0, 0}, true, -1},
        {"a team below none", {2026, 1, -7, 0, 0, 0, 0, 0, 0}, true, -1},
        {"128 yellow cards", {2026, 1, 3, 0, 0, 128, 0, 0, 0}, false, 3},
        {"32 red cards", {2026, 1, 3, 0, 0, 0, 32, 0, 0}, false, 3},
        {"closed twice", {2026, 1, 3, 0, 0, 0, 0, 2, 0}, false, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PlayerSeason line;
        EXPECT_EQ(line_records::fromRecord(k.file, line), k.ok);
        EXPECT_EQ(line.team, k.team);
        if (!k.ok || k.team != k.file.team) continue;
        SeasonLineRecord back{};
        ASSERT_TRUE(line_records::toRecord(line, back));
        EXPECT_EQ(std::memcmp(&back, &k.file, sizeof back), 0);
    }

    ScorerLineRecord file{};
    file.playerId = 77;
    file.goals = 300, file.assists = 2, file.matches = 400;
    // Its 29th byte begins a two-byte letter: the letter goes whole.
    const std::string longName = "Aurélien Dupont-Beauregard Çamar";
    setText(file.name, longName);
    ArchScorer scorer;
    ASSERT_TRUE(line_records::fromRecord(file, scorer));
    EXPECT_EQ(scorer.name, "Aurélien Dupont-Beauregard ");
    EXPECT_EQ(scorer.goals, 300);
    ScorerLineRecord back{};
    ASSERT_TRUE(line_records::toRecord(scorer, back));
    EXPECT_EQ(std::memcmp(&back, &file, sizeof back), 0);
    std::memset(file.name, 'x', sizeof file.name);   // no zero: the last byte is never read
    ASSERT_TRUE(line_records::fromRecord(file, scorer));
    EXPECT_EQ(scorer.name, std::string(29, 'x'));
}
