// The sporting-director creation screen on the real world, through the
// shell's frame: the rows' steps, bounds and wraps, the background's starting
// reputation and experience, the typing of the names, the refusal of the club
// pick without names, the pick itself and the start without a club.
// Picture: build/test-output/sporting_new.png.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/career_screens/sporting_hub.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/sporting_new.h"
#include "app/mode_screens/sporting_new_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "career/career.h"
#include "tests/app/career_screens_state.h"
#include "tests/app/menu_road_fixture.h"
#include "world/world_tables.h"

namespace {

// Drives the creation screen with simulated keys and compares the profile being made, the two
// typed names and the current screen with what each key should cause. Each test starts from a
// freshly opened screen on a built world with no career active, and the teardown resets the
// creation screen and the hub, because their state is global and would leak into the next test.
// Most tests move to a row first and then tap, since a key acts on the highlighted row. The later
// tests follow the ways out: through the club picker, straight to the hub without a club, or back
// to the main menu.
class SportingNewTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        g_world.build();
        protectWorldNames(g_world);
        g_careerActive = false;
        openSportingNew();
        frame();
        ASSERT_EQ(g_screen, SCR_SPORTING_NEW);
    }
    void TearDown() override {
        resetSportingNew();
        resetSportingHub();
        g_careerActive = false;
        MenuRoadTest::TearDown();
    }
    void row(int r) { ASSERT_NO_FATAL_FAILURE(highlight(g_sdNewRows, r)); }
    // Erases the name being typed with Backspace, one tap a byte of `name`.
    void erase(std::string name) {
        // The parameter is a copy on purpose: callers pass g_sdFirst or g_sdLast, which shrink
        // with each tap. Read by reference, a four-letter name would stop the loop after two taps,
        // when i reaches the shrunken size.
        for (size_t i = 0; i < name.size(); ++i) tap(KEY_BACKSPACE);
    }
    void type(const std::string& text) {
        // One frame is run per character, so each is consumed before the next is sent.
        for (char ch : text) {
            headlessTypeChar(ch);
            frame();
        }
    }
};

TEST_F(SportingNewTest, TheRowsStepWithinTheirBoundsAndWrap) {
    SportingProfile& p = g_sdNew;
    // The pointer to member lets one table cover different profile fields: each case forces its
    // field to a start value, taps a key some number of times and reads the same field back.
    struct Case {
        const char* what;
        int row;
        int32_t SportingProfile::*field;
        int start, key, taps, want;
    };
    const int last = NUM_NATIONS - 1;
    // Several cases tap once more than needed to show the value stops at its bound. Reputation
    // from 90 goes 95, 99, 99, and from 7 goes 2, 0, 0. Nationality, speciality, philosophy and
    // background wrap round instead.
    const Case cases[] = {
        {"age down to 25", SDN_ROW_AGE, &SportingProfile::age, 27, KEY_LEFT, 5, 25},
        {"age up to 70", SDN_ROW_AGE, &SportingProfile::age, 68, KEY_RIGHT, 5, 70},
        {"OK counts as right", SDN_ROW_AGE, &SportingProfile::age, 40, KEY_ENTER, 2, 42},
        {"nationality past the last", SDN_ROW_NATION, &SportingProfile::nation, last, KEY_RIGHT, 1, 0},
        {"nationality before the first", SDN_ROW_NATION, &SportingProfile::nation, 0, KEY_LEFT, 1, last},
        {"experience down to 0", SDN_ROW_EXPERIENCE, &SportingProfile::experience, 1, KEY_LEFT, 3, 0},
        {"experience up to 30", SDN_ROW_EXPERIENCE, &SportingProfile::experience, 29, KEY_RIGHT, 3, 30},
        {"reputation by fives", SDN_ROW_REPUTATION, &SportingProfile::reputation, 20, KEY_RIGHT, 2, 30},
        {"reputation up to 99", SDN_ROW_REPUTATION, &SportingProfile::reputation, 90, KEY_RIGHT, 3, 99},
        {"reputation down to 0", SDN_ROW_REPUTATION, &SportingProfile::reputation, 7, KEY_LEFT, 3, 0},
        {"speciality past the last", SDN_ROW_SPECIALITY, &SportingProfile::speciality, 14, KEY_RIGHT, 1, 0},
        {"speciality before the first", SDN_ROW_SPECIALITY, &SportingProfile::speciality, 0, KEY_LEFT, 1, 14},
        {"philosophy past the last", SDN_ROW_PHILOSOPHY, &SportingProfile::philosophy, 11, KEY_ENTER, 1, 0},
        {"philosophy before the first", SDN_ROW_PHILOSOPHY, &SportingProfile::philosophy, 0, KEY_LEFT, 1, 11},
        {"background before the first", SDN_ROW_BACKGROUND, &SportingProfile::background, 0, KEY_LEFT, 1, 3},
        {"background past the last", SDN_ROW_BACKGROUND, &SportingProfile::background, 3, KEY_RIGHT, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row(c.row);
        // Written straight into the profile after the row is highlighted, so what earlier cases
        // left there does not matter.
        p.*c.field = c.start;
        for (int i = 0; i < c.taps; ++i) tap(c.key);
        EXPECT_EQ(p.*c.field, c.want);
        EXPECT_EQ(g_screen, SCR_SPORTING_NEW);
    }
    // Left and right do nothing on the name and action rows.
    const SportingProfile before = p;
    // Enter is left out here because on these rows it starts typing or leaves the screen.
    for (int r : {SDN_ROW_FIRST, SDN_ROW_LAST, SDN_ROW_PICK, SDN_ROW_NO_CLUB, SDN_ROW_CANCEL}) {
        row(r);
        tap(KEY_LEFT);
        tap(KEY_RIGHT);
        // Comparing the whole profile also catches a key that changes a field other than the one
        // on the row.
        EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0) << r;
        EXPECT_EQ(g_screen, SCR_SPORTING_NEW) << r;
        EXPECT_LT(g_sdTyping, 0) << r;
    }
}

