// The save block of the private life and the loans ("V17 (vie privée)"): its
// bytes in both encodings, the refusals of its counts and records, and the
// bounds the career loader puts on what it read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/save/codec.h"
#include "tests/career/save_career_fixture.h"
#include "world/text.h"

namespace {

using namespace std::string_literals;

// Runs the block's writer and reader against each other and against fixed bytes. A Career is
// written by saveV17 through a Writer and read by loadV17 through a Reader, and both sides must be
// given the same `packed` value because the bytes themselves are not asked which encoding they
// use. The block holds the life first, then the loans, the two competition lists, four flag bytes
// and the wage cap. The first three tests call that pair or the Writer directly; the last goes
// through the whole career save, where values are also brought into range. Tests that use g_career
// share it, so order within them matters.
std::string lifeHex(const std::string& bytes) {
    std::string out;
    for (unsigned char b : bytes) out += fmt("%s%02X", out.empty() ? "" : " ", b);
    return out;
}

// The life stands alone here, without the rest of the block. Since it also opens the block, the
// length of this string tells where the loan count begins in a packed block.
std::string packedLife(const PlayerLife& life) {
    Writer w;
    w.packed = true;
    w.pod(life);
    return w.bytes;
}

// The block of `c` in an encoding.
std::string lifeBlockOf(const Career& c, bool packed) {
    Writer w;
    w.packed = packed;
    c.saveV17(w);
    return w.bytes;
}

// Reads a block into `c`; whether the reader stayed ok and read every byte.
bool readLifeBlock(Career& c, const std::string& bytes, bool packed) {
    // Both conditions matter: `ok` catches a refusal or a short input, and left() == 0 catches a
    // reader that stops early and leaves bytes for whatever section follows.
    Reader r = makeReader(bytes, packed);
    c.loadV17(r);
    return r.ok && r.left() == 0;
}

// A career whose block holds a value in every item.
std::unique_ptr<Career> fullBlockCareer() {
    auto c = std::make_unique<Career>();
    PlayerLife& life = c->life;
    life.asPlayer = 1;
    life.house = 3;
    life.relationship = 2;
    life.affection = 77;
    life.happiness = 58;
    life.playerId = 123456;
    life.salaryK = 900;
    // Needs more than 32 bits and is negative, so losing the high half or the sign changes it.
    // betNet below is the opposite shape: its low half is 0 and its high half 256.
    life.personalMoney = -123456789012;
    life.betCompetition = 1;
    life.betMatch = 40;
    life.betOutcome = 2;
    life.stake = 5000;
    life.odds = 3.943f;
    life.betNet = 1LL << 40;
    life.bribesMade = 2;
    std::strcpy(life.partnerName, "Océane");
    // The second loan takes the awkward values: a negative player and season, and a share of 255.
    // The reader of the block must hand them back unbounded, as the bounds belong to the career
    // loader.
    c->loans = {Loan{7, 3, 9, 2026, 50, 0}, Loan{-1, 0, 1, -3, 255, 7}};
    CompArchRec arch;
    std::strcpy(arch.family, "Coupe");
    arch.winner = 4;
    c->compArchive = {arch, CompArchRec{}};
    CompAllTime line;
    std::strcpy(line.name, "Buteur");
    c->compAllTime = {line};
    // Four different values, so that two flags swapped between writer and reader would show. The
    // cap's halves differ too: 2 in the low word, 1 in the high.
    c->manager.mercatoPressBits = 1;
    c->manager.jokerUsed = 2;
    c->manager.ffpWarnings = 3;
    c->manager.ffpBan = 4;
    c->manager.dncgWageCap = 0x100000002;
    return c;
}

}  // namespace

