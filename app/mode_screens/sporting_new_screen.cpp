// The sporting-director creation screen (see sporting_new_screen.h).
#include "app/mode_screens/sporting_new_screen.h"

#include <algorithm>

#include "app/confirm.h"
#include "app/matchday/league_start.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/sporting_new.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world_tables.h"

namespace {

// Runs the form that creates a sporting director, one frame at a time, on the state held in the
// g_sd globals. A frame edits the name being typed, draws the rows from sportingNewRowText, then
// handles at most one action: back, a left or right step on the selected row, or the row chosen in
// the list. Steps go through sportingNewChange, which keeps the values in range. The form ends by
// returning to the main screen, opening the club picker or calling sdBegin without a club.
constexpr int PICK_CAREER_CLUB = 2;
constexpr int LIST_X = 80, LIST_Y = 50, LIST_W = 480, ROW_H = 20;
constexpr int BACKGROUNDS = 4;
constexpr int SPECIALITIES = 15;
constexpr int PHILOSOPHIES = 12;
constexpr const char* BACKGROUND_NAMES[BACKGROUNDS] = {"Débutant", "Expérimenté", "Sans club", "Personnalisé"};
// The reputation and the experience each background starts with.
constexpr int BACKGROUND_REPUTATION[BACKGROUNDS] = {15, 55, 25, 70};
constexpr int BACKGROUND_EXPERIENCE[BACKGROUNDS] = {0, 15, 5, 5};

// The remainder of a negative number is negative in C++, hence the added n: for v = -1 and n = 4,
// -1 + 4 = 3, the last entry.
int wrapped(int v, int n) { return ((v % n) + n) % n; }

std::string nationName(int nation) {
    return nation >= 0 && nation < NUM_NATIONS ? sanitize(NATIONS[nation].name) : std::string("-");
}

void chooseClub() {
    if (g_sdFirst.empty() || g_sdLast.empty()) {
        g_toast = "Renseignez le prénom et le nom.";
        g_toastT = TOAST_SECONDS;
        return;
    }
    // Set before the picker opens, while g_lifePick is cleared, so the pick is marked as belonging
    // to this form alone.
    g_sdPicking = true;
    g_lifePick = false;
    openPick(PICK_CAREER_CLUB);
}

void startTyping(int field) {
    g_sdTyping = field;
    g_textMode = true;
    // Empties raylib's queue of typed characters, which returns 0 once drained, so keys pressed
    // before the edit began do not land in the name.
    while (GetCharPressed() != 0) {
    }
}

void leave() {
    g_sdPicking = false;
    g_screen = SCR_MAIN;
}

}  // namespace

const char* sportingSpecialityName(int speciality) {
    switch (speciality) {
        case 12: return "Gestion entraîneur";
        case 13: return "Diplomatie président";
        case 14: return "Vision sportive";
        // Values outside 0 to 14 are clamped into the skill range: -1 reads as skill 0 and 20 as
        // skill 11.
        default: return directorSkillName(std::clamp(speciality, 0, 11));
    }
}

std::string sportingNewRowText(int row) {
    const SportingProfile& p = g_sdNew;
    switch (row) {
        case SDN_ROW_FIRST: return "Prénom : " + g_sdFirst;
        case SDN_ROW_LAST: return "Nom : " + g_sdLast;
        case SDN_ROW_AGE: return fmt("Âge : %d ans", p.age);
        case SDN_ROW_NATION: return "Nationalité : " + nationName(p.nation);
        case SDN_ROW_EXPERIENCE: return fmt("Expérience : %d an%s", p.experience, i18n::plural(p.experience, "", "s"));
        case SDN_ROW_REPUTATION: return fmt("Réputation : %d / 99 (%s)", p.reputation, sportingReputation(p.reputation));
        case SDN_ROW_SPECIALITY: return std::string("Spécialité : ") + sportingSpecialityName(p.speciality);
        case SDN_ROW_PHILOSOPHY: return std::string("Philosophie : ") + directorPhilosophyName(p.philosophy);
        case SDN_ROW_BACKGROUND:
            return std::string("Départ : ") + BACKGROUND_NAMES[wrapped(p.background, BACKGROUNDS)];
        case SDN_ROW_PICK: return "Choisir mon club";
        case SDN_ROW_NO_CLUB: return "Commencer sans club";
        case SDN_ROW_CANCEL: return "Annuler";
        default: return "";
    }
}

