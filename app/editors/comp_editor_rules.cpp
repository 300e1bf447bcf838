// The competition editor's division rules (view 2).
#include <algorithm>

#include "app/editors/comp_editor.h"
#include "app/editors/comp_editor_views.h"
#include "app/editors/editor_forms.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "editor/compedit.h"
#include "editor/pyramid_edit.h"
#include "render/text.h"
#include "world/pyramid.h"
#include "world/text.h"

namespace {

// Rows shown at once: the list stops above the help line and scrolls.
constexpr int RULES_VISIBLE = 15;

// The rows with a value stepped by left and right.
enum RuleRow : int {
    // The values are the positions of the rows built by ceRuleRows, so both must keep the same
    // order. ceRulesView also relies on R_SCOPE to R_RESERVES being contiguous, as the range that
    // left and right may step, and on R_CLUBS being the last fixed row.
    R_NAME = 0,
    R_SCOPE,
    R_GROUP_SIZE,
    R_PROMOTED,
    R_RELEGATED,
    R_PLAYOFF,
    R_WIN,
    R_DRAW,
    R_LOSS,
    R_FORFEIT,
    R_MEETINGS,
    R_TIE_BREAK,
    R_RESERVES,
    R_CLUBS,
};

// The scope after one step: National, Régional and District in a cycle, Zone
// (or anything else) to National.
int nextScope(int scope, int d) {
    if (scope != SCOPE_NATIONAL && scope != SCOPE_REGIONAL && scope != SCOPE_DISTRICT) return SCOPE_NATIONAL;
    static const int CYCLE[3] = {SCOPE_NATIONAL, SCOPE_REGIONAL, SCOPE_DISTRICT};
    const int at = scope == SCOPE_NATIONAL ? 0 : scope == SCOPE_REGIONAL ? 1 : 2;
    // The added 3 keeps the sum positive: from National (0) with d = -1, (0 - 1 + 3) % 3 = 2,
    // which is District.
    return CYCLE[(at + d + 3) % 3];
}

// Sums the pool sizes, so a club listed in two pools of the division counts twice.
int clubsOf(const Pyramid& p, int tier) {
    int clubs = 0;
    for (const Pool& pool : p.pools)
        if (pool.tier == tier) clubs += (int)pool.teams.size();
    return clubs;
}

// The extra cups of the pyramid that admit none of its divisions.
int cupsWithoutDivision(const Pyramid& p) {
    int n = 0;
    // The comparison yields 0 or 1, added directly. deleteDivision calls this before and after a
    // deletion, and only the difference matters, so a cup that already admitted no division raises
    // no message.
    for (const EditorCupDef& cup : editorCups()) n += cup.nation == p.key && cupAdmitsNoDivision(cup, (int)p.tiers.size());
    return n;
}

// Deletes the division shown, once the player confirmed; says so when an
// extra cup is left without any division.
void deleteDivision() {
    std::vector<Pyramid>& pyramids = ceEditedPyramids();
    if (g_cePyr >= 0 && g_cePyr < (int)pyramids.size()) {
        Pyramid& p = pyramids[g_cePyr];
        // Must be counted before the deletion, which changes the number of divisions the cups are
        // tested against.
        const int cupsBefore = cupsWithoutDivision(p);
        if (pyrDeleteTier(p, g_ceTier) && ceChanged(p))
            editorToast(cupsWithoutDivision(p) > cupsBefore ? "Division supprimée : une coupe n'admet plus aucune division"
                                                             : "Division supprimée");
    }
    // Leaves the rules even when the deletion was refused, and drops the index so that it cannot
    // point at the division that moved into the freed place.
    g_ceMode = CE_PYRAMID;
    g_ceTier = -1;
}

// One step of row `row` in direction d; false when the step is refused.
bool stepRow(Pyramid& p, int t, int row, int d, bool structEditable) {
    TierConf& tier = p.tiers[t];
    const int n = (int)p.tiers.size();
    switch (row) {
        case R_SCOPE:
            if (!structEditable) {
                editorToast("Portée géographique fixe pour cette pyramide");
                return false;
            }
            pyrSetTierScope(p, t, nextScope(tier.scope, d));
            return true;
        case R_GROUP_SIZE:
            // The geography is refreshed after the new size is stored, so that the refresh works
            // from it.
            tier.groupSize = std::clamp(tier.groupSize + d, 2, 40);
            pyrRefreshGeo(p);
            return true;
        case R_PROMOTED:
            // The top division has nothing above it, so both its promotions and its play-offs are
            // refused.
            if (t == 0) return false;
            tier.promoted = std::clamp(tier.promoted + d, 0, 10);
            pyrRelink(p, t, false);
            return true;
        case R_RELEGATED:
            // The last division has nothing below it: with three divisions, t = 2 is refused.
            if (t + 1 >= n) return false;
            tier.relegated = std::clamp(tier.relegated + d, 0, 10);
            pyrRelink(p, t, true);
            return true;
        case R_PLAYOFF:
            // The play-off kind: none, barrage, play-offs, ladder.
            if (t == 0) return false;
            tier.playoffPlaces = std::clamp(tier.playoffPlaces + d, 0, 3);
            return true;
        // The clamps allow negative points, down to -10 for a result and -20 for a forfeit.
        case R_WIN: tier.winPoints = std::clamp(tier.winPoints + d, -10, 20); return true;
        case R_DRAW: tier.drawPoints = std::clamp(tier.drawPoints + d, -10, 20); return true;
        case R_LOSS: tier.lossPoints = std::clamp(tier.lossPoints + d, -10, 20); return true;
        case R_FORFEIT: tier.forfeitPoints = std::clamp(tier.forfeitPoints + d, -20, 20); return true;
        case R_MEETINGS: tier.meetings = std::clamp(tier.meetings + d, 1, 4); return true;
        // Wraps both ways: from 0 with d = -1, the inner remainder is -1, plus 6 gives 5, the last
        // tie-break.
        case R_TIE_BREAK: tier.tieBreak = ((tier.tieBreak + d) % 6 + 6) % 6; return true;
        // A switch with two states, so the direction does not matter.
        case R_RESERVES: tier.noReserves = !tier.noReserves; return true;
        // The name and the clubs row have no value to step; false keeps the caller from recording
        // a change.
        default: return false;
    }
}

}  // namespace

