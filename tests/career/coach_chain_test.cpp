// Coach careers played campaign after campaign on the real world, every match
// simulated and dismissals switched off so that the chain goes on: France's
// senior team through five campaigns, the United States through the Gold Cup
// with the CONCACAF nations league, and France's U21 side from the U21 Euro
// to the Olympic tournament it sends Europe's three best to.
#include <gtest/gtest.h>


#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "competition/competition.h"
#include "platform/heap.h"
#include "tests/career/intl_world_fixture.h"
#include "tests/career/play_all.h"
#include "tests/support/sanitized.h"
#include "world/text.h"

namespace {

constexpr int FRIENDLY_KIND = 12, FINAL_TOURNAMENT = 100;

struct CoachChain : IntlWorld {
    // Both bounds are included, so passing the same kind twice selects just that kind. The
    // pointers hold only until the season's list changes.
    static std::vector<const Competition*> ofKinds(int low, int high) {
        std::vector<const Competition*> list;
        for (const Competition& c : g_career.season.competitions)
            if (c.kind >= low && c.kind <= high) list.push_back(&c);
        return list;
    }
    // Gives -1 for a player who is no longer in any team, which the callers use to skip him.
    static int age(int32_t id) {
        int index = -1;
        const int team = g_world.findPlayer(id, &index);
        return team < 0 ? -1 : g_world.teams[team].squad[index].age;
    }
    // Closes the campaign and checks its log line and verdict.
    static void close(const CoachCampaign& campaign) {
        std::vector<std::string> messages;
        const size_t logged = g_career.coachLog.size();
        g_career.endCoachCampaign(messages);
        ASSERT_EQ(messages.size(), 2u);
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix: for the first campaign, the tournament's name followed by "2028 : ".
        EXPECT_EQ(messages[0].rfind(fmt("%s %d : ", INTL_NAMES[campaign.type], campaign.year), 0), 0u) << messages[0];
        EXPECT_EQ(g_career.coachLog.size(), logged + 1);
        EXPECT_EQ(g_career.coachLog.back(), messages[0]);
        // The word occurs in each of the four verdicts, so the result may vary freely; the state
        // must stay 0 because the tests forbid dismissals.
        EXPECT_NE(messages[1].find("fédération"), std::string::npos);
        EXPECT_EQ(g_career.coachState, 0);
    }
    // The campaign's final tournament was played to a winner.
    static void finalPlayed() {
        // A fatal assertion leaves only this helper, not the test that called it. It stands first
        // because the index is -1 when there is no final tournament.
        ASSERT_GE(g_career.intlFinalComp, 0);
        const Competition& final = finals();
        EXPECT_EQ(final.kind, FINAL_TOURNAMENT);
        EXPECT_TRUE(final.finished);
        EXPECT_GE(final.winner, 0);
    }
};

TEST_F(CoachChain, AFrenchSeniorCoachPlaysFiveCampaignsAndTheWorldAgesBetweenThem) {
    const int fra = nation("FRA");
    g_career.coachCat = 0;
    // Set before the career is created and relied on to the end: a single dismissal would make
    // close() report a failure.
    g_career.manager.noSacking = 1;
    g_career.newCoachCareer(fra);

    // The youngest club players tell the years the world has lived.
    std::vector<std::pair<int, int32_t>> young;
    for (const Team& t : g_world.teams)
        if (t.kind == 1 && t.dbIndex != -1)
            for (const Player& p : t.squad) young.push_back({p.age, p.id});
    // Pairs sort by age, then by id, so the twenty kept are the youngest and ties are settled the
    // same way each time.
    std::sort(young.begin(), young.end());
    young.resize(20);

    // Type 1 is the Euro and type 0 the World Cup, alternating every two years.
    const CoachCampaign plan[] = {{1, 2028, 1}, {0, 2030, 1}, {1, 2032, 1}, {0, 2034, 1}, {1, 2036, 1}};
    std::map<int32_t, int> capsBefore;
    size_t heapAtThird = 0;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("campaign " + std::to_string(k + 1));
        // The baseline is taken after two complete campaigns, when the memory that a career
        // settles into is already in use.
        if (k == 2) heapAtThird = heapBytesInUse();
        EXPECT_EQ(g_career.intlType, plan[k].type);
        EXPECT_EQ(g_career.year, plan[k].year);
        EXPECT_FALSE(ofKinds(101, 119).empty()) << "qualifiers";
        int uefaLeagues = 0;
        for (const Competition* c : ofKinds(KIND_NL_LEAGUE, KIND_NL_LEAGUE)) uefaLeagues += isUefaNationsLeague(*c);
        EXPECT_GT(uefaLeagues, 0) << "nations league";
        EXPECT_EQ(ofKinds(FRIENDLY_KIND, FRIENDLY_KIND).size(), 4u);
        EXPECT_GE(g_career.coachObjective, 0);
        EXPECT_LE(g_career.coachObjective, 2);

        playWholeSeason();
        // A fatal failure inside the helper returns only from the helper, so the test has to stop
        // itself.
        if (HasFatalFailure()) return;
        for (const Competition* c : ofKinds(FRIENDLY_KIND, FRIENDLY_KIND)) EXPECT_TRUE(c->finished) << c->name;
        finalPlayed();

        std::map<int32_t, int> ages;
        // Read after the season but before the closing, so the difference below comes from the
        // closing alone: two years between tournaments, two birthdays.
        for (const auto& [_, id] : young) ages[id] = age(id);
        close(plan[k]);
        if (HasFatalFailure()) return;
        int aged = 0;
        for (const auto& [id, before] : ages) {
            const int now = age(id);
            if (before < 0 || now < 0) continue;
            EXPECT_EQ(now, before + 2);
            ++aged;
        }
        // Players who have left are skipped above; more than half of the twenty must remain, or
        // the check would prove little.
        EXPECT_GT(aged, 10);

        // The copies' caps go on from one campaign to the next.
        std::map<int32_t, int> caps;
        for (const CoachCall& call : g_career.coachCalls) caps[call.playerKey] = call.stats & 0xFFFF;
        int grown = 0;
        // Empty in the first campaign, hence the k > 0 below. A player no longer called up is
        // skipped, the others may never lose caps.
        for (const auto& [key, before] : capsBefore) {
            if (!caps.count(key)) continue;
            EXPECT_GE(caps[key], before);
            grown += caps[key] > before;
        }
        if (k > 0) { EXPECT_GT(grown, 5); }
        capsBefore = caps;
        EXPECT_EQ(g_career.coachCampaignCount, k + 1);
        // The fifth campaign is closed without a successor, so the heap is measured after it with
        // no new season built.
        if (k < 4) g_career.startCoachCampaign();
    }
    const size_t heapAtEnd = heapBytesInUse();
    // The sanitizers' allocator does not count in the heap's figures.
    if (!BUILT_WITH_SANITIZERS) { EXPECT_LT((double)heapAtEnd, 1.10 * (double)heapAtThird); }
}

