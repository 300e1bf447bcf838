// The club card's honours, archive and calendar pages on a hand-made club
// career, through the shell's frame: the grouping and counts of titles and
// their cache, the club's records and leaders, and the fixture list with its
// states, results, dates, jump to the next match and match sheets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/matchday/match_sheet.h"
#include "app/openers.h"
#include "app/text_utils.h"
#include "render/text.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Alpha counts too, so a faded variant of the expected colour does not pass.
bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The card's page, list position, honours filter and calendar memory are globals that outlive a
// test, so this fixture puts them back after each one. The helpers fill the career and world state
// by hand, then let the shell's own frame draw it.
class CardPages : public HubTest {
protected:
    // Runs as well for tests that never started recording texts. The base class comes last,
    // because the scratch files are still named here.
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_fichePage = 0;
        g_ficheLW = ListW{};
        g_palmSub = 0;
        // The calendar jumps to the next match once per team and remembers that team here. No team
        // has index -1, so the next test's first calendar jumps again even if it shows the same
        // club.
        g_lastFicheCal = -1;
        HubTest::TearDown();
    }
    // The page is set after openFiche, so that it overrides the page the opening leaves, and
    // before the frame, which draws it and makes the calendar's jump.
    void showPage(int team, int page) {
        openFiche(team, SCR_HUB);
        g_fichePage = page;
        frame();
    }
    // What the page draws in the next frame.
    void drawnAgain() {
        // Needed before a check that a text is absent: a text recorded in an earlier frame would
        // otherwise still count.
        drawn_texts::again();
        frame();
    }
    // A one-match competition of the season: `home` against `away` at `week`.
    int addCup(const std::string& shortName, double week, int home, int away) {
        Competition c;
        c.name = c.shortName = shortName;
        c.kind = 2;
        MatchRes r;
        r.home = home;
        r.away = away;
        c.matches = {r};
        Stage s;
        s.type = STAGE_KNOCKOUT;
        // The round refers to its match by index: 0 is the cup's single match. A negative week
        // places the final in the preseason.
        s.rounds = {Round{week, "Finale", {0}, false}};
        c.stages = {s};
        // The vector may move its elements as it grows, so a reference to a single competition
        // must be taken after the last cup is added. The returned index stays good.
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
    // Goals and penalties are given as home and away, not from the tested club's side; -1 for both
    // penalties means no shoot-out. Just the match is filled in: a test that needs the competition
    // over sets its finished flag and winner itself.
    static void play(MatchRes& r, int home, int away, int homePens = -1, int awayPens = -1, bool extra = false) {
        r.homeGoals = (int16_t)home;
        r.awayGoals = (int16_t)away;
        r.homePens = (int16_t)homePens;
        r.awayPens = (int16_t)awayPens;
        r.extraTime = extra;
        r.played = 1;
    }
};

// ---------------------------------------------------------------------------
// Honours
// ---------------------------------------------------------------------------
struct Group {
    std::string title;
    Lines years;
    // Years are compared in order, so a group with the right years in another order fails.
    bool operator==(const HG& g) const { return title == g.title && years == g.yearTexts; }
};

