// What a match of the user's club brings in: the home gate, the prizes of the
// national cup, the league cup and the European competitions, the share of a
// French-cup gate played away, the reputation of a cup exploit; and the
// Champions League's television market pool at the season end.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/money.h"
#include "club/stadium.h"
#include "platform/localization.h"
#include "world/economy.h"
#include "world/french_articles.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

constexpr int KIND_LEAGUE = 1;
constexpr int KIND_NATIONAL_SUPER_CUP = 6;
constexpr int KIND_EURO_SUPER_CUP = 7;
constexpr int KIND_FRIENDLY = 12;

// The French cup's national rounds and their cumulative prizes.
constexpr const char* CDF_ROUNDS[] = {"7e tour", "8e tour", "32es", "16es", "8es", "Quarts", "Demi", "Finale"};
// Amounts in k EUR, matched to CDF_ROUNDS by index. They must keep rising, because cupRound pays
// the difference between neighbours: the 8th round alone is worth 18 - 6 = 12.
constexpr int64_t CDF_CUM[] = {6, 18, 43, 83, 108, 133, 218, 388};
// The league cup's rounds and their cumulative prizes.
constexpr const char* LEAGUE_CUP_ROUNDS[] = {"1er tour", "2e tour", "16es", "8es", "Quarts", "Demi", "Finale"};
constexpr int64_t LEAGUE_CUP_CUM[] = {228, 276, 336, 400, 604, 880, 1294};
// A round added to one table without its prize stops the build here instead of shifting the
// pairing.
static_assert(std::size(CDF_ROUNDS) == std::size(CDF_CUM) && std::size(LEAGUE_CUP_ROUNDS) == std::size(LEAGUE_CUP_CUM));

// League-phase European prizes by cup: Champions League, Europa League, Conference League.
constexpr const char* LP_NAMES[3] = {"C1", "Ligue Europa", "Ligue Conférence"};
constexpr int64_t LP_PART[3] = {18620, 4310, 3170};   // entering the league phase
constexpr int64_t LP_WIN[3] = {2100, 450, 400};
constexpr int64_t LP_DRAW[3] = {700, 150, 133};
constexpr int64_t LP_PO[3] = {1000, 300, 200};        // play-offs after the league phase
constexpr int64_t LP_R16[3] = {11000, 1750, 800};
constexpr int64_t LP_QF[3] = {12500, 2500, 1300};
constexpr int64_t LP_SF[3] = {15000, 3500, 2500};
constexpr int64_t LP_FIN[3] = {18500, 7000, 4000};
constexpr int64_t LP_CUP[3] = {6500, 6000, 3000};     // winning the final

// The Champions League market pool by nation code, and the weights by national rank.
struct PoolRow {
    const char* code;
    int64_t amount;
};
constexpr PoolRow MARKET_POOL[] = {{"ENG", 60000}, {"ITA", 45000}, {"ESP", 40000}, {"GER", 40000}, {"FRA", 30000},
                                   {"POR", 8000},  {"NED", 9000},  {"TUR", 9000},  {"SCO", 5000},  {"BEL", 5000}};
// The pool, in k EUR, of a nation with no row in the table.
constexpr int64_t OTHER_POOL = 3000;
// These sum to 1 for four clubs; uclMarketPool divides by the sum of those in use when a nation
// has fewer.
constexpr double RANK_WEIGHT[4] = {0.4, 0.3, 0.2, 0.1};

// Case matters: "Finale" is not found in "Quarts de finale", which keeps the final's entry from
// catching earlier rounds.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// How the user's club fared in a match and where it stands in the competition.
struct MatchView {
    // won includes a shoot-out, wonInPlay does not, and draw means level with no shoot-out. first
    // marks the club's first played match in the stage, earlier a match played in a previous
    // stage.
    bool won = false, wonInPlay = false, draw = false;
    bool first = false, earlier = false, final = false;
    std::string stage;
};

