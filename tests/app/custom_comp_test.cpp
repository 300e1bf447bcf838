// The custom competition's set-up (screen 20) on the real world: what the
// rows change (groups within the selection, formats, models with their teams),
// the completion by level, the course texts, the launch's refusals and the
// career it starts, and the screen through its frames (the name typed, the
// controlled slots, Back). Picture: build/test-output/custom_comp.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/matchday/menu_links.h"
#include "app/mode_screens/custom_comp.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "career/international/intl.h"
#include "render/layout_record.h"
#include "render/text.h"
#include "tests/app/mode_screens_state.h"
#include "tests/app/real_world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Drives the custom competition through its globals: g_customSel holds the chosen teams, g_cdef
// the definition, g_customCtrl the controlled slots as positions in g_customSel, and g_customLW
// the selected row. A test fills these, opens a row with openOn, sends keys and then reads the
// globals or the row's label. Others call customApplyPreset, customCourse or customLaunch
// directly, without a frame. reset() returns the state to its defaults, and cases that share a
// test call it first when they depend on untouched fields.
class CustomComp : public RealWorldShellTest {
protected:
    // The world is built for each test, because createdClub appends teams to it and tests count on
    // clubs() giving the same list.
    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        reset();
    }
    void TearDown() override {
        reset();
        RealWorldShellTest::TearDown();
    }
    // The toast is cleared too, so that a message left by one case cannot satisfy the check of the
    // next.
    static void reset() {
        resetCustomCompState();
        g_toast.clear();
    }
    // The first n senior first-team clubs of the world, in team order.
    static std::vector<int> clubs(int n) {
        // The scan starts at firstClub because nations hold the lower team indices. Reserve teams,
        // clubs with a parent, other age categories and the free-agent pool are passed over. The
        // result is shorter than n if the world runs out of such clubs.
        std::vector<int> out;
        for (int t = g_world.firstClub; t < (int)g_world.teams.size() && (int)out.size() < n; ++t) {
            const Team& team = g_world.teams[t];
            if (team.kind == 1 && team.parent < 0 && team.reserveRank == 0 && team.category == CAT_SENIOR &&
                !team.freeAgentPool)
                out.push_back(t);
        }
        return out;
    }
    // A club made in the club editor, appended to the world.
    static int createdClub(const std::string& name) {
        // Copies an existing club, so that the new one has every field a real team has. It passes
        // the filter of clubs() too, but stands at the end of the world and so is not among the
        // first clubs picked. Adding it can move g_world.teams, so no reference into that list may
        // be kept across the call.
        Team t = g_world.teams[clubs(1)[0]];
        t.name = name;
        t.customClub = true;
        t.parent = -1;
        g_world.teams.push_back(t);
        return (int)g_world.teams.size() - 1;
    }
    // Looks the row up by id in a freshly made list, since the rows depend on the state. A row
    // that is not there gives an empty label.
    static std::string label(int id) {
        for (const CustomRow& row : customRows())
            if (row.id == id) return row.label;
        return "";
    }
    // Opens the screen with row id `id` selected (one frame drawn).
    void openOn(int id) {
        // The list selects by position, not by id, so the id is looked up after a first frame has
        // let the screen settle its state. The second value stays seven behind the position and
        // never below 0: position 12 gives 5, position 3 gives 0. An id that is not shown leaves
        // the selection as it was.
        g_screen = SCR_CUSTOM;
        frame();
        const std::vector<CustomRow> rows = customRows();
        for (int i = 0; i < (int)rows.size(); ++i)
            if (rows[i].id == id) g_customLW = ListW{i, std::max(0, i - 7), -1.0f};
        frame();
    }
    // An empty list gives 0, which avoids a division by zero.
    static double meanStrength(const std::vector<int>& teams) {
        double sum = 0;
        for (int t : teams) sum += g_world.teams[t].strength;
        return teams.empty() ? 0 : sum / teams.size();
    }
};