TEST(SaveLifeBlock, PackedRecordsByteForByte) {
    WorldFixture w;
    const int club = w.addTeam("FRA");
    Player footballer;
    footballer.id = 5;
    footballer.contractKind = 2;
    g_world.teams[club].squad.push_back(footballer);
    g_career.userTeam = club;
    g_career.lifeStart(true, 5);
    // These two amounts appear in the bytes below, so a change in what lifeStart pays stops the
    // test here rather than as an unreadable difference in hex.
    ASSERT_EQ(g_career.life.salaryK, 14);
    ASSERT_EQ(g_career.life.personalMoney, 5800);
    // Each 32-bit word is zigzagged and written as a varint: salary 14 becomes 28, 1C; money 5800
    // becomes 11600, D0 5A; -1 becomes 01. Zero words are gathered into 00 and the run's length
    // less one, so 00 05 is six words and the closing 00 0A eleven. The sum is the 30 words of the
    // 120-byte record.
    EXPECT_EQ(lifeHex(packedLife(g_career.life)),
              "02 80 84 02 80 80 80 10 0A 1C 00 00 D0 5A 00 00 01 01 00 05 01 01 01 00 0A");

    PlayerLife zero;   // every field 0
    zero.happiness = zero.partnerWoman = 0;
    zero.betCompetition = zero.betMatch = zero.bribeCompetition = zero.bribeMatch = zero.bribeTarget = 0;
    // Thirty zero words make one run: 00, then 29 as 1D. A single field left at -1 would split it.
    EXPECT_EQ(lifeHex(packedLife(zero)), "00 1D");

    Writer loans;
    loans.packed = true;
    loans.vpod(std::vector<Loan>{Loan{7, 3, 9, 2026, 50, 0}});
    // After the count 01 come 7, 3 and 9 doubled by the zigzag. Season 2026 and share 50 share a
    // word with the last field: 2026 + 50 * 65536 = 3278826, doubled 6557652, which is D4 9F 90
    // 03.
    EXPECT_EQ(lifeHex(loans.bytes), "01 0E 06 12 D4 9F 90 03");
}

TEST(SaveLifeBlock, BothEncodingsRoundTripWithTheFlagBytesRaw) {
    const std::unique_ptr<Career> full = fullBlockCareer();
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "plain");
        const std::string bytes = lifeBlockOf(*full, packed);
        auto back = std::make_unique<Career>();
        ASSERT_TRUE(readLifeBlock(*back, bytes, packed));
        // The whole record is compared, bytes after the end of the partner's name included, so the
        // block has to carry the text array in full.
        EXPECT_EQ(std::memcmp(&back->life, &full->life, sizeof(PlayerLife)), 0);
        ASSERT_EQ(back->loans.size(), 2u);
        EXPECT_EQ(std::memcmp(back->loans.data(), full->loans.data(), 2 * sizeof(Loan)), 0);
        ASSERT_EQ(back->compArchive.size(), 2u);
        EXPECT_STREQ(back->compArchive[0].family, "Coupe");
        ASSERT_EQ(back->compAllTime.size(), 1u);
        EXPECT_STREQ(back->compAllTime[0].name, "Buteur");
        EXPECT_EQ(back->manager.jokerUsed, 2);
        EXPECT_EQ(back->manager.ffpBan, 4);
        EXPECT_EQ(back->manager.dncgWageCap, 0x100000002);
        // Saving again also covers what is not compared above, such as mercatoPressBits,
        // ffpWarnings and the winner of the archived competition.
        EXPECT_EQ(lifeBlockOf(*back, packed), bytes);
    }

    // With empty arrays the four flag bytes follow three counts as they are,
    // then the cap: plain 8 bytes, packed two words low first.
    full->loans.clear();
    full->compArchive.clear();
    full->compAllTime.clear();
    const std::string plain = lifeBlockOf(*full, false);
    // 120 bytes of life, three 4-byte counts, four flags and the 8-byte cap.
    ASSERT_EQ(plain.size(), 120u + 12 + 4 + 8);
    EXPECT_EQ(lifeHex(plain.substr(120)), "00 00 00 00 00 00 00 00 00 00 00 00 01 02 03 04 02 00 00 00 01 00 00 00");
    const std::string packed = lifeBlockOf(*full, true);
    const size_t life = packedLife(full->life).size();
    // The flags stay 01 02 03 04, where zigzagged words would give 02 04 06 08. The cap does go
    // through the zigzag: low word 2 is 04, high word 1 is 02.
    EXPECT_EQ(lifeHex(packed.substr(life)), "00 00 00 01 02 03 04 04 02");

    // A flag byte missing fails in either encoding.
    for (bool enc : {false, true}) {
        const std::string& bytes = enc ? packed : plain;
        auto back = std::make_unique<Career>();
        // Packed, the 3 bytes cut are the cap's two and the last flag. Plain, the 10 are the cap's
        // eight and the last two flags.
        EXPECT_FALSE(readLifeBlock(*back, bytes.substr(0, bytes.size() - (enc ? 3 : 10)), enc));
    }
}

