// A new club career of Stade Lavallois on the real world, driven through the
// shell's frame by injected input only: from the hub to "Gestion du club",
// every tile in turn and back (a stand-in returns to the hub, and the road
// comes back through "Gestion du club"), both requests to the president,
// three clubs invited in the picker to a tournament the hub then advances
// to, and the referees from the hub; then the stadium screen's views, a
// ticket price, refused and accepted stand works, the works list and a
// facility upgraded; then the shop, sponsors, turf and land tabs, and a home
// match simulated from the hub whose gate the sponsors tab shows. The screen
// is checked at each step; pictures build/test-output/road_club_NN_<screen>.png,
// road_stadium_NN_<screen>.png and road_stadium2_NN_<screen>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/kits.h"
#include "app/club_screens/squad.h"
#include "app/club_screens/tactics.h"
#include "app/club_screens/player_card.h"
#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/stadium_tabs.h"
#include "app/club_screens/training.h"
#include "app/confirm.h"
#include "app/matchday/picker.h"
#include "app/matchday/picker_levels.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "club/manager.h"
#include "club/money.h"
#include "club/gate.h"
#include "club/stadium.h"
#include "club/works.h"
#include "tests/app/club_road_fixture.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/picker_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

class ClubRoad : public ClubRoadTest {
protected:
    const char* road = "road_club";

