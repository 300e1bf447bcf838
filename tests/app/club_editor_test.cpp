// The club editor's form: its tabs and rows, the selectors' steps, the locks
// of built-in and created clubs, and typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/text_utils.h"
#include "career/career.h"
#include "tests/app/drawn_texts.h"
#include "match/match.h"
#include "tests/app/club_editor_fixture.h"
#include "world/text.h"

namespace {

using ClubEditor = ClubEditorTest;

bool listed(int row) {
    // The rows depend on the club being edited and on the form's state, so the list is asked for
    // anew at each call; the answer holds only for that moment.
    for (const ClubEditLine& line : clubEditRows())
        if (line.row == row) return true;
    return false;
}

TEST_F(ClubEditor, SelectorsStepWithinTheirRangesAndWrap) {
    struct Case {
        const char* what;
        int row, d;
        std::function<void()> before;
        std::function<bool()> after;
    };
    // Bound once, before the form is opened for any case. That works because g_ed is a global
    // whose address does not change when edit() refills it, so the lambdas see the current
    // stadium.
    StadiumInfo& s = g_ed.stadiumInfo;
    // Most selectors wrap: capacity goes from 5000 to 150, lighting runs from 1 to 4, bar and shop
    // from 0 to 5. Age and strength stop at their ends instead, 25 to 90 and 5 to 95. An unset age
    // of 0 counts as 50, so one step right gives 51. Strength 95.6 ends at 95, with the fraction
    // gone. White is the first palette colour, so a step left lands on entry 17.
    const Case cases[] = {
        {"capacity 5000 right", CED_CAPACITY, 1, [&] { setClubCapacity(s, 5000); },
         [&] { return stadiumCapacity(s) == 150; }},
        {"capacity 1200 right", CED_CAPACITY, 1, [&] { setClubCapacity(s, 1200); },
         [&] { return stadiumCapacity(s) == 1500; }},
        {"capacity 1200 left", CED_CAPACITY, -1, [&] { setClubCapacity(s, 1200); },
         [&] { return stadiumCapacity(s) == 800; }},
        {"lighting 4 right", CED_LIGHTING, 1, [&] { s.lightingLevel = 4; }, [&] { return s.lightingLevel == 1; }},
        {"lighting 1 left", CED_LIGHTING, -1, [&] { s.lightingLevel = 1; }, [&] { return s.lightingLevel == 4; }},
        {"bar 0 left", CED_BAR, -1, [&] { s.barLevel = 0; }, [&] { return s.barLevel == 5; }},
        {"shop 5 right", CED_SHOP, 1, [&] { s.shopLevel = 5; }, [&] { return s.shopLevel == 0; }},
        {"main stand 0 left", CED_MAIN_STAND, -1, [&] { s.stands[0].comfort = 0; },
         [&] { return s.stands[0].comfort == 2; }},
        {"age 25 left", CED_PRES_AGE, -1, [] { g_ed.presAge = 25; }, [] { return g_ed.presAge == 25; }},
        {"age 90 right", CED_PRES_AGE, 1, [] { g_ed.presAge = 90; }, [] { return g_ed.presAge == 90; }},
        {"age unset right", CED_PRES_AGE, 1, [] { g_ed.presAge = 0; }, [] { return g_ed.presAge == 51; }},
        {"strength 95 right", CED_STRENGTH, 1, [] { g_ed.strength = 95.6f; }, [] { return g_ed.strength == 95; }},
        {"strength 5 left", CED_STRENGTH, -1, [] { g_ed.strength = 5; }, [] { return g_ed.strength == 5; }},
        {"pattern 13 right", CED_PATTERN, 1, [] { g_ed.kits[0].pattern = 13; },
         [] { return g_ed.kits[0].pattern == 0; }},
        {"shirt white left", CED_SHIRT, -1, [] { g_ed.kits[0].shirt = 0xFFFFFF; },
         [] { return g_ed.kits[0].shirt == (int32_t)PALETTE[17]; }},
        // A colour off the palette moves from its nearest entry (Bleu 0055A4).
        {"shirt off the palette right", CED_SHIRT, 1, [] { g_ed.kits[0].shirt = 0x0156A3; },
         [] { return g_ed.kits[0].shirt == 0x6CABDD; }},
        {"gender", CED_PRES_GENDER, 1, [] { g_ed.presFemale = false; }, [] { return g_ed.presFemale; }},
        {"youth choice", CED_YOUTH, -1, [] { g_edU19 = true; }, [] { return !g_edU19; }},
    };
    for (const Case& c : cases) {
        // A fresh form for each case, so that no step builds on the values the previous one left.
        ASSERT_NO_FATAL_FAILURE(edit(-1));
        c.before();
        // The step is applied to the row directly, so the case needs neither the right tab nor the
        // focus on that row.
        clubEditStep(c.row, c.d);
        EXPECT_TRUE(c.after()) << c.what;
    }
}

TEST_F(ClubEditor, TheThirdKitIsGeneratedFromItsUntouchedDefaultAndKeptAfterwards) {
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    ASSERT_FALSE(g_ed.hasThirdKit);
    // White with a second colour of 0 marks a third kit that nobody has touched. Only from this
    // state does switching the kit on fill in generated colours.
    ASSERT_EQ(g_ed.kits[2].shirt, 0xFFFFFF);
    ASSERT_EQ(g_ed.kits[2].second, 0);
    // The expected kit is worked out from a copy while the third kit is still off, before the step
    // changes the form.
    Team plain = g_ed;
    const Kit generated = teamKit(plain, 2);
    clubEditStep(CED_THIRD, 1);
    ASSERT_TRUE(g_ed.hasThirdKit);
    EXPECT_EQ(g_ed.kits[2].shirt, generated.shirt);
    EXPECT_EQ(g_ed.kits[2].second, generated.second);

    // Its first colour dresses the shorts and socks too.
    clubEditStep(CED_THIRD1, 1);
    const int32_t chosen = g_ed.kits[2].shirt;
    EXPECT_EQ(g_ed.kits[2].shorts, chosen);
    EXPECT_EQ(g_ed.kits[2].socks, chosen);
    // Switching the kit off locks its colour rows but leaves the colours stored. Switching it on
    // again finds a kit that is no longer the untouched default and keeps the chosen colour.
    clubEditStep(CED_THIRD, 1);
    EXPECT_FALSE(g_ed.hasThirdKit);
    EXPECT_EQ(clubEditKind(CED_THIRD1), CEK_LOCKED);
    clubEditStep(CED_THIRD, 1);
    EXPECT_EQ(g_ed.kits[2].shirt, chosen);
}

TEST_F(ClubEditor, TheNationSetsTheCultureAndClearsTheArea) {
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    // The numbers only have to be set: region, department and district belong to the old nation,
    // so a step to another one must bring all three back to -1.
    g_ed.region = 3;
    g_ed.department = 20;
    g_ed.district = 11;
    const std::vector<int> nations = editorNations();
    ASSERT_GE(nations.size(), 2u);
    const auto at = std::find(nations.begin(), nations.end(), g_ed.nation);
    ASSERT_NE(at, nations.end());
    // The modulo takes the last nation on to the first, the same way the selector wraps.
    const int next = nations[(at - nations.begin() + 1) % nations.size()];
    clubEditStep(CED_NATION, 1);
    EXPECT_EQ(g_ed.nation, next);
    EXPECT_EQ(g_ed.culture, NATIONS[next].culture);
    EXPECT_EQ(g_ed.region, -1);
    EXPECT_EQ(g_ed.department, -1);
    EXPECT_EQ(g_ed.district, -1);
    const int p = editorPyrForNation(next);
    ASSERT_GE(p, 0);
    // The club is put in the last tier, the deepest one: a pyramid of five tiers gives 4.
    EXPECT_EQ(g_ed.baseTier, (int)g_basePyramids[p].tiers.size() - 1);
    clubEditStep(CED_NATION, -1);
    EXPECT_EQ(g_ed.nation, nation("FRA"));
}

TEST_F(ClubEditor, NationsAreThoseWithAnEditableMensPyramidSortedByName) {
    const std::vector<int> nations = editorNations();
    ASSERT_FALSE(nations.empty());
    for (size_t i = 0; i < nations.size(); ++i) {
        const int p = editorPyrForNation(nations[i]);
        ASSERT_GE(p, 0) << NATIONS[nations[i]].code;
        EXPECT_EQ(g_basePyramids[p].key, NATIONS[nations[i]].code);
        // Names are compared by their sort keys, not their raw text, and equal keys are allowed.
        // The braces keep the macro's own if and else apart from this one.
        if (i > 0) { EXPECT_LE(sortKey(NATIONS[nations[i - 1]].name), sortKey(NATIONS[nations[i]].name)); }
    }
    EXPECT_NE(std::find(nations.begin(), nations.end(), nation("FRA")), nations.end());
    // One index below the range and one just past it, since the last valid nation is NUM_NATIONS -
    // 1; both must give -1 instead of reading outside the table.
    EXPECT_EQ(editorPyrForNation(-1), -1);
    EXPECT_EQ(editorPyrForNation(NUM_NATIONS), -1);
}

TEST_F(ClubEditor, ANewClubHasNoStartingDivisionRowAndAnExistingOneHas) {
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    EXPECT_FALSE(listed(CED_DIVISION));
    EXPECT_TRUE(listed(CED_NAME));
    EXPECT_TRUE(listed(CED_SAVE));
    // The exact count catches any row added to or lost from a new club's first tab, not only the
    // division row.
    EXPECT_EQ(clubEditRows().size(), 10u);
    // The club is created first and its index handed to edit(), so the form opens on an existing
    // club, for which the division can be chosen.
    ASSERT_NO_FATAL_FAILURE(edit(createdClub("Club Témoin")));
    EXPECT_TRUE(listed(CED_DIVISION));
    // The frame puts the starting division within the nation's pyramid.
    const int p = editorPyrForNation(g_ed.nation);
    ASSERT_GE(p, 0);
    EXPECT_TRUE(g_basePyramids[p].validTier(g_ed.baseTier));
}

TEST_F(ClubEditor, LocksFollowTheClubAndTheCareer) {
    const std::vector<int> location = {CED_NATION, CED_REGION, CED_DISTRICT, CED_DIVISION};
    const std::vector<int> club = {CED_STRENGTH, CED_CAPACITY, CED_MAIN_STAND, CED_BAR, CED_SHOP, CED_LIGHTING};
    const std::vector<int> free = {CED_NAME, CED_SHORT, CED_TOWN, CED_SHIRT, CED_SECOND, CED_SHORTS, CED_PATTERN,
                                   CED_THIRD, CED_SPONSOR, CED_STADIUM, CED_PRES, CED_PRES_AGE, CED_PRES_PLACE,
                                   CED_PRES_GENDER};
    const int brest = team("Stade Brestois 29");
    const int created = createdClub("Club Témoin");
    // A built-in club has its area and its strength and stadium locked. A created one is free
    // outside a career, but once a career runs its area is locked while strength and stadium stay
    // open. The names, colours and president can be changed in all four cases.
    struct Case {
        const char* what;
        int team;
        bool career, locationLocked, clubLocked;
    } cases[] = {
        {"built-in", brest, false, true, true},
        {"created", created, false, false, false},
        {"created during a career", created, true, true, false},
        {"new", -1, false, false, false},
    };
    for (const Case& c : cases) {
        // The flag alone is set, with no career started, and before the form opens. The last case
        // has it false, so the loop leaves it lowered.
        g_careerActive = c.career;
        ASSERT_NO_FATAL_FAILURE(edit(c.team));
        for (int row : location) EXPECT_EQ(clubEditKind(row) == CEK_LOCKED, c.locationLocked) << c.what << " " << row;
        for (int row : club) EXPECT_EQ(clubEditKind(row) == CEK_LOCKED, c.clubLocked) << c.what << " " << row;
        for (int row : free) EXPECT_NE(clubEditKind(row), CEK_LOCKED) << c.what << " " << row;
    }
}

TEST_F(ClubEditor, LockedRowsIgnoreKeysWhileFreeRowsStep) {
    const int brest = team("Stade Brestois 29");
    ASSERT_NO_FATAL_FAILURE(edit(brest));
    // A copy of the form as opened, against which both the locked and the free rows are compared.
    const Team before = g_ed;
    for (int row : {CED_NATION, CED_STRENGTH, CED_CAPACITY, CED_LIGHTING, CED_REGION, CED_DISTRICT}) {
        // Enter is tried beside the arrows because on the region and district rows it would open
        // the pick screen; the screen check below covers that.
        for (int key : {KEY_RIGHT, KEY_LEFT, KEY_ENTER}) ASSERT_NO_FATAL_FAILURE(onRow(row, key));
        EXPECT_EQ(g_screen, SCR_CLUB_EDIT) << row;
    }
    EXPECT_EQ(g_ed.nation, before.nation);
    EXPECT_EQ(g_ed.strength, before.strength);
    EXPECT_EQ(stadiumCapacity(g_ed.stadiumInfo), stadiumCapacity(before.stadiumInfo));
    EXPECT_EQ(g_ed.stadiumInfo.lightingLevel, before.stadiumInfo.lightingLevel);
    EXPECT_EQ(g_ed.region, before.region);
    ASSERT_NO_FATAL_FAILURE(onRow(CED_SECOND, KEY_RIGHT));
    EXPECT_NE(g_ed.kits[0].second, before.kits[0].second);
    ASSERT_NO_FATAL_FAILURE(onRow(CED_PRES_GENDER, KEY_ENTER));
    EXPECT_NE(g_ed.presFemale, before.presFemale);
    // The president's gender is on the last tab, so bringing the focus to that row has moved the
    // form there.
    EXPECT_EQ(edTab, 3);
}

TEST_F(ClubEditor, TabsMoveWithTabAndPagesAndSelectTheirFirstRow) {
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    // Each step continues from the tab the previous one reached. Tab from the last, 3, goes round
    // to 0, and Page Up from 0 goes back to 3.
    struct Step { int key, tab, row; } steps[] = {
        {KEY_TAB, 1, CED_SHIRT}, {KEY_PAGE_DOWN, 2, CED_STADIUM}, {KEY_TAB, 3, CED_PRES},
        {KEY_TAB, 0, CED_NAME},  {KEY_PAGE_UP, 3, CED_PRES},
    };
    for (const Step& s : steps) {
        tap(s.key);
        EXPECT_EQ(edTab, s.tab);
        EXPECT_EQ(g_edRow, s.row);
    }
    // Up from the first row wraps to "Annuler"; a click on a tab button opens it.
    tap(KEY_UP);
    EXPECT_EQ(g_edRow, CED_CANCEL);
    // The click lands at x = 12 + 116 + 50 = 178, which is on the second button, so tab 1 must
    // open with its first row selected.
    click(12 + 116 + 50, 36);
    EXPECT_EQ(edTab, 1);
    EXPECT_EQ(g_edRow, CED_SHIRT);

    // The footer names the key that turns the tabs (looked up whole or in pieces).
    drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini"));
    // Only texts drawn between start() and stop() are gathered, so the frame has to be drawn here.
    frame();
    std::string texts;
    // The line break after each text keeps the end of one and the start of the next from forming a
    // match together.
    for (const std::string& t : drawn_texts::g_drawn) texts += t + "\n";
    const bool named = texts.find("Tab : onglet") != std::string::npos ||
                       (drawn_texts::drawn("Tab") && texts.find("onglet") != std::string::npos);
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    EXPECT_TRUE(named) << texts;
}

TEST_F(ClubEditor, TheStartingDivisionStepsOnlyOverTheAreasOwnDivisions) {
    // The division row exists only for a club that has already been made, so the test cannot use a
    // new one.
    const int own = createdClub("Club du Choix");
    ASSERT_NO_FATAL_FAILURE(edit(own, SCR_CUSTOM_LIST));
    const int p = editorPyrForNation(g_ed.nation);
    ASSERT_GE(p, 0);
    const Pyramid& pyr = g_basePyramids[p];
    std::vector<int> allowed;
    for (int tier = 0; tier < (int)pyr.tiers.size(); ++tier)
        if (startDivisionAllowed(pyr, g_ed, tier)) allowed.push_back(tier);
    // With a single division allowed, a selector that never moved would pass as well.
    ASSERT_GE(allowed.size(), 2u);
    EXPECT_FALSE(startDivisionAllowed(pyr, g_ed, 0)) << "never a national division";
    std::vector<int> seen;
    // Twice as many steps as there are divisions: three allowed ones mean six steps, so the
    // selector has to go round its end as well. Each division is noted once, in the order it is
    // met.
    for (size_t i = 0; i < 2 * allowed.size(); ++i) {
        clubEditStep(CED_DIVISION, 1);
        EXPECT_TRUE(startDivisionAllowed(pyr, g_ed, g_ed.baseTier)) << g_ed.baseTier;
        if (std::find(seen.begin(), seen.end(), g_ed.baseTier) == seen.end()) seen.push_back(g_ed.baseTier);
    }
    // The first step may start anywhere in the cycle, so the visited divisions are sorted to match
    // allowed, which was filled from the top tier down.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, allowed);
    const int before = g_ed.baseTier;
    clubEditStep(CED_DIVISION, 1);
    clubEditStep(CED_DIVISION, -1);
    EXPECT_EQ(g_ed.baseTier, before);
}

TEST_F(ClubEditor, TypingKeepsTheLimitsDropsSemicolonsAndEscapeOnlyEndsIt) {
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    // The typed text is added behind what the field holds: "Mon Club" and "A;B" give "Mon ClubAB".
    // The short name stops at 14 characters, so "MONCLUB" takes only seven of the 17 digits. The
    // town keeps its semicolon, so the dropping applies to certain fields, not to typing as a
    // whole.
    struct Case { int row; std::string typed, expected; } cases[] = {
        {CED_NAME, "A;B", "Mon ClubAB"},
        {CED_SHORT, "12345678901234567", "MONCLUB1234567"},
        {CED_TOWN, "Brest;", "Brest;"},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(onRow(c.row, KEY_ENTER));
        ASSERT_EQ(g_edTyping, c.row);
        ASSERT_TRUE(g_textMode);
        type(c.typed);
        // While a field is being typed in, Escape ends the typing, keeps the text and stays on the
        // form. Only a further Escape leaves it.
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_edTyping, -1);
        EXPECT_FALSE(g_textMode);
        EXPECT_EQ(g_screen, SCR_CLUB_EDIT);
        const ClubEditLine* line = nullptr;
        // The list is kept in a named variable because line points into it; a pointer into a
        // temporary list would be invalid once the loop ended.
        const std::vector<ClubEditLine> lines = clubEditRows();
        for (const ClubEditLine& l : lines)
            if (l.row == c.row) line = &l;
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->value, c.expected);
    }
    // Back without typing leaves without touching the world.
    const size_t teams = g_world.teams.size();
    // No field is being typed in any more, so this time Escape closes the form; the unchanged team
    // count shows that nothing was saved on the way out.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
    EXPECT_EQ(g_world.teams.size(), teams);
}

}  // namespace
