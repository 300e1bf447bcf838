/*
 * Checks how a Competition turns a list of team ids into knock-out ties, matches and dated rounds.
 * Some tests hand fixed pairs to addKOStage to pin the match flags and the two legs; others go
 * through koRound or cupRound, which draw the pairs first, and read the result from c.stages and
 * c.matches. A Tie refers to its matches by index, and a bye has teamB -1 and its winner set at
 * once. The draws depend on globals such as g_world, g_career and g_rng, so these are set before
 * the call.
 */
#include <algorithm>
#include <set>

#include "comp_test_util.h"
#include "career/modes/departmental_cups.h"
#include "editor/compedit.h"
#include "platform/crashlog.h"
#include "world/geography.h"

class Knockout : public CompTest {
protected:
    void TearDown() override {
        // The cup list is a global that outlives a test, so the cup with id 7 from
        // StageFlagsByFormatAndKind would otherwise still be there for the next test.
        g_editorCups.clear();
        CompTest::TearDown();
    }
    // Teams of strength 100, 99, 98... so that the seeded order is the index order.
    std::vector<int32_t> ranked(int n) {
        std::vector<int32_t> v;
        for (int i = 0; i < n; ++i) v.push_back(addTeam("Club " + std::to_string(i), 100.0f - i));
        return v;
    }
    // With byes true only ties without a teamB count, with false only real pairings. The set
    // merges repeats, so a size equal to the field's also shows that nobody was drawn twice.
    static std::set<int32_t> teamsOf(const Stage& s, bool byes) {
        std::set<int32_t> out;
        for (const Tie& t : s.ties) {
            if ((t.teamB < 0) != byes) continue;
            out.insert(t.teamA);
            if (t.teamB >= 0) out.insert(t.teamB);
        }
        return out;
    }
};

TEST_F(Knockout, NamesAndBracketPairs) {
    const std::pair<int, const char*> names[] = {
        {2, "Finale"}, {4, "Demi-finales"}, {8, "Quarts de finale"}, {16, "8es de finale"},
        {32, "16es de finale"}, {64, "32es de finale"}, {12, "Tour à 12"}, {1, "Tour à 1"},
        {128, "Tour à 128"}, {0, "Tour à 0"},
    };
    for (const auto& [count, name] : names) EXPECT_EQ(koName(count), name) << count;

    EXPECT_EQ(bracketPairs({1, 2, 3, 4, 5}), (std::vector<Pairing>{{1, 2}, {3, 4}, {5, -1}}));
    EXPECT_EQ(bracketPairs({7}), (std::vector<Pairing>{{7, -1}}));
    EXPECT_TRUE(bracketPairs({}).empty());
}

TEST_F(Knockout, ClubSeed) {
    int club = addTeam("Club", 60, 5);
    // The points 1 to 5 add up to 15, and the remaining 0.06 of the expected seed matches the
    // strength of 60 divided by 1000.
    for (int i = 0; i < 5; ++i) g_world.teams[club].coeffPoints[i] = (float)(i + 1);  // 15
    EXPECT_NEAR(clubSeed(club), 15.06f, 1e-4);
    // The first country has far more points but another code, so the seed comes out right only if
    // the entry is found by the nation's code: 5 times 2 is 10 points, of which 3.3 are added.
    // With nation -1 that share drops out again.
    UefaCountry other{"ZZZ", {100, 0, 0, 0, 0}};
    UefaCountry own{NATIONS[5].code, {2, 2, 2, 2, 2}};
    g_career.uefaCountries = {other, own};
    EXPECT_NEAR(clubSeed(club), 15.0f + 3.3f + 0.06f, 1e-4);
    g_world.teams[club].nation = -1;
    EXPECT_NEAR(clubSeed(club), 15.06f, 1e-4);
    EXPECT_EQ(clubSeed(-1), 0.0f);
}

