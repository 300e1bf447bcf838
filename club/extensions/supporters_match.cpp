// Supporters on match day: the crowd and atmosphere of a fixture, the home
// gate prepared once a season, the user club's gate booked once, the crowd
// fields of a played match and what the crowd does to it, and the
// supporters' reactions to the club's ticket price and stadium.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "club/extensions/supporters_index.h"
#include "club/extensions/supporters_internal.h"
#include "competition/competition.h"
#include "competition/kickoff.h"
#include "competition/match_points.h"
#include "match/match_setup.h"
#include "world/world.h"

namespace {

using supporter::clampInt;
using supporter::cut;

using supporter::cutView;

bool plainCareer(const Career* career) { return career && career->supportersEnabled(); }

// The stored tier of a team, 8 when none.
int storedTier(int team) {
    const int tier = g_world.teams[team].baseTier;
    return tier < 0 ? 8 : tier;
}

// Intensity of the profile's last rivalry with a club, 0 when none.
int rivalryWith(const SupporterProfile& p, int other) {
    int w = 0;
    for (const SupporterRivalry& r : p.rivalries)
        if (r.otherClub == other) w = r.intensity;
    return w;
}

// Whether a team is among the first three or the last three rows of a
// league's table as it stands. The table ranks by points first, its
// tie-breaks only reorder teams level on points, so a team's row lies among
// the rows of the teams level with it: the points alone answer unless that
// run of rows straddles an edge, and only then is the whole table made. The
// points, and the edge rows when made, are kept per competition while its
// results do not change; a result added since is added to the points it
// counts for, instead of counting them all again (a played result never
// changes, and the first stage's rounds and group stay as they were made).
struct EdgeRows {
    const Career* career = nullptr;
    int year = 0;
    size_t played = 0;
    bool pointsKnown = false;        // `points` and `rowOf` hold this state's points
    bool tableKnown = false;         // `teams` holds this state's edge rows
    std::vector<int32_t> teams;      // the edge rows' teams, -1 alone for an empty table
    std::vector<int32_t> points;     // by row of the first group
    std::vector<int32_t> goalsFor;   // by row, as the table counts them
    std::vector<int32_t> goalsAgainst;
    std::vector<int32_t> won;
    std::vector<int32_t> awayWins;
    std::vector<int32_t> headToHead; // head-to-head points and goal difference by row (scratch)
    // What the points were counted from, to add a new result to them.
    const MatchRes* fixtures = nullptr;   // the competition's list and size then
    size_t fixtureCount = 0;
    const Stage* stages = nullptr;
    size_t stageCount = 0;
    const int32_t* groupTeams = nullptr;  // the first group's list and size then
    size_t groupSize = 0;
    std::vector<uint8_t> counted;         // by fixture: played when counted
    std::vector<uint64_t> scores;         // by fixture: its score when counted played
    std::vector<uint8_t> weight;          // by fixture: times its points are counted
    bool addable = false;                 // every weight fits its byte
    std::vector<int32_t> rows;            // by fixture: home and away rows
    std::vector<int32_t> added;           // results played since (scratch)
    // The fixtures as the last look found them, so that a look compares
    // them a block at a time and reads one by one only those that changed;
    // how many of them were played; and the fixtures whose played flag or
    // score differs from what `counted` and `scores` hold, marked by fixture.
    std::vector<MatchRes> seen;
    size_t seenPlayed = 0;
    std::vector<int32_t> unsettled;
    std::vector<uint8_t> isUnsettled;
    // The fixtures the result hook reported since the last look, while the
    // advance of that look lives: in an advance every result is recorded
    // through the hook, so they are all that changed since.
    const SupporterProfileIndex* reportSpan = nullptr;
    uint64_t reportSerial = 0;
    std::vector<int32_t> reported;
};
std::vector<EdgeRows> g_edges;
std::vector<int32_t> g_edgeRowOf;    // team -> row of the group being counted, -1 none (scratch)

// A fixture's goals and shoot-out, what its points and goals are made of:
// the four words side by side, read at once.
static_assert(offsetof(MatchRes, homeGoals) + 8 == offsetof(MatchRes, extraTime) &&
              offsetof(MatchRes, awayPens) == offsetof(MatchRes, homeGoals) + 6);
uint64_t scoreOf(const MatchRes& m) {
    uint64_t score;
    std::memcpy(&score, &m.homeGoals, sizeof score);
    return score;
}

// Whether the competition's lists are those the points were counted from.
bool sameLists(const EdgeRows& e, const Competition& comp) {
    if (e.fixtures != comp.matches.data() || e.fixtureCount != comp.matches.size()) return false;
    if (e.stages != comp.stages.data() || e.stageCount != comp.stages.size()) return false;
    const std::vector<int32_t>* group =
        comp.stages.empty() || comp.stages[0].groups.empty() ? nullptr : &comp.stages[0].groups[0];
    return group ? e.groupTeams == group->data() && e.groupSize == group->size() : e.groupTeams == nullptr;
}

// A played fixture's points, goals and wins added to its two rows, `times` over.
void addResult(EdgeRows& e, const Competition& comp, const MatchRes& m, int home, int away, int times) {
    int homePoints, awayPoints;
    matchPoints(comp, m, homePoints, awayPoints);
    e.points[home] += times * homePoints;
    e.points[away] += times * awayPoints;
    e.goalsFor[home] += times * m.homeGoals;
    e.goalsAgainst[home] += times * m.awayGoals;
    e.goalsFor[away] += times * m.awayGoals;
    e.goalsAgainst[away] += times * m.homeGoals;
    if (m.homeGoals > m.awayGoals) {
        e.won[home] += times;
    } else if (m.homeGoals < m.awayGoals) {
        e.won[away] += times;
        e.awayWins[away] += times;
    }
}

// The points of every row of the first group of the first stage; false when
// the group's teams are not distinct and non-negative (the table then finds
// rows otherwise: the caller makes it). Also notes, for each fixture, whether
// it was played, how many times its points count and its rows.
bool countPoints(const Competition& comp, EdgeRows& e) {
    std::vector<int32_t>& points = e.points;
    points.clear();
    const size_t n = comp.matches.size();
    e.fixtures = comp.matches.data();
    e.fixtureCount = n;
    e.stages = comp.stages.data();
    e.stageCount = comp.stages.size();
    e.groupTeams = nullptr;
    e.groupSize = 0;
    e.addable = true;
    e.counted.assign(n, 0);
    e.weight.assign(n, 0);
    e.rows.assign(2 * n, -1);
    e.scores.resize(n);
    for (size_t i = 0; i < n; ++i) {
        e.counted[i] = comp.matches[i].played;
        e.scores[i] = scoreOf(comp.matches[i]);
    }
    if (comp.stages.empty() || comp.stages[0].groups.empty()) return true;
    const Stage& stage = comp.stages[0];
    const std::vector<int32_t>& teams = stage.groups[0];
    e.groupTeams = teams.data();
    e.groupSize = teams.size();
    bool distinct = true;
    for (size_t r = 0; r < teams.size() && distinct; ++r) {
        const int32_t team = teams[r];
        if (team < 0) {
            distinct = false;
            break;
        }
        if ((size_t)team >= g_edgeRowOf.size()) g_edgeRowOf.resize((size_t)team + 1, -1);
        if (g_edgeRowOf[team] >= 0) distinct = false;
        else g_edgeRowOf[team] = (int32_t)r;
    }
    if (distinct) {
        points.assign(teams.size(), 0);
        e.goalsFor.assign(teams.size(), 0);
        e.goalsAgainst.assign(teams.size(), 0);
        e.won.assign(teams.size(), 0);
        e.awayWins.assign(teams.size(), 0);
        const auto rowOf = [](int32_t team) {
            return team >= 0 && (size_t)team < g_edgeRowOf.size() ? g_edgeRowOf[team] : -1;
        };
        for (const Round& round : stage.rounds)
            for (int32_t idx : round.matches) {
                if (idx < 0 || idx >= (int32_t)n) continue;
                const MatchRes& m = comp.matches[idx];
                const int home = rowOf(m.home), away = rowOf(m.away);
                if (home < 0 || away < 0) continue;
                if (stage.type == STAGE_LEAGUE && m.group != 0) continue;
                if (e.weight[idx] == 255) e.addable = false;
                else e.weight[idx] += 1;
                e.rows[2 * idx] = home;
                e.rows[2 * idx + 1] = away;
                if (m.played) addResult(e, comp, m, home, away, 1);
            }
    }
    for (int32_t team : teams)
        if (team >= 0 && (size_t)team < g_edgeRowOf.size()) g_edgeRowOf[team] = -1;
    if (!distinct) points.clear();
    return distinct;
}

// Whether a fixture's played flag or score is not what the points counted.
bool unsettledAt(const EdgeRows& e, const MatchRes& m, size_t i) {
    const uint8_t p = m.played;
    if (p != e.counted[i]) return true;
    return p && scoreOf(m) != e.scores[i];
}

// Marks a fixture as matching what the points counted, or not.
void markUnsettled(EdgeRows& e, size_t i, bool differs) {
    if ((e.isUnsettled[i] != 0) == differs) return;
    e.isUnsettled[i] = differs ? 1 : 0;
    if (differs) e.unsettled.push_back((int32_t)i);
    else e.unsettled.erase(std::find(e.unsettled.begin(), e.unsettled.end(), (int32_t)i));
}

// The points were just counted (or a fixture's result added to them): it
// matches what they counted.
void settled(EdgeRows& e, size_t i) {
    if (i < e.isUnsettled.size()) markUnsettled(e, i, false);
}

// The results played since the points were counted, in `e.added`, and how
// many fixtures are played; false when a counted result is no longer played
// or its score changed (the points are then counted again). The fixtures are
// compared with those the last look found; only the ones that changed since
// are read.
bool resultsSince(EdgeRows& e, const Competition& comp, size_t& played, std::vector<int32_t>& added) {
    added.clear();
    const size_t n = comp.matches.size();
    const MatchRes* fixtures = comp.matches.data();
    const bool sized = e.counted.size() == n && e.scores.size() == n;
    if (!sized || e.seen.size() != n) {
        played = 0;
        bool kept = sized;
        for (size_t i = 0; i < n; ++i) {
            const uint8_t p = fixtures[i].played;
            played += p;
            if (!kept) continue;
            if (p != e.counted[i]) {
                if (p && !e.counted[i]) added.push_back((int32_t)i);
                else kept = false;
            } else if (p && scoreOf(fixtures[i]) != e.scores[i]) {
                kept = false;
            }
        }
        e.seen.assign(fixtures, fixtures + n);
        e.seenPlayed = played;
        e.unsettled.clear();
        e.isUnsettled.assign(n, 0);
        if (sized)
            for (size_t i = 0; i < n; ++i)
                if (unsettledAt(e, fixtures[i], i)) markUnsettled(e, i, true);
        return kept;
    }
    played = e.seenPlayed;
    // Blocks of 64 fixtures, a block that changed by blocks of 8, and those
    // fixture by fixture: mostly one fixture changed since the last look.
    constexpr size_t BLOCK = 64, PART = 8;
    MatchRes* const seen = e.seen.data();
    const auto same = [&](size_t from, size_t to) {
        return std::memcmp(seen + from, fixtures + from, (to - from) * sizeof(MatchRes)) == 0;
    };
    for (size_t start = 0; start < n; start += BLOCK) {
        const size_t end = std::min(start + BLOCK, n);
        if (same(start, end)) continue;
        for (size_t part = start; part < end; part += PART) {
            const size_t partEnd = std::min(part + PART, end);
            if (same(part, partEnd)) continue;
            for (size_t i = part; i < partEnd; ++i) {
                if (same(i, i + 1)) continue;
                played += fixtures[i].played;
                played -= seen[i].played;
                seen[i] = fixtures[i];
                markUnsettled(e, i, unsettledAt(e, fixtures[i], i));
            }
        }
    }
    e.seenPlayed = played;
    // In fixture order, as a pass over them all would find them.
    std::sort(e.unsettled.begin(), e.unsettled.end());
    bool kept = true;
    for (int32_t i : e.unsettled) {
        if (fixtures[i].played && !e.counted[i]) {
            if (kept) added.push_back(i);
        } else {
            kept = false;
        }
    }
    return kept;
}

// How many of the teams level on points with the team of `row` the table
// puts before it: its tie-break keys (tieBreakBefore's, in its order), the
// head-to-head ones from the played matches among the level teams.
size_t placeInRun(EdgeRows& e, const Competition& comp, size_t row) {
    const size_t rows = e.points.size();
    const int level = e.points[row];
    const int mode = comp.tieBreak;
    std::vector<int32_t>& h2h = e.headToHead;   // points at 2r, goal difference at 2r + 1
    h2h.assign(2 * rows, 0);
    if (mode >= 1 && mode <= 5) {
        const MatchRes* fixtures = comp.matches.data();
        for (size_t idx = 0; idx < comp.matches.size(); ++idx) {
            const int times = e.weight[idx];
            if (times == 0 || !fixtures[idx].played) continue;
            const int home = e.rows[2 * idx], away = e.rows[2 * idx + 1];
            if (e.points[home] != level || e.points[away] != level) continue;
            const MatchRes& m = fixtures[idx];
            int homePoints, awayPoints;
            matchPoints(comp, m, homePoints, awayPoints);
            h2h[2 * home] += times * homePoints;
            h2h[2 * away] += times * awayPoints;
            h2h[2 * home + 1] += times * (m.homeGoals - m.awayGoals);
            h2h[2 * away + 1] += times * (m.awayGoals - m.homeGoals);
        }
    }
    const auto standing = [&e](size_t r) {
        Standing s;
        s.goalsFor = e.goalsFor[r], s.goalsAgainst = e.goalsAgainst[r], s.won = e.won[r], s.awayWins = e.awayWins[r];
        return s;
    };
    const auto headToHead = [&h2h](size_t r) { return HeadToHead{h2h[2 * r], h2h[2 * r + 1]}; };
    const Standing own = standing(row);
    const HeadToHead ownH2h = headToHead(row);
    size_t before = 0;
    for (size_t r = 0; r < rows; ++r) {
        if (r == row || e.points[r] != level) continue;
        const Standing other = standing(r);
        const HeadToHead otherH2h = headToHead(r);
        // Level on every key: the group's order.
        if (tieBreakBefore(mode, other, otherH2h, own, ownH2h) ||
            (r < row && !tieBreakBefore(mode, own, ownH2h, other, otherH2h)))
            ++before;
    }
    return before;
}

// Whether the reported fixtures are all results that the points do not
// count yet or results they count as they stand.
bool onlyNewResults(const EdgeRows& e, const Competition& comp) {
    const size_t n = comp.matches.size();
    if (e.counted.size() != n || e.scores.size() != n || e.seen.size() != n || e.isUnsettled.size() != n) return false;
    for (int32_t idx : e.reported) {
        if (idx < 0 || (size_t)idx >= n) return false;
        const MatchRes& m = comp.matches[idx];
        if (m.played ? e.counted[idx] && scoreOf(m) != e.scores[idx] : e.counted[idx] != 0) return false;
    }
    return true;
}

// The points brought up to date with the results since the last look:
// from the reported ones when the last look was made in this advance and
// they are new results, else from the fixtures as they stand.
void takeResults(EdgeRows& e, const Career& career, const Competition& comp) {
    const SupporterProfileIndex* const span = SupporterProfileIndex::current();
    const bool same = e.career == &career && e.year == career.year;
    if (span && same && e.reportSpan == span && e.reportSerial == span->serial && e.pointsKnown && e.addable &&
        sameLists(e, comp) && onlyNewResults(e, comp)) {
        // The looks' copy of the fixtures follows, as if the look had compared them.
        for (int32_t idx : e.reported) {
            const MatchRes& m = comp.matches[idx];
            e.seenPlayed += m.played;
            e.seenPlayed -= e.seen[idx].played;
            e.seen[idx] = m;
            if (m.played && !e.counted[idx]) {
                e.counted[idx] = 1;
                e.scores[idx] = scoreOf(m);
                e.played += 1;
                e.tableKnown = false;
                const int times = e.weight[idx];
                if (times != 0) addResult(e, comp, m, e.rows[2 * idx], e.rows[2 * idx + 1], times);
            }
            markUnsettled(e, idx, unsettledAt(e, m, idx));
        }
        e.reported.clear();
        return;
    }
    e.reportSpan = span;
    e.reportSerial = span ? span->serial : 0;
    e.reported.clear();
    size_t played = 0;
    const bool kept = resultsSince(e, comp, played, e.added);
    if (!same || e.played != played) {
        // Points counted from these very lists, every change since a new
        // result: the new results are added to them.
        const bool addable = same && e.pointsKnown && e.addable && kept && sameLists(e, comp);
        e.career = &career;
        e.year = career.year;
        e.played = played;
        e.tableKnown = false;
        if (addable) {
            for (int32_t idx : e.added) {
                e.counted[idx] = comp.matches[idx].played;
                e.scores[idx] = scoreOf(comp.matches[idx]);
                settled(e, idx);
                const int times = e.weight[idx];
                if (times == 0) continue;
                addResult(e, comp, comp.matches[idx], e.rows[2 * idx], e.rows[2 * idx + 1], times);
            }
        } else {
            e.pointsKnown = false;
        }
    }
}

bool atTableEdge(const Career& career, int competition, int team) {
    const Competition& comp = career.season.competitions[competition];
    if ((int)g_edges.size() <= competition) g_edges.resize(competition + 1);
    EdgeRows& e = g_edges[competition];
    takeResults(e, career, comp);
    if (!e.tableKnown && !e.pointsKnown) {
        e.pointsKnown = countPoints(comp, e);
        // Every fixture is counted as it stands (as the look just found it).
        std::fill(e.isUnsettled.begin(), e.isUnsettled.end(), 0);
        e.unsettled.clear();
    }
    if (!e.tableKnown && e.pointsKnown) {
        const std::vector<int32_t>& teams = comp.stages.empty() || comp.stages[0].groups.empty()
                                                ? e.teams   // no group: no rows (points empty)
                                                : comp.stages[0].groups[0];
        const size_t rows = e.points.size();
        size_t row = rows;
        for (size_t r = 0; r < rows; ++r)
            if (teams[r] == team) row = r;
        if (row == rows) return false;   // not in the table
        size_t above = 0, level = 0;
        for (int32_t p : e.points) {
            above += p > e.points[row];
            level += p == e.points[row];
        }
        const auto edge = [rows](size_t i) { return i < 3 || i + 3 >= rows; };
        const size_t first = above, last = above + level - 1;
        bool allEdge = true, noEdge = true;
        for (size_t i = first; i <= last; ++i) {
            allEdge &= edge(i);
            noEdge &= !edge(i);
        }
        if (allEdge) return true;
        if (noEdge) return false;
        // The run straddles an edge: the team's place in it follows the
        // table's tie-break, read from the rows and the matches among the
        // level teams; the teams level with it on every key stay in the
        // group's order.
        return edge(first + placeInRun(e, comp, row));
    }
    if (!e.tableKnown) {
        e.tableKnown = true;
        e.teams.clear();
        const std::vector<Standing> rows = comp.table(0, 0);
        for (size_t i = 0; i < rows.size(); ++i)
            if (i < 3 || i + 3 >= rows.size()) e.teams.push_back(rows[i].team);
        if (e.teams.empty()) e.teams.push_back(-1);
    }
    return std::find(e.teams.begin(), e.teams.end(), team) != e.teams.end();
}

// The kick-offs of the round last asked about while a season advances,
// worked out for the whole round at its first fixture (a round's fixtures are
// prepared one after another). A round's fixtures are listed when its stage
// is made and stay so; a fixture is listed in one round only, and one listed
// again (in its round or an earlier one) is worked out alone.
struct KickoffRound {
    const SupporterProfileIndex* span = nullptr;   // the advance it was worked out in
    uint64_t spanSerial = 0;
    const Season* season = nullptr;
    int year = 0;
    const Competition* competitions = nullptr;   // the season's list and its size then
    size_t competitionCount = 0;
    int competition = -1;
    const Stage* stages = nullptr;               // the competition's lists and sizes then
    size_t stageCount = 0;
    const MatchRes* fixtures = nullptr;
    size_t fixtureCount = 0;
    std::vector<int32_t> listed;                 // the round's fixtures
    std::vector<int> kickoffs;                   // by place in the round, -1 none
    std::vector<int32_t> sorted;                 // the round's fixtures, ascending (scratch)
    size_t next = 0;                             // the place after the last one asked about
};
KickoffRound g_kickoffRound;

// Where each fixture of a competition is first listed, by round in stage
// order, made once in an advance for each competition asked about and made
// again when its stages, rounds or fixtures are no longer those it was made
// from.
struct FirstListings {
    const SupporterProfileIndex* span = nullptr;   // the advance it was made in
    uint64_t spanSerial = 0;
    const Season* season = nullptr;
    int year = 0;
    const MatchRes* fixtures = nullptr;          // the competition's lists and sizes then
    size_t fixtureCount = 0;
    const Stage* stages = nullptr;
    size_t stageCount = 0;
    std::vector<const Round*> roundLists;        // by stage
    std::vector<const int32_t*> lists;           // by round in stage order: its fixtures then
    std::vector<size_t> sizes;
    std::vector<int32_t> roundBase;              // by stage: the number of rounds before it
    std::vector<int32_t> first;                  // by fixture: its first round, INT32_MAX none
};
std::vector<FirstListings> g_firstListings;      // by competition

bool sameListings(const FirstListings& f, const Competition& comp) {
    if (f.fixtures != comp.matches.data() || f.fixtureCount != comp.matches.size() ||
        f.stages != comp.stages.data() || f.stageCount != comp.stages.size())
        return false;
    size_t at = 0;
    for (size_t s = 0; s < comp.stages.size(); ++s) {
        const std::vector<Round>& rounds = comp.stages[s].rounds;
        if (f.roundLists[s] != rounds.data() || (size_t)(f.roundBase[s + 1] - f.roundBase[s]) != rounds.size())
            return false;
        for (const Round& round : rounds) {
            if (f.lists[at] != round.matches.data() || f.sizes[at] != round.matches.size()) return false;
            ++at;
        }
    }
    return true;
}

const FirstListings& firstListings(const Season& season, int competition, const SupporterProfileIndex& span) {
    if ((int)g_firstListings.size() <= competition) g_firstListings.resize(competition + 1);
    FirstListings& f = g_firstListings[competition];
    const Competition& comp = season.competitions[competition];
    if (f.span == &span && f.spanSerial == span.serial && f.season == &season && f.year == season.year &&
        sameListings(f, comp))
        return f;
    f.span = &span;
    f.spanSerial = span.serial;
    f.season = &season;
    f.year = season.year;
    f.fixtures = comp.matches.data();
    f.fixtureCount = comp.matches.size();
    f.stages = comp.stages.data();
    f.stageCount = comp.stages.size();
    f.roundLists.clear();
    f.lists.clear();
    f.sizes.clear();
    f.roundBase.assign(1, 0);
    f.first.assign(comp.matches.size(), INT32_MAX);
    int32_t ordinal = 0;
    for (const Stage& stage : comp.stages) {
        f.roundLists.push_back(stage.rounds.data());
        for (const Round& round : stage.rounds) {
            f.lists.push_back(round.matches.data());
            f.sizes.push_back(round.matches.size());
            for (int32_t m : round.matches)
                if (m >= 0 && (size_t)m < f.first.size()) f.first[m] = std::min(f.first[m], ordinal);
            ++ordinal;
        }
        f.roundBase.push_back(ordinal);
    }
    return f;
}

// kickoffMinutesIn for a valid fixture of a competition of the season.
int kickoffOf(const Season& season, int competition, int match) {
    const SupporterProfileIndex* span = SupporterProfileIndex::current();
    if (!span) return kickoffMinutesIn(season, competition, match);
    KickoffRound& k = g_kickoffRound;
    const Competition& comp = season.competitions[competition];
    const auto known = [&](size_t i) {
        return k.kickoffs[i] >= 0 ? k.kickoffs[i] : kickoffMinutesIn(season, competition, match);
    };
    if (k.span == span && k.spanSerial == span->serial && k.season == &season && k.year == season.year &&
        k.competitions == season.competitions.data() && k.competitionCount == season.competitions.size() &&
        k.competition == competition && k.stages == comp.stages.data() && k.stageCount == comp.stages.size() &&
        k.fixtures == comp.matches.data() && k.fixtureCount == comp.matches.size()) {
        // A round's fixtures are mostly asked about in the round's order. A
        // fixture listed twice has no kick-off of its own (either place answers).
        if (k.next < k.listed.size() && k.listed[k.next] == match) return known(k.next++);
        for (size_t i = 0; i < k.listed.size(); ++i)
            if (k.listed[i] == match) {
                k.next = i + 1;
                return known(i);
            }
    }
    // The fixture's first round (roundPosOf's answer), from the listings.
    const FirstListings& listings = firstListings(season, competition, *span);
    const int32_t ordinal = listings.first[match];
    if (ordinal == INT32_MAX) return kickoffMinutesIn(season, competition, match);
    RoundPos pos;
    pos.stage = (int32_t)(std::upper_bound(listings.roundBase.begin(), listings.roundBase.end(), ordinal) -
                          listings.roundBase.begin()) -
                1;
    pos.round = ordinal - listings.roundBase[pos.stage];
    k.span = span;
    k.spanSerial = span->serial;
    k.season = &season;
    k.year = season.year;
    k.competitions = season.competitions.data();
    k.competitionCount = season.competitions.size();
    k.competition = competition;
    k.stages = comp.stages.data();
    k.stageCount = comp.stages.size();
    k.fixtures = comp.matches.data();
    k.fixtureCount = comp.matches.size();
    const std::vector<int32_t>& list = comp.stages[pos.stage].rounds[pos.round].matches;
    k.listed.assign(list.begin(), list.end());
    roundKickoffs(season, competition, pos.stage, pos.round, k.kickoffs);
    if (k.kickoffs.size() != k.listed.size()) k.kickoffs.assign(k.listed.size(), -1);
    // Fixtures listed twice in the round, or already in an earlier round.
    k.sorted.assign(list.begin(), list.end());
    std::sort(k.sorted.begin(), k.sorted.end());
    std::vector<int32_t> again;
    for (size_t i = 1; i < k.sorted.size(); ++i)
        if (k.sorted[i] == k.sorted[i - 1]) again.push_back(k.sorted[i]);
    const int32_t here = ordinal;
    for (int32_t m : list)
        if (m >= 0 && (size_t)m < listings.first.size() && listings.first[m] < here) again.push_back(m);
    for (int32_t m : again)
        for (size_t i = 0; i < k.listed.size(); ++i)
            if (k.listed[i] == m) k.kickoffs[i] = -1;
    for (size_t i = 0; i < k.listed.size(); ++i)
        if (k.listed[i] == match) {
            k.next = i + 1;
            return known(i);
        }
    k.next = 0;
    return kickoffMinutesIn(season, competition, match);
}

}  // namespace

