// The user club's home match day: the crowd each stand can expect, and the
// booking of a home gate with its deductions, the French cup's sharing of the
// takings, the bar, car park and shop, the wear of the pitch and the
// supporters' count after the result.
#include <algorithm>
#include <cmath>

#include "career/career.h"
#include "club/gate.h"
#include "club/merch.h"
#include "club/money.h"
#include "club/stadium.h"
#include "club/window.h"
#include "platform/localization.h"
#include "world/economy.h"
#include "world/french_articles.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// Pull of a stand by its comfort: terrace, seats, covered seats.
constexpr double COMFORT_WEIGHT[MAX_COMFORT + 1] = {0.9, 1.0, 1.2};
constexpr int KIND_LEAGUE = 1;
constexpr int KIND_CHAMPIONS = 3;
constexpr int KIND_UEFA = 8;
// Per cent of the gate after tax. homeMatchDay also compares its levy with this value to recognise
// a gate shared with the visitors, so giving another competition the same rate would make it share
// too.
constexpr int FRENCH_CUP_LEVY = 10;
// Turf wear of a home match by turf kind, and on a club without a reserve ground.
constexpr double TURF_WEAR[MAX_TURF_KIND + 1] = {5.5, 3.0, 0.7};
constexpr double WINTER_WEAR = 1.6;
constexpr double NO_RESERVE_WEAR = 1.5;
constexpr double NO_RESERVE_WEAR_SYNTHETIC = 0.3;
constexpr int MIN_SUPPORTERS = 50;

// A comfort level past the end of the table reads the last weight instead of running off the
// array.
double comfortWeight(const StandInfo& stand) { return COMFORT_WEIGHT[std::min<int>(stand.comfort, MAX_COMFORT)]; }

// Reference ticket price of a stadium of that total capacity.
int referencePrice(int64_t capacity) {
    if (capacity > 19999) return 25;
    if (capacity > 7999) return 15;
    if (capacity >= 3000) return 8;
    if (capacity >= 1000) return 5;
    return 3;
}

// Takes season months as clubMonth counts them, where 0 is the summer window's month, not calendar
// months.
bool winterMonth(int month) { return month >= 3 && month <= 7; }

}  // namespace

// Two models answer here. With the supporters' system on, a predicted match crowd is split by
// size; otherwise ticket price, comfort and equipment decide, and ordinary and VIP places have
// separate formulas. Outside a club career, or for a stand index out of range, the result is 0.
int Career::expectedAttendance(int stand, bool vip) const {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam) || stand < 0 || stand >= NUM_STANDS) return 0;
    const StadiumInfo& s = g_world.teams[userTeam].stadiumInfo;
    const StandInfo& part = s.stands[stand];
    if (supportersEnabled()) {
        // The crowd the supporters expect against a club of the same nation.
        int opponent = userTeam;
        const int nation = g_world.teams[userTeam].nation;
        for (const auto& [club, profile] : supporters.profiles)
            if (club != userTeam && g_world.validTeam(club) && g_world.teams[club].nation == nation) {
                // The first fitting club in the container's order serves as a typical visitor.
                // When none is found, the user's own club stands in as the opponent.
                opponent = club;
                break;
            }
        const int64_t crowd = supportersMatchAtmosphere(this, userTeam, opponent, -1, -1, 0, false).crowd;
        // A proportional share, rounded down: a crowd of 6000 in a ground of 10000 puts 2400 in a
        // stand of 4000. The divisor is kept at 1 or more for a ground without places.
        return (int)((int64_t)(vip ? part.vipSeats : part.capacity) * crowd / std::max<int64_t>(1, stadiumCapacity(s)));
    }
    const int reference = referencePrice(std::max<int64_t>(1, stadiumCapacity(s)));
    if (vip) {
        // At five times the reference price the exponent is 0 and demand is 2% of the supporters:
        // 10000 supporters, reference 15 and a VIP price of 75 give 200, before the cut to the
        // seats that exist.
        const double demand = s.supporters * 0.02 * std::exp(1.0 - part.vipPrice / (5.0 * reference));
        return (int)std::min<double>(part.vipSeats, std::trunc(demand));
    }
    double weights = 0;
    for (const StandInfo& st : s.stands) weights += st.capacity * comfortWeight(st);
    // Without any ordinary places there is nothing to share out, and the division below would be
    // by zero.
    if (weights <= 0) return 0;
    const double pull = s.supporters *
                        (0.8 + 0.03 * s.lightingLevel + 0.04 * s.bigScreen + 0.03 * s.turfKind + 0.02 * s.parkingLevel) *
                        (teamReputation(userTeam) / 330.0 + 0.85);
    // The reference price gives 1.0 and twice that price about 0.33. The cap of 1.7 is reached at
    // roughly half the reference, so cheaper tickets bring nobody more.
    const double priceFactor = std::clamp(std::exp(-1.1 * ((double)part.price / reference - 1.0)), 0.03, 1.7);
    // The club's pull is shared by capacity times comfort, so raising one stand's comfort also
    // draws people away from the others. The price factor uses this stand's own price.
    const double crowd = priceFactor * part.capacity * pull * comfortWeight(part) / weights;
    return (int)std::min<double>(part.capacity, std::trunc(crowd));
}

