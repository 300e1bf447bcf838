// The end of a competition in the career (follow-ups, honour and news lines)
// and the career's honours log.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/honours.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

// Checks what the career does when a competition ends: honour lines on the winning team, season
// summaries, news, follow-up competitions and the career's honours log. A test builds an already
// finished competition, adds it to the season and passes its index to onCompetitionDone, or to
// logHonour when only the log matters. Those calls read the career's mode and its members that
// name special competitions, so these must be set first. Results are read back from g_career and
// g_world, which the tests share with the career code.
struct CompetitionEnd : ::testing::Test {
    WorldFixture world;
    // The random generator is global; this copy is put back by the destructor so that draws made
    // in one test don't change the numbers of the next.
    Rng savedRng = g_rng;
    ~CompetitionEnd() override { g_rng = savedRng; }

    int32_t club(const std::string& name, const char* nation = "FRA") {
        const int t = world.addTeam(nation);
        g_world.teams[t].name = name;
        return t;
    }
    // A finished knock-out competition whose last stage holds these ties, won
    // by `winner`.
    static int finishedCup(const std::string& name, int kind, int32_t winner, const std::vector<Pairing>& finalTies,
                           int format = FMT_LADDER) {
        Competition c;
        c.name = name;
        c.kind = kind;
        c.format = format;
        c.addKOStage(finalTies, 1, 30, "Finale", true);
        c.finished = true;
        c.winner = winner;
        // The final order holds the winner alone. Tests with several winners, such as the
        // Intertoto ones, overwrite it afterwards.
        c.finalOrder = {winner};
        return addComp(g_career.season, std::move(c));
    }
    // Tests keep the index and not the reference, because adding a competition can reallocate the
    // vector. A bad index makes at() throw.
    static Competition& comp(int index) { return g_career.season.competitions.at(index); }
    static std::vector<std::string>& news() { return g_career.season.news; }
    static const std::vector<std::string>& honoursOf(int team) { return g_world.teams[team].honours; }
};

// A French pyramid of three national divisions, one league each, their final
// tables known and finished.
struct FrenchLeagues {
    int pyramid = -1;
    std::vector<int> leagues;            // per tier
    std::vector<std::vector<int32_t>> tables;

    // Builds each tier twice over, as a pool of the pyramid and as a finished league competition,
    // and then links the two. Both sides use the same table of four clubs, so its first two
    // entries are the expected champion and runner-up.
    explicit FrenchLeagues(WorldFixture& world) {
        Pyramid france = makePyramid("FRA", 3);
        for (int t = 0; t < 3; ++t) {
            tables.push_back(addClubs(world, 4));
            addPool(france, t, 0, {tables.back()});
        }
        g_career.pyramids.push_back(std::move(france));
        // Read after the push, so it is the index of the pyramid just added.
        pyramid = (int)g_career.pyramids.size() - 1;
        for (int t = 0; t < 3; ++t) {
            Competition league;
            league.name = "Division " + std::to_string(t + 1);
            league.kind = 1;
            // Packs pyramid and tier into one number: pyramid 0, tier 2 gives 200, and pyramid 1,
            // tier 1 gives 100100.
            league.contextId = pyramid * 100000 + t * 100;
            league.setupLeague(tables[t], 2, 1, 40, 1);
            league.finished = true;
            league.finalOrder = tables[t];
            league.winner = tables[t][0];
            const int index = addComp(g_career.season, std::move(league));
            // Indexing the pools by tier works because the first loop added exactly one pool per
            // tier, in order.
            g_career.pyramids[pyramid].pools[t].leagueComps = {index};
            leagues.push_back(index);
        }
    }
};

}  // namespace

TEST_F(CompetitionEnd, CustomCareerAddsOneSummaryLineAndNothingElse) {
    g_career.mode = MODE_CUSTOM;
    const int32_t winner = club("Vainqueur");
    const int32_t other = club("Finaliste");
    const int c = finishedCup("Tournoi des amis", 0, winner, {{winner, other}});
    // Remembered so that the last check can show that no follow-up competition was created.
    const size_t comps = g_career.season.competitions.size();
    g_career.onCompetitionDone(c);
    EXPECT_EQ(g_career.seasonSummaries, (std::vector<std::string>{"Tournoi des amis : Vainqueur"}));
    EXPECT_TRUE(honoursOf(winner).empty());
    EXPECT_TRUE(g_career.honours.empty());
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(g_career.season.competitions.size(), comps);
}

