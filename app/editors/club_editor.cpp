// Screen 19, the club editor (see club_editor.h): four tabs of rows over the
// working copy g_ed, a kit preview, and the save and cancel rows.
#include <algorithm>
#include <cmath>

#include "app/editors/club_editor.h"
#include "app/editors/editor_forms.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/modes/women.h"
#include "club/stadium.h"
#include "editor/edit_files.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "match/match.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

int edTab = 0;
float an = 0;
uint8_t g_geoPickKind = 0;
ListW g_deptLW;

// Entry t is the caption of TABROWS[t], so both arrays must keep the same order.
const char* const ETABS[NUM_ETABS] = {"Identité", "Maillots", "Stade", "Président"};
// Must stay in increasing order: the capacity row finds its position by counting the entries the
// current total has reached.
const int CAPS[NUM_CAPS] = {150, 300, 500, 800, 1000, 1500, 2000, 3000, 5000};
const char* const* const PATTERN_NAMES = KIT_PATTERN_NAMES;

namespace {

// Rows are 14 high on a step of 16, which leaves two pixels between bars. ACTION_GAP pushes the
// save and cancel rows further down.
constexpr int LIST_X = 12, LIST_Y = 50, LIST_W = 460, ROW_STEP = 16, ROW_H = 14, ACTION_GAP = 8;
// VALUE_X is the least x of the value column; valueColumn moves it right when a label is too wide.
constexpr int LABEL_X = 18, VALUE_X = 162;
// SHORT_MAX limits the short name while it is typed, TEXT_MAX the other text rows.
constexpr int TEXT_MAX = 40, SHORT_MAX = 14;
constexpr int STRENGTH_MIN = 5, STRENGTH_MAX = 95;
// A stored age of 0 means unset. It is shown as AGE_DEFAULT, and stepping starts from there.
constexpr int AGE_MIN = 25, AGE_MAX = 90, AGE_DEFAULT = 50;
constexpr Color C_LOCKED_BAR{30, 46, 80, 255};
constexpr Color C_BAR{44, 72, 124, 255};
constexpr Color C_SEL_BAR{240, 200, 60, 255};
constexpr Color C_TYPED{120, 0, 0, 255};

// The rows of each tab, in display order.
const std::vector<int> TABROWS[NUM_ETABS] = {
    {CED_NAME, CED_SHORT, CED_TOWN, CED_NATION, CED_REGION, CED_DISTRICT, CED_DIVISION, CED_STRENGTH, CED_YOUTH},
    {CED_SHIRT, CED_SECOND, CED_SHORTS, CED_PATTERN, CED_THIRD, CED_THIRD1, CED_THIRD2, CED_THIRD_PATTERN, CED_SPONSOR},
    {CED_STADIUM, CED_CAPACITY, CED_MAIN_STAND, CED_BAR, CED_SHOP, CED_LIGHTING},
    {CED_PRES, CED_PRES_AGE, CED_PRES_PLACE, CED_PRES_GENDER},
};

// Looked up by row identity, so a row can change tab or position without touching its label. The
// save row's wording depends on whether g_editTeam is negative, meaning a new club.
const char* rowLabel(int row) {
    switch (row) {
        case CED_NAME: return "Nom";
        case CED_SHORT: return "Nom court";
        case CED_TOWN: return "Ville";
        case CED_NATION: return i18n::label("card.row.country", "Pays");
        case CED_REGION: return "Région";
        case CED_DISTRICT: return "District";
        case CED_DIVISION: return "Division de départ";
        case CED_STRENGTH: return "Niveau (note)";
        case CED_YOUTH: return "Équipes de jeunes (U19, U17)";
        case CED_SHIRT: return "Couleur principale";
        case CED_SECOND: return "Couleur secondaire";
        case CED_SHORTS: return "Couleur du short";
        case CED_PATTERN: return "Motif du maillot";
        case CED_THIRD: return "Troisième maillot";
        case CED_THIRD1: return "3e : couleur 1";
        case CED_THIRD2: return "3e : couleur 2";
        case CED_THIRD_PATTERN: return "3e : motif";
        case CED_SPONSOR: return "Sponsor maillot";
        case CED_STADIUM: return "Stade";
        case CED_CAPACITY: return "Stade : capacité";
        case CED_MAIN_STAND: return "Tribune principale";
        case CED_BAR: return "Buvette (niveau)";
        case CED_SHOP: return "Boutique (niveau)";
        case CED_LIGHTING: return "Éclairage (niveau)";
        case CED_PRES: return "Président";
        case CED_PRES_AGE: return "Âge du président";
        case CED_PRES_PLACE: return "Président né à";
        case CED_PRES_GENDER: return "Genre (président / présidente)";
        case CED_SAVE: return g_editTeam < 0 ? ">>> CRÉER LE CLUB <<<" : ">>> ENREGISTRER <<<";
        case CED_CANCEL: return "Annuler";
        default: return "";
    }
}

// Guards the places that index NATIONS with g_ed.nation, which may be unset.
bool validNation(int nation) { return nation >= 0 && nation < NUM_NATIONS; }

// The three locks of the frame.
bool locationUnlocked() {
    // A new club can be placed freely. An existing one must be player-created, with no career
    // running; saveExisting copies the location back under the same two conditions, so the lock
    // and the save have to change together.
    if (g_editTeam < 0) return true;
    return g_world.validTeam(g_editTeam) && g_world.teams[g_editTeam].customClub && !g_careerActive;
}
// Looser than the location lock: a running career does not matter here. It covers the strength and
// stadium rows, which saveExisting writes back for player-created clubs.
bool clubUnlocked() {
    if (g_editTeam < 0) return true;
    return g_world.validTeam(g_editTeam) && g_world.teams[g_editTeam].customClub;
}
bool youthSidesExist() {
    // Without this return, a new club's negative index could equal the parent of -1 carried by a
    // team that belongs to no club.
    if (g_editTeam < 0) return false;
    for (const Team& side : g_world.teams)
        if (side.parent == g_editTeam && side.category != CAT_SENIOR) return true;
    return false;
}

// The rows named here must be the ones colourOf answers, because callers dereference its result
// without a null test.
bool colourRow(int row) {
    return row == CED_SHIRT || row == CED_SECOND || row == CED_SHORTS || row == CED_THIRD1 || row == CED_THIRD2;
}

// Points into the working copy, so writing through it changes g_ed at once. The third kit's
// colours live in kits[2], the home kit's in kits[0]; the away kit has no row.
int32_t* colourOf(int row) {
    switch (row) {
        case CED_SHIRT: return &g_ed.kits[0].shirt;
        case CED_SECOND: return &g_ed.kits[0].second;
        case CED_SHORTS: return &g_ed.kits[0].shorts;
        case CED_THIRD1: return &g_ed.kits[2].shirt;
        case CED_THIRD2: return &g_ed.kits[2].second;
        default: return nullptr;
    }
}

// Points into g_ed, so typing edits the working copy directly and ending the typing has nothing to
// copy back. The rows here must match those clubEditKind calls CEK_TEXT.
std::string* textOf(int row) {
    switch (row) {
        case CED_NAME: return &g_ed.name;
        case CED_SHORT: return &g_ed.shortName;
        case CED_TOWN: return &g_ed.town;
        case CED_SPONSOR: return &g_ed.shirtSponsor;
        case CED_STADIUM: return &g_ed.stadium;
        case CED_PRES: return &g_ed.presName;
        case CED_PRES_PLACE: return &g_ed.presPlace;
        default: return nullptr;
    }
}

// Brings v into 0..n-1 even when negative, since % keeps the sign in C++: wrap(-1, 4) gives -1,
// then 3. n must not be 0, so callers test for empty lists first.
int wrap(int v, int n) { return ((v % n) + n) % n; }

// Returns 0 for a nation without a pyramid, so the "last tier" computed as this minus one becomes
// -1, meaning no division.
int pyramidTiers(int nation) {
    const int p = editorPyrForNation(nation);
    return p >= 0 ? (int)g_basePyramids[p].tiers.size() : 0;
}

std::string rowValue(int row) {
    const StadiumInfo& s = g_ed.stadiumInfo;
    switch (row) {
        case CED_NAME:
        case CED_SHORT:
        case CED_TOWN:
        case CED_STADIUM:
        case CED_PRES: return *textOf(row);
        case CED_SPONSOR: return g_ed.shirtSponsor.empty() && g_edTyping != row ? "(aucun)" : g_ed.shirtSponsor;
        case CED_PRES_PLACE:
            return g_ed.presPlace.empty() && g_edTyping != row ? "(non renseigné)" : g_ed.presPlace;
        case CED_NATION: return validNation(g_ed.nation) ? sanitize(NATIONS[g_ed.nation].name) : "(à choisir)";
        case CED_REGION: return g_ed.region >= 0 ? geoRegionName(editorNationCode(), g_ed.region) : "(à choisir)";
        case CED_DISTRICT: return editorDistrictLabel();
        case CED_DIVISION: {
            const int p = editorPyrForNation(g_ed.nation);
            // The tier is checked before use because g_ed.baseTier may be -1 or left from a
            // pyramid of another depth.
            if (p < 0 || !g_basePyramids[p].validTier(g_ed.baseTier)) return "(aucune)";
            return g_basePyramids[p].tiers[g_ed.baseTier].name;
        }
        case CED_STRENGTH: return fmt("%d", (int)g_ed.strength);
        case CED_YOUTH:
            if (!g_edU19) return "non";
            // Sides that already exist give a plain yes; otherwise the text announces what saving
            // will create.
            return youthSidesExist() ? "oui" : "oui (District U19 et U17, dès la 1re saison)";
        case CED_SHIRT:
        case CED_SECOND:
        case CED_SHORTS:
        case CED_THIRD1:
        case CED_THIRD2: return colorName((uint32_t)*colourOf(row));
        // The clamp keeps a pattern number outside the table from reading past PATTERN_NAMES.
        case CED_PATTERN: return PATTERN_NAMES[std::clamp(g_ed.kits[0].pattern, 0, NUM_KIT_PATTERNS - 1)];
        case CED_THIRD_PATTERN: return PATTERN_NAMES[std::clamp(g_ed.kits[2].pattern, 0, NUM_KIT_PATTERNS - 1)];
        case CED_THIRD: return g_ed.hasThirdKit ? "oui" : "non";
        case CED_CAPACITY: return fmt("%d places", (int)stadiumCapacity(s));
        case CED_MAIN_STAND:
            // Comfort 2 is covered, 1 is seated, and the remaining value 0 is standing.
            return s.stands[0].comfort == 2 ? "couverte" : s.stands[0].comfort == 1 ? "gradins (sièges)" : "places debout";
        case CED_BAR: return fmt("%d / 5", (int)s.barLevel);
        case CED_SHOP: return fmt("%d / 5", (int)s.shopLevel);
        case CED_LIGHTING: return fmt("%d / 4", (int)s.lightingLevel);
        case CED_PRES_AGE: return fmt("%d ans", g_ed.presAge == 0 ? AGE_DEFAULT : g_ed.presAge);
        case CED_PRES_GENDER: return g_ed.presFemale ? "Femme" : "Homme";
        default: return "";
    }
}

// The rows the current tab lists, then the two action rows.
std::vector<int> visibleRows() {
    // A new club gets no division row because createClub works out the starting division from the
    // area. Save and cancel come last in every tab, and screenClubEdit relies on cancel being the
    // final row to find the bottom of the list.
    std::vector<int> rows;
    for (int row : TABROWS[wrap(edTab, NUM_ETABS)])
        if (row != CED_DIVISION || g_editTeam >= 0) rows.push_back(row);
    rows.push_back(CED_SAVE);
    rows.push_back(CED_CANCEL);
    return rows;
}

// Both action rows get the same gap, so they stay 16 apart. With nine rows above, save is at 50 +
// 144 + 8 = 202 and cancel at 50 + 160 + 8 = 218.
int rowY(int index, int row) { return LIST_Y + ROW_STEP * index + (row == CED_SAVE || row == CED_CANCEL ? ACTION_GAP : 0); }

// The two variables go together: g_edTyping names the row and g_textMode is the shared text input
// flag. Clearing one alone would leave the form half in typing mode.
void stopTyping() {
    g_edTyping = -1;
    g_textMode = false;
}

// Opens the region list for kind 1 and the district list otherwise, with the cursor on the current
// choice. If the stored id is not in the list, the cursor stays on the first entry.
void openPick(int kind) {
    g_geoPickKind = (uint8_t)kind;
    g_deptLW = ListW{0, 0, -1.0f};
    const std::string code = editorNationCode();
    if (kind == 1) {
        const std::vector<GeoRegionDef> regions = geoRegions(code);
        for (int i = 0; i < (int)regions.size(); ++i)
            if (regions[i].id == g_ed.region) g_deptLW.sel = i;
    } else {
        // The list depends on the region already in g_ed, so changing the region changes which
        // districts are offered.
        const std::vector<GeoDistrictDef> districts = geoDistricts(code, g_ed.region);
        for (int i = 0; i < (int)districts.size(); ++i)
            if (districts[i].id == g_ed.district) g_deptLW.sel = i;
    }
    g_screen = SCR_DEPT_PICK;
}

// Nothing is copied into g_world, so leaving this way drops the edits held in g_ed.
void leave() {
    stopTyping();
    g_screen = g_editBack;
}

// The row's action on OK or a click (selectors step elsewhere).
void act(int row) {
    // The kind is worked out again here, so a locked row falls through to the default and does
    // nothing.
    switch (clubEditKind(row)) {
        case CEK_TEXT:
            g_edTyping = row;
            formStartTyping();
            break;
        case CEK_ACTION:
            if (row == CED_SAVE) finishClubEditor();
            else leave();
            break;
        case CEK_DISTRICT: openPick(0); break;
        case CEK_REGION: openPick(1); break;
        default: break;
    }
}

void drawPreview() {
    DrawRectangle(490, 36, 140, 110, Color{10, 18, 36, 200});
    an += GetFrameTime();
    // Six animation frames per second: after half a second f is 3. The sprites get different
    // offsets from f so that they do not move in step.
    const int f = (int)(an * 6);
    // Works on a copy because the socks have no row of their own; finishClubEditor gives them the
    // shirt colour in g_ed when saving.
    Kit home = g_ed.kits[0];
    home.socks = home.shirt;
    const Kit& h = g_ed.kits[0];
    // Built from the home colours swapped instead of read from kits[1], which is not brought up to
    // date until deriveAwayKit runs at the save. This way the preview follows each colour step.
    const Kit away{h.second, h.shirt, h.second, h.second, h.pattern};
    if (g_ed.hasThirdKit) {
        Kit third = g_ed.kits[2];
        third.socks = third.shirt;
        drawPlayerSprite(512, 110, home, 2, 1, 0, f, 0, false, 0, 4);
        drawPlayerSprite(560, 110, away, 1, 2, 0, f + 2, 0, false, 0, 4);
        drawPlayerSprite(608, 110, third, 3, 0, 0, f + 1, 0, false, 0, 4);
    } else {
        drawPlayerSprite(525, 110, home, 2, 1, 0, f, 0, false, 0, 5);
        drawPlayerSprite(595, 110, away, 1, 2, 0, f + 2, 0, false, 0, 5);
    }
    // Drawn verbatim, since a club name is the player's own text and must not go through
    // translation. The 130 limit keeps it inside the 140-wide panel centred on 560.
    const std::string name = fitTextVerbatim(g_ed.name, 130, 10);
    drawTextVerbatim(name, 560 - textWidthVerbatim(name, 10) / 2, 124, 10, C_HI);
    drawTextCentered(g_ed.hasThirdKit ? "Domicile / Extérieur / 3e" : "Domicile / Extérieur", 560, 134, 10, C_DIM,
                     false);
}

// The x of the tab's value column: past the widest label, so that every value
// starts in one column, clear of its label.
int valueColumn(const std::vector<ClubEditLine>& lines) {
    // Action rows are skipped because they are centred and have no value. A label 150 wide moves
    // the column to 18 + 150 + 16 = 184; one 100 wide would need 134, so the column stays at 162.
    int x = VALUE_X;
    for (const ClubEditLine& line : lines)
        if (line.kind != CEK_ACTION) x = std::max(x, LABEL_X + textWidth(line.label, 10) + 16);
    return x;
}

void drawRow(const ClubEditLine& line, int y, bool selected, int valueX) {
    const bool locked = line.kind == CEK_LOCKED;
    // Selection wins over the lock in both bar and ink, so a locked row under the cursor looks
    // like any other selected row.
    DrawRectangle(LIST_X, y, LIST_W, ROW_H, selected ? C_SEL_BAR : locked ? C_LOCKED_BAR : C_BAR);
    const Color ink = selected ? BLACK : locked ? C_DIM : C_TXT;
    if (line.kind == CEK_ACTION) {
        drawTextCentered(line.label, LIST_X + LIST_W / 2 + 6, y + 1, 10, ink, false);
        return;
    }
    drawTextPx(line.label, LABEL_X, y + 2, 10, ink);
    int x = valueX;
    // Width left up to four pixels before the bar's right edge: 12 + 460 - 4 - 162 = 306 when the
    // column is at its minimum.
    const int room = LIST_X + LIST_W - 4 - x;
    if (line.kind == CEK_SELECTOR) {
        if (colourRow(line.row)) {
            DrawRectangle(x, y + 2, 10, 8, hexc((uint32_t)*colourOf(line.row)));
            DrawRectangleLines(x, y + 2, 10, 8, BLACK);
            // Moves the text past the colour swatch. room was measured before this shift; the 40
            // taken off below covers these 16 pixels and the two arrows.
            x += 16;
        }
        drawTextPx("< " + fitText(line.value, room - 40, 10) + " >", x, y + 2, 10, ink);
        return;
    }
    // What the player typed is drawn as typed; the stand-ins of empty texts are translated.
    const std::string* text = textOf(line.row);
    const bool typed = text != nullptr && !(text->empty() && g_edTyping != line.row);
    if (g_edTyping == line.row) {
        // The cursor is added after the text is fitted, so 8 pixels are held back for it.
        const std::string shown = fitTextVerbatim(line.value, std::min(300, room - 8), 10) + formCursor();
        drawTextVerbatim(shown, x, y + 2, 10, C_TYPED);
    } else if (typed) {
        drawTextVerbatim(fitTextVerbatim(line.value, std::min(300, room), 10), x, y + 2, 10, ink);
    } else {
        drawTextInWidth(line.value, x, y + 2, std::min(300, room), 10, ink);
    }
}

}  // namespace

