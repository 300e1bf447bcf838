// The start of a coach's campaign: the tournament career of the edition, the
// CONCACAF nations league, four friendlies, the federation's objective, the
// next campaign's hosts, the news and the call-ups.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "career/modes/coach_campaign.h"
#include "competition/competition.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

constexpr int WORLD_CUP = 0, OLYMPIC = 7;
constexpr int CATEGORY_SENIOR = 0;
constexpr int FRIENDLY_KIND = 12;
constexpr double FRIENDLY_WEEKS[4] = {12, 36, 53, 91};
constexpr int FRIENDLY_BAND = 14;           // senior strength gap of a friendly's opponent
constexpr int CONCACAF_LEAGUE_A = 12;       // nations in league A
constexpr int SENIOR_CALLS = 23, YOUTH_CALLS = 18;

int confOfNation(int nation) { return nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].confed : -1; }

// A nation's index is also the index of its senior team; an invalid one counts as strength 0 in
// the comparisons.
float seniorStrength(int nation) { return g_world.validTeam(nation) ? g_world.teams[nation].strength : 0.0f; }

// A generator started from a seed, the fixed start when the seed is 0.
Rng seeded(int32_t seed) { return Rng((uint64_t)(int64_t)seed); }

std::string hostNames(const std::vector<int32_t>& hosts) {
    std::string names;
    for (int32_t h : hosts) {
        if (!g_world.validTeam(h)) continue;
        if (!names.empty()) names += ", ";
        names += g_world.teams[h].name;
    }
    return names;
}

// An unknown type gives an empty string rather than null, since the result goes straight to a %s
// of the news texts.
const char* tournamentName(int type) { return type >= 0 && type < NUM_INTL_TYPES ? INTL_NAMES[type] : ""; }

// One league of the CONCACAF nations league: pots of G nations dealt one
// per group after a reproducible shuffle.
void addConcacafLeague(Career& career, const std::vector<int>& nations, int league) {
    const int n = (int)nations.size();
    if (n < 3) return;
    // Groups hold about four nations: 12 make 3 groups of 4, while 23 make 5 groups, dealt as pots
    // of 5, 5, 5, 5 and 3, so three groups get 5 nations and two get 4. Fewer than 8 nations share
    // a single group.
    const int groupCount = std::max(1, n / 4);
    // The seed depends only on the year and the league, so a campaign year repeats its draw and
    // the two leagues differ. The unsigned arithmetic wraps instead of overflowing.
    Rng rng = seeded((int32_t)((uint32_t)career.year * 131u + (uint32_t)league + 14u));
    std::vector<std::vector<int32_t>> groups(groupCount);
    for (int start = 0; start < n; start += groupCount) {
        // Pots are cut in the order received, so the caller must pass the nations already sorted
        // by rating for the groups to be balanced.
        std::vector<int> pot(nations.begin() + start, nations.begin() + std::min(n, start + groupCount));
        rng.shuffle(pot);
        for (size_t k = 0; k < pot.size(); ++k) groups[k].push_back(pot[k]);
    }
    const char* letter = league == 0 ? "A" : "B";
    addNationsLeague(career, std::string("Ligue des nations CONCACAF - Ligue ") + letter,
                     std::string("Ligue des nations ") + letter, league, std::move(groups));
}

// Builds a competition of one knockout stage with a single match. Both indexes must be valid
// teams, as their names are read unchecked; addFriendlies filters its list first.
void addFriendly(Career& career, int home, int away, double week) {
    Competition c;
    c.name = "Match amical international : " + g_world.teams[home].name + " - " + g_world.teams[away].name;
    c.shortName = "Amical";
    c.format = FMT_SUPER_CUP;
    c.meetings = 2;
    c.tieBreak = 0;
    c.kind = FRIENDLY_KIND;
    c.neutralFinal = false;
    c.addKOStage({{home, away}}, 1, week, "Match amical", false);
    // A draw stands; a level match only goes to a shoot-out.
    for (MatchRes& m : c.matches) {
        m.decisive = 0;
        m.pensOnly = 1;
    }
    addCompPublic(career.season, std::move(c));
}

