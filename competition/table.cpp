// Tables computed from played fixtures, their tie-breaks, and small queries
// on stages and ties.
#include <algorithm>

#include "competition/comp_internal.h"
#include "competition/match_points.h"
#include "world/world.h"

namespace {

int goalDiff(const Standing& s) { return s.goalsFor - s.goalsAgainst; }

// Team -> row of a table whose teams are distinct and not negative, in a
// scratch list kept between tables (the season is single-threaded): only the
// table's own teams are written, and cleared again when it is done. Unused
// (ready() false) for any other table.
class TeamRows {
public:
    // A negative team returns before g_rowOf is touched, leaving ready_ false. An empty table
    // passes both loops and is ready, with no team to find.
    explicit TeamRows(const std::vector<Standing>& rows) {
        int32_t highest = -1;
        for (const Standing& s : rows) {
            if (s.team < 0) return;
            highest = std::max(highest, s.team);
        }
        // The list grows and does not shrink; new slots start at -1, the mark for "no row" that
        // the duplicate test below relies on.
        if (highest >= (int32_t)g_rowOf.size()) g_rowOf.resize((size_t)highest + 1, -1);
        teams_.reserve(rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            int32_t& slot = g_rowOf[rows[r].team];
            // Finished tables put their slots back to -1, so a filled slot means a repeated team.
            // clear() then undoes the slots this table has written so far, which is why a team
            // joins teams_ right after its slot is set.
            if (slot >= 0) {   // the team twice
                clear();
                return;
            }
            slot = (int32_t)r;
            teams_.push_back(rows[r].team);
        }
        ready_ = true;
    }
    ~TeamRows() { clear(); }
    // A copy would hold the same teams_ and wipe shared slots while the other object still used
    // them.
    TeamRows(const TeamRows&) = delete;
    TeamRows& operator=(const TeamRows&) = delete;

    bool ready() const { return ready_; }
    // The row of a team, -1 when the table has none.
    int rowOf(int32_t team) const { return team >= 0 && team < (int32_t)g_rowOf.size() ? g_rowOf[team] : -1; }
    // The rows again after they were reordered.
    void renumber(const std::vector<Standing>& rows) {
        // Expects the same teams the object was built from: every slot is overwritten, so no
        // clearing is needed first.
        for (size_t r = 0; r < rows.size(); ++r) g_rowOf[rows[r].team] = (int32_t)r;
    }

private:
    // Walks teams_ instead of the whole of g_rowOf, so the cost follows the table's size and not
    // the highest team index.
    void clear() {
        for (int32_t team : teams_) g_rowOf[team] = -1;
        teams_.clear();
        ready_ = false;
    }

    static inline std::vector<int32_t> g_rowOf;
    std::vector<int32_t> teams_;
    bool ready_ = false;
};

}  // namespace

// Strict order for std::stable_sort: when all keys are level it returns false both ways, and the
// two teams keep the order they came in. The head-to-head values must already cover the whole run
// of level teams.
bool tieBreakBefore(int mode, const Standing& a, const HeadToHead& ha, const Standing& b, const HeadToHead& hb) {
    // In every pair the larger value ranks first. Mode 1 fills all six places, so a further
    // criterion there needs a larger array.
    struct Key { int a, b; };
    Key keys[6];
    int n = 0;
    switch (mode) {
    case 1:  // general goal difference, then head to head, goals, wins, away wins
        keys[n++] = {goalDiff(a), goalDiff(b)};
        keys[n++] = {ha.points, hb.points};
        keys[n++] = {ha.goalDiff, hb.goalDiff};
        keys[n++] = {a.goalsFor, b.goalsFor};
        keys[n++] = {a.won, b.won};
        keys[n++] = {a.awayWins, b.awayWins};
        break;
    case 2:
    // With A at +5 and B at +9 overall, but A ahead on head-to-head points, A ranks first here
    // while mode 1 puts B first.
    case 3:  // head to head first
        keys[n++] = {ha.points, hb.points};
        keys[n++] = {ha.goalDiff, hb.goalDiff};
        keys[n++] = {goalDiff(a), goalDiff(b)};
        keys[n++] = {a.goalsFor, b.goalsFor};
        break;
    case 4:
    case 5:  // head to head last
        keys[n++] = {goalDiff(a), goalDiff(b)};
        keys[n++] = {a.goalsFor, b.goalsFor};
        keys[n++] = {ha.points, hb.points};
        break;
    default:
        keys[n++] = {goalDiff(a), goalDiff(b)};
        keys[n++] = {a.goalsFor, b.goalsFor};
        break;
    }
    // The first pair that differs decides, so the order in which keys were pushed is the priority.
    for (int i = 0; i < n; ++i)
        if (keys[i].a != keys[i].b) return keys[i].a > keys[i].b;
    return false;
}

