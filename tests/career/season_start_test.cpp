// The season start on hand-made pyramids: the leagues of every group with
// their rules and calendars, and the frame around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "competition/competition_list.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// Each test lays out clubs and pyramids by hand in the global g_career, starts the season and
// reads back what was built. A league is reached by going from pyramid to pool, taking the
// competition index that the pool holds for the group, and looking it up in the season's list. The
// tests cover calendars, rules, identities and final orders, then groups and pools too small to
// play, a season larger than its reserved room, a second start over the first, and the French
// cups. The world fixture supplies the clubs and has to outlive every start, since pools and
// groups refer to clubs by index.
struct SeasonStart : ::testing::Test {
    WorldFixture world;

    // The group and the competition index go through at(), so a pool entry of -1 throws instead of
    // reading outside the list. The reference points into the season's vector: take it again after
    // another start or after competitions are added.
    const Competition& league(int pyramid, int pool, int group) {
        const int index = g_career.pyramids[pyramid].pools[pool].leagueComps.at(group);
        return g_career.season.competitions.at(index);
    }
    // Both helpers read the first stage only and take its first and last rounds as they are
    // stored, so they need a stage with at least one round.
    static double firstDate(const Competition& c) { return c.stages.at(0).rounds.front().date; }
    static double lastDate(const Competition& c) { return c.stages.at(0).rounds.back().date; }
};

}  // namespace

TEST_F(SeasonStart, LeagueCalendarsByPyramid) {
    struct Case {
        const char* key;
        int region;
        int tier;
        int teams;
        double first, last;
        int cardsPerBan;
    };
    // Size matters as well as tier: at tier 3 of "FRA", ten clubs end on date 36 and eleven on 38.
    // The region alone changes nothing at tier 0, where -1 and 15 both run from 1 to 40.
    const Case cases[] = {
        {"FRA", -1, 0, 4, 1, 40, 3},
        {"FRA", -1, 2, 4, 1, 40, 3},
        {"FRA", -1, 3, 10, 2, 36, 3},
        {"FRA", -1, 3, 11, 2, 38, 3},
        {"FRA", 15, 0, 4, 1, 40, 3},     // overseas: the French calendar
        {"FRA", 15, 5, 12, 2, 38, 3},
        {"U19", -1, 0, 4, 3, 35, 3},
        {"U17", -1, 1, 4, 3, 36, 3},
        {"U15", -1, 4, 4, 3, 36, 3},
        {"F:FRA", -1, 0, 4, 2, 36, 3},
        {"F:FRA", -1, 1, 4, 2, 38, 3},
        {"F:ENG", -1, 0, 4, 2, 38, 5},
        {"ENG", -1, 0, 4, 1, 40, 5},
        {"ENG", -1, 6, 12, 1, 40, 5},
    };
    for (const Case& c : cases) {
        // A fresh career for each row keeps the previous row's pyramid and season out of the next
        // one.
        g_career = Career();
        // The second argument counts tiers, so a row testing tier 3 needs four of them. The pool
        // is still number 0, being the only one, which is why the league is read at (0, 0, 0).
        Pyramid p = makePyramid(c.key, c.tier + 1, c.region);
        addPool(p, c.tier, 0, {addClubs(world, c.teams)});
        g_career.pyramids = {p};
        g_career.startSeason();
        const Competition& l = league(0, 0, 0);
        const std::string label = std::string(c.key) + " tier " + std::to_string(c.tier);
        EXPECT_DOUBLE_EQ(firstDate(l), c.first) << label;
        EXPECT_DOUBLE_EQ(lastDate(l), c.last) << label;
        // The competition stores its own first and last dates beside the rounds, and the two must
        // agree.
        EXPECT_DOUBLE_EQ(l.firstDate, c.first) << label;
        EXPECT_DOUBLE_EQ(l.lastDate, c.last) << label;
        EXPECT_EQ(l.cardsPerBan, c.cardsPerBan) << label;
    }
}