TEST(SaveLifeBlock, BadCountsAndRecordsFailWithoutTouchingTheLoans) {
    // Appends the bare varint with no zigzag, which is how a count is stored. The string is taken
    // by value, so zeroLife is left as it was for the next row.
    auto withVarint = [](std::string bytes, uint64_t v) {
        packPutVF(bytes, v);
        return bytes;
    };
    // A well-formed life, so the rows that begin with it can fail only from the count on. The `s`
    // suffix keeps the leading zero byte, which would end an ordinary C string.
    const std::string zeroLife = "\x00\x1D"s;
    struct Case { const char* what; std::string bytes; };
    // 2^32 cut to 32 bits would read as 0, a valid empty list. A run of 31 words is one more than
    // the life has, and the zero bytes after it rule out a plain lack of input. The last row gives
    // two words, 1 and 2, of the thirty.
    const Case cases[] = {
        {"a loan count above 32 bits", withVarint(zeroLife, 1ull << 32)},
        {"a loan count of 100,000,001", withVarint(zeroLife, 100000001) + std::string(64, '\x01')},
        {"50,000,000 loans in 30 bytes", (withVarint(zeroLife, 50000000) + std::string(30, '\x01')).substr(0, 30)},
        {"a zero run of 31 words in the life", "\x00\x1E"s + std::string(40, '\x00')},
        {"a life word above 32 bits", withVarint("", 1ull << 32) + std::string(40, '\x00')},
        {"a life cut short", "\x02\x04"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto career = std::make_unique<Career>();
        // One loan already in place shows whether a refused count reached the vector: its size,
        // its capacity and its season must all stay.
        career->loans = {Loan{1, 2, 3, 2027, 10, 0}};
        EXPECT_FALSE(readLifeBlock(*career, c.bytes, true));
        ASSERT_EQ(career->loans.size(), 1u);
        EXPECT_EQ(career->loans.capacity(), 1u) << "nothing allocated";
        EXPECT_EQ(career->loans[0].season, 2027);
    }
    // A plain count above the cap fails the same way.
    std::string plain(120, '\0');
    const uint32_t count = 100000001;
    plain.append((const char*)&count, 4);
    auto career = std::make_unique<Career>();
    EXPECT_FALSE(readLifeBlock(*career, plain, false));
    EXPECT_TRUE(career->loans.empty());
}

// Through the career loader the values used as table rows, kinds and levels
// come back within their ranges; the block's own reader stores them as found.
TEST(SaveLifeBlock, TheCareerLoaderBoundsTheLifeAndTheLoans) {
    SmallCareer small;
    g_career.life.house = 9;
    auto raw = std::make_unique<Career>();
    // The house of 9 is out of range, yet the direct reader must accept it and keep it.
    ASSERT_TRUE(readLifeBlock(*raw, lifeBlockOf(g_career, true), true));
    EXPECT_EQ(raw->life.house, 9);

    // `change` edits the running career before it is saved, and `check` looks at what the load
    // made of it.
    struct Case {
        const char* what;
        std::function<void(PlayerLife&)> change;
        std::function<void(const PlayerLife&)> check;
    };
    // Values too high come down to the top of their range, while the odds are held between 1.05
    // and 25 as long as a bet is pending. In the last row competition 2 is past the season's, so
    // the bet is set to -1 and, no longer pending, leaves its odds of 100 alone.
    const Case cases[] = {
        {"house 9 and car 200", [](PlayerLife& l) { l.house = 9, l.car = 200; },
         [](const PlayerLife& l) { EXPECT_EQ(l.house, 4); EXPECT_EQ(l.car, 4); }},
        {"relationship 7", [](PlayerLife& l) { l.relationship = 7; },
         [](const PlayerLife& l) { EXPECT_EQ(l.relationship, 3); }},
        {"bet outcome 5 and bribe kind 3", [](PlayerLife& l) { l.betOutcome = 5, l.bribeKind = 3; },
         [](const PlayerLife& l) { EXPECT_EQ(l.betOutcome, 2); EXPECT_EQ(l.bribeKind, 2); }},
        {"levels of 250", [](PlayerLife& l) { l.affection = l.happiness = l.suspicion = 250; },
         [](const PlayerLife& l) {
             EXPECT_EQ(l.affection, 100); EXPECT_EQ(l.happiness, 100); EXPECT_EQ(l.suspicion, 100);
         }},
        {"a pending bet at odds 100", [](PlayerLife& l) { l.betCompetition = 0, l.betMatch = 1, l.odds = 100; },
         [](const PlayerLife& l) { EXPECT_EQ(l.odds, 25.0f); }},
        {"a pending bet at odds 0.5", [](PlayerLife& l) { l.betCompetition = 1, l.betMatch = 0, l.odds = 0.5f; },
         [](const PlayerLife& l) { EXPECT_EQ(l.odds, 1.05f); }},
        {"no bet pending: the odds as they were", [](PlayerLife& l) { l.odds = 0; },
         [](const PlayerLife& l) { EXPECT_EQ(l.odds, 0.0f); }},
        {"a bet and a bribe in a competition past the season's",
         [](PlayerLife& l) { l.betCompetition = 2, l.bribeCompetition = 2, l.odds = 100; },
         [](const PlayerLife& l) {
             EXPECT_EQ(l.betCompetition, -1); EXPECT_EQ(l.bribeCompetition, -1); EXPECT_EQ(l.odds, 100.0f);
         }},
    };
    const std::string running = SmallCareer::save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts again from the same save, otherwise the values bounded in one row would
        // carry into the next.
        ASSERT_TRUE(SmallCareer::load(running));
        c.change(g_career.life);
        const std::string changed = SmallCareer::save();
        ASSERT_TRUE(SmallCareer::load(changed));
        c.check(g_career.life);
        // What was bounded saves and loads back to the same bytes.
        const std::string again = SmallCareer::save();
        ASSERT_TRUE(SmallCareer::load(again));
        EXPECT_EQ(SmallCareer::save(), again);
    }

    ASSERT_TRUE(SmallCareer::load(running));
    g_career.loans[0].wageShare = 200;
    // A share of exactly 100 is the edge that must pass unchanged, next to the 200 that is brought
    // down.
    g_career.loans.push_back(Loan{1, small.clubs[2], small.clubs[3], 2027, 100, 0});
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    ASSERT_EQ(g_career.loans.size(), 2u);
    EXPECT_EQ(g_career.loans[0].wageShare, 100);
    EXPECT_EQ(g_career.loans[1].wageShare, 100);

    ASSERT_TRUE(SmallCareer::load(running));
    // NaN compares false with both ends of a range, so a comparison could let it through. It is
    // refused instead of bounded, even with no bet pending.
    g_career.life.odds = std::nanf("");
    EXPECT_FALSE(SmallCareer::load(SmallCareer::save())) << "non-finite odds refuse the file";
}
