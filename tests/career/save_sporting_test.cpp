// The sporting-director career's section of the career save: a fresh career
// writes the bytes files have always held, a filled one round-trips in every
// layout, texts end in a zero byte, and values the career could not use fail
// the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "tests/career/save_career_fixture.h"
#include "tests/career/sporting_sample.h"

namespace {

// Writes the section from whatever g_career holds at the time of the call. The layout flag is not
// stored in the bytes, so they must be loaded with the same flag they were written with.
std::string sportingSectionBytes(bool packed) {
    Writer w;
    w.packed = packed;
    sportingSave(w, g_career);
    return w.bytes;
}

// Loads into g_career itself, so callers look there for the result. Success needs a reader still
// in order and no byte left over: a section that decodes but stops short of its end counts as a
// failure.
bool loadSportingSection(const std::string& bytes, bool packed) {
    Reader r = makeReader(bytes, packed);
    sportingLoad(r, g_career);
    return r.ok && r.left() == 0;
}

// The section as files have held it for a fresh career: every block at its
// fresh value, an empty status text, ten empty vectors.
std::string freshBytes(bool packed) {
    // The bytes are put together by hand, not through sportingSave, so a change made to the save
    // and the load alike still shows up as a difference from what files hold.
    Writer w;
    w.packed = packed;
    w.u8((uint8_t)0);
    w.u8((uint8_t)0);
    w.pod(SportingProfile{});
    w.pod(SportingPolicy{});
    w.pod(SportingScouting{});
    // Nothing in the bytes names these nineteen words, so each is known by its place alone. Two
    // values swapped here would stand for a different fresh career.
    for (int32_t v : {3, 0, 50, 50, 0, 0, -1, 0, 0, 0, -1, -1, 0, 0, -1, 0, 0, 0, 0}) w.i32(v);
    w.pod(std::array<int32_t, 3>{0, 1, 2});
    w.i32((int32_t)2026);
    w.i32((int32_t)0);
    for (int i = 0; i < 6; ++i) w.i64((int64_t)0);
    // The packed form stores this empty text as one byte, its length of zero, while the plain form
    // stores all 220 bytes.
    char status[220] = {};
    w.pod(status);
    // Nine bare counts of zero and the empty vector of keys below make up the ten empty vectors.
    // Each takes one byte packed and four bytes plain.
    for (int i = 0; i < 9; ++i) w.count(0, SAVE_MAX_VPOD);
    w.vpod(std::vector<uint64_t>{});
    return w.bytes;
}

}  // namespace

