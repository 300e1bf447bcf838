// The user club's monthly cycle (revenue and costs, the stadium, extension,
// training and private-life steps, and the transfer activity, president's
// review, contract warnings and retirement announcements of fixed months) and
// the monthly training of its squad.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/season_money.h"
#include "club/staff.h"
#include "club/stadium.h"
#include "club/window.h"
#include "club/works.h"
#include "competition/condition.h"
#include "platform/localization.h"
#include "world/positions.h"
#include "world/rng.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Catches the user's club up month by month: mgrTick books the money of each month not yet
// processed, then runs that month's steps in a fixed order, training among them. Training may
// first let the assistant set theme and intensity, then walks the squad for position learning,
// role and theme gains, injuries and morale. The steps share the manager state, the season news
// and the g_rng sequence, so adding or moving a draw changes the results that follow.
constexpr const char* FOCUS_NAMES[] = {"Général", "Physique", "Technique", "Défense", "Attaque", "Gardiens"};
constexpr const char* INTENSITY_NAMES[] = {"Légère", "Normale", "Intense"};
// Scales the chances of gains and also the position learning time: 252, 300 or 360 minutes from
// light to intense.
constexpr double INTENSITY_FACTOR[] = {0.6, 1.0, 1.5};
constexpr double INJURY_CHANCE[] = {0.002, 0.006, 0.02};
static_assert(std::size(FOCUS_NAMES) == 6 && std::size(INTENSITY_NAMES) == 3 && std::size(INTENSITY_FACTOR) == 3 &&
              std::size(INJURY_CHANCE) == 3);
constexpr double MEDICAL_INJURY_FACTOR = 0.7;

enum Focus : int { FOCUS_GENERAL = 0, FOCUS_PHYSICAL, FOCUS_TECHNICAL, FOCUS_DEFENCE, FOCUS_ATTACK, FOCUS_KEEPERS };
enum Intensity : int { INTENSITY_LIGHT = 0, INTENSITY_NORMAL, INTENSITY_HARD };

constexpr int BOARD_MONTH = 5;
constexpr int CONTRACT_MONTH = 6;
constexpr int RETIREMENT_MONTH = 7;
constexpr int AMATEUR_LICENCE = 2;

// The chance that a player of that age announces his retirement in month 7.
double retirementChance(int age) {
    // Tested from the oldest down, so the first match wins: a player of 36 gets 0.55.
    if (age >= 37) return 0.9;
    if (age >= 35) return 0.55;
    if (age == 34) return 0.3;
    if (age == 33) return 0.12;
    return 0;
}

// The assistant's choice of theme and intensity from the squad.
void assistantChoice(Career& c, const std::vector<Player>& squad) {
    double condition = 0, mean[4] = {};   // forwards' shooting, midfielders' passing, defenders' tackling, keepers
    int count[4] = {};
    for (const Player& p : squad) {
        condition += playerCond(c.userTeam, p);
        switch (p.pos) {
            case 3: mean[0] += p.shooting, ++count[0]; break;
            case 2: mean[1] += p.passing, ++count[1]; break;
            case 1: mean[2] += p.tackling, ++count[2]; break;
            default: mean[3] += p.goalkeeping, ++count[3]; break;
        }
    }
    // The floor of 1 avoids dividing by zero; an empty squad ends with condition 0, hence physical
    // work at light intensity.
    condition /= std::max<size_t>(1, squad.size());
    for (int i = 0; i < 4; ++i) mean[i] /= std::max(1, count[i]);
    // Handicaps the keepers' theme: keepers averaging 60 count as 64 and lose to defenders
    // averaging 63.
    mean[3] += 4;
    int focus = FOCUS_PHYSICAL;
    if (condition >= 72) {
        // The lowest mean; ties go to defence, attack, technique, then keepers.
        const std::array<std::pair<double, int>, 4> order = {{{mean[2], FOCUS_DEFENCE},
                                                              {mean[0], FOCUS_ATTACK},
                                                              {mean[1], FOCUS_TECHNICAL},
                                                              {mean[3], FOCUS_KEEPERS}}};
        auto lowest = order[0];
        for (const auto& o : order)
            if (o.first < lowest.first) lowest = o;
        focus = lowest.second;
    }
    // The limit here is 75, not the 72 used for the theme, so a squad at 74 trains its weakest
    // line but lightly.
    const int intensity = condition < 75 ? INTENSITY_LIGHT : condition > 90 ? INTENSITY_HARD : INTENSITY_NORMAL;
    ManagerState& m = c.manager;
    // An unchanged choice adds no news, as this runs every month while the assistant is in charge.
    if (focus == m.trainingFocus && intensity == m.trainingIntensity) return;
    c.season.news.push_back(std::string("Entraînement : votre adjoint oriente les séances vers « ") +
                            trainFocusName(focus) + " » (intensité " + trainIntName(intensity) + ").");
    m.trainingFocus = (uint8_t)focus;
    m.trainingIntensity = (uint8_t)intensity;
}

