// The computer sporting director of a French top-division club on the real
// world: hired with the club's first staff, and a full search whose targets
// all pass his filters.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/career.h"
#include "club/extensions/director.h"
#include "club/staff.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/positions.h"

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
    const DirectorState& d = g_career.director;
    EXPECT_EQ(d.club, user);
    EXPECT_STREQ(d.profile.name, director->name);
    EXPECT_EQ(d.staffContracts.size(), staff.size());
    EXPECT_GT(d.limits.maxFee, 0);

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
            ASSERT_EQ(g_world.findPlayer(t.playerId, &at), t.club);
            const Player& p = g_world.teams[t.club].squad[at];
            EXPECT_NE(t.club, user);
            EXPECT_GE(p.age, std::max(d.limits.minAge, c.minAge));
            EXPECT_LE(p.age, std::min(d.limits.maxAge, c.maxAge));
            EXPECT_GE(p.overall(), c.minLevel);
            EXPECT_GE(positionFamiliarity(p, q), 50);
            EXPECT_EQ(p.female, g_world.teams[user].category == CAT_WOMEN);
            for (const Loan& loan : g_career.loans) EXPECT_NE(loan.playerId, t.playerId);
            EXPECT_TRUE(t.loanable || (t.fee <= d.limits.maxFee && t.wage <= d.limits.maxWage));
        }
        for (size_t i = 1; i < d.targets.size(); ++i) EXPECT_GE(d.targets[i - 1].score, d.targets[i].score);
    }
}
