// Names of the regions and districts of a nation's pyramid, as pool labels and
// the editors show them.
//
// Placeholders in this file (the competition editor's custom geography arrives
// with the editors):
// - geoRegionName / geoDistrictName know only France's built-in regions and
//   districts; the editor's custom regions and districts, and its renames of
//   French ones, are not consulted yet.
#pragma once

#include <string>

// Name of region `id` of the nation whose pyramid key is `nationKey`; when no
// region has that id: "Sans région" for a negative id, else "Région %d" (id + 1).
std::string geoRegionName(const std::string& nationKey, int id);
// The same for districts: "Sans district" or "District %d" (id + 1).
std::string geoDistrictName(const std::string& nationKey, int id);
