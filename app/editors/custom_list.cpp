// Screen 32, the clubs the player created (see club_editor.h): a career with
// one, its card, the editor, its deletion, or a tournament of them all.
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/editors/club_editor.h"
#include "app/editors/edit_menu.h"
#include "app/editors/editor_forms.h"
#include "app/matchday/menu_links.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/custom_comp.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "editor/edit_files.h"
#include "editor/edit_lines.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

// The list's sel is a row of the list createdClubList() returns, not a team index; it can lie past
// the end after a deletion, so readers check it against the list size.
ListW g_clLW;

namespace {

constexpr int LIST_X = 20, LIST_Y = 36, LIST_W = 600, LIST_ROWS = 20, ROW_H = 13;
constexpr int BUTTON_Y = 326, BUTTON_H = 16;
constexpr int CAREER_OPTIONS_ROW = 11;
constexpr int CREATED_CLUBS_PRESET = 10;   // the custom competition's model of the created clubs

// Keeps the teams flagged customClub, from firstClub to the end, in team order. The result holds
// indices into g_world.teams, which a rebuild moves, so the screen makes it again each frame.
std::vector<int> createdClubList() {
    std::vector<int> list;
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].customClub) list.push_back(t);
    return list;
}

// The career options screen gets its club through g_newTeam, and g_newBack names this screen as
// the one behind it.
void startCareer(int t) {
    g_newTeam = t;
    g_newBack = SCR_CUSTOM_LIST;
    g_coptLW = ListW{CAREER_OPTIONS_ROW, 0, -1.0f};
    g_screen = SCR_CAREER_OPT;
}

void customTournament(const std::vector<int>& list) {
    g_customSel = list;
    const int sel = g_clLW.sel;
    // The slot holds a position in g_customSel, not a team index: with list {812, 815} and the
    // second row highlighted it gets 1, not 815. Without a valid highlight it gets 0, which exists
    // because the button needs a nonempty list.
    g_customCtrl[0] = sel >= 0 && sel < (int)list.size() ? sel : 0;
    for (int i = 1; i < NUM_CUSTOM_SLOTS; ++i) g_customCtrl[i] = -1;
    g_cdefPreset = CREATED_CLUBS_PRESET;
    customApplyPreset(CREATED_CLUBS_PRESET);
    g_customLW = ListW{0, 0, -1.0f};
    g_screen = SCR_CUSTOM;
}

void askDelete(int t) {
    std::string message = "Supprimer définitivement " + g_world.teams[t].name + " ?";
    if (g_careerActive) message += " La carrière en cours sera fermée (la sauvegarde automatique reste disponible).";
    // The callback takes t by value, since this call's locals may be gone when it runs;
    // deleteCreatedClub() checks the index again before acting.
    askConfirm(message, [t] { deleteCreatedClub(t); }, "Supprimer", "Annuler", nullptr);
}

// The custom competition's selection keeps only teams the rebuild left where
// they were: the built-in ones.
void dropRebuiltTeams() {
    std::vector<int> kept;
    const int n = (int)g_customSel.size();
    // Old position to new position, -1 for a dropped team. With builtinCount 800, the selection
    // {5, 900, 7} becomes {5, 7} and newPos {0, -1, 1}, so a slot holding 2 then holds 1 and a
    // slot holding 1 is emptied.
    std::vector<int> newPos(n, -1);
    for (int i = 0; i < n; ++i) {
        if (g_customSel[i] >= 0 && g_customSel[i] < g_world.builtinCount) {
            newPos[i] = (int)kept.size();
            kept.push_back(g_customSel[i]);
        }
    }
    // n is still the old count here; the slots must be converted with it before the selection is
    // replaced.
    for (int& c : g_customCtrl) c = c >= 0 && c < n ? newPos[c] : -1;
    g_customSel = kept;
}

}  // namespace

