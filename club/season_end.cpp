// The user club's season end: the last months, the sponsor and naming
// contracts, the European television pool, the ranking prize, the verdict of
// the president, the French financial control, the sacking, the contracts
// that run out and the stadium's season totals; and the European financial
// fair-play check.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/news_prefixes.h"
#include "club/money.h"
#include "club/season_money.h"
#include "club/stadium.h"
#include "platform/localization.h"
#include "world/economy.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// AMATEUR_LICENCE is compared with a player's contractKind and SEMI_PROFESSIONAL with the club's
// status. Signing copies the status into contractKind, so both values belong to one scale.
constexpr int AMATEUR_LICENCE = 2;
constexpr int SEMI_PROFESSIONAL = 1;
constexpr int KEEP_SQUAD = 17;        // below it a player whose contract ends stays a year more
constexpr int SEMI_PRO_KEEP = 16;     // semi-professional departures stop at this squad size
constexpr int MIN_SUPPORTERS = 50;

// Final position a (1 the champion) of the club in its league and the league's size f.
bool finalPosition(const Career& career, const ClubLeague& league, int club, int& a, int& f) {
    const int c = leagueCompOf(career, league);
    if (c < 0) return false;
    const std::vector<int32_t>& order = career.season.competitions[c].finalOrder;
    if (order.empty()) return false;
    f = (int)order.size();
    const auto at = std::find(order.begin(), order.end(), club);
    // A club absent from the final order counts as last, which keeps a within 1..f for the
    // divisions that follow.
    a = at == order.end() ? f : (int)(at - order.begin()) + 1;
    return true;
}

// In the French levels 0 to 3 a fixed pot is shared by rank: the weights f - a + 1 add up to f(f +
// 1) / 2, so the shares never exceed the pot. With 18 clubs at level 0 the champion gets 56250 x
// 18 / 171 = 5921 and the last 328.
int64_t rankingPrize(const ClubLeague& league, int64_t budget, int a, int f) {
    static constexpr double FRENCH_POT[4] = {56250, 11700, 1500, 300};
    if (league.french && league.level <= 3) {
        const double h = f < 2 ? 1.0 : (double)(f - a + 1) / (f * (f + 1) / 2.0);
        return (int64_t)(h * FRENCH_POT[league.level]);
    }
    // Elsewhere the prize follows the club's own budget, falling in a straight line from 30 % for
    // the champion to nothing for the last, plus a champion's bonus of a fifth. With a budget of
    // 1000 and 20 clubs, first earns 300 + 200 = 500, eleventh 142. The divisor is at least 1, so
    // a league of one club does not divide by zero.
    const int d = f < 3 ? 1 : f - 1;
    int64_t m = (int64_t)((1.0 - (double)(a - 1) / d) * 0.3 * (double)budget);
    if (a == 1) {
        m += budget / 5;
        if (league.french) m += std::max<int64_t>(budget / 10, 2);
    }
    return m;
}

// Contracts count down; a player whose contract ends leaves for the free
// agents unless the squad needs him. A borrowed player is his lender's.
void runContracts(Career& c, std::vector<std::string>& news) {
    // The free agents' team first: making it may move the team list.
    const int freeAgents = freeAgentsTeam();
    Team& club = g_world.teams[c.userTeam];
    // Walking from the end lets the erase below shift only players already handled. The squad size
    // is read again for each player: with 18 players and three professionals aged 20 or more at
    // their term, two leave and the third stays, because 16 are left.
    for (int i = (int)club.squad.size() - 1; i >= 0; --i) {
        Player& p = club.squad[i];
        if (c.isOnLoan(p.id)) continue;
        const int years = contractYears(p);
        if (p.contractKind == AMATEUR_LICENCE) {
            // An amateur licence is set back to one year each season, so it never runs out here.
            p.contractYears = 1;
        } else if (years >= 2) {
            p.contractYears = (uint8_t)(years - 1);
        } else if (p.age < 20) {
            p.contractYears = 2;
        } else if ((int)club.squad.size() < KEEP_SQUAD) {
            p.contractYears = 1;
        } else {
            news.push_back(NEWS_OWN_CLUB + p.name + " arrive en fin de contrat et quitte le club (joueur libre).");
            // The copy and the clean-up of the saved eleven come before the erase, since p refers
            // to a slot of the squad and no longer names this player afterwards.
            Player leaving = p;
            std::erase(club.savedEleven, p.id);
            club.squad.erase(club.squad.begin() + i);
            leaving.contractYears = 1;
            leaving.wage = 0;
            if (g_world.validTeam(freeAgents)) g_world.teams[freeAgents].squad.push_back(leaving);
        }
    }
}

