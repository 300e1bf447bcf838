// The season archives: the clubs' best cup runs, league finishes, biggest wins
// and defeats and all-time scorers; the competitions' season lines and their
// families' all-time tables; the archive's piece of the save.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/fixed_text.h"
#include "competition/competition.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// A knock-out stage named `name` whose ties are the pairs given.
Stage koStage(const char* name, std::vector<std::pair<int32_t, int32_t>> pairs) {
    // A pair with -1 as its second side stands for a team without an opponent, as in the third
    // round of the national cup test.
    Stage s;
    s.type = STAGE_KNOCKOUT;
    s.name = name;
    for (auto [a, b] : pairs) {
        Tie tie;
        tie.teamA = a;
        tie.teamB = b;
        s.ties.push_back(tie);
    }
    return s;
}

// A one-group league stage of those teams.
Stage leagueStage(std::vector<int32_t> teams) {
    // The type is left at its default, unlike in koStage, and the teams form a single group.
    Stage s;
    s.name = "Championnat";
    s.groups = {std::move(teams)};
    return s;
}

// A played fixture home - away with that score.
MatchRes played(int32_t home, int32_t away, int homeGoals, int awayGoals) {
    MatchRes m;
    m.home = home;
    m.away = away;
    m.homeGoals = (int16_t)homeGoals;
    m.awayGoals = (int16_t)awayGoals;
    m.played = 1;
    return m;
}

// An assist of 0 means that nobody made the pass. The kind lets the same helper build own goals
// and cards, which the archive must not count as goals.
MEv goal(int32_t scorer, int32_t assist = 0, MEvKind kind = MEvKind::Goal) {
    MEv e;
    e.playerId = scorer;
    e.assistId = assist;
    e.kind = kind;
    return e;
}

// A test calls newSeason, adds competitions, then archives. The archives in g_career are not
// touched by newSeason, so records build up from one season to the next within a test.
struct Archive : ::testing::Test {
    WorldFixture world;

    // Starts a new season of the career: no competition, every index cleared;
    // the season's label is `endYear`.
    void newSeason(int endYear) {
        // The career's year is the one in which the season starts, while the archives are dated by
        // its end: for 2027 it is set to 2026 and the records read 2027.
        g_career.year = endYear - 1;
        g_career.season.competitions.clear();
        // These are positions in the list of competitions emptied just above. An index left from
        // the season before would point at whatever competition is added in its place.
        g_career.cdfComp = g_career.cdfNationalComp = g_career.leagueCupComp = -1;
        g_career.uclComp = g_career.uelComp = g_career.megaCupComp = -1;
        g_career.cdfRegionalComps.clear();
        g_career.foreignCupComps.clear();
        g_career.regionalCupComps.clear();
        g_career.districtCupComps.clear();
        for (Pyramid& p : g_career.pyramids)
            for (Pool& pool : p.pools) pool.leagueComps.clear();
    }
    int add(Competition comp) {
        // The index returned holds until the next newSeason empties the list.
        g_career.season.competitions.push_back(std::move(comp));
        return (int)g_career.season.competitions.size() - 1;
    }
    // A competition of `kind` made of those stages, won by `winner`.
    int addCup(const char* name, int kind, std::vector<Stage> stages, int32_t winner) {
        Competition c;
        c.name = name;
        c.kind = kind;
        c.stages = std::move(stages);
        c.winner = winner;
        return add(std::move(c));
    }
    // A league of the pool's first group, finishing in that order.
    int addLeague(int pyramid, int pool, const char* name, std::vector<int32_t> order) {
        Competition c;
        c.name = name;
        c.kind = 1;
        c.stages = {leagueStage(order)};
        c.finalOrder = order;
        // Without this test an empty order would be read out of bounds; -1 stands for no winner.
        c.winner = order.empty() ? -1 : order[0];
        const int index = add(std::move(c));
        // The pool's list is replaced, not extended, so one pool holds one league here. The pool
        // is given by its position in the pyramid, which is the order of the addPool calls.
        g_career.pyramids[pyramid].pools[pool].leagueComps = {index};
        return index;
    }
    // Adds a player to a team's squad with his season's figures.
    void addPlayer(int team, int id, const std::string& name, int goals, int assists, int apps) {
        // Nothing stops two squads from holding the same identifier, and the test of the
        // competition lines relies on that.
        Player p;
        p.id = id;
        p.name = name;
        p.goals = (int16_t)goals;
        p.assists = (int16_t)assists;
        p.apps = (int16_t)apps;
        g_world.teams[team].squad.push_back(p);
    }
    // Looking up with at throws for a team that has no record, which fails the test, where the
    // index operator would quietly create an empty record.
    static const ClubArch& arch(int team) { return g_career.clubArchive.at(team); }
};

}  // namespace

