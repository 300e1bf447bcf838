// Stadium works, the stadium's month, the pitch, naming rights, the land and
// the annexes of the user's club.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/money.h"
#include "club/stadium.h"
#include "club/works.h"
#include "tests/career/pyramid_fixture.h"
#include "world/text.h"

namespace {

// Sets up the user's club with a stadium, 100000 k EUR and a supporters' profile, for tests of
// works, pitch, land and annexes. A test sets the stadium's fields through ground(), asks g_career
// for something that is paid at once, then calls stadiumMonth to let the consequences arrive.
// Cash, projects and news are shared through g_career, so later checks in a test build on what
// earlier ones spent or started. Costs follow the club's status, which has to be set before a
// price is asked for.
struct Works : ::testing::Test {
    WorldFixture guard;
    RngGuard rng;
    int user = -1;

    void SetUp() override {
        user = guard.addTeam("FRA");
        Team& t = g_world.teams[user];
        t.name = "Union Test";
        t.strength = 60.0f;
        t.status = 0;
        initStadium(user, 2, -1.0f);
        g_career.userTeam = user;
        g_career.manager.cash = 100000;
        // Months count from August as 0, so the tests start in September.
        g_career.manager.monthsProcessed = 1;
        // The supporters' profile exists, as in a running career: making it
        // would give the stadium its fan base in the middle of a comparison.
        g_career.supportersProfile(user);
    }

    StadiumInfo& ground() { return g_world.teams[user].stadiumInfo; }

