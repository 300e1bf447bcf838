// The competition editor's regions and districts of the edited pyramid's
// country: the region list (view 7), a region with its districts (view 8)
// and a district (view 9). Only the templates reach them: a club career
// refuses the way in.
#include <string>
#include <vector>

#include "app/editors/comp_editor.h"
#include "app/editors/comp_editor_views.h"
#include "app/editors/editor_forms.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"

namespace {

// France's built-in areas cannot be deleted.
bool builtinRegion(const std::string& key, int id) { return key == "FRA" && id >= 0 && id < NUM_REGIONS; }
// The count is asked for at each call. Ids from numDistricts() up are not built in, and in other
// countries none are.
bool builtinDistrict(const std::string& key, int id) { return key == "FRA" && id >= 0 && id < numDistricts(); }

// The edited pyramid when the confirmed action runs, null when it is gone.
Pyramid* editedPyramid() {
    // Looked up from the globals when called, because a pointer kept since the question was asked
    // could dangle if the list changed meanwhile.
    std::vector<Pyramid>& pyramids = ceEditedPyramids();
    return g_cePyr >= 0 && g_cePyr < (int)pyramids.size() ? &pyramids[g_cePyr] : nullptr;
}

// After the geography of p's nation changed: pools, mark, file; false when
// the file could not be written.
bool geoChanged(Pyramid& p) {
    // Must come before ceChanged: that call writes the file, which has to receive the pools as
    // they are after the refresh.
    pyrRefreshGeo(p);
    return ceChanged(p);
}

}  // namespace

// A built-in region is accepted without consulting g_regions; other ids must be present under the
// country's key.
bool ceRegionExists(const std::string& key, int id) {
    if (builtinRegion(key, id)) return true;
    // find is used because operator[] would insert an empty entry for a country that has no
    // regions of its own.
    auto it = g_regions.find(key);
    return it != g_regions.end() && it->second.count(id) > 0;
}

// Same two steps as ceRegionExists, against g_districts. It checks the country but not which
// region the district belongs to.
bool ceDistrictExists(const std::string& key, int id) {
    if (builtinDistrict(key, id)) return true;
    auto it = g_districts.find(key);
    return it != g_districts.end() && it->second.count(id) > 0;
}

// Rows 0 to n - 1 open a region, n creates one and n + 1 goes back. The list runs on g_ceLW and
// the region it opens on g_ceLW2.
void ceRegionsView(Pyramid& p) {
    const std::vector<GeoRegionDef> regions = geoRegions(p.key);
    const int n = (int)regions.size();
    ceHeading("Régions de " + p.name);
    const int chosen = listRun(
        g_ceLW, n + 2, 60, 58, 520, 17, 18,
        [&](int i, int x, int y, bool sel) {
            if (i >= n) {
                drawTextPx(i == n ? "+ Créer une région" : "Retour", x + 8, y + 4, 10, sel ? BLACK : C_HI);
                return;
            }
            drawTextInWidth(regions[i].name, x + 8, y + 4, 330, 10, sel ? BLACK : C_TXT);
            const int districts = (int)geoDistricts(p.key, regions[i].id).size();
            drawTextPx(fmt("%d district%s", districts, i18n::plural(districts, "", "s")), x + 350, y + 4, 10,
                       sel ? BLACK : C_DIM);
        },
        true);
    drawFooter("OK : ouvrir / créer   Les régions servent aux divisions et coupes régionales");
    if (chosen >= 0 && chosen < n) {
        g_ceGeoRegion = regions[chosen].id;
        g_ceMode = CE_REGION;
        ceReset(g_ceLW2);
    } else if (chosen == n) {
        const int id = geoAddRegion(p.key, "Nouvelle région");
        // At the limit nothing was added, so the view returns before it touches the selection or
        // the pools.
        if (id < 0) {
            editorToast("Nombre maximal de régions atteint");
            return;
        }
        g_ceGeoRegion = id;
        // The result is ignored on purpose of the flow: the region exists in memory even if the
        // write failed, and ceChanged has already shown the failure, so the new region opens
        // regardless.
        geoChanged(p);
        g_ceMode = CE_REGION;
        ceReset(g_ceLW2);
        ceStartTyping(CE_NAME_REGION, false);
    } else if (chosen == n + 1 || IN.back) {
        g_ceMode = CE_PYRAMID;
        ceReset(g_ceLW2);
    }
}