TEST(CompFamily, DropsATrailingSeasonOrYear) {
    // A full season, a short one such as 2026/27 or a single year is dropped when it ends the name
    // after other words. A name that is only a year stays, as do three digits, and a space at the
    // end is enough to keep the season in place.
    const std::pair<const char*, const char*> cases[] = {
        {"Ligue 1 2026-2027", "Ligue 1"}, {"Ligue 1", "Ligue 1"},     {"Euro 2028", "Euro"},
        {"2026", "2026"},                 {"Coupe X 2026/27", "Coupe X"}, {"Coupe 123", "Coupe 123"},
        {"Coupe 2026-2027 ", "Coupe 2026-2027 "}, {"", ""},
    };
    for (auto [name, family] : cases) EXPECT_EQ(compFamily(name), family) << name;
}

TEST_F(Archive, NationalCupKeepsTheBestRunWithTheNationalPhaseAbove) {
    const std::vector<int32_t> t = addClubs(world, 4);
    newSeason(2027);
    // Regional rounds: t[0] goes out in the fourth round.
    g_career.cdfRegionalComps = {addCup("Coupe de France - Ligue A", 2,
                                        {koStage("1er tour", {{t[0], t[1]}, {t[2], t[3]}}),
                                         koStage("2e tour", {{t[0], t[2]}}),
                                         koStage("3e tour", {{t[0], -1}}),
                                         koStage("4e tour", {{t[0], t[3]}, {t[1], t[2]}})},
                                        -1)};
    g_career.archiveSeason();
    // Regional rounds are numbered from zero, so the fourth gives 3. The run is measured by the
    // last round in which the side has a tie, whatever its score.
    EXPECT_EQ(arch(t[0]).nationalCup.result, 3);
    EXPECT_STREQ(arch(t[0]).nationalCup.label, "4e tour");
    EXPECT_EQ(arch(t[0]).nationalCup.year, 2027);

    newSeason(2028);
    g_career.cdfNationalComp = addCup("Coupe de France", 2, {koStage("32es de finale", {{t[0], t[1]}, {t[2], t[3]}})}, -1);
    g_career.archiveSeason();
    // The first national round gives 100, so the 3 of the year before is beaten, and the label and
    // the year change along with the result.
    EXPECT_EQ(arch(t[0]).nationalCup.result, 100) << "any national round beats any regional one";
    EXPECT_STREQ(arch(t[0]).nationalCup.label, "32es de finale");
    EXPECT_EQ(arch(t[0]).nationalCup.year, 2028);
}

