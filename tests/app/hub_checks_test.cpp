// The hub's checks around its advance: monthly awards, the draw queue, media
// invitations, press conferences and the unread news count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/confirm.h"
#include "app/media/press.h"
#include "career/career.h"
#include "competition/competition.h"
#include "tests/career/pyramid_fixture.h"
#include "tests/support/env_var.h"
#include "world/world.h"

namespace {

// A club career whose user club plays in a league of `count` clubs (the
// season's competition 0) in division `tier` of a French pyramid.
class CareerLeague : public ::testing::Test {
public:
    WorldFixture world;
    // These variables steer the checks under test: a non-empty VRLX_TEST turns media invitations
    // and press conferences down, while VRLX_MEDIA and VRLX_PRESS force them. The tests that need
    // a value put another EnvVar on top for a while.
    EnvVar test{"VRLX_TEST", nullptr}, media{"VRLX_MEDIA", nullptr}, press{"VRLX_PRESS", nullptr};
    std::vector<int32_t> clubs;

    void makeLeague(int count, int tier) {
        clubs = addClubs(world, count);
        for (int i = 0; i < count; ++i) {
            Team& t = g_world.teams[clubs[i]];
            t.name = "Club " + std::to_string(i);
            for (int k = 0; k < 3; ++k) {
                Player p;
                // The id is built from club and squad place, and the award snapshot is keyed by
                // it: SnapshotsAndPeriods expects twelve strictly increasing keys for four clubs
                // of three players.
                p.id = squadPlaceId(clubs[i], k);
                p.name = "Joueur " + std::to_string(i) + "-" + std::to_string(k);
                t.squad.push_back(p);
            }
        }
        Pyramid p = makePyramid("FRA", 3);
        addPool(p, tier, 0, {clubs});
        // The pool refers to its league by index in the season's competition list, so the league
        // must stay at index 0. Tests that need more competitions append them.
        p.pools[0].leagueComps = {0};
        g_career.pyramids = {p};
        Competition league;
        league.name = "Ligue test";
        league.kind = 1;
        Stage stage;
        stage.groups = {clubs};
        league.stages.push_back(stage);
        g_career.season.competitions = {league};
        g_career.userTeam = clubs[0];
        g_career.season.controlledTeams = {clubs[0]};
        g_career.year = g_career.season.year = 2030;
        g_careerActive = true;
        // The toast is a global outside g_career, so resetting the career does not clear it.
        // Without this, one award case's message would show up in the next case's comparison.
        g_toast.clear();
        g_toastT = 0;
    }
    // A played league match between clubs i and j.
    void result(int i, int j, int homeGoals, int awayGoals) {
        // Only the match list and the rounds change here. Players' goal counts stay as they are,
        // so a test sets points and scorers independently.
        Competition& league = g_career.season.competitions[0];
        MatchRes m;
        m.home = clubs[i];
        m.away = clubs[j];
        m.homeGoals = (int16_t)homeGoals;
        m.awayGoals = (int16_t)awayGoals;
        m.group = 0;
        m.played = 1;
        league.matches.push_back(m);
        // The round stores the index of the match pushed just above, so the push has to come
        // first: the first result gives index 0, the second index 1.
        league.stages[0].rounds.push_back(Round{1.0, "Journée", {(int)league.matches.size() - 1}, true});
    }
    // The reference points into the squad's vector, so use it at once: a later push_back on that
    // squad may leave it dangling.
    Player& player(int club, int k) { return g_world.teams[clubs[club]].squad[k]; }
    void awardsAt(double date) {
        g_career.season.date = date;
        monthlyAwards();
    }
};

// ---------------------------------------------------------------------------
// Monthly awards
// ---------------------------------------------------------------------------

using MonthlyAwards = CareerLeague;

TEST_F(MonthlyAwards, AwardsOfOneMonth) {
    struct Case {
        const char* what;
        // Runs between two calls of monthlyAwards: the first takes the snapshot, the second
        // rewards what was gained since.
        std::function<void(MonthlyAwards&)> during;   // what happens in the month
        std::vector<std::string> news;
        std::string toast;
        // These defaults equal the values the loop sets before each case, so a case that doesn't
        // name them asserts that morale and confidence stay unchanged.
        int morale = 90;        // the user's player's
        int confidence = 97;    // the president's
    };
    // The cases fix the thresholds from both sides: one goal gained earns nothing and two do,
    // three points earn the coach nothing and four do.
    const std::vector<Case> cases = {
        {"one goal", [](MonthlyAwards& t) { t.player(1, 0).goals += 1; }, {}, ""},
        {"two goals",
         [](MonthlyAwards& t) { t.player(1, 2).goals += 2; },
         {"Joueur du mois de août en Ligue test : Joueur 1-2 (Club 1), 2 buts."},
         ""},
        {"equal gains: table order, then squad order",
         [](MonthlyAwards& t) {
             // All three players gain two goals. Club 2's win puts it above club 3, which rules
             // out 3-0, and within club 2 squad place 1 comes before place 2, although 2-2 is
             // credited first here.
             t.result(2, 3, 1, 0);   // club 2 heads the table (3 points: no coach award)
             t.player(3, 0).goals += 2;
             t.player(2, 2).goals += 2;
             t.player(2, 1).goals += 2;
         },
         {"Joueur du mois de août en Ligue test : Joueur 2-1 (Club 2), 2 buts."},
         ""},
        {"absent from the snapshot",
         [](MonthlyAwards& t) {
             // Five goals would win easily, but this id was not in the squad when the snapshot was
             // taken, so there is no baseline to measure a gain from and no award follows.
             Player newcomer;
             newcomer.id = 999999;
             newcomer.name = "Recrue";
             newcomer.goals = 5;
             g_world.teams[t.clubs[3]].squad.push_back(newcomer);
         },
         {},
         ""},
        {"four points",
         [](MonthlyAwards& t) {
             // Club 3 takes 3 points from the win and 1 from the draw, which makes 4; club 2 has 1
             // and club 1 has none.
             t.result(3, 1, 2, 0);
             t.result(2, 3, 1, 1);
         },
         {"Entraîneur du mois de août en Ligue test : l'entraîneur de Club 3 (4 points)."},
         ""},
        {"the user's player and coach",
         [](MonthlyAwards& t) {
             // Both awards go to the user: 3 goals for the player, 3 + 1 = 4 points for the coach.
             // Both news lines are kept, player first, but the single toast ends up with the
             // coach's message. The player's award lifts morale and the coach's lifts confidence,
             // as the next case shows by leaving confidence at 97.
             t.player(0, 1).goals += 3;
             t.result(0, 2, 3, 0);
             t.result(3, 0, 1, 1);
         },
         {"Joueur du mois de août en Ligue test : Joueur 0-1 (Club 0), 3 buts.",
          "Entraîneur du mois de août en Ligue test : l'entraîneur de Club 0 (4 points)."},
         "Vous êtes élu entraîneur du mois !",
         100,
         100},
        {"the user's player alone",
         [](MonthlyAwards& t) { t.player(0, 1).goals += 2; },
         {"Joueur du mois de août en Ligue test : Joueur 0-1 (Club 0), 2 buts."},
         "Joueur du mois : Joueur 0-1 !",
         100,
         97},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh career drops the previous case's snapshot, so the first awardsAt below records a
        // baseline and awards nothing. It must come before makeLeague, which fills the career in.
        g_career = Career();
        makeLeague(4, 0);
        player(0, 1).morale = 90;
        g_career.manager.presidentConfidence = 97;
        awardsAt(0.5);
        c.during(*this);
        awardsAt(4.4);   // September
        EXPECT_EQ(g_career.season.news, c.news);
        EXPECT_EQ(g_toast, c.toast);
        EXPECT_EQ(player(0, 1).morale, c.morale);
        EXPECT_EQ(g_career.manager.presidentConfidence, c.confidence);
        // The stored month moves on to 1 in every case, including those that gave no award.
        EXPECT_EQ(g_career.monthly.awardMonth, 1);
    }
}

TEST_F(MonthlyAwards, SnapshotsAndPeriods) {
    makeLeague(4, 0);
    // These goals and the result below exist before the first snapshot, so they belong to the
    // baseline. Counted from zero, the 4 goals would beat the 2 that win the award further down.
    player(2, 1).goals = 4;
    result(1, 2, 2, 0);
    awardsAt(0.5);
    // A reference into g_career, so the checks below see each later update without fetching it
    // again.
    const Career::MonthlyState& state = g_career.monthly;
    EXPECT_EQ(state.awardMonth, 0);
    EXPECT_EQ(state.awardYear, 2030);
    EXPECT_EQ(state.awardTeam, clubs[0]);
    ASSERT_EQ(state.teamPoints.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(state.teamPoints[i].key, clubs[i]);
        EXPECT_EQ(state.teamPoints[i].value, i == 1 ? 3 : 0);
    }
    ASSERT_EQ(state.playerGoals.size(), 12u);
    // Strictly increasing keys also rule out a player being recorded twice.
    for (size_t i = 1; i < 12; ++i) EXPECT_LT(state.playerGoals[i - 1].key, state.playerGoals[i].key);

    // Two month boundaries in one advance: one award, for the stored month.
    player(3, 0).goals = 2;
    // The snapshot is from month 0 and the date is now in month 2. The award is named after the
    // stored month, août, and the new snapshot is stored under month 2, octobre.
    awardsAt(9.0);
    EXPECT_EQ(g_career.season.news,
              std::vector<std::string>{"Joueur du mois de août en Ligue test : Joueur 3-0 (Club 3), 2 buts."});
    EXPECT_EQ(state.awardMonth, 2);
    awardsAt(9.5);                       // the same month: nothing
    // The snapshot taken at 9.0 holds 2 goals for this player, so the total of 4 counts as a gain
    // of 2 at the next month boundary.
    player(3, 0).goals = 4;
    awardsAt(13.1);
    EXPECT_EQ(g_career.season.news.back(), "Joueur du mois de octobre en Ligue test : Joueur 3-0 (Club 3), 2 buts.");

    // A new year or a new club only takes the snapshot.
    const size_t lines = g_career.season.news.size();
    g_career.year = 2031;
    // A gain of 5 since the last snapshot would earn an award, but that snapshot belongs to 2030.
    // The call replaces it instead; the change of club below does the same with a gain of 3.
    player(3, 0).goals = 9;
    awardsAt(20.0);
    EXPECT_EQ(state.awardYear, 2031);
    g_career.userTeam = clubs[1];
    player(3, 0).goals = 12;
    awardsAt(25.0);
    EXPECT_EQ(state.awardTeam, clubs[1]);
    EXPECT_EQ(g_career.season.news.size(), lines);

    // Nothing outside a club career, before the season or outside any league.
    player(3, 0).goals = 20;
    for (const auto& change : std::vector<std::function<void()>>{
             [] { g_career.euroOnly = true; }, [] { g_career.mode = MODE_CUSTOM; },
             [] { g_career.season.date = -1; }, [this] { g_career.userTeam = world.addTeam("FRA"); }}) {
        // A copy, unlike state, so it still holds the old month after the call.
        const Career::MonthlyState before = state;
        const int user = g_career.userTeam;
        change();
        // Moves the date on from 25.0 so that the calendar alone does not explain the silence; the
        // case that sets the date to -1 must keep it. Since awardMonth is left untouched, the 8
        // goals gained since the last snapshot are still pending for the next case.
        if (g_career.season.date >= 0) g_career.season.date = 30.0;
        monthlyAwards();
        EXPECT_EQ(g_career.season.news.size(), lines);
        EXPECT_EQ(state.awardMonth, before.awardMonth);
        g_career.euroOnly = false;
        g_career.mode = MODE_CLUB;
        g_career.userTeam = user;
        g_career.season.date = 25.0;
    }
}

// ---------------------------------------------------------------------------
// Draw queue
// ---------------------------------------------------------------------------

class DrawQueue : public CareerLeague {
protected:
    void SetUp() override {
        makeLeague(4, 0);   // competition 0: a league, never queued
        // The queue and the record of examined stages are globals that outlive a career, so they
        // are emptied both before and after each test.
        g_drawQueue.clear();
        g_drawSeen.clear();
        g_drawSeenYear = -1;
    }
    void TearDown() override {
        g_drawQueue.clear();
        g_drawSeen.clear();
        g_drawSeenYear = -1;
    }
    // A stage of `ties` two-team ties, the user's club in the first when `mine`
    // (second team when `second`); or, with groups, two groups of two.
    static Stage stageOf(int ties, bool mine, int user, bool second = false, bool groups = false,
                         int type = STAGE_KNOCKOUT) {
        Stage s;
        s.type = type;
        // Opponents are plain numbers from 5000 up, with no team behind them. Two ties give
        // 5000-5001 and 5002-5003; with the user in the first they become user-5001, or 5000-user
        // when `second` is set.
        const int them = 5000;
        if (groups) {
            s.groups = {{mine ? user : them, them + 1}, {them + 2, them + 3}};
            return s;
        }
        for (int t = 0; t < ties; ++t) {
            Tie tie{them + 2 * t, them + 2 * t + 1, -1, -1, -1};
            // The conditional selects which of the two members receives the user's id.
            if (t == 0 && mine) (second ? tie.teamB : tie.teamA) = user;
            s.ties.push_back(tie);
        }
        return s;
    }
    static int addComp(int format, int kind, std::vector<Stage> stages) {
        Competition c;
        c.format = format;
        c.kind = kind;
        c.stages = std::move(stages);
        g_career.season.competitions.push_back(c);
        // The index returned is the first half of the pairs in g_drawQueue. The league holds 0, so
        // the first competition added is 1.
        return (int)g_career.season.competitions.size() - 1;
    }
};

TEST_F(DrawQueue, StagesOfTheUserAreQueuedOnceASeason) {
    const int u = g_career.userTeam;
    // A stage with a single tie leaves nothing to draw, so it is not queued even though the user
    // plays in it.
    const int final_ = addComp(FMT_CUP, 2, {stageOf(1, true, u)});
    const int cup = addComp(FMT_CUP, 2, {stageOf(2, true, u)});
    addComp(FMT_SUPER_CUP, 6, {stageOf(2, true, u)});
    addComp(FMT_CUP, 10, {stageOf(2, true, u)});
    addComp(FMT_CUP, 12, {stageOf(2, true, u)});
    // Both stages contain the user, but only the group stage, stage 0, is expected in the queue.
    const int tournament = addComp(FMT_TOURNAMENT, 0, {stageOf(0, true, u, false, true, STAGE_LEAGUE),
                                                       stageOf(2, true, u)});
    addComp(FMT_CUP, 2, {stageOf(4, false, u)});
    // The user is the second team of the first tie, so both sides of a tie have to be looked at.
    const int asGuest = addComp(FMT_QUALIFYING, 0, {stageOf(3, true, u, true)});
    (void)final_;

    EXPECT_TRUE(collectDraws());
    const std::vector<std::pair<int, int>> first = {{cup, 0}, {tournament, 0}, {asGuest, 0}};
    EXPECT_EQ(g_drawQueue, first);
    EXPECT_FALSE(g_drawSeen.count(0));   // leagues are not even looked at
    EXPECT_TRUE(collectDraws());
    EXPECT_EQ(g_drawQueue, first);       // each stage once

    g_drawQueue.clear();
    // The result tells whether the queue holds anything, not whether something was added: the
    // repeated call above returned true with nothing new, and here, with the queue emptied and
    // every stage already seen, it is false.
    EXPECT_FALSE(collectDraws());
    g_career.season.competitions[cup].stages.push_back(stageOf(2, true, u, true));
    EXPECT_TRUE(collectDraws());
    EXPECT_EQ(g_drawQueue, (std::vector<std::pair<int, int>>{{cup, 1}}));

    // A new season examines every stage again.
    g_drawQueue.clear();
    // Changing the year is enough to discard the record of seen stages, so the cup's stage 0 is
    // queued again together with its stage 1.
    g_career.year = 2031;
    EXPECT_TRUE(collectDraws());
    EXPECT_EQ(g_drawQueue, (std::vector<std::pair<int, int>>{{cup, 0}, {cup, 1}, {tournament, 0}, {asGuest, 0}}));
    EXPECT_EQ(g_drawSeenYear, 2031);
}

// ---------------------------------------------------------------------------
// Media invitations
// ---------------------------------------------------------------------------

class MediaInvites : public CareerLeague {
protected:
    void SetUp() override {
        // 18 clubs of division index 2, ranked in index order.
        makeLeague(18, 2);
        // Each club beats all those after it, so club i has 17 - i wins: 51 points for the first,
        // 0 for the last. No two clubs are level, so clubs[rank - 1] stands at that rank without
        // any tie-break.
        for (int i = 0; i < 18; ++i)
            for (int j = i + 1; j < 18; ++j) result(i, j, 1, 0);
    }
    // The user's club at `rank` (1-based), in a year that makes (club + year)
    // odd or even, after its first invitation, at `date`.
    void secondInvitation(int rank, bool oddSum, double date) {
        g_career.userTeam = clubs[rank - 1];
        // The first term makes the sum odd, the second adds a year when an even sum is wanted.
        // Club 9: 9 + 2030 is odd, so 2030 for odd and 2031 for even. Club 10: 2031 for odd and
        // 2032 for even.
        g_career.year = 2030 + ((g_career.userTeam + 2030) % 2 == 1 ? 0 : 1) + (oddSum ? 0 : 1);
        // The count below belongs to the year stored here, so this must follow the choice of year.
        g_career.monthly.mediaYear = g_career.year;
        g_career.monthly.mediaCount = 1;
        g_career.season.date = date;
    }
};

TEST_F(MediaInvites, FirstAndSecondInvitations) {
    int count = 0;
    g_career.userTeam = clubs[9];
    EXPECT_EQ(mediaRank(&count), 10);
    EXPECT_EQ(count, 18);

    g_career.season.date = 12.9;
    EXPECT_FALSE(mediaInviteDue());
    // Even a check that comes too early stamps the current year.
    EXPECT_EQ(g_career.monthly.mediaYear, 2030);
    g_career.season.date = 13;
    EXPECT_TRUE(mediaInviteDue());

    struct Case {
        int rank;
        bool odd;
        double date;
        bool due;
        int countAfter;
    };
    // In a table of 18, ranks 1 to 3 and 16 to 18 escape the parity rule, hence the pairs 3/4 and
    // 15/16. A refusal by that rule raises the count to 2 and so uses up the season's second
    // invitation; being too early, or being due, leaves it at 1.
    const Case cases[] = {
        {10, true, 29, false, 2},   // middle of a third-tier table, odd sum: not this season
        {10, false, 29, true, 1},   // even sum
        {10, true, 28.9, false, 1}, // too early
        {3, true, 29, true, 1},     {4, true, 29, false, 2},
        {16, true, 29, true, 1},    {15, true, 29, false, 2},
    };
    for (const Case& c : cases) {
        secondInvitation(c.rank, c.odd, c.date);
        EXPECT_EQ(mediaInviteDue(), c.due) << "rank " << c.rank << " odd " << c.odd << " date " << c.date;
        EXPECT_EQ(g_career.monthly.mediaCount, c.countAfter) << "rank " << c.rank;
    }
    // A second-tier club, or one in no league table, always gets it.
    secondInvitation(10, true, 29);
    // Rank, date and odd sum are those of the refused first case; only the tier differs. A check
    // that is due leaves the count at 1, so the next one can follow without another setup.
    g_career.pyramids[0].pools[0].tier = 1;
    EXPECT_TRUE(mediaInviteDue());
    g_career.pyramids[0].pools[0].tier = 2;
    g_career.pyramids[0].pools[0].groups.clear();
    EXPECT_TRUE(mediaInviteDue());
    EXPECT_EQ(mediaRank(&count), -1);
    EXPECT_EQ(count, 0);
}

TEST_F(MediaInvites, OutsideAClubCareerAndInScenarios) {
    g_career.season.date = 20;
    for (const auto& change : std::vector<std::function<void()>>{
             [] { g_career.euroOnly = true; }, [] { g_career.mode = MODE_NATIONAL; },
             [] { g_career.life.asPlayer = 1; }, [] { g_career.sporting.active = 1; },
             [] { g_career.userTeam = -1; }}) {
        const int user = g_career.userTeam;
        // Each condition is applied alone and undone afterwards. The check after the loop succeeds
        // on the restored career, which shows that each refusal came from its own change and used
        // nothing up.
        change();
        EXPECT_FALSE(mediaInviteDue());
        g_career.euroOnly = false;
        g_career.mode = MODE_CLUB;
        g_career.life = PlayerLife();
        g_career.sporting.active = 0;
        g_career.userTeam = user;
    }
    EXPECT_TRUE(mediaInviteDue());
    {
        EnvVar scenario("VRLX_TEST", "hub");
        EXPECT_FALSE(mediaInviteDue());
        EnvVar forced("VRLX_MEDIA", "1");
        // Week 1 is before the normal first date of 13, and VRLX_TEST still names a scenario:
        // forcing overrides both.
        g_career.season.date = 1;
        EXPECT_TRUE(mediaInviteDue());   // forced: once a season, at any date
        g_career.monthly.mediaCount = 1;
        g_career.season.date = 40;
        EXPECT_FALSE(mediaInviteDue());
    }
    g_career.monthly.mediaCount = 0;
    EnvVar empty("VRLX_TEST", "");       // an empty name runs no scenario
    EXPECT_TRUE(mediaInviteDue());
}

// ---------------------------------------------------------------------------
// Press conferences
// ---------------------------------------------------------------------------

TEST_F(CareerLeague, PressConferences) {
    makeLeague(4, 0);
    // Question kinds that always call a conference, whatever the hash.
    for (int q : {0, 1, 5, 7}) EXPECT_TRUE(pressWantedFor(q, 1, 0)) << q;
    // Otherwise one fixture in three by (C x 7919 + M x 104729) >> 3 in signed 32 bits.
    struct Case {
        int c, m;
        bool due;
    };
    // Sums past 32 bits wrap and the shift keeps the sign. {1, 0}: 7919 >> 3 = 989, not a multiple
    // of 3. {300000, 30000}: 5517570000 wraps to 1222602704, giving 152825338, not a multiple;
    // unwrapped it would be one. {2267, 31000}: the sum wraps to -1030415923 and shifts to
    // -128801991, a multiple of 3; an unsigned shift would give 408068921, which is not.
    const Case hashes[] = {
        {0, 0, true},           {1, 0, false},          {2, 3, true},            {3, 7, false},
        {300000, 30000, false}, {2267, 31000, true},    {5000, 400000, false},   {123456, 54321, true},
        {2147483647, 2147483647, false},
    };
    for (const Case& h : hashes) {
        EXPECT_EQ(pressWantedFor(2, h.c, h.m), h.due) << h.c << " " << h.m;
        EXPECT_EQ(pressWanted(h.c, h.m), h.due) << h.c << " " << h.m;   // the question is not known yet
    }

    // Held already this season: no second conference.
    g_career.monthly.pressYear = g_career.year;
    // Fixture 2, 3 is due by its hash, so the refusal below can come only from this record. The
    // record counts for its own season: with last year's number the same fixture is due again.
    g_career.monthly.pressComp = 2;
    g_career.monthly.pressMatch = 3;
    EXPECT_FALSE(pressWanted(2, 3));
    g_career.monthly.pressYear = g_career.year - 1;
    EXPECT_TRUE(pressWanted(2, 3));

    {
        // Fixture 0, 0 is due by its hash, so it is the scenario that refuses it; 1, 0 is not due,
        // so it is the forcing that grants it. An empty VRLX_PRESS is enough to force, whereas an
        // empty VRLX_TEST counts as no scenario.
        EnvVar scenario("VRLX_TEST", "hub");
        EXPECT_FALSE(pressWanted(0, 0));
        EnvVar forced("VRLX_PRESS", "");
        EXPECT_TRUE(pressWanted(1, 0));   // forced: every fixture
    }
    // Fixture 0, 0 would otherwise be due, so each refusal from here on comes from the one setting
    // changed before it.
    g_career.life.asPlayer = 1;
    EXPECT_FALSE(pressWanted(0, 0));
    g_career.life.asPlayer = 0;
    g_career.sporting.active = 1;
    EXPECT_FALSE(pressWanted(0, 0));
    g_career.sporting.active = 0;
    g_career.mode = MODE_NATIONAL;
    EXPECT_FALSE(pressWanted(0, 0));
}

// ---------------------------------------------------------------------------
// Unread news
// ---------------------------------------------------------------------------

TEST(NewsUnread, CountsLinesNotReadInAnyCopy) {
    WorldFixture world;
    std::vector<std::string>& news = g_career.season.news;
    std::vector<std::string>& read = g_career.newsRead;
    EXPECT_EQ(newsUnread(), 0);
    news = {"a", "b", "a", "c"};
    EXPECT_EQ(newsUnread(), 4);
    // One read entry covers every copy of its text: 4 unread lines less the two "a" leaves "b" and
    // "c".
    read.push_back("a");                 // both copies read
    EXPECT_EQ(newsUnread(), 2);
    news.push_back("a");                 // a new copy of a read line
    news.push_back("d");
    EXPECT_EQ(newsUnread(), 3);
    read.push_back("a");
    read.push_back("d");
    // A read line that is not in the news changes nothing; with "d" read too, "b" and "c" remain.
    read.push_back("zz");
    EXPECT_EQ(newsUnread(), 2);
    EXPECT_EQ(newsUnread(), 2);

    // Lists replaced, not grown: counted again.
    news = {"x", "b", "y", "c", "z", "d"};
    EXPECT_EQ(newsUnread(), 5);
    read = {"b", "c"};
    EXPECT_EQ(newsUnread(), 4);
    news.clear();
    EXPECT_EQ(newsUnread(), 0);
}

TEST(NewsUnread, ManyLinesAddedInTurnAgreeWithACountOfEveryPair) {
    WorldFixture world;
    std::vector<std::string>& news = g_career.season.news;
    std::vector<std::string>& read = g_career.newsRead;
    auto naive = [&] {
        int n = 0;
        // Adds 1 for each news line without an equal read line, so repeated lines count each time,
        // as in newsUnread.
        for (const std::string& line : news) n += std::find(read.begin(), read.end(), line) == read.end();
        return n;
    };
    for (int step = 0; step < 40; ++step) {
        // The 680 lines cycle through 230 texts, so later steps add copies of lines that may
        // already be read. The read list below also repeats itself and reaches texts up to 409
        // that the news does not contain. After step 0 the news holds 0 to 16, of which 0, 7 and
        // 14 are read: 14 unread.
        for (int k = 0; k < 17; ++k) news.push_back("Nouvelle " + std::to_string((step * 17 + k) % 230));
        for (int k = 0; k < 29; ++k) read.push_back("Nouvelle " + std::to_string((step * 29 + k * 7) % 410));
        // Compared after every step, so a count that drifts while the lists grow is caught at the
        // step where it first goes wrong.
        ASSERT_EQ(newsUnread(), naive()) << "step " << step;
    }
}

}  // namespace