TEST_F(CardPages, HonoursAreGroupedByTitleAndCounted) {
    // The two Ligue 1 lines become one group with two years, which comes first for having the
    // most. The other three have one year each and keep the order of their lines.
    const Lines five = {"Champion : Ligue 1 (2019-20)", "Vainqueur : Coupe X (1998)", "Champion : Ligue 2 (1990-91)",
                        "Vainqueur : Coupe Y (2001)", "Champion : Ligue 1 (2021-22)"};
    struct Case {
        const char* what;
        Lines lines;
        int filter;
        // Groups expected after the filter. A line without parentheses gives no year: "Coupe du
        // monde" twice is one group with an empty list, and the bare 1998 of "Coupe X 1998"
        // neither makes a group of its own nor shows beside 2003.
        std::vector<Group> groups;
        // Counts lines, not groups, and ignores the filter: the five lines give 3 championships
        // and 2 cups under each of the three filters. A line that is not a "Champion" one counts
        // as a cup, even "X".
        std::string summary;
    } cases[] = {
        {"every title", five, HONOURS_ALL,
         {{"Champion : Ligue 1", {"2019-20", "2021-22"}},
          {"Vainqueur : Coupe X", {"1998"}},
          {"Champion : Ligue 2", {"1990-91"}},
          {"Vainqueur : Coupe Y", {"2001"}}},
         "5 titres : 3 championnats, 2 coupes"},
        {"the leagues", five, HONOURS_LEAGUES,
         {{"Champion : Ligue 1", {"2019-20", "2021-22"}}, {"Champion : Ligue 2", {"1990-91"}}},
         "5 titres : 3 championnats, 2 coupes"},
        {"the cups", five, HONOURS_CUPS,
         {{"Vainqueur : Coupe X", {"1998"}}, {"Vainqueur : Coupe Y", {"2001"}}},
         "5 titres : 3 championnats, 2 coupes"},
        {"one of each count", {"Champion : Ligue 1 (2019-20)"}, HONOURS_ALL,
         {{"Champion : Ligue 1", {"2019-20"}}}, "1 titre : 1 championnat, 0 coupe"},
        {"no parentheses, twice", {"Coupe du monde", "Coupe du monde"}, HONOURS_ALL, {{"Coupe du monde", {}}},
         "2 titres : 0 championnat, 2 coupes"},
        {"a cup and its year", {"Coupe X 1998", "Coupe X (2003)"}, HONOURS_CUPS, {{"Coupe X", {"2003"}}},
         "2 titres : 0 championnat, 2 coupes"},
        {"cups of a league-only club", {"Champion : Ligue 1 (2019-20)"}, HONOURS_CUPS, {},
         "1 titre : 1 championnat, 0 coupe"},
        {"short lines, most years first", {"X", "A (1)"}, HONOURS_ALL, {{"A", {"1"}}, {"X", {}}},
         "2 titres : 0 championnat, 2 coupes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<HG> groups = honourGroups(c.lines, c.filter);
        // Stops here on a wrong count, since the loop below indexes both lists with the same i.
        ASSERT_EQ(groups.size(), c.groups.size());
        for (size_t i = 0; i < groups.size(); ++i) EXPECT_TRUE(c.groups[i] == groups[i]) << groups[i].title;
        EXPECT_EQ(honoursSummary(c.lines), c.summary);
    }
}

TEST_F(CardPages, HonoursPageFiltersAndFollowsTheCareer) {
    makeCareer();
    Team& club = g_world.teams[clubs[0]];
    club.honours = {"Champion : Ligue test (2030-31)"};
    showPage(clubs[0], FICHE_HONOURS);
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    frame();
    EXPECT_TRUE(drawn_texts::drawn("1 titre")) << "the summary";

    // Page down and page up walk the filters round.
    const int steps[][2] = {{KEY_PAGE_DOWN, HONOURS_LEAGUES}, {KEY_PAGE_DOWN, HONOURS_CUPS},
                            {KEY_PAGE_DOWN, HONOURS_ALL}, {KEY_PAGE_UP, HONOURS_CUPS}};
    // The third step wraps from the cups to all titles and the fourth wraps back, so the walk ends
    // on the cups, the filter the next check relies on.
    for (const auto& s : steps) {
        tap(s[0]);
        EXPECT_EQ(g_palmSub, s[1]);
    }
    // Cups of a league-only club: the message and no summary.
    drawnAgain();
    EXPECT_TRUE(drawn_texts::drawn("Aucun titre dans cette catégorie."));
    EXPECT_FALSE(drawn_texts::drawn("1 titre"));

    // A title won in the career is listed from the next frame on.
    club.honours.push_back("Vainqueur : Coupe test (2031)");
    frame();
    EXPECT_EQ(ficheHonourLines(clubs[0]).back(), "Vainqueur : Coupe test (2031)");
    // Another career loaded with as many lines shows its own.
    club.honours = {"Champion : Autre ligue (2040-41)", "Vainqueur : Autre coupe (2041)"};
    // The old and new lists both hold two lines, so their number cannot tell a cache that the
    // titles changed; the reset has to drop what was kept.
    resetHub();
    EXPECT_EQ(ficheHonourLines(clubs[0]), club.honours);
}

// ---------------------------------------------------------------------------
// Archive
// ---------------------------------------------------------------------------
TEST_F(CardPages, ArchiveRecordsAndRuns) {
    makeCareer();
    const int club = clubs[0];
    // The archive's texts are fixed-size char arrays; snprintf cuts a long text to fit and still
    // ends it with a zero.
    auto set = [](char* field, size_t size, const char* text) { std::snprintf(field, size, "%s", text); };
    // The base record of a champion. The heaviest defeat and the cup runs keep their defaults,
    // which is why the first case expects their labels to be absent.
    ClubArch a;
    a.bestLevel = 0;
    a.bestRank = 1;
    a.bestYear = 2031;
    set(a.bestLeague, sizeof a.bestLeague, "Ligue test");
    a.seasons = 1;
    a.titles = 1;
    a.bigWinFor = 5;
    a.bigWinAgainst = 0;
    a.bigWinYear = 2031;
    a.bigWinOpponent = clubs[1];

    struct Case {
        const char* what;
        std::function<void(ClubArch&)> change;
        Lines drawn, absent;
    } cases[] = {
        {"a champion", [](ClubArch&) {},
         {"1er en Ligue test (2031)", "1 saison, 1 titre de champion", "Plus large victoire", "5-0 contre C1 (2031)"},
         {"Plus lourde défaite", "Coupe de la Ligue"}},
        {"third", [](ClubArch& r) { r.bestRank = 3; }, {"3e en Ligue test (2031)"}, {}},
        {"no league finish", [](ClubArch& r) { r.bestLevel = 99; }, {}, {"Meilleur classement"}},
        {"two seasons, no title",
         [](ClubArch& r) {
             // Two seasons take the plural while zero titles stay singular, as French has it; the
             // next case checks the same for zero seasons.
             r.seasons = 2;
             r.titles = 0;
         },
         {"2 saisons, 0 titre de champion"}, {}},
        {"no season", [](ClubArch& r) { r.seasons = 0; r.titles = 0; }, {"0 saison, 0 titre de champion"}, {}},
    };
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy, so nothing carries over from the case before.
        ClubArch r = a;
        c.change(r);
        g_career.clubArchive[club] = r;
        showPage(club, FICHE_ARCHIVE);
        drawnAgain();
        for (const std::string& t : c.drawn) EXPECT_TRUE(drawn_texts::drawn(t)) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(drawn_texts::drawn(t)) << t;
    }

    // Each run under its own label.
    struct Run {
        // A pointer to member lets one loop fill and check each of the seven runs.
        ArchRun ClubArch::*field;
        const char* label;
    } runs[] = {{&ClubArch::nationalCup, "Coupe nationale"},   {&ClubArch::leagueCup, "Coupe de la Ligue"},
                {&ClubArch::regionalCup, "Coupe régionale"},   {&ClubArch::districtCup, "Coupe de district"},
                {&ClubArch::megaCup, "Méga Coupe rég."},       {&ClubArch::firstEuroCup, "Ligue des champions"},
                {&ClubArch::secondEuroCup, "Coupe UEFA"}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.label);
        // Starting again from the base record leaves a single run filled in, so the labels of the
        // other six must not be drawn. The archive page is still open from the cases above and
        // reads the new record at the next frame.
        ClubArch r = a;
        (r.*run.field).result = 3;
        (r.*run.field).year = 2031;
        set((r.*run.field).label, sizeof(r.*run.field).label, "Finaliste");
        g_career.clubArchive[club] = r;
        drawnAgain();
        EXPECT_TRUE(drawn_texts::drawn(run.label));
        EXPECT_TRUE(drawn_texts::drawn("Finaliste (2031)"));
        for (const Run& other : runs)
            if (other.field != run.field) { EXPECT_FALSE(drawn_texts::drawn(other.label)) << other.label; }
    }
}

