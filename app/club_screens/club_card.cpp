// The club card's frame: the header, the tabs and their keys, the squad and
// related-sides pages (see club_card.h).
#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/club_screens/club_card.h"
#include "app/matchday/picker_levels.h"
#include "app/media/media.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "club/contracts.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "world/geography.h"
#include "world/names.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Indexed by page constant, not by tab position: the tabs offered differ from team to team, and
// runTabs looks each label up through its page.
const char* const FICHE_PAGE_LABELS[NUM_FICHE_PAGES] = {"Effectif", "Palmarès", "Réserves / club", "Archives",
                                                        "Calendrier"};

namespace {

constexpr Color TAB_ON{240, 200, 60, 255};
constexpr Color TAB_OFF{44, 72, 124, 255};
constexpr int INFO_X = 148, INFO_Y = 34;
constexpr int SPONSOR_X = 516, SPONSOR_BOTTOM = 68;

bool validRegion(int region) { return region >= 0 && region < NUM_REGIONS; }

std::string stadiumText(const Team& t) {
    std::string s = t.stadium.empty() ? "-" : t.stadium;
    const StadiumInfo& st = t.stadiumInfo;
    if (st.initialised) {
        int places = 0;
        // VIP seats are counted on top of a stand's capacity, so a stand of 5000 with 200 VIP
        // seats adds 5200 places.
        for (const StandInfo& stand : st.stands) places += stand.capacity + stand.vipSeats;
        s += "  (" + groupedCount(places) + " places)";
    }
    if (st.namingIncome >= 1) s += "  - " + std::string(st.namingName);
    return s;
}

std::string districtText(int district) {
    std::string s = districtFullName(district) + " - Ligue ";
    const int region = districtRegion(district);
    if (validRegion(region)) s += sanitize(REGIONS[region].name);
    return s;
}

std::string presidentText(int team) {
    return presidentName(team) + fmt(" (%d ans, né à ", presidentAge(team)) + presidentPlace(team) + ")";
}

// The kits box with one running figure per kit.
void drawKitsBox(const Team& t, float anim) {
    DrawRectangle(10, 32, 128, 92, Color{10, 18, 36, 200});
    // Six animation frames a second: 1.5 s gives frame 9. The figures add different offsets to it
    // so that they do not run in step.
    const int frame = (int)(anim * 6);
    if (t.hasThirdKit) {
        const int xs[3] = {32, 74, 116};
        const int skins[3] = {2, 1, 3}, hairs[3] = {1, 2, 0}, frames[3] = {frame, frame + 2, frame + 1};
        const char* const labels[3] = {"Dom.", "Ext.", "3e"};
        for (int k = 0; k < 3; ++k) {
            drawPlayerSprite(xs[k], 100, t.kits[k], skins[k], hairs[k], 0, frames[k], 0, false, 0, 4);
            drawTextCentered(labels[k], xs[k], 108, 10, C_DIM, false);
        }
        return;
    }
    drawPlayerSprite(42, 100, t.kits[0], 2, 1, 0, frame, 0, false, 0, 5);
    drawPlayerSprite(104, 100, t.kits[1], 1, 2, 0, frame + 2, 0, false, 0, 5);
    drawTextCentered("Domicile", 42, 108, 10, C_DIM, false);
    drawTextCentered("Extérieur", 104, 108, 10, C_DIM, false);
}

// The shirt sponsor's panel: its logo, or its name when it has none usable.
void drawSponsorPanel(const Team& t) {
    DrawRectangle(SPONSOR_X, 32, 114, 36, Color{235, 235, 240, 255});
    const Texture2D* logo = sponsorLogo(t.shirtSponsor);
    // The size tests also protect the two divisions below from a zero width or height.
    if (logo && logo->id != 0 && logo->width > 0 && logo->height > 0) {
        // The smaller ratio keeps the logo's proportions inside 106 x 24. A 212 x 24 logo gets
        // min(0.5, 1) = 0.5, so it is drawn 106 x 12 and lowered by 6 to stay centred.
        const float scale = std::min(106.0f / logo->width, 24.0f / logo->height);
        const float w = logo->width * scale, h = logo->height * scale;
        DrawTexturePro(*logo, Rectangle{0, 0, (float)logo->width, (float)logo->height},
                       Rectangle{520 + (106 - w) / 2, 34 + (24 - h) / 2, w, h}, Vector2{0, 0}, 0, WHITE);
    } else {
        drawTextInWidthCentered(t.shirtSponsor, 573, 40, 106, 10, BLACK);
    }
    drawTextCentered("Sponsor maillot", 573, 58, 10, Color{80, 80, 90, 255}, false);
}

// The information rows and the rating bar; the tab row's top.
int drawInfoRows(const Team& t, const std::vector<FicheRow>& rows) {
    const bool sponsor = !t.shirtSponsor.empty();
    int y = INFO_Y;
    // Rows stand at y 34, 46, 58 and so on. With a sponsor the first three start above 68 and get
    // 516 - 8 - 240 = 268 pixels; the following ones get 530 - 148 = 382.
    for (const FicheRow& r : rows) {
        // Beside the sponsor's panel a value stops short of it.
        const int width = sponsor && y < SPONSOR_BOTTOM ? SPONSOR_X - 8 - (INFO_X + 92) : 530 - INFO_X;
        drawTextPx(r.label, INFO_X, y, 10, C_DIM);
        drawTextInWidth(r.value, INFO_X + 92, y, width, 10, r.colour);
        y += 12;
    }
    // Clamped so that the bar stays within its 150 pixels. A strength of 60 fills 90 of them in
    // the middle colour.
    const float strength = std::clamp(t.strength, 0.0f, 100.0f);
    const Color fill = strength >= 75 ? C_GOOD : strength >= 50 ? C_HI : C_BAD;
    DrawRectangle(INFO_X + 92, y, 150, 5, Color{0, 0, 0, 120});
    DrawRectangle(INFO_X + 92, y, (int)(strength * 150 / 100), 5, fill);
    return ficheTabY((int)rows.size());
}

// The tabs of the offered pages and their keys; the position of the page
// shown among them.
void runTabs(const std::vector<int>& pages, int tabY) {
    int at = (int)(std::find(pages.begin(), pages.end(), g_fichePage) - pages.begin());
    // The page kept from another card may not be offered here, such as the archive on a national
    // side. The first page then replaces it; fichePages returns at least three, so pages[0]
    // exists.
    if (at == (int)pages.size()) {
        g_fichePage = pages[0];
        at = 0;
    }
    for (int i = 0; i < (int)pages.size(); ++i) {
        const int x = 12 + 110 * i;
        const bool current = pages[i] == g_fichePage;
        DrawRectangle(x, tabY, 106, 13, current ? TAB_ON : TAB_OFF);
        drawTextCentered(FICHE_PAGE_LABELS[pages[i]], x + 53, tabY + 2, 10, current ? BLACK : C_TXT, false);
        // The right and bottom edges are excluded, and the 4 pixels between two tabs belong to
        // neither.
        if (IN.click && IN.mouseX >= x && IN.mouseX < x + 106 && IN.mouseY >= tabY && IN.mouseY < tabY + 13) {
            g_fichePage = pages[i];
            // The squad and related pages share this one list state, so it starts afresh on a
            // change of page; a selection made in one list would otherwise point into the other.
            g_ficheLW = ListW{};
        }
    }
    const int n = (int)pages.size();
    if (IN.left) {
        // Adding n - 1 rather than subtracting 1 keeps the remainder from going negative: from tab
        // 0 of 5 it gives 4, the last tab.
        g_fichePage = pages[(at + n - 1) % n];
        g_ficheLW = ListW{};
    }
    if (IN.right) {
        g_fichePage = pages[(at + 1) % n];
        g_ficheLW = ListW{};
    }
}

// The squad page; true when a row opened the player card.
bool drawSquadPage(int team, int tabY) {
    const Team& t = g_world.teams[team];
    // With the tabs at y 130 this gives 196 / 12 = 16 lines. The column heads take one, so the
    // list gets 15 and ends at y 338, level with the related page's list.
    const int top = tabY + 16, rows = (326 - tabY) / 12;
    drawTextPx("N°  Poste  Joueur", 16, top, 10, C_DIM);
    const char* const HEAD[6] = {"VIT", "TIR", "PAS", "TAC", "GAR", "NOTE"};
    for (int k = 0; k < 6; ++k) drawTextPx(HEAD[k], 330 + 44 * k, top, 10, C_DIM);
    const int chosen = listRun(
        g_ficheLW, (int)t.squad.size(), 12, tabY + 28, 616, rows - 1, 12,
        [&](int i, int x, int y, bool selected) {
            const Player& p = t.squad[i];
            const Color ink = selected ? BLACK : C_TXT;
            drawTextPx(fmt("%2d  %s", (int)p.number, uiPosName(p.pos)), x + 4, y + 1, 10, ink);
            drawTextInWidth(p.name, x + 56, y + 1, 220, 10, ink);
            // The country code appears only for a player whose nation differs from the team's. The
            // range is tested first because the nation indexes NATIONS.
            if (p.nation >= 0 && p.nation < NUM_NATIONS && p.nation != t.nation)
                drawTextPx(NATIONS[p.nation].code, x + 282, y + 1, 10, selected ? BLACK : C_DIM);
            // Same order as HEAD, with the overall rating drawn separately as the sixth column;
            // reordering one means reordering the other.
            const int values[5] = {p.pace, p.shooting, p.passing, p.tackling, p.goalkeeping};
            for (int k = 0; k < 5; ++k) drawTextPx(fmt("%d", values[k]), x + 318 + 44 * k, y + 1, 10, ink);
            drawTextPx(fmt("%d", p.overall()), x + 538, y + 1, 10, selected ? BLACK : C_HI);
        },
        true);
    if (chosen < 0 || chosen >= (int)t.squad.size()) return false;
    openPlayer(team, chosen, SCR_FICHE);
    // Reports whether the screen really changed, since the caller gives up its footer and keys for
    // this frame on true.
    return g_screen == SCR_PLAYER;
}

// The sides of the same club; true when a row opened another card.
bool drawRelatedPage(int team, int tabY) {
    const int top = tabY + 16, rows = (326 - tabY) / 12;
    if (g_ficheRelated.empty())
        drawTextPx(g_world.teams[team].kind == 1 ? "Ce club n'a pas d'équipe réserve engagée." : "-", 16,
                   tabY + 20, 10, C_DIM);
    const int chosen = listRun(
        g_ficheLW, (int)g_ficheRelated.size(), 12, top, 616, rows, 12,
        [&](int i, int x, int y, bool selected) {
            const auto& [side, label] = g_ficheRelated[i];
            // An invalid side leaves its line blank instead of being dropped, so line i still
            // matches entry i of g_ficheRelated.
            if (!g_world.validTeam(side)) return;
            drawKitIcon(g_world.teams[side].kits[0], x + 3, y + 1, 1);
            drawTextInWidth(g_world.teams[side].name, x + 16, y + 1, 200, 10, selected ? BLACK : C_TXT);
            drawTextPx(label, x + 220, y + 1, 10, selected ? BLACK : C_DIM);
            drawTextInWidth(divisionOf(side), x + 350, y + 1, 240, 10, selected ? BLACK : C_TXT);
        },
        true);
    if (chosen < 0 || chosen >= (int)g_ficheRelated.size()) return false;
    // The index is copied out before the new card opens, so the comparison afterwards does not
    // depend on the list's contents. The new card receives this one's back target, so going back
    // leaves the chain of cards at once.
    const int side = g_ficheRelated[chosen].first;
    openFiche(side, g_ficheBack);
    return g_ficheTeam == side;
}

}  // namespace

