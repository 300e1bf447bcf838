// The national cups of the other countries and the competitions editor's
// cups at the season start: fields, restricted fields with editor winners,
// names, scopes and the careers that play them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/national_cups.h"
#include "competition/simulation.h"
#include "editor/compedit.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// Checks which cups a season start creates for countries other than France and for the editor's
// definitions, and who enters them. A test fills pyramids with clubs, sets the global cup rules
// and editor cups, hands the pyramids to the career and calls startSeason. It then reads
// foreignCupComps or editorCupComps, which hold positions in the season's competition list. Rules
// and definitions are global, so the fixture empties them before a test and puts them back
// afterwards. The last test goes on to play matches, read the rules page and compare the French
// cup.
struct NationalCups : ::testing::Test {
    WorldFixture world;
    // Copied while the fixture is constructed, before SetUp clears the globals, so TearDown can
    // restore what was there.
    std::map<std::string, CupRule> savedRules = g_cupRules;
    std::vector<EditorCupDef> savedCups = g_editorCups;

    void SetUp() override {
        g_cupRules.clear();
        g_editorCups.clear();
    }
    void TearDown() override {
        g_cupRules = savedRules;
        g_editorCups = savedCups;
    }

    // `count` clubs of strength 80 - tier * 10 - i / 100 (so list order is strength order).
    std::vector<int32_t> clubs(int count, int tier, const char* nation = "GER") {
        std::vector<int32_t> made = addClubs(world, count, nation);
        // i / 100 stays below the step of 10 between tiers for up to 1,000 clubs, so a whole tier
        // remains stronger than the next one.
        for (int i = 0; i < count; ++i) g_world.teams[made[i]].strength = 80.0f - tier * 10 - i / 100.0f;
        return made;
    }
    const Competition& comp(int index) { return g_career.season.competitions.at(index); }
    std::vector<const Competition*> kind(int k) {
        std::vector<const Competition*> found;
        for (const Competition& c : g_career.season.competitions)
            if (c.kind == k) found.push_back(&c);
        return found;
    }
    static EditorCupDef editorCup(int id, const char* nation, int qualification = 0) {
        // Fields not set here keep their defaults, and the tests rely on these: an active cup,
        // open to all divisions and without an area limit.
        EditorCupDef def;
        def.id = id;
        def.nation = nation;
        def.name = "Pokal " + std::to_string(id);
        def.qualification = qualification;
        return def;
    }
    static bool has(const std::vector<int32_t>& list, int32_t team) {
        return std::find(list.begin(), list.end(), team) != list.end();
    }
};

}  // namespace

TEST_F(NationalCups, ACountryNeedsFourClubsAndAPlayedCup) {
    struct Case {
        const char* label;
        int clubs;
        uint8_t played;
        int finalClubs;
        bool cup;
    };
    const Case cases[] = {
        {"three clubs", 3, 1, 0, false},
        {"three clubs and a reserve", 3, 1, 0, false},
        {"four clubs", 4, 1, 0, true},
        {"not played", 8, 0, 4, false},
    };
    for (const Case& c : cases) {
        WorldFixture fresh;
        g_cupRules.clear();
        Pyramid p = makePyramid("ENG", 2);
        std::vector<int32_t> teams = clubs(c.clubs, 0, "ENG");
        // The label itself switches this branch on, so rewording it in the table would silently
        // turn the case into a copy of the first. The parent makes the fourth club a reserve side,
        // which must not count towards the four.
        if (std::string(c.label) == "three clubs and a reserve") {
            const int reserve = world.addTeam("ENG");
            g_world.teams[reserve].parent = teams[0];
            teams.push_back(reserve);
        }
        addPool(p, 0, 0, {teams});
        g_cupRules["ENG"].played = c.played;
        g_cupRules["ENG"].finalClubs = c.finalClubs;
        g_cupRules["ENG"].neutralFinal = 0;
        // The empty Spanish pyramid comes first so that the context id checked below is 1, the
        // position of the English one, and not a plain 0. It also shows that a country without
        // clubs adds no cup.
        g_career.pyramids = {makePyramid("ESP", 1), p};
        g_career.startSeason();
        ASSERT_EQ(g_career.foreignCupComps.size(), c.cup ? 1u : 0u) << c.label;
        if (!c.cup) continue;
        const Competition& cup = comp(g_career.foreignCupComps[0]);
        EXPECT_EQ(cup.name, "FA Cup");
        EXPECT_EQ(cup.shortName, "FA Cup");
        EXPECT_EQ(cup.kind, 2);
        EXPECT_EQ(cup.contextId, 1);
        EXPECT_FALSE(cup.neutralFinal);
        EXPECT_EQ(cup.entrants.at(0), teams);
        EXPECT_EQ(cup.stageDates, (std::vector<double>{6.0, 39.0}));
        EXPECT_EQ(cup.stages.size(), 1u);
    }
}