TEST_F(Knockout, StageFlagsByFormatAndKind) {
    std::vector<int32_t> t = addTeams(2);
    EditorCupDef noExtraTime;
    noExtraTime.id = 7;
    noExtraTime.extraTime = 0;
    g_editorCups = {noExtraTime};
    // The fields up to cupOption are inputs, the last three the expected result. host is an index
    // into t, not a team id, with -1 for no host; swapped says that the second team of the pair
    // must end up at home.
    struct Case {
        const char* what;
        int format, kind, contextId, host;
        bool neutralFinal;
        const char* name;
        int careerMode, cupOption;
        int neutral, pensOnly;
        bool swapped;
    };
    // Kind 4 gives penalties except in a neutral final, while kind 26 keeps them there. The editor
    // and national cup finals pass neutralFinal false, so it is the name "Finale" that switches
    // penalties off for them. In the host row hostTeam is t[1], so the pair t[0]-t[1] is turned
    // round and the match is not neutral.
    const Case cases[] = {
        {"plain cup round", FMT_CUP, 0, -1, -1, false, "Tour 1", 0, 1, 0, 0, false},
        {"neutral final", FMT_CUP, 0, -1, -1, true, "Finale", 0, 1, 1, 0, false},
        {"super cup", FMT_SUPER_CUP, 0, -1, -1, true, "Finale", 0, 1, 1, 1, false},
        {"penalties kind", FMT_CUP, 4, -1, -1, false, "Tour 1", 0, 1, 0, 1, false},
        {"penalties kind, neutral final", FMT_CUP, 4, -1, -1, true, "Finale", 0, 1, 1, 0, false},
        {"penalties kind 26, neutral final", FMT_CUP, 26, -1, -1, true, "Finale", 0, 1, 1, 1, false},
        {"youth-centre cup", FMT_CUP, KIND_YOUTH_CENTRE, -1, -1, true, "Finale", 0, 1, 1, 1, false},
        {"tournament", FMT_TOURNAMENT, 0, -1, -1, false, "Quarts de finale", 0, 1, 1, 0, false},
        {"home tournament", FMT_TOURNAMENT, KIND_HOME_TOURNAMENT, -1, -1, false, "Quarts", 0, 1, 0, 0, false},
        {"other confederation", FMT_TOURNAMENT, 46, -1, -1, false, "Quarts", 0, 1, 0, 0, false},
        {"named knock-out", FMT_TOURNAMENT, KIND_NAMED_KNOCKOUT, -1, -1, false, "Quarts", 0, 1, 1, 0, false},
        {"host at home", FMT_TOURNAMENT, 0, -1, 1, false, "Quarts", 0, 1, 0, 0, true},
        {"editor cup without extra time", FMT_CUP, KIND_EDITOR_CUP, 7, -1, false, "Tour 1", 0, 1, 0, 1, false},
        {"editor cup final", FMT_CUP, KIND_EDITOR_CUP, 7, -1, false, "Finale", 0, 1, 0, 0, false},
        {"unknown editor cup", FMT_CUP, KIND_EDITOR_CUP, 8, -1, false, "Tour 1", 0, 1, 0, 0, false},
        {"national cup, option off", FMT_CUP, KIND_NATIONAL_CUP, -1, -1, false, "Tour 1", 0, 0, 0, 1, false},
        {"national cup final, option off", FMT_CUP, KIND_NATIONAL_CUP, -1, -1, false, "Finale", 0, 0, 0, 0, false},
        {"national cup, option on", FMT_CUP, KIND_NATIONAL_CUP, -1, -1, false, "Tour 1", 0, 1, 0, 0, false},
        {"national cup outside a club career", FMT_CUP, KIND_NATIONAL_CUP, -1, -1, false, "Tour 1", 1, 0, 0, 0, false},
    };
    for (const Case& k : cases) {
        Competition c;
        c.format = k.format;
        c.kind = k.kind;
        c.contextId = k.contextId;
        c.hostTeam = k.host >= 0 ? t[k.host] : -1;
        g_career.mode = k.careerMode;
        g_career.opts[2] = (uint8_t)k.cupOption;
        Stage& s = c.addKOStage({{t[0], t[1]}}, 1, 5.0, k.name, k.neutralFinal);
        ASSERT_EQ(s.ties.size(), 1u) << k.what;
        ASSERT_EQ(c.matches.size(), 1u) << k.what;
        const MatchRes& m = c.matches[0];
        EXPECT_EQ(m.neutral, k.neutral) << k.what;
        EXPECT_EQ(m.pensOnly, k.pensOnly) << k.what;
        EXPECT_EQ(m.decisive, 1) << k.what;
        EXPECT_EQ(m.home, k.swapped ? t[1] : t[0]) << k.what;
        EXPECT_EQ(s.ties[0].teamA, m.home) << k.what;
        EXPECT_EQ(s.ties[0].firstLeg, 0) << k.what;
        EXPECT_EQ(s.ties[0].secondLeg, -1) << k.what;
    }
}