// A national-team career hands the end to the international follow-ups only:
// nations-league kinds stop there, and no club honour or log appears; the
// only news is a nations league's winner.
TEST_F(CompetitionEnd, NationalTeamCareerRecordsNoClubHonour) {
    g_career.mode = MODE_NATIONAL;
    for (int kind : {30, 31, 32, 33, 101}) {
        const int32_t winner = club("Nation");
        const int c = finishedCup("Ligue des nations", kind, winner, {{winner, club("Autre")}});
        // Also registered as the national cup, which a club career does log, so the empty honours
        // below show that the mode decides.
        g_career.cdfNationalComp = c;
        g_career.onCompetitionDone(c);
        EXPECT_TRUE(honoursOf(winner).empty()) << kind;
    }
    EXPECT_TRUE(g_career.honours.empty());
    EXPECT_TRUE(g_career.seasonSummaries.empty());
    // The career isn't reset between passes, so this one line is all the news from the five kinds
    // together.
    EXPECT_EQ(news(), std::vector<std::string>{"Ligue des nations : Nation remporte la Ligue des nations !"});
}

// The Méga Coupe needs four regional super cup winners, and is made by the
// last of those cups to end.
TEST_F(CompetitionEnd, MegaCoupeAfterTheLastOfFourRegionalSuperCups) {
    // The first pass leaves the last cup without a winner (-1), so the follow-up has only three
    // teams; the second has all four.
    for (int winners : {3, 4}) {
        // The season, the cup index and the list of regional cups are cleared by hand, or the
        // second pass would start with the first one's cups.
        g_career.season = Season();
        g_career.megaCupComp = -1;
        g_career.regionSuperCups.clear();
        for (int r = 0; r < 4; ++r) {
            const int32_t champion = club("Champion " + std::to_string(r));
            const int c = finishedCup("Supercoupe de région", 26, r < winners ? champion : -1,
                                      {{champion, club("Vainqueur de coupe")}});
            // The helper returns finished cups; they are reopened here so that the next loop can
            // end them one at a time.
            comp(c).finished = false;
            g_career.regionSuperCups.push_back(c);
        }
        for (int r = 0; r < 4; ++r) {
            const int c = g_career.regionSuperCups[r];
            comp(c).finished = true;
            g_career.onCompetitionDone(c);
            // After the first three calls at least one cup is still open, so nothing may be
            // created yet, even with enough winners to come.
            if (r < 3) {
                EXPECT_EQ(g_career.megaCupComp, -1) << "a regional super cup is still running";
            }
        }
        if (winners == 3) {
            EXPECT_EQ(g_career.megaCupComp, -1);
            EXPECT_TRUE(news().empty());
            continue;
        }
        ASSERT_GE(g_career.megaCupComp, 0);
        const Competition& mega = comp(g_career.megaCupComp);
        EXPECT_EQ(mega.name, "Méga Coupe des Régions 2026");
        EXPECT_EQ(mega.shortName, "Méga Coupe");
        EXPECT_EQ(mega.kind, 27);
        EXPECT_TRUE(mega.noReserves);
        EXPECT_TRUE(mega.neutralFinal);
        EXPECT_EQ(mega.lowerTierHosts, 1);
        EXPECT_EQ(mega.stageNames, (std::vector<std::string>{"Demi-finales", "Finale"}));
        EXPECT_EQ(mega.stageDates, (std::vector<double>{3.0, 9.0}));
        // Two stage names are planned but only the semi-finals exist: four winners make two ties,
        // and the final has no teams yet.
        ASSERT_EQ(mega.stages.size(), 1u);
        EXPECT_EQ(mega.stages[0].name, "Demi-finales");
        EXPECT_EQ(mega.stages[0].ties.size(), 2u);
        EXPECT_EQ(news(), (std::vector<std::string>{"Méga Coupe des Régions 2026 : les vainqueurs des supercoupes de "
                                                    "région s'affrontent (tirs au but directs, même en finale)."}));
        // Reported again, the last cup makes no second one.
        const int made = g_career.megaCupComp;
        g_career.onCompetitionDone(g_career.regionSuperCups[3]);
        EXPECT_EQ(g_career.megaCupComp, made);
        // The four regional cups hold indexes 0 to 3 and the new one index 4, so the season must
        // still count 5 after the repeated call.
        EXPECT_EQ(g_career.season.competitions.size(), (size_t)made + 1);
    }
}

