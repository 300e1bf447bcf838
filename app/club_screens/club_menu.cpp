// The club menu (see club_menu.h).
#include "app/club_screens/club_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/club_screens/kits.h"
#include "app/club_screens/market_list.h"
#include "app/matchday/picker.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/manager.h"
#include "club/money.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

// Builds and runs the club menu for the user's club. Each frame screenClubMenu asks clubTiles for
// a fresh list, moves the selection, draws the header and the grid, then passes the chosen tile's
// action code to runAction, which opens the matching screen. A tile's action also picks its family
// colour, while its icon number only picks the glyph. The season's leagues are cached for
// kitsEditable, which the kits tile consults every frame. Everything that indexes the world by the
// user's team relies on userClub having been checked first.
int g_cmSel = 0;
int g_mkTab = 0;
int g_stTab = 0;
// Set together by action 26 before the supporters screen is shown; -1 stands for no club chosen
// yet.
int g_supClub = -1, g_supBack = SCR_CLUB_MENU, g_supPage = 0;
ListW g_supRows, g_supLines;

// Lambdas without captures convert to the plain function pointers of ClubMenuHooks. Each reads
// g_career when called, so a switch changed during the career shows on the next frame.
const ClubMenuHooks CLUB_MENU_HOOKS = {
    [] { return g_career.supportersEnabled(); },
    [] { return g_career.directorEnabled(); },
};
// Copied from the constant defined just above. Both stay in this file in this order, so the source
// is initialised before the copy is made.
ClubMenuHooks g_clubMenuHooks = CLUB_MENU_HOOKS;

// The guard for the whole menu: g_career.userTeam may index g_world.teams only when this holds.
static bool userClub() { return g_career.mode == MODE_CLUB && g_world.validTeam(g_career.userTeam); }

// The league competitions of the season that hold the club, found once per
// season, club and number of competitions.
static const std::vector<int>& clubLeagues(int club) {
    // The list is static and returned by reference, so a later call for another club or season
    // rewrites it under a caller that still holds the reference.
    static std::vector<int> leagues;
    static int forClub = -1, forYear = -1;
    static size_t forCount = 0;
    const std::vector<Competition>& comps = g_career.season.competitions;
    // The three keys decide whether the stored indices still fit the season. Without this early
    // return, every match of every league could be scanned on each frame, since the tile list is
    // rebuilt that often. Played results are not part of the key, so callers must read them live.
    if (club == forClub && g_career.season.year == forYear && comps.size() == forCount) return leagues;
    forClub = club;
    forYear = g_career.season.year;
    forCount = comps.size();
    leagues.clear();
    for (int c = 0; c < (int)comps.size(); ++c) {
        if (comps[c].kind != 1) continue;
        for (const MatchRes& m : comps[c].matches)
            if (m.home == club || m.away == club) {
                // One match is enough to prove the club takes part; the break then keeps the
                // competition from being listed twice.
                leagues.push_back(c);
                break;
            }
    }
    return leagues;
}

bool kitsEditable() {
    if (!userClub()) return false;
    // A finished season allows changes at once, whatever was played in it, so this test has to
    // come before the scan.
    if (g_career.season.finished) return true;
    const int club = g_career.userTeam;
    const std::vector<Competition>& comps = g_career.season.competitions;
    // Only the club's leagues are looked at, so a cup match already played does not lock the kits.
    // The first played league match, home or away, does.
    for (int c : clubLeagues(club)) {
        if (c >= (int)comps.size()) continue;
        for (const MatchRes& m : comps[c].matches)
            if (m.played && (m.home == club || m.away == club)) return false;
    }
    return true;
}

static int reserveCount(int club) {
    int n = 0;
    // The comparison adds 1 for each team whose parent is this club and 0 for the others; a club
    // without reserves gives 0.
    for (const Team& t : g_world.teams) n += t.parent == club;
    return n;
}

static int stadiumPlaces(const Team& t) {
    int n = 0;
    // VIP seats are counted on top of a stand's capacity: stands of 5000 + 200 and 3000 + 0 give
    // 8200.
    for (const StandInfo& s : t.stadiumInfo.stands) n += s.capacity + s.vipSeats;
    return n;
}

