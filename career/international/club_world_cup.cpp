#include "career/international/club_world_cup.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/confed_cups.h"
#include "career/international/euro_internal.h"
#include "career/international/euro_places.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

const CwcExtraClub CWC_EXTRA_CLUBS[NUM_CWC_EXTRA_CLUBS] = {
    {"Al Ahly SC", "Al Ahly", "EGY", 67, 0xC8102E, 0x000000, 0xFFFFFF, 0xC8102E, 0, "Le Caire"},
    {"Pyramids FC", "Pyramids", "EGY", 64, 0x1B2A5B, 0x000000, 0x1B2A5B, 0x1B2A5B, 0, "Le Caire"},
    {"Zamalek SC", "Zamalek", "EGY", 62, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0, "Gizeh"},
    {"Mamelodi Sundowns", "Sundowns", "RSA", 65, 0xFFD700, 0x000000, 0x006B3F, 0xFFD700, 0, "Pretoria"},
    {"Orlando Pirates", "Pirates", "RSA", 61, 0x111111, 0x000000, 0x111111, 0x111111, 0, "Johannesburg"},
    {"Wydad AC", "Wydad", "MAR", 63, 0xD01020, 0x000000, 0xD01020, 0xD01020, 0, "Casablanca"},
    {"Raja Casablanca", "Raja", "MAR", 62, 0x00843D, 0x000000, 0xFFFFFF, 0x00843D, 0, "Casablanca"},
    {"RS Berkane", "Berkane", "MAR", 62, 0xF47920, 0x000000, 0x111111, 0xF47920, 0, "Berkane"},
    {"Espérance de Tunis", "Espérance", "TUN", 63, 0xD01020, 0xF4C300, 0x111111, 0xD01020, 1, "Tunis"},
    {"TP Mazembe", "Mazembe", "COD", 60, 0x111111, 0xFFFFFF, 0x111111, 0x111111, 1, "Lubumbashi"},
    {"Club América", "América", "MEX", 68, 0xFFE000, 0x000000, 0x0B1F4B, 0xFFE000, 0, "Mexico"},
    {"CF Monterrey", "Monterrey", "MEX", 67, 0x0B1F4B, 0xFFFFFF, 0x0B1F4B, 0x0B1F4B, 1, "Monterrey"},
    {"Tigres UANL", "Tigres", "MEX", 67, 0xF7B500, 0x000000, 0x0033A0, 0xF7B500, 0, "Monterrey"},
    {"Cruz Azul", "Cruz Azul", "MEX", 66, 0x0047AB, 0x000000, 0x0047AB, 0x0047AB, 0, "Mexico"},
    {"CF Pachuca", "Pachuca", "MEX", 64, 0x0B2A6B, 0xFFFFFF, 0x0B2A6B, 0x0B2A6B, 1, "Pachuca"},
    {"Auckland City FC", "Auckland", "NZL", 50, 0x0B2A6B, 0x000000, 0x0B2A6B, 0x0B2A6B, 0, "Auckland"},
    {"Urawa Red Diamonds", "Urawa", "JPN", 63, 0xD01020, 0x000000, 0xFFFFFF, 0x111111, 0, "Saitama"},
    {"Kashima Antlers", "Kashima", "JPN", 63, 0x8B0A1E, 0x000000, 0x8B0A1E, 0x8B0A1E, 0, "Kashima"},
    {"Vissel Kobe", "Kobe", "JPN", 63, 0x7A0019, 0x000000, 0x7A0019, 0x7A0019, 0, "Kobe"},
    {"Al Sadd SC", "Al Sadd", "QAT", 63, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0, "Doha"},
    {"Al-Duhail SC", "Al-Duhail", "QAT", 61, 0x7A0019, 0x000000, 0x7A0019, 0x7A0019, 0, "Doha"},
};
static_assert(std::size(CWC_EXTRA_CLUBS) == NUM_CWC_EXTRA_CLUBS);

const char* const CWC_HOSTS[NUM_CWC_HOSTS] = {"BRA", "ESP", "MAR", "KSA", "USA", "JPN", "MEX", "QAT"};
static_assert(std::size(CWC_HOSTS) == NUM_CWC_HOSTS);

