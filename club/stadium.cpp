// Stadium blocks of clubs: their creation for a club's level, the spread of a
// capacity over the stands, the euro booking and the pitch quality of a match.
#include "club/stadium.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "career/career.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Listed from the most specific fragment: the first that a stadium's name
// holds gives its capacity.
const RealStadium REAL_STADIUMS[NUM_REAL_STADIUMS] = {
    {"Camp Nou", 99354},
    {"Estadio de Chamartín", 81044},
    {"Westfalenstadion", 81365},
    {"Monumental de Lima", 80093},
    {"Maracanã", 78838},
    {"Fußball Arena München", 75024},
    {"Old Trafford", 74310},
    {"Stadio Olimpico Grande Torino", 28177},
    {"Stadio Olimpico", 70634},
    {"Stade olympique d'Athènes", 69618},
    {"Stade Vélodrome", 67394},
    {"Estádio da Luz", 64642},
    {"London Stadium", 62500},
    {"Anfield", 61276},
    {"Ashburton Grove", 60704},
    {"Celtic Park", 60411},
    {"Stuttgart Arena", 60058},
    {"Stade de Lyon", 59186},
    {"Volksparkstadion", 57000},
    {"Amsterdam ArenA", 55865},
    {"Borussia-Park", 54057},
    {"La Bombonera", 54000},
    {"De Kuip", 51117},
    {"Ibrox", 50817},
    {"Grand Stade Lille Métropole", 50186},
    {"Estádio do Dragão", 50033},
    {"Müngersdorfer Stadion", 49698},
    {"Mestalla", 49430},
    {"Stadium of Light", 49000},
    {"Parc des Princes", 47929},
    {"Stadion Leipzig", 47069},
    {"Estadio de Nervión", 43883},
    {"Villa Park", 42640},
    {"Le Chaudron", 41965},
    {"Juventus Stadium", 41507},
    {"Stamford Bridge", 40343},
    {"Anoeta", 39313},
    {"Stade de Lens", 38223},
    {"Stade Maksimir", 35123},
    {"Elland Road", 37645},
    {"Stade de Nice", 36178},
    {"Stade de la Beaujoire", 35322},
    {"Riverside Stadium", 34742},
    {"Stadium de Toulouse", 33150},
    {"Stade de la Mosson", 32900},
    {"Stade du Pirée", 32115},
    {"Falmer Stadium", 31876},
    {"City Ground", 30404},
    {"Estádio Municipal de Braga", 30286},
    {"Stadion Salzburg", 30188},
    {"Roazhon Park", 29778},
    {"Millerntor-Stadion", 29546},
    {"Olympiastadion Brugge", 29062},
    {"Stade de Toumba", 28703},
    {"Stade de la Meinau", 26109},
    {"Letzigrund", 26104},
    {"Selhurst Park", 25486},
    {"Stade Océane", 25178},
    {"Stade du Hainaut", 25172},
    {"El Sadar", 23576},
    {"Estadio de la Cerámica", 23008},
    {"Turf Moor", 21944},
    {"Stade des Alpes", 20068},
    {"Stade de la Porte d'Auteuil", 19904},
    {"Stadion Eden", 19370},
    {"Stade du Roudourou", 18378},
    {"Stade du Moustoir", 18110},
    {"Brentford Community Stadium", 17250},
    {"Vallecas", 14708},
    {"Stade de la Licorne", 12097},
    {"Aspmyra", 8270},
    {"Stade de la Source", 7533},
    {"Kingsmeadow", 4850},
    {"Nouste Camp", 4031},
};