TEST_F(NationalCups, ARestrictedFieldTakesTheEditorWinnerThenTheTopDivisions) {
    // 60 clubs: 18, 18, 20 and 4 in divisions 1 to 4; a count of 32.
    Pyramid p = makePyramid("GER", 4);
    std::vector<int32_t> division[4];
    const int sizes[4] = {18, 18, 20, 4};
    for (int t = 0; t < 4; ++t) {
        division[t] = clubs(sizes[t], t);
        addPool(p, t, 0, {division[t]});
    }
    g_cupRules["GER"].finalClubs = 32;
    const int winner = division[3][2];
    g_editorCups = {editorCup(7, "GER", 1)};
    g_editorCups[0].bottomTier = 0;   // its own cup takes the top division only
    // Winners are keyed by the cup's id, here 7, not by its position in g_editorCups.
    g_career.editorCupWinners[7] = winner;
    g_career.pyramids = {p};
    g_career.startSeason();
    ASSERT_EQ(g_career.foreignCupComps.size(), 1u);
    const std::vector<int32_t>& field = comp(g_career.foreignCupComps[0]).entrants.at(0);
    std::vector<int32_t> want = {winner};
    want.insert(want.end(), division[0].begin(), division[0].end());
    // The winner takes one place and the top division 18, which leaves 32 - 19 = 13 for the
    // second. The winner heads the list although it plays in the fourth division.
    want.insert(want.end(), division[1].begin(), division[1].begin() + 13);
    EXPECT_EQ(field, want);
    EXPECT_EQ(comp(g_career.foreignCupComps[0]).name, "DFB-Pokal");
}

TEST_F(NationalCups, EditorWinnersOutsideAFullFieldBothPlay) {
    // Ten clubs for six places; the two editor winners are reserve sides, so
    // neither is an entrant: each takes the place of the last entrant that is
    // not itself such a winner.
    Pyramid p = makePyramid("ITA", 1);
    const std::vector<int32_t> teams = clubs(10, 0, "ITA");
    const int w1 = world.addTeam("ITA"), w2 = world.addTeam("ITA");
    g_world.teams[w1].parent = teams[0];
    g_world.teams[w2].parent = teams[1];
    addPool(p, 0, 0, {teams});
    g_cupRules["ITA"].finalClubs = 6;
    g_editorCups = {editorCup(1, "ITA", 1), editorCup(2, "ITA", 1), editorCup(3, "ITA", 0), editorCup(4, "ESP", 1)};
    g_editorCups[1].active = 0;
    // Cups 2, 3 and 4 name teams[9], teams[8] and teams[7], all outside the top six, so a winner
    // let in by mistake would show up in the field. Only w1 gets in, at the expense of teams[5].
    g_career.editorCupWinners = {{1, w1}, {2, teams[9]}, {3, teams[8]}, {4, teams[7]}};
    g_career.pyramids = {p};
    g_career.startSeason();
    ASSERT_EQ(g_career.foreignCupComps.size(), 1u);
    EXPECT_EQ(comp(g_career.foreignCupComps[0]).entrants.at(0),
              (std::vector<int32_t>{teams[0], teams[1], teams[2], teams[3], teams[4], w1}))
        << "an inactive cup's winner, a cup without qualification and another country's cup change nothing";

    g_editorCups[1].active = 1;
    g_career.editorCupWinners = {{1, w1}, {2, w2}};
    g_career.pyramids = {p};
    g_career.startSeason();
    ASSERT_EQ(g_career.foreignCupComps.size(), 1u);
    // w1 takes the last place, that of teams[5]. For w2 the last entrant is now a winner and is
    // passed over, so teams[4] goes instead, which leaves w2 ahead of w1.
    EXPECT_EQ(comp(g_career.foreignCupComps[0]).entrants.at(0),
              (std::vector<int32_t>{teams[0], teams[1], teams[2], teams[3], w2, w1}));

    // Without a count the field is open and the winners join at its end.
    g_cupRules["ITA"].finalClubs = 0;
    g_career.startSeason();
    std::vector<int32_t> open = teams;
    open.push_back(w1);
    open.push_back(w2);
    EXPECT_EQ(comp(g_career.foreignCupComps[0]).entrants.at(0), open);
}

