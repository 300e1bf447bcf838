// The team-plans page (screen 74): the optional new sides of the coming
// season, founded in the order reserve, U15, U17, U19 when the player
// validates, then the season change (see team_plans.h).
#include "app/career_screens/team_plans.h"

#include <string>

#include "app/career_screens/season_end.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Lets the player tick new sides and founds them when he validates, just before the season turns.
// The ticks live in g_plan and the highlight in g_planCursor, both kept between frames. On each
// frame the page works out again which rows are available and drops ticks that no longer apply.
// Validating passes through seasonOver, then foundRequested, and then turnSeason, so a refused
// creation keeps the player on the page with the season unchanged.
bool g_plan[4] = {};
// Starts on the validate button, so a player who wants no new side can press OK at once.
int g_planCursor = 4;

namespace {

constexpr int TEXT = 10;
constexpr int ROWS = 4;
constexpr int VALIDATE = 4;                          // the cursor on the validate button
// Same row order as g_plan and the labels in screenTeamPlans.
constexpr int ROW_CATEGORY[ROWS] = {CAT_SENIOR, CAT_U15, CAT_U17, CAT_U19};
constexpr int MAX_RESERVES = 3;

// The club's first team: the user side's parent, else the user side itself.
int firstTeam() {
    const int user = g_career.userTeam;
    // The -1 makes the page show every row as unavailable.
    if (!g_world.validTeam(user)) return -1;
    const int parent = g_world.teams[user].parent;
    return g_world.validTeam(parent) ? parent : user;
}

// Counts direct children of the first team. A club with two reserves gives 2 for CAT_SENIOR, as
// the first team is not its own child.
int sidesOf(int first, int category) {
    int count = 0;
    for (const Team& t : g_world.teams)
        if (t.parent == first && t.category == category) ++count;
    return count;
}

bool rowAvailable(int row, int first) {
    // A reserve can be asked for only while the user runs the first team himself: with two
    // reserves the row is open, with three it is closed. The youth rows below have no such
    // condition and allow one side per category.
    if (row == 0) return g_career.userTeam == first && sidesOf(first, CAT_SENIOR) < MAX_RESERVES;
    return sidesOf(first, ROW_CATEGORY[row]) == 0;
}

// Founds the requested sides in row order; at the first refusal toasts its
// message, drops that request and returns false.
bool foundRequested(int first) {
    for (int row = 0; row < ROWS; ++row) {
        if (!g_plan[row]) continue;
        std::string err;
        const int made = row == 0 ? g_career.createReserve(err) : g_career.createYouth(first, ROW_CATEGORY[row], err);
        // Cleared whatever the outcome, so a second validation does not found the same side twice.
        // If rows 0, 1 and 3 are ticked and row 1 is refused, the reserve stays founded and only
        // row 3 is still requested.
        g_plan[row] = false;
        if (made < 0) {
            g_toast = err;
            g_toastT = TOAST_SECONDS;
            return false;
        }
    }
    return true;
}

}  // namespace

void screenTeamPlans() {
    static const char* const labels[ROWS] = {"Une équipe réserve supplémentaire", "Une équipe U15", "Une équipe U17",
                                             "Une équipe U19"};
    drawBackground("Préparer la nouvelle saison");
    const int first = firstTeam();
    // The season shown is the coming one: a career year of 2024 prints 2025 / 2026.
    if (first >= 0)
        drawTextCentered(fmt("%s  -  Saison %d / %d", g_world.teams[first].name.c_str(), g_career.year + 1,
                             g_career.year + 2),
                         320, 38, TEXT, C_HI, true);
    drawTextPx("Souhaitez-vous créer des équipes pour la saison qui commence ?", 32, 64, TEXT, C_TXT);
    drawTextPx("Les nouvelles équipes seront inscrites dans leur district.", 32, 80, TEXT, C_DIM);
    // Five stops, the four rows and the button: adding 4 modulo 5 steps back by one, so up from
    // row 0 goes to 4.
    if (IN.up) g_planCursor = (g_planCursor + 4) % 5;
    if (IN.down) g_planCursor = (g_planCursor + 1) % 5;
    for (int i = 0; i < ROWS; ++i) {
        const bool available = first >= 0 && rowAvailable(i, first);
        // Drops a tick whose row has closed, so that validating does not try to found it.
        if (!available) g_plan[i] = false;
        const int y = 112 + 36 * i;
        if (g_planCursor == i) DrawRectangleLines(30, 110 + 36 * i, 424, 26, C_HI);
        const std::string mark = !available ? "     " : g_plan[i] ? "[X] " : "[ ] ";
        if (button(32, y, 420, 22, mark + labels[i], g_plan[i], available)) {
            g_plan[i] = !g_plan[i];
            g_planCursor = i;
        } else if (available && g_planCursor == i && ((IN.ok && !IN.enter) || IN.left || IN.right)) {
            // Enter does not toggle, because it validates the page from any row. Being the else
            // branch, this cannot undo a click made in the same frame.
            g_plan[i] = !g_plan[i];
        }
        if (available) drawTextPx(g_plan[i] ? "Création demandée" : "Au choix", 466, 118 + 36 * i, TEXT, C_DIM);
        else drawTextPx(i == 0 ? "Déjà 3 / équipe fanion" : "Existe déjà", 466, 118 + 36 * i, TEXT, C_GOOD);
    }
    int pending = 0;
    for (int32_t club : g_career.pendingClubs)
        if (g_world.validTeam(club) && g_world.teams[club].parent == first) ++pending;
    drawTextPx(fmt("%d équipe%s déjà créée%s ser%s également intégrée%s.", pending, i18n::plural(pending, "", "s"),
                   i18n::plural(pending, "", "s"), i18n::plural(pending, "a", "ont"), i18n::plural(pending, "", "s")), 32, 272, TEXT, C_DIM);
    // The button comes first in the condition because later operands may be skipped, and it must
    // be drawn on each frame.
    const bool start = button(290, 306, 320, 20, "Valider et commencer la saison", g_planCursor == VALIDATE, true) ||
                       (IN.ok && g_planCursor == VALIDATE) || IN.enter;
    if (start) {
        drawFooter("Haut/Bas : choix   OK : cocher / valider   Les créations sont facultatives.");
        // Nothing is founded unless the season is over, and the season turns only when no request
        // was refused.
        if (seasonOver() && foundRequested(first)) turnSeason();
        return;
    }
    const bool back = button(32, 306, 200, 20, "Retour au bilan", false, true) || IN.back;
    drawFooter("Haut/Bas : choix   OK : cocher / valider   Les créations sont facultatives.");
    // Leaves g_plan as it is, so the ticks are not lost by going back.
    if (back) g_screen = SCR_SEASON_END;
}
