// The competition editor's state, its frame and the typing of names (see
// comp_editor.h).
#include "app/editors/comp_editor.h"

#include <algorithm>

#include "app/editors/comp_editor_views.h"
#include "app/editors/edit_menu.h"
#include "app/editors/editor_forms.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "editor/compedit.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "platform/input.h"
#include "render/text.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"

// Keeps the editor's shared state and runs its frame. Each frame, screenCompEdit picks the
// career's or the base pyramids, checks the mode and the stored indexes against them, then hands
// over to the typing prompt or to one view. Views move on by writing g_ceMode and the indexes,
// which take effect on the next frame. Changes to a pyramid go through ceChanged, which writes the
// edits file only outside a club career.
int g_ceMode = CE_PYRAMIDS;
// Shared by several views, so a view that opens another one on it resets it first.
ListW g_ceLW;
ListW g_ceLW2;
// An index into ceEditedPyramids(), -1 for none. The division and pool below are indexes into that
// pyramid's tiers and pools, so they mean nothing without it.
int g_cePyr = -1;
int g_ceTier = -1;
int g_cePool = -1;
int g_ceClub = -1;
int g_ceGeoRegion = -1;
int g_ceGeoDistrict = -1;
int g_ceCupId = -1;
int g_ceTyping = 0;
int g_ceRenameKind = CE_NAME_DIVISION;
// Grows with each recorded change, in a club career too; opening the editor does not reset it.
unsigned g_ceEdits = 0;

// Indexed by a division's tieBreak, 0 to 5, so the order is part of the data. SCOPE_NAMES is
// likewise indexed by the scope.
const char* const TB_NAMES[6] = {"différence de buts",         "règlement LFP",
                                 "règlement FFF (particulière)", "confrontations directes",
                                 "buts marqués (Angleterre)",    "règlement FIFA"};
const char* const SCOPE_NAMES[4] = {"National", "Zone", "Régional", "District"};
// Indexed by the number of meetings minus one: 2 meetings read "aller-retour".
const char* const LEGS_NAMES[4] = {"aller simple", "aller-retour", "3 matchs", "4 matchs"};

namespace {

// The region or district name being typed: stored in the geography at each
// keystroke while it is not empty.
std::string g_ceNameBuf;

// Mode 12 lies inside the range but has no view.
bool knownView(int mode) { return mode >= CE_PYRAMIDS && mode <= CE_POOLS && mode != 12; }

// The prompt that replaces a view's list while a region, district or cup
// name is typed.
void typingPrompt(Pyramid& p) {
    const int kind = g_ceRenameKind;
    std::string shown;
    std::string label = "Nom : ";
    if (kind == CE_NAME_CUP) {
        EditorCupDef* cup = editorCupById(g_ceCupId);
        // The cup is looked up by id at each frame; when it is gone, the typing ends and the cup
        // list takes over.
        if (!cup) {
            ceEndTyping();
            g_ceMode = CE_EXTRA_CUPS;
            return;
        }
        textEdit(cup->name, 40, LIST_NAME_REFUSED);
        shown = cup->name;
    } else {
        const bool region = kind == CE_NAME_REGION;
        const int id = region ? g_ceGeoRegion : g_ceGeoDistrict;
        // Checked before any key is applied, so that a region or district that has gone is not
        // renamed.
        if (!(region ? ceRegionExists(p.key, id) : ceDistrictExists(p.key, id))) {
            ceEndTyping();
            g_ceMode = region ? CE_REGIONS : CE_REGION;
            return;
        }
        textEdit(g_ceNameBuf, 40, LIST_NAME_REFUSED);
        // Erasing "No" letter by letter stores "N", then nothing more: the geography keeps "N"
        // while the buffer is empty, until more is typed or the default name below replaces it.
        if (!g_ceNameBuf.empty()) {
            if (region) geoRenameRegion(p.key, id, g_ceNameBuf);
            else geoRenameDistrict(p.key, id, g_ceNameBuf);
        }
        shown = g_ceNameBuf;
        label = region ? "Renommer la région : " : "Renommer le district : ";
    }
    drawTextCentered(label + shown + ceCursor(), 320, 42, 10, C_HI, false);
    drawFooter("Tapez le nom   Entrée / Échap : valider");
    if (!ceTypingEnds()) return;
    ceEndTyping();
    if (kind == CE_NAME_CUP) {
        EditorCupDef* cup = editorCupById(g_ceCupId);
        if (cup->name.empty()) cup->name = "Nouvelle coupe";
        // Saves without ceChanged, so naming a cup neither marks the pyramid as edited nor raises
        // g_ceEdits.
        ceSave();
        return;
    }
    if (g_ceNameBuf.empty()) {
        if (kind == CE_NAME_REGION) geoRenameRegion(p.key, g_ceGeoRegion, "Nouvelle région");
        else geoRenameDistrict(p.key, g_ceGeoDistrict, "Nouveau district");
    }
    // Runs once the final name is stored, default included, and before the save.
    pyrRefreshGeo(p);
    ceChanged(p);
}

}  // namespace