int clubEditTabOf(int row) {
    // Save and cancel are in no tab's list and give -1, which lets the screen keep its current tab
    // when one of them is selected.
    for (int t = 0; t < NUM_ETABS; ++t)
        for (int r : TABROWS[t])
            if (r == row) return t;
    return -1;
}

// Worked out on every call instead of stored, because the answer changes with the career, the team
// edited and the third kit switch. Drawing, stepping and acting all ask here, so a lock added here
// applies to all three.
int clubEditKind(int row) {
    switch (row) {
        case CED_NAME:
        case CED_SHORT:
        case CED_TOWN:
        case CED_SPONSOR:
        case CED_STADIUM:
        case CED_PRES:
        case CED_PRES_PLACE: return CEK_TEXT;
        case CED_NATION:
        case CED_DIVISION: return locationUnlocked() ? CEK_SELECTOR : CEK_LOCKED;
        case CED_REGION: return locationUnlocked() ? CEK_REGION : CEK_LOCKED;
        case CED_DISTRICT: return locationUnlocked() ? CEK_DISTRICT : CEK_LOCKED;
        case CED_STRENGTH:
        case CED_CAPACITY:
        case CED_MAIN_STAND:
        case CED_BAR:
        case CED_SHOP:
        case CED_LIGHTING: return clubUnlocked() ? CEK_SELECTOR : CEK_LOCKED;
        // Youth sides that exist cannot be switched off from this form; the row can be stepped
        // while there are none.
        case CED_YOUTH: return youthSidesExist() ? CEK_LOCKED : CEK_SELECTOR;
        case CED_THIRD1:
        case CED_THIRD2:
        // The third kit's details open up once the kit is switched on in g_ed, before anything is
        // saved.
        case CED_THIRD_PATTERN: return g_ed.hasThirdKit ? CEK_SELECTOR : CEK_LOCKED;
        case CED_SAVE:
        case CED_CANCEL: return CEK_ACTION;
        default: return CEK_SELECTOR;
    }
}