namespace {

constexpr int CWC_CLUBS = 32;
constexpr int CWC_GROUPS = 8;
constexpr int EUROPE = 0;                  // confederation codes of NATIONS
constexpr int EUROPEAN_PLACES = 12;
constexpr int NATION_CAP = 2;              // clubs of one nation through the capped steps
constexpr int HONOUR_CHAMPIONS_CUP = 5;    // honours log kind of the first European cup
constexpr int DRAW_STEPS = 300000;
constexpr int HOST_DRAWS = 8;

// The other confederations and their places, in the order they are filled.
struct ConfPlaces {
    int confederation, places;
};
constexpr ConfPlaces OTHER_PLACES[] = {{1, 6}, {4, 4}, {3, 4}, {2, 4}, {5, 1}};

// "Stade de " and the town, as French writes it: "Stade du Caire", "Stade
// d'Auckland", "Stade des Lilas", "Stade de la Plata".
std::string stadiumOfTown(const std::string& town) {
    auto starts = [&](const char* prefix) { return town.rfind(prefix, 0) == 0; };
    if (starts("Le ")) return "Stade du " + town.substr(3);
    if (starts("Les ")) return "Stade des " + town.substr(4);
    if (starts("La ")) return "Stade de la " + town.substr(3);
    if (starts("L'")) return "Stade de l'" + town.substr(2);
    static const char* const VOWELS[] = {"A", "E", "I", "O", "U", "a", "e", "i", "o", "u", "É", "È", "Ê", "Î", "Ô", "Â"};
    for (const char* vowel : VOWELS)
        if (starts(vowel)) return "Stade d'" + town;
    return "Stade de " + town;
}

// The identifier of an added club: h = h * 131 + byte over its name, from 0.
uint32_t extraClubId(const std::string& name) {
    uint32_t h = 0;
    for (unsigned char byte : name) h = h * 131u + byte;
    return h;
}

// The clubs of CWC_EXTRA_CLUBS the world lacks, appended to it (outside every
// pyramid, so among its nation's clubs without one).
void addMissingClubs() {
    // The rows' names the world's clubs already carry (views of the table's
    // own texts: the team list may move as clubs are appended).
    std::set<std::string_view> rows, found;
    for (const CwcExtraClub& row : CWC_EXTRA_CLUBS) rows.insert(row.name);
    for (const Team& t : g_world.teams) {
        if (t.kind != 1) continue;
        const auto row = rows.find(t.name);
        if (row != rows.end()) found.insert(*row);
    }
    for (const CwcExtraClub& row : CWC_EXTRA_CLUBS) {
        const int nation = World::nationIndex(row.nation);
        if (nation < 0 || found.count(row.name)) continue;
        Team t;
        t.name = row.name;
        t.shortName = row.shortName;
        t.kind = 1;
        t.nation = nation;
        t.strength = (float)row.strength;
        t.kits[0] = Kit{(int32_t)row.shirt, (int32_t)row.second, (int32_t)row.third, (int32_t)row.patternColour,
                        row.pattern};
        const int32_t away = row.shirt == 0xFFFFFF ? 0x111111 : 0xFFFFFF;
        t.kits[1].shirt = t.kits[1].shorts = t.kits[1].socks = away;
        t.culture = NATIONS[nation].culture;
        t.status = 0;
        t.stadium = stadiumOfTown(row.town);
        t.town = row.town;
        t.id = extraClubId(t.name);
        g_world.teams.push_back(std::move(t));
        g_world.countryClubs[row.nation].push_back((int32_t)g_world.teams.size() - 1);
    }
}

int confederationOf(int32_t team) {
    const int nation = g_world.teams[team].nation;
    return nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].confed : -1;
}

// The world's senior first-team clubs by confederation, each list in team
// order: gathered in one pass, as the steps below read only them.
struct ConfClubs {
    std::vector<int32_t> byConf[6];

    ConfClubs() {
        for (int t = 0; t < (int)g_world.teams.size(); ++t) {
            const Team& team = g_world.teams[t];
            const int conf = confederationOf(t);
            if (team.kind == 1 && team.parent < 0 && team.category == CAT_SENIOR && conf >= 0 && conf < 6)
                byConf[conf].push_back(t);
        }
    }
};

// The qualified clubs in order of qualification, and how many of each nation.
struct Qualified {
    std::vector<int32_t> clubs;
    std::map<int, int> perNation;

