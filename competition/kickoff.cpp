// Kick-off days and times of the season's matches, and their French text.
//
// Goals: a top division spread from Friday evening to Sunday evening, lower
// divisions on their usual Friday, Saturday and Sunday slots, European nights
// midweek, tournament group stages over four days, finals on their own slot;
// a stage's earlier rounds midweek when it plays more than one round in a week,
// so that nobody plays twice on one day or out of order; stable for a fixture
// within a season, different from one season to the next.
//
// A club plays its league, and in the same weeks its cups, its continent's
// competitions and its play-offs. The leagues of the pools keep their slots;
// every other fixture makes way for the matches its clubs already have that
// week (in the leagues, in competitions that come before its own in the
// season's list, in its own competition's earlier rounds), moving to a day
// both clubs have free: the other day of the weekend, then the midweek cup
// evenings from the fixture's hash on.

#include "competition/kickoff.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "career/career.h"
#include "career/modes/departmental_cups.h"
#include "career/modes/legends.h"
#include "competition/comp_internal.h"
#include "competition/season.h"
#include "competition/team_fixtures.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int DAY = 1440;

// The two midweek cups share weeks (the national cup's round dated on the
// week, the league cup's later in it): the national cup takes Tuesday, the
// league cup Wednesday and Thursday, so a club in both never plays twice on a
// day and sees them in the order they are played. The European cups' nights
// of the week (Career::europeanNights) go first: a domestic cup leaves a night
// they take for another of its own, else for Monday.
constexpr int SL_NATIONAL_CUP_MIDWEEK[] = {2520, 2700};                // Tue 18:00, 21:00
constexpr int SL_LEAGUE_CUP_MIDWEEK[] = {3990, 4140, 5400, 5590};      // Wed 18:30 .. Thu 21:10
constexpr int SL_CUP_MONDAY[] = {1080, 1260};                          // Mon 18:00, 21:00
constexpr int SC[] = {8100, 8280, 8400, 9510, 9540};                  // Sat 15:00 .. Sun 15:00
constexpr int SY[] = {8070, 8100, 9300};                              // Sat 14:30, Sat 15:00, Sun 11:00
constexpr int SL_TOP[] = {7020, 8220, 8460, 9540, 9675, 9675, 9885, 8340, 9675};   // top tier by rank
constexpr int LAST_MATCHDAY[] = {9900, 6960, 6930};                   // levels 0, 1, 2
constexpr int HR[] = {15, 18, 21};
constexpr int HR2[] = {17, 21};
static_assert(std::size(SL_NATIONAL_CUP_MIDWEEK) == 2 && std::size(SL_LEAGUE_CUP_MIDWEEK) == 4 && std::size(SC) == 5 &&
              std::size(SY) == 3 && std::size(SL_TOP) == 9 && std::size(LAST_MATCHDAY) == 3);

const char* const DAYS[7] = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
const char* const MONTHS[12] = {"janv.", "févr.", "mars", "avr.", "mai", "juin",
                                "juil.", "août", "sept.", "oct.", "nov.", "déc."};

constexpr int FRIDAY = 4 * DAY;
constexpr int SAT = 5 * DAY;
constexpr int WED_2045 = 2 * DAY + 20 * 60 + 45;   // 4125
constexpr int TUE_2045 = DAY + 20 * 60 + 45;       // 2685

// What the rules need to know of a fixture's place.
struct Placement {
    RoundPos pos;
    const Stage* stage = nullptr;
    const Round* round = nullptr;
    bool lastMatchday = false;   // last round of a league or group stage
    bool final = false;          // alone in its round, in the last stage, a knock-out one
};

Placement placementAt(const Competition& comp, const RoundPos& pos) {
    Placement p;
    p.pos = pos;
    if (p.pos.stage < 0) return p;
    p.stage = &comp.stages[p.pos.stage];
    p.round = &p.stage->rounds[p.pos.round];
    p.lastMatchday = p.pos.round == (int)p.stage->rounds.size() - 1 && p.stage->type == STAGE_LEAGUE;
    p.final = p.round->matches.size() == 1 && p.pos.stage == (int)comp.stages.size() - 1 &&
              p.stage->type == STAGE_KNOCKOUT;
    return p;
}

Placement placementOf(const Competition& comp, int match) {
    return placementAt(comp, roundPosOf(comp, match));
}