TEST_F(NationalCups, CupNames) {
    // The French names take "d'" before a vowel, even an accented one as in Érythrée, and "de"
    // before a consonant; the unknown code QQQ is used as it stands. Iceland comes twice, so two
    // pyramids with one code must give two cups.
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"ESP", "Copa del Rey"},       {"AUT", "Coupe d'Autriche"}, {"USA", "U.S. Open Cup"},
        {"ISL", "Coupe d'Islande"},    {"FIN", "Coupe de Finlande"}, {"ERI", "Coupe d'Érythrée"},
        {"QQQ", "Coupe de QQQ"},       {"ISL", "Coupe d'Islande"},
    };
    std::vector<Pyramid> pyramids;
    for (const auto& c : cases) {
        Pyramid p = makePyramid(c.code, 1);
        addPool(p, 0, 0, {clubs(4, 0, c.code)});
        pyramids.push_back(p);
    }
    g_career.pyramids = pyramids;
    g_career.startSeason();
    ASSERT_EQ(g_career.foreignCupComps.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(comp(g_career.foreignCupComps[i]).name, cases[i].name) << cases[i].code;
}

TEST_F(NationalCups, OnlyForeignSeniorPyramidsPlayOne) {
    std::vector<Pyramid> pyramids;
    // These pyramids get four clubs each, enough for a cup, so the key and not the size rules the
    // others out. NED is the sixth key, hence the context id 5 below.
    for (const char* key : {"FRA", "U19", "U17", "U15", "F:ENG", "NED"}) {
        Pyramid p = makePyramid(key, 1);
        addPool(p, 0, 0, {clubs(4, 0)});
        pyramids.push_back(p);
    }
    // The region number 14 is what sets this pyramid apart from the Dutch one; with four clubs and
    // a foreign country code it would otherwise qualify too.
    Pyramid overseas = makePyramid("NOR", 1, 14);
    addPool(overseas, 0, 0, {clubs(4, 0)});
    pyramids.push_back(overseas);
    g_career.pyramids = pyramids;
    g_career.startSeason();
    ASSERT_EQ(g_career.foreignCupComps.size(), 1u);
    EXPECT_EQ(comp(g_career.foreignCupComps[0]).name, "KNVB Beker");
    EXPECT_EQ(comp(g_career.foreignCupComps[0]).contextId, 5);
}

