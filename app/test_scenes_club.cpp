// Test scenes of the club screens: the club menu, the finance screen, the
// stadium screen, the squad and kits screens and the referees list, each on a club career of a named
// club, some with the user's fixtures simulated or the next one pending.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/career_screens/hub.h"
#include "app/club_screens/club_card.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/kits.h"
#include "app/club_screens/tactics.h"
#include "app/club_screens/market_screen.h"
#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/player_card.h"
#include "app/mode_screens/career_opt.h"
#include "app/openers.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_scenes.h"
#include "app/test_scenes_comps.h"
#include "career/career.h"
#include "club/extensions/personality.h"
#include "platform/input.h"
#include "world/economy.h"
#include "world/pyramid.h"
#include "world/world.h"
#include "world/world_tables.h"

// The career options of a club chosen in the picker, no career running: Brest
// ("careeropt") or the club three places after the first ("copt"), with the
// start row selected.
void sceneCareerOpt(const std::string& name) {
    g_careerActive = false;
    g_newTeam = name == "copt" ? requireFixture(g_world.firstClub + 3 < (int)g_world.teams.size()
                                                     ? g_world.firstClub + 3 : -1, "copt club")
                               : requireTeam("Stade Brestois 29");
    g_newBack = 0;
    g_coptLW = ListW{};
    g_coptLW.sel = COPT_START_ROW;
    g_screen = SCR_CAREER_OPT;
}

// Paris: the club menu, the staff, the reserves and the referees with the
// next fixture pending, the finance screen of a new career.
void sceneClubParis(const std::string& name) {
    clubCareer("Paris Saint-Germain");
    if (name == "finance2") {
        g_screen = SCR_FINANCE;
        return;
    }
    pendNextFixture();
    g_screen = name == "referees" ? SCR_REFEREES
             : name == "staff"  ? SCR_STAFF
             : name == "reserves" ? SCR_RESERVES
                                  : SCR_CLUB_MENU;
}

// Rennes: the club menu and the youth academy with three offers received,
// the hub to advance.
void sceneClubRennes(const std::string& name) {
    clubCareer("Stade Rennais FC");
    g_needAdvance = true;
    g_career.genOffers(3);
    g_screen = name == "academy" ? SCR_ACADEMY : SCR_CLUB_MENU;
}

// Brest: the reserves screen, the hub to advance.
void sceneClubBrest(const std::string&) {
    clubCareer("Stade Brestois 29");
    g_needAdvance = true;
    g_screen = SCR_RESERVES;
}

// Laval, after up to fourteen of the user's fixtures: the finance screen; the
// stadium screen on each of its tabs ("stadium" the stands, "stadium2" the
// equipment, "stadium3" the shop, "stadium4" the sponsors, "stadium6" the
// turf worn down to 18 %, "stadium7" the land), and on its stands tab with a
// row selected past the last stand ("stadcrash").
void sceneClubLaval(const std::string& name) {
    const int club = lavalGroup();
    if (name == "finance" || name == "finance3") {
        g_screen = SCR_FINANCE;
        return;
    }
    if (name == "archive" || name == "fiche3") {
        // The archive after one season; the honours of Paris after three.
        for (int season = 0; season < (name == "archive" ? 1 : 3); ++season) playOutSeason();
        openFiche(club, SCR_HUB);
        if (name == "fiche3")
            for (int t = 0; t < (int)g_world.teams.size(); ++t)
                if (g_world.teams[t].name == "Paris Saint-Germain") openFiche(t, SCR_HUB);
        g_fichePage = name == "archive" ? FICHE_ARCHIVE : FICHE_HONOURS;
        return;
    }
    g_screen = SCR_STADIUM;
    const char* const tabs[] = {"stadium", "stadium2", "stadium3", "stadium4", "", "stadium6", "stadium7"};
    g_stTab = 0;
    for (int t = 0; t < NUM_STADIUM_TABS; ++t)
        if (name == tabs[t]) g_stTab = t;
    if (name == "stadium6") g_world.teams[club].stadiumInfo.turfQuality = 18;
    if (name == "stadcrash") g_stSel = 8;
}