    // A club goes in unless it is none, in already, a reserve side or no
    // club; with the cap, unless two of its nation are in.
    bool qualify(int32_t team, bool capLifted) {
        if (!g_world.validTeam(team) || std::find(clubs.begin(), clubs.end(), team) != clubs.end()) return false;
        const Team& t = g_world.teams[team];
        if (t.parent >= 0 || t.kind != 1) return false;
        if (!capLifted && perNation[t.nation] >= NATION_CAP) return false;
        clubs.push_back(team);
        ++perNation[t.nation];
        return true;
    }
    bool full() const { return (int)clubs.size() >= CWC_CLUBS; }
};

float latestFourSeasons(const Team& t) {
    return t.coeffPoints[1] + t.coeffPoints[2] + t.coeffPoints[3] + t.coeffPoints[4];
}

// Europe's clubs with coefficient points in the last four seasons, the most
// first (lower index first on equal sums).
std::vector<int32_t> europeanRanking(const ConfClubs& world) {
    std::vector<std::pair<float, int32_t>> ranked;
    for (int32_t t : world.byConf[EUROPE]) {
        const float sum = latestFourSeasons(g_world.teams[t]);
        if (sum > 0) ranked.push_back({-sum, t});
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<int32_t> order;
    for (const auto& [sum, t] : ranked) order.push_back(t);
    return order;
}

// The confederation's clubs (custom clubs aside) by strength plus a chance
// of 3 either way drawn on g_rng in team order.
std::vector<int32_t> confederationRanking(const ConfClubs& world, int conf) {
    std::vector<std::pair<float, int32_t>> ranked;
    for (int32_t t : world.byConf[conf]) {
        const Team& team = g_world.teams[t];
        if (!team.customClub) ranked.push_back({team.strength + 6 * g_rng.uniform() - 3, t});
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return std::tie(b.first, a.second) < std::tie(a.first, b.second); });
    std::vector<int32_t> order;
    for (const auto& [value, t] : ranked) order.push_back(t);
    return order;
}

void qualifyEurope(const Career& career, int worldCupYear, const std::vector<int32_t>& ranking, Qualified& q) {
    int european = 0;
    for (const HonourRec& h : career.honours)
        if (h.kind == HONOUR_CHAMPIONS_CUP && h.year >= worldCupYear - 3 && h.year <= worldCupYear)
            european += q.qualify(h.winner, true);
    if (const Competition* c1 = seasonComp(career, career.uclComp)) european += q.qualify(c1->winner, true);
    for (int32_t t : ranking) {
        if (european >= EUROPEAN_PLACES) break;
        european += q.qualify(t, false);
    }
}

void qualifyOthers(const Career& career, const ConfClubs& world, Qualified& q) {
    for (const ConfPlaces& conf : OTHER_PLACES) {
        const std::vector<int32_t> ranking = confederationRanking(world, conf.confederation);
        int taken = q.qualify(continentalWinner(career, conf.confederation), true);
        for (int32_t t : ranking) {
            if (taken >= conf.places) break;
            taken += q.qualify(t, false);
        }
    }
}

// The host nation drawn for the year (the same in every career); -1 none.
int drawHost(int worldCupYear) {
    Rng local((uint64_t)worldCupYear * 7717u);
    for (int draw = 0; draw < HOST_DRAWS; ++draw) {
        const int nation = World::nationIndex(CWC_HOSTS[local.next() % NUM_CWC_HOSTS]);
        if (nation >= 0) return nation;
    }
    return -1;
}

// The host's place: its strongest senior club that can still go in.
void qualifyHost(const ConfClubs& world, int host, Qualified& q) {
    if (host < 0) return;
    std::vector<int32_t> clubs;
    for (int32_t t : world.byConf[NATIONS[host].confed])
        if (g_world.teams[t].nation == host) clubs.push_back(t);
    sortByRating(clubs);
    for (int32_t t : clubs)
        if (q.qualify(t, true)) return;
}

// The group draw: slot s takes a club of pot s / 8 into group s % 8; from the
// second pot on no group takes two clubs of one nation, nor two of one
// confederation outside Europe, nor three European clubs. A bounded search.
struct GroupDraw {
    const std::vector<int32_t>& clubs;     // by strength; pot p is positions 8p..8p+7
    std::array<int, CWC_CLUBS> slot{};     // position of the club in each slot
    std::array<char, CWC_CLUBS> used{};
    int steps = 0;