TEST_F(Knockout, MarneCupsGoStraightToPenaltiesFinalsIncluded) {
    std::vector<int32_t> t = addTeams(2);
    const int marne = districtIndex("Marne");
    ASSERT_GE(marne, 0);
    struct Case {
        int kind, contextId;
        const char* shortName;
        int part;
    };
    // The first three rows give parts 0, 1 and 2. Each of the others breaks one condition, first
    // the short name, then the district, then the kind, and must give -1.
    const Case cases[] = {
        {5, marne, "Marne Vignes", 0}, {5, marne, "Marne D1/D2", 1}, {5, marne, "Marne D3/D4", 2},
        {5, marne, "Coupe", -1},       {5, marne + 1, "Marne D1/D2", -1}, {6, marne, "Marne D1/D2", -1},
    };
    for (const Case& k : cases) {
        Competition c;
        c.kind = k.kind;
        c.contextId = k.contextId;
        c.shortName = k.shortName;
        EXPECT_EQ(marneCupPart(c), k.part) << k.shortName;
        c.addKOStage({{t[0], t[1]}}, 1, 30.0, "Finale", true);
        // Kind 5 alone gives penalties outside a neutral final only.
        EXPECT_EQ(c.matches[0].pensOnly, k.part >= 0 ? 1 : 0) << k.shortName;
    }
}

TEST_F(Knockout, TwoLegsByesAndReturnDates) {
    std::vector<int32_t> t = addTeams(5);
    // The second number is the gap between the legs, which varies here with the format only: with
    // the first leg at 10.0, FMT_CUP returns at 10.5, FMT_QUALIFYING at 11.0 and FMT_CUP_2003 at
    // 12.0.
    const std::pair<int, double> offsets[] = {{FMT_CUP, 0.5},           {FMT_CHAMPIONS_2003, 2.0}, {FMT_CUP_2003, 2.0},
                                              {FMT_SUPER_CUP, 0.5},     {FMT_QUALIFYING, 1.0},     {FMT_LEAGUE_PHASE, 1.0}};
    for (const auto& [format, offset] : offsets) {
        Competition c;
        c.format = format;
        c.kind = 4;  // straight to penalties: the return leg still is not flagged
        Stage& s = c.addKOStage({{t[0], t[1]}, {t[2], t[3]}, {t[4], -1}}, 2, 10.0, "Barrage", false);
        ASSERT_EQ(s.rounds.size(), 2u);
        EXPECT_EQ(s.rounds[0].name, "Barrage (aller)");
        EXPECT_EQ(s.rounds[1].name, "Barrage (retour)");
        EXPECT_DOUBLE_EQ(s.rounds[1].date, 10.0 + offset) << "format " << format;
        ASSERT_EQ(s.ties.size(), 3u);
        const Tie& bye = s.ties[2];
        EXPECT_EQ(bye.teamB, -1);
        EXPECT_EQ(bye.winner, t[4]);
        EXPECT_EQ(bye.firstLeg, -1);
        ASSERT_EQ(c.matches.size(), 4u);
        const MatchRes& first = c.matches[s.ties[1].firstLeg];
        const MatchRes& second = c.matches[s.ties[1].secondLeg];
        EXPECT_EQ(first.home, t[2]);
        EXPECT_EQ(first.decisive, 0);
        EXPECT_EQ(first.leg, 0);
        EXPECT_EQ(second.home, t[3]);
        EXPECT_EQ(second.away, t[2]);
        EXPECT_EQ(second.decisive, 1);
        EXPECT_EQ(second.leg, 1);
        EXPECT_EQ(second.neutral, 0);
        EXPECT_EQ(second.pensOnly, 0);
        EXPECT_EQ(second.tie, 1);
        EXPECT_EQ(first.tie, 1);
        EXPECT_EQ(second.group, -1);
    }
}