TEST_F(CardPages, ArchiveOfAFirstSeasonAndTheLeaders) {
    makeCareer();
    const int club = clubs[0];
    Team& t = g_world.teams[club];
    // Players 0 to 7 score 10 down to 3 goals and players 8 to 10 none, so the list has more
    // scorers than it can show and some players who must not appear.
    for (int k = 0; k < 11; ++k) {
        t.squad[k].goals = (int16_t)(k < 8 ? 10 - k : 0);
        t.squad[k].assists = 0;
        t.squad[k].apps = 10;
    }
    t.squad[10].assists = 4;   // assists only
    t.stadiumInfo.recordAttendance = 12000;
    showPage(club, FICHE_ARCHIVE);
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    drawnAgain();
    // The career has no archive record for this club yet, but the attendance record and this
    // season's leaders are still shown.
    EXPECT_TRUE(drawn_texts::drawn("Aucune archive"));
    EXPECT_TRUE(drawn_texts::drawn(groupedCount(12000) + " spectateurs"));
    // Scorers of 10 down to 3 goals: the six best are listed, down to 5 goals.
    for (const char* text : {"10 buts", "5 buts", "4 passes"}) EXPECT_TRUE(drawn_texts::drawn(text)) << text;
    for (const char* text : {"4 buts", "0 buts", "0 passes"}) EXPECT_FALSE(drawn_texts::drawn(text)) << text;

    // The archive's lines take this season's figures; a departed player keeps his.
    ArchScorer old;
    // The id ties this line to the first player, whose 10 goals, 0 assists and 10 matches are
    // added: 30 + 10 = 40, 2 + 0 = 2 and 60 + 10 = 70.
    old.playerId = t.squad[0].id;
    old.goals = 30;
    old.assists = 2;
    old.matches = 60;
    ArchScorer gone;
    // An id that nobody in the squad is meant to have, so nothing is added and the 7 goals stand.
    gone.playerId = 999999;
    gone.goals = 7;
    g_career.clubScorers[club] = {old, gone};
    t.squad[1].name = std::string(40, 'a') + "é";
    const std::vector<ArchScorer> merged = mergedScorers(club);
    ASSERT_EQ(merged.size(), 10u);   // the two archived lines, then seven more scorers and the assister
    EXPECT_EQ(merged[0].goals, 40);
    EXPECT_EQ(merged[0].assists, 2);
    EXPECT_EQ(merged[0].matches, 70);
    // Archived lines come first in their own order, not sorted by goals: this 7 stands before the
    // 9 of the squad's second player.
    EXPECT_EQ(merged[1].goals, 7);
    // A merged line holds a shortened copy of the name, here the first 29 bytes of a longer one.
    EXPECT_EQ(std::string(merged[2].name), std::string(29, 'a'));
    EXPECT_EQ(merged.back().assists, 4);
    EXPECT_EQ(merged.back().goals, 0);
}