// Sets the profile and names directly, then asks for each row's text without tapping keys. Fields
// common to all cases are set once; speciality, philosophy and background change per case, so
// every choice of background and the last three specialities are read.
TEST_F(SportingNewTest, TheRowsReadTheDirectorBeingMade) {
    SportingProfile& p = g_sdNew;
    p.age = 41;
    p.experience = 12;
    p.reputation = 55;
    p.nation = World::nationIndex("FRA");
    g_sdFirst = "Marc";
    g_sdLast = "Olivier";
    struct Case {
        int row, speciality, philosophy, background;
        std::string want;
    };
    const Case cases[] = {
        {SDN_ROW_FIRST, 0, 2, 0, "Prénom : Marc"},
        {SDN_ROW_LAST, 0, 2, 0, "Nom : Olivier"},
        {SDN_ROW_AGE, 0, 2, 0, "Âge : 41 ans"},
        {SDN_ROW_NATION, 0, 2, 0, "Nationalité : France"},
        {SDN_ROW_EXPERIENCE, 0, 2, 0, "Expérience : 12 ans"},
        {SDN_ROW_REPUTATION, 0, 2, 0, "Réputation : 55 / 99 (Continental)"},
        {SDN_ROW_SPECIALITY, 3, 2, 0, std::string("Spécialité : ") + directorSkillName(3)},
        {SDN_ROW_SPECIALITY, 12, 2, 0, "Spécialité : Gestion entraîneur"},
        {SDN_ROW_SPECIALITY, 13, 2, 0, "Spécialité : Diplomatie président"},
        {SDN_ROW_SPECIALITY, 14, 2, 0, "Spécialité : Vision sportive"},
        {SDN_ROW_PHILOSOPHY, 0, 7, 0, std::string("Philosophie : ") + directorPhilosophyName(7)},
        {SDN_ROW_BACKGROUND, 0, 2, 0, "Départ : Débutant"},
        {SDN_ROW_BACKGROUND, 0, 2, 1, "Départ : Expérimenté"},
        {SDN_ROW_BACKGROUND, 0, 2, 2, "Départ : Sans club"},
        {SDN_ROW_BACKGROUND, 0, 2, 3, "Départ : Personnalisé"},
        {SDN_ROW_PICK, 0, 2, 0, "Choisir mon club"},
        {SDN_ROW_NO_CLUB, 0, 2, 0, "Commencer sans club"},
        {SDN_ROW_CANCEL, 0, 2, 0, "Annuler"},
    };
    for (const Case& c : cases) {
        p.speciality = c.speciality;
        p.philosophy = c.philosophy;
        p.background = c.background;
        EXPECT_EQ(sportingNewRowText(c.row), c.want);
    }
    p.background = 0;
    frame();
    save("sporting_new");
}