// The key that orders a round's matches for their ranks.
inline uint32_t rankKey(const Competition& comp, int m, uint32_t c) {
    int home = m >= 0 && m < (int)comp.matches.size() ? comp.matches[m].home : -1;
    return lowbias32(((uint32_t)home * 0x9E3779B1u) ^ c);
}

// The order by key, then fixture, as one number: the key in the high half,
// the fixture's index (its sign bit flipped, so that it orders as unsigned)
// in the low half.
inline uint64_t packedRankKey(const Competition& comp, int32_t m, uint32_t c) {
    return ((uint64_t)rankKey(comp, m, c) << 32) | ((uint32_t)m ^ 0x80000000u);
}

uint32_t rankSalt(const RoundPos& pos, int year) {
    return (uint32_t)year + 97u * (uint32_t)pos.round + 13u * (uint32_t)pos.stage;
}

int rankInRound(const Competition& comp, const RoundPos& pos, int match, int year) {
    if (pos.stage < 0) return 0;
    const Round& r = comp.stages[pos.stage].rounds[pos.round];
    if (r.matches.empty()) return 0;
    const uint32_t c = rankSalt(pos, year);
    // The fixture itself is never ahead of itself.
    const uint64_t own = packedRankKey(comp, match, c);
    int rank = 0;
    for (int32_t m : r.matches) rank += packedRankKey(comp, m, c) < own;
    return rank;
}

// The ranks of every match of a round at once, in the round's order.
void ranksOfRound(const Competition& comp, const RoundPos& pos, int year, std::vector<int>& ranks) {
    const std::vector<int32_t>& matches = comp.stages[pos.stage].rounds[pos.round].matches;
    const uint32_t c = rankSalt(pos, year);
    // By key, then fixture, then place in the round.
    const size_t n = matches.size();
    ranks.resize(n);
    if (n <= 16) {   // a round's few matches, sorted in place
        std::pair<uint64_t, int> few[16];
        for (size_t i = 0; i < n; ++i)
            few[i] = {packedRankKey(comp, matches[i], c), (int)i};
        std::sort(few, few + n);
        for (size_t k = 0; k < n; ++k) ranks[few[k].second] = (int)k;
        return;
    }
    static std::vector<std::pair<uint64_t, int>> order;   // scratch: the season is single-threaded
    order.clear();
    for (size_t i = 0; i < n; ++i) order.push_back({packedRankKey(comp, matches[i], c), (int)i});
    std::sort(order.begin(), order.end());
    for (size_t k = 0; k < order.size(); ++k) ranks[order[k].second] = (int)k;
}

// Marne departmental cups, the youth centres' cup (a match day a day) and
// legends editions: the round's own day, a time by the stage.
int dayOfRoundTime(const Placement& p, int marnePart) {
    double date = p.round ? p.round->date : 0.0;
    int day = (int)(std::lround((date - std::floor(date)) * 7.0) % 7);
    int time = 900;
    if (p.stage && p.stage->name == "Finale") {
        time = marnePart == 2 ? 780 : marnePart == 1 ? 960 : 1140;
    } else if (marnePart >= 0 && p.pos.stage >= 0) {
        int s = p.pos.stage;
        bool lateRound = marnePart == 0 ? (s >= 3 && s <= 5) : (s >= 2 && s <= 4);
        if (lateRound) time = 870;
    }
    return day * DAY + time;
}

bool nightTaken(int nights, int slot) { return (nights >> (slot / DAY)) & 1; }

// A league-cup slot on a night the European cups leave free: the drawn one,
// else the other night's slot of the same hour, else Monday.
int leagueCupSlot(uint32_t h, int europeanNights) {
    const int drawn = SL_LEAGUE_CUP_MIDWEEK[h % 4];
    if (!nightTaken(europeanNights, drawn)) return drawn;
    const int other = SL_LEAGUE_CUP_MIDWEEK[(h + 2) % 4];
    return nightTaken(europeanNights, other) ? SL_CUP_MONDAY[h % 2] : other;
}

// The European nights of the round's week that a domestic cup of the
// career's season must leave; 0 for any other competition.
int europeanNightsOf(const Season& season, const Competition& comp, const Placement& p) {
    if (comp.kind != KIND_NATIONAL_CUP && comp.kind != KIND_LEAGUE_CUP) return 0;
    return p.round && season.isCareerSeason() ? g_career.europeanNights(p.round->date) : 0;
}