TEST_F(Knockout, SeededTwoLeggedDrawSwapsNations) {
    // Seeds of nations 1..4 and unseeded teams of the same four nations: every
    // draw can avoid a same-nation pair, and the seed always hosts the return.
    std::vector<int32_t> seeds, others;
    for (int i = 0; i < 4; ++i) seeds.push_back(addTeam("Tête " + std::to_string(i), 90.0f - i, 1 + i));
    for (int i = 0; i < 4; ++i) others.push_back(addTeam("Autre " + std::to_string(i), 50.0f - i, 1 + i));
    std::vector<int32_t> field = others;
    field.insert(field.end(), seeds.begin(), seeds.end());
    const size_t marksBefore = crashLogEntries().size();
    // The draw is random, so one run could meet the rules by luck; forty draws make a broken
    // nation or hosting rule very likely to show.
    for (int trial = 0; trial < 40; ++trial) {
        Competition c;
        c.name = "Coupe test";
        c.koRound(field, 2, 12.0, "2e tour", false);
        ASSERT_EQ(c.currentStage, 0);
        const Stage& s = c.stages[0];
        ASSERT_EQ(s.ties.size(), 4u);
        for (const Tie& tie : s.ties) {
            EXPECT_NE(g_world.teams[tie.teamA].nation, g_world.teams[tie.teamB].nation);
            EXPECT_NE(std::find(others.begin(), others.end(), tie.teamA), others.end()) << "unseeded hosts first";
            EXPECT_EQ(c.matches[tie.secondLeg].home, tie.teamB);
            EXPECT_NE(std::find(seeds.begin(), seeds.end(), tie.teamB), seeds.end());
        }
    }
    std::vector<std::string> marks = crashLogEntries();
    // A full ring cannot grow, so the expected size is capped at CRASH_RING_SIZE. The draw's own
    // mark must be the last entry, and only the end of its text is compared.
    ASSERT_GE(marks.size(), std::min<size_t>(marksBefore + 1, CRASH_RING_SIZE));
    EXPECT_TRUE(marks.back().ends_with("tirage au sort : Coupe test - 2e tour (8 équipes)")) << marks.back();
}

TEST_F(Knockout, SeededDrawGivesTheOddByeToTheBestSeed) {
    std::vector<int32_t> t = ranked(5);
    Competition c;
    // The field is passed out of order, so the bye has to come from the ranking and not from the
    // position. Five teams give one bye and two ties, and the bye is stored first.
    c.koRound({t[3], t[1], t[4], t[0], t[2]}, 1, 3.0, "Tour 1", false);
    const Stage& s = c.stages[0];
    ASSERT_EQ(s.ties.size(), 3u);
    EXPECT_EQ(s.ties[0].teamA, t[0]);
    EXPECT_EQ(s.ties[0].teamB, -1);
    EXPECT_EQ(s.ties[0].winner, t[0]);
    // Seeds t1 and t2 meet t3 and t4.
    for (size_t i = 1; i < 3; ++i) {
        // The test leaves open which team is at home, so the two are told apart by id. This works
        // as long as ids rise in the order in which ranked adds the teams.
        int32_t seed = std::min(s.ties[i].teamA, s.ties[i].teamB);
        int32_t other = std::max(s.ties[i].teamA, s.ties[i].teamB);
        EXPECT_TRUE(seed == t[1] || seed == t[2]);
        EXPECT_TRUE(other == t[3] || other == t[4]);
    }
}

TEST_F(Knockout, OpenDrawOfFormatSixQuarterFinals) {
    std::vector<int32_t> t = ranked(8);
    Competition c;
    c.format = FMT_CHAMPIONS_2003;
    g_rng = Rng(77);
    // The copy is taken before koRound, so shuffling with it predicts the draw, provided that
    // koRound's first use of g_rng is one shuffle of the field. Neighbours then meet, 0-1, 2-3 and
    // so on, whatever their strength.
    Rng copy = g_rng;
    std::vector<int> shuffled = t;
    copy.shuffle(shuffled);
    c.koRound(t, 2, 30.0, "Quarts de finale", false);
    const Stage& s = c.stages[0];
    ASSERT_EQ(s.ties.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.ties[i].teamA, shuffled[2 * i]);
        EXPECT_EQ(s.ties[i].teamB, shuffled[2 * i + 1]);
    }
    EXPECT_DOUBLE_EQ(s.rounds[1].date, 32.0);
}

