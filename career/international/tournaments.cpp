// The senior national-team tournament careers (types 0 to 6): the start with
// its qualifying competitions or a direct final tournament, and the final
// tournament with its draw.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/international/tournament_internal.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace tournament {

int hostsTakingPlaces(int type, int conf) {
    int count = 0;
    for (size_t i = type == WORLD_CUP ? 1 : 0; i < g_intl.hosts.size(); ++i) count += confOf(g_intl.hosts[i]) == conf;
    return count;
}

}  // namespace tournament

using namespace tournament;

namespace {

// Five double matchdays: two in the spring after the season starts, three in
// the following autumn (the World Cup's and the Euro's European qualifiers).
const std::vector<double> QUALIFYING_DATES = {33, 34, 40, 41, 57, 58, 61, 62, 66, 67};

// World Cup draw: attempts per pot, and the attempt from which the
// confederation rule is dropped.
constexpr int DRAW_ATTEMPTS = 3000;
constexpr int DRAW_RULE_ATTEMPTS = 2500;

float strengthOf(int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].strength : 0.0f; }

// A confederation's eligible nations that do not host the final tournament.
std::vector<int32_t> entrants(int conf) {
    std::vector<int32_t> nations = nationsOfConf(conf);
    std::erase_if(nations, [](int32_t n) { return listed(g_intl.hosts, n); });
    return nations;
}

void startQualifiers(Career& career) {
    Season& season = career.season;
    const int type = career.intlType;
    const bool bigFormat = career.intlFormat != 0;
    switch (type) {
    case WORLD_CUP: {
        const int europeGroups = bigFormat ? 12 : std::max(5, wcSlots(CONF_UEFA)) - 4;
        makeGroupCompT(season, "Qualifications UEFA", potGroups(entrants(CONF_UEFA), europeGroups, -1),
                       QUALIFYING_DATES, 101);
        makeGroupComp(season, "Qualifications CONMEBOL", potGroups(entrants(CONF_CONMEBOL), 1, -1), 2, 1, 50, 103);
        makeGroupComp(season, "Qualifications CONCACAF - 1er tour", potGroups(entrants(CONF_CONCACAF), 6, -1), 2, 1,
                      22, 104);
        makeGroupComp(season, "Qualifications CAF - 1er tour", potGroups(entrants(CONF_CAF), 10, -1), 2, 1, 24, 106);
        makeGroupComp(season, "Qualifications AFC - 2e tour", potGroups(entrants(CONF_AFC), 8, -1), 2, 1, 22, 108);
        makeGroupComp(season, "Qualifications OFC", potGroups(entrants(CONF_OFC), 2, -1), 1, 30, 36, 111);
        break;
    }
    case EURO: {
        // A co-hosted 24-team Euro makes its hosts play the qualifiers.
        std::vector<int32_t> europe =
            bigFormat && g_intl.hosts.size() >= 2 ? nationsOfConf(CONF_UEFA) : entrants(CONF_UEFA);
        makeGroupCompT(season, "Qualifications Euro", potGroups(std::move(europe), bigFormat ? 12 : 10, -1),
                       QUALIFYING_DATES, 114);
        break;
    }
    case AFRICA_CUP:
        makeGroupComp(season, "Qualifications CAN", potGroups(entrants(CONF_CAF), 12, -1), 2, 1, 40, 116);
        break;
    case ASIAN_CUP:
        makeGroupComp(season, "Qualifications Coupe d'Asie", potGroups(entrants(CONF_AFC), 9, -1), 2, 1, 40, 117);
        break;
    case GOLD_CUP:
        makeGroupComp(season, "Qualifications Gold Cup", potGroups(entrants(CONF_CONCACAF), 7, -1), 2, 1, 40, 118);
        break;
    case OCEANIA_CUP: {
        // The strongest qualify at once; the four weakest play a preliminary round.
        std::vector<int32_t> oceania = entrants(CONF_OFC);
        sortByRating(oceania);
        const size_t direct = oceania.size() >= 5 ? oceania.size() - 4 : 0;
        g_intl.qualified.assign(oceania.begin(), oceania.begin() + direct);
        std::vector<int32_t> weakest(oceania.begin() + direct, oceania.end());
        makeGroupComp(season, "Tour préliminaire OFC", potGroups(std::move(weakest), 1, -1), 1, 1, 5, 119);
        break;
    }
    default: break;
    }
}

