// The personalities' save section: its bytes, a round trip in both layouts,
// the records it refuses and the pruning of the season change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "club/extensions/personality.h"
#include "tests/club/museum_fixture.h"
#include "tests/support/save_pieces.h"

namespace {

std::string hex(const std::string& bytes, size_t n) {
    std::string out;
    char b[4];
    for (size_t i = 0; i < n && i < bytes.size(); ++i) {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", (unsigned char)bytes[i]);
        out += b;
    }
    return out;
}

void expectSame(const PersonalityState& a, const PersonalityState& b) {
    EXPECT_EQ(a.seenYear, b.seenYear);
    EXPECT_EQ(a.seenMatches, b.seenMatches);
    const std::vector<const PersonalityPlayer*> x = personalityById(a), y = personalityById(b);
    ASSERT_EQ(x.size(), y.size());
    for (size_t i = 0; i < x.size(); ++i) {
        SCOPED_TRACE(x[i]->playerId);
        const PersonalityPlayer &p = *x[i], &q = *y[i];
        EXPECT_EQ(std::vector<int>({p.playerId, p.club, p.retired, p.scoutObservation, p.scoutPrecision, p.nextSeasonEnd, p.age}),
                  std::vector<int>({q.playerId, q.club, q.retired, q.scoutObservation, q.scoutPrecision, q.nextSeasonEnd, q.age}));
        EXPECT_EQ(personalityName(a, p), personalityName(b, q));
        EXPECT_EQ(std::memcmp(&p.traits, &q.traits, sizeof p.traits), 0);
        const std::vector<const PlayerClubRelation*> pb = personalityBonds(a, p), qb = personalityBonds(b, q);
        ASSERT_EQ(pb.size(), qb.size());
        for (size_t k = 0; k < pb.size(); ++k) EXPECT_EQ(std::memcmp(pb[k], qb[k], sizeof(PlayerClubRelation)), 0) << k;
        const std::vector<PersonalityEvent> pe = personalityHistory(a, p), qe = personalityHistory(b, q);
        ASSERT_EQ(pe.size(), qe.size());
        if (!pe.empty()) { EXPECT_EQ(std::memcmp(pe.data(), qe.data(), sizeof(PersonalityEvent) * pe.size()), 0); }
    }
}

PersonalityPlayer& recordOf(int id) {
    return *personalityFind(g_career.personality, id);
}

}  // namespace

struct PersonalitySave : MuseumCareer {
    std::string save(bool packed = true) {
        Writer w;
        w.packed = packed;
        personalitySave(w, g_career);
        return w.bytes;
    }
    // Loads the bytes into the career; the reader's flag.
    bool load(const std::string& bytes, int version = 35) {
        Reader r = makeReader(bytes, version >= 35);
        personalityLoad(r, g_career, version);
        return r.ok && r.left() == 0;
    }
    // A state with captains, moves, events and a player gone from every squad.
    void fill() {
        g_career.personalityInitClub(user);
        g_career.personalityInitClub(clubs[1]);
        Player& mover = g_world.teams[clubs[1]].squad[2];
        g_career.personalityTransfer(mover, clubs[1], clubs[2]);
        g_career.personalityPlayer(mover, clubs[2]).traits.ambition = 3;
        Player gone = g_world.teams[clubs[1]].squad[5];
        g_world.teams[clubs[1]].squad.erase(g_world.teams[clubs[1]].squad.begin() + 5);
        g_career.personalityRetire(gone, clubs[1]);
        g_world.teams[clubs[2]].squad[4].name = "Nouveau nom";
        g_career.personality.seenYear = 2026;
        personalitySetSeen(g_career.personality, {3, 7, (uint64_t)2 << 32 | 5});
    }
};

TEST_F(PersonalitySave, AnEmptyStateAndAnUntouchedPlayerAreAFewBytes) {
    EXPECT_EQ(hex(save(), 99), "00 00 00 00 00");
    Team& t = g_world.teams[clubs[1]];
    t.squad[0].id = 5;
    g_world.teams[user].squad[4].id = 9999;
    g_career.personalityPlayer(t.squad[0], clubs[1]);
    EXPECT_EQ(hex(save().substr(4), 6), "0A 00 05 03 00 09");   // after the year, keys and count
}

TEST_F(PersonalitySave, ARoundTripKeepsEverythingInBothLayouts) {
    fill();
    const PersonalityState before = g_career.personality;
    ASSERT_TRUE(load(save()));
    expectSame(before, g_career.personality);
    ASSERT_TRUE(load(save(false), 34));
    expectSame(before, g_career.personality);
}

