// The museum's section of the career save: round trips in both layouts, the
// empty museum's bytes, its pieces written apart, the refusals of damaged
// files and the pruning of older files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "tests/career/save_career_fixture.h"
#include "tests/support/save_pieces.h"

namespace {

// The bytes of every record and set of a museum map, to compare two maps.
std::string museumBytes(const std::map<int32_t, ClubHistory>& museums) {
    // Packed or plain would serve equally here, as long as both maps compared are written the same
    // way.
    Writer w;
    w.packed = true;
    for (const auto& [team, h] : museums) {
        // The map's key is written beside the museum's own club, so a museum filed under the wrong
        // team gives different bytes. std::map iterates in key order, which makes the result
        // independent of the order of insertion.
        w.i32(team);
        for (int32_t v : {h.club, h.firstSeason, h.seenSeason, h.unbeatenRun, h.winRun, h.cleanSheetRun}) w.i32(v);
        w.u32(h.milestones);
        // vpod puts a count before the records, so a record that moved from one list to the next
        // would change the bytes.
        w.vpod(h.seasons), w.vpod(h.trophies), w.vpod(h.finals), w.vpod(h.legendary), w.vpod(h.records);
        w.vpod(h.timeline), w.vpod(h.players), w.vpod(h.managers), w.vpod(h.stadiums), w.vpod(h.shirts);
        w.vpod(h.seenMatches), w.vpod(h.seenEvents), w.vpod(h.seenGates);
    }
    return w.bytes;
}

}  // namespace

TEST(SaveMuseum, EveryLayoutRoundTripsAndAnEmptyMuseumIsOneZeroRun) {
    SmallCareer small;
    const std::string museums = museumBytes(g_career.museums);
    ASSERT_EQ(g_career.museums.size(), 2u);
    // The load in each round replaces the running career, so a later version is written from what
    // the earlier one gave back. A loss in one layout would therefore also show in the rounds
    // after it.
    for (uint32_t version : {29u, 34u, 35u, SAVE_VERSION}) {
        SCOPED_TRACE(version);
        const std::string bytes = SmallCareer::save(version);
        ASSERT_TRUE(SmallCareer::load(bytes));
        EXPECT_EQ(museumBytes(g_career.museums), museums);
        EXPECT_EQ(SmallCareer::save(version), bytes);   // writing changes nothing
        EXPECT_EQ(SmallCareer::save(version), bytes);
    }
    g_career.museums.clear();
    const std::string bytes = SmallCareer::save();
    // sectionSpan is given a name and no bytes, so it has to be asked right after the save whose
    // positions are wanted.
    const auto [from, to] = SmallCareer::sectionSpan("MUSEUM");
    // The club count 0 is one zero word, written as 00 and a run length less one, also 00. The
    // length 2 is passed because the literal would otherwise end at its first zero byte.
    EXPECT_EQ(bytes.substr(from, to - from), std::string("\0\0", 2));
    ASSERT_TRUE(SmallCareer::load(bytes));
    EXPECT_TRUE(g_career.museums.empty());
}

TEST(SaveMuseum, PiecesWrittenInAnyOrderJoinIntoTheSection) {
    SmallCareer small;
    ASSERT_EQ(g_career.museums.size(), 2u);
    for (bool empty : {false, true}) {
        // The museums are not put back, so the empty round has to come second.
        if (empty) g_career.museums.clear();
        for (bool packed : {true, false}) {
            Writer w;
            w.packed = packed;
            // The section written in one go is the reference that each division into pieces must
            // equal.
            museumSave(w, g_career);
            for (size_t parts : {1u, 2u, 100u}) {
                SCOPED_TRACE(std::to_string(parts) + (packed ? " packed" : " plain") + (empty ? " empty" : ""));
                const std::vector<std::function<void(Writer&)>> pieces = museumSaveParts(g_career, parts);
                // With two museums, asking for 100 parts gives 2. An empty map still gives one
                // piece, since the count of zero has to be written by somebody.
                EXPECT_EQ(pieces.size(), empty ? 1u : std::min<size_t>(parts, 2));
                EXPECT_EQ(joinSavePieces(pieces, packed, true), w.bytes);
            }
        }
    }
}

