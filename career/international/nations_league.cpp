// The UEFA nations league of a national-team career: an edition's four
// leagues, the rankings the European play-offs read, and what follows the
// league phase (quarter-finals and final four of league A, promotion and
// relegation with their play-offs); the CONCACAF league of a coach career
// ends in a final four of its own.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/intl.h"
#include "career/international/tournament_internal.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

const char* const LEAGUE_LETTERS[NL_LEAGUES] = {"A", "B", "C", "D"};

// The draw of the 2026-27 edition: per league, four groups of up to four
// nation codes; an empty code ends a group.
const char* const NL26[NL_LEAGUES][4][4] = {
    {{"POR", "NOR", "DEN", "WAL"}, {"BEL", "FRA", "TUR", "ITA"}, {"ESP", "CRO", "ENG", "CZE"},
     {"GRE", "GER", "NED", "SRB"}},
    {{"SUI", "SCO", "SVN", "MKD"}, {"UKR", "NIR", "HUN", "GEO"}, {"AUT", "KVX", "IRL", "ISR"},
     {"SWE", "POL", "BIH", "ROU"}},
    {{"FIN", "ALB", "BLR", "SMR"}, {"ARM", "MNE", "CYP", "LVA"}, {"SVK", "KAZ", "FRO", "MDA"},
     {"LUX", "EST", "ISL", "BUL"}},
    {{"MLT", "GIB", "AND", ""}, {"LTU", "AZE", "LIE", ""}, {"", "", "", ""}, {"", "", "", ""}},
};
constexpr int FIXED_DRAW_YEAR = 2026;

// Without a record of the last edition: the strongest 18 in league A, the
// next 18 in B, the others in C.
constexpr size_t LEAGUE_SIZE_BY_STRENGTH = 18;
// A record counts when it places at least this many European nations.
constexpr int RECORD_MINIMUM = 40;

const std::vector<double> LEAGUE_DATES = {5, 6, 9, 10, 14, 15};
const std::vector<double> SPRING_DATES = {32, 33};  // quarter-finals and play-offs
constexpr double SEMI_FINAL_WEEK = 44.0, FINAL_WEEK = 44.6;

using tournament::listed;

void addOnce(std::vector<int32_t>& list, int32_t team) {
    if (team >= 0 && !listed(list, team)) list.push_back(team);
}

bool isNation(int32_t team) { return team >= 0 && team < NUM_NATIONS; }

std::string teamName(int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].name : "?"; }

// Groups per league size: 4 for 16, a quarter of a smaller league, a third of
// a larger one that divides by three, else a quarter.
int groupCountFor(int nations) {
    if (nations == 16) return 4;
    if (nations < 15) return std::max(1, nations / 4);
    return nations % 3 == 0 ? nations / 3 : nations / 4;
}

// One league row with its place in its group.
struct PlacedRow {
    Standing row;
    int place = 0;
};

std::vector<PlacedRow> placedOrder(const Competition& league) {
    std::vector<PlacedRow> rows;
    if (league.stages.empty()) return rows;
    for (int g = 0; g < (int)league.stages[0].groups.size(); ++g) {
        const std::vector<Standing> table = league.table(0, g);
        for (int k = 0; k < (int)table.size(); ++k) rows.push_back({table[k], k});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const PlacedRow& a, const PlacedRow& b) {
        if (a.place != b.place) return a.place < b.place;
        return tournament::betterRecord(a.row, b.row);
    });
    return rows;
}

// The winner of every group of the first stage whose table is not empty.
std::vector<int32_t> groupWinners(const Competition& c) {
    std::vector<int32_t> winners;
    if (c.stages.empty()) return winners;
    for (int g = 0; g < (int)c.stages[0].groups.size(); ++g) {
        const std::vector<Standing> table = c.table(0, g);
        if (!table.empty()) winners.push_back(table[0].team);
    }
    return winners;
}

// The season's UEFA leagues by league (-1 none); a competition whose league
// number is not 0..3 names none, and the later of two for one league counts.
std::array<int, NL_LEAGUES> uefaLeagues(const Season& season) {
    std::array<int, NL_LEAGUES> leagues;
    leagues.fill(-1);
    for (int i = 0; i < (int)season.competitions.size(); ++i) {
        const Competition& c = season.competitions[i];
        if (c.kind == KIND_NL_LEAGUE && isUefaNationsLeague(c) && c.contextId >= 0 && c.contextId < NL_LEAGUES)
            leagues[c.contextId] = i;
    }
    return leagues;
}