    void TearDown() override {
        resetPickerState();
        g_cmSel = 0;
        g_stTab = g_stSel = 0;
        g_stScreen = StadiumScreenState{};
        g_rolePlayerTab = 0;
        g_trnLW = ListW{};
        g_lastGate = LastGate{};
        g_squadTeamIdx = g_squadPick = 0;
        g_squadLW = ListW{};
        g_tacRow = g_roleSlot = g_roleInstr = 0;
        RealWorldShellTest::TearDown();
    }
    // The current screen's picture, numbered in road order.
    void picture() { ClubRoadTest::picture(road); }
    // The open dialog answered by keys once it takes them: its first button or its second.
    void answer(bool first) {
        ASSERT_TRUE(g_confirm.active);
        for (int i = 0; i < 30; ++i) frame();
        if (first) tap(KEY_LEFT);
        tap(KEY_ENTER);
        ASSERT_FALSE(g_confirm.active);
    }
    // Plays on from the hub until `done`: the hub advances, the pending match
    // is simulated from its menu, the pages after a match are passed.
    void simulateUntil(const std::function<bool()>& done) {
        for (int step = 0; step < 60 && !done(); ++step) {
            switch (g_screen) {
                case SCR_HUB:
                    frame();  // an advance when one is due
                    if (g_screen != SCR_HUB || g_needAdvance || done()) break;
                    ASSERT_GE(g_pending.first, 0);
                    ASSERT_NO_FATAL_FAILURE(hubEntry("Simuler le match"));
                    break;
                case SCR_POST:
                case SCR_ARTICLE:
                case SCR_MATCHDAY:
                case SCR_DRAW:
                case SCR_SEASON_START:
                    frame();
                    tap(KEY_ENTER);
                    break;
                default: FAIL() << "unexpected screen " << g_screen;
            }
        }
    }
    // The stadium screen from the club menu's tile.
    void openStadiumTile() {
        ASSERT_NO_FATAL_FAILURE(openClubTile("Stade et boutique"));
        ASSERT_EQ(g_screen, SCR_STADIUM);
    }
    void openClubMenu() {
        ASSERT_EQ(g_screen, SCR_HUB);
        ASSERT_NO_FATAL_FAILURE(hubEntry("Gestion du club"));
        ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    }
    // Right arrows until tile `tile` is selected, then confirm.
    void openTile(int tile) {
        for (int i = 0; i < 20 && g_cmSel != tile; ++i) tap(KEY_RIGHT);
        ASSERT_EQ(g_cmSel, tile);
        tap(KEY_ENTER);
    }
    // The squad list's row `row`, reached with the arrows.
    void selectRow(int row) {
        for (int i = 0; i < 60 && g_squadLW.sel != row; ++i) tap(g_squadLW.sel < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(g_squadLW.sel, row);
    }
    // Highlights the first row of the picker's level that `match` accepts and confirms it.
    void pickRow(const std::function<bool(const Item&)>& match) {
        const int row = pickerRow(match);
        ASSERT_GE(row, 0);
        ListW& list = g_stack.back().list;
        for (int i = 0; i < 400 && list.sel != row; ++i) tap(list.sel < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(list.sel, row);
        tap(KEY_ENTER);
    }
    static bool hasTeams(const Node& node) {
        for (const Item& it : buildItems(node))
            if (it.type == PICK_TEAM) return true;
        return false;
    }
};

TEST_F(ClubRoad, EveryClubTileThenRequestsFriendliesAndReferees) {
    // The club's own thirteen tiles: the supporters' screen is a stand-in yet.
    struct SupportersOff {
        SupportersOff() { g_supportersOff = true; }
        ~SupportersOff() { g_supportersOff = false; }
    } off;
    const int laval = careerOnTheHub("Stade Lavallois", 0x1AB0, "Camille Vernier");
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_NO_FATAL_FAILURE(openClubMenu());
    picture();

    // Every tile in turn: its screen, then back.
    struct Tile {
        int action, screen, back;
    } road[] = {
        {5, SCR_SQUAD, SCR_HUB},         {16, SCR_STAFF, SCR_CLUB_MENU}, {19, SCR_TRAINING, SCR_CLUB_MENU},
        {17, SCR_RESERVES, SCR_CLUB_MENU}, {18, SCR_FRIENDLIES, SCR_CLUB_MENU}, {9, SCR_FICHE, SCR_CLUB_MENU},
        {12, SCR_MARKET, SCR_CLUB_MENU}, {15, SCR_STADIUM, SCR_CLUB_MENU}, {13, SCR_FINANCE, SCR_CLUB_MENU},
        {21, SCR_OFFERS, SCR_CLUB_MENU}, {22, SCR_ACADEMY, SCR_CLUB_MENU}, {23, SCR_MUSEUM, SCR_CLUB_MENU},
        {24, SCR_KITS, SCR_CLUB_MENU},   {25, SCR_DIRECTOR, SCR_CLUB_MENU},
    };
    const std::vector<ClubTile> tiles = clubTiles();
    ASSERT_EQ(tiles.size(), std::size(road)) << "a managed club's fourteen tiles";
    for (int i = 0; i < (int)tiles.size(); ++i) {
        SCOPED_TRACE(tiles[i].title);
        ASSERT_EQ(tiles[i].action, road[i].action);
        ASSERT_NO_FATAL_FAILURE(openTile(i));
        ASSERT_EQ(g_screen, road[i].screen);
        frame();
        picture();
        tap(KEY_ESCAPE);
        ASSERT_EQ(g_screen, road[i].back);
        if (g_screen == SCR_HUB) { ASSERT_NO_FATAL_FAILURE(openClubMenu()); }
    }

    // Both requests to the president, by mouse; then neither button answers.
    ASSERT_NO_FATAL_FAILURE(openTile(8));
    ASSERT_EQ(g_screen, SCR_FINANCE);
    const ManagerState& m = g_career.manager;
    const int buttonY = 296 + (m.tvRights >= 1 ? 14 : 0) + (g_career.hasDncg() && m.dncgWarnings > 0 ? 14 : 0);
    const int64_t cash = m.cash;
    const int confidence = m.presidentConfidence;
    click(380, (float)buttonY + 7);
    EXPECT_EQ(m.presidentRequests, 1);
    EXPECT_FALSE(g_toast.empty());
    EXPECT_TRUE(m.cash > cash || m.presidentConfidence == confidence - 4) << "granted or refused";
    click(540, (float)buttonY + 7);
    EXPECT_EQ(m.presidentRequests, 2);
    const int after = m.presidentConfidence;
    click(540, (float)buttonY + 7);
    EXPECT_EQ(m.presidentRequests, 2) << "no third request";
    EXPECT_EQ(m.presidentConfidence, after);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);

    // Three clubs invited in the picker, a tournament organised.
    ASSERT_NO_FATAL_FAILURE(openTile(4));
    ASSERT_EQ(g_screen, SCR_FRIENDLIES);
    click(112, 103);
    ASSERT_EQ(g_screen, SCR_PICK);
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Football masculin"; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "France (pyramide complète)"; }));
    for (int depth = 0; depth < 6 && !hasTeams(g_stack.back()); ++depth)
        ASSERT_NO_FATAL_FAILURE(pickRow([](const Item&) { return true; }));
    for (int guest = 0; guest < 3; ++guest)
        ASSERT_NO_FATAL_FAILURE(pickRow([laval](const Item& it) {
            return it.type == PICK_TEAM && it.team != laval &&
                   std::find(g_inviteSel.begin(), g_inviteSel.end(), it.team) == g_inviteSel.end();
        }));
    ASSERT_EQ(g_inviteSel.size(), 3u);
    const std::vector<int> guests = g_inviteSel;
    picture();
    for (int i = 0; i < 8 && g_stack.size() > 1; ++i) tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_PICK);
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.type == PICK_VALIDATE; }));
    ASSERT_EQ(g_screen, SCR_FRIENDLIES);
    picture();
    const size_t comps = g_career.season.competitions.size();
    click(528, 103);
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_inviteSel.empty());
    ASSERT_EQ(g_career.season.competitions.size(), comps + 1);
    EXPECT_EQ(g_career.season.competitions.back().kind, 12);
    // The hub advances to the tournament once the match already pending,
    // dated before it, is simulated.
    ASSERT_NO_FATAL_FAILURE(simulateUntil(
        [comps] { return g_screen == SCR_HUB && !g_needAdvance && g_pending.first == (int)comps; }));
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_EQ(g_pending.first, (int)comps) << "the tournament's semi-final is next";
    const MatchRes& semi = g_career.season.competitions[g_pending.first].matches[g_pending.second];
    EXPECT_TRUE(semi.home == laval || semi.away == laval);
    for (int t : {(int)semi.home, (int)semi.away})
        EXPECT_TRUE(t == laval || std::find(guests.begin(), guests.end(), t) != guests.end()) << t;
    picture();

    // The referees from the hub, and back.
    ASSERT_NO_FATAL_FAILURE(hubEntry("Arbitres"));
    ASSERT_EQ(g_screen, SCR_REFEREES);
    picture();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(ClubRoad, StadiumViewsPricesWorksAndFacilities) {
    road = "road_stadium";
    const int laval = careerOnTheHub("Stade Lavallois", 0x57AD, "Camille Vernier");
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_NO_FATAL_FAILURE(openClubMenu());
    ASSERT_NO_FATAL_FAILURE(openStadiumTile());
    EXPECT_EQ(g_stTab, 0);
    EXPECT_TRUE(g_stScreen.isoView);
    frame();
    picture();

    // The other view; the north end chosen by keys, its ticket a euro dearer.
    click(46, 70);
    EXPECT_FALSE(g_stScreen.isoView);
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    ASSERT_EQ(g_stSel, 2);
    const StandInfo& north = g_world.teams[laval].stadiumInfo.stands[2];
    const int price = north.price;
    tap(KEY_RIGHT);
    EXPECT_EQ(north.price, price + 1);
    EXPECT_EQ(g_screen, SCR_STADIUM);
    picture();

    // A municipal stadium without permission: the enlargement is refused.
    const ManagerState& m = g_career.manager;
    const int64_t cash = m.cash;
    ASSERT_EQ(g_world.teams[laval].stadiumInfo.clubOwned, 0);
    click(87, 256);
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(g_toast,
              "Stade municipal : demandez d'abord l'autorisation d'agrandir à la mairie (onglet Foncier).");
    EXPECT_TRUE(m.projects.empty());
    EXPECT_EQ(m.cash, cash);

    // VIP boxes on the north end, launched at the price the dialog shows.
    const int64_t vip = projectCharge(laval, WORKS_VIP, 2, 50);
    click(549, 256);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_NE(g_confirm.message.find(money(vip)), std::string::npos) << g_confirm.message;
    frame();
    picture();
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(g_toast, "Travaux lancés");
    ASSERT_EQ(m.projects.size(), 1u);
    EXPECT_EQ(m.projects[0].kind, WORKS_VIP);
    EXPECT_EQ(m.projects[0].stand, 2);
    EXPECT_EQ(m.cash, cash - vip);
    EXPECT_EQ(g_screen, SCR_STADIUM);

    // The works tab lists them; the equipment tab upgrades the bar.
    click(12 + 88 * 4 + 42, 51);
    ASSERT_EQ(g_stTab, 4);
    picture();
    click(12 + 88 + 42, 51);
    ASSERT_EQ(g_stTab, 1);
    const int64_t bar = projectCharge(laval, WORKS_BAR, 0, 0);
    click(542, 76);
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(g_toast, "Travaux lancés");
    ASSERT_EQ(m.projects.size(), 2u);
    EXPECT_EQ(m.projects[1].kind, WORKS_BAR);
    EXPECT_EQ(m.cash, cash - vip - bar);
    frame();
    picture();

    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

// The training screen from the club menu: the programme changed, a team
// talk, the selected player's positions page with a learning target, Tab to
// his card and a talk there, then back to training, the menu and the hub.
TEST_F(ClubRoad, TrainingThenThePlayerCardAndBackToTheHub) {
    road = "road_card";
    const int brest = careerOnTheHub("Stade Brestois 29", 0x7A1C);
    ASSERT_EQ(g_screen, SCR_HUB);
    picture();
    ASSERT_NO_FATAL_FAILURE(openClubMenu());
    const std::vector<ClubTile> tiles = clubTiles();
    int training = -1;
    for (int i = 0; i < (int)tiles.size(); ++i)
        if (tiles[i].title == "Entraînement") training = i;
    ASSERT_GE(training, 0);
    ASSERT_NO_FATAL_FAILURE(openTile(training));
    ASSERT_EQ(g_screen, SCR_TRAINING);

    // The programme: "Technique" clicked, Tab to "Défense", intensity up.
    ManagerState& m = g_career.manager;
    ASSERT_EQ(m.trainingIntensity, 1);
    click(90 + 180 + 43, 39);
    EXPECT_EQ(m.trainingFocus, 2);
    tap(KEY_TAB);
    EXPECT_EQ(m.trainingFocus, 3);
    tap(KEY_RIGHT);
    EXPECT_EQ(m.trainingIntensity, 2);
    picture();

    // The team talk moves every morale the same way, once.
    std::vector<Player>& squad = g_world.teams[brest].squad;
    std::vector<int> before;
    for (const Player& p : squad) before.push_back(p.morale);
    g_toast.clear();
    click(545, 75);
    ASSERT_FALSE(g_toast.empty());
    int changed = 0;
    for (size_t i = 0; i < squad.size(); ++i) changed += squad[i].morale != before[i];
    EXPECT_GT(changed, 0);
    const std::string toast = g_toast;
    click(545, 75);
    EXPECT_EQ(g_toast, toast) << "once a month";
    picture();

    // The selected player's positions page; a learning target.
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    ASSERT_EQ(g_trnLW.sel, 2);
    click(496, 57);
    ASSERT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_rolePlayerTab, 1);
    ASSERT_EQ(g_plIdx, 2);
    Player& p = squad[2];
    p.learningPos = 255;
    click(537, 117);
    EXPECT_EQ(p.learningPos, 0);
    picture();

    // Tab through the personality page to the card, a talk.
    tap(KEY_TAB);
    EXPECT_EQ(g_rolePlayerTab, 2);
    tap(KEY_TAB);
    ASSERT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_rolePlayerTab, 0);
    const size_t news = g_career.season.news.size();
    const int morale = p.morale;
    click(572, 333);   // "Recadrer": always a change short of the floor
    EXPECT_NE(p.morale, morale);
    ASSERT_EQ(g_career.season.news.size(), news + 1);
    EXPECT_EQ(g_career.season.news.back().rfind("Vestiaire : " + p.name, 0), 0u);
    picture();

    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_TRAINING);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);
    picture();
}