// Labels and values are copies taken at this moment. A later clubEditStep does not alter them, so
// its effect shows when the lines are built again on the next frame.
std::vector<ClubEditLine> clubEditRows() {
    std::vector<ClubEditLine> lines;
    for (int row : visibleRows()) lines.push_back({row, rowLabel(row), rowValue(row), clubEditKind(row)});
    return lines;
}

void clubEditStep(int row, int d) {
    // Rejecting other kinds here means locks hold for every caller, and the code below can assume
    // the row may change.
    if (clubEditKind(row) != CEK_SELECTOR || d == 0) return;
    StadiumInfo& s = g_ed.stadiumInfo;
    if (colourRow(row)) {
        int32_t* c = colourOf(row);
        *c = (int32_t)PALETTE[wrap(paletteIndex((uint32_t)*c) + d, PALETTE_COUNT)];
        // The third kit has no rows for shorts and socks, so both follow its first colour.
        if (row == CED_THIRD1) g_ed.kits[2].shorts = g_ed.kits[2].socks = *c;
        return;
    }
    switch (row) {
        case CED_PATTERN: g_ed.kits[0].pattern = wrap(g_ed.kits[0].pattern + d, NUM_KIT_PATTERNS); break;
        case CED_THIRD_PATTERN: g_ed.kits[2].pattern = wrap(g_ed.kits[2].pattern + d, NUM_KIT_PATTERNS); break;
        case CED_STRENGTH:
            // Stops at the ends instead of wrapping: 95 stepped up stays 95. The fraction is cut
            // first, so 47.6 stepped up becomes 48.
            g_ed.strength = (float)std::clamp((int)g_ed.strength + d, STRENGTH_MIN, STRENGTH_MAX);
            break;
        case CED_CAPACITY: {
            // Finds the largest offered capacity not above the current total, then moves from it.
            // A ground of 650 passes 300 and 500, so step is 2: up gives 800, down gives 300. At
            // 5000, up wraps round to 150.
            const int64_t total = stadiumCapacity(s);
            int step = 0;
            for (int i = 1; i < NUM_CAPS; ++i)
                if (total >= CAPS[i]) ++step;
            setClubCapacity(s, CAPS[wrap(step + d, NUM_CAPS)]);
            break;
        }
        case CED_MAIN_STAND: s.stands[0].comfort = (uint8_t)wrap(s.stands[0].comfort + d, 3); break;
        case CED_BAR: s.barLevel = (uint8_t)wrap(s.barLevel + d, 6); break;
        case CED_SHOP: s.shopLevel = (uint8_t)wrap(s.shopLevel + d, 6); break;
        // Cycles through 1 to 4 and leaves out 0: from 4 up, (4 + 1 - 1) & 3 is 0, plus 1 gives 1;
        // from 1 down, -1 & 3 is 3, plus 1 gives 4.
        case CED_LIGHTING: s.lightingLevel = (uint8_t)(((s.lightingLevel + d - 1) & 3) + 1); break;
        case CED_YOUTH: g_edU19 = !g_edU19; break;
        case CED_PRES_GENDER: g_ed.presFemale = !g_ed.presFemale; break;
        case CED_PRES_AGE:
            // An unset age starts from the default, so the first step up gives 51 and the first
            // down 49.
            g_ed.presAge = std::clamp((g_ed.presAge == 0 ? AGE_DEFAULT : g_ed.presAge) + d, AGE_MIN, AGE_MAX);
            break;
        case CED_THIRD:
            g_ed.hasThirdKit = !g_ed.hasThirdKit;
            // Switching the kit on fills it with suggested colours only if it still holds white
            // with a second colour of 0. Colours chosen earlier survive switching off and on
            // again.
            if (g_ed.hasThirdKit && g_ed.kits[2].shirt == 0xFFFFFF && g_ed.kits[2].second == 0) {
                Team plain = g_ed;
                // g_ed already has the flag set at this point, so teamKit is given a copy with it
                // cleared, as for a club without a third kit of its own.
                plain.hasThirdKit = false;
                g_ed.kits[2] = teamKit(plain, 2);
            }
            break;
        case CED_NATION: {
            const std::vector<int> nations = editorNations();
            // An empty list would make wrap divide by zero.
            if (nations.empty()) break;
            const int n = (int)nations.size();
            const auto at = std::find(nations.begin(), nations.end(), g_ed.nation);
            const int i = at == nations.end() ? 0 : (int)(at - nations.begin());
            g_ed.nation = nations[wrap(i + d, n)];
            g_ed.culture = NATIONS[g_ed.nation].culture;
            // Region, department and district ids belong to the previous nation, so they are unset
            // and must be picked again. The tier restarts at the new pyramid's deepest, or -1 if
            // it has none.
            g_ed.region = g_ed.department = g_ed.district = -1;
            g_ed.baseTier = pyramidTiers(g_ed.nation) - 1;
            break;
        }
        case CED_DIVISION: {
            // Only the region's and the district's own divisions can be chosen.
            const int p = editorPyrForNation(g_ed.nation);
            if (p < 0) break;
            const Pyramid& pyr = g_basePyramids[p];
            std::vector<int> allowed;
            for (int tier = 0; tier < (int)pyr.tiers.size(); ++tier)
                if (startDivisionAllowed(pyr, g_ed, tier)) allowed.push_back(tier);
            if (allowed.empty()) break;
            const int n = (int)allowed.size();
            const auto at = std::find(allowed.begin(), allowed.end(), g_ed.baseTier);
            // When the current tier is not allowed, the start is chosen so that the step lands on
            // an end of the list. With {3, 5} allowed and tier 4 set, up starts at index 1 and
            // wraps to 3, while down starts at 0 and wraps to 5.
            const int i = at != allowed.end() ? (int)(at - allowed.begin()) : d > 0 ? n - 1 : 0;
            g_ed.baseTier = allowed[wrap(i + d, n)];
            break;
        }
        default: break;
    }
}