TEST_F(SeasonStart, LeagueRulesFromTheDivision) {
    struct Case {
        int win, draw, loss, forfeit, meetings;
        int wantWin, wantDraw, wantLoss, wantForfeit, wantMeetings;
    };
    // Out-of-range settings are pulled to the nearest limit. Win, draw and loss points stay within
    // -10 to 20 (30 becomes 20, -11 becomes -10), forfeit points within -20 to 20 (-25 becomes
    // -20), and meetings within 1 to 4 (6 becomes 4, 0 and -2 become 1). The last two rows hold
    // values already in range, apart from the meetings of -2.
    const Case cases[] = {
        {3, 1, 0, 0, 2, 3, 1, 0, 0, 2},
        {30, 25, -15, -25, 6, 20, 20, -10, -20, 4},
        {-11, -10, 20, 21, 0, -10, -10, 20, 20, 1},
        {2, 1, 0, -3, -2, 2, 1, 0, -3, 1},
        {4, 2, 1, 0, 3, 4, 2, 1, 0, 3},
    };
    for (const Case& c : cases) {
        g_career = Career();
        Pyramid p = makePyramid("ESP", 1);
        TierConf& tier = p.tiers[0];
        tier.name = "Primera";
        tier.tieBreak = 4;
        tier.winPoints = c.win;
        tier.drawPoints = c.draw;
        tier.lossPoints = c.loss;
        tier.forfeitPoints = c.forfeit;
        tier.meetings = c.meetings;
        addPool(p, 0, 0, {addClubs(world, 4)});
        g_career.pyramids = {p};
        g_career.startSeason();
        const Competition& l = league(0, 0, 0);
        EXPECT_EQ(l.pointsWin, c.wantWin) << c.win;
        EXPECT_EQ(l.pointsDraw, c.wantDraw) << c.draw;
        EXPECT_EQ(l.pointsLoss, c.wantLoss) << c.loss;
        EXPECT_EQ(l.pointsSpare, c.wantForfeit) << c.forfeit;
        EXPECT_EQ(l.meetings, c.wantMeetings) << c.meetings;
        // Four clubs make six pairs, and each pair plays once per meeting: the row asking for 6
        // meetings is held to 4 and gives 24 matches.
        EXPECT_EQ(l.matches.size(), (size_t)(6 * c.wantMeetings)) << c.meetings;
        EXPECT_EQ(l.tieBreak, 4);
        EXPECT_EQ(l.kind, 1);
        EXPECT_EQ(l.shortName, "Primera");
        EXPECT_EQ(l.name, "Primera");
        // The test sets no year, so this is the one a new career starts with.
        EXPECT_EQ(l.startYear, 2026);
        EXPECT_TRUE(l.registered);
    }
}

TEST_F(SeasonStart, EveryGroupGetsItsLeagueInOrder) {
    // Pyramid 3, pool 7, group 2 has identity 300702; a group of one team and an
    // empty group still take their places in the pool's list.
    std::vector<Pyramid> pyramids;
    // Three pyramids without pools come first, only to put the tested one at index 3.
    for (int p = 0; p < 4; ++p) pyramids.push_back(makePyramid("ITA", 2));
    Pyramid& p3 = pyramids[3];
    // Seven pools without groups push the real pool to index 7 and add no league, so the season
    // counts four leagues in the end. The index follows the order of adding, not the third
    // argument, which is 0 for the pool added last.
    for (int q = 0; q < 7; ++q) addPool(p3, 1, q + 1, {});
    const std::vector<int32_t> a = addClubs(world, 4), b = addClubs(world, 1), c = addClubs(world, 6);
    addPool(p3, 1, 0, {a, b, c, {}});
    g_career.pyramids = pyramids;
    g_career.year = 2030;
    g_career.startSeason();

    // The career holds its own copy of the pyramids, and the start fills in the league indexes
    // there, not in the local vector.
    const Pool& pool = g_career.pyramids[3].pools[7];
    ASSERT_EQ(pool.leagueComps.size(), 4u);
    for (int g = 0; g < 4; ++g) {
        const Competition& l = league(3, 7, g);
        // The identity is pyramid * 100000 + pool * 100 + group, so 3, 7 and 0 give 300700.
        EXPECT_EQ(l.contextId, 300700 + g);
        EXPECT_EQ(l.stages.at(0).groups.at(0), pool.groups[g]);
        EXPECT_EQ(l.startYear, 2030);
        EXPECT_EQ(l.name, "Division 2 - Groupe " + std::string(1, (char)('A' + g)));
    }
    EXPECT_EQ(league(3, 7, 2).contextId, 300702);
    EXPECT_EQ(pool.leagueComps[1] + 1, pool.leagueComps[2]);

    // The group of one club and the empty group are over at once: no matches, every stage
    // finished, and a final order equal to the group itself, which is an empty list for group 3.
    for (int g : {1, 3}) {
        const Competition& l = league(3, 7, g);
        EXPECT_TRUE(l.finished) << g;
        EXPECT_EQ(l.finalOrder, pool.groups[g]) << g;
        EXPECT_TRUE(l.matches.empty()) << g;
        for (const Stage& s : l.stages) EXPECT_TRUE(s.finished) << g;
    }
    EXPECT_FALSE(league(3, 7, 0).finished);
    // A league still to be played has no final order yet.
    EXPECT_TRUE(league(3, 7, 2).finalOrder.empty());
    EXPECT_EQ(leagueCount(g_career.season), 4u);

    // The season plays around the leagues that were over from the start.
    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    EXPECT_TRUE(league(3, 7, 0).finished);
    EXPECT_TRUE(league(3, 7, 2).finished);
    EXPECT_EQ(league(3, 7, 1).finalOrder, b);
}