void addFriendlies(Career& career) {
    const int coached = career.coachNation;
    const int team = career.coachTeam();  // may append the youth side
    if (!g_world.validTeam(team)) return;
    // Opponents are picked by senior strength even for a youth coach; the loop below then swaps
    // each nation for its side of the coached category.
    std::vector<int> opponents = friendlyOpponents(coached);
    const int category = career.coachTeamCat();
    if (career.coachCat != CATEGORY_SENIOR)
        for (int& o : opponents) o = youthNationTeam(o, category);
    // Must come before the shuffle and the pick of four, so that a nation without a usable side
    // does not take up one of the dates.
    std::erase_if(opponents, [](int o) { return !g_world.validTeam(o); });
    Rng rng = seeded((int32_t)((uint32_t)career.year * 977u + (uint32_t)team));
    rng.shuffle(opponents);
    for (int i = 0; i < 4 && i < (int)opponents.size(); ++i) {
        // The coached team is at home in weeks 12 and 53 and away in weeks 36 and 91.
        const bool home = i % 2 == 0;
        addFriendly(career, home ? team : opponents[i], home ? opponents[i] : team, FRIENDLY_WEEKS[i]);
    }
}

}  // namespace

// Prefers nations whose senior strength differs by less than 14, so a gap of exactly 14 is out.
// With fewer than four of them, strength no longer matters and the other nations are added too.
std::vector<int> friendlyOpponents(int nation) {
    std::vector<int> opponents;
    const std::vector<int> eligible = nationsOfConf(-1);
    for (int n : eligible)
        if (n != nation && std::abs(seniorStrength(n) - seniorStrength(nation)) < FRIENDLY_BAND)
            opponents.push_back(n);
    if (opponents.size() < 4)
        for (int n : eligible)
            if (n != nation) opponents.push_back(n);
    return opponents;
}

// The level comes from the nation's zero-based rank, 0 asking for the title and 5 being the
// lowest. The World Cup and the Olympic tournament do not rank within the nation's own
// confederation, the other types do. The fifth nation (r = 4) gets level 2, and the first gets 1
// at a World Cup but 0 elsewhere.
int coachObjectiveFor(int nation, int type) {
    std::vector<int> ranking = nationsOfConf(type == WORLD_CUP || type == OLYMPIC ? -1 : confOfNation(nation));
    sortByRating(ranking);
    const auto at = std::find(ranking.begin(), ranking.end(), nation);
    const int r = (int)(at - ranking.begin());
    int level = r < 3 ? 1 : r < 6 ? 2 : r < 12 ? 3 : r < 24 ? 4 : 5;
    if (r == 0 && type != WORLD_CUP) level = 0;
    // The Olympic objective is one step easier, capped so that it stays within 1 to 5: rank 0
    // gives 1, rank 4 gives 3, and rank 30 stays at 5.
    if (type == OLYMPIC) level = std::min(level, 4) + 1;
    return level;
}

