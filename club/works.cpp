// Stadium works: their costs, durations, start and completion, and the
// stadium's monthly step.
#include "club/works.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "career/career.h"
#include "club/merch.h"
#include "club/money.h"
#include "club/stadium.h"
#include "world/economy.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Prices, launches and completes stadium works, and runs the stadium's month for the user's club.
// Career::startProject checks a project, charges it and queues it in manager.projects;
// stadiumMonth later counts it down through finishWorks, and completeProject applies it to
// StadiumInfo. The same monthly step regrows the turf, settles a pending town hall request and
// books shop income, naming income, upkeep and the capacity fine. Places granted by the town hall
// gather in authorisedPlaces, which enlargements of a municipal stadium use up at launch.
constexpr const char* PROJECT_NAMES[NUM_PROJECT_KINDS] = {
    "Agrandissement", "Couverture de tribune", "Loges VIP", "Buvette",     "Boutique",      "Parking",
    "Éclairage",      "Pelouse",               "Écran géant", "Vestiaires", "Musée du club", "Sièges (tribune debout)",
};
constexpr int MAX_STAND_PLACES = 40000;
// The town hall pays 40 % of stand works in a municipal stadium.
constexpr int MUNICIPAL_SHARE_NUM = 6, MUNICIPAL_SHARE_DEN = 10;

// The level a facility works kind raises, its maximum, its base cost and its
// least cost; null for the other kinds.
struct LevelRule {
    // A pointer to member, so one table serves both projectCost, which reads the level, and
    // levelField, which hands it out to be raised.
    uint8_t StadiumInfo::*field;
    int max;
    int base;
    int least;
};
const LevelRule* levelRule(int kind) {
    // Indexed by kind - WORKS_BAR, so the rows must keep the order of the enum from WORKS_BAR to
    // WORKS_LIGHTING. Dressing rooms lie outside that run and have their own rule.
    static const LevelRule RULES[] = {
        {&StadiumInfo::barLevel, MAX_BAR_LEVEL, 8, 3},
        {&StadiumInfo::shopLevel, MAX_SHOP_LEVEL, 15, 5},
        {&StadiumInfo::parkingLevel, MAX_PARKING_LEVEL, 30, 8},
        {&StadiumInfo::lightingLevel, MAX_LIGHTING_LEVEL, 20, 6},
    };
    static const LevelRule DRESSING{&StadiumInfo::dressingRoomLevel, MAX_DRESSING_ROOM_LEVEL, 25, 6};
    if (kind >= WORKS_BAR && kind <= WORKS_LIGHTING) return &RULES[kind - WORKS_BAR];
    if (kind == WORKS_DRESSING) return &DRESSING;
    return nullptr;
}

// The field and maximum of a kind that raises a level (3 to 10), null else.
uint8_t* levelField(StadiumInfo& s, int kind, int& max) {
    if (const LevelRule* rule = levelRule(kind)) {
        max = rule->max;
        return &(s.*(rule->field));
    }
    // These kinds have a maximum but no LevelRule, because projectCost prices them with formulas
    // of their own.
    switch (kind) {
    case WORKS_TURF: max = MAX_TURF_KIND; return &s.turfKind;
    case WORKS_SCREEN: max = 1; return &s.bigScreen;
    case WORKS_MUSEUM: max = MAX_MUSEUM_LEVEL; return &s.museumLevel;
    default: return nullptr;
    }
}

// Applies a finished project to the stadium.
void completeProject(StadiumInfo& s, const Project& p) {
    // The stand is looked up for every kind, even those that do not work on one, so p.stand must
    // be in range whatever the project. Both startProject and finishWorks check this.
    StandInfo& stand = s.stands[p.stand];
    switch (p.kind) {
    case WORKS_ENLARGE: stand.capacity += p.amount; break;
    case WORKS_COVER: stand.comfort = 2; break;
    case WORKS_VIP: stand.vipSeats += p.amount; break;
    case WORKS_SEATS: stand.comfort = 1; break;
    case WORKS_MUSEUM:
        // The first museum project gives level 1 and the next goes straight to the maximum. Each
        // one also adds a twentieth of the supporters, rounded down: 1010 become 1060.
        s.museumLevel = s.museumLevel == 0 ? 1 : MAX_MUSEUM_LEVEL;
        s.supporters += s.supporters / 20;
        break;
    default: {
        int max = 0;
        if (uint8_t* level = levelField(s, p.kind, max)) *level = (uint8_t)std::min(*level + 1, max);
    }
    }
}