// A club career of Brest searched among the clubs, France's national team
// when no club has the name; the league-mode option off, the card's
// positions page chosen.
static int brestRoleCareer() {
    int club = findTeamByName("Stade Brestois 29", NUM_NATIONS);
    if (club < 0) club = requireNation("FRA");
    startClubCareer(club);
    g_career.opts[OPT_PLAY_ONLY] = 0;
    g_rolePlayerTab = 1;
    return club;
}

// Brest: the player card of the first player after the season's history is
// written ("player"), or of the sixth on his positions page, returning to the
// squad ("role-player", Brest searched among the clubs, France's national
// team when no club has the name).
void scenePlayerCard(const std::string& name) {
    if (name == "role-player") {
        const int club = brestRoleCareer();
        openPlayer(club, 5, SCR_SQUAD);
        g_rolePlayerTab = 1;
        return;
    }
    const int club = clubCareer("Stade Brestois 29");
    g_needAdvance = true;
    g_career.recordSeasonHistory();
    openPlayer(club, 0, SCR_MAIN);
}

// Paris: the training screen after up to six of the user's fixtures, the
// next one pending.
void sceneTrainingClub(const std::string&) {
    clubCareer("Paris Saint-Germain");
    simulateUserFixtures(6);
    pendNextFixture();
    g_screen = SCR_TRAINING;
}

// Brest: the kits screen of a new career, editable, the hub to advance.
void sceneKits(const std::string&) {
    clubCareer("Stade Brestois 29");
    g_needAdvance = true;
    openKits();
}

// Laval: the squad screen of a new career, its related sides in the list of
// teams, the hub to advance.
void sceneSquad(const std::string&) {
    clubCareer("Stade Lavallois");
    g_needAdvance = true;
    g_screen = SCR_SQUAD;
}

// Laval: the tactics screen's collective page under career rules
// ("tactics"), its role plan on the man-marking instruction ("role-plan")
// and the collective page under plain rules ("simple-tactics"), the hub to
// advance.
void sceneTactics(const std::string& name) {
    clubCareer("Stade Lavallois");
    g_needAdvance = true;
    g_career.careerRulesOff = name == "simple-tactics";
    g_rolePlayerTab = name == "role-plan" ? 1 : 0;
    g_roleInstr = name == "role-plan" ? 10 : 0;
    g_screen = SCR_TACTICS;
}

// The club card: Brest's ("fiche") and Rennes's related sides ("fiche2") with
// no career; in a Brest career played out, the calendar of its first other
// side, or of the club when it has none ("fichecal").
void sceneFiche(const std::string& name) {
    if (name == "fichecal") {
        const int club = clubCareer("Stade Brestois 29");
        for (int k = 0; k < 60; ++k) {
            const FixtureRef r = g_career.season.advance(true);
            if (r < 0 && r != ADVANCE_AWARD) break;
        }
        int team = club;
        for (int t = 0; t < (int)g_world.teams.size() && team == club; ++t)
            if (g_world.teams[t].parent == club) team = t;
        openFiche(team, SCR_MAIN);
        g_fichePage = FICHE_CALENDAR;
        return;
    }
    g_careerActive = false;
    openFiche(requireTeam(name == "fiche2" ? "Stade Rennais FC" : "Stade Brestois 29"), SCR_MAIN);
    if (name == "fiche2") g_fichePage = FICHE_RELATED;
}

// The transfer market. Laval's group: the buy tab ("market"); the numbers
// ("market4") or loans tab ("market5") after a loan asked for no player; a
// negotiation on the first row at four fifths of the asking price, its
// "send" line highlighted over a refusal ("nego"; nothing opens on an empty
// list). Brest's role search: the role sort for the second role of the
// central midfielder ("role-scout").
void sceneMarket(const std::string& name) {
    if (name == "role-scout") {
        brestRoleCareer();
        g_mkDetailed = 7;
        g_mkRole = 1;
        g_mkSort = MARKET_SORT_ROLE;
    } else {
        lavalGroup();
    }
    g_mkTab = 0;
    buildMarket();
    g_screen = SCR_MARKET;
    if (name == "market4" || name == "market5") {
        g_mkTab = name == "market4" ? 3 : 4;
        std::string message;
        g_career.loanIn(-1, message, 50);
    }
    if (name == "nego" && !g_mkList.empty()) {
        const MkRow row = g_mkList[0];
        openNegotiation(row);
        g_nego.fee = g_nego.askedFee * 8 / 10;
        if (const Player* p = mkRowPlayer(row)) g_nego.askedWage = g_nego.wage = wageDemand(*p, g_career.userTeam);
        g_nego.line = 3;
        g_nego.message = "Test : refus du club";
    }
}

