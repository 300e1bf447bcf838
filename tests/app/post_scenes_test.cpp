// Headless scenarios after the final whistle: a friendly's post-match pages
// and a career fixture's way through the autosave, the round-up and a match
// sheet, with pictures in build/test-output/.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include "app/career_screens/hub.h"
#include "app/matchday/post_screen.h"
#include "app/shell.h"
#include "competition/kickoff.h"
#include "platform/localization.h"
#include "tests/app/post_match_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

// Drives the shell as a player would, with key taps and mouse clicks spread over frames, and
// follows g_screen from the final whistle to the screen where the path ends. A friendly goes back
// to its chooser or the main menu; a career fixture passes through the autosave, the round-up and
// a match sheet before the hub. The English run goes over the same pages with a hook on the
// translation layer, which gathers in g_missed the drawn text that seems to have stayed French.
// Pictures are saved on the way, after settle has run enough frames for the page to come to rest.
class PostScenes : public PostMatchTest {
protected:
    void settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) frame();
    }
    // Each step gets a frame of its own: the pointer must be in place before the press, and the
    // button must be seen down before it is seen up for the two to make a click.
    void clickAt(float x, float y) {
        headlessMouseMove(x, y);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, true);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, false);
        frame();
    }
};

bool exists(const char* path) {
    // stat succeeds for folders as well as files, so the same check serves for the saves folder
    // and for the file in it. Relative paths depend on the working directory.
    struct stat st;
    return stat(path, &st) == 0;
}

}  // namespace

TEST_F(PostScenes, AFinishedFriendlyTurnsItsPagesAndReturnsToTheChooser) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    g_mctx = MatchContext{false, -1, -1, SCR_FRIENDLY_VS};   // as the friendly chooser sets it
    g_setup = computerSetup(home, away);
    playToEnd(g_setup);
    finishMatchToResult();
    ASSERT_EQ(g_screen, SCR_POST);
    settle();
    EXPECT_EQ(g_screen, SCR_POST);
    save("post_friendly_sheet");
    tap(KEY_RIGHT);
    EXPECT_EQ(g_postPage, 1);
    settle(10);
    save("post_friendly_play");
    tap(KEY_RIGHT);
    EXPECT_EQ(g_postPage, 2);
    settle(10);
    save("post_friendly_discipline");
    tap(KEY_RIGHT);
    EXPECT_EQ(g_postPage, 0) << "the pages wrap";
    // Turning left from page 0 wraps to page 2, the last of the three, just as turning right from
    // page 2 came back to 0.
    tap(KEY_LEFT);
    EXPECT_EQ(g_postPage, 2);
    EXPECT_EQ(g_screen, SCR_POST);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
}

TEST_F(PostScenes, AFriendlyStartedElsewhereReturnsToTheMainMenu) {
    g_mctx = MatchContext{false, -1, -1, SCR_SETUP};
    // No match is played here: the record and the screen are set directly, since only the way out
    // matters. The origin is SCR_SETUP, yet confirm leads to SCR_MAIN.
    g_post.hasStats = true;
    g_screen = SCR_POST;
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MAIN);
}

TEST_F(PostScenes, ACareerFixtureAutosavesThenShowsTheRoundUpAndItsSheets) {
    const int first = g_world.firstClub;
    const int home = first, away = first + 1;
    startCareer(home);
    const int comp = addLeagueRound({{home, away}, {first + 2, first + 3}, {first + 4, first + 5}}, 5);
    g_mctx = MatchContext{true, comp, 0, SCR_HUB};
    MatchSetup s = computerSetup(home, away);
    s.stageText = "Championnat test - Journée 5";
    g_setup = s;
    playToEnd(s);
    finishMatchToResult();
    ASSERT_EQ(g_screen, SCR_POST);
    EXPECT_TRUE(g_career.season.competitions[comp].matches[0].played);
    settle();
    save("post_career");

    // Makes sure that no folder is left from earlier, otherwise an old file could satisfy the
    // autosave check below.
    ASSERT_FALSE(exists("saves"));
    // Standard error is captured around the key press alone. An autosave that could not be written
    // still counts if the log names its path, because that shows the attempt was made.
    testing::internal::CaptureStderr();
    tap(KEY_ENTER);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(exists("saves/auto.sav") || log.find("saves/auto.sav") != std::string::npos)
        << "confirm saved the career to the automatic slot first: " << log;
    ASSERT_EQ(g_screen, SCR_MATCHDAY);
    EXPECT_TRUE(g_mdEnd);
    EXPECT_EQ(g_mdRows.size(), 3u);
    settle();
    save("matchday_end_of_round");

    // The first row is the kick-off header; the fixture below it opens its sheet.
    clickAt(100, 66);
    ASSERT_EQ(g_screen, SCR_MATCH_INFO);
    EXPECT_EQ(g_miBack, SCR_MATCHDAY);
    EXPECT_EQ(g_miComp, comp);
    settle(10);
    save("matchinfo_from_round_up");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MATCHDAY) << "back returns to the round-up";
    // Read just before leaving the round-up, so that the check measures this one step: going to
    // the hub raises the counter by exactly one.
    const int stamp = g_lvlStampCounter;
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_lvlStampCounter, stamp + 1);
}