TEST_F(Archive, CupWinnerAndLosingFinalist) {
    const std::vector<int32_t> t = addClubs(world, 4);
    // The semi-finals are the same each season and only the final changes, so a side's result
    // depends on whether it is named in the final and whether it won.
    auto leagueCup = [&](int32_t winner, int32_t loser) {
        g_career.leagueCupComp = addCup("Coupe de la Ligue", 11,
                                        {koStage("Demi-finales", {{t[0], t[2]}, {t[1], t[3]}}),
                                         koStage("Finale", {{winner, loser}})},
                                        winner);
    };
    newSeason(2027);
    leagueCup(t[0], t[1]);
    g_career.uclComp = addCup("Coupe d'Europe", 3, {koStage("Finale (aller et retour)", {{t[2], t[3]}})}, -1);
    g_career.archiveSeason();

    struct Case { int team; int result; const char* label; };
    // A win is worth 1000. The losing finalist gets the position of the final, 1, but the word
    // Finaliste instead of the stage's name, and the sides beaten in the semi-finals get 0 with
    // that stage's name.
    const Case cases[] = {{t[0], 1000, "Vainqueur"}, {t[1], 1, "Finaliste"}, {t[2], 0, "Demi-finales"},
                          {t[3], 0, "Demi-finales"}};
    for (const Case& c : cases) {
        EXPECT_EQ(arch(c.team).leagueCup.result, c.result) << c.label;
        EXPECT_STREQ(arch(c.team).leagueCup.label, c.label);
    }
    EXPECT_STREQ(arch(t[2]).firstEuroCup.label, "Finaliste") << "no winner yet: both sides of the one-tie final";
    // This club has a record because of the other cup, so -1 tells a cup never entered from one
    // left in its first round, which gives 0.
    EXPECT_EQ(arch(t[0]).firstEuroCup.result, -1) << "took no part";

    newSeason(2028);
    leagueCup(t[0], t[2]);
    g_career.archiveSeason();
    // Only a better result replaces the old one. An equal 1000 leaves 2027 in place, whereas the
    // other side goes from 0 to 1 and takes the year 2028.
    EXPECT_EQ(arch(t[0]).leagueCup.year, 2027) << "a second win keeps the first year";
    EXPECT_EQ(arch(t[2]).leagueCup.result, 1);
    EXPECT_EQ(arch(t[2]).leagueCup.year, 2028);
}

TEST_F(Archive, LeagueRecordsKeepTheHighestLevel) {
    const std::vector<int32_t> t = addClubs(world, 6);
    Pyramid france = makePyramid("FRA", 2);
    addPool(france, 0, 0, {{t[1], t[2], t[0]}});
    addPool(france, 1, 0, {{t[0], t[3]}});
    Pyramid u19 = makePyramid("U19", 2);
    addPool(u19, 0, 0, {{t[4], t[3]}});
    Pyramid overseas = makePyramid("FRA", 1, 13);
    addPool(overseas, 0, 0, {{t[5]}});
    // This order gives the pyramid numbers used by addLeague: 0 for the seniors, 1 for the U19 and
    // 2 for overseas. The pyramids are copied here, so the local ones no longer matter afterwards.
    g_career.pyramids = {france, u19, overseas};

    newSeason(2027);
    addLeague(0, 0, "Division 1 - Groupe A", {t[1], t[2], t[0]});
    addLeague(1, 0, "U19 Division 1", {t[4], t[3]});
    addLeague(2, 0, "Régional 1 Guadeloupe", {t[5]});
    g_career.archiveSeason();
    newSeason(2028);
    addLeague(0, 1, "Division 2", {t[0], t[3]});
    g_career.archiveSeason();

    // A lower level is better and is compared before the rank: level 0 and rank 3 in 2027 hold
    // against level 1 and rank 1 in 2028. Titles and seasons are counted apart from this, so the
    // win in the second tier still gives a title.
    EXPECT_EQ(arch(t[0]).bestLevel, 0) << "3rd of tier 0 beats 1st of tier 1";
    EXPECT_EQ(arch(t[0]).bestRank, 3);
    EXPECT_EQ(arch(t[0]).bestYear, 2027);
    // The group's suffix is not kept in the league's name.
    EXPECT_STREQ(arch(t[0]).bestLeague, "Division 1");
    EXPECT_EQ(arch(t[0]).seasons, 2);
    EXPECT_EQ(arch(t[0]).titles, 1);
    EXPECT_EQ(arch(t[1]).titles, 1);
    EXPECT_EQ(arch(t[4]).bestLevel, 5) << "a youth side's top-tier title";
    EXPECT_EQ(arch(t[4]).bestRank, 1);
    EXPECT_EQ(arch(t[5]).bestLevel, 5) << "an overseas top tier";
    // In 2027 he was second in the youth top tier, level 5; the second place of 2028 at level 1
    // replaces it.
    EXPECT_EQ(arch(t[3]).bestLevel, 1) << "tier 1 of the seniors beats the youth top tier";
    EXPECT_EQ(arch(t[3]).bestRank, 2);
}