// Rennes: the received offers, three of them, the hub to advance.
void sceneOffers(const std::string&) {
    clubCareer("Stade Rennais FC");
    g_needAdvance = true;
    g_career.genOffers(3);
    g_screen = SCR_OFFERS;
}
// ---------------------------------------------------------------------------
// Personalities
// ---------------------------------------------------------------------------

namespace {

// The first club of the German senior pyramid's top tier.
int germanTopClub() {
    const int pyramid = requireFixture(seniorPyramidOf(g_basePyramids, "GER"), "GER");
    return requireFixture(firstClubOfTier(g_basePyramids[pyramid], 0), "GER tier 0");
}

[[noreturn]] void personalityFail(const char* message) {
    if (message) std::fputs(message, stderr);
    std::fflush(nullptr);
    std::_Exit(11);
}

// One frame of the player card with this input; the page it leaves.
int playerFrame(bool tab, bool click, float x, float y) {
    IN = MenuInput{};
    IN.tab = tab;
    IN.click = click;
    IN.mouseX = x;
    IN.mouseY = y;
    screenPlayer();
    IN = MenuInput{};
    return g_rolePlayerTab;
}

}  // namespace

void scenePersonality(const std::string& name) {
    const int user =
        startClubCareer(requireFrenchTierClub(name == "personality-amateur" ? FR_TIER_DEPARTEMENTAL_1 : FR_TIER_LIGUE_1));
    g_needAdvance = false;
    g_career.cdfAskYear = g_career.year;
    if (name == "personality-simple") g_career.opts[OPT_PLAY_ONLY] = 1;
    const bool scout = name == "personality-scout-low" || name == "personality-scout-high";
    const int club = scout ? germanTopClub() : user;
    g_world.ensureSquad(club);
    Team& team = g_world.teams[club];
    if (team.squad.size() < 2) missingFixture("a squad of two players");
    Player& player = team.squad[0];
    if (name == "personality-scout-low") g_career.personalityScout(player, club, 20, 40);
    if (name == "personality-scout-high") g_career.personalityScout(player, club, 95, 95);
    if (name != "personality-simple") {
        player.age = 18;
        PersonalityPlayer& record = g_career.personalityPlayer(player, club);
        personalitySetTrait(record.traits, 0, 88);
        personalitySetTrait(record.traits, 1, 92);
        PlayerClubRelation& bond = g_career.personalityRelation(record, club);
        if (name == "personality-foreign") bond.adaptation = 35;
        if (name == "personality-history") {
            g_career.personalityEvent(record, club, PEV_MENTOR, player.name + " suit un mentor expérimenté.");
            g_career.personalityEvent(record, club, PEV_ADAPTED, player.name + " s'est pleinement adapté au club.");
        }
    }
    openPlayer(club, 0, SCR_HUB);
    g_rolePlayerTab = name == "personality-simple" ? 0 : 2;
    g_psychArchive = name == "personality-history";
    if (name == "personality-mentor") {
        Player& mentor = team.squad[1];
        mentor.age = 32;
        PersonalityPlayer& record = g_career.personalityPlayer(mentor, club);
        personalitySetTrait(record.traits, 1, 95);
        personalitySetTrait(record.traits, 4, 95);
        std::string message;
        if (!g_career.personalityMentor(club, team.squad[0].id, mentor.id, message))
            personalityFail("FAIL personality mentor UI fixture\n");
    }
    if (name == "personality-navigation") {
        g_rolePlayerTab = 0;
        if (playerFrame(false, true, 300, 40) != 1 || playerFrame(false, true, 540, 40) != 2 ||
            playerFrame(false, true, 100, 40) != 0)
            personalityFail(nullptr);
    }
    if (name == "personality-tabs") {
        g_rolePlayerTab = 0;
        if (playerFrame(true, false, -1, -1) != 1) personalityFail("FAIL personality role tab\n");
        if (playerFrame(true, false, -1, -1) != 2) personalityFail("FAIL personality third tab\n");
        if (playerFrame(true, false, -1, -1) != 0) personalityFail("FAIL personality tab cycle\n");
        g_rolePlayerTab = 2;
    }
}
