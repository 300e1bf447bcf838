// The seeds of the career loader's fuzz target (tests/career/data/seeds/load/):
// a version 37 save of the small career in its container, the same with a
// running footballer's life, a pending bet and loans, the same with a
// sporting director's files and a sporting-director career, the same with
// supporters' profiles and players' personalities (in a container and as a
// raw save, which the fuzzer changes without a CRC to mend), and version 36,
// 34 and 21 raw saves from the test writer. Each must load whole, so that the fuzzer
// begins from valid files. ZV_UPDATE_GOLDEN=1 writes them again, all but the
// version 37 save: that one is the stored file every later build must read
// and write back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "career/save/container.h"
#include "club/extensions/director.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "club/staff.h"
#include "tests/career/save_career_fixture.h"
#include "tests/career/sporting_sample.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_paths.h"

namespace {

const std::string LOAD_SEEDS = std::string(ZV_SOURCE_DIR) + "/tests/career/data/seeds/load/";

// The small career with a footballer's life under way: money, a home, a
// partner, a pending bet on a fixture of another club, and two loans.
void startLife(const SmallCareer& small) {
    Career& c = g_career;
    c.lifeStart(true, squadPlaceId(small.clubs[0], 4));
    c.life.house = 2;
    c.life.relationship = 1;
    c.life.affection = 60;
    std::strcpy(c.life.partnerName, "Margaux");
    const std::vector<MatchRes>& matches = c.season.competitions[0].matches;
    for (int m = 0; m < (int)matches.size(); ++m) {
        std::string err;
        if (!matches[m].played && matches[m].home != small.clubs[0] && matches[m].away != small.clubs[0] &&
            c.lifeBet(0, m, 1, 1000, err))
            break;
    }
    c.loans.push_back(Loan{squadPlaceId(small.clubs[2], 6), small.clubs[2], small.clubs[0], 2027, 75, 0});
}

// The small career with a sporting director at work and a sporting-director
// career filled in: open, waiting and closed files, loan terms, policies,
// contract reviews and staff contracts.
void startDirector(const SmallCareer& small) {
    Career& c = g_career;
    StaffMember director;
    std::strcpy(director.name, "Directeur Seed");
    director.role = STAFF_DIRECTOR;
    director.level = 4;
    c.manager.staff.push_back(director);
    c.directorSync();
    DirectorState& d = c.director;
    for (int domain : {2, 3, 4, 8, 11}) d.delegation[domain] = 2;
    d.delegation[13] = 3;
    d.request.position = 9;
    d.request.role = 2;
    const int phases[] = {0, 2, 3, 5, 6};
    for (int i = 0; i < 5; ++i) {
        DirectorNegotiation f;
        f.playerId = squadPlaceId(small.clubs[1 + i % 3], 5 + i);
        f.club = small.clubs[1 + i % 3];
        f.phase = phases[i];
        f.attempts = i;
        f.fee = 1000 + 17 * i;
        f.wage = 90 + i;
        f.years = 1 + i;
        f.loan = i == 1;
        f.loanWageShare = 50;
        f.nextStep = 6.25 + i;
        f.opened = 5.5;
        f.coachFile = i % 2;
        std::strcpy(f.message, directorPhaseName(f.phase));
        d.negotiations.push_back(f);
    }
    DirectorLoanTerms terms;
    terms.playerId = squadPlaceId(small.clubs[2], 6);
    terms.lender = small.clubs[2];
    terms.borrower = small.clubs[0];
    terms.season = 2027;
    terms.optionPrice = 640;
    terms.wageShare = 75;
    d.loanTerms = {terms};
    c.directorPolicy(squadPlaceId(small.clubs[0], 3), 4, false);
    c.directorPolicy(squadPlaceId(small.clubs[0], 4), 1, true);
    c.directorAnalyse(false);
    fillSporting(c.sporting, small.clubs);
}

// The small career with supporters and personalities: three clubs' profiles
// with a rivalry, an attendance season, events and fixtures seen, and two
// squads' personalities with their captains, a player moved from one club to
// the other (two bonds) and events of his history.
void startFans(const SmallCareer& small) {
    Career& c = g_career;
    c.supporters = SupporterState{};
    c.supporters.initialised = 1;
    for (int i = 0; i < 3; ++i) {
        const int club = small.clubs[i];
        SupporterProfile p = supporter::initial(club, 2026, 1);
        supporter::rivalry(p, small.clubs[(i + 1) % 3], 40 + 10 * i, i, 2026);
        p.attendanceHistory = {{2025, 17, 180000 + i, 12000, 6000, 18000, 2500}};
        SupporterEvent e;
        e.eventKind = 2 + i;
        e.year = 2026;
        e.magnitude = 50 + i;
        e.date = 12.5 + i;
        e.text = "Événement " + std::to_string(i) + " des supporters.";
        p.events = {e, e};
        p.events[1].shown = 1;
        p.seenFixtures = {(uint64_t)i, 7};
        c.supporters.profiles[club] = p;
    }
    c.personalityInitClub(small.clubs[0]);
    c.personalityInitClub(small.clubs[1]);
    const Player mover = g_world.teams[small.clubs[1]].squad[2];
    c.personalityTransfer(mover, small.clubs[1], small.clubs[0]);
    PersonalityPlayer& record = c.personalityPlayer(mover, small.clubs[0]);
    c.personalityEvent(record, small.clubs[0], 1, "Arrivée au club.");
    c.personalityEvent(record, small.clubs[0], 2, "Premier but.");
}

}  // namespace