TEST_F(NationalCups, EditorCupsTakeTheirScopeAndDivisions) {
    // Three divisions of four clubs; in division 2 two clubs of region 4 and
    // one of district 9; a reserve side in division 1.
    Pyramid p = makePyramid("GER", 3);
    std::vector<int32_t> division[3];
    for (int t = 0; t < 3; ++t) {
        division[t] = clubs(4, t);
        addPool(p, t, 0, {division[t]});
    }
    const int reserve = world.addTeam("GER");
    g_world.teams[reserve].parent = division[0][0];
    // At 99 the reserve would head its division in a list ordered by strength, so its absence from
    // the expected field shows that reserve sides are left out.
    g_world.teams[reserve].strength = 99;
    p.pools[0].teams.push_back(reserve);
    g_world.teams[division[1][1]].region = 4;
    g_world.teams[division[1][3]].region = 4;
    g_world.teams[division[1][2]].district = 9;

    EditorCupDef all = editorCup(11, "GER");
    EditorCupDef cut = editorCup(12, "GER");
    cut.finalClubs = 5;
    EditorCupDef regional = editorCup(13, "GER");
    // With scope 1 the area is matched against a club's region, with scope 2 against its district.
    // The two clubs found here are enough for an editor cup, while a country's own cup needs four.
    regional.scope = 1;
    regional.area = 4;
    EditorCupDef lower = editorCup(14, "GER");
    // Tiers count from 0 and both ends are included, so 1 to 2 covers two divisions of four clubs,
    // the 8 entrants expected below.
    lower.topTier = 1;
    lower.bottomTier = 2;
    lower.finalClubs = 1;   // a value of 1 cuts nothing
    EditorCupDef district = editorCup(15, "GER");
    district.scope = 2;
    district.area = 9;      // one club: no cup
    EditorCupDef elsewhere = editorCup(16, "ARG");   // no such pyramid
    EditorCupDef inactive = editorCup(17, "GER");
    inactive.active = 0;
    g_editorCups = {all, cut, regional, lower, district, elsewhere, inactive};
    // The definitions have just been copied into g_editorCups, so the change is made there;
    // changing the local variable would no longer reach the season.
    g_editorCups[0].neutralFinal = 0;
    g_career.pyramids = {p};
    g_career.startSeason();

    // Seven definitions yield four cups: the district has a single club, ARG has no pyramid and
    // the last one is inactive. The list keeps the order of the definitions without gaps, and the
    // context id is the cup's own id, not a pyramid position.
    ASSERT_EQ(g_career.editorCupComps.size(), 4u);
    std::vector<int32_t> everyone;
    for (const auto& d : division) everyone.insert(everyone.end(), d.begin(), d.end());
    const Competition& first = comp(g_career.editorCupComps[0]);
    EXPECT_EQ(first.entrants.at(0), everyone) << "divisions 0 to 99, strongest first within each";
    EXPECT_EQ(first.name, "Pokal 11");
    EXPECT_EQ(first.shortName, "Pokal 11");
    EXPECT_EQ(first.kind, 72);
    EXPECT_EQ(first.contextId, 11);
    EXPECT_FALSE(first.neutralFinal);
    EXPECT_EQ(first.stageDates.front(), 4.5);
    EXPECT_EQ(first.stageDates.back(), 36.5);
    EXPECT_EQ(comp(g_career.editorCupComps[1]).entrants.at(0),
              std::vector<int32_t>(everyone.begin(), everyone.begin() + 5));
    EXPECT_TRUE(comp(g_career.editorCupComps[1]).neutralFinal);
    EXPECT_EQ(comp(g_career.editorCupComps[2]).entrants.at(0),
              (std::vector<int32_t>{division[1][1], division[1][3]}));
    EXPECT_EQ(comp(g_career.editorCupComps[3]).entrants.at(0).size(), 8u);
    EXPECT_EQ(comp(g_career.editorCupComps[3]).contextId, 14);
}

TEST_F(NationalCups, AEuropeanCupsOnlyCareerPlaysEditorCupsOnly) {
    Pyramid p = makePyramid("POR", 1);
    addPool(p, 0, 0, {clubs(6, 0, "POR")});
    g_editorCups = {editorCup(3, "POR")};
    g_career.pyramids = {p};
    // This suppresses the country's own cup, which has kind 2; editor cups have kind 72 and are
    // still built.
    g_career.euroOnly = true;
    g_career.startSeason();
    EXPECT_TRUE(g_career.foreignCupComps.empty());
    EXPECT_TRUE(kind(2).empty());
    ASSERT_EQ(g_career.editorCupComps.size(), 1u);
    EXPECT_EQ(comp(g_career.editorCupComps[0]).entrants.at(0).size(), 6u);
}

