// Screen 47, the managers editor (see managers_screen.h).
#include "app/mode_screens/managers_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/matchday/managers.h"
#include "app/matchday/match_sheet.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Lists the user-made managers and edits one of them in place in g_managers. On each frame
// g_mgEdit decides the view: a valid index opens the editor on that profile, -1 or an index out of
// range gives the list. Both views share the list state g_mgLW, so it is reset at each switch
// between them. managerRowText builds the row texts, managerChange and managerDelete alter the
// data and save it, and closeEditor leads back to the list or, when g_mgReturn holds a screen, out
// to that screen.
const char* const DIPLOMAS[4] = {"UEFA Pro", "UEFA A (DES)", "UEFA B (BEF)", "Sans diplôme"};

namespace {

constexpr int EDITOR_ROWS = 13;
// managerRowText and managerChange switch on these row numbers as plain literals, so moving a row
// means changing their cases along with these constants.
constexpr int ROW_NAME = 0, ROW_PLACE = 7, ROW_GENDER = 9, ROW_CHOOSE = 10, ROW_DELETE = 11, ROW_DONE = 12;
constexpr int TEXT_MAX = (int)MANAGER_NAME_MAX;

// Wraps v into 0..n-1, negative values too: C++ gives -1 % 4 == -1, then adding 4 and taking % 4
// again yields 3. n must be positive.
int mod(int v, int n) { return ((v % n) + n) % n; }
bool editing() { return g_mgEdit >= 0 && g_mgEdit < (int)g_managers.size(); }
bool cursorOn() { return std::fmod(GetTime(), 1.0) < 0.5; }

// The two views have different row counts (n + 1 against 13), so a selection kept from one would
// point at an unrelated row in the other.
void resetList() { g_mgLW = ListW{}; }

// Both globals are cleared on the way out, so that a later visit from the edit menu does not jump
// to an old return screen or resume an old career start.
void leave() {
    g_mgResume = nullptr;
    if (g_mgReturn >= 0) {
        g_screen = g_mgReturn;
        g_mgReturn = -1;
    } else {
        g_screen = SCR_EDIT_MENU;
    }
}

// Closing the editor shows the list; in a visit that a career start asked
// for, the manager is made and the visit ends at once, back where the start
// was asked. "Terminé" (`done`) then goes on with that start; Back stays there.
void closeEditor(bool done) {
    saveManagers();
    g_mgEdit = -1;
    resetList();
    if (g_mgReturn < 0) return;
    // leave() clears g_mgResume, so the function is copied first. It is called last, when g_screen
    // is already back on the asking screen, and may therefore switch the screen again itself.
    void (*const resume)() = g_mgResume;
    leave();
    if (done && resume) resume();
}

void listView() {
    const int n = (int)g_managers.size();
    const int chosen = listRun(
        g_mgLW, n + 1, 40, 40, 560, 20, 14,
        [&](int i, int x, int y, bool selected) {
            // Row n lies one past the last manager, so it must return before g_managers[i] is read
            // below.
            if (i == n) {
                drawTextPx("+ Nouveau manager", x + 6, y + 1, 10, selected ? BLACK : C_HI);
                return;
            }
            const ManagerDef& m = g_managers[i];
            const int nation = World::nationIndex(m.nation.c_str());
            // A nation's index is also its index in g_world.teams. An unknown code, or a world
            // with too few teams, draws no flag.
            if (nation >= 0 && nation < (int)g_world.teams.size()) drawKitIcon(g_world.teams[nation].kits[0], x + 4, y + 1, 1);
            const bool isChosen = i == g_managerSel;
            drawTextPx(m.name + (isChosen ? "   (choisi pour la carrière)" : ""), x + 20, y + 1, 10,
                       selected ? BLACK : isChosen ? C_GOOD : C_TXT);
            const std::string age = fmt("%d ans", m.age);
            drawTextPx(age, x + 550 - textWidth(age, 10), y + 1, 10, selected ? BLACK : C_DIM);
        },
        true);
    drawFooter("OK : modifier / créer   Le manager choisi est utilisé au lancement d'une carrière   Retour");
    if (IN.back) {
        leave();
        return;
    }
    if (chosen == n) {
        g_managers.push_back(ManagerDef{"Nouveau manager"});
        // The new profile sits at the old size n. Typing starts at once on its name, so the editor
        // opens with the field active.
        g_mgEdit = n;
        g_mgField = ROW_NAME;
        g_mgTyping = g_textMode = true;
        // raylib queues typed characters; emptying the queue keeps earlier key presses out of the
        // name.
        while (GetCharPressed() != 0) {
        }
        resetList();
        saveManagers();
    } else if (chosen >= 0 && chosen < n) {
        resetList();
        g_mgEdit = chosen;
    }
}

void editorView() {
    ManagerDef& m = g_managers[g_mgEdit];
    const bool typing = g_mgTyping;   // nothing but the typing reacts in a frame that types
    if (typing) {
        // The text changes directly in the profile, so Back or Escape ends the typing but does not
        // restore the old text. The file is written only when typing ends.
        textEdit(g_mgField == ROW_PLACE ? m.birthplace : m.name, TEXT_MAX);
        if (IN.enter || IN.back || IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) || IsKeyPressed(KEY_ESCAPE)) {
            g_mgTyping = g_textMode = false;
            // An emptied name falls back to the default so that its list row is never blank; a
            // birthplace may stay empty.
            if (g_mgField == ROW_NAME && m.name.empty()) m.name = "Nouveau manager";
            saveManagers();
        }
    }
    std::vector<std::string> rows(EDITOR_ROWS);
    // The texts are built after the typing step, so they already show this frame's characters.
    for (int r = 0; r < EDITOR_ROWS; ++r) rows[r] = managerRowText(r);
    const int chosen = listRun(
        g_mgLW, EDITOR_ROWS, 40, 50, 400, EDITOR_ROWS, 18,
        [&](int i, int x, int y, bool selected) {
            // The chosen manager's row tells the key that clears the choice.
            if (i == ROW_CHOOSE) drawHint(rows[i], x + 6, y + 4, 10, selected ? BLACK : C_TXT);
            else drawTextPx(rows[i], x + 6, y + 4, 10, selected ? BLACK : C_TXT);
        },
        !typing);
    Kit suit;
    suit.shirt = suit.second = 0x1B2A63;
    suit.shorts = 0x202020;
    suit.socks = 0x101010;
    suit.pattern = 0;
    drawPortrait(470, 50, 120, mod(m.skin, NUM_SKINS), mod(m.hair, NUM_HAIRS), m.gender == 1, suit, hashStr(m.name));
    const int nation = World::nationIndex(m.nation.c_str());
    if (nation >= 0 && nation < (int)g_world.teams.size()) drawKitIcon(g_world.teams[nation].kits[0], 476, 56, 2);
    drawFooter(typing ? "Tapez le nom   Entrée : valider" : "Gauche/Droite : modifier   OK : valider   Retour");
    if (typing) return;

