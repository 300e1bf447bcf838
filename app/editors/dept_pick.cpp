// Screen 23, the region or district of the club being edited (see
// club_editor.h). A French district also gives the club its region, a
// department and, when its town lies elsewhere, a town of the district.
#include <string>
#include <vector>

#include "app/editors/club_editor.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "editor/geo_names.h"
#include "platform/localization.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/geography.h"
#include "world/text.h"

namespace {

constexpr int LIST_X = 40, LIST_Y = 42, LIST_W = 560, LIST_ROWS = 20, ROW_H = 15;

// A town of the district's departments that the district rules place in it;
// its department through `dept`; "" when none.
std::string townOfDistrict(int district, int& dept) {
    for (int d : districtDepts(district)) {
        const std::string towns = DEPTS[d].towns;
        size_t start = 0;
        // Entries are separated by ';' and the town is the part before '|'. For "A|x;B" the loop
        // reads "A|x", then "B"; the last end is the string's size, so start passes it and the
        // loop stops. Empty entries are skipped.
        while (start <= towns.size()) {
            size_t end = towns.find(';', start);
            if (end == std::string::npos) end = towns.size();
            const std::string entry = towns.substr(start, end - start);
            const std::string town = sanitize(entry.substr(0, entry.find('|')).c_str());
            // A department can belong to several districts, so being listed in it is not enough:
            // the town counts only if districtFor() places it in this very district.
            if (!town.empty() && districtFor(d, town, "") == district) {
                dept = d;
                return town;
            }
            start = end + 1;
        }
    }
    return {};
}

// The district survives only if it is one of the new region's; the department is cleared in either
// case.
void chooseRegion(const std::string& code, const GeoRegionDef& region) {
    g_ed.region = region.id;
    bool kept = false;
    for (const GeoDistrictDef& d : geoDistricts(code, region.id))
        if (d.id == g_ed.district) kept = true;
    if (!kept) g_ed.district = -1;
    g_ed.department = -1;
}

void chooseDistrict(const std::string& code, const GeoDistrictDef& district) {
    g_ed.district = district.id;
    g_ed.region = district.region;
    g_ed.department = -1;
    // Outside France, or for an id beyond the numDistricts() table, only the district and its own
    // region are set, and the department stays -1. The range check also protects the lookups by id
    // that follow.
    if (code != "FRA" || district.id < 0 || district.id >= numDistricts()) return;
    g_ed.region = districtRegion(district.id);
    const std::vector<int>& depts = districtDepts(district.id);
    // A fallback for when no town is found: the district's first department, or -1 if it has none.
    g_ed.department = depts.empty() ? -1 : depts[0];
    int dept = g_ed.department;
    const std::string town = townOfDistrict(district.id, dept);
    // The department follows the town found, which may lie in the second or a later department of
    // the district, so that the two agree.
    if (!town.empty()) g_ed.department = dept;
    // The club's own town stays if districtFor() puts it in this district, tested with the
    // department just chosen. Otherwise it is replaced, by an empty name when no town was found.
    if (g_ed.town.empty() || districtFor(g_ed.department, g_ed.town, "") != district.id) g_ed.town = town;
}

}  // namespace

void screenDeptPick() {
    const std::string code = editorNationCode();
    const Color dim = C_DIM;
    // 1 picks a region, any other value a district. Both lists share g_deptLW, and both go back to
    // the club editor, whether a row is chosen or not.
    if (g_geoPickKind == 1) {
        drawBackground("Région du club");
        const std::vector<GeoRegionDef> regions = geoRegions(code);
        const int n = (int)regions.size();
        const int chosen = listRun(
            g_deptLW, n, LIST_X, LIST_Y, LIST_W, LIST_ROWS, ROW_H,
            [&](int i, int x, int y, bool sel) {
                drawTextInWidth(regions[i].name, x + 6, y + 2, 330, 10, sel ? BLACK : C_TXT);
                const int count = (int)geoDistricts(code, regions[i].id).size();
                drawTextPx(fmt("%d district%s", count, i18n::plural(count, "", "s")), x + 350, y + 2, 10, sel ? BLACK : dim);
            },
            true);
        if (n == 0)
            drawTextCentered("Aucune région. Créez-en dans Éditeurs > Compétitions > Régions et districts.", 320, 84, 10,
                             dim, false);
        drawFooter("OK : choisir la région   Retour");
        // Back is tested first, so when it comes with a choice the club is left unchanged.
        if (IN.back) {
            g_screen = SCR_CLUB_EDIT;
        } else if (chosen >= 0 && chosen < n) {
            chooseRegion(code, regions[chosen]);
            g_screen = SCR_CLUB_EDIT;
        }
        return;
    }
    drawBackground("District du club");
    // Only the districts geoDistricts() gives for the club's present region are offered, so the
    // region chosen before decides what this list holds.
    const std::vector<GeoDistrictDef> districts = geoDistricts(code, g_ed.region);
    const int n = (int)districts.size();
    const int chosen = listRun(
        g_deptLW, n, LIST_X, LIST_Y, LIST_W, LIST_ROWS, ROW_H,
        [&](int i, int x, int y, bool sel) {
            drawTextInWidth(districts[i].name, x + 6, y + 2, 330, 10, sel ? BLACK : C_TXT);
            drawTextInWidth(geoRegionName(code, districts[i].region), x + 350, y + 2, 230, 10, sel ? BLACK : dim);
        },
        true);
    if (n == 0)
        drawTextCentered("Aucun district pour cette région. Vous pouvez en créer dans l'éditeur de compétitions.", 320,
                         84, 10, dim, false);
    drawFooter("OK : choisir le district   Retour");
    if (IN.back) {
        g_screen = SCR_CLUB_EDIT;
    } else if (chosen >= 0 && chosen < n) {
        chooseDistrict(code, districts[chosen]);
        g_screen = SCR_CLUB_EDIT;
    }
}
