// The database editor's two forms: a club's president and one of the
// player's own staff members (see database.h).
#include <algorithm>
#include <vector>

#include "app/editors/database.h"
#include "app/editors/edit_menu.h"
#include "app/editors/editor_forms.h"
#include "app/screen_frame.h"
#include "app/text_utils.h"
#include "club/staff.h"
#include "editor/edit_lines.h"
#include "platform/input.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int TEXT_MAX = 40;

// President form rows.
enum { PR_NAME, PR_AGE, PR_PLACE, PR_SAVE, PR_CANCEL, PR_ROWS };
// Rows are 18 pixels apart and their bars 15 high, which leaves 3 between them.
constexpr int PR_X = 60, PR_Y = 60, PR_W = 520, PR_H = 18;

// Staff form rows.
enum { ST_NAME, ST_ROLE, ST_LEVEL, ST_AGE, ST_PLACE, ST_CLUB, ST_SAVE, ST_DELETE, ST_CANCEL, ST_ROWS };
constexpr int ST_X = 40, ST_Y = 44, ST_W = 560, ST_H = 18;
// Roles run from 0 to 7 and wrap round.
constexpr int STAFF_ROLES = 8;

// Null for a row without text. The forms dereference the result only for the row being typed, and
// typing starts only on rows that have a text.
std::string* presText(int row) {
    return row == PR_NAME ? &g_dbPresT.presName : row == PR_PLACE ? &g_dbPresT.presPlace : nullptr;
}

// Role, level and age give null, which staffForm() also uses to tell that their values are not
// typed text.
std::string* staffText(int row) {
    return row == ST_NAME ? &g_dbSt.name : row == ST_PLACE ? &g_dbSt.place : row == ST_CLUB ? &g_dbSt.club : nullptr;
}

void closePresident() {
    g_dbPres = -1;
    g_dbPresTyping = -1;
    g_textMode = false;
}

void closeStaff() {
    g_dbStaffEdit = -1;
    g_dbStTyping = -1;
    g_textMode = false;
}

// Copies only the three president fields back, so the rest of the working Team never overwrites
// the club. The world takes them before the file is written: if the write fails, a toast says so,
// the form closes and the world keeps the new values.
void savePresidentForm() {
    Team& club = g_world.teams[g_dbPres];
    club.presName = g_dbPresT.presName;
    club.presAge = g_dbPresT.presAge;
    club.presPlace = g_dbPresT.presPlace;
    if (savePresident(club)) editorToast("Président enregistré : " + club.presName);
    else saveFailedToast(PLAYERS_EDIT_FILE);
    editorsChanged();
    closePresident();
}

// The exact name of the club the typed name means, letter case and accents
// aside (a club of exactly that name first); empty when none.
std::string clubNamed(const std::string& typed) {
    const std::string key = sortKey(typed);
    std::string folded;
    for (const Team& t : g_world.teams) {
        if (t.kind != 1) continue;
        // An exact name returns at once, even after a looser match was seen; otherwise the first
        // looser match is used. Typing "etoile" finds "Étoile" unless a club is named exactly
        // "etoile".
        if (t.name == typed) return t.name;
        if (folded.empty() && sortKey(t.name) == key) folded = t.name;
    }
    return folded;
}

void saveStaffForm() {
    // A name that is no club's would tie him to nothing: the form stays open.
    // The member keeps the club's own spelling, by which its staff finds him.
    if (!g_dbSt.club.empty()) {
        const std::string club = clubNamed(g_dbSt.club);
        if (club.empty()) {
            editorToast("Aucun club ne s'appelle " + g_dbSt.club);
            // Leaves before the member list is touched, with the typed club still in the form for
            // the user to correct.
            return;
        }
        g_dbSt.club = club;
    }
    std::vector<CustomStaff>& staff = customStaff();
    // An index below the size replaces that member; an index equal to it appends. With 3 members,
    // 1 replaces the second and 3 adds a fourth.
    if (g_dbStaffEdit < (int)staff.size()) staff[g_dbStaffEdit] = g_dbSt;
    else staff.push_back(g_dbSt);
    if (saveCustomStaff()) editorToast(g_dbSt.name + " enregistré");
    else saveFailedToast(STAFF_EDIT_FILE);
    editorsChanged();
    closeStaff();
}

void deleteStaffForm() {
    std::vector<CustomStaff>& staff = customStaff();
    // On a new member the index equals the size: there is nothing to erase or save, and the form
    // just closes.
    if (g_dbStaffEdit < (int)staff.size()) {
        staff.erase(staff.begin() + g_dbStaffEdit);
        if (saveCustomStaff()) editorToast("Membre du staff supprimé");
        else saveFailedToast(STAFF_EDIT_FILE);
        editorsChanged();
        // The list is one row shorter, so the old highlight could point at another member or past
        // the end.
        g_dbStLW = ListW{};
    }
    closeStaff();
}

