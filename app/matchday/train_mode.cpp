// Screen 40, the training centre, and the start of a drill.
#include "app/matchday/train_mode.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/matchday/launch.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/picker.h"
#include "app/matchday/setup.h"
#include "app/matchday/train_records.h"
#include "app/screen_frame.h"
#include "app/settings.h"
#include "app/shell.h"
#include "match/match_setup.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Index into g_world.teams of the club that trains. While it is outside the list, as -1 is,
// screenTrainMode goes back to the main menu.
int g_trainTeam = -1;
// Input device of the drill, 0..5. The screen replaces -1, or a device that is no longer
// available, before it uses the value.
int g_trainCtl = -1;
ListW g_tmLW;

namespace {

// Entry i belongs to drill i + 1, as drill numbers start at 1 and 0 names none.
const char* const DRILL_NAMES[TRAIN_DRILLS] = {
    "Penalties : tirer face au gardien",  "Coups francs directs (18 à 30 m)", "Corners : centres et reprises",
    "Attaque contre défense",            "Gardien : arrêter des penalties",  "Face-à-face avec le gardien",
    "Frappes de loin (22 à 30 m)",
};

// Indexed by list row, so the order must follow the rows built in screenTrainMode. An empty text
// draws no hint.
const char* const ROW_HELP[10] = {
    "Visez avec la direction, maintenez Tir pour la puissance, relâchez pour frapper.",
    "Visée avec la direction, Tir (appui long) pour frapper, Passe ou Lob pour jouer court/long.",
    "Centre au bouton lob, reprise de la tête ou de volée dans la surface.",
    "Construisez une action à 40 m du but contre toute la défense (25 s par essai).",
    "Orientez le plongeon du gardien au moment de la frappe.",
    "Seul face au gardien à 25 m : feinte, crochet ou frappe placée (9 s par essai).",
    "Frappez avant d'entrer dans la surface : puissance, effet, précision.",
    "Gauche/Droite ou OK : clavier ou manette utilisé pendant l'exercice.",
    "",
    "",
};

// These rows follow the seven drills at 0..6. Adding a drill moves them, and ROW_HELP with them.
constexpr int ROW_DEVICE = 7, ROW_TEAM = 8, ROW_BACK = 9;

std::vector<int> availableDevices() {
    std::vector<int> devices;
    for (int d = 0; d < 6; ++d)
        if (inputAvailable(d)) devices.push_back(d);
    return devices;
}

// The device `step` places from the current one in the list, wrapping; a
// device not in the list stands at place 0.
int stepDevice(const std::vector<int>& devices, int step) {
    // The list must not be empty, since n is a divisor; both callers check. The second modulo
    // brings a negative step back in range: with 3 devices, place 0 and step -1 give (-1 + 3) % 3
    // = 2, the last one.
    const int n = (int)devices.size();
    auto at = std::find(devices.begin(), devices.end(), g_trainCtl);
    const int place = at == devices.end() ? 0 : (int)(at - devices.begin());
    return devices[((place + step) % n + n) % n];
}

// Panel of the last finished series, left out while the score is negative or the drill number is
// out of range.
void drawLastSeries() {
    const int s = g_trainLastScore, d = g_trainLastDrill;
    if (s < 0 || d < 1 || d > TRAIN_DRILLS) return;
    g_trainLastT += GetFrameTime();
    DrawRectangle(426, 30, 204, 30, Color{10, 18, 40, 230});
    DrawRectangleLines(426, 30, 204, 30, C_HI);
    drawTextInWidth(std::string("Série terminée : ") + DRILL_NAMES[d - 1], 430, 32, 196, 10, C_DIM);
    drawTextPx(fmt("%d / 10", s), 430, 44, 10, C_HI);
    const int lit = trainMarkers(s);
    for (int i = 0; i < 3; ++i)
        DrawPoly(Vector2{496.0f + 14 * i, 49}, 5, 5, -90, i < lit ? Color{255, 215, 60, 255} : Color{60, 70, 90, 255});
    // The record label blinks, hidden for a third of a second and then shown for as long: at 0.5 s
    // the product is 1, odd, so it shows. Equalling the best is enough, but a score of 0 is not.
    if (s > 0 && s >= g_trainBest[d] && (int)(g_trainLastT * 3) % 2 == 1)
        drawTextPx("RECORD !", 554, 44, 10, C_GOOD);
}

}  // namespace