// ---------------------------------------------------------------------------
// Calendar
// ---------------------------------------------------------------------------
TEST_F(CardPages, CalendarStatesResultsAndDates) {
    makeCareer();
    // Both years are set because the dates checked below depend on them: weeks -5 and -2 fall in
    // June and July 2026, week 22 in January 2027.
    g_career.year = g_career.season.year = 2026;
    const int club = clubs[0];
    // The cups are added out of date order on purpose: the competition list follows the season's
    // order, the fixture list the dates.
    const int won = addCup("Coupe A", 22, club, clubs[1]);
    const int lost = addCup("Coupe B", -5, clubs[2], club);
    const int open = addCup("Coupe C", -2, club, clubs[3]);
    std::vector<Competition>& comps = g_career.season.competitions;
    play(comps[won].matches[0], 1, 1, 3, 2);
    comps[won].finished = true;
    comps[won].winner = club;
    // The club plays away here, so the 2-1 after extra time must read "1 - 2 ap" from its side.
    play(comps[lost].matches[0], 2, 1, -1, -1, true);
    comps[lost].finished = true;
    comps[lost].winner = clubs[2];

    EXPECT_EQ(ficheCompetitions(club), (Lines{"LT (en cours)", "Coupe A (vainqueur)", "Coupe B (terminé)",
                                              "Coupe C (en cours)"}));
    struct Case {
        int comp;
        std::string text;
        Color colour;
    } scores[] = {{won, "1 - 1 (3-2 tab)", C_GOOD}, {lost, "1 - 2 ap", C_BAD}, {open, "à jouer", C_DIM}};
    for (const Case& s : scores) {
        const auto [text, colour] = ficheScore(club, s.comp, 0);
        EXPECT_EQ(text, s.text);
        EXPECT_TRUE(sameColour(colour, s.colour)) << s.text;
    }
    // The goals are level, so the colour has to come from the penalties, 4-5 against the club at
    // home.
    play(comps[open].matches[0], 0, 0, 4, 5);
    EXPECT_TRUE(sameColour(ficheScore(club, open, 0).second, C_BAD)) << "a shoot-out lost";

    // Date order: the two preseason cups, the league's first matchdays, the cup of week 22.
    const std::vector<FM>& fixtures = ficheFixtures(club);
    // Three cup finals and six league matches.
    ASSERT_EQ(fixtures.size(), 9u);
    EXPECT_EQ(fixtures[0].comp, lost);
    EXPECT_EQ(fixtures[1].comp, open);
    showPage(club, FICHE_CALENDAR);
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    drawnAgain();
    for (const char* date : {"juin 2026", "juillet 2026", "Janvier 2027"}) EXPECT_TRUE(drawn_texts::drawn(date)) << date;

    // A fixture added to the season is listed.
    addCup("Coupe D", 40, clubs[1], club);
    EXPECT_EQ(ficheFixtures(club).size(), 10u);
}

