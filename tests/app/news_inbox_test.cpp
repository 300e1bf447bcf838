// The career inbox: the category and tabs of a news line, the card's
// headline and body, the read marks shared by equal lines and kept to the
// latest ones, and the list and message views driven through the shell's
// frame. Pictures: build/test-output/news_list.png, news_message.png,
// news_drop_cap.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/hub_checks.h"
#include "app/confirm.h"
#include "app/media/news_inbox.h"
#include "platform/localization.h"
#include "render/layout_record.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "tests/support/tree_paths.h"
#include "world/text.h"

namespace {

// Checks the career inbox at two levels: plain calls that classify a line or lay out its card, and
// injected keys and clicks whose effect is read back from the inbox globals. The news lines sit in
// g_career.season.news with the newest last; g_newsOpen is an index into that vector, or -1 for
// the list, while g_newsLW.sel counts rows of the current tab. Read marks are kept apart from the
// lines, as text in g_career.newsRead. Tests that need a drawn inbox go through open(), the others
// call makeCareer() alone.
class NewsInbox : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        reset();
    }
    void TearDown() override {
        reset();
        HubTest::TearDown();
    }
    // Run both before and after each test, because these globals outlive the fixture: a tab or an
    // open message left by one test would change what the next one draws and which keys it answers
    // to.
    static void reset() {
        g_newsFilter = 0;
        g_newsLW = ListW{};
        g_newsOpen = -1;
        forgetNewsIndex();
    }
    // The inbox of a career whose user club is "Club 0" ("C0"), holding `news`.
    void open(const std::vector<std::string>& news) {
        // The career comes first, since the news and read marks belong to it. Clearing the marks
        // makes each line start unread, even when a test calls open() several times, and the
        // closing frame lets the screen run once before keys arrive.
        makeCareer();
        g_career.season.news = news;
        g_career.newsRead.clear();
        g_screen = SCR_NEWS;
        frame();
    }
};

TEST_F(NewsInbox, CategoriesAndTabsOfALine) {
    makeCareer();
    struct Case {
        const char* line;
        const char* label;
        std::vector<int> tabs;  // besides "Tout"
    };
    // Pairs of rows pin the rules down. Naming "Club 0" or "C0", or starting with "[Votre club]",
    // adds tab 1 to a line's own tab. "Prime" files under finances when it starts the line with a
    // capital, but neither "La Prime" in mid-line nor a lower-case "prime" does.
    const Case cases[] = {
        {"[U19] Club 3 - Club 0 : 1-2", "JEUNES", {1, 3}},
        {"[Réserve] Victoire à l'extérieur", "JEUNES", {3}},
        {"Finale de la Coupe Tolmière ce samedi", "JEUNES", {3}},
        {"Presse : Brest s'impose", "PRESSE", {7}},
        {"Presse : Club 0 s'impose", "PRESSE", {1, 7}},
        {"Le tirage de la Ligue des champions a eu lieu", "EUROPE", {2}},
        {"Nice et Lens qualifiés pour la Ligue Europa", "EUROPE", {2}},
        {"Tirage de la Ligue Conférence effectué", "EUROPE", {2}},
        {"Prime de victoire versée aux joueurs", "FINANCES", {1, 5}},
        {"Les joueurs réclament La Prime de match", "INFO", {7}},
        {"Recette du dernier match : 250 k EUR", "FINANCES", {1, 5}},
        {"Objectif atteint", "PRÉSIDENT", {1, 6}},
        {"Dupont rejoint Club 2", "MERCATO", {4}},
        {"Martin est blessé pour trois semaines", "EFFECTIF", {7}},
        {"Le centre de formation ouvre ses portes", "EFFECTIF", {7}},
        {"[Votre club] Nouvelle tribune inaugurée", "INFO", {1, 7}},
        {"Le C0 en tête du classement", "INFO", {1, 7}},
        {"prime de match, budget serré", "INFO", {7}},
    };
    for (const Case& c : cases) {
        std::string label;
        Color colour{};
        newsCategory(c.line, label, colour);
        EXPECT_EQ(label, c.label) << c.line;
        // Each line is tried under every tab, so a line that shows up where it should not fails as
        // surely as one that is missing. Tab 0 takes all lines, which is why the table leaves it
        // out.
        for (int f = 0; f < NEWS_FILTER_COUNT; ++f) {
            bool want = f == 0;
            for (int t : c.tabs) want = want || t == f;
            EXPECT_EQ(newsMatch(c.line, f), want) << c.line << " under tab " << NEWS_FILTERS[f];
        }
    }
    std::string label;
    Color colour{};
    newsCategory("Objectif atteint", label, colour);
    EXPECT_EQ(colour.r, 255);
    EXPECT_EQ(colour.g, 210);
    EXPECT_STREQ(newsSender("PRESSE"), "Revue de presse");
    EXPECT_STREQ(newsSender("JEUNES"), "Secrétariat du club");
    EXPECT_STREQ(newsSender("EFFECTIF"), "Staff médical et sportif");

    // A club without a name is not named by every line.
    g_world.teams[clubs[0]].name.clear();
    g_world.teams[clubs[0]].shortName.clear();
    // An empty string is found in any text, so a plain search for the cleared names would put
    // every line under the club's tab.
    EXPECT_FALSE(newsMatch("Le tirage a eu lieu", 1));
    // The "[Votre club]" prefix marks the line on its own, with no name to look for.
    EXPECT_TRUE(newsMatch("[Votre club] Le tirage a eu lieu", 1));
}