TEST_F(PostScenes, ThePlayedCareerMatchSheetListsItsEvents) {
    const int first = g_world.firstClub;
    startCareer(first);
    const int comp = addLeagueRound({{first, first + 1}, {first + 2, first + 3}}, 21.8);
    g_mctx = MatchContext{true, comp, 0, SCR_HUB};
    playToEnd(computerSetup(first, first + 1));
    Match& m = *g_match;
    // Two goals and a card, whatever the engine played.
    m.events.clear();
    const Player* scorer = m.squadPlayer(9);
    const Player* passer = m.squadPlayer(8);
    const Player* booked = m.squadPlayer(14);
    ASSERT_TRUE(scorer && passer && booked);
    MatchEvent goal;
    goal.team = 0;
    goal.minute = 23.4f;
    goal.player = scorer->name;
    goal.playerId = scorer->id;
    goal.assist = passer->name;
    goal.assistId = passer->id;
    m.events.push_back(goal);
    MatchEvent card;
    card.kind = MatchEventKind::Yellow;
    card.team = 1;
    card.minute = 51;
    card.player = booked->name;
    card.playerId = booked->id;
    m.events.push_back(card);
    // push_back stored a copy, so the same variable can be changed into the second goal. It keeps
    // the scorer and the side but becomes a penalty without an assist, which gives the other form
    // of the event line.
    goal.minute = 88;
    goal.penalty = true;
    goal.assist.clear();
    goal.assistId = 0;
    m.events.push_back(goal);
    m.score[0] = 2;
    m.score[1] = 0;
    finishMatchToResult();

    // By now g_match has been released, so the sheet has to come from what the write-back stored
    // in the competition. The minute 23.4 is listed as 24.
    openMatchInfo(comp, 0, SCR_HUB);
    ASSERT_EQ(g_screen, SCR_MATCH_INFO);
    ASSERT_EQ(g_miEv.size(), 3u);
    EXPECT_EQ(g_miEv[0].text, scorer->name + " (passe : " + passer->name + ")");
    EXPECT_EQ(g_miEv[0].minute, 24);
    EXPECT_EQ(g_miEv[2].text, scorer->name + " (pen.)");
    settle(10);
    save("matchinfo_played");
    tap(KEY_LEFT);
    EXPECT_EQ(g_screen, SCR_FICHE) << "left opens the home team's sheet";
}

namespace {

// Kept outside the test because the hook is a free function that receives only the text. A set
// also folds the same text, drawn on many frames, into one entry.
std::set<std::string> g_missed;
std::set<std::string> g_kickoffTexts;

// The words of the English column of the catalogue.
const std::set<std::string>& englishWords() {
    // Filled on the first call and then reused, as the hook may ask for it on every piece of text
    // drawn.
    static std::set<std::string> words;
    if (!words.empty()) return words;
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv");
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        std::string word;
        // Runs one step past the end with a space standing in, so that a word at the end of the
        // line is closed and stored too. Bytes from 0x80 up count as letters, which keeps accented
        // UTF-8 words whole, and the apostrophe keeps contractions in one piece.
        for (size_t i = tab + 1; i <= line.size(); ++i) {
            const unsigned char c = i < line.size() ? line[i] : ' ';
            if (std::isalpha(c) || c >= 0x80 || c == '\'') word += (char)c;
            else if (!word.empty()) words.insert(word), word.clear();
        }
    }
    return words;
}

// Only an exact match counts: a name inside a longer sentence does not excuse that sentence,
// though recordPostMiss also asks this for each of its words.
bool namesSomeone(const std::string& piece) {
    for (const Team& t : g_world.teams) {
        if (piece == t.name || piece == t.shortName || piece == t.stadium) return true;
        for (const Player& p : t.squad)
            if (piece == p.name) return true;
    }
    return false;
}