TEST_F(CardPages, CalendarWithoutFixtures) {
    makeCareer();
    // Added once the career's competitions exist, so it plays in none of them.
    const int lone = world.addTeam("FRA");
    showPage(lone, FICHE_CALENDAR);
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    drawnAgain();
    EXPECT_TRUE(drawn_texts::drawn("aucune"));
    EXPECT_TRUE(drawn_texts::drawn("Aucun match programmé pour cette équipe."));
    EXPECT_TRUE(ficheCompetitions(lone).empty());
}

TEST_F(CardPages, CalendarJumpsOnceToTheNextMatchAndOpensItsSheet) {
    makeCareer();
    const int club = clubs[0];
    // Twenty cups from week 40 on make the list long enough to scroll and stay behind the league
    // matches played below.
    for (int k = 0; k < 20; ++k) addCup("Coupe " + std::to_string(k), 40 + k, club, clubs[1 + k % 3]);
    Competition& league = g_career.season.competitions[0];
    int played = 0;
    for (const FM& f : ficheFixtures(club))
        if (played < 4) {
            // f.match is used as a league index without a look at f.comp. That holds because the
            // club's four earliest fixtures are league ones; an earlier cup would mark the wrong
            // match as played.
            play(league.matches[f.match], 1, 0);
            ++played;
        }
    showPage(club, FICHE_CALENDAR);
    EXPECT_EQ(g_ficheLW.sel, 4) << "the fifth fixture, the next to play";
    // Rows 1 to 3, already played, stay in view above the selected one.
    EXPECT_EQ(g_ficheLW.top, 1);
    tap(KEY_UP);
    EXPECT_EQ(g_ficheLW.sel, 3);
    showPage(club, FICHE_CALENDAR);
    EXPECT_EQ(g_ficheLW.sel, 0) << "once per team";
    showPage(clubs[1], FICHE_CALENDAR);
    // Showing the other club's calendar replaced the remembered team, so this one jumps again.
    showPage(club, FICHE_CALENDAR);
    EXPECT_EQ(g_ficheLW.sel, 4) << "another team in between";

    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_MATCH_INFO);
    EXPECT_EQ(g_miComp, 0);
    // The sheet takes the match's index within its competition, not the row number in the
    // calendar.
    EXPECT_EQ(g_miMatch, ficheFixtures(club)[4].match);
    EXPECT_EQ(g_miBack, SCR_FICHE);
    frame();
    // Escape goes back to the screen stored in g_miBack, with the card still on the same club.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_ficheTeam, club);
}

}  // namespace
