// A coach's campaign on the real world: what its start builds (the tournament
// career kept apart from the coach's own state, the CONCACAF nations league,
// the friendlies, the objective, the hosts, the news, the call-ups) and how
// its end is judged (result levels, verdicts, Olympic places, ageing, log).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "career/modes/coach_campaign.h"
#include "competition/competition.h"
#include "tests/career/intl_world_fixture.h"
#include "world/text.h"

namespace {

constexpr int CAMPAIGN_FRIENDLIES = 12;   // the kind of the friendlies a campaign plans


// The tests share two globals: they set the coach up in g_career, start or close a campaign, then
// read back what it built there and in g_world. A second campaign from scratch needs g_career =
// Career() first, because the start also reads values left over from earlier, such as the next
// hosts and the call-ups.
struct CoachCampaignWorld : IntlWorld {
    // A coach of `code` in a category at a campaign index, not yet started.
    static void coach(const char* code, int category, int index = 0) {
        // Just these four fields are written. The objective, hosts, call-ups and log keep whatever
        // g_career already held.
        g_career.coachMode = true;
        g_career.coachNation = nation(code);
        g_career.coachCat = category;
        g_career.coachCampaignCount = index;
    }
    // The pointers lead into the season's own vector and follow its order. Adding competitions or
    // starting another campaign can invalidate them, so the list is fetched again after each
    // start.
    static std::vector<const Competition*> ofKindAll(int kind) {
        std::vector<const Competition*> list;
        for (const Competition& c : g_career.season.competitions)
            if (c.kind == kind) list.push_back(&c);
        return list;
    }
    // Takes indices into g_world.teams. The separator is added only once something has been
    // written, so one team gives no comma and an empty list gives an empty string.
    static std::string names(const std::vector<int32_t>& teams) {
        std::string out;
        for (int32_t t : teams) out += (out.empty() ? "" : ", ") + g_world.teams[t].name;
        return out;
    }
};

// The nations of the world by senior strength, strongest first.
std::vector<int> worldRanking(int conf) {
    std::vector<int> list;
    // A conf of -1 takes the nations of the whole world instead of one confederation.
    for (int32_t n : nationsOfConf(conf)) list.push_back(n);
    // The stable sort leaves nations of equal strength in the order of nationsOfConf, so a cut
    // through a tie, such as after the twelfth nation, falls the same way on each run.
    std::stable_sort(list.begin(), list.end(),
                     [](int a, int b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
    return list;
}

TEST_F(CoachCampaignWorld, TheTournamentResetKeepsTheCoachsOwnState) {
    coach("FRA", 0);
    g_career.coachObjective = 4;
    g_career.coachState = 1;
    g_career.youthNations = {1, 2, 3};
    g_career.coachNextHosts = {nation("ITA")};
    // Called directly, without the campaign's start around it, so that the checks below show what
    // the reset itself leaves alone.
    g_career.newInternational(1, true, {nation("FRA")}, 2028, {}, 1);
    EXPECT_EQ(g_career.coachCat, 0);
    EXPECT_EQ(g_career.coachObjective, 4);
    EXPECT_EQ(g_career.coachState, 1);
    EXPECT_EQ(g_career.youthNations, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(g_career.coachNextHosts, (std::vector<int32_t>{nation("ITA")}));

    // What the reset takes, the campaign's start puts back.
    g_career = Career();
    coach("FRA", 0, 2);
    g_career.managerName = "Ambre Lemaître";
    g_career.managerNation = nation("BEL");
    g_career.managerBirthplace = "Namur";
    g_career.managerGender = 1;
    g_career.seasonSummaries = {"2028 : Euro - quarts"};
    g_career.coachLog = {"Euro 2028 : quarts de finale (objectif : Atteindre le dernier carré)"};
    // The last field packs two numbers, as << binds tighter than |: 7 in the low 16 bits, which
    // hold the caps, and 2 in the bits above them.
    g_career.coachCalls = {{1234, -1, 7 | 2 << 16}};
    g_career.manager.noSacking = 1;
    g_career.startCoachCampaign();
    EXPECT_TRUE(g_career.coachMode);
    EXPECT_EQ(g_career.mode, MODE_NATIONAL);
    // The index counts from 0 and senior campaigns are two years apart: 0 is the Euro of 2028, 1
    // the World Cup of 2030, 2 the Euro of 2032.
    EXPECT_EQ(g_career.year, 2032);
    EXPECT_EQ(g_career.intlType, 1);
    EXPECT_EQ(g_career.managerName, "Ambre Lemaître");
    EXPECT_EQ(g_career.managerNation, nation("BEL"));
    EXPECT_EQ(g_career.managerBirthplace, "Namur");
    EXPECT_EQ(g_career.managerGender, 1);
    EXPECT_EQ(g_career.seasonSummaries, (std::vector<std::string>{"2028 : Euro - quarts"}));
    EXPECT_EQ(g_career.coachLog.size(), 1u);
    EXPECT_EQ(g_career.coachNation, nation("FRA"));
    // The start leaves the index alone. It is endCoachCampaign that moves it on, so the two must
    // alternate for a career to advance.
    EXPECT_EQ(g_career.coachCampaignCount, 2);
    EXPECT_EQ(g_career.manager.noSacking, 1);
    // One call-up is too few: the automatic selection calls up 26.
    EXPECT_EQ(g_career.coachCalls.size(), 26u);
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{nation("FRA")}));
}

TEST_F(CoachCampaignWorld, AConcacafSeniorCoachGetsTwoNationsLeaguesAndAYouthCoachNone) {
    coach("USA", 0);
    g_career.startCoachCampaign();
    EXPECT_EQ(g_career.intlType, 5);  // the Gold Cup
    std::vector<const Competition*> leagues;
    // The UEFA leagues share this kind, so they have to be filtered out before counting.
    for (const Competition* c : ofKindAll(KIND_NL_LEAGUE))
        if (!isUefaNationsLeague(*c)) leagues.push_back(c);
    ASSERT_EQ(leagues.size(), 2u);
    const std::vector<int> ranked = worldRanking(CONF_CONCACAF);
    struct Want {
        const char* name;
        size_t teams;
        std::vector<size_t> sizes;
    };
    const Want want[] = {{"Ligue des nations CONCACAF - Ligue A", 12, {4, 4, 4}},
                         {"Ligue des nations CONCACAF - Ligue B", 23, {5, 5, 5, 4, 4}}};
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(want[l].name);
        const Competition& c = *leagues[l];
        EXPECT_EQ(c.name, want[l].name);
        EXPECT_EQ(c.contextId, l);
        EXPECT_EQ(c.format, FMT_GROUPS_ONLY);
        std::vector<size_t> sizes = groupSizes(c);
        // Sorting through reverse iterators puts the largest group first, which makes the
        // comparison independent of the order in which groups were made.
        std::sort(sizes.rbegin(), sizes.rend());
        EXPECT_EQ(sizes, want[l].sizes);
        std::vector<int32_t> teams = teamsOf(c);
        std::sort(teams.begin(), teams.end());
        // League A takes ranks 0 to 11 and league B ranks 12 to 34, 35 nations in all. Both sides
        // are sorted before comparing, since only membership matters here, not the draw.
        std::vector<int32_t> expected(ranked.begin() + 12 * l, ranked.begin() + 12 * l + want[l].teams);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(teams, expected);
        // Groups of five play ten matchdays, the last four one week apart.
        const std::vector<double> days = dates(c);
        // A group of four meeting home and away needs 3 x 2 = 6 matchdays, one of five needs 5 x 2
        // = 10. Only the first six dates are common to both leagues, and the range below must not
        // run past the end.
        ASSERT_GE(days.size(), 6u);
        EXPECT_EQ(std::vector<double>(days.begin(), days.begin() + 6), (std::vector<double>{5, 6, 9, 10, 14, 15}));
    }
    // Pots: each group of league A holds one of the three strongest.
    for (const auto& g : leagues[0]->stages[0].groups)
        EXPECT_EQ(std::count_if(g.begin(), g.end(), [&](int32_t t) { return listed({ranked[0], ranked[1], ranked[2]}, t); }), 1);

    // Without a fresh career the senior coach's leagues and call-ups would still be there when the
    // U21 campaign starts.
    g_career = Career();
    coach("USA", 1);
    g_career.startCoachCampaign();
    for (const Competition* c : ofKindAll(KIND_NL_LEAGUE)) EXPECT_TRUE(isUefaNationsLeague(*c)) << c->name;
}

TEST_F(CoachCampaignWorld, TheObjectiveFollowsTheStrengthRanking) {
    const std::vector<int> world = worldRanking(-1);
    const int best = world[0];
    // Indexed by confederation number, giving the type of that confederation's own tournament;
    // type 5, for instance, is the Gold Cup.
    const int CONF_TOURNAMENT[6] = {1, 3, 5, 2, 4, 6};
    const int bestConf = NATIONS[best].confed;
    // A lower level asks for more, 0 being the title. The strongest nation must win its
    // continental tournament, but in the World Cup, type 0, it is asked for level 1, the last
    // four.
    EXPECT_EQ(coachObjectiveFor(best, CONF_TOURNAMENT[bestConf]), 0);
    EXPECT_EQ(coachObjectiveFor(best, 0), 1);
    EXPECT_EQ(coachObjectiveFor(world[8], 0), 3);
    for (int conf = 0; conf < 6; ++conf) {
        const std::vector<int> ranked = worldRanking(conf);
        EXPECT_EQ(coachObjectiveFor(ranked[0], CONF_TOURNAMENT[conf]), 0) << conf;
    }
    // Ranks count from 0, so rank 4 is the fifth nation of the world and rank 30 the thirty-first.
    struct Case {
        int rank, level;
    };
    for (const Case& k : {Case{0, 1}, Case{1, 2}, Case{4, 3}, Case{30, 5}})
        EXPECT_EQ(coachObjectiveFor(world[k.rank], 7), k.level) << k.rank;

    // The start stores it and says it.
    coach("FRA", 0);
    g_career.startCoachCampaign();
    EXPECT_EQ(g_career.coachObjective, coachObjectiveFor(nation("FRA"), 1));
    // The line above would also pass if the start and the function agreed on a poor level; this
    // one pins France to the three highest demands.
    EXPECT_TRUE(listed({0, 1, 2}, g_career.coachObjective));
}

TEST_F(CoachCampaignWorld, FriendliesAlternateHomeAndAwayAgainstTheSameDrawnOpponents) {
    // Checks each friendly while collecting its home and away teams. The pairs come in season
    // order, which the alternation and the dates below rely on.
    auto friendlies = [] {
        std::vector<std::pair<int32_t, int32_t>> list;
        for (const Competition* c : ofKindAll(CAMPAIGN_FRIENDLIES)) {
            EXPECT_EQ(c->format, FMT_SUPER_CUP);
            EXPECT_EQ(c->shortName, "Amical");
            const MatchRes& m = c->matches.at(0);
            EXPECT_EQ(m.neutral, 0);
            EXPECT_EQ(m.decisive, 0);
            EXPECT_EQ(m.pensOnly, 1);
            EXPECT_EQ(c->name, "Match amical international : " + g_world.teams[m.home].name + " - " +
                                   g_world.teams[m.away].name);
            list.push_back({m.home, m.away});
            const double weeks[] = {12, 36, 53, 91};
            // The pair has already been pushed, so size - 1 is this friendly's own position: the
            // first reads week 12, the fourth week 91.
            EXPECT_EQ(c->stages.at(0).rounds.at(0).date, weeks[list.size() - 1]);
        }
        return list;
    };
    const int fra = nation("FRA");
    coach("FRA", 0);
    g_career.startCoachCampaign();
    const auto first = friendlies();
    ASSERT_EQ(first.size(), 4u);
    const std::vector<int> band = friendlyOpponents(fra);
    for (size_t i = 0; i < 4; ++i) {
        // France is at home in the first and third friendlies and away in the second and fourth,
        // so its opponent is on the other side of the pair.
        EXPECT_EQ(i % 2 == 0 ? first[i].first : first[i].second, fra);
        const int32_t other = i % 2 == 0 ? first[i].second : first[i].first;
        EXPECT_TRUE(listed(std::vector<int32_t>(band.begin(), band.end()), other));
        EXPECT_LT(std::abs(g_world.teams[other].strength - g_world.teams[fra].strength), 14);
    }
    g_career = Career();
    coach("FRA", 0);
    g_career.startCoachCampaign();
    // The same coach at the same index must draw the same opponents in the same order, even after
    // the career has been wiped.
    EXPECT_EQ(friendlies(), first);

    // A U21 coach meets the U21 sides of the same band.
    g_career = Career();
    coach("FRA", 1);
    g_career.startCoachCampaign();
    for (const auto& [home, away] : friendlies()) {
        EXPECT_EQ(g_world.teams[home].category, CAT_U21);
        EXPECT_EQ(g_world.teams[away].category, CAT_U21);
    }

    // Two nations in the band: both come again among all the others.
    const std::vector<int> ranked = worldRanking(-1);
    g_world.teams[ranked[0]].strength = 200;
    g_world.teams[ranked[1]].strength = 190;
    g_world.teams[ranked[2]].strength = 188;
    // The gaps are 200 - 190 = 10 and 200 - 188 = 12, both under the limit of 14. The band comes
    // first, ordered by nation index and not by strength, which is why min and max are expected.
    const std::vector<int> few = friendlyOpponents(ranked[0]);
    EXPECT_EQ(few[0], std::min(ranked[1], ranked[2]));
    EXPECT_EQ(few[1], std::max(ranked[1], ranked[2]));
    // The two of the band, then each nation but the coach's own. The band's two are listed again
    // in that second part, hence the count of 2 below, while the coach's nation never appears.
    EXPECT_EQ(few.size(), 2 + nationsOfConf(-1).size() - 1);
    EXPECT_EQ(std::count(few.begin(), few.end(), ranked[1]), 2);
    EXPECT_EQ(std::count(few.begin(), few.end(), ranked[0]), 0);
}

TEST_F(CoachCampaignWorld, HostsNewsAndTheNextHosts) {
    coach("FRA", 0, 1);
    const int mar = nation("MAR");
    g_career.coachNextHosts = {mar};  // edited by the user
    // The start uses the stored next hosts for this tournament, then overwrites them with the
    // hosts of the following one, so the edit must be in place beforehand.
    g_career.startCoachCampaign();
    EXPECT_EQ(g_career.intlHosts, (std::vector<int32_t>{mar}));
    const CoachCampaign next = g_career.coachCampaignAt(2);
    EXPECT_EQ(g_career.coachNextHosts, g_career.campaignHosts(next));
    ASSERT_FALSE(g_career.coachNextHosts.empty());
    const std::vector<std::string>& news = g_career.season.news;
    // Built after the start because the texts read the objective and the next hosts that it
    // stores. Their order in the news is not checked.
    const std::vector<std::string> want = {
        "Coupe du Monde 2030 : début de la campagne. Organisation : " + names({mar}) + ".",
        "La fédération fixe l'objectif : " + g_career.coachObjectiveText() + ".",
        fmt("Euro %d : organisation confiée à %s.", next.year, names(g_career.coachNextHosts).c_str()),
    };
    for (const std::string& line : want)
        EXPECT_TRUE(std::find(news.begin(), news.end(), line) != news.end()) << line;
    EXPECT_EQ(next.year, 2032);
}

TEST_F(CoachCampaignWorld, AU21CoachEntersTheOlympicCampaignWithAFreshSelection) {
    coach("ESP", 1);
    g_career.startCoachCampaign();
    EXPECT_EQ(g_career.intlType, 8);
    ASSERT_EQ(g_career.coachCalls.size(), 23u);
    // A mark that differs from a new call-up's 0, so that statistics carried over from the U21
    // side would show.
    for (CoachCall& call : g_career.coachCalls) call.stats = 3;
    g_career.coachCampaignCount = 1;  // the Olympic tournament of 2028
    g_career.coachNextHosts.clear();
    g_career.startCoachCampaign();
    EXPECT_EQ(g_career.intlType, 7);
    EXPECT_EQ(g_career.coachTeamCat(), 4);
    const std::vector<CoachCall> calls = g_career.coachCalls;
    ASSERT_FALSE(calls.empty());
    for (const CoachCall& call : calls) EXPECT_EQ(call.stats, 0);
    // Selecting again from an empty list must give the same players in the same order, which shows
    // that the start made its automatic selection for the Olympic team and kept nothing of the old
    // one.
    g_career.coachCalls.clear();
    g_career.coachAutoSelect();
    ASSERT_EQ(g_career.coachCalls.size(), calls.size());
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(g_career.coachCalls[i].playerKey, calls[i].playerKey);
    const std::vector<Player>& squad = g_world.teams[youthNationTeam(nation("ESP"), YOUTH_OLYMPIC)].squad;
    EXPECT_EQ(squad.size(), calls.size());
}

// A tournament of 32 teams in 8 groups, then a round of 16, quarter-finals,
// semi-finals, the third-place match and the final.
Competition bracket() {
    Competition c;
    c.format = FMT_TOURNAMENT;
    std::vector<std::vector<int32_t>> groups(8);
    // Integer division puts teams 0 to 3 in group 0, 4 to 7 in group 1, and so on. The first two
    // of each group go through to the pairings below.
    for (int t = 0; t < 32; ++t) groups[t / 4].push_back(t);
    c.addGroupStage(groups, 1, {}, "Phase de groupes");
    auto round = [&](std::vector<Pairing> pairs, const char* name) {
        c.addKOStage(pairs, 1, 30, name, false);
    };
    round({{0, 4}, {8, 12}, {16, 20}, {24, 28}, {1, 5}, {9, 13}, {17, 21}, {25, 29}}, "Huitièmes de finale");
    round({{0, 8}, {16, 24}, {1, 9}, {17, 25}}, "Quarts de finale");
    round({{0, 16}, {1, 17}}, "Demi-finales");
    // Between the losers of the semi-finals. It adds a stage for 16 and 17 but must not change
    // their level.
    round({{16, 17}}, "Match pour la 3e place");
    round({{0, 1}}, "Finale");
    // No match is played, so the winner is set by hand; the pairings alone tell how far the others
    // went.
    c.winner = 0;
    return c;
}

TEST(CoachResult, HowFarATeamWent) {
    const Competition c = bracket();
    struct Case {
        int team, level;
        const char* name;
    };
    // The last stage a team appears in decides: 8 reaches the quarter-finals and no further, so 2;
    // 4 stops in the round of 16, so 3; 2 has only its group, so 4. Team 40 never entered and -1
    // is no team, so both give 5.
    const Case cases[] = {
        {0, 0, "vainqueur"},          {1, 1, "demi-finale ou finale"}, {16, 1, "demi-finale ou finale"},
        {17, 1, "demi-finale ou finale"}, {8, 2, "quarts de finale"},  {4, 3, "8es de finale"},
        {2, 4, "phase de groupes"},   {40, 5, "non qualifié"},         {-1, 5, "non qualifié"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(stageLevel(c, k.team), k.level) << k.team;
        EXPECT_EQ(resultLevelName(stageLevel(c, k.team)), k.name);
    }
    // Levels outside 0 to 5 are clamped to the nearest end instead of failing.
    EXPECT_EQ(resultLevelName(-3), "vainqueur");
    EXPECT_EQ(resultLevelName(9), "non qualifié");
}

TEST(CoachResult, TheFederationsVerdict) {
    const std::string triumph = "Triomphe ! La fédération prolonge votre contrat.";
    const std::string met = "Objectif atteint : la fédération vous renouvelle sa confiance.";
    const std::string sacked = "Objectif largement manqué : la fédération met fin à votre mission.";
    const std::string close = "Objectif manqué de peu : la fédération vous laisse une nouvelle chance.";
    struct Case {
        int objective, result;
        bool noSacking;
        const std::string& message;
        bool dismissed;
    };
    // Winning is a triumph whatever the objective, and a result no worse than the objective meets
    // it. One level short is a near miss: 4 against 5. Two levels short dismisses, as 3 against 5,
    // unless noSacking is set. With the title as objective it takes three: result 2 is forgiven, 3
    // is not.
    const Case cases[] = {
        {3, 5, false, sacked, true}, {3, 5, true, close, false}, {4, 5, false, close, false},
        {0, 2, false, close, false}, {0, 3, false, sacked, true}, {1, 3, false, sacked, true},
        {2, 3, false, close, false}, {5, 5, false, met, false},  {5, 0, false, triumph, false},
        {0, 0, false, triumph, false}, {2, 1, false, met, false},
    };
    for (const Case& k : cases) {
        // Starts as the opposite of the expected value, so the verdict has to write it in both
        // cases.
        bool dismissed = !k.dismissed;
        EXPECT_EQ(coachVerdict(k.objective, k.result, k.noSacking, dismissed), k.message)
            << k.objective << "/" << k.result;
        EXPECT_EQ(dismissed, k.dismissed) << k.objective << "/" << k.result;
    }
    // One pass per year elapsed, but at least one and at most four: 0 years still give 1 pass, 6
    // years give 4.
    const int gaps[][2] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {6, 4}};
    for (const auto& g : gaps) EXPECT_EQ(coachAgeingPasses(2030, 2030 + g[0]), g[1]) << g[0];
}

TEST_F(CoachCampaignWorld, AU21EuroSendsItsBestThreeToTheOlympicsAndTheCampaignCloses) {
    coach("ESP", 1);
    g_career.coachObjective = 2;
    g_career.manager.noSacking = 0;
    auto u21 = [](const char* code) { return youthNationTeam(nation(code), YOUTH_U21); };
    const int esp = u21("ESP"), fra = u21("FRA"), por = u21("POR"), ned = u21("NED");
    // France loses the final while Portugal and the Netherlands lose in the semi-finals, but all
    // three share level 1. Strength must therefore separate them, and the tie at 70 leaves a last
    // rule to test.
    g_world.teams[fra].strength = 70;
    g_world.teams[por].strength = 70;
    g_world.teams[ned].strength = 72;
    Competition c;
    c.format = FMT_TOURNAMENT;
    c.addGroupStage({{esp, fra, u21("ITA"), u21("GER")}, {por, ned, u21("ENG"), u21("BEL")}}, 1, {}, "Groupes");
    c.addKOStage({{esp, por}, {fra, ned}}, 1, 30, "Demi-finales", false);
    c.addKOStage({{esp, fra}}, 1, 31, "Finale", true);
    c.winner = esp;
    g_career.season.competitions = {c};
    // The position of the final tournament in season.competitions; -1 further down means the team
    // has none.
    g_career.intlFinalComp = 0;
    g_career.intlType = 8;
    g_career.coachCalls = {{123456789, -1, 0}};  // a player who no longer exists
    EXPECT_EQ(g_career.coachResult(), 0);

    std::vector<std::string> messages;
    g_career.endCoachCampaign(messages);
    // Spain comes first as winner, the Netherlands next with 72, and the tie at 70 goes to the
    // lower team index. The list holds nations, not their U21 teams.
    EXPECT_EQ(g_career.youthNations,
              (std::vector<int32_t>{nation("ESP"), nation("NED"), nation(fra < por ? "FRA" : "POR")}));
    const std::string line = "Euro Espoirs 2027 : vainqueur (objectif : Atteindre les quarts de finale)";
    EXPECT_EQ(messages, (std::vector<std::string>{line, "Triomphe ! La fédération prolonge votre contrat."}));
    EXPECT_EQ(g_career.coachLog.back(), line);
    EXPECT_EQ(g_career.coachState, 0);
    EXPECT_EQ(g_career.coachCampaignCount, 1);
    EXPECT_TRUE(g_career.coachCalls.empty());

    // Not in the final tournament: not qualified, the places are kept; a
    // dismissal follows a group-stage objective.
    g_career.coachCampaignCount = 0;
    // Without a final tournament the result is level 5, two short of objective 3, which is enough
    // for a dismissal.
    g_career.coachObjective = 3;
    g_career.intlFinalComp = -1;
    messages.clear();
    g_career.endCoachCampaign(messages);
    EXPECT_EQ(g_career.youthNations.size(), 3u);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Euro Espoirs 2027 : non qualifié (objectif : Passer la phase de groupes)");
    EXPECT_EQ(g_career.coachState, 1);
}

TEST_F(CoachCampaignWorld, ANationsLeagueFinalFourWonByTheCoachedTeamIsLogged) {
    coach("USA", 0);
    g_career.mode = MODE_NATIONAL;
    g_career.season.year = 2027;
    // Mexico's win comes first and must leave no trace: the single line expected at the end is the
    // one for the United States.
    for (int winner : {nation("MEX"), nation("USA")}) {
        Competition c;
        c.name = "Ligue des nations CONCACAF - Final Four";
        c.kind = KIND_NL_FINAL_FOUR;
        c.winner = winner;
        c.finished = true;
        // Must precede the call, which receives the competition's position in this vector.
        g_career.season.competitions.push_back(c);
        coachOnCompDone((int)g_career.season.competitions.size() - 1);
    }
    // The season's year is 2027 but the log says 2028, the year after it.
    EXPECT_EQ(g_career.coachLog,
              (std::vector<std::string>{"2028 : Ligue des nations CONCACAF - Final Four - VAINQUEUR"}));
}

}  // namespace