// The club must be one of the two sides and the indexes valid; mgrAfterMatch checks both. The
// match has to be recorded as played already, or the count behind first misses it.
MatchView viewOf(const Competition& comp, int match, int club) {
    MatchView v;
    const MatchRes& r = comp.matches[match];
    const bool home = r.home == club;
    const int own = home ? r.homeGoals : r.awayGoals, other = home ? r.awayGoals : r.homeGoals;
    const int ownPens = home ? r.homePens : r.awayPens, otherPens = home ? r.awayPens : r.homePens;
    v.wonInPlay = own > other;
    // A 1-1 won 5-4 on penalties sets won alone: neither wonInPlay nor draw, so a prize per win or
    // draw pays nothing for it.
    v.won = v.wonInPlay || (own == other && ownPens > otherPens);
    v.draw = own == other && r.homePens < 0;
    const int s = comp.stageOfMatch(match);
    // A match outside the stages keeps an empty stage name and first false, so it earns no entry
    // prize.
    if (s < 0) return v;
    v.stage = comp.stages[s].name;
    v.final = v.stage == "Finale";
    auto playedIn = [&](int stage) {
        int n = 0;
        for (const Round& round : comp.stages[stage].rounds)
            for (int32_t m : round.matches) {
                const MatchRes& x = comp.matches[m];
                n += x.played && (x.home == club || x.away == club);
            }
        return n;
    };
    // Exactly one match played means the club has just entered the stage, so a second leg does not
    // pay the entry prize again. The call must therefore come before the club's next match in the
    // stage is recorded.
    v.first = playedIn(s) == 1;
    for (int e = 0; e < s && !v.earlier; ++e) v.earlier = playedIn(e) > 0;
    return v;
}

// Amount in k EUR. A prize with an empty label is still paid, but without a line in the news.
struct Prize {
    int64_t amount = 0;
    std::string label;
};

// The cup-round rule: the first round name the stage name holds pays its
// cumulative prize, less the previous round's when the club came from an
// earlier stage.
template <size_t N>
void cupRound(Prize& p, const Competition& comp, const MatchView& v, const char* const (&names)[N],
              const int64_t (&cumulative)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (!contains(v.stage, names[i])) continue;
        // A club that came through an earlier stage was paid up to there and gets the difference:
        // reaching the "16es" of the French cup gives 83 - 43 = 40. One that enters at that round
        // gets the full 83.
        p.amount += cumulative[i] - (i > 0 && v.earlier ? cumulative[i - 1] : 0);
        p.label = comp.shortName + " (" + v.stage + ")";
        return;
    }
}

// Adds up to three parts for one match: entering the stage, the league-phase result and the
// trophy. Winning the first league-phase match of the Champions League pays 18620 + 2100 = 20720
// under the participation label.
void leaguePhasePrize(Prize& p, const Competition& comp, const MatchView& v) {
    // Any other kind played in the league-phase format takes the third column, the Conference
    // League's.
    const int k = comp.kind == KIND_UCL ? 0 : comp.kind == KIND_UEL ? 1 : 2;
    const std::string name = LP_NAMES[k];
    const std::string& s = v.stage;
    if (v.first) {
        // "Tour de barrage" belongs to the qualifying rounds. The play-offs after the league phase
        // are matched further down by the exact name "Barrages".
        if (contains(s, "qualification") || contains(s, "Tour de barrage")) {
            p.amount += k == 0 ? 400 : k == 1 ? 250 : 150;
            p.label = name + " (" + s + ")";
        } else if (contains(s, "Phase de ligue")) {
            p.amount += LP_PART[k];
            p.label = "participation à la phase de ligue (" + name + ")";
        } else if (s == "Barrages") {
            p.amount += LP_PO[k], p.label = name + " : barrages";
        } else if (contains(s, "8es")) {
            p.amount += LP_R16[k], p.label = name + " : 8es de finale";
        } else if (contains(s, "Quarts")) {
            p.amount += LP_QF[k], p.label = name + " : quarts de finale";
        } else if (contains(s, "Demi")) {
            p.amount += LP_SF[k], p.label = name + " : demi-finales";
        } else if (v.final) {
            p.amount += LP_FIN[k], p.label = name + " : finale";
        }
    }
    if (contains(s, "Phase de ligue")) {
        p.amount += v.wonInPlay ? LP_WIN[k] : v.draw ? LP_DRAW[k] : 0;
        // The first match already carries the participation label, which must stay; later ones are
        // named after their result. A later defeat leaves the prize empty.
        if (p.label.empty() && (v.wonInPlay || v.draw))
            p.label = name + (v.wonInPlay ? " : victoire en phase de ligue" : " : nul en phase de ligue");
    }
    // won counts a shoot-out. The trophy comes on top of the final's own prize, 18500 + 6500 =
    // 25000 in the Champions League, and its label replaces the other.
    if (v.final && v.won) {
        p.amount += LP_CUP[k];
        p.label = "victoire en " + (k == 0 ? std::string("Ligue des champions") : name);
    }
}

