// The private life: its start and salary, the monthly step, purchases, gifts,
// dates, engagement, wedding and break-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/life.h"
#include "tests/club/life_fixture.h"

namespace {

// Drives the private life through the global career state, with a reference to that state for
// setting and reading fields directly. A test starts a life as footballer or manager, sets the few
// fields it needs, calls an action or the monthly step, then checks money, happiness, affection
// and the news. Where chance decides, the generator is put in a chosen state right before the
// call, since any draw in between would change the branch. Repeated months set their fields again
// on each pass because the step alters them.
struct Life : ::testing::Test {
    LifeCareer w;
    PlayerLife& life = g_career.life;

    void couple(const char* name, int relationship, int affection) {
        std::strcpy(life.partnerName, name);
        life.relationship = (uint8_t)relationship;
        life.affection = (uint8_t)affection;
    }
};

}  // namespace

// The salary is in thousands of euros and the money in euros. The same start is tried for a
// footballer, for an id nobody holds and for a manager.
TEST_F(Life, StartAndSalaryOfTheFootballerAndTheManager) {
    g_career.lifeStart(true, 5);
    EXPECT_EQ(life.asPlayer, 1);
    EXPECT_EQ(life.playerId, 5);
    EXPECT_EQ(life.salaryK, 14) << "a footballer without wage earns 14 k EUR";
    // Someone without salary starts with 3,000, as checked below; the other 2,800 is 200 for each
    // of the 14 thousand earned.
    EXPECT_EQ(life.personalMoney, 5800);
    EXPECT_EQ(life.happiness, 65);
    EXPECT_EQ(life.partnerWoman, 1);
    // Here -1 means that there is no bet and nobody chosen to bribe; 0 would be a valid index.
    EXPECT_EQ(life.betCompetition, -1);
    EXPECT_EQ(life.bribeTarget, -1);
    int team = -1;
    EXPECT_EQ(g_career.lifePlayer(&team), &w.footballer());
    EXPECT_EQ(team, w.club);

    w.footballer().contractKind = 0;
    w.footballer().wage = 300;
    // The salary is worked out from the contract at the time of the call, so the new wage counts
    // without starting a new life.
    EXPECT_EQ(g_career.lifeSalaryK(), 300);
    g_career.lifeStart(true, 999);   // nobody holds that id
    EXPECT_EQ(g_career.lifePlayer(), nullptr);
    EXPECT_EQ(life.salaryK, 0);
    EXPECT_EQ(life.personalMoney, 3000);

    // A manager earns by his club's league level; a new start forgets the old life.
    life.suspicion = 40;
    std::strcpy(life.partnerName, "Camille");
    g_career.lifeStart(false, -1);
    EXPECT_EQ(life.salaryK, 1500);
    EXPECT_EQ(life.suspicion, 0);
    EXPECT_EQ(life.partnerName[0], 0);
    EXPECT_EQ(g_career.lifePlayer(), nullptr) << "a manager plays no footballer";
    // The salary falls with the league level and stays at 14 from level 7 on, so even 99 has a
    // value.
    for (auto [level, salary] : {std::pair{1, 450}, {2, 140}, {6, 18}, {7, 14}, {99, 14}}) {
        w.setLevel(w.club, level);
        EXPECT_EQ(g_career.lifeSalaryK(), salary) << "level " << level;
    }
}