    // Starts a project; the refusal text, empty on success.
    std::string start(int kind, int stand, int amount) {
        Project p;
        p.kind = kind;
        p.stand = stand;
        p.amount = amount;
        std::string err;
        // Whatever startProject wrote on success is dropped, so an empty string means started and
        // nothing else.
        return g_career.startProject(p, err) ? std::string() : err;
    }
};

// Counts the news lines that contain the part anywhere, which lets a test require none as well as
// exactly one.
size_t newsWith(const std::string& part) {
    const std::vector<std::string>& news = g_career.season.news;
    return (size_t)std::count_if(news.begin(), news.end(),
                                 [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace

TEST(WorksTables, NamesCostsAndDurations) {
    EXPECT_STREQ(projectName(0), "Agrandissement");
    EXPECT_STREQ(projectName(11), "Sièges (tribune debout)");
    EXPECT_STREQ(projectName(12), "?");
    EXPECT_STREQ(annexName(2), "complexe d'entraînement");
    EXPECT_STREQ(annexName(3), "?");
    struct Case { int kind, amount, months; };
    // An enlargement takes one month plus one per full 1500 places: 1499 gives 1, 1500 gives 2 and
    // 16500 gives 12. Kinds outside the table, 12 and -1, still answer one month.
    const Case cases[] = {{0, 16500, 12}, {0, 1499, 1}, {0, 1500, 2}, {2, 100, 2}, {2, 1000, 6}, {1, 0, 3},
                          {3, 0, 1},      {7, 0, 2},    {10, 0, 4},   {11, 0, 2},  {12, 0, 1},   {-1, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(Career::projectMonths(c.kind, c.amount), c.months) << c.kind << " " << c.amount;

    WorldFixture w;
    const int t = w.addTeam("FRA");
    Team& club = g_world.teams[t];
    StadiumInfo& s = club.stadiumInfo;
    s.stands[1].capacity = 10000;
    s.stands[1].comfort = 1;
    s.barLevel = 2;
    s.shopLevel = 0;
    s.turfKind = 1;
    struct CostCase { int status, kind, stand, amount; int64_t cost; };
    // At status 2 the works are scaled by 0.45 but the fixed part of a stand's cost is not: 300 x
    // 0.45 + 5 = 140. Amounts are rounded to the nearest, 21.6 to 22 and 6.75 to 7. An unknown
    // kind, or stand 4 where the last is 3, costs 0.
    const CostCase costs[] = {
        {0, 0, 1, 1000, 305},    // 1000 x 0.3 + 5
        {2, 0, 1, 1000, 140},    // 1000 x 0.3 x 0.45 + 5
        {0, 1, 1, 0, 2515},      // 10000 x 0.25 + 15
        {0, 2, 0, 100, 265},     // 100 x 2.5 + 15
        {0, 3, 0, 0, 48},        // (3 x 4) x 8 / 2
        {2, 3, 0, 0, 22},        // 48 x 0.45 rounded
        {2, 4, 0, 0, 7},         // (1 x 2) x 15 x 0.45 / 2 rounded
        {0, 7, 0, 0, 400},       // from a hybrid pitch
        {1, 8, 0, 0, 84},
        {0, 10, 0, 0, 180},
        {0, 11, 1, 0, 1208},     // 10000 x 0.12 + 8
        {0, 12, 0, 0, 0},
        {0, 0, 4, 100, 0},
    };
    for (const CostCase& c : costs) {
        club.status = c.status;
        EXPECT_EQ(Career::projectCost(t, c.kind, c.stand, c.amount), c.cost) << c.kind << " " << c.status;
    }
}

TEST_F(Works, EnlargementWithinFortyThousandPlacesAndTheTownHallsPermission) {
    ground().stands[0].capacity = 39000;
    ground().clubOwned = 1;
    EXPECT_EQ(start(0, 0, 1001), "Tribune trop grande (40 000 places maximum).");
    // 39000 + 1000 reaches the limit exactly and is allowed. With fewer than 1500 places it lasts
    // one month.
    EXPECT_EQ(start(0, 0, 1000), "");
    ASSERT_EQ(g_career.manager.projects.size(), 1u);
    EXPECT_EQ(g_career.manager.projects[0].monthsLeft, 1);
    // Another stand may be enlarged at the same time, the same one not.
    EXPECT_EQ(start(0, 1, 500), "");
    EXPECT_EQ(start(0, 1, 500), "Des travaux de ce type sont déjà en cours.");
    // Two shop projects never run together.
    EXPECT_EQ(start(4, 0, 0), "");
    // The stand number makes no difference for a shop, unlike for an enlargement, where it tells
    // two projects apart.
    EXPECT_EQ(start(4, 2, 0), "Des travaux de ce type sont déjà en cours.");

    // A municipal stadium needs the town hall's places.
    ground().clubOwned = 0;
    ground().authorisedPlaces = 0;
    EXPECT_EQ(start(0, 2, 100), "Stade municipal : demandez d'abord l'autorisation d'agrandir à la mairie (onglet Foncier).");
    ground().authorisedPlaces = 300;
    EXPECT_EQ(start(0, 2, 301), "La mairie n'a autorisé que 300 places supplémentaires.");
    // The permission is used up when the works start, not when they end: 300 - 200 leaves 100 for
    // a later project.
    EXPECT_EQ(start(0, 2, 200), "");
    EXPECT_EQ(ground().authorisedPlaces, 100);
}

TEST_F(Works, MunicipalStandWorksCostSixTenthsAndEachStartIsPaidAndAnnounced) {
    ground().stands[1].capacity = 10000;
    ground().stands[1].comfort = 1;
    const int64_t cash = g_career.manager.cash;
    EXPECT_EQ(start(1, 1, 0), "");
    // Six tenths of the full price of 10000 x 0.25 + 15 = 2515. The same 1509 must appear in the
    // cash, the stadium costs and the project.
    EXPECT_EQ(cash - g_career.manager.cash, 1509);
    EXPECT_EQ(g_career.manager.stadiumCosts, 1509);
    EXPECT_EQ(g_career.manager.projects.back().cost, 1509);
    EXPECT_EQ(g_career.manager.projects.back().monthsLeft, 3);
    EXPECT_TRUE(hasNews("Travaux lancés : Couverture de tribune (" + money(1509) + ", 3 mois)."));

    // Refusals in their order, with nothing changed.
    ground().stands[2].comfort = 0;
    ground().stands[3].comfort = 2;
    ground().barLevel = 5;
    struct Case { int kind, stand, amount; const char* err; };
    // Kind, stand and amount are checked before the rest: a zero or negative enlargement of this
    // municipal stadium is called invalid and never reaches the question of permission. Stand 4 is
    // refused even for kind 3, which does not work on a stand.
    const Case cases[] = {
        {12, 0, 0, "Projet de travaux invalide."},
        {-1, 0, 0, "Projet de travaux invalide."},
        {3, 4, 0, "Projet de travaux invalide."},
        {1, -1, 0, "Projet de travaux invalide."},
        {0, 0, 0, "Projet de travaux invalide."},
        {0, 0, -500, "Projet de travaux invalide."},
        {2, 0, 0, "Projet de travaux invalide."},
        {1, 2, 0, "Installez d'abord des sièges dans cette tribune."},
        {1, 3, 0, "Cette tribune est déjà couverte."},
        {11, 3, 0, "Cette tribune a déjà des sièges."},
        {3, 0, 0, "Niveau maximum déjà atteint."},
    };
    // Counted after the successful start above, so its project and news line are not blamed on the
    // refusals.
    const size_t projects = g_career.manager.projects.size(), news = g_career.season.news.size();
    const int64_t before = g_career.manager.cash;
    for (const Case& c : cases) EXPECT_EQ(start(c.kind, c.stand, c.amount), c.err) << c.kind << " " << c.stand;
    g_career.manager.cash = 10;
    // The stadium may have been set up with a big screen, so either refusal is accepted.
    EXPECT_EQ(start(8, 0, 0), ground().bigScreen ? "Niveau maximum déjà atteint." : "Budget insuffisant (" + money(120) + ").");
    EXPECT_EQ(g_career.manager.projects.size(), projects);
    EXPECT_EQ(g_career.season.news.size(), news);
    EXPECT_EQ(g_career.manager.cash, 10);
    EXPECT_EQ(before, cash - 1509);
}

TEST_F(Works, AProjectCompletesInItsMonthWithItsNews) {
    ground().shopLevel = 1;
    ground().clubOwned = 1;
    const int capacity = (int)stadiumCapacity(ground());
    ASSERT_EQ(start(4, 0, 0), "");
    // 1600 places need two months, so the shop finishes first and its news must still give the old
    // capacity.
    ASSERT_EQ(start(0, 3, 1600), "");   // two months
    ASSERT_EQ(start(11, 2, 0), "Cette tribune a déjà des sièges.");
    stadiumMonth(g_career);
    EXPECT_EQ(ground().shopLevel, 2);
    EXPECT_TRUE(hasNews(fmt("Travaux terminés : Boutique (capacité : %d places).", capacity)));
    ASSERT_EQ(g_career.manager.projects.size(), 1u);
    EXPECT_EQ(g_career.manager.projects[0].monthsLeft, 1);
    g_career.manager.monthsProcessed = 2;
    stadiumMonth(g_career);
    EXPECT_TRUE(g_career.manager.projects.empty());
    EXPECT_TRUE(hasNews(fmt("Travaux terminés : Agrandissement (capacité : %d places).", capacity + 1600)));

    // The museum: level 1 then 2, and a twentieth more supporters.
    ground().supporters = 10000;
    ASSERT_EQ(start(10, 0, 0), "");
    // Each call is one month of works whatever monthsProcessed says: it stays at 2 here while the
    // museum's four months run out. The opening lifts 10000 supporters to at least 10000 x 1.05 =
    // 10500.
    for (int m = 0; m < 4; ++m) stadiumMonth(g_career);
    EXPECT_EQ(ground().museumLevel, 1);
    EXPECT_GE(ground().supporters, 10500);
}

TEST_F(Works, TurfRegrowsMonthlyAndIsRepairedOnceAMonth) {
    StadiumInfo& s = ground();
    s.turfKind = 0;
    s.trainingComplex = 0;
    g_career.manager.monthsProcessed = 4;   // December
    // Growth comes before the warning: 24 grows to 25 and stays silent, while 20 grows to 21 and
    // is reported. The news must therefore quote the grown figure, 21 % and not 20 %.
    s.turfQuality = 24;
    stadiumMonth(g_career);
    EXPECT_EQ(ground().turfQuality, 25);
    EXPECT_EQ(newsWith("Pelouse : état"), 0u);
    ground().turfQuality = 20;
    stadiumMonth(g_career);
    EXPECT_EQ(ground().turfQuality, 21);
    EXPECT_TRUE(hasNews("Pelouse : état très abîmée (21 %). Le ballon rebondit n'importe comment : un regarnissage ou "
                        "une nouvelle pelouse s'impose."));
    ground().turfQuality = 5;
    stadiumMonth(g_career);
    EXPECT_TRUE(hasNews("Pelouse : état champ de patates (6 %). Le ballon rebondit n'importe comment : un regarnissage "
                        "ou une nouvelle pelouse s'impose."));
    // Regrowth by kind and season, a training complex adding one.
    struct Case { int kind, month, complex, from, to; };
    // Kind 0 gains 5 in September, and kind 1 gains 3 in December and 6 in April. The synthetic
    // kind 2 loses 1 a month, which a training complex makes up: 50 - 1 + 1 = 50. The result stays
    // within 0 and 100, so 98 + 5 + 1 stops at 100 and a worn-out 0 does not go below.
    const Case cases[] = {{0, 1, 0, 50, 55}, {1, 4, 0, 50, 53}, {1, 8, 0, 50, 56}, {2, 1, 0, 50, 49},
                          {0, 1, 1, 98, 100}, {2, 1, 0, 0, 0},  {2, 5, 1, 50, 50}};
    for (const Case& c : cases) {
        ground().turfKind = (uint8_t)c.kind;
        ground().trainingComplex = (uint8_t)c.complex;
        ground().turfQuality = (uint8_t)c.from;
        // Set in each row to show that the month's end clears it and so allows another repair.
        ground().turfWorkedThisMonth = 1;
        g_career.manager.monthsProcessed = c.month;
        stadiumMonth(g_career);
        EXPECT_EQ(ground().turfQuality, c.to) << c.kind << " " << c.month;
        EXPECT_EQ(ground().turfWorkedThisMonth, 0);
    }

    // Repair: +25, once a month, never on a synthetic pitch.
    ground().turfKind = 0;
    ground().turfQuality = 80;
    std::string err;
    const int64_t cost = g_career.turfRepairCost();
    EXPECT_EQ(cost, (int64_t)stadiumCapacity(ground()) / 2500 + 8);
    const int64_t cash = g_career.manager.cash;
    ASSERT_TRUE(g_career.repairTurf(err)) << err;
    // 80 + 25 would be 105, so the quality stops at 100.
    EXPECT_EQ(ground().turfQuality, 100);
    EXPECT_EQ(cash - g_career.manager.cash, cost);
    EXPECT_TRUE(hasNews("Pelouse regarnie (" + money(cost) + ") : état excellente."));
    ground().turfQuality = 50;
    EXPECT_FALSE(g_career.repairTurf(err));
    EXPECT_EQ(err, "Un regarnissage a déjà été fait ce mois-ci.");
    // Cleared by hand, or the once-a-month refusal would come back and hide the one about a pitch
    // in good state.
    ground().turfWorkedThisMonth = 0;
    ground().turfQuality = 95;
    EXPECT_FALSE(g_career.repairTurf(err));
    EXPECT_EQ(err, "La pelouse est déjà en parfait état.");
    ground().turfKind = 2;
    ground().turfQuality = 40;
    EXPECT_FALSE(g_career.repairTurf(err));
    EXPECT_EQ(err, "Pelouse synthétique : pas de regarnissage possible, il faut la remplacer.");
    EXPECT_EQ(g_career.turfReplaceCost(), 350);
    ASSERT_TRUE(g_career.replaceTurf(err));
    EXPECT_EQ(ground().turfQuality, 100);
    EXPECT_TRUE(hasNews("Nouvelle pelouse posée (" + money(350) + ") : terrain comme neuf."));
    g_career.manager.cash = 0;
    EXPECT_FALSE(g_career.replaceTurf(err));
    EXPECT_EQ(err, "Budget insuffisant (" + money(350) + ").");
    g_world.teams[user].status = 2;
    ground().turfKind = 0;
    // 40.5 comes out as 40: the fraction is dropped here, whereas the project costs above are
    // rounded.
    EXPECT_EQ(g_career.turfReplaceCost(), 40);   // 90 x 0.45
}

TEST_F(Works, NamingLandAndAnnexes) {
    StadiumInfo& s = ground();
    const int64_t c = stadiumCapacity(s);
    // The offer grows with places and with supporters per place: 10000 places and 20000 supporters
    // would give 0.12 x 10000 x (0.3 x 2 + 1) = 1920. The cast keeps the ratio from being cut to a
    // whole number.
    EXPECT_EQ(g_career.namingOffer(), (int64_t)(0.12 * c * (0.3 * s.supporters / (double)c + 1)));
    // Eight times the rent plus half a k EUR per place: a rent of 50 and 10000 places would give
    // 400 + 5000 = 5400.
    EXPECT_EQ(g_career.stadiumBuyPrice(), (int64_t)(8.0 * s.rentK + c * 0.5));

    std::string err;
    EXPECT_TRUE(g_career.requestExtension(err));
    EXPECT_TRUE(hasNews("Demande d'agrandissement du stade déposée à la mairie : réponse dans deux mois."));
    EXPECT_FALSE(g_career.requestExtension(err));
    EXPECT_EQ(err, "Une demande est déjà à l'étude à la mairie.");
    stadiumMonth(g_career);
    EXPECT_EQ(newsWith("La mairie"), 0u);
    stadiumMonth(g_career);
    EXPECT_EQ(newsWith("La mairie"), 1u);
    EXPECT_EQ(ground().extensionRequestMonths, 0);
    // The town hall may answer either way, so both outcomes are accepted. A yes grants about 30 %
    // of the capacity in whole steps of 500, and at least one step: 20000 places give 500 x 12 =
    // 6000, 4000 give 500 x 2 = 1000, and 1000 give 500.
    if (newsWith("La mairie accepte") == 1)
        EXPECT_EQ(ground().authorisedPlaces, std::max<int64_t>(500, 500 * (3 * c / 5000)));
    else
        EXPECT_TRUE(hasNews("La mairie refuse pour l'instant l'agrandissement du stade. Nouvelle demande possible."));

    const int64_t price = g_career.stadiumBuyPrice();
    // One k EUR short is refused, and the exact price is accepted and leaves 0.
    g_career.manager.cash = price - 1;
    EXPECT_FALSE(g_career.buyStadium(err));
    EXPECT_EQ(err, "Budget insuffisant (" + money(price) + ").");
    g_career.manager.cash = price;
    ASSERT_TRUE(g_career.buyStadium(err));
    EXPECT_EQ(g_career.manager.cash, 0);
    EXPECT_EQ(ground().clubOwned, 1);
    // An owner needs no permission, so any places granted by the town hall are cleared with the
    // purchase.
    EXPECT_EQ(ground().authorisedPlaces, 0);
    EXPECT_FALSE(g_career.buyStadium(err));
    EXPECT_EQ(err, "Le club est déjà propriétaire de son stade.");
    EXPECT_FALSE(g_career.requestExtension(err));
    EXPECT_EQ(err, "Propriétaire : pas besoin d'autorisation pour agrandir.");

    // Annexes: an amateur club's first reserve ground costs 54.
    g_world.teams[user].status = 2;
    ground().reserveGround = 0;
    ground().trainingComplex = 1;
    EXPECT_EQ(g_career.annexCost(0), 54);
    EXPECT_EQ(g_career.annexCost(2), 135);   // level 2: 2 x 150 x 0.45
    EXPECT_EQ(g_career.annexCost(3), 0);
    g_career.manager.cash = 100;
    ASSERT_TRUE(g_career.buildAnnex(0, err)) << err;
    // An annex stands as soon as it is paid for, without a project or a month to wait: 100 - 54 =
    // 46.
    EXPECT_EQ(ground().reserveGround, 1);
    EXPECT_EQ(g_career.manager.cash, 46);
    EXPECT_TRUE(hasNews("Construction : stade de l'équipe réserve (niveau 1) pour " + money(54) + "."));
    EXPECT_FALSE(g_career.buildAnnex(0, err));
    EXPECT_EQ(err, "Niveau maximum déjà atteint.");
    EXPECT_FALSE(g_career.buildAnnex(2, err));
    EXPECT_EQ(err, "Budget insuffisant (" + money(135) + ").");
    for (int bad : {3, -1}) {
        EXPECT_FALSE(g_career.buildAnnex(bad, err));
        EXPECT_EQ(err, "Annexe invalide.");
    }
    // None of the four refusals since the building took any money.
    EXPECT_EQ(g_career.manager.cash, 46);
}

TEST_F(Works, YearlyNamingIncomeAndRentPaidWholeOverElevenMonths) {
    // The same eleven months with and without 7 k EUR of naming income and
    // with 5 k EUR of rent: the difference is exactly their euros.
    auto season = [&](int namingK, int rentK) {
        // Everything a month draws on is reset, the random numbers included, so two runs differ
        // only by the income and rent passed in.
        g_rng = Rng(3);
        g_career.manager = ManagerState();
        g_career.spareInt = 0;
        g_world.teams[user].merch = Merch();
        StadiumInfo& s = ground();
        initStadium(user, 6, -1.0f);
        // Written after initStadium, so the run uses these figures whatever the stadium was set up
        // with.
        s.namingIncome = namingK;
        s.rentK = rentK;
        for (int k = 1; k <= 11; ++k) {
            g_career.manager.monthsProcessed = k;
            stadiumMonth(g_career);
        }
        // Cash is in k EUR and spareInt holds the euros left over. Seven k EUR over eleven months
        // is 636.36 euros a month, so comparing the cash alone would miss the part not yet making
        // a whole thousand.
        return 1000 * g_career.manager.cash + g_career.spareInt;
    };
    const int64_t plain = season(0, 0);
    EXPECT_EQ(season(7, 0) - plain, 7000);
    EXPECT_EQ(season(0, 5) - plain, -5000);
    EXPECT_EQ(season(1, 1) - plain, 0);
}

TEST_F(Works, ClubsUnderTheirDivisionsCapacityAreFined) {
    struct Case { int region, tier, places; int64_t fine; };
    // The places are one short of each requirement: 15000 at tier 0, 8000 at tier 1, 5000 at tier
    // 2, 2000 at tier 3 and 500 at tier 5. Exactly 15000 is enough, and tier 9 asks for nothing.
    // In region 13, tier 0 is held to 500 places like tier 5, not to 15000.
    const Case cases[] = {
        {-1, 0, 14999, 50}, {-1, 1, 7999, 50}, {-1, 2, 4999, 15}, {-1, 3, 1999, 3},  {-1, 5, 499, 1},
        {-1, 0, 15000, 0},  {-1, 9, 10, 0},    {13, 0, 600, 0},   {13, 0, 499, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region * 100 + c.tier * 10);
        StadiumInfo& s = ground();
        // VIP seats count as places too, so both are cleared to make c.places the whole capacity.
        for (StandInfo& stand : s.stands) stand.capacity = stand.vipSeats = 0;
        s.stands[0].capacity = c.places;
        const StadiumInfo start = s;
        Pyramid p = makePyramid("FRA", 10, c.region);
        addPool(p, c.tier, 0, {{user}});
        // The same month outside any pyramid and in the division: the fine is the difference.
        auto month = [&](bool placed) {
            g_rng = Rng(5);
            // A month changes the stadium, so it is put back along with the seed; otherwise the
            // second run would differ by more than the fine.
            ground() = start;
            g_career.pyramids = placed ? std::vector<Pyramid>{p} : std::vector<Pyramid>{};
            g_career.spareInt = 0;
            g_career.manager.cash = 1000;
            g_career.manager.stadiumCosts = 0;
            stadiumMonth(g_career);
            return std::make_pair(g_career.manager.cash, g_career.manager.stadiumCosts);
        };
        const auto free = month(false);
        const auto placed = month(true);
        EXPECT_EQ(free.first - placed.first, c.fine);
        // The fine must also be booked as a stadium cost, not just vanish from the cash.
        EXPECT_EQ(placed.second - free.second, c.fine);
    }
}