TEST_F(CustomComp, RowsChangeTheDefinitionWithinWhatTheSelectionAllows) {
    struct Case {
        const char* what;
        std::function<void()> before;
        int id, d;
        std::function<void()> check;
    };
    // A group needs three teams: 7 teams allow 7 / 3 = 2 groups, so one step on from 2 wraps to 1,
    // and 5 teams allow only one, which pulls 4 down to 1. Play-off places go through 2, 4 and 8:
    // a stored 5 counts as 4 and steps to 8, while 2 wraps leftwards to 8.
    const Case cases[] = {
        {"7 teams: 1 or 2 groups", [] { g_customSel = clubs(7); g_cdef.format = 2; g_cdef.groups = 2; }, 4, 1,
         [] { EXPECT_EQ(g_cdef.groups, 1); }},
        {"7 teams, from 1", [] { g_customSel = clubs(7); g_cdef.format = 2; g_cdef.groups = 1; }, 4, 1,
         [] { EXPECT_EQ(g_cdef.groups, 2); }},
        {"5 teams: 1 group only", [] { g_customSel = clubs(5); g_cdef.format = 2; g_cdef.groups = 4; }, 4, -1,
         [] { EXPECT_EQ(g_cdef.groups, 1); }},
        {"left on model 0", [] {}, CROW_PRESET, -1, [] { EXPECT_EQ(g_cdefPreset, 10); }},
        {"left on format 0", [] {}, CROW_FORMAT, -1, [] { EXPECT_EQ(g_cdef.format, 3); }},
        {"league and play-offs with 2 qualifiers",
         [] { g_cdef.format = 2; g_cdef.qualifiers = 2; g_cdefPreset = 4; }, CROW_FORMAT, 1,
         [] {
             EXPECT_EQ(g_cdef.format, 3);
             // The 2 qualifiers that suit groups are raised to 4 when the format becomes league
             // and play-offs.
             EXPECT_EQ(g_cdef.qualifiers, 4);
             EXPECT_EQ(label(5), "Qualifiés pour les play-offs : 4");
             EXPECT_EQ(g_cdefPreset, 0) << "a change sets the model back to custom";
         }},
        {"a 4-leg league into a cup", [] { g_cdef.legs = 4; }, CROW_FORMAT, 1,
         [] {
             EXPECT_EQ(g_cdef.format, 1);
             // A cup tie has at most two legs, so the 4 of the league are cut down with the change
             // of format.
             EXPECT_EQ(g_cdef.legs, 2);
         }},
        {"play-off places cycle from the shown value", [] { g_cdef.format = 3; g_cdef.qualifiers = 5; }, 5, 1,
         [] { EXPECT_EQ(g_cdef.qualifiers, 8); }},
        {"play-off places leftwards from 2", [] { g_cdef.format = 3; g_cdef.qualifiers = 2; }, 5, -1,
         [] { EXPECT_EQ(g_cdef.qualifiers, 8); }},
        {"an unlisted yellow-card count counts as never", [] { g_cdef.yellowBan = 7; }, 14, 1,
         [] { EXPECT_EQ(label(14), "Suspension (cumul de jaunes) : après 2 jaunes"); }},
        {"no suspension leftwards from 2", [] { g_cdef.yellowBan = 2; }, 14, -1,
         [] { EXPECT_EQ(label(14), "Suspension (cumul de jaunes) : jamais"); }},
        {"points for a win", [] { g_cdef.winPoints = 1; }, 10, 1, [] { EXPECT_EQ(g_cdef.winPoints, 3); }},
        {"tie-break leftwards", [] {}, 11, -1,
         [] { EXPECT_EQ(label(11), "Départage à égalité : buts marqués"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases set only the fields they are about, so the rest must be back at their defaults.
        // openOn draws frames before the key, so the row is changed from a state the screen has
        // already seen.
        reset();
        c.before();
        openOn(c.id);
        tap(c.d < 0 ? KEY_LEFT : KEY_RIGHT);
        c.check();
        EXPECT_EQ(g_screen, SCR_CUSTOM);
    }
}

TEST_F(CustomComp, ModelsSetTheFormatAndTheirField) {
    // The Final Four keeps the groups and sets four play-off places.
    g_cdef.groups = 3;
    g_customSel = clubs(12);
    customApplyPreset(8);
    EXPECT_EQ(g_cdef.format, 3);
    EXPECT_EQ(g_cdef.groups, 3);
    EXPECT_EQ(g_cdef.qualifiers, 4);
    EXPECT_EQ(g_cdef.name, "Championnat + Final Four") << "the name before \" (\"";

    // The national cup of 64: 70 teams cut to their first 64.
    const std::vector<int> seventy = clubs(70);
    // The order is kept, so the check can compare with the first 64 of the same list.
    g_customSel = seventy;
    customApplyPreset(5);
    EXPECT_EQ(g_cdef.format, 1);
    EXPECT_EQ(g_customSel, std::vector<int>(seventy.begin(), seventy.begin() + 64));

    // 10 teams completed to 64 with clubs of a similar level: every added
    // team is within 6 of the 54th closest gap to the ten's mean.
    const std::vector<int> ten(seventy.begin(), seventy.begin() + 10);
    g_customSel = ten;
    const double mean = meanStrength(ten);
    std::vector<double> gaps;
    // Collects the strength gap of every club that could be added, with the same filter as clubs()
    // and without the ten already chosen.
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (team.kind == 1 && team.parent < 0 && team.category == CAT_SENIOR && !team.freeAgentPool &&
            team.reserveRank == 0 && std::find(ten.begin(), ten.end(), t) == ten.end())
            gaps.push_back(std::fabs(team.strength - mean));
    }
    // Going from 10 to 64 takes 54 clubs, so after sorting gaps[53] is the widest gap a strict
    // choice of the nearest would need. The check allows 6 more, so the model need not pick
    // exactly the nearest. The size is asserted first because gaps[53] is read later.
    std::sort(gaps.begin(), gaps.end());
    ASSERT_GE(gaps.size(), 54u);
    customApplyPreset(5);
    ASSERT_EQ(g_customSel.size(), 64u);
    EXPECT_TRUE(std::equal(ten.begin(), ten.end(), g_customSel.begin())) << "the chosen ten stay first";
    for (size_t i = 10; i < g_customSel.size(); ++i) {
        const Team& team = g_world.teams[g_customSel[i]];
        EXPECT_LE(std::fabs(team.strength - mean), gaps[53] + 6.0) << team.name;
        EXPECT_EQ(team.kind, 1);
        EXPECT_LT(team.parent, 0);
        EXPECT_EQ(team.reserveRank, 0);
    }

    // A 48-team World Cup on an empty list: the strongest eligible nation, then 47 more.
    g_customSel.clear();
    customApplyPreset(2);
    ASSERT_EQ(g_customSel.size(), 48u);
    // A nation's number is also its index in g_world.teams. The comparison is strict, so of two
    // equally strong nations the first one counts.
    int strongest = -1;
    for (int n = 0; n < NUM_NATIONS; ++n)
        if (nationEligible(n) && (strongest < 0 || g_world.teams[n].strength > g_world.teams[strongest].strength))
            strongest = n;
    EXPECT_EQ(g_customSel[0], strongest);
    for (int t : g_customSel) {
        EXPECT_EQ(g_world.teams[t].kind, 0);
        EXPECT_TRUE(nationEligible(t));
    }
    // 48 teams in 12 groups make groups of four.
    EXPECT_EQ(g_cdef.groups, 12);
    EXPECT_TRUE(g_cdef.bestThirds);

    // The model "Personnalisé" changes nothing.
    const CustomCompDef before = g_cdef;
    customApplyPreset(0);
    EXPECT_EQ(g_cdef.name, before.name);
    EXPECT_EQ(g_customSel.size(), 48u);
}

TEST_F(CustomComp, CourseTexts) {
    struct Case {
        int teams, format, legs, groups, qualifiers;
        bool bestThirds;
        const char* text;
    };
    // Cup of 13: the next power of two is 16, so 16 - 13 = 3 teams are exempt. 24 teams in 6
    // groups send 6 x 2 = 12 and 4 best thirds, 16 in all, hence "8es". A league of 20 over two
    // legs has 2 x 19 = 38 matchdays and 20 x 19 = 380 matches. With 5 teams and one leg, one team
    // rests each day, so it takes 5 matchdays for 5 x 4 / 2 = 10 matches.
    const Case cases[] = {
        {13, 1, 1, 4, 2, false, "13 équipes (3 exemptées au 1er tour) : 8es > quarts > demies > finale."},
        {15, 1, 1, 4, 2, false, "15 équipes (1 exemptée au 1er tour) : 8es > quarts > demies > finale."},
        {8, 1, 1, 4, 2, false, "8 équipes : quarts > demies > finale."},
        {16, 2, 1, 4, 2, false, "4 groupes de 4 à 4, 2 qualifiés par groupe : quarts > demies > finale."},
        {24, 2, 1, 6, 2, true,
         "6 groupes de 4 à 4, 2 qualifiés par groupe + 4 meilleurs 3es : 8es > quarts > demies > finale."},
        {10, 2, 1, 3, 1, false, "3 groupes de 3 à 4, 1 qualifié par groupe : finale."},
        {20, 0, 2, 4, 2, false, "20 équipes, 38 journées, 380 matchs au total."},
        {5, 0, 1, 4, 2, false, "5 équipes, 5 journées, 10 matchs au total."},
        {12, 3, 2, 4, 4, false, "Saison régulière à 12, puis les 4 premiers : demies > finale."},
        {1, 0, 2, 4, 2, false, "Choisissez au moins 2 équipes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g_customSel = clubs(c.teams);
        g_cdef.format = c.format;
        g_cdef.legs = c.legs;
        g_cdef.groups = c.groups;
        g_cdef.qualifiers = c.qualifiers;
        g_cdef.bestThirds = c.bestThirds;
        EXPECT_EQ(customCourse(), c.text);
    }
    // One team leaves nothing to play, so the plan is empty. Powers of two get the names of their
    // rounds, while 12, which is not one, gets the plain "tour".
    EXPECT_EQ(customPlan(1), "");
    EXPECT_EQ(customPlan(2), "finale");
    EXPECT_EQ(customPlan(64), "32es > 16es > 8es > quarts > demies > finale");
    EXPECT_EQ(customPlan(12), "tour > tour > tour");
}

// A chosen team's long name is drawn whole in the panel: at its size in the
// last column, which runs to the panel's edge, smaller in a column followed by another.
TEST_F(CustomComp, LongTeamNamesAreDrawnWholeInThePanel) {
    const std::string name = "Racing Club Lens B";
    // Makes sure the name is too wide for a narrow column; with a shorter one neither size would
    // prove anything.
    ASSERT_GT(textWidth(name, 10), 92);
    const int created = createdClub(name);
    struct Case {
        int teams;
        bool smaller;
    } cases[] = {{6, false}, {30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        reset();
        // One club fewer is taken, because the created one is put in front to make up the total.
        // Being first, it lies in the first column, which is the last one with 6 teams but has
        // another beside it with 30.
        g_customSel = clubs(c.teams - 1);
        g_customSel.insert(g_customSel.begin(), created);
        g_screen = SCR_CUSTOM;
        layoutStart();
        frame();
        std::vector<LayoutText> texts = layoutFrame().texts;
        layoutStop();
        // The position tells the panel's text from the same name drawn further left, in the rows.
        const auto it = std::find_if(texts.begin(), texts.end(),
                                     [&](const LayoutText& t) { return t.text == name && t.x > 394; });
        ASSERT_NE(it, texts.end());
        EXPECT_EQ(it->h < 10, c.smaller);
        // Only texts to the right that share some height with the name can collide with it; those
        // must start after its end.
        for (const LayoutText& t : texts)
            if (t.x > it->x && t.y < it->y + 10 && it->y < t.y + t.h) { EXPECT_LT(it->x + it->w, t.x) << t.text; }
        EXPECT_LE(it->x + it->w, 394 + 232) << "within the panel";
    }
}

TEST_F(CustomComp, TheTeamRowsAndTheLaunch) {
    // Refusals, each staying on the screen.
    struct Refusal {
        int teams, format, groups, qualifiers;
        bool controlled;
        const char* toast;
    };
    // Groups need 3 teams even when there is only one group, play-offs need as many teams as they
    // have places, here 8, and a league needs 2. The last case has enough teams, so only the
    // missing controlled team can stop it.
    const Refusal refusals[] = {
        {2, 2, 1, 2, true, "Il faut au moins 3 équipes"},
        {7, 3, 1, 8, true, "Il faut au moins 8 équipes"},
        {1, 0, 1, 2, true, "Il faut au moins 2 équipes"},
        {4, 0, 1, 2, false, "Choisissez au moins une équipe contrôlée"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.toast);
        reset();
        g_customSel = clubs(r.teams);
        g_cdef.format = r.format;
        g_cdef.groups = r.groups;
        g_cdef.qualifiers = r.qualifiers;
        g_customCtrl[0] = r.controlled ? 0 : -1;
        g_screen = SCR_CUSTOM;
        // Called directly, without a frame before it: a frame may give the first slot a team by
        // itself, as it does further down, and the refusal for want of a controlled team would not
        // be reached.
        customLaunch();
        EXPECT_EQ(g_toast, r.toast);
        EXPECT_EQ(g_screen, SCR_CUSTOM);
        EXPECT_FALSE(g_careerActive);
    }

    // Emptying clears the controlled slots; one team takes the first slot.
    reset();
    g_customSel = clubs(6);
    // Slots hold positions in the selection, so a 4 would point outside the list once it is
    // emptied.
    g_customCtrl[1] = 4;
    openOn(CROW_EMPTY);
    tap(KEY_ENTER);
    EXPECT_TRUE(g_customSel.empty());
    EXPECT_EQ(g_customCtrl[1], -1);
    g_customSel = clubs(1);
    frame();
    EXPECT_EQ(g_customCtrl[0], 0);
    EXPECT_EQ(label(CROW_SLOT), "Équipe du joueur 1 : " + g_world.teams[g_customSel[0]].name);

    // The created clubs: the row stops at 64 teams, the model does not.
    for (int i = 0; i < 5; ++i) createdClub("Club créé " + std::to_string(i + 1));
    // 62 teams leave room for two of the five created clubs, and the toast counts those added, not
    // those that exist. The model then adds the three still absent without repeating the two: 64 +
    // 3 = 67.
    g_customSel = clubs(62);
    openOn(CROW_CREATED);
    EXPECT_EQ(label(CROW_CREATED), "Ajouter mes clubs créés (5)");
    tap(KEY_ENTER);
    EXPECT_EQ(g_customSel.size(), 64u);
    EXPECT_EQ(g_toast, "2 clubs créés ajoutés");
    customApplyPreset(10);
    EXPECT_EQ(g_customSel.size(), 67u) << "the model adds every created club";
    EXPECT_EQ(g_cdef.name, "Tournoi de clubs créés");

    // "Compléter" goes to the next step of sizes.
    g_customSel = clubs(13);
    openOn(CROW_FILL);
    tap(KEY_ENTER);
    EXPECT_EQ(g_customSel.size(), 16u);
    EXPECT_EQ(g_toast, "Liste complétée : 16 équipes");

    // A launch: a custom-competition career on the hub.
    reset();
    g_customSel = clubs(8);
    g_cdef.name = "Coupe du Ponant";
    g_cdef.format = 1;
    // Positions 2 and 5 of the selection. The career keeps the teams' own indices instead, which
    // is why the check goes through g_customSel.
    g_customCtrl[0] = 2;
    g_customCtrl[1] = 5;
    openOn(CROW_LAUNCH);
    tap(KEY_ENTER);
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.mode, MODE_CUSTOM);
    EXPECT_EQ(g_career.customDef.teams, std::vector<int32_t>(g_customSel.begin(), g_customSel.end()));
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{g_customSel[2], g_customSel[5]}));
    EXPECT_EQ(g_hubNotice, "Coupe du Ponant - 8 équipes");
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_needAdvance);
}

