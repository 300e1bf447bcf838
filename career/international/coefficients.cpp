/*
 * Turns the results of a season's European cups into coefficient points for clubs and countries,
 * and builds the starting figures of a new career. Points gather in a temporary SeasonPoints while
 * the stages of each cup are walked; computeUefaPoints then shifts them into the career's table
 * and into the teams of g_world. That shift drops a season on every call, so it must run once per
 * season, after the cups are played and before places are given by uefaRank. A caller that only
 * wants a forecast, like previewEuro, has to save and restore both tables around it.
 */
#include "career/international/coefficients.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/euro_internal.h"
#include "world/world.h"

namespace {

// The coefficient table of a new career: each country's five-season total.
struct InitRow {
    // Points are matched to a row by this string, so it must equal the NATIONS code; a row with
    // another spelling would take in 0 every season.
    const char* code;
    float total;
};

const InitRow INIT[] = {
    {"ENG", 115}, {"ITA", 100}, {"ESP", 95}, {"GER", 90}, {"FRA", 78}, {"NED", 66}, {"POR", 64},
    {"BEL", 58},  {"TUR", 48},  {"CZE", 45}, {"GRE", 44}, {"NOR", 42}, {"POL", 40}, {"DEN", 38},
    {"AUT", 36},  {"SUI", 34},  {"SCO", 33}, {"CYP", 32}, {"ISR", 31}, {"CRO", 30}, {"SWE", 28},
    {"SRB", 28},  {"HUN", 27},  {"UKR", 26}, {"SVN", 24}, {"ROU", 24}, {"AZE", 24}, {"SVK", 22},
    {"BUL", 21},  {"KAZ", 19},  {"MDA", 18}, {"BIH", 17}, {"IRL", 16}, {"FIN", 16}, {"NIR", 14},
    {"ARM", 14},  {"ISL", 14},  {"KVX", 14}, {"LVA", 13}, {"FRO", 12}, {"GEO", 12}, {"MKD", 11},
    {"ALB", 11},  {"BLR", 11},  {"LTU", 10}, {"MLT", 10}, {"LUX", 10}, {"MNE", 9},  {"EST", 8},
    {"GIB", 7},   {"WAL", 7},   {"LIE", 6},  {"AND", 5},  {"SMR", 3},
};
static_assert(std::size(INIT) == 54);

// A new country's seasons share its total, the recent ones weighing more.
constexpr float START_WEIGHTS[5] = {0.90f, 0.95f, 1.00f, 1.05f, 1.10f};
// A new club's seasons, from its base.
constexpr float CLUB_WEIGHTS[5] = {0.85f, 0.91f, 0.97f, 1.03f, 1.09f};
constexpr float NO_COEFFICIENT_STRENGTH = 64.0f;   // strength at which a new club starts from nothing

// Multiplied by 10, rounded half away from zero, divided by 10.
float oneDecimal(float v) {
    return std::round(v * 10.0f) / 10.0f;
}

// An index outside NATIONS gives "", which no row of INIT uses, so the points of a club without a
// nation stay out of the countries' figures.
const char* nationCode(int nation) {
    return nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].code : "";
}

// Points won in one season's European cups.
struct SeasonPoints {
    std::map<std::string, float> countries;                 // by nation code ("" without one)
    std::map<int32_t, float> clubs;                         // by team
    // A set, because a club shows up in many stages and may play in two cups, yet must count once
    // in its country's divisor.
    std::map<std::string, std::set<int32_t>> participants;  // clubs of each country in the cups

    void earn(int32_t team, float points) {
        if (!g_world.validTeam(team)) return;
        clubs[team] += points;
        countries[nationCode(g_world.teams[team].nation)] += points;
    }
    void takesPart(int32_t team) {
        if (g_world.validTeam(team)) participants[nationCode(g_world.teams[team].nation)].insert(team);
    }
    // Two points for a win and one for a draw, times m; only the goals count.
    void fixture(const MatchRes& m, float weight) {
        if (m.homeGoals > m.awayGoals) {
            earn(m.home, 2 * weight);
        } else if (m.homeGoals < m.awayGoals) {
            earn(m.away, 2 * weight);
        } else {
            earn(m.home, weight);
            earn(m.away, weight);
        }
    }
};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A stage before the main draw: half points for its matches, no round bonus.
bool qualifyingStage(const Competition& cup, int s) {
    if (cup.format == FMT_CHAMPIONS_2003) return s < 3;
    if (cup.format == FMT_CUP_2003) return s == 0;
    if (cup.format != FMT_LEAGUE_PHASE) return false;
    // A league-phase cup: a stage named like one of the rounds planned before
    // its league phase.
    const auto first = cup.stageNames.begin();
    // The clamp keeps the search inside stageNames when paramA is negative or larger than the
    // list.
    const auto end = first + std::clamp<int>(cup.paramA, 0, (int)cup.stageNames.size());
    return std::find(first, end, cup.stages[s].name) != end;
}

