// Screen 90, the friendly chooser: a card for each side, the forecast between
// them, and the list of ways to fill the sides, or the search overlay.
#include <algorithm>
#include <cmath>

#include "app/matchday/friendly_vs.h"
#include "app/matchday/picker.h"
#include "app/matchday/setup.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "audio/audio.h"
#include "career/modes/women.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Sound number played when Left or Right changes a row's value.
constexpr int TICK_EFFECT = 20;

// Rows are told apart by these codes and not by position, because buildRows leaves out the classic
// and recent rows when they have nothing to show.
enum VsRow { ROW_HOME_PICK, ROW_AWAY_PICK, ROW_HOME_FIND, ROW_AWAY_FIND, ROW_SWAP, ROW_DRAW, ROW_SAME, ROW_CLASSIC,
             ROW_RECENT, ROW_PLAY };

// Also drives the blinking cursor of the search overlay. It keeps growing from one visit to the
// next, as frStartVs does not reset it.
float g_vsT = 0;  // seconds, for the card and circle animations

// Tests an index before it is used on g_world.teams; -1, the mark for an empty side, fails like
// any index past the end.
bool validTeam(int team) { return team >= 0 && team < (int)g_world.teams.size(); }

// Returns void so that a caller can refuse and leave in one statement, as in "return toast(...)".
void toast(const char* text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// Darkens a 0xRRGGBB colour. The factor must stay within 0..1 so that each product fits a byte:
// 0xFF8000 at 0.45 gives 114, 57, 0.
Color shade(uint32_t rgb, float f) {
    return Color{(unsigned char)(((rgb >> 16) & 255) * f), (unsigned char)(((rgb >> 8) & 255) * f),
                 (unsigned char)((rgb & 255) * f), 255};
}

// The team index must be valid. Kind 0 is tested first, so a women's national side reads
// "sélection" as well.
const char* kindWord(int team) {
    if (g_world.teams[team].kind == 0) return "sélection";
    return isWomenTeam(team) ? "féminin" : "club";
}

std::string shortName(int team) {
    const Team& t = g_world.teams[team];
    return t.shortName.empty() ? t.name : t.shortName;
}

// Draws one side's card, with the away card mirrored so that both kit icons sit at the outer
// edges. An invalid index gets an empty card and returns before anything reads the team.
void frDrawCard(int team, int x, const char* label, bool home) {
    constexpr int Y = 32, W = 262, H = 122;
    DrawRectangle(x + 3, Y + 3, W, H, Color{0, 0, 0, 120});
    if (!validTeam(team)) {
        DrawRectangle(x, Y, W, H, Color{16, 20, 34, 255});
        DrawRectangleLines(x, Y, W, H, Color{60, 70, 100, 255});
        drawTextCentered(label, x + W / 2, 40, 10, C_DIM, false);
        drawTextCentered("(aucune équipe)", x + W / 2, 88, 10, C_DIM, false);
        return;
    }
    Team& t = g_world.teams[team];
    const Kit& kit = t.kits[0];
    DrawRectangleGradientV(x, Y, W, H, shade((uint32_t)kit.shirt, 0.45f), Color{8, 10, 16, 255});
    DrawRectangle(x, Y, W, 2, hexc((uint32_t)kit.shirt));
    DrawRectangle(x, Y + H - 2, W, 2, hexc((uint32_t)kit.second));
    drawTextPx(label, x + 6, 37, 10, C_HI);

    // The 1.6 radians put the away icon about a quarter of a cycle behind the home one, so the two
    // do not bob in step.
    const int bob = (int)std::lround(1.5f * std::sin(2 * g_vsT + (home ? 0.0f : 1.6f)));
    const int iconX = home ? x + 8 : x + W - 8 - 48;
    const int textX = home ? x + 64 : x + 12;
    drawKitIconOnDark(kit, iconX, 52 + bob, 6);
    drawKitIconOnDark(t.kits[1], home ? x + 44 : x + W - 60, 84, 2);

    // Lines of the name beyond the third are dropped.
    const std::vector<std::string> lines = wrapTextSz(t.name, 174, 10);
    for (size_t i = 0; i < lines.size() && i < 3; ++i) drawTextPx(lines[i], textX, 52 + 11 * (int)i, 10, C_TXT);
    if (t.kind == 0)
        drawTextPx("Sélection nationale", textX, 78, 10, C_DIM);
    else if (t.customClub)
        drawTextPx("Club créé", textX, 78, 10, C_GOOD);
    else
        drawTextPx(isWomenTeam(team) ? "Club féminin" : "Club", textX, 78, 10, C_DIM);
    const int strength = (int)t.strength;
    drawTextPx(fmt("Note %d", strength), textX, 92, 10, C_TXT);
    const Color bar = strength >= 80 ? C_GOOD : strength >= 65 ? C_HI : C_BAD;
    DrawRectangle(textX + 50, 94, 124, 7, Color{0, 0, 0, 140});
    // Multiplying before dividing keeps the integer result useful: strength 75 gives 124 * 75 /
    // 100 = 93 pixels. The clamp holds the bar inside its 124 pixel track.
    DrawRectangle(textX + 50, 94, 124 * std::clamp(strength, 0, 100) / 100, 7, bar);
    if (!t.stadium.empty()) drawTextInWidth(t.stadium, x + 6, 108, 248, 10, C_DIM);

    // Must run before t.squad is read below. The reference t is held across the call, so
    // ensureSquad must not resize g_world.teams.
    g_world.ensureSquad(team);
    // Sorting pointers leaves the squad's own order untouched, and the stable sort keeps equally
    // rated players in squad order. The pointers hold as long as t.squad is not changed, so they
    // stay local to this call.
    std::vector<const Player*> best;
    for (const Player& p : t.squad) best.push_back(&p);
    std::stable_sort(best.begin(), best.end(), [](const Player* a, const Player* b) { return a->overall() > b->overall(); });
    for (int i = 0; i < 3 && i < (int)best.size(); ++i) {
        const int y = 120 + 11 * i;
        drawTextPx(uiPosName(best[i]->pos), x + 6, y, 10, C_HI);
        drawTextInWidth(best[i]->name, x + 20, y, 212, 10, C_TXT);
        const std::string r = fmt("%d", best[i]->overall());
        drawTextPx(r, x + W - 8 - textWidth(r, 10), y, 10, C_TXT);
    }
}

void drawCentre() {
    // The radius pulses by 6 percent around 20, from 18.8 to 21.2.
    const float r = 20 * (1 + 0.06f * std::sin(4 * g_vsT));
    DrawCircle(320, 70, r, Color{20, 26, 48, 230});
    DrawCircleLines(320, 70, r, C_HI);
    drawTextCentered("VS", 320, 64, 10, C_HI, true);
    if (!validTeam(g_friendlyHome) || !validTeam(g_friendlyAway)) return;
    const Team& h = g_world.teams[g_friendlyHome];
    const Team& a = g_world.teams[g_friendlyAway];
    const FrForecast f = frForecast(h.strength, a.strength);
    drawTextCentered("PRONOSTIC", 320, 102, 10, C_DIM, false);
    // Both widths round down and the away part takes what is left of the 66 pixels, so the bar has
    // no gap. With 45, 28 and 27 percent they are 29, 18 and 19 pixels.
    const int hw = 66 * f.home / 100, dw = 66 * f.draw / 100;
    DrawRectangle(287, 115, hw, 6, hexc((uint32_t)h.kits[0].shirt));
    DrawRectangle(287 + hw, 115, dw, 6, Color{150, 150, 150, 255});
    DrawRectangle(287 + hw + dw, 115, 66 - hw - dw, 6, hexc((uint32_t)a.kits[0].shirt));
    DrawRectangleLines(286, 114, 68, 8, C_TXT);
    drawTextCentered(fmt("%d  %d  %d", f.home, f.draw, f.away), 320, 124, 10, C_TXT, true);
    drawTextCentered(f.verdict, 320, 138, 10, C_HI, true);
}

// Opens the overlay for side 1 (home) or 2 (away). From the next frame, screenFriendlyVs runs
// runSearch in place of runList.
void openSearch(int side) {
    g_frSearching = side;
    g_frQuery.clear();
    // Differing from the empty query makes the first frUpdateSearch see a change and rebuild the
    // results instead of keeping those of the last search.
    g_frQueryDone = "\x01";  // no typed query can hold a control character
    g_textMode = true;
    // Empties raylib's queue of typed characters, so that keys pressed before the overlay opened
    // do not land in the query.
    while (GetCharPressed() != 0) {
    }
}

void closeSearch() {
    g_frSearching = 0;
    g_textMode = false;
}

// Checks the pair before starting the set-up; a refusal shows a toast and leaves both sides as
// they are. Validity comes first because isWomenTeam is then given real indices.
void play() {
    const int h = g_friendlyHome, a = g_friendlyAway;
    if (!validTeam(h) || !validTeam(a)) return toast("Choisissez les deux équipes");
    if (h == a) return toast("Choisissez deux équipes différentes");
    if (isWomenTeam(h) != isWomenTeam(a))
        return toast("Séparation stricte : deux équipes masculines ou deux équipes féminines");
    frRememberFixture(h, a);
    startSetup(h, a, false, -1, -1);
    // Set after startSetup, so this value stands whatever the set-up wrote there.
    g_mctx.returnScreen = SCR_FRIENDLY_VS;
}

void drawSearch() {
    DrawRectangle(14, 160, 612, 182, Color{6, 12, 28, 230});
    DrawRectangleLines(14, 160, 612, 182, C_HI);
    drawTextPx(g_frSearching == 1 ? "Rechercher l'équipe à domicile :" : "Rechercher l'équipe à l'extérieur :", 22, 166,
               10, C_HI);
    DrawRectangle(210, 164, 300, 14, Color{0, 0, 0, 200});
    DrawRectangleLines(210, 164, 300, 14, C_DIM);
    // The cursor shows for the first quarter of each half second.
    const bool cursor = std::fmod(g_vsT, 0.5f) < 0.25f;
    drawTextPx(g_frQuery + (cursor ? "_" : ""), 214, 166, 10, C_TXT);
    const int n = (int)g_frResults.size();
    // French uses the singular for zero as well as for one, so the plural starts at two.
    drawTextPx(n >= 2 ? fmt("%d résultats", n) : fmt("%d résultat", n), 520, 166, 10, C_DIM);
}

// One frame of the overlay. The query is edited and the results refreshed before anything is
// drawn, so the count, the list and the choice all refer to the same g_frResults.
void runSearch() {
    textEdit(g_frQuery, 30);
    frUpdateSearch();
    drawSearch();
    const int chosen = listRun(
        g_frSearchLW, (int)g_frResults.size(), 22, 184, 596, 11, 14,
        [](int i, int x, int y, bool selected) {
            const int team = g_frResults[i];
            drawTeamRow(team, x, y, 596, selected,
                        fmt("%s  %d", kindWord(team), (int)g_world.teams[team].strength));
        },
        true);
    drawFooter("Tapez le nom   Haut/Bas : choisir   Entrée : valider   Échap : annuler");
    // Cancelling comes before the choice, so Back wins if both arrive in one frame.
    if (IN.back) return closeSearch();
    int team = -1;
    if (chosen >= 0 && chosen < (int)g_frResults.size())
        team = g_frResults[chosen];
    else if (IN.enter && !g_frResults.empty())
        team = g_frResults[std::clamp(g_frSearchLW.sel, 0, (int)g_frResults.size() - 1)];
    // frPickSearched may refuse the team, in which case the overlay stays open for another choice.
    if (team >= 0) frPickSearched(team);
}

// One line of the list: a ROW_ code, the label on the left and the value on the right. An empty
// value draws nothing.
struct VsItem {
    int code;
    std::string text;
    std::string value;
};

// Rebuilt each frame, so labels follow the current sides and filter. The play row is at index 9
// when the classic and recent rows are both there, and at 7 when both are missing.
std::vector<VsItem> buildRows() {
    std::vector<VsItem> rows = {
        {ROW_HOME_PICK, "Domicile : parcourir les championnats", ""},
        {ROW_AWAY_PICK, "Extérieur : parcourir les championnats", ""},
        {ROW_HOME_FIND, "Rechercher l'équipe à domicile par son nom", ""},
        {ROW_AWAY_FIND, "Rechercher l'équipe à l'extérieur par son nom", ""},
        {ROW_SWAP, "Inverser domicile / extérieur", ""},
        {ROW_DRAW, "Tirage au sort de l'affiche", FR_FILTERS[g_frFilter]},
        {ROW_SAME, "Adversaire au hasard, de même niveau", "note ± 3"},
    };
    const std::vector<FrClassic>& classics = frClassics();
    if (!classics.empty()) {
        // The index is in range because screenFriendlyVs wraps it earlier in the frame; the same
        // holds for g_frRecentSel below.
        const FrClassic& c = classics[g_frClassic];
        rows.push_back({ROW_CLASSIC, "Grandes affiches",
                        c.label + " : " + shortName(c.home) + " - " + shortName(c.away)});
    }
    if (!g_frRecent.empty()) {
        const auto& r = g_frRecent[g_frRecentSel];
        // A remembered fixture is left out when either index no longer names a team, which is also
        // what lets activate copy it without a check.
        if (validTeam(r.first) && validTeam(r.second))
            rows.push_back({ROW_RECENT, "Affiches récentes", shortName(r.first) + " - " + shortName(r.second)});
    }
    const bool ready = validTeam(g_friendlyHome) && validTeam(g_friendlyAway);
    rows.push_back({ROW_PLAY, ready ? ">>>  RÉGLER ET JOUER LE MATCH  <<<" : "Choisissez les deux équipes", ""});
    return rows;
}

// Carries out the row with this code. The draw, same-level, classic and recent rows just fill the
// sides; the match waits for the play row.
void activate(int code) {
    switch (code) {
        case ROW_HOME_PICK:
        case ROW_AWAY_PICK:
            g_frVsPick = code == ROW_HOME_PICK ? 1 : 2;
            openPick(code == ROW_HOME_PICK ? 0 : 1);
            break;
        case ROW_HOME_FIND: openSearch(1); break;
        case ROW_AWAY_FIND: openSearch(2); break;
        case ROW_SWAP: std::swap(g_friendlyHome, g_friendlyAway); break;
        case ROW_DRAW: {
            // The home side may be of either gender (-1); the away draw then excludes it and is
            // held to its gender. Both stay in locals until they succeed, so a failed draw keeps
            // the current pair.
            const int h = frRandomTeam(g_frFilter, -1, -1);
            const int a = h >= 0 ? frRandomTeam(g_frFilter, h, isWomenTeam(h) ? 1 : 0) : -1;
            if (h < 0 || a < 0) return toast("Aucune équipe pour ce filtre");
            g_friendlyHome = h;
            g_friendlyAway = a;
            break;
        }
        case ROW_SAME: {
            // The home side is the reference and stays; the away side changes if an opponent is
            // found.
            const int a = frSameLevel(g_friendlyHome);
            if (a < 0) return toast("Aucun adversaire de ce niveau");
            g_friendlyAway = a;
            break;
        }
        case ROW_CLASSIC: {
            const FrClassic& c = frClassics()[g_frClassic];
            g_friendlyHome = c.home;
            g_friendlyAway = c.away;
            break;
        }
        case ROW_RECENT:
            g_friendlyHome = g_frRecent[g_frRecentSel].first;
            g_friendlyAway = g_frRecent[g_frRecentSel].second;
            break;
        case ROW_PLAY: play(); break;
        default: break;
    }
}

// Steps an index with wrap-around. Adding count repairs the negative remainder: cycle(0, -1, 6)
// goes from -1 to 5. A step of 0 just brings a stale index back into range, and an empty list
// gives 0.
int cycle(int value, int step, int count) { return count > 0 ? ((value + step) % count + count) % count : 0; }

void runList() {
    const std::vector<VsItem> rows = buildRows();
    const int n = (int)rows.size();
    const int chosen = listRun(
        g_frVsLW, n, 60, 162, 520, 10, 17,
        [&rows](int i, int x, int y, bool selected) {
            const VsItem& row = rows[i];
            const Color ink = selected ? BLACK : row.code == ROW_PLAY ? C_HI : C_TXT;
            drawTextPx(row.text, x + 6, y + 3, 10, ink);
            if (row.value.empty()) return;
            const std::string value = selected ? "< " + row.value + " >" : row.value;
            // Right-aligns the value at x + 514 within 240 pixels: a 100 pixel text starts at x +
            // 414, a 300 pixel one at x + 274.
            drawTextInWidth(value, x + 514 - std::min(240, textWidth(value, 10)), y + 3, 240, 10, ink);
        },
        true);
    drawFooter("Haut/Bas : choisir   Gauche/Droite : changer   OK : valider   Retour : menu principal");
    if (IN.back) {
        g_screen = SCR_MAIN;
        return;
    }
    // The list can be shorter than on the last frame, so the stored selection is clamped before it
    // indexes rows.
    const int sel = std::clamp(g_frVsLW.sel, 0, n - 1);
    const int step = IN.left ? -1 : IN.right ? 1 : 0;
    if (step) {
        const int code = rows[sel].code;
        if (code == ROW_DRAW) g_frFilter = cycle(g_frFilter, step, FR_FILTER_COUNT);
        if (code == ROW_CLASSIC) g_frClassic = cycle(g_frClassic, step, (int)frClassics().size());
        if (code == ROW_RECENT) g_frRecentSel = cycle(g_frRecentSel, step, (int)g_frRecent.size());
        if (code == ROW_DRAW || code == ROW_CLASSIC || code == ROW_RECENT) audioPlay(TICK_EFFECT);
    }
    // Comes after the Left/Right step, so confirming in the same frame uses the new filter or
    // fixture.
    if (chosen >= 0 && chosen < n) activate(rows[chosen].code);
}

}  // namespace