// The order of the calls below is the order on screen, and g_cmSel is an index into it, so adding
// a tile shifts the selection of those after it. The last two numbers of a tile are its action,
// which runAction and family must know, and its icon for drawGlyph. Without a user club the list
// is empty.
std::vector<ClubTile> clubTiles() {
    std::vector<ClubTile> tiles;
    if (!userClub()) return tiles;
    const int club = g_career.userTeam;
    const Team& t = g_world.teams[club];
    const ManagerState& m = g_career.manager;
    const bool managed = m.managerMode != 0;
    // Clamped because it indexes FORMATIONS; a stored value outside the table shows the nearest
    // end instead of reading beyond it.
    const int formation = std::clamp((int)t.formation, 0, NUM_FORMATIONS - 1);
    tiles.push_back({"Effectif", fmt("%d joueurs - %s", (int)t.squad.size(), FORMATIONS[formation].name), 5, 0});
    if (managed) {
        const int n = (int)m.staff.size();
        tiles.push_back({"Staff", fmt("%d membre%s", n, i18n::plural(n, "", "s")), 16, 1});
    }
    tiles.push_back({"Entraînement",
                     i18n::text(trainFocusName(m.trainingFocus)) + " - " + i18n::text(trainIntName(m.trainingIntensity)), 19, 8});
    const int reserves = reserveCount(club);
    tiles.push_back({"Réserves", fmt("%d équipe%s", reserves, i18n::plural(reserves, "", "s")), 17, 2});
    tiles.push_back({"Matchs amicaux", "Inviter des clubs", 18, 3});
    tiles.push_back({"Fiche du club", statusName(t.status), 9, 7});
    // These four tiles and the staff tile exist only when the user manages the club. Otherwise,
    // under OPT_PLAY_ONLY, a single transfers tile takes their place and opens the same market
    // through action 12.
    if (managed) {
        tiles.push_back({"Mercato", g_career.transferWindow() ? "OUVERT" : "fermé", 12, 4});
        tiles.push_back({"Stade et boutique", fmt("%d places", stadiumPlaces(t)), 15, 5});
        tiles.push_back({"Finances", "Budget " + money(m.cash), 13, 6});
        const int offers = (int)m.offers.size();
        tiles.push_back({"Offres reçues", offers > 0 ? fmt("%d en attente", offers) : "aucune", 21, 9});
    } else if (g_career.opts[OPT_PLAY_ONLY]) {
        tiles.push_back({"Transferts", "Simplifiés : prix affiché", 12, 4});
    }
    tiles.push_back({"Formation", "Centre des jeunes", 22, 10});
    tiles.push_back({g_career.museumEnabled() ? "Musée du club" : "Archives", "Histoire, trophées, records", 23, 7});
    tiles.push_back(
        {"Maillots", kitsEditable() ? "Intersaison : modifiables" : "Changement à l'intersaison", 24, 11});
    if (g_clubMenuHooks.supportersEnabled()) tiles.push_back({"Supporters", "Public, ambiance et mémoire", 26, 7});
    if (g_clubMenuHooks.directorEnabled()) tiles.push_back({"Directeur sportif", "Recrutement et délégations", 25, 1});
    return tiles;
}

// FAM and FN share the index that family returns, so colours and legend names must stay in the
// same order.
static const Color FAM[3] = {{70, 190, 110, 255}, {230, 180, 60, 255}, {90, 160, 240, 255}};
static const char* const FN[3] = {"Sportif", "Administration", "Formation"};

// An action not named here falls into family 1, so a new sporting or youth screen needs its code
// added.
static int family(int action) {
    if (action == 5 || action == 17 || action == 18 || action == 19) return 0;
    return action == 22 ? 2 : 1;
}

static Color alpha(Color c, unsigned char a) { return Color{c.r, c.g, c.b, a}; }

// A small standing figure centred on x, feet at y.
static void figure(float x, float y, float s, Color c) {
    // Sizes scale with s. At s = 1 the head has its centre 7 pixels above y, and the body runs
    // from 4.5 above to half a pixel below.
    DrawCircle((int)x, (int)(y - 7 * s), 2.5f * s, c);
    DrawRectangle((int)(x - 2.5f * s), (int)(y - 4.5f * s), (int)(5 * s), (int)(5 * s), c);
}