bool userClub(const Career& c) { return c.mode == MODE_CLUB && g_world.validTeam(c.userTeam); }

// Part k (1..11) of a yearly amount paid in eleven parts that sum to it.
int64_t monthlyPart(int64_t yearly, int month) {
    // Each part is the difference of two running totals, so rounding losses do not pile up. A
    // yearly 100 gives 9 in month 1 (9 - 0) and 10 in month 11 (100 - 90), and the eleven parts
    // sum to 100.
    const int k = std::clamp(month, 1, 11);
    return yearly * k / 11 - yearly * (k - 1) / 11;
}

void finishWorks(Career& c, int club) {
    std::vector<Project>& projects = c.manager.projects;
    // The index advances only when a project stays. After an erase the next project has moved into
    // slot i and must still be counted down this month.
    for (size_t i = 0; i < projects.size();) {
        Project& p = projects[i];
        const int before = p.monthsLeft;
        p.monthsLeft -= 1;
        if (before > 1) {
            ++i;
            continue;
        }
        // Copied before the erase, which would leave p referring to another project or past the
        // end.
        const Project done = p;
        projects.erase(projects.begin() + (std::ptrdiff_t)i);
        // A project with a kind or stand out of range leaves the list without touching the
        // stadium, since both values are used as indexes below.
        if (done.kind < 0 || done.kind >= NUM_PROJECT_KINDS || done.stand < 0 || done.stand >= NUM_STANDS) continue;
        StadiumInfo& s = g_world.teams[club].stadiumInfo;
        completeProject(s, done);
        c.season.news.push_back(fmt("Travaux terminés : %s (capacité : %lld places).", projectName(done.kind),
                                    (long long)stadiumCapacity(s)));
        c.museumState(club);
        c.supportersOnStadiumChange(club);
    }
}

void regrowTurf(Career& c, StadiumInfo& s) {
    const int month = std::clamp(c.manager.monthsProcessed, 0, 10);
    const bool winter = month >= 3 && month <= 7;
    // Kind 0 regrows by 1 in winter and 5 otherwise, kind 1 by 3 and 6, and any other kind loses 1
    // a month. A training complex adds 1, which just cancels that loss.
    int growth = s.turfKind == 0 ? (winter ? 1 : 5) : s.turfKind == 1 ? (winter ? 3 : 6) : -1;
    if (s.trainingComplex > 0) growth += 1;
    const int value = s.turfQuality + growth;
    s.turfQuality = (uint8_t)std::clamp(value, 0, 100);
    s.turfWorkedThisMonth = 0;
    if (value <= 24)
        c.season.news.push_back(fmt("Pelouse : état %s (%d %%). Le ballon rebondit n'importe comment : un regarnissage "
                                    "ou une nouvelle pelouse s'impose.",
                                    value >= 10 ? "très abîmée" : "champ de patates", (int)s.turfQuality));
}

void townHallAnswer(Career& c, int club) {
    StadiumInfo& s = g_world.teams[club].stadiumInfo;
    // Zero means no request is pending. The answer falls in the month the counter goes from 1 to
    // 0, and only then is a random number drawn.
    if (s.extensionRequestMonths == 0) return;
    s.extensionRequestMonths -= 1;
    if (s.extensionRequestMonths > 0) return;
    static constexpr double BASE[3] = {0.6, 0.47, 0.35};
    const int64_t capacity = stadiumCapacity(s);
    // The base chance depends on the club's status; a following that is large for the ground adds
    // up to 0.25, and the president's confidence shifts it around 50. Status 1 with 5000
    // supporters, 10000 places and confidence 60 gives 0.47 + 0.1 + 0.04 = 0.61.
    const double chance =
        std::clamp(BASE[std::clamp(g_world.teams[club].status, 0, 2)] +
                       std::min(0.2 * s.supporters / (double)std::max<int64_t>(capacity, 1), 0.25) +
                       (c.manager.presidentConfidence - 50) / 250.0,
                   0.15, 0.9);
    if (g_rng.uniform() < chance) {
        // Grants about 30 % of the capacity in steps of 500, with 500 as the least. For 12000
        // places, 36000 / 5000 truncates to 7, so 3500 are granted. They add to places still
        // unused from earlier grants.
        const int64_t places = std::max<int64_t>(500, 500 * (3 * capacity / 5000));
        s.authorisedPlaces = (int32_t)std::min<int64_t>((int64_t)s.authorisedPlaces + places, INT32_MAX);
        c.season.news.push_back(fmt("La mairie accepte l'agrandissement du stade : %lld places supplémentaires autorisées "
                                    "(elle financera 40 %% des tribunes).",
                                    (long long)places));
    } else {
        c.season.news.push_back("La mairie refuse pour l'instant l'agrandissement du stade. Nouvelle demande possible.");
    }
}