namespace {

// Every tier above 12 shares the last row, so LO and HI need exactly 13 entries and levelCapacity
// caps the tier here before it indexes them.
constexpr int MAX_INIT_TIER = 12;
constexpr int MAX_FOREIGN_TIER = 3;
// Capacity bounds by league tier: French clubs and clubs of no nation, then
// the other clubs by tier capped at 3.
constexpr int LO[MAX_INIT_TIER + 1] = {16000, 8000, 4000, 2000, 1000, 500, 300, 250, 200, 150, 150, 150, 150};
constexpr int HI[MAX_INIT_TIER + 1] = {48000, 30000, 20000, 8000, 5000, 2500, 1500, 1000, 800, 500, 450, 400, 350};
constexpr int FLO[MAX_FOREIGN_TIER + 1] = {20000, 10000, 5000, 3000};
constexpr int FHI[MAX_FOREIGN_TIER + 1] = {75000, 35000, 20000, 12000};
constexpr int MIN_PLACES = 150;
constexpr int MAX_PLACES = 100000;

// The capacity of a known stadium whose name holds a listed fragment, 0 none.
int realCapacity(const std::string& stadium) {
    // The first hit wins, so table order matters: "Stadio Olimpico Grande Torino" must be met
    // before "Stadio Olimpico", or that ground would get 70634 places instead of 28177.
    for (const RealStadium& row : REAL_STADIUMS)
        if (stadium.find(row.fragment) != std::string::npos) return row.capacity;
    return 0;
}

// Stands in for a league level when none is known. Some tiers are skipped: a strength of 55 gives
// tier 3, and below 40 gives 8, which is still inside the LO and HI tables.
int tierFromStrength(float strength) {
    if (strength >= 70) return 0;
    if (strength >= 60) return 1;
    if (strength >= 50) return 3;
    if (strength >= 40) return 5;
    return 8;
}

// The range test comes first because the nation indexes NATIONS; a club without a valid nation
// therefore counts as not foreign and gets the French bounds.
bool foreignClub(const Team& team) {
    return team.nation >= 0 && team.nation < NUM_NATIONS && std::strcmp(NATIONS[team.nation].code, "FRA") != 0;
}

// Picks the bounds for the tier, then places the club between them by how far its strength lies
// from the reference. Foreign tiers are capped a second time, as FLO and FHI have only four rows.
int levelCapacity(const Team& team, int tier, float reference) {
    tier = tier < 0 ? tierFromStrength(team.strength) : std::min(tier, MAX_INIT_TIER);
    double lo, hi;
    if (foreignClub(team)) {
        lo = FLO[std::min(tier, MAX_FOREIGN_TIER)];
        hi = FHI[std::min(tier, MAX_FOREIGN_TIER)];
    } else {
        lo = LO[tier];
        hi = HI[tier];
    }
    // Without a reference the difference becomes zero, so the club lands at t = 0.5.
    if (reference <= 0) reference = team.strength;
    // Six points above the reference already reach the upper bound, and six below reach the lower
    // one.
    const double t = std::clamp(((double)team.strength - reference) / 12.0 + 0.5, 0.0, 1.0);
    // The interpolation is geometric, not linear: a French club of tier 0 at t = 0.5 gets 16000 *
    // sqrt(3), or 27712 places, where a linear midpoint would give 32000.
    return (int)(lo * std::pow(hi / lo, t));
}

}  // namespace

// VIP seats are counted on top of the ordinary places, and the sum is made in 64 bits so that
// large stands cannot overflow it.
int64_t stadiumCapacity(const StadiumInfo& info) {
    int64_t total = 0;
    for (const StandInfo& stand : info.stands) total += (int64_t)stand.capacity + stand.vipSeats;
    return total;
}

double statusCostFactor(int status) {
    if (status <= 0) return 1.0;
    return status == 1 ? 0.7 : 0.45;
}

// Everything is derived from the single capacity h, so the order is capacity, price level, stands,
// then facilities. With h = 27712 the main stand gets 9699 places at 37 EUR and 461 VIP seats at
// 125 EUR, the opposite stand 8036 places at 25 EUR.
void initStadium(Team& team, int tier, float reference) {
    const bool side = team.parent >= 0;
    // A side with a parent club skips the name lookup, so it cannot inherit the full capacity of a
    // famous ground whose name it carries.
    int f = side ? 0 : realCapacity(team.stadium);
    if (f <= 0) {
        f = levelCapacity(team, tier, reference);
        // A side gets a third of what its level would give, but at least 150 places.
        if (side) f = std::max(MIN_PLACES, f / 3);
    }
    const int h = std::clamp(f, MIN_PLACES, MAX_PLACES);
    // Base ticket price in EUR; the main stand charges half as much again, truncated, and VIP
    // seats five times as much.
    const int g = h < 1000 ? 3 : h < 3000 ? 5 : h < 8000 ? 8 : h < 20000 ? 15 : 25;
    const bool small = h < 1000;
    // Each set of shares adds up to 100. The division below truncates per stand, so up to three
    // places of h can be lost.
    const int shares[NUM_STANDS] = {small ? 55 : 35, small ? 25 : 29, small ? 10 : 18, small ? 10 : 18};

    StadiumInfo s;
    for (int i = 0; i < NUM_STANDS; ++i) {
        StandInfo& stand = s.stands[i];
        stand.capacity = h * shares[i] / 100;
        stand.vipPrice = (int16_t)(5 * g);
        stand.lastCrowd = 0;
        if (i == 0) {
            stand.vipSeats = h >= 5000 ? h / 60 : 0;
            stand.comfort = h >= 400 ? 2 : 1;
            stand.price = (int16_t)(g + g / 2);
        } else {
            stand.vipSeats = 0;
            stand.comfort = h >= 8000 ? 2 : h >= 2000 ? 1 : 0;
            stand.price = (int16_t)g;
        }
    }
    s.supporters = (int32_t)(h * 0.75);
    s.barLevel = h >= 1000 ? 2 : 1;
    s.shopLevel = h >= 15000 ? 3 : h >= 5000 ? 2 : h >= 2000 ? 1 : 0;
    s.parkingLevel = h >= 10000 ? 2 : h >= 3000 ? 1 : 0;
    s.lightingLevel = h >= 5000 ? 3 : h >= 1500 ? 2 : 1;
    s.turfKind = 0;
    s.bigScreen = h >= 20000 ? 1 : 0;
    s.dressingRoomLevel = h >= 8000 ? 3 : h >= 2000 ? 2 : 1;
    s.museumLevel = 0;
    s.shirtPrice = (int16_t)(h >= 8000 ? 85 : h >= 2000 ? 45 : 30);
    s.turfQuality = (uint8_t)(h >= 20000 ? 92 : h >= 8000 ? 86 : h >= 2000 ? 76 : 66);
    s.reserveGround = h >= 8000 ? 1 : 0;
    s.youthGround = h >= 20000 ? 1 : 0;
    s.trainingComplex = h >= 20000 ? 2 : h >= 8000 ? 1 : 0;
    // The rate triples at 8000 places: 7999 places cost 31, 27712 cost 332. The smallest grounds
    // would truncate to 0, hence the minimum of 1.
    s.rentK = std::max(1, (int)(h * (h >= 8000 ? 0.012 : 0.004)));
    s.clubOwned = 0;
    s.initialised = 1;
    // Replaces the whole block, so fields not set above, such as the naming deal, attendance
    // records and authorised places, fall back to their defaults. Calling this on a block in use
    // wipes them.
    team.stadiumInfo = s;
}