// Returns false, with the world as it was, for an index that is no created club or when the clubs
// file cannot be written. Once that file is written the result is true, even if another file
// fails; only the toast differs.
bool deleteCreatedClub(int t) {
    if (t < g_world.firstClub || t >= (int)g_world.teams.size() || !g_world.teams[t].customClub) return false;
    // The file is written without the club first: when it cannot be, nothing goes.
    g_world.teams[t].customClub = false;
    if (!saveCustomClubs()) {
        // The flag goes back so that the club stays in the list and can be deleted later.
        g_world.teams[t].customClub = true;
        saveFailedToast(CLUBS_EDIT_FILE);
        return false;
    }
    // No line of the other files names it any more.
    const char* dropFailed = dropClubRecords(g_world, t);
    // Every later team moves, and the pyramids, caches and screens hold
    // indices: the world is built again from the files, as a load does.
    g_careerActive = false;
    g_world.build();
    editorsChanged();
    if (i18n::language() != "fr") protectWorldNames(g_world);
    dropRebuiltTeams();
    ++g_lvlStampCounter;
    if (dropFailed) saveFailedToast(dropFailed);
    else editorToast("Club supprimé");
    return true;
}

void screenCustomList() {
    drawBackground("Mes clubs créés");
    const std::vector<int> list = createdClubList();
    const int n = (int)list.size();
    const int chosen = listRun(
        g_clLW, n, LIST_X, LIST_Y, LIST_W, LIST_ROWS, ROW_H,
        [&](int i, int x, int y, bool sel) {
            const Team& t = g_world.teams[list[i]];
            const Color ink = sel ? BLACK : C_TXT;
            const Color dim = sel ? BLACK : C_DIM;
            drawKitIcon(t.kits[0], x + 3, y + 2, 1);
            drawTextVerbatim(fitTextVerbatim(t.name, 220, 10), x + 16, y + 1, 10, ink);
            const std::string dept = t.department >= 0 ? deptName(t.department) : "-";
            drawTextInWidth(dept, x + 250, y + 1, 170, 10, dim);
            drawTextPx(fmt("note %d  (fondé en %d)", (int)t.strength, t.founded), x + 430, y + 1, 10, dim);
        },
        true);
    if (n == 0)
        drawTextCentered("Aucun club créé. Utilisez « Créer un nouveau club » dans l'éditeur.", 320, 80, 10, C_DIM,
                         true);

    const bool has = g_clLW.sel >= 0 && g_clLW.sel < n;
    const int club = has ? list[g_clLW.sel] : -1;
    // One action per frame: once a button has acted, the later buttons are skipped, and so are the
    // list's choice and Back, which would otherwise overwrite the screen the button has just set.
    bool done = false;
    if (button(20, BUTTON_Y, 140, BUTTON_H, "Démarrer une carrière", false, has)) {
        startCareer(club);
        done = true;
    }
    if (!done && button(166, BUTTON_Y, 110, BUTTON_H, "Fiche", false, has)) {
        openFiche(club, SCR_CUSTOM_LIST);
        done = true;
    }
    if (!done && button(282, BUTTON_Y, 110, BUTTON_H, "Modifier", false, has)) {
        openClubEditor(club, false, SCR_CUSTOM_LIST);
        done = true;
    }
    if (!done && button(398, BUTTON_Y, 110, BUTTON_H, "Supprimer", false, has)) {
        askDelete(club);
        done = true;
    }
    bool tournament = false;
    if (!done && button(514, BUTTON_Y, 110, BUTTON_H, "Tournoi perso", false, n > 0)) {
        customTournament(list);
        tournament = true;
        done = true;
    }
    if (tournament) return;
    drawFooter("OK : démarrer une carrière   Retour");
    if (done) return;
    // A row confirmed in the list does the same as the first button, and wins over Back in the
    // same frame.
    if (chosen >= 0 && chosen < n) startCareer(list[chosen]);
    else if (IN.back) g_screen = SCR_EDIT_MENU;
}
