// The coach's campaign plan, the hosts of each edition, and the stadiums of the
// national teams with the venue of each match of a national-team career.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "competition/competition.h"
#include "world/rng.h"
#include "world/text_case.h"
#include "world/world.h"

namespace {

// Campaign types. FIXED_HOSTS, CONF_TOURNAMENT and hostConf write the same numbers bare, so a type
// that is renumbered here must be renumbered there too.
constexpr int WORLD_CUP = 0, OLYMPIC = 7, U21_EURO = 8, U19_EURO = 9, U17_EURO = 10;
// Least lengths of the plan; coachPlan goes past them once the coach has played enough campaigns.
constexpr int SENIOR_PLAN = 12, YOUTH_PLAN = 14;
constexpr int PLAN_AHEAD = 3;  // the calendar shows the current campaign and three more

// The tournament of each confederation, its first year and option.
constexpr int CONF_TOURNAMENT[6] = {1, 3, 5, 2, 4, 6};
// Read with the same confederation index as CONF_TOURNAMENT, so both rows must keep one order.
// Each later edition comes four years after the first.
constexpr int CONF_FIRST_YEAR[6] = {2028, 2028, 2027, 2027, 2027, 2028};

// A nation outside the table gives -1, which coachCampaignAt turns into the European calendar for
// seniors and the non-European one for the U21 side.
int confOf(int nation) { return nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].confed : -1; }

// The U21 campaign of that index: a U21 Euro every odd year for a European
// nation, an Olympic tournament every fourth year, from 2027 on.
CoachCampaign u21Campaign(bool european, int index) {
    // Counts the campaigns passed while walking the years. A European nation gets 2027, 2028
    // (Olympic), 2029, 2031, 2032 (Olympic) for indexes 0 to 4; another gets 2028, 2032, 2036. A
    // negative index would never be met, so the caller clamps it first.
    int seen = 0;
    for (int year = 2027;; ++year) {
        // The && steps the counter only in a year that has a tournament; an odd year is no
        // multiple of four, so a year counts once at most.
        if (european && year % 2 == 1 && seen++ == index) return {U21_EURO, year, 0};
        if (year % 4 == 0 && seen++ == index) return {OLYMPIC, year, 0};
    }
}

struct FixedHosts {
    int type, year;
    // A shorter list leaves null pointers at its end, which campaignHosts skips.
    const char* codes[4];
};
constexpr FixedHosts FIXED_HOSTS[] = {
    {0, 2030, {"MAR", "ESP", "POR"}}, {0, 2034, {"KSA"}},         {1, 2028, {"ENG", "SCO", "WAL", "IRL"}},
    {1, 2032, {"ITA", "TUR"}},        {2, 2027, {"KEN", "UGA", "TAN"}}, {4, 2027, {"KSA"}},
    {7, 2028, {"USA"}},               {7, 2032, {"AUS"}},         {8, 2027, {"ALB", "SRB"}},
};

// The confederation whose nations host a type; -1 any.
int hostConf(int type) {
    // The World Cup and the Olympic tournament fall to the default and draw their host from all
    // confederations.
    switch (type) {
    case 1: case 8: case 9: case 10: return CONF_UEFA;
    case 2: return CONF_CAF;
    case 3: return CONF_CONMEBOL;
    case 4: return CONF_AFC;
    case 5: return CONF_CONCACAF;
    case 6: return CONF_OFC;
    default: return -1;
    }
}

// A nation's senior team sits at the nation's own index in g_world.teams. Without one the strength
// is 0, so the nation can still be ranked as a host but scores low.
float seniorStrength(int nation) { return g_world.validTeam(nation) ? g_world.teams[nation].strength : 0.0f; }

// The ground a venue text names, without the town written after it in
// brackets: "Stade Adrar (Agadir)" and "Stade Adrar" are one ground.
std::string_view groundOf(std::string_view text) {
    // Cuts only when the text ends with a bracket: "Park (Old) Ground" stays whole. The result is
    // a view into the text passed, which must outlive it.
    const size_t open = text.rfind(" (");
    return open != std::string_view::npos && !text.empty() && text.back() == ')' ? text.substr(0, open) : text;
}

// Adds a venue text unless the list holds its ground already: two tables may
// write one ground's name with different capitals.
void addVenue(std::vector<std::string>& list, const std::string& text) {
    if (text.empty()) return;
    const std::string_view ground = groundOf(text);
    // The first writing of a ground wins, so the order in which nationVenues adds its sources
    // decides which text is shown.
    for (const std::string& venue : list)
        if (sameIgnoringCase(groundOf(venue), ground)) return;
    list.push_back(text);
}

// The text of the list that `pick` chooses; empty for an empty list.
std::string venueOf(const std::vector<std::string>& list, uint32_t pick) {
    return list.empty() ? "" : list[pick % list.size()];
}

} // namespace

