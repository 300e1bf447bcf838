// The finished season written down before anything moves: league winners'
// honour lines, the season summary lines, and the winners next season
// needs (regional champions and cup winners, European cup holders, each
// country's champion, runner-up and cup winner, each women's pyramid's
// champion and runner-up).
#include <map>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/honours.h"
#include "career/international/euro_internal.h"
#include "career/international/euro_places.h"
#include "career/modes/women.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int REGIONAL_TOP_TIER = 5;   // Régional 1 of the French pyramid

// Competitions are referred to by index, with -1 for none, so an absent or out-of-range index
// comes back as null and callers skip it with a plain test. The pointer leads into the season's
// vector and dies if a competition is appended to it.
const Competition* compAt(const Career& career, int index) {
    const std::vector<Competition>& comps = career.season.competitions;
    return index >= 0 && index < (int)comps.size() ? &comps[index] : nullptr;
}

// A missing competition or an invalid winner gives "?", so a summary line can still be written
// without a club name.
std::string winnerName(const Competition* comp) {
    if (!comp || !g_world.validTeam(comp->winner)) return "?";
    return g_world.teams[comp->winner].name;
}

// Folds a missing competition and an invalid winner into -1, so callers need a single test before
// they store or honour a club.
int winnerOf(const Competition* comp) { return comp && g_world.validTeam(comp->winner) ? comp->winner : -1; }

// Dividing by matches played makes groups of different sizes comparable: 48 points from 22 matches
// (about 2.18) beat 52 from 26 (2.0). An empty table or a leader without a match gives 0, which
// also avoids a division by zero.
float leaderPointsPerGame(const Competition& comp) {
    const std::vector<Standing> rows = comp.table(0, 0);
    if (rows.empty() || rows[0].played <= 0) return 0.0f;
    return (float)rows[0].points / (float)rows[0].played;
}

// The rfind call with position 0 is a prefix test, so every key beginning with "F:" is excluded
// along with the three youth keys.
bool isSeniorPyramid(const Pyramid& pyramid) {
    return pyramid.key != "U19" && pyramid.key != "U17" && pyramid.key != "U15" && pyramid.key.rfind("F:", 0) != 0;
}

// A women's pyramid's champion and runner-up, first and second of its finished
// top league (after the play-offs where they are played); women's cups give
// no cup winner.
void recordWomenChampions(Career& career, const Pyramid& pyramid) {
    const int top = pyramid.poolIndex(0, 0);
    if (top < 0 || pyramid.pools[top].leagueComps.empty()) return;
    const Competition* league = compAt(career, pyramid.pools[top].leagueComps[0]);
    // Both places are needed before either is stored, so champion and runner-up always come from
    // the same final order. Otherwise the existing records stay as they are.
    if (!league || !league->finished || league->finalOrder.size() < 2) return;
    career.champions[pyramid.key] = league->finalOrder[0];
    career.runnersUp[pyramid.key] = league->finalOrder[1];
}

}  // namespace