// A pool the competition editor left with a single club plays no league (as
// one left with none), says so in the log, and the season plays around it.
TEST_F(SeasonStart, APoolOfOneClubIsLeftOutOfTheSeason) {
    Pyramid italy = makePyramid("ITA", 2);
    const std::vector<int32_t> lone = addClubs(world, 1), pair = addClubs(world, 2);
    addPool(italy, 0, 0, {pair});
    addPool(italy, 1, 0, {lone});
    g_career.pyramids = {italy};
    // The capture has to begin before the start, which writes the message, and lasts until the
    // text is fetched.
    testing::internal::CaptureStderr();
    g_career.startSeason();
    const std::string log = testing::internal::GetCapturedStderr();
    const Pyramid& started = g_career.pyramids[0];
    // The list keeps an entry for the group, with -1 for no league, so later code must test the
    // index before using it. This differs from a one-club group inside a larger pool, which does
    // get a league that is already finished.
    EXPECT_EQ(started.pools[1].leagueComps, std::vector<int32_t>{-1});
    ASSERT_EQ(started.pools[0].leagueComps.size(), 1u);
    EXPECT_GE(started.pools[0].leagueComps[0], 0);
    EXPECT_NE(log.find("has fewer than two clubs and is left out of the season"), std::string::npos) << log;
    EXPECT_EQ(leagueCount(g_career.season), 1u);
    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
}

TEST_F(SeasonStart, MoreLeaguesThanTheReservedRoom) {
    // Past the room reserved for the season the list moves; every pool still
    // finds its own leagues by index.
    Pyramid p = makePyramid("ENG", 1);
    const std::vector<int32_t> clubs = addClubs(world, 8100 * 2);
    for (int q = 0; q < 81; ++q) {
        std::vector<std::vector<int32_t>> groups;
        // Each group takes the next two clubs: pool 1, group 2 is pair 102, clubs 204 and 205, so
        // no club is in two groups.
        for (int g = 0; g < 100; ++g) groups.push_back({clubs[(q * 100 + g) * 2], clubs[(q * 100 + g) * 2 + 1]});
        addPool(p, 0, q, groups);
    }
    g_career.pyramids = {p};
    g_career.startSeason();
    ASSERT_EQ(leagueCount(g_career.season), 8100u);
    for (int q = 0; q < 81; ++q)
        for (int g = 0; g < 100; ++g) {
            const Competition& l = league(0, q, g);
            // The pyramid is 0, so only pool * 100 + group remains. Groups run up to 99, the most
            // that fit before the next pool's numbers begin.
            ASSERT_EQ(l.contextId, q * 100 + g);
            ASSERT_EQ(l.stages[0].groups[0], g_career.pyramids[0].pools[q].groups[g]);
        }
}