void Career::startCoachCampaign() {
    if (coachNation < 0 || coachNation >= NUM_NATIONS) return;
    const CoachCampaign campaign = coachCampaignAt(coachCampaignCount);
    // The hosts announced by the previous campaign are used when there are any; a new coach career
    // has cleared them, so its first campaign asks campaignHosts. This is a copy, as
    // coachNextHosts is overwritten further down.
    const std::vector<int32_t> hosts = coachNextHosts.empty() ? campaignHosts(campaign) : coachNextHosts;

    // What the tournament career's reset must not take.
    std::string keptName = std::move(managerName), keptBirthplace = std::move(managerBirthplace);
    const int32_t keptNation = managerNation, keptAge = managerAge;
    const uint8_t keptSkin = managerSkin, keptHair = managerHair, keptDay = managerBirthDay,
                  keptMonth = managerBirthMonth, keptGender = managerGender;
    // The moves leave these members empty until they are restored after newInternational, so a
    // field added to the kept set needs both its save here and its restore below.
    std::vector<std::string> keptSummaries = std::move(seasonSummaries), keptLog = std::move(coachLog);
    std::vector<CoachCall> keptCalls = std::move(coachCalls);
    const int32_t keptCoached = coachNation, keptCount = coachCampaignCount;
    const uint8_t keptNoSacking = manager.noSacking;

    newInternational(campaign.type, true, {coachNation}, campaign.year,
                     std::vector<int>(hosts.begin(), hosts.end()), campaign.option);

    managerName = std::move(keptName);
    managerBirthplace = std::move(keptBirthplace);
    managerNation = keptNation;
    managerAge = keptAge;
    managerSkin = keptSkin;
    managerHair = keptHair;
    managerBirthDay = keptDay;
    managerBirthMonth = keptMonth;
    managerGender = keptGender;
    seasonSummaries = std::move(keptSummaries);
    coachLog = std::move(keptLog);
    coachCalls = std::move(keptCalls);
    coachNation = keptCoached;
    coachCampaignCount = keptCount;
    manager.noSacking = keptNoSacking;
    coachMode = true;
    // Set before the nations league and the friendlies, whose draws are seeded from the year.
    year = campaign.year;

    if (coachCat == CATEGORY_SENIOR && confOfNation(coachNation) == CONF_CONCACAF) {
        std::vector<int> nations = nationsOfConf(CONF_CONCACAF);
        sortByRating(nations);
        // The twelve best rated nations form league A and the rest league B. With twelve or fewer
        // in all, B is empty and addConcacafLeague adds nothing for it.
        const size_t split = std::min<size_t>(CONCACAF_LEAGUE_A, nations.size());
        addConcacafLeague(*this, std::vector<int>(nations.begin(), nations.begin() + split), 0);
        addConcacafLeague(*this, std::vector<int>(nations.begin() + split, nations.end()), 1);
    }
    addFriendlies(*this);

    coachObjective = coachObjectiveFor(coachNation, campaign.type);
    const CoachCampaign next = coachCampaignAt(coachCampaignCount + 1);
    // Hosts are settled one campaign ahead: the news below names them, and the next start takes
    // this same list. The campaign counter itself is not advanced here.
    coachNextHosts = campaignHosts(next);

    season.news.push_back(fmt("%s %d : début de la campagne. Organisation : %s.", tournamentName(campaign.type),
                              campaign.year, hostNames(intlHosts).c_str()));
    season.news.push_back("La fédération fixe l'objectif : " + coachObjectiveText() + ".");
    if (!coachNextHosts.empty())
        season.news.push_back(fmt("%s %d : organisation confiée à %s.", tournamentName(next.type), next.year,
                                  hostNames(coachNextHosts).c_str()));

    if (coachCat != CATEGORY_SENIOR) {
        const int maxAge = coachMaxAge();
        // A youth side keeps its earlier call-ups except players who can no longer be found or are
        // over the limit; a player exactly at the limit stays, and a limit of 0 checks no age.
        std::erase_if(coachCalls, [maxAge](const CoachCall& call) {
            const Player* p = coachFind(call);
            return !p || (maxAge > 0 && p->age > maxAge);
        });
        // Emptying the list leaves it under the minimum tested next, so the Olympic side is
        // selected anew.
        if (campaign.type == OLYMPIC) coachCalls.clear();
    }
    // A list that still has 23 senior or 18 youth calls is left as the coach made it. The squad is
    // applied last, once the calls are settled.
    if (coachCalls.size() < (size_t)(coachCat == CATEGORY_SENIOR ? SENIOR_CALLS : YOUTH_CALLS)) coachAutoSelect();
    coachApplySquad();
}
