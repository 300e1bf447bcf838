// The newspaper front page: its rows (headline lines, columns, drop cap,
// photo, trophy, match sheet and ratings, date line and issue number) read
// from the layout, a few pixels of the drawn page, and where the page leads.
// Pictures: build/test-output/article_layout_{report,preview}.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/matchday/post_record.h"
#include "app/media/article.h"
#include "app/media/article_page.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "platform/localization.h"
#include "render/layout_record.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

namespace {

// Tests the newspaper page at two levels. articlePage() computes texts and positions from globals
// (g_post, g_articleTitle, g_article, the teams and the career), and screenArticle() draws the
// page and handles the keys that leave it. A computed page is a snapshot, so tests change the
// globals first and call articlePage() again after each change. Pixel tests take their coordinates
// from such a snapshot and then draw with the same globals. g_articleNoMatch and g_articleBack are
// set together for the preview and are both false for a match report.
constexpr Color TABLE{40, 36, 32, 255};
constexpr Color PAPER{240, 234, 216, 255};
constexpr Color INK{25, 22, 20, 255};
constexpr Color PAPER_PANEL{225, 216, 192, 255};
constexpr Color UNLIT{190, 180, 160, 255};
constexpr Color CUP_GOLD{200, 160, 40, 255};
constexpr Color SENT_OFF{150, 20, 20, 255};

// Holds two teams and a short report ready for layout; home and away are indices into
// g_world.teams.
class ArticlePageTest : public ShellTest {
protected:
    WorldFixture world;
    int home = 0, away = 0;