TEST(SaveMuseum, DamagedValuesFailTheLoad) {
    SmallCareer small;
    const int user = small.clubs[0], other = small.clubs[4];
    // A plain function pointer is enough because the lambdas capture nothing.
    struct Case {
        const char* what;
        void (*damage)(ClubHistory&);
    };
    // Kinds and categories are tried beyond both ends of their range, as a negative number slips
    // past a test of the upper end alone. The keys must rise strictly, so {5, 4} and {5, 5} are
    // both refused.
    const Case cases[] = {
        {"record kind 26", [](ClubHistory& h) { h.records[0].kind = 26; }},
        {"record kind -1", [](ClubHistory& h) { h.records[0].kind = -1; }},
        {"category 8", [](ClubHistory& h) { h.timeline[1].category = 8; }},
        {"category -1", [](ClubHistory& h) { h.timeline[0].category = -1; }},
        {"kit pattern 14", [](ClubHistory& h) { h.shirts[0].pattern[1] = 14; }},
        {"unsorted keys", [](ClubHistory& h) { h.seenMatches = {5, 4}; }},
        {"a repeated key", [](ClubHistory& h) { h.seenGates = {5, 5}; }},
        {"a club index past the teams", [](ClubHistory& h) { h.club = 1 << 20; }},
    };
    for (uint32_t version : {34u, SAVE_VERSION}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " v" + std::to_string(version));
            const std::string good = SmallCareer::save(version);
            // The writer stores the damaged value without complaint, which is how the bad file is
            // made. The museum is put back before the load, so that the comparison with `good`
            // afterwards shows whether the refused load changed anything.
            ClubHistory saved = g_career.museums.at(other);
            c.damage(g_career.museums.at(other));
            const std::string bad = SmallCareer::save(version);
            g_career.museums.at(other) = saved;
            EXPECT_FALSE(SmallCareer::load(bad));
            EXPECT_EQ(SmallCareer::save(version), good);   // the running career untouched
        }
        // A club stored twice: the second museum names the first's club.
        const std::string good = SmallCareer::save(version);
        // The map still has two keys, but both museums now carry the user's club, and it is this
        // field that reaches the file. It is restored below before the final comparison.
        g_career.museums.at(other).club = user;
        EXPECT_FALSE(SmallCareer::load(SmallCareer::save(version))) << "repeated club v" << version;
        g_career.museums.at(other).club = other;
        EXPECT_EQ(SmallCareer::save(version), good);
    }
}

TEST(SaveMuseum, CountsAreCheckedBeforeReading) {
    SmallCareer small;
    const int user = small.clubs[0];
    // The running career's save with its museum section replaced.
    auto withSection = [](uint32_t version, const std::string& section) {
        // The save comes first because the span describes that save. The bytes on either side of
        // the section are kept, so a refusal can be laid to the section put in.
        const std::string bytes = SmallCareer::save(version);
        const auto [from, to] = SmallCareer::sectionSpan("MUSEUM");
        return bytes.substr(0, from) + section + bytes.substr(to);
    };
    // One club whose season vector announces `count` rows followed by `rows`.
    auto plainSection = [user](uint32_t count, int rows) {
        // In plain form: one club, then seven 4-byte values (the club, 2026, 2027 and four zeros),
        // then the season count. `count` and `rows` are separate so that the announcement can be
        // larger than what follows.
        Writer w;
        w.u32((uint32_t)1);
        for (int32_t v : {user, 2026, 2027, 0, 0, 0, 0}) w.i32(v);
        w.u32(count);
        for (int i = 0; i < rows; ++i) w.pod(MuseumSeason{});
        return w.bytes;
    };
    // The first count is just over a million with no rows behind it; the second is small but has
    // one row where two are announced.
    EXPECT_FALSE(SmallCareer::load(withSection(34, plainSection(1000001, 0))));
    EXPECT_FALSE(SmallCareer::load(withSection(34, plainSection(2, 1))));

    Writer w;
    w.packed = true;
    w.u32((uint32_t)1);
    for (int32_t v : {user, 2026, 2027, 0, 0, 0, 0}) w.i32(v);
    // The count goes in as a bare varint, as vpod writes it. An all-zero row takes two bytes as a
    // run, hence 2 * 1000001 = 2000002 bytes below: the count itself has to be what is refused,
    // not a shortage of input.
    packPutVF(w.bytes, 1000001);
    w.bytes.append(2000002, '\0');   // bytes enough for every announced row
    EXPECT_FALSE(SmallCareer::load(withSection(SAVE_VERSION, w.bytes)));
    Writer many;
    many.packed = true;
    many.u32((uint32_t)40);   // forty clubs announced, one club's bytes
    // The 30 zero bytes are fewer than the forty clubs announced.
    EXPECT_FALSE(SmallCareer::load(withSection(SAVE_VERSION, many.bytes + std::string(30, '\0'))));

    // The same shapes well formed load: one club with empty vectors.
    ASSERT_TRUE(SmallCareer::load(withSection(34, plainSection(0, 0) + std::string(48, '\0'))));
    // A museum has ten lists and three key sets. The season count is the first of the thirteen,
    // and the 48 zero bytes are the other twelve counts at 4 bytes each. The size of 1 also shows
    // that the load replaces the two museums held before.
    ASSERT_EQ(g_career.museums.size(), 1u);
    EXPECT_TRUE(g_career.museums.at(user).seasons.empty());
}

