// What the units of the legends mode share, and what its tests reach.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "career/modes/legends.h"
#include "career/modes/legends_tables.h"

// The edition's row of LEGENDS; null for an index outside 0..22.
const LegendDef* legendRow(int edition);
constexpr int LEGENDS_2026 = 22;   // the one edition with the world's own teams and dates
constexpr int LAST_HISTORIC = 21;  // 2022, the last edition with historic teams and days
constexpr int LEGENDS_FORMAT_BASE = 10;   // a legends career's customDef.format: this + its edition

// The groups of a participants text ("ARG:80;CHI:66/..."): entries without a
// code are skipped, a group whose entries were all skipped is kept.
std::vector<std::vector<LTeam>> parseLegendGroups(const std::string& participants);
// Short code of a historic name ("Yougoslavie" -> "YUG"); empty for another name.
std::string histShort(const std::string& history);

// Makes one historic team of an edition's year and appends it to the world;
// returns its index. Its squad is generated, then the matching row of
// `squads` (if any) puts its listed players in. `sharesCode` tells that
// another participant of the edition has the same nation code, so that only
// its historic name finds its row.
int makeLegendTeam(int year, const LTeam& team, std::span<const LegendSquadDef> squads, bool sharesCode);
// The 2026 field: the national teams of the groups' codes when all 48 are
// nations of the world; otherwise the hosts (USA, MEX, CAN) and the strongest
// eligible nations, up to 48.
std::vector<int32_t> legendNations2026(const std::vector<std::vector<LTeam>>& groups);