// Without qualifiers: each confederation's places go to its strongest
// nations with some chance, then the controlled nations are sure to play.
void directFinalists(Career& career) {
    struct Quota {
        int conf, places;
    };
    const int type = career.intlType;
    const bool bigFormat = career.intlFormat != 0;
    std::vector<Quota> quotas;
    switch (type) {
    case WORLD_CUP:
        quotas = bigFormat ? std::vector<Quota>{{0, 16}, {1, 6}, {2, 6}, {3, 10}, {4, 9}, {5, 1}}
                           : std::vector<Quota>{{0, 13}, {1, 5}, {2, 4}, {3, 5}, {4, 4}, {5, 0}};
        break;
    case EURO: quotas = {{CONF_UEFA, bigFormat ? 24 : 16}}; break;
    case AFRICA_CUP: quotas = {{CONF_CAF, 24}}; break;
    case ASIAN_CUP: quotas = {{CONF_AFC, 24}}; break;
    case GOLD_CUP: quotas = {{CONF_CONCACAF, 16}}; break;
    case OCEANIA_CUP: quotas = {{CONF_OFC, 8}}; break;
    default: break;
    }
    for (const Quota& quota : quotas) {
        std::vector<std::pair<float, int32_t>> scored;
        for (int32_t n : entrants(quota.conf)) scored.push_back({strengthOf(n) + 10.0f * g_rng.uniform() - 5.0f, n});
        std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second > b.second;
        });
        const int places = quota.places - hostsTakingPlaces(type, quota.conf);
        for (int i = 0; i < places && i < (int)scored.size(); ++i) g_intl.qualified.push_back(scored[i].second);
    }
    for (int32_t nation : career.season.controlledTeams) {
        if (listed(g_intl.qualified, nation) || listed(g_intl.hosts, nation)) continue;
        if (!g_intl.qualified.empty()) g_intl.qualified.pop_back();
        g_intl.qualified.insert(g_intl.qualified.begin(), nation);
    }
}

}  // namespace

void Career::newInternational(int type, bool qualifiers, const std::vector<int>& controlled, int finalYear,
                              const std::vector<int>& hosts, int option) {
    if (type >= 7) {
        youthNewIntl(*this, type, qualifiers, controlled, finalYear, hosts);
        return;
    }
    if (type < 0) return;

    mode = MODE_NATIONAL;
    resetV7();
    intlType = type;
    intlQualifiers = qualifiers;
    intlFormat = option;
    season = Season();
    season.controlledTeams.assign(controlled.begin(), controlled.end());
    season.spare = MODE_NATIONAL;
    season.competitions.reserve(300);
    seasonSummaries.clear();
    intlFinalComp = -1;
    // A coach's campaigns pass the nations-league record on; any other
    // tournament career starts without one.
    if (!coachMode) {
        nlLevels.clear();
        nlYear = -1;
    }

    g_intl = IntlState();
    // A host that names no nation (a code the world lacks, a bad choice) is dropped.
    std::vector<int32_t> chosen = hosts.empty() ? defaultHosts(type) : std::vector<int32_t>(hosts.begin(), hosts.end());
    std::erase_if(chosen, [](int32_t n) { return n < 0 || n >= NUM_NATIONS; });
    g_intl.hosts = chosen;
    intlHosts = std::move(chosen);
    g_intl.finalTeams = intlFinalCount(type, option);

    year = finalYear >= 1 ? finalYear : intlYear(type);
    season.year = year - 1 - (qualifiers ? 1 : 0);

    if (type == COPA_AMERICA) {
        // South America and six CONCACAF guests, with or without qualifiers.
        g_intl.qualified = nationsOfConf(CONF_CONMEBOL);
        std::vector<int32_t> guests = nationsOfConf(CONF_CONCACAF);
        sortByRating(guests);
        g_intl.qualified.insert(g_intl.qualified.end(), guests.begin(),
                                guests.begin() + std::min<size_t>(6, guests.size()));
        createFinals(*this);
        return;
    }
    if (!qualifiers) {
        directFinalists(*this);
        createFinals(*this);
        return;
    }
    if (type == WORLD_CUP || type == EURO) nlSetup(*this, season.year);
    startQualifiers(*this);
}