TEST_F(NewsInbox, MarketLinesBeforeFinanceLines) {
    // Lines as the club's steps write them: the market's carry fees in euros
    // and still file under "MERCATO"; finance lines that speak of recruiting
    // stay under "FINANCES".
    makeCareer();
    // The last rows fix the order between categories: a press line about recruiting stays with the
    // press, and TV rights go to Europe once the line names the Ligue des champions, though other
    // TV rights are finance.
    struct Case {
        const char* line;
        const char* label;
    } cases[] = {
        {"Mercato : Paul Durand rejoint Club 0 (Club 2, 1,2 M EUR, contrat de 3 ans, 300 k EUR / an, prime à la "
         "signature 90 k EUR).",
         "MERCATO"},
        {"Mercato : Paul Durand rejoint Club 0 (joueur libre, contrat de 2 ans, 40 k EUR / an).", "MERCATO"},
        {"Mercato : Paul Durand part pour Club 2 (800 k EUR).", "MERCATO"},
        {"Mercato : Paul Durand est prêté à US Sarre-Union pour la saison (temps de jeu).", "MERCATO"},
        {"Mercato : Paul Durand est prêté par Club 2 jusqu'à la fin de la saison (salaire partagé).", "MERCATO"},
        {"Offre de transfert : Club 2 propose 1,5 M EUR pour Paul Durand (Gestion du club > Offres reçues).",
         "MERCATO"},
        {"Rush du mercato : Paul Durand (Club 2 -> Club 3, 2,3 M EUR).", "MERCATO"},
        {"Mercato : Paul Durand (Club 2 -> Club 3, 2,3 M EUR)", "MERCATO"},
        {"LE JOURNAL DU MERCATO : clôture du mercato d'hiver. Plus aucun transfert avant l'été.", "MERCATO"},
        {"Joueur joker : Paul Durand signe hors mercato.", "MERCATO"},
        {"Paul Durand arrive en fin de contrat et quitte le club (joueur libre).", "MERCATO"},
        {"Paul Durand est mécontent de sa baisse de salaire et demande à être transféré.", "MERCATO"},
        {"DNCG : masse salariale encadrée à 8,5 M EUR par an pour la saison (club sous surveillance : "
         "recrutements payants interdits).",
         "FINANCES"},
        {"Le président accepte une rallonge de 500 k EUR pour renforcer l'équipe.", "FINANCES"},
        {"[Direction sportive] Réunion président : objectif maintien, pouvoir moyen ; budget sportif 1,5 M EUR.",
         "FINANCES"},
        {"Prime de classement (3e) : 500 k EUR. Budget : 2 M EUR.", "FINANCES"},
        {"Droits TV (part fixe de la saison) : 3 M EUR.", "FINANCES"},
        {"Presse : Club 0 recrute un attaquant", "PRESSE"},
        {"Droits TV de la Ligue des champions (market pool FRA : 12 M EUR).", "EUROPE"},
    };
    for (const Case& c : cases) {
        std::string label;
        Color colour{};
        newsCategory(c.line, label, colour);
        EXPECT_EQ(label, c.label) << c.line;
        // The equality works both ways: market lines must appear under tab 4 and all the other
        // lines here must stay out of it.
        EXPECT_EQ(newsMatch(c.line, 4), std::string(c.label) == "MERCATO") << c.line << " under \"Mercato\"";
    }
}

