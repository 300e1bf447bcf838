// The reserves screen (see reserves_screen.h).
#include "app/club_screens/reserves_screen.h"

#include <algorithm>
#include <string>

#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/staff.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Runs the reserves screen as two views over one global: g_resPromote at -1 lists the club's
// sides, while a team index shows that side's players. Each frame screenReserves checks that there
// is a user club and that the opened side still belongs to it, then calls sidesList or playerList.
// A player confirmed in playerList goes to promoteFromSide, which has moveToFirstTeam carry him
// over and then settles contract, squad size and news.
int g_resPromote = -1;
ListW g_resLW;
ListW g_resPlLW;
const char* const YN[4] = {"", "U19", "U17", "U15"};

namespace {

// Counts senior sides only; the three youth categories are limited to one side each by their
// buttons.
constexpr int MAX_RESERVES = 3;
constexpr int FULL_SQUAD = 32;
// A promotion that leaves a side below this is made good with a youth player, whereas movePlayer
// in squad.cpp refuses a move out of a side already at 14.
constexpr int MIN_SIDE_SQUAD = 14;
constexpr float YOUTH_STRENGTH_GAP = 3.0f;

bool userClub() { return g_career.mode == MODE_CLUB && g_world.validTeam(g_career.userTeam); }

void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

bool contains(const std::vector<int32_t>& list, int t) { return std::find(list.begin(), list.end(), t) != list.end(); }

Color rowColour(bool selected, Color colour) { return selected ? BLACK : colour; }

}  // namespace

std::vector<int> clubSides(int club) {
    std::vector<int> sides;
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == club) sides.push_back(t);
    return sides;
}

std::vector<int> rowsByRating(const Team& side) {
    std::vector<int> rows(side.squad.size());
    for (int i = 0; i < (int)rows.size(); ++i) rows[i] = i;
    // Sorts indices instead of players, so the squad keeps its order and each row leads back to
    // its real slot. Ratings of 60, 72 and 60 give rows 1, 0, 2.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return side.squad[a].overall() > side.squad[b].overall(); });
    return rows;
}

int freeShirtNumber(const Team& first, int number) {
    // One flag for each value an 8-bit shirt number can hold.
    bool worn[256] = {};
    for (const Player& p : first.squad) worn[p.number] = true;
    // The limit is tested before the table is read, which keeps a large number from indexing past
    // it. If 10, 1 and 2 are worn, a player wearing 10 gets 3.
    if (number < 100 && !worn[number]) return number;
    for (int n = 1; n <= 98; ++n)
        if (!worn[n]) return n;
    return 99;
}

// Checks nothing itself: both teams and the index must be valid, as promoteFromSide makes sure
// beforehand.
Player& moveToFirstTeam(int side, int index, int first) {
    Team& from = g_world.teams[side];
    // Copied out before the erase, which shifts the later players down and would leave a reference
    // pointing at the wrong one.
    Player p = from.squad[index];
    p.number = (uint8_t)freeShirtNumber(g_world.teams[first], p.number);
    from.squad.erase(from.squad.begin() + index);
    // The saved eleven holds player ids and may still name the one who left. Empty, it makes the
    // squad screen show an automatic line-up again.
    from.savedEleven.clear();
    return g_world.teams[first].squad.emplace_back(std::move(p));
}

bool promoteFromSide(int side, int index) {
    const int club = g_career.userTeam;
    if (!g_world.validTeam(club) || !g_world.validTeam(side) || index < 0 ||
        index >= (int)g_world.teams[side].squad.size())
        return false;
    // Precedes the size check, so the limit of 32 is tested on the squad the player would join.
    g_world.ensureSquad(club);
    if ((int)g_world.teams[club].squad.size() >= FULL_SQUAD) {
        toast("Effectif de l'équipe A complet (32 joueurs)");
        return false;
    }
    // The reference stays valid to the end of the method, because the youth player added below
    // goes into the side's squad and not the first team's.
    Player& p = moveToFirstTeam(side, index, club);
    if (g_world.teams[club].status == 0 && p.contractKind == 2) p.contractKind = 1;
    Team& t = g_world.teams[side];
    // Tested after the move: a side of 14 is now at 13 and gets one player, a side of 15 gets
    // none. At a side strength of 50 he is asked for at 47.
    if ((int)t.squad.size() < MIN_SIDE_SQUAD)
        t.squad.push_back(g_world.makeYouth(side, p.pos, t.strength - YOUTH_STRENGTH_GAP));
    g_career.season.news.push_back(p.name + " monte de " + g_world.teams[side].name + " en équipe première.");
    toast(p.name + " rejoint l'équipe A");
    return true;
}