namespace supporter {

void resultReported(const Career& career, int competition, int match) {
    const SupporterProfileIndex* const span = SupporterProfileIndex::current();
    if (!span || competition < 0 || (size_t)competition >= g_edges.size()) return;
    EdgeRows& e = g_edges[competition];
    if (e.reportSpan == span && e.reportSerial == span->serial && e.career == &career) e.reported.push_back(match);
}

void releaseSeasonCaches() {
    std::vector<EdgeRows>().swap(g_edges);
    std::vector<FirstListings>().swap(g_firstListings);
    g_kickoffRound = KickoffRound{};
}

}  // namespace supporter

namespace {

// Boost and intensity of an atmosphere level.
void crowdPull(SupporterAtmosphere& a, bool neutral) {
    a.boost = neutral ? 0.0f : (float)(0.00003 * a.atmosphere);
    a.intensity = neutral ? 0.0f : (float)(a.atmosphere / 100.0);
}

}  // namespace

namespace {

SupporterAtmosphere atmosphereOf(const Career* career, int home, int away, int competition, int match, int weather,
                                 bool neutral, const SupporterProfile* knownHome, const SupporterProfile* knownAway,
                                 int homeCapacity, int homePrice);

// The crowd of a fixture outside a plain career, or of clubs without
// supporters: from profiles made for it alone (the home side's without
// season tickets). Kept apart so that a fixture of the career does not make
// room for them.
[[gnu::noinline]] SupporterAtmosphere standInAtmosphere(const Career* career, int home, int away, int competition,
                                                        int match, int weather, bool neutral) {
    const int year = career ? career->year : 2026;
    SupporterProfile tempHome = supporter::initial(home, year, storedTier(home));
    tempHome.seasonTicketHolders = 0;
    const SupporterProfile tempAway = supporter::initial(away, year, storedTier(away));
    return atmosphereOf(career, home, away, competition, match, weather, neutral, &tempHome, &tempAway, -1, -1);
}

// The crowd of a fixture; `known` holds the two clubs' stored profiles when the
// caller has them already (a managed fixture without a prepared gate), and
// `homeCapacity` and `homePrice` the home club's supporterCapacity and
// supporterPrice when it read them (else -1).
SupporterAtmosphere atmosphereOf(const Career* career, int home, int away, int competition, int match, int weather,
                                 bool neutral, const SupporterProfile* knownHome, const SupporterProfile* knownAway,
                                 int homeCapacity, int homePrice) {
    SupporterAtmosphere a;
    if (!g_world.validTeam(home) || !g_world.validTeam(away)) return a;
    const bool managed = knownHome || (plainCareer(career) && supporterEligible(home) && supporterEligible(away));
    if (!managed) return standInAtmosphere(career, home, away, competition, match, weather, neutral);
    const int year = career ? career->year : 2026;
    const SupporterProfile* H = knownHome;
    const SupporterProfile* A = knownAway;
    if (knownHome) {
        // Prepared just now: no gate yet.
    } else {
        Career& c = const_cast<Career&>(*career);
        H = &c.supportersProfile(home);
        A = &c.supportersProfile(away);
        if (const SupporterGate* g = supporter::gateOf(*H, year, competition, match)) {
            a.crowd = g->crowd;
            a.visitors = g->visitors;
            a.atmosphere = g->atmosphere;
            a.chant = g->chant;
            a.tifo = g->tifo;
            a.distance = supporterDistance(home, away);
            a.rivalry = rivalryWith(*H, away);
            crowdPull(a, neutral);
            return a;
        }
    }

    int capacity = homeCapacity >= 0 ? homeCapacity : supporterCapacity(home);
    if (neutral) capacity = std::max(capacity, 40000);
    a.distance = supporterDistance(home, away);
    int w = rivalryWith(*H, away);
    const Team& ht = g_world.teams[home];
    const Team& at = g_world.teams[away];
    if (a.distance < 90 && ht.nation >= 0 && ht.nation == at.nation) w = std::max(w, a.distance < 30 ? 60 : 35);
    a.rivalry = w;

    // The fixture's context.
    double importance = 1.0;
    bool weekday = false, decisive = false, continental = false;
    bool lateLeague = false;   // the bonus of a side at an edge of its table may count
    if (career && competition >= 0 && competition < (int)career->season.competitions.size() && match >= 0 &&
        match < (int)career->season.competitions[competition].matches.size()) {
        const Competition& comp = career->season.competitions[competition];
        const MatchRes& m = comp.matches[match];
        const bool league = comp.format == FMT_LEAGUE;
        if (comp.format == FMT_SUPER_CUP) decisive = true;
        else if (neutral) decisive = m.decisive;
        else decisive = m.decisive && comp.matches.size() < 8;
        continental = comp.kind == 3 || comp.kind == 7 || comp.kind == 8;
        importance = (decisive ? 0.35 : continental ? 0.25 : 0.0) + (league ? 1.0 : 1.15);
        const int kickoff = kickoffOf(career->season, competition, match);
        weekday = (kickoff / 1440) % 7 < 5;
        lateLeague = league && career->season.date > 29.0;
    }

    // Visitors.
    const int cap = capacity * (H->tier < 5 ? 5 : 15) / 100;
    double visitors = (w / 80.0 + 1.0) * A->activeCore * importance / (a.distance / 180.0 + 1.0) *
                      (A->satisfaction / 160.0 + 0.55);
    if (weekday) visitors *= 0.8;
    a.visitors = (int)std::clamp(visitors, 0.0, (double)cap);

    // Home demand.
    const double priceFactor =
        std::clamp(std::exp(-0.8 * ((homePrice >= 0 ? homePrice : supporterPrice(home)) /
                                        (double)supporter::referencePrice(capacity) -
                                    1.0)),
                   0.12, 1.35);
    const double weatherFactor = weather > 2 ? 0.65 : weather == 2 ? 0.84 : 1.0;
    const double strengthFactor = std::clamp(1.0 + 0.007 * (at.strength - ht.strength), 0.8, 1.3);
    const double dayFactor = weekday ? 0.93 : 1.0;
    const double base = std::min((H->loyalty / 150.0 + 0.45) * capacity, (double)H->fanBase);
    const auto crowdWith = [&](int tableBonus) {
        const double demand = (H->satisfaction / 180.0 + 0.65 + H->loyalty / 500.0) * base * strengthFactor *
                              importance * priceFactor * weatherFactor * dayFactor *
                              (w / 240.0 + 1.0 + tableBonus / 180.0);
        const double floor = (H->loyalty / 500.0 + 0.75) * H->seasonTicketHolders;
        double x = std::max(floor, demand);
        if (H->boycottMatches > 0) x *= H->protest == 5 ? 0.4 : 0.7;
        if (H->newStadiumPending || H->celebration) x *= 1.15;
        return (int)std::clamp((double)(int64_t)x + a.visitors, 0.0, (double)capacity);
    };
    a.crowd = crowdWith(0);
    // The table is read only when the bonus would change the crowd (a full
    // ground stays full): the crowd is all it counts for.
    if (lateLeague) {
        const int bonusCrowd = crowdWith(15);
        if (bonusCrowd != a.crowd && atTableEdge(*career, competition, home)) a.crowd = bonusCrowd;
    }
    a.visitors = std::min(a.visitors, a.crowd);

    // Atmosphere, chant and tifo.
    const int fill = (int)((int64_t)a.crowd * 45 / std::max(capacity, 1));
    int level = clampInt((int)((importance - 1.0) * 20 + w * 0.12 + H->fervour * 0.35 + fill), 0, 100);
    if (H->boycottMatches > 0) level = std::max(level, 35) - 30;
    a.atmosphere = level;
    if (H->protest > 1) a.chant = 6;
    else if (H->satisfaction < 35) a.chant = H->defeatStreak >= 3 ? 4 : 3;
    else a.chant = level >= 71 ? 1 : 0;

    int tifo = -1;
    const bool anniversary = career && ht.founded >= 1 && (year - ht.founded) % 10 == 0 && H->homeMatches == 0;
    if (H->newStadiumPending) tifo = 7;
    else if (H->celebration >= 1 && H->celebration <= 3) tifo = H->celebration == 1 ? 5 : H->celebration == 2 ? 6 : 4;
    else if (w >= 55) tifo = 1;
    else if (decisive) tifo = 2;
    else if (anniversary) tifo = 3;
    else if (continental && !H->europeanHomeSeen) tifo = 8;
    else if (level >= 86 && importance > 1.25) tifo = 9;
    if (H->fervour < 40 && tifo >= 0 && tifo < 5) tifo = -1;
    a.tifo = tifo;
    crowdPull(a, neutral);
    return a;
}

}  // namespace

