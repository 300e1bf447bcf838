// The computer sporting director of a French top-division club on the real
// world: hired with the club's first staff, a full search whose targets all
// pass his filters, and a season of his work under a full delegation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "career/career.h"
#include "club/extensions/director.h"
#include "club/staff.h"
#include "tests/support/club_season_driver.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/positions.h"

// Starts a career on the built world from a fixed seed and checks the director's decisions against
// the world itself, not against his own records alone. The first test changes his search request
// three times and looks up each target in its club's squad. The second delegates every domain,
// lets his step follow each calendar tick for a season, then goes through his files, his envelope
// and all squads. The generator is seeded before the career starts, as the start may draw from it,
// and a guard object holds it for the length of the test.
TEST(DirectorWorld, AFrenchTopClubsDirectorSearchesHisNetwork) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    g_rng = Rng(0xC0FFEE);
    ASSERT_GT(startWorldCareer(), 0);
    const int user = g_career.userTeam;
    const std::vector<StaffMember>& staff = g_career.manager.staff;
    const auto director = std::find_if(staff.begin(), staff.end(),
                                       [](const StaffMember& m) { return m.role == STAFF_DIRECTOR; });
    ASSERT_NE(director, staff.end());
    // A reference to the live state, so the searches started through g_career below show up in it.
    const DirectorState& d = g_career.director;
    EXPECT_EQ(d.club, user);
    EXPECT_STREQ(d.profile.name, director->name);
    EXPECT_EQ(d.staffContracts.size(), staff.size());
    EXPECT_GT(d.limits.maxFee, 0);

    // A position of -1 asks for no particular one; the search then goes by the director's first
    // need, which is the position the targets are checked against.
    struct Case { int position, minAge, maxAge, minLevel; };
    for (const Case& c : {Case{-1, 16, 34, 0}, Case{14, 20, 28, 40}, Case{2, 16, 23, 0}}) {
        SCOPED_TRACE(c.position);
        g_career.director.request.position = c.position;
        g_career.director.request.minAge = c.minAge;
        g_career.director.request.maxAge = c.maxAge;
        g_career.director.request.minLevel = c.minLevel;
        g_career.directorAnalyse(true);
        ASSERT_FALSE(d.needs.empty());
        const int q = c.position >= 0 ? c.position : d.needs[0].position;
        EXPECT_LE(d.targets.size(), 18u);
        EXPECT_FALSE(d.targets.empty()) << d.report.back();
        for (const DirectorTarget& t : d.targets) {
            int at = -1;
            // findPlayer returns the club and writes the place in its squad to at. Comparing the
            // club first makes sure the squad lookup that follows reads the right team.
            ASSERT_EQ(g_world.findPlayer(t.playerId, &at), t.club);
            const Player& p = g_world.teams[t.club].squad[at];
            EXPECT_NE(t.club, user);
            // The request and the director's own limits both apply, so the narrower bound wins on
            // each side: a request from 16 with a limit of 18 would mean 18.
            EXPECT_GE(p.age, std::max(d.limits.minAge, c.minAge));
            EXPECT_LE(p.age, std::min(d.limits.maxAge, c.maxAge));
            EXPECT_GE(p.overall(), c.minLevel);
            EXPECT_GE(positionFamiliarity(p, q), 50);
            EXPECT_EQ(p.female, g_world.teams[user].category == CAT_WOMEN);
            for (const Loan& loan : g_career.loans) EXPECT_NE(loan.playerId, t.playerId);
            // Fee and wage limits bind a purchase only; a target that can be borrowed may exceed
            // them.
            EXPECT_TRUE(t.loanable || (t.fee <= d.limits.maxFee && t.wage <= d.limits.maxWage));
        }
        // The best score comes first. Neighbours are compared from the second target on, and equal
        // scores may stand in either order.
        for (size_t i = 1; i < d.targets.size(); ++i) EXPECT_GE(d.targets[i - 1].score, d.targets[i].score);
    }
}

// A whole first season with every domain delegated in full: each file he
// signs keeps to his individual limits, what he commits stays within his
// envelope, and no player ends in two squads. His moves go to
// build/test-output/director-season.txt for the note.
TEST(DirectorWorld, AFullyDelegatedDirectorKeepsToHisLimitsForASeason) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    g_rng = Rng(0xC0FFEE);
    ASSERT_GT(startWorldCareer(), 0);
    DirectorState& d = g_career.director;
    ASSERT_TRUE(directorAvailable(g_career));
    std::fill(std::begin(d.delegation), std::end(d.delegation), (uint8_t)3);
    // The envelope is a percentage of its base, capped by the president: a share of 40 on a base
    // of 10,000 gives 4,000, but a cap of 3,000 would leave 3,000. It is worked out before the
    // season so that later changes cannot move the yardstick.
    const int64_t open = std::min(d.limits.budgetShare * d.limits.envelopeBase / 100, d.limits.presidentFeeCap);
    // A copy, because d.limits stays live and the signed files are to be held to the limits of the
    // first day.
    const DirectorLimits limits = d.limits;

    // The hub runs his step after each calendar advance too.
    driveClubSeason([](ClubStep step, const std::function<void()>& call) {
        // The calendar call runs first, so the director acts on the date it has just reached.
        call();
        if (step == ClubStep::Tick) g_career.directorTick();
    });

    EXPECT_LE(d.limits.envelopeUsed, open);
    int signedFiles = 0;
    for (const DirectorNegotiation& f : d.negotiations) {
        // Phase 4 is a signed file; those still open or closed without a signature are not held to
        // the limits here.
        if (f.phase != 4) continue;
        ++signedFiles;
        EXPECT_LE(f.fee, limits.maxFee) << f.playerId;
        // The wage limit is checked for transfers only, while the fee limit above covers loans
        // too.
        if (!f.loan) {
            EXPECT_LE(f.wage, limits.maxWage) << f.playerId;
        }
    }
    std::set<int32_t> seen;
    for (const Team& t : g_world.teams)
        for (const Player& p : t.squad) EXPECT_TRUE(seen.insert(p.id).second) << "player " << p.id << " twice";

    std::filesystem::create_directories("test-output");
    std::ofstream out("test-output/director-season.txt");
    out << "Club " << g_world.teams[g_career.userTeam].name << ", envelope " << open << " k EUR, committed "
        << d.limits.envelopeUsed << ", max fee " << limits.maxFee << ", max wage " << limits.maxWage << "\n";
    int files[DIRECTOR_PHASES] = {};
    // The clamp keeps an unexpected phase inside the array by counting it in the first or last
    // slot.
    for (const DirectorNegotiation& f : d.negotiations) ++files[std::clamp(f.phase, 0, DIRECTOR_PHASES - 1)];
    for (int p = 0; p < DIRECTOR_PHASES; ++p) out << directorPhaseName(p) << ": " << files[p] << "\n";
    out << "Signed files: " << signedFiles << ", loan terms: " << d.loanTerms.size() << "\n";
    for (const std::string& line : g_career.season.news)
        if (line.rfind("[Directeur sportif] ", 0) == 0) out << line << "\n";
}