TEST_F(PersonalitySave, RecordsThatCannotBeHeldFailTheLoad) {
    fill();
    const int id = g_world.teams[user].squad[3].id;
    const std::vector<std::pair<const char*, void (*)(PersonalityPlayer&, PersonalityState&)>> faults = {
        {"repeated key", [](PersonalityPlayer&, PersonalityState& s) { s.seenMatches = {{3, 3}}; }},
        {"81 bonds", [](PersonalityPlayer& r, PersonalityState& s) {
             while (r.bondCount < 81) personalityAppendBond(s, r, *personalityBonds(s, r)[0]);
         }},
        {"self mentor", [](PersonalityPlayer& r, PersonalityState& s) { personalityBonds(s, r)[0]->mentorId = r.playerId; }},
        {"kind 11", [](PersonalityPlayer& r, PersonalityState& s) { personalityAppendEvent(s, r, PersonalityEvent{2026, -1, 11, {}}); }},
    };
    const PersonalityState good = g_career.personality;
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        g_career.personality = good;
        fault(recordOf(id), g_career.personality);
        EXPECT_FALSE(load(save()));
    }
    // A text of 160 bytes is stored so by an older build: it loads cut to 159.
    g_career.personality = good;
    PersonalityEvent long160{2026, user, 4, {}};
    std::memset(long160.text, 'a', sizeof long160.text);
    personalityAppendEvent(g_career.personality, recordOf(id), long160);
    ASSERT_TRUE(load(save()));
    EXPECT_EQ(std::strlen(personalityHistory(g_career.personality, recordOf(id)).back().text), 159u);
}

// One record of a player in no squad, written by hand: its name, one event
// with its text when `text` is not negative, and counts of bonds and events
// that may promise more than follows.
std::string handWritten(size_t name, int text, uint64_t bonds, uint64_t events) {
    Writer w;
    w.packed = true;
    w.i32((int32_t)0);
    w.vpod(std::vector<uint64_t>{});
    w.i32((int32_t)1);
    const int32_t head[7] = {77777777, 0, 0, 0, 0, 0, 30};
    packBytesWF(w.bytes, head, sizeof head);
    w.bytes.push_back(0);
    PackW{&w}.str(std::string(name, 'n'));
    const int32_t traits[10] = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
    packBytesWF(w.bytes, traits, sizeof traits);
    packPutVF(w.bytes, bonds);
    packPutVF(w.bytes, events);
    if (text >= 0) {
        const int32_t words[3] = {2026, -1, 4};
        packBytesWF(w.bytes, words, sizeof words);
        PackW{&w}.str(std::string((size_t)text, 't'));
    }
    return w.bytes;
}

TEST_F(PersonalitySave, CountsBeyondTheBytesLeftAndTextsLongerThanTheirFieldAreRefused) {
    struct Case {
        const char* what;
        size_t name;
        int text;
        uint64_t bonds, events;
        bool loads;
        const char* message;   // said on the error stream, or null
    };
    const Case cases[] = {
        {"name of 80 bytes, text of 160", 80, 160, 0, 1, true, nullptr},
        {"name of 81 bytes", 81, -1, 0, 0, false, "Sauvegarde refusée : le nom du joueur 77777777 fait 81 octets"},
        {"text of 161 bytes", 10, 161, 0, 1, false, "Sauvegarde refusée : un texte de l'historique du joueur 77777777 fait 161 octets"},
        {"bonds past the end", 10, -1, 5, 0, false, nullptr},
        {"events past the end", 10, -1, 0, 7, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(load(handWritten(c.name, c.text, c.bonds, c.events)), c.loads);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.message) {
            EXPECT_NE(said.find(c.message), std::string::npos) << said;
        }
    }
    ASSERT_TRUE(load(handWritten(80, 160, 0, 1)));
    const PersonalityPlayer& r = recordOf(77777777);
    EXPECT_EQ(personalityName(g_career.personality, r).size(), 79u);
    EXPECT_EQ(std::strlen(personalityHistory(g_career.personality, r).at(0).text), 159u);
}

