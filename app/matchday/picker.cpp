// The picker's opener and frame: the path line, the list of the level shown,
// the detail panel of the highlighted row and the footer (see picker.h).
#include "app/matchday/picker.h"

#include <algorithm>

#include "app/matchday/friendly_vs.h"
#include "app/matchday/picker_actions.h"
#include "app/mode_screens/custom_comp.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Draws the picker and routes its input, one frame at a time. openPick resets the path to a single
// root node; screenPick then rebuilds the rows of the top node with buildItems, lets listRun draw
// them and report a choice, and draws the side panel for the highlighted row. The helpers share no
// state of their own: they read g_stack, g_pickMode, the selections and g_world. Back, Tab and
// activations are handled last, once the frame is drawn, because they may change the path or the
// current screen.
constexpr Color INK{20, 20, 40, 255};      // text on the highlight bar
// The list is 19 rows of 14 pixels, 266 in all, which matches PANEL_H from the same top edge, so
// list and panel both end at y 324.
constexpr int LIST_X = 20, LIST_Y = 58, LIST_W = 404, LIST_ROWS = 19, ROW_H = 14;
constexpr int PANEL_X = 436, PANEL_Y = 58, PANEL_W = 190, PANEL_H = 266;
constexpr int TOP_PLAYERS = 5;

struct Root {
    int kind;
    const char* title;
};

// Modes 0 and 1 share the default entry; screenPick replaces the title for mode 1.
Root rootOf(PickMode mode) {
    switch (mode) {
        case 2: return {3, "Choisissez votre club"};
        case 3: return {13, ""};
        // The empty title is a placeholder: rootNode puts nationsTitle() in its place.
        case 4: return {3, "Championnats"};
        case 5: return {0, "Équipes de la compétition"};
        case 6: return {3, "Club à modifier"};
        case 7: return {0, "Fiches des clubs et sélections"};
        case 8: return {3, "Clubs à inviter (1 : match amical, 3 : tournoi)"};
        case 9: return {0, "Équipe à entraîner"};
        default: return {0, "Équipe à domicile"};
    }
}

// The title of mode 3's root, by the first purpose flag set.
const char* nationsTitle() {
    if (g_contPick) return "Coupe des Continents : choisissez vos sélections (1 à 4)";
    if (g_coachModePick) return "Carrière de sélectionneur : choisissez votre sélection";
    if (g_euroModePick) return "Coupes d'Europe : choisissez vos clubs (1 à 4)";
    if (g_leagueModePick) return "Choisissez vos clubs (1 à 4)";
    return "Choisissez vos sélections";
}

// The title is chosen once, when the node is made, so a purpose flag set after openPick would not
// change it.
Node rootNode(PickMode mode) {
    const Root r = rootOf(mode);
    Node n;
    n.kind = r.kind;
    n.title = mode == 3 ? nationsTitle() : r.title;
    return n;
}

// The selection a team row of the current mode ticks, or none.
const std::vector<int>* modeSelection() {
    switch (g_pickMode) {
        case 3: return &g_intlSel;
        case 5: return &g_customSel;
        case 8: return &g_inviteSel;
        default: return nullptr;
    }
}

bool isTeamRow(const Item& it) { return it.type == PICK_TEAM && g_world.validTeam(it.team); }

void drawRow(const Item& it, int x, int y, bool hl) {
    if (it.type == PICK_TEAM) {
        drawTeamRow(it.team, x, y + 1, LIST_W, hl, "");
        const std::vector<int>* sel = modeSelection();
        if (sel && std::find(sel->begin(), sel->end(), it.team) != sel->end()) {
            DrawRectangle(x + 360, y + 3, 16, 8, C_GOOD);
            drawTextPx("OK", x + 362, y + 2, 10, BLACK);
        }
        return;
    }
    const bool special = it.type == PICK_VALIDATE || it.type == PICK_CREATE_CLUB;
    const Color ink = hl ? INK : special ? C_HI : C_TXT;
    // The label and the detail share the row up to the ">": the detail keeps
    // its whole width while the label leaves it room, and both are drawn
    // smaller when the two together are wider than the row.
    constexpr int ROW_ROOM = 370;  // label, an 8-pixel gap and detail, from x + 8 to x + 386
    // The -8 cancels the gap when there is no detail: the label then gets 370 + 8 = 378 pixels and
    // may reach x + 386.
    const int detailWidth = it.detail.empty() ? -8 : textWidth(it.detail, 10);
    // A detail 100 pixels wide leaves the label 270, ending at x + 278, and starts at x + 286. A
    // detail of 250 would leave only 120, so the label is given half the room, 185, instead.
    const int labelRoom = std::max(ROW_ROOM / 2, ROW_ROOM - detailWidth);
    drawTextInWidth(it.label, x + 8, y + 2, labelRoom, 10, ink);
    if (!it.detail.empty()) {
        // Uses the width the label really takes, not the room it was offered: a 60-pixel label
        // leaves 310 for the detail, so a 250-pixel detail is still drawn whole.
        const int labelWidth = std::min(textWidth(it.label, 10), labelRoom);
        drawTextInWidthRight(it.detail, x + 386, y + 2, ROW_ROOM - labelWidth, 10, hl ? INK : C_DIM);
    }
    if (it.type != PICK_VALIDATE && it.type != PICK_CREATE_CLUB && it.type != PICK_NOTE)
        drawTextPx(">", x + 394, y + 2, 10, ink);
}