// Books one home match of the user's club, in euros until bookEuros. The crowd is settled first,
// since receipts, shop, museum and bar all depend on it; the deductions and the cup sharing
// follow, and the supporters' count reacts last. Calling it twice for a match would add to the
// season totals twice, and mgrAfterMatch guards against that.
void Career::homeMatchDay(int competition, int match) {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    const Competition& comp = season.competitions[competition];
    if (match < 0 || match >= (int)comp.matches.size()) return;
    const MatchRes res = comp.matches[match];
    const int club = userTeam;
    if (res.home != club || !g_world.validTeam(res.away)) return;
    // With the supporters' system on, its refusal ends the booking here, before money, attendance
    // or turf are touched.
    if (supportersEnabled() && !supportersBookGate(competition, match)) return;
    ensureStadium(club);

    const Team& visitor = g_world.teams[res.away];
    const float ownStrength = g_world.teams[club].strength;
    // This factor scales only the crowd of the branch without the supporters' system. A visitor 10
    // points stronger adds 0.2; the bounds are reached at 15 points weaker and 25 points stronger.
    // The additions below stack: a European knockout match gains 0.15 and 0.4.
    double demand = 1.0 + std::clamp((visitor.strength - ownStrength) * 0.02, -0.3, 0.5);
    if (comp.format != FMT_LEAGUE) demand += 0.15;
    if (comp.kind == KIND_CHAMPIONS || comp.kind == KIND_UEFA || comp.format == FMT_SUPER_CUP) demand += 0.4;
    // The test for 0 or more keeps two clubs with no known department from counting as neighbours.
    if (visitor.department >= 0 && visitor.department == g_world.teams[club].department) demand += 0.2;

    // Crowd of each stand, ordinary places and VIP seats.
    int64_t ordinary[NUM_STANDS] = {}, vips[NUM_STANDS] = {};
    int64_t spectators = 0;
    const bool supporterGate = supportersEnabled();
    int64_t holders = 0;   // season-ticket holders present, who pay no ticket
    if (supporterGate) {
        // The supporters' crowd spread over the parts by their size, the rest
        // from the main stand on.
        const SupporterAtmosphere crowd =
            supportersMatchAtmosphere(this, club, res.away, competition, match, 0, res.neutral != 0);
        const StadiumInfo& ground = g_world.teams[club].stadiumInfo;
        const int64_t capacity = std::max<int64_t>(1, stadiumCapacity(ground));
        const int64_t n = crowd.crowd;
        int64_t placed = 0;
        for (int i = 0; i < NUM_STANDS; ++i) {
            ordinary[i] = ground.stands[i].capacity * n / capacity;
            vips[i] = ground.stands[i].vipSeats * n / capacity;
            placed += ordinary[i] + vips[i];
        }
        // The divisions above round down and can leave a few people without a place: 1000
        // spectators over three equal stands make 333 each, and the one left over goes to the
        // first part with room.
        for (int i = 0; i < NUM_STANDS && placed < n; ++i) {
            for (int vip = 0; vip < 2 && placed < n; ++vip) {
                int64_t& part = vip ? vips[i] : ordinary[i];
                const int64_t room = (vip ? ground.stands[i].vipSeats : ground.stands[i].capacity) - part;
                const int64_t more = std::clamp<int64_t>(n - placed, 0, std::max<int64_t>(room, 0));
                part += more;
                placed += more;
            }
        }
        const SupporterProfile& fans = supportersProfile(club);
        // Loyalty sets how many holders turn up: 0 gives three quarters of them, 125 gives all.
        const int64_t base = (int64_t)((fans.loyalty / 500.0 + 0.75) * fans.seasonTicketHolders);
        // Holders can't outnumber the home part of the crowd or the people placed. The second
        // bound keeps the paying share below from turning negative.
        holders = std::min<int64_t>({std::max<int64_t>(0, n - crowd.visitors), placed, base});
    } else {
        for (int i = 0; i < NUM_STANDS; ++i) {
            const StandInfo& stand = g_world.teams[club].stadiumInfo.stands[i];
            const double u = g_rng.uniform();
            // Chance moves each stand's ordinary crowd by up to a tenth either way; the VIP crowd
            // gets no such draw.
            ordinary[i] =
                std::min<int64_t>(stand.capacity, (int64_t)(expectedAttendance(i, false) * demand * (0.9 + 0.2 * u)));
            vips[i] = std::min<int64_t>(stand.vipSeats, (int64_t)(expectedAttendance(i, true) * demand));
        }
    }
    StadiumInfo& s = g_world.teams[club].stadiumInfo;
    for (int i = 0; i < NUM_STANDS; ++i) spectators += ordinary[i] + vips[i];
    int64_t gross = 0;
    for (int i = 0; i < NUM_STANDS; ++i) {
        s.stands[i].lastCrowd = (int32_t)(ordinary[i] + vips[i]);
        // Holders are spread over the stands in proportion: with 200 holders among 1000
        // spectators, 400 of a stand's 500 ordinary places pay. VIP places pay in full.
        const int64_t paying = supporterGate && spectators > 0 ? ordinary[i] * (spectators - holders) / spectators
                                                               : ordinary[i];
        gross += paying * s.stands[i].price + vips[i] * s.stands[i].vipPrice;
    }

    // The shop and the official shirt.
    const int64_t shop = merchSales(club, (double)spectators);
    const int64_t shirts = sellShirts(club, s.shopLevel * (double)spectators * 0.012);

    s.lastAttendance = (int32_t)spectators;
    s.lastReceiptsK = (int32_t)(gross / 1000);
    s.recordAttendance = std::max<int32_t>(s.recordAttendance, (int32_t)spectators);
    s.seasonAttendance += (int32_t)spectators;
    s.seasonHomeMatches += 1;
    museumState(club);
    museumAttendance(competition, match, (int)spectators);

    // The pitch wears.
    {
        StadiumInfo& ground = g_world.teams[club].stadiumInfo;
        const int kind = std::min<int>(ground.turfKind, MAX_TURF_KIND);
        double wear = TURF_WEAR[kind];
        if (winterMonth(clubMonth(season.date))) wear *= WINTER_WEAR;
        wear *= 0.8 + 0.5 * g_rng.uniform();
        // Added after the winter and chance factors, so neither scales it. Natural turf of kind 0
        // in winter with a middling draw loses 5.5 x 1.6 = 8.8, then 1.5 more without a reserve
        // ground: 10 points once rounded.
        if (!ground.reserveGround) wear += kind == 2 ? NO_RESERVE_WEAR_SYNTHETIC : NO_RESERVE_WEAR;
        // Computed as int and held at 0 before the narrowing; a negative result would wrap to a
        // high quality.
        ground.turfQuality = (uint8_t)std::max(0, (int)ground.turfQuality - (int)(wear + 0.5));
    }

    // Settlement.
    int levyPercent = 0;
    if (comp.kind == KIND_NATIONAL_CUP && selectedCountryCode() == "FRA")
        levyPercent = FRENCH_CUP_LEVY;
    else if (comp.kind == 4 || comp.kind == 5)
        levyPercent = 5;
    else if (comp.kind == KIND_LEAGUE && teamLevel(club) >= 3)
        levyPercent = 3;
    // The ticket price includes the tax, so it is taken out of the gross: 10550 holds 550, not
    // 5.5% of 10550.
    const int64_t tax = gross * 55 / 1055;
    const int64_t levy = (gross - tax) * levyPercent / 100;
    const int64_t referee = refereeFee(competition, club);
    const int64_t organisation = (gross - tax) / 5 + spectators * 1200 / 1000;
    // The fixed costs can push this below zero. The club then carries the whole loss, since
    // sharing asks for a positive net.
    const int64_t net = gross - tax - levy - referee - organisation;
    int64_t share = net;
    bool shared = false;
    if (levyPercent == FRENCH_CUP_LEVY && net > 0) {
        shared = true;
        const bool amateurVisitor = visitor.status != 0;
        const bool professional = g_world.teams[club].status == 0;
        // Status 0 is a professional club. Giving up the takings against amateurs earns 2
        // reputation points; keeping half against them costs 1.
        if (amateurVisitor && professional && manager.cupLeaveTakings) {
            share = 0;
            addReputation(club, 2);
            const std::string toVisitor = teamNameInSentence(visitor, NameRole::TO, i18n::language() == "fr");
            season.news.push_back("Coupe de France : le club laisse toute la recette (" + money(net / 1000) + ") " +
                                  toVisitor + ". Beau geste salué par la presse.");
        } else {
            share = net / 2;
            if (amateurVisitor && professional) addReputation(club, -1);
        }
    }

    g_lastGate.gross = gross;
    g_lastGate.tax = tax;
    g_lastGate.levy = levy;
    g_lastGate.refereeFee = referee;
    g_lastGate.organisation = organisation;
    g_lastGate.net = net;
    g_lastGate.clubShare = share;
    g_lastGate.spectators = (int32_t)spectators;
    g_lastGate.cupShared = shared;
    g_lastGate.opponent = visitor.name;

    const StadiumInfo& ground = g_world.teams[club].stadiumInfo;
    manager.gateIncome += bookEuros(*this, share);
    // Per spectator, 0.80 euro without a bar and 1.20 more for each level: level 2 and 10000
    // spectators give 32000. Bar and parking stay outside the takings shared with a cup visitor.
    const int64_t bar = (int64_t)((1.2 * ground.barLevel + 0.8) * spectators);
    const int64_t parking = (int64_t)(ground.parkingLevel * (double)spectators * 0.25 * 3);
    manager.gateIncome += bookEuros(*this, bar + parking);
    manager.shopIncome += bookEuros(*this, shop + shirts);

    if (!supportersEnabled()) {
        StadiumInfo& fans = g_world.teams[club].stadiumInfo;
        const bool level = res.homeGoals == res.awayGoals;
        const bool won = res.homeGoals > res.awayGoals || (level && res.homePens > res.awayPens);
        // Without a shoot-out the penalties are negative, so a level score counts as neither won
        // nor lost and the supporters stay as they are.
        const bool lost = res.homeGoals < res.awayGoals || (level && res.homePens >= 0 && res.homePens < res.awayPens);
        if (won)
            fans.supporters += fans.supporters / 250 + 3;
        else if (lost)
            fans.supporters -= fans.supporters / 500;
        // With 5000 supporters a win adds 23 and a defeat takes 10. Below 500 the division makes a
        // defeat cost nothing, and the floor holds from there.
        fans.supporters = std::max(fans.supporters, MIN_SUPPORTERS);
    }
}