// The search goes through the first team, then that club's own sides, then the rest of the world.
// The order matters when two squads hold the same id, as with a stale copy left after a move.
TEST_F(Life, TheFootballerIsLookedForInTheUsersClubAndItsSidesFirst) {
    // Sides of the user's club and of another club, added after the rival so
    // that a plain walk of the world would meet the rival first.
    const int youth = w.addTeam("FRA");
    g_world.teams[youth].parent = w.club;
    g_world.teams[youth].category = CAT_U19;
    const int reserve = w.addTeam("FRA");
    g_world.teams[reserve].parent = w.club;
    g_world.teams[reserve].reserveRank = 1;
    const int otherYouth = w.addTeam("FRA");
    g_world.teams[otherYouth].parent = w.other;
    // Kept as a copy and taken out of the club, so that each case decides alone which squads hold
    // him.
    const Player footballer = w.footballer();
    g_world.teams[w.club].squad.erase(g_world.teams[w.club].squad.begin());

    struct Case {
        const char* where;
        std::vector<int> holders;   // the squads holding a player of the footballer's id, in order of adding
        int found;                  // the team expected, -1 nobody
    };
    const Case cases[] = {
        {"first team", {w.club}, w.club},
        {"U19 side", {youth}, youth},
        {"reserve", {reserve}, reserve},
        {"another club's side after a move", {otherYouth}, otherYouth},
        {"another club", {w.rival}, w.rival},
        {"the own side before a stale copy elsewhere", {w.rival, youth}, youth},
        {"the first team before its side", {reserve, w.club}, w.club},
        {"nowhere", {}, -1},
    };
    g_career.lifeStart(true, footballer.id);
    for (const Case& c : cases) {
        for (int t : {w.club, w.rival, youth, reserve, otherYouth}) {
            std::vector<Player>& squad = g_world.teams[t].squad;
            // Clears the id from all five squads, or holders from the previous case would still be
            // found.
            std::erase_if(squad, [&](const Player& p) { return p.id == footballer.id; });
        }
        for (int t : c.holders) g_world.teams[t].squad.push_back(footballer);
        // Starts at -2, which is neither a team nor the usual -1, so that a write to it on failure
        // would be noticed.
        int team = -2;
        const Player* p = g_career.lifePlayer(&team);
        if (c.found < 0) {
            EXPECT_EQ(p, nullptr) << c.where;
            EXPECT_EQ(team, -2) << c.where << ": the team is left alone";
            continue;
        }
        ASSERT_NE(p, nullptr) << c.where;
        EXPECT_EQ(team, c.found) << c.where;
        // Compares addresses: the caller must get the player in the squad itself, not a copy, and
        // he is the last one because he was just added.
        EXPECT_EQ(p, &g_world.teams[c.found].squad.back()) << c.where;
    }

    // A squad not yet generated is not searched, even in the user's club.
    g_world.teams[youth].squad.push_back(footballer);
    // After the last case nobody else holds the id, so the footballer in this squad could be found
    // nowhere else.
    g_world.teams[youth].squadReady = false;
    EXPECT_EQ(g_career.lifePlayer(), nullptr);
}

// 1,500,000 divided by 11 is 136,363.6, so equal rounded parts would lose some euros. Each month
// pays the rounded-down total due so far less what earlier months paid: 136,363 first, then
// 272,727 - 136,363 = 136,364.
TEST_F(Life, TheYearlySalaryIsPaidInElevenPartsThatSumToIt) {
    g_career.lifeStart(false, -1);
    const int64_t monthlyCosts = 450 + 650 + 60;   // living, studio, public transport
    int64_t paid = 0;
    for (int month = 1; month <= 11; ++month) {
        g_career.manager.monthsProcessed = month;
        const int64_t before = life.personalMoney;
        g_career.lifeMonth();
        // The month changes the money by pay less costs, so adding the costs back leaves the pay
        // alone.
        const int64_t pay = life.personalMoney - before + monthlyCosts;
        if (month == 1) {
            EXPECT_EQ(pay, 136363);
        } else if (month == 2) {
            EXPECT_EQ(pay, 136364);
        }
        paid += pay;
    }
    EXPECT_EQ(paid, 1500000);

    // A couple costs 350 more a month, a marriage 600 more again; a villa and a supercar their own.
    struct Case { int relationship, house, car; int64_t costs; };
    // The villa and the supercar replace the 650 for the studio and the 60 for transport, leaving
    // 450 + 5,000 + 2,600 = 8,050.
    for (const Case& c : {Case{1, 0, 0, 1160 + 350}, Case{3, 0, 0, 1160 + 950}, Case{0, 4, 4, 450 + 5000 + 2600}}) {
        life.relationship = (uint8_t)c.relationship;
        // Full affection keeps the partner from leaving during the month, which is not what this
        // loop measures.
        life.affection = 100;
        life.house = (uint8_t)c.house;
        life.car = (uint8_t)c.car;
        // Back to the first month, whose pay is 136,363; a later month could pay one euro more.
        g_career.manager.monthsProcessed = 1;
        const int64_t before = life.personalMoney;
        g_career.lifeMonth();
        EXPECT_EQ(before + 136363 - c.costs, life.personalMoney);
    }
}

