#include "career/save/ballon.h"

#include <algorithm>
#include <unordered_set>

#include "career/career.h"
#include "career/save/fixed_text.h"
#include "world/text.h"
#include "world/world.h"

BallonNominee makeNominee(const Player& p, int team, int goals, int assists, int matches) {
    BallonNominee n;
    setText(n.name, p.name);
    n.team = team;
    n.playerId = p.id;
    n.overall = p.overall();
    n.goals = goals;
    n.assists = assists;
    n.matches = matches;
    return n;
}

double ballonDate(int y) {
    int w = (y + y / 4 - y / 100 + y / 400 + 2) % 7;
    int k = (8 - w) % 7;
    return (88 - k) / 7.0;
}

bool Career::ballonEnabled() const {
    if (mode == MODE_CLUB) return opts[OPT_PLAY_ONLY] == 0 && !euroOnly;
    if (mode == MODE_NATIONAL) return coachMode;
    return false;
}

namespace {

// The clubs whose players the jury looks at: the first side of every club,
// men's and women's, among those whose squad exists or is strong enough to
// matter, and always the user's club.
bool ballonEligible(const Team& team, int index, int userTeam) {
    if (team.kind != 1 || team.freeAgentPool || team.reserveRank != 0) return false;
    if (team.category != CAT_SENIOR && team.category != CAT_WOMEN) return false;
    return team.squadReady || team.strength >= 60 || index == userTeam;
}

// A player's figures over the award's year: this season so far plus the whole
// of last season.
BallonNominee nominate(const Player& p, int team, int year) {
    int goals = p.goals, assists = p.assists, matches = p.apps;
    for (const PlayerSeason& line : p.history) {
        if (line.year != year - 1) continue;
        goals += line.goals;
        assists += line.assists;
        matches += line.apps;
    }
    BallonNominee n = makeNominee(p, team, goals, assists, matches);
    n.score = 5 * std::min(goals, 80) + 4 * n.overall + 3 * std::min(assists, 60) + 2 * std::min(matches, 80);
    return n;
}

// Best first: score, then overall, then name in byte order, then identifier.
bool juryOrder(const BallonNominee& a, const BallonNominee& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.overall != b.overall) return a.overall > b.overall;
    const int byName = textOf(a.name).compare(textOf(b.name));
    if (byName != 0) return byName < 0;
    return a.playerId < b.playerId;
}

// Sorts the candidates and copies the first three into the edition's places;
// returns how many places are filled.
uint8_t fillPlaces(std::vector<BallonNominee>& candidates, BallonNominee (&places)[3]) {
    std::stable_sort(candidates.begin(), candidates.end(), juryOrder);
    const size_t count = std::min<size_t>(3, candidates.size());
    std::copy_n(candidates.begin(), count, places);
    return (uint8_t)count;
}

}  // namespace

bool Career::ballonTick() {
    if (!ballonEnabled()) return false;
    const int y = season.year;
    if (season.date < ballonDate(y)) return false;
    auto held = [y](const BallonEdition& e) { return e.year == y; };
    if (std::any_of(ballonEditions.begin(), ballonEditions.end(), held)) return false;

    BallonEdition edition;
    edition.year = y;
    std::vector<BallonNominee> men, women;
    std::unordered_set<int32_t> counted;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        if (!ballonEligible(g_world.teams[t], t, userTeam)) continue;
        g_world.ensureSquad(t);
        for (const Player& p : g_world.teams[t].squad) {
            if (p.id <= 0 || p.name.empty() || !counted.insert(p.id).second) continue;
            (p.female ? women : men).push_back(nominate(p, t, y));
        }
    }
    edition.menCount = fillPlaces(men, edition.men);
    edition.womenCount = fillPlaces(women, edition.women);
    if (edition.menCount == 0 && edition.womenCount == 0) return false;

    ballonEditions.push_back(edition);
    if (edition.menCount > 0) {
        const BallonNominee& w = edition.men[0];
        season.news.push_back(fmt("Trophée du meilleur joueur %d : %s (%s), lauréat du jury simulé.", y,
                                  w.name, g_world.teams[w.team].name.c_str()));
    }
    if (edition.womenCount > 0) {
        const BallonNominee& w = edition.women[0];
        season.news.push_back(fmt("Trophée de la meilleure joueuse %d : %s (%s), lauréate du jury simulé.", y,
                                  w.name, g_world.teams[w.team].name.c_str()));
    }
    return true;
}

int Career::ballonPending() const {
    if (!ballonEnabled()) return -1;
    for (int i = 0; i < (int)ballonEditions.size(); ++i)
        if (!ballonEditions[i].shown) return i;
    return -1;
}