// The steps run on one profile without a reset, so each expected line depends on the ones before
// it. Reputation raised to 75 and experience lowered to 3 by hand leave the background at 3, but
// moving to background 2 overwrites them with 25 and 5.
TEST_F(SportingNewTest, TheBackgroundSetsReputationAndExperienceThatThenChangeAlone) {
    SportingProfile& p = g_sdNew;
    struct Step {
        int row, key;
        int background, reputation, experience;
    };
    const Step steps[] = {
        {SDN_ROW_BACKGROUND, KEY_RIGHT, 1, 55, 15},
        {SDN_ROW_BACKGROUND, KEY_RIGHT, 2, 25, 5},
        {SDN_ROW_BACKGROUND, KEY_RIGHT, 3, 70, 5},
        {SDN_ROW_REPUTATION, KEY_RIGHT, 3, 75, 5},
        {SDN_ROW_EXPERIENCE, KEY_LEFT, 3, 75, 4},
        {SDN_ROW_EXPERIENCE, KEY_LEFT, 3, 75, 3},
        {SDN_ROW_BACKGROUND, KEY_LEFT, 2, 25, 5},
        {SDN_ROW_BACKGROUND, KEY_RIGHT, 3, 70, 5},
        {SDN_ROW_BACKGROUND, KEY_RIGHT, 0, 15, 0},
    };
    for (const Step& s : steps) {
        row(s.row);
        tap(s.key);
        EXPECT_EQ(p.background, s.background) << s.row;
        EXPECT_EQ(p.reputation, s.reputation) << s.row;
        EXPECT_EQ(p.experience, s.experience) << s.row;
    }
}

// Walks one screen through typing, refusal and a successful pick, so the order matters: the last
// name is emptied to provoke the refusal and then typed again for the pick.
TEST_F(SportingNewTest, TypedNamesStayAndTheClubPickNeedsBoth) {
    // Escape ends the typing and keeps what was typed; the OK that opened it types nothing.
    row(SDN_ROW_LAST);
    headlessTypeChar('z');
    tap(KEY_ENTER);
    // g_sdTyping holds 1 while the last name is typed, 0 for the first name and -1 when neither
    // is.
    ASSERT_EQ(g_sdTyping, 1);
    EXPECT_TRUE(g_textMode);
    const std::string defaultLast = g_sdLast;
    erase(defaultLast);
    EXPECT_EQ(g_sdLast, "");
    type("Ka");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_sdTyping, -1);
    EXPECT_FALSE(g_textMode);
    EXPECT_EQ(g_screen, SCR_SPORTING_NEW) << "Escape ends the typing only";
    EXPECT_EQ(g_sdLast, "Ka");
    // While typing the arrows move nothing.
    row(SDN_ROW_FIRST);
    tap(KEY_ENTER);
    ASSERT_EQ(g_sdTyping, 0);
    tap(KEY_DOWN);
    EXPECT_EQ(g_sdNewRows.sel, SDN_ROW_FIRST);
    type("x");
    tap(KEY_ENTER);
    EXPECT_EQ(g_sdTyping, -1);
    // The first name was not erased, so the typed letter must land at its end.
    EXPECT_EQ(g_sdFirst.back(), 'x');

    // An empty last name: the toast, no pick.
    row(SDN_ROW_LAST);
    tap(KEY_ENTER);
    erase("Ka");
    tap(KEY_ENTER);
    EXPECT_EQ(g_sdLast, "");
    row(SDN_ROW_PICK);
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Renseignez le prénom et le nom.");
    EXPECT_EQ(g_screen, SCR_SPORTING_NEW);
    EXPECT_FALSE(g_sdPicking);

    // Both names: the picker for a sporting-director career, and its club starts it.
    row(SDN_ROW_LAST);
    tap(KEY_ENTER);
    type("Kerbrat");
    tap(KEY_ENTER);
    // Set beforehand to prove that opening this picker clears the flag of the other mode, which
    // shares the same picker screen.
    g_lifePick = true;
    row(SDN_ROW_PICK);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    EXPECT_TRUE(g_sdPicking);
    EXPECT_FALSE(g_lifePick);
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Football masculin"; }));
    // A match at position 0 accepts the label whatever follows the country's name.
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label.rfind("France", 0) == 0; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Ligue 2"; }));
    int club = -1;
    ASSERT_NO_FATAL_FAILURE(pickRow([&club](const Item& it) {
        // Rows with a negative team are not clubs and are passed over; the accepted row's team is
        // kept to compare with the career's club below.
        if (it.team < 0) return false;
        club = it.team;
        return true;
    }));
    ASSERT_EQ(g_screen, SCR_SPORTING);
    EXPECT_FALSE(g_sdPicking);
    EXPECT_TRUE(g_careerActive);
    // The picked club is recorded as the user's team even though the director is not attached to
    // it.
    EXPECT_EQ(g_career.userTeam, club);
    EXPECT_EQ(g_career.sporting.attached, 0) << "a beginner gets no post at a professional club";
    EXPECT_EQ(std::string(g_career.sporting.profile.lastName), "Kerbrat");
    EXPECT_EQ(std::string(g_career.sporting.profile.firstName), g_sdFirst);
}