TEST(SaveLoadSeeds, EverySeedLoads) {
    SmallCareer small;
    const std::string running = SmallCareer::save();
    if (std::getenv("ZV_UPDATE_GOLDEN")) {
        ScratchDir dir;
        std::ofstream(LOAD_SEEDS + "v36.raw", std::ios::binary) << SmallCareer::save(36);
        std::ofstream(LOAD_SEEDS + "v34.raw", std::ios::binary) << SmallCareer::save(34);
        std::ofstream(LOAD_SEEDS + "v21.raw", std::ios::binary) << SmallCareer::save(21);
        startLife(small);
        ASSERT_GE(g_career.life.betCompetition, 0);
        ASSERT_TRUE(g_career.save(dir.file("life.zrv")));
        std::ofstream(LOAD_SEEDS + "life.zrv", std::ios::binary) << dir.read("life.zrv");
        ASSERT_TRUE(SmallCareer::load(running));
        startDirector(small);
        ASSERT_FALSE(g_career.director.contracts.empty());
        ASSERT_TRUE(g_career.save(dir.file("director.zrv")));
        std::ofstream(LOAD_SEEDS + "director.zrv", std::ios::binary) << dir.read("director.zrv");
        ASSERT_TRUE(SmallCareer::load(running));
        startFans(small);
        ASSERT_TRUE(g_career.save(dir.file("fans.zrv")));
        std::ofstream(LOAD_SEEDS + "fans.zrv", std::ios::binary) << dir.read("fans.zrv");
        std::ofstream(LOAD_SEEDS + "fans.raw", std::ios::binary) << SmallCareer::save();
        ASSERT_TRUE(SmallCareer::load(running));
    }
    for (const char* name : {"v37.zrv", "life.zrv", "director.zrv", "fans.zrv", "fans.raw", "v36.raw", "v34.raw",
                             "v21.raw"}) {
        SCOPED_TRACE(name);
        const std::string bytes = readFile(LOAD_SEEDS + name);
        ASSERT_FALSE(bytes.empty());
        std::string raw;
        const int opened = saveContainerDecode(bytes.data(), bytes.size(), &raw);
        EXPECT_EQ(opened, std::string(name).ends_with(".zrv") ? 1 : 0);
        EXPECT_TRUE(SmallCareer::load(opened == 1 ? raw : bytes));
        if (std::string(name).starts_with("fans")) {
            // What the seeds are for: records in both sections, with bonds and events.
            EXPECT_EQ(g_career.supporters.profiles.size(), 3u);
            for (const auto& [club, profile] : g_career.supporters.profiles) EXPECT_EQ(profile.events.size(), 2u);
            const std::vector<const PersonalityPlayer*> records = personalityById(g_career.personality);
            EXPECT_GE(records.size(), 10u);
            size_t bonds = 0, events = 0;
            for (const PersonalityPlayer* p : records) {
                bonds += personalityBonds(g_career.personality, *p).size();
                events += personalityHistory(g_career.personality, *p).size();
            }
            EXPECT_GT(bonds, records.size()) << "a player with two bonds";
            EXPECT_GE(events, 2u);
        }
        // What was loaded saves in the current version and loads back to the same bytes.
        const std::string again = SmallCareer::save();
        EXPECT_TRUE(SmallCareer::load(again));
        EXPECT_EQ(SmallCareer::save(), again);
        ASSERT_TRUE(SmallCareer::load(running));
    }
}

// The stored version 37 save, loaded and saved again, gives its own raw bytes:
// every field is written at the width it was read at, whatever the running
// game's record holds it in.
TEST(SaveLoadSeeds, TheStoredSaveSavesBackToItsOwnBytes) {
    SmallCareer small;
    const std::string running = SmallCareer::save();
    const std::string file = readFile(LOAD_SEEDS + "v37.zrv");
    std::string raw;
    ASSERT_EQ(saveContainerDecode(file.data(), file.size(), &raw), 1);
    ASSERT_TRUE(SmallCareer::load(raw));
    const std::string again = SmallCareer::save();
    EXPECT_EQ(again.size(), raw.size());
    EXPECT_TRUE(again == raw) << "first difference at byte "
                              << std::mismatch(again.begin(), again.end(), raw.begin(), raw.end()).first -
                                     again.begin();
    ASSERT_TRUE(SmallCareer::load(running));
}