// The shop's month in euros: shirts and products to the supporters, the
// online shop and the museum's visitors.
int64_t shopMonth(int club) {
    if (!g_world.teams[club].merch.initialised) initMerch(club);
    const Team& t = g_world.teams[club];
    const StadiumInfo& s = t.stadiumInfo;
    const double fans = s.supporters;
    // The shirt quantity grows with both shop level and supporters: level 2 with 10000 supporters
    // asks for 80 shirts. At level 0 it is zero, while the product sales below do not depend on
    // the shop level.
    int64_t total = sellShirts(club, s.shopLevel * fans * 0.004);
    total += merchSales(club, fans * 0.15);
    const int online = g_world.teams[club].merch.onlineLevel;
    if (online > 0) {
        const int price = s.shirtPrice;
        int64_t result = merchSales(club, online * fans * 0.12);
        result += (int64_t)(price * shirtDemand(price, t.status) * online * fans * 0.0015);
        // The online shop costs 1500 per level each month whatever it sells, so a club with few
        // supporters can lose money on it. The loss then lowers both onlineRevenue and the month's
        // total.
        result -= 1500 * online;
        g_world.teams[club].merch.onlineRevenue += (int32_t)result;
        total += result;
    }
    total += (int64_t)(g_world.teams[club].stadiumInfo.museumLevel * fans * 0.02 * 8);
    return total;
}

// Running costs and annex upkeep of the month in euros.
int64_t stadiumUpkeep(const Team& t, int month) {
    const StadiumInfo& s = t.stadiumInfo;
    const int64_t capacity = stadiumCapacity(s);
    int64_t upkeep = (int64_t)(500.0 * s.turfKind + 800.0 * s.bigScreen +
                               150.0 * (s.barLevel + s.shopLevel + s.parkingLevel + s.lightingLevel + s.dressingRoomLevel) +
                               0.35 * (double)capacity + 2.0 * s.stands[0].vipSeats);
    // An owned ground costs a further 0.25 per place, 2500 for 10000 places. A municipal one pays
    // its yearly rent in eleven monthly parts instead.
    upkeep += s.clubOwned ? (int64_t)(0.25 * (double)capacity) : monthlyPart((int64_t)s.rentK * 1000, month);
    const int64_t annexes = (1500 * s.reserveGround + 1200 * s.youthGround + 2500 * s.trainingComplex) *
                            (t.status == 0 ? 3 : 1);
    return upkeep + annexes;
}

// The league level of a club of the French senior pyramids, -1 for any other.
int frenchLevel(const Career& c, int club) {
    int p = -1;
    const int tier = c.tierOfTeam(club, &p);
    if (tier < 0 || p < 0 || c.pyramids[p].key != "FRA") return -1;
    return tier + pyramidLevelShift(c.pyramids[p]);
}

// A French club below the capacity its division requires pays a fine.
void capacityFine(Career& c, int club) {
    const int level = frenchLevel(c, club);
    const int required = requiredCapacity(c, club);
    if (required <= 0 || stadiumCapacity(g_world.teams[club].stadiumInfo) >= required) return;
    // Levels 0 and 1 pay 50, level 2 pays 15, levels 3 and 4 pay 3, and lower ones pay 1. A club
    // outside the French pyramids has a requirement of 0 and has already returned. The fine is
    // taken without looking at the cash left.
    const int fine = level <= 1 ? 50 : level == 2 ? 15 : level <= 4 ? 3 : 1;
    c.manager.cash -= fine;
    c.manager.stadiumCosts += fine;
}

}  // namespace

