// The coach career's block of the save: both encodings, the refusals of its
// counts, the ranges the loader keeps the coach fields to, and the saves
// written before the next hosts were kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/raw_sections.h"
#include "tests/career/save_career_fixture.h"

namespace {

std::unique_ptr<Career> coachCareer() {
    auto c = std::make_unique<Career>();
    c->coachMode = true;
    c->coachNation = 42;
    c->coachCampaignCount = 7;
    c->coachObjective = 2;
    c->coachState = 1;
    c->coachCalls = {CoachCall{0x50000000 + 42 * 64 + 3, -1, 5 | 2 << 16}, CoachCall{123456, 600, 0},
                     CoachCall{-1, 0, -1}};
    c->coachNextHosts = {42, 7};
    c->coachLog = {"Euro 2028 : demi-finale", "", "Nouveau poste : sélectionneur de Pays test"};
    return c;
}

std::string coachBlockOf(const Career& c, bool packed) {
    Writer w;
    w.packed = packed;
    coachSave(w, c);
    return w.bytes;
}

// Reads a block into `c`; whether the reader stayed ok and read every byte.
bool readCoachBlock(Career& c, const std::string& bytes, bool packed) {
    Reader r = makeReader(bytes, packed);
    coachLoad(r, c);
    return r.ok && r.left() == 0;
}

void expectSameCoach(const Career& a, const Career& b) {
    EXPECT_EQ(a.coachMode, b.coachMode);
    EXPECT_EQ(a.coachNation, b.coachNation);
    EXPECT_EQ(a.coachCampaignCount, b.coachCampaignCount);
    EXPECT_EQ(a.coachObjective, b.coachObjective);
    EXPECT_EQ(a.coachState, b.coachState);
    ASSERT_EQ(a.coachCalls.size(), b.coachCalls.size());
    for (size_t i = 0; i < a.coachCalls.size(); ++i) {
        EXPECT_EQ(a.coachCalls[i].playerKey, b.coachCalls[i].playerKey) << i;
        EXPECT_EQ(a.coachCalls[i].team, b.coachCalls[i].team) << i;
        EXPECT_EQ(a.coachCalls[i].stats, b.coachCalls[i].stats) << i;
    }
    EXPECT_EQ(a.coachNextHosts, b.coachNextHosts);
    EXPECT_EQ(a.coachLog, b.coachLog);
}

TEST(CoachBlock, PlainAndPackedLoadToTheSameCareerWithTheFlagTheOnlyRawByte) {
    auto c = coachCareer();
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "plain");
        const std::string bytes = coachBlockOf(*c, packed);
        auto back = std::make_unique<Career>();
        ASSERT_TRUE(readCoachBlock(*back, bytes, packed));
        expectSameCoach(*c, *back);
        // The flag, then the coached nation: 42 as four bytes, or zigzagged into one.
        ASSERT_GE(bytes.size(), 5u);
        EXPECT_EQ((unsigned char)bytes[0], 1);
        if (packed) EXPECT_EQ((unsigned char)bytes[1], 84);
        else EXPECT_EQ(bytes.substr(1, 4), std::string("\x2A\0\0\0", 4));
    }
    // A cleared flag is a zero byte in the packed encoding too, not a run of zero words.
    c->coachMode = false;
    const std::string packed = coachBlockOf(*c, true);
    EXPECT_EQ((unsigned char)packed[0], 0);
    EXPECT_EQ((unsigned char)packed[1], 84);
}

TEST(CoachBlock, KeepsTheCoachFieldsWithinTheirRanges) {
    struct Case {
        int32_t nation, objective, state, campaign;
        bool flag;
        int32_t wantNation, wantObjective, wantState, wantCampaign;
        bool wantFlag;
    };
    const Case cases[] = {
        {211, 2, 0, 4, true, -1, 2, 0, 4, false},      // past the nations table: coach mode ends
        {-7, 2, 0, 4, true, -1, 2, 0, 4, false},
        {-1, 2, 0, 4, true, -1, 2, 0, 4, true},        // no nation keeps its flag
        {210, 9, 1, 5000, true, 210, 5, 1, 999, true},
        {0, -4, 7, -3, false, 0, 0, 1, 0, false},
        {12, 5, -1, 999, true, 12, 5, 0, 999, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nation);
        for (bool packed : {false, true}) {
            auto c = coachCareer();
            c->coachNation = k.nation;
            c->coachObjective = k.objective;
            c->coachState = k.state;
            c->coachCampaignCount = k.campaign;
            c->coachMode = k.flag;
            auto back = std::make_unique<Career>();
            ASSERT_TRUE(readCoachBlock(*back, coachBlockOf(*c, packed), packed));
            EXPECT_EQ(back->coachNation, k.wantNation);
            EXPECT_EQ(back->coachObjective, k.wantObjective);
            EXPECT_EQ(back->coachState, k.wantState);
            EXPECT_EQ(back->coachCampaignCount, k.wantCampaign);
            EXPECT_EQ(back->coachMode, k.wantFlag);
        }
    }
}