// The format with groups. Entry prizes depend on first, group matches pay on their result, and the
// final pays one sum that depends on the winner.
void classicChampionsPrize(Prize& p, const MatchView& v) {
    const std::string& s = v.stage;
    if (v.first) {
        if (contains(s, "qualification")) {
            p.amount += contains(s, "1er") ? 100 : contains(s, "2e") ? 150 : 200;
            p.label = "C1 (" + s + ")";
        } else if (contains(s, "Phase de groupes")) {
            p.amount += 1625, p.label = "participation à la Ligue des Champions";
        } else if (contains(s, "8es")) {
            p.amount += 1625, p.label = "C1 : qualification en 8es de finale";
        } else if (contains(s, "Quarts")) {
            p.amount += 1950, p.label = "C1 : qualification en quarts de finale";
        } else if (contains(s, "Demi")) {
            p.amount += 2600, p.label = "C1 : qualification en demi-finales";
        }
    }
    if (contains(s, "Phase de groupes")) {
        // Even a defeat pays 325 here. On the first group match this is added to the entry prize:
        // a win makes 1625 + 650 = 2275.
        p.amount += v.wonInPlay ? 650 : v.draw ? 487 : 325;
        if (p.label.empty())
            p.label = v.wonInPlay ? "C1 : match de poule (victoire)" : v.draw ? "C1 : match de poule (nul)" : "C1 : match de poule";
    }
    if (v.final) {
        p.amount += v.won ? 6500 : 3900;
        p.label = v.won ? "victoire en Ligue des Champions" : "finaliste de la Ligue des Champions";
    }
}

void classicUefaPrize(Prize& p, const MatchView& v) {
    const std::string& s = v.stage;
    if (v.first) {
        // Tested first because the rounds below are matched by exact name: "1er tour de
        // qualification" stops here and "1er tour" alone goes on.
        if (contains(s, "qualification")) {
            p.amount += 250, p.label = "Coupe UEFA (" + s + ")";
        } else if (s == "1er tour") {
            p.amount += 4310, p.label = "participation à la Coupe UEFA";
        } else if (s == "2e tour") {
            p.amount += 500, p.label = "Coupe UEFA (2e tour)";
        } else if (s == "3e tour" || s == "16es de finale") {
            p.amount += 750, p.label = "Coupe UEFA (16es de finale)";
        } else if (contains(s, "8es")) {
            p.amount += 1750, p.label = "Coupe UEFA (8es de finale)";
        } else if (contains(s, "Quarts")) {
            p.amount += 2500, p.label = "Coupe UEFA : quarts de finale";
        } else if (contains(s, "Demi")) {
            p.amount += 3500, p.label = "Coupe UEFA : demi-finales";
        } else if (v.final) {
            p.amount += 7000, p.label = "Coupe UEFA : finale";
        }
    }
    // Paid in knockout rounds as well, on each match outside qualifying. A second leg gets no
    // label, so its bonus reaches the cash without a news line. A final won in play totals 7000 +
    // 450 + 6000 = 13450.
    if (!contains(s, "qualification")) p.amount += v.wonInPlay ? 450 : v.draw ? 150 : 0;
    if (v.final && v.won) p.amount += 6000, p.label = "victoire en Coupe UEFA";
}

}  // namespace