void ceRegionView(Pyramid& p) {
    const int r = g_ceGeoRegion;
    // Runs before the id is used for names and districts, so an id that no longer names a region
    // of this country sends the view back to the list.
    if (!ceRegionExists(p.key, r)) {
        g_ceMode = CE_REGIONS;
        return;
    }
    const std::string name = geoRegionName(p.key, r);
    const std::vector<GeoDistrictDef> districts = geoDistricts(p.key, r);
    const int n = (int)districts.size();
    ceHeading("Région : " + name);
    // Two fixed rows precede the districts, which shifts them by 2: with 3 districts they are rows
    // 2 to 4, deletion is row 5 and the way back row 6. The tests on chosen below depend on this
    // layout.
    std::vector<std::string> rows = {"Nom de la région : " + name, "+ Ajouter un district"};
    for (const GeoDistrictDef& d : districts) rows.push_back("District : " + d.name);
    rows.push_back("Supprimer cette région");
    rows.push_back("Retour");
    const int chosen = menuRun(g_ceLW2, rows, 60, 430);
    drawFooter("OK : modifier   Les districts peuvent alimenter des divisions/coupes de district");
    if (chosen == 0) {
        ceStartTyping(CE_NAME_REGION, true);
    } else if (chosen == 1) {
        const int id = geoAddDistrict(p.key, r, "Nouveau district");
        if (id < 0) {
            editorToast("Nombre maximal de districts atteint");
            return;
        }
        // Set before the view changes, since ceDistrictView reads it on its first frame and would
        // return here if it named no district.
        g_ceGeoDistrict = id;
        geoChanged(p);
        g_ceMode = CE_DISTRICT;
        ceReset(g_ceLW);
        ceStartTyping(CE_NAME_DISTRICT, false);
    } else if (chosen >= 2 && chosen < n + 2) {
        g_ceGeoDistrict = districts[chosen - 2].id;
        g_ceMode = CE_DISTRICT;
        ceReset(g_ceLW);
    } else if (chosen == n + 2) {
        // A built-in region is refused at once, without asking for a confirmation that could not
        // be honoured.
        if (builtinRegion(p.key, r)) {
            editorToast("Cette région de base ne peut pas être supprimée");
        } else {
            // The action runs later, when the reference p may no longer be valid, so it captures
            // copies of the key and the id.
            const std::string key = p.key;
            askConfirm(
                "Supprimer la région " + name + " ?",
                [key, r] {
                    Pyramid* edited = editedPyramid();
                    // The pyramid is checked again by key, in case g_cePyr names another one by
                    // now. If it does, or if the deletion is refused, the action stops without
                    // refreshing, saving or changing view.
                    if (!edited || edited->key != key || !geoDeleteRegion(key, r)) return;
                    // The message depends on the write, the change of view does not: the region is
                    // gone from memory either way, so its page must close.
                    if (geoChanged(*edited)) editorToast("Région supprimée");
                    g_ceMode = CE_REGIONS;
                    ceReset(g_ceLW);
                },
                "Supprimer", "Annuler", nullptr);
        }
    } else if (chosen == n + 3 || IN.back) {
        g_ceMode = CE_REGIONS;
        // g_ceLW was also used by the district page, so its selection may not belong to the region
        // list and is reset.
        ceReset(g_ceLW);
    }
}

void ceDistrictView(Pyramid& p) {
    const int d = g_ceGeoDistrict;
    // Sends a stale id back to the region page, which makes the same check on its region and can
    // fall back to the list in turn.
    if (!ceDistrictExists(p.key, d)) {
        g_ceMode = CE_REGION;
        return;
    }
    const std::string name = geoDistrictName(p.key, d);
    // The region named is the one the user came through, g_ceGeoRegion, not one looked up from the
    // district.
    ceHeading("District de " + geoRegionName(p.key, g_ceGeoRegion));
    const std::vector<std::string> rows = {"Nom : " + name, "Supprimer ce district", "Retour"};
    const int chosen = menuRun(g_ceLW, rows, 80, 400);
    drawFooter("OK : modifier   Retour");
    if (chosen == 0) {
        ceStartTyping(CE_NAME_DISTRICT, true);
    } else if (chosen == 1) {
        if (builtinDistrict(p.key, d)) {
            editorToast("Ce district de base ne peut pas être supprimé");
        } else {
            // Key and id are captured by value for the same reason as in ceRegionView: p belongs
            // to this frame.
            const std::string key = p.key;
            askConfirm(
                "Supprimer le district " + name + " ?",
                [key, d] {
                    Pyramid* edited = editedPyramid();
                    // The tests run in this order: a pyramid is still selected, it is still the
                    // same country, and then the deletion is tried. The first that fails ends the
                    // action with the page left open.
                    if (!edited || edited->key != key || !geoDeleteDistrict(key, d)) return;
                    if (geoChanged(*edited)) editorToast("District supprimé");
                    g_ceMode = CE_REGION;
                    // The region page keeps its menu state in g_ceLW2. It has one district row
                    // fewer after the deletion, so the old selection would point at a different
                    // row.
                    ceReset(g_ceLW2);
                },
                "Supprimer", "Annuler", nullptr);
        }
    } else if (chosen == 2 || IN.back) {
        g_ceMode = CE_REGION;
        ceReset(g_ceLW2);
    }
}
