// The whole road of a friendly, driven by injected input only through the
// program's start-up and the shell's frame: the language choice, the splash,
// the main menu with its music, the friendly dialog, the chooser (a club
// typed in the search, a same-level opponent), the set-up, the pre-match
// locker room, both halves with half time between them, to the pages after
// the final whistle; once with the gamepad and once with the keyboard. And a
// televised friendly of two national teams left during an anthem. Pictures:
// build/test-output/road_NN_<screen>.png. And a friendly of two clubs put on
// a channel in the set-up, followed from the advertising break to the pages
// after the match, in French and in English: build/test-output/tv_road_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "app/matchday/broadcast.h"
#include "app/matchday/friendly_vs.h"
#include "app/matchday/launch.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/managers.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/picker.h"
#include "app/matchday/setup.h"
#include "app/matchday/setup_screen.h"
#include "app/matchday/tunnel.h"
#include "app/matchday/tv_ads.h"
#include "app/media/tv_people.h"
#include "app/media/tv_screens.h"
#include "app/screens.h"
#include "app/settings.h"
#include "app/text_utils.h"
#include "audio/audio.h"
#include "career/modes/women.h"
#include "match/match.h"
#include "platform/localization.h"
#include "tests/app/english_check.h"
#include "tests/app/picker_fixture.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

