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
// of last season, and the jury's score of them.
struct Figures {
    int goals, assists, matches, score;
};

Figures figures(const Player& p, int year) {
    int goals = p.goals, assists = p.assists, matches = p.apps;
    for (const PlayerSeason& line : p.history) {
        if (line.year != year - 1) continue;
        goals += line.goals;
        assists += line.assists;
        matches += line.apps;
    }
    const int score = 5 * std::min(goals, 80) + 4 * p.overall() + 3 * std::min(assists, 60) + 2 * std::min(matches, 80);
    return {goals, assists, matches, score};
}

BallonNominee nominate(const Player& p, int team, const Figures& f) {
    BallonNominee n = makeNominee(p, team, f.goals, f.assists, f.matches);
    n.score = f.score;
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

// The three best candidates in jury order, kept while the world's players are
// walked: no two candidates share an identifier, so the jury order is total
// and the three are those a sort of every candidate would put first.
struct Podium {
    BallonNominee places[3];
    uint8_t count = 0;

    // Whether a player of this score and overall could take a place: the
    // nominee (his name copied) is made only then.
    bool within(int score, int overall) const {
        if (count < 3) return true;
        const BallonNominee& last = places[2];
        return score > last.score || (score == last.score && overall >= last.overall);
    }
    void offer(const BallonNominee& n) {
        int at = count;
        while (at > 0 && juryOrder(n, places[at - 1])) --at;
        if (at >= 3) return;
        for (int k = std::min<int>(count, 2); k > at; --k) places[k] = places[k - 1];
        places[at] = n;
        if (count < 3) ++count;
    }
    uint8_t copyTo(BallonNominee (&out)[3]) const {
        std::copy_n(places, count, out);
        return count;
    }
};

// Identifiers already counted: a bit per identifier up to a bound that covers
// every id the world hands out, a hash set above it.
class IdSet {
public:
    // Whether the id was new.
    bool insert(int32_t id) {
        if (id < 0 || id >= BIT_LIMIT) return far_.insert(id).second;
        const size_t word = (size_t)id / 64;
        const uint64_t bit = uint64_t{1} << (id % 64);
        if (word >= bits_.size()) bits_.resize(word + 1, 0);
        if (bits_[word] & bit) return false;
        bits_[word] |= bit;
        return true;
    }

private:
    static constexpr int32_t BIT_LIMIT = 1 << 26;   // 8 MB of bits at most
    std::vector<uint64_t> bits_;
    std::unordered_set<int32_t> far_;
};

}  // namespace

bool Career::ballonTick() {
    if (!ballonEnabled()) return false;
    const int y = season.year;
    if (season.date < ballonDate(y)) return false;
    auto held = [y](const BallonEdition& e) { return e.year == y; };
    if (std::any_of(ballonEditions.begin(), ballonEditions.end(), held)) return false;

    BallonEdition edition;
    edition.year = y;
    Podium men, women;
    IdSet counted;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        if (!ballonEligible(g_world.teams[t], t, userTeam)) continue;
        g_world.ensureSquad(t);
        for (const Player& p : g_world.teams[t].squad) {
            if (p.id <= 0 || p.name.empty() || !counted.insert(p.id)) continue;
            Podium& podium = p.female ? women : men;
            const Figures f = figures(p, y);
            if (podium.within(f.score, p.overall())) podium.offer(nominate(p, t, f));
        }
    }
    edition.menCount = men.copyTo(edition.men);
    edition.womenCount = women.copyTo(edition.women);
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