// A semi-professional club's best amateurs may leave for a semi-professional contract.
void semiProDepartures(Career& c, std::vector<std::string>& news) {
    const int team = c.userTeam;
    std::vector<int> ratings;
    for (const Player& p : g_world.teams[team].squad) ratings.push_back(p.overall());
    std::sort(ratings.rbegin(), ratings.rend());
    // The bar is the ninth best rating, fixed before anyone leaves; players level with it qualify
    // too. Under nine players it becomes 99, though the squad size check already ends the loop in
    // that case.
    const int ninth = ratings.size() < 9 ? 99 : ratings[8];
    for (int i = (int)g_world.teams[team].squad.size() - 1; i >= 0; --i) {
        // The squad is fetched again and i checked again on each pass, because releasePlayer may
        // have changed the list since the previous one.
        const std::vector<Player>& squad = g_world.teams[team].squad;
        if ((int)squad.size() <= SEMI_PRO_KEEP) break;
        if (i >= (int)squad.size()) continue;
        const Player& p = squad[i];
        if (p.contractKind != AMATEUR_LICENCE || p.overall() < ninth || c.isOnLoan(p.id)) continue;
        // The draw comes after the other conditions, so only a player who could really leave uses
        // up a random number; he goes about 35 times in 100.
        if (g_rng.uniform() >= 0.35f) continue;
        news.push_back(NEWS_OWN_CLUB + p.name + " quitte le club : il a trouvé un club qui lui offre un contrat semi-pro.");
        c.releasePlayer(p.id);
    }
}

// Supporters and the attendance record are kept, as they outlive a season. The news and fpfCheck
// read several of the totals zeroed here, so they have the season's figures only before this call.
void clearSeasonTotals(Career& c) {
    StadiumInfo& s = g_world.teams[c.userTeam].stadiumInfo;
    s.seasonAttendance = 0;
    s.seasonHomeMatches = 0;
    c.manager.gateIncome = c.manager.shopIncome = c.manager.stadiumCosts = 0;
    Merch& merch = g_world.teams[c.userTeam].merch;
    std::fill(std::begin(merch.unitsSold), std::end(merch.unitsSold), 0);
    std::fill(std::begin(merch.profit), std::end(merch.profit), 0);
    merch.shirtsSold = merch.shirtRevenue = merch.onlineRevenue = 0;
}

}  // namespace

