// The finance screen and the president's answers to the two requests, through
// the shell's frame on a hand-made club career: the answers by confidence and
// budget, the share of top-ups granted over many seeds, the limit of two
// requests, the layout's moving lines and the return to the club menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/club_screens/finance.h"
#include "club/manager.h"
#include "club/money.h"
#include "render/text.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "world/rng.h"

namespace {

// Puts a club career on the finance screen and checks the two requests to the president, both by
// calling askTopUp and askForTime directly and by clicking on drawn frames. The state is global
// (g_career, g_rng, g_screen, g_toast), so openFinance rebuilds the career for each case. A test
// changes the generator or the optional lines only after that call, and reads its "before" values
// just ahead of the action it measures.
class Finance : public HubTest {
protected:
    // Copied when the fixture is constructed, before any test body reseeds g_rng, so that TearDown
    // can hand the next test the generator it would have had.
    Rng savedRng = g_rng;

    void TearDown() override {
        // Runs after every test, including those that never start the text capture, so a test that
        // stops early on a fatal assertion cannot leave it on.
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_rng = savedRng;
        HubTest::TearDown();
    }
    // A managed club career on the finance screen; the pyramid's key decides
    // whether the financial-control rules apply.
    void openFinance(int confidence = 60, int64_t budget = 1000) {
        makeCareer();
        g_career.mode = MODE_CLUB;
        ManagerState& m = g_career.manager;
        m.managerMode = 1;
        m.presidentConfidence = confidence;
        // Zeroed on every call because only two requests are allowed: a loop over cases would
        // otherwise be refused from its third case on.
        m.presidentRequests = 0;
        m.budget = budget;
        // The base of the expected cash: a granted 123 leaves 623, a refusal leaves 500.
        m.cash = 500;
        m.tvRights = 0;
        m.dncgWarnings = 0;
        g_screen = SCR_FINANCE;
        frame();
    }
    // A generator state whose next uniform draw is below (or not below) p,
    // taken between 0.05 and 0.95.
    static Rng drawing(bool below, float p) {
        // Keeps the search finite: confidence 3 gives -0.52 + 0.4 = -0.12, and no draw would fall
        // below that. Clamped to 0.05, some seed soon does.
        p = std::clamp(p, 0.05f, 0.95f);
        for (uint64_t seed = 1;; ++seed) {
            Rng probe(seed);
            if ((probe.uniform() < p) == below) return Rng(seed);
        }
    }
};

// The first two cases are given a lucky generator on purpose, so their refusal can only come from
// the confidence being below 55. Budget 95 has a tenth of 9, which the floor lifts to 10. A grant
// costs 8 points of confidence (100 to 92) and a refusal 4 (55 to 51), never going below 0.
TEST_F(Finance, TopUpAnswersFollowConfidenceAndBudget) {
    struct Case {
        int confidence;
        int64_t budget;
        bool lucky;  // the draw falls below the chance
        bool granted;
        int64_t gain;
        int confidenceAfter;
        bool draws;
    } cases[] = {
        {54, 1000, true, false, 0, 50, false},   // below 55: refused without a draw
        {3, 1000, true, false, 0, 0, false},     // the confidence stops at 0
        {100, 95, true, true, 10, 92, true},     // the floor of 10 k EUR
        {100, 1230, true, true, 123, 92, true},  // a tenth of the budget
        {55, 1230, false, false, 0, 51, true},   // an unlucky draw
        {55, 1230, true, true, 123, 47, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "confidence " << c.confidence << " budget " << c.budget);
        openFinance(c.confidence, c.budget);
        // The chance is 0.40 at confidence 55 and rises by 0.01 a point, up to 0.85 at 100. This
        // must match the rule in askTopUp, or the seed found may fall on the other side of the
        // real chance.
        g_rng = drawing(c.lucky, (float)(c.confidence - 55) / 100.0f + 0.4f);
        const Rng before = g_rng;
        const size_t news = g_career.season.news.size();
        askTopUp();
        const ManagerState& m = g_career.manager;
        EXPECT_EQ(m.presidentRequests, 1);
        EXPECT_EQ(m.cash, 500 + c.gain);
        EXPECT_EQ(m.presidentConfidence, c.confidenceAfter);
        // An unchanged state proves that no number was drawn, so a refusal below 55 leaves later
        // random events as they were.
        EXPECT_EQ(g_rng.state != before.state, c.draws) << "one draw from 55 on, none below";
        EXPECT_FLOAT_EQ(g_toastT, 2.5f);
        ASSERT_EQ(g_career.season.news.size(), news + 1);
        if (c.granted) {
            EXPECT_EQ(g_toast, "Accordé : +" + money(c.gain) + " (confiance -8 %)");
            EXPECT_EQ(g_career.season.news.back(),
                      "Le président accepte une rallonge de " + money(c.gain) + " pour renforcer l'équipe.");
        } else {
            EXPECT_EQ(g_toast, "Refusé par le président (confiance -4 %)");
            EXPECT_EQ(g_career.season.news.back(),
                      "Le président refuse d'augmenter le budget : « Gagnez d'abord des matchs ! »");
        }
    }
}

TEST_F(Finance, TopUpsAreGrantedAtTheirChanceOverManySeeds) {
    struct Case {
        int confidence;
        double chance;
    } cases[] = {{100, 0.85}, {65, 0.50}, {55, 0.40}};
    for (const Case& c : cases) {
        openFinance(c.confidence);
        int granted = 0;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            g_rng = Rng(seed * 7919);
            // Both values are put back before each try, since every answer lowers the confidence,
            // and with it the chance, and uses up a request. The cash is left to grow, which is
            // why each try compares it with its own earlier value.
            g_career.manager.presidentConfidence = c.confidence;
            g_career.manager.presidentRequests = 0;
            const int64_t cash = g_career.manager.cash;
            askTopUp();
            granted += g_career.manager.cash > cash;
        }
        // The seeds are fixed, so the share is the same on every run; the tolerance allows 30
        // grants in 1000 either way.
        EXPECT_NEAR(granted / 1000.0, c.chance, 0.03) << "confidence " << c.confidence;
    }
}

