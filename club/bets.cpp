// The private life's side activities: bets of personal money on any fixture
// of the season, bribes before a match of the user's club, and the monthly
// suspicion that may turn them into a corruption case.
#include <algorithm>
#include <cmath>
#include <string>

#include "career/career.h"
#include "club/life.h"
#include "club/money.h"
#include "competition/simulation.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Base bribe cost by the lower league level of the two clubs 0..7, k EUR.
constexpr int64_t BASE[] = {400, 150, 60, 25, 12, 6, 4, 3};
// bribeCost clamps the level to 0..7 before indexing, so the table must keep exactly eight
// entries.
static_assert(std::size(BASE) == 8);

constexpr double BET_HOME_ADVANTAGE = 4.0;   // strength points, not on neutral ground

// The fixture `match` of the season's competition `competition`, null when
// either does not exist.
const MatchRes* fixtureOf(const Career& c, int competition, int match) {
    // Bets and bribes are stored as index pairs and looked up again through here at each use,
    // because a pointer into these vectors would dangle once they reallocate.
    if (competition < 0 || competition >= (int)c.season.competitions.size()) return nullptr;
    const Competition& comp = c.season.competitions[competition];
    if (match < 0 || match >= (int)comp.matches.size()) return nullptr;
    return &comp.matches[match];
}

// The test on `team` keeps a negative userTeam from matching a side that is itself negative.
bool involves(const MatchRes& m, int team) { return team >= 0 && (m.home == team || m.away == team); }

// "Home 2-1 Away": the fixture as the bet's news line names it.
std::string fixtureLabel(const MatchRes& m) {
    auto name = [](int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string(); };
    return name(m.home) + fmt(" %d-%d ", m.homeGoals, m.awayGoals) + name(m.away);
}

}  // namespace

// Decimal odds for outcome 0 home win, 1 draw, 2 away win; 0 for an unknown fixture or outcome.
// With equal sides on neutral ground d is 0, giving 0.39, 0.26 and 0.35, so a home win pays 0.92 /
// 0.39, about 2.36.
float Career::lifeOdds(int competition, int match, int outcome) const {
    const MatchRes* m = fixtureOf(*this, competition, match);
    if (!m || outcome < 0 || outcome > 2) return 0.0f;
    const double d = (double)teamStrength(m->home, CareerRules) - teamStrength(m->away, CareerRules) +
                     (m->neutral ? 0.0 : BET_HOME_ADVANTAGE);
    const double home = 0.78 / (1.0 + std::exp(-d / 9.0));
    // A draw loses likelihood as the gap widens, down to 0.14 from 18 points on.
    const double draw = 0.26 - std::min(std::fabs(d) / 150.0, 0.12);
    const double away = 1.0 - home - draw;
    const double p = outcome == 0 ? std::max(home, 0.04) : outcome == 1 ? draw : std::max(away, 0.04);
    // Paying 0.92 instead of 1 over the probability is the bookmaker's margin. With the 0.04 floor
    // above, the longest price is 23.
    return (float)std::clamp(0.92 / p, 1.05, 25.0);
}

bool Career::lifeBet(int competition, int match, int outcome, int stake, std::string& err) {
    const MatchRes* m = fixtureOf(*this, competition, match);
    if (!m || outcome < 0 || outcome > 2) {
        err = "Match ou action invalide.";
        return false;
    }
    // betCompetition doubles as the open-bet flag: -1 means none, so a single bet can run at a
    // time.
    if (life.betCompetition >= 0) {
        err = "Un pari est déjà en cours.";
        return false;
    }
    if (stake <= 0 || stake > life.personalMoney) {
        err = "Mise impossible avec votre argent personnel.";
        return false;
    }
    if (m->played) {
        err = "Ce match est déjà joué.";
        return false;
    }
    // The ban applies in a player career alone; a manager may bet on his own club's matches.
    if (life.asPlayer && involves(*m, userTeam)) {
        err = "Interdit : un joueur ne peut pas parier sur un match de son équipe.";
        return false;
    }
    life.personalMoney -= stake;
    life.betCompetition = competition;
    life.betMatch = match;
    life.betOutcome = (uint8_t)outcome;
    life.stake = stake;
    // The odds are fixed when the bet is placed, so later changes in team strength don't alter the
    // payout.
    life.odds = lifeOdds(competition, match, outcome);
    return true;
}