// Must run while the season's competitions and the pools' league indices still describe the
// finished season, since every result is looked up through them. The label opens each summary line
// and stands in parentheses in the honours.
void Career::recordSeasonSummaries(const std::string& label) {
    // League winners and each pyramid's top-division line.
    for (const Pyramid& pyramid : pyramids) {
        // Every group of every division honours its winner, youth, women's and regional pyramids
        // included; only the summary line below is limited to the top league.
        for (const Pool& pool : pyramid.pools)
            for (int32_t c : pool.leagueComps)
                if (const Competition* league = compAt(*this, c); league && winnerOf(league) >= 0)
                    addHonour(league->winner, "Champion : " + league->name + " (" + label + ")");
        if (pyramid.region >= 0) continue;
        const int top = pyramid.poolIndex(0, 0);
        if (top < 0 || pyramid.pools[top].leagueComps.empty()) continue;
        if (const Competition* league = compAt(*this, pyramid.pools[top].leagueComps[0]))
            seasonSummaries.push_back(label + " " + league->name + " : " + winnerName(league));
    }

    if (const Competition* cup = compAt(*this, cdfComp))
        seasonSummaries.push_back(label + " Coupe de France : " + winnerName(cup));
    for (int32_t c : foreignCupComps)
        if (const Competition* cup = compAt(*this, c))
            seasonSummaries.push_back(label + " " + cup->name + " : " + winnerName(cup));
    for (int32_t c : editorCupComps) {
        const Competition* cup = compAt(*this, c);
        if (!cup) continue;
        seasonSummaries.push_back(label + " " + cup->name + " : " + winnerName(cup));
        // Keyed by the cup's context number rather than its competition index, which means nothing
        // once the season's list is rebuilt.
        if (winnerOf(cup) >= 0) editorCupWinners[cup->contextId] = cup->winner;
    }
    if (const Competition* final = compAt(*this, u19FinalComp))
        seasonSummaries.push_back(label + " Champion de France U19 : " + winnerName(final));
    if (const Competition* final = compAt(*this, u17FinalComp))
        seasonSummaries.push_back(label + " Champion de France U17 : " + winnerName(final));
    if (const Competition* cup = compAt(*this, u19CupComp))
        seasonSummaries.push_back(label + " Coupe Tolmière : " + winnerName(cup));
    // Written without a null test, unlike the cups around it: a season without this competition
    // gets a line ending in "?".
    seasonSummaries.push_back(label + " Ligue des Champions : " + winnerName(compAt(*this, uclComp)));
    // Both formats share one competition index, so the option alone decides which name the line
    // carries.
    seasonSummaries.push_back(label + (opts[OPT_LEAGUE_PHASE] ? " Ligue Europa : " : " Coupe UEFA : ") +
                              winnerName(compAt(*this, uelComp)));
    if (const Competition* cup = compAt(*this, ueclComp))
        seasonSummaries.push_back(label + " Ligue Conférence : " + winnerName(cup));

    // The user's club: its place in the league it finished.
    int p = -1, q = -1, g = -1;
    // tierOfTeam fills in pyramid, pool and group; a negative tier means the club is in no league,
    // and the three indices must not be used.
    if (!euroOnly && userTeam >= 0 && tierOfTeam(userTeam, &p, &q, &g) >= 0) {
        const Pool& pool = pyramids[p].pools[q];
        const Competition* league = g < (int)pool.leagueComps.size() ? compAt(*this, pool.leagueComps[g]) : nullptr;
        if (league) {
            int place = 1;
            for (int i = 0; i < (int)league->finalOrder.size(); ++i)
                if (league->finalOrder[i] == userTeam) place = i + 1;
            seasonSummaries.push_back(label + " " + g_world.teams[userTeam].name + " : " + ordinal(place) + " en " + league->name);
        }
    }

    for (int32_t c : regionalCupComps)
        if (const Competition* cup = compAt(*this, c); cup && cup->finished && winnerOf(cup) >= 0)
            regionCupWinners[cup->contextId] = cup->winner;

    // Each region's champion: the best points per game among the winners of
    // its top regional league's groups (reserve sides never count).
    regionChampions.clear();
    const int france = seniorPyramid("FRA");
    if (france >= 0) {
        std::map<int32_t, float> best;
        for (const Pool& pool : pyramids[france].pools) {
            if (pool.tier != REGIONAL_TOP_TIER) continue;
            for (int32_t c : pool.leagueComps) {
                const Competition* league = compAt(*this, c);
                if (!league || league->finalOrder.empty()) continue;
                const int champion = league->finalOrder[0];
                // A group won by a reserve side is passed over entirely; its second club does not
                // step up as candidate.
                if (!g_world.validTeam(champion) || g_world.teams[champion].parent >= 0) continue;
                const float perGame = leaderPointsPerGame(*league);
                auto it = best.find(pool.key);
                // Only a strictly better average replaces the holder, so on equal averages the
                // group met first keeps the region. With 2.0, 2.2 and 2.2 in that order, the
                // second group's winner stays.
                if (it != best.end() && !(perGame > it->second)) continue;
                best[pool.key] = perGame;
                regionChampions[pool.key] = champion;
            }
        }
    }

    takeEuropeanHolders(*this);

    for (const Pyramid& pyramid : pyramids) {
        if (isWomenPyramid(pyramid)) {
            recordWomenChampions(*this, pyramid);
            continue;
        }
        if (!isSeniorPyramid(pyramid)) continue;
        const CountryResult result = countryResult(*this, pyramid.key, true);
        if (result.clubs.size() >= 2) {
            champions[pyramid.key] = result.clubs[0];
            runnersUp[pyramid.key] = result.clubs[1];
        }
        // Stored apart from the league places, so a cup winner is kept even when fewer than two
        // clubs are ranked. The national super cups later read all three records.
        if (result.cupWinner >= 0) cupWinners[pyramid.key] = result.cupWinner;
    }
}