std::vector<FicheRow> ficheInfoRows(int team) {
    std::vector<FicheRow> rows;
    if (!g_world.validTeam(team)) return rows;
    const Team& t = g_world.teams[team];
    const bool club = t.kind == 1;
    // Empty values add no row, so the number of rows varies from team to team, and the tabs'
    // height with it.
    auto add = [&rows](const char* label, const std::string& value, Color colour) {
        if (!value.empty()) rows.push_back({label, value, colour});
    };
    add("Nom court", t.shortName, C_TXT);
    add("Stade", stadiumText(t), C_TXT);
    if (club) {
        add("Statut", statusName(t.status), C_TXT);
        // The town is left out when it reads the same as its department, as with a Paris in Paris,
        // because the department has its own row below.
        const bool townIsDept = t.department >= 0 && t.department < NUM_DEPTS &&
                                sanitize(t.town.c_str()) == sanitize(DEPTS[t.department].name);
        if (!townIsDept) add("Ville", t.town, C_TXT);
        if (districtFullName(t.district) != "") add("District", districtText(t.district), C_TXT);
        add("Département", deptName(t.department), C_TXT);
        if (validRegion(t.region)) add("Ligue / région", sanitize(REGIONS[t.region].name), C_TXT);
        // The nation number serves here as an index into the world's teams, whose entry supplies
        // the country's name; hence the test against both the teams and NUM_NATIONS.
        if (g_world.validTeam(t.nation) && t.nation < NUM_NATIONS) add(i18n::label("card.row.country", "Pays"), g_world.teams[t.nation].name, C_TXT);
        // The division text is the open card's global, not worked out from the argument, so the
        // rows are right only for the team the card was opened on.
        add("Division", g_ficheDiv, C_HI);
        if (t.founded > 0) add("Fondé en", fmt("%d", t.founded), C_TXT);
        if (t.parent < 0) add(t.presFemale ? "Présidente" : "Président", presidentText(team), C_TXT);
        if (t.customClub) add("Origine", "Club créé avec l'éditeur", C_GOOD);
        else if (t.editedClub) add("Origine", "Club modifié avec l'éditeur", C_GOOD);
    } else {
        const int confed = t.nation >= 0 && t.nation < NUM_NATIONS ? NATIONS[t.nation].confed : -1;
        add("Confédération", confed >= 0 && confed < 6 ? CONF_NAMES[confed] : "-", C_TXT);
        add("Statut", g_ficheDiv, C_TXT);
    }
    // The cast drops the fraction: 74.9 reads 74.
    add("Note", fmt("%d / 100", (int)t.strength), C_HI);
    return rows;
}

