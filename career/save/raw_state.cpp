// The raw save's career state section: the mode and the user's club, the
// season's special competitions, European places and country coefficients,
// last season's holders, the national-team tournament, the custom
// competition, the player-id counter and the club manager's finances.
#include "career/career.h"
#include "career/international/intl.h"
#include "career/save/raw_sections.h"
#include "world/world.h"

namespace {

// Saves and restores the career's main state as one fixed sequence of values, readState taking
// them in the order writeState puts them. No version is passed in, so the layout doesn't vary with
// it. Part of the data lives outside Career: the national-team tournament is taken from the global
// g_intl and put back there, while the world's player-id counter is handed to the caller. A
// refused count or map ends the reading at once; other failures stay in r.ok and are returned
// later.
constexpr uint32_t MAX_COUNTRIES = 200;
constexpr uint32_t MAX_MAP_ENTRIES = 1000;

// A std::map is walked in rising key order, so equal maps are written in the same order however
// they were filled.
void writeMap(Writer& w, const std::map<std::string, int32_t>& map) {
    w.u32((uint32_t)map.size());
    for (const auto& [key, value] : map) {
        w.str(key);
        w.i32(value);
    }
}

// A repeated key keeps its last value.
bool readMap(Reader& r, std::map<std::string, int32_t>& map) {
    uint32_t n = 0;
    // An entry counts as at least 2 bytes, as it has a key and a value: with 1000 bytes left, 501
    // entries are refused, and the map keeps its former content.
    if (!readWordCount(r, n, MAX_MAP_ENTRIES, 2)) return false;
    map.clear();
    for (uint32_t i = 0; i < n && r.ok; ++i) {
        std::string key;
        int32_t value = -1;
        r.str(key);
        r.i32(value);
        // An entry whose reading failed is dropped rather than stored with an unfinished key or
        // the initial -1.
        if (r.ok) map[key] = value;
    }
    return r.ok;
}

// Holds only part of ManagerState: tvRights, sponsorSeasons and dncgWageCap, for example, go with
// the sections that saveV14, saveV15 and saveV17 write.
void writeManager(Writer& w, const ManagerState& m) {
    for (int64_t v : {m.cash, m.seasonIncome, m.seasonSpending, m.seasonTransferBalance}) w.i64(v);
    for (int32_t v : {m.objectiveKind, m.objectiveRank, m.presidentConfidence, m.monthsProcessed, m.sacked}) w.i32(v);
    w.vpod(m.transfers);
    w.i64(m.budget);
    w.u8(m.managerMode);
    w.i64(m.sponsorIncome);
    w.vpod(m.staff);
    w.vpod(m.controlledReserves);
    w.u8(m.noSacking);
    w.i32(m.chosenStatus);
    w.u8(m.statusChoiceOpen);
    w.vpod(m.projects);
    for (int64_t v : {m.gateIncome, m.shopIncome, m.stadiumCosts}) w.i64(v);
}

void readManager(Reader& r, ManagerState& m) {
    for (int64_t* v : {&m.cash, &m.seasonIncome, &m.seasonSpending, &m.seasonTransferBalance}) r.i64(*v);
    for (int32_t* v : {&m.objectiveKind, &m.objectiveRank, &m.presidentConfidence, &m.monthsProcessed, &m.sacked})
        r.i32(*v);
    r.vpod(m.transfers);
    r.i64(m.budget);
    // This byte, noSacking and statusChoiceOpen are kept as stored here, not brought to 0 or 1 as
    // readFlag would do.
    r.u8(m.managerMode);
    r.i64(m.sponsorIncome);
    r.vpod(m.staff);
    r.vpod(m.controlledReserves);
    r.u8(m.noSacking);
    r.i32(m.chosenStatus);
    r.u8(m.statusChoiceOpen);
    r.vpod(m.projects);
    for (int64_t* v : {&m.gateIncome, &m.shopIncome, &m.stadiumCosts}) r.i64(*v);
}

void writeIntl(Writer& w) {
    for (const auto* list : {&g_intl.qualified, &g_intl.southAmericaPlayoff, &g_intl.asiaPlayoff,
                             &g_intl.concacafPlayoff, &g_intl.oceaniaPlayoff, &g_intl.hosts})
        w.vpod(*list);
    w.i32(g_intl.finalTeams);
}

void readIntl(Reader& r) {
    for (auto* list : {&g_intl.qualified, &g_intl.southAmericaPlayoff, &g_intl.asiaPlayoff, &g_intl.concacafPlayoff,
                       &g_intl.oceaniaPlayoff, &g_intl.hosts})
        r.vpod(*list);
    r.i32(g_intl.finalTeams);
}

}  // namespace