SupporterAtmosphere supportersMatchAtmosphere(const Career* career, int home, int away, int competition, int match,
                                              int weather, bool neutral) {
    return atmosphereOf(career, home, away, competition, match, weather, neutral, nullptr, nullptr, -1, -1);
}

void Career::supportersPrepareMatch(int competition, int match, int weather) {
    if (competition < 0 || match < 0 || !supportersEnabled()) return;
    if (competition >= (int)season.competitions.size()) return;
    const Competition& comp = season.competitions[competition];
    if (match >= (int)comp.matches.size()) return;
    const MatchRes m = comp.matches[match];
    // The two profiles are asked for again although the fixture before
    // asked for them: a match and its hooks run between the two asks and
    // push many of those lines out, and lines asked for together load side
    // by side where the reads below would wait for them one after another.
    supporter::prefetchKnown(*this, m.home);
    supporter::prefetchKnown(*this, m.away);
    supporter::prefetchNextRecords(*this, competition, match);
    if (!supporter::eligibleClub(m.home) || !supporter::eligibleClub(m.away)) return;
    SupporterProfile& H = supportersProfile(m.home);
    supporter::prefetchProfile(H);
    supporter::prepareGate(*this, competition, match, weather, m, H);
}

namespace supporter {

const SupporterGate* prepareGate(Career& career, int competition, int match, int weather, const MatchRes& m,
                                 SupporterProfile& H) {
    const int year = career.year;
    const Season& season = career.season;
    if (H.fixtureYear != year) {
        H.fixtureYear = year;
        H.seenFixtures.clear();
        H.countedGates.clear();
        H.bookedGates.clear();
        H.gates.clear();
        H.seenFixtures.shrink_to_fit();
        H.countedGates.shrink_to_fit();
        H.bookedGates.shrink_to_fit();
        H.gates.shrink_to_fit();
    } else if (const SupporterGate* gate = gateOf(H, year, competition, match)) {
        return gate;
    }
    // The stadium read once for the gate: nothing below changes it.
    int price, capacity;
    stadiumFigures(m.home, price, capacity);
    ticketPriceChange(career, H, m.home, price);
    stadiumChange(career, H, m.home, capacity);
    if (weather < 0) {
        weather = 0;
        const int month = (int)(season.date / 4.2);
        if (month >= 3 && month <= 7) weather = ((unsigned)(year - competition - match) & 3u) == 0 ? 2 : 1;
    }
    SupporterProfile& A = career.supportersProfile(m.away);
    prefetchProfile(A);
    const SupporterAtmosphere a =
        atmosphereOf(&career, m.home, m.away, competition, match, weather, m.neutral, &H, &A, capacity, price);
    roomFor(H.gates, (size_t)std::max(H.homeLeagueMatches, 0) + 2);
    H.gates.push_back({year, competition, match, a.crowd, a.visitors, a.atmosphere, a.chant, a.tifo});
    H.lastCrowd = a.crowd;
    H.lastVisitors = a.visitors;
    H.atmosphere = a.atmosphere;
    H.lastChant = a.chant;
    H.lastTifo = a.tifo;
    if (a.rivalry > 0) {
        rivalry(H, m.away, a.rivalry, 0, year);
        rivalry(A, m.home, a.rivalry, 0, year);
    }
    if (a.chant == 6)
        career.supportersEvent(m.home, SUP_HOSTILE, "Accueil hostile envers la direction dans une crise prolongée.",
                               a.atmosphere, 1, competition, match, 0);
    if (a.tifo == 8) H.europeanHomeSeen = 1;
    if (a.tifo >= 0)
        career.supportersEvent(m.home, SUP_TIFO, supporterTifoText(a.tifo), a.atmosphere, 1, competition, match, 0);
    if (H.newStadiumPending) {
        career.supportersEvent(m.home, SUP_NEW_STADIUM,
                               "Premier match dans le stade rénové / nouveau : " + g_world.teams[m.home].stadium,
                               a.atmosphere, 1, competition, match, 0);
        H.newStadiumPending = 0;
    }
    H.celebration = 0;
    return &H.gates.back();
}

}  // namespace supporter