// The prize of match m of competition c for the user's club, by competition.
static Prize matchPrize(const Career& career, int c, const MatchView& v) {
    const Competition& comp = career.season.competitions[c];
    const std::vector<int32_t>& regional = career.cdfRegionalComps;
    const int64_t budget = career.manager.budget;
    Prize p;
    // The French cup and its regional rounds are recognised by their index in the career, before
    // the tests on kind and format. The branches exclude each other, so a competition follows one
    // prize rule.
    if (c == career.cdfComp) {
        if (v.first) cupRound(p, comp, v, CDF_ROUNDS, CDF_CUM);
        if (v.final) {
            // Added to the round prize: a finalist from an earlier round receives 388 - 218 = 170,
            // and the winner 850 more, 1020 in all.
            p.amount += v.won ? 850 : 450;
            p.label = v.won ? "victoire en Coupe de France" : "finaliste de la Coupe de France";
        }
    } else if (std::find(regional.begin(), regional.end(), c) != regional.end()) {
        // Preliminary rounds pay nothing. The others pay once per stage, 2 k EUR from the 4th to
        // the 6th round and 1 otherwise.
        if (v.first && !contains(v.stage, "préliminaire")) {
            const bool late = contains(v.stage, "4e") || contains(v.stage, "5e") || contains(v.stage, "6e");
            p.amount += late ? 2 : 1;
            p.label = "Coupe de France (" + v.stage + ")";
        }
    } else if (comp.kind == KIND_LEAGUE_CUP) {
        if (v.first) cupRound(p, comp, v, LEAGUE_CUP_ROUNDS, LEAGUE_CUP_CUM);
        if (v.final) {
            p.amount += v.won ? 1578 : 1004;
            p.label = v.won ? "victoire en Coupe de la Ligue" : "finaliste de la Coupe de la Ligue";
        }
    } else if (comp.format == FMT_LEAGUE_PHASE) {
        // The format is tested before the kind, so a Champions League or UEFA competition with a
        // league phase does not fall into the classic scales below.
        leaguePhasePrize(p, comp, v);
    } else if (comp.kind == KIND_UCL) {
        classicChampionsPrize(p, v);
    } else if (comp.kind == KIND_NATIONAL_SUPER_CUP) {
        const int pyramid = comp.contextId;
        // The context is an index into the pyramids; the bounds come first because a value outside
        // them would read past the vector.
        const bool french = pyramid >= 0 && pyramid < (int)career.pyramids.size() && career.pyramids[pyramid].key == "FRA";
        if (french)
            p.amount += v.won ? 500 : 250;
        else
            p.amount += v.won ? std::max<int64_t>(budget / 60, 20) : std::max<int64_t>(budget / 120, 10);
        p.label = comp.shortName;
    } else if (comp.kind == KIND_EURO_SUPER_CUP) {
        p.amount += v.won ? 5000 : 4000;
        p.label = "Supercoupe de l'UEFA";
    } else if (comp.kind == KIND_UEL) {
        classicUefaPrize(p, v);
    } else if (comp.kind == KIND_INTERTOTO) {
        if (v.first) p.amount += 150, p.label = "Coupe Intertoto (" + v.stage + ")";
    } else if (comp.kind != KIND_FRIENDLY && comp.format != FMT_LEAGUE && v.won) {
        // Cups without a scale of their own pay for wins alone, with no label and so no news. A
        // budget of 12000 gives 200, and 600 more in a super cup.
        p.amount += std::max<int64_t>(budget / 60, 2);
        if (comp.format == FMT_SUPER_CUP) p.amount += std::max<int64_t>(budget / 20, 5);
    }
    return p;
}

