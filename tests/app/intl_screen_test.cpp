// The international tournament set-up (screen 5) and the legends editions
// (screen 69) on the real world: the rows as the choices change, the hosts
// and their wrap, the qualification row of the types played without
// qualifications, the candidates and the start through the picker.
// Pictures: build/test-output/intl_setup.png, legends.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/matchday/picker_actions.h"
#include "app/mode_screens/intl_screen.h"
#include "app/mode_screens/intl_setup.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/legends_tables.h"
#include "tests/app/picker_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Drives the tournament set-up and the legends list with injected keys and checks the globals
// those screens write. A test puts the choice globals in a known state, shows a screen with one
// row selected, taps a key, then reads the globals, the row texts or the next screen. The tests
// that start a tournament go further: confirming fills the candidate list, the test writes its own
// picks into g_intlSel and validates, then looks at the hub or the career behind it. This state is
// global, so the fixture resets it around each test and the loops that start careers clear
// g_careerActive between cases.
bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class IntlScreenTest : public RealWorldShellTest {
protected:
    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        reset();
    }
    // g_careerActive is cleared here too, because a test that stops on a failed ASSERT skips its
    // own clearing and the legends test does none.
    void TearDown() override {
        reset();
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
    // Also called inside the loops, so that a case does not inherit hosts, list positions or
    // picker state from the one before.
    void reset() {
        resetPickerState();
        g_intlSetType = 0;
        g_intlSetBig = 0;
        g_intlQual = true;
        g_hostChoice = 0;
        g_intlLW = ListW{};
        g_lgLW = ListW{};
        g_intlHosts.clear();
    }
    // Screen 5 shown with row `row` selected.
    void openOn(int row) {
        // The row is set directly instead of being reached by keys. In the cases that tap no key,
        // the frame below is the only thing that can correct a stale value, such as host 500.
        g_intlLW = ListW{row, 0, -1.0f};
        g_screen = SCR_INTL;
        frame();
    }
    // Activates a bare item with only its type set, so no picker row has to be found. It acts on
    // what g_intlSel holds at that moment: fill the selection first.
    static void validatePicker() {
        Item v;
        v.type = PICK_VALIDATE;
        pickActivate(v);
    }
};