TEST_F(CustomComp, TheScreenThroughItsFrames) {
    g_customSel = clubs(12);
    openOn(CROW_NAME);
    EXPECT_EQ(label(CROW_NAME), "Nom : Ma Coupe") << "an empty name not being typed";
    tap(KEY_ENTER);
    ASSERT_TRUE(g_cdefTyping);
    EXPECT_TRUE(g_textMode);
    // Eight presses cover the length of "Ma Coupe", so the typed name starts from nothing whether
    // the field was empty or held that text.
    for (int i = 0; i < 8; ++i) tap(KEY_BACKSPACE);
    // Each character gets a frame of its own in which the screen reads it. The text is plain
    // ASCII, so one char is one letter.
    for (char ch : std::string("Coupe |d'Iroise")) {
        headlessTypeChar(ch);
        frame();
    }
    tap(KEY_ESCAPE);
    EXPECT_FALSE(g_cdefTyping);
    EXPECT_FALSE(g_textMode);
    EXPECT_EQ(g_cdef.name, "Coupe d'Iroise") << "the separator refused";
    EXPECT_EQ(g_screen, SCR_CUSTOM) << "Escape ends the typing only";

    // The second slot skips the position the first holds, both ways; none stays.
    ASSERT_EQ(g_customCtrl[0], 0);
    openOn(CROW_SLOT + 1);
    // From none (-1) the next position is 0, held by the first slot, so it lands on 1. Leftwards
    // it skips 0 again and reaches none, and once more wraps to 11, the last of the 12 teams.
    tap(KEY_RIGHT);
    EXPECT_EQ(g_customCtrl[1], 1);
    tap(KEY_LEFT);
    EXPECT_EQ(g_customCtrl[1], -1);
    tap(KEY_LEFT);
    EXPECT_EQ(g_customCtrl[1], 11);
    g_customCtrl[2] = 3;
    openOn(CROW_FORMAT);
    tap(KEY_RIGHT);
    tap(KEY_RIGHT);   // groups and knock-out
    frame();
    save("custom_comp");
    // Nothing is being typed now, so the same key that ended the typing earlier leaves the screen.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);
}

}  // namespace