static void drawSideRow(int t, int x, int y, bool selected) {
    const Team& side = g_world.teams[t];
    drawKitIcon(side.kits[0], x + 3, y + 3, 1);
    drawTextPx(side.name, x + 18, y + 3, 10, rowColour(selected, C_TXT));
    // A side waiting in pendingClubs shows that it enters next season in place of a level name.
    const std::string level =
        contains(g_career.pendingClubs, t) ? "engagée la saison prochaine" : g_career.teamLevelName(t);
    drawTextInWidth(level, x + 200, y + 3, 250, 10, rowColour(selected, C_DIM));
    if (contains(g_career.manager.controlledReserves, t))
        drawTextPx("Vous la dirigez", x + 460, y + 3, 10, rowColour(selected, C_HI));
    else
        drawTextPx("Dirigée par le staff", x + 460, y + 3, 10, rowColour(selected, C_DIM));
}

static void toggleControl(int t) {
    std::vector<int32_t>& controlled = g_career.manager.controlledReserves;
    // Kept from before the change, because the toast must tell which way the switch went once the
    // list has already changed.
    const bool taken = contains(controlled, t);
    if (taken)
        std::erase(controlled, t);
    else
        controlled.push_back(t);
    g_career.syncControlled();
    g_needAdvance = true;
    toast(taken ? "L'équipe est confiée au staff" : "Vous jouerez aussi les matchs de cette équipe");
}

static void sidesList(int club) {
    drawBackground("Équipes réserves");
    drawTextPx("3 réserves maximum + U19, U17, U15. Une nouvelle équipe débute la saison suivante en dernière division "
               "du district.",
               12, 31, 10, C_DIM);
    // Taken once per frame, so rows and selection stay in step; a side founded further down
    // appears in the list from the next frame.
    const std::vector<int> sides = clubSides(club);
    const int n = (int)sides.size();
    listRun(g_resLW, n, 12, 46, 616, 10, 16,
            [&](int i, int x, int y, bool selected) { drawSideRow(sides[i], x, y, selected); }, true);
    if (n == 0) drawTextCentered("Aucune équipe réserve.", 320, 70, 10, C_DIM, true);

    int reserves = 0;
    bool hasCategory[4] = {};
    for (int t : sides) {
        const int category = g_world.teams[t].category;
        // The comparison adds 1 for a senior side and 0 for the others. Categories 1 to 3 are
        // checked before they index the flags, and they match the labels in YN.
        reserves += category == CAT_SENIOR;
        if (category >= 1 && category <= 3) hasCategory[category] = true;
    }
    std::string err;
    if (button(12, 216, 220, 16, "Créer une équipe réserve", false, reserves < MAX_RESERVES)) {
        const int made = g_career.createReserve(err);
        // A negative result means nothing was founded, and err then holds the reason to show.
        if (made < 0) {
            toast(err);
        } else {
            toast(g_world.teams[made].name + " créée");
            ++g_lvlStampCounter;
        }
    }
    int x = 310;
    for (int u = 1; u <= 3; ++u) {
        // Skipping also leaves x where it is, so the remaining buttons close up: with a U19 side
        // present, U17 stands at 310 and U15 at 418.
        if (hasCategory[u]) continue;
        if (button(x, 216, 104, 16, std::string("Créer les ") + YN[u], false, true)) {
            const int made = g_career.createYouth(club, u, err);
            if (made < 0) {
                toast(err);
            } else {
                toast(g_world.teams[made].name + " créée : début en District " + YN[u]);
                ++g_lvlStampCounter;
            }
        }
        x += 108;
    }
    // The selection can be absent or lie past the end of the list, so it is checked before it
    // picks a side.
    if (g_resLW.sel >= 0 && g_resLW.sel < n) {
        const int t = sides[g_resLW.sel];
        const bool controlled = contains(g_career.manager.controlledReserves, t);
        if (button(12, 238, 220, 16, controlled ? "Confier l'équipe au staff" : "Prendre le contrôle de l'équipe", false,
                   true))
            toggleControl(t);
        if (button(240, 238, 150, 16, "Fiche", false, true)) {
            openFiche(t, SCR_RESERVES);
            return;
        }
        if (button(398, 238, 220, 16, "Joueurs / monter en équipe A", false, true)) {
            // The player view opens on the next frame; the return keeps the rest of this one from
            // handling Back as well.
            g_resPromote = t;
            g_resPlLW = ListW{};
            return;
        }
    }
    drawTextPx(fmt("Entraîneur de la réserve (staff) : niveau %d", g_career.staffLevel(STAFF_RESERVE)), 12, 262, 10,
               C_DIM);
    drawTextPx("Transferts de joueurs entre équipes : écran Effectif (PgPréc/PgSuiv pour changer d'équipe).", 12, 274,
               10, C_DIM);
    drawFooter("Retour");
    if (IN.back) g_screen = SCR_CLUB_MENU;
}

