// The competitions browser, the competition view and the fixtures on
// hand-made careers: the rows of the browser's views, the zones of a league
// table, the stage, round and bracket choices, the scorers' lists and their
// cache, the rules layout and the texts of the fixtures, some through the
// shell's frame by injected input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/matchday/match_sheet.h"
#include "app/matchday/picker.h"
#include "app/openers.h"
#include "app/career_screens/career_labels.h"
#include "app/text_utils.h"
#include "career/international/coefficients.h"
#include "render/text.h"
#include "tests/app/hub_fixture.h"
#include "world/geography.h"

namespace {

// Fixture for tests on careers built by hand. A test fills g_career, with makeCareer() or
// directly, then either calls a screen's helper function or sets g_screen and the browser's
// globals and calls frame(), after which the rows and the corrected state can be read. The helpers
// below change competitions in place, without playing a season.
class CompsScreens : public HubTest {
protected:
    // The browser's choices are globals that outlive a test, so they go back to their start here,
    // before the base class cleans up. Region and department return to -1, meaning not chosen yet,
    // because 0 is a real region.
    void TearDown() override {
        g_compsCat = g_compsSub = 0;
        g_compsRegion = g_compsDept = -1;
        g_compsSel = CompsSelectors{};
        g_compsLW = ListW{};
        HubTest::TearDown();
    }
    // A competition with those stages appended to the season; its index.
    static int addComp(Competition c) {
        // Growing the list can move the competitions already in it, so a test should take its
        // reference to a competition after this call, or take it again.
        g_career.season.competitions.push_back(std::move(c));
        return (int)g_career.season.competitions.size() - 1;
    }
    static std::vector<int> rowComps() {
        std::vector<int> comps;
        for (const CompsRow& row : g_compsRows) comps.push_back(row.comp);
        return comps;
    }
    // A knock-out stage named `name` of `ties` ties between fresh pairs of clubs.
    static void addKnockout(Competition& c, const std::vector<int32_t>& teams, int ties, const char* name) {
        std::vector<Pairing> pairs;
        // Clubs are taken in order and wrap round the list, so the same clubs may appear in
        // several ties: with four clubs, tie 0 is clubs 0 and 1, tie 1 is clubs 2 and 3, and tie 2
        // is clubs 0 and 1 again. This lets a handful of clubs fill a stage of any size, but
        // `teams` must not be empty.
        for (int i = 0; i < ties; ++i) pairs.push_back({teams[(2 * i) % teams.size()], teams[(2 * i + 1) % teams.size()]});
        c.addKOStage(pairs, 1, 10.0, name, false);
    }
    // Writes a result straight into the match. Penalties of -1 mean there was no shoot-out, and a
    // call without them overwrites earlier ones, so a test that sets the penalties by hand does so
    // after this call. Neither the tie nor the round's closed flag is touched.
    static void play(Competition& c, int match, int home, int away, int homePens = -1, int awayPens = -1) {
        MatchRes& r = c.matches[match];
        r.homeGoals = (int16_t)home;
        r.awayGoals = (int16_t)away;
        r.homePens = (int16_t)homePens;
        r.awayPens = (int16_t)awayPens;
        r.played = 1;
    }
};

// ---------------------------------------------------------------------------
// Browser
// ---------------------------------------------------------------------------

TEST_F(CompsScreens, RowLabelsSplitIntoGroupsWithTheirColours) {
    // The split happens at the last dash, and just when a group name follows it: "District 2 -
    // Marne" stays whole, and so does a country with its league. The colour comes from the group's
    // last letter: 'A' + 1 = 66 gives 0 and 'C' + 1 = 68 gives 2, mod 6. An empty group also gives
    // 0, so the colour alone does not tell group A from no group.
    struct Case {
        const char* label;
        const char* base;
        const char* group;
        int colour;
    } cases[] = {
        {"National 2 - Groupe B", "National 2", "Groupe B", 1},   // 'B' + 1 = 67, mod 6
        {"National 2 - Groupe A", "National 2", "Groupe A", 0},
        {"District 2 - Marne - Poule C", "District 2 - Marne", "Poule C", 2},
        {"Ligue 1", "Ligue 1", "", 0},
        {"* Allemagne - Bundesliga", "* Allemagne - Bundesliga", "", 0},
    };
    for (const Case& c : cases) {
        const LabelSplit s = splitGroupLabel(c.label);
        EXPECT_EQ(s.base, c.base) << c.label;
        EXPECT_EQ(s.group, c.group) << c.label;
        EXPECT_EQ(groupColourIndex(s.group), c.colour) << c.label;
    }
}

TEST_F(CompsScreens, GroupRowsGetABarAndASeparatorFromOtherRows) {
    makeCareer();
    // The pool's league then three more of the same pyramid: two groups of a
    // division, then a division of one group.
    for (const char* name : {"National 2 - Groupe A", "National 2 - Groupe B", "National 3"}) {
        Competition c;
        c.name = name;
        // The browser's country view finds its rows through the pool's leagueComps, so being in
        // the season's list is not enough for these three to be shown.
        g_career.pyramids[0].pools[0].leagueComps.push_back(addComp(c));
    }
    g_screen = SCR_COMPS;
    g_compsCat = 1;
    // Parks the pointer far from the rows whose pixels are read below, so that it is not over any
    // of them.
    headlessMouseMove(630, 350);
    frame();
    frame();
    ASSERT_EQ(g_compsRows.size(), 4u);
    const int T = 72, x = 20;
    auto separator = [&](int row) {
        // Rows are 13 pixels tall from T, and the separator lies on the last pixel line above its
        // row: for row 1 that is 72 + 13 - 1 = 84. Gold has far more red than blue, hence the
        // margin of 60 rather than an exact colour.
        const Color c = at(x + 300, T + 13 * row - 1);
        return c.r > c.b + 60;  // the gold rule over the dark backdrop
    };
    EXPECT_TRUE(separator(1)) << "a group after a row of another base";
    EXPECT_FALSE(separator(2)) << "the second group of the same division";
    EXPECT_TRUE(separator(3)) << "a row without a group after a group";
    // The bars in the colours of groups A (0) and B (1).
    EXPECT_COLOR(at(x + 1, T + 13 + 5), Color{80, 150, 240, 255});
    EXPECT_COLOR(at(x + 1, T + 26 + 5), Color{240, 160, 60, 255});
}

TEST_F(CompsScreens, TheStatusOfACompetitionRow) {
    makeCareer();
    Competition waiting;
    waiting.name = "Coupe à venir";
    const int idle = addComp(waiting);
    // A copy of the running league, so it has stages and differs from competition 0 by its
    // finished flag and winner. `waiting` has no stage at all, which is what makes it read as
    // still to come. addComp takes a copy, so changing `done` afterwards leaves the one already
    // added as it was.
    Competition done = g_career.season.competitions[0];
    done.finished = true;
    done.winner = clubs[1];
    const int won = addComp(done);
    done.winner = -1;
    const int noWinner = addComp(done);
    EXPECT_EQ(compStatusText(0), "en cours");
    EXPECT_EQ(compStatusText(idle), "à venir");
    EXPECT_EQ(compStatusText(won), "Vainqueur : C1");
    EXPECT_EQ(compStatusText(noWinner), "terminé");
}

// The foreign cup is put in front of the user's league, so a browser that listed by index would
// show it first. The league must still lead, starred, and its row must carry the shifted index 1,
// which is the one Enter opens.
TEST_F(CompsScreens, ANationalTeamCareerListsItsOwnCompetitionsFirst) {
    makeCareer();
    Competition other;
    other.name = "Autre coupe";
    g_career.season.competitions.insert(g_career.season.competitions.begin(), other);  // index 0, the league 1
    g_career.mode = MODE_NATIONAL;
    g_screen = SCR_COMPS;
    frame();
    ASSERT_EQ(g_compsRows.size(), 2u);
    EXPECT_EQ(g_compsRows[0].label, "* Ligue test");
    EXPECT_EQ(g_compsRows[0].comp, 1);
    EXPECT_EQ(g_compsRows[1].label, "Autre coupe");
    tap(KEY_PAGE_DOWN);
    EXPECT_EQ(g_compsCat, 0) << "no categories outside a club career";
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_COMP_VIEW);
    EXPECT_EQ(g_cv, 1);
}