// Records of players in no squad, written by hand, with these id steps (the
// first from 0) and each with a one-byte name.
std::string recordsWithIdSteps(const std::vector<int32_t>& steps) {
    Writer w;
    w.packed = true;
    w.i32((int32_t)0);
    w.vpod(std::vector<uint64_t>{});
    w.i32((int32_t)steps.size());
    for (int32_t step : steps) {
        const int32_t head[7] = {step, 0, 0, 0, 0, 0, 30};
        packBytesWF(w.bytes, head, sizeof head);
        w.bytes.push_back(0);
        PackW{&w}.str("n");
        const int32_t traits[10] = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
        packBytesWF(w.bytes, traits, sizeof traits);
        packPutVF(w.bytes, 0);
        packPutVF(w.bytes, 0);
    }
    return w.bytes;
}

TEST_F(PersonalitySave, RunsOfRecordsMadeInAnyOrderGiveTheStateOfTheFile) {
    fill();
    g_career.personalityInitClub(clubs[2]);
    g_career.personalityInitClub(clubs[3]);
    for (int i = 0; i < 3; ++i) g_career.personalityEvent(recordOf(g_world.teams[user].squad[i].id), user, 6, "Texte");
    const PersonalityState before = g_career.personality;
    const std::string bytes = save();
    ASSERT_GT(before.players.size(), 40u);  // several records in a run
    // The parts kept, then made last first, as threads may make them.
    std::vector<std::function<bool()>> parts;
    Reader r = makeReader(bytes, true);
    const std::function<bool()> finish =
        personalityLoadParts(r, g_career, 35, [&parts](const std::function<bool()>& part) { parts.push_back(part); });
    ASSERT_TRUE(finish);
    EXPECT_EQ(r.left(), 0u);
    ASSERT_GT(parts.size(), 2u);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) EXPECT_TRUE((*part)());
    // The finishing step's own parts, which place the runs, last first too.
    const size_t read = parts.size();
    ASSERT_TRUE(finish());
    ASSERT_GT(parts.size(), read + 1);
    for (size_t k = parts.size(); k-- > read;) EXPECT_TRUE(parts[k]());
    expectSame(before, g_career.personality);
    EXPECT_EQ(save(), bytes);
}

TEST_F(PersonalitySave, PiecesWrittenInAnyOrderJoinIntoTheSectionInBothLayouts) {
    fill();
    g_career.personalityInitClub(clubs[2]);
    for (bool packed : {true, false}) {
        const std::string whole = save(packed);
        for (size_t parts : {1u, 2u, 7u, 1000u}) {
            SCOPED_TRACE(std::to_string(parts) + (packed ? " packed" : " plain"));
            const std::vector<std::function<void(Writer&)>> pieces = personalitySaveParts(g_career, parts);
            EXPECT_LE(pieces.size(), std::max<size_t>(1, g_career.personality.players.size()));
            EXPECT_EQ(joinSavePieces(pieces, packed, true), whole);
        }
        // The shared work made first by the steps a save puts ahead, in any order.
        std::vector<std::function<void()>> prepare;
        const std::vector<std::function<void(Writer&)>> pieces = personalitySaveParts(g_career, 3, &prepare);
        EXPECT_EQ(prepare.size(), 2u);
        for (size_t k = prepare.size(); k-- > 0;) prepare[k]();
        EXPECT_EQ(joinSavePieces(pieces, packed, false), whole) << (packed ? "packed" : "plain");
    }
}

// The index the records are written and read against: every squad player by
// id, the later team's entry for an id in two squads, the first one for an id
// twice in one squad, whatever the ids' size or sign.
TEST_F(PersonalitySave, TheSquadIndexHoldsEachIdOnceFromTheLaterTeam) {
    const std::vector<std::vector<int32_t>> IDS = {
        {5, 3, 9, 1 << 22, 70000},
        {3, 7, -4, 2047, 2048},
        {9, 1, 9, INT32_MAX, INT32_MIN},
        {(1 << 22) + 1, 70000, -4, 3, 5, 2048},
    };
    for (size_t c = 0; c < IDS.size(); ++c) {
        std::vector<Player>& squad = g_world.teams[clubs[c]].squad;
        for (size_t k = 0; k < squad.size(); ++k) squad[k].id = k < IDS[c].size() ? IDS[c][k] : 1000 + (int32_t)(16 * c + k);
    }
    std::map<int32_t, PersonalitySquadEntry> expected;
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        for (const Player& p : g_world.teams[t].squad) {
            const auto at = expected.find(p.id);
            if (at == expected.end() || at->second.team < t) expected[p.id] = {p.id, t, &p};
        }
    const std::vector<PersonalitySquadEntry> index = squadIndex();
    ASSERT_EQ(index.size(), expected.size());
    size_t k = 0;
    for (const auto& [id, e] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(index[k].id, id);
        EXPECT_EQ(index[k].team, e.team);
        EXPECT_EQ(index[k].player, e.player);
        ++k;
    }
}