TEST_F(Knockout, CupRoundOf64) {
    std::vector<int32_t> t = ranked(64);
    Competition c;
    c.format = FMT_CUP;
    c.firstDate = 6.0;
    c.cupRound(0, t);
    ASSERT_EQ(c.stages.size(), 1u);
    const Stage& s = c.stages[0];
    EXPECT_EQ(s.name, "32es de finale");
    EXPECT_EQ(s.ties.size(), 32u);
    EXPECT_TRUE(teamsOf(s, true).empty());
    EXPECT_EQ(teamsOf(s, false).size(), 64u);
    EXPECT_DOUBLE_EQ(s.rounds[0].date, 6.0);
    EXPECT_EQ(c.nextRound, 1);
    EXPECT_EQ(c.currentStage, 0);
    for (const MatchRes& m : c.matches) EXPECT_EQ(m.neutral, 0);
}

TEST_F(Knockout, CupRoundByesGoToTheStrongestEstablishedClubs) {
    // 20 entrants, 16 planned survivors: 4 ties and 12 byes. Four of the five
    // strongest clubs are new this season, so they cannot have a bye.
    std::vector<int32_t> t = ranked(20);
    g_career.year = 2030;
    for (int i : {0, 2, 3, 4}) g_career.clubDebuts.push_back({t[i], 2030});
    g_career.clubDebuts.push_back({t[5], 2029});  // an old debut counts as established
    Competition c;
    // Each tie removes one team, so the ties needed are entrants minus survivors, 20 - 16 = 4.
    // They use 8 teams, the other 12 get byes, and 4 winners plus 12 byes make the 16.
    c.roundSurvivors = {16};
    c.cupRound(0, t);
    const Stage& s = c.stages[0];
    std::set<int32_t> byes = teamsOf(s, true), playing = teamsOf(s, false);
    EXPECT_EQ(byes.size(), 12u);
    EXPECT_EQ(playing.size(), 8u);
    // Established clubs in strength order: t1, t5, t6 ... t19; the twelve first get byes.
    std::set<int32_t> expected = {t[1]};
    for (int i = 5; i <= 15; ++i) expected.insert(t[i]);
    EXPECT_EQ(byes, expected);
    EXPECT_EQ(playing, (std::set<int32_t>{t[0], t[2], t[3], t[4], t[16], t[17], t[18], t[19]}));
    // Bye pairings come after the ties, in order.
    EXPECT_EQ(s.ties[4].teamA, t[1]);
    EXPECT_EQ(s.ties[5].teamA, t[5]);
    EXPECT_EQ(s.name, "Tour à 20");
}

TEST_F(Knockout, CupRoundOfFirstSeasonClubsNeedsABalancingMatch) {
    // Eleven is odd, and as all the clubs debut this year none may take the bye. One extra match
    // removes a team and leaves 10, which pair evenly: 2 teams play and 9 wait in heldTeams.
    std::vector<int32_t> t = ranked(11);
    g_career.year = 2026;
    for (int32_t team : t) g_career.clubDebuts.push_back({team, 2026});
    Competition c;
    c.name = "Coupe de district";
    c.stageDates = {10.0, 14.0};
    c.cupRound(0, t);
    ASSERT_EQ(c.stages.size(), 1u);
    const Stage& s = c.stages[0];
    EXPECT_EQ(s.name, "Match d'ajustement du tableau");
    ASSERT_EQ(s.ties.size(), 1u);
    EXPECT_DOUBLE_EQ(s.rounds[0].date, 10.0 - 1.0 / 7.0);
    EXPECT_EQ(c.deferredStage, 0);
    // nextRound is already 1 although round 0 still has to be drawn, so the redraw below passes 0
    // itself.
    EXPECT_EQ(c.nextRound, 1);
    EXPECT_EQ(c.currentStage, 0);
    EXPECT_EQ(c.heldTeams.size(), 9u);
    std::set<int32_t> all(c.heldTeams.begin(), c.heldTeams.end());
    all.insert(s.ties[0].teamA);
    all.insert(s.ties[0].teamB);
    EXPECT_EQ(all.size(), 11u);

    // The redraw of the round with the winner and the held teams: 10 teams, 5 ties.
    std::vector<int32_t> field = {s.ties[0].teamA};
    field.insert(field.end(), c.heldTeams.begin(), c.heldTeams.end());
    // No match was played; teamA simply stands for the winner. s is not read after this call,
    // since adding a stage may move the stages and leave the reference dangling.
    c.cupRound(0, field);
    ASSERT_EQ(c.stages.size(), 2u);
    EXPECT_EQ(c.stages[1].ties.size(), 5u);
    EXPECT_TRUE(teamsOf(c.stages[1], true).empty());
    EXPECT_DOUBLE_EQ(c.stages[1].rounds[0].date, 10.0);
    EXPECT_EQ(c.currentStage, 1);
}