void ceReset(ListW& list) { list = ListW{}; }

void ceHeading(const std::string& text) { drawTextInWidthCentered(text, 320, 42, 620, 10, C_HI); }

std::string ceCursor() { return formCursor(); }

void ceStartTyping(int kind, bool dropQueued) {
    g_ceTyping = 1;
    g_ceRenameKind = kind;
    // Set together with g_ceTyping and cleared with it in ceEndTyping; the two must not drift
    // apart.
    g_textMode = true;
    if (dropQueued) formStartTyping();
    if (kind == CE_NAME_REGION || kind == CE_NAME_DISTRICT) {
        // For a region or district, g_cePyr must already be a valid index, as it is not checked
        // here. The buffer starts from the current name, so the player edits it instead of
        // retyping it.
        const std::string& key = ceEditedPyramids()[g_cePyr].key;
        g_ceNameBuf = kind == CE_NAME_REGION ? geoRegionName(key, g_ceGeoRegion) : geoDistrictName(key, g_ceGeoDistrict);
    }
}

bool ceTypingEnds() { return formTypingEnds(); }

void ceEndTyping() {
    g_ceTyping = 0;
    g_textMode = false;
}

void openCompEditor() {
    g_ceMode = CE_PYRAMIDS;
    ceReset(g_ceLW);
    ceReset(g_ceLW2);
    // With no pyramid chosen, screenCompEdit can show only the list.
    g_cePyr = g_ceTier = g_cePool = -1;
    g_ceTyping = 0;
    g_ceRenameKind = CE_NAME_DIVISION;
    g_textMode = false;
    g_screen = SCR_COMP_EDIT;
}

// Both tests are needed: a career in another mode edits the base pyramids, as when no career runs.
bool ceClubCareer() { return g_careerActive && g_career.mode == MODE_CLUB; }

// Returns the live vector, not a copy. The choice depends on the career, so callers ask again
// instead of keeping the reference.
std::vector<Pyramid>& ceEditedPyramids() { return ceClubCareer() ? g_career.pyramids : g_basePyramids; }

// Shows the failure message itself, so callers only announce success when it returns true.
bool ceSave() {
    editorsChanged();
    if (saveCompEdits()) return true;
    saveFailedToast(COMP_EDITS_FILE);
    return false;
}

bool ceChanged(Pyramid& p) {
    ++g_ceEdits;
    // In a club career the change stays in the career's own pyramids: nothing is marked or written
    // to the edits file, and the call still counts as a success.
    if (ceClubCareer()) return true;
    markPyrEdited(p.key);
    return ceSave();
}

// Returns indexes into p.pools, not ranks within the division: pools of tiers 0, 1, 1 give {1, 2}
// for tier 1. The result is empty when the division has no pool.
std::vector<int> cePoolsForTier(const Pyramid& p, int tier) {
    std::vector<int> pools;
    for (int i = 0; i < (int)p.pools.size(); ++i)
        if (p.pools[i].tier == tier) pools.push_back(i);
    return pools;
}

std::string cePoolName(const Pyramid& p, int pool) {
    if (pool < 0 || pool >= (int)p.pools.size()) return "Poule";
    const Pool& pl = p.pools[pool];
    // A pool whose division is invalid is treated as National and gets its ordinary label. For the
    // other two scopes the pool's key is the id of its district or region.
    const int scope = p.validTier(pl.tier) ? p.tiers[pl.tier].scope : SCOPE_NATIONAL;
    if (scope == SCOPE_DISTRICT) return geoDistrictName(p.key, pl.key);
    if (scope == SCOPE_REGIONAL) return geoRegionName(p.key, pl.key);
    return poolLabel(p, pl, 0);
}

