// The result write-back: computer matches played to the end headless, their
// score or events edited where a case needs it, then written back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/extensions/museum.h"
#include "club/gate.h"
#include "tests/app/post_match_fixture.h"
#include "world/world.h"

namespace {

// Takes matches through finishMatchToResult and checks what reaches g_post, the season's
// competitions and the squads. A case sets g_mctx, and g_pending where a fixture is waiting, then
// plays the match, edits the score or events of g_match and calls the write-back. That call
// releases the match, so anything needed for comparison is copied out beforehand. Other cases call
// the helpers directly with fixed inputs: aggregate lines, gate prices, conditions, trophy tiers,
// event lines and museum records.
class WriteBack : public PostMatchTest {};

// A season competition of one single-match knock-out tie that needs a winner.
int addFinal(int home, int away) {
    Competition c;
    c.name = "Coupe test";
    c.format = FMT_CUP;
    c.kind = 2;
    // The stage holds a single pairing over one leg, so its fixture is match 0, the index the
    // callers put in g_mctx and g_pending.
    c.addKOStage({{home, away}}, 1, 30.0, "Finale", false);
    return MatchdayTest::addSeasonComp(std::move(c));
}

// Appearances of every starter of both sides, by (team, squad index).
std::vector<int> startersApps(const Match& m) {
    // Walks side 0 and then side 1 in line-up order, skipping negative slots. The friendly test
    // builds its starters list with the same loops, so entry i means the same player in both. The
    // counts are read live from g_world, so the call belongs before the write-back.
    std::vector<int> apps;
    for (int side = 0; side < 2; ++side)
        for (int32_t sq : m.lineup[side])
            if (sq >= 0) apps.push_back(g_world.teams[m.teamIndex(side)].squad[sq].apps);
    return apps;
}

}  // namespace

TEST_F(WriteBack, AFriendlyGetsItsRecordAndTouchesNoCompetition) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    startCareer(home);
    // The league holds the very same pairing as the friendly. A result wrongly written to it would
    // show up in the checks at the end of the test.
    const int league = addLeagueRound({{home, away}, {away + 1, away + 2}}, 5);
    g_mctx = MatchContext{false, -1, -1, SCR_FRIENDLY_VS};
    playToEnd(computerSetup(home, away));
    const std::vector<int> before = startersApps(*g_match);
    ASSERT_EQ(before.size(), 22u);
    // Team and squad indexes are kept because the line-ups disappear with the match, while g_world
    // stays.
    std::vector<std::pair<int, int>> starters;
    for (int side = 0; side < 2; ++side)
        for (int32_t sq : g_match->lineup[side])
            if (sq >= 0) starters.push_back({g_match->teamIndex(side), sq});
    // The sum over both squads catches a stray appearance. A total up by 22, with each of the 22
    // starters up by one, leaves nothing for the substitutes and reserves.
    int totalBefore = 0;
    for (int team : {home, away})
        for (const Player& p : g_world.teams[team].squad) totalBefore += p.apps;
    const int homeScore = g_match->score[0], awayScore = g_match->score[1];
    // Computed while the match still exists, since the record is compared with it by name after
    // the release.
    const std::vector<RatedLine> best = bestRatedOf(*g_match, 3);
    int motmSide = -1;
    const int motm = g_match->manOfMatch(motmSide);
    const std::string motmName = g_world.teams[g_match->teamIndex(motmSide)].squad[motm].name;
    const int crowd = g_match->setup.attendance;

    finishMatchToResult();

    EXPECT_EQ(g_match, nullptr) << "the match is released";
    EXPECT_EQ(g_screen, SCR_POST);
    EXPECT_EQ(g_post.homeScore, homeScore);
    EXPECT_EQ(g_post.awayScore, awayScore);
    EXPECT_EQ(g_post.homePens, -1);
    EXPECT_TRUE(g_post.hasStats);
    EXPECT_EQ(g_post.title, "Match amical");
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // has this prefix.
    EXPECT_EQ(g_post.motm.rfind("Homme du match : ", 0), 0u) << g_post.motm;
    EXPECT_NE(g_post.motm.find(" - note "), std::string::npos);
    // The notes: three players, the man of the match first, then by rating.
    ASSERT_EQ(g_post.topRated.size(), 3u);
    EXPECT_EQ(g_post.topRated[0].name, motmName);
    EXPECT_EQ(g_post.motm.rfind("Homme du match : " + motmName + " (", 0), 0u);
    // Only the second and third notes are compared, because the first place belongs to the man of
    // the match whatever his rating.
    EXPECT_GE(g_post.topRated[1].rating, g_post.topRated[2].rating);
    for (size_t i = 0; i < best.size(); ++i) EXPECT_EQ(g_post.topRated[i].name, best[i].name);
    // The crowd of the set-up is the record's.
    EXPECT_EQ(g_post.attendance, crowd);
    // The crowd is written out as 12000, so this line depends on the attendance that the fixture's
    // set-up gives. The cast makes the product 64 bits wide, like the receipts.
    EXPECT_EQ(g_post.receipts, (int64_t)gatePrice(home, false) * 12000);
    EXPECT_FALSE(g_post.clubReceipts);
    EXPECT_EQ(g_post.stadium, "Stade d'essai");
    EXPECT_EQ(g_post.comp, -1);
    EXPECT_TRUE(g_post.aggregate.empty());

    // Both elevens, and nobody else, count one appearance more.
    int total = 0;
    for (int team : {home, away})
        for (const Player& p : g_world.teams[team].squad) total += p.apps;
    EXPECT_EQ(total, totalBefore + 22);
    std::vector<int> afterApps;
    for (size_t i = 0; i < starters.size(); ++i)
        afterApps.push_back(g_world.teams[starters[i].first].squad[starters[i].second].apps);
    for (size_t i = 0; i < starters.size(); ++i) EXPECT_EQ(afterApps[i], before[i] + 1);

    const Competition& c = g_career.season.competitions[league];
    EXPECT_TRUE(c.events.empty());
    for (const MatchRes& m : c.matches) EXPECT_FALSE(m.played);
    EXPECT_TRUE(g_career.season.news.empty());
}