// Empties both names first, which would block the club pick, and shows that this row starts a
// career all the same, with the empty names and the chosen age carried into it.
TEST_F(SportingNewTest, StartingWithoutAClubEvenWithoutNames) {
    row(SDN_ROW_FIRST);
    tap(KEY_ENTER);
    erase(g_sdFirst);
    tap(KEY_ENTER);
    row(SDN_ROW_LAST);
    tap(KEY_ENTER);
    erase(g_sdLast);
    tap(KEY_ENTER);
    ASSERT_TRUE(g_sdFirst.empty() && g_sdLast.empty());
    g_sdNew.age = 52;
    // Stale hub positions, as an earlier career could leave them; the start must bring all three
    // back to 0.
    g_sdPage = 7;
    g_sdNav.sel = 7;
    g_sdRows.sel = 3;
    row(SDN_ROW_NO_CLUB);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_SPORTING);
    const SportingCareer& s = g_career.sporting;
    EXPECT_TRUE(g_careerActive);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.attached, 0);
    EXPECT_FALSE(s.jobs.empty()) << "fresh offers";
    // A zero first byte means an empty C string.
    EXPECT_EQ(s.profile.firstName[0], 0);
    EXPECT_EQ(s.profile.lastName[0], 0);
    EXPECT_EQ(s.profile.age, 52);
    EXPECT_FALSE(g_needAdvance) << "no match to advance to without a post";
    EXPECT_FALSE(g_sdPicking);
    EXPECT_EQ(g_sdPage, 0);
    EXPECT_EQ(g_sdNav.sel, 0);
    EXPECT_EQ(g_sdRows.sel, 0);
}

// Tries both ways out, the cancel row and then Escape. The screen is reopened on each pass because
// the first one ends on the main menu.
TEST_F(SportingNewTest, CancelAndBackLeaveForTheMainMenuWithoutACareer) {
    for (int way = 0; way < 2; ++way) {
        openSportingNew();
        frame();
        // Raised by hand so that the check below shows leaving clears it, rather than finding it
        // false from the start.
        g_sdPicking = true;
        if (way == 0) {
            row(SDN_ROW_CANCEL);
            tap(KEY_ENTER);
        } else {
            tap(KEY_ESCAPE);
        }
        EXPECT_EQ(g_screen, SCR_MAIN) << way;
        EXPECT_FALSE(g_sdPicking) << way;
        EXPECT_FALSE(g_careerActive) << way;
        EXPECT_EQ(g_career.sporting.active, 0) << way;
    }
}

}  // namespace
