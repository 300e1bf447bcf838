// The club museum screen on hand-made museums: the rows each page keeps and
// their order under the filters, the trophy case's groups and styles, the
// texts of a kept match, and the screen's navigation (back from an opened row,
// the club button, the club card's archives).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/mode_screens/museum_screen.h"
#include "club/extensions/museum.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"

namespace {

// The league name fills both leagueName and levelStart, so a season built here starts and ends at
// the same named level; a move shows only through the promoted and relegated flags.
MuseumSeason season(int year, const char* league, int points, bool closed, bool promoted, bool relegated) {
    MuseumSeason s;
    s.season = year;
    s.points = points;
    s.closed = closed;
    s.promoted = promoted;
    s.relegated = relegated;
    put(s.leagueName, league);
    put(s.levelStart, league);
    return s;
}

MuseumPlayer player(const char* name, int apps, bool hallOfFame) {
    MuseumPlayer p;
    p.apps = apps;
    p.hallOfFame = hallOfFame;
    put(p.name, name);
    return p;
}

// No competition is stored with an event, so a competition filter on the timeline can find it only
// through the words of its text.
MuseumEvent event(int year, double date, int category, const char* text) {
    MuseumEvent e;
    e.season = year;
    e.date = date;
    e.category = category;
    put(e.text, text);
    return e;
}

MuseumTrophy trophy(int year, const char* name, int kind, bool final) {
    MuseumTrophy t;
    t.season = year;
    t.kind = kind;
    t.final.isFinal = final;
    put(t.competitionName, name);
    return t;
}

// The goals are fixed at 1 - 1, which leaves the shoot-out and extra time to tell matches apart. A
// value of -1 means no shoot-out for the penalties and an unknown figure for the attendance.
MuseumMatch match(int homePens, int awayPens, bool extraTime, int attendance) {
    MuseumMatch m;
    m.season = 2027;
    m.homeGoals = m.awayGoals = 1;
    m.homePens = homePens;
    m.awayPens = awayPens;
    m.extraTime = extraTime;
    m.attendance = attendance;
    put(m.homeName, "Club A");
    put(m.awayName, "Club B");
    put(m.competitionName, "Coupe de France");
    return m;
}

// Four seasons (promoted, kept, relegated, running), three players of whom
// two enter the hall, a timeline out of order, one trophy.
ClubHistory richMuseum(int club) {
    ClubHistory h;
    h.club = club;
    h.firstSeason = 2026;
    // The flags pick the word that ends each season's label: promoted gives MONTÉE, relegated
    // DESCENTE, neither of them Maintien, and a season not yet closed En cours. The moves page
    // keeps just the first and third of these.
    h.seasons = {season(2026, "Ligue 2", 70, true, true, false), season(2027, "Ligue 1", 50, true, false, false),
                 season(2028, "Ligue 1", 30, true, false, true), season(2029, "Ligue 2", 10, false, false, false)};
    // With only appearances set, a player's score equals them. Paul Sarre enters the hall on his
    // 300 and Luc Vidal through the hallOfFame flag despite his 10, while Marc Noel's 100 without
    // the flag leave him out.
    h.players = {player("Paul Sarre", 300, false), player("Luc Vidal", 10, true), player("Marc Noel", 100, false)};
    // Sorting has to compare the season before the date: the expected order is 2026 (date 10),
    // 2027 (1), 2027 (5), 2028 (3). By date alone the 2026 event would come last.
    h.timeline = {event(2027, 5, MUSEUM_TROPHIES, "Coupe de France gagnée"),
                  event(2026, 10, MUSEUM_GENERAL, "Ouverture des archives"),
                  event(2027, 1, MUSEUM_MOVES, "Montée en Ligue 1"),
                  event(2028, 3, MUSEUM_RECORDS, "Record d'affluence")};
    h.trophies = {trophy(2027, "Coupe de France", 2, true)};
    return h;
}

// The category's wording comes from museumCategoryName, so the expected labels follow the
// application's own names. The year stands alone here, unlike the "2026/2027" form of the season
// rows.
std::string timelineLabel(int year, int category, const char* text) {
    return std::to_string(year) + " | " + museumCategoryName(category) + " | " + text;
}

// Puts the museum screen on a small world of four clubs, with museums written straight into
// g_career. A test fills a museum, calls show to set the screen's globals without navigating, then
// runs frames, keys or clicks and reads the same globals back. Those globals outlive a test, so
// TearDown returns them to their resting values.
class MuseumScreen : public ShellTest {
protected:
    WorldFixture world;
    int clubA = -1, clubB = -1, clubC = -1, clubD = -1;
    // Read when the fixture object is constructed, before SetUp switches the hooks off, so
    // TearDown can put back the value found.
    bool savedHooks = g_museumHooksOn;