TEST_F(WriteBack, ALevelKnockOutWithoutAShootoutIsStoredAsAHomeWinOnPenalties) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    startCareer(home);
    const int comp = addFinal(home, away);
    ASSERT_TRUE(g_career.season.competitions[comp].matches[0].decisive);
    g_mctx = MatchContext{true, comp, 0, SCR_HUB};
    g_pending = {comp, 0};
    // Cleared here so that finding it true afterwards proves that the write-back asked for the
    // season to advance.
    g_needAdvance = false;
    MatchSetup s = computerSetup(home, away);
    s.stageText = "Coupe test - Finale";
    playToEnd(s);
    Match& m = *g_match;
    // Forces a 1-1 draw with no shoot-out, however the engine ended the match. The -1 values mean
    // that no penalties were taken, so the write-back has to name a winner itself.
    m.score[0] = m.score[1] = 1;
    m.finalShootout[0] = m.finalShootout[1] = -1;
    m.shootout = false;
    // The conditions each finisher should end with.
    std::vector<std::pair<const Player*, int>> conditions;
    for (const MPlayer& mp : m.players) {
        // The pointer difference is the player's index in m.players. It works only because mp is a
        // reference into that contiguous array; a copy would give a meaningless number.
        const Player* p = m.squadPlayer(&mp - &m.players[0]);
        // The expected condition is worked out now because mp.condition and mp.energy go with the
        // match. Players sent off and slots without a squad player are left out. The Player
        // pointers are read again after the release, so they must not point into the match.
        if (p && !mp.sentOff) conditions.push_back({p, conditionAfter(mp.condition, mp.energy, mp.isKeeper)});
    }
    ASSERT_FALSE(conditions.empty());

    finishMatchToResult();

    const MatchRes& f = g_career.season.competitions[comp].matches[0];
    EXPECT_TRUE(f.played);
    EXPECT_EQ(f.homeGoals, 1);
    EXPECT_EQ(f.awayGoals, 1);
    // The fixture stores a 5-4 shoot-out for the home side, so the cup tie has a winner, while
    // g_post goes on showing a plain 1-1.
    EXPECT_EQ(f.homePens, 5);
    EXPECT_EQ(f.awayPens, 4);
    EXPECT_EQ(g_post.homePens, -1) << "the record itself keeps no shoot-out";
    EXPECT_EQ(g_post.awayPens, -1);
    EXPECT_EQ(g_post.comp, comp);
    EXPECT_EQ(g_post.match, 0);
    EXPECT_EQ(g_pending, std::make_pair(-1, -1));
    EXPECT_TRUE(g_needAdvance);
    // The career was started with the home club, so the home win on penalties is the user's own
    // cup win.
    EXPECT_EQ(g_screen, SCR_ARTICLE) << "the user's side won the final: the newspaper opens";
    EXPECT_EQ(g_articleTitle.rfind("SACRE ! ", 0), 0u) << g_articleTitle;
    ASSERT_FALSE(g_career.season.news.empty());
    EXPECT_EQ(g_career.season.news.back(), "Presse : " + g_articleTitle);
    for (const auto& [player, condition] : conditions) EXPECT_EQ(player->condition, condition) << player->name.view();
}