    if (IN.back) {
        closeEditor(false);
        return;
    }
    const int row = g_mgLW.sel;
    const int d = IN.left ? -1 : IN.right ? 1 : 0;
    // Left and right act on the selected row, without OK. The name row is outside the range, and
    // managerChange ignores the birthplace row, which is typed instead.
    if (d != 0 && row >= 1 && row <= ROW_GENDER) {
        managerChange(row, d);
        return;
    }
    if (chosen < 0) return;
    switch (chosen) {
        case ROW_NAME:
        case ROW_PLACE:
            g_mgField = chosen;
            g_mgTyping = g_textMode = true;
            while (GetCharPressed() != 0) {
            }
            break;
        case ROW_GENDER: managerChange(ROW_GENDER, 1); break;
        // OK on the manager already chosen clears the choice to -1.
        case ROW_CHOOSE: g_managerSel = g_managerSel == g_mgEdit ? -1 : g_mgEdit; break;
        // The erase invalidates the reference m, so nothing after this call may use it.
        case ROW_DELETE: managerDelete(g_mgEdit); break;
        case ROW_DONE: closeEditor(true); break;
        default: break;
    }
}

}  // namespace

std::string managerRowText(int row) {
    if (!editing()) return "";
    const ManagerDef& m = g_managers[g_mgEdit];
    const bool typing = g_mgTyping && g_mgField == row;
    const std::string cursor = typing && cursorOn() ? "_" : "";
    const int nation = World::nationIndex(m.nation.c_str());
    switch (row) {
        case 0: return "Nom : " + m.name + cursor;
        case 1:
            return "Nationalité : " +
                   (nation >= 0 && nation < (int)g_world.teams.size() ? g_world.teams[nation].name : m.nation);
        case 2: return std::string("Couleur de peau : ") + SKIN_NAMES[mod(m.skin, NUM_SKINS)];
        case 3: return std::string("Cheveux : ") + HAIR_NAMES[mod(m.hair, NUM_HAIRS)];
        case 4: return fmt("Âge : %d ans", m.age);
        case 5: return fmt("Jour de naissance : %d", m.birthDay);
        case 6: return std::string("Mois de naissance : ") + MONTHS_FR2[std::clamp(m.birthMonth, 1, 12)];
        case 7:
            // The placeholder gives way while the field is typed, so an empty birthplace then
            // shows just the blinking cursor.
            return "Lieu de naissance : " +
                   (m.birthplace.empty() && !typing ? std::string("(non renseigné)") : m.birthplace + cursor);
        case 8: return std::string("Diplôme d'entraîneur : ") + DIPLOMAS[mod(m.diploma, 4)];
        case 9: return std::string("Genre : ") + (m.gender == 1 ? "Femme" : "Homme");
        case 10:
            return g_managerSel == g_mgEdit ? "Manager choisi pour la carrière (OK : retirer)"
                                            : "Choisir ce manager pour la carrière";
        case 11: return "Supprimer ce manager";
        case 12: return "Terminé";
        default: return "";
    }
}