// The share of a French-cup gate that the user's club takes when it plays away.
static void awayCupShare(Career& career, int c, int match) {
    const MatchRes& r = career.season.competitions[c].matches[match];
    const int home = r.home;
    if (!g_world.validTeam(home)) return;
    const StadiumInfo& ground = ensureStadium(home);
    const StadiumInfo& own = ensureStadium(career.userTeam);
    int64_t capacity = 0;
    for (const StandInfo& stand : ground.stands) capacity += stand.capacity + stand.vipSeats;
    // A host with almost no stands still admits 200 people, so a small ground can produce a gate.
    capacity = std::max<int64_t>(capacity, 200);
    // The host's supporters count for 1.17 and the visitors' for 0.05: 10000 and 4000 give about
    // 11900, before the cut to the capacity.
    const int64_t demand = (int64_t)(ground.supporters * 0.9f * 1.3f + own.supporters * 0.05f);
    const int64_t spectators = std::min(capacity, demand);
    const int64_t price = std::max<int64_t>(ground.stands[0].price, 5);
    const int64_t gross = price * spectators;
    // The same kinds of deduction as homeMatchDay, but the levy and the organisation's fifth are
    // taken on the gross with tax. For 1000 people at 10 euros: 10000 - 521 - 1000 - 2000 - 1200 =
    // 5279, less the referee's fee.
    const int64_t net = gross - gross * 55 / 1055 - gross / 10 - gross / 5 - (int64_t)(1.2 * spectators) -
                        refereeFee(c, home);
    // A gate that loses money leaves the visitors nothing to share and nothing to pay.
    if (net <= 0) return;

    const Team& host = g_world.teams[home];
    const bool hostPro = host.status == 0, userPro = g_world.teams[career.userTeam].status == 0;
    ManagerState& m = career.manager;
    std::vector<std::string>& news = career.season.news;
    int64_t part = 0;
    // The counterpart of the home rule: a professional visitor with this switch on leaves the
    // takings to an amateur host, gains 2 reputation points and returns before anything is booked.
    if (!hostPro && userPro && m.cupLeaveTakings) {
        addReputation(career.userTeam, 2);
        news.push_back("Coupe de France : le club renonce à sa part de recette au profit " +
                       teamNameInSentence(host, NameRole::OF, i18n::language() == "fr") + ".");
        return;
    }
    // The random draw comes last in the test, so it is made only for an amateur visiting
    // professionals. Moving it forward would change the random sequence of other matches.
    if (hostPro && !userPro && g_rng.uniform() < 0.35f) {
        news.push_back(host.name + " laisse toute la recette de la Coupe de France au club : " + money(net / 1000) + ".");
        part = net;
    } else {
        // Half the net, in k EUR: dividing the euros by 2000 does both steps at once.
        news.push_back(fmt("Coupe de France : part de la recette (%lld spectateurs chez ", (long long)spectators) +
                       host.name + ") : " + money(net / 2000) + ".");
        part = net / 2;
    }
    m.gateIncome += bookEuros(career, part);
}

// Settles a finished match: the home gate, then the prize, the away share of a French-cup gate,
// the reputation and at last the monthly cycle. Fixtures of other clubs are left before any money
// is booked.
void Career::mgrAfterMatch(int c, int match) {
    if (sporting.active && !sporting.attached) return;
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    // Runs before the index checks and the booking test, so it is also reached on a repeated call
    // for the same match.
    lifeAfterMatch(c, match);
    if (c < 0 || c >= (int)season.competitions.size()) return;
    if (match < 0 || match >= (int)season.competitions[c].matches.size()) return;
    const MatchRes r = season.competitions[c].matches[match];
    const int club = userTeam;
    // An unplayed match leaves before it is marked as booked; a call made too early does not block
    // the payment later.
    if (!r.played || (r.home != club && r.away != club)) return;
    // A fixture is paid once; a repeated call only lets the months catch up.
    if (!mgrBooked.insert({c, match}).second) {
        mgrTick();
        return;
    }

    // On neutral ground the side listed as home books no gate, though prizes and reputation still
    // follow.
    if (r.home == club && !r.neutral) homeMatchDay(c, match);
    const MatchView v = viewOf(season.competitions[c], match, club);
    const Prize prize = matchPrize(*this, c, v);
    if (prize.amount > 0 && !prize.label.empty())
        season.news.push_back("Prime " + prize.label + " : " + money(prize.amount) + ".");
    // Prizes are already in k EUR and go straight to the cash and the season's income, unlike
    // gates, which are counted in euros and pass through bookEuros.
    manager.cash += prize.amount;
    manager.seasonIncome += prize.amount;

    const Competition& comp = season.competitions[c];
    if (comp.kind == KIND_NATIONAL_CUP && selectedCountryCode() == "FRA" && r.away == club && !r.neutral)
        awayCupShare(*this, c, match);

    if (v.won && comp.kind != KIND_FRIENDLY) {
        const int opponent = r.home == club ? r.away : r.home;
        if (comp.kind == KIND_LEAGUE_CUP || comp.kind == KIND_NATIONAL_CUP) {
            // A higher level number is a lower division: a level 4 club beating one of level 2 is
            // an exploit, the reverse is not.
            if (teamLevel(club) - teamLevel(opponent) >= 2) {
                addReputation(club, 2);
                season.news.push_back("Exploit en coupe : la réputation du club grandit.");
            }
        } else if (comp.kind == KIND_UEL || comp.kind == KIND_UCL) {
            addReputation(club, 1);
        }
        // Added to the gains above: winning a national cup final against a club two levels higher
        // brings 2 + 5 = 7 points.
        if (v.final) addReputation(club, 5);
    }
    // Comes last so that the months it processes already include this match's money.
    mgrTick();
}

