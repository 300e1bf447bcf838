// The match in English: every caption, board and commentary line a match
// shows comes out of the English catalogue. Whole computer matches are played
// with each new commentary line and banner translated as the renderer
// translates them, and the match scenes are drawn in English; the texts the
// catalogue left in French are listed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/shell.h"
#include "app/test_harness.h"
#include "app/window.h"
#include "club/referees.h"
#include "platform/localization.h"
#include "tests/app/matchday_fixture.h"

namespace {

std::set<std::string> g_french;
std::set<std::string> g_englishWords;   // the words of the catalogue's English column
std::set<std::string> g_nameWords;      // the words of every name the match may show

// Calls `word` with each word of the text: letters, UTF-8 bytes and apostrophes.
template <class F>
void eachWord(const std::string& text, F&& word) {
    std::string w;
    for (size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? text[i] : ' ';
        if (std::isalpha(c) || c >= 0x80 || c == '\'') {
            w += (char)c;
        } else if (!w.empty()) {
            word(w);
            w.clear();
        }
    }
}

void readEnglishWords() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv");
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        eachWord(line.substr(tab + 1), [](const std::string& w) { g_englishWords.insert(w); });
    }
}

// Team, stadium, player and officials' names of the world as it stands, and
// of the running match; squads made since start-up protected as at start-up.
void learnNames() {
    protectWorldNames(g_world);
    auto add = [](const std::string& name) { eachWord(name, [](const std::string& w) { g_nameWords.insert(w); }); };
    for (const Team& t : g_world.teams) {
        add(t.name);
        add(t.shortName);
        add(t.stadium);
        for (const Player& p : t.squad) add(p.name);
    }
    for (const Referee& r : REFEREES) add(r.name);
    if (g_match)
        for (const auto& a : g_match->assistants) add(a.name);
}

// A piece of drawn text left in French: it holds a word of three letters or
// more that no English text of the catalogue and no name holds. English text
// drawn again (wrapped, fitted, measured) comes back through the layer as
// pieces of its own, and passes.
void recordFrench(const std::string& piece) {
    bool french = false;
    eachWord(piece, [&](const std::string& w) {
        french = french || (w.size() >= 3 && !g_englishWords.count(w) && !g_nameWords.count(w));
    });
    if (french) g_french.insert(piece);
}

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