// The four quarter-final ties of a league A of four groups: each winner
// against another group's runner-up, drawn on g_rng.
std::vector<std::pair<int32_t, int32_t>> crossedQuarterFinals(const std::vector<int32_t>& winners,
                                                              const std::vector<int32_t>& runnersUp) {
    constexpr int DRAW_ATTEMPTS = 20;
    std::vector<int> p = {1, 2, 3, 0};
    auto fixedPoint = [&] {
        for (int k = 0; k < 4; ++k)
            if (p[k] == k) return true;
        return false;
    };
    for (int attempt = 0; attempt < DRAW_ATTEMPTS; ++attempt) {
        g_rng.shuffle(p);
        if (!fixedPoint()) break;
    }
    for (int k = 0; k < 4; ++k)
        if (p[k] == k) std::swap(p[k], p[(k + 1) % 4]);
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int k = 0; k < 4; ++k) pairs.push_back({runnersUp[p[k]], winners[k]});
    return pairs;
}

void startQuarterFinals(Career& career, const Competition& leagueA) {
    std::vector<int32_t> winners, runnersUp;
    for (int g = 0; g < (int)leagueA.stages[0].groups.size(); ++g) {
        const std::vector<Standing> table = leagueA.table(0, g);
        if (table.size() < 2) continue;
        winners.push_back(table[0].team);
        runnersUp.push_back(table[1].team);
    }
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (winners.size() == 4) {
        pairs = crossedQuarterFinals(winners, runnersUp);
    } else {
        // The best eight of the league, eighth against first.
        std::vector<int32_t> best;
        for (const Standing& row : leagueOrder(leagueA))
            if (best.size() < 8) best.push_back(row.team);
        pairs = rankedPairs(best);
    }
    if (pairs.size() >= 2)
        makeTies(career.season, nlText(career) + " - Quarts de finale", pairs, SPRING_DATES, (int)pairs.size(),
                 KIND_NL_QUARTERS, 0);
}

// Promotion and relegation between league j and league j + 1, written into
// `levels`; the play-offs between them created.
void moveBetween(Career& career, int j, const Competition& upper, const Competition& lower,
                 std::vector<int8_t>& levels) {
    const bool fixedEdition = career.nlYear == FIXED_DRAW_YEAR;
    const std::vector<PlacedRow> upperOrder = placedOrder(upper), lowerOrder = placedOrder(lower);
    auto setLevel = [&](int32_t team, int level) {
        if (isNation(team)) levels[team] = (int8_t)level;
    };

    if (fixedEdition && j == 2) {
        // League D disappears after the fixed edition: all of it goes up, and
        // so do league C's group winners.
        for (const PlacedRow& r : lowerOrder) setLevel(r.row.team, 2);
        for (int32_t team : groupWinners(upper)) setLevel(team, 1);
        return;
    }

    std::vector<int32_t> promoted, seconds;
    for (const PlacedRow& r : lowerOrder)
        if (r.place == 0) promoted.push_back(r.row.team);
    std::vector<int32_t> otherWinners;
    if (!fixedEdition && promoted.size() > 2) {
        otherWinners.assign(promoted.begin() + 2, promoted.end());
        promoted.resize(2);
    }
    for (const PlacedRow& r : lowerOrder)
        if (r.place == 1 && seconds.size() < 4) seconds.push_back(r.row.team);
    if (!fixedEdition)
        for (int32_t team : otherWinners)
            if (seconds.size() < 4) seconds.insert(seconds.begin(), team);

    std::vector<PlacedRow> reversed(upperOrder.rbegin(), upperOrder.rend());
    const size_t relegatedCount = fixedEdition ? (j == 0 ? 2 : 0) : promoted.size();
    std::vector<int32_t> relegated, upperPlayoff;
    for (size_t i = 0; i < reversed.size() && i < relegatedCount; ++i) relegated.push_back(reversed[i].row.team);
    if (fixedEdition && j == 1) {
        // Every group's last of league B plays a play-off.
        const int last = upper.stages.empty() || upper.stages[0].groups.empty()
                             ? -1
                             : (int)upper.stages[0].groups[0].size() - 1;
        for (const PlacedRow& r : reversed)
            if (r.place == last && upperPlayoff.size() < 4) upperPlayoff.push_back(r.row.team);
    } else {
        for (const PlacedRow& r : reversed)
            if (!listed(relegated, r.row.team) && upperPlayoff.size() < seconds.size())
                upperPlayoff.push_back(r.row.team);
    }

    for (int32_t team : promoted) setLevel(team, j);
    for (int32_t team : relegated) setLevel(team, j + 1);

    // The best lower team meets the best placed of the upper play-off teams.
    const size_t k = std::min(seconds.size(), upperPlayoff.size());
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (size_t l = 0; l < k; ++l) pairs.push_back({seconds[l], upperPlayoff[k - 1 - l]});
    if (!pairs.empty())
        makeTies(career.season,
                 nlText(career) + fmt(" - Barrages %s/%s", LEAGUE_LETTERS[j], LEAGUE_LETTERS[j + 1]), pairs,
                 SPRING_DATES, (int)k, KIND_NL_PLAYOFF, j);
}

