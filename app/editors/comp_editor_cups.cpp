// The competition editor's extra cups of the edited pyramid's country: the
// list (view 10) and one cup's settings (view 11). Only the templates reach
// them: a club career refuses the way in. Every change writes
// competitions_perso.txt.
#include <algorithm>
#include <string>
#include <vector>

#include "app/editors/comp_editor.h"
#include "app/editors/comp_editor_views.h"
#include "app/editors/editor_forms.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "editor/compedit.h"
#include "editor/geo_names.h"
#include "render/text.h"
#include "world/pyramid.h"
#include "world/text.h"

// Indexed by EditorCupDef::scope, whose order areaIds, areaLabel and ceAdjustCup also rely on: 1
// for regions, 2 for districts.
const char* const CUP_SCOPE_NAMES[3] = {"Nationale", "Régionale", "District"};
// Indexed by EditorCupDef::qualification. ceAdjustCup wraps at 6 and ceCupRows clamps to 5, so a
// new entry means changing both.
const char* const CUP_QUAL_NAMES[6] = {"Aucune",       "Qualification en coupe nationale",
                                       "Place européenne de la coupe", "Ligue des champions",
                                       "Ligue Europa", "Ligue Conférence"};

namespace {

// These positions must match the order of ceCupRows: row 0 is the name, rows 1 to 9 are the
// settings ceAdjustCup handles, and the two actions follow.
constexpr int DELETE_ROW = 10;
constexpr int BACK_ROW = 11;

// The ids of the country's areas a cup of that scope may be held in.
std::vector<int> areaIds(const std::string& key, int scope) {
    // Stays empty for a national cup, and for a country without areas of the kind asked for.
    std::vector<int> ids;
    if (scope == 1)
        for (const GeoRegionDef& r : geoRegions(key)) ids.push_back(r.id);
    else if (scope == 2)
        for (const GeoDistrictDef& d : geoDistricts(key, -1)) ids.push_back(d.id);
    return ids;
}

std::string yesNo(uint8_t flag) { return flag ? "oui" : "non"; }

std::string areaLabel(const EditorCupDef& cup, const std::string& key) {
    if (cup.scope == 1) return geoRegionName(key, cup.area);
    if (cup.scope == 2) return geoDistrictName(key, cup.area);
    return "-";
}

}  // namespace

// Applies one step of d to the setting at that row of ceCupRows and returns whether the cup was
// written to, so the caller knows to save. The yes/no rows flip whatever the sign of d. True can
// come back with the value unchanged, when a limit was already reached.
bool ceAdjustCup(EditorCupDef& cup, const std::string& key, int tiers, int row, int d) {
    if (d == 0) d = 1;
    // The max keeps the limit at 0 for a pyramid without divisions, so the clamp below gets a
    // valid range.
    const int last = std::max(0, tiers - 1);
    switch (row) {
        case 1: cup.active = !cup.active; return true;
        case 2: {
            // In C++ the remainder of a negative number is negative, hence the added 3: from 0
            // with d = -1, -1 % 3 is -1, plus 3 gives 2, and the scope wraps to districts.
            cup.scope = ((cup.scope + d) % 3 + 3) % 3;
            const std::vector<int> ids = areaIds(key, cup.scope);
            // The old area is an id of the previous scope and means nothing in the new one, so the
            // first area of the new scope replaces it, or -1 when there is none.
            cup.area = ids.empty() ? -1 : ids.front();
            return true;
        }
        case 3: {
            const std::vector<int> ids = areaIds(key, cup.scope);
            // Nothing to choose from, as for a national cup: false avoids a needless write of the
            // file.
            if (ids.empty()) return false;
            const int count = (int)ids.size();
            const auto at = std::find(ids.begin(), ids.end(), cup.area);
            // An area no longer in the list counts as position 0. With ids {4, 7, 9} and area 9, a
            // step of 1 gives (2 + 1) % 3 = 0, so area 4.
            const int pos = at == ids.end() ? 0 : (int)(at - ids.begin());
            cup.area = ids[((pos + d) % count + count) % count];
            return true;
        }
        case 4:
            cup.topTier = std::clamp(cup.topTier + d, 0, last);
            // Keeps topTier <= bottomTier by pushing the lower bound along: from 1 and 1, a step
            // of 1 makes both 2. Moving the top back up leaves the bottom where it is.
            if (cup.bottomTier < cup.topTier) cup.bottomTier = cup.topTier;
            return true;
        // The max comes last, so the bottom stops at topTier instead of pushing it, unlike row 4.
        case 5: cup.bottomTier = std::max(std::min(cup.bottomTier + d, last), cup.topTier); return true;
        // Moves by two clubs and stops at the ends instead of wrapping: 64 becomes 66 or 62, and 2
        // stays 2 when lowered.
        case 6: cup.finalClubs = std::clamp(cup.finalClubs + 2 * d, 2, 512); return true;
        case 7: cup.extraTime = !cup.extraTime; return true;
        case 8: cup.neutralFinal = !cup.neutralFinal; return true;
        case 9: cup.qualification = ((cup.qualification + d) % 6 + 6) % 6; return true;
        default: return false;
    }
}

// The position of each string is its row number for ceAdjustCup and ceExtraCupView, so inserting a
// row shifts both. The clamps keep a scope or qualification outside the tables from reading past
// them.
std::vector<std::string> ceCupRows(const EditorCupDef& cup, const std::string& key) {
    return {
        "Nom : " + cup.name,
        "Active : " + yesNo(cup.active),
        std::string("Portée : ") + CUP_SCOPE_NAMES[std::clamp(cup.scope, 0, 2)],
        "Zone : " + areaLabel(cup, key),
        fmt("Division la plus haute admise : %d", cup.topTier + 1),
        fmt("Division la plus basse admise : %d", cup.bottomTier + 1),
        fmt("Clubs en phase finale : %d", cup.finalClubs),
        "Prolongation : " + (cup.extraTime ? std::string("oui") : "non, TAB directs"),
        "Finale terrain neutre : " + yesNo(cup.neutralFinal),
        std::string("Qualification du vainqueur : ") + CUP_QUAL_NAMES[std::clamp(cup.qualification, 0, 5)],
        "Supprimer cette coupe",
        "Retour",
    };
}