    void SetUp() override {
        ShellTest::SetUp();
        const char* names[4] = {"Club A", "Club B", "Club C", "Club D"};
        int* slots[4] = {&clubA, &clubB, &clubC, &clubD};
        // Each index returned by addTeam goes into its member through the pointer table, and the
        // name is then set in g_world, where the drawn texts and the club button's walk find the
        // club.
        for (int i = 0; i < 4; ++i) {
            *slots[i] = world.addTeam("FRA");
            g_world.teams[*slots[i]].name = names[i];
        }
        g_career.userTeam = clubA;
        g_museumHooksOn = false;  // the club button's refresh leaves the hand-made museums alone
    }
    void TearDown() override {
        g_museumHooksOn = savedHooks;
        g_muClub = -1;
        g_muBack = SCR_CLUB_MENU;
        g_muPage = g_muYear = g_muCategory = g_muComp = 0;
        g_muDetail = -1;
        g_muList = g_muText = ListW{};
        g_muReverse = true;
        ShellTest::TearDown();
    }
    // Sets the state only; nothing is drawn until the caller runs a frame. The way back is the
    // hub, which is where a test expects Escape to lead from the list. The year, category and
    // competition filters are left as they are.
    void show(int club, int page) {
        g_muClub = club;
        g_muBack = SCR_HUB;
        g_muPage = page;
        g_muDetail = -1;
        g_screen = SCR_MUSEUM;
    }
    // The move, the press and the release each get their own frame, so the shell sees the pointer
    // in place before the button goes down and sees the button change state between frames.
    void click(float x, float y) {
        headlessMouseMove(x, y);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, true);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, false);
        frame();
    }
    // Exactly one frame runs between start and stop, so the texts looked up afterwards with
    // drawn_texts::drawn belong to that frame.
    void recordFrame() {
        drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
        frame();
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    }
};