// The rating the theme trains: two draws for the general theme, one coin
// otherwise, drawn also where it is not needed.
uint8_t& trainedRating(Player& p, int focus) {
    uint8_t* general[5] = {&p.pace, &p.shooting, &p.passing, &p.tackling, &p.stamina};
    uint8_t* drawn = nullptr;
    // Covers the general theme and any value outside the enum, exactly the cases that reach the
    // default branch below, so drawn is never null there. The min keeps the index inside the
    // array.
    if (focus < FOCUS_PHYSICAL || focus > FOCUS_KEEPERS) drawn = general[std::min(4, (int)(g_rng.uniform() * 5))];
    const bool heads = g_rng.uniform() < 0.5f;
    switch (focus) {
        case FOCUS_PHYSICAL: return heads ? p.pace : p.stamina;
        case FOCUS_TECHNICAL: return heads ? p.passing : p.shooting;
        case FOCUS_DEFENCE: return heads ? p.tackling : p.stamina;
        case FOCUS_ATTACK: return heads ? p.shooting : p.pace;
        // Outfield players gain stamina under the keepers' theme.
        case FOCUS_KEEPERS: return p.pos == 0 ? p.goalkeeping : p.stamina;
        default: return p.pos == 0 && !heads ? p.goalkeeping : *drawn;
    }
}

void raise(uint8_t& rating) { rating = (uint8_t)std::min(99, rating + 1); }

}  // namespace

const char* trainFocusName(int i) { return FOCUS_NAMES[std::clamp(i, 0, 5)]; }

const char* trainIntName(int i) { return INTENSITY_NAMES[std::clamp(i, 0, 2)]; }

// Trains the squad for one month, only in club mode with a valid team and matching career rules.
// The assistant decides before intensity and focus are read, so the choice counts for the same
// month. Intensity is clamped because it indexes the tables; focus is not, since trainedRating
// treats unknown values as general.
void Career::trainingMonth() {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam) || careerRules() != CareerRules) return;
    const int club = userTeam;
    g_world.ensureSquad(club);
    if (manager.assistantTraining) assistantChoice(*this, g_world.teams[club].squad);
    personalityMonth(club);

    const int intensity = std::clamp<int>(manager.trainingIntensity, 0, 2);
    const int focus = manager.trainingFocus;
    const double d = INTENSITY_FACTOR[intensity];
    const int assistant = staffLevel(STAFF_ASSISTANT);
    // Facilities and staff multiply: a complex of level 2 with assistant and fitness coach at
    // level 1 gives 1.14 * 1.16, about 1.32.
    const double f = (1 + 0.07 * g_world.teams[club].stadiumInfo.trainingComplex) *
                     (1 + 0.08 * (assistant + staffLevel(STAFF_FITNESS)));
    const int minutes = (int)(120 * d) + 180;
    const double roleChance = 0.08 * d * f;
    const double injuryChance = INJURY_CHANCE[intensity] * (staffLevel(STAFF_MEDICAL) >= 1 ? MEDICAL_INJURY_FACTOR : 1.0);
    const int moraleStep = intensity == INTENSITY_LIGHT ? 2 : intensity == INTENSITY_HARD ? -1 : 0;

    for (Player& p : g_world.teams[club].squad) {
        initPositions(p);
        if (p.learningPos < NUM_DETAILED_POS) learnPosition(p, p.learningPos, minutes, assistant);

        // 255 means no preferred role and costs no draw. This gain stops at 99 and does not look
        // at potential.
        if (p.preferredRole != 255 && g_rng.uniform() < roleChance) {
            const int natural = p.naturalPos;
            if (natural == POS_BU && p.preferredRole % tacticalRoleCount(natural) != 5)
                raise(p.shooting);
            else if (natural == POS_DC || natural == POS_MDC)
                raise(p.tackling);
            else
                raise(p.passing);
        }

        const bool belowPotential = p.overall() < p.potential;
        const double ageFactor = p.age < 24 ? 1.5 : p.age <= 30 ? 1.0 : 0.4;
        // With a normal month and other factors at 1, a player of 22 below his potential has 0.14
        // * 1.5 = 0.21, one of 32 at his potential 0.035 * 0.4 = 0.014.
        const double chance = personalityTrainingMultiplier(*this, p) * (belowPotential ? 0.14 : 0.035) * d * f * ageFactor;
        if (g_rng.uniform() < chance) {
            uint8_t& rating = trainedRating(p, focus);
            // The overall is read again because the role gain above may have raised a rating since
            // belowPotential was taken. At potential the month's draw succeeds without a gain
            // here.
            if (rating <= 98 && p.overall() < p.potential) ++rating;
            // Lets keepers progress in their own skill under other themes; the draw is made for
            // them alone.
            if (p.pos == 0 && focus != FOCUS_KEEPERS && g_rng.uniform() < 0.3f) raise(p.goalkeeping);
        }

        // A player already injured is skipped without a draw, so training never overwrites an
        // existing injury.
        if (p.injury == 0 && g_rng.uniform() < injuryChance) {
            const int n = (int)(g_rng.next() % 3) + 1;
            p.injury = (uint8_t)n;
            season.news.push_back(p.name + fmt(" s'est blessé à l'entraînement (%d match%s).", n, i18n::plural(n, "", "s")));
        }
        p.morale = (uint8_t)std::clamp(p.morale + moraleStep, 10, 100);
    }
}

