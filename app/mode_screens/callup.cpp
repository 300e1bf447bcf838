// Screen 57, the national-team call-ups (see callup.h).
#include "app/mode_screens/callup.h"

#include <algorithm>

#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "platform/input.h"
#include "render/text.h"
#include "world/player.h"
#include "world/text.h"
#include "world/world.h"

// Lets the national coach build a call-up list from a pool of players and apply it as the squad.
// The pool is on the left, filtered by position, and the calls are on the right, sorted for
// display; both lists show rows that are indexes into g_poolCache or g_career.coachCalls, so a hit
// is translated back before anything changes. Calls store a player's id, and coachFind turns it
// into a player, which can fail. The squad itself changes through coachApplySquad, coachAutoSelect
// being the career's own affair.
int g_callFilter = 0;

namespace {

constexpr int FILTERS = 5;
constexpr const char* FILTER_NAMES[FILTERS] = {"Tous", "Gardiens", "Défenseurs", "Milieux", "Attaquants"};
constexpr int ROWS = 20;   // the last row clears the buttons below
constexpr int ROW_H = 13;
constexpr int SENIOR_LIMIT = 26;
constexpr int YOUTH_LIMIT = 23;
// One above the highest general position, so calls whose player is not found sort last.
constexpr int POS_UNKNOWN = 4;

void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// Folds every position above 3 into 3, the attackers: a pos of 6 counts as 3.
int generalPos(const Player& p) { return std::min<int>(p.pos, 3); }

bool called(int32_t id) {
    for (const CoachCall& c : g_career.coachCalls)
        if (c.playerKey == id) return true;
    return false;
}

std::string holderName(int team) {
    if (team < 0 || !g_world.validTeam(team)) return "Championnat local";
    return g_world.teams[team].name;
}

int overAgeCalls() {
    int n = 0;
    for (const CoachCall& c : g_career.coachCalls) {
        // A call whose player cannot be found has no age to test and is left out of the count.
        const Player* p = coachFind(c);
        if (p && p->age >= OLYMPIC_OVERAGE) ++n;
    }
    return n;
}

// Takes an index into coachCalls, not a row on screen; an index out of range is ignored.
void removeCall(int index) {
    if (index >= 0 && index < (int)g_career.coachCalls.size())
        g_career.coachCalls.erase(g_career.coachCalls.begin() + index);
}

// Needed when the filter changes, since the old cursor and scroll position belong to other rows.
void resetPool() { g_callPoolLW = ListW{}; }

}  // namespace

// stats packs two signed 16-bit numbers, the caps in the low half and the goals in the high half:
// 0x00050014 gives 20 caps and 5 goals.
int callCaps(const CoachCall& call) { return (int16_t)(call.stats & 0xFFFF); }
int callGoals(const CoachCall& call) { return (int16_t)((uint32_t)call.stats >> 16); }

int callupLimit() { return g_career.coachCat == 0 ? SENIOR_LIMIT : YOUTH_LIMIT; }

bool callupComplete() {
    int keepers = 0;
    for (const CoachCall& c : g_career.coachCalls) {
        const Player* p = coachFind(c);
        // A player not found still counts towards the size of the list below, but never as a
        // keeper.
        if (p && generalPos(*p) == 0) ++keepers;
    }
    return (int)g_career.coachCalls.size() >= CALLUP_MIN && keepers >= CALLUP_MIN_KEEPERS;
}

std::vector<int> callupFiltered() {
    std::vector<int> rows;
    for (int i = 0; i < (int)g_poolCache.size(); ++i) {
        const Player* p = g_poolCache[i].player;
        // Filter 0 takes everyone and filter k takes position k - 1, so 1 gives the keepers.
        // Entries without a player are dropped here, which lets the drawing code use the pointer
        // unchecked.
        if (p && (g_callFilter == 0 || generalPos(*p) == g_callFilter - 1)) rows.push_back(i);
    }
    return rows;
}

