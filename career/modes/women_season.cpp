// The women's season of a club career beside its leagues: a national cup per
// women's pyramid, the French league cup, the women's continental cup with
// its knock-out rounds, and the play-offs that crown the French champion.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/modes/women.h"
#include "competition/history.h"
#include "world/text.h"
#include "world/world.h"

// Builds the women's cups of a club career at the season start, then moves them on as stages and
// competitions end. Each builder fills a Competition, hands it to the season through addCompPublic
// and keeps the returned index in career.womenComps. National cups have their round sizes and
// dates planned in full beforehand, while the continental bracket and the French play-offs are
// paired from results, by uwclStageFinished and womenOnCompDone. The builders read the pyramids'
// pools and the recorded champions, so both must be in place before womenStartSeason runs.
const UwclPlaces UWCL_PLACES[NUM_UWCL_COUNTRIES] = {
    {"ESP", 4}, {"ENG", 4}, {"FRA", 4}, {"GER", 4}, {"ITA", 2},
};

namespace {

// Marks the play-offs twice over: womenOnCompDone looks for this kind to see whether they already
// exist, and later sends their winner to crownChampion.
constexpr int KIND_WOMEN_PLAYOFFS = 40;
constexpr int KIND_FRENCH_WOMEN_CUP = 41;
// Has no case in womenOnCompDone, so these cups end without a news line from here.
constexpr int KIND_WOMEN_NATIONAL_CUP = 44;
constexpr int LEAGUE_KEY_PYRAMID = 100000;   // a league's contextId: pyramid x 100000 + pool x 100 + group

constexpr int FRENCH_CUP_ROUNDS = 9;
const char* const FRENCH_CUP_NAMES[FRENCH_CUP_ROUNDS] = {
    "1er tour fédéral", "2e tour fédéral", "3e tour fédéral", "4e tour fédéral", "16es de finale",
    "8es de finale",    "Quarts de finale", "Demi-finales",   "Finale",
};
// Runs parallel to FRENCH_CUP_NAMES and to the nine roundSurvivors of frenchCup; a round added to
// one must be added to all three.
constexpr double FRENCH_CUP_WEEKS[FRENCH_CUP_ROUNDS] = {5, 8, 11, 14, 17, 21, 26, 31, 39.2};

constexpr int UWCL_MATCHDAYS = 6;
// One week per matchday, so its length has to follow UWCL_MATCHDAYS.
const std::vector<double> UWCL_LEAGUE_WEEKS = {8, 10, 12, 14, 17, 19};
const std::vector<double> UWCL_KNOCKOUT_WEEKS = {23, 28, 33, 42.2};   // play-offs, quarters, semis, final
// Twelve is the four direct clubs plus the eight that fill four play-off ties; the pairings read
// places up to o[11], so a smaller value would index past the table.
constexpr size_t UWCL_BRACKET_CLUBS = 12;                             // a field this big plays the knock-out
constexpr size_t UWCL_DIRECT = 4;                                     // clubs straight into the quarter-finals

// Winners of a round of n clubs when an odd one goes through without a tie: 7 clubs leave 4.
int ceilHalf(int n) { return (n + 1) / 2; }

// The pointer leads into the season's vector, so it must not be used after a competition has been
// added, which can move the elements.
const Competition* compAt(const Career& career, int index) {
    const std::vector<Competition>& comps = career.season.competitions;
    return index >= 0 && index < (int)comps.size() ? &comps[index] : nullptr;
}

// A women's cup of the season start under its names, kind and pyramid.
Competition womenCup(const std::string& name, int kind, int pyramid) {
    Competition cup;
    cup.name = name;
    cup.shortName = name;
    cup.format = FMT_CUP;
    cup.kind = kind;
    // Holds the bare pyramid index here, not the combined key of a league, and the play-offs store
    // a competition index in the same field; read contextId only once the format or kind is known.
    cup.contextId = pyramid;
    cup.neutralFinal = true;
    cup.lowerTierHosts = 1;
    return cup;
}

// The French cup: the third division and below in the first round, the second
// division in the third, the top division in the "16es de finale".
Competition frenchCup(const std::vector<std::vector<int32_t>>& tiers, int pyramid) {
    Competition cup = womenCup(womenCupName("FRA"), KIND_FRENCH_WOMEN_CUP, pyramid);
    std::vector<int32_t> lower;
    for (size_t t = 2; t < tiers.size(); ++t) lower.insert(lower.end(), tiers[t].begin(), tiers[t].end());
    // Reads tiers 0 and 1 unchecked; startNationalCups calls this only with at least four tiers.
    const int L = (int)lower.size(), S = (int)tiers[1].size(), T = (int)tiers[0].size();
    const int q1 = ceilHalf(L), q2 = ceilHalf(q1), q3 = ceilHalf(S + q2);
    // Aims at 32 clubs in the fifth round once the top division joins. With L = 72, S = 24 and T =
    // 12, q1 = 36, q2 = 18, q3 = 21 and q4 = min(20, 21) = 20, and 20 + 12 = 32. The outer max
    // keeps q4 from falling below half of q3, since one round of ties cannot knock out more than
    // that.
    const int q4 = std::max(std::min(32 - T, q3), ceilHalf(q3));
    cup.roundSurvivors = {q1, q2, q3, q4, 16, 8, 4, 2, 1};
    // One list per round; those left empty are rounds that nobody joins directly.
    cup.entrants.assign(FRENCH_CUP_ROUNDS, {});
    cup.entrants[0] = lower;
    cup.entrants[2] = tiers[1];
    cup.entrants[4] = tiers[0];
    cup.stageNames.assign(std::begin(FRENCH_CUP_NAMES), std::end(FRENCH_CUP_NAMES));
    cup.stageDates.assign(std::begin(FRENCH_CUP_WEEKS), std::end(FRENCH_CUP_WEEKS));
    return cup;
}

// Any other women's cup: every club in the first round, which brings the field
// down to the largest power of two below it; rounds from week 8 to week 38.
Competition otherCup(const std::string& code, const std::vector<int32_t>& clubs, int pyramid) {
    Competition cup = womenCup(womenCupName(code.c_str()), KIND_WOMEN_NATIONAL_CUP, pyramid);
    // Stops strictly below the field, so the first round always removes somebody: 12 clubs give 8,
    // and 16 also give 8.
    int places = 1;
    while (places * 2 < (int)clubs.size()) places *= 2;
    for (int left = places; left >= 1; left /= 2) cup.roundSurvivors.push_back(left);
    const int rounds = (int)cup.roundSurvivors.size();
    // Keeps the divisor at 1 or more, even for a single round. Four rounds give a spread of 3 and
    // weeks 8, 18, 28 and 38.
    const int spread = rounds < 3 ? 1 : rounds - 1;
    for (int i = 0; i < rounds; ++i) cup.stageDates.push_back(8.0 + 30.0 * i / spread);
    cup.entrants = {clubs};
    return cup;
}

void startNationalCups(Career& career) {
    for (int p = 0; p < (int)career.pyramids.size(); ++p) {
        const Pyramid& pyramid = career.pyramids[p];
        if (!isWomenPyramid(pyramid)) continue;
        const std::string code = pyramid.key.substr(2);
        std::vector<std::vector<int32_t>> tiers(pyramid.tiers.size());
        for (const Pool& pool : pyramid.pools)
            if (pyramid.validTier(pool.tier))
                tiers[pool.tier].insert(tiers[pool.tier].end(), pool.teams.begin(), pool.teams.end());

        Competition cup;
        // A French pyramid with fewer than four tiers falls back to the ordinary cup, with the
        // kind and round names of that cup.
        if (code == "FRA" && tiers.size() >= 4) {
            cup = frenchCup(tiers, p);
        } else {
            std::vector<int32_t> clubs;
            for (const std::vector<int32_t>& tier : tiers) clubs.insert(clubs.end(), tier.begin(), tier.end());
            if (clubs.size() < 4) continue;
            cup = otherCup(code, clubs, p);
        }
        // Copied out before the cup is moved into the season, because the draw below still needs
        // the list.
        const std::vector<int32_t> first = cup.entrants[0];
        const int index = addCompPublic(career.season, std::move(cup));
        // The draw is made on the season's own element, reached by index, as the local cup has
        // been moved from.
        career.season.competitions[index].cupRound(0, first);
        career.womenComps.push_back(index);
    }
}

// The "Coupe LFFP": one group of the top division, single matches settled by
// a shoot-out, then a final between its two best clubs.
void startLeagueCup(Career& career) {
    const int f = womenPyramid(career, "FRA");
    if (f < 0) return;
    const Pyramid& pyramid = career.pyramids[f];
    const int top = pyramid.poolIndex(0, 0);
    if (top < 0 || pyramid.pools[top].teams.size() < 4) return;
    const std::vector<int32_t> clubs = pyramid.pools[top].teams;

    Competition cup;
    cup.name = fmt("Coupe LFFP %d", career.year);
    cup.shortName = "Coupe LFFP";
    cup.format = FMT_TOURNAMENT;
    cup.kind = KIND_PENALTY_POINTS;
    cup.meetings = 1;
    cup.contextId = f;
    cup.groupQualifiers = 2;
    cup.bestThirds = 0;
    const int n = (int)clubs.size();
    // A single round robin: 12 clubs need 11 matchdays, and 11 clubs also need 11, with one club
    // idle each time.
    const int matchdays = n % 2 == 0 ? n - 1 : n;
    const int spread = matchdays < 3 ? 1 : matchdays - 1;
    std::vector<double> dates;
    // Spreads the matchdays from week 5 to week 33, ahead of the final in week 35; 12 clubs play
    // every 2.8 weeks.
    for (int i = 0; i < matchdays; ++i) dates.push_back(5.0 + 28.0 * i / spread);
    cup.addGroupStage({clubs}, 1, dates, "Poule unique");
    // Has to follow addGroupStage, which creates the matches these flags are set on.
    for (MatchRes& m : cup.matches) {
        m.neutral = 0;
        m.decisive = 1;
        m.pensOnly = 1;
    }
    cup.stageDates = {35.0};
    career.womenComps.push_back(addCompPublic(career.season, std::move(cup)));
}

// The clubs of one country in the continental cup: last season's champion and
// runner-up when they still play in the top division, then its strongest clubs.
std::vector<int32_t> countryEntrants(const Career& career, const UwclPlaces& row) {
    const int p = womenPyramid(career, row.code);
    if (p < 0) return {};
    const Pyramid& pyramid = career.pyramids[p];
    const int top = pyramid.poolIndex(0, 0);
    if (top < 0) return {};
    const std::vector<int32_t>& pool = pyramid.pools[top].teams;
    auto inPool = [&](int32_t t) { return std::find(pool.begin(), pool.end(), t) != pool.end(); };

    std::vector<int32_t> list;
    // The champion is looked up before the runner-up, so it is listed first. A club relegated
    // since, one already listed or a missing record is passed over, and its place goes to the
    // strength ranking.
    for (const std::map<std::string, int32_t>* record : {&career.champions, &career.runnersUp}) {
        const auto found = record->find(pyramid.key);
        if (found != record->end() && inPool(found->second) && (int)list.size() < row.places &&
            std::find(list.begin(), list.end(), found->second) == list.end())
            list.push_back(found->second);
    }
    std::vector<int32_t> byStrength = pool;
    // Stable, so clubs of equal strength keep their pool order and the choice is repeatable.
    std::stable_sort(byStrength.begin(), byStrength.end(),
                     [](int32_t a, int32_t b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
    for (int32_t t : byStrength) {
        if ((int)list.size() >= row.places) break;
        if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
    }
    return list;
}

void startContinentalCup(Career& career) {
    std::vector<int32_t> entrants;
    for (const UwclPlaces& row : UWCL_PLACES) {
        const std::vector<int32_t> country = countryEntrants(career, row);
        entrants.insert(entrants.end(), country.begin(), country.end());
    }
    // A full set of countries gives 4 + 4 + 4 + 4 + 2 = 18 entrants; a country without a women's
    // pyramid or a top pool adds none, and below eight there is no cup.
    if (entrants.size() < 8) return;

    Competition cup;
    cup.name = fmt("Ligue des champions féminine %d-%02d", career.year, (career.year + 1) % 100);
    cup.shortName = "UWCL";
    cup.format = FMT_WOMEN_CUP;
    cup.kind = KIND_WOMEN_CUP;
    cup.tieBreak = 0;
    cup.neutralFinal = true;
    cup.setupSwiss(entrants, UWCL_MATCHDAYS, UWCL_LEAGUE_WEEKS);
    cup.currentStage = 0;
    // Covers the knock-out rounds only, so index 0 is the play-off round; the league phase got its
    // weeks through setupSwiss.
    cup.stageDates = UWCL_KNOCKOUT_WEEKS;
    career.womenComps.push_back(addCompPublic(career.season, std::move(cup)));
}

// The semi-finals of the French top division's play-offs, 1st v 4th and
// 2nd v 3rd, once its regular season is over.
void startPlayoffs(Career& career, int league) {
    // A copy rather than a reference, since adding the play-offs can move the league in memory
    // while the news below still reads the order. It must hold at least four clubs, which
    // womenOnCompDone checks.
    const std::vector<int32_t> order = career.season.competitions[league].finalOrder;
    // Never before week 37, and always after today: on week 36 the semi-finals fall on 37 and the
    // final on 38.2, on week 37.5 they fall on 37.9 and 39.1.
    const double x = std::max(career.season.date + 0.4, 37.0);

    Competition playoffs;
    playoffs.name = "Première Ligue - Play-offs";
    playoffs.shortName = "Play-offs";
    playoffs.format = FMT_LADDER;
    playoffs.kind = KIND_WOMEN_PLAYOFFS;
    // The league's index in the season, by which crownChampion finds the table to rewrite.
    playoffs.contextId = league;
    playoffs.meetings = 2;
    playoffs.tieBreak = 0;
    playoffs.paramC = 1;
    playoffs.neutralFinal = false;
    playoffs.stageLegs = {1, 1};
    playoffs.stageNames = {"Demi-finales", "Finale"};
    playoffs.stageDates = {x, x + 1.2};
    playoffs.addKOStage({{order[0], order[3]}, {order[1], order[2]}}, 1, x, "Demi-finales", false);
    playoffs.currentStage = 0;
    career.womenComps.push_back(addCompPublic(career.season, std::move(playoffs)));

    const auto shortName = [](int32_t t) { return g_world.teams[t].shortName; };
    career.season.news.push_back("Première Ligue : " + g_world.teams[order[0]].name +
                                 " termine en tête de la saison régulière. Play-offs : " + shortName(order[0]) +
                                 " - " + shortName(order[3]) + " et " + shortName(order[1]) + " - " +
                                 shortName(order[2]) + ".");
}

// The play-offs' winner becomes the champion of the league they followed,
// their losing finalist its runner-up.
void crownChampion(Career& career, const Competition& playoffs) {
    Competition& league = career.season.competitions[playoffs.contextId];
    const int32_t champion = playoffs.winner;
    int32_t finalist = -1;
    // Without a last stage of exactly one tie the finalist stays -1, and only the champion is
    // moved up.
    if (!playoffs.stages.empty() && playoffs.stages.back().ties.size() == 1) {
        const Tie& final = playoffs.stages.back().ties[0];
        finalist = final.teamA == champion ? final.teamB : final.teamA;
    }
    std::vector<int32_t> order = {champion};
    if (finalist >= 0) order.push_back(finalist);
    // The others keep their regular-season order: if C beats A in the final, A B C D E becomes C A
    // B D E.
    for (int32_t t : league.finalOrder)
        if (t != champion && t != finalist) order.push_back(t);
    league.finalOrder = std::move(order);
    league.winner = champion;
    career.season.news.push_back(g_world.teams[champion].name + " est sacré champion de France (Première Ligue) !");
}

bool isFrenchTopLeague(const Career& career, int f, const Competition& comp, int index) {
    // Negative ids are refused first because division truncates towards zero, so -1 would
    // otherwise count as pyramid 0. The format test keeps out cups, whose contextId is no league
    // key.
    if (comp.format != FMT_LEAGUE || comp.contextId < 0 || comp.contextId / LEAGUE_KEY_PYRAMID != f) return false;
    const Pyramid& pyramid = career.pyramids[f];
    const int top = pyramid.poolIndex(0, 0);
    // The key matches lower French divisions too, so the index of the top pool's first league
    // decides.
    return top >= 0 && !pyramid.pools[top].leagueComps.empty() && pyramid.pools[top].leagueComps[0] == index;
}

}  // namespace

void womenStartSeason(Career& career) {
    if (career.mode != MODE_CLUB || career.euroOnly) return;
    startNationalCups(career);
    startLeagueCup(career);
    startContinentalCup(career);
}

void womenOnCompDone(Career& career, int competition) {
    const Competition* done = compAt(career, competition);
    if (!done) return;
    const int f = womenPyramid(career, "FRA");
    if (f >= 0 && isFrenchTopLeague(career, f, *done, competition) && done->finalOrder.size() >= 4) {
        const std::vector<Competition>& comps = career.season.competitions;
        // Guards against a second set of play-offs should the league be reported again in the same
        // season.
        const bool started = std::any_of(comps.begin(), comps.end(),
                                         [](const Competition& c) { return c.kind == KIND_WOMEN_PLAYOFFS; });
        // `done` may dangle after this call, as the season's vector can grow, hence the return
        // straight after it.
        if (!started) startPlayoffs(career, competition);
        return;
    }
    // Without a valid winner there is neither news nor a crowning, and the league keeps its
    // regular-season order.
    if (!g_world.validTeam(done->winner)) return;
    const std::string winner = g_world.teams[done->winner].name;
    switch (done->kind) {
    case KIND_WOMEN_PLAYOFFS:
        // The play-offs' contextId is checked as an index here because crownChampion uses it
        // unchecked.
        if (compAt(career, done->contextId)) crownChampion(career, *done);
        break;
    case KIND_FRENCH_WOMEN_CUP:
        career.season.news.push_back(winner + " remporte la Coupe de France féminine !");
        break;
    case KIND_PENALTY_POINTS:
        career.season.news.push_back(winner + " remporte la Coupe LFFP !");
        break;
    case KIND_WOMEN_CUP:
        career.season.news.push_back(winner + " remporte la Ligue des champions féminine !");
        break;
    default:
        break;
    }
}

bool uwclStageFinished(Competition& comp, const std::vector<int32_t>& winners) {
    if (comp.kind != KIND_WOMEN_CUP) return false;
    if (comp.currentStage < 0 || comp.currentStage >= (int)comp.stages.size()) return true;
    // This reference points into comp.stages, which addKOStage extends, so each branch returns
    // after adding a stage without reading it again.
    const Stage& ended = comp.stages[comp.currentStage];
    // Taken before the new stage is added, when the current size is the index it will get.
    const int next = (int)comp.stages.size();
    auto plannedDate = [&](size_t i, double fallback) {
        return i < comp.stageDates.size() ? comp.stageDates[i] : fallback;
    };

    if (ended.type == STAGE_LEAGUE_PHASE) {
        comp.finalOrder.clear();
        for (const Standing& row : comp.swissTable(comp.currentStage)) comp.finalOrder.push_back(row.team);
        const std::vector<int32_t>& o = comp.finalOrder;
        // Too few clubs for the bracket: the league phase decides the cup and its first club wins
        // it.
        if (o.size() < UWCL_BRACKET_CLUBS) {
            comp.finished = true;
            comp.winner = o.empty() ? -1 : o[0];
            return true;
        }
        // The top four sit out the play-off round here until the quarter-finals are drawn; clubs
        // from 13th down are out.
        comp.extraTeams.assign(o.begin(), o.begin() + UWCL_DIRECT);
        comp.currentStage = next;
        // Pairs 12th with 5th, 11th with 6th, 10th with 7th and 9th with 8th; the quarter-final
        // pairings depend on this order of ties.
        comp.addKOStage({{o[11], o[4]}, {o[10], o[5]}, {o[9], o[6]}, {o[8], o[7]}}, 2, plannedDate(0, 30.0),
                        "Barrages", false);
        return true;
    }
    const std::vector<int32_t>& w = winners;
    const std::vector<int32_t>& e = comp.extraTeams;
    // The stage name serves as the state, so it must stay identical to the one given to addKOStage
    // above.
    if (ended.name == "Barrages" && e.size() == UWCL_DIRECT && w.size() == 4) {
        // Reverses the winners so that first place meets the winner of 9th v 8th and fourth place
        // the winner of 12th v 5th; winners must come in tie order.
        const std::vector<Pairing> pairs = {{w[3], e[0]}, {w[2], e[1]}, {w[1], e[2]}, {w[0], e[3]}};
        comp.currentStage = next;
        comp.addKOStage(pairs, 2, plannedDate(1, 33.0), "Quarts de finale", false);
        return true;
    }
    if (w.size() <= 1) {
        // A cup with nobody left ends too, rather than drawing empty rounds.
        comp.finished = true;
        comp.winner = w.empty() ? -1 : w[0];
        return true;
    }
    // Two winners left make the final, dated from index 3 (week 42.2); more make the semi-finals,
    // from index 2 (week 33).
    comp.currentStage = next;
    if (w.size() == 2) comp.addKOStage({{w[0], w[1]}}, 1, plannedDate(3, 39.0), "Finale", true);
    else comp.addKOStage(bracketPairs(w), 2, plannedDate(2, 36.0), "Demi-finales", false);
    return true;
}
