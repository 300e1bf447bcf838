// Screen 76, the club museum (see museum_screen.h): the page column, the
// filters, the list and detail views, the home page's trophy case and the
// kits of the shirts page.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/club_screens/club_card.h"
#include "app/mode_screens/museum_screen.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "club/extensions/museum.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Runs the club museum one frame at a time, with all of its view state in the g_mu globals. A
// frame looks up the club's history, lets the club button and the navigation act, then rebuilds
// the rows, runs the filter buttons, applies the filters and draws either the home page or the
// list and detail views. An opened row is held as an index into the filtered rows, so a change of
// page, filter or club must also close the detail. The frame ends early after a club switch or a
// leaving button, because the history and rows at hand no longer match the state.
constexpr int LIST_X = 178, LIST_Y = 104, LIST_W = 450, TEXT_W = 432;
// Slot centres fall at x 243, 349, 455 and 561, the same four columns on both shelves.
constexpr int SLOT_X0 = 243, SLOT_DX = 106, UPPER_SHELF = 167, LOWER_SHELF = 243;
constexpr Color RULE{240, 200, 60, 120};

const char* const HALL_NAMES[3] = {"Archives du club", "Salle des trophées", "Musée du club"};
const char* const PLATE_NAMES[3] = {"ARCHIVES DU CLUB", "SALLE DES TROPHÉES", "MUSÉE DU CLUB"};

// Clamping keeps the level a valid index into both three-name tables. The club must already be a
// valid team, which screenMuseum checks first.
int hallLevel(int club) { return std::clamp((int)g_world.teams[club].stadiumInfo.museumLevel, 0, 2); }

// Page, filters, opened row and both lists as a fresh visit has them.
void clearView() {
    // The sort order g_muReverse is deliberately absent, so it survives a club switch.
    g_muPage = g_muYear = g_muCategory = g_muComp = 0;
    g_muDetail = -1;
    g_muList = ListW{};
    g_muText = ListW{};
}

// A new club from the club button: the next of the choices, wrapping.
void switchClub() {
    const std::vector<int> clubs = museumClubChoices();
    if (clubs.empty()) return;
    const auto at = std::find(clubs.begin(), clubs.end(), g_muClub);
    // With choices 3, 8 and 12, club 8 moves to 12 and club 12 wraps to 3. A shown club that is
    // not among the choices also goes to the first one. The end test must come before at + 1 is
    // formed.
    const int next = at == clubs.end() || at + 1 == clubs.end() ? clubs.front() : *(at + 1);
    g_muClub = next;
    clearView();
    // The next frame looks the club up in g_career.museums and leaves the screen when there is no
    // entry, so the new club's museum is brought up to date here first.
    g_career.museumState(next);
    g_screen = SCR_MUSEUM;
}

// The page column, the page keys and the two leaving buttons; true when the
// frame ends here.
bool runNavigation() {
    for (int i = 0; i < MU_PAGE_COUNT; ++i)
        if (button(10, 57 + 20 * i, 156, 18, MU_PAGES[i], i == g_muPage, true)) {
            // The season, category and competition filters stay set across pages. The competition
            // index can then lie past the new page's choices, so screenMuseum checks it before
            // use.
            g_muPage = i;
            g_muDetail = -1;
            g_muList = ListW{};
            g_muText = ListW{};
        }
    if (IN.right || IN.left) {
        // Going left adds 11 instead of subtracting 1, which keeps the value from turning
        // negative: page 0 gives 11 % 12 = 11, the last page. Right wins when both keys are down.
        g_muPage = (g_muPage + (IN.right ? 1 : MU_PAGE_COUNT - 1)) % MU_PAGE_COUNT;
        g_muDetail = -1;
        g_muList = ListW{};
        IN.left = IN.right = false;
    }
    if (button(10, 305, 156, 18, "Archives antérieures", false, true)) {
        openFiche(g_muClub, SCR_MUSEUM);
        // Set after openFiche, so the archive page stands whichever page that call selects.
        g_fichePage = FICHE_ARCHIVE;
        return true;
    }
    if (button(10, 327, 156, 18, "Retour", false, true) || IN.back) {
        IN.back = false;
        // Going back takes two steps: with a row open it only returns to the list, and with the
        // list showing it leaves for g_muBack.
        if (g_muDetail < 0) {
            g_screen = g_muBack;
        } else {
            g_muDetail = -1;
            g_muText = ListW{};
        }
        return true;
    }
    return false;
}