TEST_F(CompetitionEnd, ClubWorldCupWinnerGetsOneHonourLine) {
    g_career.mode = MODE_CLUB;
    const int32_t winner = club("Champion du monde");
    const int c = finishedCup("Coupe du monde des clubs", 28, winner, {{winner, club("Finaliste")}});
    g_career.onCompetitionDone(c);
    // The whole list is compared, so the general "Vainqueur : " line must not appear beside this
    // one. The honour carries 2027, the later year of the 2026-27 season named in the summary.
    EXPECT_EQ(honoursOf(winner),
              (std::vector<std::string>{"Vainqueur de la Coupe du monde des clubs de la FIFA (2027)"}));
    EXPECT_EQ(g_career.seasonSummaries,
              (std::vector<std::string>{"2026-27 Coupe du monde des clubs : Champion du monde"}));
    EXPECT_EQ(news(), (std::vector<std::string>{
                          "Coupe du monde des clubs : Champion du monde est champion du monde des clubs !"}));
}

// Which finished competitions give their winner a "Vainqueur : " line.
TEST_F(CompetitionEnd, WinnerLines) {
    struct Case {
        const char* name;
        int kind;
        int format;
        bool line;
    };
    const Case cases[] = {
        {"Coupe de Bretagne", 4, FMT_CUP, true},
        {"Coupe de France - tours régionaux (Bretagne)", 2, FMT_CUP, false},
        {"Barrages Ligue 1 / Ligue 2", 10, FMT_LADDER, false},
        {"Match amical", 12, FMT_CUP, false},
        {"Ligue des champions U19 - tour préliminaire", 20, FMT_LADDER, false},
        {"Championnat", 1, FMT_LEAGUE, false},
    };
    for (const Case& k : cases) {
        // A new club on every pass keeps an honour line from one row out of the next row's
        // comparison.
        const int32_t winner = club("Vainqueur");
        const int c = finishedCup(k.name, k.kind, winner, {{winner, club("Finaliste")}}, k.format);
        g_career.onCompetitionDone(c);
        // The line is built from the competition's name and the season, as in "Vainqueur : Coupe
        // de Bretagne (2026-27)"; the other rows expect an empty list, not just a different line.
        const std::vector<std::string> expected =
            k.line ? std::vector<std::string>{std::string("Vainqueur : ") + k.name + " (2026-27)"}
                   : std::vector<std::string>{};
        EXPECT_EQ(honoursOf(winner), expected) << k.name;
    }
}