TEST_F(Archive, BiggestWinAndHeaviestDefeat) {
    const int a = world.addTeam("FRA");
    const int b = world.addTeam("FRA");
    const int spanish = world.addTeam("ESP");
    const int stateless = world.addTeam("");
    // The matches are put in one competition and archived at once, so each call is a whole season.
    // Kind 12 marks friendlies, whose 9-0 scores must change nothing.
    auto season = [&](int endYear, std::vector<MatchRes> matches, int kind = 1) {
        newSeason(endYear);
        Competition c;
        c.name = "Matchs";
        c.kind = kind;
        c.matches = std::move(matches);
        add(std::move(c));
        g_career.archiveSeason();
    };
    season(2027, {played(a, b, 5, 0), played(b, a, 4, 0), played(spanish, a, 3, 0), played(stateless, a, 2, 1)});
    season(2028, {played(a, b, 6, 1), played(b, a, 4, 0), played(a, b, 2, 2)});
    season(2029, {played(a, b, 9, 0), played(b, a, 0, 9)}, 12);   // friendlies

    // A win is judged by its margin, then by the goals scored. 5-0 and 6-1 both have a margin of
    // 5, but 6 goals beat 5, so the later match takes over.
    EXPECT_EQ(arch(a).bigWinFor, 6) << "same margin, more goals: the later win";
    EXPECT_EQ(arch(a).bigWinAgainst, 1);
    EXPECT_EQ(arch(a).bigWinYear, 2028);
    EXPECT_EQ(arch(a).bigWinOpponent, b);
    EXPECT_EQ(arch(a).bigLossAgainst, 4) << "the first of two 0-4 defeats";
    EXPECT_EQ(arch(a).bigLossYear, 2027);
    EXPECT_EQ(arch(a).bigLossOpponent, b);
    EXPECT_EQ(arch(b).bigWinFor, 4);
    // For a defeat the margin alone counts: 0-5 and 1-6 are equal, so the first one stays and the
    // goals against read 5, not 6.
    EXPECT_EQ(arch(b).bigLossAgainst, 5) << "1-6 after 0-5: the same margin keeps the first";
    EXPECT_EQ(g_career.clubArchive.count(spanish), 0u) << "a foreign side without a record is not followed";
    EXPECT_EQ(arch(stateless).bigWinFor, 2) << "a side of no nation is followed";

    // Once archived for another reason, the foreign side is followed too.
    g_career.clubArchive[spanish];
    // The same 3-0 left no trace in 2027. Now that a record exists it is stored, with the year
    // 2030.
    season(2030, {played(spanish, a, 3, 0)});
    EXPECT_EQ(arch(spanish).bigWinFor, 3);
    EXPECT_EQ(arch(spanish).bigWinYear, 2030);
}

