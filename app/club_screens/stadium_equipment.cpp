// The stadium screen's equipment tab (the eight facilities, each with its
// level and the works that raise it) and works tab (the projects running).
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/stadium_tabs.h"
#include "app/screen_frame.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/manager.h"
#include "club/money.h"
#include "club/works.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// One facility: its works kind, the level byte it raises and the highest
// level offered.
struct Facility {
    const char* label;
    int kind;
    // A pointer to member names the byte without tying it to one stadium, so the same table row
    // serves whichever club's StadiumInfo it is applied to with s.*(f.level).
    uint8_t StadiumInfo::*level;
    // Doubles as the number of cells in the row's gauge, so the big screen, with a maximum of 1,
    // gets a single cell.
    int max;
    const char* description;
};
// Table order is display order. The kind is what gets priced and passed to confirmWorks, so it has
// to raise the same byte that level points at, or finished works would not show in the row's
// gauge.
const Facility FACILITIES[] = {
    {"Buvette", WORKS_BAR, &StadiumInfo::barLevel, MAX_BAR_LEVEL, "Recette par spectateur (boissons, restauration)"},
    {"Boutique", WORKS_SHOP, &StadiumInfo::shopLevel, MAX_SHOP_LEVEL, "Vente de maillots et produits du club"},
    {"Parking", WORKS_PARKING, &StadiumInfo::parkingLevel, MAX_PARKING_LEVEL,
     "Recettes de stationnement, affluence un peu plus forte"},
    {"Éclairage", WORKS_LIGHTING, &StadiumInfo::lightingLevel, MAX_LIGHTING_LEVEL,
     "Matchs en nocturne : meilleure affluence"},
    {"Pelouse", WORKS_TURF, &StadiumInfo::turfKind, MAX_TURF_KIND,
     "0 naturelle, 1 hybride, 2 synthétique : attire du public"},
    {"Écran géant", WORKS_SCREEN, &StadiumInfo::bigScreen, 1, "Animation du stade : affluence"},
    {"Vestiaires", WORKS_DRESSING, &StadiumInfo::dressingRoomLevel, MAX_DRESSING_ROOM_LEVEL,
     "Confort des joueurs et image du club"},
    {"Musée du club", WORKS_MUSEUM, &StadiumInfo::museumLevel, MAX_MUSEUM_LEVEL,
     "Archives, salle des trophées, musée : histoire conservée à tous les niveaux"},
};
// The array takes its size from its rows, so adding or removing one stops the build here. Eight
// rows at a 30 px pitch start at y = 62, and the last covers 272 to 300.
static_assert(std::size(FACILITIES) == 8, "one row per levelled facility");

}  // namespace

// Reads the stadium and never writes to it: a click goes to confirmWorks, and the level shown
// follows StadiumInfo on later frames. club indexes g_world.teams directly, so the caller must
// have checked it, as screenStadium does.
void stadiumEquipmentTab(int club) {
    const StadiumInfo& s = g_world.teams[club].stadiumInfo;
    for (int i = 0; i < (int)std::size(FACILITIES); ++i) {
        const Facility& f = FACILITIES[i];
        const int y = 62 + 30 * i;
        const int level = s.*(f.level);
        DrawRectangle(12, y, 616, 28, STADIUM_ROW);
        drawTextPx(f.label, 18, y + 3, 10, C_HI);
        // Level 2 of 4 lights cells 0 and 1 and leaves two in the background colour. A level above
        // the maximum just fills the gauge, since the loop ends at max.
        for (int k = 0; k < f.max; ++k) DrawRectangle(120 + 12 * k, y + 4, 10, 8, k < level ? C_GOOD : GAUGE_BACK);
        drawTextPx(f.description, 18, y + 15, 10, C_DIM);
        const bool top = level >= f.max;
        const std::string label = top ? std::string("Niveau maximum")
                                      : "Améliorer : " + money(Career::projectCost(club, f.kind, 0, 0));
        // The button stays visible but disabled at the top level. Stand and amount are 0 because a
        // facility belongs to no stand and has no quantity.
        if (button(460, y + 6, 164, 16, label, false, !top)) confirmWorks(f.kind, 0, 0);
    }
    drawFooter("Clic : lancer des travaux   LB/RB : onglet   Retour");
}

void stadiumWorksTab() {
    const std::vector<Project>& projects = g_career.manager.projects;
    if (projects.empty()) drawTextCentered("Aucun chantier en cours", 320, 82, 10, C_DIM, true);
    for (int i = 0; i < (int)projects.size(); ++i) {
        const Project& p = projects[i];
        const int y = 64 + 16 * i;
        DrawRectangle(12, y - 2, 616, 14, STADIUM_ROW);
        std::string name = projectName(p.kind);
        // The range test protects STAND_NAMES from a bad index, and works that do not concern a
        // stand keep their bare name whatever their stand field holds.
        if (worksOnStand(p.kind) && p.stand >= 0 && p.stand < NUM_STANDS) name += std::string(" - ") + STAND_NAMES[p.stand];
        // Works without a quantity carry 0 and get no suffix; an enlargement of 500 places ends in
        // " (+500)".
        if (p.amount != 0) name += fmt(" (+%d)", (int)p.amount);
        drawTextPx(name, 18, y, 10, C_TXT);
        // "mois" has the same form in both numbers, so just the adjective takes the ending: "1
        // mois restant", "3 mois restants".
        drawTextPx(fmt("%d mois restant%s", (int)p.monthsLeft, i18n::plural(p.monthsLeft, "", "s")), 380, y, 10, C_HI);
        // Shows the cost stored in the project and does not price the works again.
        drawTextPx(money(p.cost), 530, y, 10, C_DIM);
    }
    drawFooter("LB/RB : onglet   Retour");
}