TEST_F(NewsInbox, TheCardSplitsHeadlineAndBody) {
    makeCareer();
    // The two sides of the headline limit. With 59 letters the " : " starts at byte 59 and still
    // splits the line; with 60 it starts at byte 60, too late, and the line stays whole.
    const std::string at59 = std::string(59, 'a') + " : suite";
    const std::string at60 = std::string(60, 'a') + " : suite";
    const std::string longBody =
        "Le public a salué la performance de son équipe, portée par un milieu de terrain inspiré et une défense solide.";
    struct Case {
        std::string line;
        std::vector<std::string> headline;
        int headSize;
        std::string body0;   // first body line, "" none
        std::string dropCap;
    };
    // A drop cap needs a long body, so "Brest s'impose" gets none. It also needs a single-byte
    // first letter: the same long body starting with "É", two bytes in UTF-8, is laid out without
    // one.
    const Case cases[] = {
        {"Presse : Brest s'impose", {"Presse"}, 20, "Brest s'impose", ""},
        {"[Votre club] Presse : Brest s'impose", {"Presse"}, 20, "Brest s'impose", ""},
        {"Stade plein. Les supporters ont chanté", {"Stade plein."}, 20, "Les supporters ont chanté", ""},
        {at59, {std::string(59, 'a')}, 20, "suite", ""},
        {"Info : " + longBody, {"Info"}, 20, "", "L"},
        {"Info : É" + longBody.substr(1), {"Info"}, 20, "", ""},
    };
    for (const Case& c : cases) {
        const NewsCard card = newsCard(520, 254, c.line);
        if (!c.headline.empty()) {
            ASSERT_EQ(card.headline.size(), c.headline.size()) << c.line;
            for (size_t i = 0; i < c.headline.size(); ++i) EXPECT_EQ(card.headline[i].text, c.headline[i]);
        }
        EXPECT_EQ(card.headSize, c.headSize) << c.line;
        EXPECT_EQ(card.dropCap, c.dropCap) << c.line;
        ASSERT_FALSE(card.body.empty()) << c.line;
        // An empty body0 skips this comparison; the body must still have at least one line.
        if (!c.body0.empty()) { EXPECT_EQ(card.body[0].text, c.body0) << c.line; }
        // Beside a cap the text starts at dropCapX, otherwise at the card's margin of 10.
        EXPECT_EQ(card.body[0].x, c.dropCap.empty() ? 10 : card.dropCapX) << c.line;
        if (!c.dropCap.empty()) {
            EXPECT_GE(card.dropCapX, 10 + textWidthVerbatim(c.dropCap, NEWS_DROP_CAP_SIZE) + 2) << "clear of the cap";
        }
        EXPECT_EQ(card.body[0].y, card.ruleY + 7) << c.line;
    }
    // The drop cap's two lines beside it, the others under it.
    const NewsCard capped = newsCard(520, 254, "Info : " + longBody + " " + longBody);
    ASSERT_GE(capped.body.size(), 3u);
    // The cap takes the "L" out of the body, so the first line goes on with "e public".
    EXPECT_EQ(capped.body[0].text.substr(0, 5), "e pub");
    EXPECT_EQ(capped.body[1].x, capped.dropCapX);
    EXPECT_EQ(capped.body[2].x, 10);
    // Body lines are 13 apart, so the third sits 2 x 13 = 26 below the first, back at the left
    // margin.
    EXPECT_EQ(capped.body[2].y, capped.body[0].y + 26);
    // Without " : " in the first 60 bytes nor ". ", the whole line is the
    // headline: at size 10 when it takes more than two lines at 20.
    const NewsCard late = newsCard(520, 254, at60);
    EXPECT_TRUE(late.body.empty());
    // The two copies are joined by ". ", but that stop lies past byte 100, too far along to end
    // the headline.
    const NewsCard whole = newsCard(520, 254, longBody + " " + longBody);
    EXPECT_EQ(whole.headSize, 10);
    EXPECT_GT(whole.headline.size(), 2u);
    EXPECT_EQ(whole.headline[1].y - whole.headline[0].y, 13);
    EXPECT_TRUE(whole.body.empty());
    EXPECT_TRUE(whole.dropCap.empty());
    const NewsCard shortHead = newsCard(520, 254, "Presse : Brest s'impose");
    // One headline line at size 20 puts the rule at 85, and so the body's first line at 85 + 7 =
    // 92.
    EXPECT_EQ(shortHead.ruleY, 62 + 22 + 1);

    // The preview holds fewer body lines than the message view; none runs
    // under the card's foot.
    std::string body;
    // Twenty copies give far more text than either card can hold, so both layouts have to cut the
    // body at the foot.
    for (int i = 0; i < 20; ++i) body += longBody + " ";
    const std::string line = "Le nouvel entraîneur en conférence : " + body;
    // The list's preview is 284 wide and the message view 520. The same headline needs two lines
    // in the first and one in the second, which leaves the preview less room for the body although
    // it is 14 taller.
    const NewsCard preview = newsCard(284, 268, line), view = newsCard(520, 254, line);
    EXPECT_EQ(preview.headline.size(), 2u);
    EXPECT_EQ(view.headline.size(), 1u);
    EXPECT_LT(preview.body.size(), view.body.size());
    EXPECT_LT(preview.body.back().y, 268 - 14);
    EXPECT_LT(view.body.back().y, 254 - 14);
}