TEST_F(Archive, ClubScorersAddUpAndKeepTheFortyBest) {
    const int club = world.addTeam("FRA");
    const int quiet = world.addTeam("FRA");
    addPlayer(quiet, 9000, "Muet", 0, 0, 30);   // played, never scored: no list for his club
    for (int i = 0; i < 45; ++i) addPlayer(club, 100 + i, "Joueur " + std::to_string(i), i, 0, 0);
    // 29 bytes of letters then an 'é': a byte cut would keep half of it.
    const std::string longName = std::string(28, 'a') + "é" + "z";
    addPlayer(club, 500, longName, 20, 1, 10);
    newSeason(2027);
    g_career.archiveSeason();

    const std::vector<ArchScorer>& lines = g_career.clubScorers.at(club);
    // One of the 40 lines belongs to player 500. The other 39 go from 44 goals down to 6, that is
    // from identifier 144 to 106, and those below are dropped.
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines.front().playerId, 144);
    EXPECT_EQ(lines.back().playerId, 106) << "the 40th: 6 goals (the assister is 2nd)";
    EXPECT_EQ(g_career.clubScorers.count(quiet), 0u);

    // The second season adds to the lines of the first.
    for (Player& p : g_world.teams[club].squad) p.goals = p.assists = p.apps = 0;
    // The archive adds a season's figures to the stored line, so the squad's figures were first
    // set to zero; otherwise last season's goals would count twice.
    g_world.teams[club].squad[0].goals = 100;   // id 100 had no line: he is new
    g_world.teams[club].squad[44].goals = 1;    // id 144
    g_world.teams[club].squad[44].apps = 20;
    g_world.teams[club].squad.back().goals = 50;
    newSeason(2028);
    g_career.archiveSeason();
    const std::vector<ArchScorer>& after = g_career.clubScorers.at(club);
    ASSERT_EQ(after.size(), 40u);
    EXPECT_EQ(after[0].playerId, 100);
    EXPECT_EQ(after[1].playerId, 500);
    // 20 goals of the first season and 50 of the second. His matches stay at 10, since he has none
    // in the second.
    EXPECT_EQ(after[1].goals, 70);
    EXPECT_EQ(after[1].assists, 1);
    EXPECT_EQ(after[1].matches, 10);
    EXPECT_EQ(std::string(after[1].name), std::string(28, 'a')) << "cut before the 'é', not inside it";
    EXPECT_EQ(after[2].playerId, 144);
    EXPECT_EQ(after[2].goals, 45);
    EXPECT_EQ(after[2].matches, 20);
}

TEST_F(Archive, NothingOutsideAClubCareer) {
    const int a = world.addTeam("FRA");
    const int b = world.addTeam("FRA");
    newSeason(2027);
    // The cup has a final and a winner and would leave records in a club career, so the empty
    // archives can only come from the mode. Both archiving calls are made because each one has to
    // check it.
    g_career.mode = MODE_NATIONAL;
    g_career.leagueCupComp = addCup("Coupe", 11, {koStage("Finale", {{a, b}})}, a);
    g_career.archiveSeason();
    g_career.archiveComps();
    EXPECT_TRUE(g_career.clubArchive.empty());
    EXPECT_TRUE(g_career.compArchive.empty());
}

