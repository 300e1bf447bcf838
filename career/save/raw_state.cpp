// The raw save's career state section: the mode and the user's club, the
// season's special competitions, European places and country coefficients,
// last season's holders, the national-team tournament, the custom
// competition, the player-id counter and the club manager's finances.
#include "career/career.h"
#include "career/international/intl.h"
#include "career/save/raw_sections.h"
#include "world/world.h"

namespace {

constexpr uint32_t MAX_COUNTRIES = 200;
constexpr uint32_t MAX_MAP_ENTRIES = 1000;

void writeMap(Writer& w, const std::map<std::string, int32_t>& map) {
    w.pod((uint32_t)map.size());
    for (const auto& [key, value] : map) {
        w.str(key);
        w.pod(value);
    }
}

// A repeated key keeps its last value.
bool readMap(Reader& r, std::map<std::string, int32_t>& map) {
    uint32_t n = 0;
    if (!readWordCount(r, n, MAX_MAP_ENTRIES, 2)) return false;
    map.clear();
    for (uint32_t i = 0; i < n && r.ok; ++i) {
        std::string key;
        int32_t value = -1;
        r.str(key);
        r.pod(value);
        if (r.ok) map[key] = value;
    }
    return r.ok;
}

void writeManager(Writer& w, const ManagerState& m) {
    for (int64_t v : {m.cash, m.seasonIncome, m.seasonSpending, m.seasonTransferBalance}) w.pod(v);
    for (int32_t v : {m.objectiveKind, m.objectiveRank, m.presidentConfidence, m.monthsProcessed, m.sacked}) w.pod(v);
    w.vpod(m.transfers);
    w.pod(m.budget);
    w.pod(m.managerMode);
    w.pod(m.sponsorIncome);
    w.vpod(m.staff);
    w.vpod(m.controlledReserves);
    w.pod(m.noSacking);
    w.pod(m.chosenStatus);
    w.pod(m.statusChoiceOpen);
    w.vpod(m.projects);
    for (int64_t v : {m.gateIncome, m.shopIncome, m.stadiumCosts}) w.pod(v);
}

void readManager(Reader& r, ManagerState& m) {
    for (int64_t* v : {&m.cash, &m.seasonIncome, &m.seasonSpending, &m.seasonTransferBalance}) r.pod(*v);
    for (int32_t* v : {&m.objectiveKind, &m.objectiveRank, &m.presidentConfidence, &m.monthsProcessed, &m.sacked})
        r.pod(*v);
    r.vpod(m.transfers);
    r.pod(m.budget);
    r.pod(m.managerMode);
    r.pod(m.sponsorIncome);
    r.vpod(m.staff);
    r.vpod(m.controlledReserves);
    r.pod(m.noSacking);
    r.pod(m.chosenStatus);
    r.pod(m.statusChoiceOpen);
    r.vpod(m.projects);
    for (int64_t* v : {&m.gateIncome, &m.shopIncome, &m.stadiumCosts}) r.pod(*v);
}

void writeIntl(Writer& w) {
    for (const auto* list : {&g_intl.qualified, &g_intl.southAmericaPlayoff, &g_intl.asiaPlayoff,
                             &g_intl.concacafPlayoff, &g_intl.oceaniaPlayoff, &g_intl.hosts})
        w.vpod(*list);
    w.pod(g_intl.finalTeams);
}

void readIntl(Reader& r) {
    for (auto* list : {&g_intl.qualified, &g_intl.southAmericaPlayoff, &g_intl.asiaPlayoff, &g_intl.concacafPlayoff,
                       &g_intl.oceaniaPlayoff, &g_intl.hosts})
        r.vpod(*list);
    r.pod(g_intl.finalTeams);
}

}  // namespace

namespace rawsave {

void writeState(Writer& w, const Career& c) {
    w.pod(c.mode);
    w.pod(c.userTeam);
    w.pod(c.year);
    w.pod(c.cdfComp);
    w.pod(c.cdfNationalComp);
    for (const auto* list : {&c.cdfRegionalComps, &c.foreignCupComps, &c.regionalCupComps, &c.districtCupComps,
                             &c.womenComps})
        w.vpod(*list);
    for (int32_t v : {c.uclComp, c.uelComp, c.ueclComp, c.euroSuperCupComp}) w.pod(v);
    for (int i = 0; i < 6; ++i) w.vpod(c.euroSpots.lists[i]);
    w.pod((uint32_t)c.uefaCountries.size());
    for (const UefaCountry& country : c.uefaCountries) {
        w.str(country.code);
        for (float f : country.seasons) w.pod(f);
        w.pod(country.current);
        w.pod(country.currentSpare);
    }
    w.vstr(c.seasonSummaries);
    w.vpod(c.pendingClubs);
    w.pod(c.uclHolder);
    w.pod(c.uelHolder);
    writeMap(w, c.champions);
    writeMap(w, c.cupWinners);
    writeMap(w, c.runnersUp);
    w.pod(c.intlType);
    writeFlag(w, c.intlQualifiers);
    w.vpod(c.intlHosts);
    w.vpod(c.spareList);
    w.pod(c.intlFinalComp);
    w.pod(c.spareInt);
    writeIntl(w);
    w.str(c.customDef.name);
    w.pod(c.customDef.format);
    w.pod(c.customDef.legs);
    w.vpod(c.customDef.teams);
    w.pod(c.customDef.groups);
    w.pod(g_world.nextPlayerId);
    w.pod(c.cdfHolder);
    writeManager(w, c.manager);
    w.pod(c.leagueCupComp);
}

bool readState(Reader& r, Career& c, int32_t& nextPlayerId) {
    r.pod(c.mode);
    r.pod(c.userTeam);
    r.pod(c.year);
    r.pod(c.cdfComp);
    r.pod(c.cdfNationalComp);
    for (auto* list : {&c.cdfRegionalComps, &c.foreignCupComps, &c.regionalCupComps, &c.districtCupComps,
                       &c.womenComps})
        r.vpod(*list);
    for (int32_t* v : {&c.uclComp, &c.uelComp, &c.ueclComp, &c.euroSuperCupComp}) r.pod(*v);
    for (int i = 0; i < 6; ++i) r.vpod(c.euroSpots.lists[i]);
    uint32_t countries = 0;
    if (!readWordCount(r, countries, MAX_COUNTRIES, 8)) return false;
    c.uefaCountries.resize(countries);
    for (UefaCountry& country : c.uefaCountries) {
        r.str(country.code);
        for (float& f : country.seasons) r.pod(f);
        r.pod(country.current);
        r.pod(country.currentSpare);
    }
    r.vstr(c.seasonSummaries);
    r.vpod(c.pendingClubs);
    r.pod(c.uclHolder);
    r.pod(c.uelHolder);
    if (!readMap(r, c.champions) || !readMap(r, c.cupWinners) || !readMap(r, c.runnersUp)) return false;
    r.pod(c.intlType);
    readFlag(r, c.intlQualifiers);
    r.vpod(c.intlHosts);
    r.vpod(c.spareList);
    r.pod(c.intlFinalComp);
    r.pod(c.spareInt);
    readIntl(r);
    r.str(c.customDef.name);
    r.pod(c.customDef.format);
    r.pod(c.customDef.legs);
    r.vpod(c.customDef.teams);
    r.pod(c.customDef.groups);
    r.pod(nextPlayerId);
    r.pod(c.cdfHolder);
    readManager(r, c.manager);
    r.pod(c.leagueCupComp);
    return r.ok;
}

}  // namespace rawsave