TEST_F(ClubRoad, ShopSponsorsTurfLandAndAHomeGate) {
    road = "road_stadium2";
    g_lastGate.spectators = 999;  // a gate of another career
    const int laval = careerOnTheHub("Stade Lavallois", 0x5A0D, "Camille Vernier");
    EXPECT_EQ(g_lastGate.spectators, 0) << "a new career forgets it";
    ASSERT_EQ(g_screen, SCR_HUB);
    Team& t = g_world.teams[laval];
    ASSERT_EQ(t.status, 0) << "a professional club";
    ManagerState& m = g_career.manager;
    ASSERT_NO_FATAL_FAILURE(openClubMenu());
    ASSERT_NO_FATAL_FAILURE(openStadiumTile());

    // The shop: the scarf a euro dearer and taken off sale, the online shop developed.
    click(12 + 88 * 2 + 42, 51);
    ASSERT_EQ(g_stTab, 2);
    ASSERT_TRUE(t.merch.initialised);
    tap(KEY_DOWN);
    ASSERT_EQ(g_stSel, 1);
    const int scarf = t.merch.prices[0];
    tap(KEY_RIGHT);
    EXPECT_EQ(t.merch.prices[0], scarf + 1);
    const uint8_t onSale = t.merch.onSale[0];
    tap(KEY_ENTER);
    EXPECT_EQ(t.merch.onSale[0], !onSale);
    const int64_t cash = m.cash;
    ASSERT_GE(cash, 60);
    click(430, 82);
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(g_toast, "Boutique en ligne améliorée");
    EXPECT_EQ(t.merch.onlineLevel, 1);
    EXPECT_EQ(m.cash, cash - 60);
    frame();
    picture();

    // The sponsors: three seasons signed, the naming offer accepted, the
    // French-cup gate left to the amateurs.
    tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_stTab, 3);
    if (!t.shirtSponsor.empty()) {  // a sponsor from the career's start: ended first
        click(520, 81);
        ASSERT_NO_FATAL_FAILURE(answer(true));
        ASSERT_TRUE(t.shirtSponsor.empty());
    }
    g_stScreen.dur = 2;
    click(389, 81);
    EXPECT_EQ(g_stScreen.dur, 3);
    const ShirtOffer offer = shirtSponsorOffer(laval, 3);
    click(520, 81);
    EXPECT_EQ(t.shirtSponsor, offer.name);
    EXPECT_EQ(m.sponsorSeasons, 3);
    const int64_t naming = g_career.namingOffer();
    if (t.stadiumInfo.namingIncome < 1) {
        click(520, 127);
        EXPECT_EQ(t.stadiumInfo.namingIncome, naming);
    }
    ASSERT_EQ(g_lastGate.spectators, 0);
    const uint8_t leave = m.cupLeaveTakings;
    click(200, 158 + 88 + 7);
    EXPECT_EQ(m.cupLeaveTakings, !leave);
    picture();

    // The turf re-seeded; the land's extension requested.
    tap(KEY_PAGE_DOWN);
    tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_stTab, 5);
    StadiumInfo& s = t.stadiumInfo;
    s.turfQuality = 60;
    frame();
    click(100, (float)turfButtonsTop(60) + 8);
    EXPECT_EQ(g_toast, "Pelouse regarnie");
    EXPECT_EQ(s.turfQuality, 85);
    picture();
    tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_stTab, 6);
    ASSERT_EQ(s.clubOwned, 0);
    click(150, 126);
    EXPECT_EQ(g_toast, "Demande déposée");
    EXPECT_EQ(s.extensionRequestMonths, 2);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);

    // Matches simulated from the hub up to the first home one.
    ASSERT_NO_FATAL_FAILURE(simulateUntil([] { return g_lastGate.spectators > 0; }));
    ASSERT_GT(g_lastGate.spectators, 0) << "a home gate booked";
    for (int i = 0; i < 20 && g_screen != SCR_HUB; ++i) tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_NO_FATAL_FAILURE(openClubMenu());
    ASSERT_NO_FATAL_FAILURE(openStadiumTile());
    click(12 + 88 * 3 + 42, 51);
    ASSERT_EQ(g_stTab, 3);
    // The gate's block pushes the French-cup button down to Y + 127.
    const uint8_t choice = m.cupLeaveTakings;
    click(200, 158 + 88 + 7);
    EXPECT_EQ(m.cupLeaveTakings, choice);
    click(200, 158 + 127 + 7);
    EXPECT_EQ(m.cupLeaveTakings, !choice);
    picture();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
}

}  // namespace