TEST_F(Archive, CompetitionLinesWinnerFinalistAndTopScorers) {
    const std::vector<int32_t> t = addClubs(world, 4);
    addPlayer(t[0], 11, "Avant-centre", 0, 0, 0);
    addPlayer(t[1], 12, "Meneur", 0, 0, 0);
    addPlayer(t[2], 11, "Homonyme", 0, 0, 0);   // same identifier in a later squad: the later wins
    newSeason(2027);
    world.setLevel(t[0], 0);
    // The two leagues below carry the same events. What differs is the level of the sides that
    // head them, 0 and 6, which decides whether scorers are counted.
    world.setLevel(t[3], 6);

    Competition league;
    league.name = "Division 1 2026-2027";
    league.kind = 1;
    league.stages = {leagueStage({t[0], t[1]})};
    league.finalOrder = {t[0], t[1]};
    // Goals: 11 x2, 12 x2, 99 x1 (unknown); assists: 12 x1, 13 x1; an own goal and a card ignored.
    league.events = {goal(12, 13), goal(11), goal(12), goal(11, 12), goal(99), goal(14, 0, MEvKind::OwnGoal),
                     goal(14, 15, MEvKind::Yellow)};
    add(league);

    addCup("Amicaux", 12, {leagueStage({t[0]})}, t[0]);
    // With neither a winner nor a final order there is nothing to record.
    addCup("Sans vainqueur", 2, {koStage("Finale", {{t[0], t[1]}})}, -1);
    Competition cup;
    cup.name = "Coupe";
    cup.kind = 2;
    cup.stages = {koStage("Demi-finales", {{t[0], t[2]}, {t[1], t[3]}}), koStage("Finale", {{t[0], t[1]}})};
    cup.winner = t[1];
    cup.events = {goal(14, 0, MEvKind::Yellow)};   // events, but no goal
    add(cup);
    // The copy keeps the league's events, so the missing scorers in its line come from the level
    // and not from a lack of goals.
    Competition low = league;
    low.name = "District 4";
    low.finalOrder = {t[3], t[2]};
    low.stages = {leagueStage({t[3], t[2]})};
    add(low);

    g_career.archiveComps();
    // Five competitions were added and two skipped. The lines keep the order of adding: the
    // league, the cup, then the low league.
    ASSERT_EQ(g_career.compArchive.size(), 3u) << "friendlies and a competition with no result are skipped";

    const CompArchRec& l = g_career.compArchive[0];
    EXPECT_STREQ(l.family, "Division 1");
    EXPECT_EQ(l.year, 2027);
    // The league's winner field was not set, so the winner and the finalist come from the first
    // two places of the final order.
    EXPECT_EQ(l.winner, t[0]);
    EXPECT_EQ(l.finalist, t[1]);
    EXPECT_EQ(l.topScorerGoals, 2);
    EXPECT_STREQ(l.topScorer, "Homonyme") << "equal goals: the lower identifier, found in its later squad";
    EXPECT_EQ(l.topScorerTeam, t[2]);
    // Players 12 and 13 have one assist each, and again the lower identifier is chosen.
    EXPECT_EQ(l.topAssisterCount, 1);
    EXPECT_STREQ(l.topAssister, "Meneur");
    EXPECT_EQ(l.topAssisterTeam, t[1]);

    const CompArchRec& c = g_career.compArchive[1];
    EXPECT_EQ(c.winner, t[1]);
    EXPECT_EQ(c.finalist, t[0]) << "the side of the one-tie final that did not win";
    EXPECT_STREQ(c.topScorer, "");
    EXPECT_EQ(c.topScorerGoals, 0);
    EXPECT_EQ(c.topScorerTeam, -1);

    const CompArchRec& d = g_career.compArchive[2];
    EXPECT_EQ(d.winner, t[3]);
    EXPECT_EQ(d.topScorerGoals, 0) << "a league of level 6 counts no scorers";
    EXPECT_EQ(d.topScorerTeam, -1);

    // The league's family table: unknown scorer 99 as "?" with no team.
    ASSERT_EQ(g_career.compAllTime.size(), 4u);
    // Player 12 has 2 goals and 1 assist, player 11 has 2 goals, 99 has 1 goal and 13 only an
    // assist. The cup has no goals and the low league counts none, so these four lines are the
    // whole table.
    EXPECT_EQ(g_career.compAllTime[0].playerId, 12) << "2 goals and an assist lead";
    const CompAllTime& unknown = g_career.compAllTime[2];
    EXPECT_EQ(unknown.playerId, 99);
    EXPECT_STREQ(unknown.name, "?");
    EXPECT_EQ(unknown.team, -1);
}

