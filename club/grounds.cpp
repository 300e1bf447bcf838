// The user club's pitch, naming rights, land and annexes: turf repair and
// replacement, the naming offer, buying the stadium from the town hall, the
// request to enlarge it and the three annex grounds.
#include <algorithm>
#include <string>
#include <utility>

#include "career/career.h"
#include "club/money.h"
#include "club/stadium.h"
#include "club/works.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The annex index 0..2 is shared by these three tables and by annexLevel, so a new annex must be
// added at the same position in each of them.
constexpr const char* ANNEX_NAMES[NUM_ANNEXES] = {"stade de l'équipe réserve", "stade des jeunes",
                                                  "complexe d'entraînement"};
constexpr int ANNEX_MAX[NUM_ANNEXES] = {1, 2, 3};
// Price of one level before the status factor; annexCost multiplies it by the level to be built.
constexpr int ANNEX_BASE[NUM_ANNEXES] = {120, 90, 150};
// From this quality up repairTurf refuses, so nobody pays for a gain of five points or less.
constexpr int TURF_PERFECT = 95;
constexpr int TURF_REPAIR_GAIN = 25;

// The cost methods and operations below test this first, because they go on to index the teams
// with userTeam.
bool userClub(const Career& c) { return c.mode == MODE_CLUB && g_world.validTeam(c.userTeam); }

// Returns a reference so that buildAnnex can raise the level in place. Any index other than 0 or 1
// lands on the training complex, so callers check the range beforehand.
uint8_t& annexLevel(StadiumInfo& s, int annex) {
    return annex == 0 ? s.reserveGround : annex == 1 ? s.youthGround : s.trainingComplex;
}
int annexLevel(const StadiumInfo& s, int annex) {
    return annex == 0 ? s.reserveGround : annex == 1 ? s.youthGround : s.trainingComplex;
}

// Reads the user's team without a check; call it only once userClub has passed.
double userFactor(const Career& c) { return statusCostFactor(g_world.teams[c.userTeam].status); }

// Pays a cost of the user's club: false with the budget message when the cash
// falls short.
bool pay(Career& c, int64_t cost, std::string& err) {
    // A refusal leaves both the cash and the running costs untouched, so callers pay first and
    // change the stadium afterwards. Cash exactly equal to the cost is enough.
    if (c.manager.cash < cost) {
        err = "Budget insuffisant (" + money(cost) + ").";
        return false;
    }
    c.manager.cash -= cost;
    c.manager.stadiumCosts += cost;
    return true;
}

}  // namespace

const char* annexName(int annex) { return annex >= 0 && annex < NUM_ANNEXES ? ANNEX_NAMES[annex] : "?"; }

// An unknown annex has a maximum of 0, meaning nothing can be built.
int annexMax(int annex) { return annex >= 0 && annex < NUM_ANNEXES ? ANNEX_MAX[annex] : 0; }

int64_t Career::turfRepairCost() const {
    if (!userClub(*this)) return 0;
    const int64_t capacity = stadiumCapacity(g_world.teams[userTeam].stadiumInfo);
    // Whole blocks of 2500 places count: 20000 places give 8 + 8 = 16, then the status factor
    // applies, and the result is never under 2.
    return std::max<int64_t>(2, (int64_t)((double)(capacity / 2500 + 8) * userFactor(*this)));
}

int64_t Career::turfReplaceCost() const {
    if (!userClub(*this)) return 0;
    static constexpr int BASE[MAX_TURF_KIND + 1] = {90, 280, 350};
    // A stored kind above the last one is priced as the last one, which keeps the index inside
    // BASE.
    const int kind = std::min<int>(g_world.teams[userTeam].stadiumInfo.turfKind, MAX_TURF_KIND);
    return std::max<int64_t>(8, (int64_t)(BASE[kind] * userFactor(*this)));
}

// Every refusal comes before pay, so a failed repair costs nothing. Success needs a natural pitch
// below the perfect mark that has not been worked on this month.
bool Career::repairTurf(std::string& err) {
    if (!userClub(*this)) {
        err = "Disponible en carrière club.";
        return false;
    }
    StadiumInfo& s = ensureStadium(userTeam);
    if (s.turfKind == 2) {
        err = "Pelouse synthétique : pas de regarnissage possible, il faut la remplacer.";
        return false;
    }
    if (s.turfWorkedThisMonth) {
        err = "Un regarnissage a déjà été fait ce mois-ci.";
        return false;
    }
    if (s.turfQuality >= TURF_PERFECT) {
        err = "La pelouse est déjà en parfait état.";
        return false;
    }
    const int64_t cost = turfRepairCost();
    if (!pay(*this, cost, err)) return false;
    // A quality of 60 becomes 85, while 94 stops at 100 instead of 119.
    s.turfQuality = (uint8_t)std::min(100, s.turfQuality + TURF_REPAIR_GAIN);
    s.turfWorkedThisMonth = 1;
    season.news.push_back(fmt("Pelouse regarnie (%s) : état %s.", money(cost).c_str(), turfStateName(s.turfQuality)));
    return true;
}