namespace {

class Road : public ShellTest {
protected:
    WorldFixture world;
    int shot = 0;
    std::string prefix = "road";

    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(audioProbeStart()) << "the null audio device";
        g_friendlyHome = g_friendlyAway = -1;
        g_frRecent.clear();
        g_frVsLW = ListW{};
        g_mainSub = 0;
        g_mainLW = ListW{};
        g_titleVar = -1;
        g_managers.clear();
        g_managerSel = -1;
        g_managersLoaded = false;
    }
    void TearDown() override {
        for (int p = 0; p < 4; ++p) headlessGamepadDisconnect(p);
        releaseMatch();
        g_paused = false;
        g_friendlyHome = g_friendlyAway = -1;
        g_frRecent.clear();
        g_managers.clear();
        g_managerSel = -1;
        g_managersLoaded = false;
        g_coachModePick = false;
        g_intlSel.clear();
        g_intlCandidates.clear();
        ShellTest::TearDown();
    }
    // A picture of the current frame, numbered in the order of the road.
    void picture() {
        const ScreenEntry* e = screenEntry(g_screen);
        const std::string name = e && e->name[0] ? e->name : "screen" + std::to_string(g_screen);
        char num[16];
        std::snprintf(num, sizeof num, "%02d", ++shot);
        save((prefix + "_" + num + "_" + name).c_str());
    }
    void padTap(int button) {
        headlessGamepadButton(0, button, true);
        frame();
        headlessGamepadButton(0, button, false);
        frame();
    }
    // Arrow taps until the list's highlighted row is `row`.
    void highlight(const std::function<ListW&()>& list, int row) {
        for (int i = 0; i < 200 && list().sel != row; ++i) tap(list().sel < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(list().sel, row);
    }
    // Highlights the first row of the picker's level that `match` accepts and confirms it.
    void pickRow(const std::function<bool(const Item&)>& match) {
        const int row = pickerRow(match);
        ASSERT_GE(row, 0);
        ASSERT_NO_FATAL_FAILURE(highlight([]() -> ListW& { return g_stack.back().list; }, row));
        tap(KEY_ENTER);
    }
    // Frames until the screen is `screen`, at most `limit`.
    bool runUntil(int screen, int limit, float dt = 1.0f / 60) {
        for (int i = 0; i < limit && g_screen != screen; ++i) frame(dt);
        return g_screen == screen;
    }
    // A club of strength 60..69 whose folded name no other team's name holds,
    // so that typing it finds it first.
    static int pickClub() {
        for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t) {
            const Team& c = g_world.teams[t];
            if (c.kind != 1 || c.parent >= 0 || c.reserveRank != 0 || c.category != CAT_SENIOR || c.dbIndex < 0 ||
                c.strength < 60 || c.strength >= 70 || c.name.size() < 6 || c.name.size() > 20)
                continue;
            bool plain = true;
            for (char ch : c.name) plain = plain && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == ' ');
            if (!plain) continue;
            const std::string key = sortKey(c.name);
            int holders = 0;
            for (const Team& o : g_world.teams) holders += sortKey(o.name).find(key) != std::string::npos;
            if (holders == 1) return t;
        }
        return -1;
    }

    // Start-up to the main menu, with the menu music playing.
    void toMainMenu() {
        appInit();
        ASSERT_EQ(g_screen, SCR_LANGUAGE);
        frame();
        picture();
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_SPLASH);
        for (int i = 0; i < 20; ++i) frame();
        picture();
        for (int i = 0; i < 4 && g_screen == SCR_SPLASH; ++i) {
            for (int k = 0; k < 30; ++k) frame();
            tap(KEY_ENTER);
        }
        ASSERT_EQ(g_screen, SCR_MAIN);
        for (int i = 0; i < 30; ++i) frame();
        picture();
        EXPECT_TRUE(audioProbeMusic()) << "the menu music plays";
    }
    // "Match amical", "Match complet", then the chooser with a typed club
    // against a same-level opponent, to the set-up.
    void chooseFriendly(int club) {
        tap(KEY_ENTER);
        ASSERT_TRUE(g_confirm.active);
        for (int i = 0; i < 30; ++i) frame();
        picture();
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_FRIENDLY_VS);
        EXPECT_EQ(g_frEnd, 0);
        frame();
        for (int i = 0; i < 2; ++i) tap(KEY_DOWN);
        tap(KEY_ENTER);
        ASSERT_EQ(g_frSearching, 1);
        for (char ch : g_world.teams[club].name) {
            headlessTypeChar((unsigned char)ch);
            frame();
        }
        picture();
        tap(KEY_ENTER);
        ASSERT_EQ(g_frSearching, 0);
        ASSERT_EQ(g_friendlyHome, club);
        SetRandomSeed(2024);
        for (int i = 0; i < 4; ++i) tap(KEY_DOWN);  // row 6, a same-level opponent
        tap(KEY_ENTER);
        ASSERT_GE(g_friendlyAway, 0);
        EXPECT_NE(g_friendlyAway, club);
        EXPECT_LE(std::abs(g_world.teams[g_friendlyAway].strength - g_world.teams[club].strength), 15);
        frame();
        picture();
        g_frVsLW = ListW{};
        tap(KEY_UP);  // wraps to "RÉGLER ET JOUER LE MATCH"
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_SETUP);
        EXPECT_EQ(g_mctx.returnScreen, SCR_FRIENDLY_VS);
        EXPECT_FALSE(g_setup.televised) << "a club below 70 is not televised";
    }
    // Two-minute halves, then kick-off from the half-length row.
    void kickOff() {
        frame();
        tap(KEY_DOWN);  // the half-length row
        for (int i = 0; i < 10 && g_settings.half != 0; ++i) tap(KEY_LEFT);
        ASSERT_EQ(g_settings.half, 0);
        picture();
        tap(KEY_ENTER);
        ASSERT_NE(g_match, nullptr);
        ASSERT_EQ(g_screen, SCR_LOCKER) << "the pre-match locker room is on by default";
        frame();
        picture();
    }
    // Plays on in 0.1 s frames, confirming the pages between the halves,
    // until the match screen hands over to the pages after the final
    // whistle; presses `shoot` now and then.
    std::set<int> play(bool gamepad) {
        std::set<int> seen;
        int lastShot = -1;
        for (int i = 0; i < 12000 && g_screen != SCR_POST; ++i) {
            seen.insert(g_screen);
            if (g_screen != lastShot && g_screen != SCR_MATCH) {
                picture();
                lastShot = g_screen;
            }
            if (g_screen == SCR_MATCH && g_match && g_match->period == 1 && lastShot != 1000 && i > 200) {
                picture();
                lastShot = 1000;
            }
            const bool press = i % 25 == 0;
            if (g_screen != SCR_MATCH) {
                if (press) tap(KEY_ENTER, 0.1f);
                else frame(0.1f);
                continue;
            }
            if (gamepad) {
                headlessGamepadAxis(0, 0, (i / 40) % 2 ? 1.0f : -1.0f);
                if (press) {
                    padTap(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
                    continue;
                }
            } else {
                if (press) {
                    tap(KEY_X, 0.1f);  // the first layout's pass key: takes the kick-off and plays on
                    continue;
                }
                if (i % 40 == 0) {
                    headlessKeyUp((i / 40) % 2 ? KEY_LEFT : KEY_RIGHT);
                    headlessKeyDown((i / 40) % 2 ? KEY_RIGHT : KEY_LEFT);
                }
            }
            frame(0.1f);
        }
        headlessKeyUp(KEY_LEFT);
        headlessKeyUp(KEY_RIGHT);
        headlessGamepadAxis(0, 0, 0);
        return seen;
    }
    // From the pages after the match: confirm returns to the chooser, and Back
    // there to the main menu.
    void backToTheMenu(bool gamepad) {
        frame();
        for (int i = 0; i < 6 && g_screen != SCR_FRIENDLY_VS; ++i) {
            if (gamepad) padTap(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
            else tap(KEY_ENTER);
            frame();
        }
        ASSERT_EQ(g_screen, SCR_FRIENDLY_VS) << "confirm on the pages after the match returns to the chooser";
        picture();
        if (gamepad) padTap(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
        else tap(KEY_ESCAPE);
        frame();
        ASSERT_EQ(g_screen, SCR_MAIN) << "Back in the chooser opens the main menu";
        picture();
    }
};

TEST_F(Road, AFriendlyWithTheGamepad) {
    headlessGamepadConnect(0, "Road pad");
    ASSERT_NO_FATAL_FAILURE(toMainMenu());
    const int club = pickClub();
    ASSERT_GE(club, 0);
    ASSERT_NO_FATAL_FAILURE(chooseFriendly(club));
    // The gamepad's own d-pad moves its token to the home side.
    for (int i = 0; i < 3 && g_setup.control[2] != 0; ++i) padTap(GAMEPAD_BUTTON_LEFT_FACE_LEFT);
    ASSERT_EQ(g_setup.control[2], 0) << "gamepad 0 steers the home side";
    ASSERT_NO_FATAL_FAILURE(kickOff());
    const std::set<int> seen = play(true);
    EXPECT_TRUE(seen.count(SCR_MATCH));
    EXPECT_TRUE(seen.count(SCR_HALFTIME)) << "half time between the halves";
    ASSERT_EQ(g_screen, SCR_POST) << "the final whistle leads to the pages after the match";
    picture();
    ASSERT_NO_FATAL_FAILURE(backToTheMenu(true));
}

TEST_F(Road, AFriendlyWithTheKeyboard) {
    prefix = "road_kb";
    ASSERT_NO_FATAL_FAILURE(toMainMenu());
    const int club = pickClub();
    ASSERT_GE(club, 0);
    ASSERT_NO_FATAL_FAILURE(chooseFriendly(club));
    EXPECT_EQ(g_setup.control[0], 0) << "the first keyboard layout steers the home side";
    ASSERT_NO_FATAL_FAILURE(kickOff());
    const std::set<int> seen = play(false);
    EXPECT_TRUE(seen.count(SCR_HALFTIME));
    ASSERT_EQ(g_screen, SCR_POST);
    picture();
    ASSERT_NO_FATAL_FAILURE(backToTheMenu(false));
}

TEST_F(Road, ATelevisedFriendlyLeftDuringAnAnthem) {
    prefix = "road_tv";
    ASSERT_NO_FATAL_FAILURE(toMainMenu());
    g_friendlyHome = World::nationIndex("FRA");
    g_friendlyAway = World::nationIndex("GER");
    tap(KEY_ENTER);
    for (int i = 0; i < 30; ++i) frame();
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_FRIENDLY_VS);
    EXPECT_EQ(g_friendlyHome, World::nationIndex("FRA"));
    g_frVsLW = ListW{};
    tap(KEY_UP);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_SETUP);
    ASSERT_TRUE(g_setup.televised);
    g_setup.control[0] = -1;  // no side of the user: no locker room before the ceremony
    g_setupRow = 1;
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TV_ADS);
    picture();
    ASSERT_TRUE(runUntil(SCR_TV_INTRO, 2000));
    picture();
    // A friendly walks out through no tunnel: the introduction (and the
    // studio when the channel has one) leads straight to the match.
    for (int i = 0; i < 8 && g_screen != SCR_MATCH; ++i) tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_MATCH);
    ASSERT_NE(g_match, nullptr);
    // Into the ceremony until an anthem sounds.
    bool anthem = false;
    for (int i = 0; i < 1500 && !anthem; ++i) {
        frame(0.05f);
        anthem = audioAnthemPlaying();
    }
    ASSERT_TRUE(anthem) << "the anthems of two national teams";
    picture();
    tap(KEY_ESCAPE);
    ASSERT_TRUE(g_paused);
    picture();
    // Down to "Quitter le match" (the sixth row) and confirm.
    for (int i = 0; i < 5; ++i) tap(KEY_DOWN);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_FALSE(audioAnthemPlaying());
    frame();
    picture();
}