TEST_F(CompsScreens, TheUsersDeepLeagueIsListedOnceAndMissingCupsAreSkipped) {
    // A foreign pyramid: every pool listed, the user's league (tier 6) added again.
    clubs = addClubs(world, 4, "ESP");
    Pyramid p = makePyramid("ESP", 6);
    addPool(p, 5, 0, {clubs});
    // Competition 0 is reachable twice, as a league of the listed pool and as the user's own
    // league, and must still give a single row.
    p.pools[0].leagueComps = {0};
    g_career.pyramids = {p};
    Competition league;
    league.name = "Liga test";
    league.kind = 1;
    league.contextId = 0;
    league.setupLeague(clubs, 2, 1.0, 20.0, 1);
    g_career.season.competitions = {league};
    g_career.userTeam = clubs[0];
    g_career.season.controlledTeams = {clubs[0]};
    g_career.year = g_career.season.year = 2030;
    g_careerActive = true;
    g_screen = SCR_COMPS;
    g_compsCat = 1;
    frame();
    EXPECT_EQ(rowComps(), std::vector<int>{0});
    // The continent: the seven European members, negative ones skipped.
    Competition cup;
    cup.name = "Coupe d'Europe";
    g_career.uclComp = -1;
    g_career.uelComp = addComp(cup);
    g_career.ueclComp = -5;
    // The season holds two competitions at this point, so 99 lies past the end of the list and has
    // to be skipped just as the negative indices are. What remains is the one valid cup, at index
    // 1.
    g_career.youthUclComp = 99;
    g_compsCat = 3;
    frame();
    EXPECT_EQ(rowComps(), std::vector<int>{g_career.uelComp});
}