// Looks at the goals first, so a shoot-out counts only after a draw. Under KIND_PENALTY_POINTS a
// 1-1 with penalties 4-3 gives 2 and 1 instead of pointsDraw each; negative penalties mean no
// shoot-out took place.
void matchPoints(const Competition& c, const MatchRes& m, int& home, int& away) {
    if (m.homeGoals > m.awayGoals) {
        home = c.pointsWin;
        away = c.pointsLoss;
    } else if (m.homeGoals < m.awayGoals) {
        home = c.pointsLoss;
        away = c.pointsWin;
    } else if (c.kind == KIND_PENALTY_POINTS && m.homePens >= 0 && m.awayPens >= 0) {
        home = m.homePens > m.awayPens ? 2 : 1;
        away = m.homePens > m.awayPens ? 1 : 2;
    } else {
        home = away = c.pointsDraw;
    }
}

// Works in three steps: add up the played matches, sort by points, then reorder each run of level
// teams by tieBreak. A bad stage or group gives an empty table, and a team without a played match
// keeps its row.
std::vector<Standing> Competition::table(int stageIndex, int group) const {
    std::vector<Standing> rows;
    if (stageIndex < 0 || stageIndex >= (int)stages.size()) return rows;
    const Stage& stage = stages[stageIndex];
    if (group < 0 || group >= (int)stage.groups.size()) return rows;

    // Rows start in the group's order. Both sorts below are stable, so this order is what finally
    // separates teams level on everything.
    for (int32_t team : stage.groups[group]) {
        Standing s;
        s.team = team;
        rows.push_back(s);
    }
    // Each team's row found through its index when the group's teams are
    // distinct and none is negative (the usual case); otherwise by a search
    // for the first row of that team.
    TeamRows index(rows);
    auto rowOf = [&](int32_t team) -> Standing* {
        if (index.ready()) {
            const int r = index.rowOf(team);
            return r >= 0 ? &rows[r] : nullptr;
        }
        for (Standing& s : rows)
            if (s.team == team) return &s;
        return nullptr;
    };

    // Keeps the matches that passed the filters, so the head-to-head tables below use the same
    // ones without testing again. The pointers stay good because this const method leaves matches
    // alone.
    std::vector<const MatchRes*> counted;
    for (const Round& round : stage.rounds) {
        for (int32_t idx : round.matches) {
            if (idx < 0 || idx >= (int32_t)matches.size()) continue;
            const MatchRes& m = matches[idx];
            if (!m.played) continue;
            Standing* home = rowOf(m.home);
            Standing* away = rowOf(m.away);
            // Both sides must belong to the group; a match against an outsider counts for neither.
            if (!home || !away) continue;
            // Other stage types do not compare the match's group: having both teams in the table
            // is enough.
            if (stage.type == STAGE_LEAGUE && m.group != group) continue;
            counted.push_back(&m);

            int homePoints, awayPoints;
            matchPoints(*this, m, homePoints, awayPoints);
            home->played++;
            away->played++;
            home->goalsFor += m.homeGoals;
            home->goalsAgainst += m.awayGoals;
            away->goalsFor += m.awayGoals;
            away->goalsAgainst += m.homeGoals;
            home->points += homePoints;
            away->points += awayPoints;
            if (m.homeGoals > m.awayGoals) {
                home->won++;
                away->lost++;
            } else if (m.homeGoals < m.awayGoals) {
                away->won++;
                away->awayWins++;
                home->lost++;
            } else {
                home->drawn++;
                away->drawn++;
            }
        }
    }

    std::stable_sort(rows.begin(), rows.end(),
                     [](const Standing& a, const Standing& b) { return a.points > b.points; });
    // The sort moved the rows. Without new numbers, entryOf below would test old positions against
    // start and end and credit the wrong team.
    if (index.ready()) index.renumber(rows);

    // Each run of teams level on points is ordered by the tie-break mode, which
    // may read a table of the matches among those teams only.
    size_t start = 0;
    // Points 10, 7, 7, 7, 4 give the runs [0,1), [1,4) and [4,5); just the middle one needs a
    // tie-break.
    while (start < rows.size()) {
        size_t end = start + 1;
        while (end < rows.size() && rows[end].points == rows[start].points) ++end;
        if (end - start >= 2) {
            std::vector<std::pair<Standing, HeadToHead>> run;
            for (size_t i = start; i < end; ++i) run.push_back({rows[i], {}});
            auto entryOf = [&](int32_t team) -> HeadToHead* {
                if (index.ready()) {
                    // The index gives the row as sorted by points, so r - start is the team's
                    // place in run. Reordering an earlier run leaves its teams' numbers within
                    // that run's own range, so they still fall outside this one.
                    const int r = index.rowOf(team);
                    return r >= (int)start && r < (int)end ? &run[r - start].second : nullptr;
                }
                for (auto& e : run)
                    if (e.first.team == team) return &e.second;
                return nullptr;
            };
            for (const MatchRes* m : counted) {
                HeadToHead* home = entryOf(m->home);
                HeadToHead* away = entryOf(m->away);
                // Keeps matches where both teams are in the run. With three teams level, all their
                // mutual matches form one small table, which is not worked out again when one team
                // separates from the others.
                if (!home || !away) continue;
                int homePoints, awayPoints;
                matchPoints(*this, *m, homePoints, awayPoints);
                home->points += homePoints;
                away->points += awayPoints;
                home->goalDiff += m->homeGoals - m->awayGoals;
                away->goalDiff += m->awayGoals - m->homeGoals;
            }
            const int mode = tieBreak;
            // The entries are sorted as pairs so that each team's head-to-head values travel with
            // its standing; entryOf must not be used after this, as it expects the earlier order.
            std::stable_sort(run.begin(), run.end(), [mode](const auto& a, const auto& b) {
                return tieBreakBefore(mode, a.first, a.second, b.first, b.second);
            });
            for (size_t i = start; i < end; ++i) rows[i] = run[i - start].first;
        }
        start = end;
    }
    return rows;
}