// The television pool and the prize reach the cash before the president and the financial control
// judge it. Without a league or a final order, everything from the prize to the supporters is
// skipped, while the sponsor, the naming contract, the pool and the reset of the totals still go
// ahead.
void Career::mgrEndSeason(std::vector<std::string>& news) {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    mgrTick();
    ManagerState& m = manager;
    const int club = userTeam;
    Team& team = g_world.teams[club];

    if (!team.shirtSponsor.empty() && m.sponsorSeasons > 0) {
        --m.sponsorSeasons;
        if (m.sponsorSeasons == 0) {
            news.push_back("Fin du contrat avec le sponsor maillot " + team.shirtSponsor +
                           " : un nouveau partenaire est à trouver (Stade > Sponsors et club).");
            team.shirtSponsor.clear();
            m.sponsorIncome = 0;
        } else {
            news.push_back(fmt("Sponsor maillot %s : encore %d saison%s de contrat.", team.shirtSponsor.c_str(),
                               m.sponsorSeasons, i18n::plural(m.sponsorSeasons, "", "s")));
        }
    }
    StadiumInfo& ground = team.stadiumInfo;
    // The decrement stands last in the chain, so a ground without naming income or seasons left is
    // not counted down. The news is built before the name is wiped.
    if (ground.namingIncome > 0 && m.namingSeasons > 0 && --m.namingSeasons == 0) {
        news.push_back(std::string("Fin du contrat de nom du stade (") + ground.namingName +
                       ") : le stade retrouve son nom.");
        ground.namingIncome = 0;
        std::fill(std::begin(ground.namingName), std::end(ground.namingName), '\0');
    }

    const int64_t pool = uclMarketPool(news);
    m.cash += pool;
    m.seasonIncome += pool;
    // Repeated outside the league block so that old warnings also go when the club has no final
    // position.
    if (!hasDncg()) clearFinancialControl(m);

    ClubLeague league;
    int a = 0, f = 0;
    if (findClubLeague(*this, club, league) && finalPosition(*this, league, club, a, f)) {
        const int64_t prize = rankingPrize(league, m.budget, a, f);
        m.cash += prize;
        m.seasonIncome += prize;
        news.push_back(fmt("Prime de classement (%de) : ", a) + money(prize) + ". Budget : " + money(m.cash) + ".");

        const bool met = a <= m.objectiveRank;
        addReputation(club, (met ? 2 : -2) + (a == 1 ? 5 : 0));
        const int reputation = teamReputation(club);
        news.push_back(fmt("Réputation du club : %d / 100 (%s).", reputation, reputationLabel(reputation)));

        int& confidence = m.presidentConfidence;
        // Each place better or worse than the objective is worth 5 points, held between -40 and
        // +30, then 10 more for meeting or missing it. With an objective of 5, third place gives
        // 10 + 10 = +20 and eighth gives -15 - 10 = -25.
        const int x = std::max(std::min(m.objectiveRank - a, 6) * 5, -40);
        confidence = std::clamp(confidence + x + (met ? 10 : -10), 0, 100);
        if (met)
            news.push_back(fmt("Objectif atteint (%s). Le président est satisfait : confiance %d%%.", ordinal(a).c_str(), confidence));
        else
            news.push_back(fmt("Objectif manqué (%s pour un objectif de top %d). Confiance du président : %d%%.",
                               ordinal(a).c_str(), m.objectiveRank, confidence));
        // A debt above half the budget costs up to 20 points without going below 0: 25 becomes 5,
        // and 15 becomes 0. This comes before the sacking test, so debt alone can tip a manager
        // over.
        if (m.cash < -(m.budget / 2)) {
            confidence = std::max(confidence, 20) - 20;
            news.push_back("Le président s'inquiète des finances du club.");
        }

        if (!hasDncg()) {
            clearFinancialControl(m);
        } else if (m.managerMode == 1) {
            // With a budget of 900, a cash of -901 is bankruptcy at once, while -301 brings a
            // warning in each of the first two seasons and bankruptcy in the third. A debt of 300
            // or less leaves the warnings as they are; only a cash of 0 or more clears them.
            if (m.cash < -m.budget || (m.cash < -(m.budget / 3) && m.dncgWarnings >= 2)) {
                m.dncgBankrupt = 1;
                news.push_back("DNCG : déficit insurmontable, le club dépose le bilan. Rétrogradation administrative, "
                               "contrats rompus, dettes effacées.");
                season.news.push_back("Le club dépose le bilan : rétrogradation administrative à la fin de la saison.");
            } else if (m.cash < -(m.budget / 3)) {
                ++m.dncgWarnings;
                news.push_back(fmt("DNCG : le club est placé sous surveillance (avertissement %d/2) : masse salariale "
                                   "encadrée, recrutements limités.",
                                   m.dncgWarnings));
            } else if (m.cash >= 0) {
                m.dncgWarnings = 0;
            }
        }

        // Protection from the sack also lifts confidence to at least 15. Otherwise the test uses
        // the value after the result and the debt have both counted.
        if (m.noSacking) {
            confidence = std::max(confidence, 15);
        } else if (confidence <= 5) {
            m.sacked = 1;
            news.push_back("Le président vous a limogé. Choisissez un nouveau club.");
        }

        runContracts(*this, news);
        // The team list may have moved (the free agents' team can be made
        // for the contracts): the club is taken again.
        const Team& after = g_world.teams[club];
        if (after.status == SEMI_PROFESSIONAL) semiProDepartures(*this, news);

        const StadiumInfo& home = g_world.teams[club].stadiumInfo;
        if (home.seasonHomeMatches > 0)
            news.push_back(fmt("Affluence moyenne : %d spectateurs (record : %d). Billetterie et buvette : ",
                               home.seasonAttendance / home.seasonHomeMatches, home.recordAttendance) +
                           money(m.gateIncome) + ", boutique : " + money(m.shopIncome) + ".");
        // The factor runs from 1.06 for the champion to 0.94 for the last, and mid-table leaves
        // the number unchanged. A league of one club counts as mid-table.
        if (!supportersEnabled()) {
            const double r = f < 2 ? 0.5 : (double)(a - 1) / (f - 1);
            g_world.teams[club].stadiumInfo.supporters =
                std::max(MIN_SUPPORTERS, (int)(((0.5 - r) * 0.12 + 1) * g_world.teams[club].stadiumInfo.supporters));
        }
    }
    // The stadium's totals start again whatever the league.
    clearSeasonTotals(*this);
}