void Career::lifeResolveBets() {
    if (life.betCompetition < 0) return;
    const MatchRes* m = fixtureOf(*this, life.betCompetition, life.betMatch);
    // An unplayed fixture leaves the bet open for a later call.
    if (m && !m->played) return;
    if (m) {
        const int outcome = m->homeGoals > m->awayGoals ? 0 : m->homeGoals == m->awayGoals ? 1 : 2;
        if (outcome == life.betOutcome) {
            // The gain includes the returned stake: 100 EUR at 2.5 pays 250, and betNet rises by
            // 150, since the stake was already taken in lifeBet.
            const int64_t gain = (int64_t)std::trunc((double)life.stake * (double)life.odds);
            life.personalMoney += gain;
            ++life.betsWon;
            life.betNet += gain - life.stake;
            season.news.push_back(fmt("Paris sportifs : pari gagné sur %s ! Gain : %lld EUR.",
                                      fixtureLabel(*m).c_str(), (long long)gain));
            life.happiness = (uint8_t)std::min(100, life.happiness + 3);
        } else {
            ++life.betsLost;
            life.betNet -= life.stake;
            season.news.push_back(fmt("Paris sportifs : pari perdu sur %s (mise : %d EUR).",
                                      fixtureLabel(*m).c_str(), life.stake));
        }
    }
    // Settled, or dropped with its stake when the fixture is gone.
    life.betCompetition = -1;
    life.betMatch = -1;
    life.stake = 0;
}

// Price in k EUR, 0 for an unknown fixture or kind. The club in the higher division sets the base:
// levels 1 and 3 give 150, then BRIBE_MUL applies as a percentage, and a competition whose format
// is not 0 costs half as much again.
int64_t Career::bribeCost(int competition, int match, int kind) const {
    const MatchRes* m = fixtureOf(*this, competition, match);
    if (!m || kind < 0 || kind >= BRIBE_KINDS) return 0;
    const int opponent = m->home == userTeam ? m->away : m->home;
    const int level = std::clamp(std::min(teamLevel(userTeam), teamLevel(opponent)), 0, 7);
    int64_t cost = BASE[level] * BRIBE_MUL[kind] / 100;
    if (season.competitions[competition].format != 0) cost = cost * 3 / 2;
    // The integer divisions can round a small price down to 0, hence the minimum of 1.
    return std::max<int64_t>(cost, 1);
}

bool Career::bribe(int competition, int match, int kind, std::string& err) {
    if (opts[OPT_NO_BRIBES]) {
        err = "La valise à l'arbitre est désactivée pour cette carrière.";
        return false;
    }
    const MatchRes* m = fixtureOf(*this, competition, match);
    if (!m || kind < 0 || kind >= BRIBE_KINDS) {
        err = "Match ou action invalide.";
        return false;
    }
    if (!involves(*m, userTeam)) {
        err = "Ce match ne concerne pas votre équipe.";
        return false;
    }
    if (life.bribeCompetition >= 0) {
        err = "Une valise est déjà en route pour le prochain match.";
        return false;
    }
    if (m->played) {
        err = "Match déjà joué.";
        return false;
    }
    const int64_t cost = bribeCost(competition, match, kind);
    if (life.asPlayer) {
        // Personal money is in EUR while the cost and the club's cash are in k EUR, hence the
        // factor 1000.
        if (life.personalMoney < cost * 1000) {
            err = "Pas assez d'argent personnel (" + money(cost) + ").";
            return false;
        }
        life.personalMoney -= cost * 1000;
    } else {
        if (manager.cash < cost) {
            err = "Caisse noire insuffisante (" + money(cost) + ").";
            return false;
        }
        manager.cash -= cost;
        manager.stadiumCosts += cost;
    }
    life.bribeCompetition = competition;
    life.bribeMatch = match;
    life.bribeKind = (uint8_t)kind;
    life.bribeTarget = m->home == userTeam ? m->away : m->home;
    // Must run before bribesMade is incremented: the first bribe adds only its kind's heat, the
    // third adds 4 more.
    life.suspicion = (uint8_t)std::min(100, life.suspicion + BRIBE_HEAT[kind] + 2 * life.bribesMade);
    ++life.bribesMade;
    return true;
}