TEST(SaveSporting, AFreshCareerKeepsItsBytesAndAFilledOneRoundTrips) {
    SmallCareer small;
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "plain");
        // The career is global, so each layout starts by putting it back to fresh.
        g_career.sporting = SportingCareer{};
        EXPECT_EQ(sportingSectionBytes(packed), freshBytes(packed));
        ASSERT_TRUE(loadSportingSection(freshBytes(packed), packed));
        // Saving after the load shows that reading the fresh bytes changed no stored value.
        EXPECT_EQ(sportingSectionBytes(packed), freshBytes(packed));
    }
    // A plain club career saves and loads its fresh state.
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    EXPECT_EQ(g_career.sporting.active, 0);
    EXPECT_EQ(g_career.sporting.profile.firstName[0], 0);

    // 31 is the first version here to carry the section, since 21 to 30 leave it fresh below. 34
    // still has the plain layout and 35 has the packed one.
    for (uint32_t version : {31u, 34u, 35u, SAVE_VERSION}) {
        SCOPED_TRACE(version);
        // Filled again on each turn because the load replaces the state with texts already cut.
        // Without this, later versions would never save a text that lacks its zero byte.
        fillSporting(g_career.sporting, small.clubs);
        ASSERT_TRUE(SmallCareer::load(SmallCareer::save(version)));
        // The load overwrites g_career, so the values to compare with are built a second time from
        // the same sample.
        SportingCareer expected;
        fillSporting(expected, small.clubs);
        const SportingCareer& s = g_career.sporting;
        EXPECT_EQ(s.active, 1);
        EXPECT_EQ(s.attached, 1);
        EXPECT_STREQ(s.profile.firstName, "Hélène");
        EXPECT_EQ(std::string(s.profile.lastName), std::string(31, 'L'));
        // The loaded name has 31 letters and a zero at index 31. The sample needs the same cut
        // first, because the comparison below goes over every byte of the profile.
        expected.profile.lastName[31] = 0;
        EXPECT_EQ(std::memcmp(&s.profile, &expected.profile, sizeof s.profile), 0);
        EXPECT_EQ(std::memcmp(&s.policy, &expected.policy, sizeof s.policy), 0);
        EXPECT_EQ(std::memcmp(&s.scouting, &expected.scouting, sizeof s.scouting), 0);
        EXPECT_EQ(s.salary, 480);
        EXPECT_EQ(s.lastTickYear, 2027);
        EXPECT_EQ(s.coachRequestPosition, 14);
        EXPECT_EQ(s.approvedFee, -3);
        EXPECT_EQ(s.projectTargets[2], 3);
        EXPECT_EQ(s.projectApproved, 1);
        // Six billion does not fit in 32 bits: a save that kept only the low half would bring back
        // 1705032704.
        EXPECT_EQ(s.transferBudget, 6000000000ll);
        EXPECT_EQ(s.incomeTenth, -5);
        // Texts saved without their zero byte come back cut to their field less one.
        EXPECT_EQ(std::string(s.statusText), std::string(219, 'S'));
        ASSERT_EQ(s.coaches.size(), 2u);
        EXPECT_EQ(std::string(s.coaches[0].name), std::string(47, 'C'));
        EXPECT_EQ(s.coaches[1].club, small.clubs[1]);
        ASSERT_EQ(s.playerPlans.size(), 1u);
        EXPECT_EQ(s.playerPlans[0].successorId, 78);
        EXPECT_EQ(s.network.size(), 2u);
        ASSERT_EQ(s.agents.size(), 1u);
        EXPECT_EQ(std::string(s.agents[0].name), std::string(47, 'A'));
        EXPECT_EQ(s.agents[0].relation, 80);
        ASSERT_EQ(s.history.size(), 1u);
        EXPECT_EQ(s.history[0].spent, 7000000000ll);
        ASSERT_EQ(s.trades.size(), 1u);
        EXPECT_EQ(std::string(s.trades[0].playerName), std::string(47, 'T'));
        EXPECT_EQ(s.trades[0].wagesPaid, 9000000000ll);
        ASSERT_EQ(s.journal.size(), 1u);
        EXPECT_EQ(std::string(s.journal[0].text), std::string(219, 'M'));
        EXPECT_EQ(s.jobs.size(), 1u);
        EXPECT_EQ(s.partners.size(), 1u);
        EXPECT_EQ(s.seenFixtures, expected.seenFixtures);
        // Two saves in a row must agree, so saving may not alter the state it writes.
        EXPECT_EQ(SmallCareer::save(version), SmallCareer::save(version));
    }
    // Files from before the career's section leave it fresh.
    for (uint32_t version = 21; version <= 30; ++version) {
        SCOPED_TRACE(version);
        // The state is filled first so that the fresh values found afterwards can only come from
        // the load. The confidence of 50 tells a true fresh start from fields merely set to zero.
        fillSporting(g_career.sporting, small.clubs);
        ASSERT_TRUE(SmallCareer::load(SmallCareer::save(version)));
        EXPECT_EQ(g_career.sporting.active, 0);
        EXPECT_TRUE(g_career.sporting.coaches.empty());
        EXPECT_EQ(g_career.sporting.presidentConfidence, 50);
    }
}