// Builds fourteen fixed rows in the order of RuleRow, then the optional structure rows, then the
// return row: 17 rows when the structure is editable, 15 otherwise. Division t must exist. The
// scope, meetings and tie-break are clamped before they index their name tables, so an
// out-of-range value still shows a name.
std::vector<std::string> ceRuleRows(const Pyramid& p, int t, bool typing, bool clubsEditable, bool structEditable) {
    const TierConf& tier = p.tiers[t];
    std::vector<std::string> rows = {
        "Nom : " + tier.name + (typing ? ceCursor() : ""),
        std::string("Portée : ") + SCOPE_NAMES[std::clamp(tier.scope, 0, 3)],
        fmt("Taille cible d'un groupe : %d clubs", tier.groupSize),
        fmt("Montées vers la division supérieure : %d", tier.promoted),
        fmt("Relégations vers la division inférieure : %d", tier.relegated),
        fmt("Barragistes pour la montée : %d", tier.playoffPlaces),
        fmt("Points victoire : %d", tier.winPoints),
        fmt("Points match nul : %d", tier.drawPoints),
        fmt("Points défaite : %d", tier.lossPoints),
        fmt("Points forfait : %d", tier.forfeitPoints),
        std::string("Matchs contre chaque adversaire : ") + LEGS_NAMES[std::clamp(tier.meetings, 1, 4) - 1],
        std::string("Départage : ") + TB_NAMES[std::clamp(tier.tieBreak, 0, 5)],
        std::string("Équipes réserves : ") + (tier.noReserves ? "interdites" : "autorisées"),
        fmt(clubsEditable ? "Clubs de la division (%d) : gérer" : "Clubs de la division (%d) : non modifiables",
            clubsOf(p, t)),
    };
    if (structEditable) {
        rows.push_back("Insérer une nouvelle division en dessous");
        rows.push_back("Supprimer cette division");
    }
    rows.push_back("Retour");
    return rows;
}