namespace rawsave {

void writeState(Writer& w, const Career& c) {
    w.i32(c.mode);
    w.i32(c.userTeam);
    w.i32(c.year);
    w.i32(c.cdfComp);
    w.i32(c.cdfNationalComp);
    for (const auto* list : {&c.cdfRegionalComps, &c.foreignCupComps, &c.regionalCupComps, &c.districtCupComps,
                             &c.womenComps})
        w.vpod(*list);
    for (int32_t v : {c.uclComp, c.uelComp, c.ueclComp, c.euroSuperCupComp}) w.i32(v);
    // No count is stored for the six lists, nor for a country's seasons below: both lengths are
    // part of the format, and changing either would shift all that follows.
    for (int i = 0; i < 6; ++i) w.vpod(c.euroSpots.lists[i]);
    w.u32((uint32_t)c.uefaCountries.size());
    for (const UefaCountry& country : c.uefaCountries) {
        w.str(country.code);
        for (float f : country.seasons) w.f32(f);
        w.f32(country.current);
        w.i32(country.currentSpare);
    }
    w.vstr(c.seasonSummaries);
    w.vpod(c.pendingClubs);
    w.i32(c.uclHolder);
    w.i32(c.uelHolder);
    writeMap(w, c.champions);
    writeMap(w, c.cupWinners);
    writeMap(w, c.runnersUp);
    w.i32(c.intlType);
    writeFlag(w, c.intlQualifiers);
    w.vpod(c.intlHosts);
    w.vpod(c.spareList);
    w.i32(c.intlFinalComp);
    w.i32(c.spareInt);
    writeIntl(w);
    w.str(c.customDef.name);
    w.i32(c.customDef.format);
    w.i32(c.customDef.legs);
    w.vpod(c.customDef.teams);
    w.i32(c.customDef.groups);
    w.i32(g_world.nextPlayerId);
    w.i32(c.cdfHolder);
    writeManager(w, c.manager);
    w.i32(c.leagueCupComp);
}

bool readState(Reader& r, Career& c, int32_t& nextPlayerId) {
    r.i32(c.mode);
    r.i32(c.userTeam);
    r.i32(c.year);
    r.i32(c.cdfComp);
    r.i32(c.cdfNationalComp);
    for (auto* list : {&c.cdfRegionalComps, &c.foreignCupComps, &c.regionalCupComps, &c.districtCupComps,
                       &c.womenComps})
        r.vpod(*list);
    for (int32_t* v : {&c.uclComp, &c.uelComp, &c.ueclComp, &c.euroSuperCupComp}) r.i32(*v);
    for (int i = 0; i < 6; ++i) r.vpod(c.euroSpots.lists[i]);
    uint32_t countries = 0;
    if (!readWordCount(r, countries, MAX_COUNTRIES, 8)) return false;
    c.uefaCountries.resize(countries);
    for (UefaCountry& country : c.uefaCountries) {
        r.str(country.code);
        for (float& f : country.seasons) r.f32(f);
        r.f32(country.current);
        r.i32(country.currentSpare);
    }
    r.vstr(c.seasonSummaries);
    r.vpod(c.pendingClubs);
    r.i32(c.uclHolder);
    r.i32(c.uelHolder);
    // The chain keeps the file's order and stops at the first map that fails. As readMap returns
    // r.ok, a failure in an earlier member also ends the reading here at the latest.
    if (!readMap(r, c.champions) || !readMap(r, c.cupWinners) || !readMap(r, c.runnersUp)) return false;
    r.i32(c.intlType);
    readFlag(r, c.intlQualifiers);
    r.vpod(c.intlHosts);
    r.vpod(c.spareList);
    r.i32(c.intlFinalComp);
    r.i32(c.spareInt);
    // Goes straight into g_intl, so a load that fails further on has already changed it, whereas
    // the player-id counter below leaves g_world untouched.
    readIntl(r);
    r.str(c.customDef.name);
    r.i32(c.customDef.format);
    r.i32(c.customDef.legs);
    r.vpod(c.customDef.teams);
    r.i32(c.customDef.groups);
    r.i32(nextPlayerId);
    r.i32(c.cdfHolder);
    readManager(r, c.manager);
    r.i32(c.leagueCupComp);
    return r.ok;
}

}  // namespace rawsave