// The drop cap is drawn: the body's first letter, large, in the cap's dark
// red, in the message view and in the list's preview.
// Picture: build/test-output/news_drop_cap.png.
TEST_F(NewsInbox, TheDropCapIsDrawn) {
    const std::string line =
        "Info : Le mercato s'ouvre demain, et le club a déjà reçu plusieurs offres pour ses jeunes joueurs.";
    // The interface font of the shipped catalogues, French.
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("lang.ini"));
    open({line});
    // Computed after the font is loaded, because dropCapX depends on the measured width of the
    // letter. It must use the same size as the message view, or the pixels below would be looked
    // for in the wrong place.
    const NewsCard card = newsCard(520, 254, line);
    ASSERT_EQ(card.dropCap, "L");
    tap(KEY_ENTER);
    ASSERT_EQ(g_newsOpen, 0);
    frame();
    save("news_drop_cap");
    // The cap's box, beside the body's first two lines.
    const Color cap{120, 30, 30, 255};
    // Counts the pixels within 40 of the cap's colour on each channel, which lets in softened
    // edges. The card's coordinates are relative to its corner, so 60 and 36 move them to the
    // screen.
    int ink = 0;
    for (int y = 36 + card.dropCapY; y < 36 + card.dropCapY + NEWS_DROP_CAP_SIZE; ++y)
        for (int x = 60 + 8; x < 60 + card.dropCapX; ++x) {
            const Color c = at(x, y);
            ink += std::abs(c.r - cap.r) < 40 && std::abs(c.g - cap.g) < 40 && std::abs(c.b - cap.b) < 40;
        }
    EXPECT_GT(ink, 30) << "the letter's stem and foot, two pixels thick";
    // The catalogues and the renderer are not tied to this test, so both are put back; otherwise
    // later tests could measure their text with the font loaded here.
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
    renderShutdown();
}