TEST_F(IntlScreenTest, RowsFollowTheTypeFormatQualificationsAndHosts) {
    // A case is the state before, one key, and the state wanted after. Host 0 means the
    // tournament's default hosts and host n means entry n - 1 of intlHostList(type). A null text
    // skips the check of the row.
    struct Case {
        const char* what;
        int type, big, host;
        bool qual;
        int row, key;           // the key tapped on the row, 0 none
        int wantType, wantBig, wantHost;
        int textRow;
        const char* text;       // the row's text afterwards, or its end with a leading '~'
    };
    // Choice 0 is taken by the defaults, so the size of the list is itself the last valid choice:
    // one step right of it gives 0, one step left of 0 gives it back.
    const int europe = (int)intlHostList(1).size();
    // Row 0 changes the type, row 1 the format, row 2 the qualifications and row 3 the host. A
    // type change puts the host back to 0, but the format depends on the way taken: from type 1
    // with big 1, right gives type 2 with big 0, while left gives type 0 with big still 1. Types
    // 3, 11, 12 and 13 show NON although g_intlQual is true, and stepping from 13 round to 0 shows
    // OUI again.
    const Case cases[] = {
        {"type change resets host and big format", 1, 1, 3, true, 0, KEY_RIGHT, 2, 0, 0, 1,
         "Format de la phase finale : 24 équipes"},
        {"back on the Euro after type 2: small format", 2, 0, 1, true, 0, KEY_LEFT, 1, 0, 0, 1,
         "Format de la phase finale : 16 équipes (4 groupes, quarts)  < >"},
        {"from the Euro to the World Cup the format stays", 1, 1, 2, true, 0, KEY_LEFT, 0, 1, 0, 1,
         "Format de la phase finale : 48 équipes, format USA 2026 (12 groupes, 16es)  < >"},
        {"the World Cup's format flips", 0, 1, 0, true, 1, KEY_RIGHT, 0, 0, 0, 1,
         "Format de la phase finale : 32 équipes (8 groupes, 8es de finale)  < >"},
        {"OK on row 0 goes forward", 13, 0, 1, true, 0, KEY_ENTER, 0, 0, 0, 0, "Compétition : Coupe du Monde  (2030)"},
        {"Oceania's default host", 6, 0, 0, true, 0, 0, 6, 0, 0, 3, "Pays organisateur : Nouvelle-Zélande (officiel)"},
        {"U19 designated", 9, 0, 0, true, 0, 0, 9, 0, 0, 3, "~ (désigné)"},
        {"U17 designated", 10, 0, 0, true, 0, 0, 10, 0, 0, 3, "~ (désigné)"},
        {"last host wraps to the defaults", 1, 0, europe, true, 3, KEY_RIGHT, 1, 0, 0, 3, "~ (officiel)"},
        {"left from the defaults to the last host", 1, 0, 0, true, 3, KEY_LEFT, 1, 0, europe, 3,
         nullptr},
        {"a stale host falls back", 6, 0, 500, true, 0, 0, 6, 0, 0, 3, "Pays organisateur : Nouvelle-Zélande (officiel)"},
        {"Copa América", 3, 0, 0, true, 0, 0, 3, 0, 0, 2, "Qualifications : NON (phase finale directe)"},
        {"women's Olympic", 11, 0, 0, true, 0, 0, 11, 0, 0, 2, "Qualifications : NON (phase finale directe)"},
        {"women's Euro", 12, 0, 0, true, 0, 0, 12, 0, 0, 2, "Qualifications : NON (phase finale directe)"},
        {"women's World Cup", 13, 0, 0, true, 0, 0, 13, 0, 0, 2, "Qualifications : NON (phase finale directe)"},
        {"back to the World Cup, flag untouched", 13, 0, 0, true, 0, KEY_RIGHT, 0, 0, 0, 2,
         "Qualifications : OUI (toutes les éliminatoires)"},
        {"the flag off", 0, 0, 0, true, 2, KEY_ENTER, 0, 0, 0, 2, "Qualifications : NON (phase finale directe)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_intlSetType = c.type;
        g_intlSetBig = c.big;
        g_hostChoice = c.host;
        g_intlQual = c.qual;
        openOn(c.row);
        if (c.key != 0) tap(c.key);
        ASSERT_EQ(g_screen, SCR_INTL);
        EXPECT_EQ(g_intlSetType, c.wantType);
        EXPECT_EQ(g_intlSetBig, c.wantBig);
        EXPECT_EQ(g_hostChoice, c.wantHost);
        // Only the step to the last host has no text: its name comes from the nation table and is
        // checked after the loop.
        if (!c.text) continue;
        const std::string text = intlRowText(c.textRow);
        // With '~' only the ending counts, so the case does not depend on which nation the list
        // holds; the + 1 skips the marker.
        if (c.text[0] == '~')
            EXPECT_TRUE(endsWith(text, c.text + 1)) << text;
        else
            EXPECT_EQ(text, c.text);
    }
    // Left from choice 0 lands on the last entry, hence back(). The whole text is compared, so a
    // host picked by hand must carry no "(officiel)" ending.
    g_intlSetType = 1;
    g_hostChoice = 0;
    openOn(3);
    tap(KEY_LEFT);
    EXPECT_EQ(intlRowText(3), std::string("Pays organisateur : ") + NATIONS[intlHostList(1).back()].name);
    save("intl_setup");
}

TEST_F(IntlScreenTest, ConfirmFillsTheOutputsAndTheFinalOnlyTypesStartWithTheirFinal) {
    struct Case {
        int type, host;
        bool qual;
        const char* notice;
    };
    // Types 12 and 3 start with the final although the flag is on; type 1 follows the flag. Hosts
    // 2 and 1 check that a picked host is passed on, host 0 that none is.
    const Case cases[] = {
        {12, 0, true, " - phase finale"},
        {3, 2, true, " - phase finale"},
        {1, 1, true, " - début des qualifications"},
        {1, 0, false, " - phase finale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(INTL_NAMES[c.type]);
        reset();
        g_intlSetType = c.type;
        g_hostChoice = c.host;
        g_intlQual = c.qual;
        // Leftover picks, there to show that confirming empties the selection.
        g_intlSel = {1, 2};
        openOn(INTL_CONFIRM_ROW);
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_PICK);
        EXPECT_EQ(g_intlType, c.type);
        EXPECT_TRUE(g_intlSel.empty());
        EXPECT_EQ(g_intlCandidates, intlCandidates(c.type));
        // Choice 0 leaves the host list empty. For type 3, choice 2 must give a list holding just
        // entry 1 of its hosts.
        if (c.host == 0)
            EXPECT_TRUE(g_intlHosts.empty());
        else
            EXPECT_EQ(g_intlHosts, std::vector<int>{intlHostList(c.type)[c.host - 1]});
        ASSERT_FALSE(g_intlCandidates.empty());
        // One pick is enough for the start to go through.
        g_intlSel = {g_intlCandidates.front()};
        validatePicker();
        ASSERT_EQ(g_screen, SCR_HUB);
        EXPECT_TRUE(endsWith(g_hubNotice, c.notice)) << g_hubNotice;
        g_careerActive = false;
    }

    // The Copa América: the South American nations, then the six best-rated
    // of North and Central America whatever the host.
    std::vector<int> best;
    for (int n = 0; n < NUM_NATIONS; ++n)
        if (NATIONS[n].confed == CONF_CONCACAF) best.push_back(n);
    // The stable sort keeps nations of equal rating in table order, so the expected six have one
    // possible order and can be compared one by one with the end of the candidate list.
    std::stable_sort(best.begin(), best.end(), [](int a, int b) { return NATIONS[a].rating > NATIONS[b].rating; });
    best.resize(6);
    const std::vector<int> copa = intlCandidates(3);
    // More than six, so that end() - 6 is valid and the loop below has at least one nation to
    // check.
    ASSERT_GT(copa.size(), 6u);
    EXPECT_EQ(std::vector<int>(copa.end() - 6, copa.end()), best);
    for (size_t i = 0; i + 6 < copa.size(); ++i) EXPECT_EQ(NATIONS[copa[i]].confed, CONF_CONMEBOL);
    const std::vector<int> world = intlCandidates(0);
    for (int n : world) EXPECT_TRUE(nationEligible(n));
    EXPECT_TRUE(std::is_sorted(world.begin(), world.end())) << "in table order";

    openOn(0);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);
}