// setupSwiss puts all its teams in a single group, hence group 0.
std::vector<Standing> Competition::swissTable(int stage) const {
    return table(stage, 0);
}

// Ranks rows without any matches at hand, so head to head plays no part and tieBreak is not read.
// The last criterion is the team's stored strength, without form or staff bonus; an invalid team
// counts as 0.
void sortStandings(std::vector<Standing>& rows) {
    auto strength = [](int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].strength : 0.0f; };
    std::stable_sort(rows.begin(), rows.end(), [&](const Standing& a, const Standing& b) {
        if (a.points != b.points) return a.points > b.points;
        if (goalDiff(a) != goalDiff(b)) return goalDiff(a) > goalDiff(b);
        if (a.goalsFor != b.goalsFor) return a.goalsFor > b.goalsFor;
        return strength(a.team) > strength(b.team);
    });
}

// The cases follow the mode numbers of tieBreakBefore, so a change of order there needs its
// wording changed here. The strings are literals and need no freeing.
const char* tieBreakText(int mode) {
    switch (mode) {
    case 1:
        return "Départage LFP : différence de buts générale, puis points et différence de buts particuliers, "
               "buts marqués, victoires.";
    case 2:
        return "Départage FFF : points des matchs particuliers, différence de buts particulière, puis "
               "différence de buts générale et buts marqués.";
    case 3:
        return "Départage : confrontations directes (points puis différence de buts), puis différence de buts "
               "générale et buts marqués.";
    case 4:
    case 5:
        return "Départage : différence de buts, buts marqués, puis confrontations directes.";
    default:
        return "Départage : différence de buts, puis buts marqués.";
    }
}

// Goes by the rounds' closed flags, not by the matches' played flags. A stage without rounds is
// complete; a bad index is not.
bool Competition::stageComplete(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= (int)stages.size()) return false;
    for (const Round& r : stages[stageIndex].rounds)
        if (!r.closed) return false;
    return true;
}

// Returns a team index. It does not check that the matches were played, so ask once the tie is
// over. A negative teamB is a bye.
int Competition::tieWinner(const Tie& tie) const {
    if (tie.teamB < 0) return tie.teamA;
    auto fixture = [&](int32_t idx) { return idx >= 0 && idx < (int32_t)matches.size() ? &matches[idx] : nullptr; };
    const MatchRes* m1 = fixture(tie.firstLeg);
    // A tie whose fixture cannot be found has nothing to decide it: its first
    // team stays in, as after a bye.
    if (!m1) return tie.teamA;
    const MatchRes* m2 = fixture(tie.secondLeg);
    // Without a findable second leg the tie is a single match: its goals decide, then its
    // penalties.
    if (!m2) {
        if (m1->homeGoals != m1->awayGoals) return m1->homeGoals > m1->awayGoals ? m1->home : m1->away;
        return m1->homePens > m1->awayPens ? m1->home : m1->away;
    }
    // teamA hosts the first leg and plays the return away.
    const int aggA = m1->homeGoals + m2->awayGoals;
    // A wins 2-1 at home, then loses 1-0 away: aggA is 2 + 0 and aggB is 1 + 1. Under the
    // away-goals rule B goes through, with one away goal against none.
    const int aggB = m1->awayGoals + m2->homeGoals;
    if (aggA != aggB) return aggA > aggB ? tie.teamA : tie.teamB;
    if (awayGoalsRule && m2->awayGoals != m1->awayGoals) return m2->awayGoals > m1->awayGoals ? tie.teamA : tie.teamB;
    // The shoot-out of a two-legged tie is stored on the second leg, so the first leg's penalties
    // are not read.
    return m2->homePens > m2->awayPens ? m2->home : m2->away;
}
