// The private life: its start and salary, the monthly step, and what the
// life screens buy and do (homes, cars, gifts, dates, engagement, wedding,
// break-up). Bets and bribes are in club/bets.cpp.
#include "club/life.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Manager's yearly salary by the league level of his club 0..7, k EUR.
constexpr int SAL[] = {1500, 450, 140, 60, 35, 24, 18, 14};
// lifeSalaryK clamps the league level to 0..7, so the table must keep exactly eight entries.
static_assert(std::size(SAL) == 8);

// Partners' first names: women (FN) and men (MN); drawn modulo 12.
constexpr const char* FN[] = {"Camille", "Léa", "Manon", "Chloé", "Inès", "Julie",
                              "Sarah", "Emma", "Clara", "Lucie", "Océane", "Margaux"};
constexpr const char* MN[] = {"Thomas", "Lucas", "Hugo", "Antoine", "Maxime", "Nicolas",
                              "Julien", "Romain", "Alexandre", "Quentin", "Bastien", "Mathis"};
// lifeDate draws the name modulo 12 from either list, so both lists must change together with that
// number.
static_assert(std::size(FN) == 12 && std::size(MN) == 12);

// The four monthly anecdotes.
constexpr const char* EV[] = {
    "Vie privée : un magazine people vous consacre un article flatteur.",
    "Vie privée : votre voisin se plaint du bruit de vos soirées.",
    "Vie privée : vous inaugurez le tournoi de foot des écoles de votre ville.",
    "Vie privée : une panne de voiture vous met en retard à l'entraînement.",
};
static_assert(std::size(EV) == 4);

constexpr int64_t LIVING_COST = 450;       // EUR a month, whatever the life
constexpr int64_t COUPLE_COST = 350;       // EUR a month in a relationship
constexpr int64_t MARRIED_COST = 600;      // EUR a month more when married
constexpr int64_t DATE_COST = 150;         // EUR an evening out
constexpr int64_t RING_COST = 2500;        // EUR
constexpr int64_t OVERDRAWN = -20000;      // EUR: the banker worries below it

// Brings a stored or requested home or car index into the tables: -1 reads the first row and 9 the
// last.
int clampIndex(int index) { return std::clamp(index, 0, LIFE_CHOICES - 1); }

// The sum is made in int and capped at 100 before the cast, so the byte cannot wrap round. Meant
// for gains only, as there is no lower bound.
void raise(uint8_t& value, int by) { value = (uint8_t)std::min(100, value + by); }

// Happiness after a blow: down by `by`, or 5 when it was `floor` or less.
void sadden(uint8_t& happiness, int by, int floor) { happiness = (uint8_t)(happiness <= floor ? 5 : happiness - by); }

// Keeps at most 31 bytes of the name, which leaves room for the closing zero in the 32-byte field.
// A null name becomes an empty one.
void setPartner(PlayerLife& life, const char* name) {
    const std::string_view kept = utf8Cut(name ? name : "", sizeof life.partnerName - 1);
    std::memcpy(life.partnerName, kept.data(), kept.size());
    life.partnerName[kept.size()] = 0;
}

// Wipes the partner's name as well, so news that mentions the partner must be written before this
// call.
void endRelationship(PlayerLife& life) {
    life.relationship = 0;
    life.affection = 0;
    std::memset(life.partnerName, 0, sizeof life.partnerName);
}

}  // namespace

const char* lifeHouseName(int index) { return HOUSE_N[clampIndex(index)]; }
const char* lifeCarName(int index) { return CAR_N[clampIndex(index)]; }
int64_t lifeHousePrice(int index) { return HOUSE_P[clampIndex(index)]; }
int64_t lifeCarPrice(int index) { return CAR_P[clampIndex(index)]; }