int editorPyrForNation(int nation) {
    if (!validNation(nation)) return -1;
    const std::string code = NATIONS[nation].code;
    for (int i = 0; i < (int)g_basePyramids.size(); ++i) {
        const Pyramid& p = g_basePyramids[i];
        // A region of 0 or more marks a regional pyramid, which may share the nation's key, so the
        // test is needed to get the national men's one.
        if (p.region < 0 && !isWomenPyramid(p) && p.key == code) return i;
    }
    return -1;
}

std::vector<int> editorNations() {
    std::vector<int> nations;
    for (const Pyramid& p : g_basePyramids) {
        if (!pyrEditable(p) || isWomenPyramid(p) || p.region >= 0) continue;
        const int n = World::nationIndex(p.key.c_str());
        // Keys that match no nation are dropped, and a nation found twice is listed once.
        if (n < 0 || std::find(nations.begin(), nations.end(), n) != nations.end()) continue;
        nations.push_back(n);
    }
    // Nations with equal sort keys keep their pyramid order, so the list does not shuffle between
    // calls.
    std::stable_sort(nations.begin(), nations.end(),
                     [](int a, int b) { return sortKey(NATIONS[a].name) < sortKey(NATIONS[b].name); });
    return nations;
}

std::string editorNationCode() { return validNation(g_ed.nation) ? NATIONS[g_ed.nation].code : "FRA"; }

