/*
 * Maps sanitized official club names to district indices, skipping rows without a district; the
 * last duplicate wins.
 */
#include "world/france_tables.h"
#include "world/geography.h"
#include "world/text.h"

std::map<std::string, int> officialTeamDistricts() {
    std::map<std::string, int> districts;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627)
        if (row.district[0]) districts[sanitize(row.name)] = districtIndex(sanitize(row.district));
    return districts;
}