TEST_F(NewsInbox, ReadMarksAreSharedByEqualLinesAndKeptToTheLatest) {
    open({"Objectif atteint", "Dupont rejoint Club 2", "Objectif atteint"});
    // Unread lines are counted one by one, equal texts included. A mark is stored as text, so
    // marking "Objectif atteint" once settles both copies and takes the count from 3 to 1.
    EXPECT_EQ(newsUnread(), 3);
    newsMarkRead("Objectif atteint");
    newsMarkRead("Objectif atteint");
    EXPECT_EQ(g_career.newsRead, std::vector<std::string>{"Objectif atteint"});
    EXPECT_TRUE(newsIsRead(g_career.season.news[0]));
    EXPECT_TRUE(newsIsRead(g_career.season.news[2]));
    EXPECT_FALSE(newsIsRead(g_career.season.news[1]));
    EXPECT_EQ(newsUnread(), 1);

    // Past 600 read lines the oldest 200 go.
    g_career.newsRead.clear();
    // The 601st mark passes the limit and drops the first 200, leaving 601 - 200 = 401, from
    // "Ligne 200" to "Ligne 600". None of these lines is in the news: marking does not require it.
    for (int i = 0; i < 601; ++i) newsMarkRead(fmt("Ligne %d", i));
    ASSERT_EQ(g_career.newsRead.size(), 401u);
    EXPECT_EQ(g_career.newsRead.front(), "Ligne 200");
    EXPECT_FALSE(newsIsRead("Ligne 199"));
    EXPECT_TRUE(newsIsRead("Ligne 200"));
    newsMarkRead("Ligne 0");
    EXPECT_EQ(g_career.newsRead.back(), "Ligne 0") << "a forgotten line can be read again";
}

TEST_F(NewsInbox, TheTitleCountsUnreadLines) {
    drawn_texts::start(scratch.path + "/zz", scratch.path + "/zz.ini");
    struct Case {
        int read;
        const char* title;
    };
    // French uses the singular for zero as well as for one, so "lus" first appears at two unread
    // lines.
    for (const Case c : {Case{3, "Messages (0 non lu)"}, Case{2, "Messages (1 non lu)"}, Case{1, "Messages (2 non lus)"}}) {
        open({"A un", "B deux", "C trois"});
        for (int i = 0; i < c.read; ++i) newsMarkRead(g_career.season.news[i]);
        drawn_texts::again();
        // open() has already drawn a frame with three unread lines; the title is checked on a new
        // frame drawn after the marks.
        frame();
        EXPECT_TRUE(drawn_texts::g_drawn.count(c.title)) << c.title;
    }
    drawn_texts::stop(scratch.path + "/none", scratch.path + "/none.ini");
}