TEST_F(CoachChain, TheUnitedStatesPlayTheGoldCupWithTheConcacafNationsLeague) {
    g_career.coachCat = 0;
    g_career.manager.noSacking = 1;
    g_career.newCoachCareer(nation("USA"));
    EXPECT_EQ(g_career.intlType, 5);
    EXPECT_EQ(g_career.year, 2027);
    playWholeSeason();
    if (HasFatalFailure()) return;
    std::vector<const Competition*> finalFour;
    for (const Competition* c : ofKinds(KIND_NL_FINAL_FOUR, KIND_NL_FINAL_FOUR))
        if (!isUefaNationsLeague(*c)) finalFour.push_back(c);
    ASSERT_EQ(finalFour.size(), 1u);
    EXPECT_TRUE(finalFour[0]->finished);
    EXPECT_GE(finalFour[0]->winner, 0);
    // Kept before the closing, since finalFour points into the season that close() works on.
    const bool won = finalFour[0]->winner == nation("USA");
    finalPlayed();
    close({5, 2027, 0});
    const long logged = std::count_if(g_career.coachLog.begin(), g_career.coachLog.end(), [](const std::string& line) {
        return line.find("Final Four - VAINQUEUR") != std::string::npos;
    });
    // The matches are simulated, so either outcome is possible; the log must agree with the one
    // that occurred.
    EXPECT_EQ(logged, won ? 1 : 0);
}

TEST_F(CoachChain, AFrenchU21CoachSendsEuropesBestThreeToTheOlympicTournament) {
    g_career.coachCat = 1;
    g_career.manager.noSacking = 1;
    g_career.newCoachCareer(nation("FRA"));
    EXPECT_EQ(g_career.intlType, 8);
    EXPECT_EQ(g_career.year, 2027);
    playWholeSeason();
    if (HasFatalFailure()) return;
    finalPlayed();
    close({8, 2027, 0});
    // Copied before the next start, so the Olympic field is compared with the places as the U21
    // Euro gave them.
    const std::vector<int32_t> places = g_career.youthNations;
    ASSERT_EQ(places.size(), 3u);
    for (int32_t n : places) EXPECT_EQ(NATIONS[n].confed, CONF_UEFA);

    // Must follow the closing, which both hands out the places and moves the index on from the U21
    // Euro to the Olympic tournament.
    g_career.startCoachCampaign();
    EXPECT_EQ(g_career.intlType, 7);
    EXPECT_EQ(g_career.year, 2028);
    EXPECT_EQ(g_career.coachTeam(), youthNationTeam(nation("FRA"), YOUTH_OLYMPIC));
    playWholeSeason();
    if (HasFatalFailure()) return;
    finalPlayed();
    const std::vector<int32_t> olympians = teamsOf(finals());
    // Places are nations while the tournament lists teams, so each nation is first turned into its
    // Olympic side.
    for (int32_t n : places) EXPECT_TRUE(listed(olympians, youthNationTeam(n, YOUTH_OLYMPIC))) << NATIONS[n].name;
    close({7, 2028, 0});
}

}  // namespace