TEST_F(WriteBack, AHomeOwnGoalIsTheAwayTeamsEventOnTheHomeSide) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    startCareer(home);
    const int comp = addLeagueRound({{home, away}, {away + 1, away + 2}}, 5);
    g_mctx = MatchContext{true, comp, 0, SCR_HUB};
    playToEnd(computerSetup(home, away));
    Match& m = *g_match;
    // The engine's events are dropped so that the single own goal is all there is to write back,
    // and the score below is set to agree with it.
    m.events.clear();
    MatchEvent own;
    own.kind = MatchEventKind::OwnGoal;
    own.team = 0;   // credited to the home side
    // Tests both treatments of a late minute: the competition's copy is capped at 125, while the
    // record shows the started minute, 130 + 1 = 131.
    own.minute = 130.0f;
    own.player = "Défenseur";
    own.playerId = 4242;
    m.events.push_back(own);
    m.score[0] = 1;
    m.score[1] = 0;

    finishMatchToResult();

    const Competition& c = g_career.season.competitions[comp];
    ASSERT_EQ(c.events.size(), 1u);
    const MEv& e = c.events[0];
    EXPECT_EQ(e.kind, MEvKind::OwnGoal);
    // MEv.team is a team index in the world, whereas MatchEvent.team is a side, 0 or 1. For an own
    // goal the two point to opposite clubs: the team is the scorer's, the side is the one that
    // gains the goal.
    EXPECT_EQ(e.team, away) << "the own-goal scorer's team";
    EXPECT_EQ(e.side, 0) << "the side credited";
    EXPECT_EQ(e.minute, 125) << "stored minutes stop at 125";
    EXPECT_EQ(e.match, 0);
    EXPECT_EQ(e.playerId, 4242);
    ASSERT_EQ(g_post.events.size(), 1u);
    EXPECT_EQ(g_post.events[0].minute, 131) << "the record shows the minute as played";
    EXPECT_EQ(g_post.events[0].kind, MEvKind::OwnGoal);
    EXPECT_EQ(g_post.events[0].text, "Défenseur (csc)");
    EXPECT_EQ(g_post.events[0].side, 0);
}

TEST_F(WriteBack, ASecondLegRecordsItsAggregate) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    MatchSetup s = computerSetup(home, away);
    s.secondLeg = true;
    s.firstLegHome = 0;
    s.firstLegAway = 3;
    playToEnd(s);
    finishMatchToResult();
    // The expected line is built from the record's own figures, as the score the engine reaches is
    // not fixed. The exact wording is pinned by the next test.
    EXPECT_EQ(g_post.aggregate, aggregateLine(s, g_post.homeScore, g_post.awayScore, g_post.homePens, g_post.awayPens));
    EXPECT_EQ(g_post.aggregate.rfind("Cumul : ", 0), 0u);
}

TEST_F(WriteBack, AggregateLinesUnderTheAwayGoalsRule) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    const std::string H = g_world.teams[home].name, A = g_world.teams[away].name;
    struct Case {
        // First-leg goals are given from the view of the side at home now. In the first case the
        // totals are 1 + 1 = 2 and 2 + 0 = 2; the home side scored one goal away and its opponent
        // none, so the home side goes through. In the second, 0 + 2 and 1 + 1 are level again, but
        // the only away goal is the visitors'.
        int firstHome, firstAway, score[2], pens[2];
        bool rule;
        std::string line;
    } cases[] = {
        // First leg lost 1-2 away, second leg won 1-0: one away goal to none.
        {1, 2, {1, 0}, {-1, -1}, true, "Cumul : 2 - 2  -  " + H + " qualifié (buts à l'extérieur)"},
        // First leg lost 0-1 away, second leg won 2-1: the away side's goal counts.
        {0, 1, {2, 1}, {-1, -1}, true, "Cumul : 2 - 2  -  " + A + " qualifié (buts à l'extérieur)"},
        // 1-1 twice: away goals level, the shoot-out decides.
        {1, 1, {1, 1}, {4, 3}, true, "Cumul : 2 - 2  -  " + H + " qualifié"},
        {1, 1, {1, 1}, {2, 4}, true, "Cumul : 2 - 2  -  " + A + " qualifié"},
        // No rule and no shoot-out: the away side is named.
        {1, 2, {1, 0}, {-1, -1}, false, "Cumul : 2 - 2  -  " + A + " qualifié"},
        // Not level: the higher total.
        {0, 2, {3, 0}, {-1, -1}, true, "Cumul : 3 - 2  -  " + H + " qualifié"},
    };
    for (const Case& c : cases) {
        MatchSetup s = computerSetup(home, away);
        s.secondLeg = true;
        s.firstLegHome = c.firstHome;
        s.firstLegAway = c.firstAway;
        // With the rule off, the scores of the first case, 1-2 and then 1-0, name the away side
        // instead of the home side.
        s.awayGoals = c.rule ? 1 : 0;
        EXPECT_EQ(aggregateLine(s, c.score[0], c.score[1], c.pens[0], c.pens[1]), c.line);
    }
}