int hashRule(const Competition& comp, const MatchRes& m, const Placement& p, uint32_t h, int europeanNights) {
    // The league cup plays midweek to its final: its rounds are dated early in
    // weeks whose weekend its clubs spend in their leagues, so a weekend final
    // would show on the day of, or after, a league match played after it.
    if (comp.kind == KIND_LEAGUE_CUP) return leagueCupSlot(h, europeanNights);
    if (p.final) return comp.kind == KIND_NATIONAL_CUP ? 8460 : 9540;
    int best = std::min(teamLevel(m.home), teamLevel(m.away));
    if (comp.kind == KIND_NATIONAL_CUP && best <= 2) {
        const int tuesday = SL_NATIONAL_CUP_MIDWEEK[h % 2];
        return nightTaken(europeanNights, tuesday) ? SL_CUP_MONDAY[h % 2] : tuesday;
    }
    if (comp.kind < 15) return SC[h % 5];
    return SY[h % 3];
}

int tournamentRule(const MatchRes& m, const Placement& p, int rank) {
    if (p.stage && p.stage->type == STAGE_LEAGUE) {
        int g = m.group < 0 ? 0 : m.group;
        if (p.lastMatchday) return (g % 4) * DAY + (g % 2 == 0 ? 18 : 21) * 60;
        return ((p.pos.round + g) % 4) * DAY + HR[(rank + g) % 3] * 60;
    }
    if (p.final) return 9840;   // Sunday 20:00
    return SAT + ((rank / 2) % 2) * DAY + HR2[rank % 2] * 60;
}

int leagueRule(const MatchRes& m, const Placement& p, int rank, int tier) {
    int level = tier >= 0 ? tier : teamLevel(m.home);
    if (p.lastMatchday) return level >= 0 && level <= 2 ? LAST_MATCHDAY[level] : 8280;
    int r = rank;
    if (level <= 0) return r <= 8 ? SL_TOP[r] : 8340;
    if (level == 1) return r == 0 ? 8100 : r == 1 ? 11325 : 6960;
    if (level == 2) return r == 0 ? 8280 : 6930;
    if (level <= 4) return r == 0 ? 8220 : r == 1 ? 9540 : 8280;
    return r == 0 ? 8400 : r == 1 ? 8280 : 9540;
}

// The tier cache: competition index -> tier of the pool whose league it is.
struct TierCache {
    size_t count = (size_t)-1;
    uint64_t serial = 0;   // the season's
    int year = 0;
    const Competition* storage = nullptr;
    std::vector<int> tiers;
};
TierCache g_tierCache;