// One text or value row: the label at lx, the value at vx (cut to vw pixels);
// a value the player typed is drawn as typed.
void valueRow(int x, int y, int w, bool sel, const char* label, int lx, const std::string& value, int vx, int vw,
              bool typing, bool typed) {
    drawFormBar(x, y, w, 15, sel);
    const Color ink = sel ? BLACK : C_TXT;
    const Color valueInk = typing && !sel ? C_HI : ink;
    drawTextPx(label, lx, y + 3, 10, ink);
    // The cursor is added after the text is cut to vw, so it still shows when the text is too
    // long.
    if (typed) drawTextVerbatim(fitTextVerbatim(value, vw, 10) + (typing ? formCursor() : ""), vx, y + 3, 10, valueInk);
    else drawTextInWidth(value, vx, y + 3, vw, 10, valueInk);
}

void actionRow(int x, int y, int w, bool sel, const char* label) {
    drawFormBar(x, y, w, 15, sel);
    drawTextCentered(label, 320, y + 3, 10, sel ? BLACK : C_HI, false);
}

}  // namespace

void presidentForm() {
    drawBackground("Président du club");
    drawTextInWidth(g_world.teams[g_dbPres].name, 12, 30, 600, 10, C_HI);
    // Read before the text is handled, so the frame that ends the typing still counts as a typing
    // frame. It returns before the OK handling below, and the Enter that ends the text does not
    // activate the row as well.
    const bool typing = g_dbPresTyping >= 0;
    if (typing) {
        textEdit(*presText(g_dbPresTyping), TEXT_MAX);
        if (formTypingEnds()) {
            g_dbPresTyping = -1;
            g_textMode = false;
        }
    }
    // The placeholder goes away as soon as the row is being typed, so the user starts from an
    // empty field. It is display only and never enters g_dbPresT.
    const std::string place = g_dbPresT.presPlace.empty() && g_dbPresTyping != PR_PLACE
                                  ? std::string("(non renseigné)")
                                  : g_dbPresT.presPlace;
    const int clicked = typing ? -1 : formClickRow(PR_X, PR_Y, PR_W, PR_H, PR_ROWS);
    if (!typing) {
        // Adding PR_ROWS - 1 steps back without going negative: from row 0, (0 + 5 - 1) % 5 gives
        // 4, the last row.
        if (IN.up) g_dbPresRow = (g_dbPresRow + PR_ROWS - 1) % PR_ROWS;
        if (IN.down) g_dbPresRow = (g_dbPresRow + 1) % PR_ROWS;
        if (clicked >= 0) g_dbPresRow = clicked;
    }
    const auto y = [](int row) { return PR_Y + PR_H * row; };
    valueRow(PR_X, y(PR_NAME), PR_W, g_dbPresRow == PR_NAME, "Nom du président", 68, g_dbPresT.presName, 250, 320,
             g_dbPresTyping == PR_NAME, true);
    valueRow(PR_X, y(PR_AGE), PR_W, g_dbPresRow == PR_AGE, "Âge", 68, fmt("< %d ans >", g_dbPresT.presAge), 250, 320,
             false, false);
    valueRow(PR_X, y(PR_PLACE), PR_W, g_dbPresRow == PR_PLACE, "Lieu de naissance", 68, place, 250, 320,
             g_dbPresTyping == PR_PLACE, !g_dbPresT.presPlace.empty() || g_dbPresTyping == PR_PLACE);
    actionRow(PR_X, y(PR_SAVE), PR_W, g_dbPresRow == PR_SAVE, ">>> ENREGISTRER <<<");
    actionRow(PR_X, y(PR_CANCEL), PR_W, g_dbPresRow == PR_CANCEL, "Annuler");
    if (typing) {
        drawFooter("Saisissez le texte   Entrée : valider");
        return;
    }
    drawFooter("OK : modifier / valider   Gauche/Droite : âge   Retour");
    if (IN.back) {
        closePresident();
        return;
    }
    // Each press moves the age by one year within 25 to 95, so a right press at 95 changes
    // nothing; right wins if both are pressed.
    if ((IN.left || IN.right) && g_dbPresRow == PR_AGE)
        g_dbPresT.presAge = std::clamp(g_dbPresT.presAge + (IN.right ? 1 : -1), 25, 95);
    // A click has already moved the highlight to its row, so from here on it acts just like OK.
    if (!IN.ok && clicked < 0) return;
    switch (g_dbPresRow) {
        case PR_NAME:
        case PR_PLACE:
            g_dbPresTyping = g_dbPresRow;
            formStartTyping();
            break;
        case PR_SAVE: savePresidentForm(); break;
        case PR_CANCEL: closePresident(); break;
        // The age row lands here: OK and clicks do not change it, only left and right do.
        default: break;
    }
}