int requiredCapacity(const Career& c, int club) {
    const int level = frenchLevel(c, club);
    return level >= 0 ? minCapacity(level) : 0;
}

bool worksOnStand(int kind) {
    return kind == WORKS_ENLARGE || kind == WORKS_COVER || kind == WORKS_VIP || kind == WORKS_SEATS;
}

const char* projectName(int kind) {
    return kind >= 0 && kind < NUM_PROJECT_KINDS ? PROJECT_NAMES[kind] : "?";
}

int64_t Career::projectCost(int team, int kind, int stand, int amount) {
    if (!g_world.validTeam(team) || kind < 0 || kind >= NUM_PROJECT_KINDS) return 0;
    if (worksOnStand(kind) && (stand < 0 || stand >= NUM_STANDS)) return 0;
    const Team& t = g_world.teams[team];
    const StadiumInfo& s = t.stadiumInfo;
    const double f = statusCostFactor(t.status);
    if (const LevelRule* rule = levelRule(kind)) {
        const int level = s.*(rule->field);
        // The price climbs with the level to be reached: a base of 8 at factor 1 costs 8, then 24,
        // then 48. Adding 0.5 rounds to the nearest unit, and the rule's least cost applies when a
        // small factor brings the price below it.
        const int64_t cost = (int64_t)((level + 1) * (level + 2) * rule->base * f * 0.5 + 0.5);
        return std::max<int64_t>(cost, rule->least);
    }
    switch (kind) {
    case WORKS_ENLARGE: {
        // Indexed by the stand's comfort, so new places cost more in a better stand. At factor 1,
        // 1000 places cost 105 on a terrace, 305 with seats and 705 under a roof.
        static constexpr double RATE[MAX_COMFORT + 1] = {0.1, 0.3, 0.7};
        return (int64_t)(amount * RATE[std::min<int>(s.stands[stand].comfort, MAX_COMFORT)] * f) + 5;
    }
    case WORKS_COVER: return (int64_t)(s.stands[stand].capacity * 0.25 * f) + 15;
    case WORKS_VIP: return (int64_t)(amount * 2.5 * f) + 15;
    case WORKS_TURF: return (int64_t)((s.turfKind == 0 ? 300 : 400) * f);
    case WORKS_SCREEN: return (int64_t)(120 * f);
    case WORKS_MUSEUM: return (int64_t)(180 * f);
    default: return (int64_t)(s.stands[stand].capacity * 0.12 * f) + 8;   // seats on a terrace
    }
}

bool townHallShares(int team, int kind) {
    if (!g_world.validTeam(team) || g_world.teams[team].stadiumInfo.clubOwned) return false;
    return kind == WORKS_ENLARGE || kind == WORKS_COVER || kind == WORKS_SEATS;
}

int64_t projectCharge(int team, int kind, int stand, int amount) {
    const int64_t cost = Career::projectCost(team, kind, stand, amount);
    // Multiplying before dividing loses only the final fraction: a cost of 23 becomes 138 / 10 =
    // 13.
    return townHallShares(team, kind) ? cost * MUNICIPAL_SHARE_NUM / MUNICIPAL_SHARE_DEN : cost;
}

int Career::projectMonths(int kind, int amount) {
    switch (kind) {
    // One month plus one for each full 1500 places, at most twelve: 3200 places take 3 months. VIP
    // seats follow the same pattern from two months, with one more per full 200 seats and a
    // ceiling of six.
    case WORKS_ENLARGE: return std::min(amount / 1500, 11) + 1;
    case WORKS_COVER: return 3;
    case WORKS_VIP: return std::min(amount / 200, 4) + 2;
    case WORKS_TURF: return 2;
    case WORKS_MUSEUM: return 4;
    case WORKS_SEATS: return 2;
    default: return 1;
    }
}