TEST_F(Archive, FamilyAllTimeTableAcrossSeasons) {
    const int club = world.addTeam("FRA");
    for (int id = 1; id <= 30; ++id) addPlayer(club, id, "Joueur " + std::to_string(id), 0, 0, 0);
    // The winner is set so that the competition is not skipped for want of a result; the final
    // itself has only one side.
    auto cupSeason = [&](int endYear, const char* name, std::vector<MEv> events) {
        newSeason(endYear);
        Competition c;
        c.name = name;
        c.kind = 2;
        c.stages = {koStage("Finale", {{club, -1}})};
        c.winner = club;
        c.events = std::move(events);
        add(std::move(c));
        g_career.archiveComps();
    };
    // An other family's line before, which must stay and come first after.
    cupSeason(2026, "Autre coupe", {goal(30)});
    // Season 1: 25 players with 2 goals each fill the table.
    std::vector<MEv> events;
    for (int id = 1; id <= 25; ++id) events.insert(events.end(), {goal(id), goal(id)});
    cupSeason(2027, "Coupe X 2026-2027", events);
    // One line of the other family and the 25 that a family's table may hold.
    ASSERT_EQ(g_career.compAllTime.size(), 26u);
    EXPECT_STREQ(g_career.compAllTime[0].family, "Autre coupe");

    // Season 2, same family under another season's name: the full table skips
    // g + a of 1 or less (new players 26 and 28, old players 1 and 4), adds to
    // players 2 and 3 (a goal and an assist each), takes new player 27 and
    // cuts back to 25.
    events = {goal(26), goal(1), goal(27), goal(27), goal(27), goal(2, 3), goal(3, 2), goal(4, 28)};
    cupSeason(2028, "Coupe X 2027-2028", events);
    ASSERT_EQ(g_career.compArchive.size(), 3u);
    EXPECT_STREQ(g_career.compArchive[1].family, g_career.compArchive[2].family);

    // The first line belongs to the other family, so it is left out of the copy. The pointers
    // returned by the function below stay good because this copy does not change again.
    std::vector<CompAllTime> family(g_career.compAllTime.begin() + 1, g_career.compAllTime.end());
    ASSERT_EQ(family.size(), 25u);
    auto line = [&](int id) -> const CompAllTime* {
        for (const CompAllTime& l : family)
            if (l.playerId == id) return &l;
        return nullptr;
    };
    EXPECT_EQ(line(26), nullptr) << "one goal, table full";
    EXPECT_EQ(line(28), nullptr) << "one assist, table full";
    ASSERT_NE(line(1), nullptr);
    EXPECT_EQ(line(1)->goals, 2) << "one goal, table full: not even his own line is updated";
    EXPECT_EQ(line(1)->seasons, 1);
    ASSERT_NE(line(2), nullptr);
    EXPECT_EQ(line(2)->goals, 3) << "a goal and an assist count as 2";
    EXPECT_EQ(line(2)->assists, 1);
    EXPECT_EQ(line(2)->seasons, 2);
    // Players 2 and 3 both reach 3 goals and 1 assist, and 2 comes first. Player 27 follows with 3
    // goals.
    EXPECT_EQ(family[0].playerId, 2);
    EXPECT_EQ(family[1].playerId, 3);
    ASSERT_NE(line(4), nullptr);
    EXPECT_EQ(line(4)->goals, 2);
    // Player 27 makes 26 lines, one too many. Of the 23 players still at 2 goals, the last one is
    // cut.
    EXPECT_EQ(line(25), nullptr) << "cut among the lowest scores";
    ASSERT_NE(line(27), nullptr);
    EXPECT_EQ(line(27)->seasons, 1);
    EXPECT_STREQ(line(27)->family, "Coupe X");
    EXPECT_STREQ(line(27)->name, "Joueur 27");
    EXPECT_EQ(line(27)->team, club);
    EXPECT_STREQ(g_career.compAllTime.back().family, "Coupe X") << "the family updated last lies at the end";
}

TEST(FixedText, CutsAtACharacterBoundaryAndZeroesTheRest) {
    char field[6];
    // The field is filled with letters first, so that zeros found after the text must have been
    // written by setText and were not there before.
    std::memset(field, 'x', sizeof field);
    setText(field, "abcdé");   // 6 bytes: 'é' does not fit whole
    // Four letters and the two bytes of the last one fill the field and leave no room for the
    // closing zero, so the last letter is dropped whole.
    EXPECT_STREQ(field, "abcd");
    EXPECT_EQ(field[4], 0);
    EXPECT_EQ(field[5], 0);
    setText(field, "aé");
    EXPECT_STREQ(field, "aé");
    // The text takes 3 bytes, and everything behind it is cleared, including what the longer text
    // before left there. The save test compares whole records byte by byte, so leftovers would
    // matter.
    EXPECT_EQ(field[3], 0);
    EXPECT_EQ(field[5], 0);
    setText(field, "€€");    // 6 bytes of two 3-byte letters: only the first fits
    EXPECT_STREQ(field, "€");
}

