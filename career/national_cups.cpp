// The national cups of the career's pyramids other than France, and the extra
// cups of the competitions editor.
#include "career/national_cups.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "career/career.h"
#include "career/modes/women.h"
#include "career/season_cups.h"
#include "competition/history.h"
#include "competition/season_access.h"
#include "editor/compedit.h"
#include "world/text.h"
#include "world/world.h"

bool isForeignNationalCup(const Competition& comp) {
    for (int32_t index : g_career.foreignCupComps)
        if (seasonCompetition(index) == &comp) return true;
    return false;
}

bool nationalCupExtraTime(const Career& career, const Competition& comp) {
    const std::vector<Competition>& comps = career.season.competitions;
    for (int32_t index : career.foreignCupComps) {
        if (index < 0 || index >= (int)comps.size() || &comps[index] != &comp) continue;
        if (comp.contextId >= 0 && comp.contextId < (int)career.pyramids.size())
            return cupRuleFor(career.pyramids[comp.contextId].key).extraTime != 0;
        return CupRule().extraTime != 0;   // a cup of no pyramid keeps the usual rule
    }
    return career.opts[OPT_CUP_EXTRA_TIME] != 0;
}

namespace {

// Editor cups whose winner qualifies for the national cup of its country.
constexpr int QUALIFIES_FOR_NATIONAL_CUP = 1;
constexpr int NO_TIER = 999;
constexpr int MIN_NATIONAL_CUP_CLUBS = 4;
constexpr int MIN_EDITOR_CUP_CLUBS = 2;

const struct {
    const char* code;
    const char* name;
} NATIONAL_CUP_NAMES[] = {
    {"ENG", "FA Cup"},
    {"ESP", "Copa del Rey"},
    {"ITA", "Coppa Italia"},
    {"GER", "DFB-Pokal"},
    {"POR", "Taça de Portugal"},
    {"NED", "KNVB Beker"},
    {"BEL", "Coupe de Belgique"},
    {"SCO", "Scottish Cup"},
    {"TUR", "Coupe de Turquie"},
    {"AUT", "Coupe d'Autriche"},
    {"SUI", "Coupe de Suisse"},
    {"DEN", "Coupe du Danemark"},
    {"NOR", "Coupe de Norvège"},
    {"SWE", "Coupe de Suède"},
    {"POL", "Coupe de Pologne"},
    {"ROU", "Coupe de Roumanie"},
    {"IRL", "FAI Cup"},
};

bool isFrenchOrYouthKey(const std::string& key) {
    return key == "FRA" || key == "U19" || key == "U17" || key == "U15";
}

bool isSeniorFirstTeam(int32_t t) {
    return g_world.validTeam(t) && g_world.teams[t].parent < 0 && g_world.teams[t].category == CAT_SENIOR;
}

bool contains(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

// A cup name made from the nation's name (the code itself for an unknown
// nation), kept for the program's run.
std::string cupNameFor(const std::string& code) {
    static std::map<std::string, std::string> names;
    const auto found = names.find(code);
    if (found != names.end()) return found->second;
    const int nation = World::nationIndex(code.c_str());
    const std::string country = nation >= 0 ? sanitize(NATIONS[nation].name) : code;
    // Elided before a vowel, and before any accented capital that shares the
    // first byte of "É" and "Î" in UTF-8.
    static const char ELIDED[] = "AEIOU\xC3\x89\xC3\x8E" "aeiou";
    const bool elided = !country.empty() && std::strchr(ELIDED, country[0]) != nullptr;
    return names[code] = (elided ? "Coupe d'" : "Coupe de ") + country;
}

// The cup's name, from the table, the historic names, or made from the
// nation's name.
std::string nationalCupName(const std::string& key) {
    for (const auto& row : NATIONAL_CUP_NAMES)
        if (key == row.code) return row.name;
    if (const char* name = extCupName(key.c_str())) return name;
    return cupNameFor(key);
}

// Tier of the first pool group holding each team, walking the career's
// pyramids, pools and groups in order; NO_TIER for none or a negative tier.
std::map<int32_t, int> firstGroupTiers(const Career& career, const std::vector<int32_t>& teams) {
    std::map<int32_t, int> tiers;
    for (int32_t t : teams) tiers[t] = -1;
    size_t open = tiers.size();
    for (const Pyramid& pyramid : career.pyramids)
        for (const Pool& pool : pyramid.pools)
            for (const std::vector<int32_t>& group : pool.groups)
                for (int32_t t : group) {
                    auto it = tiers.find(t);
                    if (it == tiers.end() || it->second != -1) continue;
                    it->second = pool.tier < 0 ? NO_TIER : pool.tier;
                    if (--open == 0) return tiers;
                }
    for (auto& [team, tier] : tiers)
        if (tier == -1) tier = NO_TIER;
    return tiers;
}

// The last winners of the active editor cups of the nation that send their
// winner to its national cup, in editor order, each once.
std::vector<int32_t> qualifiedEditorWinners(const Career& career, const std::string& key) {
    std::vector<int32_t> winners;
    for (const EditorCupDef& def : g_editorCups) {
        if (!def.active || def.nation != key || def.qualification != QUALIFIES_FOR_NATIONAL_CUP) continue;
        const auto found = career.editorCupWinners.find(def.id);
        if (found == career.editorCupWinners.end() || !g_world.validTeam(found->second)) continue;
        if (!contains(winners, found->second)) winners.push_back(found->second);
    }
    return winners;
}

// The field of a national cup whose rule admits `count` clubs: the editor
// winners among the entrants, then the others by division, strength and index.
std::vector<int32_t> restrictField(const Career& career, const std::vector<int32_t>& entrants,
                                   const std::vector<int32_t>& winners, int count) {
    std::vector<int32_t> field;
    for (int32_t w : winners)
        if (contains(entrants, w)) field.push_back(w);
    std::vector<int32_t> others;
    for (int32_t t : entrants)
        if (!contains(field, t)) others.push_back(t);
    const std::map<int32_t, int> tiers = firstGroupTiers(career, others);
    std::sort(others.begin(), others.end(), [&](int32_t a, int32_t b) {
        const float sa = g_world.teams[a].strength, sb = g_world.teams[b].strength;
        return std::tie(tiers.at(a), sb, a) < std::tie(tiers.at(b), sa, b);
    });
    for (int32_t t : others) {
        if ((int)field.size() >= count) break;
        field.push_back(t);
    }
    return field;
}

// Editor winners outside the field join it: at the end while it has room,
// otherwise in the place of the last entrant that is not such a winner
// (with none left, the field grows by one).
void addMissingWinners(std::vector<int32_t>& field, const std::vector<int32_t>& winners, int count) {
    for (int32_t w : winners) {
        if (contains(field, w)) continue;
        if (count < 2 || (int)field.size() < count) {
            field.push_back(w);
            continue;
        }
        auto last = std::find_if(field.rbegin(), field.rend(), [&](int32_t t) { return !contains(winners, t); });
        if (last == field.rend()) field.push_back(w);
        else *last = w;
    }
}

}  // namespace

void Career::startForeignCups() {
    for (int p = 0; p < (int)pyramids.size(); ++p) {
        const Pyramid& pyramid = pyramids[p];
        if (pyramid.region >= 0 || isFrenchOrYouthKey(pyramid.key) || isWomenPyramid(pyramid)) continue;
        std::vector<int32_t> entrants;
        for (const Pool& pool : pyramid.pools)
            for (int32_t t : pool.teams)
                if (isSeniorFirstTeam(t)) entrants.push_back(t);
        if ((int)entrants.size() < MIN_NATIONAL_CUP_CLUBS) continue;
        const CupRule rule = cupRuleFor(pyramid.key);
        if (!rule.played) continue;

        const int count = rule.finalClubs;
        const std::vector<int32_t> winners = qualifiedEditorWinners(*this, pyramid.key);
        if (count >= 2 && count < (int)entrants.size()) entrants = restrictField(*this, entrants, winners, count);
        addMissingWinners(entrants, winners, count);

        Competition comp;
        comp.name = comp.shortName = nationalCupName(pyramid.key);
        comp.kind = KIND_NATIONAL_CUP;
        comp.contextId = p;
        comp.neutralFinal = rule.neutralFinal != 0;
        simpleCup(comp, entrants, 6.0, 39.0);
        const int index = addComp(season, std::move(comp));
        // Listed first: the first round's ties read the nation's rule through the list.
        foreignCupComps.push_back(index);
        season.competitions[index].cupRound(0, entrants);
    }
}

void Career::startEditorCups() {
    for (const EditorCupDef& def : g_editorCups) {
        if (!def.active) continue;
        const int p = seniorPyramid(def.nation.c_str());
        if (p < 0) continue;
        const Pyramid& pyramid = pyramids[p];

        std::vector<std::pair<int, int32_t>> candidates;   // (pool tier, team)
        std::set<int32_t> seen;
        for (const Pool& pool : pyramid.pools) {
            if (pool.tier < def.topTier || pool.tier > def.bottomTier) continue;
            for (int32_t t : pool.teams) {
                if (!isSeniorFirstTeam(t)) continue;
                const Team& team = g_world.teams[t];
                if (def.scope == 2 && team.district != def.area) continue;
                if (def.scope == 1 && team.region != def.area) continue;
                if (seen.insert(t).second) candidates.push_back({pool.tier, t});
            }
        }
        std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
            const float sa = g_world.teams[a.second].strength, sb = g_world.teams[b.second].strength;
            return std::tie(a.first, sb, a.second) < std::tie(b.first, sa, b.second);
        });
        if (def.finalClubs > 1 && def.finalClubs < (int)candidates.size()) candidates.resize(def.finalClubs);
        if ((int)candidates.size() < MIN_EDITOR_CUP_CLUBS) continue;

        std::vector<int32_t> clubs;
        for (const auto& [tier, t] : candidates) clubs.push_back(t);
        Competition comp;
        comp.name = comp.shortName = def.name;
        comp.kind = KIND_EDITOR_CUP;
        comp.contextId = def.id;
        comp.neutralFinal = def.neutralFinal != 0;
        simpleCup(comp, clubs, 4.5, 36.5);
        const int index = addComp(season, std::move(comp));
        season.competitions[index].cupRound(0, clubs);
        editorCupComps.push_back(index);
    }
}