// Nothing is charged or queued until every check has passed. The project comes by value because
// its duration and cost are filled in here, whatever the caller put there.
bool Career::startProject(Project p, std::string& err) {
    if (!userClub(*this)) {
        err = "Disponible en carrière club.";
        return false;
    }
    if (p.kind < 0 || p.kind >= NUM_PROJECT_KINDS || p.stand < 0 || p.stand >= NUM_STANDS ||
        ((p.kind == WORKS_ENLARGE || p.kind == WORKS_VIP) && p.amount < 1)) {
        err = "Projet de travaux invalide.";
        return false;
    }
    const int club = userTeam;
    StadiumInfo& s = ensureStadium(club);
    for (const Project& running : manager.projects) {
        if (running.kind != p.kind) continue;
        // Works on different stands may run side by side even when they are of one kind. Kinds
        // that concern the whole stadium allow one project at a time.
        if (!worksOnStand(p.kind) || running.stand == p.stand) {
            err = "Des travaux de ce type sont déjà en cours.";
            return false;
        }
    }
    const StandInfo& stand = s.stands[p.stand];
    if (p.kind == WORKS_ENLARGE) {
        // No other enlargement of this stand can be running at this point, so its present capacity
        // plus the amount is the size it will reach.
        if ((int64_t)stand.capacity + p.amount > MAX_STAND_PLACES) {
            err = "Tribune trop grande (40 000 places maximum).";
            return false;
        }
        if (!s.clubOwned && p.amount > s.authorisedPlaces) {
            err = s.authorisedPlaces <= 0
                      ? "Stade municipal : demandez d'abord l'autorisation d'agrandir à la mairie (onglet Foncier)."
                      : fmt("La mairie n'a autorisé que %d places supplémentaires.", s.authorisedPlaces);
            return false;
        }
    } else if (p.kind == WORKS_COVER) {
        // Comfort goes from 0 (terrace) to 1 (seats) to 2 (roof), and a stand cannot skip the
        // seats.
        if (stand.comfort == 0) {
            err = "Installez d'abord des sièges dans cette tribune.";
            return false;
        }
        if (stand.comfort >= 2) {
            err = "Cette tribune est déjà couverte.";
            return false;
        }
    } else if (p.kind == WORKS_SEATS) {
        if (stand.comfort != 0) {
            err = "Cette tribune a déjà des sièges.";
            return false;
        }
    } else if (p.kind != WORKS_VIP) {
        int max = 0;
        const uint8_t* level = levelField(s, p.kind, max);
        if (level && *level >= max) {
            err = "Niveau maximum déjà atteint.";
            return false;
        }
    }
    const int64_t cost = projectCharge(club, p.kind, p.stand, p.amount);
    const int months = projectMonths(p.kind, p.amount);
    if (manager.cash < cost) {
        err = "Budget insuffisant (" + money(cost) + ").";
        return false;
    }
    // The permitted places are used up at launch, not at completion, so two enlargements on
    // different stands cannot both count on the same grant.
    if (!s.clubOwned && p.kind == WORKS_ENLARGE) s.authorisedPlaces -= p.amount;
    manager.cash -= cost;
    manager.stadiumCosts += cost;
    p.monthsLeft = months;
    p.cost = (int32_t)cost;
    manager.projects.push_back(p);
    season.news.push_back(fmt("Travaux lancés : %s (%s, %d mois).", projectName(p.kind), money(cost).c_str(), months));
    return true;
}

void stadiumMonth(Career& c) {
    if (!userClub(c)) return;
    const int club = c.userTeam;
    ensureStadium(club);
    // Finished works come first so that the steps below see the new stadium: upkeep counts the
    // added places, and a stand completed this month can spare the club the capacity fine.
    finishWorks(c, club);
    c.supportersOnTicketPriceChange(club);
    c.supportersOnStadiumChange(club);
    c.supportersOnManagerChange(club, c.managerName);
    regrowTurf(c, g_world.teams[club].stadiumInfo);
    const int month = c.manager.monthsProcessed;
    const int64_t upkeep = stadiumUpkeep(g_world.teams[club], month);
    townHallAnswer(c, club);
    const int64_t shop = shopMonth(club);
    // shopIncome adds up what bookEuros returns, not the raw euro sum.
    c.manager.shopIncome += bookEuros(c, shop);
    bookEuros(c, monthlyPart((int64_t)g_world.teams[club].stadiumInfo.namingIncome * 1000, month));
    bookEuros(c, -upkeep);
    capacityFine(c, club);
}