TEST_F(Archive, SavePieceRoundTripsInBothEncodings) {
    const std::vector<int32_t> t = addClubs(world, 3);
    ClubArch a;
    a.bestLevel = 2;
    a.bestRank = 4;
    setText(a.bestLeague, "National 2");
    a.nationalCup.result = 1000;
    setText(a.nationalCup.label, "Vainqueur");
    a.bigWinFor = 7;
    a.bigWinOpponent = t[1];
    g_career.clubArchive[t[0]] = a;
    // A record with nothing but defaults must also come back, hence the count of two after
    // loading.
    g_career.clubArchive[t[2]] = ClubArch();
    ArchScorer s;
    s.playerId = 77;
    setText(s.name, "Buteur");
    s.goals = 12;
    // The line is stored twice so that the check of the second one also shows that the reader
    // moves on by exactly one line.
    g_career.clubScorers[t[1]] = {s, s};

    for (bool packed : {true, false}) {
        Writer w;
        w.packed = packed;
        archiveSave(w, g_career);
        w.i32(int32_t(12345));   // what follows the piece must be read from its place
        Career loaded;
        loaded.clubArchive[99];   // emptied first
        // The reader must use the same encoding as the writer, because it is told which one to
        // expect.
        Reader r = makeReader(w.bytes, packed);
        archiveLoad(r, loaded);
        int32_t after = 0;
        r.i32(after);
        ASSERT_TRUE(r.ok) << packed;
        EXPECT_EQ(after, 12345);
        ASSERT_EQ(loaded.clubArchive.size(), 2u);
        // The comparison covers whole records, so fields this test does not set are checked too.
        // The teams used as keys exist in the world; loading drops the entries of unknown ones.
        for (const auto& [team, rec] : g_career.clubArchive)
            EXPECT_EQ(std::memcmp(&loaded.clubArchive.at(team), &rec, sizeof rec), 0) << team;
        ASSERT_EQ(loaded.clubScorers.at(t[1]).size(), 2u);
        EXPECT_EQ(std::memcmp(&loaded.clubScorers.at(t[1])[1], &s, sizeof s), 0);
    }
}

TEST_F(Archive, LoadRefusesAnOversizedMapAndDropsUnknownTeams) {
    const int team = world.addTeam("FRA");
    // One count is far too large and the other negative. Both must be refused through the reader's
    // ok flag, since the bytes that follow hold no such entries.
    for (int32_t count : {2000001, -1}) {
        Writer w;
        w.packed = true;
        w.i32(count);
        w.i32(int32_t(0));
        Reader r = makeReader(w.bytes, true);
        archiveLoad(r, g_career);
        EXPECT_FALSE(r.ok) << count;
    }

    // Entries of a team the world does not hold are read past and dropped; an
    // opponent that names no team becomes -1.
    Writer w;
    w.packed = true;
    ClubArch rec;
    rec.bigWinFor = 3;
    rec.bigWinOpponent = 5000;
    // Two club entries follow, each a team number and its record, then a zero for the empty
    // scorers map. Only the second entry names a team of this world.
    w.i32(int32_t(2));
    w.i32(int32_t(4000));
    w.pod(rec);
    w.i32(int32_t(team));
    w.pod(rec);
    w.i32(int32_t(0));
    Reader r = makeReader(w.bytes, true);
    archiveLoad(r, g_career);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(g_career.clubArchive.size(), 1u);
    // The right figure for the second entry shows that the first was read to its end before being
    // dropped; otherwise this one would have been read from the wrong place.
    EXPECT_EQ(g_career.clubArchive.at(team).bigWinFor, 3);
    EXPECT_EQ(g_career.clubArchive.at(team).bigWinOpponent, -1);
}