// The Intertoto winners go to the UEFA Cup's first round with their news;
// the UEFA Cup waits on for the Champions League's losers.
TEST_F(CompetitionEnd, IntertotoWinnersJoinTheUefaCupFirstRound) {
    Competition uefa;
    uefa.name = "Coupe UEFA";
    uefa.format = FMT_CUP_2003;
    // Entrants are listed per stage: none for stage 0, and one direct entrant for stage 1, where
    // the Intertoto winners must arrive.
    uefa.entrants = {{}, {club("Direct")}};
    // Stage 1 is put on hold with one team already kept back. The Intertoto's end must add its
    // teams without releasing that hold.
    uefa.deferredStage = 1;
    uefa.heldTeams = {club("Qualifié")};
    g_career.uelComp = addComp(g_career.season, std::move(uefa));
    const std::vector<int32_t> winners = {club("Un"), club("Deux"), club("Trois")};
    const int c = finishedCup("Coupe Intertoto", 14, winners[0], {{winners[0], club("Perdant")}}, FMT_QUALIFYING);
    // Three winners stand in the final order although the helper built a single tie; they are the
    // teams that must move on.
    comp(c).finalOrder = winners;
    g_career.intertotoComp = c;
    g_career.onCompetitionDone(c);

    // Fetched only after the call, when the season's list of competitions has stopped changing.
    const Competition& after = comp(g_career.uelComp);
    ASSERT_EQ(after.entrants[1].size(), 4u);
    // The direct entrant stays in front and the winners follow in their final order: 1 + 3 = 4
    // entrants.
    EXPECT_EQ(std::vector<int32_t>(after.entrants[1].begin() + 1, after.entrants[1].end()), winners);
    EXPECT_EQ(after.deferredStage, 1) << "not resumed";
    EXPECT_TRUE(after.stages.empty());
    for (const char* name : {"Un", "Deux", "Trois"})
        EXPECT_NE(std::find(news().begin(), news().end(),
                            std::string(name) +
                                " remporte une finale de la Coupe Intertoto et se qualifie pour la Coupe UEFA."),
                  news().end())
            << name;
    EXPECT_EQ(g_career.honours.size(), 3u);
}

TEST_F(CompetitionEnd, HonoursLogOnlyInAClubCareer) {
    for (int mode : {MODE_NATIONAL, MODE_CUSTOM}) {
        g_career.mode = mode;
        const int32_t winner = club("Vainqueur");
        const int c = finishedCup("Coupe de France", 2, winner, {{winner, club("Finaliste")}});
        // Naming it as the national cup removes the other reason for not logging it, so only the
        // mode can keep the log empty.
        g_career.cdfNationalComp = c;
        g_career.logHonour(c);
        EXPECT_TRUE(g_career.honours.empty()) << mode;
    }
}

TEST_F(CompetitionEnd, HonoursOfTheFrenchLeagues) {
    FrenchLeagues france(world);
    for (int league : france.leagues) g_career.logHonour(league);
    // The ASSERT also protects the loop below, which reads the first two records by index.
    ASSERT_EQ(g_career.honours.size(), 2u) << "the third division is not logged";
    for (int tier = 0; tier < 2; ++tier) {
        const HonourRec& h = g_career.honours[tier];
        // Logged kinds 0 and 1 match the tiers. The year is the one in which the 2026-27 season
        // ends, and the runner-up is second in the final table.
        EXPECT_EQ(h.kind, tier);
        EXPECT_EQ(h.year, 2027);
        EXPECT_EQ(h.winner, france.tables[tier][0]);
        EXPECT_EQ(h.runnerUp, france.tables[tier][1]);
    }
    EXPECT_EQ(g_career.honourVenues, (std::vector<std::string>{"", ""}));
}

