// Player personalities: generated traits and their words, records, bonds,
// the captaincy and the history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "tests/club/museum_fixture.h"

namespace {

std::vector<int> traitsOf(const PlayerPersonality& t) {
    std::vector<int> v;
    for (int i = 0; i < 10; ++i) v.push_back(personalityTrait(t, i));
    return v;
}

Player aged(int id, int age) {
    Player p;
    p.id = id;
    p.age = (uint8_t)age;
    return p;
}

}  // namespace

TEST(PersonalityModel, TraitsComeFromTheIdAndAge) {
    struct Case {
        int id, age;
        std::vector<int> traits;
    };
    const Case cases[] = {
        {0, 30, {83, 26, 56, 69, 28, 79, 14, 87, 39, 84}},
        {1, 30, {52, 28, 53, 70, 79, 25, 49, 88, 40, 51}},
        {123456, 30, {31, 37, 39, 92, 64, 17, 23, 51, 92, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(traitsOf(generatePersonality(aged(c.id, c.age))), c.traits);
    }
    // Leadership: no age bonus below 17, the bonus of 37 after it.
    EXPECT_EQ(generatePersonality(aged(0, 16)).leadership, 15);
    EXPECT_EQ(generatePersonality(aged(0, 40)).leadership, 35);
    EXPECT_EQ(generatePersonality(aged(0, 37)).leadership, 35);
}

TEST(PersonalityModel, WordsOfTraitsGradesAndArchetypes) {
    EXPECT_STREQ(personalityGrade(79), "Élevé");
    EXPECT_STREQ(personalityGrade(80), "Très élevé");
    EXPECT_STREQ(personalityGrade(95), "Exceptionnel");
    EXPECT_STREQ(personalityGrade(-3), "Très faible");
    PlayerPersonality t;
    t.adaptability = 77;
    for (int i : {9, 10, -1}) EXPECT_EQ(personalityTrait(t, i), 77);
    personalitySetTrait(t, 10, 5);
    personalitySetTrait(t, 3, 140);
    EXPECT_EQ(traitsOf(t), (std::vector<int>{50, 50, 50, 100, 50, 50, 50, 50, 50, 77}));
    EXPECT_STREQ(personalityTraitName(-5), "Ambition");
    EXPECT_STREQ(personalityTraitName(12), "Adaptation étrangère");
    t.loyalty = 75, t.leadership = 85, t.professionalism = 90;
    EXPECT_EQ(personalitySummary(t, 25), "Leader loyal");
    t.loyalty = 50;
    EXPECT_EQ(personalitySummary(t, 25), "Capitaine naturel");
}

struct PersonalityCareer : MuseumCareer {
    Team& club() { return g_world.teams[user]; }
    PersonalityPlayer* record(int id) {
        auto it = g_career.personality.players.find(id);
        return it == g_career.personality.players.end() ? nullptr : &it->second;
    }
};

TEST_F(PersonalityCareer, AQueryCreatesNoRecordAndOnlyAPlainClubCareerActs) {
    const Player& p = club().squad[3];
    EXPECT_TRUE(g_career.personalityEnabled());
    EXPECT_EQ(traitsOf(personalityTraits(g_career, p)), traitsOf(generatePersonality(p)));
    personalityTrainingMultiplier(g_career, p);
    personalitySalary(g_career, p, user, 100);
    personalityScoutReport(g_career, p, clubs[1]);
    EXPECT_TRUE(g_career.personality.players.empty());
    g_career.euroOnly = true;
    EXPECT_FALSE(g_career.personalityEnabled());
    g_career.personalityInitClub(user);
    EXPECT_TRUE(g_career.personality.players.empty());
    EXPECT_EQ(personalityTrainingMultiplier(g_career, p), 1.0f);
}

TEST_F(PersonalityCareer, AYouthPlayerMovingUpKeepsOneBondAndBecomesClubTrained) {
    const int u19 = team("FRA", 3, user);
    Player young = player(2, 18);
    young.history.push_back(PlayerSeason{2025, 3, user, 0, 0});
    PersonalityPlayer& r = g_career.personalityPlayer(young, u19);
    EXPECT_EQ(r.relations.size(), 1u);
    EXPECT_EQ(r.relations[0].club, user);
    EXPECT_EQ(r.relations[0].clubTrained, 1);
    g_career.personalityTransfer(young, u19, user);
    ASSERT_EQ(r.relations.size(), 1u);
    EXPECT_EQ(r.relations[0].clubTrained, 1);
    EXPECT_EQ(r.club, user);
    // A national side gets no stored bond.
    const int national = team("FRA", 0);
    g_world.teams[national].kind = 0;
    g_career.personalityRelation(r, national).attachment = 99;
    EXPECT_EQ(r.relations.size(), 1u);
}

TEST_F(PersonalityCareer, TheCaptainStaysOrTheBestScoreTakesTheArmbandOnce) {
    Team& t = club();
    t.captainId = t.squad[4].id;
    g_career.personalityInitClub(user);
    EXPECT_EQ(t.captainId, t.squad[4].id);
    EXPECT_EQ(g_career.personality.players.size(), t.squad.size());

    t.captainId = 0;
    int best = 0;
    for (int i = 1; i < (int)t.squad.size(); ++i)
        if (personalityCaptainScore(g_career, t.squad[i], user) > personalityCaptainScore(g_career, t.squad[best], user))
            best = i;
    g_career.personalityInitClub(user);
    ASSERT_EQ(t.captainId, t.squad[best].id);
    PersonalityPlayer& captain = *record(t.squad[best].id);
    EXPECT_EQ(captain.relations[0].captain, 1);
    ASSERT_EQ(captain.events.size(), 1u);
    EXPECT_EQ(captain.events[0].kind, PEV_CAPTAIN);
    const int morale = t.squad[best].morale;
    g_career.personalityCaptain(user, t.squad[best].id);   // again: nothing
    EXPECT_EQ(t.squad[best].morale, morale);
    // Another captain, then the first again: one captaincy event a season.
    const int other = best == 0 ? 1 : 0;
    t.viceCaptainId = t.squad[other].id;
    g_career.personalityCaptain(user, t.squad[other].id);
    EXPECT_EQ(t.viceCaptainId, 0);
    EXPECT_EQ(captain.relations[0].captain, 0);
    g_career.personalityCaptain(user, t.squad[best].id);
    EXPECT_EQ(captain.relations[0].captain, 1);
    EXPECT_EQ(std::count_if(captain.events.begin(), captain.events.end(),
                            [](const PersonalityEvent& e) { return e.kind == PEV_CAPTAIN; }),
              1);
}

TEST_F(PersonalityCareer, HistoryAndBondsDropTheOldestPastTheirLimits) {
    PersonalityPlayer& r = g_career.personalityPlayer(club().squad[0], user);
    for (int k = 0; k <= PERSONALITY_MAX_EVENTS; ++k) {
        g_career.year = 2000 + k;
        g_career.personalityEvent(r, clubs[1], PEV_VOICE, "Texte " + std::to_string(k));
    }
    ASSERT_EQ((int)r.events.size(), PERSONALITY_MAX_EVENTS);
    EXPECT_STREQ(r.events[0].text, "Texte 1");
    std::vector<int> extra;
    while ((int)extra.size() < PERSONALITY_MAX_BONDS) extra.push_back(team("FRA", 2));
    for (int t : extra) g_career.personalityRelation(r, t);
    ASSERT_EQ((int)r.relations.size(), PERSONALITY_MAX_BONDS);
    EXPECT_EQ(r.relations[0].club, extra[0]);
    EXPECT_EQ(r.relations.back().club, extra.back());
}