    bool fits(int32_t team, int s) const {
        const int conf = confederationOf(team);
        int europeans = conf == EUROPE ? 1 : 0;
        for (int other = s % CWC_GROUPS; other < s; other += CWC_GROUPS) {
            const int32_t mate = clubs[slot[other]];
            if (g_world.teams[mate].nation == g_world.teams[team].nation) return false;
            if (confederationOf(mate) != conf) continue;
            if (conf != EUROPE || ++europeans > 2) return false;
        }
        return true;
    }
    bool search(int s) {
        if (s == CWC_CLUBS) return true;
        if (steps >= DRAW_STEPS) return false;
        ++steps;
        const int pot = s / CWC_GROUPS;
        std::vector<int> candidates;
        for (int i = pot * CWC_GROUPS; i < (pot + 1) * CWC_GROUPS; ++i)
            if (!used[i]) candidates.push_back(i);
        g_rng.shuffle(candidates);
        for (int i : candidates) {
            if (pot > 0 && !fits(clubs[i], s)) continue;
            slot[s] = i;
            used[i] = 1;
            if (search(s + 1)) return true;
            used[i] = 0;
        }
        return false;
    }
};

std::vector<std::vector<int32_t>> drawWorldCupGroups(const std::vector<int32_t>& byStrength) {
    GroupDraw draw{byStrength};
    const bool drawn = draw.search(0);
    std::vector<std::vector<int32_t>> groups(CWC_GROUPS);
    for (int g = 0; g < CWC_GROUPS; ++g)
        for (int s = g; s < CWC_CLUBS; s += CWC_GROUPS) groups[g].push_back(byStrength[drawn ? draw.slot[s] : s]);
    return groups;
}

void announce(Career& career, int worldCupYear, int host, const std::vector<int32_t>& clubs) {
    std::vector<std::string>& news = career.season.news;
    news.push_back(fmt("Coupe du monde des clubs %d : 32 clubs, organisation : %s (juin-juillet).", worldCupYear,
                       host >= 0 ? NATIONS[host].name : "?"));
    const int france = World::nationIndex("FRA");
    const std::vector<int32_t>& controlled = career.season.controlledTeams;
    for (int32_t t : clubs) {
        const std::string& name = g_world.teams[t].name;
        if (std::find(controlled.begin(), controlled.end(), t) != controlled.end())
            news.push_back("[Votre club] " + name + " est qualifié pour la Coupe du monde des clubs !");
        else if (france >= 0 && g_world.teams[t].nation == france)
            news.push_back(name + " représentera la France à la Coupe du monde des clubs.");
    }
}

}  // namespace

bool cwcYear(int year) {
    return year >= 2028 && year % 4 == 0;
}

int cwcCreate(Career& career) {
    addMissingClubs();
    for (const Competition& c : career.season.competitions)
        if (c.kind == KIND_CLUB_WORLD_CUP) return -1;

    const int worldCupYear = career.year + 1;
    Qualified q;
    const ConfClubs world;
    const std::vector<int32_t> europe = europeanRanking(world);
    qualifyEurope(career, worldCupYear, europe, q);
    qualifyOthers(career, world, q);
    const int host = drawHost(worldCupYear);
    qualifyHost(world, host, q);
    for (bool capLifted : {false, true})
        for (int32_t t : europe) {
            if (q.full()) break;
            q.qualify(t, capLifted);
        }
    if (!q.full()) return -1;

    q.clubs.resize(CWC_CLUBS);
    std::vector<int32_t> byStrength = q.clubs;
    sortByRating(byStrength);

    const double first = std::max(45.5, career.season.date + 1.0);
    Competition cup;
    cup.name = fmt("Coupe du monde des clubs de la FIFA %d", worldCupYear);
    cup.shortName = "Mondial des clubs";
    cup.format = FMT_TOURNAMENT;
    cup.meetings = 1;
    cup.tieBreak = 5;
    cup.pointsWin = 3;
    cup.kind = KIND_CLUB_WORLD_CUP;
    cup.hostTeam = -1;
    cup.contextId = host;
    cup.neutralFinal = true;
    cup.addGroupStage(drawWorldCupGroups(byStrength), 1, {first, first + 0.7, first + 1.4}, "Phase de groupes");
    cup.stageDates = {first + 2.3, first + 3.1, first + 3.9, first + 4.7};
    const int index = addCompPublic(career.season, std::move(cup));
    announce(career, worldCupYear, host, q.clubs);
    return index;
}