// The last UEFA league to end starts the quarter-finals and the play-offs and
// records the next edition's leagues; once per edition.
void leaguePhaseEnded(Career& career) {
    const std::array<int, NL_LEAGUES> leagues = uefaLeagues(career.season);
    for (int index : leagues)
        if (index >= 0 && !career.season.competitions[index].finished) return;
    for (const Competition& c : career.season.competitions)
        if ((c.kind == KIND_NL_QUARTERS || c.kind == KIND_NL_PLAYOFF) && isUefaNationsLeague(c)) return;
    if (leagues[0] < 0) return;

    // The competitions are copied: the steps below append to the season.
    std::array<Competition, NL_LEAGUES> copies;
    for (int l = 0; l < NL_LEAGUES; ++l)
        if (leagues[l] >= 0) copies[l] = career.season.competitions[leagues[l]];
    if (!copies[0].stages.empty()) startQuarterFinals(career, copies[0]);

    std::vector<int8_t> levels = career.nlLevels;
    if (levels.size() != (size_t)NUM_NATIONS) levels.assign(NUM_NATIONS, -1);
    for (int j = 0; j + 1 < NL_LEAGUES; ++j)
        if (leagues[j] >= 0 && leagues[j + 1] >= 0) moveBetween(career, j, copies[j], copies[j + 1], levels);
    career.nlLevels = std::move(levels);
}

void pushWinnerLine(Career& career, const std::string& name, int32_t winner) {
    career.season.news.push_back(name + " : " + teamName(winner) + " remporte la Ligue des nations !");
}

}  // namespace

bool isUefaNationsLeague(const Competition& c) {
    return c.kind >= KIND_NL_LEAGUE && c.kind <= KIND_NL_PLAYOFF && c.name.find("UEFA") != std::string::npos;
}

void nlSetup(Career& career, int year) {
    std::array<std::vector<std::vector<int32_t>>, NL_LEAGUES> groups;
    if (year == FIXED_DRAW_YEAR) {
        for (int l = 0; l < NL_LEAGUES; ++l)
            for (const auto& codes : NL26[l]) {
                std::vector<int32_t> group;
                for (const char* code : codes) {
                    if (!*code) break;
                    const int n = World::nationIndex(code);
                    if (n >= 0) group.push_back(n);
                }
                if (group.size() >= 2) groups[l].push_back(std::move(group));
            }
    } else {
        std::vector<int32_t> pool = nationsOfConf(CONF_UEFA);
        std::array<std::vector<int32_t>, NL_LEAGUES> members;
        const std::vector<int8_t>& record = career.nlLevels;
        const bool recorded =
            record.size() == (size_t)NUM_NATIONS &&
            std::count_if(pool.begin(), pool.end(), [&](int32_t n) { return record[n] >= 0; }) >= RECORD_MINIMUM;
        if (recorded) {
            std::vector<int32_t> unplaced;
            for (int32_t n : pool) {
                if (record[n] >= 0 && record[n] < NL_LEAGUES) members[record[n]].push_back(n);
                else unplaced.push_back(n);
            }
            members[2].insert(members[2].end(), unplaced.begin(), unplaced.end());
        } else {
            sortByRating(pool);
            for (size_t i = 0; i < pool.size(); ++i)
                members[std::min<size_t>(i / LEAGUE_SIZE_BY_STRENGTH, 2)].push_back(pool[i]);
        }
        // One generator for the four leagues, seeded from the year: the same
        // year draws the same groups.
        Rng draw((uint64_t)((int64_t)year * 7919 + 17));
        for (int l = 0; l < NL_LEAGUES; ++l) {
            const int n = (int)members[l].size();
            if (n <= 2) continue;  // too few for a group: these nations play in no league
            groups[l] = potGroups(std::move(members[l]), groupCountFor(n), -1, draw);
        }
    }

    career.nlLevels.assign(NUM_NATIONS, -1);
    career.nlYear = year;
    for (int l = 0; l < NL_LEAGUES; ++l) {
        if (groups[l].empty()) continue;
        for (const auto& group : groups[l])
            for (int32_t n : group)
                if (isNation(n)) career.nlLevels[n] = (int8_t)l;
        addNationsLeague(career,
                         fmt("Ligue des nations UEFA %d-%02d - Ligue %s", year, (year + 1) % 100, LEAGUE_LETTERS[l]),
                         std::string("Ligue des nations ") + LEAGUE_LETTERS[l], l, std::move(groups[l]));
    }
}