// Which rows a page keeps and in what order, for the season, competition and
// category filters and both orders.
TEST_F(MuseumScreen, PagesKeepAndOrderTheirRows) {
    struct Case {
        const char* what;
        bool empty;          // an empty museum instead of the rich one
        // A year of 0 keeps every season.
        int page, year;
        const char* comp;    // the competition choice by name, "" all
        // 0 keeps every category, as the full timeline case relies on.
        int category;
        bool reverse;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"an empty museum lists nothing", true, MU_SEASONS, 0, "", 0, true, {}},
        {"an empty timeline", true, MU_TIMELINE, 0, "", 0, true, {}},
        {"seasons, the running one last", false, MU_SEASONS, 0, "", 0, false,
         {"2026/2027 | Ligue 2 | 70 pts | MONTÉE", "2027/2028 | Ligue 1 | 50 pts | Maintien",
          "2028/2029 | Ligue 1 | 30 pts | DESCENTE", "2029/2030 | Ligue 2 | 10 pts | En cours"}},
        {"moves only, most recent first", false, MU_MOVES, 0, "", 0, true,
         {"2028/2029 | Ligue 1 | 30 pts | DESCENTE", "2026/2027 | Ligue 2 | 70 pts | MONTÉE"}},
        {"a league filter on the seasons", false, MU_SEASONS, 0, "Ligue 1", 0, false,
         {"2027/2028 | Ligue 1 | 50 pts | Maintien", "2028/2029 | Ligue 1 | 30 pts | DESCENTE"}},
        {"the hall by score", false, MU_HALL, 0, "", 0, false, {"Paul Sarre | 300 pts", "[HOF] Luc Vidal | 10 pts"}},
        {"the order leaves the hall alone", false, MU_HALL, 0, "", 0, true,
         {"Paul Sarre | 300 pts", "[HOF] Luc Vidal | 10 pts"}},
        {"a season filter hides the hall", false, MU_HALL, 2027, "", 0, false, {}},
        {"the timeline by season then date", false, MU_TIMELINE, 0, "", 0, false,
         {timelineLabel(2026, MUSEUM_GENERAL, "Ouverture des archives"),
          timelineLabel(2027, MUSEUM_MOVES, "Montée en Ligue 1"),
          timelineLabel(2027, MUSEUM_TROPHIES, "Coupe de France gagnée"),
          timelineLabel(2028, MUSEUM_RECORDS, "Record d'affluence")}},
        {"a league name on the timeline", false, MU_TIMELINE, 0, "Ligue 1", 0, false,
         {timelineLabel(2027, MUSEUM_MOVES, "Montée en Ligue 1")}},
        {"a trophy name on the timeline", false, MU_TIMELINE, 0, "Coupe de France", 0, true,
         {timelineLabel(2027, MUSEUM_TROPHIES, "Coupe de France gagnée")}},
        {"a category and a season", false, MU_TIMELINE, 2027, "", MUSEUM_MOVES, true,
         {timelineLabel(2027, MUSEUM_MOVES, "Montée en Ligue 1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClubHistory h = c.empty ? ClubHistory{} : richMuseum(clubA);
        // museumFilter takes no category argument; the choice travels through this global, so it
        // has to be set again for each case before the rows are built and filtered.
        g_muCategory = c.category;
        const std::vector<MuseumRowUI> rows = museumRows(h, c.page);
        const std::vector<std::string> comps = museumCompChoices(h, c.page, rows);
        // The choices are built for the page and its rows, so a competition is looked up by name
        // instead of by a fixed index. Index 0 means no competition filter.
        int comp = 0;
        for (int i = 0; i < (int)comps.size(); ++i)
            if (comps[i] == c.comp) comp = i;
        // A name that was not found would leave comp at 0 and quietly test the unfiltered list, so
        // the case stops here instead.
        ASSERT_TRUE(std::string(c.comp).empty() || comp > 0) << c.comp << " is offered";
        std::vector<std::string> labels;
        for (const MuseumRowUI& r : museumFilter(rows, c.page, c.year, comp, comps, c.reverse))
            labels.push_back(r.label);
        EXPECT_EQ(labels, c.labels);
    }
}

// An empty museum on screen: every list page says so, the home page waits for
// its first trophy and counts nothing.
TEST_F(MuseumScreen, EmptyMuseumOnEveryPage) {
    // The subscript creates the entry, so the museum exists for the club but holds no season,
    // trophy or event.
    g_career.museums[clubA].club = clubA;
    for (int page = 0; page < MU_PAGE_COUNT; ++page) {
        show(clubA, page);
        recordFrame();
        ASSERT_EQ(g_screen, SCR_MUSEUM) << page;
        // Comparing with the page checks both ways: each message must appear where it belongs and
        // be absent everywhere else.
        EXPECT_EQ(drawn_texts::drawn("Aucune archive pour cette sélection."), page != MU_HOME) << page;
        EXPECT_EQ(drawn_texts::drawn("En attente du premier trophée"), page == MU_HOME) << page;
    }
    EXPECT_EQ(museumSummaryLine(g_career.museums[clubA], {}), "0 saison  |  0 trophée  |  0 finale");
}

TEST_F(MuseumScreen, TrophyStylesByKindAndName) {
    struct Case {
        int kind;
        const char* name;
        bool final;
        int style;
    };
    // The name can outweigh the kind: "Coupe District 1" and "Coupe de France" are both won finals
    // of kind 2, yet give styles 5 and 0.
    const Case cases[] = {
        {3, "Ligue des champions", true, 1},  {4, "Coupe régionale", true, 6},  {5, "Coupe X", false, 5},
        {7, "Coupe Y", true, 7},              {16, "Coupe Z", false, 6},        {18, "Coupe W", true, 5},
        {26, "Coupe V", false, 6},            {2, "Coupe District 1", true, 5}, {0, "Championnat Régional 2", false, 6},
        {2, "Coupe de France", true, 0},      {1, "Ligue 1", false, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(museumTrophyStyle(trophy(2027, c.name, c.kind, c.final)), c.style) << c.kind << " " << c.name;
}

// Nine names: eight slots, the oldest left out and counted in the summary; a
// cup won twice takes one slot with its ribbon, ahead of single wins.
TEST_F(MuseumScreen, TrophyCaseGroupsAndSlots) {
    // A reference into the career's own museum, so the trophies changed below are the ones the
    // next frame draws.
    ClubHistory& h = g_career.museums[clubA];
    h.club = clubA;
    // Runs from "Coupe A" in 2026 to "Coupe I" in 2034, one win each, so A is the oldest of nine
    // groups.
    for (int i = 0; i < 9; ++i) h.trophies.push_back(trophy(2026 + i, ("Coupe " + std::string(1, 'A' + i)).c_str(), 2, true));
    show(clubA, MU_HOME);
    recordFrame();
    // Nine groups less eight slots leave one other. The finals count stays at 0 although each
    // trophy here has isFinal set, so it does not come from that flag.
    EXPECT_EQ(museumSummaryLine(h, museumGroups(h)), "0 saison  |  9 trophées  |  0 finale  |  + 1 autre (Trophées)");
    EXPECT_FALSE(drawn_texts::drawn("Coupe A")) << "the ninth group has no slot";
    for (char c = 'B'; c <= 'I'; ++c) EXPECT_TRUE(drawn_texts::drawn(std::string("Coupe ") + c)) << c;

    // Coupe A is won in 2026 and 2028 around a single Coupe B, giving two groups; A's has a count
    // of 2 and keeps the later year as its last season.
    h.trophies = {trophy(2026, "Coupe A", 2, true), trophy(2027, "Coupe B", 2, true), trophy(2028, "Coupe A", 2, true)};
    const std::vector<MuseumGroup> groups = museumGroups(h);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "Coupe A");
    EXPECT_EQ(groups[0].count, 2);
    EXPECT_EQ(groups[0].lastSeason, 2028);
    recordFrame();
    EXPECT_TRUE(drawn_texts::drawn("x2"));
}

TEST_F(MuseumScreen, MatchTexts) {
    g_muClub = clubA;
    // A shoot-out takes the place of the extra-time mention, even with extraTime set.
    EXPECT_EQ(museumScoreUI(match(4, 3, true, 100)), "Club A 1 - 1 Club B (TAB 4-3)");
    EXPECT_EQ(museumScoreUI(match(-1, -1, true, 100)), "Club A 1 - 1 Club B (après prolongation)");
    EXPECT_EQ(museumScoreUI(match(-1, -1, false, 100)), "Club A 1 - 1 Club B");
    const std::string unknown = museumMatchUI(match(-1, -1, false, -1));
    // The line breaks around the searched text make it a whole line of its own. The match was
    // built without a line-up or captain, which brings out the fallback wordings checked next.
    EXPECT_NE(unknown.find("\nAffluence non renseignée\n"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("\nComposition indicative du match simulé\n"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("Club A | Capitaine : non renseigné\n"), std::string::npos) << unknown;
    EXPECT_NE(museumMatchUI(match(-1, -1, false, 1200)).find("\nAffluence : 1200\n"), std::string::npos);
}

// Back with a row open goes back to the list, then leaves; the card's
// archives open on their page.
TEST_F(MuseumScreen, BackClosesTheRowFirst) {
    g_career.museums[clubA] = richMuseum(clubA);
    show(clubA, MU_SEASONS);
    frame();
    // Opens the second row directly, counting from 0; -1 means that no row is open.
    g_muDetail = 1;
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MUSEUM);
    EXPECT_EQ(g_muDetail, -1);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);

    g_careerActive = true;  // the card offers its archives in a club career
    g_career.mode = MODE_CLUB;
    // The second Escape left for the hub, so the museum has to be put back on screen before the
    // click on its archives button.
    show(clubA, MU_SEASONS);
    click(80, 313);
    EXPECT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_fichePage, FICHE_ARCHIVE);
}

// The club button walks the user's club and the clubs with a manager period
// by index, wrapping; alone, the user's club stays.
TEST_F(MuseumScreen, ClubButtonCycles) {
    g_career.museums[clubA].club = clubA;
    show(clubA, MU_SEASONS);
    // Even with no other club to go to, the click brings the page from the seasons back to home.
    click(100, 40);
    EXPECT_EQ(g_muClub, clubA) << "a single museum";
    EXPECT_EQ(g_muPage, MU_HOME);

    // All three clubs get a museum, but only B and D get a manager period, so C must be skipped.
    for (int club : {clubB, clubC, clubD}) g_career.museums[club].club = club;
    g_career.museums[clubB].managers.resize(1);
    g_career.museums[clubD].managers.resize(1);
    // Each click starts from the club the last one reached: A to B, B to D past C, D round to A,
    // then B again. A has no manager period and stays in the walk as the user's club.
    for (int expected : {clubB, clubD, clubA, clubB}) {
        click(100, 40);
        EXPECT_EQ(g_muClub, expected);
        EXPECT_EQ(g_screen, SCR_MUSEUM);
    }
}

}  // namespace