// The rating bar lies at 34 + 12 * rows, and the tabs 10 below its top. The floor of 130 keeps
// them under the kits box, which ends at 124: 7 rows would give 128 and get 130, 8 rows give 140.
int ficheTabY(int rows) { return std::max(130, INFO_Y + 12 * rows + 10); }

// The order of the list is the order of the tabs, and its first entry is the fallback page of
// runTabs.
std::vector<int> fichePages(int team) {
    if (!g_careerActive) return {FICHE_SQUAD, FICHE_HONOURS, FICHE_RELATED};
    const bool club = g_world.validTeam(team) && g_world.teams[team].kind == 1;
    if (club && g_career.mode == MODE_CLUB)
        return {FICHE_SQUAD, FICHE_HONOURS, FICHE_RELATED, FICHE_ARCHIVE, FICHE_CALENDAR};
    return {FICHE_SQUAD, FICHE_HONOURS, FICHE_RELATED, FICHE_CALENDAR};
}

void screenFiche(float dt) {
    static float anim = 0;
    if (!g_world.validTeam(g_ficheTeam)) {
        g_screen = g_ficheBack;
        return;
    }
    const int team = g_ficheTeam;
    // Precedes the drawing because the squad page reads t.squad directly.
    g_world.ensureSquad(team);
    const Team& t = g_world.teams[team];
    anim += dt;
    drawBackground(t.name);
    if (!t.shirtSponsor.empty()) drawSponsorPanel(t);
    drawKitsBox(t, anim);
    const int tabY = drawInfoRows(t, ficheInfoRows(team));
    // Runs before the page is drawn, so a click or key shows the new page's content in this same
    // frame.
    runTabs(fichePages(team), tabY);

    bool left = false;
    switch (g_fichePage) {
        case FICHE_SQUAD: left = drawSquadPage(team, tabY); break;
        case FICHE_HONOURS: drawFicheHonours(team, tabY); break;
        case FICHE_RELATED: left = drawRelatedPage(team, tabY); break;
        case FICHE_ARCHIVE: drawClubArchive(team, tabY); break;
        case FICHE_CALENDAR: left = drawFicheCalendar(team, tabY); break;
        default: break;
    }
    // A page that opened a player, another card or a fixture has already set where to go. Reading
    // the keys after that could let the back key overwrite it.
    if (left) return;

    const bool club = t.kind == 1;
    drawFooter(club ? "G/D : onglet   Tab : modifier le club (éditeur)   Retour" : "G/D : onglet   Retour");
    if (club && IN.tab) openClubEditor(team, false, SCR_FICHE);
    else if (IN.back) g_screen = g_ficheBack;
}
