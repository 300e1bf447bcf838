// The honours history and the competition archive on hand-made careers: the
// rows of a competition tab and their titles table, the layouts by career,
// the tab keys, a foreign country's families, the archive's families in their
// order, the texts of a season and the all-time lines, and the two-level back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/history_screens.h"
#include "career/save/fixed_text.h"
#include "competition/history.h"
#include "render/layout_record.h"
#include "render/text.h"
#include "tests/app/honours_screens_state.h"
#include "tests/app/hub_fixture.h"
#include "world/text.h"

namespace {

class HistoryScreens : public HubTest {
protected:
    // The tabs, selections and list positions of these screens are globals, so they are reset here
    // for the next test.
    void TearDown() override {
        resetHonoursScreens();
        HubTest::TearDown();
    }
    // The honours and their venues are two parallel lists matched by position. They must be
    // extended together, even when the venue is empty, or every later venue would belong to the
    // wrong final.
    static void honour(int kind, int year, int winner, int runnerUp, const char* venue) {
        g_career.honours.push_back(HonourRec{kind, year, winner, runnerUp});
        g_career.honourVenues.push_back(venue);
    }
    // Builds one archived season. setText copies into a fixed-size field, so a long family name is
    // stored cut, and the year and goals are narrowed to 16 bits.
    static CompArchRec record(const char* family, int year, int winner, const char* scorer = "", int goals = 0) {
        CompArchRec r;
        setText(r.family, family);
        r.year = (int16_t)year;
        r.winner = winner;
        setText(r.topScorer, scorer);
        r.topScorerGoals = (int16_t)goals;
        return r;
    }
    static CompAllTime line(const char* family, const char* name, int goals, int assists, int team = -1) {
        CompAllTime l;
        setText(l.family, family);
        setText(l.name, name);
        l.goals = (int16_t)goals;
        l.assists = (int16_t)assists;
        l.team = team;
        return l;
    }
    // The index keeps its order as positions in its list of families; this turns them into names
    // that a test can compare. It is asked for again at each call, since the tests change the
    // archive between calls.
    static std::vector<std::string> listed() {
        const ArchiveIndex& index = archiveIndex();
        std::vector<std::string> out;
        for (int f : index.order) out.push_back(index.families[f]);
        return out;
    }
};

// ---------------------------------------------------------------------------
// Honours history
// ---------------------------------------------------------------------------

TEST_F(HistoryScreens, CareerRowsComeFirstAndTheRealHistoryFollows) {
    makeCareer();
    honour(2, 2031, clubs[0], clubs[1], "Stade test");
    honour(2, 2032, clubs[2], -1, "");
    honour(0, 2031, 99999, -1, "");  // an index that names no team
    // Filled in by historyRows with the latest year of the real history, or 0 when the tab has
    // none.
    int last = 0;
    const std::vector<HistRow> cup = historyRows(2, last);
    // The rows are read up to index 2 below, so at least three are needed before going on.
    ASSERT_GT(cup.size(), 2u);
    // The 2031 final was added first but comes second: career rows run from the newest to the
    // oldest.
    EXPECT_EQ(cup[0].year, 2032);
    EXPECT_EQ(cup[0].second, "") << "no runner-up";
    EXPECT_EQ(cup[1].winner, "Club 0");
    EXPECT_EQ(cup[1].venue, "Stade test");
    EXPECT_TRUE(cup[1].career);
    EXPECT_FALSE(cup[2].career);
    EXPECT_GT(last, 1900);
    // The real history begins right after the career rows, with its own latest year.
    EXPECT_EQ(cup[2].year, last);
    const std::vector<HistRow> league = historyRows(0, last);
    // A winner's index that matches no team gives a question mark, and the row carries -1 so that
    // nothing uses the index again.
    EXPECT_EQ(league[0].winner, "?");
    EXPECT_EQ(league[0].team, -1);

    // The one-match tabs without a real history.
    for (int kind : {7, 8}) {
        // Each of these kinds receives a single honour, so one row proves that no real history is
        // added. The variable still holds the year of an earlier tab, so the 0 shows that it is
        // written even then.
        honour(kind, 2031, clubs[1], clubs[0], "");
        const std::vector<HistRow> rows = historyRows(kind, last);
        ASSERT_EQ(rows.size(), 1u) << kind;
        EXPECT_TRUE(rows[0].career);
        EXPECT_EQ(last, 0);
    }
}

TEST_F(HistoryScreens, RowInkSeasonTextAndTitleCounts) {
    makeCareer();
    // The four rows separate the two things that decide the colour. The user's own club is green
    // in a career row and in a real one alike; another club's title is highlighted only if won
    // during the career. Selection overrides both and gives black, to be read on the selection
    // bar.
    HistRow mine{2031, "Club 0", "", clubs[0], true, ""};
    HistRow career{2031, "Club 1", "", clubs[1], true, ""};
    HistRow real{1990, "Club 0", "", clubs[0], false, ""};
    HistRow other{1990, "Autre", "", -1, false, ""};
    struct Ink {
        const HistRow* row;
        bool selected;
        Color ink;
    } inks[] = {{&mine, false, C_GOOD}, {&real, false, C_GOOD}, {&career, false, C_HI},
                {&other, false, C_TXT}, {&mine, true, BLACK}};
    for (const Ink& c : inks) {
        const Color got = historyRowInk(*c.row, c.selected);
        // Compared channel by channel, leaving the alpha out.
        EXPECT_TRUE(got.r == c.ink.r && got.g == c.ink.g && got.b == c.ink.b) << c.row->winner << c.selected;
    }
    // A season is stored under the year in which it ends. Tabs 0 and 2 show both years, so 2031
    // reads "2030-31" and 2000 reads "1999-00", with the zero kept. Tabs 4, 7 and 8 show the year
    // alone.
    struct Season {
        int tab, year;
        const char* text;
    } seasons[] = {{0, 2031, "2030-31"}, {2, 2000, "1999-00"}, {4, 2031, "2031"}, {7, 2031, "2031"}, {8, 1995, "1995"}};
    for (const Season& s : seasons) EXPECT_EQ(historySeason(s.tab, s.year), s.text) << s.tab;

    std::vector<HistRow> rows;
    // Nantes comes before Bordeaux here, yet both have two titles, so the expected order shows
    // that ties go by name. The three unawarded years equal Monaco's total and would share the top
    // of the table if they were counted; the empty winner is left out as well.
    for (const char* w : {"Nantes", "Bordeaux", "Nantes", "Bordeaux", "(non attribué)", "(non attribué)",
                          "(non attribué)", "", "Auxerre", "Monaco", "Monaco", "Monaco"})
        rows.push_back(HistRow{2000, w, "", -1, false, ""});
    const std::vector<std::pair<int, std::string>> titles = titleCounts(rows);
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "Monaco"}, {2, "Bordeaux"}, {2, "Nantes"}, {1, "Auxerre"}};
    EXPECT_EQ(titles, expected);
}