TEST_F(CompsScreens, AreaSelectorsStartWhereAPlayerExpects) {
    makeCareer();
    g_career.pyramids[0].key = "FRA";
    g_screen = SCR_COMPS;
    // The U15 national area does not exist: area 0 becomes the first region,
    // and the left key from there wraps to the last.
    g_compsCat = 1;
    g_compsSub = 3;
    // Age 2 is U15. In the area selector 0 stands for the national area and 1 to 13 for the
    // thirteen regions, so the left key from 1 passes over the missing 0 and lands on 13.
    g_compsSel.ageSel = 2;
    frame();
    EXPECT_EQ(g_compsSel.u19Sel, 1);
    tap(KEY_LEFT);
    EXPECT_EQ(g_compsSel.u19Sel, 13);
    EXPECT_TRUE(g_compsRows.empty());
    // Without a user club: region 0 and the first district of the sorted list.
    g_career.userTeam = -1;
    g_compsSub = 1;
    frame();
    EXPECT_EQ(g_compsRegion, 0);
    g_compsSub = 2;
    frame();
    // Works out the expected district independently of the screen: the lowest region first, then
    // the lowest name by sortKey within that region. Districts whose region is outside 0 to 12 do
    // not take part.
    int first = -1;
    for (int d = 0; d < numDistricts(); ++d) {
        const int r = districtRegion(d);
        if (r < 0 || r > 12) continue;
        if (first < 0 || r < districtRegion(first) ||
            (r == districtRegion(first) && sortKey(districtName(d)) < sortKey(districtName(first))))
            first = d;
    }
    EXPECT_EQ(g_compsDept, first);
    tap(KEY_RIGHT);
    EXPECT_NE(g_compsDept, first);
    // State from another season or career comes back into range.
    g_compsCat = 9;
    // Each value is outside its range: the categories run from 0 to 6 and the confederations from
    // 0 to 5, so 9 and 6 are too high and -2 too low. The frame resets them to 0 rather than to
    // the nearest valid value.
    g_compsSub = -2;
    g_compsSel.ageSel = 7;
    g_compsSel.cfSel = 6;
    frame();
    EXPECT_EQ(g_compsCat, 0);
    EXPECT_EQ(g_compsSub, 0);
    EXPECT_EQ(g_compsSel.ageSel, 0);
    EXPECT_EQ(g_compsSel.cfSel, 0);
}

TEST_F(CompsScreens, ThePlayersCompetitionsFollowTheSeason) {
    makeCareer();
    Competition cup;
    cup.name = "Coupe test";
    const int later = addComp(cup);
    EXPECT_EQ(userCompetitions(), std::vector<int>{0});
    // A fixture of the user's club drawn later, then a group holding the club.
    Competition& c = g_career.season.competitions[later];
    // The tie gives the user's club its first match in the cup, and the list must pick it up
    // without resetHub() being called.
    c.addKOStage({{clubs[1], clubs[0]}}, 1, 12.0, "Finale", true);
    EXPECT_EQ(userCompetitions(), (std::vector<int>{0, later}));
    Competition grouped;
    // Groups of one club produce no match, so clubs[3] can be found in this competition through
    // the group's members alone.
    grouped.addGroupStage({{clubs[2]}, {clubs[3]}}, 1, {}, "Phase de groupes");
    const int byGroup = addComp(grouped);
    EXPECT_EQ(userCompetitions().size(), 2u);
    // The season itself is unchanged here: changing the controlled club must be enough to change
    // the answer.
    g_career.season.controlledTeams = {clubs[3]};
    EXPECT_EQ(userCompetitions(), (std::vector<int>{0, byGroup}));
    // Another career with the same sizes is looked at afresh.
    g_career.season.controlledTeams = {clubs[0]};
    EXPECT_EQ(userCompetitions(), (std::vector<int>{0, later}));
    // The swap keeps the number of competitions the same, so resetHub() has to announce the new
    // career. Index 0 now holds the group stage without the user's club and byGroup holds the
    // league, which gives the cup first and then the league.
    std::swap(g_career.season.competitions[0], g_career.season.competitions[byGroup]);
    resetHub();
    EXPECT_EQ(userCompetitions(), (std::vector<int>{later, byGroup}));
}

// ---------------------------------------------------------------------------
// View: zones, stages, rounds
// ---------------------------------------------------------------------------