// The block up to its call-ups and next hosts, empty, then a log count.
std::string blockWithLogCount(bool packed, uint64_t count) {
    Career c;
    Writer w;
    w.packed = packed;
    coachSave(w, c);
    std::string bytes = w.bytes;
    bytes.resize(bytes.size() - (packed ? 1 : 4));  // the empty log's count
    Writer n;
    n.packed = packed;
    n.count(count, UINT64_MAX);
    return bytes + n.bytes;
}

TEST(CoachBlock, RefusesCountsPastTheirLimitOrTheBytesLeftWithoutTouchingTheLog) {
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "plain");
        struct Case {
            const char* what;
            std::string bytes;
        };
        const Case cases[] = {
            // Enough bytes for every line: only the limit refuses it.
            {"10,000,001 lines", blockWithLogCount(packed, 10000001) + std::string(packed ? 10000001 : 40000004, '\0')},
            {"more lines than bytes", blockWithLogCount(packed, 1000) + std::string(999, '\0')},
        };
        std::vector<Case> all(std::begin(cases), std::end(cases));
        if (packed) all.push_back({"a count of 2^32", blockWithLogCount(packed, 1ull << 32)});
        for (const Case& k : all) {
            SCOPED_TRACE(k.what);
            Career c;
            c.coachLog = {"avant"};
            Reader r = makeReader(k.bytes, packed);
            coachLoad(r, c);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(c.coachLog, std::vector<std::string>{"avant"});
        }
        // A call-up list longer than its bytes fails before anything is read into it.
        Career c;
        Writer w;
        w.packed = packed;
        w.u8((uint8_t)1);
        for (int32_t v : {5, 1, 2, 0}) w.i32(v);
        w.count(500, UINT64_MAX);
        const std::string bytes = w.bytes + std::string(100, '\1');
        c.coachCalls = {CoachCall{9, -1, 0}};
        Reader r = makeReader(bytes, packed);
        coachLoad(r, c);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(c.coachCalls.size(), 1u);
    }
}

// Saves written before the next hosts were kept held an empty list of planned
// campaigns in their place: the same bytes as an empty list of hosts.
TEST(CoachBlock, ReadsTheBlockOfEarlierSaves) {
    auto c = coachCareer();
    c->coachNextHosts.clear();
    for (bool packed : {false, true}) {
        Writer w;
        w.packed = packed;
        w.u8((uint8_t)1);
        for (int32_t v : {c->coachNation, c->coachCampaignCount, c->coachObjective, c->coachState}) w.i32(v);
        w.vpod(c->coachCalls);
        w.vpod(std::vector<CoachCampaign>{});
        w.vstr(c->coachLog);
        EXPECT_EQ(w.bytes, coachBlockOf(*c, packed));
        auto back = std::make_unique<Career>();
        ASSERT_TRUE(readCoachBlock(*back, w.bytes, packed));
        expectSameCoach(*c, *back);
    }
}

// The whole save keeps the coach career, and only nations as hosts and
// Olympic places.
TEST(CoachSave, ACoachCareerSavesAndLoadsWithItsNationListsChecked) {
    SmallCareer small;
    g_career.mode = MODE_NATIONAL;
    g_career.coachMode = true;
    g_career.coachNation = 3;
    g_career.coachCat = 1;
    g_career.coachCampaignCount = 2;
    g_career.coachObjective = 4;
    g_career.coachCalls = {CoachCall{0x58000000 + 3 * 320 + 64 + 2, -1, 1}};
    g_career.coachNextHosts = {3, 211, -1, 5};
    g_career.youthNations = {7, 211, -3, 210};  // nations, whether or not the world holds their teams
    g_career.coachLog = {"Campagne 2027"};
    auto before = std::make_unique<Career>();
    before->coachMode = true;
    before->coachNation = 3;
    before->coachCampaignCount = 2;
    before->coachObjective = 4;
    before->coachState = g_career.coachState;
    before->coachCalls = g_career.coachCalls;
    before->coachNextHosts = {3, 5};
    before->coachLog = g_career.coachLog;
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    expectSameCoach(*before, g_career);
    EXPECT_EQ(g_career.coachCat, 1);
    EXPECT_EQ(g_career.youthNations, (std::vector<int32_t>{7, 210}));
}

} // namespace