// Fills the side being searched and closes the overlay. A team already on the other side is
// refused and the overlay stays open.
void frPickSearched(int team) {
    if (!validTeam(team) || g_frSearching == 0) return;
    int& side = g_frSearching == 1 ? g_friendlyHome : g_friendlyAway;
    int& other = g_frSearching == 1 ? g_friendlyAway : g_friendlyHome;
    if (team == other) return toast("Cette équipe est déjà choisie de l'autre côté");
    side = team;
    if (validTeam(other) && isWomenTeam(other) != isWomenTeam(team)) {
        toast("Séparation stricte : adversaire changé");
        // The searched team wins a gender conflict and the other side is replaced to match it. If
        // that yields no valid team, screenFriendlyVs shows the side as empty.
        other = frSameLevel(team);
    }
    closeSearch();
}

void frStartVs() {
    // The home side is settled first because the away side is checked against it: a valid pair of
    // different teams of one gender is kept, otherwise the away side is chosen anew.
    if (!validTeam(g_friendlyHome)) g_friendlyHome = frRandomTeam(1, -1, 0);
    if (!validTeam(g_friendlyAway) || g_friendlyAway == g_friendlyHome ||
        isWomenTeam(g_friendlyAway) != isWomenTeam(g_friendlyHome))
        g_friendlyAway = frSameLevel(g_friendlyHome);
    g_frVsPick = 0;
    g_frSearching = 0;
    g_textMode = false;
    g_screen = SCR_FRIENDLY_VS;
}

void screenFriendlyVs() {
    g_vsT += GetFrameTime();
    drawBackground("Match amical");
    // An index that no longer fits the team list becomes -1 before the cards, the forecast and the
    // rows use it.
    if (!validTeam(g_friendlyHome)) g_friendlyHome = -1;
    if (!validTeam(g_friendlyAway)) g_friendlyAway = -1;
    frDrawCard(g_friendlyHome, 14, "DOMICILE", true);
    frDrawCard(g_friendlyAway, 364, "EXTÉRIEUR", false);
    drawCentre();
    // A step of 0 wraps the stored selections to the current list sizes, for instance 5 in a list
    // of 3 becomes 2. buildRows indexes with them unchecked, so this must come before runList.
    g_frClassic = cycle(g_frClassic, 0, (int)frClassics().size());
    g_frRecentSel = cycle(g_frRecentSel, 0, (int)g_frRecent.size());
    if (g_frSearching)
        runSearch();
    else
        runList();
}