// A friendly of two clubs put on the first channel in the set-up, which
// brings its studio along; the user steers neither side, so no locker room
// comes between the pages and the match plays on by itself. Run in French
// and in English, where nothing drawn from the set-up on may stay French.
class TvRoad : public Road, public ::testing::WithParamInterface<const char*> {
protected:
    std::string lang;
    std::vector<int> road;   // the screens shown, each once per visit, in order

    void SetUp() override {
        Road::SetUp();
        lang = GetParam();
        prefix = "tv_road_" + lang;
        g_frTv = 0;
    }
    void TearDown() override {
        g_frTv = 0;
        i18n::setMissHook(nullptr);
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
        Road::TearDown();
    }
    // One frame, the screen noted when it differs from the last one noted.
    void step(float dt = 1.0f / 60) {
        frame(dt);
        note();
    }
    void press(int key, float dt = 1.0f / 60) {
        tap(key, dt);
        note();
    }
    void note() {
        if (road.empty() || road.back() != g_screen) road.push_back(g_screen);
    }
    // Frames of `dt` until the screen leaves `screen`, at most `limit`; with
    // `each` called before every frame.
    void runWhile(int screen, int limit, float dt, const std::function<void()>& each = nullptr) {
        for (int i = 0; i < limit && g_screen == screen; ++i) {
            if (each) each();
            step(dt);
        }
    }
    // The advertising break, untouched: each spot pictured once, until it
    // hands over; the spots shown.
    int watchBreak() {
        int shown = -1;
        runWhile(SCR_TV_ADS, 60 * 20, 1.0f / 60, [&] {
            if (g_adsIdx != shown && g_adsT > 1.5f) {
                shown = g_adsIdx;
                picture();
            }
        });
        return shown + 1;
    }
    // The studio page of `phase`: its script shown whole by a first confirm,
    // left by a second.
    void studio(int phase) {
        ASSERT_EQ(g_screen, SCR_STUDIO);
        EXPECT_EQ(g_studioPhase, phase);
        for (int i = 0; i < 30; ++i) step();
        press(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_STUDIO) << "the first confirm shows the whole script";
        for (int i = 0; i < 30; ++i) step();
        picture();
        press(KEY_ENTER);
    }
};