TEST_F(Life, HomesAndCarsAreBoughtWithTheOldOneSoldBack) {
    g_career.lifeStart(true, 5);
    life.house = 2;
    life.personalMoney = 500000;
    std::string err;
    ASSERT_TRUE(g_career.lifeBuy(0, 3, err)) << err;
    // The garden house costs 750,000 and the old home brings back 272,000, which is 85 % of
    // 320,000, so 478,000 is due.
    EXPECT_EQ(life.personalMoney, 500000 - 478000);
    EXPECT_EQ(life.house, 3);
    EXPECT_EQ(life.happiness, 71);
    EXPECT_TRUE(w.hasNews("Vie privée : nouvel achat, maison avec jardin."));

    // Back to the studio: the garden house sells for 85 %, no joy in it.
    ASSERT_TRUE(g_career.lifeBuy(0, 0, err)) << err;
    // The 22,000 left over plus 85 % of 750,000; the studio itself costs nothing, so moving back
    // pays out the full resale.
    EXPECT_EQ(life.personalMoney, 22000 + 637500);
    EXPECT_EQ(life.happiness, 71);

    // A car sells back for 55 %.
    life.car = 2;
    ASSERT_TRUE(g_career.lifeBuy(1, 3, err)) << err;
    // The coupé costs 120,000 and the old car returns 20,900, or 55 % of 38,000, so 99,100 is
    // paid.
    EXPECT_EQ(life.personalMoney, 659500 - (120000 - 20900));
    EXPECT_TRUE(w.hasNews("Vie privée : nouvel achat, coupé sport."));

    // Refusals leave everything as it was.
    const PlayerLife before = life;
    const size_t news = g_career.season.news.size();
    struct Case { int isCar, index; const char* err; };
    life.personalMoney = 100;
    // An index out of range gets the same answer as the home or car already owned, so neither case
    // reaches the price.
    for (const Case& c : {Case{1, 3, "Déjà votre situation actuelle."}, Case{0, 5, "Déjà votre situation actuelle."},
                          Case{1, -1, "Déjà votre situation actuelle."},
                          Case{0, 1, "Pas assez d'argent : il manque 120 k EUR."},
                          Case{1, 4, "Pas assez d'argent : il manque 354 k EUR."}}) {
        err.clear();
        EXPECT_FALSE(g_career.lifeBuy(c.isCar, c.index, err));
        EXPECT_EQ(err, c.err);
    }
    // The loop lowered the money itself, so it is put back before the byte comparison; after that,
    // any difference comes from a refused purchase.
    life.personalMoney = before.personalMoney;
    EXPECT_EQ(std::memcmp(&life, &before, sizeof life), 0);
    EXPECT_EQ(g_career.season.news.size(), news);

    // Names outside the range fall back to the nearest end of the list, the first for -3 and the
    // last for 9.
    EXPECT_STREQ(lifeHouseName(-3), "studio en location");
    EXPECT_STREQ(lifeCarName(9), "supercar");
    EXPECT_EQ(lifeHousePrice(4), 2800000);
    EXPECT_EQ(lifeCarPrice(1), 9000);
}

