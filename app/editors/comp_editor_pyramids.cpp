// The competition editor's pyramid list (view 0) and pyramid menu (view 1).
#include <algorithm>

#include "app/editors/comp_editor.h"
#include "app/editors/comp_editor_views.h"
#include "app/editors/editor_forms.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/modes/women.h"
#include "editor/pyramid_edit.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Lists the editable pyramids, opens the menu of the one chosen and runs that menu's actions. Each
// frame the list view rebuilds its sorted rows; a choice stores the pyramid's index in g_cePyr and
// switches g_ceMode, which the frame dispatcher reads on the next frame. The menu view shows the
// divisions first and the actions after them, so one chosen index covers both. Rows, counts and
// actions come from helpers that only read the pyramid, and changes then go through the save
// helpers of the editor's state. A club career removes the structural actions.
constexpr Color C_WOMEN{240, 150, 200, 255};

// The sort group of a pyramid, lowest first. France is tested first and so leads the list whatever
// its confederation. An unknown nation gets 9 and a women's pyramid 10; any other gets its
// confederation plus one, so confederation 0 becomes group 1 and cannot tie with France.
int groupOf(const Pyramid& p) {
    if (p.key == "FRA") return 0;
    if (isWomenPyramid(p)) return 10;
    const int nation = World::nationIndex(p.key.c_str());
    return nation < 0 ? 9 : NATIONS[nation].confed + 1;
}

// Restores the pyramid of the menu as built, once the player confirmed.
void restorePyramid() {
    // Takes no argument because it runs as the confirmation's callback, so it finds the pyramid
    // again through g_cePyr and checks the index first.
    std::vector<Pyramid>& pyramids = ceEditedPyramids();
    if (g_cePyr < 0 || g_cePyr >= (int)pyramids.size() || !pyrRestore(pyramids[g_cePyr])) return;
    // Counts and saves by hand instead of calling ceChanged, which would mark the pyramid as
    // edited again just after its restoration.
    ++g_ceEdits;
    if (ceSave()) editorToast("Championnat d'origine rétabli");
}

}  // namespace

std::vector<LI> cePyramidRows(const std::vector<Pyramid>& pyramids) {
    std::vector<LI> rows;
    std::vector<std::string> keys;
    for (int i = 0; i < (int)pyramids.size(); ++i) {
        const Pyramid& p = pyramids[i];
        if (!pyrEditable(p)) continue;
        const int group = groupOf(p);
        // The row keeps i, the index in the full vector, because skipped pyramids and the sort
        // make the row's position useless for finding the pyramid. front() needs at least one
        // division.
        rows.push_back({(group == 10 ? "[F] " : "") + p.name + "  -  " + p.tiers.front().name, i, group});
    }
    // Keys are computed once per row, not at each comparison. They stay parallel to rows, which is
    // why the sort below permutes indexes and leaves both vectors in place.
    for (const LI& row : rows) keys.push_back(sortKey(row.label));
    std::vector<int> order(rows.size());
    for (int i = 0; i < (int)order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (rows[a].group != rows[b].group) return rows[a].group < rows[b].group;
        return keys[a] < keys[b];
    });
    std::vector<LI> sorted;
    sorted.reserve(rows.size());
    // Each index occurs once in order, so no row is moved from twice.
    for (int i : order) sorted.push_back(std::move(rows[i]));
    return sorted;
}

std::string cePyramidCount(const Pyramid& p, bool clubCareer) {
    const int n = (int)p.tiers.size();
    std::string text = fmt("%d division%s", n, i18n::plural(n, "", "s"));
    if (!clubCareer && pyrEdited(p.key)) text += "  (modifié)";
    return text;
}

// The kinds travel with the texts because positions shift: an edited, editable pyramid has six
// actions outside a club career, but only four inside one, where adding and restoring go away. The
// menu must therefore dispatch on kind, not on position.
std::vector<CeAction> cePyramidActions(const Pyramid& p, bool clubCareer) {
    std::vector<CeAction> actions;
    if (!clubCareer && pyrStructEditable(p))
        actions.push_back({CE_ACT_ADD_TIER, "+ Ajouter une division en bas de la pyramide"});
    actions.push_back({CE_ACT_GEOGRAPHY, "Régions et districts"});
    actions.push_back({CE_ACT_CUP_RULES, p.key == "FRA" ? "Coupe de France : règles" : "Coupe nationale : règles"});
    actions.push_back({CE_ACT_EXTRA_CUPS, "Coupes régionales / personnalisées"});
    if (!clubCareer && pyrEdited(p.key)) actions.push_back({CE_ACT_RESTORE, "Rétablir le championnat d'origine"});
    actions.push_back({CE_ACT_BACK, "Retour"});
    return actions;
}

std::vector<CeTierCount> ceTierCounts(const Pyramid& p) {
    std::vector<CeTierCount> counts(p.tiers.size());
    for (const Pool& pool : p.pools) {
        // A pool of an unknown division is skipped, as its tier would index outside counts.
        if (!p.validTier(pool.tier)) continue;
        counts[pool.tier].clubs += (int)pool.teams.size();
        ++counts[pool.tier].pools;
    }
    return counts;
}