bool Career::supportersBookGate(int competition, int match) {
    if (!supportersEnabled()) return true;
    if (competition < 0 || match < 0 || competition >= (int)season.competitions.size()) return false;
    const Competition& comp = season.competitions[competition];
    if (match >= (int)comp.matches.size()) return false;
    const int home = comp.matches[match].home;
    if (home != userTeam || !supporterEligible(home)) return false;
    supportersPrepareMatch(competition, match, -1);
    return supporter::once(supportersProfile(home).bookedGates, supporter::fixtureKey(competition, match));
}

void supportersApplySetup(const Career* career, MatchSetup& setup, int competition, int match) {
    setup.personality = career && career->personalityEnabled() && setup.drill == 0;
    setup.bigMatch = setup.personality && personalityBigMatch(*career, competition, match);
    setup.matchKey = competition * 100000 + match;
    if (setup.drill != 0) return;
    const bool plain = plainCareer(career);
    if (plain) const_cast<Career*>(career)->supportersPrepareMatch(competition, match, setup.precipitation);
    const SupporterAtmosphere a = supportersMatchAtmosphere(career, setup.home, setup.away, competition, match,
                                                            setup.precipitation, setup.neutral);
    setup.attendance = a.crowd;
    double divisor = supporterCapacity(setup.home);
    if (setup.neutral && g_world.validTeam(setup.home)) {
        const Team& t = g_world.teams[setup.home];
        int64_t places = 0;
        if (t.stadiumInfo.initialised)
            for (const StandInfo& s : t.stadiumInfo.stands) places += (int64_t)s.capacity + s.vipSeats;
        if (places <= 0) places = t.kind == 0 ? 60000 : 40000;
        divisor = (double)std::max<int64_t>(places, 40000);
    }
    setup.crowdFill = (float)(a.crowd / std::max(divisor, 1.0));
    setup.crowdMood[0] = a.atmosphere;
    setup.crowdMood[1] = a.chant;
    setup.crowdMood[2] = a.tifo;
    setup.crowdMood[3] = a.visitors;
    setup.crowdIntensity = a.intensity;
    setup.crowdNoise = std::min(setup.crowdNoise + a.boost, 0.04f);
    if (plain && supporterEligible(setup.home)) {
        const SupporterProfile& p = const_cast<Career*>(career)->supportersProfile(setup.home);
        setup.supporterValueA = p.loyalty;
        setup.supporterValueB = p.patience;
    } else {
        setup.supporterValueA = 65;
        setup.supporterValueB = 65;
    }
}