void Career::fpfCheck(std::vector<std::string>& news) {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    ManagerState& m = manager;
    bool inEurope = false;
    // A competition index can be negative or out of range, hence the guard. One listed match, home
    // or away, is enough to be judged.
    for (int c : {uclComp, uelComp, ueclComp, intertotoComp}) {
        if (c < 0 || c >= (int)season.competitions.size()) continue;
        for (const MatchRes& r : season.competitions[c].matches)
            if (r.home == userTeam || r.away == userTeam) inEurope = true;
    }
    // Outside Europe the accounts are not examined; a warning fades each season the cash is not
    // negative.
    if (!inEurope) {
        if (m.ffpWarnings > 0 && m.cash >= 0) --m.ffpWarnings;
        return;
    }
    // The transfer balance is added because signings subtract their fees from it; signing bonuses
    // are in seasonSpending.
    const int64_t result =
        m.gateIncome + m.seasonIncome + m.shopIncome + m.seasonTransferBalance - m.seasonSpending - m.stadiumCosts;
    // With a budget of 2000 a loss of 501 is a breach and costs 100; the fine is never under 50.
    // The second warning brings the ban and restarts the count.
    if (result < -(m.budget / 4)) {
        ++m.ffpWarnings;
        const int64_t fine = std::max<int64_t>(m.budget / 20, 50);
        m.cash -= fine;
        const bool ban = m.ffpWarnings >= 2;
        news.push_back("FAIR-PLAY FINANCIER (UEFA) : déficit de " + money(-result) + " sur la saison. Amende de " +
                       money(fine) + (ban ? " et exclusion des coupes d'Europe la saison prochaine !" : " (avertissement)."));
        if (ban) {
            m.ffpWarnings = 0;
            m.ffpBan = 1;
        }
    } else {
        // A sound season removes one warning, so breaches separated by one do not add up to a ban.
        if (m.ffpWarnings > 0) --m.ffpWarnings;
        news.push_back("Fair-play financier (UEFA) : comptes de la saison conformes.");
    }
}