TEST_F(Knockout, CupRoundOfTwoIsTheFinal) {
    std::vector<int32_t> t = ranked(2);
    for (bool neutral : {true, false}) {
        Competition c;
        c.neutralFinal = neutral;
        // A name is supplied for this round, yet a field of two must still be called "Finale": the
        // team count wins over the name list.
        c.stageNames = {"Tour 1"};
        c.cupRound(0, t);
        const Stage& s = c.stages[0];
        EXPECT_EQ(s.name, "Finale");
        ASSERT_EQ(s.ties.size(), 1u);
        EXPECT_EQ(c.matches[0].neutral, neutral ? 1 : 0);
    }
}

TEST_F(Knockout, CupRoundDatesAndSmallFields) {
    std::vector<int32_t> t = ranked(4);
    Competition c;
    // Without stageDates the dates are counted from firstDate, so round 0 falls on it and round 1
    // comes 2.0 later.
    c.cupRound(0, t);
    EXPECT_DOUBLE_EQ(c.stages[0].rounds[0].date, c.firstDate);
    c.cupRound(1, {t[0], t[1]});
    EXPECT_DOUBLE_EQ(c.stages[1].rounds[0].date, c.firstDate + 2.0);

    // One entrant: a bye. No entrant: an empty round, nothing read past the list.
    Competition one;
    one.cupRound(0, {t[0]});
    ASSERT_EQ(one.stages[0].ties.size(), 1u);
    EXPECT_EQ(one.stages[0].ties[0].winner, t[0]);
    Competition none;
    none.cupRound(0, {});
    EXPECT_TRUE(none.stages[0].ties.empty());

    // A planned target at or above the field halves it: an odd field of nine
    // plays four ties and gives one bye.
    std::vector<int32_t> nine = ranked(9);
    for (int planned : {9, 254}) {
        Competition big;
        big.roundSurvivors = {planned};
        big.cupRound(0, nine);
        EXPECT_EQ(big.stages[0].ties.size(), 5u) << planned;
        EXPECT_EQ(teamsOf(big.stages[0], true).size(), 1u) << planned;
    }
}

TEST_F(Knockout, CupRoundLowerTierHostsAndRegionalDraw) {
    std::vector<int32_t> t = ranked(16);
    // The cache is indexed by team id, so it is sized after ranked has added its teams. Level 3
    // against 0 is a gap of three, above the two levels from which the check below requires the
    // lower club to be at home.
    g_levelCache.assign(g_world.teams.size(), 0);
    for (int i = 8; i < 16; ++i) g_levelCache[t[i]] = 3;
    for (int i = 0; i < 16; ++i) g_world.teams[t[i]].region = i % 2;
    for (int trial = 0; trial < 10; ++trial) {
        Competition c;
        c.lowerTierHosts = 1;
        c.regionalDraw = true;
        c.paramA = 1;
        c.cupRound(0, t);
        for (const MatchRes& m : c.matches) {
            EXPECT_FALSE(teamLevel(m.away) >= teamLevel(m.home) + 2) << "a lower club plays away";
            EXPECT_EQ(g_world.teams[m.home].region, g_world.teams[m.away].region);
        }
    }
}

TEST_F(Knockout, LeagueCupKeepsTheBracketOrderFromRoundFive) {
    std::vector<int32_t> t = ranked(4);
    Competition c;
    c.kind = KIND_LEAGUE_CUP;
    // Rounds count from 0, so 4 is the fifth. Neighbours in the list must meet as given, t[3]-t[0]
    // and t[2]-t[1], with the first one at home and no new draw.
    c.cupRound(4, {t[3], t[0], t[2], t[1]});
    ASSERT_EQ(c.stages[0].ties.size(), 2u);
    EXPECT_EQ(c.stages[0].ties[0].teamA, t[3]);
    EXPECT_EQ(c.stages[0].ties[0].teamB, t[0]);
    EXPECT_EQ(c.stages[0].ties[1].teamA, t[2]);
    EXPECT_EQ(c.stages[0].ties[1].teamB, t[1]);
}