int daysInMonth(int month, int year) {   // month 0..11
    static const int DAYS_IN[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 1) {
        bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return DAYS_IN[month];
}

// Day of the week of a date, Monday 0.
int weekday(int year, int month, int day) {   // month 1..12
    static const int T[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    int sunday0 = (year + year / 4 - year / 100 + year / 400 + T[month - 1] + day) % 7;
    return (sunday0 + 6) % 7;
}

}  // namespace

uint32_t lowbias32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

RoundPos roundPosOf(const Competition& comp, int match) {
    for (int s = 0; s < (int)comp.stages.size(); ++s) {
        const std::vector<Round>& rounds = comp.stages[s].rounds;
        for (int r = 0; r < (int)rounds.size(); ++r) {
            const std::vector<int32_t>& matches = rounds[r].matches;
            if (std::find(matches.begin(), matches.end(), match) != matches.end()) return {s, r};
        }
    }
    return {};
}

int roundIdx(const Competition& comp, const RoundPos& pos, int match) {
    return rankInRound(comp, pos, match, g_career.season.year);
}

int compTier(int competition) {
    const Season& season = g_career.season;
    TierCache& cache = g_tierCache;
    const size_t count = season.competitions.size();
    if (cache.count != count || cache.serial != season.serial || cache.year != season.year ||
        cache.storage != season.competitions.data()) {
        cache.count = count;
        cache.serial = season.serial;
        cache.year = season.year;
        cache.storage = season.competitions.data();
        cache.tiers.assign(count, -1);
        for (const Pyramid& pyr : g_career.pyramids)
            for (const Pool& pool : pyr.pools)
                for (int32_t c : pool.leagueComps)
                    if (c >= 0 && c < (int)count && cache.tiers[c] < 0) cache.tiers[c] = pool.tier;
    }
    if (competition < 0 || competition >= (int)cache.tiers.size()) return -1;
    return cache.tiers[competition];
}

namespace {

// What the slot rules read of a competition, the same for each of its
// matches: worked out once for a round rather than once a match.
struct SlotRules {
    int marnePart = -1;        // marneCupPart
    bool fromDates = false;    // days show a round's own date rather than a slot (Marne cups, the youth
                               // centres' cup, early legends)
    bool tournament = false;   // groups then a bracket, or groups alone
    int tier = -1;             // a league of the career's pools: its tier (compTier); -1 otherwise
};

SlotRules slotRules(const Season& season, int competition, const Competition& comp) {
    SlotRules rules;
    rules.marnePart = marneCupPart(comp);
    rules.fromDates = rules.marnePart >= 0 || comp.kind == KIND_YOUTH_CENTRE ||
                      (comp.kind == KIND_LEGENDS && comp.contextId >= 0 && comp.contextId <= 21);
    rules.tournament = comp.format == FMT_TOURNAMENT || comp.format == FMT_GROUPS_ONLY;
    if (comp.kind == 1 && !rules.fromDates && !rules.tournament && season.isCareerSeason())
        rules.tier = compTier(competition);
    return rules;
}

// A match's kick-off by the slot rules of its kind, level and rank;
// `europeanNights` is europeanNightsOf for the round when already known, -1
// to work it out where the rules need it.
int slotKickoff(const Season& season, int competition, const Competition& comp, const SlotRules& rules, int match,
                const Placement& p, int rank, int europeanNights = -1) {
    const MatchRes& m = comp.matches[match];
    if (rules.fromDates) return dayOfRoundTime(p, rules.marnePart);

    const bool tournament = rules.tournament;
    switch (comp.kind) {
        case 3:
            if (p.final) return WED_2045;
            if (p.stage && p.stage->type == STAGE_LEAGUE) {
                bool odd = p.pos.round % 2 != 0;
                return (odd && m.group < 4) || (!odd && m.group >= 4) ? WED_2045 : TUE_2045;
            }
            return rank % 2 != 0 ? WED_2045 : TUE_2045;
        case 6: return 8445;
        case 7: return 7005;
        case 8:
            if (p.final) return WED_2045;
            return rank % 2 != 0 ? 5580 : 5445;
        case 12: return 8220;
        case 20:
        case 21: return rank % 2 != 0 ? 3720 : 2280;
        case 1:
            if (tournament) return tournamentRule(m, p, rank);
            return leagueRule(m, p, rank, rules.tier);
        default:
            if (tournament) return tournamentRule(m, p, rank);
            return hashRule(comp, m, p,
                            lowbias32((uint32_t)season.year + 7919u * (uint32_t)competition + 31u * (uint32_t)match),
                            europeanNights >= 0 ? europeanNights : europeanNightsOf(season, comp, p));
    }
}

// What a slot kick-off of a round reads besides the round: the match's rank
// only, the match only (its teams, its hash), or both. Must follow
// slotKickoff's rules case by case.
enum class SlotInputs { Rank, Match, Both };

SlotInputs slotInputs(const Competition& comp, const SlotRules& rules) {
    if (rules.fromDates) return SlotInputs::Match;
    const bool tournament = rules.tournament;
    switch (comp.kind) {
        case 3: return SlotInputs::Both;
        case 6:
        case 7:
        case 8:
        case 12:
        case 20:
        case 21: return SlotInputs::Rank;
        case 1:
            if (tournament) return SlotInputs::Both;
            return rules.tier >= 0 ? SlotInputs::Rank : SlotInputs::Both;
        default: return tournament ? SlotInputs::Both : SlotInputs::Match;
    }
}

// Slot kick-offs of every match of a round, in the round's order.
void slotKickoffsOfRound(const Season& season, int competition, const Competition& comp, const SlotRules& rules,
                         const RoundPos& pos, std::vector<int>& out) {
    const Placement p = placementAt(comp, pos);
    const std::vector<int32_t>& matches = p.round->matches;
    out.resize(matches.size());
    if (slotInputs(comp, rules) == SlotInputs::Match) {   // no ranks to work out
        // The European nights are the round's week's: looked up once for its matches.
        const int nights = rules.fromDates ? -1 : europeanNightsOf(season, comp, p);
        for (size_t i = 0; i < matches.size(); ++i) {
            const int m = matches[i];
            out[i] = m >= 0 && m < (int)comp.matches.size()
                         ? slotKickoff(season, competition, comp, rules, m, p, 0, nights)
                         : KICKOFF_FALLBACK;
        }
        return;
    }
    static std::vector<int> ranks;   // scratch
    ranksOfRound(comp, pos, season.year, ranks);
    for (size_t i = 0; i < matches.size(); ++i) {
        const int m = matches[i];
        out[i] = m >= 0 && m < (int)comp.matches.size() ? slotKickoff(season, competition, comp, rules, m, p, ranks[i])
                                                        : KICKOFF_FALLBACK;
    }
}

// A round followed in its week by a later round of its stage (a league of more
// matchdays than weeks, two legs in one week) would show its matches on the
// same weekend days as that round, or after them. When the week's last round
// of the stage starts from Friday on, the earlier ones play midweek instead:
// Tuesday, then Wednesday, then Thursday. Returns that day, or -1.
int midweekDay(const Season& season, int competition, const Competition& comp, const SlotRules& rules,
               const Placement& p) {
    if (!p.stage || rules.fromDates) return -1;
    const std::vector<Round>& rounds = p.stage->rounds;
    const double week = std::floor(p.round->date);
    // floor(date) == week, without the call
    const auto inWeek = [&](int r) { return rounds[r].date >= week && rounds[r].date < week + 1.0; };
    // The last later round of the week first: most rounds have none, and then
    // the earlier ones need no count.
    int lastInWeek = (int)rounds.size() - 1;
    while (lastInWeek > p.pos.round && !inWeek(lastInWeek)) --lastInWeek;
    if (lastInWeek <= p.pos.round) return -1;
    int earlierInWeek = 0;
    for (int r = 0; r < p.pos.round; ++r) earlierInWeek += inWeek(r);
    static std::vector<int> slots;   // scratch
    slotKickoffsOfRound(season, competition, comp, rules, RoundPos{p.pos.stage, lastInWeek}, slots);
    if (!slots.empty() && *std::min_element(slots.begin(), slots.end()) < FRIDAY) return -1;
    return std::min(1 + earlierInWeek, 3);
}

int midweekKickoff(int day, int rank) {
    return day * DAY + (rank % 2 == 0 ? 20 * 60 + 45 : 19 * 60);
}

// The kick-off of a valid fixture at its place (the first round listing it)
// by its own competition's rules; its rank in the round is worked out only
// where they read it.
int ruleKickoffAt(const Season& season, int competition, const Competition& comp, int match, const Placement& p) {
    const SlotRules rules = slotRules(season, competition, comp);
    const int midweek = midweekDay(season, competition, comp, rules, p);
    if (midweek >= 0) return midweekKickoff(midweek, rankInRound(comp, p.pos, match, season.year));
    const int rank = slotInputs(comp, rules) == SlotInputs::Match ? 0 : rankInRound(comp, p.pos, match, season.year);
    return slotKickoff(season, competition, comp, rules, match, p, rank);
}

int kickoffAt(const Season& season, int competition, const Competition& comp, int match, const Placement& p);

// Where a fixture goes when its own slot falls on a day one of its clubs
// already plays, after the other day of the weekend at the same time: the
// midweek cup evenings from the fixture's hash on, then Monday and Friday
// evenings and the weekend afternoons.
constexpr int SL_MIDWEEK[] = {2520, 2700, 3990, 4140, 5400, 5590};   // Tue 18:00 .. Thu 21:10
constexpr int SL_LAST_RESORT[] = {1200, 6960, 8100, 9540};          // Mon 20:00, Fri 20:00, Sat 15:00, Sun 15:00
constexpr int MAX_ALTERNATIVES = 1 + std::size(SL_MIDWEEK) + std::size(SL_LAST_RESORT);

// The days a fixture looks at: its week and the weeks on either side, bit 0
// the Monday of the week before (a Monday kick-off counted in the week before
// falls on its week's first day).
using DayMask = uint32_t;

int dayInWindow(int week, int fixtureWeek, int kickoff) {
    const int day = (fixtureWeek - week + 1) * 7 + kickoff / DAY;
    return day >= 0 && day < 32 ? day : -1;
}

// The days a fixture must leave to others, and the last day of its clubs'
// matches in earlier rounds of its own competition, which it must follow.
struct TakenDays {
    DayMask days = 0;
    int lastOwn = -1;

    void mark(int day) {
        if (day >= 0) days |= DayMask(1) << day;
    }
    bool isFree(int day, bool inOrder) const {
        return day >= 0 && !((days >> day) & 1) && (!inOrder || day > lastOwn);
    }
};

// The team's matches of its league in the fixture's window.
void markLeagueDays(const Season& season, int team, int week, TakenDays& taken) {
    const int first = (week - 1) * 7;
    const std::vector<int16_t>& days = teamLeagueDays(season, team);
    for (auto d = std::lower_bound(days.begin(), days.end(), first); d != days.end() && *d - first < 32; ++d)
        taken.mark(*d - first);
}

// The team's matches of the fixture's week that come before it: those of
// competitions earlier in the season's list and of earlier rounds of its own.
// (Only a league plays on the Monday after its week: no other week's fixture
// can fall in this one.)
void markCupDays(const Season& season, int team, int competition, const RoundPos& pos, int week,
                 TakenDays& taken) {
    for (const TeamFixture& f : teamCupFixtures(season, team)) {
        if (f.week != week) continue;
        const bool own = f.competition == competition;
        const bool before = f.competition < competition ||
                            (own && (f.stage < pos.stage || (f.stage == pos.stage && f.round < pos.round)));
        if (!before) continue;
        const Competition& other = season.competitions[f.competition];
        const int day = dayInWindow(week, f.week, kickoffAt(season, f.competition, other, f.match,
                                                            placementAt(other, RoundPos{f.stage, f.round})));
        taken.mark(day);
        if (own) taken.lastOwn = std::max(taken.lastOwn, day);
    }
}

// The kick-off of a fixture of the career's season that is no pool's league,
// moved off the days its clubs already play: `rule` when that day is free,
// else the first free of the other weekend day and the alternatives, one
// after the clubs' earlier rounds of the competition where the week allows.
int placedKickoff(const Season& season, int competition, const Competition& comp, int match, const Placement& p,
                  int rule) {
    const MatchRes& fixture = comp.matches[match];
    const int week = (int)std::floor(p.round->date);
    TakenDays taken;
    for (int32_t team : {fixture.home, fixture.away}) {
        if (team < 0) continue;
        markLeagueDays(season, team, week, taken);
        markCupDays(season, team, competition, p.pos, week, taken);
    }
    if (taken.isFree(dayInWindow(week, week, rule), true)) return rule;

    int alternatives[MAX_ALTERNATIVES];
    int count = 0;
    const int ruleDay = rule / DAY;
    if (ruleDay == 5 || ruleDay == 6) alternatives[count++] = ruleDay == 5 ? rule + DAY : rule - DAY;
    const uint32_t h = lowbias32((uint32_t)season.year + 7919u * (uint32_t)competition + 31u * (uint32_t)match);
    const int nights = europeanNightsOf(season, comp, p);
    for (size_t i = 0; i < std::size(SL_MIDWEEK); ++i) {
        const int slot = SL_MIDWEEK[(h + i) % std::size(SL_MIDWEEK)];
        if (!nightTaken(nights, slot)) alternatives[count++] = slot;
    }
    for (int slot : SL_LAST_RESORT) alternatives[count++] = slot;
    for (bool inOrder : {true, false})
        for (int i = 0; i < count; ++i)
            if (taken.isFree(dayInWindow(week, week, alternatives[i]), inOrder)) return alternatives[i];
    return rule;
}

// True when the fixtures of a competition of this season may leave their
// rules' slots for their clubs' other matches.
bool makesWay(const Season& season, int competition) {
    return season.isCareerSeason() && compTier(competition) < 0;
}

// The kick-off of a valid fixture at its place (the first round listing it).
int kickoffAt(const Season& season, int competition, const Competition& comp, int match, const Placement& p) {
    const int rule = ruleKickoffAt(season, competition, comp, match, p);
    if (!p.round || !makesWay(season, competition)) return rule;
    return placedKickoff(season, competition, comp, match, p, rule);
}

// The first kick-off of a round whose fixtures make way, kept for the
// competition's last round asked about: it holds while the competition has
// the same stages and no fixture has come into the round's week since (its
// clubs' league days never change).
struct FirstKickoffMemo {
    int32_t stage = -1;
    int32_t round = -1;
    size_t stages = 0;
    size_t matches = 0;
    uint64_t stamp = 0;   // cupFixturesStamp of its week
    int first = 0;
};
struct FirstKickoffMemos {
    uint64_t serial = 0;   // the season's
    int year = 0;
    const Competition* storage = nullptr;
    std::vector<FirstKickoffMemo> byCompetition;
};
FirstKickoffMemos g_firstKickoffs;

FirstKickoffMemo& firstKickoffMemo(const Season& season, int competition) {
    FirstKickoffMemos& memos = g_firstKickoffs;
    if (memos.serial != season.serial || memos.year != season.year || memos.storage != season.competitions.data()) {
        memos = FirstKickoffMemos();
        memos.serial = season.serial;
        memos.year = season.year;
        memos.storage = season.competitions.data();
    }
    if ((size_t)competition >= memos.byCompetition.size()) memos.byCompetition.resize(season.competitions.size());
    return memos.byCompetition[competition];
}

// The round's kick-offs by the rules, in `out`, moved where they make way.
void placeRound(const Season& season, int competition, const Competition& comp, const RoundPos& pos,
                std::vector<int>& out) {
    if (!makesWay(season, competition)) return;
    const Placement p = placementAt(comp, pos);
    const std::vector<int32_t>& matches = p.round->matches;
    for (size_t i = 0; i < matches.size() && i < out.size(); ++i) {
        const int m = matches[i];
        if (m >= 0 && m < (int)comp.matches.size()) out[i] = placedKickoff(season, competition, comp, m, p, out[i]);
    }
}

}  // namespace

int kickoffMinutesIn(const Season& season, int competition, int match) {
    if (competition < 0 || competition >= (int)season.competitions.size()) return KICKOFF_FALLBACK;
    const Competition& comp = season.competitions[competition];
    if (match < 0 || match >= (int)comp.matches.size()) return KICKOFF_FALLBACK;
    return kickoffAt(season, competition, comp, match, placementOf(comp, match));
}

void roundKickoffs(const Season& season, int competition, int stage, int round, std::vector<int>& out) {
    out.clear();
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    const Competition& comp = season.competitions[competition];
    if (stage < 0 || stage >= (int)comp.stages.size() || round < 0 ||
        round >= (int)comp.stages[stage].rounds.size())
        return;
    const RoundPos pos{stage, round};
    const SlotRules rules = slotRules(season, competition, comp);
    const int midweek = midweekDay(season, competition, comp, rules, placementAt(comp, pos));
    if (midweek < 0) {
        slotKickoffsOfRound(season, competition, comp, rules, pos, out);
    } else {
        static std::vector<int> ranks;   // scratch
        ranksOfRound(comp, pos, season.year, ranks);
        out.resize(ranks.size());
        for (size_t i = 0; i < ranks.size(); ++i) out[i] = midweekKickoff(midweek, ranks[i]);
    }
    placeRound(season, competition, comp, pos, out);
}

int roundFirstKickoff(const Season& season, int competition, int stage, int round) {
    if (competition < 0 || competition >= (int)season.competitions.size()) return KICKOFF_FALLBACK;
    const Competition& comp = season.competitions[competition];
    if (stage < 0 || stage >= (int)comp.stages.size() || round < 0 ||
        round >= (int)comp.stages[stage].rounds.size())
        return KICKOFF_FALLBACK;
    const RoundPos pos{stage, round};
    const Placement p = placementAt(comp, pos);
    const std::vector<int32_t>& matches = p.round->matches;
    if (matches.empty()) {
        // A round that nobody plays still starts on its own day where the
        // competition's days come from its dates.
        const SlotRules rules = slotRules(season, competition, comp);
        return rules.fromDates ? dayOfRoundTime(p, rules.marnePart) : KICKOFF_FALLBACK;
    }
    static std::vector<int> kickoffs;   // scratch: the season is single-threaded
    if (makesWay(season, competition)) {   // each match's own day
        FirstKickoffMemo& memo = firstKickoffMemo(season, competition);
        const uint64_t stamp = cupFixturesStamp(season, (int)std::floor(p.round->date));
        if (memo.stage == stage && memo.round == round && memo.stages == comp.stages.size() &&
            memo.matches == matches.size() && memo.stamp == stamp)
            return memo.first;
        roundKickoffs(season, competition, stage, round, kickoffs);
        const int first = kickoffs.empty() ? KICKOFF_FALLBACK : *std::min_element(kickoffs.begin(), kickoffs.end());
        memo = {stage, round, comp.stages.size(), matches.size(), stamp, first};
        return first;
    }
    // Midweek: 20:45 for even ranks, 19:00 for odd ones, and a round of two
    // matches or more has rank 1.
    const SlotRules rules = slotRules(season, competition, comp);
    const int midweek = midweekDay(season, competition, comp, rules, p);
    if (midweek >= 0) return midweekKickoff(midweek, matches.size() >= 2 ? 1 : 0);

    const bool allValid = std::all_of(matches.begin(), matches.end(),
                                      [&](int32_t m) { return m >= 0 && m < (int)comp.matches.size(); });
    const SlotInputs inputs = allValid ? slotInputs(comp, rules) : SlotInputs::Both;
    int first = INT_MAX;
    if (inputs == SlotInputs::Rank) {
        // The ranks are 0 .. n-1, whichever match holds which.
        for (int rank = 0; rank < (int)matches.size(); ++rank)
            first = std::min(first, slotKickoff(season, competition, comp, rules, matches[0], p, rank));
    } else {
        slotKickoffsOfRound(season, competition, comp, rules, pos, kickoffs);
        first = *std::min_element(kickoffs.begin(), kickoffs.end());
    }
    return first;
}

void resetTierCache() {
    g_tierCache = TierCache();
    g_firstKickoffs = FirstKickoffMemos();
    resetTeamFixtures();
}

int kickoffMinutes(int competition, int match) {
    return kickoffMinutesIn(g_career.season, competition, match);
}

namespace {

void appendInt(std::string& out, int value) {
    char digits[12];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// "%s %dh%02d" of a day's name and a time of day.
void appendDayAndHour(std::string& out, const char* day, int hour, int minutes) {
    out.append(day);
    out.push_back(' ');
    appendInt(out, hour);
    out.push_back('h');
    if (minutes >= 0 && minutes < 10) out.push_back('0');
    appendInt(out, minutes);
}

}  // namespace

std::string kickoffText(int competition, int match, bool withDate) {
    const Season& season = g_career.season;
    if (competition < 0 || competition >= (int)season.competitions.size()) return "";
    const Competition& comp = season.competitions[competition];
    // The fixture's round, looked for once for both the kick-off and the date.
    const bool valid = match >= 0 && match < (int)comp.matches.size();
    const RoundPos pos = valid || withDate ? roundPosOf(comp, match) : RoundPos{};
    const int t = valid ? kickoffAt(season, competition, comp, match, placementAt(comp, pos)) : KICKOFF_FALLBACK;
    const int dayIndex = t / DAY;
    const char* dayName = DAYS[dayIndex % 7];
    const int hour = (t % DAY) / 60, minutes = t % 60;
    std::string text;
    if (!withDate) {
        appendDayAndHour(text, dayName, hour, minutes);
        return text;
    }

    double date = pos.stage >= 0 ? comp.stages[pos.stage].rounds[pos.round].date : 0.0;
    const int year = season.year;
    // A legends match is played on its edition's own day, which the season's
    // weeks from August cannot name.
    if (comp.kind == KIND_LEGENDS && comp.contextId >= 0 && comp.contextId <= 21) {
        return legendDateText(date, year) + fmt(" %dh%02d", hour, minutes);
    }
    const int firstMonday = (7 - weekday(year, 8, 1)) % 7;   // days from 1 August
    int dayNumber = (int)std::floor(date) * 7 + dayIndex + 1 + firstMonday;
    int month = 7, monthYear = year;   // August
    // The summer's qualifying rounds come before August: back through July, June...
    while (dayNumber < 1) {
        if (--month < 0) month = 11, --monthYear;
        dayNumber += daysInMonth(month, monthYear);
    }
    while (dayNumber > daysInMonth(month, monthYear)) {
        dayNumber -= daysInMonth(month, monthYear);
        if (++month == 12) month = 0, ++monthYear;
    }
    // "%s %d %s %dh%02d"
    text.reserve(32);
    text.append(dayName);
    text.push_back(' ');
    appendInt(text, dayNumber);
    text.push_back(' ');
    appendDayAndHour(text, MONTHS[month], hour, minutes);
    return text;
}

std::string kickoffHour(int competition, int match) {
    const int t = kickoffMinutes(competition, match);
    return fmt("%dh%02d", (t % DAY) / 60, t % 60);
}