// A country's cup or an extra cup edited to go without extra time sends its
// drawn ties before the final straight to penalties, and its rules page says
// so; the final keeps its extra time on the field and on the page. The French
// cup follows the career's option whatever its edited rule says.
TEST_F(NationalCups, TheTiesAndTheRulesPageOfAnEditedCupAgree) {
    RngGuard rng;
    g_career.mode = MODE_CLUB;
    // The career option allows extra time throughout, so a tie that goes without it must owe that
    // to the cup's own setting.
    g_career.opts[OPT_CUP_EXTRA_TIME] = 1;
    struct Case {
        const char* what;
        bool extraCup;
        bool extraTime;
    } cases[] = {
        {"national cup without extra time", false, false},
        {"extra cup without extra time", true, false},
        {"extra cup with extra time", true, true},
    };
    std::vector<int32_t> teams;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_cupRules.clear();
        g_editorCups.clear();
        CupRule rule;
        // For an extra cup the country's rule keeps extra time on, so the second case can pass
        // only if the extra cup's own setting is the one applied.
        rule.extraTime = c.extraCup || c.extraTime;
        setCupRule("NED", rule);
        if (c.extraCup) {
            g_editorCups = {editorCup(5, "NED")};
            g_editorCups[0].extraTime = c.extraTime;
        }
        Pyramid dutch = makePyramid("NED", 1);
        teams = clubs(64, 0, "NED");
        for (int32_t t : teams) g_world.teams[t].strength = 60.0f;   // even sides draw often
        addPool(dutch, 0, 0, {teams});
        g_career.pyramids = {makePyramid("FRA", 1), dutch};
        g_career.startSeason();
        const std::vector<int32_t>& list = c.extraCup ? g_career.editorCupComps : g_career.foreignCupComps;
        ASSERT_EQ(list.size(), 1u);
        const int index = list[0];
        Competition& cup = g_career.season.competitions[index];
        ASSERT_FALSE(cup.matches.empty());
        int drawn = 0;
        // The same ties are replayed with a new seed until one ends level, for at most 19 seeds.
        // Without a level score the check that no extra time was played would prove little.
        for (uint64_t seed = 1; drawn == 0 && seed < 20; ++seed) {
            g_rng = Rng(seed);
            for (MatchRes& m : cup.matches) {
                ASSERT_EQ(m.pensOnly, c.extraTime ? 0 : 1);
                simulateMatch(m, &cup);
                if (!c.extraTime) { EXPECT_EQ(m.extraTime, 0); }
                if (m.homeGoals == m.awayGoals) ++drawn;
            }
        }
        EXPECT_GT(drawn, 0) << "a drawn tie was played";
        const std::string rules = g_career.divisionRules(index);
        EXPECT_EQ(rules.find("- Pas de prolongation : tirs au but directement") != std::string::npos, !c.extraTime)
            << rules;
        EXPECT_EQ(rules.find("- Prolongation (2 x 15 min)") != std::string::npos, c.extraTime) << rules;
        if (!c.extraTime) {
            EXPECT_NE(rules.find("- Finale : prolongation (2 x 15 min) puis tirs au but."), std::string::npos) << rules;
        }
        const Stage& final = cup.addKOStage({{teams[0], teams[1]}}, 1, 40.0, "Finale", false);
        ASSERT_EQ(final.ties.size(), 1u);
        // The tie stores the position of its match in firstLeg, which is needed because
        // cup.matches already holds the ties of the first round.
        EXPECT_EQ(cup.matches[final.ties[0].firstLeg].pensOnly, 0) << "the final keeps its extra time";
    }

    // The French cup: the career's option wins over the edited rule of France.
    CupRule noExtraTime;
    noExtraTime.extraTime = 0;
    setCupRule("FRA", noExtraTime);
    Competition french;
    french.name = french.shortName = "Coupe de France";
    french.kind = KIND_NATIONAL_CUP;
    french.format = FMT_CUP;
    // The French pyramid above has no clubs, so its cup is built by hand and appended. The
    // reference is taken after push_back, which may move the elements, and the last index leads
    // the rules page to this same competition.
    g_career.season.competitions.push_back(french);
    Competition& added = g_career.season.competitions.back();
    EXPECT_TRUE(nationalCupExtraTime(g_career, added));
    const std::string frenchRules = g_career.divisionRules((int)g_career.season.competitions.size() - 1);
    EXPECT_NE(frenchRules.find("- Prolongation (2 x 15 min)"), std::string::npos) << frenchRules;
    // teams still holds the clubs of the last loop case, which is why it is declared outside the
    // loop. The hand-built cup had no matches before, so matches[0] is this tie.
    const Stage& stage = added.addKOStage({{teams[0], teams[1]}}, 1, 5.0, "Tour 1", false);
    ASSERT_EQ(stage.ties.size(), 1u);
    EXPECT_EQ(added.matches[0].pensOnly, 0);
}