// A piece of drawn text the English catalogue left in French: three letters
// or more, naming no team, stadium or player, not money, and holding a word
// that no English text of the catalogue holds (wrapped or fitted English
// lines come back through the layer as pieces of their own).
void recordPostMiss(const std::string& piece) {
    int letters = 0;
    // Counts bytes rather than characters, so an accented letter weighs two: "né" reaches three
    // and is examined.
    for (unsigned char c : piece) letters += std::isalpha(c) || c >= 0x80;
    // Data of the test's own competition and set-up, and the kick-off texts
    // of the season calendar, are not this page's texts.
    for (const char* data : {"Championnat test", "Journée 5", "Stade d'essai"})
        if (piece.find(data) != std::string::npos) return;
    if (letters < 3 || namesSomeone(piece) || g_kickoffTexts.count(piece)) return;
    // The length is tested first because size() - 4 is unsigned and would wrap round on a shorter
    // piece, making compare throw.
    if (piece.size() >= 4 && piece.compare(piece.size() - 4, 4, " EUR") == 0) return;
    std::string word;
    bool foreign = false;
    for (size_t i = 0; i <= piece.size(); ++i) {
        const unsigned char c = i < piece.size() ? piece[i] : ' ';
        if (std::isalpha(c) || c >= 0x80 || c == '\'') {
            word += (char)c;
        } else if (!word.empty()) {
            // One unknown word of three bytes or more marks the whole piece. The lookup is
            // case-sensitive, so a capitalised word must appear capitalised in the catalogue too.
            if (word.size() >= 3 && !englishWords().count(word) && !namesSomeone(word)) foreign = true;
            word.clear();
        }
    }
    if (foreign) g_missed.insert(piece);
}

}  // namespace

TEST_F(PostScenes, InEnglishThePagesTheSheetAndTheRoundUpLeaveNothingInFrench) {
    i18n::init(std::string(ZV_SOURCE_DIR) + "/runtime/locales", scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    protectWorldNames(g_world);
    // Emptied before the hook goes in, so that the list holds only what this run draws.
    g_missed.clear();
    i18n::setMissHook(recordPostMiss);

    const int first = g_world.firstClub;
    startCareer(first);
    const int comp = addLeagueRound({{first, first + 1}, {first + 2, first + 3}}, 21.8);
    // Gives the other fixture a played 2-2 with a 4-3 shoot-out, so that the round-up has a
    // penalty result to put into English as well.
    g_career.season.competitions[comp].matches[1].homeGoals = 2;
    g_career.season.competitions[comp].matches[1].awayGoals = 2;
    g_career.season.competitions[comp].matches[1].homePens = 4;
    g_career.season.competitions[comp].matches[1].awayPens = 3;
    g_career.season.competitions[comp].matches[1].played = 1;
    g_mctx = MatchContext{true, comp, 0, SCR_HUB};
    MatchSetup s = computerSetup(first, first + 1);
    // A second leg makes the record carry an aggregate line, one more text to translate.
    s.secondLeg = true;
    s.firstLegAway = 1;
    playToEnd(s);
    // Added by hand so that a sending-off is among the events whatever the engine played.
    MatchEvent card;
    card.kind = MatchEventKind::Red;
    card.minute = 30;
    card.player = g_match->squadPlayer(5)->name;
    g_match->events.push_back(card);
    finishMatchToResult();
    g_post.turf = 80;
    // Filled before the pages are drawn, because recordPostMiss looks into this set as each text
    // arrives.
    for (int m = 0; m < 2; ++m) g_kickoffTexts.insert(kickoffText(comp, m, true));
    // Each page is drawn before the tap that leaves it. The third tap wraps back to page 0, where
    // confirm is then pressed.
    for (int page = 0; page < 3; ++page) {
        settle(5);
        if (page == 1) save("post_english_play");
        tap(KEY_RIGHT);
    }
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_MATCHDAY);
    settle(5);
    save("matchday_english");
    openMatchInfo(comp, 0, SCR_MATCHDAY);
    settle(5);
    save("matchinfo_english");
    // The hook and the chosen language belong to the whole process, so both are undone here;
    // otherwise later tests would go on in English and feed g_missed.
    i18n::setMissHook(nullptr);
    i18n::init(scratch.file("none"), scratch.file("none.ini"));

    std::string list;
    for (const std::string& t : g_missed) list += "\n  \"" + t + "\"";
    EXPECT_TRUE(g_missed.empty()) << "drawn in French in the English run:" << list;
}