void sportingNewChange(int row, int d) {
    SportingProfile& p = g_sdNew;
    switch (row) {
        case SDN_ROW_AGE: p.age = std::clamp(p.age + d, 25, 70); break;
        case SDN_ROW_NATION: p.nation = wrapped(p.nation + d, NUM_NATIONS); break;
        case SDN_ROW_EXPERIENCE: p.experience = std::clamp(p.experience + d, 0, 30); break;
        // Steps of five meet the upper limit unevenly: 95 goes up to 99, and the next step down
        // gives 94.
        case SDN_ROW_REPUTATION: p.reputation = std::clamp(p.reputation + 5 * d, 0, 99); break;
        case SDN_ROW_SPECIALITY: p.speciality = wrapped(p.speciality + d, SPECIALITIES); break;
        case SDN_ROW_PHILOSOPHY: p.philosophy = wrapped(p.philosophy + d, PHILOSOPHIES); break;
        case SDN_ROW_BACKGROUND:
            // A background step overwrites any reputation and experience set by hand. From
            // background 0, a step of -1 wraps to 3 and sets them to 70 and 5.
            p.background = wrapped(p.background + d, BACKGROUNDS);
            p.reputation = BACKGROUND_REPUTATION[p.background];
            p.experience = BACKGROUND_EXPERIENCE[p.background];
            break;
        default: break;
    }
}

void screenSportingNew() {
    drawBackground("Carrière Directeur sportif");
    const bool typing = g_sdTyping >= 0;   // a frame that types does nothing else
    if (typing) {
        textEdit(g_sdTyping == 0 ? g_sdFirst : g_sdLast, SDN_NAME_MAX);
        if (IN.enter || IN.back || IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) || IsKeyPressed(KEY_ESCAPE)) {
            g_sdTyping = -1;
            g_textMode = false;
        }
    }
    const int chosen = listRun(
        g_sdNewRows, SDN_ROWS, LIST_X, LIST_Y, LIST_W, SDN_ROWS, ROW_H,
        [](int i, int x, int y, bool selected) {
            drawTextPx(sportingNewRowText(i), x + 6, y + 5, 10, selected ? BLACK : C_TXT);
        },
        !typing);
    drawFooter(typing ? "Tapez votre nom puis Entrée" : "Gauche / droite : modifier | Choisir un club ou chercher un emploi");
    // The flag was read before the edit, so the Enter that ends a name still counts as typing and
    // cannot also activate the selected row.
    if (typing) return;
    if (IN.back) {
        leave();
        return;
    }
    const int d = IN.left ? -1 : IN.right ? 1 : 0;
    const int row = g_sdNewRows.sel;
    // Only the value rows react to left and right. Returning here keeps a row chosen in the same
    // frame from being stepped twice.
    if (d != 0 && row >= SDN_ROW_AGE && row <= SDN_ROW_BACKGROUND) {
        sportingNewChange(row, d);
        return;
    }
    if (chosen < 0) return;
    // Choosing a value row can only step it upwards: wrapped values come round again, while the
    // age stops at 70 until left is pressed.
    if (chosen >= SDN_ROW_AGE && chosen <= SDN_ROW_BACKGROUND) {
        sportingNewChange(chosen, 1);
    } else if (chosen == SDN_ROW_FIRST || chosen == SDN_ROW_LAST) {
        startTyping(chosen);
    } else if (chosen == SDN_ROW_PICK) {
        chooseClub();
    } else if (chosen == SDN_ROW_NO_CLUB) {
        sdBegin(-1);
    } else if (chosen == SDN_ROW_CANCEL) {
        leave();
    }
}