// Markers earned out of three: 5 or 6 gives one, 7 or 8 two, 9 or more three.
int trainMarkers(int score) { return score > 8 ? 3 : score > 6 ? 2 : score >= 5 ? 1 : 0; }

// Fills a fresh setup and moves to the match screen only if newMatch accepts it. On failure the
// current screen stays with a toast, though g_setup, g_mctx and the cleared last score are already
// changed.
bool trainStartDrill(int drill) {
    g_trainLastScore = -1;
    MatchSetup s;
    s.home = s.away = g_trainTeam;
    // Every device starts unassigned at -1, then only the chosen one gets side 0.
    std::fill(std::begin(s.control), std::end(s.control), -1);
    if (g_trainCtl >= 0 && g_trainCtl < 6) s.control[g_trainCtl] = 0;
    s.drill = drill;
    s.stageText = "Entraînement";
    s.stadium = "Centre d'entraînement";
    s.difficulty = g_settings.difficulty;
    s.altControls = g_settings.style == 1;
    s.halfSeconds = 600;
    s.crowdFill = 0.02f;
    s.commentary = false;
    s.pitch = 0;
    s.referee = 0;
    g_mctx = MatchContext{false, -1, -1, SCR_MAIN};
    g_paused = false;
    g_setup = s;
    if (!newMatch(s)) {
        g_toast = "Match impossible : équipes inconnues";
        g_toastT = TOAST_SECONDS;
        return false;
    }
    g_screen = SCR_MATCH;
    return true;
}

void screenTrainMode() {
    drawBackground("Entraînement");
    // Tested before the reference below is taken, which needs a valid index.
    if (g_trainTeam < 0 || g_trainTeam >= (int)g_world.teams.size()) {
        g_screen = SCR_MAIN;
        return;
    }
    const Team& team = g_world.teams[g_trainTeam];
    drawKitIcon(team.kits[0], 20, 34, 2);
    drawTextPx(team.name, 44, 36, 10, C_HI);

    const std::vector<int> devices = availableDevices();
    // A device can vanish between frames, so the choice is checked on each pass: the fallback is
    // device 2 when gamepad 0 is present, else 0.
    if (g_trainCtl < 0 || std::find(devices.begin(), devices.end(), g_trainCtl) == devices.end())
        g_trainCtl = IsGamepadAvailable(0) ? 2 : 0;
    // Must come before the rows are built, as their labels read g_trainBest.
    trainBestLoad();

    std::vector<std::string> rows;
    for (int d = 1; d <= TRAIN_DRILLS; ++d)
        rows.push_back(std::string(DRILL_NAMES[d - 1]) +
                       (g_trainBest[d] ? fmt("   record %d/10", g_trainBest[d]) : std::string()));
    rows.push_back(std::string("Commande : < ") + inputName(g_trainCtl) + " >");
    rows.push_back("Changer d'équipe");
    rows.push_back("Retour");

    drawLastSeries();
    const int chosen = listRun(
        g_tmLW, (int)rows.size(), 150, 64, 340, 10, 20,
        [&rows](int i, int x, int y, bool selected) {
            drawTextInWidthCentered(rows[i], x + 170, y + 5, 328, 10, selected ? Color{20, 20, 40, 255} : C_TXT);
        },
        true);
    const int sel = std::clamp(g_tmLW.sel, 0, 9);
    if (ROW_HELP[sel][0]) drawHintCentered(ROW_HELP[sel], 320, 272, 10, C_DIM, true);
    drawTextInWidthCenteredShadow(inputHelp(g_trainCtl), 320, 284, 620, 10, C_TXT);
    drawFooter("Séries de 10 essais : bilan et record   Pause : changer d'exercice");

    // Left wins if both are pressed. The row's label was built earlier in this pass, so it shows
    // the new device on the next one.
    if (sel == ROW_DEVICE && (IN.left || IN.right) && !devices.empty())
        g_trainCtl = stepDevice(devices, IN.left ? -1 : 1);
    // Back is tested first and so overrides a row chosen in the same frame.
    if (chosen == ROW_BACK || IN.back) {
        g_screen = SCR_MAIN;
    } else if (chosen == ROW_TEAM) {
        openPick(9);
    } else if (chosen == ROW_DEVICE) {
        if (!devices.empty()) g_trainCtl = stepDevice(devices, 1);
    } else if (chosen >= 0 && chosen < TRAIN_DRILLS) {
        trainStartDrill(chosen + 1);
    }
}