void initStadium(int team, int tier, float reference) {
    initStadium(g_world.teams[team], tier, reference);
}

// Uses the same shares as initStadium, so change both together. 10000 places become 3500, 2900,
// 1800 and 1800; below 1000 the split shifts to the main stand, 900 giving 495, 225, 90 and 90.
// The products are made in 64 bits to avoid overflow.
void stadiumSetCapacity(StadiumInfo& info, int total) {
    const bool small = total < 1000;
    const int64_t t = total;
    info.stands[0].capacity = (int32_t)(t * (small ? 55 : 35) / 100);
    info.stands[1].capacity = (int32_t)(t * (small ? 25 : 29) / 100);
    info.stands[2].capacity = info.stands[3].capacity = (int32_t)(t * (small ? 10 : 18) / 100);
    info.supporters = std::max<int32_t>(info.supporters, (int32_t)(t * 3 / 4));
}

// The returned reference is the block inside g_world.teams itself, so writes through it change the
// club, and it already shows what initStadium has just filled in.
StadiumInfo& ensureStadium(int team) {
    StadiumInfo& info = g_world.teams[team].stadiumInfo;
    // National teams play in the nation's grounds, not in a block of their own.
    if (!info.initialised && g_world.teams[team].kind != 0) {
        const int level = teamLevel(team);
        // A level above 98 is passed on as -1, which makes the strength choose the tier; the
        // reference of -1 puts the club halfway between its bounds.
        initStadium(team, level > 98 ? -1 : level, -1);
    }
    return info;
}

// With 600 EUR carried, an income of 700 books 1 thousand and carries 300. With 200 carried, a
// cost of 1500 books -1 and carries -300, because the division truncates towards zero. The carry
// therefore stays within -999 to 999 and can be negative.
int64_t bookEuros(Career& career, int64_t euros) {
    ManagerState& m = career.manager;
    const int64_t sum = career.spareInt + euros;
    const int64_t thousands = sum / 1000;
    career.spareInt = (int32_t)(sum - thousands * 1000);
    m.cash += thousands;
    // The sign of the sum decides, not that of the flow. Between -999 and 999 there are no
    // thousands, so this branch adds 0; from -1000 down the negated amount raises the costs.
    if (sum >= -999)
        m.seasonIncome += thousands;
    else
        m.stadiumCosts -= thousands;
    return thousands;
}

int turfQualityFor(int team, int month) {
    if (!g_world.validTeam(team)) return 80;
    const Team& t = g_world.teams[team];
    const StadiumInfo& info = t.stadiumInfo;
    // Only the user's club has its stored turf quality used; other clubs get an estimate that
    // ignores it.
    if (g_careerActive && g_career.mode == MODE_CLUB && team == g_career.userTeam && info.initialised)
        return info.turfQuality;
    const int status = std::clamp(t.status, 0, 2);
    static constexpr int SUMMER[3] = {88, 72, 58};
    static constexpr int WINTER[3] = {80, 54, 40};
    int base;
    if (info.initialised && info.turfKind == 2)
        base = 90;
    else
        base = month >= 3 && month <= 7 ? WINTER[status] : SUMMER[status];
    // The name shifts the base by at most ten points either way, so clubs of equal status differ
    // while one club keeps its own shift. The bases run from 40 to 90, which keeps the result
    // within 30 to 100.
    return base + (int)(hashStr(t.name) % 21) - 10;
}

// The tests run from the best word down, so their order matters. The default turf of 85 just
// reaches the top word, and 25 is the lowest value of "usée".
const char* turfStateName(int quality) {
    if (quality > 84) return "excellente";
    if (quality > 64) return "bonne";
    if (quality > 44) return "moyenne";
    if (quality >= 25) return "usée";
    if (quality > 9) return "très abîmée";
    return "champ de patates";
}