void staffForm() {
    // The same test as in saveStaffForm(): an index at or past the member count means a new
    // member.
    const bool isNew = g_dbStaffEdit >= (int)customStaff().size();
    drawBackground(isNew ? "Nouveau membre du staff" : "Modifier un membre du staff");
    const bool typing = g_dbStTyping >= 0;
    if (typing) {
        textEdit(*staffText(g_dbStTyping), TEXT_MAX);
        if (formTypingEnds()) {
            g_dbStTyping = -1;
            g_textMode = false;
        }
    }
    const int clicked = typing ? -1 : formClickRow(ST_X, ST_Y, ST_W, ST_H, ST_ROWS);
    if (!typing) {
        if (IN.up) g_dbStRow = (g_dbStRow + ST_ROWS - 1) % ST_ROWS;
        if (IN.down) g_dbStRow = (g_dbStRow + 1) % ST_ROWS;
        if (clicked >= 0) g_dbStRow = clicked;
    }
    // Indexed by the row enum, ST_NAME to ST_CLUB. The texts are made before left and right are
    // handled below, so a changed value shows on the next frame.
    const std::string values[6] = {
        g_dbSt.name,
        std::string("< ") + staffRoleName(g_dbSt.role) + " >",
        fmt("< %d / 5 >", g_dbSt.level),
        fmt("< %d ans >", g_dbSt.age),
        g_dbSt.place.empty() && g_dbStTyping != ST_PLACE ? std::string("(non renseigné)") : g_dbSt.place,
        g_dbSt.club.empty() && g_dbStTyping != ST_CLUB ? std::string("(aucun : candidat pour tous les clubs)")
                                                        : g_dbSt.club,
    };
    static const char* const LABELS[ST_ROWS] = {"Nom", "Poste", "Niveau", "Âge", "Lieu de naissance",
                                                "Club (au début d'une carrière)", ">>> ENREGISTRER <<<",
                                                "Supprimer", "Annuler"};
    for (int r = 0; r < ST_ROWS; ++r) {
        const int y = ST_Y + ST_H * r;
        if (r < ST_SAVE)
            valueRow(ST_X, y, ST_W, g_dbStRow == r, LABELS[r], 48, values[r], 260, 330, g_dbStTyping == r,
                     staffText(r) && (!staffText(r)->empty() || g_dbStTyping == r));
        else actionRow(ST_X, y, ST_W, g_dbStRow == r, LABELS[r]);
    }
    // The last row's bar ends at 44 + 8 * 18 + 15 = 203, so the role's description at 212 is clear
    // of the form.
    drawTextPx(staffRoleDesc(g_dbSt.role), 40, 212, 10, C_DIM);
    const std::vector<std::string> note = wrapTextSz(
        "Les membres créés apparaissent parmi les candidats du poste ; avec un club, ils font partie de son staff "
        "au début de la carrière.",
        560, 10);
    for (size_t i = 0; i < note.size(); ++i) drawTextVerbatim(note[i], 40, 226 + 12 * (int)i, 10, C_DIM);
    if (typing) {
        drawFooter("Saisissez le texte   Entrée : valider");
        return;
    }
    drawFooter("OK : modifier / valider   Gauche/Droite : changer   Retour");
    if (IN.back) {
        closeStaff();
        return;
    }
    if (IN.left || IN.right) {
        const int d = IN.right ? 1 : -1;
        // The second + STAFF_ROLES handles the step below zero, as % keeps the sign in C++: from
        // role 0 to the left, -1 % 8 is -1, plus 8 gives 7. Level and age stop at their limits
        // instead.
        if (g_dbStRow == ST_ROLE) g_dbSt.role = ((g_dbSt.role + d) % STAFF_ROLES + STAFF_ROLES) % STAFF_ROLES;
        else if (g_dbStRow == ST_LEVEL) g_dbSt.level = std::clamp(g_dbSt.level + d, 1, 5);
        else if (g_dbStRow == ST_AGE) g_dbSt.age = std::clamp(g_dbSt.age + d, 20, 85);
    }
    if (!IN.ok && clicked < 0) return;
    switch (g_dbStRow) {
        case ST_NAME:
        case ST_PLACE:
        case ST_CLUB:
            g_dbStTyping = g_dbStRow;
            formStartTyping();
            break;
        // OK or a click moves to the next role, so the mouse alone can reach them all; level and
        // age change only with left and right.
        case ST_ROLE: g_dbSt.role = ((g_dbSt.role + 1) % STAFF_ROLES + STAFF_ROLES) % STAFF_ROLES; break;
        case ST_SAVE: saveStaffForm(); break;
        case ST_DELETE: deleteStaffForm(); break;
        case ST_CANCEL: closeStaff(); break;
        default: break;
    }
}
