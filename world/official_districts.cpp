// Placeholders in this file (replaced when the official amateur club table is built in):
// - officialTeamDistricts(): gives an empty map until the official club table exists;
//   it then maps the sanitized name of every row naming a district to
//   districtIndex(sanitize(row district)).
#include "world/geography.h"

std::map<std::string, int> officialTeamDistricts() { return {}; }