// A knock-out round whose clubs each earn a point for reaching it.
bool bonusRound(const Competition& cup, const std::string& name) {
    // "Quarts" and "Demi" match anywhere in the name, while the final and the round of 16 need the
    // exact name. A finalist that played every such round of a league-phase cup collects 4 points
    // here, in other formats 3.
    return contains(name, "Quarts") || contains(name, "Demi") || name == "Finale" ||
           (cup.format == FMT_LEAGUE_PHASE && name == "8es de finale");
}

void europeanCupPoints(const Competition& cup, SeasonPoints& points) {
    for (int s = 0; s < (int)cup.stages.size(); ++s) {
        const Stage& stage = cup.stages[s];
        const bool qualifying = qualifyingStage(cup, s);
        if (cup.format == FMT_LEAGUE_PHASE && stage.type == STAGE_LEAGUE_PHASE && !stage.groups.empty()) {
            const float phase = cup.kind == KIND_UCL ? 6.0f : cup.kind == KIND_UEL ? 4.0f : 2.5f;
            const float topEight = cup.kind == KIND_UCL ? 4.0f : cup.kind == KIND_UEL ? 2.0f : 1.0f;
            for (int32_t team : stage.groups[0]) points.earn(team, phase);
            // The bonus goes by place in extraTeams, so the order of that list decides who gets
            // it. A C1 club among its first eight has 6 + 4 = 10 points before its matches are
            // counted.
            for (size_t i = 0; i < cup.extraTeams.size() && i < 8; ++i) points.earn(cup.extraTeams[i], topEight);
        }
        // Qualifying stages count too: a club knocked out in its first tie still enlarges the
        // number its country's points are divided by.
        for (const std::vector<int32_t>& group : stage.groups)
            for (int32_t team : group) points.takesPart(team);
        for (const Tie& tie : stage.ties) {
            if (tie.teamA >= 0) points.takesPart(tie.teamA);
            if (tie.teamB >= 0) points.takesPart(tie.teamB);
        }
        const float weight = qualifying ? 0.5f : 1.0f;
        for (const Round& round : stage.rounds)
            for (int32_t m : round.matches)
                if (m >= 0 && m < (int)cup.matches.size() && cup.matches[m].played)
                    points.fixture(cup.matches[m], weight);
        // In this format the clubs of the stage at index 3 get a point each for reaching it, as
        // bonusRound gives nothing for its round of 16.
        if (cup.format == FMT_CHAMPIONS_2003 && s == 3 && stage.type == STAGE_LEAGUE)
            for (const std::vector<int32_t>& group : stage.groups)
                for (int32_t team : group) points.earn(team, 1.0f);
        if (stage.type == STAGE_KNOCKOUT && !qualifying && bonusRound(cup, stage.name))
            for (const Tie& tie : stage.ties)
                for (int32_t team : {tie.teamA, tie.teamB})
                    if (team >= 0) points.earn(team, 1.0f);
    }
}

// The Intertoto's last three rounds: a point for a win, half for a draw; its
// clubs do not count among their country's participants.
void intertotoPoints(const Competition& cup, SeasonPoints& points) {
    for (const Stage& stage : cup.stages) {
        if (!contains(stage.name, "3e tour") && !contains(stage.name, "Demi") && !contains(stage.name, "Finales"))
            continue;
        // The 0.5 goes through the same 2-and-1 scale of fixture, giving 1 for a win and 0.5 for a
        // draw.
        for (const Round& round : stage.rounds)
            for (int32_t m : round.matches)
                if (m >= 0 && m < (int)cup.matches.size() && cup.matches[m].played)
                    points.fixture(cup.matches[m], 0.5f);
    }
}

// Moves each season one place towards the oldest, then writes the last: {1, 2, 3, 4, 5} with 9
// becomes {2, 3, 4, 5, 9}. Copying forwards is sound on the overlap because the target starts
// before the source.
void shiftIn(float (&seasons)[5], float newest) {
    std::copy(seasons + 1, seasons + 5, seasons);
    seasons[4] = newest;
}

}  // namespace