// The glyph of a tile on its disc centred on (cx, cy).
static void drawGlyph(int icon, int cx, int cy, Color c) {
    const float x = (float)cx, y = (float)cy;
    // All shapes are placed relative to the disc's centre and drawn in order, so dark details must
    // follow the shape they sit on.
    switch (icon) {
        case 0:
            figure(x - 6, y + 5, 0.8f, c);
            figure(x + 6, y + 5, 0.8f, c);
            figure(x, y + 7, 1.0f, c);
            break;
        case 1:
            figure(x - 2, y + 7, 1.1f, c);
            DrawRectangle(cx + 5, cy - 4, 4, 4, c);
            break;
        case 2:
            DrawRectangle(cx - 9, cy - 5, 18, 4, c);
            DrawRectangle(cx - 5, cy + 2, 10, 4, c);
            break;
        case 3:
            DrawCircle(cx - 3, cy, 6, c);
            DrawCircle(cx + 4, cy, 6, alpha(c, 120));
            break;
        // raylib expects a triangle's corners in counter-clockwise order on screen; with two of
        // them swapped it may not be drawn at all. The same holds for the other triangles here.
        case 4: DrawTriangle({x, y - 8}, {x - 8, y + 6}, {x + 8, y + 6}, c); break;
        case 5:
            DrawRectangle(cx - 10, cy - 6, 20, 12, c);
            DrawRectangle(cx - 8, cy - 4, 16, 8, Color{44, 120, 44, 255});
            break;
        case 6:
            DrawCircle(cx, cy, 8, c);
            drawTextPx("E", cx - 2, cy - 5, 10, BLACK);
            break;
        case 7:
            DrawRectangle(cx - 6, cy - 8, 12, 16, c);
            DrawRectangle(cx - 4, cy - 4, 8, 1, BLACK);
            DrawRectangle(cx - 4, cy, 8, 1, BLACK);
            break;
        case 8:
            DrawTriangle({x - 7, y - 2}, {x - 10, y + 5}, {x - 4, y + 5}, Color{255, 140, 40, 255});
            DrawTriangle({x, y - 4}, {x - 3, y + 5}, {x + 3, y + 5}, c);
            DrawTriangle({x + 7, y - 2}, {x + 4, y + 5}, {x + 10, y + 5}, Color{255, 140, 40, 255});
            DrawCircle(cx + 2, cy + 8, 2, c);
            break;
        case 10: {
            figure(x - 5, y + 7, 0.9f, c);
            const Color gold{255, 210, 60, 255};
            DrawTriangle({x + 6, y - 7}, {x + 2, y + 1}, {x + 10, y + 1}, gold);
            DrawTriangle({x + 2, y - 3}, {x + 6, y + 4}, {x + 10, y - 3}, gold);
            break;
        }
        case 11:
            DrawRectangle(cx - 5, cy - 6, 10, 13, c);
            DrawRectangle(cx - 9, cy - 6, 4, 6, c);
            DrawRectangle(cx + 5, cy - 6, 4, 6, c);
            DrawRectangle(cx - 2, cy - 6, 4, 2, BLACK);
            break;
        // Icon 9, used by the offers tile, has no case and lands here on the envelope, as would
        // any unknown number.
        default:
            DrawRectangle(cx - 9, cy - 6, 18, 12, c);
            DrawTriangle({x - 9, y - 6}, {x, y + 1}, {x + 9, y - 6}, BLACK);
            break;
    }
}

