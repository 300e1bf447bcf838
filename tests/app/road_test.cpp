// The whole road of a friendly, driven by injected input only through the
// program's start-up and the shell's frame: the language choice, the splash,
// the main menu with its music, the friendly dialog, the chooser (a club
// typed in the search, a same-level opponent), the set-up, the pre-match
// locker room, both halves with half time between them, to the pages after
// the final whistle; once with the gamepad and once with the keyboard. And a
// televised friendly of two national teams left during an anthem. Pictures:
// build/test-output/road_NN_<screen>.png.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "app/matchday/friendly_vs.h"
#include "app/matchday/launch.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/managers.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/picker.h"
#include "app/matchday/setup.h"
#include "app/matchday/setup_screen.h"
#include "app/screens.h"
#include "app/settings.h"
#include "app/text_utils.h"
#include "audio/audio.h"
#include "career/modes/women.h"
#include "match/match.h"
#include "tests/app/picker_fixture.h"
#include "tests/app/shell_fixture.h"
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