void addNationsLeague(Career& career, std::string name, std::string shortName, int league,
                      std::vector<std::vector<int32_t>> groups) {
    Competition c;
    c.name = std::move(name);
    c.shortName = std::move(shortName);
    c.format = FMT_GROUPS_ONLY;
    c.meetings = 2;
    c.tieBreak = 3;
    c.pointsWin = 3;
    c.pointsDraw = 1;
    c.pointsLoss = 0;
    c.kind = KIND_NL_LEAGUE;
    c.contextId = league;
    c.addGroupStage(groups, 2, LEAGUE_DATES, "Groupes");
    addCompPublic(career.season, std::move(c));
}

bool nlActive(const Career& career) {
    return std::any_of(career.season.competitions.begin(), career.season.competitions.end(),
                       [](const Competition& c) { return c.kind == KIND_NL_LEAGUE && isUefaNationsLeague(c); });
}

std::vector<Standing> leagueOrder(const Competition& competition) {
    std::vector<Standing> rows;
    for (const PlacedRow& r : placedOrder(competition)) rows.push_back(r.row);
    return rows;
}

int groupPos(const Competition& competition, int32_t team) {
    if (competition.stages.empty()) return 99;
    for (int g = 0; g < (int)competition.stages[0].groups.size(); ++g) {
        const std::vector<Standing> table = competition.table(0, g);
        for (int k = 0; k < (int)table.size(); ++k)
            if (table[k].team == team) return k;
    }
    return 99;
}

std::vector<int32_t> nlRanking(const Career& career) {
    std::vector<int32_t> ranking;
    const std::vector<Competition>& comps = career.season.competitions;
    for (const Competition& c : comps) {
        if (c.kind != KIND_NL_FINAL_FOUR || !isUefaNationsLeague(c) || !c.finished) continue;
        addOnce(ranking, c.winner);
        for (auto stage = c.stages.rbegin(); stage != c.stages.rend(); ++stage)
            for (const Tie& tie : stage->ties) {
                addOnce(ranking, tie.teamA);
                addOnce(ranking, tie.teamB);
            }
    }
    for (const Competition& c : comps) {
        if (c.kind != KIND_NL_QUARTERS || !isUefaNationsLeague(c) || !c.finished || c.stages.empty()) continue;
        for (const Tie& tie : c.stages[0].ties) {
            addOnce(ranking, tie.winner);
            addOnce(ranking, tie.teamA);
            addOnce(ranking, tie.teamB);
        }
    }
    for (int index : uefaLeagues(career.season))
        if (index >= 0)
            for (const Standing& row : leagueOrder(comps[index])) addOnce(ranking, row.team);
    return ranking;
}

std::vector<int32_t> nlGroupWinners(const Career& career) {
    const std::vector<int32_t> ranking = nlRanking(career);
    auto rankOf = [&](int32_t team) {
        return (size_t)(std::find(ranking.begin(), ranking.end(), team) - ranking.begin());
    };
    std::vector<int32_t> all;
    for (int index : uefaLeagues(career.season)) {
        if (index < 0) continue;
        std::vector<int32_t> winners = groupWinners(career.season.competitions[index]);
        std::stable_sort(winners.begin(), winners.end(),
                         [&](int32_t a, int32_t b) { return rankOf(a) < rankOf(b); });
        all.insert(all.end(), winners.begin(), winners.end());
    }
    return all;
}