// The cups' kinds, years, runners-up and venues.
TEST_F(CompetitionEnd, HonoursOfTheCups) {
    // Needed for the super cup row, whose contextId must name an existing French pyramid.
    FrenchLeagues france(world);
    g_career.uclFinalVenue = "Stade de Wembley (Londres)";
    g_career.uelFinalVenue = "Stade de la Beaujoire (Nantes)";
    g_career.frSuperCupVenue = "Stade Vélodrome (Marseille)";
    const int32_t a = club("A"), b = club("B");
    struct Case {
        int32_t* index;         // the career's member naming the competition, or null
        int kind;               // competition kind code
        int contextId;
        int honourKind, year;
        const char* venue;
    };
    // A throwaway target for the super cup row, so the loop can write the index for every row
    // alike. That cup is recognised by its kind and pyramid instead of a career member.
    int32_t none = -1;
    // The two super cups (logged kinds 4 and 7) carry 2026, the year the season starts, and the
    // other cups 2027. Three venues come from the career fields set above, while the Saint-Denis
    // and Monaco ones are supplied by the career code itself.
    const Case cases[] = {
        {&g_career.cdfNationalComp, 2, -1, 2, 2027, "Stade de France (Saint-Denis)"},
        {&g_career.leagueCupComp, 11, -1, 3, 2027, "Stade de France (Saint-Denis)"},
        {&none, 6, france.pyramid, 4, 2026, "Stade Vélodrome (Marseille)"},
        {&g_career.uclComp, 3, -1, 5, 2027, "Stade de Wembley (Londres)"},
        {&g_career.uelComp, 8, -1, 6, 2027, "Stade de la Beaujoire (Nantes)"},
        {&g_career.euroSuperCupComp, 7, -1, 7, 2026, "Stade de Fontvieille (Monaco)"},
    };
    for (const Case& k : cases) {
        // The winner is deliberately the second side, so a runner-up taken blindly from that
        // position would be wrong.
        const int c = finishedCup("Coupe", k.kind, b, {{a, b}});
        comp(c).contextId = k.contextId;
        *k.index = c;
        g_career.logHonour(c);
        ASSERT_FALSE(g_career.honours.empty()) << k.honourKind;
        const HonourRec& h = g_career.honours.back();
        EXPECT_EQ(h.kind, k.honourKind);
        EXPECT_EQ(h.year, k.year) << k.honourKind;
        EXPECT_EQ(h.winner, b);
        EXPECT_EQ(h.runnerUp, a) << "the first side when the second won";
        EXPECT_EQ(g_career.honourVenues.back(), k.venue);
    }
    EXPECT_EQ(g_career.honours.size(), std::size(cases));

    // A super cup of another pyramid is not logged; a final round of two
    // ties has no single runner-up.
    const int foreign = finishedCup("Supercoupe", 6, a, {{a, b}});
    // Same kind as the French super cup, but its contextId points one pyramid further, so the log
    // must not grow.
    comp(foreign).contextId = france.pyramid + 1;
    g_career.logHonour(foreign);
    EXPECT_EQ(g_career.honours.size(), std::size(cases));
    const int32_t c = club("C"), d = club("D");
    // With ties a v b and c v d in the last stage, two sides lose, so the record keeps -1 as its
    // runner-up.
    g_career.cdfNationalComp = finishedCup("Coupe de France", 2, a, {{a, b}, {c, d}});
    g_career.logHonour(g_career.cdfNationalComp);
    EXPECT_EQ(g_career.honours.back().runnerUp, -1);
    // Venues live in a list parallel to the honours, matched by index, so a record added without
    // its venue would shift the later ones.
    EXPECT_EQ(g_career.honours.size(), g_career.honourVenues.size());
}

TEST_F(CompetitionEnd, IntertotoWinnersAreLoggedEachWithTheSameYear) {
    const std::vector<int32_t> winners = {club("Un"), club("Deux"), club("Trois")};
    const int c = finishedCup("Coupe Intertoto", 14, winners[0], {{winners[0], club("Perdant")}}, FMT_QUALIFYING);
    // One record is expected per entry here, in the same order, where the other cups log a single
    // winner.
    comp(c).finalOrder = winners;
    g_career.intertotoComp = c;
    g_career.logHonour(c);
    ASSERT_EQ(g_career.honours.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g_career.honours[i].kind, 8);
        // Logged under 2026, the year the season starts, as with the super cups.
        EXPECT_EQ(g_career.honours[i].year, 2026);
        EXPECT_EQ(g_career.honours[i].winner, winners[i]);
        // No runner-up is kept, even for the first winner, whose beaten opponent is in the tie.
        // The venue slot holds the two-legged format instead of a stadium.
        EXPECT_EQ(g_career.honours[i].runnerUp, -1);
        EXPECT_EQ(g_career.honourVenues[i], "aller-retour");
    }
}

TEST(AddHonour, AppendsToTheTeamAndIgnoresNoTeam) {
    WorldFixture world;
    const int t = world.addTeam("FRA");
    addHonour(t, "Vainqueur : Coupe (2026-27)");
    addHonour(-1, "rien");
    // The club was the last one added, so t + 1 lies just past the end of the teams. Like -1, it
    // must be ignored without touching the real club's list.
    addHonour(t + 1, "rien");
    EXPECT_EQ(g_world.teams[t].honours, (std::vector<std::string>{"Vainqueur : Coupe (2026-27)"}));
}