// Works a campaign out from the coach's nation, category and index alone, with nothing stored, so
// the plan and the end of a campaign agree on the years. A negative index counts as 0.
CoachCampaign Career::coachCampaignAt(int index) const {
    index = std::max(index, 0);
    const int conf = confOf(coachNation);
    switch (coachCat) {
    case 1: return u21Campaign(conf == CONF_UEFA, index);
    case 2: return {U19_EURO, 2027 + index, 0};
    case 3: return {U17_EURO, 2027 + index, 0};
    default: break;
    }
    // Seniors alternate: even indexes are the confederation's tournament, odd ones the World Cup.
    // With a first year of 2027, indexes 0 to 3 give 2027, 2030, 2031, 2034.
    const int k = index / 2;
    if (index % 2 == 1) return {WORLD_CUP, 2030 + 4 * k, 1};
    const int c = conf < 0 ? CONF_UEFA : conf;
    return {CONF_TOURNAMENT[c], CONF_FIRST_YEAR[c] + 4 * k, c == CONF_UEFA ? 1 : 0};
}

std::vector<CoachCampaign> Career::coachPlan() const {
    std::vector<CoachCampaign> plan;
    if (coachNation < 0) return plan;
    // The finished campaigns stay in the list, followed by the current one and three more: after
    // 10 campaigns the senior plan has max(12, 14) = 14 entries.
    const int size = std::max(coachCat == 0 ? SENIOR_PLAN : YOUTH_PLAN, coachCampaignCount + PLAN_AHEAD + 1);
    plan.reserve(size);
    for (int i = 0; i < size; ++i) plan.push_back(coachCampaignAt(i));
    return plan;
}

// Fixed hosts come first, then a draw seeded by type and year only. The same campaign therefore
// gives the same hosts as long as team strengths, clubs and eligibility do not change.
std::vector<int32_t> Career::campaignHosts(const CoachCampaign& campaign) const {
    std::vector<int32_t> hosts;
    for (const FixedHosts& f : FIXED_HOSTS) {
        if (f.type != campaign.type || f.year != campaign.year) continue;
        for (const char* code : f.codes)
            if (code && World::nationIndex(code) >= 0) hosts.push_back(World::nationIndex(code));
        // When none of the row's codes is a known nation, the search goes on and ends in the draw.
        if (!hosts.empty()) return hosts;
    }
    // The strongest candidates, their clubs and a reproducible draw.
    const int conf = hostConf(campaign.type);
    std::vector<int> clubs(NUM_NATIONS, 0);
    for (const Team& t : g_world.teams)
        if (t.kind == 1 && t.parent == -1 && t.strength >= 55 && t.nation >= 0 && t.nation < NUM_NATIONS)
            ++clubs[t.nation];
    // Unsigned arithmetic lets the sum wrap without undefined behaviour. The U21 Euro of 2029
    // gives 8000024 + 62899 + 7 = 8062930.
    const int32_t seed = (int32_t)((uint32_t)campaign.type * 1000003u + (uint32_t)campaign.year * 31u + 7u);
    Rng rng((uint64_t)(int64_t)seed);
    struct Scored {
        int nation;
        double score;
    };
    std::vector<Scored> ranked;
    for (int n = 0; n < NUM_NATIONS; ++n) {
        if (!nationEligible(n)) continue;
        // A type tied to a confederation keeps only its nations; an open type takes all of them,
        // except Europe's in 2038.
        if (conf >= 0 ? NATIONS[n].confed != conf : campaign.year == 2038 && NATIONS[n].confed == CONF_UEFA) continue;
        // Drawn after the filters, so one nation more or less shifts the random numbers of all
        // nations behind it.
        const double u = rng.uniform();
        // Strength 80, 15 clubs (capped at 12) and a draw of 0.5 score 56 + 18 + 12.5 = 86.5. The
        // draw weighs up to 25 points, as much as about 36 points of strength.
        ranked.push_back({n, 0.7 * seniorStrength(n) + 1.5 * std::min(clubs[n], 12) + 25 * u});
    }
    if (ranked.empty()) return hosts;
    // Equal scores fall back on the nation index, so the order does not depend on how std::sort
    // treats ties.
    std::sort(ranked.begin(), ranked.end(), [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score > b.score : a.nation < b.nation;
    });
    const int host = ranked[0].nation;
    hosts.push_back(host);
    // A weaker host shares the tournament: the U21 Euro takes the runner-up, the World Cup the
    // next best nation of the host's own confederation, or nobody if there is none.
    if (campaign.type == U21_EURO && seniorStrength(host) < 70 && ranked.size() > 1) {
        hosts.push_back(ranked[1].nation);
    } else if (campaign.type == WORLD_CUP && seniorStrength(host) < 78) {
        for (size_t i = 1; i < ranked.size(); ++i)
            if (NATIONS[ranked[i].nation].confed == NATIONS[host].confed) {
                hosts.push_back(ranked[i].nation);
                break;
            }
    }
    return hosts;
}