TEST_F(WriteBack, ConditionsGatesSubstitutionsAndTrophyTiers) {
    // The same effort costs an outfield player 28 points and a keeper 14, which is half.
    EXPECT_EQ(conditionAfter(90, 0.6f, false), 62);
    EXPECT_EQ(conditionAfter(90, 0.6f, true), 76);
    EXPECT_EQ(conditionAfter(30, 0.0f, false), 25) << "the floor";
    EXPECT_EQ(conditionAfter(80, 0.95f, false), 80) << "a fresh finisher loses nothing";

    const int france = nation("FRA");
    // The argument is a national team here, not a club. The product means a price of 60, the same
    // as at a neutral venue.
    EXPECT_EQ((int64_t)gatePrice(france, false) * 40000, 2400000);
    const int club = g_world.firstClub;
    Team& t = g_world.teams[club];
    t.stadiumInfo = StadiumInfo();
    EXPECT_EQ(gatePrice(club, false), 3) << "a stadium block not set";
    EXPECT_EQ(gatePrice(club, true), 60) << "a neutral venue";
    // The block counts as set from here on. Clearing the stands first means that the price depends
    // only on the capacities given below.
    t.stadiumInfo.initialised = 1;
    for (StandInfo& st : t.stadiumInfo.stands) st.capacity = st.vipSeats = 0;
    t.stadiumInfo.stands[0].capacity = 2300;
    t.stadiumInfo.stands[1].vipSeats = 200;
    // The two stands hold 2300 + 200 = 2500 places and the price is 10000 / 2000 = 5. Another
    // 17500 places bring the ground to 20000 and the price to 25.
    EXPECT_EQ((int64_t)gatePrice(club, false) * 2000, 10000);
    t.stadiumInfo.stands[2].capacity = 17500;
    EXPECT_EQ(gatePrice(club, false), 25);

    MatchSetup s = computerSetup(club, club + 1);
    s.unlimitedSubs = true;
    ASSERT_TRUE(newMatch(s));
    // Unlimited substitutions are reported as -1, so that value must not be read as a count.
    EXPECT_EQ(statsOf(*g_match).subsUsed[0], -1);
    EXPECT_EQ(statsOf(*g_match).subsUsed[1], -1);
    s.unlimitedSubs = false;
    s.subs = 3;
    ASSERT_TRUE(newMatch(s));
    g_match->subsLeft[0] = 1;
    // Used substitutions are the allowance less those left: 3 - 1 = 2 for the home side and 3 - 3
    // = 0 for the other.
    EXPECT_EQ(statsOf(*g_match).subsUsed[0], 2);
    EXPECT_EQ(statsOf(*g_match).subsUsed[1], 0);
    EXPECT_EQ(statsOf(*g_match).possession, 50) << "no possession yet";

    // The three rows of kind 72 and format 1 differ only by name, which alone moves the tier: 0
    // for a district cup, 1 for a regional one and 2 for a national one.
    struct Tier {
        int kind, format;
        const char* name;
        int tier, style;
    } tiers[] = {
        {3, 6, "Coupe des champions", 4, 1},  {4, 1, "Coupe régionale", 1, 4}, {26, 8, "Supercoupe", 1, 4},
        {5, 1, "Coupe du district", 0, 3},    {18, 1, "U19", 0, 3},            {8, 7, "Coupe UEFA", 4, 5},
        {14, 9, "Intertoto", 4, 5},           {2, 1, "Coupe de France", 2, 9}, {72, 1, "Coupe du District X", 0, 3},
        {72, 1, "Coupe nationale", 2, 9},     {72, 1, "Coupe régionale Y", 1, 4},
        {1, 0, "Championnat sans pyramide", 3, 2},
    };
    for (const Tier& c : tiers) {
        Competition comp;
        comp.kind = c.kind;
        comp.format = c.format;
        comp.name = c.name;
        // Passed by reference to receive the style, and declared inside the loop so that one
        // case's result cannot carry over to the next.
        int style = 9;
        EXPECT_EQ(trophyTierFor(comp, club, style), c.tier) << c.name;
        EXPECT_EQ(style, c.style) << c.name;
    }
}

