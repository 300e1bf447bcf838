// Screen 20, the custom competition's set-up (see custom_comp.h): the rows of
// the definition on the left, the course and the chosen teams on the right.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/matchday/menu_links.h"
#include "app/mode_screens/custom_comp.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"
#include "platform/localization.h"

namespace {

// One colour for each row section 0..5, in the order customRows numbers them.
constexpr Color SECTION_COLOURS[6] = {{240, 200, 60, 255}, {60, 190, 90, 255},  {80, 150, 240, 255},
                                      {230, 120, 60, 255}, {200, 120, 230, 255}, {200, 60, 70, 255}};
constexpr Color DARK_BAR{40, 40, 40, 255};
constexpr Color PANEL{16, 30, 62, 220};
// Fifteen rows of 18 pixels make 270, the height of the panel beside the list; change one and the
// other has to follow.
constexpr int LIST_X = 14, LIST_Y = 32, LIST_W = 370, ROW_H = 18, ROWS_SHOWN = 15;
constexpr int PANEL_X = 394, PANEL_Y = 32, PANEL_W = 232, PANEL_H = 270;
constexpr int COURSE_LINES = 4, TEAM_ROW_H = 12, TEAM_COLUMN_W = 108;
constexpr size_t COMP_NAME_MAX = 40;

// One row: the section's bar, the caption, the value after " : " on the right.
void drawRow(const CustomRow& row, int x, int y, bool selected) {
    DrawRectangle(x + 2, y + 2, 4, ROW_H - 4, selected ? DARK_BAR : SECTION_COLOURS[row.section % 6]);
    const Color ink = selected ? BLACK : row.id == CROW_LAUNCH ? C_HI : C_TXT;
    // The first separator is the caption's own, so a competition name that contains " : " stays
    // whole in the value.
    const size_t at = row.label.find(" : ");
    if (at == std::string::npos) {
        drawTextInWidth(row.label, x + 12, y + 4, LIST_W - 20, 10, ink);
        return;
    }
    // The name being typed shows a blinking cursor after it.
    const bool cursor = row.id == CROW_NAME && g_cdefTyping && std::fmod(GetTime(), 1.0) < 0.5;
    const int cursorW = cursor ? textWidth("_", 10) : 0;
    // The value gets at most about half the row, 370 / 2 - 12 = 173 pixels, so a long name cannot
    // push the caption out.
    const std::string value = fitText(row.label.substr(at + 3), LIST_W / 2 - 12 - cursorW, 10);
    const int valueX = x + LIST_W - 8 - cursorW - textWidth(value, 10);
    // The caption takes what the right-aligned value leaves.
    drawTextInWidth(row.label.substr(0, at), x + 12, y + 4, valueX - x - 20, 10, ink);
    drawTextPx(value, valueX, y + 4, 10, selected ? BLACK : C_HI);
    if (cursor) drawTextPx("_", valueX + textWidth(value, 10), y + 4, 10, selected ? BLACK : C_HI);
}

// Takes a position in the selection, as g_customCtrl stores it, not a team index.
bool controlled(int position) {
    for (int slot : g_customCtrl)
        if (slot == position) return true;
    return false;
}

// The course, then the chosen teams in two columns.
void drawPanel() {
    DrawRectangle(PANEL_X, PANEL_Y, PANEL_W, PANEL_H, PANEL);
    drawSection(PANEL_X + 6, PANEL_Y + 6, PANEL_W - 12, "DÉROULEMENT");
    int y = PANEL_Y + 22;
    std::vector<std::string> course = wrapTextSz(customCourse(), PANEL_W - 16, 10);
    // Cut to four lines because the team heading below stands at a fixed height.
    if (course.size() > COURSE_LINES) course.resize(COURSE_LINES);
    for (const std::string& line : course) {
        drawTextPx(line, PANEL_X + 8, y, 10, C_TXT);
        y += 12;
    }
    y = PANEL_Y + 22 + COURSE_LINES * 12 + 6;
    const int n = (int)g_customSel.size();
    drawSection(PANEL_X + 6, y, PANEL_W - 12, fmt("ÉQUIPES (%d)", n));
    y += 16;
    if (n == 0) {
        int ly = y;
        for (const std::string& line :
             wrapTextSz("Aucune équipe : utilisez « Choisir les équipes », un modèle ou « Compléter ».", PANEL_W - 16, 10)) {
            drawTextPx(line, PANEL_X + 8, ly, 10, C_DIM);
            ly += 12;
        }
        return;
    }
    // The names start at y = 124, so (32 + 270 - 4 - 124) / 12 gives 14 rows a column and 28
    // places in all.
    const int perColumn = (PANEL_Y + PANEL_H - 4 - y) / TEAM_ROW_H;
    const int room = perColumn * 2;
    // When the teams do not fit, one place is kept for the closing line: 28 teams are all shown,
    // while 29 show 27 and "... et 2 autres".
    const int shown = n <= room ? n : room - 1;
    const std::vector<int> created = customCreatedClubs();
    // The last column's names run to the panel's edge, the others to the next
    // column's kit icons; a longer name is drawn smaller.
    const int lastColumn = (n <= room ? n - 1 : shown) / perColumn;
    for (int i = 0; i < shown; ++i) {
        const int t = g_customSel[i];
        // An invalid team leaves its place blank, so the others keep the place that matches their
        // position.
        if (!g_world.validTeam(t)) continue;
        const int x = PANEL_X + 8 + (i / perColumn) * TEAM_COLUMN_W;
        const int ty = y + (i % perColumn) * TEAM_ROW_H;
        const Team& team = g_world.teams[t];
        drawKitIcon(team.kits[0], x, ty + 1, 1);
        const bool isCreated = std::find(created.begin(), created.end(), t) != created.end();
        // Control wins over origin: a created club that is also controlled takes the controlled
        // colour.
        const Color ink = controlled(i) ? C_HI : isCreated ? C_GOOD : C_TXT;
        const int width = i / perColumn == lastColumn ? PANEL_X + PANEL_W - 6 - (x + 12) : TEAM_COLUMN_W - 16;
        drawTextInWidth(team.name, x + 12, ty, width, 10, ink);
    }
    if (shown < n) {
        const int x = PANEL_X + 8 + (shown / perColumn) * TEAM_COLUMN_W;
        drawTextPx(fmt("... et %d autre%s", n - shown, i18n::plural(n - shown, "", "s")), x, y + (shown % perColumn) * TEAM_ROW_H, 10, C_DIM);
    }
}

// The row under the list's selection, its id; -1 for none.
int selectedId(const std::vector<CustomRow>& rows) {
    // The list may have become shorter than the remembered selection, for example after a change
    // of format.
    const int sel = g_customLW.sel;
    return sel >= 0 && sel < (int)rows.size() ? rows[sel].id : -1;
}

// Ids 1 to 14 and the four slots respond to left and right; the remaining ids are actions.
bool valueRow(int id) { return (id >= CROW_PRESET && id <= 14) || (id >= CROW_SLOT && id < CROW_SLOT + NUM_CUSTOM_SLOTS); }

}  // namespace