TEST_F(SeasonStart, EuropeanCupsOnlyPlaysNoLeague) {
    Pyramid p = makePyramid("FRA", 1);
    addPool(p, 0, 0, {addClubs(world, 4)});
    // A leftover index is planted so that the empty list at the end shows it was cleared, not
    // merely never filled.
    p.pools[0].leagueComps = {5};
    g_career.pyramids = {p};
    g_career.euroOnly = true;
    g_career.startSeason();
    EXPECT_EQ(leagueCount(g_career.season), 0u);
    EXPECT_TRUE(g_career.pyramids[0].pools[0].leagueComps.empty());
}

TEST_F(SeasonStart, ASecondStartReplacesTheFirst) {
    Pyramid p = makePyramid("FRA", 1);
    const std::vector<int32_t> clubs = addClubs(world, 4);
    addPool(p, 0, 0, {clubs});
    g_career.pyramids = {p};
    for (int32_t t : clubs) {
        // Squads, dates and coefficients get values a new season must not keep, so that each reset
        // can be seen.
        g_world.teams[t].squad.resize(3);
        for (Player& player : g_world.teams[t].squad) player.condition = 40;
    }
    g_world.teams[clubs[0]].lastMatchDate = 12;
    g_career.uefaCountries.resize(2);
    for (UefaCountry& country : g_career.uefaCountries) {
        // The coefficients of past seasons must survive the start; only the running season's
        // figures go back to zero.
        country.seasons[4] = 9;
        country.current = 3.5f;
        country.currentSpare = 2;
    }

    g_career.startSeason();
    const size_t competitions = g_career.season.competitions.size();
    const size_t newsLines = g_career.season.news.size();   // the season's own (the final venues)
    ASSERT_EQ(leagueCount(g_career.season), 1u);
    ASSERT_EQ(g_career.cdfRegionalComps.size(), 13u) << "one French cup competition per region";

    // The first season runs a while: competitions, news, indices, venues.
    Season& season = g_career.season;
    season.competitions.push_back(Competition());
    season.news.push_back("une nouvelle");
    season.date = 20;
    season.finished = 1;
    g_career.intertotoComp = 1;
    g_career.leagueCupComp = 1;
    g_career.cdfRegionalComps = {1};
    g_career.nationalSuperCups = {1};
    g_career.finalVenues[1] = "Stade (Ville)";
    // A different year tells a rebuilt season from one that was kept.
    g_career.year = 2027;

    g_career.startSeason();
    EXPECT_EQ(season.competitions.size(), competitions);
    EXPECT_EQ(season.news.size(), newsLines);
    // Equal sizes alone would also hold if the old line had stayed in place of a new one.
    EXPECT_EQ(std::count(season.news.begin(), season.news.end(), "une nouvelle"), 0);
    EXPECT_DOUBLE_EQ(season.date, 0);
    EXPECT_FALSE(season.finished);
    EXPECT_EQ(season.year, 2027);
    EXPECT_EQ(season.competitions[0].startYear, 2027);
    // Room for the competitions registered later in the season.
    EXPECT_GE(season.competitions.capacity(), SEASON_COMPETITION_ROOM);
    EXPECT_EQ(g_career.intertotoComp, -1);
    EXPECT_EQ(g_career.leagueCupComp, -1);
    EXPECT_EQ(g_career.cdfRegionalComps.size(), 13u) << "the first season's list is not kept";
    EXPECT_TRUE(g_career.nationalSuperCups.empty());
    EXPECT_TRUE(g_career.finalVenues.empty());
    // The league is built first, at index 0, so the start year read from competition 0 above is
    // the league's.
    EXPECT_EQ(g_career.pyramids[0].pools[0].leagueComps, std::vector<int32_t>{0});
    for (int32_t t : clubs) {
        EXPECT_EQ(g_world.teams[t].lastMatchDate, -1);
        for (const Player& player : g_world.teams[t].squad) EXPECT_EQ(player.condition, 100);
    }
    for (const UefaCountry& country : g_career.uefaCountries) {
        EXPECT_EQ(country.current, 0);
        EXPECT_EQ(country.currentSpare, 0);
        EXPECT_EQ(country.seasons[4], 9);
    }
    EXPECT_EQ(teamLevel(clubs[0]), 0) << "the level cache is rebuilt";
}