TEST(SaveSporting, TheStatusTextAndThePlainCountsHaveTheirLimits) {
    SmallCareer small;
    // The fresh section ends with the status text and ten empty vectors.
    struct Case {
        const char* what;
        bool packed;
        size_t length;        // bytes stored
        bool loads;
    };
    // The packed form states a length, so 220 is the most it may claim and 221 is refused. The
    // plain form has a fixed width of 220 and can only lack its ending zero.
    const Case cases[] = {
        {"packed, 220 bytes", true, 220, true},
        {"packed, 221 bytes", true, 221, false},
        {"packed, 5 bytes", true, 5, true},
        {"plain, 220 bytes without a zero", false, 220, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.sporting = SportingCareer{};
        const std::string fresh = sportingSectionBytes(c.packed);
        // The part to cut off: packed, one length byte and ten one-byte counts make 11; plain, 220
        // bytes and ten four-byte counts make 260.
        const size_t tail = c.packed ? 1 + 10 : 220 + 10 * 4;
        std::string bytes = fresh.substr(0, fresh.size() - tail);
        if (c.packed) {   // the length as a varint
            // Low seven bits first, with the top bit set when another byte follows: 220 becomes DC
            // 01, 221 becomes DD 01, and 5 stays a single 05.
            bytes += (char)(c.length < 128 ? c.length : 0x80 | (c.length & 0x7F));
            if (c.length >= 128) bytes += (char)(c.length >> 7);
        }
        bytes += std::string(c.length, 'x');
        // The ten empty counts go back on, since the load must find the whole section after the
        // text.
        bytes += std::string(c.packed ? 10 : 40, '\0');
        EXPECT_EQ(loadSportingSection(bytes, c.packed), c.loads);
        if (c.loads) {
            // A text that fills the field loses its last letter to the ending zero, so 220 loads
            // as 219, while 5 comes back as 5.
            EXPECT_EQ(std::string(g_career.sporting.statusText), std::string(std::min<size_t>(c.length, 219), 'x'));
        }
    }

    // A plain vector holds at most 200,000 records, all within the file.
    g_career.sporting = SportingCareer{};
    g_career.sporting.seenFixtures.assign(200000, 7);
    EXPECT_TRUE(loadSportingSection(sportingSectionBytes(false), false));
    EXPECT_EQ(g_career.sporting.seenFixtures.size(), 200000u);
    // The writer stores one record too many without complaint; it is the load that refuses it.
    g_career.sporting.seenFixtures.assign(200001, 7);
    EXPECT_FALSE(loadSportingSection(sportingSectionBytes(false), false));
    // The keys are cleared so that only bare four-byte counts follow the journal, which the cut
    // below relies on.
    g_career.sporting = SportingCareer{};
    g_career.sporting.journal.resize(3);
    std::string bytes = sportingSectionBytes(false);
    // Takes off 13 bytes: the count still says three records, but the third is one byte short.
    bytes.resize(bytes.size() - 3 * 4 - 1);   // the three counts after the journal and its last byte
    EXPECT_FALSE(loadSportingSection(bytes, false));
}

TEST(SaveSporting, ValuesTheCareerCannotUseFailTheLoad) {
    SmallCareer small;
    const int32_t* clubs = small.clubs;
    struct Case {
        const char* what;
        // A std::function and not a plain function pointer, because the case of two coaches at one
        // club captures the club list.
        std::function<void(SportingCareer&)> change;
        bool loads;
    };
    // Each row changes one thing in a sample that otherwise loads, so a refusal comes from that
    // change alone. Ages 20 and 120 load and mark the ends of the range, with 19 and 121 just
    // outside. The job's club is the team count itself, the first index past the last team.
    const Case cases[] = {
        {"the director aged 20", [](SportingCareer& s) { s.profile.age = 20; }, true},
        {"the director aged 120", [](SportingCareer& s) { s.profile.age = 120; }, true},
        {"the director aged 19", [](SportingCareer& s) { s.profile.age = 19; }, false},
        {"the director aged 121", [](SportingCareer& s) { s.profile.age = 121; }, false},
        {"nation 211", [](SportingCareer& s) { s.profile.nation = 211; }, false},
        {"reputation 100", [](SportingCareer& s) { s.profile.reputation = 100; }, false},
        {"philosophy 12", [](SportingCareer& s) { s.profile.philosophy = 12; }, false},
        {"speciality 15", [](SportingCareer& s) { s.profile.speciality = 15; }, false},
        {"skill 101", [](SportingCareer& s) { s.profile.skills[0] = 101; }, false},
        {"active 2", [](SportingCareer& s) { s.active = 2; }, false},
        {"attached 2", [](SportingCareer& s) { s.attached = 2; }, false},
        {"power 4", [](SportingCareer& s) { s.power = 4; }, false},
        {"objective 8", [](SportingCareer& s) { s.objective = 8; }, false},
        {"confidence 101", [](SportingCareer& s) { s.presidentConfidence = 101; }, false},
        {"coach relation -1", [](SportingCareer& s) { s.coachRelation = -1; }, false},
        {"request position 15", [](SportingCareer& s) { s.coachRequestPosition = 15; }, false},
        {"request position -2", [](SportingCareer& s) { s.coachRequestPosition = -2; }, false},
        {"two coaches of one club", [&](SportingCareer& s) { s.coaches[1].club = clubs[0]; }, false},
        {"a coach of no club", [](SportingCareer& s) { s.coaches[0].club = -1; }, false},
        {"formation 7", [](SportingCareer& s) { s.coaches[0].formation = 7; }, false},
        {"a negative wage", [](SportingCareer& s) { s.coaches[0].wage = -1; }, false},
        {"approach 3", [](SportingCareer& s) { s.coaches[0].approach = 3; }, false},
        {"target age 17", [](SportingCareer& s) { s.policy.targetAge = 17; }, false},
        {"target age 33", [](SportingCareer& s) { s.policy.targetAge = 33; }, false},
        {"youth priority 101", [](SportingCareer& s) { s.policy.youthPriority = 101; }, false},
        {"local priority -1", [](SportingCareer& s) { s.policy.localPriority = -1; }, false},
        {"16 over 30", [](SportingCareer& s) { s.policy.maxOver30 = 16; }, false},
        {"loan strategy 3", [](SportingCareer& s) { s.policy.loanStrategy = 3; }, false},
        {"sales strategy 3", [](SportingCareer& s) { s.policy.salesStrategy = 3; }, false},
        {"wage weight 101", [](SportingCareer& s) { s.policy.wageWeight = 101; }, false},
        {"mission nation 211", [](SportingCareer& s) { s.scouting.missionNation = 211; }, false},
        {"region 18", [](SportingCareer& s) { s.scouting.missionRegion = 18; }, false},
        {"mission position 15", [](SportingCareer& s) { s.scouting.missionPosition = 15; }, false},
        {"youngest 12", [](SportingCareer& s) { s.scouting.minAge = 12; }, false},
        {"oldest 51", [](SportingCareer& s) { s.scouting.maxAge = 51; }, false},
        {"oldest 12 under youngest 13", [](SportingCareer& s) { s.scouting.maxAge = 12; }, false},
        {"network nation 211", [](SportingCareer& s) { s.network[0].nation = 211; }, false},
        {"knowledge 101", [](SportingCareer& s) { s.network[1].knowledge = 101; }, false},
        {"a post at no club", [](SportingCareer& s) { s.history[0].club = -1; }, false},
        {"a job past the teams", [](SportingCareer& s) { s.jobs[0].club = (int)g_world.teams.size(); }, false},
        {"a partner of no club", [](SportingCareer& s) { s.partners[0].club = -1; }, false},
        {"a trade of no club", [](SportingCareer& s) { s.trades[0].club = -7; }, true},   // taken as stored
    };
    for (bool packed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (packed ? " packed" : " plain"));
            // Earlier rows leave a changed or refused state behind, so the sample is laid down
            // afresh before each change.
            fillSporting(g_career.sporting, clubs);
            c.change(g_career.sporting);
            // The save writes the changed value as it stands, which leaves the checking to the
            // load, in both layouts.
            EXPECT_EQ(loadSportingSection(sportingSectionBytes(packed), packed), c.loads);
        }
    }
}