// Safe to call repeatedly: months already counted are not run again, and several missed ones are
// run in order. An active but unattached sporting state stops everything; an attached one ticks
// first, then the club checks follow.
void Career::mgrTick() {
    if (sporting.active) {
        if (!sporting.attached) return;
        sportingTick();
    }
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    const int club = userTeam;
    ManagerState& m = manager;
    // A finished season targets the last month, so whatever remains is still booked.
    const int target = season.finished ? CLUB_MONTHS : clubMonth(season.date);
    m.monthsProcessed = std::max(m.monthsProcessed, 0);
    while (m.monthsProcessed < target) {
        const int k = m.monthsProcessed + 1;
        int64_t staffWages = 0;
        for (const StaffMember& s : m.staff) staffWages += s.wage;
        // Charged whole every month, outside monthlyPart: level 3 costs 75 at status 0 and 18
        // otherwise.
        const int64_t academy = (int64_t)g_world.teams[club].academyLevel * (g_world.teams[club].status == 0 ? 25 : 6);
        const int64_t revenue = monthlyPart(m.sponsorIncome + m.budget, k);
        const int64_t costs = monthlyPart(staffWages + wageBill(club) + m.budget * 18 / 100, k) + academy;
        m.cash += revenue - costs;
        m.seasonIncome += revenue;
        m.seasonSpending += costs;
        // Set before the steps below, which therefore see month k as already processed.
        m.monthsProcessed = k;

        stadiumMonth(*this);
        museumState(club);
        directorTick();
        trainingMonth();
        lifeMonth();

        if (k == BOARD_MONTH) {
            aiTransfers(40);
            genOffers((int)(g_rng.next() % 3) + 1);
            boardReview();
            refreshFreeAgents(15);
        }
        if (k == CONTRACT_MONTH)
            for (const Player& p : g_world.teams[club].squad)
                if (p.contractKind != AMATEUR_LICENCE && contractYears(p) <= 1 && p.age >= 20)
                    season.news.push_back(p.name +
                                          " entre dans sa dernière année de contrat : prolongez-le avant la fin "
                                          "de la saison ou il partira libre.");
        if (k == CLUB_MONTHS) genOffers((int)(g_rng.next() % 3) + 1);
        // Offers stamped k last through this month and go at the next: one stamped 5 is removed
        // when month 6 runs. It runs after genOffers.
        std::erase_if(m.offers, [k](const TransferOffer& o) { return o.monthStamp < k; });
        if (k == RETIREMENT_MONTH)
            for (const Player& p : g_world.teams[club].squad) {
                // Skipping players already listed prevents a second announcement and spares the
                // draw.
                if (p.age < 33 || std::find(retiring.begin(), retiring.end(), p.id) != retiring.end()) continue;
                if (g_rng.uniform() < retirementChance(p.age)) {
                    retiring.push_back(p.id);
                    season.news.push_back(p.name +
                                          fmt(" (%d ans) annonce qu'il prendra sa retraite à la fin de la saison.", p.age));
                }
            }
    }
}