static void playerList(int club, int t) {
    // Comes before the rows are built, since they index the side's squad.
    g_world.ensureSquad(t);
    const Team& side = g_world.teams[t];
    drawBackground("Joueurs de " + side.name);
    drawHint("OK / clic : faire monter le joueur en équipe première (" + g_world.teams[club].name + ")", 12, 31, 10,
               C_DIM);
    const std::vector<int> rows = rowsByRating(side);
    drawTextPx("Joueur", 36, 44, 10, C_DIM);
    drawTextPx("Âge", 250, 44, 10, C_DIM);
    drawTextPx("Note", 300, 44, 10, C_DIM);
    drawTextPx("Potentiel", 350, 44, 10, C_DIM);
    const int chosen = listRun(
        g_resPlLW, (int)rows.size(), 12, 56, 616, 18, 15,
        [&](int i, int x, int y, bool selected) {
            const Player& p = side.squad[rows[i]];
            drawTextPx(uiPosName(p.pos), x + 4, y + 2, 10, rowColour(selected, C_DIM));
            drawTextPx(p.name, x + 24, y + 2, 10, rowColour(selected, C_TXT));
            drawTextPx(std::to_string(p.age), x + 238, y + 2, 10, rowColour(selected, C_TXT));
            drawTextPx(std::to_string(p.overall()), x + 288, y + 2, 10, rowColour(selected, C_HI));
            drawTextPx(std::to_string(p.potential), x + 338, y + 2, 10, rowColour(selected, C_GOOD));
        },
        true);
    drawFooter("OK : monter en équipe A   Retour");
    // Runs after the list is drawn, because a promotion shifts the squad and makes rows stale.
    // rows[chosen] turns the displayed row into a squad index. A refusal for a full first team has
    // shown its own toast, so the result is not used.
    if (chosen >= 0 && chosen < (int)rows.size()) promoteFromSide(t, rows[chosen]);
    // Returns to the list of sides; leaving the screen takes a second Back there.
    if (IN.back) g_resPromote = -1;
}

void screenReserves() {
    if (!userClub()) {
        openHub();
        return;
    }
    const int club = g_career.userTeam;
    // A side left by another career or a scenario shows the list again.
    if (g_resPromote >= 0 && (!g_world.validTeam(g_resPromote) || g_world.teams[g_resPromote].parent != club))
        g_resPromote = -1;
    if (g_resPromote < 0)
        sidesList(club);
    else
        playerList(club, g_resPromote);
}