// Painted from back to front: shadow, body, lighter top half, family strip, outline, then disc,
// glyph and text. Changing the order would hide the earlier layers.
static void drawTile(const ClubTile& tile, int x, int y, int h, bool selected) {
    const Color fam = FAM[family(tile.action)];
    DrawRectangle(x + 2, y + 3, 150, h, Color{0, 0, 0, 90});
    DrawRectangle(x, y, 150, h, selected ? Color{70, 64, 30, 255} : Color{34, 54, 96, 255});
    DrawRectangle(x, y, 150, h / 2, selected ? Color{84, 76, 36, 255} : Color{40, 64, 112, 255});
    DrawRectangle(x, y, 4, h, fam);
    DrawRectangleLines(x, y, 150, h, selected ? Color{240, 200, 60, 255} : Color{70, 100, 160, 255});
    DrawCircle(x + 26, y + h / 2, 16, alpha(fam, selected ? 90 : 45));
    const Color ink = selected ? C_HI : C_TXT;
    drawGlyph(tile.icon, x + 26, y + h / 2, ink);
    // A detail too wide for the tile takes two lines, the title moving up.
    const int top = textWidth(tile.detail, 10) <= 96 ? y + 16 : y + h / 2 - 16;
    // The text column starts 50 pixels into a tile 150 wide, so the title is cut to 94 to stay
    // inside. The underline below measures this cut title, not the full one.
    const std::string title = fitText(tile.title, 94, 10);
    drawTextPx(title, x + 50, top, 10, ink);
    drawTextInWidth(tile.detail, x + 50, top + 16, 96, 10, C_DIM, 11);
    if (selected) DrawRectangle(x + 50, top + 12, std::min(textWidth(title, 10), 90), 1, C_HI);
}

static void drawHeader() {
    const int club = g_career.userTeam;
    const Team& t = g_world.teams[club];
    const ManagerState& m = g_career.manager;
    const Kit& kit = t.kits[0];
    DrawRectangle(12, 32, 616, 50, Color{16, 26, 50, 255});
    DrawRectangle(12, 32, 6, 50, hexc((uint32_t)kit.shirt));
    // A kit whose second colour equals its shirt would make the two strips look like one, so the
    // shorts colour is used instead.
    DrawRectangle(18, 32, 3, 50, hexc((uint32_t)(kit.second != kit.shirt ? kit.second : kit.shorts)));
    DrawRectangle(12, 80, 616, 2, hexc((uint32_t)kit.shirt, 160));
    drawKitIcon(kit, 30, 40, 3);
    drawTextInWidth(t.name, 70, 34, 300, 20, C_HI);
    std::string line = i18n::text(g_career.teamLevelName(club)) + "   -   " + i18n::text(statusName(t.status));
    if (!t.stadium.empty()) line += "   -   " + t.stadium;
    drawTextInWidth(line, 70, 57, 340, 10, C_DIM);
    if (!g_career.managerName.empty()) drawTextPx("Manager : " + g_career.managerName, 70, 69, 10, C_TXT);
    drawTextPx("Budget", 410, 37, 10, C_DIM);
    drawTextPx("Président", 410, 50, 10, C_DIM);
    drawTextPx("Objectif", 410, 63, 10, C_DIM);
    drawTextPx(m.managerMode ? money(m.cash) : "géré par le club", 480, 37, 10, m.cash < 0 ? C_BAD : C_GOOD);
    // The clamp keeps the fill inside its 120-pixel track. A confidence of 45 fills 45 * 120 / 100
    // = 54 pixels and takes the middle colour, used from 30 to 59.
    const int conf = std::clamp((int)m.presidentConfidence, 0, 100);
    DrawRectangle(480, 52, 120, 7, Color{0, 0, 0, 140});
    DrawRectangle(480, 52, conf * 120 / 100, 7, conf < 30 ? C_BAD : conf < 60 ? C_HI : C_GOOD);
    drawTextPx(fmt("%d%%", conf), 604, 50, 10, C_TXT);
    drawTextInWidth(g_career.objectiveText(), 480, 63, 150, 10, C_TXT);
}