// The four filter buttons.
void runFilters(const std::vector<int>& years, const std::vector<std::string>& comps) {
    // Collects a change from any button so the reset below is written once. The function runs
    // before museumFilter, so a new season, competition or order already applies to the rows drawn
    // in this frame.
    bool changed = false;
    if (button(178, 57, 127, 18, g_muYear == 0 ? std::string("Toutes saisons") : fmt("Saison %d", g_muYear), false,
               true)) {
        const auto at = std::find(years.begin(), years.end(), g_muYear);
        // Steps to the next season and wraps to the first choice, 0, which stands for all seasons.
        // A season missing from the choices also falls back to 0. The list must not be empty, and
        // its leading 0 ensures that.
        g_muYear = at == years.end() || at + 1 == years.end() ? years.front() : *(at + 1);
        changed = true;
    }
    if (button(310, 57, 202, 18, fitText(comps[g_muComp], 190, 10), false, true)) {
        g_muComp = (g_muComp + 1) % (int)comps.size();
        changed = true;
    }
    if (button(517, 57, 111, 18, g_muReverse ? "Récent d'abord" : "Ancien d'abord", false, true)) {
        g_muReverse = !g_muReverse;
        changed = true;
    }
    if (g_muPage == MU_TIMELINE && button(178, 80, 202, 18, museumCategoryName(g_muCategory), false, true)) {
        // The mask wraps the eight categories: 7 + 1 = 8, and 8 & 7 is 0, all categories.
        g_muCategory = (g_muCategory + 1) & 7;
        changed = true;
    }
    if (changed) {
        // The selection and the opened index refer to the previous filtered rows and would point
        // at other entries in the new ones.
        g_muList = ListW{};
        g_muDetail = -1;
    }
}

// The kits of the season selected on the shirts page.
void drawSeasonKits(const ClubHistory& h, const std::vector<MuseumRowUI>& rows) {
    if (h.shirts.empty()) return;
    // The last recorded shirt is the default, used when the filters leave no rows or when no shirt
    // has the selected season.
    const MuseumShirt* shirt = &h.shirts.back();
    if (!rows.empty()) {
        // The selection is clamped because it may lie outside the rows now shown. The loop has no
        // break, so the last of several shirts of one season is drawn.
        const int season = rows[std::clamp(g_muList.sel, 0, (int)rows.size() - 1)].season;
        for (const MuseumShirt& s : h.shirts)
            if (s.season == season) shirt = &s;
    }
    const int kits = shirt->thirdKit ? 3 : 2;
    for (int i = 0; i < kits; ++i) {
        const Kit kit{shirt->shirtColour[i], shirt->secondColour[i], shirt->thirdColour[i], shirt->patternColour[i],
                      shirt->pattern[i]};
        drawPlayerSprite(290 + 135 * i, 306, kit, 2, i, 0, 0, 0, false, 0, 4);
    }
}


void drawListOrDetail(const ClubHistory& h, const std::vector<MuseumRowUI>& rows) {
    // An index past the current rows falls back to the list instead of reading outside the vector.
    if (g_muDetail < 0 || g_muDetail >= (int)rows.size()) g_muDetail = -1;
    if (g_muDetail < 0) {
        if (rows.empty()) drawTextPx("Aucune archive pour cette sélection.", 185, 117, 10, C_DIM);
        // Five rows of 18 px end at y 194 and leave room for the kits below, while eleven would
        // reach 302.
        const int visible = g_muPage == MU_SHIRTS ? 5 : 11;
        const int chosen = listRun(
            g_muList, (int)rows.size(), LIST_X, LIST_Y, LIST_W, visible, 18,
            [&](int i, int x, int y, bool selected) {
                drawTextInWidth(rows[i].label, x + 6, y + 4, TEXT_W, 10, selected ? BLACK : C_TXT);
            },
            true);
        // The list has already been drawn in this frame, so the detail appears in the next one,
        // starting from its first line.
        if (chosen >= 0) {
            g_muDetail = chosen;
            g_muText = ListW{};
        }
        if (g_muPage == MU_SHIRTS) drawSeasonKits(h, rows);
        return;
    }
    const std::vector<std::string> lines = wrapTextSz(linesTranslated(rows[g_muDetail].detail), TEXT_W, 10);
    listRun(
        g_muText, (int)lines.size(), LIST_X, LIST_Y, LIST_W, 14, 15,
        [&](int i, int x, int y, bool selected) { drawTextPx(lines[i], x + 5, y + 2, 10, selected ? BLACK : C_TXT); },
        true);
    // Starts at x 390, clear of the timeline's category button, which shares this height and ends
    // at 380.
    if (button(390, 80, 238, 18, "Revenir à la liste", false, true)) {
        g_muDetail = -1;
        g_muText = ListW{};
    }
}