TEST_F(WriteBack, EventLineSuffixes) {
    struct Case {
        MatchEventKind kind;
        bool penalty;
        const char* assist;
        float minute;
        MEvKind stored;
        // The minute shown is the one in progress, the whole part plus one: 11.7 gives 12, 44.99
        // gives 45 and 0.0 gives 1. An exact 70.0 already belongs to minute 71.
        int shown;
        const char* text;
    } cases[] = {
        {MatchEventKind::Goal, true, "", 11.7f, MEvKind::Goal, 12, "Buteur (pen.)"},
        {MatchEventKind::Goal, false, "Passeur", 0.0f, MEvKind::Goal, 1, "Buteur (passe : Passeur)"},
        {MatchEventKind::Goal, true, "Passeur", 44.99f, MEvKind::Goal, 45, "Buteur (pen.) (passe : Passeur)"},
        {MatchEventKind::OwnGoal, false, "", 70.0f, MEvKind::OwnGoal, 71, "Buteur (csc)"},
        {MatchEventKind::Injury, false, "", 33.0f, MEvKind::Injury, 34, "Buteur (blessé)"},
        {MatchEventKind::Yellow, false, "", 5.5f, MEvKind::Yellow, 6, "Buteur"},
        {MatchEventKind::Red, false, "", 89.0f, MEvKind::Red, 90, "Buteur"},
    };
    for (const Case& c : cases) {
        MatchEvent e;
        e.kind = c.kind;
        e.team = 1;
        e.minute = c.minute;
        e.player = "Buteur";
        e.assist = c.assist;
        e.penalty = c.penalty;
        const EvLine line = evLineOf(e);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.kind, c.stored) << c.text;
        EXPECT_EQ(line.minute, c.shown) << c.text;
        EXPECT_EQ(line.side, 1);
    }
}

TEST_F(WriteBack, MuseumNamesAreCutAtACharacterBoundary) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    MatchSetup s = computerSetup(home, away);
    // In UTF-8 the accented letter takes two bytes, here 94 and 95, after 94 plain ones at 0 to
    // 93. A cut after 95 bytes would keep half a letter, so the whole letter has to go.
    s.stadium = std::string(94, 'S') + "é";   // the "é" would straddle byte 95
    ASSERT_TRUE(newMatch(s));
    const int slot = 3;
    // squadPlayer returns a const pointer, and the cast lets the test rename the player. The match
    // already exists by then, so the record has to pick up the name as it stands when it is made.
    Player* p = const_cast<Player*>(g_match->squadPlayer(slot));
    ASSERT_NE(p, nullptr);
    p->name = std::string(46, 'N') + "é";      // the "é" would straddle byte 47
    const MuseumMatch r = museumRecordOf(*g_match);
    EXPECT_EQ(r.liveLineups, 1);
    EXPECT_EQ(r.attendance, 12000);
    EXPECT_EQ(std::string(r.venue), std::string(94, 'S'));
    EXPECT_EQ(std::string(r.playerNames[slot]), std::string(46, 'N'));
    EXPECT_EQ(r.playerIds[slot], p->id);
}

// An away match books no home gate: the last home gate's record comes back
// after the write-back has looked for one.
TEST_F(WriteBack, TheLastHomeGateSurvivesAnAwayMatch) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    // The user's club is the visiting one, so the fixture brings it no gate of its own.
    startCareer(away);
    const int comp = addFinal(home, away);
    g_mctx = MatchContext{true, comp, 0, SCR_HUB};
    g_pending = {comp, 0};
    g_lastGate = LastGate{};
    g_lastGate.spectators = 12345;
    g_lastGate.gross = 150000;
    g_lastGate.opponent = "Visiteurs d'hier";
    playToEnd(computerSetup(home, away));

    finishMatchToResult();

    EXPECT_TRUE(g_career.season.competitions[comp].matches[0].played);
    EXPECT_EQ(g_lastGate.spectators, 12345);
    EXPECT_EQ(g_lastGate.gross, 150000);
    EXPECT_EQ(g_lastGate.opponent, "Visiteurs d'hier");
    // The record still has a crowd figure, even though the user's last gate stays as it was.
    EXPECT_NE(g_post.attendance, -1);
    // g_lastGate is global, so the made-up figures are cleared before another test can see them.
    g_lastGate = LastGate{};
}