TEST_F(NewsInbox, TabsListTheNewestFirst) {
    open({"Dupont rejoint Club 2", "Objectif atteint", "Martin quitte Club 0", "Presse : Club 3 s'impose"});
    // The values are indices into the news, highest first. Tab 4 keeps only the two transfer
    // lines, 2 and 0.
    EXPECT_EQ(newsShown(0), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(newsShown(4), (std::vector<int>{2, 0}));
    tap(KEY_RIGHT);
    EXPECT_EQ(g_newsFilter, 1);
    tap(KEY_TAB);
    EXPECT_EQ(g_newsFilter, 2);
    // From tab 2 the three presses go to 1, 0 and then round to 7, the last tab.
    tap(KEY_LEFT);
    tap(KEY_LEFT);
    tap(KEY_LEFT);
    EXPECT_EQ(g_newsFilter, 7) << "Left wraps round";
    // A selection other than 0 is forced here, so that the reset made by the tab change can be
    // seen.
    g_newsLW.sel = 1;
    tap(KEY_TAB);
    EXPECT_EQ(g_newsFilter, 0);
    EXPECT_EQ(g_newsLW.sel, 0) << "a new tab starts at its top";
    tap(KEY_DOWN);
    frame();
    save("news_list");
    // Opening the second newest marks it read; Left goes to newer lines,
    // Right to older ones, and stops at both ends.
    tap(KEY_ENTER);
    // Row 1 of "Tout" is the line at index 2, since the rows run 3, 2, 1, 0.
    ASSERT_EQ(g_newsOpen, 2);
    EXPECT_TRUE(newsIsRead("Martin quitte Club 0"));
    frame();
    save("news_message");
    tap(KEY_LEFT);
    EXPECT_EQ(g_newsOpen, 3);
    tap(KEY_LEFT);
    EXPECT_EQ(g_newsOpen, 3) << "the newest stays";
    for (int i = 0; i < 3; ++i) tap(KEY_RIGHT);
    EXPECT_EQ(g_newsOpen, 0);
    tap(KEY_RIGHT);
    EXPECT_EQ(g_newsOpen, 0) << "index 0 stays";
    // Deleting the open message removes index 0, "Dupont rejoint Club 2", and closes the view. The
    // later lines move down by one, and Escape then leaves the list for the hub.
    tap(KEY_DELETE);
    EXPECT_EQ(g_newsOpen, -1);
    EXPECT_EQ(g_career.season.news.size(), 3u);
    EXPECT_EQ(g_career.season.news[0], "Objectif atteint");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

// The message's sender line lies above the buttons, clear of their edges, for
// every kind of sender.
TEST_F(NewsInbox, TheSenderLineStaysClearOfTheButtons) {
    open({"Prime participation à la Ligue des Champions : 2,3 M EUR.", "Dupont rejoint Club 2", "Objectif atteint",
          "Presse : Club 3 s'impose"});
    for (int line = 0; line < 4; ++line) {
        g_newsOpen = line;
        // The recording covers a single frame, and its result is copied before the recording
        // stops.
        layoutStart();
        frame();
        const LayoutFrame drawn = layoutFrame();
        layoutStop();
        int senders = 0;
        for (const LayoutText& t : drawn.texts) {
            senders += t.text.rfind("De : ", 0) == 0;
            for (const LayoutBox& b : drawn.boxes) {
                if (b.kind != LayoutShape::Button) continue;
                // Strict comparisons: a text ending exactly where a button begins does not meet
                // it.
                const bool meet = t.x < b.x + b.w && b.x < t.x + t.w && t.y < b.y + b.h && b.y < t.y + t.h;
                // A button's own label lies inside it and is allowed, with one pixel of slack
                // above and below but none at the sides.
                const bool inside = t.x >= b.x && t.y >= b.y - 1 && t.x + t.w <= b.x + b.w && t.y + t.h <= b.y + b.h + 1;
                EXPECT_TRUE(!meet || inside) << t.text << " across a button's edge";
            }
        }
        EXPECT_EQ(senders, 1) << g_career.season.news[line];
    }
}

TEST_F(NewsInbox, DeletingReadLinesAndEveryLine) {
    open({"Dupont rejoint Club 2", "Objectif atteint", "Martin quitte Club 0"});
    g_newsLW.sel = 2;
    clickAt(496, 329);  // "Effacer lus", nothing read
    EXPECT_EQ(g_career.season.news.size(), 3u);
    // The selection goes back to the top even when no line was removed.
    EXPECT_EQ(g_newsLW.sel, 0);
    newsMarkRead("Objectif atteint");
    clickAt(496, 329);
    // Only the marked line goes; the others keep their order.
    EXPECT_EQ(g_career.season.news, (std::vector<std::string>{"Dupont rejoint Club 2", "Martin quitte Club 0"}));
    // Delete on the selected row: the newest.
    tap(KEY_DELETE);
    EXPECT_EQ(g_career.season.news, std::vector<std::string>{"Dupont rejoint Club 2"});
    clickAt(396, 329);  // "Tout lu"
    EXPECT_TRUE(newsIsRead("Dupont rejoint Club 2"));
    clickAt(590, 329);  // "Tout effacer"
    ASSERT_TRUE(g_confirm.active);
    waitForDialog();
    tap(KEY_ENTER);  // "Non", highlighted first
    frame();
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(g_career.season.news.size(), 1u) << "Non keeps the messages";
    clickAt(590, 329);
    answerFirst();
    EXPECT_TRUE(g_career.season.news.empty());
    // One more frame with no message left: the screen must cope with an empty list and stay open.
    frame();
    EXPECT_EQ(g_screen, SCR_NEWS);
}

}  // namespace