namespace {

// From the hub to the squad: a swap, a captain, a player to the reserve and
// back, the instructions with a step, the role plan with an instruction, back
// to the squad and the hub; then "Gestion du club", the kits with a colour
// and a pattern changed, presented, and the club menu.
TEST_F(ClubRoad, SquadTacticsRolePlanThenTheKits) {
    const int laval = careerOnTheHub("Stade Lavallois", 0x5A0D, "Camille Vernier");
    road = "road_squad";
    picture();
    ASSERT_NO_FATAL_FAILURE(hubEntry("Effectif, tactique et contrats"));
    ASSERT_EQ(g_screen, SCR_SQUAD);
    Team& club = g_world.teams[laval];
    const std::vector<int> teams = squadTeams();
    ASSERT_GE(teams.size(), 2u) << "Laval and its sides";

    // A swap: the first row then the last, automatic eleven stored first.
    ASSERT_NO_FATAL_FAILURE(selectRow(0));
    tap(KEY_ENTER);
    ASSERT_EQ(club.savedEleven.size(), 11u);
    int last = -1;
    for (int i = 0; i < (int)club.squad.size() && last < 0; ++i)
        if (std::find(club.savedEleven.begin(), club.savedEleven.end(), club.squad[i].id) == club.savedEleven.end())
            last = i;
    ASSERT_GE(last, 0);
    ASSERT_NO_FATAL_FAILURE(selectRow(last));
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Composition modifiée");
    EXPECT_NE(std::find(club.savedEleven.begin(), club.savedEleven.end(), club.squad[last].id),
              club.savedEleven.end());
    frame();  // drawn with the new eleven
    picture();

    // A captain, then a player to the first side and back.
    ASSERT_NO_FATAL_FAILURE(selectRow(2));
    click(250, 64);
    EXPECT_EQ(club.captainId, club.squad[2].id);
    int youngest = 3;
    for (int i = 0; i < (int)club.squad.size(); ++i)
        if (i != 2 && club.squad[i].age < club.squad[youngest].age) youngest = i;
    const int moved = club.squad[youngest].id;
    const int side = teams[1];
    ASSERT_NO_FATAL_FAILURE(selectRow(youngest));
    click(530, 334);
    ASSERT_EQ(g_world.teams[side].squad.back().id, moved) << g_toast;
    tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_squadTeamIdx, 1);
    ASSERT_NO_FATAL_FAILURE(selectRow((int)g_world.teams[side].squad.size() - 1));
    picture();
    click(530, 334);
    ASSERT_EQ(club.squad.back().id, moved) << g_toast;
    tap(KEY_PAGE_UP);
    ASSERT_EQ(g_squadTeamIdx, 0);