TEST_F(CompsScreens, EuropeanPlacesByTheCountrysRank) {
    // The ranks sit on both sides of each change in the places: 4 and 5, 6 and 7, 10 and 11, 15
    // and 16, 33 and 34, 55 and 56. Rank 99 checks that a country far down the list gets nothing
    // either.
    struct Case {
        int rank, title, second, third;
    } cases[] = {
        {1, 4, 2, 1},  {4, 4, 2, 1},  {5, 3, 2, 1},  {6, 3, 2, 1},  {7, 2, 1, 1},  {10, 2, 1, 1}, {11, 1, 1, 1},
        {15, 1, 1, 1}, {16, 1, 0, 1}, {33, 1, 0, 1}, {34, 1, 0, 2}, {55, 1, 0, 2}, {56, 0, 0, 0}, {99, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1, which is no valid answer, makes a result that europeanPlaces() leaves
        // unwritten fail the test.
        int t = -1, s = -1, th = -1;
        europeanPlaces(c.rank, t, s, th);
        EXPECT_EQ(t, c.title) << c.rank;
        EXPECT_EQ(s, c.second) << c.rank;
        EXPECT_EQ(th, c.third) << c.rank;
    }
}

TEST_F(CompsScreens, LeagueZonesOfAPyramidLeague) {
    makeCareer();
    Pyramid& p = g_career.pyramids[0];
    p.key = "ESP";
    p.tiers[0].promoted = 3;
    p.tiers[0].relegated = 3;
    // The second level is a copy made after the promotion and relegation counts were set. The top
    // league has a level to send clubs down to, and the play-off places belong to that lower level
    // alone.
    p.tiers.push_back(p.tiers[0]);
    p.tiers[1].playoffPlaces = 2;
    Competition& league = g_career.season.competitions[0];
    league.kind = 1;
    league.contextId = 0;
    g_career.uefaCountries.clear();
    for (const char* code : {"ESP", "ENG", "ITA"}) {
        UefaCountry u;
        u.code = code;
        // Spain gets 100 points and the other two 10, the second letter telling ESP from ENG.
        // Spain therefore ranks first, which is worth 4, 2 and 1 European places.
        u.seasons[0] = code[0] == 'E' && code[1] == 'S' ? 100.0f : 10.0f;
        g_career.uefaCountries.push_back(u);
    }
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    LeagueZones z = leagueZones(0);
    EXPECT_EQ(z.title, 4);
    EXPECT_EQ(z.second, 2);
    EXPECT_EQ(z.third, 1);
    EXPECT_EQ(z.promoted, 0) << "nobody goes up from the top";
    EXPECT_EQ(z.relegated, 3);
    EXPECT_TRUE(z.relegationPlayoff);
    // With the league phase off, the places of the third cup are added to the second: 2 + 1 = 3,
    // and the third zone is empty.
    g_career.opts[OPT_LEAGUE_PHASE] = 0;
    z = leagueZones(0);
    EXPECT_EQ(z.second, 3) << "the classic format merges the second and third cups";
    EXPECT_EQ(z.third, 0);

    struct Case {
        const char* what;
        // Changes one thing in an otherwise valid pyramid. The table's expectations hold for the
        // classic format, which is still selected from the step above.
        void (*change)(Pyramid&);
        int title;
        int relegated;
        bool bottom;
    } cases[] = {
        {"overseas", [](Pyramid& y) { y.region = 13; }, 0, 3, false},
        {"women's", [](Pyramid& y) { y.key = "F:ESP"; }, 0, 3, false},
        {"French women's", [](Pyramid& y) { y.key = "F:FRA"; }, 4, 3, false},
        {"bottom level", [](Pyramid& y) { y.pools[0].openBottom = true; }, 4, 0, true},
        {"no relegation", [](Pyramid& y) { y.tiers[0].groupsBySize = true; }, 4, 0, false},
        {"unknown division", [](Pyramid& y) { y.pools[0].tier = 7; }, 0, 0, false},
        {"unknown pool", [](Pyramid& y) { y.pools.clear(); }, 0, 0, false},
    };
    const Pyramid saved = p;
    for (const Case& c : cases) {
        // Restoring the saved pyramid before each change keeps the cases independent; without it
        // the overseas region of the first case would keep the title zone at 0 in those that
        // follow.
        g_career.pyramids[0] = saved;
        c.change(g_career.pyramids[0]);
        z = leagueZones(0);
        EXPECT_EQ(z.title, c.title) << c.what;
        EXPECT_EQ(z.relegated, c.relegated) << c.what;
        EXPECT_EQ(z.bottom, c.bottom) << c.what;
    }
    g_career.pyramids[0] = saved;
    g_career.pyramids[0].key = "F:FRA";
    EXPECT_EQ(leagueZones(0).titleLabel, "Play-offs (titre)");
    g_career.mode = MODE_CUSTOM;
    // The pyramid is still the one that gave a title zone just above, so the career's mode alone
    // removes it here.
    EXPECT_EQ(leagueZones(0).title, 0);
}

TEST_F(CompsScreens, StageNamesAreAbbreviatedOnTheirTabs) {
    struct Case {
        const char* name;
        const char* tab;
    } cases[] = {
        {"Quarts de finale", "Quarts"},
        {"Demi-finales", "Demies"},
        {"Huitièmes de finale", "Huitièmes"},
        {"2e tour de qualification", "2e tour qualif."},
        {"Tour préliminaire", "Tour prélim."},
        {"Première phase de groupes", "Première phase"},
        {"Finale", "Finale"},
    };
    // Just the known long words are shortened, and a trailing "de finale" or "de groupes" is
    // dropped; a name with neither, such as "Finale", comes back unchanged.
    for (const Case& c : cases) EXPECT_EQ(abbrevStage(c.name), c.tab);
}

TEST_F(CompsScreens, TheFrameKeepsItsStateInRange) {
    makeCareer();
    Competition groups;
    groups.name = "Tournoi test";
    // The user's club, clubs[0], is placed in the second group on purpose: opening on group 1 then
    // shows that the club was looked for, not that the view began at group 0.
    groups.addGroupStage({{clubs[1], clubs[2]}, {clubs[0], clubs[3]}}, 1, {}, "Phase de groupes");
    const int c = addComp(groups);
    openCompView(c, -1, -1);
    EXPECT_EQ(g_cvGroup, 1) << "the controlled team's group";
    // The page keys on a single stage: group, round and list back to their start.
    g_cvGroup = 0;
    g_cvRound = 1;
    g_cvLW.sel = 1;
    tap(KEY_PAGE_DOWN);
    EXPECT_EQ(g_cvStage, 0);
    EXPECT_EQ(g_cvGroup, 1);
    EXPECT_EQ(g_cvRound, -1);
    EXPECT_EQ(g_cvLW.sel, 0);
    // Out-of-range state from another visit.
    g_cvMode = 7;
    g_cvGroup = -4;
    frame();
    EXPECT_EQ(g_cvMode, 0);
    EXPECT_EQ(g_cvGroup, 0);
    tap(KEY_RIGHT);
    EXPECT_EQ(g_cvGroup, 1);
    // An index equal to the size is the first invalid one. The view gives up and returns to the
    // browser instead of drawing.
    g_cv = (int)g_career.season.competitions.size();
    frame();
    EXPECT_EQ(g_screen, SCR_COMPS);
    // Back goes to the browser, or to the picker that browses leagues.
    openCompView(c, -1, -1);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_COMPS);
    // The picker's mode is a global that this fixture's TearDown does not reset, so it is saved
    // here and put back at the end of the test.
    const PickMode mode = g_pickMode;
    g_pickMode = 4;
    // One node is enough to count as a path in the picker. Going back to the picker needs both
    // mode 4 and a stack that is not empty; with the stack cleared below, the same mode leads to
    // the browser.
    g_stack = {Node{}};
    openCompView(c, -1, -1);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_PICK);
    g_stack.clear();
    openCompView(c, -1, -1);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_COMPS) << "a picker without a path";
    g_pickMode = mode;
}