// The limit is at 45: a president at 45 or more gives nothing, yet the request still counts. At 44
// the confidence rises to 54.
TEST_F(Finance, TimeRequestsReassureOnlyAWorriedPresident) {
    struct Case {
        int confidence, after;
        const char* toast;
        bool news;
    } cases[] = {
        {45, 45, "Le président n'a aucune inquiétude pour l'instant", false},
        {44, 54, "Le président vous renouvelle sa confiance (+10 %)", true},
        {0, 10, "Le président vous renouvelle sa confiance (+10 %)", true},
    };
    for (const Case& c : cases) {
        openFinance(c.confidence);
        const Rng before = g_rng;
        const size_t news = g_career.season.news.size();
        askForTime();
        EXPECT_EQ(g_career.manager.presidentConfidence, c.after) << c.confidence;
        EXPECT_EQ(g_career.manager.presidentRequests, 1);
        EXPECT_EQ(g_toast, c.toast);
        EXPECT_EQ(g_rng.state, before.state);
        EXPECT_EQ(g_career.season.news.size(), news + (c.news ? 1 : 0));
        if (c.news) { EXPECT_EQ(g_career.season.news.back(), "Le président vous accorde du temps : « Je crois en votre projet. »"); }
    }
}

// The buttons move with the television line and the financial-control line:
// a click on a button's top row makes a request, one pixel above does not.
TEST_F(Finance, RequestButtonsFollowTheOptionalLines) {
    struct Case {
        int64_t tv;
        int warnings;
        const char* key;
        int y;
    } cases[] = {
        {0, 0, "FRA", 296},
        {0, 1, "ENG", 296},  // warnings shown only under the financial control
        {800, 0, "FRA", 310},
        {0, 2, "FRA", 310},
        {800, 1, "FRA", 324},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tv " << c.tv << " warnings " << c.warnings << " " << c.key);
        openFinance(45);
        g_career.pyramids[0].key = c.key;
        g_career.manager.tvRights = c.tv;
        g_career.manager.dncgWarnings = c.warnings;
        // A button covers 15 rows, so offsets 0 and 14 are its first and last rows, while -1 and
        // 15 fall just outside.
        for (int dy : {-1, 0, 14, 15}) {
            const int before = g_career.manager.presidentRequests;
            clickAt(540, (float)(c.y + dy));
            EXPECT_EQ(g_career.manager.presidentRequests - before, dy == 0 || dy == 14) << "y " << c.y + dy;
            g_career.manager.presidentRequests = 0;
        }
        EXPECT_EQ(g_screen, SCR_FINANCE);
        frame();
        save(c.tv && c.warnings ? "finance_both_lines" : c.tv ? "finance_tv_line" : "finance_plain");
    }
}

TEST_F(Finance, TwoRequestsASeasonThenBothButtonsAreDisabled) {
    openFinance(30);
    struct Step {
        int x;  // the button clicked
        const char* line;
    } steps[] = {
        {380, "Demandes au président (1 restante cette saison) :"},
        {540, "Demandes au président (0 restante cette saison) :"},
        {380, "Demandes au président (0 restante cette saison) :"},  // refused: nothing changes
    };
    ASSERT_NO_FATAL_FAILURE(drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini")));
    frame();
    EXPECT_TRUE(drawn_texts::drawn("Demandes au président (2 restantes cette saison) :"));
    int requests = 0;
    for (const Step& s : steps) {
        const int confidence = g_career.manager.presidentConfidence;
        clickAt((float)s.x, 300);
        requests = std::min(requests + 1, 2);
        EXPECT_EQ(g_career.manager.presidentRequests, requests);
        // Only the third step meets this condition: the first click at 380 brings the count to 1,
        // not 2.
        if (requests == 2 && s.x == 380) { EXPECT_EQ(g_career.manager.presidentConfidence, confidence); }
        drawn_texts::again();
        frame();
        EXPECT_TRUE(drawn_texts::drawn(s.line)) << s.line;
    }
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    // Three seconds outlast the 2.5 given to an answer's toast, so it cannot add its own pixels to
    // the counts below.
    frame(3.0f);  // the toast gone
    for (int x : {300, 466}) {
        EXPECT_GT(count(x, 296, x + 150, 311, C_DIM), 0) << "a disabled button's label, x " << x;
        EXPECT_EQ(count(x, 296, x + 150, 311, C_TXT), 0) << x;
    }
    save("finance_no_request_left");
}

TEST_F(Finance, BackGoesToTheClubMenuAndNoClubGoesToTheHub) {
    openFinance();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);

    // -1 is no career mode: it marks the case that keeps MODE_CLUB but has no user team.
    for (int mode : {(int)MODE_NATIONAL, -1}) {
        openFinance();
        if (mode >= 0) g_career.mode = mode;
        else g_career.userTeam = -1;
        const int stamp = g_lvlStampCounter;
        frame();
        EXPECT_EQ(g_screen, SCR_HUB) << mode;
        EXPECT_EQ(g_lvlStampCounter, stamp + 1) << mode;
        // Called directly although the screen has already changed, to show that the requests
        // themselves refuse to run without a club.
        askTopUp();
        askForTime();
        EXPECT_EQ(g_career.manager.presidentRequests, 0) << "no request without a user club";
    }
}

}  // namespace
