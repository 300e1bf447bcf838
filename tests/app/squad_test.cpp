// The squad and line-up screen through the shell's frame on hand-made
// careers: the line-up swap, the moves between the club's own teams with
// their minimums, age limits and shirt numbers, the captaincy, the header
// buttons under both rule sets and the list of teams by mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "app/club_screens/squad.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "world/positions.h"

namespace {

// Each test builds a career with open(), edits the world or the selected row, sends keys or clicks
// through real frames, then checks the teams, the toast and sometimes the drawn texts. The
// selected row, the pending pick and the shown team are globals, so they carry over from one frame
// to the next and TearDown has to put them back. Rows given to activate() are indexes into the
// squad vector, whereas saved line-ups and the pending pick hold player ids, so tests convert
// between the two. Changes made directly to the world are usually followed by a frame() before a
// click.
class Squad : public HubTest {
protected:
    // The globals outlive a test, so a pick or a row left behind would change how the next test
    // starts. The text record is stopped here even for tests that did not start one, and the base
    // teardown runs last, after the scratch paths have been used.
    void TearDown() override {
        g_squadTeamIdx = 0;
        g_squadLW = ListW{};
        g_squadPick = 0;
        g_career.careerRulesOff = false;
        g_sdPage = 0;
        g_sdNav = g_sdRows = g_sdText = ListW{};
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        HubTest::TearDown();
    }
    // Looks the club up on every call, so the result follows the career that the latest open() has
    // built.
    Team& club() { return g_world.teams[clubs[0]]; }
    // A club career on the squad screen; `extra` substitutes of the given
    // positions follow the eleven of the fixture.
    void open(std::vector<int> extra = {}) {
        makeCareer();
        for (int k = 0; k < (int)extra.size(); ++k) {
            // Places from 11 up follow those of the eleven, which keeps the ids distinct. The last
            // argument rises by one per substitute: four extras get 40, 41, 42 and 43.
            Player p = ratedPlayer(squadPlaceId(clubs[0], 11 + k), extra[k], 40 + k);
            p.name = "Remplaçant " + std::to_string(k);
            club().squad.push_back(p);
        }
        g_screen = SCR_SQUAD;
        frame();
    }
    // Sets the row directly instead of walking to it with the arrow keys, so a test does not
    // depend on where the selection was.
    void activate(int row) {
        g_squadLW.sel = row;
        tap(KEY_ENTER);
    }
    // A related side of the user's club, in world order after the others.
    int addSide(int category, int players, int age) {
        const std::vector<int32_t> side = addClubs(world, 1);
        Team& t = g_world.teams[side[0]];
        // The parent link ties the side to the user's club; the category decides which age limit
        // and minimum size the move tests meet.
        t.parent = clubs[0];
        t.category = category;
        t.name = "Réserve " + std::to_string(category);
        t.shortName = "R" + std::to_string(category);
        for (int k = 0; k < players; ++k) {
            // Positions cycle through 1, 2 and 3, so a side of 15 has five players of each.
            Player p = ratedPlayer(squadPlaceId(side[0], k), 1 + k % 3, 40);
            p.age = (uint8_t)age;
            // Numbers run from 1 without gaps: a side of 15 wears 1 to 15, and the lowest free
            // number is 16.
            p.number = (uint8_t)(k + 1);
            t.squad.push_back(p);
        }
        return side[0];
    }
    // Brings a squad to an exact size, adding players at the end or cutting them from it. Growing
    // a squad of 11 to 17 adds the numbers 71 to 76, away from the low numbers the move tests look
    // at.
    void resize(int team, int players) {
        std::vector<Player>& squad = g_world.teams[team].squad;
        while ((int)squad.size() < players) {
            Player p = ratedPlayer(squadPlaceId(team, 60 + (int)squad.size()), 2, 45);
            p.number = (uint8_t)(60 + squad.size());
            squad.push_back(p);
        }
        squad.resize(players);
    }
};

// Turns squad indexes into player ids in slot order. Negative entries are unfilled slots and are
// skipped, so the result can be shorter than the input.
std::vector<int32_t> idsOf(const Team& t, const std::vector<int>& eleven) {
    std::vector<int32_t> ids;
    for (int i : eleven)
        if (i >= 0) ids.push_back(t.squad[i].id);
    return ids;
}

TEST_F(Squad, AnActivationStoresTheAutomaticElevenThenSwaps) {
    // Two midfielders (position 2) and two forwards (position 3) join the bench, one kind for the
    // accepted swap and the other for the refused one.
    open({2, 3, 3, 2});
    Team& t = club();
    const std::vector<int32_t> automatic = idsOf(t, g_world.pickEleven(clubs[0], t.formation, careerRules()));
    // Eleven ids here mean that idsOf() skipped no slot, so the expected line-up below is
    // complete.
    ASSERT_EQ(automatic.size(), 11u);
    // Ten ids make an incomplete line-up. The swap is compared with the full automatic eleven, so
    // the activation has to fill the line-up before it replaces anyone.
    t.savedEleven.assign(automatic.begin(), automatic.begin() + 10);
    // The lowest-rated midfielder of the stored eleven, the first on a tie.
    int out = -1, lowest = 1000;
    for (int32_t id : automatic)
        for (const Player& p : t.squad)
            if (p.id == id && p.pos == 2 && p.overall() < lowest) {
                lowest = p.overall();
                out = id;
            }
    // A midfielder left out of it.
    int sub = -1;
    // The condition on sub ends the loop at the first match, so the row found is the lowest one.
    for (int i = 0; i < (int)t.squad.size() && sub < 0; ++i)
        if (t.squad[i].pos == 2 && std::count(automatic.begin(), automatic.end(), t.squad[i].id) == 0) sub = i;
    ASSERT_GE(sub, 0);
    ASSERT_GE(out, 0);
    // No starter is picked yet, so the screen itself has to choose who goes out: the weakest
    // starter in the substitute's position.
    activate(sub);
    EXPECT_EQ(g_toast, "Titulaire remplacé");
    std::vector<int32_t> expected = automatic;
    // Replaces the id where it stands, so the check also covers the order: the newcomer takes the
    // slot of the player who left.
    std::replace(expected.begin(), expected.end(), out, t.squad[sub].id);
    EXPECT_EQ(t.savedEleven, expected);

    // A forward when no starter is one: refused, the eleven kept.
    for (int32_t id : t.savedEleven)
        for (Player& p : t.squad)
            if (p.id == id && p.pos == 3) p.pos = 2;
    // Converts a player id to the row that activate() expects, or -1 when the id is not in the
    // squad.
    auto rowOf = [&](int32_t id) {
        for (int i = 0; i < (int)t.squad.size(); ++i)
            if (t.squad[i].id == id) return i;
        return -1;
    };
    int fw = -1;
    // Starters have just lost position 3, so a forward found here has no counterpart in the
    // eleven.
    for (int i = 0; i < (int)t.squad.size() && fw < 0; ++i)
        if (t.squad[i].pos == 3 && std::count(t.savedEleven.begin(), t.savedEleven.end(), t.squad[i].id) == 0) fw = i;
    ASSERT_GE(fw, 0);
    // A copy, so that it still holds the old line-up after the screen edits the saved one.
    const std::vector<int32_t> kept = t.savedEleven;
    activate(fw);
    EXPECT_EQ(g_toast, "Sélectionnez d'abord le titulaire à remplacer");
    EXPECT_EQ(t.savedEleven, kept);

    // Starter, starter: the second pick holds; a substitute then takes its place.
    const int first = rowOf(kept[0]), second = rowOf(kept[1]);
    activate(first);
    EXPECT_EQ(g_toast, "Choisissez un remplaçant pour prendre sa place");
    activate(second);
    // The pick is stored as a player id, not as a row, and picking a second starter replaces the
    // first pick without swapping the two.
    EXPECT_EQ(g_squadPick, kept[1]);
    // The same forward was refused a moment ago. With a starter picked, the positions no longer
    // have to match.
    activate(fw);
    EXPECT_EQ(g_toast, "Composition modifiée");
    EXPECT_EQ(g_squadPick, 0);
    // The substitute lands in slot 1, the slot of the picked starter, and slot 0 is untouched
    // although it was picked first.
    EXPECT_EQ(t.savedEleven[1], t.squad[fw].id);
    EXPECT_EQ(t.savedEleven[0], kept[0]);
    // Back cancels a pick, then leaves.
    activate(first);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_squadPick, 0);
    EXPECT_EQ(g_screen, SCR_SQUAD);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

// With fewer than eleven players the stored line-up holds only real ids, with no filler for the
// two empty slots. All nine are starters, so activating row 0 picks that player instead of
// swapping.
TEST_F(Squad, ASquadOfNineStoresNineIds) {
    open();
    resize(clubs[0], 9);
    club().savedEleven.clear();
    frame();
    activate(0);
    EXPECT_EQ(club().savedEleven.size(), 9u);
    EXPECT_EQ(g_squadPick, club().squad[0].id);
}

TEST_F(Squad, MovesKeepTheMinimumsAgeLimitsAndFreeNumbers) {
    struct Case {
        // Sizes are those before the move. The first team must keep 16 players, so 17 may release
        // one and 16 may not; the U19 side must keep 14, so 15 may and 14 may not. Age limits are
        // inclusive: 19 is accepted at the U19 and 20 is refused. A null toast marks a successful
        // move, whose text is built from the names.
        const char* what;
        int firstSize, sideCategory, sideSize, age;
        bool fromSide, moves;
        const char* toast;
    } cases[] = {
        {"17 at the first team", 17, CAT_U19, 15, 18, false, true, nullptr},
        {"16 at the first team", 16, CAT_U19, 15, 18, false, false, "Effectif trop réduit"},
        {"15 at the U19", 16, CAT_U19, 15, 18, true, true, nullptr},
        {"14 at the U19", 16, CAT_U19, 14, 18, true, false, "Effectif trop réduit"},
        {"a 15-year-old to the U15", 17, CAT_U15, 15, 15, false, false, "Trop âgé pour les U15 (14 ans maximum)"},
        {"a 17-year-old to the U17", 17, CAT_U17, 15, 17, false, false, "Trop âgé pour les U17 (16 ans maximum)"},
        {"a 20-year-old to the U19", 17, CAT_U19, 15, 20, false, false, "Trop âgé pour les U19 (19 ans maximum)"},
        {"a 19-year-old to the U19", 17, CAT_U19, 15, 19, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        const int side = addSide(c.sideCategory, c.sideSize, 16);
        if (c.sideCategory == CAT_U15) addSide(CAT_U17, 15, 16);  // a U17 after it changes nothing
        resize(clubs[0], c.firstSize);
        // Index 0 is the first team and 1 the side added first, so the extra U17 of the U15 case
        // comes after both.
        g_squadTeamIdx = c.fromSide ? 1 : 0;
        const int from = c.fromSide ? side : clubs[0], to = c.fromSide ? clubs[0] : side;
        Player& p = g_world.teams[from].squad[3];
        p.age = (uint8_t)c.age;
        p.number = 1;  // taken on both sides
        // The id is copied before the click, because the move takes the player out of this vector
        // and p would no longer refer to him.
        const int id = p.id;
        // Puts the player in the saved line-up of the team he leaves, so that a successful move
        // has something to remove.
        g_world.teams[from].savedEleven = {id};
        g_squadLW.sel = 3;
        frame();
        const size_t before = g_world.teams[to].squad.size();
        clickAt(530, 334);
        const std::vector<Player>& target = g_world.teams[to].squad;
        EXPECT_EQ(target.size(), before + (c.moves ? 1 : 0));
        if (c.moves) {
            EXPECT_EQ(target.back().id, id);
            // Leaving out the last player gives the target squad as it was before the move. In the
            // first case its numbers are 1 to 15, so the wanted 1 becomes 16.
            EXPECT_EQ(target.back().number, freeShirtNumber(std::vector<Player>(target.begin(), target.end() - 1), 1));
            EXPECT_NE(target.back().number, 1);
            EXPECT_TRUE(g_world.teams[from].savedEleven.empty());
            EXPECT_EQ(g_toast, target.back().name + " rejoint " + g_world.teams[to].name);
        } else {
            EXPECT_EQ(g_toast, c.toast);
        }
    }
}

TEST_F(Squad, AMovedPlayerGetsTheLowestFreeNumber) {
    std::vector<Player> squad(3);
    squad[0].number = 1;
    squad[1].number = 2;
    squad[2].number = 7;
    struct Case {
        int number, expected;
    } cases[] = {{7, 3}, {5, 5}, {99, 99}, {1, 3}};
    for (const Case& c : cases) EXPECT_EQ(freeShirtNumber(squad, c.number), c.expected) << c.number;
    // Numbers 1 to 98 are worn, which leaves 99 as the only free one.
    std::vector<Player> full(98);
    for (int i = 0; i < 98; ++i) full[i].number = (uint8_t)(i + 1);
    EXPECT_EQ(freeShirtNumber(full, 4), 99);
    full.push_back(Player{});
    full.back().number = 99;
    // 99 is also the fallback once nothing is free, so numbers in a full squad are not guaranteed
    // to be unique.
    EXPECT_EQ(freeShirtNumber(full, 4), 99) << "99 even when taken";
}

TEST_F(Squad, NamingTheViceCaptainClearsTheVice) {
    open();
    Team& t = club();
    g_squadLW.sel = 4;
    frame();
    clickAt(500, 64);
    EXPECT_EQ(t.viceCaptainId, t.squad[4].id);
    EXPECT_EQ(g_toast, t.squad[4].name + " est vice-capitaine");
    // The selected row is still the vice-captain. One player cannot hold both posts, so the
    // captaincy wins and the vice id returns to 0, which means no named choice.
    clickAt(250, 64);
    EXPECT_EQ(t.captainId, t.squad[4].id);
    EXPECT_EQ(t.viceCaptainId, 0) << "the vice button reads auto";
    EXPECT_EQ(g_toast, t.squad[4].name + " est le capitaine");
}

TEST_F(Squad, HeaderButtonsFollowTheRulesAndTheClubStatus) {
    struct Case {
        bool rules;
        int from, to;
    } cases[] = {{true, 4, 0}, {true, 2, 3}, {false, 1, 2}, {false, 3, 1}};
    // Career rules have mentalities 0 to 4 and wrap from 4 to 0; plain rules use only 1 to 3 and
    // wrap from 3 to 1.
    for (const Case& c : cases) {
        open();
        g_career.careerRulesOff = !c.rules;
        club().mentality = c.from;
        frame();
        clickAt(100, 64);
        EXPECT_EQ(club().mentality, c.to) << c.rules << " from " << c.from;
    }
    // A semi-professional club: semi becomes amateur, pro becomes semi.
    g_career.careerRulesOff = false;
    open();
    club().status = 1;
    // In this test 0 is a professional contract, 1 a semi-professional one and 2 an amateur
    // licence. The same button moves 1 to 2 and 0 to 1.
    club().squad[2].contractKind = 1;
    club().squad[3].contractKind = 0;
    g_squadLW.sel = 2;
    frame();
    clickAt(400, 37);
    EXPECT_EQ(club().squad[2].contractKind, 2);
    EXPECT_EQ(g_toast, "Joueur repassé sous licence amateur");
    g_squadLW.sel = 3;
    frame();
    clickAt(400, 37);
    EXPECT_EQ(club().squad[3].contractKind, 1);
    EXPECT_EQ(g_toast, "Contrat semi-pro signé");
    save("squad_semi_pro");
}

TEST_F(Squad, PagesThroughTheTeamsAndLeavesWithoutOne) {
    open();
    const int u19 = addSide(CAT_U19, 15, 18), u17 = addSide(CAT_U17, 15, 16);
    EXPECT_EQ(squadTeams(), (std::vector<int>{clubs[0], u19, u17}));
    // Paging wraps at both ends: up from team 0 of three reaches 2, and down from 2 returns to 0.
    tap(KEY_PAGE_UP);
    EXPECT_EQ(g_squadTeamIdx, 2);
    tap(KEY_PAGE_DOWN);
    EXPECT_EQ(g_squadTeamIdx, 0);
    frame();
    save("squad_three_teams");

    // Another career: the controlled teams, never a move.
    g_career.mode = MODE_NATIONAL;
    // Outside club mode the list comes from the controlled teams alone, so the two sides added
    // above disappear from it.
    g_career.season.controlledTeams = {clubs[1]};
    EXPECT_EQ(squadTeams(), (std::vector<int>{clubs[1]}));
    g_career.season.controlledTeams.clear();
    frame();
    EXPECT_EQ(g_screen, SCR_HUB) << "no team to show";
}

// What the screen draws by rule set and list of teams: the morale and
// contract columns, the status line, the contract button and the assistant
// in the tactics button under career rules only; the move button and its
// hint with two teams of a club career only.
TEST_F(Squad, ColumnsAndButtonsFollowTheRulesAndTheTeams) {
    enum Kind { CLUB_ALONE, CLUB_AND_SIDE, NATIONAL_PAIR };
    struct Case {
        Kind kind;
        bool rules;
    } cases[] = {{CLUB_AND_SIDE, true}, {CLUB_AND_SIDE, false}, {CLUB_ALONE, true},
                 {NATIONAL_PAIR, false}};  // a national career plays under plain rules
    drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini"));
    for (const Case& c : cases) {
        open();
        club().status = 1;  // semi-professional: the contract button under career rules
        if (c.kind == CLUB_AND_SIDE) addSide(CAT_U19, 15, 18);
        if (c.kind == NATIONAL_PAIR) {
            g_career.mode = MODE_NATIONAL;
            g_career.season.controlledTeams = {clubs[0], clubs[1]};
        }
        g_career.careerRulesOff = !c.rules;
        g_squadLW.sel = 2;
        // Starts the record afresh once the case is set up, so the checks see the texts of the
        // next frame and none from open() or an earlier case.
        drawn_texts::again();
        frame();
        // Several checks below expect a text to be absent, which would also hold on a wrong
        // screen.
        ASSERT_EQ(g_screen, SCR_SQUAD);
        // Matches the start of a text only, for labels that go on with a part that varies.
        auto drawnFrom = [](const std::string& start) {
            return std::any_of(drawn_texts::g_drawn.begin(), drawn_texts::g_drawn.end(),
                               [&](const std::string& t) { return t.rfind(start, 0) == 0; });
        };
        const bool club = c.kind != NATIONAL_PAIR;
        const std::string name = std::to_string(c.kind) + (c.rules ? " career rules" : " plain rules");
        EXPECT_EQ(drawn_texts::drawn("MOR"), c.rules) << name;
        EXPECT_EQ(drawn_texts::drawn("CONTRAT"), c.rules) << name;
        // These two columns are expected in all four cases, which shows that the table was drawn
        // even where the others are missing.
        EXPECT_TRUE(drawn_texts::drawn("B") && drawn_texts::drawn("PD")) << name;
        EXPECT_EQ(drawnFrom("Statut"), club && c.rules) << name;
        EXPECT_EQ(drawnFrom("Offrir un contrat semi-pro"), club && c.rules) << name;
        EXPECT_EQ(drawn_texts::drawn("Consignes"), club) << name;
        EXPECT_EQ(drawn_texts::drawn("adjoint"), club && c.rules) << name << ": Consignes / adjoint";
        // The national pair also has two teams, so this check separates having several teams from
        // being allowed to move players between them.
        EXPECT_EQ(drawnFrom("Envoyer en"), c.kind == CLUB_AND_SIDE) << name;
        EXPECT_EQ(drawn_texts::drawn("PgPréc/PgSuiv"), c.kind == CLUB_AND_SIDE) << name;
    }
}

// The sporting-director career has no squad screen of its own: the first
// frame opens its hub on the squad page with the hub's lists reset.
TEST_F(Squad, TheSportingDirectorCareerOpensItsHubsSquadPage) {
    makeCareer();
    g_career.sporting.active = true;
    g_sdPage = 3;
    // Values other than those expected afterwards, so that the checks below can tell a reset from
    // lists that were never touched.
    g_sdNav = ListW{3, 2, 1.0f};
    g_sdRows = g_sdText = ListW{5, 4, 2.0f};
    g_screen = SCR_SQUAD;
    frame();
    EXPECT_EQ(g_screen, SCR_SPORTING);
    EXPECT_EQ(g_sdPage, 8);
    struct Case {
        // A reference, so the loop reads the global lists as the frame left them. The navigation
        // list selects row 8 to agree with the page; the other two go back to row 0.
        const ListW& list;
        int sel;
    } cases[] = {{g_sdNav, 8}, {g_sdRows, 0}, {g_sdText, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.sel, c.sel);
        EXPECT_EQ(c.list.top, 0);
        EXPECT_LT(c.list.hl, 0.0f);
    }
    // TearDown of this class does not clear the flag, so the test does it.
    g_career.sporting.active = false;
}

}  // namespace