    void SetUp() override {
        ShellTest::SetUp();
        home = world.addTeam("FRA");
        away = world.addTeam("FRA");
        // Both teams exist before a reference is taken, so growth of the team list cannot leave h
        // or a dangling.
        Team& h = g_world.teams[home];
        h.name = "Olympique Test";
        h.shortName = "OLT";
        h.stadium = "Stade du Test";
        h.kits[0] = Kit{0x1040C0, 0xFFFFFF, 0xFFFFFF, 0x1040C0, 0};
        Team& a = g_world.teams[away];
        a.name = "Racing Essai";
        a.shortName = "RCE";
        // The away side's change shirt is red, far from the home side's blue; the photo test
        // relies on it when the home shirts clash.
        a.kits[1] = Kit{0xD02020, 0, 0x202020, 0xD02020, 0};
        g_post = PostInfo();
        g_post.home = home;
        g_post.away = away;
        g_paper = "LE JOURNAL DU FOOT";
        g_articleTitle = "Olympique Test arrache la victoire face à Racing Essai";
        g_article = {"Olympique Test (L1) - Racing Essai (L1) : 2-1. Ligue 1, journée 3.",
                     "Buts : Martin (12'), Durand (40'), Petit (77').",
                     "Dans un match disputé, Olympique Test a su faire la différence au moment opportun."};
        g_articleNoMatch = g_articleBack = false;
    }
    void TearDown() override {
        // The page reads these globals, so a report left here would show up in the next test that
        // draws it.
        g_post = PostInfo();
        g_article.clear();
        g_articleTitle.clear();
        g_articleNoMatch = g_articleBack = false;
        ShellTest::TearDown();
    }
    // Books the event for side 0, the home team; tests that need the away side fill g_post.events
    // themselves.
    static void event(int minute, MEvKind kind, const std::string& text) {
        g_post.events.push_back(EvLine{0, minute, kind, text});
    }
    static std::vector<std::string> ratingNames(const ArticlePage& page) {
        std::vector<std::string> names;
        for (const RatingLine& r : page.ratings) names.push_back(r.name);
        return names;
    }
    // Draws with cleared input, since a key left from an earlier frame would make screenArticle()
    // leave the page.
    void draw() {
        nextFrame();
        IN = MenuInput{};
        screenArticle();
    }
};

TEST_F(ArticlePageTest, AHeadlineOfThreeLinesDrawsTwoAndThePhotoStartsBelowTheSecond) {
    g_articleTitle = "Olympique Test renverse Racing Essai au terme d'une soirée folle, pleine de rebondissements, "
                     "de cartons et de buts venus de nulle part dans un stade plein à craquer";
    // Guards the case itself: with a headline of two lines the cut to two would go untested.
    ASSERT_GE(wrapTextSz(g_articleTitle, 289, 10).size(), 3u) << "the fixture's title wraps to three lines";
    const ArticlePage page = articlePage();
    ASSERT_EQ(page.title.size(), 2u);
    EXPECT_EQ(page.h, 91);
    // Each headline line adds 20 pixels: the photo starts at 57 without a title, at 77 with one
    // line and at 97 with two. Here that is 6 below the heading's bottom at 91.
    EXPECT_EQ(page.photoY, 97);
    EXPECT_EQ(page.top, 181) << "the text starts below the photo";

    g_articleTitle = "Court";
    EXPECT_EQ(articlePage().photoY, 77) << "one line";
    g_articleTitle.clear();
    const ArticlePage untitled = articlePage();
    EXPECT_TRUE(untitled.title.empty());
    EXPECT_EQ(untitled.photoY, 57);
}

TEST_F(ArticlePageTest, TextBeyondTwoColumnsIsNotDrawn) {
    g_article.clear();
    for (int i = 0; i < 30; ++i)
        g_article.push_back("Un paragraphe assez long pour tenir sur plusieurs lignes d'une colonne étroite du journal.");
    const ArticlePage page = articlePage();
    EXPECT_EQ(page.columnWidth, 202);
    // Rows are 11 pixels high and must end by 330. With the text starting at 181, for example, 149
    // / 11 gives 13 rows, the last ending at 324.
    EXPECT_EQ(page.rows, (330 - page.top) / 11);
    ASSERT_GT(page.lineCount, 2 * page.rows);
    // The body lists the first column's rows and then the second's, so index page.rows is the top
    // of column two. Its x of 240 is 28 + 202 plus a gap of 10.
    ASSERT_EQ((int)page.body.size(), 2 * page.rows);
    EXPECT_EQ(page.body[0].x, 28);
    EXPECT_EQ(page.body[page.rows - 1].y, page.top + (page.rows - 1) * 11);
    EXPECT_EQ(page.body[page.rows].x, 240) << "the second column";
    EXPECT_EQ(page.body[page.rows].y, page.top);
    EXPECT_LE(page.body.back().y + 11, 330) << "above the advertisement's rule";
    EXPECT_EQ(page.trophyY, -1) << "no trophy beside a match";
}

TEST_F(ArticlePageTest, MatchSheetAndRatings) {
    struct Case {
        const char* label;
        std::vector<EvLine> events;
        std::vector<std::string> sheet;
        std::vector<bool> sendingOff;
        std::vector<std::string> ratings;
    };
    // The sheet leaves out injuries and marks just the red card as a sending-off. Ratings name
    // scorers once, in the order of their first goal, with " (pen.)" removed: Martin's two goals
    // make one line, and Bonnet, fourth to score, is dropped. An own goal earns no rating, so that
    // match falls back to the two goalkeepers like a 0-0.
    const std::vector<Case> cases = {
        {"0-0", {}, {}, {}, {"Les deux gardiens"}},
        {"a lone own goal",
         {{1, 37, MEvKind::OwnGoal, "Leroy (csc)"}},
         {"37' But Leroy (csc)"},
         {false},
         {"Les deux gardiens"}},
        {"goals, cards and an injury",
         {{0, 5, MEvKind::Goal, "Martin"},
          {1, 20, MEvKind::Injury, "Bernard"},
          {0, 30, MEvKind::Goal, "Martin (pen.)"},
          {1, 44, MEvKind::Yellow, "Roux"},
          {1, 50, MEvKind::Red, "Roux"},
          {1, 61, MEvKind::Goal, "Fournier"},
          {0, 70, MEvKind::Goal, "Girard (pen.)"},
          {0, 88, MEvKind::Goal, "Bonnet"}},
         {"5' But Martin", "30' But Martin (pen.)", "44' Av. Roux", "50' Exp. Roux", "61' But Fournier",
          "70' But Girard (pen.)", "88' But Bonnet"},
         {false, false, false, true, false, false, false},
         {"Martin", "Fournier", "Girard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        g_post.events = c.events;
        const ArticlePage page = articlePage();
        ASSERT_EQ(page.sheet.size(), c.sheet.size());
        for (size_t i = 0; i < c.sheet.size(); ++i) {
            EXPECT_EQ(page.sheet[i].text, c.sheet[i]);
            EXPECT_EQ(page.sheet[i].sendingOff, c.sendingOff[i]) << c.sheet[i];
            // Rows start 4 pixels under the rule and step by 11, so the fourth is at ruleY + 37.
            EXPECT_EQ(page.sheet[i].y, page.ruleY + 4 + 11 * (int)i) << "no stadium block: no crowd row";
        }
        EXPECT_EQ(ratingNames(page), c.ratings);
        for (const RatingLine& r : page.ratings) {
            EXPECT_GE(r.lit, 3);
            EXPECT_LE(r.lit, 5);
        }
    }
    // A simulated match has no ratings: one more square for each goal of a scorer.
    std::vector<int> lit;
    // g_post still holds the last case's events here. Martin scored twice and gets 3 + 2 = 5
    // squares; Fournier and Girard get 3 + 1 = 4.
    for (const RatingLine& r : articlePage().ratings) lit.push_back(r.lit);
    EXPECT_EQ(lit, (std::vector<int>{5, 4, 4}));
}

// A played match lists its three best-rated players, the man of the match
// first, whoever scored; the squares follow the ratings.
TEST_F(ArticlePageTest, NotesListTheBestRatedPlayersWithSquaresFromTheirRatings) {
    event(5, MEvKind::Goal, "Martin");
    event(30, MEvKind::Goal, "Girard");
    // Girard scored but is not in topRated, so his absence shows that the ratings replace the list
    // of scorers.
    g_post.topRated = {{"Ndiaye", 1, 8.9f}, {"Martin", 0, 7.4f}, {"Roux", 1, 5.6f}};
    const ArticlePage page = articlePage();
    ASSERT_EQ(page.ratings.size(), 3u);
    struct Row {
        const char* name;
        // The expected squares match half the rating, rounded: 8.9 gives 4.45 and so 4, 7.4 gives
        // 3.7 and so 4, 5.6 gives 2.8 and so 3.
        int lit;
    } rows[] = {{"Ndiaye", 4}, {"Martin", 4}, {"Roux", 3}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(page.ratings[i].name, rows[i].name);
        EXPECT_EQ(page.ratings[i].lit, rows[i].lit) << rows[i].name;
    }
    // Two rated players give two lines, with no filler for the third. 3.0 halves to 1.5 and rounds
    // up to 2 squares, so ratings may go below the 3 that scorers start from.
    g_post.topRated = {{"Keeper", 0, 9.6f}, {"Low", 1, 3.0f}};
    const ArticlePage two = articlePage();
    ASSERT_EQ(two.ratings.size(), 2u);
    EXPECT_EQ(two.ratings[0].lit, 5);
    EXPECT_EQ(two.ratings[1].lit, 2);
}

// A goal with its assist, too long for the side panel, is drawn whole on two
// rows, French and English, and the next row comes below them.
TEST_F(ArticlePageTest, ALongSheetRowTakesTwoRowsAndIsDrawnWhole) {
    const std::string goal = "M. Maillard (passe : M. Daniel)";
    event(1, MEvKind::Goal, goal);
    event(32, MEvKind::Yellow, "H. Gillet");
    const ArticlePage page = articlePage();
    ASSERT_EQ(page.sheet.size(), 2u);
    EXPECT_EQ(page.sheet[0].text, "1' But " + goal);
    EXPECT_EQ(page.sheet[0].lines, 2);
    EXPECT_EQ(page.sheet[1].lines, 1);
    // Two lines of 11 pixels push the next row down by 22.
    EXPECT_EQ(page.sheet[1].y, page.sheet[0].y + 22);
    // French comes first because selecting English stays in force until the reset after the loop.
    for (const char* lang : {"fr", "en"}) {
        if (std::string(lang) == "en") {
            i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
            ASSERT_TRUE(i18n::select("en", false));
        }
        layoutStart();
        draw();
        const LayoutFrame drawn = layoutFrame();
        layoutStop();
        std::string whole;
        for (const LayoutText& t : drawn.texts) {
            // Keeps the pieces of the first sheet row: 447 is the sheet's left edge, and y runs
            // from that row to the next. The limits come from the French layout, so the English
            // text must fit the same two rows.
            if (t.x != 447 || t.y < page.sheet[0].y || t.y >= page.sheet[1].y) continue;
            EXPECT_LE(t.x + t.w, 608) << lang << ": inside the panel: " << t.text;
            // Wrapping drops the space at the break, so the pieces are joined with one to compare
            // the whole sentence.
            whole += (whole.empty() ? "" : " ") + t.text;
        }
        EXPECT_EQ(whole, std::string(lang) == "fr" ? "1' But " + goal : "1' Goal M. Maillard (assist: M. Daniel)")
            << lang;
    }
    // Paths that do not exist leave no catalogue loaded, so later tests read French again.
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(ArticlePageTest, SidePanelRowsMoveForTheShootoutAndTheCrowdAndStopAboveTheRatings) {
    g_post.homeScore = g_post.awayScore = 1;
    g_post.homePens = 5;
    g_post.awayPens = 4;
    // Thirty cards, at minutes 1, 4 and so on up to 88, are more than the panel can hold.
    for (int i = 0; i < 30; ++i) event(1 + 3 * i, MEvKind::Yellow, "Roux");
    Team& h = g_world.teams[home];
    // An initialised stadium makes the crowd row appear, and the sheet starts 11 pixels lower than
    // without it: ruleY + 15 instead of ruleY + 4.
    h.stadiumInfo.initialised = 1;
    h.stadiumInfo.lastAttendance = 30000;   // another match's crowd: the record's figure is printed
    g_post.attendance = 8641;

    const ArticlePage page = articlePage();
    EXPECT_EQ(page.score, "OLT  1 - 1  RCE");
    EXPECT_EQ(page.shootout, "(5 - 4 aux t.a.b.)");
    EXPECT_EQ(page.ruleY, page.h + 46);
    EXPECT_EQ(page.crowd, "Spectateurs : 8\u00A0641") << "the match's own crowd";
    ASSERT_FALSE(page.sheet.empty());
    EXPECT_EQ(page.sheet[0].y, page.ruleY + 15);
    // The two bounds pin the last row to a y of 263 to 273: it ends by 283, and one more row of 11
    // would not.
    EXPECT_LE(page.sheet.back().y + 10, 283) << "the last row ends above the ratings' rule";
    EXPECT_GT(page.sheet.back().y + 21, 283) << "rows go down to the ratings' rule";
    EXPECT_EQ(page.caption, "Photo : duel au Stade du Test.");
    h.stadium.clear();
    EXPECT_EQ(articlePage().caption, "Photo : duel à l'Olympique Test.")
        << "the club's name without a stadium, with its article";
}

TEST_F(ArticlePageTest, DropCapOnlyOnAnAsciiFirstLetter) {
    EXPECT_TRUE(articlePage().dropCap);
    // É takes two bytes in UTF-8, so a drop cap made from the first byte would split the letter.
    g_article[0] = "Écrasante victoire d'Olympique Test.";
    EXPECT_FALSE(articlePage().dropCap);
    g_article.clear();
    EXPECT_FALSE(articlePage().dropCap) << "no text";
}

TEST_F(ArticlePageTest, DateLineAndIssueNumberFollowTheCareersCalendar) {
    g_careerActive = true;
    g_career.year = 2026;
    g_career.season.year = 2026;
    // Dates count in weeks from the season's start in early August. Five weeks before it is still
    // June; 21.8 weeks, about 152 days after it, falls in January of the next year.
    const struct {
        double weeks;
        const char* date;
    } cases[] = {{-5, "juin 2026"}, {-2, "juillet 2026"}, {10.5, "Octobre 2026"}, {21.8, "Janvier 2027"}};
    for (const auto& c : cases) {
        g_career.season.date = c.weeks;
        EXPECT_EQ(articlePage().dateLine, std::string("Quotidien sportif - ") + c.date) << c.weeks;
    }
    g_career.season.date = 10.5;
    EXPECT_EQ(articlePage().issue, "N° 22099  -  1,50");
    // The season's date is still 10.5 here, yet the page shows August and number 20000: without an
    // active career the calendar is ignored.
    g_careerActive = false;
    EXPECT_EQ(articlePage().issue, "N° 20000  -  1,50") << "outside a career";
    EXPECT_EQ(articlePage().dateLine, "Quotidien sportif - Août 2026") << "week 0 outside a career";
}

TEST_F(ArticlePageTest, ThePreviewUsesTheWholeWidthBalancesItsColumnsAndShowsTheTrophyWhenThereIsRoom) {
    g_articleNoMatch = g_articleBack = true;
    g_articleTitle = "Saison 2026-27 : c'est reparti !";
    g_article = {"La nouvelle saison est lancée. Olympique Test évoluera en Ligue 1.",
                 "Aucun club français n'est engagé en coupe d'Europe cette saison.",
                 "Les favoris de la Ligue 1 : A, B et C."};
    // With no match there is no photo and no side panel, so the text starts 6 pixels below the
    // heading and the columns widen from 202 to 287.
    const ArticlePage page = articlePage();
    EXPECT_FALSE(page.match);
    EXPECT_EQ(page.photoY, -1);
    EXPECT_TRUE(page.sheet.empty());
    EXPECT_EQ(page.columnWidth, 287);
    EXPECT_EQ(page.top, page.h + 6);
    // The line count is halved and rounded up: 7 lines make 4 rows, with 4 lines on the left and 3
    // on the right. The trophy goes directly below those rows.
    EXPECT_EQ(page.rows, (page.lineCount + 1) / 2);
    EXPECT_EQ(page.trophyY, page.top + page.rows * 11);
    // 297 is the column's 287 plus the gap of 10.
    EXPECT_EQ(page.body.back().x, 28 + 297) << "the second column holds the rest";

    // Repeating the three paragraphs fills both columns down to 330; the trophy then has no room
    // and its y becomes -1.
    for (int i = 0; i < 20; ++i) g_article.push_back(g_article[i % 3]);
    const ArticlePage full = articlePage();
    EXPECT_EQ(full.rows, (330 - full.top) / 11);
    EXPECT_EQ(full.trophyY, -1);
}

TEST_F(ArticlePageTest, PixelsOfAReportAndOfThePreview) {
    event(12, MEvKind::Goal, "Martin");
    event(50, MEvKind::Red, "Roux");
    // Taken from the same globals that draw() uses next, so its coordinates fit the picture.
    const ArticlePage page = articlePage();
    draw();
    save("article_layout_report");
    EXPECT_COLOR(at(2, 2), TABLE);
    EXPECT_COLOR(at(300, 34), INK) << "the masthead's rule";
    ASSERT_TRUE(page.dropCap);
    EXPECT_COLOR(at(28, page.top - 1), INK) << "the drop cap's square";
    EXPECT_GT(count(28, page.top - 1, 40, page.top + 11, PAPER), 0) << "its letter in paper colour";
    EXPECT_COLOR(at(609, 250), PAPER_PANEL);
    int lit = 0, unlit = 0;
    // Samples one pixel in each of the five squares, 8 pixels apart, on the first rating's row.
    // The sum of 5 below catches a square drawn in neither colour.
    for (int k = 0; k < 5; ++k) {
        lit += sameColor(at(571 + 8 * k, 302), INK);
        unlit += sameColor(at(571 + 8 * k, 302), UNLIT);
    }
    ASSERT_EQ(page.ratings.size(), 1u);
    EXPECT_EQ(lit, page.ratings[0].lit);
    EXPECT_EQ(lit + unlit, 5);
    // Row 1 of the sheet is Roux's red card, after Martin's goal.
    EXPECT_GT(count(448, page.sheet[1].y, 607, page.sheet[1].y + 10, SENT_OFF), 0)
        << "the sending-off in red";

    g_articleNoMatch = g_articleBack = true;
    g_article = {"La nouvelle saison est lancée.", "Les favoris de la Ligue 1 : A, B et C."};
    const ArticlePage preview = articlePage();
    // Without a trophy the y would be -1 and the gold sample would hit the heading.
    ASSERT_GE(preview.trophyY, 0);
    draw();
    save("article_layout_preview");
    EXPECT_COLOR(at(390, preview.trophyY + 30), CUP_GOLD);
    // The area, some 800 pixels, lies where a report has its side panel; a few pixels may differ
    // from plain paper.
    EXPECT_GT(count(480, 240, 520, 260, PAPER), 780) << "no side panel";
}

// The photo dresses each side in the kit it wore: a match played on the pitch
// keeps its kits in the record; for one not played there the home side wears
// its home kit and the away side its own unless it clashes.
TEST_F(ArticlePageTest, ThePhotoShowsTheKitsTheSidesWore) {
    constexpr int32_t GREEN_SHIRT = 0x20A040, RED_SHIRT = 0xD02020, BLUE_SHIRT = 0x1040C0;
    struct Case {
        const char* what;
        bool played;
        int32_t awayHome;     // the away side's home shirt
        int32_t worn;         // the shirt it wore on the pitch
        int32_t shown;
    };
    // The clashing shirt 0x1848C8 differs from the home blue 0x1040C0 by just 8 in each channel,
    // so the away side changes to kits[1], the red set in SetUp().
    const Case cases[] = {
        {"played in its home kit", true, GREEN_SHIRT, GREEN_SHIRT, GREEN_SHIRT},
        {"played in a chosen third kit", true, GREEN_SHIRT, 0xF0C000, 0xF0C000},
        {"not played: its home kit", false, GREEN_SHIRT, 0, GREEN_SHIRT},
        {"not played: a clash, its change kit", false, 0x1848C8, 0, RED_SHIRT},
    };
    for (const Case& c : cases) {
        g_world.teams[away].kits[0] = Kit{c.awayHome, 0, 0xFFFFFF, c.awayHome, 0};
        // The record's kits are filled in even for a match not played, so those cases also show
        // that they are ignored while kitsWorn is false.
        g_post.kitsWorn = c.played;
        g_post.kits[0] = g_world.teams[home].kits[0];
        g_post.kits[1] = Kit{c.worn, 0, 0xFFFFFF, c.worn, 0};
        const ArticlePage page = articlePage();
        ASSERT_GE(page.photoY, 0);
        draw();
        // Pixels of a shirt colour under the photo's sepia veil (120, 100, 60 at 55 of 255).
        auto inPhoto = [&](int32_t rgb) {
            // Blends a channel with the veil at 55 of 255. The green shirt 32, 160, 64 becomes 50,
            // 147, 63.
            auto veiled = [](int ch, int tint) { return (ch * 200 + tint * 55) / 255; };
            const int r = veiled((rgb >> 16) & 255, 120), g = veiled((rgb >> 8) & 255, 100), b = veiled(rgb & 255, 60);
            int n = 0;
            for (int y = page.photoY; y < page.photoY + 70; ++y)
                for (int x = 28; x < 442; ++x) {
                    const Color px = at(x, y);
                    // The margin of 3 per channel absorbs rounding in the drawn blend.
                    n += std::abs(px.r - r) <= 3 && std::abs(px.g - g) <= 3 && std::abs(px.b - b) <= 3;
                }
            return n;
        };
        EXPECT_GT(inPhoto(c.shown), 0) << c.what;
        // The other away shirts must leave no pixel; blue is not in the list because the home side
        // wears it.
        for (int32_t other : {GREEN_SHIRT, RED_SHIRT, 0xF0C000})
            if (other != c.shown) { EXPECT_EQ(inPhoto(other), 0) << c.what; }
        EXPECT_GT(inPhoto(BLUE_SHIRT), 0) << c.what << ": the home side in its home kit";
    }
}

TEST_F(ArticlePageTest, LeavingAReportGoesToThePostMatchPagesAndThePreviewToTheHub) {
    const struct {
        bool preview;
        int screen;
    } routes[] = {{false, SCR_POST}, {true, SCR_HUB}};
    for (const auto& r : routes)
        for (int input = 0; input < 4; ++input) {
            // The flags and the screen are set again on every pass, because leaving the page
            // clears the flags and changes the screen.
            SCOPED_TRACE(testing::Message() << "preview " << r.preview << ", input " << input);
            g_articleNoMatch = g_articleBack = r.preview;
            g_screen = SCR_ARTICLE;
            nextFrame();
            IN = MenuInput{};
            screenArticle();
            EXPECT_EQ(g_screen, SCR_ARTICLE) << "the page stays without input";
            // Exactly one of the four inputs is on in each pass, so every one must leave the page
            // by itself.
            IN.ok = input == 0;
            IN.back = input == 1;
            IN.enter = input == 2;
            IN.click = input == 3;
            screenArticle();
            EXPECT_EQ(g_screen, r.screen);
            // A flag left set would turn the next match report into a preview.
            EXPECT_FALSE(g_articleBack);
            EXPECT_FALSE(g_articleNoMatch);
        }
}

}  // namespace