TEST_F(PersonalitySave, AnIdLoadedTwiceFailsTheLoadWhereverItsRecordsAre) {
    std::vector<int32_t> increasing(64, 1);
    increasing[0] = 500;
    struct Case {
        const char* what;
        size_t at;       // the record given the id of the one before it, or of the first
        int32_t step;
        bool loads;
        int32_t next = 1;  // the step of the record after it
    };
    const Case cases[] = {
        {"increasing ids", 1, 1, true},
        {"an id below those before it", 63, -100, true},
        {"the same id twice in a row", 5, 0, false},
        {"the first id again in the last record", 63, -62, false},
        {"ids beyond the small ones from a record on", 10, 1 << 22, true},
        {"an id beyond the small ones twice in a row", 10, 1 << 22, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int32_t> steps = increasing;
        steps[c.at] = c.step;
        if (c.at + 1 < steps.size()) steps[c.at + 1] = c.next;
        EXPECT_EQ(load(recordsWithIdSteps(steps)), c.loads);
        if (c.loads) {
            EXPECT_EQ(g_career.personality.players.size(), steps.size());
        }
    }
    ASSERT_TRUE(load(recordsWithIdSteps(increasing)));
    for (int32_t id : {500, 531, 563}) EXPECT_EQ(personalityName(g_career.personality, recordOf(id)), "n") << id;
    EXPECT_EQ(personalityFind(g_career.personality, 564), nullptr);
}

TEST_F(PersonalitySave, ThePruningKeepsWhatMattersAndTrimsTheRest) {
    fill();
    Player& far = g_world.teams[clubs[3]].squad[1];
    PersonalityPlayer& r = g_career.personalityPlayer(far, clubs[3]);
    for (int i = 0; i < 4; ++i) g_career.personalityRelation(r, team("FRA", 2));
    for (int k = 0; k < 3; ++k) g_career.personalityEvent(r, clubs[3], 6 + k, "Texte " + std::to_string(k));
    ASSERT_EQ(personalityBonds(g_career.personality, r).size(), 5u);
    const PlayerClubRelation newest = *personalityBonds(g_career.personality, r).back();
    Player retired = g_world.teams[clubs[2]].squad[7];
    g_world.teams[clubs[2]].squad.erase(g_world.teams[clubs[2]].squad.begin() + 7);
    g_career.personalityRetire(retired, clubs[2]);
    personalityPrune(g_career);
    EXPECT_EQ(personalityFind(g_career.personality, retired.id), nullptr);
    const PersonalityPlayer& kept = recordOf(far.id);
    const std::vector<const PlayerClubRelation*> bonds = personalityBonds(g_career.personality, kept);
    ASSERT_EQ(bonds.size(), 2u);
    EXPECT_EQ(std::memcmp(bonds[0], &newest, sizeof newest), 0);
    EXPECT_EQ(bonds[1]->club, clubs[3]);
    const std::vector<PersonalityEvent> events = personalityHistory(g_career.personality, kept);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_STREQ(events[0].text, "Texte 2");
}

// A player's milestone at the user's club goes into its museum when it has
// one; without one (the museums switched off, or a club not tracked) nothing
// is made, so no clubless museum reaches the save and the load takes it back.
TEST_F(PersonalitySave, AMilestoneWithoutTheClubsMuseumMakesNone) {
    struct Case {
        bool hooksOn;
        size_t museums;
        int player;  // each his own milestone: a second one the same season is not told
    };
    for (const Case& c : {Case{true, 1, 3}, Case{false, 0, 4}}) {
        SCOPED_TRACE(c.hooksOn);
        const bool was = g_museumHooksOn;
        g_museumHooksOn = c.hooksOn;
        g_career.personalityInitClub(user);
        g_career.museums.clear();  // the armband given at the set-up made one
        g_career.personalityEvent(recordOf(g_world.teams[user].squad[c.player].id), user, PEV_ATTACHED, "Attaché au club");
        g_museumHooksOn = was;
        EXPECT_EQ(g_career.museums.size(), c.museums);
        for (const auto& [club, museum] : g_career.museums) EXPECT_EQ(museum.club, club);
        Writer w;
        w.packed = true;
        museumSave(w, g_career);
        Reader r = makeReader(w.bytes, true);
        museumLoad(r, g_career, 35);
        EXPECT_TRUE(r.ok && r.left() == 0);
        EXPECT_EQ(g_career.museums.size(), c.museums);
    }
}