void managerChange(int row, int d) {
    if (!editing()) return;
    ManagerDef& m = g_managers[g_mgEdit];
    switch (row) {
        case 1: {
            // An unknown code counts as nation 0, so right goes to nation 1 and left wraps to the
            // last one.
            const int nation = std::max(0, World::nationIndex(m.nation.c_str()));
            m.nation = NATIONS[mod(nation + d, NUM_NATIONS)].code;
            break;
        }
        case 2: m.skin = mod(m.skin + d, NUM_SKINS); break;
        case 3: m.hair = mod(m.hair + d, NUM_HAIRS); break;
        case 4: m.age = std::clamp(m.age + d, 25, 85); break;
        // The offset keeps days in 1..31 with wrapping: day 31 and +1 gives 62 % 31 + 1 = 1, day 1
        // and -1 gives 30 % 31 + 1 = 31. Months below work alike over 12.
        case 5: m.birthDay = mod(m.birthDay + d + 30, 31) + 1; break;
        case 6: m.birthMonth = mod(m.birthMonth + d + 11, 12) + 1; break;
        case 8: m.diploma = mod(m.diploma + d, 4); break;
        case 9: m.gender = m.gender == 1 ? 0 : 1; break;
        // Rows without a left/right value leave here, before the file is written.
        default: return;
    }
    saveManagers();
}

void managerDelete(int k) {
    if (k < 0 || k >= (int)g_managers.size()) return;
    g_managers.erase(g_managers.begin() + k);
    // Profiles after k move down one place, so the choice moves with them: with 3 chosen, deleting
    // 1 makes it 2.
    if (g_managerSel == k) g_managerSel = -1;
    else if (g_managerSel > k) --g_managerSel;
    g_mgEdit = -1;
    resetList();
    saveManagers();
}

void screenManagers() {
    loadManagers();
    drawBackground("Éditeur de managers");
    if (editing()) editorView();
    else listView();
}