std::string editorDistrictLabel() {
    if (g_ed.district < 0) return "(à choisir)";
    return geoDistrictName(editorNationCode(), g_ed.district);
}

// Runs one frame in a fixed order: repair g_ed, settle tab and row, read movement and clicks,
// draw, then act. Because acting comes last, a changed value appears on the next frame.
void screenClubEdit() {
    drawBackground(g_editTeam < 0 ? "Créer un club" : "Modifier un club");
    drawPreview();

    const int tiers = pyramidTiers(g_ed.nation);
    // Repairs a missing or too deep tier to the pyramid's last one before the rows read it.
    if (tiers > 0 && (g_ed.baseTier < 0 || g_ed.baseTier >= tiers)) g_ed.baseTier = tiers - 1;
    // The stadium rows read and step stadiumInfo, so it must be filled before the lines are built.
    if (!g_ed.stadiumInfo.initialised) initStadium(g_ed, 10, -1.0f);

    // Held for the whole frame: the key that ends typing cannot also trigger a row, and typing
    // started by act takes effect on the next frame.
    const bool typing = g_edTyping >= 0;
    if (!typing) {
        for (int t = 0; t < NUM_ETABS; ++t) {
            if (button(12 + 116 * t, 30, 112, 14, ETABS[t], t == edTab, true)) {
                edTab = t;
                // The row must move with the tab. Otherwise the check below would find the old
                // row's tab and switch straight back.
                g_edRow = TABROWS[t][0];
            }
        }
        if (IN.tab || IN.pageDown || IN.pageUp) {
            edTab = wrap(edTab + (IN.pageUp ? -1 : 1), NUM_ETABS);
            g_edRow = TABROWS[edTab][0];
        }
    }
    edTab = wrap(edTab, NUM_ETABS);
    const int holder = clubEditTabOf(g_edRow);
    // The selected row decides the tab, so code that sets g_edRow gets the right tab opened
    // without setting edTab.
    if (holder >= 0 && holder != edTab) edTab = holder;

    std::vector<ClubEditLine> lines = clubEditRows();
    const int n = (int)lines.size();
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (lines[i].row == g_edRow) at = i;
    // Happens when the selected row is not listed, such as the division row for a new club. lines
    // has at least the two action rows, so the first entry exists.
    if (at < 0) {
        at = 0;
        g_edRow = lines[0].row;
    }
    if (!typing && IN.up) at = wrap(at - 1, n);
    if (!typing && IN.down) at = wrap(at + 1, n);
    g_edRow = lines[at].row;

    const int listBottom = rowY(n - 1, CED_CANCEL) + ROW_H;
    bool clickInList = false;
    if (!typing && IN.click && IN.mouseX >= LIST_X && IN.mouseX < LIST_X + LIST_W && IN.mouseY >= LIST_Y &&
        IN.mouseY < listBottom) {
        clickInList = true;
        for (int i = 0; i < n; ++i) {
            const int y = rowY(i, lines[i].row);
            if (IN.mouseY >= y && IN.mouseY < y + ROW_H + 1) at = i;
        }
        g_edRow = lines[at].row;
    }
    const int valueX = valueColumn(lines);
    for (int i = 0; i < n; ++i) drawRow(lines[i], rowY(i, lines[i].row), i == at, valueX);
    if (g_editTeam < 0)
        drawTextPx("Départ obligatoire dans la dernière division du district choisi.", LIST_X, listBottom + 4, 10,
                   C_DIM);

    if (typing) {
        std::string* text = textOf(g_edTyping);
        // g_edTyping can be set outside this file, so a row without text ends the typing instead
        // of dereferencing null.
        if (!text) {
            stopTyping();
            return;
        }
        // Club names are joined with ';' in the competitions file.
        const bool listed = g_edTyping == CED_NAME || g_edTyping == CED_SHORT;
        textEdit(*text, g_edTyping == CED_SHORT ? SHORT_MAX : TEXT_MAX, listed ? LIST_NAME_REFUSED : nullptr);
        drawFooter("Saisissez le texte   Entrée : valider   Échap : terminer");
        if (formTypingEnds()) stopTyping();
        return;
    }

    drawFooter("OK : modifier / valider   Gauche/Droite : changer   Tab : onglet   Retour : annuler");
    const ClubEditLine& line = lines[at];
    bool acted = false;
    if (line.kind == CEK_SELECTOR) {
        // OK and a click step a selector forward like the right key; left takes priority if
        // several arrive together.
        const int d = IN.left ? -1 : IN.right ? 1 : (IN.ok || clickInList) ? 1 : 0;
        if (d != 0) {
            clubEditStep(line.row, d);
            acted = true;
        }
    } else if (IN.ok || clickInList) {
        act(line.row);
        acted = line.kind != CEK_LOCKED;
    }
    // Back is ignored on a frame where a row was acted on or the screen already changed, so leave
    // cannot overwrite the screen that a save or a pick has just set.
    if (IN.back && !acted && g_screen == SCR_CLUB_EDIT) leave();
}