TEST_F(Life, GiftsDatesProposalAndWedding) {
    g_career.lifeStart(true, 5);
    std::string err;
    EXPECT_FALSE(g_career.lifeGift(0, err));
    EXPECT_EQ(err, "Vous êtes célibataire.");
    // Still single at this point, so the message shows that the gift's index is checked before the
    // relationship.
    for (int gift : {-1, 4}) {
        EXPECT_FALSE(g_career.lifeGift(gift, err));
        EXPECT_EQ(err, "Cadeau invalide.");
    }

    // A failed evening out still costs 150 and gives a little joy.
    life.happiness = 40;
    // The chance of a meeting is 0.18 plus happiness over 400, which is 0.28 at 40. A draw at or
    // above it means no meeting.
    rngWhoseNextDraw([](float u) { return u >= 0.18 + 40 / 400.0; });
    EXPECT_FALSE(g_career.lifeDate(err));
    EXPECT_EQ(err, "Soirée sympa, mais pas de rencontre cette fois.");
    EXPECT_EQ(life.personalMoney, 5650);
    EXPECT_EQ(life.happiness, 41);
    EXPECT_EQ(life.relationship, 0);

    life.personalMoney = 149;
    EXPECT_FALSE(g_career.lifeDate(err));
    EXPECT_EQ(err, "Pas assez d'argent pour sortir.");
    EXPECT_EQ(life.personalMoney, 149);

    // A meeting: a partner from the women's or the men's names.
    life.personalMoney = 100000;
    for (int woman : {1, 0}) {
        life.partnerWoman = (uint8_t)woman;
        life.relationship = 0;
        life.partnerName[0] = 0;
        // The failed evening raised happiness to 41, so the chance is now 0.2825.
        rngWhoseNextDraw([](float u) { return u < 0.18 + 41 / 400.0; });
        ASSERT_TRUE(g_career.lifeDate(err)) << err;
        EXPECT_EQ(life.relationship, 1);
        EXPECT_EQ(life.affection, 45);
        ASSERT_NE(life.partnerName[0], 0);
        EXPECT_TRUE(w.hasNews(std::string("Vie privée : coup de foudre ! Vous êtes désormais en couple avec ") +
                              life.partnerName + "."));
        // Put back for the next pass, whose draw is chosen for a happiness of exactly 41.
        life.happiness = 41;
    }
    EXPECT_FALSE(g_career.lifeDate(err));
    EXPECT_EQ(err, "Vous êtes déjà en couple.");

    std::strcpy(life.partnerName, "Camille");
    // Affection goes from 45 to 71 and happiness from 41 to 43.
    ASSERT_TRUE(g_career.lifeGift(3, err)) << err;
    EXPECT_EQ(life.affection, 71);
    EXPECT_EQ(life.happiness, 43);
    EXPECT_TRUE(w.hasNews("Vie privée : vous offrez un week-end en amoureux à Camille."));
    life.personalMoney = 59;
    EXPECT_FALSE(g_career.lifeGift(0, err));
    EXPECT_EQ(err, "Pas assez d'argent.");

    // A refused proposal still costs the ring; affection 59 never says yes.
    EXPECT_FALSE(g_career.lifeWedding(err));
    EXPECT_EQ(err, "Il faut d'abord être fiancé(e)s.");
    life.personalMoney = 2499;
    EXPECT_FALSE(g_career.lifePropose(err));
    EXPECT_EQ(err, "Il faut une bague (2 500 EUR).");
    life.personalMoney = 3000;
    life.affection = 59;
    // Almost the luckiest draw there is, so the refusal can only come from the affection of 59.
    rngWhoseNextDraw([](float u) { return u < 0.01; });
    EXPECT_FALSE(g_career.lifePropose(err));
    EXPECT_EQ(err, "Camille préfère attendre encore un peu...");
    // The ring's 2,500 are gone, and the refusal takes 10 points of affection as well.
    EXPECT_EQ(life.personalMoney, 500);
    EXPECT_EQ(life.affection, 49);
    EXPECT_EQ(life.relationship, 1);

    life.affection = 95;
    life.personalMoney = 2500;
    // At an affection of 95 the chance is 0.633 + 0.3, about 0.93, so this draw lies on the
    // accepting side.
    rngWhoseNextDraw([](float u) { return u < 95 / 150.0 + 0.3; });
    ASSERT_TRUE(g_career.lifePropose(err)) << err;
    EXPECT_EQ(life.relationship, 2);
    EXPECT_EQ(life.affection, 100);
    EXPECT_EQ(life.personalMoney, 0);
    EXPECT_TRUE(w.hasNews("Vie privée : Camille a dit oui ! Vous voilà fiancé(e)s."));
    EXPECT_FALSE(g_career.lifePropose(err));
    EXPECT_EQ(err, "Il faut d'abord être en couple.");

    // The wedding costs 20 times the salary in k EUR plus 12,000.
    life.personalMoney = 12279;
    EXPECT_FALSE(g_career.lifeWedding(err));
    EXPECT_EQ(err, "Le mariage coûte 12 k EUR.");
    life.personalMoney = 12280;
    life.happiness = 90;
    ASSERT_TRUE(g_career.lifeWedding(err)) << err;
    EXPECT_EQ(life.relationship, 3);
    EXPECT_EQ(life.personalMoney, 0);
    EXPECT_EQ(life.happiness, 100);
    EXPECT_TRUE(w.hasNews("Vie privée : mariage avec Camille ! Vos coéquipiers ont fait la fête toute la nuit."));
}