// The order matters: matchVenue takes the first text as the nation's main ground. Table rows come
// first, then the clubs' grounds by strength, then invented names; a valid nation ends with at
// least four.
std::vector<std::string> nationVenues(int nation) {
    std::vector<std::string> list;
    if (nation < 0 || nation >= NUM_NATIONS) return list;
    // The loop does not stop at the first match, so several rows of one code add up.
    for (const HostVenues& row : HOST_VENUES) {
        if (std::strcmp(row.code, NATIONS[nation].code) != 0) continue;
        // Walks the text from one semicolon to the next; the part after the last one ends the
        // loop, and addVenue drops empty parts.
        const char* at = row.stadiums;
        while (true) {
            const char* end = std::strchr(at, ';');
            addVenue(list, end ? std::string(at, end) : std::string(at));
            if (!end) break;
            at = end + 1;
        }
    }
    if (list.empty() && g_world.validTeam(nation)) addVenue(list, g_world.teams[nation].stadium);
    // The best clubs' grounds, up to twelve texts.
    constexpr size_t MAX_VENUES = 12, MIN_VENUES = 4;
    std::vector<int> clubs;
    for (size_t t = 0; t < g_world.teams.size(); ++t) {
        const Team& c = g_world.teams[t];
        if (c.kind == 1 && c.nation == nation && c.parent == -1 && c.category == CAT_SENIOR && !c.stadium.empty() &&
            c.strength >= 45)
            clubs.push_back((int)t);
    }
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](int a, int b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
    for (int t : clubs) {
        if (list.size() >= MAX_VENUES) break;
        const Team& c = g_world.teams[t];
        // The town is added in brackets only when the stadium text has none, which keeps the shape
        // groundOf cuts when it compares grounds.
        addVenue(list, c.town.empty() || c.stadium.find('(') != std::string::npos ? c.stadium
                                                                                   : c.stadium + " (" + c.town + ")");
    }
    static const char* const EXTRA[] = {"Stade municipal", "Stade olympique", "Stade de la capitale", "Stade régional"};
    for (const char* name : EXTRA) {
        if (list.size() >= MIN_VENUES) break;
        addVenue(list, std::string(name) + " (" + NATIONS[nation].name + ")");
    }
    return list;
}

// Nothing is stored: the venue is worked out again at each call from the season year and the two
// indexes, so reordering competitions or matches would move them to other grounds.
std::string matchVenue(int competition, int match) {
    const Career& c = g_career;
    const std::vector<Competition>& comps = c.season.competitions;
    if (c.mode != MODE_NATIONAL || competition < 0 || competition >= (int)comps.size()) return "";
    const Competition& comp = comps[competition];
    if (match < 0 || match >= (int)comp.matches.size()) return "";
    const MatchRes& m = comp.matches[match];
    // Mixes year, competition and match so that neighbouring matches do not get neighbouring
    // grounds; the unsigned products may wrap.
    uint32_t h = (uint32_t)c.season.year + (uint32_t)competition * 7919u + (uint32_t)match * 104729u;
    h = (h ^ (h >> 13)) * 0x5BD1E995u;
    h ^= h >> 15;

    if (comp.format == FMT_TOURNAMENT) {
        const std::vector<int32_t>& hosts = c.intlHosts;
        if (hosts.empty()) return "";
        const int s = comp.stageOfMatch(match);
        const bool last = s >= 0 && s == (int)comp.stages.size() - 1;
        // A last knockout stage of one or two ties is played at the first host's main ground.
        if (last && comp.stages[s].type == STAGE_KNOCKOUT && comp.stages[s].ties.size() <= 2) {
            const std::vector<std::string> list = nationVenues(hosts[0]);
            return list.empty() ? "" : list[0];
        }
        // In the first stage the group number picks the host, so a group stays in one country:
        // with two hosts, group 3 goes to the second. Later stages use the hash, shifted so that
        // host and ground do not hang on the same low bits.
        size_t e = s == 0 ? (size_t)std::max<int>(m.group, 0) : (size_t)(h >> 4);
        if (e >= hosts.size()) e %= hosts.size();
        int venue = hosts[e];
        // A host nation plays at home whatever was picked; when two hosts meet, the later in the
        // list wins.
        for (int32_t host : hosts)
            if (host == nationOfTeam(m.home) || host == nationOfTeam(m.away)) venue = host;
        return venueOf(nationVenues(venue), h);
    }
    if (g_world.validTeam(m.home) && g_world.teams[m.home].kind == 0 && !m.neutral) {
        const Team& home = g_world.teams[m.home];
        const std::vector<std::string> list = nationVenues(home.nation);
        if (list.empty()) return "";
        if (home.category != CAT_SENIOR) return venueOf(list, h >> 3);
        // Seniors get the main ground for seven hash remainders out of ten; the others index the
        // whole list. Youth sides have no main ground.
        return h % 10 < 7 ? list[0] : list[h % list.size()];
    }
    if (m.neutral && comp.kind == 31 && comp.hostTeam >= 0) {
        return venueOf(nationVenues(nationOfTeam(comp.hostTeam)), h);
    }
    return "";
}