std::vector<int> callupOrder() {
    const int n = (int)g_career.coachCalls.size();
    std::vector<int> pos(n), rating(n), order(n);
    for (int i = 0; i < n; ++i) {
        const Player* p = coachFind(g_career.coachCalls[i]);
        // Position and rating are read once per call, so the sort does not look players up at each
        // comparison.
        pos[i] = p ? generalPos(*p) : POS_UNKNOWN;
        rating[i] = p ? p->overall() : 0;
        order[i] = i;
    }
    // Sorts by position, then by falling rating: keepers rated 70 and 75 and an attacker rated 90
    // come out as 75, 70, 90. Equal players keep the order in which they were called.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (pos[a] != pos[b]) return pos[a] < pos[b];
        return rating[a] > rating[b];
    });
    return order;
}

// Adds the player or removes him if already called. An empty answer means done or nothing to do;
// any other text is the reason for a refusal.
std::string callupToggle(int poolEntry) {
    if (poolEntry < 0 || poolEntry >= (int)g_poolCache.size() || !g_poolCache[poolEntry].player) return "";
    const PoolPlayer& entry = g_poolCache[poolEntry];
    std::vector<CoachCall>& calls = g_career.coachCalls;
    const int32_t id = entry.player->id;
    // Removal comes before the limits, so a full list can still be shortened.
    if (called(id)) {
        calls.erase(std::remove_if(calls.begin(), calls.end(), [id](const CoachCall& c) { return c.playerKey == id; }),
                    calls.end());
        return "";
    }
    const int limit = callupLimit();
    if ((int)calls.size() >= limit) return fmt("%d joueurs maximum : retirez d'abord un joueur", limit);
    // overAgeCalls counts those already in, without the candidate, so reaching the maximum is
    // enough to refuse one more.
    if (g_career.coachTeamCat() == 4 && entry.player->age >= OLYMPIC_OVERAGE && overAgeCalls() >= OLYMPIC_OVERAGE_MAX)
        return "Tournoi olympique : 3 joueurs de plus de 23 ans au maximum";
    CoachCall call;
    call.playerKey = id;
    call.team = entry.team;
    call.stats = 0;
    calls.push_back(call);
    return "";
}

void callupValidate() {
    if (!callupComplete()) return;
    g_career.coachApplySquad();
    toast("Liste validée");
    openHub();
}

