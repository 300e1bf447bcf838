#include "career/save/season_awards.h"

#include <algorithm>
#include <map>

#include "career/career.h"
#include "career/save/fixed_text.h"
#include "world/world.h"

bool Career::awardsEnabled() const { return mode == MODE_CLUB && opts[OPT_PLAY_ONLY] == 0 && !euroOnly; }

namespace {

enum Distinction { BEST_PLAYER, TOP_SCORER, TOP_ASSISTER, BEST_KEEPER, BEST_YOUNG, COACH };

// No candidate ever wins with this score.
constexpr int NO_SCORE = -999999;

// What one league season gives each of its teams and players.
struct LeagueFigures {
    std::map<int32_t, int> matches;    // team of a group -> matches played
    std::map<int32_t, int> conceded;   // team -> goals conceded
    std::map<int32_t, int> points;     // team -> points in the table of stage 0, group 0
    std::map<int32_t, int> goals;      // player id -> goals
    std::map<int32_t, int> assists;    // player id -> assists
};

int countOf(const std::map<int32_t, int>& counts, int32_t key) {
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

LeagueFigures gather(const Competition& comp) {
    LeagueFigures f;
    for (const Stage& stage : comp.stages)
        for (const auto& group : stage.groups)
            for (int32_t team : group)
                if (g_world.validTeam(team)) f.matches.emplace(team, 0);
    // Only the teams of the groups are judged; a fixture counts for each of them.
    auto addMatch = [&f](int32_t team, int against) {
        auto it = f.matches.find(team);
        if (it == f.matches.end()) return;
        ++it->second;
        f.conceded[team] += against;
    };
    for (const MatchRes& m : comp.matches) {
        if (!m.played || m.homeGoals < 0 || m.awayGoals < 0) continue;
        addMatch(m.home, m.awayGoals);
        addMatch(m.away, m.homeGoals);
    }
    for (const Standing& row : comp.table(0, 0)) f.points[row.team] = row.points;
    for (const MEv& e : comp.events) {
        if (e.kind != MEvKind::Goal) continue;
        ++f.goals[e.playerId];
        if (e.assistId > 0) ++f.assists[e.assistId];
    }
    return f;
}

// Offers a candidate for a distinction: it takes it with a better score, or
// with the same score and a lower identifier than the holder.
void offer(SeasonAwards& edition, int d, const BallonNominee& candidate, int score) {
    if (score == NO_SCORE) return;
    BallonNominee& holder = edition.winners[d];
    const bool held = edition.awarded[d] != 0;
    const int best = held ? holder.score : NO_SCORE;
    if (score > best || (score == best && held && candidate.playerId < holder.playerId)) {
        holder = candidate;
        holder.score = score;
        edition.awarded[d] = 1;
    }
}

// The five player distinctions over the players of every team of the league.
void judgePlayers(SeasonAwards& edition, const LeagueFigures& f) {
    for (const auto& [t, played] : f.matches) {
        g_world.ensureSquad(t);
        const int pointsOfTeam = countOf(f.points, t);
        const int conceded = countOf(f.conceded, t);
        for (const Player& p : g_world.teams[t].squad) {
            if (p.id <= 0 || p.name.empty()) continue;
            const int g = countOf(f.goals, p.id);
            const int a = countOf(f.assists, p.id);
            const int m = std::min(played, (int)p.apps);
            if (g == 0 && a == 0 && m == 0) continue;
            const BallonNominee c = makeNominee(p, t, g, a, m);
            const int base = m + 8 * g + 5 * a + c.overall;
            offer(edition, BEST_PLAYER, c, base + pointsOfTeam);
            offer(edition, TOP_SCORER, c, 100 * g + a);
            offer(edition, TOP_ASSISTER, c, 100 * a + g);
            offer(edition, BEST_KEEPER, c,
                  p.pos == 0 ? c.overall - (100 * conceded) / std::max(1, played) + 10000 : NO_SCORE);
            offer(edition, BEST_YOUNG, c, p.age < 22 ? base : NO_SCORE);
        }
    }
}

// Coach of the season: the champion's manager, named when he is the user.
void judgeCoach(SeasonAwards& edition, const Competition& comp, const LeagueFigures& f, const Career& career) {
    const int32_t champion = comp.winner >= 0 ? comp.winner : comp.finalOrder.empty() ? -1 : comp.finalOrder[0];
    if (!g_world.validTeam(champion)) return;
    BallonNominee& coach = edition.winners[COACH];
    coach.team = champion;
    coach.playerId = -1;
    coach.score = countOf(f.points, champion);
    if (champion == career.userTeam && !career.managerName.empty())
        setText(coach.name, career.managerName);
    else
        setText(coach.name, "Entraîneur de " + g_world.teams[champion].name);
    edition.awarded[COACH] = 1;
}

}  // namespace

int Career::prepareSeasonAwards() {
    if (!awardsEnabled() || !season.finished) return -1;
    for (int i = 0; i < (int)seasonAwards.size(); ++i)
        if (seasonAwards[i].year == year) return i;

    int pyramid = -1, pool = -1, group = -1;
    if (tierOfTeam(userTeam, &pyramid, &pool, &group) < 0) return -1;
    const Pool& p = pyramids[pyramid].pools[pool];
    if (group < 0 || group >= (int)p.leagueComps.size()) return -1;
    const int c = p.leagueComps[group];
    if (c < 0 || c >= (int)season.competitions.size()) return -1;
    const Competition& comp = season.competitions[c];
    if (comp.stages.empty()) return -1;

    SeasonAwards edition;
    edition.year = year;
    setText(edition.league, comp.name);
    const LeagueFigures f = gather(comp);
    judgePlayers(edition, f);
    judgeCoach(edition, comp, f, *this);
    seasonAwards.push_back(edition);
    return (int)seasonAwards.size() - 1;
}