// Married couples split what they own but not a debt, and an engaged or unmarried couple splits
// nothing. Happiness drops by 15 each time.
TEST_F(Life, ABreakUpHalvesOnlyAMarriedCouplesPositiveSavings) {
    g_career.lifeStart(true, 5);
    std::string err;
    EXPECT_FALSE(g_career.lifeBreakUp(err));
    EXPECT_EQ(err, "Vous êtes déjà célibataire.");
    struct Case { int relationship; int64_t money, after; int happiness, happinessAfter; };
    // From 10,001 the partner takes 5,000, half rounded down, and the odd euro stays, hence 5,001.
    for (const Case& c : {Case{3, -10000, -10000, 40, 25}, Case{3, 10001, 5001, 20, 5}, Case{2, 10001, 10001, 21, 6},
                          Case{1, 8000, 8000, 100, 85}}) {
        couple("Camille", c.relationship, 80);
        life.personalMoney = c.money;
        life.happiness = (uint8_t)c.happiness;
        ASSERT_TRUE(g_career.lifeBreakUp(err)) << err;
        EXPECT_EQ(life.personalMoney, c.after);
        EXPECT_EQ(life.happiness, c.happinessAfter);
        EXPECT_EQ(life.relationship, 0);
        EXPECT_EQ(life.affection, 0);
        EXPECT_EQ(life.partnerName[0], 0);
    }
    EXPECT_TRUE(w.hasNews("Vie privée : séparation avec Camille."));
}

TEST_F(Life, AffectionFadesAndAPartnerBelowTwelveMayLeave) {
    g_career.lifeStart(true, 5);
    couple("Camille", 1, 13);
    // Affection falls by 4 a month, so 13 becomes 9 and drops under twelve within this very month.
    // The draw is therefore set to the side on which the partner stays, from 0.35 up.
    rngWhoseNextDraw([](float u) { return u >= 0.35; });
    g_career.lifeMonth();
    EXPECT_EQ(life.affection, 9) << "when the partner stays";

    int left = 0;
    const int months = 2000;
    for (int seed = 1; seed <= months; ++seed) {
        // A new seed for each month makes 2,000 separate trials, and as the seeds are fixed the
        // count is the same on every run.
        g_rng = Rng((uint64_t)seed * 7919);
        g_career.season.news.clear();
        couple("Camille", 1, 9);
        life.happiness = 60;
        g_career.lifeMonth();
        if (life.relationship == 0) {
            ++left;
            EXPECT_EQ(life.partnerName[0], 0);
            EXPECT_EQ(life.affection, 0);
            EXPECT_TRUE(w.hasNews("Vie privée : Camille vous quitte... Trop de football, pas assez d'attention."));
        } else {
            EXPECT_EQ(life.affection, 5);
        }
    }
    // With 2,000 trials the standard deviation is about 0.011, so 0.04 leaves nearly four of them
    // while still catching a clearly different chance.
    EXPECT_NEAR((double)left / months, 0.35, 0.04);
}