float fiveSeasons(const UefaCountry& country) {
    float total = 0;
    for (float points : country.seasons) total += points;
    return total;
}

std::vector<UefaCountry> startingCoefficients() {
    std::vector<UefaCountry> table;
    for (const InitRow& row : INIT) {
        UefaCountry country;
        country.code = row.code;
        // START_WEIGHTS add up to 5, so the seasons still sum to the row's total, rounding aside:
        // ENG's 115 gives a share of 23 and seasons from 20.7 to 25.3.
        const float share = row.total / 5.0f;
        for (int s = 0; s < 5; ++s) country.seasons[s] = share * START_WEIGHTS[s];
        table.push_back(country);
    }
    return table;
}

void Career::initUefa() {
    // The table has to be filled first, since the clubs' figures are derived from its sums.
    uefaCountries = startingCoefficients();
    initClubCoefs(uefaCountries);
}

void initClubCoefs(const std::vector<UefaCountry>& table) {
    std::map<std::string, float> sums;
    for (const UefaCountry& country : table) sums[country.code] = fiveSeasons(country);
    for (Team& team : g_world.teams) {
        // Cleared before the checks below, so a team they skip ends at zero and keeps nothing from
        // an earlier career.
        std::fill(std::begin(team.coeffPoints), std::end(team.coeffPoints), 0.0f);
        if (team.kind != 1 || team.nation < 0 || team.parent >= 0) continue;
        const auto sum = sums.find(nationCode(team.nation));
        if (sum == sums.end()) continue;
        // The country factor stays between 0.35 and 1.1: a sum of 115 is cut to 1.1 and a sum of 3
        // raised to 0.35.
        const float b = std::max(std::min(sum->second / 100.0f, 1.1f), 0.35f);
        // With strength 84 and factor 1.1 the base is 20 * 0.9 * 1.1 = 19.8, which gives seasons
        // from 16.8 to 21.6. At strength 64 or below it is exactly 0, so the equality test that
        // follows is reliable.
        const float base = std::max((team.strength - NO_COEFFICIENT_STRENGTH) * 0.9f * b, 0.0f);
        if (base == 0.0f) continue;
        for (int s = 0; s < 5; ++s) team.coeffPoints[s] = oneDecimal(base * CLUB_WEIGHTS[s]);
    }
}

int Career::uefaRank(const std::string& code) const {
    std::vector<std::pair<float, std::string>> order;
    order.reserve(uefaCountries.size());
    // The sum is negated so that an ascending sort puts the highest first and equal sums in code
    // order: SRB and SWE both start on 28, and SRB ranks ahead although SWE comes first in the
    // table.
    for (const UefaCountry& country : uefaCountries) order.push_back({-fiveSeasons(country), country.code});
    std::sort(order.begin(), order.end());
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].second == code) return (int)i + 1;
    // A code missing from the table ranks behind every listed country, which the places treat as
    // the lowest band.
    return 99;
}

void computeUefaPoints(Career& career) {
    SeasonPoints points;
    for (int index : {career.uclComp, career.uelComp, career.ueclComp})
        if (const Competition* cup = seasonComp(career, index)) europeanCupPoints(*cup, points);
    if (const Competition* cup = seasonComp(career, career.intertotoComp)) intertotoPoints(*cup, points);

    for (UefaCountry& country : career.uefaCountries) {
        const auto clubs = points.participants.find(country.code);
        const size_t n = clubs == points.participants.end() ? 0 : clubs->second.size();
        const auto won = points.countries.find(country.code);
        const float total = won == points.countries.end() ? 0.0f : won->second;
        // A country without participants still shifts, taking in 0 and losing its oldest season;
        // the test also avoids dividing by zero. 24 points won by 4 clubs make a season of 6.
        shiftIn(country.seasons, n >= 1 ? total / (float)n : 0.0f);
    }
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        Team& team = g_world.teams[t];
        if (team.kind != 1) continue;
        if (team.parent >= 0 || team.category != CAT_SENIOR) {
            std::fill(std::begin(team.coeffPoints), std::end(team.coeffPoints), 0.0f);
            continue;
        }
        const auto won = points.clubs.find(t);
        // A club that won nothing shifts in 0, so its older points fade out over five seasons.
        shiftIn(team.coeffPoints, won == points.clubs.end() ? 0.0f : won->second);
    }
}