TEST_F(HistoryScreens, TabKeysWrapAndANationalCareerShowsItsSummaries) {
    makeCareer();
    g_screen = SCR_HISTORY;
    frame();
    tap(KEY_PAGE_UP);
    // Going back from tab 0 wraps to the last one, so the tabs run from 0 to 10.
    EXPECT_EQ(g_histTab, 10);
    tap(KEY_PAGE_DOWN);
    EXPECT_EQ(g_histTab, 0);
    tap(KEY_TAB);
    EXPECT_EQ(g_histTab, 1);
    g_histTab = 42;
    frame();
    EXPECT_EQ(g_histTab, 0) << "a kept tab out of range";

    g_career.mode = MODE_NATIONAL;
    g_career.seasonSummaries = {"2030-31 : une saison", "2031-32 : une autre"};
    // Tab 3 is valid in a club career but not in this one, where the summaries on tab 10 are the
    // only tab: the frame moves there, and the tab keys then have nowhere else to go.
    g_histTab = 3;
    frame();
    EXPECT_EQ(g_histTab, 10);
    for (int key : {KEY_PAGE_UP, KEY_PAGE_DOWN, KEY_TAB}) {
        tap(key);
        EXPECT_EQ(g_histTab, 10);
    }
    // Two summaries were stored, so there is a second row to move to.
    tap(KEY_DOWN);
    EXPECT_EQ(g_histLW.sel, 1);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(HistoryScreens, AForeignCountryListsItsFamilies) {
    makeCareer();
    // The key makes this a foreign country's pyramid, whose families are taken from the league
    // competitions of its pools.
    g_career.pyramids[0].key = "ESP";
    Competition& league = g_career.season.competitions[0];
    // A long name is cut to 47 bytes, not inside a letter.
    league.name = "Championnat d'Espagne élite à très longue dénomination 2030-2031";
    // An archive record keeps the family cut to this length, so the screen's list must cut it in
    // the same way or it would never find its own seasons. The cut may fall short of 47 bytes to
    // keep the last letter whole.
    const std::string family(utf8Cut(compFamily(league.name), 47));
    EXPECT_LE(family.size(), 47u);
    EXPECT_EQ(family, std::string(utf8Cut(family, 47)));
    EXPECT_EQ(foreignFamilies(0), std::vector<std::string>{family});

    // Its archive once a season has one, nothing before.
    g_screen = SCR_HISTORY;
    // The country has a single family, so a kept index of 5 is out of range and must fall back to
    // 0.
    g_histFamily = 5;
    frame();
    EXPECT_EQ(g_histFamily, 0);
    EXPECT_EQ(archiveIndex().byName.count(family), 0u);
    g_career.compArchive = {record(family.c_str(), 2031, clubs[1]), record("Autre", 2031, clubs[0]),
                            record(family.c_str(), 2032, clubs[2])};
    const ArchiveIndex& index = archiveIndex();
    ASSERT_EQ(index.byName.count(family), 1u);
    // The values are positions in compArchive, newest season first: 2 is the 2032 record and 0 the
    // 2031 one. Position 1 belongs to another family and is skipped.
    EXPECT_EQ(index.seasons[index.byName.at(family)], (std::vector<int>{2, 0}));

    // A pyramid without competitions has no family.
    g_career.pyramids[0].pools[0].leagueComps.clear();
    EXPECT_TRUE(foreignFamilies(0).empty());
    // With no family left, the key that moves to the next one must leave the index at 0.
    tap(KEY_RIGHT);
    EXPECT_EQ(g_histFamily, 0);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

// ---------------------------------------------------------------------------
// Competition archive
// ---------------------------------------------------------------------------

TEST_F(HistoryScreens, FamiliesAreListedWellKnownFirstThenWithoutAccents) {
    makeCareer();
    EXPECT_TRUE(listed().empty());
    for (const char* f : {"Eredivisie", "Coupe de France", "Élite Cup", "Ligue 1 Arkema", "Coupe d'Algérie",
                          "Ligue 1", "Bundesliga", "Ligue des champions", "Coupe d'Allemagne"})
        g_career.compArchive.push_back(record(f, 2031, clubs[0]));
    // "Ligue 1" and "Ligue 1 Arkema" share a rank and are then ordered by name. Among the rest,
    // "Algérie" precedes "Allemagne" because g comes before l, and "Élite" is read as "Elite",
    // ahead of "Eredivisie"; compared by raw bytes, the accented letter would come last.
    const std::vector<std::string> expected = {"Ligue 1",         "Ligue 1 Arkema",    "Coupe de France",
                                               "Ligue des champions", "Bundesliga",     "Coupe d'Algérie",
                                               "Coupe d'Allemagne",   "Élite Cup",      "Eredivisie"};
    EXPECT_EQ(listed(), expected);
    struct Rank {
        const char* family;
        int rank;
    } ranks[] = {{"Ligue 1", 0}, {"Ligue 1 Arkema", 0}, {"Ligue 2", 1}, {"Coupe UEFA", 8}, {"Liga", 99}};
    // A lower rank is listed earlier. "Liga" is not among the known names and gets 99, which puts
    // it after them.
    for (const Rank& r : ranks) EXPECT_EQ(familyRank(r.family), r.rank) << r.family;
}

TEST_F(HistoryScreens, TheTextsOfASeasonAndTheAllTimeOrder) {
    makeCareer();
    // The winner has two special values: -1, no winner, gives a dash, and an index outside the
    // teams gives a question mark. The scorer's text is empty without a name, and the word is
    // singular for one goal. No record here names an assister, so that text stays empty.
    struct Case {
        CompArchRec rec;
        const char* winner;
        const char* scorer;
    } cases[] = {
        {record("Ligue 1", 2031, clubs[1], "Joueur 1-3", 21), "Club 1", "Joueur 1-3 (21 buts)"},
        {record("Ligue 1", 2031, -1), "-", ""},
        {record("Ligue 1", 2031, 99999, "X", 1), "?", "X (1 but)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(archiveWinner(c.rec), c.winner);
        EXPECT_EQ(archiveScorer(c.rec), c.scorer);
        EXPECT_EQ(archiveAssister(c.rec), "");
    }

    // "Coupe" has a season but no all-time line, and "Autre" has a line but no season. Its 50
    // goals would top the table if lines were not kept to their own family.
    g_career.compArchive = {record("Ligue 1", 2031, clubs[0]), record("Coupe", 2031, clubs[0])};
    g_career.compAllTime = {line("Ligue 1", "A", 5, 1), line("Ligue 1", "B", 9, 0), line("Ligue 1", "C", 5, 7),
                            line("Autre", "D", 50, 50)};
    const ArchiveIndex& index = archiveIndex();
    const int league = index.byName.at("Ligue 1");
    EXPECT_EQ(index.scorers[league], (std::vector<int>{1, 0, 2})) << "equal goals keep the archive's order";
    // These are positions in compAllTime, ranked by assists: C with 7, A with 1, then B, who is
    // still listed with none.
    EXPECT_EQ(index.assisters[league], (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(index.scorers[index.byName.at("Coupe")].empty());
}

// A name longer than its column, a final's venue or a family of the
// archive, is drawn whole (smaller), not cut.
TEST_F(HistoryScreens, LongVenuesAndFamiliesAreDrawnWhole) {
    makeCareer();
    const std::string venue = "Stade de la Route de Lorient (Rennes)";
    const std::string family = "Coupe de France - tours régionaux (Auvergne-Rhône-Alpes)";
    honour(5, 2031, clubs[1], clubs[2], venue.c_str());
    // The archive keeps the family's first 47 bytes; this season's competition gives it whole.
    g_career.compArchive = {record("Ligue 1", 2031, clubs[0]), record(family.c_str(), 2031, clubs[1])};
    Competition regional;
    regional.name = family;
    g_career.season.competitions.push_back(regional);
    struct Case {
        int screen;
        const std::string& text;
        int width;  // its column at the text size
    } cases[] = {{SCR_HISTORY, venue, 142}, {SCR_COMP_ARCH, family, 214}};
    for (const Case& c : cases) {
        // The case proves something only if the text is too wide for its column at the normal
        // size; one that fitted would pass without being shrunk.
        ASSERT_GT(textWidth(c.text, 10), c.width) << c.text;
        g_screen = c.screen;
        g_histTab = 5;
        // Recording starts before the frame so that its texts are captured, and they are read
        // before recording stops.
        layoutStart();
        frame();
        int whole = 0;
        for (const LayoutText& t : layoutFrame().texts)
            if (t.text == c.text) {
                ++whole;
                EXPECT_LE(t.w, c.width) << c.text;
            }
        layoutStop();
        // The text must be found exactly once. A name that was cut or split over two lines would
        // equal none of the recorded texts and give 0.
        EXPECT_EQ(whole, 1) << c.text;
    }
}

TEST_F(HistoryScreens, BackGoesFromAFamilyToTheListThenToTheHub) {
    makeCareer();
    g_screen = SCR_COMP_ARCH;
    frame();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB) << "an empty archive";

    g_career.compArchive = {record("Ligue 1", 2031, clubs[0]), record("Coupe de France", 2031, clubs[1]),
                            record("Ligue 1", 2032, clubs[2])};
    g_screen = SCR_COMP_ARCH;
    // Both values are out of range, as if kept from another career: the frame must return to the
    // first mode and to no open family.
    g_caMode = 5;
    g_caSel = 9;
    frame();
    EXPECT_EQ(g_caMode, 0);
    EXPECT_EQ(g_caSel, -1);
    tap(KEY_DOWN);
    EXPECT_EQ(g_caLW.sel, 1);
    tap(KEY_UP);
    tap(KEY_ENTER);
    // Enter opens the family under the cursor. From here the arrows move the second list, that of
    // its seasons, and "Ligue 1" was given two so that there is a row to go down to.
    EXPECT_EQ(g_caSel, 0);
    tap(KEY_DOWN);
    EXPECT_EQ(g_caLW.sel, 0) << "the family list is frozen";
    EXPECT_EQ(g_caLW2.sel, 1);
    tap(KEY_TAB);
    EXPECT_EQ(g_caMode, 1);
    // With a family open, Escape only closes it and stays on the screen; the next Escape leaves
    // for the hub.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_caSel, -1);
    EXPECT_EQ(g_screen, SCR_COMP_ARCH);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

}  // namespace