TEST(SaveMuseum, AnUnterminatedTextEndsInZero) {
    SmallCareer small;
    ClubHistory& h = g_career.museums.at(small.clubs[0]);
    // Fills the array to its last byte, leaving no terminator. The load must turn that last byte
    // into zero, which is why one character fewer comes back.
    std::memset(h.records[0].holder, 'A', sizeof h.records[0].holder);
    std::memset(h.timeline[0].text, 'B', sizeof h.timeline[0].text);
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    const ClubHistory& loaded = g_career.museums.at(small.clubs[0]);
    EXPECT_EQ(std::string(loaded.records[0].holder), std::string(63, 'A'));
    EXPECT_EQ(std::string(loaded.timeline[0].text), std::string(179, 'B'));
}

TEST(SaveMuseum, AnOlderFileDropsTheMuseumsTheTrackingRuleNoLongerKeeps) {
    SmallCareer small;
    const int spain = small.clubs[4], french = small.clubs[2];
    ClubHistory kept = g_career.museums.at(spain);
    // Without managers the copy has no sign that the user ever worked there. That is what
    // separates it from the Spanish museum it was copied from, which must survive.
    kept.managers.clear();
    kept.club = small.clubs[5];
    g_career.museums[small.clubs[5]] = kept;   // abroad, never managed
    kept.club = french;
    g_career.museums[french] = kept;           // the user's nation, a top level
    // Saving as version 30 is what brings the pruning into play on load; the current version
    // further down keeps the same kind of museum.
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save(30)));
    EXPECT_EQ(g_career.museums.count(small.clubs[5]), 0u);
    EXPECT_EQ(g_career.museums.count(spain), 1u);   // managed once
    EXPECT_EQ(g_career.museums.count(small.clubs[0]), 1u);
    // The expected count follows the club's level, below 6 being kept, so the test holds whichever
    // level the fixture gives this club.
    EXPECT_EQ(g_career.museums.count(french), teamLevel(french) < 6 ? 1u : 0u);
    // A packed file keeps them all.
    g_career.museums[small.clubs[5]] = kept;
    // `kept` still names the French club from above, and a file with the same club twice is
    // refused, so the club is set to match its key.
    g_career.museums[small.clubs[5]].club = small.clubs[5];
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    EXPECT_EQ(g_career.museums.count(small.clubs[5]), 1u);
}

TEST(SaveMuseum, SeveralOpenPeriodsAreClosedOnLoadButTheLast) {
    SmallCareer small;
    ClubHistory& h = g_career.museums.at(small.clubs[0]);
    h.managers.clear();
    // The second and third periods begin in the same season, and the list is in order of first
    // season.
    for (int first : {2026, 2027, 2027, 2029}) {
        MuseumManager m;
        m.firstSeason = first;
        h.managers.push_back(m);
    }
    h.managers[1].lastSeason = 2027;   // closed already: kept
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    const std::vector<MuseumManager>& loaded = g_career.museums.at(small.clubs[0]).managers;
    ASSERT_EQ(loaded.size(), 4u);
    // An open period, with lastSeason 0, ends where the next begins: the first at 2027 and the
    // third at 2029. The second keeps its own 2027, and the last has no successor and stays open.
    const int expected[4] = {2027, 2027, 2029, 0};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(loaded[k].lastSeason, expected[k]) << k;
}