TEST_F(CompsScreens, ResultsOpenOnTheRoundAPlayerLooksFor) {
    makeCareer();
    Competition& league = g_career.season.competitions[0];
    const int last = (int)league.stages[0].rounds.size() - 1;
    EXPECT_EQ(defaultRound(0, 0), 0) << "nothing played";
    // The default is the first round not yet closed: with rounds 0 and 1 closed it is 2. When
    // nothing is left open it stays on the last round instead of running past it.
    league.stages[0].rounds[0].closed = true;
    league.stages[0].rounds[1].closed = true;
    EXPECT_EQ(defaultRound(0, 0), 2);
    for (Round& r : league.stages[0].rounds) r.closed = true;
    EXPECT_EQ(defaultRound(0, 0), last) << "everything played";
    openCompView(0, -1, -1);
    tap(KEY_TAB);
    EXPECT_EQ(g_cvMode, 1);
    EXPECT_EQ(g_cvRound, last);
    // The round selector wraps, so one step right of the last round is round 0.
    tap(KEY_RIGHT);
    EXPECT_EQ(g_cvRound, 0);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MATCH_INFO);
    // The match sheet remembers which screen opened it, so that leaving it can return to the
    // competition view.
    EXPECT_EQ(g_miBack, SCR_COMP_VIEW);
}

TEST_F(CompsScreens, GroupButtonsByTheirCount) {
    // `i` is the group's index, `G` the number of groups and `players` whether one of the user's
    // clubs is in it, shown by a star. The more groups share the row, the shorter the label: the
    // word in full, then "Gr.", then the letter alone. Letters end at 26 groups, where index 25 is
    // Z; with 27 the groups are numbered from 1, so index 26 reads 27.
    struct Case {
        int i, G;
        bool players;
        const char* label;
    } cases[] = {
        {1, 2, false, "Groupe B"}, {1, 4, true, "Groupe B*"}, {2, 8, false, "Groupe C"}, {2, 12, false, "Gr. C"},
        {2, 20, true, "C*"},       {25, 26, false, "Z"},      {0, 27, false, "1"},      {26, 27, true, "27*"},
    };
    for (const Case& c : cases) EXPECT_EQ(groupButtonLabel(c.i, c.G, c.players), c.label) << c.G;
}