namespace {

int32_t confCount(const std::vector<int32_t>& group, int conf) {
    return (int32_t)std::count_if(group.begin(), group.end(), [conf](int32_t t) { return confOf(t) == conf; });
}

// The World Cup draw: the hosts head the first groups; then pot by pot (the
// next teams by strength, as many as the groups one short at that level) at
// most one team of a confederation per group, two for Europe, while
// attempts allow.
std::vector<std::vector<int32_t>> worldCupGroups(const std::vector<int32_t>& finalists, int groupCount) {
    std::vector<std::vector<int32_t>> groups(groupCount);
    std::vector<int32_t> rest = finalists;
    for (int i = 0; i < groupCount && i < (int)g_intl.hosts.size(); ++i) {
        groups[i].push_back(g_intl.hosts[i]);
        std::erase(rest, g_intl.hosts[i]);
    }
    sortByRating(rest);

    size_t next = 0;
    for (size_t level = 0; next < rest.size() && level <= finalists.size(); ++level) {
        std::vector<int> open;
        for (int g = 0; g < groupCount; ++g)
            if (groups[g].size() == level) open.push_back(g);
        const size_t take = std::min(open.size(), rest.size() - next);
        std::vector<int32_t> pot(rest.begin() + next, rest.begin() + next + take);
        next += take;

        bool drawn = false;
        for (int attempt = 0; attempt < DRAW_ATTEMPTS && !drawn; ++attempt) {
            std::vector<std::vector<int32_t>> trial = groups;
            g_rng.shuffle(pot);
            std::vector<char> free(open.size(), 1);
            drawn = true;
            for (int32_t team : pot) {
                const int conf = confOf(team);
                std::vector<int> candidates;
                for (size_t k = 0; k < open.size(); ++k) {
                    if (!free[k]) continue;
                    if (attempt <= DRAW_RULE_ATTEMPTS && confCount(trial[open[k]], conf) >= (conf == CONF_UEFA ? 2 : 1))
                        continue;
                    candidates.push_back((int)k);
                }
                if (candidates.empty()) {
                    drawn = false;
                    break;
                }
                const int k = candidates[g_rng.next() % candidates.size()];
                trial[open[k]].push_back(team);
                free[k] = 0;
            }
            if (drawn) groups = std::move(trial);
        }
        if (!drawn)
            for (size_t k = 0; k < pot.size(); ++k) groups[open[k]].push_back(pot[k]);
    }
    return groups;
}

}  // namespace

void createFinals(Career& career) {
    const int type = career.intlType;
    if (type < 0 || type >= NUM_INTL_TYPES) return;
    const std::vector<int32_t>& hosts = g_intl.hosts;
    const int count = std::max(g_intl.finalTeams, 0);

    // The hosts (in a co-hosted Euro only those that qualified), then the qualified.
    const bool coHostedEuro = type == EURO && count == 24 && hosts.size() >= 2 && career.intlQualifiers;
    std::vector<int32_t> finalists;
    for (int32_t host : hosts)
        if (!listed(finalists, host) && (!coHostedEuro || listed(g_intl.qualified, host))) finalists.push_back(host);
    for (int32_t team : g_intl.qualified)
        if (!listed(finalists, team)) finalists.push_back(team);

    // Places still free go to the strongest nations of the tournament's confederation.
    static constexpr int POOL_CONF[] = {-1, CONF_UEFA, CONF_CAF, -1, CONF_AFC, CONF_CONCACAF, CONF_OFC};
    const int poolConf = type < (int)std::size(POOL_CONF) ? POOL_CONF[type] : -1;
    std::vector<int32_t> pool = nationsOfConf(poolConf);
    sortByRating(pool);
    for (int32_t nation : pool) {
        if ((int)finalists.size() >= count) break;
        if (!listed(finalists, nation)) finalists.push_back(nation);
    }
    if ((int)finalists.size() > count) finalists.resize(count);

    const int groupCount = std::max(count / 4, 1);
    const int32_t hostTeam = !finalists.empty() && listed(hosts, finalists[0]) ? finalists[0] : -1;
    std::vector<std::vector<int32_t>> groups;
    if (type == WORLD_CUP) {
        groups = worldCupGroups(finalists, groupCount);
    } else {
        groups = potGroups(finalists, groupCount, hostTeam);
        // The further hosts head the next groups.
        for (int i = 1; i < (int)hosts.size() && i < groupCount; ++i) {
            if (!listed(finalists, hosts[i]) || groups[i].empty()) continue;
            for (auto& group : groups) {
                auto at = std::find(group.begin(), group.end(), hosts[i]);
                if (at == group.end()) continue;
                std::swap(*at, groups[i][0]);
                break;
            }
        }
    }

    Season& season = career.season;
    double d0 = (career.year - season.year - 1) * 52.0 + 45.0;
    if (d0 <= season.date + 3) d0 = season.date + 3;

    Competition c;
    c.name = fmt("%s %d", INTL_NAMES[type], career.year);
    c.shortName = INTL_NAMES[type];
    c.format = FMT_TOURNAMENT;
    c.meetings = 1;
    c.tieBreak = type == WORLD_CUP ? 5 : 3;
    c.pointsWin = 3;
    c.pointsDraw = 1;
    c.pointsLoss = 0;
    c.kind = KIND_FINAL_TOURNAMENT;
    c.groupQualifiers = 2;
    c.bestThirds = count == 24 ? 4 : count == 48 ? 8 : 0;
    c.thirdPlaceMatch = type == WORLD_CUP || type == AFRICA_CUP || type == COPA_AMERICA;
    c.hostTeam = hostTeam;
    c.addGroupStage(groups, 1, {d0, d0 + 2, d0 + 4}, "Phase de groupes");
    for (int round = 1; round <= 6; ++round) c.stageDates.push_back(d0 + 4 + 2 * round);
    career.intlFinalComp = addCompPublic(season, std::move(c));
}