std::string nlText(const Career& career) {
    return fmt("Ligue des nations UEFA %d-%02d", career.nlYear, (career.nlYear + 1) % 100);
}

void nlFinalFour(Career& career, std::vector<int32_t> teams, const std::string& name) {
    if (teams.size() < 4) return;
    teams.resize(4);
    Competition c;
    c.name = name;
    c.shortName = "Final Four";
    c.format = FMT_CUP;
    c.meetings = 2;
    c.tieBreak = 0;
    c.pointsWin = 3;
    c.pointsDraw = 1;
    c.pointsLoss = 0;
    c.kind = KIND_NL_FINAL_FOUR;
    c.contextId = -1;
    c.hostTeam = teams[g_rng.next() % 4];
    c.entrants = {teams};
    c.roundSurvivors = {2, 1};
    c.stageNames = {"Demi-finales", "Finale"};
    c.stageDates = {SEMI_FINAL_WEEK, FINAL_WEEK};
    const int32_t host = c.hostTeam;
    const int index = addCompPublic(career.season, std::move(c));
    Competition& finalFour = career.season.competitions[index];
    finalFour.cupRound(0, teams);
    // Every match is played at the host's grounds, neutral for both sides.
    for (MatchRes& m : finalFour.matches) m.neutral = 1;
    career.season.news.push_back(name + " : " + teamName(host) + " organise la phase finale.");
}

int makeTies(Season& season, const std::string& name, const std::vector<std::pair<int32_t, int32_t>>& pairs,
             const std::vector<double>& dates, int count, int kind, int reference) {
    Competition c = knockoutCompetition(name, kind);
    c.contextId = reference;
    c.paramC = count;
    c.stageLegs = {2, 1};
    c.stageDates = dates;
    c.addKOStage(pairs, 2, dates.empty() ? season.date + 1 : dates[0],
                 kind == KIND_NL_QUARTERS ? "Quarts de finale" : "Barrages", false);
    return addCompPublic(season, std::move(c));
}

void nlOnCompDone(int competition) {
    Career& career = g_career;
    Season& season = career.season;
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    const int kind = season.competitions[competition].kind;
    if (kind < KIND_NL_LEAGUE || kind > KIND_NL_PLAYOFF) return;
    // Copied: the steps below append to the season.
    const Competition done = season.competitions[competition];

    if (!isUefaNationsLeague(done)) {
        // The CONCACAF league: league A's end makes its final four.
        if (done.kind == KIND_NL_LEAGUE && done.contextId == 0) {
            std::vector<int32_t> four = groupWinners(done);
            for (const Standing& row : leagueOrder(done))
                if (four.size() < 4) addOnce(four, row.team);
            nlFinalFour(career, four, "Ligue des nations CONCACAF - Final Four");
        } else if (done.kind == KIND_NL_FINAL_FOUR && done.winner >= 0) {
            pushWinnerLine(career, done.name, done.winner);
        }
        return;
    }

    switch (done.kind) {
    case KIND_NL_LEAGUE: leaguePhaseEnded(career); break;
    case KIND_NL_FINAL_FOUR:
        if (done.winner >= 0) pushWinnerLine(career, done.name, done.winner);
        break;
    case KIND_NL_QUARTERS: {
        if (done.stages.empty()) break;
        std::vector<int32_t> four = done.finalOrder;
        for (const Tie& tie : done.stages[0].ties)
            if (four.size() < 4 && tie.winner >= 0) addOnce(four, tie.winner);
        nlFinalFour(career, four, nlText(career) + " - Final Four");
        break;
    }
    case KIND_NL_PLAYOFF: {
        // The winner plays the next edition in the upper league of the pair,
        // the loser in the lower.
        const int upper = done.contextId;
        if (upper < 0 || upper + 1 >= NL_LEAGUES || done.stages.empty()) break;
        if (career.nlLevels.size() != (size_t)NUM_NATIONS) break;
        for (const Tie& tie : done.stages[0].ties) {
            if (tie.winner < 0 || !isNation(tie.teamA) || !isNation(tie.teamB)) continue;
            const int32_t loser = tie.winner == tie.teamA ? tie.teamB : tie.teamA;
            if (!isNation(tie.winner)) continue;
            career.nlLevels[tie.winner] = (int8_t)upper;
            career.nlLevels[loser] = (int8_t)(upper + 1);
        }
        break;
    }
    default: break;
    }
}