TEST_F(CompsScreens, ResultsOfAGroupAndOfTwoPaths) {
    makeCareer();
    Competition groups;
    groups.addGroupStage({{clubs[0], clubs[1]}, {clubs[2], clubs[3]}}, 1, {}, "Phase de groupes");
    const Round& round = groups.stages[0].rounds[0];
    ASSERT_EQ(round.matches.size(), 2u);
    EXPECT_EQ(resultMatches(groups, 0, 0, false, 0).size(), 2u);
    // The last two arguments go together: the group index counts when the flag before it is true.
    // With the flag false, as above, the matches of both groups come back.
    const std::vector<int> second = resultMatches(groups, 0, 0, true, 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(groups.matches[second[0]].group, 1);
    EXPECT_TRUE(resultMatches(groups, 0, 5, true, 1).empty()) << "a round past the last";

    // A qualifying round of two paths: the champions path first, else drawn order.
    Competition cup;
    cup.stageNames = {"1er tour de qualification", "Phase de ligue"};
    cup.paramA = 1;
    cup.addKOStage({{clubs[0], clubs[1]}, {clubs[2], clubs[3]}}, 1, 3.0, "1er tour de qualification", false);
    // A copy of the drawn order, to compare with after the cup has been changed.
    const std::vector<int> drawn = cup.stages[0].rounds[0].matches;
    EXPECT_EQ(resultMatches(cup, 0, 0, false, 0), drawn) << "no champions path";
    // clubs[3] plays in the second tie drawn, so that tie moves to the front. The champions path
    // is what splits the round; while it is empty the drawn order stands.
    cup.championsPath = {clubs[3]};
    EXPECT_EQ(resultMatches(cup, 0, 0, false, 0), (std::vector<int>{drawn[1], drawn[0]}));
    cup.stages[0].name = "Phase de ligue";
    EXPECT_EQ(resultMatches(cup, 0, 0, false, 0), drawn) << "not one of the rounds played in two paths";
}

TEST_F(CompsScreens, ResultNotesAndTieScores) {
    makeCareer();
    Competition cup;
    cup.addKOStage({{clubs[0], clubs[1]}, {clubs[2], clubs[3]}}, 2, 10.0, "Huitièmes de finale", false);
    const Stage& s = cup.stages[0];
    // The ties are copied for the indices of their legs; the scores are read from the cup's
    // matches, so results played later still count.
    const Tie a = s.ties[0], b = s.ties[1];
    EXPECT_EQ(tieScore(cup, a), "") << "nothing played";
    play(cup, a.firstLeg, 2, 1);
    EXPECT_EQ(tieScore(cup, a), "2-1") << "the first leg alone";
    play(cup, a.secondLeg, 1, 0);
    cup.matches[a.secondLeg].extraTime = 1;
    // Set after play(), which has just reset both to -1. The second leg is at team B's ground, so
    // its 1-0 is a goal for B: A has 2 + 0 and B has 1 + 1, giving 2-2, and the star marks the
    // shoot-out.
    cup.matches[a.secondLeg].homePens = 4;
    cup.matches[a.secondLeg].awayPens = 3;
    EXPECT_EQ(tieScore(cup, a), "2-2*") << "the aggregate from team A, settled on penalties";
    play(cup, b.firstLeg, 0, 0);
    // Again B is at home: A totals 0 + 1 and B 0 + 3, hence 1-3 although the match itself ended
    // 3-1.
    play(cup, b.secondLeg, 3, 1);
    EXPECT_EQ(tieScore(cup, b), "1-3");
    // Extra time and penalties are noted independently, the penalty part bringing its own leading
    // space, which is why it remains when there was no extra time. A match not played has no note,
    // whatever its other fields hold.
    struct Case {
        bool played, extra;
        int hp, ap;
        const char* note;
    } cases[] = {
        {true, true, 4, 3, "ap 4-3 tab"},
        {true, true, -1, -1, "ap"},
        {true, false, 5, 4, " 5-4 tab"},
        {true, false, -1, -1, ""},
        {false, true, 4, 3, ""},
    };
    for (const Case& c : cases) {
        MatchRes r;
        r.played = c.played;
        r.extraTime = c.extra;
        r.homePens = (int16_t)c.hp;
        r.awayPens = (int16_t)c.ap;
        EXPECT_EQ(resultNote(r), c.note);
    }
}

// The columns' stages, ties and titles.
std::vector<std::string> columnTexts(const std::vector<BracketColumn>& plan) {
    std::vector<std::string> out;
    for (const BracketColumn& col : plan) out.push_back(std::to_string(col.stage) + " " + std::to_string(col.ties) + " " + col.title);
    return out;
}

TEST_F(CompsScreens, TheBracketStartsAtItsLastBigStage) {
    makeCareer();
    Competition cup;
    addKnockout(cup, clubs, 16, "16es de finale");
    addKnockout(cup, clubs, 8, "8es de finale");
    addKnockout(cup, clubs, 1, THIRD_PLACE_MATCH);
    // Of the drawn stages the one with 16 ties is too big to start from and the third-place match
    // is left out, so the bracket opens on stage 1. The rounds still to come are halved from its 8
    // ties, 4, 2 and 1, and named after their size.
    EXPECT_EQ(columnTexts(bracketPlan(cup)),
              (std::vector<std::string>{"1 8 8es de finale", "-1 4 Quarts de finale", "-1 2 Demi-finales", "-1 1 Finale"}));
    Competition big;
    addKnockout(big, clubs, 32, "16es de finale");
    addKnockout(big, clubs, 16, "Tour à 32");
    EXPECT_EQ(columnTexts(bracketPlan(big)),
              (std::vector<std::string>{"1 16 Tour à 32", "-1 8 8es de finale", "-1 4 Quarts de finale",
                                        "-1 2 Demi-finales", "-1 1 Finale"}))
        << "all above 8 ties: the last";
    big.finished = true;
    EXPECT_EQ(columnTexts(bracketPlan(big)), std::vector<std::string>{"1 16 Tour à 32"}) << "nothing left to draw";
    EXPECT_TRUE(bracketPlan(Competition{}).empty());
    EXPECT_EQ(bracketWaitText(true, 0, false), "Vainq. 1");
    EXPECT_EQ(bracketWaitText(true, 0, true), "Vainq. 2");
    // Tie i of a column waits for winners 2i + 1 and 2i + 2 of the column before, counted from 1:
    // tie 1 takes winners 3 and 4. When the first argument is false nothing is known about the
    // pairing and a question mark stands in.
    EXPECT_EQ(bracketWaitText(true, 1, true), "Vainq. 4");
    EXPECT_EQ(bracketWaitText(false, 3, false), "?");
    EXPECT_EQ(bracketWaitLine(true, 0), "Vainq. 1 - Vainq. 2");
    EXPECT_EQ(bracketWaitLine(false, 2), "? - ?");
}

// A single-match cup's rounds still to draw follow its plan: clubs joining
// at a round, the survivors planned, the planned names, and no round past
// the last planned one for a cup that qualifies clubs rather than crowns one.
TEST_F(CompsScreens, TheBracketsRoundsToDrawFollowTheCupsPlan) {
    makeCareer();
    std::vector<int32_t> field;
    for (int i = 0; i < 9; ++i) field.push_back(clubs[i % clubs.size()]);
    Competition league;   // 9 clubs, then 3 joining the 5 left, planned down to the final
    league.format = FMT_CUP;
    league.entrants = {field, {clubs[0], clubs[1], clubs[2]}};
    // Nine clubs for five survivors means four matches and one club through without playing, and
    // the column counts the five. The three clubs joining make 5 + 3 = 8, so the second round has
    // 4 ties, which plain halving of 5 would not give.
    league.roundSurvivors = {5, 4, 2, 1};
    league.stageNames = {"1er tour", "2e tour", "Demi-finales", "Finale"};
    league.cupRound(0, field);
    EXPECT_EQ(columnTexts(bracketPlan(league)),
              (std::vector<std::string>{"0 5 1er tour", "-1 4 2e tour", "-1 2 Demi-finales", "-1 1 Finale"}));
    Competition regional;   // ends with its clubs qualified for the national rounds
    regional.format = FMT_CUP;
    regional.roundSurvivors = {6, 3};
    regional.stageNames = {"5e tour", "6e tour"};
    // The first eight clubs of the field, of which six survive: two go out and four pass without a
    // match. The next planned round leaves three, and the plan ends there, with no semi-final or
    // final added.
    regional.cupRound(0, {field.begin(), field.begin() + 8});
    EXPECT_EQ(columnTexts(bracketPlan(regional)), (std::vector<std::string>{"0 6 5e tour", "-1 3 6e tour"}));
}

// Brackets of 2 to 512 clubs: the first column is the stage, each later
// column half the one before (rounded up) down to a single final, each title
// its own, every box at least a line of text tall and apart from the next.
TEST_F(CompsScreens, EveryCupSizeGetsABracketOfDistinctFittingRounds) {
    makeCareer();
    for (int clubsIn = 2; clubsIn <= 512; clubsIn += 2) {
        SCOPED_TRACE(clubsIn);
        Competition cup;
        addKnockout(cup, clubs, clubsIn / 2, "Premier tour");
        const std::vector<BracketColumn> plan = bracketPlan(cup);
        ASSERT_FALSE(plan.empty());
        EXPECT_EQ(plan[0].stage, 0);
        EXPECT_EQ(plan[0].ties, clubsIn / 2);
        std::vector<std::string> seen;
        for (size_t r = 0; r < plan.size(); ++r) {
            const int ties = plan[r].ties;
            // Rounding up gives a place to the odd tie's winner: ten clubs give columns of 5, 3, 2
            // and 1.
            if (r > 0) { EXPECT_EQ(ties, (plan[r - 1].ties + 1) / 2); }
            EXPECT_EQ(ties == 1, r == plan.size() - 1) << "one final, in the last column";
            EXPECT_EQ(std::count(seen.begin(), seen.end(), plan[r].title), 0) << plan[r].title;
            seen.push_back(plan[r].title);
            // The boxes are checked with the bracket starting at two different heights and ending
            // at 301, so in 270 and in 254 pixels. The smaller space is the tighter case for big
            // brackets.
            for (const int top : {31, 47}) {
                const BracketBoxes boxes = bracketBoxes(ties, bracketHeight(plan, 301 - top));
                EXPECT_GE(boxes.height, 12) << "a line of text fits";
                EXPECT_LT(boxes.height, boxes.spacing) << "boxes apart";
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Scorers and rules
// ---------------------------------------------------------------------------

TEST_F(CompsScreens, ScorersCountGoalsOfTheirLastTeam) {
    makeCareer();
    Competition& league = g_career.season.competitions[0];
    const Player& a = g_world.teams[clubs[0]].squad[1];
    const Player& b = g_world.teams[clubs[1]].squad[2];
    // Appends one event to the league. The order of the calls matters, since a player's team is
    // taken from his latest goal.
    auto goal = [&league](int id, int team, int assist, bool pen, MEvKind kind = MEvKind::Goal) {
        MEv e;
        e.playerId = id;
        e.assistId = assist;
        e.team = team;
        e.kind = kind;
        e.penalty = pen;
        league.events.push_back(e);
    };
    // The first four goals are for clubs[2] and the last three for clubs[0], the first two being
    // penalties. The row must therefore show 7 goals, 2 penalties and clubs[0], while b collects
    // seven assists.
    for (int i = 0; i < 7; ++i) goal(a.id, clubs[i < 4 ? 2 : 0], b.id, i < 2);  // moved to clubs[0]
    for (int i = 0; i < 7; ++i) goal(b.id, clubs[1], 0, false);
    // The own goal's assist does not count either: a ends with one assist, the one from the event
    // without a scorer.
    goal(b.id, clubs[1], a.id, false, MEvKind::OwnGoal);  // counts for nobody
    goal(0, clubs[1], a.id, false);                        // no scorer: the assist alone
    goal(900000, clubs[3], 0, false);                      // a player of no generated squad
    const Player& gone = g_world.teams[clubs[1]].squad[5];
    goal(gone.id, clubs[2], 0, false);                     // credited to a club he has left since
    g_world.teams[clubs[3]].squadReady = false;
    const std::vector<ScorerRow>& scorers = compScorers(0, 0);
    // The four are a, b, the unknown player and the one who left. The own goal adds nothing to b,
    // and player id 0 gets no row.
    ASSERT_EQ(scorers.size(), 4u);
    EXPECT_EQ(scorers[0].count, 7);
    EXPECT_EQ(scorers[1].count, 7);
    EXPECT_EQ(scorerRank(scorers, 0), 1);
    EXPECT_EQ(scorerRank(scorers, 1), 1);
    // Equal counts share a rank and the next row takes its position in the list: two players on 7
    // goals are both first, and the third row is 3, not 2.
    EXPECT_EQ(scorerRank(scorers, 2), 3);
    for (const ScorerRow& row : scorers) {
        if (row.playerId == a.id) {
            EXPECT_EQ(row.team, clubs[0]);
            EXPECT_EQ(row.name, a.name);
            EXPECT_EQ(scorerCount(row), "7 (2 pen.)");
        } else if (row.playerId == b.id) {
            EXPECT_EQ(scorerCount(row), "7");
        } else if (row.playerId == gone.id) {
            EXPECT_EQ(row.team, clubs[2]);
            EXPECT_EQ(row.name, gone.name) << "found in his new squad";
        } else {
            EXPECT_EQ(row.name, "") << "shown as ?";
        }
    }
    const std::vector<ScorerRow>& assists = compScorers(0, 1);
    ASSERT_EQ(assists.size(), 2u);
    EXPECT_EQ(assists[0].playerId, b.id);
    EXPECT_EQ(assists[0].count, 7);
    EXPECT_EQ(assists[1].count, 1);
    EXPECT_EQ(assists[1].penalties, 0);

    // 120 scorers: the list stops at 100.
    league.events.clear();
    for (int i = 0; i < 120; ++i) goal(1000 + i, clubs[0], 0, false);
    EXPECT_EQ(compScorers(0, 0).size(), 100u);
    // Another career's competition of the same index and event count.
    for (MEv& e : league.events) e.playerId = a.id;
    EXPECT_EQ(compScorers(0, 0).size(), 100u) << "kept while nothing says the career changed";
    resetHub();
    EXPECT_EQ(compScorers(0, 0).size(), 1u);
}

TEST_F(CompsScreens, RulesLayOutFromTheirMarkup) {
    // Two unbroken runs of 300 letters are too wide to share a line, so the bullet has to continue
    // on a second one.
    const std::string long_(300, 'x');
    const std::vector<RuleLine> lines =
        layoutRules("# Ligue test\n## Format\n- Un point\n\nTexte simple\n- " + long_ + " " + long_ + "\n");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0].kind, 1);
    EXPECT_EQ(lines[0].text, "Ligue test");
    EXPECT_EQ(lines[1].kind, 2);
    EXPECT_EQ(lines[1].text, "Format");
    EXPECT_EQ(lines[2].kind, 3);
    EXPECT_EQ(lines[2].text, "Un point");
    // This is "Texte simple": the blank line before it produces no entry, otherwise the long
    // bullet would not be at index 4.
    EXPECT_EQ(lines[3].kind, 0);
    EXPECT_EQ(lines[4].kind, 3);
    EXPECT_EQ(lines[5].kind, 4) << "a long bullet goes on under itself";
    // A text that fits never scrolls; a long one stops at both ends.
    EXPECT_EQ(scrollRules(0, 11, 200, 288), 0);
    EXPECT_EQ(scrollRules(0, -33, 200, 288), 0);
    EXPECT_EQ(scrollRules(0, -11, 400, 288), 0);
    EXPECT_EQ(scrollRules(100, 11, 400, 288), 111);
    EXPECT_EQ(scrollRules(100, 33, 400, 288), 112);
    EXPECT_EQ(ruleLineHeight(1), 18);
    EXPECT_EQ(ruleLineHeight(2), 16);
    EXPECT_EQ(ruleLineHeight(4), 11);
}

// ---------------------------------------------------------------------------
// Fixtures
// ---------------------------------------------------------------------------

TEST_F(CompsScreens, FixtureRowsReadAsThePlayersSide) {
    makeCareer();
    Competition& league = g_career.season.competitions[0];
    // A match that belongs to no stage or round, so its row has the competition's short name with
    // no round after it; compare the first league match at the end, which reads "LT Journée 1".
    league.matches.push_back(MatchRes{});
    const int loose = (int)league.matches.size() - 1;
    league.matches[loose].home = clubs[1];
    league.matches[loose].away = clubs[0];
    FixtureLine line = fixtureLine(0, loose);
    EXPECT_EQ(line.date, "Août 2030");
    EXPECT_EQ(line.comp, "LT ");
    const std::string home = nameLvl(clubs[1]), away = nameLvl(clubs[0]);
    EXPECT_EQ(home, "Club 1 (Division 1)");
    EXPECT_EQ(line.text, home + "  -  " + away);
    EXPECT_FALSE(line.marker);

    // With both clubs under control there is no single side to judge from, and the home side
    // decides: 2-1 is a win, 0-3 a defeat, and a draw lost 3-4 on penalties a defeat too.
    g_career.season.controlledTeams = {clubs[0], clubs[1]};
    struct Case {
        int home, away, hp, ap;
        Color marker;
        const char* text;
    } cases[] = {
        {2, 1, -1, -1, C_GOOD, "2-1  "},   // two controlled teams: judged from home
        {0, 3, -1, -1, C_BAD, "0-3  "},
        {1, 1, -1, -1, C_HI, "1-1  "},
        {1, 1, 3, 4, C_BAD, "1-1  "},
    };
    for (const Case& c : cases) {
        play(league, loose, c.home, c.away, c.hp, c.ap);
        line = fixtureLine(0, loose);
        EXPECT_TRUE(line.marker);
        EXPECT_EQ(line.markerColour.r, c.marker.r) << c.text;
        EXPECT_EQ(line.markerColour.g, c.marker.g) << c.text;
        // The shoot-out is written after the away club, while the case's own text holds the score
        // and the spaces that follow it.
        EXPECT_EQ(line.text, home + "  " + c.text + away + (c.hp >= 0 ? " (3-4 tab)" : ""));
    }
    // The user now controls the away club alone, so the same 3-4 shoot-out turns from a defeat
    // into a win.
    g_career.season.controlledTeams = {clubs[0]};
    play(league, loose, 1, 1, 3, 4);
    EXPECT_EQ(fixtureLine(0, loose).markerColour.r, C_GOOD.r) << "the away side won the shoot-out";
    const int first = league.stages[0].rounds[0].matches[0];
    EXPECT_EQ(fixtureLine(0, first).comp, "LT Journée 1");
}

}  // namespace