// Corrects the state, draws it, then applies the input, so a change made here appears in the next
// frame's rows.
void screenCustom() {
    customFixup();
    drawBackground("Compétition personnalisée");
    const std::vector<CustomRow> rows = customRows();
    // Kept from the start of the frame: the key that ends the typing must not also activate the
    // name row, so the early return below still applies.
    const bool typing = g_cdefTyping;
    if (typing) {
        textEdit(g_cdef.name, COMP_NAME_MAX);
        // Enter and back both keep the name as edited, and back does not leave the screen while
        // typing.
        if (IN.enter || IN.back || IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_ESCAPE)) {
            g_cdefTyping = g_textMode = false;
        }
    }
    const int activated = listRun(
        g_customLW, (int)rows.size(), LIST_X, LIST_Y, LIST_W, ROWS_SHOWN, ROW_H,
        [&](int i, int x, int y, bool selected) { drawRow(rows[i], x, y, selected); }, !typing);
    drawPanel();
    drawTextPx("Vert : club créé   Jaune : équipe contrôlée", PANEL_X, PANEL_Y + PANEL_H + 4, 10, C_DIM);
    drawFooter(typing ? "Saisissez le nom   Entrée : valider" : "Gauche/Droite : modifier   OK : valider   Retour");
    if (typing) return;

    if (IN.back) {
        g_screen = SCR_MAIN;
        return;
    }
    const int d = IN.left ? -1 : IN.right ? 1 : 0;
    const int id = selectedId(rows);
    // Returns after a change so the same frame cannot also activate the row.
    if (d != 0 && valueRow(id)) {
        customChange(id, d);
        return;
    }
    if (activated < 0 || activated >= (int)rows.size()) return;
    const int chosen = rows[activated].id;
    // Confirming a value row steps it forward, as the right key does.
    if (valueRow(chosen)) customChange(chosen, 1);
    else customAction(chosen);
}