Color shade(Color c, int add) {
    // The sum is clamped as an int before narrowing, so a bright channel stops at 255 (250 + 18
    // gives 255) instead of wrapping round to a dark value.
    auto ch = [add](int v) { return (unsigned char)std::clamp(v + add, 0, 255); };
    return Color{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// The case with its glass, shelves and glints, tinted by the home shirt.
void drawCase(int club, float t) {
    const uint32_t shirt = (uint32_t)g_world.teams[club].kits[0].shirt;
    // Dividing by five keeps the glass dark whatever the shirt: a channel adds at most 51 to its
    // base. A shirt of 0xFF0000 gives 65, 16, 26.
    const Color tint{(unsigned char)(((shirt >> 16) & 0xFF) / 5 + 14), (unsigned char)(((shirt >> 8) & 0xFF) / 5 + 16),
                     (unsigned char)((shirt & 0xFF) / 5 + 26), 255};
    DrawRectangle(183, 99, 440, 176, Color{46, 34, 22, 255});
    DrawRectangleLines(183, 99, 440, 176, Color{150, 112, 60, 255});
    DrawRectangleGradientV(190, 106, 426, 162, shade(tint, 18), tint);
    for (int x = 190; x < 616; x += 6) DrawRectangle(x, 106, 1, 162, Color{255, 255, 255, 10});
    for (const int shelf : {UPPER_SHELF, LOWER_SHELF}) {
        DrawRectangle(190, shelf, 426, 4, Color{190, 160, 110, 255});
        DrawRectangle(190, shelf + 4, 426, 2, Color{0, 0, 0, 110});
    }
    // Two glints sweep the glass, each once every few seconds.
    for (int k = 0; k < 2; ++k) {
        // A sweep takes four seconds, and the second glint runs half a cycle, two seconds, behind
        // the first.
        const float phase = std::fmod(t * 0.25f + 0.5f * k, 1.0f);
        // The glint travels from x 130 to 650, beyond both edges of the glass, so it slides in and
        // out instead of popping up.
        const int x = 190 + (int)(phase * 520) - 60;
        for (int y = 0; y < 162; y += 2) {
            const int gx = x + y / 3;
            // Each strip is shifted by y / 3 to slant the glint, and strips outside the glass are
            // skipped. The limit of 610 leaves room for the 6 px width before the edge at 616.
            if (gx >= 190 && gx < 610) DrawRectangle(gx, 106 + y, 6, 2, Color{255, 255, 255, 16});
        }
    }
}

// One slot: the plinth, and for a group its halo, trophy, ribbon and plaque.
void drawSlot(int slot, const MuseumGroup* g, float t) {
    // Slots 0 to 3 fill the upper shelf and 4 to 7 the lower. Slot 5, for example, is column 1 of
    // the lower shelf, at x 349.
    const int cx = SLOT_X0 + SLOT_DX * (slot % 4);
    const int shelf = slot < 4 ? UPPER_SHELF : LOWER_SHELF;
    DrawRectangle(cx - 22, shelf - 5, 44, 5, Color{92, 70, 48, 255});
    DrawRectangle(cx - 22, shelf - 5, 44, 1, Color{150, 120, 84, 255});
    if (!g) return;
    // The pulse runs from 0 to 1, taking the halo's radius from 24 to 27 and its alpha from 18 to
    // 40. Adding the slot keeps neighbours out of step.
    const float pulse = 0.5f + 0.5f * std::sin(t * 2.2f + slot);
    DrawCircle(cx, shelf - 28, 24 + 3 * pulse, Color{255, 225, 120, (unsigned char)(18 + 22 * pulse)});
    fxBigTrophy(cx, shelf - 5, g->style, 2, t + 0.4f * slot);
    if (g->count > 1) {
        const std::string times = fmt("x%d", g->count);
        const int w = textWidth(times, 10) + 8;
        DrawRectangle(cx + 14, shelf - 56, w, 13, Color{190, 30, 40, 255});
        DrawTriangle(Vector2{(float)(cx + 14), (float)(shelf - 43)}, Vector2{(float)(cx + 18), (float)(shelf - 39)},
                     Vector2{(float)(cx + 22), (float)(shelf - 43)}, Color{150, 20, 30, 255});
        drawTextPx(times, cx + 18, shelf - 55, 10, WHITE);
    }
    DrawRectangle(cx - 45, shelf + 7, 90, 12, Color{40, 30, 18, 230});
    DrawRectangleLines(cx - 45, shelf + 7, 90, 12, Color{200, 170, 90, 255});
    drawTextInWidthCentered(g->name, cx, shelf + 8, 86, 10, C_HI);
}

void drawHome(const ClubHistory& h) {
    const float t = (float)GetTime();
    DrawRectangleGradientV(178, 84, 450, 218, Color{24, 20, 30, 255}, Color{10, 8, 14, 255});
    for (int k = 0; k < 5; ++k) DrawRectangle(186 + 106 * k, 84, 10, 218, Color{255, 240, 210, 12});
    DrawRectangle(178, 84, 450, 1, RULE);
    const std::vector<MuseumGroup> groups = museumGroups(h);
    drawCase(g_muClub, t);
    DrawRectangle(318, 88, 170, 15, Color{60, 44, 24, 255});
    DrawRectangleLines(318, 88, 170, 15, Color{200, 170, 90, 255});
    drawTextCentered(PLATE_NAMES[hallLevel(g_muClub)], 403, 90, 10, C_HI, false);
    // Every slot is drawn, so unused ones show a bare plinth. Groups past the eighth get no slot;
    // as museumGroups puts the most won first, those are the least won.
    for (int slot = 0; slot < MU_CASE_SLOTS; ++slot)
        drawSlot(slot, slot < (int)groups.size() ? &groups[slot] : nullptr, t);
    if (groups.empty()) drawTextCentered("En attente du premier trophée", 393, UPPER_SHELF - 30, 10, C_DIM, false);
    drawTextCentered(museumSummaryLine(h, groups), 403, 275, 10, C_TXT, false);
    const Team& club = g_world.teams[g_muClub];
    const int keepsakes = (int)h.timeline.size();
    std::string archive =
        fmt("Archives depuis %d  |  %d souvenir%s  |  ", h.firstSeason, keepsakes, i18n::plural(keepsakes, "", "s"));
    // A founding year of 0 means unknown, and the town is then left out as well.
    archive += club.founded != 0 ? fmt("Fondation : %d | ", club.founded) + club.town
                                 : std::string("Fondation non renseignée");
    drawTextInWidthCentered(archive, 403, 288, 440, 10, C_DIM);
}

}  // namespace

void screenMuseum() {
    // The team is validated before the lookup because the code below indexes g_world.teams with
    // it. An invalid club and a club without a museum take the same way out.
    const auto found = g_world.validTeam(g_muClub) ? g_career.museums.find(g_muClub) : g_career.museums.end();
    if (found == g_career.museums.end()) {
        g_screen = g_muBack;
        return;
    }
    const ClubHistory& h = found->second;
    drawBackground("Musée du club");
    const Team& club = g_world.teams[g_muClub];
    if (button(12, 32, 450, 18, "Club : " + fitText(club.name, 385, 10) + " >", false, true)) {
        switchClub();
        // Both h and club still refer to the previous club, so nothing more may be drawn from
        // them.
        return;
    }
    drawTextPx(HALL_NAMES[hallLevel(g_muClub)], 470, 34, 10, C_DIM);
    if (runNavigation()) return;

    std::vector<MuseumRowUI> rows = museumRows(h, g_muPage);
    const std::vector<int> years = museumSeasonChoices(h);
    const std::vector<std::string> comps = museumCompChoices(h, g_muPage, rows);
    // Must come before runFilters, which reads comps[g_muComp] for its button label.
    if (g_muComp < 0 || g_muComp >= (int)comps.size()) g_muComp = 0;
    runFilters(years, comps);
    // The competition choices above were taken from the unfiltered rows; filtering earlier would
    // shrink them to what the current filter lets through.
    rows = museumFilter(std::move(rows), g_muPage, g_muYear, g_muComp, comps, g_muReverse);

    if (g_muPage == MU_HOME)
        drawHome(h);
    else
        drawListOrDetail(h, rows);
    drawTextPx("Données observées dans cette carrière ; historique réel non inventé.", 180, 334, 10, C_DIM);
}