void cePyramidListView(std::vector<Pyramid>& pyramids) {
    const bool club = ceClubCareer();
    const std::vector<LI> rows = cePyramidRows(pyramids);
    const int chosen = listRun(
        g_ceLW, (int)rows.size(), 40, 44, 560, 20, 14,
        [&](int i, int x, int y, bool sel) {
            const LI& row = rows[i];
            const Pyramid& p = pyramids[row.pyr];
            drawTextInWidth(row.label, x + 6, y + 2, 380, 10, sel ? BLACK : row.group == 10 ? C_WOMEN : C_TXT);
            const std::string count = cePyramidCount(p, club);
            // Right-aligned: a count 70 pixels wide starts at x + 482 and ends at x + 552.
            drawTextPx(count, x + 552 - textWidth(count, 10), y + 2, 10,
                       sel ? BLACK : pyrEdited(p.key) ? C_HI : C_DIM);
        },
        true);
    drawFooter("OK : modifier ce championnat   Retour");
    if (chosen >= 0 && chosen < (int)rows.size()) {
        g_cePyr = rows[chosen].pyr;
        g_ceMode = CE_PYRAMID;
        // The menu runs on its own list state; without this reset it would open on the row left by
        // the previous pyramid.
        ceReset(g_ceLW2);
    } else if (IN.back) {
        g_screen = SCR_EDIT_MENU;
    }
}

void cePyramidMenuView(Pyramid& p) {
    const bool club = ceClubCareer();
    const int n = (int)p.tiers.size();
    ceHeading(club ? p.name + "  -  structure figée pendant la carrière" : p.name);
    const std::vector<CeAction> actions = cePyramidActions(p, club);
    const std::vector<CeTierCount> counts = ceTierCounts(p);
    const int chosen = listRun(
        g_ceLW2, n + (int)actions.size(), 24, 56, 592, 15, 17,
        [&](int i, int x, int y, bool sel) {
            if (i >= n) {
                // Rows from n on are actions: with three divisions, row 3 is action 0.
                drawTextPx(actions[i - n].text, x + 6, y + 3, 10, sel ? BLACK : C_HI);
                return;
            }
            const TierConf& t = p.tiers[i];
            drawTextPx(fmt("%d.", i + 1), x + 6, y + 3, 10, sel ? BLACK : C_DIM);
            drawTextInWidth(t.name, x + 26, y + 3, 170, 10, sel ? BLACK : C_TXT);
            drawTextInWidth(SCOPE_NAMES[std::clamp(t.scope, 0, 3)], x + 202, y + 3, 80, 10, sel ? BLACK : C_HI);
            const CeTierCount& c = counts[i];
            // A division of fewer than two clubs plays no league: the season leaves it out.
            const bool unplayed = c.pools > 0 && c.clubs < 2;
            // One club in one pool gives "1 club – non jouée"; 30 clubs in two pools give "30
            // clubs / 2 poules". A division without a pool is not flagged and shows its plain
            // count.
            const std::string count = unplayed     ? fmt("%d club – non jouée", c.clubs)
                                      : c.pools >= 2 ? fmt("%d club%s / %d poules", c.clubs, i18n::plural(c.clubs, "", "s"), c.pools)
                                                   : fmt("%d club%s", c.clubs, i18n::plural(c.clubs, "", "s"));
            drawTextPx(fitText(count, 136, 10), x + 290, y + 3, 10, sel ? BLACK : unplayed ? C_BAD : C_DIM);
            drawTextPx(fmt("%d/%d/%d pts", t.winPoints, t.drawPoints, t.lossPoints), x + 430, y + 3, 10,
                       sel ? BLACK : C_TXT);
        },
        true);
    drawFooter("OK : règles, points, portée géographique et clubs   Retour");
    if (chosen >= 0 && chosen < n) {
        g_ceTier = chosen;
        // Forgets the pool of the division opened before.
        g_cePool = -1;
        g_ceMode = CE_RULES;
        // g_ceLW also serves the pyramid list, so its position must not carry over into the rules.
        ceReset(g_ceLW);
        return;
    }
    if (chosen >= n && chosen < n + (int)actions.size()) {
        switch (actions[chosen - n].kind) {
            case CE_ACT_ADD_TIER:
                // Adds below the last division: with n = 3 it passes index 2 and the name
                // "Division 4". The rows are already drawn, so the new one appears on the next
                // frame.
                pyrAddTier(p, n - 1, fmt("Division %d", n + 1));
                if (ceChanged(p)) editorToast("Division ajoutée");
                break;
            case CE_ACT_GEOGRAPHY:
                if (club) {
                    editorToast("Géographie modifiable hors carrière");
                } else {
                    g_ceMode = CE_REGIONS;
                    ceReset(g_ceLW);
                }
                break;
            case CE_ACT_CUP_RULES:
                g_ceMode = CE_CUP_RULES;
                ceReset(g_ceLW);
                break;
            case CE_ACT_EXTRA_CUPS:
                if (club) {
                    editorToast("Coupes personnalisées modifiables hors carrière");
                } else {
                    g_ceMode = CE_EXTRA_CUPS;
                    ceReset(g_ceLW);
                }
                break;
            case CE_ACT_RESTORE:
                // Only asks; restorePyramid does the work once the player accepts.
                askConfirm("Rétablir le championnat d'origine (" + p.name + ") ?", restorePyramid, "Rétablir",
                           "Annuler", nullptr);
                break;
            case CE_ACT_BACK:
                g_ceMode = CE_PYRAMIDS;
                ceReset(g_ceLW);
                break;
        }
    }
    if (IN.back) {
        g_ceMode = CE_PYRAMIDS;
        ceReset(g_ceLW);
    }
}