void screenCompEditor() {
    if (g_ceMode == CE_CUP_RULES) screenCompEditCup();
    else screenCompEdit();
}

void screenCompEdit() {
    if (g_ceMode == CE_CUP_RULES) {
        screenCompEditCup();
        return;
    }
    std::vector<Pyramid>& pyramids = ceEditedPyramids();
    const bool club = ceClubCareer();
    drawBackground("Éditeur de compétitions");
    drawTextCentered(club ? "Carrière en cours : les règles de championnat s'appliquent à la saison suivante"
                          : "Modèle des nouvelles carrières (competitions_perso.txt)",
                     320, 30, 10, C_DIM, false);
    // A view that names nothing, or a pyramid the list does not offer, goes
    // back to the list; so does a typing whose view is gone.
    const bool pyramidOk =
        g_cePyr >= 0 && g_cePyr < (int)pyramids.size() && pyrEditable(pyramids[g_cePyr]);
    // Only the list may run without a valid pyramid; this test is what makes the reference to
    // pyramids[g_cePyr] below valid.
    if (!knownView(g_ceMode) || (g_ceMode != CE_PYRAMIDS && !pyramidOk)) {
        g_ceMode = CE_PYRAMIDS;
        if (g_ceTyping) ceEndTyping();
    }
    if (g_ceMode == CE_PYRAMIDS) {
        cePyramidListView(pyramids);
        return;
    }
    Pyramid& p = pyramids[g_cePyr];
    const bool structEditable = !club && pyrStructEditable(p);
    // The club views form one contiguous range of modes, but the pool list lies outside it and
    // needs its own test.
    const bool clubsView = (g_ceMode >= CE_POOL_CLUBS && g_ceMode <= CE_ADD_CLUB) || g_ceMode == CE_POOLS;
    const bool tierView = g_ceMode == CE_RULES || clubsView;
    if (tierView && !p.validTier(g_ceTier)) {
        g_ceMode = CE_PYRAMID;
        if (g_ceTyping) ceEndTyping();
        // Draws no view on this frame; the pyramid menu appears on the next one.
        return;
    }
    if (clubsView && (club || !tierClubsEditable(p, g_ceTier))) {
        // Reached only from an editable division's rules.
        g_ceMode = CE_RULES;
        return;
    }
    if (g_ceMode >= CE_POOL_CLUBS && g_ceMode <= CE_ADD_CLUB) {
        const std::vector<int> pools = cePoolsForTier(p, g_ceTier);
        // Keeps g_cePool only while it still belongs to the division. With pools {1, 2}, a
        // leftover 5 falls back to 1; with none, the rules come back.
        if (std::find(pools.begin(), pools.end(), g_cePool) == pools.end())
            g_cePool = pools.empty() ? -1 : pools.front();
        if (g_cePool < 0) {
            g_ceMode = CE_RULES;
            return;
        }
    }
    // A division's name is typed inside the rules view, so only the other kinds replace the view
    // with the prompt.
    if (g_ceTyping && g_ceRenameKind != CE_NAME_DIVISION) {
        typingPrompt(p);
        return;
    }
    switch (g_ceMode) {
        case CE_PYRAMID: cePyramidMenuView(p); break;
        case CE_RULES: ceRulesView(p, structEditable); break;
        case CE_POOLS: cePoolsView(p); break;
        case CE_POOL_CLUBS: cePoolClubsView(p); break;
        case CE_MOVE_CLUB: ceMoveClubView(p); break;
        case CE_ADD_CLUB: ceAddClubView(p); break;
        case CE_REGIONS: ceRegionsView(p); break;
        case CE_REGION: ceRegionView(p); break;
        case CE_DISTRICT: ceDistrictView(p); break;
        case CE_EXTRA_CUPS: ceExtraCupsView(p); break;
        // A mode refused by knownView cannot get here, since it was already turned into the list.
        default: ceExtraCupView(p); break;
    }
}