// The month pulls happiness towards a target kept between 10 and 98, then adds a draw from -3 to
// 3. Starting at the target leaves only the draw, so the lowest and highest results reveal where
// the target was clamped.
TEST_F(Life, HappinessFollowsATargetWithinTenToNinetyEight) {
    g_career.lifeStart(true, 5);
    g_career.opts[OPT_NO_BRIBES] = 1;   // the suspicion below weighs on the target only
    // Everything at its best: the target would be 100 unclamped.
    for (int i = 0; i < 4; ++i) w.fixture(w.club, w.rival, 2, 0);
    couple("Camille", 3, 100);
    life.house = 4;
    life.car = 4;
    // The villa, the supercar and the marriage cost 9,000 a month together, so 200 months use less
    // than 2 million and the account stays rich throughout.
    life.personalMoney = 10000000;
    w.footballer().apps = 3;
    int lowest = 100;
    for (int seed = 1; seed <= 200; ++seed) {
        g_rng = Rng((uint64_t)seed);
        life.happiness = 98;
        // Affection fades each month, so it is restored to keep every pass at its best.
        life.affection = 100;
        g_career.lifeMonth();
        EXPECT_GE(life.happiness, 95);
        lowest = std::min<int>(lowest, life.happiness);
        EXPECT_EQ(w.footballer().morale, life.happiness) << "the footballer's morale is his happiness";
    }
    EXPECT_EQ(lowest, 95) << "a target of 98 and a draw of 0";

    // Everything at its worst: the target would be -14 unclamped.
    g_career.season.competitions[0].matches.clear();
    for (int i = 0; i < 4; ++i) w.fixture(w.rival, w.club, 2, 0);
    couple("", 0, 0);
    life.house = life.car = 0;
    life.suspicion = 51;
    w.footballer().apps = 2;
    int highest = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        g_rng = Rng((uint64_t)seed);
        // Starting from the lower bound of the target, the draw gives 7 to 13.
        life.happiness = 10;
        life.personalMoney = -10000;
        // Set again on each pass so that every month counts down from 2 to 1 and must leave the
        // footballer suspended for at least 3.
        life.suspensionMonths = 2;
        g_career.lifeMonth();
        EXPECT_GE(life.happiness, 7);
        EXPECT_LE(life.happiness, 13);
        highest = std::max<int>(highest, life.happiness);
        EXPECT_EQ(life.suspensionMonths, 1);
        EXPECT_GE(w.footballer().suspension, 3);
    }
    EXPECT_EQ(highest, 13);

    // From a loaded 0 or a low 5 it never ends below 5.
    for (int seed = 1; seed <= 50; ++seed) {
        g_rng = Rng((uint64_t)seed);
        // Odd seeds start from 0 and even ones from 5. The floor of 5 applies to the final value
        // and is separate from the target's lower bound of 10, so a low mood recovers by degrees.
        life.happiness = (uint8_t)(seed % 2 ? 0 : 5);
        life.personalMoney = -10000;
        g_career.lifeMonth();
        EXPECT_GE(life.happiness, 5);
        EXPECT_LE(life.happiness, 11);
    }
    // The test never clears the news, so this also covers the earlier months played at -10,000;
    // the banker only speaks up for a deeper overdraft.
    EXPECT_FALSE(w.hasNews("Vie privée : votre banquier s'inquiète, votre compte est très à découvert."));
    life.personalMoney = -30000;
    g_career.lifeMonth();
    EXPECT_TRUE(w.hasNews("Vie privée : votre banquier s'inquiète, votre compte est très à découvert."));
}