// Collects the ids of the country's cups each frame, so a cup created or deleted shows at the next
// one. Rows 0 to n - 1 are cups, n creates one and n + 1 goes back.
void ceExtraCupsView(Pyramid& p) {
    std::vector<int> cups;
    for (const EditorCupDef& cup : editorCups())
        if (cup.nation == p.key) cups.push_back(cup.id);
    const int n = (int)cups.size();
    ceHeading("Coupes supplémentaires : " + p.name);
    const int chosen = listRun(
        g_ceLW, n + 2, 50, 58, 540, 18, 18,
        [&](int i, int x, int y, bool sel) {
            if (i >= n) {
                drawTextPx(i == n ? "+ Créer une coupe" : "Retour", x + 8, y + 4, 10, sel ? BLACK : C_HI);
                return;
            }
            // Looked up again by id, and the result may be null: such a row is drawn as "?".
            const EditorCupDef* cup = editorCupById(cups[i]);
            drawTextPx(cup ? fitText(cup->name, 300, 10) : "?", x + 8, y + 4, 10, sel ? BLACK : C_TXT);
            // A cup whose divisions were all deleted is not played: marked as
            // a division without clubs is.
            if (cup && cupAdmitsNoDivision(*cup, (int)p.tiers.size()))
                drawTextPx("aucune division – non jouée", x + 320, y + 4, 10, sel ? BLACK : C_BAD);
            else if (cup)
                drawTextPx(CUP_SCOPE_NAMES[std::clamp(cup->scope, 0, 2)], x + 320, y + 4, 10, sel ? BLACK : C_DIM);
        },
        true);
    drawTextCentered(
        "Exemple : Landespokal -> qualification en coupe nationale ; coupe régionale -> Europe si le règlement le "
        "prévoit.",
        320, 316, 10, C_DIM, false);
    drawFooter("OK : modifier / créer   Retour");
    if (chosen >= 0 && chosen < n) {
        g_ceCupId = cups[chosen];
        g_ceMode = CE_EXTRA_CUP;
        ceReset(g_ceLW2);
    } else if (chosen == n) {
        const int id = addEditorCup(p.key, "Nouvelle coupe");
        if (id < 0) {
            editorToast("Nombre maximal de coupes atteint");
            // Leaves before the save and the change of view, so the list stays open and g_ceCupId
            // keeps its value.
            return;
        }
        // The cup is written under its default name before typing starts.
        ceSave();
        g_ceCupId = id;
        g_ceMode = CE_EXTRA_CUP;
        ceReset(g_ceLW2);
        ceStartTyping(CE_NAME_CUP, false);
    } else if (chosen == n + 1 || IN.back) {
        g_ceMode = CE_PYRAMID;
        ceReset(g_ceLW2);
    }
}

void ceExtraCupView(Pyramid& p) {
    EditorCupDef* cup = editorCupById(g_ceCupId);
    // Covers a cup that has been deleted and an id left from another country; either way the list
    // takes over next frame.
    if (!cup || cup->nation != p.key) {
        g_ceMode = CE_EXTRA_CUPS;
        return;
    }
    const int n = (int)p.tiers.size();
    // Without divisions the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (n > 0) {
        // Brings the bounds back within the divisions that remain. The top goes first because it
        // is the lower limit of the bottom: with 3 divisions, bounds 4 and 5 both become 2. This
        // alone does not trigger a save.
        cup->topTier = std::clamp(cup->topTier, 0, n - 1);
        cup->bottomTier = std::clamp(cup->bottomTier, cup->topTier, n - 1);
    }
    ceHeading("Coupe : " + cup->name);
    // The rows are built before the input is applied, so a changed setting shows its new value on
    // the next frame.
    const int chosen = menuRun(g_ceLW2, ceCupRows(*cup, p.key), 54, 455);
    const int d = IN.left ? -1 : IN.right ? 1 : 0;
    bool changed = false;
    const int sel = g_ceLW2.sel;
    // Left and Right act on the selected row, OK on the chosen one with a step of 1. Both results
    // gather in changed, so a frame writes the file at most once here.
    if (d != 0 && sel >= 1 && sel <= 9) changed |= ceAdjustCup(*cup, p.key, n, sel, d);
    if (chosen >= 1 && chosen <= 9) changed |= ceAdjustCup(*cup, p.key, n, chosen, 1);
    if (changed) ceSave();
    drawFooter("Gauche / Droite ou OK : modifier   Retour");
    if (chosen == 0) {
        ceStartTyping(CE_NAME_CUP, true);
    } else if (chosen == DELETE_ROW) {
        // The confirmed action runs from a stored callback, so it takes the id by value rather
        // than the cup pointer, which may no longer be valid by then.
        const int id = cup->id;
        askConfirm(
            "Supprimer cette coupe ?",
            [id] {
                deleteEditorCup(id);
                ceSave();
                g_ceMode = CE_EXTRA_CUPS;
                ceReset(g_ceLW);
            },
            "Supprimer", "Annuler", nullptr);
    } else if (chosen == BACK_ROW || IN.back) {
        g_ceMode = CE_EXTRA_CUPS;
        ceReset(g_ceLW);
    }
}