TEST_F(IntlScreenTest, TheWomensTournamentsOfferTheWomensSidesFromTheStart) {
    for (int type : {11, 12, 13}) {
        SCOPED_TRACE(INTL_NAMES[type]);
        reset();
        g_intlSetType = type;
        g_intlQual = false;
        openOn(INTL_CONFIRM_ROW);
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_PICK);
        ASSERT_FALSE(g_intlCandidates.empty());
        // For these types the candidates are indexes into g_world.teams, not into NATIONS as for
        // types 0 and 3.
        for (int t : g_intlCandidates) {
            const Team& side = g_world.teams.at(t);
            EXPECT_EQ(side.kind, 0);
            EXPECT_EQ(side.category, CAT_WOMEN) << side.name;
            EXPECT_EQ(side.strength, womenRating(side.nation)) << side.name;
        }
        frame();
        const int chosen = g_intlCandidates.front();
        g_world.ensureSquad(chosen);   // as the panel does for the side under the cursor
        EXPECT_FALSE(g_world.teams[chosen].squad.empty());
        // Kept before the start, so that the side played is matched by nation and category and not
        // by its index.
        const int nation = g_world.teams[chosen].nation;
        g_intlSel = {chosen};
        validatePicker();
        ASSERT_EQ(g_screen, SCR_HUB);
        ASSERT_EQ(g_career.season.controlledTeams.size(), 1u);
        const Team& played = g_world.teams[g_career.season.controlledTeams[0]];
        EXPECT_EQ(played.nation, nation);
        EXPECT_EQ(played.category, CAT_WOMEN);
        g_careerActive = false;
    }
}

TEST_F(IntlScreenTest, ALegendsEditionOpensThePickerAndStartsWithItsFirstFour) {
    // All four flags are raised to show that choosing an edition lowers them.
    g_coachModePick = g_euroModePick = g_leagueModePick = g_contPick = true;
    g_lgLW = ListW{0, 0, -1.0f};
    g_screen = SCR_LEGENDS;
    frame();
    save("legends");
    // Twenty steps from row 0 reach row 20, and the row number is the edition: g_legendEd becomes
    // 20 and the title takes its year from LEGENDS[20].
    for (int i = 0; i < 20; ++i) tap(KEY_DOWN);
    ASSERT_EQ(g_lgLW.sel, 20);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    EXPECT_EQ(g_legendEd, 20);
    EXPECT_FALSE(g_coachModePick || g_euroModePick || g_leagueModePick || g_contPick);
    EXPECT_EQ(g_stack.front().title, "Coupe du monde " + std::to_string(LEGENDS[20].year) +
                                         " : choisissez vos sélections (1 à 4)");
    // A copy, because the picker is left and opened again below. Five teams are needed to go one
    // over the limit of four.
    const std::vector<int> teams = g_intlCandidates;
    ASSERT_GE(teams.size(), 5u);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_LEGENDS);
    // -1 stands for no edition chosen; both backing out and starting must restore it.
    EXPECT_EQ(g_legendEd, -1);

    legendsChoose(20);
    // Five picks where four are allowed: the start keeps the first four in the order picked and
    // drops the fifth.
    g_intlSel.assign(teams.begin(), teams.begin() + 5);
    validatePicker();
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_legendEd, -1);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>(teams.begin(), teams.begin() + 4));
    g_screen = SCR_LEGENDS;
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);
}

}  // namespace