int supportersLiveChant(const MatchSetup& setup, int homeGoals, int awayGoals, float minute) {
    if (setup.drill != 0) return 3;
    const int d = homeGoals - awayGoals;
    if (d > 1) return 5;
    if (d > 0 && minute >= 88) return 5;
    const int phase = (setup.away * 3 + setup.home * 7) % 9;
    const double c = std::fmod((double)phase + minute, 17.0);
    const bool burst = minute < 3 || (c >= 9 && c < 11.5) || (minute >= 44 && minute < 46) || minute >= 88;
    if (((d <= -3 && setup.supporterValueB < 45) || d <= -4) && minute >= 55) return burst ? 4 : 3;
    const int pre = setup.crowdMood[1];
    if (pre == 4 || pre == 6) return burst ? pre : 3;
    if (pre == 3) return 3;
    if (d < 0 && minute > 65) return setup.supporterValueA >= 66 ? 2 : 3;
    return pre;
}

float supporterPenaltyPressure(const MatchSetup& setup, int side) {
    if (setup.drill != 0 || setup.neutral) return 0.0f;
    float p = 0;
    if (side == 1) p = setup.crowdIntensity;
    else if (setup.crowdMood[1] == 4 || setup.crowdMood[1] == 6) p = 0.7f * setup.crowdIntensity;
    return std::clamp(p, 0.0f, 1.0f);
}