void ceRulesView(Pyramid& p, bool structEditable) {
    const int t = g_ceTier;
    const int n = (int)p.tiers.size();
    const bool club = ceClubCareer();
    const bool clubsEditable = !club && tierClubsEditable(p, t);
    ceHeading(fmt("%s - division %d", p.name.c_str(), t + 1));

    // The name being typed: this frame's keys, and the end of the typing.
    const bool typing = g_ceTyping && g_ceRenameKind == CE_NAME_DIVISION;
    if (typing) {
        // Edits the stored name in place at each frame; it is saved only when the typing ends.
        textEdit(p.tiers[t].name, 40, LIST_NAME_REFUSED);
        if (ceTypingEnds()) {
            ceEndTyping();
            // A name left empty gets a default from its rank: t = 2 becomes "Division 3".
            if (p.tiers[t].name.empty()) p.tiers[t].name = fmt("Division %d", t + 1);
            ceChanged(p);
        }
    }

    // Built after the keys are handled, so the row shows this frame's text. typing still holds its
    // value from the start of the frame, hence the second test, which removes the cursor on the
    // frame that ends the typing.
    const std::vector<std::string> rows = ceRuleRows(p, t, typing && g_ceTyping, clubsEditable, structEditable);
    const int last = (int)rows.size() - 1;
    const int chosen = listRun(
        g_ceLW, (int)rows.size(), 100, 54, 440, std::min((int)rows.size(), RULES_VISIBLE), 17,
        [&](int i, int x, int y, bool sel) {
            const Color ink = sel ? BLACK : (i == R_CLUBS && !clubsEditable) ? C_DIM : C_TXT;
            drawTextInWidth(rows[i], x + 8, y + 3, 420, 10, ink);
            if (sel && i >= R_SCOPE && i <= R_RESERVES) drawTextPx("< >", x + 404, y + 3, 10, BLACK);
        },
        !typing);

    // Left wins when both are pressed, and nothing steps while a name is typed.
    const int d = typing ? 0 : IN.left ? -1 : IN.right ? 1 : 0;
    // stepRow runs only on a row with a value, and ceChanged only when the step was accepted.
    if (d != 0 && g_ceLW.sel >= R_SCOPE && g_ceLW.sel <= R_RESERVES && stepRow(p, t, g_ceLW.sel, d, structEditable))
        ceChanged(p);

    drawTextCentered(
        "Points configurables : victoire / nul / défaite / forfait. La portée Régional/District crée une poule par "
        "zone.",
        320, 316, 10, C_DIM, false);
    drawFooter(typing ? "Tapez le nom   Entrée : valider" : "Gauche / Droite : modifier   OK : ouvrir   Retour");

    if (chosen == R_NAME) {
        ceStartTyping(CE_NAME_DIVISION, true);
    } else if (chosen == R_RESERVES) {
        p.tiers[t].noReserves = !p.tiers[t].noReserves;
        ceChanged(p);
    } else if (chosen == R_CLUBS) {
        if (!clubsEditable) {
            editorToast("Clubs non modifiables en cours de carrière");
        } else {
            const std::vector<int> pools = cePoolsForTier(p, t);
            // With several pools the player picks one first; a single pool opens its clubs
            // directly, with g_cePool set for that view. Without a pool the rules stay on screen.
            if (pools.size() >= 2) {
                g_ceMode = CE_POOLS;
                ceReset(g_ceLW);
            } else if (pools.size() == 1) {
                g_cePool = pools.front();
                g_ceMode = CE_POOL_CLUBS;
                ceReset(g_ceLW2);
            }
        }
    } else if (chosen == last) {
        g_ceMode = CE_PYRAMID;
    } else if (chosen == R_CLUBS + 1 && structEditable) {
        // From t = 1 this inserts "Division 3" below, then g_ceTier becomes 2, so the same view
        // shows the new division on the next frame.
        pyrAddTier(p, t, fmt("Division %d", t + 2));
        g_ceTier = t + 1;
        if (ceChanged(p)) editorToast("Division insérée : ajoutez-lui au moins deux clubs");
    } else if (chosen == R_CLUBS + 2 && structEditable) {
        // The last division cannot go: the pyramid list reads the name of the first one.
        if (n <= 1) editorToast("Il faut garder au moins une division");
        else askConfirm("Supprimer " + p.tiers[t].name + " ?", deleteDivision, "Supprimer", "Annuler", nullptr);
    }
    // Uses the value from the start of the frame, so a key that ends the typing does not also
    // leave the view.
    if (IN.back && !typing) g_ceMode = CE_PYRAMID;
}