namespace {

// The footballer of `id` in `team`'s squad, or null.
Player* inSquad(int t, int id) {
    Team& side = g_world.teams[t];
    // A squad that is not ready counts as not containing the player; it is not built here.
    if (!side.squadReady) return nullptr;
    for (Player& p : side.squad)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

// The footballer is nearly always in the user's club or one of its sides, so
// those are looked at first; a move elsewhere falls back on the whole world.
Player* Career::lifePlayer(int* team) const {
    // The result points into a squad's storage, so it must not be kept across anything that adds
    // or removes players there. When given, team is written only if the player is found.
    if (!life.asPlayer || life.playerId < 0) return nullptr;
    if (g_world.validTeam(userTeam)) {
        if (Player* p = inSquad(userTeam, life.playerId)) {
            if (team) *team = userTeam;
            return p;
        }
        for (int t = 0; t < (int)g_world.teams.size(); ++t) {
            if (g_world.teams[t].parent != userTeam || t == userTeam) continue;
            if (Player* p = inSquad(t, life.playerId)) {
                if (team) *team = t;
                return p;
            }
        }
    }
    int index = -1;
    const int t = g_world.findPlayer(life.playerId, &index);
    if (t < 0) return nullptr;
    if (team) *team = t;
    return &g_world.teams[t].squad[index];
}

// In the player's life the footballer's own wage counts, with 14 when he has none and 0 when he
// cannot be found. A manager is paid by the league level of the user's club.
int Career::lifeSalaryK() const {
    if (life.asPlayer) {
        const Player* p = lifePlayer();
        if (!p) return 0;
        const int wage = playerWage(*p);
        return wage > 0 ? wage : 14;
    }
    return SAL[std::clamp(teamLevel(userTeam), 0, 7)];
}

void Career::lifeStart(bool asPlayer, int playerId) {
    // The fresh record drops everything from an earlier life, including pending bets and bribes.
    // The mode and the player id must be set before lifeSalaryK is called, because it reads both.
    life = PlayerLife{};
    life.asPlayer = asPlayer ? 1 : 0;
    life.playerId = playerId;
    life.salaryK = lifeSalaryK();
    // A fifth of a year's salary plus 3000 EUR: a salary of 60 k EUR starts with 15000 EUR.
    life.personalMoney = (int64_t)life.salaryK * 200 + 3000;
    life.happiness = 65;
    life.partnerWoman = 1;
}

namespace {

// Happiness target from the results of the user's club this season: over the
// season's competitions in order, 3 points a win and 1 a draw of its played
// fixtures, stopping after the competition in which the 60th was counted.
int resultsTarget(const Career& c) {
    int n = 0, points = 0;
    for (const Competition& comp : c.season.competitions) {
        for (const MatchRes& m : comp.matches) {
            if (!m.played || (m.home != c.userTeam && m.away != c.userTeam)) continue;
            const int own = m.home == c.userTeam ? m.homeGoals : m.awayGoals;
            const int other = m.home == c.userTeam ? m.awayGoals : m.homeGoals;
            points += own > other ? 3 : own == other ? 1 : 0;
            ++n;
        }
        // The limit is tested between competitions only, so one that crosses 60 is still counted
        // to its end.
        if (n >= 60) break;
    }
    // An average of 1.4 points a match is neutral. Thirty matches with 60 points give (2.0 - 1.4)
    // * 8 = 4.8, cut to 4; the range runs from -11 for losses only to 12 for wins only. No match
    // played gives 0.
    return n > 0 ? (int)(((double)points / n - 1.4) * 8.0) : 0;
}

}  // namespace

// One step in a fixed order: pay and costs, the relationship, the happiness target, the drift
// toward it, morale and news, then suspicion and bets. Later stages use what earlier ones changed,
// so a partner leaving or an account falling into debt already weighs on this month's happiness.
void Career::lifeMonth() {
    if (mode != MODE_CLUB || userTeam < 0) return;
    // A manager whose private life is switched off skips money and happiness, but suspicion and
    // pending bets still move on.
    if (!life.asPlayer && opts[OPT_NO_MANAGER_LIFE]) {
        lifeSuspicionMonth();
        lifeResolveBets();
        return;
    }
    std::vector<std::string>& news = season.news;

    // Salary of the month just run (eleven parts that sum to the year) less the costs.
    life.salaryK = lifeSalaryK();
    const int64_t year = (int64_t)life.salaryK * 1000;
    const int64_t k = std::clamp(manager.monthsProcessed, 1, 11);
    // The difference of two rounded running totals makes the eleven parts add up exactly to the
    // year. For 24000 EUR the first month pays 2181 and the second 4363 - 2181 = 2182.
    const int64_t pay = year * k / 11 - year * (k - 1) / 11;
    // A single person in the rented studio without a car spends 450 + 650 + 60 = 1160 EUR;
    // marriage adds 350 + 600.
    int64_t costs = LIVING_COST + HOUSE_M[clampIndex(life.house)] + CAR_M[clampIndex(life.car)];
    if (life.relationship > 0) costs += COUPLE_COST;
    if (life.relationship == 3) costs += MARRIED_COST;
    life.personalMoney += pay - costs;

    // Love fades a little every month; below 12 the partner may leave.
    if (life.relationship > 0) {
        life.affection = (uint8_t)std::max(0, life.affection - 4);
        // Tested after the fade, so an affection of 15 drops to 11 and can end the relationship in
        // the same month. The chance is 35 per cent a month while it stays below 12.
        if (life.affection < 12 && g_rng.uniform() < 0.35) {
            news.push_back(std::string("Vie privée : ") + life.partnerName +
                           " vous quitte... Trop de football, pas assez d'attention.");
            endRelationship(life);
            // The floor of 25 lies above the loss of 20, so the subtraction cannot go below zero:
            // 26 becomes 6, and 25 or less becomes 5.
            sadden(life.happiness, 20, 25);
        }
    }

    // Starts at 42 and rises with home, car, relationship and affection; with the best of each it
    // reaches 12 + 8 + 12 + 8 + 42 = 82 before results and penalties.
    int target = 3 * life.house + 2 * life.car + 4 * life.relationship + life.affection / 12 + 42;
    target += resultsTarget(*this);
    Player* footballer = lifePlayer();
    // For a footballer, at least three appearances bring 6 points and fewer cost 6.
    if (footballer) target += footballer->apps >= 3 ? 6 : -6;
    if (life.asPlayer && life.suspensionMonths > 0) {
        target -= 15;
        --life.suspensionMonths;
        // Raises his suspension to at least 3 in each suspended month and keeps a longer one.
        if (footballer) footballer->suspension = std::max<uint8_t>(footballer->suspension, 3);
    }
    if (life.personalMoney < 0) target -= 18;
    if (life.suspicion >= 51) target -= 6;
    target = std::clamp(target, 10, 98);

    const int r = (int)g_rng.below(7);
    // Closes four tenths of the gap to the target, with a random shift of -3 to 3. From 65 toward
    // a target of 50 the gap gives -6, so the month ends between 56 and 62.
    const int happiness = life.happiness + (target - life.happiness) * 4 / 10 + r - 3;
    life.happiness = (uint8_t)std::clamp(happiness, 5, 100);
    // A footballer's morale simply becomes his happiness, while a manager's mood moves the morale
    // of his whole squad.
    if (footballer) {
        footballer->morale = life.happiness;
    } else if (!life.asPlayer && g_world.validTeam(userTeam)) {
        // Integer division leaves a dead zone: happiness from 49 to 71 moves nothing. The extremes
        // are -4 at happiness 5 and 3 at 100.
        const int move = (life.happiness - 60) / 12;
        for (Player& p : g_world.teams[userTeam].squad) p.morale = (uint8_t)std::clamp(p.morale + move, 10, 100);
    }

    if (life.personalMoney < OVERDRAWN)
        news.push_back("Vie privée : votre banquier s'inquiète, votre compte est très à découvert.");
    if (g_rng.uniform() < 0.06) news.push_back(EV[g_rng.next() % 4]);

    lifeSuspicionMonth();
    lifeResolveBets();
}

void Career::lifeAfterMatch(int competition, int match) {
    // The bribe holds for one fixture, so it is released once that match is over. Setting the
    // competition to -1 is enough to mark none pending, because it is tested first.
    if (life.bribeCompetition >= 0 && competition == life.bribeCompetition && match == life.bribeMatch) {
        life.bribeTarget = -1;
        life.bribeCompetition = -1;
    }
    lifeResolveBets();
}

bool Career::lifeBuy(int isCar, int index, std::string& err) {
    uint8_t& current = isCar ? life.car : life.house;
    if (index < 0 || index >= LIFE_CHOICES || index == current) {
        err = "Déjà votre situation actuelle.";
        return false;
    }
    const int64_t* prices = isCar ? CAR_P : HOUSE_P;
    const int64_t resale = isCar ? 55 : 85;   // per cent of the old one's price
    // The old item is traded in at 85 per cent for a home and 55 for a car. Moving from the house
    // with garden to the flat gives 120000 - 637500 = -517500, so the purchase pays money out and
    // can succeed even with a negative account.
    const int64_t price = prices[index] - prices[clampIndex(current)] * resale / 100;
    if (life.personalMoney < price) {
        // The shortfall is turned into k EUR and rounded up past the next thousand: 2500 EUR
        // missing shows as 3.
        err = fmt("Pas assez d'argent : il manque %s.", money((price - life.personalMoney) / 1000 + 1).c_str());
        return false;
    }
    life.personalMoney -= price;
    current = (uint8_t)index;
    // Index 0 is the rented studio or no car, so going back to it brings no joy.
    if (index != 0) raise(life.happiness, 6);
    season.news.push_back(std::string("Vie privée : nouvel achat, ") + (isCar ? CAR_N : HOUSE_N)[index] + ".");
    return true;
}

bool Career::lifeGift(int gift, std::string& err) {
    if (gift < 0 || gift >= LIFE_GIFTS) {
        err = "Cadeau invalide.";
        return false;
    }
    if (life.relationship == 0) {
        err = "Vous êtes célibataire.";
        return false;
    }
    if (life.personalMoney < GIFT_COST[gift]) {
        err = "Pas assez d'argent.";
        return false;
    }
    life.personalMoney -= GIFT_COST[gift];
    raise(life.affection, GIFT_LOVE[gift]);
    raise(life.happiness, 2);
    season.news.push_back(std::string("Vie privée : vous offrez ") + GIFT_N[gift] + " à " + life.partnerName + ".");
    return true;
}

bool Career::lifeDate(std::string& err) {
    if (life.relationship != 0) {
        err = "Vous êtes déjà en couple.";
        return false;
    }
    if (life.personalMoney < DATE_COST) {
        err = "Pas assez d'argent pour sortir.";
        return false;
    }
    // The evening is paid before the draw, so the money is gone even when false is returned for a
    // date that led nowhere.
    life.personalMoney -= DATE_COST;
    // A new life with happiness 65, the studio and no car has 0.18 + 0.1625 = 0.3425. The best
    // possible case is 0.67.
    const double chance = 0.18 + life.happiness / 400.0 + 0.03 * life.house + 0.03 * life.car;
    if (g_rng.uniform() >= chance) {
        err = "Soirée sympa, mais pas de rencontre cette fois.";
        raise(life.happiness, 1);
        return false;
    }
    setPartner(life, (life.partnerWoman ? FN : MN)[g_rng.next() % 12]);
    life.relationship = 1;
    life.affection = 45;
    raise(life.happiness, 8);
    season.news.push_back(std::string("Vie privée : coup de foudre ! Vous êtes désormais en couple avec ") +
                          life.partnerName + ".");
    return true;
}

bool Career::lifePropose(std::string& err) {
    if (life.relationship != 1) {
        err = "Il faut d'abord être en couple.";
        return false;
    }
    if (life.personalMoney < RING_COST) {
        err = "Il faut une bague (2 500 EUR).";
        return false;
    }
    // The ring is paid for whatever the answer.
    life.personalMoney -= RING_COST;
    // An affection of 60 is needed and gives a 70 per cent chance; 100 gives about 97. A
    // relationship starts at 45, so gifts must first make up the difference and the monthly fade.
    if (life.affection > 59 && g_rng.uniform() < life.affection / 150.0 + 0.3) {
        life.relationship = 2;
        raise(life.affection, 10);
        raise(life.happiness, 10);
        season.news.push_back(std::string("Vie privée : ") + life.partnerName +
                              " a dit oui ! Vous voilà fiancé(e)s.");
        return true;
    }
    // A refusal costs 10 points of affection, which may push the next proposal below the threshold
    // again.
    life.affection = (uint8_t)std::max(0, life.affection - 10);
    err = std::string(life.partnerName) + " préfère attendre encore un peu...";
    return false;
}

bool Career::lifeWedding(std::string& err) {
    if (life.relationship != 2) {
        err = "Il faut d'abord être fiancé(e)s.";
        return false;
    }
    // A salary of 60 k EUR makes the wedding cost 1200 + 12000 = 13200 EUR. The salary is the one
    // stored by the last monthly step or by lifeStart.
    const int64_t cost = (int64_t)life.salaryK * 20 + 12000;
    if (life.personalMoney < cost) {
        err = fmt("Le mariage coûte %s.", money(cost / 1000).c_str());
        return false;
    }
    life.personalMoney -= cost;
    life.relationship = 3;
    life.affection = 100;
    raise(life.happiness, 15);
    season.news.push_back(std::string("Vie privée : mariage avec ") + life.partnerName +
                          " ! Vos coéquipiers ont fait la fête toute la nuit.");
    return true;
}

bool Career::lifeBreakUp(std::string& err) {
    if (life.relationship == 0) {
        err = "Vous êtes déjà célibataire.";
        return false;
    }
    // Only a divorce splits the money, and a debt is not shared. The odd euro stays with the user:
    // 1001 leaves 501.
    if (life.relationship == 3 && life.personalMoney > 0) life.personalMoney -= life.personalMoney / 2;
    // Written before endRelationship, which erases the name used here.
    season.news.push_back(std::string("Vie privée : séparation avec ") + life.partnerName + ".");
    endRelationship(life);
    sadden(life.happiness, 15, 20);
    return true;
}