TEST_P(TvRoad, AFriendlyOnAChannelFromTheBreakToThePagesAfterTheMatch) {
    ASSERT_NO_FATAL_FAILURE(toMainMenu());
    if (lang == "en") {
        ASSERT_TRUE(i18n::select("en", false));
        if (english_check::g_englishWords.empty()) english_check::readEnglishWords();
        english_check::g_misses.clear();
    }
    const int club = pickClub();
    ASSERT_GE(club, 0);
    ASSERT_NO_FATAL_FAILURE(chooseFriendly(club));
    if (lang == "en") i18n::setMissHook(english_check::recordMiss);

    // The set-up: the keyboard's token to the computer, two-minute halves,
    // the first channel.
    frame();
    ASSERT_EQ(g_setupRow, 0);
    tap(KEY_RIGHT);
    for (int d = 0; d < NUM_CONTROLLERS; ++d) ASSERT_EQ(g_setup.control[d], -1) << "device " << d;
    tap(KEY_DOWN);
    for (int i = 0; i < 10 && g_settings.half != 0; ++i) tap(KEY_LEFT);
    ASSERT_EQ(g_settings.half, 0);
    constexpr int TV_ROW = 15;   // the broadcast, the second-last option row of a friendly
    for (int i = 0; i < 20 && g_setupRow != TV_ROW; ++i) tap(KEY_DOWN);
    ASSERT_EQ(g_setupRow, TV_ROW);
    tap(KEY_RIGHT);
    ASSERT_EQ(g_frTv, 1);
    frame();
    picture();
    road = {SCR_SETUP};
    press(KEY_ENTER);
    ASSERT_TRUE(g_setup.televised);
    EXPECT_TRUE(g_setup.studio) << "a channel chosen brings its studio";
    EXPECT_FALSE(g_setup.cupMatch);
    EXPECT_EQ(g_setup.channel, FR_CHANNELS[0]);
    EXPECT_EQ(g_tv.channel, FR_CHANNELS[0]);

    // The break before the introduction: three spots.
    ASSERT_EQ(g_screen, SCR_TV_ADS);
    EXPECT_EQ(g_adsNext, SCR_TV_INTRO);
    EXPECT_EQ(watchBreak(), 3);

    // The introduction left to run: the three shots of the opening, the
    // booth, then the compositions, which wait for a key.
    ASSERT_EQ(g_screen, SCR_TV_INTRO);
    EXPECT_EQ(g_tvOpenPhase, 0);
    std::vector<int> shots;
    std::set<std::pair<int, int>> pages;   // (shot, page) pictured
    runWhile(SCR_TV_INTRO, 60 * 25, 1.0f / 60, [&] {
        if (g_tvOpenPhase < 3 && (shots.empty() || shots.back() != g_tvOpenPhase)) shots.push_back(g_tvOpenPhase);
        const bool late = g_tvOpenPhase < 3 ? g_tvOpenT > 1.6f : g_tvIntroPt > 2.0f;
        if (late && pages.insert({g_tvOpenPhase, g_tvIntroPhase}).second) picture();
        if (g_tvIntroPhase == 1 && g_tvIntroPt > 3.0f) tap(KEY_ENTER);
    });
    EXPECT_EQ(shots, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(pages, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}))
        << "each shot, the booth and the compositions";

    // The studio before kick-off, then the match: a friendly walks out
    // through no tunnel.
    ASSERT_NO_FATAL_FAILURE(studio(0));
    ASSERT_EQ(g_screen, SCR_MATCH);
    ASSERT_NE(g_match, nullptr);
    EXPECT_TRUE(g_match->setup.televised);

    // The first half plays itself out to the half-time interviews.
    bool pictured = false;
    runWhile(SCR_MATCH, 3000, 0.1f, [&] {
        if (!pictured && g_match && g_match->phase == Match::Play && g_match->clock > 20) {
            pictured = true;
            picture();
        }
    });
    ASSERT_EQ(g_screen, SCR_HT_INTERVIEW);
    EXPECT_EQ(g_match->period, 0);
    // Each side's interview, untouched, gives way after seven seconds.
    for (int itw = 0; itw < 2; ++itw) {
        ASSERT_EQ(g_screen, SCR_HT_INTERVIEW);
        EXPECT_EQ(g_itwIdx, itw);
        for (int i = 0; i < 40; ++i) step(0.1f);
        picture();
        for (int i = 0; i < 60 && g_screen == SCR_HT_INTERVIEW && g_itwIdx == itw; ++i) step(0.1f);
    }

    // The half-time break: two spots, then the half-time screen.
    ASSERT_EQ(g_screen, SCR_TV_ADS);
    EXPECT_EQ(g_adsNext, SCR_HALFTIME);
    EXPECT_EQ(watchBreak(), 2);
    ASSERT_EQ(g_screen, SCR_HALFTIME);
    for (int i = 0; i < 30; ++i) step();
    picture();
    press(KEY_ENTER);
    step();

    // The half-time studio, then the second half to the final whistle and
    // the studio after it, which hands the result to the pages after the match.
    ASSERT_NO_FATAL_FAILURE(studio(1));
    ASSERT_EQ(g_screen, SCR_MATCH);
    runWhile(SCR_MATCH, 3000, 0.1f);
    ASSERT_NE(g_match, nullptr);
    EXPECT_TRUE(g_match->over);
    if (lang == "en") english_check::learnNames();   // the match officials with the rest
    ASSERT_NO_FATAL_FAILURE(studio(2));
    ASSERT_EQ(g_screen, SCR_POST);
    EXPECT_EQ(g_match, nullptr) << "the result is written back";
    frame();
    picture();

    const std::vector<int> expected = {SCR_SETUP,  SCR_TV_ADS, SCR_TV_INTRO, SCR_STUDIO,   SCR_MATCH,
                                       SCR_HT_INTERVIEW, SCR_TV_ADS, SCR_HALFTIME, SCR_MATCH, SCR_STUDIO,
                                       SCR_MATCH,  SCR_STUDIO, SCR_POST};
    EXPECT_EQ(road, expected);
    if (lang == "en") {
        for (const std::string& n : {g_tv.channel, g_tv.voice, g_tv.secondVoice, std::string(TV_HOSTS[g_tv.presenter].name)})
            english_check::eachWord(n, [](const std::string& w) { english_check::g_nameWords.insert(w); });
        // The interviews type their English answers out: a piece that starts
        // an English text of the catalogue is that text being typed.
        std::set<std::string> english;
        std::ifstream in(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv");
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos)
                english.insert(line.substr(line.find('\t') + 1));
        std::erase_if(english_check::g_misses, [&](const std::string& piece) {
            return english_check::startsAWord(english, piece);
        });
        const std::string list = english_check::frenchMisses();
        EXPECT_TRUE(list.empty()) << "left in French:" << list;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TvRoad, ::testing::Values("fr", "en"));