// The path below the root, "Clubs > Football masculin > France".
void drawPath() {
    if (g_stack.size() < 2) return;
    std::string path;
    for (size_t i = 1; i < g_stack.size(); ++i) {
        if (i > 1) path += " > ";
        path += i18n::text(g_stack[i].title);
    }
    drawTextInWidth(path, 10, 32, 620, 10, C_DIM);
}

void drawTeamPanel(int index) {
    // Must come before the reference is taken and before t.squad is read for the top players
    // further down.
    g_world.ensureSquad(index);
    const Team& t = g_world.teams[index];
    const Color shirt = hexc((uint32_t)t.kits[0].shirt);
    // The tint starts right of the panel's 3-pixel edge (436 + 3) and is 190 - 3 wide. These
    // numbers are written out, so they have to follow any change to PANEL_X or PANEL_W.
    DrawRectangleGradientV(439, 58, 187, 60, Color{(unsigned char)(shirt.r / 2), (unsigned char)(shirt.g / 2),
                                                   (unsigned char)(shirt.b / 2), 200},
                           Color{6, 10, 28, 0});
    drawKitIconOnDark(t.kits[0], 448, 68, 4);
    drawKitIconOnDark(t.kits[1], 488, 76, 2);
    const std::vector<std::string> name = wrapTextSz(t.name, 100, 10);
    // Stops at three lines, at y 68, 79 and 90; a fourth at 101 would run into the kind label at
    // 98.
    for (int i = 0; i < (int)name.size() && i < 3; ++i) drawTextPx(name[i], 514, 68 + 11 * i, 10, WHITE);
    const char* kind = t.kind == 0 ? "Sélection nationale" : t.customClub ? "Club créé" : "Club";
    drawTextPx(kind, 514, 98, 10, t.customClub && t.kind != 0 ? C_GOOD : C_DIM);

    drawTextPx(fmt("Niveau %d", (int)t.strength), 446, 124, 10, C_TXT);
    DrawRectangle(506, 126, 108, 7, Color{0, 0, 0, 140});
    const Color bar = t.strength >= 80 ? C_GOOD : t.strength >= 65 ? C_HI : C_BAD;
    // The ratio is capped at 1 so that a strength above 100 cannot overrun the 108-pixel track. A
    // strength of 75 fills 81 pixels.
    DrawRectangle(506, 126, (int)(std::min(t.strength / 100.0f, 1.0f) * 108), 7, bar);

    int y = 138;
    // Advances y by reference, so an absent fact leaves no gap. With all three facts y ends at
    // 174, which puts the heading at 178 and the first player at 191.
    auto line = [&](const std::string& text) {
        drawTextInWidth(text, 446, y, 170, 10, C_DIM);
        y += 12;
    };
    if (!t.stadium.empty()) line("Stade : " + t.stadium);
    if (!t.town.empty()) line("Ville : " + t.town);
    if (t.founded > 0) line(fmt("Fondé en %d", t.founded));

    if (t.squad.empty()) return;
    drawTextPx("JOUEURS VEDETTES", 446, y + 4, 10, C_HI);
    const std::vector<int> best = pickTopPlayers(t);
    for (int i = 0; i < (int)best.size(); ++i) {
        const Player& p = t.squad[best[i]];
        const int py = y + 17 + 11 * i;
        drawTextPx(uiPosName(p.pos), 446, py, 10, C_DIM);
        drawTextInWidth(p.name, 466, py, 120, 10, C_TXT);
        const std::string ovr = fmt("%d", p.overall());
        drawTextPx(ovr, 616 - textWidth(ovr, 10), py, 10, C_HI);
    }
}

const char* rowHint(int type) {
    switch (type) {
        case PICK_VALIDATE: return "Valider la sélection et continuer.";
        case PICK_CREATE_CLUB: return "Créer votre propre club (nom, couleurs, stade).";
        case 23: return "Les clubs que vous avez créés dans l'éditeur.";
        default: return "OK : ouvrir";
    }
}