void screenCallup() {
    const int coached = g_career.coachTeam();
    drawBackground("Convocations - " + (g_world.validTeam(coached) ? g_world.teams[coached].name : std::string()));

    // Each filter as wide as its translated name needs, 60 pixels at least.
    for (int k = 0, x = 8; k < FILTERS; ++k) {
        // The next button starts from this width, so a long label pushes the others along instead
        // of overlapping them.
        const int w = std::max(60, textWidth(FILTER_NAMES[k], 10) + 8);
        if (button(x, 32, w, 13, FILTER_NAMES[k], g_callFilter == k, true)) {
            g_callFilter = k;
            resetPool();
        }
        x += w + 4;
    }
    if (IN.pageUp || IN.pageDown) {
        // Going back adds FILTERS - 1 rather than subtracting 1, which keeps the remainder
        // positive: from 0 it gives 4, and forward from 4 gives 0.
        g_callFilter = (g_callFilter + (IN.pageUp ? FILTERS - 1 : 1)) % FILTERS;
        resetPool();
    }
    if (IN.left) g_callCol = 0;
    if (IN.right) g_callCol = 1;

    // Built after the filter is settled, so the rows drawn and the hit translated below come from
    // the same list.
    const std::vector<int> filtered = callupFiltered();
    int counts[4] = {};
    for (const CoachCall& c : g_career.coachCalls)
        if (const Player* p = coachFind(c)) ++counts[generalPos(*p)];
    const std::vector<int> order = callupOrder();
    const int limit = callupLimit();

    // Enter and Start only validate: the lists take OK from the other keys.
    const bool enter = IN.enter;
    // Kept aside because OK is hidden from the two lists when Enter is down, then given back to
    // the code after them.
    const bool ok = IN.ok;
    if (enter) IN.ok = false;

    drawSection(8, 48, 330, fmt("JOUEURS SÉLECTIONNABLES (%d)", (int)filtered.size()));
    const int poolHit = listRun(
        g_callPoolLW, (int)filtered.size(), 8, 60, 330, ROWS, ROW_H,
        [&](int i, int x, int y, bool selected) {
            const PoolPlayer& entry = g_poolCache[filtered[i]];
            const Player& p = *entry.player;
            const bool in = called(p.id);
            const Color dim = selected ? BLACK : C_DIM;
            drawTextPx(uiPosName(generalPos(p)), x + 3, y + 1, 10, dim);
            drawTextInWidth(p.name, x + 22, y + 1, 120, 10, selected ? BLACK : in ? C_GOOD : C_TXT);
            drawTextPx(fmt("%d", (int)p.age), x + 146, y + 1, 10, dim);
            drawTextInWidth(holderName(entry.team), x + 166, y + 1, 120, 10, dim);
            drawTextPx(fmt("%d", p.overall()), x + 300, y + 1, 10, selected ? BLACK : C_HI);
            if (in) DrawRectangle(x + 322, y + 3, 5, 5, C_GOOD);
            if (p.injury > 0) DrawRectangle(x + 314, y + 3, 5, 5, C_BAD);
        },
        g_callCol == 0);

    drawSection(346, 48, 286,
                fmt("SÉLECTION (%d/%d)  G%d D%d M%d A%d", (int)g_career.coachCalls.size(), limit, counts[0], counts[1],
                    counts[2], counts[3]));
    const int selHit = listRun(
        g_callSelLW, (int)order.size(), 346, 60, 286, ROWS, ROW_H,
        [&](int i, int x, int y, bool selected) {
            const CoachCall& call = g_career.coachCalls[order[i]];
            int team = -1;
            const Player* p = coachFind(call, &team);
            if (!p) {
                drawTextPx("(joueur introuvable)", x + 4, y + 1, 10, selected ? BLACK : C_BAD);
                return;
            }
            const Color dim = selected ? BLACK : C_DIM;
            drawTextPx(uiPosName(generalPos(*p)), x + 3, y + 1, 10, dim);
            drawTextInWidth(p->name, x + 22, y + 1, 110, 10, selected ? BLACK : C_TXT);
            drawTextInWidth(holderName(team), x + 136, y + 1, 90, 10, dim);
            drawTextPx(fmt("%d sél.", callCaps(call)), x + 230, y + 1, 10, dim);
            drawTextPx(fmt("%d", p->overall()), x + 268, y + 1, 10, selected ? BLACK : C_HI);
        },
        g_callCol == 1);
    IN.ok = ok;

    // The lists have already run, so the column clicked becomes the active one from the next
    // frame. The gap from 340 to 345 changes nothing.
    if (IN.click) {
        if (IN.mouseX < 340) g_callCol = 0;
        else if (IN.mouseX >= 346) g_callCol = 1;
    }
    // Acted on after both lists are drawn, because adding or removing a call would upset the
    // indexes in order while its rows are being drawn.
    if (poolHit >= 0 && poolHit < (int)filtered.size()) {
        const std::string refusal = callupToggle(filtered[poolHit]);
        if (!refusal.empty()) toast(refusal);
    }
    if (selHit >= 0 && selHit < (int)order.size()) removeCall(order[selHit]);

    if (button(8, 326, 150, 16, "Sélection automatique", false, true)) {
        g_career.coachAutoSelect();
        toast("Sélection automatique");
    }
    // The list is emptied by the confirmed answer, not by this button.
    if (button(162, 326, 120, 16, "Tout retirer", false, true))
        askConfirm("Retirer tous les joueurs de la sélection ?", [] { g_career.coachCalls.clear(); }, "Oui", "Non",
                   nullptr);
    // Worked out after the edits above, so a player added or removed in this frame already counts.
    const bool complete = callupComplete();
    if (button(432, 326, 200, 16, complete ? "Valider la liste" : "Liste incomplète (18 dont 2 gardiens)", complete,
               complete) ||
        (enter && complete)) {
        callupValidate();
        // The hub has been opened; going on would let Back be handled for a screen already left.
        return;
    }
    drawFooter("Gauche/Droite : colonne   OK : ajouter / retirer   LB/RB : poste   Entrée : valider   Retour");
    if (IN.back) {
        // Leaving with Back applies a complete list too. An incomplete one is not applied, though
        // its calls stay in coachCalls.
        if (complete) g_career.coachApplySquad();
        g_screen = SCR_HUB;
    }
}