// The national coach career asks for a manager first: with none, it opens
// the managers screen typing the new manager's name. Escape ends the typing,
// then closes the editor and with it the visit, and the keyboard's Enter
// chooses again on the screens that follow.
TEST_F(Road, EnterStillChoosesAfterTheManagersScreen) {
    prefix = "road_coach";
    ASSERT_NO_FATAL_FAILURE(toMainMenu());
    auto menu = []() -> ListW& { return g_mainLW; };
    ASSERT_NO_FATAL_FAILURE(highlight(menu, 3));  // "Carrière  >"
    tap(KEY_ENTER);
    ASSERT_EQ(g_mainSub, 3);
    ASSERT_NO_FATAL_FAILURE(highlight(menu, 5));  // "Carrière de sélectionneur"
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    ASSERT_TRUE(g_coachModePick);
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == CONF_NAMES[0]; }));
    const int france = World::nationIndex("FRA");
    ASSERT_NO_FATAL_FAILURE(pickRow([france](const Item& it) {
        return it.type == PICK_TEAM && g_world.teams[it.team].kind == 0 && g_world.teams[it.team].nation == france;
    }));
    ASSERT_EQ(g_intlSel.size(), 1u);
    frame();
    picture();
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.type == PICK_VALIDATE; }));
    ASSERT_EQ(g_screen, SCR_MANAGERS) << "no manager yet: the managers screen comes first";
    ASSERT_TRUE(g_textMode) << "typing the new manager's name";
    frame();
    picture();
    tap(KEY_ESCAPE);
    EXPECT_FALSE(g_textMode) << "Escape ends the typing";
    ASSERT_EQ(g_screen, SCR_MANAGERS);
    tap(KEY_ESCAPE);  // closes the editor, back on the screen that required a manager
    frame();
    EXPECT_FALSE(g_textMode);
    ASSERT_EQ(g_screen, SCR_PICK);
    picture();
    tap(KEY_ENTER);  // the highlighted row starts the career, now with a manager
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.managerName, "Nouveau manager");
}

}  // namespace