    // The instructions, a step, the role plan with an instruction, back.
    click(360, 334);
    ASSERT_EQ(g_screen, SCR_TACTICS);
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    ASSERT_EQ(g_tacRow, 2);
    const int pressing = club.pressing;
    tap(KEY_RIGHT);
    EXPECT_EQ(club.pressing, (pressing + 1) % 3);
    picture();
    click(510, 25);
    ASSERT_EQ(g_rolePlayerTab, 1);
    frame();
    ASSERT_TRUE(club.tacticsSet);
    for (int i = 0; i < 13; ++i) tap(KEY_RIGHT);
    ASSERT_EQ(g_roleInstr, 13);
    const uint32_t flags = club.slotTactics[g_roleSlot].instrFlags;
    click(465, 180);
    EXPECT_NE(club.slotTactics[g_roleSlot].instrFlags, flags);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_SQUAD);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);

    // The kits: a colour and a pattern, presented.
    ASSERT_NO_FATAL_FAILURE(openClubMenu());
    ASSERT_NO_FATAL_FAILURE(openClubTile("Maillots"));
    ASSERT_EQ(g_screen, SCR_KITS);
    const Kit before = club.kits[0];
    tap(KEY_RIGHT);
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    ASSERT_EQ(g_kitRow, 2);
    const int pattern = g_kitEd[0].pattern;
    tap(KEY_RIGHT);
    EXPECT_EQ(g_kitEd[0].pattern, (pattern + 1) % NUM_KIT_PATTERNS);
    frame();  // drawn with the new pattern
    picture();
    for (int i = 0; i < 13; ++i) tap(KEY_DOWN);
    ASSERT_EQ(g_kitRow, 15);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    EXPECT_NE(club.kits[0].shirt, before.shirt);
    EXPECT_EQ(club.kits[0].pattern, (pattern + 1) % NUM_KIT_PATTERNS);
    picture();
}

}  // namespace