// Works out the user's share and announces it; the amount is returned, not added to the cash here.
// Half the nation's pool is divided by rank among its clubs, half by matches played. The result is
// 0, without news, when the club played no match from the league phase on.
int64_t Career::uclMarketPool(std::vector<std::string>& news) {
    if (uclComp < 0 || uclComp >= (int)season.competitions.size() || !g_world.validTeam(userTeam)) return 0;
    const Competition& comp = season.competitions[uclComp];
    if (comp.format != FMT_LEAGUE_PHASE) return 0;
    const int nation = g_world.teams[userTeam].nation;
    const std::string code = nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].code : "";
    // The qualifying rounds do not count: from the league phase on.
    int from = -1;
    for (int s = 0; s < (int)comp.stages.size() && from < 0; ++s)
        if (comp.stages[s].type == STAGE_LEAGUE_PHASE) from = s;
    if (from < 0 || code.empty()) return 0;
    std::vector<std::pair<int32_t, int>> counted;   // club, matches
    auto countFor = [&counted](int32_t team) {
        for (auto& entry : counted)
            if (entry.first == team) return ++entry.second, void();
        counted.push_back({team, 1});
    };
    for (int s = from; s < (int)comp.stages.size(); ++s)
        for (const Round& round : comp.stages[s].rounds)
            for (int32_t m : round.matches) {
                const MatchRes& x = comp.matches[m];
                if (!x.played) continue;
                // A match between two clubs of the nation counts once for each of them.
                for (int32_t team : {x.home, x.away})
                    if (g_world.validTeam(team) && g_world.teams[team].nation == nation) countFor(team);
            }
    auto user = std::find_if(counted.begin(), counted.end(), [this](const auto& e) { return e.first == userTeam; });
    if (user == counted.end()) return 0;
    const int userMatches = user->second;
    int all = 0;
    for (const auto& entry : counted) all += entry.second;

    int64_t pool = OTHER_POOL;
    for (const PoolRow& row : MARKET_POOL)
        if (code == row.code) pool = row.amount;
    std::vector<int32_t> order;
    for (const auto& entry : counted) order.push_back(entry.first);
    // Sorting by index first gives the stable sort a fixed starting order, so clubs of equal
    // strength rank the same way on each run.
    std::sort(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(),
                     [](int32_t a, int32_t b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
    const auto champion = champions.find(code);
    if (champion != champions.end()) {
        auto at = std::find(order.begin(), order.end(), champion->second);
        // Moves the national champion to the front and keeps the others in their order. A champion
        // absent from the list changes nothing.
        if (at != order.end()) std::rotate(order.begin(), at, at + 1);
    }
    const int place = (int)(std::find(order.begin(), order.end(), userTeam) - order.begin());
    // From fifth place down the weight is fixed and stays outside the sum below.
    double weight = 0.05;
    if (place <= 3) {
        double sum = 0;
        for (int i = 0; i < std::min<int>((int)order.size(), 4); ++i) sum += RANK_WEIGHT[i];
        // Two clubs share 0.4 and 0.3 over 0.7, about 0.57 and 0.43, so the rank half is still
        // paid out in full.
        weight = RANK_WEIGHT[place] / sum;
    }
    const double share = (double)userMatches / all;
    // A pool of 30000, first of two clubs, with 10 of their 18 matches: 15000 x 0.571 + 15000 x
    // 0.556 gives 16904 after truncation.
    const int64_t amount = (int64_t)(pool * 0.5 * weight + share * pool * 0.5);
    const int clubs = (int)order.size();
    news.push_back(fmt("Droits TV de la Ligue des champions (market pool %s : ", code.c_str()) + money(pool) +
                   fmt(" pour %d club%s) : ", clubs, i18n::plural(clubs, "", "s")) + money(amount) + ".");
    return amount;
}