float supporterPlayerMultiplier(const MatchSetup& setup, int side, int age) {
    if (age > 21 || setup.drill != 0 || setup.neutral) return 1.0f;
    return 1.0f - 0.003f * supporterPenaltyPressure(setup, side);
}

void Career::supportersOnTicketPriceChange(int team) {
    if (!supportersEnabled() || !supporterEligible(team)) return;
    supporter::ticketPriceChange(*this, supportersProfile(team), team, supporterPrice(team));
}

void Career::supportersOnStadiumChange(int team) {
    if (!supportersEnabled() || !supporterEligible(team)) return;
    supporter::stadiumChange(*this, supportersProfile(team), team, supporterCapacity(team));
}

namespace supporter {

void ticketPriceChange(Career& career, SupporterProfile& p, int team, int price) {
    const int year = career.year;
    const int known = p.knownTicketPrice;
    if (price == known) return;
    if (price > known * 12 / 10) {
        p.boardTrust = std::max(p.boardTrust - 8, 0);
        career.supportersEvent(team, SUP_PROTEST, "La hausse du prix des billets inquiète les supporters.", 45, 0, -1, -1, 0);
        if (price > known * 15 / 10) {
            p.grievance = 1;
            p.grievanceYear = year;
        }
    } else if (price < known) {
        p.boardTrust = std::min(p.boardTrust + 3, 100);
    }
    p.knownTicketPrice = price;
}

void stadiumChange(Career& career, SupporterProfile& p, int team, int capacity) {
    const int year = career.year;
    const Team& t = g_world.teams[team];
    SupporterProfileIndex* const index = SupporterProfileIndex::current();
    const bool known = index && index->namesKnown(&career, team, &p);
    const bool moved = !known && cutView(t.town, 63) != p.town;
    const bool renamed = !known && cutView(t.stadium, 95) != p.stadiumName;
    if (moved || renamed || capacity != p.knownCapacity) {
        p.newStadiumPending = 1;
        if (capacity > p.knownCapacity) {
            p.fanBase += std::min((capacity - p.knownCapacity) / 4, p.fanBase / 20);
            p.boardTrust = std::min(p.boardTrust + 4, 100);
        }
        if ((moved && p.localIdentity > 70) ||
            (renamed && t.stadiumInfo.namingIncome > 0 && p.localIdentity > 75)) {
            p.boardTrust = std::max(p.boardTrust - 10, 0);
            p.grievance = 1;
            p.grievanceYear = year;
            career.supportersEvent(team, SUP_PROTEST,
                            moved ? "Le déménagement du stade inquiète les supporters locaux."
                                  : "Le changement de nom commercial fait débat.",
                            50, 0, -1, -1, 0);
        }
        p.knownCapacity = capacity;
        p.town = cut(t.town, 63);
        p.stadiumName = cut(t.stadium, 95);
        p.reservedCapacity = capacity * 70 / 100;
        p.seasonTicketHolders = std::min(p.seasonTicketHolders, p.reservedCapacity);
    }
    if (index) index->markNamesKnown(&career, team, &p);   // the profile's names are the club's now
    supporter::splitFanBase(p);
}

}  // namespace supporter
