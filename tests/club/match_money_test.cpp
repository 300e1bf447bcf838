// What a match of the user's club brings: the prizes of the cups and the
// European competitions, the away share of a French-cup gate, the exploit's
// reputation, the once-only booking of a fixture, and the Champions League's
// market pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/stadium.h"
#include "tests/club/season_fixture.h"
#include "world/economy.h"

namespace {

// Each test builds a competition by hand, adds played matches to it and passes them to
// mgrAfterMatch, then reads the money, news or reputation that changed. Nothing is simulated, so
// every amount follows from the stage names, the scores and the settings made in the test.
struct MatchMoney : ClubSeason {
    void SetUp() override {
        league("FRA", 0, 18, 5, 5);
        g_career.mgrInit();
    }
    // A competition of those stages (knock-out stages, or a league phase for "Phase de ligue").
    int comp(int kind, int format, const std::vector<std::string>& stages, const char* shortName = "Coupe") {
        Competition c;
        c.name = shortName;
        c.shortName = shortName;
        c.kind = kind;
        c.format = format;
        for (const std::string& name : stages) {
            Stage s;
            s.name = name;
            // Only the exact name "Phase de ligue" gives a league phase; "Phase de groupes" and
            // "Championnat" also become knock-out stages here.
            s.type = name == "Phase de ligue" ? STAGE_LEAGUE_PHASE : STAGE_KNOCKOUT;
            c.stages.push_back(s);
        }
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
    // A played match of the stage, in a round of its own.
    int match(int c, int stage, int home, int away, int homeGoals, int awayGoals, bool neutral = true, int homePens = -1,
              int awayPens = -1) {
        Competition& comp = g_career.season.competitions[c];
        MatchRes r;
        r.home = home, r.away = away;
        r.homeGoals = (int16_t)homeGoals, r.awayGoals = (int16_t)awayGoals;
        r.homePens = (int16_t)homePens, r.awayPens = (int16_t)awayPens;
        r.played = 1;
        r.neutral = neutral;
        comp.matches.push_back(r);
        Round round;
        // A round stores positions in comp.matches, so the match has to be pushed before its index
        // is taken.
        round.matches.push_back((int32_t)comp.matches.size() - 1);
        comp.stages[stage].rounds.push_back(round);
        return (int)comp.matches.size() - 1;
    }
    // The cash the user's match brings (in k EUR).
    int64_t paid(int c, int stage, int homeGoals, int awayGoals, int homePens = -1, int awayPens = -1) {
        const int64_t before = m().cash;
        g_career.mgrAfterMatch(c, match(c, stage, user, clubs[0], homeGoals, awayGoals, true, homePens, awayPens));
        return m().cash - before;
    }
    // The money in EUR: cash counts whole thousands and spareInt holds the rest. Gate shares are
    // not round thousands, so comparing cash alone would miss part of them.
    int64_t wealth() const { return 1000 * g_career.manager.cash + g_career.spareInt; }
};

TEST_F(MatchMoney, AFrenchCupRunFromTheSeventhRoundToAWonFinal) {
    const std::vector<std::string> rounds = {"7e tour", "8e tour", "32es de finale", "16es de finale",
                                             "8es de finale", "Quarts de finale", "Demi-finales", "Finale"};
    g_career.cdfComp = comp(2, FMT_CUP, rounds, "CdF");
    const int64_t prizes[] = {6, 12, 25, 40, 25, 25, 85, 170 + 850};
    // The stages run in order, each with its first match. Starting further on changes the sum, as
    // the direct entry at the end of this test shows.
    for (int s = 0; s < 8; ++s) EXPECT_EQ(paid(g_career.cdfComp, s, 2, 1), prizes[s]) << rounds[s];
    EXPECT_TRUE(hasLine(news(), "Prime CdF (7e tour) : 6 k EUR."));
    EXPECT_TRUE(hasLine(news(), "Prime victoire en Coupe de France : 1 M EUR."));
    // A second match in the same stage (a replay) is not a first match.
    EXPECT_EQ(paid(g_career.cdfComp, 7, 0, 1), 450);

    const int direct = comp(2, FMT_CUP, rounds, "CdF");
    g_career.cdfComp = direct;
    // The first match of this cup is already in the third stage. The 43 equals that round's 25
    // plus the 6 and 12 of the two rounds before it.
    EXPECT_EQ(paid(direct, 2, 1, 0), 43);
}

TEST_F(MatchMoney, CupRoundsAndEuropeanMatchesPayByTheirStage) {
    struct Case {
        int kind, format;
        const char* stage;
        int homeGoals, awayGoals, homePens, awayPens;
        bool regional;
        int64_t prize;
    };
    // A sum such as 18620 + 2100 joins the amount for the first match of the phase and the one for
    // the result; a defeat leaves only the first, as with 4310. In a final level after play the
    // shoot-out decides: 4-3 brings 18500 + 6500, while 3-4 brings the loser's 7000.
    const Case cases[] = {
        {2, FMT_CUP, "6e tour", 1, 0, -1, -1, true, 2},
        {2, FMT_CUP, "3e tour", 0, 1, -1, -1, true, 1},
        {2, FMT_CUP, "Tour préliminaire", 1, 0, -1, -1, true, 0},
        {11, FMT_CUP, "1er tour", 0, 1, -1, -1, false, 228},
        {3, FMT_LEAGUE_PHASE, "Phase de ligue", 2, 0, -1, -1, false, 18620 + 2100},
        {3, FMT_LEAGUE_PHASE, "Phase de ligue", 1, 1, -1, -1, false, 18620 + 700},
        {8, FMT_LEAGUE_PHASE, "Phase de ligue", 0, 1, -1, -1, false, 4310},
        {3, FMT_LEAGUE_PHASE, "2e tour de qualification", 1, 0, -1, -1, false, 400},
        {9, FMT_LEAGUE_PHASE, "Barrages", 1, 0, -1, -1, false, 200},
        {3, FMT_LEAGUE_PHASE, "Finale", 1, 1, 4, 3, false, 18500 + 6500},   // won on penalties
        {8, FMT_LEAGUE_PHASE, "Finale", 1, 1, 3, 4, false, 7000},
        {3, FMT_CHAMPIONS_2003, "Phase de groupes", 0, 2, -1, -1, false, 1625 + 325},
        {3, FMT_CHAMPIONS_2003, "Finale", 0, 1, -1, -1, false, 3900},
        {8, FMT_CUP_2003, "1er tour", 1, 1, -1, -1, false, 4310 + 150},
        {7, FMT_SUPER_CUP, "Finale", 1, 0, -1, -1, false, 5000},
        {14, FMT_CUP_2003, "3e tour", 0, 0, -1, -1, false, 150},
        {12, FMT_TOURNAMENT, "Finale", 3, 0, -1, -1, false, 0},
        {21, FMT_TOURNAMENT, "Finale", 3, 0, -1, -1, false, 15000 / 60},
        {1, FMT_LEAGUE, "Championnat", 3, 0, -1, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " kind " + std::to_string(c.kind));
        // A new competition per case makes its match the first of its stage, so the entry amounts
        // are due again.
        const int index = comp(c.kind, c.format, {c.stage});
        g_career.cdfRegionalComps = c.regional ? std::vector<int32_t>{index} : std::vector<int32_t>{};
        EXPECT_EQ(paid(index, 0, c.homeGoals, c.awayGoals, c.homePens, c.awayPens), c.prize);
    }
}

TEST_F(MatchMoney, ALeaguePhaseWinOnPenaltiesIsAWinButNotInPlay) {
    const int c = comp(3, FMT_LEAGUE_PHASE, {"Phase de ligue"});
    // The order of these four matches matters: only the first carries the 18620. The 2-2 won 5-4
    // on penalties then brings neither the 2100 of a win nor the 700 of a draw.
    EXPECT_EQ(paid(c, 0, 1, 0), 18620 + 2100);
    EXPECT_EQ(paid(c, 0, 1, 0), 2100);
    EXPECT_EQ(paid(c, 0, 2, 2, 5, 4), 0);
    EXPECT_EQ(paid(c, 0, 2, 2), 700);
}

TEST_F(MatchMoney, ANationalSuperCupAbroadPaysByTheBudget) {
    // With a budget of 600 the defeat brings 10 and the win 20, a sixtieth and a thirtieth of it.
    m().budget = 600;
    const int c = comp(6, FMT_SUPER_CUP, {"Finale"}, "Supercopa");
    EXPECT_EQ(paid(c, 0, 0, 1), 10);
    EXPECT_EQ(paid(c, 0, 1, 0), 20);
    // The same competition is switched over after two matches, so the context is read when a match
    // is paid and not when the competition is made.
    g_career.season.competitions[c].contextId = 0;   // the French pyramid
    EXPECT_EQ(paid(c, 0, 1, 0), 500);
    EXPECT_EQ(paid(c, 0, 0, 1), 250);
}

TEST_F(MatchMoney, AFixtureIsPaidOnce) {
    const int c = comp(1, FMT_LEAGUE, {"Championnat"});
    // Played at home and not on neutral ground, so the first call also settles a gate. The second
    // must leave the home-match count, the money to the euro and the number of news lines as they
    // are.
    const int first = match(c, 0, user, clubs[0], 2, 0, false);
    g_career.mgrAfterMatch(c, first);
    EXPECT_EQ(club().stadiumInfo.seasonHomeMatches, 1);
    const int64_t money = wealth();
    const size_t lines = news().size();
    g_career.mgrAfterMatch(c, first);
    EXPECT_EQ(club().stadiumInfo.seasonHomeMatches, 1);
    EXPECT_EQ(wealth(), money);
    EXPECT_EQ(news().size(), lines);

    const int cup = comp(2, FMT_CUP, {"Finale"});
    g_career.cdfComp = cup;
    const int final = match(cup, 0, user, clubs[0], 1, 0);
    g_career.mgrAfterMatch(cup, final);
    const int64_t afterFinal = m().cash;
    g_career.mgrAfterMatch(cup, final);
    EXPECT_EQ(m().cash, afterFinal);
    // A repeated call still lets the months catch up.
    g_career.season.date = 8.5;
    g_career.mgrAfterMatch(cup, final);
    // The date 8.5 lies just past two months of 4.2, so two months are processed although the
    // fixture itself is skipped. Cash is not compared after this call.
    EXPECT_EQ(m().monthsProcessed, 2);
}

TEST_F(MatchMoney, AFrenchCupGatePlayedAwayIsShared) {
    const int host = clubs[0];
    StadiumInfo& ground = g_world.teams[host].stadiumInfo;
    // One stand of 1000 places at 12 EUR, with 5000 supporters to fill it, fixes the host's gate
    // at 12000 EUR.
    ground = StadiumInfo();
    ground.initialised = 1;
    for (StandInfo& s : ground.stands) s.capacity = s.vipSeats = 0;
    ground.stands[0].capacity = 1000;
    ground.stands[0].price = 12;
    ground.supporters = 5000;
    ensureStadium(user);
    struct Case {
        int hostStatus, userStatus;
        bool leave;
        int64_t share;   // halves, of the net
        const char* line;
    };
    const Case cases[] = {
        {0, 0, false, 1, "Coupe de France : part de la recette (1000 spectateurs chez "},
        {2, 0, false, 1, "Coupe de France : part de la recette (1000 spectateurs chez "},
        {2, 0, true, 0, "Coupe de France : le club renonce à sa part de recette au profit du "},
    };
    const int c = comp(2, FMT_CUP, {"3e tour"});
    const int64_t gross = 12 * 1000;
    // The tax is contained in the ticket price: 12000 x 55 / 1055 = 625. The levy (1200) and a
    // fifth for the organisation (2400) are taken from the full gross, not from the gross after
    // tax as in the home gate of match_day_test.cpp. The last 1200 is 1.2 EUR for each of the 1000
    // spectators.
    const int64_t net = gross - gross * 55 / 1055 - gross / 10 - gross / 5 - 1200 - refereeFee(c, host);
    ASSERT_GT(net, 0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        g_world.teams[host].status = k.hostStatus;
        club().status = k.userStatus;
        m().cupLeaveTakings = k.leave;
        const int reputation = teamReputation(user);
        const int64_t before = wealth(), gate = m().gateIncome;
        // Here the user's club is the away side. Each case needs a new match, since a repeated
        // fixture pays nothing.
        g_career.mgrAfterMatch(c, match(c, 0, host, user, 1, 0, false));
        // The net is halved before it is multiplied, so an odd euro is dropped as in the booking.
        EXPECT_EQ(wealth() - before, k.share * (net / 2));
        // gateIncome counts thousands of EUR while the share is in EUR, so the two may differ by
        // less than one thousand.
        EXPECT_LE(std::abs((m().gateIncome - gate) * 1000 - k.share * (net / 2)), 999);
        EXPECT_TRUE(hasLineContaining(news(), k.line));
        EXPECT_EQ(teamReputation(user) - reputation, k.leave ? 2 : 0);
    }
    // A professional host leaves the whole net to an amateur visitor about one time in three.
    g_world.teams[host].status = 0;
    club().status = 2;
    int whole = 0;
    const int tries = 300;
    // The choice is random, so it is counted over 300 fresh matches: about 100 are expected, and
    // 85 to 125 pass. cupLeaveTakings is still set from the last case, but the user's club is now
    // the amateur side and has no takings to give up.
    for (int i = 0; i < tries; ++i) {
        const int64_t before = wealth();
        g_career.mgrAfterMatch(c, match(c, 0, host, user, 1, 0, false));
        const int64_t got = wealth() - before;
        // Only the whole net or its half may arrive. The check above that the net is positive
        // keeps the two apart.
        ASSERT_TRUE(got == net || got == net / 2) << got;
        whole += got == net;
    }
    EXPECT_GT(whole, tries * 28 / 100);
    EXPECT_LT(whole, tries * 42 / 100);
}

TEST_F(MatchMoney, ACupWinOverAClubTwoLevelsHigherIsAnExploit) {
    const int c = comp(2, FMT_CUP, {"3e tour"});
    struct Case {
        int userLevel, opponentLevel;
        bool exploit;
    };
    // A higher level number is a lower division: 5 against 3 is two levels up and counts, 4
    // against 3 is one short, and 2 against 5 is a win over a weaker club.
    for (const Case& k : {Case{5, 3, true}, Case{4, 3, false}, Case{2, 5, false}}) {
        guard.setLevel(user, k.userLevel);
        guard.setLevel(clubs[0], k.opponentLevel);
        // Without this the line from the first case would still be found in the later ones.
        news().clear();
        const int reputation = teamReputation(user);
        paid(c, 0, 2, 1);
        EXPECT_EQ(teamReputation(user) - reputation, k.exploit ? 2 : 0) << k.userLevel;
        EXPECT_EQ(hasLine(news(), "Exploit en coupe : la réputation du club grandit."), k.exploit);
    }
}

// The Champions League's market pool at the season end.
struct MarketPool : MatchMoney {
    std::vector<int32_t> foreign;
    void SetUp() override {
        MatchMoney::SetUp();
        for (int i = 0; i < 4; ++i) foreign.push_back(guard.addTeam("ESP"));
        g_career.uclComp = comp(3, FMT_LEAGUE_PHASE, {"1er tour de qualification", "Phase de ligue", "8es de finale"});
    }
    // Only records the matches and never calls mgrAfterMatch, so no prize is paid and
    // uclMarketPool is tested by itself.
    void play(int club, int stage, int count) {
        for (int i = 0; i < count; ++i) match(g_career.uclComp, stage, club, foreign[i % 4], 1, 0);
    }
};

TEST_F(MarketPool, ASoleFrenchClubTakesTheWholePool) {
    play(user, 0, 2);   // the qualifying rounds do not count
    play(user, 1, 8);
    play(user, 2, 2);
    std::vector<std::string> lines;
    EXPECT_EQ(g_career.uclMarketPool(lines), 30000);
    EXPECT_EQ(lines, std::vector<std::string>{"Droits TV de la Ligue des champions (market pool FRA : 30 M EUR pour 1 "
                                              "club) : 30 M EUR."});
}

TEST_F(MarketPool, TheShareFollowsTheRankAndTheMatchesPlayed) {
    const int stronger = clubs[0];
    play(stronger, 1, 8);
    play(user, 1, 8);
    play(user, 2, 4);
    std::vector<std::string> lines;
    // Half of the 30000 goes by rank, with weights 0.4 and 0.3, and half by matches played. The
    // user's club is second, 15000 x 0.3 / 0.7 = 6428.6, and played 12 of the 20 matches, 9000;
    // the sum is cut to 15428.
    EXPECT_EQ(g_career.uclMarketPool(lines), 15428);   // 15000 x 0.3 / 0.7 + 0.6 x 15000
    EXPECT_TRUE(hasLineContaining(lines, "pour 2 clubs) : 15,4 M EUR."));
    // The champion goes first whatever its strength.
    g_career.champions["FRA"] = user;
    // As champion it takes the weight 0.4 instead: 8571.4 + 9000, cut to 17571. The call works the
    // share out afresh each time, so it can be repeated.
    EXPECT_EQ(g_career.uclMarketPool(lines), (int64_t)(15000 * 0.4 / 0.7 + 0.6 * 15000));
}

TEST_F(MarketPool, NoLeaguePhaseMatchNoPool) {
    play(user, 0, 2);
    // Another French club did play the league phase, but that gives the user's club no share and
    // no news line.
    play(clubs[0], 1, 8);
    std::vector<std::string> lines;
    EXPECT_EQ(g_career.uclMarketPool(lines), 0);
    EXPECT_TRUE(lines.empty());
    // Under the 2003 format there is no pool, even with eight matches in stage 1.
    g_career.season.competitions[g_career.uclComp].format = FMT_CHAMPIONS_2003;
    play(user, 1, 8);
    EXPECT_EQ(g_career.uclMarketPool(lines), 0);
}

}  // namespace