// Strength shift for a match under simulation: positive when the bribe targets the away side,
// negative when it targets the home side, otherwise 0.
float lifeBribeDelta(const MatchRes& match) {
    const PlayerLife& life = g_career.life;
    if (life.bribeCompetition < 0 || g_career.opts[OPT_NO_BRIBES]) return 0.0f;
    // Compares addresses, so the caller must pass the match stored in the season; a copy gets no
    // shift.
    if (fixtureOf(g_career, life.bribeCompetition, life.bribeMatch) != &match) return 0.0f;
    const float shift = BRIBE_SHIFT[life.bribeKind % BRIBE_KINDS];
    if (life.bribeTarget == match.away) return shift;
    if (life.bribeTarget == match.home) return -shift;
    return 0.0f;
}

void Career::lifeSuspicionMonth() {
    if (opts[OPT_NO_BRIBES] || life.suspicion == 0) return;
    // The monthly chance of being caught is suspicion / 300, one in three at the maximum of 100. A
    // month without a case lowers suspicion by 4.
    if (!(g_rng.uniform() < life.suspicion / 300.0)) {
        life.suspicion = (uint8_t)std::max(0, life.suspicion - 4);
        return;
    }
    std::vector<std::string>& news = season.news;
    ++life.timesCaught;
    // With a budget of 2000 and three bribes the fine is 100 + 60 = 160 k EUR.
    const int64_t fine = std::max<int64_t>(5, manager.budget / 20 + 20 * (int64_t)life.bribesMade);   // k EUR
    news.push_back("AFFAIRE DE CORRUPTION : la commission de discipline ouvre une enquête sur des matchs arrangés.");
    if (life.asPlayer) {
        // A player pays a quarter of the fine, 40,000 EUR for a fine of 160. The balance may go
        // negative, after which lifeBet refuses every stake.
        life.personalMoney -= fine * 250;
        life.suspensionMonths = life.suspicion >= 61 ? 6 : 3;
        news.push_back(fmt("Sanction : amende de %s et suspension de %d mois.", money(fine / 4).c_str(),
                           (int)life.suspensionMonths));
    } else {
        manager.cash -= fine;
        manager.stadiumCosts += fine;
        // On top of the club's fine, the manager personally pays a tenth of it.
        life.personalMoney -= fine * 100;
        news.push_back("Sanction : amende de " + money(fine) + " pour le club.");
        if (life.suspicion >= 70) {
            life.adminRelegation = 1;
            news.push_back("La ligue prononce une rétrogradation administrative du club à la fin de la saison !");
        }
        // Independent of the relegation above: at 70 or more both apply, unless noSacking spares
        // the job.
        if (life.suspicion >= 45 && !manager.noSacking) {
            manager.presidentConfidence = 0;
            manager.sacked = 1;
            news.push_back("Le président vous licencie pour faute grave.");
        } else {
            manager.presidentConfidence = std::max(0, manager.presidentConfidence - 25);
        }
    }
    life.happiness = (uint8_t)(life.happiness <= 30 ? 5 : life.happiness - 25);
    // Cleared last, because the sanctions above depend on its value. bribesMade is kept, so past
    // bribes still raise later fines and heat.
    life.suspicion = 0;
}