// Turns a tile's action code into a screen change. State that a screen keeps between visits is
// reset here first where the visit should start afresh; an unknown code does nothing.
static void runAction(int action) {
    const int club = g_career.userTeam;
    switch (action) {
        case 5: g_screen = SCR_SQUAD; break;
        case 9: openFiche(club, SCR_CLUB_MENU); break;
        case 12:
            // The tab is reset before the list is built, so a tab left from an earlier visit is
            // not in force while buildMarket runs.
            g_mkTab = 0;
            buildMarket();
            g_screen = SCR_MARKET;
            break;
        case 13: g_screen = SCR_FINANCE; break;
        case 15:
            g_stTab = 0;
            g_screen = SCR_STADIUM;
            break;
        case 16: g_screen = SCR_STAFF; break;
        case 17: g_screen = SCR_RESERVES; break;
        case 18:
            // Coming from the menu starts with no guests, whatever was picked on an earlier visit.
            g_inviteSel.clear();
            g_screen = SCR_FRIENDLIES;
            break;
        case 19: g_screen = SCR_TRAINING; break;
        case 21: g_screen = SCR_OFFERS; break;
        case 22: g_screen = SCR_ACADEMY; break;
        case 23:
            if (g_career.museumEnabled()) {
                openMuseum(club, SCR_CLUB_MENU);
            } else {
                openFiche(club, SCR_CLUB_MENU);
                // Set after openFiche, so that page 3 replaces whatever page the call left.
                g_fichePage = 3;
            }
            break;
        case 24: openKits(); break;
        case 25: openDirector(); break;
        case 26:
            g_supClub = club;
            g_supBack = SCR_CLUB_MENU;
            g_supPage = 0;
            g_supRows = ListW{};
            g_supLines = ListW{};
            g_screen = SCR_SUPPORTERS;
            break;
        default: break;
    }
}

// The user club is checked again on each frame because every step below reads it. Input moves the
// selection before the tiles are drawn, and the action runs last, on the same list that was shown.
void screenClubMenu() {
    if (!userClub()) {
        openHub();
        return;
    }
    drawBackground("Gestion du club");
    const std::vector<ClubTile> tiles = clubTiles();
    // Eight tiles are added whatever the career's settings, so n is never 0 here and the modulo
    // steps, including n - 4, are valid.
    const int n = (int)tiles.size();
    if (IN.left) g_cmSel = (g_cmSel + n - 1) % n;
    if (IN.right) g_cmSel = (g_cmSel + 1) % n;
    // Up and down move by one row of four and wrap along the list, not within the column. With 13
    // tiles, up from 0 gives (0 + 13 - 4) % 13 = 9, and down from 12 gives 16 % 13 = 3.
    if (IN.up) g_cmSel = (g_cmSel + n - 4) % n;
    if (IN.down) g_cmSel = (g_cmSel + 4) % n;
    // The selection outlives the visit while the list can shrink, so an old index may lie past the
    // end even when no key was pressed.
    if (g_cmSel >= n || g_cmSel < 0) g_cmSel = 0;
    drawHeader();
    // Up to 12 tiles make three rows of 66 pixels, 198 in all. From 13 a fourth row is needed, so
    // the tiles shrink and the rows take 4 * 56 = 224.
    const int h = n <= 12 ? 60 : 50, pitch = h + 6;
    int clicked = -1;
    for (int i = 0; i < n; ++i) {
        const int x = 158 * (i % 4) + 8, y = 90 + pitch * (i / 4);
        const bool inside = IN.mouseX >= x && IN.mouseX < x + 150 && IN.mouseY >= y && IN.mouseY < y + h;
        // Hovering selects only when the mouse has moved; otherwise a resting pointer would undo
        // each arrow key press.
        if (inside && IN.moved) g_cmSel = i;
        drawTile(tiles[i], x, y, h, i == g_cmSel);
        if (inside && IN.click) clicked = i;
    }
    // Rounds the row count up so the legend sits under the last row, even a partly filled one: 13
    // tiles give (13 + 3) / 4 = 4 rows.
    const int base = pitch * ((n + 3) / 4);
    int x = 8;
    for (int f = 0; f < 3; ++f) {
        DrawRectangle(x, base + 94, 8, 8, FAM[f]);
        drawTextPx(FN[f], x + 12, base + 92, 10, C_DIM);
        x += textWidth(FN[f], 10) + 30;
    }
    if (!g_career.manager.managerMode)
        drawTextPx("Mode « matchs seulement » : finances, mercato, stade et staff sont gérés automatiquement.", 8,
                   base + 106, 10, C_DIM);
    // OK takes the selected tile and wins over a click in the same frame; with neither, this stays
    // -1 and nothing opens.
    const int chosen = IN.ok ? g_cmSel : clicked;
    drawFooter("Flèches : choisir   OK : ouvrir   Retour");
    // Tested before the action, so going back wins when both arrive in one frame.
    if (IN.back) {
        openHub();
        return;
    }
    if (chosen >= 0 && chosen < n) runAction(tiles[chosen].action);
}