void drawRowPanel(const Item& it) {
    const std::vector<std::string> label = wrapTextSz(it.label, 170, 10);
    // Bottom of the label drawn so far; the detail and the hint are placed from it, so they move
    // down as the label wraps.
    int b = 68;
    for (int i = 0; i < (int)label.size(); ++i) {
        const int y = 68 + 12 * i;
        drawTextPx(label[i], 446, y, 10, WHITE);
        b = y + 12;
        // Tested after drawing, so the fourth line, at y 104, is the last one and b is then 116.
        if (y > 96) break;
    }
    if (!it.detail.empty()) {
        drawTextInWidth(it.detail, 446, b + 2, 170, 10, C_HI);
        b += 14;
    }
    const std::vector<std::string> hint = wrapTextSz(rowHint(it.type), 170, 10);
    for (int i = 0; i < (int)hint.size(); ++i) drawHint(hint[i], 446, b + 6 + 11 * i, 10, C_DIM);
    drawBouncingBall(531, 312, 304, 26, (float)GetTime());
}

void drawPanel(const std::vector<Item>& items, int sel) {
    DrawRectangleGradientV(PANEL_X, PANEL_Y, PANEL_W, PANEL_H, Color{18, 26, 60, 230}, Color{6, 10, 28, 235});
    DrawRectangle(PANEL_X, PANEL_Y, 3, PANEL_H, C_HI);
    // An empty list or an out-of-range highlight leaves just the panel's background.
    if (sel < 0 || sel >= (int)items.size()) return;
    if (isTeamRow(items[sel]))
        drawTeamPanel(items[sel].team);
    else
        drawRowPanel(items[sel]);
}

}  // namespace

// Sorts indices rather than players, leaving the squad untouched. Ratings 70, 82, 82, 65 give 1,
// 2, 0, 3.
std::vector<int> pickTopPlayers(const Team& team) {
    std::vector<int> order(team.squad.size());
    for (int i = 0; i < (int)order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return team.squad[a].overall() > team.squad[b].overall(); });
    if ((int)order.size() > TOP_PLAYERS) order.resize(TOP_PLAYERS);
    return order;
}

void openPick(PickMode mode) {
    g_pickMode = mode;
    g_stack.clear();
    g_stack.push_back(rootNode(mode));
    g_screen = SCR_PICK;
}

void screenPick() {
    // back() on an empty vector is undefined, so a missing path is rebuilt from the mode's root
    // before anything reads it.
    if (g_stack.empty()) g_stack.push_back(rootNode(g_pickMode));
    const std::string title = g_pickMode == 1 ? std::string("Équipe à l'extérieur") : g_stack.back().title;
    drawBackground(title);
    drawPath();
    if (g_pickMode == 1 && g_world.validTeam(g_friendlyHome))
        drawTextPx("Domicile : " + g_world.teams[g_friendlyHome].name, 10, 44, 10, C_HI);

    const std::vector<Item> items = buildItems(g_stack.back());
    // The list state lives in the node, which is how each level keeps its own highlighted row. The
    // reference dies if the path is pushed or popped, hence the copy of sel below.
    ListW& list = g_stack.back().list;
    const int chosen = listRun(
        list, (int)items.size(), LIST_X, LIST_Y, LIST_W, LIST_ROWS, ROW_H,
        [&items](int i, int x, int y, bool hl) { drawRow(items[i], x, y, hl); }, true);

    const int sel = list.sel;
    drawPanel(items, sel);
    const bool onTeam = sel >= 0 && sel < (int)items.size() && isTeamRow(items[sel]);
    if (onTeam) {
        const int team = items[sel].team;
        const Team& t = g_world.teams[team];
        const std::string level =
            t.kind == 1 && g_careerActive && g_career.mode == MODE_CLUB ? g_career.teamLevelName(team) : "";
        drawFooter(fmt("%s - note %d  %s   [Tab : fiche]", t.name.c_str(), (int)t.strength, level.c_str()));
    } else {
        drawFooter("OK : choisir    Retour : revenir");
    }

    // One action at most per frame: Tab on a team, then Back, then the chosen row. The rows are a
    // local vector, so the item passed to pickActivate stays valid while g_stack changes.
    if (onTeam && IN.tab) {
        openFiche(items[sel].team, SCR_PICK);
    } else if (IN.back) {
        pickBack();
    } else if (chosen >= 0 && chosen < (int)items.size()) {
        pickActivate(items[chosen]);
    }
}
