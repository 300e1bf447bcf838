// The club's monthly cycle (which months run, the eleven parts of the year's
// money, the academy's upkeep, the contract warnings, the retirement
// announcements, expired offers) and the monthly training.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "club/extensions/personality.h"
#include "club/manager.h"
#include "club/staff.h"
#include "tests/club/season_fixture.h"

namespace {

using MonthlyCycle = ClubSeason;

// Drives the manager's monthly work by moving the career date or marking the season finished, then
// reads back the month counter, the money totals, the news and the squad. The MonthlyCycle tests
// build a league, call mgrInit and advance with runTo or mgrTick, while the Training tests call
// trainingMonth directly on a squad they fill themselves. Everything is held in global state such
// as g_career, so several loops start each round with a new WorldFixture or a cleared squad.
TEST_F(MonthlyCycle, TheMonthsRunByTheDateAndTheSeasonsEnd) {
    league("FRA", 5, 14, 5, 5);
    g_career.mgrInit();
    struct Step {
        double weeks;
        int months;
    };
    // The steps share one career, so the dates must rise and each count includes the months
    // already run. The seventh month falls between 29.4 and 29.5 weeks, and even 60 weeks stop at
    // ten.
    for (const Step& s : {Step{4.1, 0}, Step{4.2, 1}, Step{29.4, 6}, Step{29.5, 7}, Step{60.0, 10}}) {
        runTo(s.weeks);
        EXPECT_EQ(m().monthsProcessed, s.months) << s.weeks;
    }
    // The eleventh month waits for the season's end, not for a date.
    g_career.season.finished = true;
    g_career.mgrTick();
    EXPECT_EQ(m().monthsProcessed, 11);
    // A further tick must add nothing, or the last month's money would move twice.
    g_career.mgrTick();
    EXPECT_EQ(m().monthsProcessed, 11);
}

TEST_F(MonthlyCycle, ASeasonsElevenRevenuesSumExactlyToTheBudgetAndSponsor) {
    // None of these budgets divides by eleven: 150 in equal whole parts of 13 would pay out 143
    // and lose 7. With 10 an equal whole part would be 0.
    for (int64_t yearly : {10, 150, 15007, 4001}) {
        SCOPED_TRACE(yearly);
        WorldFixture inner;
        league("FRA", 12, 14, 5, 5);
        g_career.mgrInit();
        m().budget = yearly;
        m().sponsorIncome = 3;
        m().cash = 0;
        // No month has run yet, so this single tick has to carry out all eleven.
        g_career.season.finished = true;
        g_career.mgrTick();
        EXPECT_EQ(m().seasonIncome, yearly + 3);
        // The 18 percent is taken on the whole year before rounding down: 15007 gives 2701, and
        // with 275 of upkeep the spending is 2976.
        EXPECT_EQ(m().seasonSpending, yearly * 18 / 100 + 11 * 25);   // a professional club's academy of level 1
        // The president's winter envelope is the one movement no total records.
        const int64_t envelope = hasLineContaining(news(), "débloque une petite enveloppe") ? std::max<int64_t>(yearly / 25, 10) : 0;
        // Cash started at 0 and stadium costs are kept apart from seasonSpending, so they are
        // subtracted separately. The envelope is 600 for a budget of 15007 and the minimum of 10
        // for a budget of 150.
        EXPECT_EQ(m().cash, m().seasonIncome - m().seasonSpending - m().stadiumCosts + envelope);
    }
}

TEST_F(MonthlyCycle, TheAcademysUpkeepGoesByTheClubsStatus) {
    for (const auto& [status, upkeep] : {std::pair{0, 75}, std::pair{2, 18}}) {
        WorldFixture inner;
        league("FRA", 12, 14, 5, 5);
        g_career.mgrInit();
        club().status = status;
        club().academyLevel = 3;
        // Without a budget its 18 percent share is 0, which leaves the upkeep alone in
        // seasonSpending.
        m().budget = 0;
        // One month has passed at 4.2 weeks, so level 3 costs 3 x 25 = 75 at status 0.
        runTo(4.2);
        EXPECT_EQ(m().seasonSpending, upkeep) << status;
    }
}

TEST_F(MonthlyCycle, MonthSixWarnsOfContractsInTheirLastYear) {
    league("FRA", 5, 14, 5, 5);
    g_career.mgrInit();
    // Emptied so that squad()[i] is the player made from cases[i] in the last loop.
    squad().clear();
    struct Case {
        int kind, years, age;
        bool warned;
    };
    // Two years left bring no warning. With one year left, kind 2 is passed over and so is the
    // kind 0 player of 19, though the kind 1 player of 20 is warned.
    const Case cases[] = {{0, 1, 25, true}, {1, 1, 20, true}, {0, 2, 25, false}, {2, 1, 25, false}, {0, 1, 19, false}};
    for (const Case& c : cases) {
        Player p = player(2, 50, c.age);
        p.contractKind = (uint8_t)c.kind;
        p.contractYears = (uint8_t)c.years;
        squad().push_back(p);
    }
    // The sixth month runs between 25.0 and 25.2 weeks, so the first stop proves that no warning
    // comes early.
    runTo(25.0);
    const std::string tail = " entre dans sa dernière année de contrat : prolongez-le avant la fin de la saison ou il partira libre.";
    for (const Player& p : squad()) EXPECT_FALSE(hasLine(news(), p.name + tail));
    runTo(25.2);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(hasLine(news(), squad()[i].name + tail), cases[i].warned) << i;
}

TEST_F(MonthlyCycle, VeteransAnnounceTheirRetirementInMonthSevenOnce) {
    int announced = 0;
    const int seeds = 200;
    for (int seed = 0; seed < seeds; ++seed) {
        WorldFixture inner;
        // A fixed seed for each round makes the number of announcements the same on every run.
        g_rng = Rng(1000 + seed);
        league("FRA", 5, 14, 5, 5);
        g_career.mgrInit();
        Player veteran = player(2, 50, 37);
        squad().push_back(veteran);
        Player young = player(2, 50, 32);
        squad().push_back(young);
        runTo(29.0);
        ASSERT_TRUE(g_career.retiring.empty());
        runTo(30.0);
        const bool retires = !g_career.retiring.empty();
        announced += retires;
        // The player of 32 must stay out of the list, so it holds the veteran or nobody.
        ASSERT_LE(g_career.retiring.size(), 1u);
        if (retires) {
            EXPECT_EQ(g_career.retiring[0], veteran.id);
            EXPECT_TRUE(hasLine(news(), veteran.name + " (37 ans) annonce qu'il prendra sa retraite à la fin de la saison."));
        }
        // Finishing the season runs the remaining months, which must not list the veteran a second
        // time.
        g_career.season.finished = true;
        g_career.mgrTick();
        EXPECT_LE(g_career.retiring.size(), 1u);
    }
    // The announcement is drawn by chance: of 200 veterans, 161 to 193 must retire.
    EXPECT_GT(announced, seeds * 80 / 100);
    EXPECT_LT(announced, seeds * 97 / 100);
}

TEST_F(MonthlyCycle, OffersExpireWhenTheirMonthHasPassed) {
    league("FRA", 5, 14, 5, 5);
    g_career.mgrInit();
    m().managerMode = 0;   // no new offers
    // The last number is the last month in which an offer stands. In month 2 the offer with 1 is
    // gone and the one with 2 remains; a month later only the offer with 3 is left.
    m().offers = {{1, clubs[0], 10, 1}, {2, clubs[0], 10, 3}, {3, clubs[0], 10, 2}};
    runTo(8.4);   // month 2
    ASSERT_EQ(m().offers.size(), 2u);
    EXPECT_EQ(m().offers[0].playerId, 2);
    EXPECT_EQ(m().offers[1].playerId, 3);
    runTo(12.6);
    ASSERT_EQ(m().offers.size(), 1u);
    EXPECT_EQ(m().offers[0].playerId, 2);
}

// Training runs in a running club career with the career rules (measured
// without the personalities' monthly step and factors).
struct Training : ClubSeason {
    // The flag is global and would otherwise stay set for the tests that follow.
    void TearDown() override { g_personalityOff = false; }
    void SetUp() override {
        g_personalityOff = true;
        league("FRA", 5, 14, 5, 5);
        g_careerActive = true;
        g_career.mgrInit();
        club().lastMatchDate = -1;   // conditions as stored
        squad().clear();
    }
    // The reference points into the squad's vector and may dangle after the next add, so callers
    // use it at once or read squad()[i] again.
    Player& add(int pos, int r, int age, int condition = 100) {
        Player p = player(pos, r, age);
        p.condition = (uint8_t)condition;
        squad().push_back(p);
        return squad().back();
    }
};

TEST_F(Training, TheAssistantChoosesThemeAndIntensityFromTheSquad) {
    struct Case {
        int condition;
        int keeper, defender, midfielder, forward;
        const char* theme;
        const char* intensity;
    };
    // The weakest line gives the theme and the condition gives the intensity. A condition of 71
    // forces Physique, while 74 is light work too but still lets the defenders' 40 choose Défense.
    // Keepers at 46 count as 50, below the 55 of the others.
    const Case cases[] = {
        {71, 50, 50, 50, 50, "Physique", "Légère"},
        {80, 60, 50, 50, 50, "Défense", "Normale"},     // ties: defence first
        {80, 60, 55, 50, 50, "Attaque", "Normale"},     // then attack
        {95, 60, 55, 50, 55, "Technique", "Intense"},   // then technique
        {80, 46, 55, 55, 55, "Gardiens", "Normale"},    // keepers count 4 more
        {74, 60, 40, 50, 50, "Défense", "Légère"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        squad().clear();
        news().clear();
        // Theme 0 is Général, which no case expects, so every case is a change and has to be
        // announced.
        m().trainingFocus = 0;
        m().trainingIntensity = 1;
        m().assistantTraining = 1;
        add(0, c.keeper, 25, c.condition);
        add(1, c.defender, 25, c.condition);
        add(2, c.midfielder, 25, c.condition);
        add(3, c.forward, 25, c.condition);
        g_career.trainingMonth();
        EXPECT_STREQ(trainFocusName(m().trainingFocus), c.theme);
        EXPECT_STREQ(trainIntName(m().trainingIntensity), c.intensity);
        EXPECT_TRUE(hasLine(news(), std::string("Entraînement : votre adjoint oriente les séances vers « ") + c.theme +
                                        " » (intensité " + c.intensity + ")."));
    }
    // The same choice again is not announced.
    news().clear();
    // The squad of the last case is still in place, so the assistant comes to the theme and
    // intensity already set.
    g_career.trainingMonth();
    EXPECT_FALSE(hasLineContaining(news(), "Entraînement : "));
}

TEST_F(Training, APlayerAtHisPotentialGainsOnlyThroughHisRole) {
    m().trainingIntensity = 2;
    Player& capped = add(2, 60, 19);
    capped.potential = 60;
    // The sum covers the six attributes, so a point moved from one to another would not show, but
    // net growth would.
    const int before = capped.pace + capped.shooting + capped.passing + capped.tackling + capped.stamina + capped.goalkeeping;
    for (int month = 0; month < 200; ++month) g_career.trainingMonth();
    const Player& after = squad()[0];
    EXPECT_EQ(after.pace + after.shooting + after.passing + after.tackling + after.stamina + after.goalkeeping, before);

    // With a preferred role set, the same player can grow past his potential: passing, tackling
    // and shooting together must exceed 180.
    squad()[0].preferredRole = 0;
    for (int month = 0; month < 200; ++month) g_career.trainingMonth();
    EXPECT_GT(squad()[0].passing + squad()[0].tackling + squad()[0].shooting, 3 * 60);

    Player& young = add(2, 50, 19);
    young.potential = 80;
    for (int month = 0; month < 100; ++month) g_career.trainingMonth();
    EXPECT_GT(squad()[1].overall(), 50);
}

TEST_F(Training, MoraleFollowsTheIntensity) {
    // Light work adds 2 and intense work takes 1, kept within 10 and 100: 100 stays 100 after
    // light work and 10 stays 10 after intense work.
    for (const auto& [intensity, change] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{2, -1}}) {
        squad().clear();
        m().trainingIntensity = (uint8_t)intensity;
        add(2, 50, 25).morale = 60;
        add(2, 50, 25).morale = 100;
        add(2, 50, 25).morale = 10;
        g_career.trainingMonth();
        EXPECT_EQ(squad()[0].morale, 60 + change) << intensity;
        EXPECT_EQ(squad()[1].morale, std::min(100, 100 + change)) << intensity;
        EXPECT_EQ(squad()[2].morale, std::max(10, 10 + change)) << intensity;
    }
}

TEST_F(Training, PlainRulesChangeNothing) {
    // With the career rules off, trainingMonth must leave the player alone despite intense work,
    // an active assistant and 40 points of room to grow.
    g_careerActive = false;
    m().trainingIntensity = 2;
    m().assistantTraining = 1;
    add(2, 50, 19).potential = 90;
    const std::vector<std::string> newsBefore = news();
    for (int month = 0; month < 50; ++month) g_career.trainingMonth();
    EXPECT_EQ(squad()[0].overall(), 50);
    EXPECT_EQ(squad()[0].morale, 60);
    EXPECT_EQ(news(), newsBefore);
}

TEST_F(Training, InjuriesAtTrainingAreAnnounced) {
    m().trainingIntensity = 2;
    // Thirty players over twenty months give up to 600 chances of an injury, enough to expect at
    // least one.
    for (int i = 0; i < 30; ++i) add(2, 50, 25);
    for (int month = 0; month < 20; ++month) g_career.trainingMonth();
    int injured = 0;
    for (const Player& p : squad()) {
        if (p.injury == 0) continue;
        ++injured;
        EXPECT_LE(p.injury, 3);
        EXPECT_TRUE(hasLineContaining(news(), p.name + " s'est blessé à l'entraînement ("));
    }
    EXPECT_GT(injured, 0);
}

TEST(TrainingNames, IndicesAreClamped) {
    EXPECT_STREQ(trainFocusName(-1), "Général");
    // Index 5 is the last theme, so 9 gives the same name, just as a negative index gives the
    // first.
    EXPECT_STREQ(trainFocusName(5), "Gardiens");
    EXPECT_STREQ(trainFocusName(9), "Gardiens");
    EXPECT_STREQ(trainIntName(-3), "Légère");
    EXPECT_STREQ(trainIntName(7), "Intense");
}

}  // namespace
