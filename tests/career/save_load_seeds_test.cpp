// The seeds of the career loader's fuzz target (tests/career/data/seeds/load/):
// a version 37 save of the small career in its container, the same with a
// running footballer's life, a pending bet and loans, the same with a
// sporting director's files and a sporting-director career, and version 36,
// 34 and 21 raw saves from the test writer. Each must load whole, so that the fuzzer
// begins from valid files. ZV_UPDATE_GOLDEN=1 writes them again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "career/save/container.h"
#include "club/extensions/director.h"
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

}  // namespace

TEST(SaveLoadSeeds, EverySeedLoads) {
    SmallCareer small;
    const std::string running = SmallCareer::save();
    if (std::getenv("ZV_UPDATE_GOLDEN")) {
        ScratchDir dir;
        ASSERT_TRUE(g_career.save(dir.file("v37.zrv")));
        std::ofstream(LOAD_SEEDS + "v37.zrv", std::ios::binary) << dir.read("v37.zrv");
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
    }
    for (const char* name : {"v37.zrv", "life.zrv", "director.zrv", "v36.raw", "v34.raw", "v21.raw"}) {
        SCOPED_TRACE(name);
        const std::string bytes = readFile(LOAD_SEEDS + name);
        ASSERT_FALSE(bytes.empty());
        std::string raw;
        const int opened = saveContainerDecode(bytes.data(), bytes.size(), &raw);
        EXPECT_EQ(opened, std::string(name).ends_with(".zrv") ? 1 : 0);
        EXPECT_TRUE(SmallCareer::load(opened == 1 ? raw : bytes));
        // What was loaded saves in the current version and loads back to the same bytes.
        const std::string again = SmallCareer::save();
        EXPECT_TRUE(SmallCareer::load(again));
        EXPECT_EQ(SmallCareer::save(), again);
        ASSERT_TRUE(SmallCareer::load(running));
    }
}