// Competitions are counted whole until 60 fixtures are passed: 50 and then 20 make 70, and the
// third is left out. Were its 50 wins included, the target would no longer be 38.
TEST_F(Life, ResultsCountUpToTheCompetitionOfTheSixtiethFixture) {
    g_career.lifeStart(false, -1);
    g_career.opts[OPT_NO_BRIBES] = 1;
    // 50 defeats, then 20 wins in the competition that passes 60, then 50 wins
    // not counted: 60 points in 70 fixtures, a target of 42 - 4 = 38.
    auto played = [&](int comp, int count, bool won) {
        while ((int)g_career.season.competitions.size() <= comp) g_career.season.competitions.emplace_back();
        for (int i = 0; i < count; ++i) {
            // The user's club is at home each time and either wins 2-1 or loses 0-1.
            MatchRes m{w.club, w.rival, (int16_t)(won ? 2 : 0), 1};
            m.played = 1;
            g_career.season.competitions[comp].matches.push_back(m);
        }
    };
    played(0, 50, false);
    played(1, 20, true);
    played(2, 50, true);
    Player& mate = g_world.teams[w.club].squad[1];
    for (int seed = 1; seed <= 20; ++seed) {
        g_rng = Rng((uint64_t)seed);
        // A second generator with the same seed foretells the month's draw, which holds only as
        // long as that draw is the first one the month makes.
        Rng probe((uint64_t)seed);
        const int r = (int)probe.below(7);
        life.happiness = 38;   // at the target: only the draw moves it
        mate.morale = 50;
        g_career.lifeMonth();
        EXPECT_EQ(life.happiness, 38 + r - 3);
        // Integer division cuts towards zero: a happiness of 35 gives -25 / 12 = -2 and a morale
        // of 48, while 41 gives -19 / 12 = -1 and 49.
        EXPECT_EQ(mate.morale, 50 + (life.happiness - 60) / 12) << "the manager's mood reaches the squad";
    }
}

// Sets up what a full month would change (a fading partner, a salary due, a low mood) to show that
// the option skips it, while suspicion still falls and the bet is still settled.
TEST_F(Life, WithoutTheManagersLifeOnlySuspicionAndBetsRun) {
    g_career.lifeStart(false, -1);
    g_career.opts[OPT_NO_MANAGER_LIFE] = 1;
    const int m = w.fixture(w.rival, w.other);
    std::string err;
    ASSERT_TRUE(g_career.lifeBet(0, m, 0, 1000, err)) << err;
    // The result is entered after the bet, since the fixture has to be unplayed when the stake is
    // laid. A 2-1 home win makes outcome 0 the winning one.
    g_career.season.competitions[0].matches[m] = MatchRes{w.rival, w.other, 2, 1};
    g_career.season.competitions[0].matches[m].played = 1;
    life.suspicion = 4;
    life.happiness = 20;
    couple("Camille", 1, 10);
    g_career.manager.monthsProcessed = 1;
    // Read after the stake was paid, so the difference later is the whole payout, stake included.
    const int64_t money = life.personalMoney;
    // A suspicion of 4 carries a chance of 4 in 300, about 0.013; the draw is kept out of it so
    // that only the monthly fall shows.
    rngWhoseNextDraw([](float u) { return u >= 4 / 300.0; });
    g_career.lifeMonth();
    EXPECT_EQ(life.suspicion, 0);
    EXPECT_EQ(life.betsWon, 1);
    EXPECT_GT(life.personalMoney, money) << "the winnings, no salary and no costs";
    EXPECT_EQ(life.personalMoney - money, (int64_t)(1000.0 * life.odds));
    // An affection of 10 would fade in a full month and might end the couple, so finding it
    // unchanged shows that this part did not run.
    EXPECT_EQ(life.affection, 10);
    EXPECT_EQ(life.relationship, 1);
    EXPECT_EQ(life.happiness, 23) << "only the won bet's joy";
    EXPECT_EQ(g_world.teams[w.club].squad[1].morale, 50);

    // The footballer's life is not the manager's: it runs whole.
    g_career.lifeStart(true, 5);
    g_career.lifeMonth();
    EXPECT_NE(life.personalMoney, 5800);

    // Outside a club career nothing runs.
    g_career.mode = MODE_NATIONAL;
    const PlayerLife before = life;
    g_career.lifeMonth();
    // A byte comparison of the whole state, so a change to any field would be caught, not only to
    // the money.
    EXPECT_EQ(std::memcmp(&life, &before, sizeof life), 0);
}