// A built season keeps its room for the competitions registered once it is
// built: registering hundreds more than the season made moves none of them.
TEST_F(SeasonStart, RegisteringAfterTheStartMovesNoCompetition) {
    Pyramid p = makePyramid("FRA", 1);
    addPool(p, 0, 0, {addClubs(world, 4)});
    g_career.pyramids = {p};
    g_career.startSeason();
    Season& season = g_career.season;
    // A vector that outgrows its room moves its elements to new storage, so an unchanged data
    // pointer proves that none moved. The pointer is only compared, never read through.
    const Competition* first = season.competitions.data();
    const size_t built = season.competitions.size();
    for (size_t i = 0; i < built + 600; ++i) addComp(season, Competition{});
    EXPECT_EQ(season.competitions.data(), first) << "a registration moved the season's competitions";
}

TEST_F(SeasonStart, WithoutTheFrenchPyramidNoFrenchCupIsMade) {
    // Only an overseas pyramid carries the key "FRA": its leagues are played,
    // and nothing of the French cups.
    Pyramid guadeloupe = makePyramid("FRA", 1, 13);
    addPool(guadeloupe, 0, 0, {addClubs(world, 6)});
    g_career.pyramids = {guadeloupe};
    g_career.startSeason();
    // The key alone does not make the senior French pyramid: with region 13 the lookup finds none.
    EXPECT_EQ(g_career.seniorPyramid("FRA"), -1);
    EXPECT_EQ(leagueCount(g_career.season), 1u);
    EXPECT_EQ(g_career.cdfComp, -1);
    EXPECT_EQ(g_career.cdfNationalComp, -1);
    EXPECT_TRUE(g_career.cdfRegionalComps.empty());
    EXPECT_TRUE(g_career.regionalCupComps.empty());
    EXPECT_TRUE(g_career.districtCupComps.empty());
}

TEST_F(SeasonStart, FinalVenuesAreAnnouncedToTheClubsThatPlay) {
    const std::vector<int32_t> t = addClubs(world, 3);
    const int user = t[0];
    Season& season = g_career.season;
    // The competitions are filled in by hand and no season is started, so only the announcement
    // itself is tested.
    season.competitions.resize(5);
    const char* names[] = {"Coupe A", "Coupe B", "Coupe C", "Coupe D", "Coupe E"};
    for (int i = 0; i < 5; ++i) season.competitions[i].name = names[i];
    // The user's club is in the second list of entrants, so every list has to be searched.
    season.competitions[0].entrants = {{t[1]}, {user}};
    season.competitions[1].entrants = {{t[1], t[2]}};      // the user's club is not in it
    season.competitions[2].entrants = {{user}};
    season.competitions[4].entrants = {{user}};
    // Only competitions 0 and 4 give a line. The club does not play in 1, the venue of 2 is empty,
    // and 9 and -1 lie outside the five competitions.
    g_career.finalVenues = {{4, "Stade B (Lyon)"}, {0, "Stade A (Nantes)"}, {1, "Stade C (Brest)"},
                            {2, ""}, {9, "Stade D (Metz)"}, {-1, "Stade E (Caen)"}};

    struct Case { int mode; int userTeam; size_t lines; };
    const Case cases[] = {{MODE_CLUB, user, 2}, {MODE_CLUB, -1, 0}, {MODE_CUSTOM, user, 0}, {MODE_NATIONAL, user, 0}};
    for (const Case& c : cases) {
        // Announcing adds to the news, so lines from the previous case would be counted again.
        season.news.clear();
        g_career.mode = c.mode;
        g_career.userTeam = c.userTeam;
        g_career.announceFinalVenues();
        ASSERT_EQ(season.news.size(), c.lines) << c.mode << " " << c.userTeam;
    }
    // The last case left the national mode set, under which nothing is announced.
    g_career.mode = MODE_CLUB;
    g_career.userTeam = user;
    season.news.clear();
    g_career.announceFinalVenues();
    // The lines follow the competition index, not the order in which the venues were listed above.
    EXPECT_EQ(season.news[0], "Coupe A : la finale aura lieu sur terrain neutre, Stade A (Nantes).");
    EXPECT_EQ(season.news[1], "Coupe E : la finale aura lieu sur terrain neutre, Stade B (Lyon).");
}
