// The match in English: every caption, board and commentary line a match
// shows comes out of the English catalogue. Whole computer matches are played
// with each new commentary line and banner translated as the renderer
// translates them, and the match scenes are drawn in English; the texts the
// catalogue left in French are listed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/shell.h"
#include "app/test_harness.h"
#include "app/window.h"
#include "platform/localization.h"
#include "tests/app/english_check.h"
#include "tests/app/matchday_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

using namespace english_check;

class MatchInEnglish : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        i18n::init(std::string(ZV_SOURCE_DIR) + "/runtime/locales", scratch.file("language.ini"));
        ASSERT_TRUE(i18n::select("en", false));
        if (g_englishWords.empty()) readEnglishWords();
        learnNames();
        g_french.clear();
        i18n::setMissHook(recordFrench);
    }
    void TearDown() override {
        i18n::setMissHook(nullptr);
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
        unsetenv("VRLX_TEST");
        MatchdayTest::TearDown();
    }
    void expectNothingFrench() {
        std::string list;
        for (const std::string& t : g_french) list += "\n  \"" + t + "\"";
        EXPECT_TRUE(g_french.empty()) << "shown in French in English:" << list;
    }
};

// Plays the set-up to its end, translating every new line as it appears.
void playTranslating(const MatchSetup& s) {
    ASSERT_TRUE(newMatch(s));
    learnNames();
    Match& m = *g_match;
    std::string said, title, sub;
    for (int step = 0; step < 400000 && !m.over; ++step) {
        m.update(1.0f / 60);
        m.cueCount = m.rumbleCount = 0;
        if (m.commentary != said) (void)i18n::text(said = m.commentary);
        if (m.bannerTitle != title) (void)i18n::text(title = m.bannerTitle);
        if (m.bannerSub != sub) (void)i18n::text(sub = m.bannerSub);
    }
    ASSERT_TRUE(m.over);
}

}  // namespace

TEST_F(MatchInEnglish, ComputerMatchesSpeakEnglish) {
    const char* const pairs[][2] = {{"FRA", "ARG"}, {"ENG", "BRA"}, {"ESP", "ITA"}, {"GER", "NED"}};
    int seed = 0;
    for (const auto& pair : pairs) {
        MatchSetup s;
        s.home = nation(pair[0]);
        s.away = nation(pair[1]);
        ASSERT_GE(s.home, 0);
        ASSERT_GE(s.away, 0);
        for (int& c : s.control) c = -1;
        s.halfSeconds = 60;
        s.stadium = "Stade de France";
        s.stageText = "Match amical";
        s.needWinner = seed % 2 == 1;          // extra time, its toss, a shoot-out
        s.weather = seed % 2 == 0 ? 0 : 4;     // a heat break; thunder
        g_rng = Rng(100 + seed++);
        playTranslating(s);
    }
    expectNothingFrench();
}

TEST_F(MatchInEnglish, TheMatchScenesDrawInEnglish) {
    for (const char* scene : {"goaltest", "cardtest", "subtest", "board", "medic", "offside", "corner", "pen", "fk",
                              "ettoss", "reds", "brawl", "lap", "penonly", "match"}) {
        setenv("VRLX_TEST", scene, 1);
        appTestStart(scene);
        learnNames();
        for (int f = 0; f < SHOT_EVERY; ++f) frame();
        save((std::string("scene_") + scene + "_en").c_str());
    }
    expectNothingFrench();
}