// Unlike a repair, a replacement has no quality or monthly condition and is open to synthetic
// turf. The kind of turf stays as it was.
bool Career::replaceTurf(std::string& err) {
    if (!userClub(*this)) {
        err = "Disponible en carrière club.";
        return false;
    }
    StadiumInfo& s = ensureStadium(userTeam);
    const int64_t cost = turfReplaceCost();
    if (!pay(*this, cost, err)) return false;
    s.turfQuality = 100;
    // New turf also counts as this month's work, so repairTurf is refused until the flag is
    // cleared.
    s.turfWorkedThisMonth = 1;
    season.news.push_back(fmt("Nouvelle pelouse posée (%s) : terrain comme neuf.", money(cost).c_str()));
    return true;
}

int64_t Career::namingOffer() const {
    if (!userClub(*this)) return 0;
    static constexpr double RATE[3] = {0.12, 0.05, 0.02};
    const Team& t = g_world.teams[userTeam];
    const double capacity = (double)stadiumCapacity(t.stadiumInfo);
    // With status 1, 20000 places and 10000 supporters this is 0.05 * 20000 * (0.15 + 1) = 1150.
    // The lower bound of 1 on the capacity avoids a division by zero for an empty stadium, which
    // then gets the minimum offer of 2.
    const double offer = RATE[std::clamp(t.status, 0, 2)] * capacity *
                         (0.3 * t.stadiumInfo.supporters / std::max(capacity, 1.0) + 1.0);
    return std::max<int64_t>(2, (int64_t)offer);
}

int64_t Career::stadiumBuyPrice() const {
    if (!userClub(*this)) return 0;
    static constexpr double RATE[3] = {0.5, 0.25, 0.1};
    const Team& t = g_world.teams[userTeam];
    // Eight times the rent plus a rate per place: a rent of 100 and 20000 places at status 1 give
    // 800 + 5000 = 5800. The price never drops below 50.
    const double price = 8.0 * t.stadiumInfo.rentK + (double)stadiumCapacity(t.stadiumInfo) *
                                                         RATE[std::clamp(t.status, 0, 2)];
    return std::max<int64_t>(50, (int64_t)price);
}

bool Career::buyStadium(std::string& err) {
    if (!userClub(*this)) {
        err = "Disponible en carrière club.";
        return false;
    }
    StadiumInfo& s = ensureStadium(userTeam);
    if (s.clubOwned) {
        err = "Le club est déjà propriétaire de son stade.";
        return false;
    }
    const int64_t price = stadiumBuyPrice();
    if (!pay(*this, price, err)) return false;
    s.clubOwned = 1;
    // An owner needs no permission to build, so a request still under study and any places already
    // granted are dropped with the purchase.
    s.extensionRequestMonths = 0;
    s.authorisedPlaces = 0;
    season.news.push_back(fmt("Le club rachète son stade à la mairie pour %s : plus de loyer, agrandissements libres, "
                              "mais entretien à sa charge.",
                              money(price).c_str()));
    return true;
}

bool Career::requestExtension(std::string& err) {
    if (!userClub(*this)) {
        err = "Disponible en carrière club.";
        return false;
    }
    StadiumInfo& s = ensureStadium(userTeam);
    if (s.clubOwned) {
        err = "Propriétaire : pas besoin d'autorisation pour agrandir.";
        return false;
    }
    // The counter doubles as the pending flag: above 0 the town hall is still deciding, and at 0 a
    // new request may be made.
    if (s.extensionRequestMonths > 0) {
        err = "Une demande est déjà à l'étude à la mairie.";
        return false;
    }
    s.extensionRequestMonths = 2;
    season.news.push_back("Demande d'agrandissement du stade déposée à la mairie : réponse dans deux mois.");
    return true;
}

int64_t Career::annexCost(int annex) const {
    if (!userClub(*this) || annex < 0 || annex >= NUM_ANNEXES) return 0;
    // as_const selects the read-only overload. The price is for the next level: a training complex
    // at level 1 costs 2 * 150 = 300 times the status factor, with a floor of 10. The maximum
    // level is tested in buildAnnex, not here.
    const int level = annexLevel(std::as_const(g_world.teams[userTeam].stadiumInfo), annex);
    return std::max<int64_t>(10, (int64_t)((level + 1) * ANNEX_BASE[annex] * userFactor(*this)));
}

bool Career::buildAnnex(int annex, std::string& err) {
    if (!userClub(*this)) {
        err = "Disponible en carrière club.";
        return false;
    }
    if (annex < 0 || annex >= NUM_ANNEXES) {
        err = "Annexe invalide.";
        return false;
    }
    StadiumInfo& s = ensureStadium(userTeam);
    uint8_t& level = annexLevel(s, annex);
    if (level >= ANNEX_MAX[annex]) {
        err = "Niveau maximum déjà atteint.";
        return false;
    }
    // The cost must be taken before the level goes up, since annexCost prices the level after the
    // current one. The news below then shows the new level.
    const int64_t cost = annexCost(annex);
    if (!pay(*this, cost, err)) return false;
    level += 1;
    season.news.push_back(fmt("Construction : %s (niveau %d) pour %s.", ANNEX_NAMES[annex], (int)level,
                              money(cost).c_str()));
    return true;
}
