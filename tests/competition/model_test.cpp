/*
 * Pins the memory layout of MatchRes and Tie by copying the structs to raw bytes and reading
 * little-endian numbers at fixed offsets. The bytes are then copied into a new struct, which must
 * yield the same bytes again. A field that is moved, resized or given another default therefore
 * fails here.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "competition/competition.h"

namespace {

template <typename T>
std::vector<uint8_t> bytesOf(const T& value) {
    std::vector<uint8_t> b(sizeof(T));
    std::memcpy(b.data(), &value, sizeof(T));
    return b;
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is cast before the shift because it would otherwise be promoted to int, where a
    // value of 0x80 or more shifted by 24 does not fit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | ((uint32_t)b[at + 3] << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return (uint16_t)(b[at] | (b[at + 1] << 8)); }

}  // namespace

TEST(CompetitionModel, NewFixtureReadsAsUnplayedWithZeroPadding) {
    MatchRes m{};
    std::vector<uint8_t> b = bytesOf(m);
    EXPECT_EQ(le16(b, 8), 0xFFFF);   // homeGoals -1
    EXPECT_EQ(le16(b, 14), 0xFFFF);  // awayPens -1
    // These are the one-byte fields, with pad0 at 23 and pad1 at 27. Because the padding consists
    // of named members, m{} gives it a defined value and raw bytes can be compared.
    for (size_t at : {16u, 17u, 18u, 19u, 22u, 23u, 26u, 27u}) EXPECT_EQ(b[at], 0) << "byte " << at;
    EXPECT_EQ(m.played, 0);
}

TEST(CompetitionModel, MatchResRoundTripsThroughItsRawLayout) {
    MatchRes m{};
    m.home = 0x01020304;
    m.away = 77;
    m.homeGoals = 3;
    m.awayGoals = 2;
    m.homePens = 5;
    m.awayPens = 4;
    m.extraTime = 1;
    m.played = 1;
    m.neutral = 1;
    m.decisive = 1;
    m.tie = 0x0A0B;
    m.leg = 1;
    m.pad0 = 0xAB;  // padding a loaded record carried: kept as it was
    m.group = -1;
    m.pensOnly = 1;
    m.pad1 = 0xCD;

    std::vector<uint8_t> b = bytesOf(m);
    ASSERT_EQ(b.size(), 28u);
    EXPECT_EQ(le32(b, 0), 0x01020304u);
    EXPECT_EQ(le32(b, 4), 77u);
    EXPECT_EQ(le16(b, 8), 3);
    EXPECT_EQ(le16(b, 10), 2);
    EXPECT_EQ(le16(b, 12), 5);
    EXPECT_EQ(le16(b, 14), 4);
    EXPECT_EQ(b[16], 1);
    EXPECT_EQ(b[17], 1);
    EXPECT_EQ(b[18], 1);
    EXPECT_EQ(b[19], 1);
    EXPECT_EQ(le16(b, 20), 0x0A0B);
    EXPECT_EQ(b[22], 1);
    EXPECT_EQ(b[23], 0xAB);
    EXPECT_EQ(le16(b, 24), 0xFFFF);
    EXPECT_EQ(b[26], 1);
    EXPECT_EQ(b[27], 0xCD);

    MatchRes back{};
    std::memcpy(&back, b.data(), b.size());
    EXPECT_EQ(bytesOf(back), b);
}

TEST(CompetitionModel, TieRoundTripsThroughItsRawLayout) {
    Tie t{};
    // Five 32-bit fields make 20 bytes, and -1 has 0xFF in each of its bytes.
    EXPECT_EQ(bytesOf(t), std::vector<uint8_t>(20, 0xFF));  // every field -1
    t.teamA = 12;
    t.teamB = -1;
    t.winner = 12;
    t.firstLeg = 0x7FFFFFFF;
    t.secondLeg = 9;
    std::vector<uint8_t> b = bytesOf(t);
    EXPECT_EQ(le32(b, 0), 12u);
    EXPECT_EQ(le32(b, 4), 0xFFFFFFFFu);
    EXPECT_EQ(le32(b, 8), 12u);
    EXPECT_EQ(le32(b, 12), 0x7FFFFFFFu);
    EXPECT_EQ(le32(b, 16), 9u);
    Tie back{};
    std::memcpy(&back, b.data(), b.size());
    EXPECT_EQ(bytesOf(back), b);
}
