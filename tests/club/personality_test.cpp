// Player personalities: generated traits and their words, records, bonds,
// the captaincy and the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "competition/competition.h"
#include "tests/club/museum_fixture.h"

namespace {

// These tests pin the numbers and rules of the personality code by changing the global career and
// world, calling one function and reading the result back. The model tests at the start work on
// loose players and states, while the fixtures build a small league: one fixture puts a chosen
// player in another club, another levels whole squads and records results. Tests hold references
// to stored records and change traits through them, so a record must be made before its traits are
// set, and it has to stay in place while others are added. The helpers below read traits, bonds
// and events from that shared state in the order the expected lists use.
std::vector<int> traitsOf(const PlayerPersonality& t) {
    std::vector<int> v;
    for (int i = 0; i < 10; ++i) v.push_back(personalityTrait(t, i));
    return v;
}

// Sets nothing but the id and the age and leaves the other fields at their defaults, so a
// difference between two generated personalities can come from these two values alone.
Player aged(int id, int age) {
    Player p;
    p.id = id;
    p.age = (uint8_t)age;
    return p;
}

// A record's bonds and history in the career's state.
std::vector<PlayerClubRelation*> bonds(PersonalityPlayer& r) {
    // The pointers lead into the career's state, so a field read through them is the stored one.
    // The list itself is as of this call; tests call again after a bond may have been added or
    // dropped.
    return personalityBonds(g_career.personality, r);
}
// Returns the events by value: a list taken before a later event does not show it.
std::vector<PersonalityEvent> history(const PersonalityPlayer& r) {
    return personalityHistory(g_career.personality, r);
}
// Counts by kind alone, whatever the club or the season of the event, which is how the tests show
// that a repeated milestone was not told twice.
int historyCount(const PersonalityPlayer& r, int kind) {
    const std::vector<PersonalityEvent> h = history(r);
    return (int)std::count_if(h.begin(), h.end(), [kind](const PersonalityEvent& e) { return e.kind == kind; });
}

}  // namespace

// The generator must be repeatable, because a player without a stored record has his traits made
// again at each query. Changing these numbers changes the character of such players in a running
// career.
TEST(PersonalityModel, TraitsComeFromTheIdAndAge) {
    struct Case {
        int id, age;
        std::vector<int> traits;
    };
    // The ten values stand in the index order of personalityTrait. Id 0 is an ordinary input and
    // gets a full set of traits too.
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
    // The same id gives 15 at 16 and 35 at both 37 and 40, so age adds 20 points at most and the
    // growth stops at 37.
    EXPECT_EQ(generatePersonality(aged(0, 40)).leadership, 35);
    EXPECT_EQ(generatePersonality(aged(0, 37)).leadership, 35);
}

// Checks the limits between words and what happens to an index or a value outside its range.
TEST(PersonalityModel, WordsOfTraitsGradesAndArchetypes) {
    // 79 and 80 lie on the two sides of a grade limit, so the limit belongs to the higher grade. A
    // value below zero still gets the lowest word.
    EXPECT_STREQ(personalityGrade(79), "Élevé");
    EXPECT_STREQ(personalityGrade(80), "Très élevé");
    EXPECT_STREQ(personalityGrade(95), "Exceptionnel");
    EXPECT_STREQ(personalityGrade(-3), "Très faible");
    PlayerPersonality t;
    t.adaptability = 77;
    // Reading with an index outside 0 to 9 gives the last trait on both sides, so -1 reads
    // adaptability and not ambition. The names below behave differently: -5 gives the first name
    // and 12 the last.
    for (int i : {9, 10, -1}) EXPECT_EQ(personalityTrait(t, i), 77);
    // Writing is stricter than reading: index 10 changes nothing, so adaptability keeps 77 in the
    // list below. A value too high is stored as the limit, 140 becoming 100.
    personalitySetTrait(t, 10, 5);
    personalitySetTrait(t, 3, 140);
    // The untouched entries show the default of a new personality, 50 for each trait; the fixtures
    // below rely on it.
    EXPECT_EQ(traitsOf(t), (std::vector<int>{50, 50, 50, 100, 50, 50, 50, 50, 50, 77}));
    EXPECT_STREQ(personalityTraitName(-5), "Ambition");
    EXPECT_STREQ(personalityTraitName(12), "Adaptation étrangère");
    // Several traits are high at once, so the order of the choices decides. Leadership with
    // loyalty wins over professionalism at 90; with loyalty back at 50 the same leadership of 85
    // gives the plain captain's word.
    t.loyalty = 75, t.leadership = 85, t.professionalism = 90;
    EXPECT_EQ(personalitySummary(t, 25), "Leader loyal");
    t.loyalty = 50;
    EXPECT_EQ(personalitySummary(t, 25), "Capitaine naturel");
}

struct PersonalityCareer : MuseumCareer {
    Team& club() { return g_world.teams[user]; }
    // Null when the player has no record. The tests dereference the result directly, so the record
    // must have been made before, by setting up the club or asking for the player.
    PersonalityPlayer* record(int id) {
        return personalityFind(g_career.personality, id);
    }
};

TEST(PersonalityModel, RecordsStayInPlaceAcrossBlocksAndCopyWhole) {
    // More records than two blocks hold: a reference taken early must still
    // name its record after the list has grown, and every position must keep
    // what was written there.
    const size_t n = 2 * PersonalityRecords::BLOCK + 7;
    PersonalityRecords records;
    PersonalityPlayer& first = records.emplace_back();
    first.playerId = 1;
    // Each record's id is its position plus one, which lets the checks below work out what any
    // position must hold.
    for (size_t i = 1; i < n; ++i) records.emplace_back().playerId = (int32_t)i + 1;
    EXPECT_EQ(&first, &records[0]);
    EXPECT_EQ(first.playerId, 1);
    ASSERT_EQ(records.size(), n);
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(records[i].playerId, (int32_t)i + 1) << i;
    int32_t expected = 1;
    for (const PersonalityPlayer& r : records) ASSERT_EQ(r.playerId, expected++);
    EXPECT_EQ(expected, (int32_t)n + 1);

    // A copy holds the same records in its own room; a record made after a
    // shrink starts as a new one, not as what stood there before.
    PersonalityRecords copy = records;
    // Writing to the last record of the copy must not reach the source: a copy sharing blocks with
    // it would show -5 in both.
    copy[n - 1].playerId = -5;
    EXPECT_EQ(records[n - 1].playerId, (int32_t)n);
    EXPECT_EQ(copy[PersonalityRecords::BLOCK].playerId, (int32_t)PersonalityRecords::BLOCK + 1);
    // Position 3 held id 4 before the shrink. The record made there next must come back with id 0
    // and club -1, otherwise a new player would inherit an old one's data.
    copy.resize(3);
    PersonalityPlayer& fresh = copy.emplace_back();
    EXPECT_EQ(fresh.playerId, 0);
    EXPECT_EQ(fresh.club, -1);
    EXPECT_EQ(copy.size(), 4u);
    // Growing by resize follows the same rule as adding one record: this position held BLOCK + 1
    // in the copy before the shrink and must now read 0.
    copy.resize(PersonalityRecords::BLOCK + 1);
    EXPECT_EQ(copy[PersonalityRecords::BLOCK].playerId, 0);

    // A move leaves the source empty and the records where they were.
    const PersonalityPlayer* at = &records[PersonalityRecords::BLOCK];
    PersonalityRecords moved = std::move(records);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(&moved[PersonalityRecords::BLOCK], at);
    // The iterators must work with standard algorithms and with offsets. Ids 1 and 2 land on
    // positions 5 and 6, and position 7 keeps its own id 8, so nothing is written past the range.
    std::copy(copy.begin(), copy.begin() + 2, moved.begin() + 5);
    EXPECT_EQ(moved[5].playerId, 1);
    EXPECT_EQ(moved[6].playerId, 2);
    EXPECT_EQ(moved[7].playerId, 8);
}

TEST(PersonalityModel, HandledFixturesAreKeptOnceInOrderAsSavedKeys) {
    PersonalityState s;
    // Marks arrive mostly in order, sometimes late, sometimes twice.
    const std::pair<int, int> marks[] = {{2, 5}, {0, 7}, {2, 9}, {2, 1}, {0, 7}, {2, 5}, {0, 3}};
    // The answers expected for the marks in the same order: true for a fixture seen for the first
    // time, even when it arrives late as {2, 1} does, and false when {0, 7} and {2, 5} come again.
    const bool fresh[] = {true, true, true, true, false, false, true};
    for (size_t i = 0; i < std::size(marks); ++i)
        EXPECT_EQ(personalityMarkSeen(s, marks[i].first, marks[i].second), fresh[i]) << i;
    // A key holds the first number in its upper 32 bits and the second in the lower ones: {2, 5}
    // becomes 2 << 32 | 5, while {0, 7} is plainly 7. Ascending keys are therefore sorted by the
    // first number and then by the second, whatever order the marks came in.
    const std::vector<uint64_t> keys = {3, 7, (uint64_t)2 << 32 | 1, (uint64_t)2 << 32 | 5, (uint64_t)2 << 32 | 9};
    EXPECT_EQ(personalitySeenKeys(s), keys);
    PersonalityState back;
    // Loading accepts the list just as it was written and must rebuild an equal set of marks,
    // since a lost mark would let a fixture act on morale again.
    ASSERT_TRUE(personalitySetSeen(back, keys));
    EXPECT_EQ(back.seenMatches, s.seenMatches);
    // Keys out of order, repeated, or naming no competition of a season are refused.
    for (const std::vector<uint64_t>& bad : {std::vector<uint64_t>{7, 3}, std::vector<uint64_t>{3, 3},
                                             std::vector<uint64_t>{(uint64_t)1 << 48}})
        EXPECT_FALSE(personalitySetSeen(back, bad));
    // A negative first number cannot be marked and answers false, the same answer as for a fixture
    // already handled, so a caller does nothing for it.
    EXPECT_FALSE(personalityMarkSeen(s, -1, 0));
}

TEST_F(PersonalityCareer, AQueryCreatesNoRecordAndOnlyAPlainClubCareerActs) {
    // This player has no record yet, which is the state the following queries must leave behind.
    const Player& p = club().squad[3];
    EXPECT_TRUE(g_career.personalityEnabled());
    EXPECT_EQ(traitsOf(personalityTraits(g_career, p)), traitsOf(generatePersonality(p)));
    // The results of these three calls are dropped on purpose: what counts is that afterwards the
    // list of records is still empty. A query that made records would fill the save with players
    // nobody has dealt with.
    personalityTrainingMultiplier(g_career, p);
    personalitySalary(g_career, p, user, 100);
    personalityScoutReport(g_career, p, clubs[1]);
    EXPECT_TRUE(g_career.personality.players.empty());
    // With this flag the whole feature is off: setting up a club makes no records and the training
    // factor falls back to the neutral 1.0.
    g_career.euroOnly = true;
    EXPECT_FALSE(g_career.personalityEnabled());
    g_career.personalityInitClub(user);
    EXPECT_TRUE(g_career.personality.players.empty());
    EXPECT_EQ(personalityTrainingMultiplier(g_career, p), 1.0f);
}

TEST_F(PersonalityCareer, AYouthPlayerMovingUpKeepsOneBondAndBecomesClubTrained) {
    // A youth side tied to the user's club. Its players' bonds are kept under the parent club,
    // which is why the checks below look for user and not u19.
    const int u19 = team("FRA", 3, user);
    Player young = player(2, 18);
    young.history.push_back(PlayerSeason{.year = 2025, .apps = 3, .team = user});
    PersonalityPlayer& r = g_career.personalityPlayer(young, u19);
    EXPECT_EQ(bonds(r).size(), 1u);
    EXPECT_EQ(bonds(r)[0]->club, user);
    EXPECT_EQ(bonds(r)[0]->clubTrained, 1);
    // The move finds the bond already held with the parent club and goes on with it. A second bond
    // for the same club would split the player's seasons and attachment; r stays usable because
    // the record does not move.
    g_career.personalityTransfer(young, u19, user);
    ASSERT_EQ(bonds(r).size(), 1u);
    EXPECT_EQ(bonds(r)[0]->clubTrained, 1);
    EXPECT_EQ(r.club, user);
    // A national side gets no stored bond.
    const int national = team("FRA", 0);
    g_world.teams[national].kind = 0;
    // The call still hands back something that can be written to, but the 99 goes nowhere in the
    // record: the bond count stays at one.
    g_career.personalityRelation(r, national).attachment = 99;
    EXPECT_EQ(bonds(r).size(), 1u);
}

TEST_F(PersonalityCareer, TheCaptainStaysOrTheBestScoreTakesTheArmbandOnce) {
    Team& t = club();
    t.captainId = t.squad[4].id;
    // A club that already has a captain keeps him at set-up, and each squad player gets his record
    // in the same step.
    g_career.personalityInitClub(user);
    EXPECT_EQ(t.captainId, t.squad[4].id);
    EXPECT_EQ(g_career.personality.players.size(), t.squad.size());

    // Zero means no captain, so the next set-up has to choose one.
    t.captainId = 0;
    // Works out the expected captain from the public score. The strict comparison leaves the
    // earlier squad player in front on equal scores, and the choice in the career must settle a
    // tie the same way.
    int best = 0;
    for (int i = 1; i < (int)t.squad.size(); ++i)
        if (personalityCaptainScore(g_career, t.squad[i], user) > personalityCaptainScore(g_career, t.squad[best], user))
            best = i;
    g_career.personalityInitClub(user);
    ASSERT_EQ(t.captainId, t.squad[best].id);
    PersonalityPlayer& captain = *record(t.squad[best].id);
    EXPECT_EQ(bonds(captain)[0]->captain, 1);
    ASSERT_EQ(history(captain).size(), 1u);
    EXPECT_EQ(history(captain)[0].kind, PEV_CAPTAIN);
    const int morale = t.squad[best].morale;
    // Naming the present captain again must not repeat the effects, or morale could be raised by
    // confirming him over and over.
    g_career.personalityCaptain(user, t.squad[best].id);   // again: nothing
    EXPECT_EQ(t.squad[best].morale, morale);
    // Another captain, then the first again: one captaincy event a season.
    const int other = best == 0 ? 1 : 0;
    // The new captain also holds the vice-captaincy here, so taking the armband must clear it: one
    // player cannot hold both. The former captain's bond loses its mark in the same call.
    t.viceCaptainId = t.squad[other].id;
    g_career.personalityCaptain(user, t.squad[other].id);
    EXPECT_EQ(t.viceCaptainId, 0);
    EXPECT_EQ(bonds(captain)[0]->captain, 0);
    // Getting the armband back restores the mark on the bond, but the year has not changed, so the
    // history still counts one captaincy.
    g_career.personalityCaptain(user, t.squad[best].id);
    EXPECT_EQ(bonds(captain)[0]->captain, 1);
    EXPECT_EQ(historyCount(captain, PEV_CAPTAIN), 1);
}

TEST_F(PersonalityCareer, HistoryAndBondsDropTheOldestPastTheirLimits) {
    PersonalityPlayer& r = g_career.personalityPlayer(club().squad[0], user);
    // Runs one step past the limit, so one event too many is offered and \"Texte 0\" has to go.
    for (int k = 0; k <= PERSONALITY_MAX_EVENTS; ++k) {
        // The year moves with each event because a milestone of the same kind is told once a
        // season; without this the history would never fill.
        g_career.year = 2000 + k;
        g_career.personalityEvent(r, clubs[1], PEV_VOICE, "Texte " + std::to_string(k));
    }
    ASSERT_EQ((int)history(r).size(), PERSONALITY_MAX_EVENTS);
    EXPECT_STREQ(history(r)[0].text, "Texte 1");
    // As many extra clubs as there may be bonds. With the bond the record already has to the
    // user's club that makes one too many, so the oldest, the user's, is dropped and the first
    // extra club moves to the front.
    std::vector<int> extra;
    while ((int)extra.size() < PERSONALITY_MAX_BONDS) extra.push_back(team("FRA", 2));
    for (int t : extra) g_career.personalityRelation(r, t);
    ASSERT_EQ((int)bonds(r).size(), PERSONALITY_MAX_BONDS);
    EXPECT_EQ(bonds(r)[0]->club, extra[0]);
    EXPECT_EQ(bonds(r).back()->club, extra.back());
}

// A player of another club with a stored record and these traits.
struct PersonalityFactors : PersonalityCareer {
    // Renumbers the first player of the second club. Call it before stored(), since records are
    // found by id and the id also decides the generated traits and the yearly draw.
    Player& other(int id, int age) {
        Team& t = g_world.teams[clubs[1]];
        t.squad[0].id = id;
        t.squad[0].age = (uint8_t)age;
        return t.squad[0];
    }
    // Makes the record when there is none and otherwise returns the one in place, so traits
    // changed through the result count in the next call.
    PersonalityPlayer& stored(const Player& p, int team) { return g_career.personalityPlayer(p, team); }
};

TEST_F(PersonalityFactors, TrainingStressFoulsWagesAndContracts) {
    Player& p = other(77, 28);
    // Refers to the stored traits and not to a copy: each assignment below changes what the
    // following call sees.
    PlayerPersonality& t = stored(p, clubs[1]).traits;
    const struct {
        int professionalism, ambition;
        float factor;
    } training[] = {{0, 0, 0.6f}, {100, 100, 1.45f}, {50, 50, 1.0f}};
    // The middle traits give exactly 1.0. A straight line through the upper two rows would reach
    // 0.55 at zero, so the expected 0.6 shows that the factor falls less far than it rises.
    for (const auto& c : training) {
        t.professionalism = c.professionalism, t.ambition = c.ambition;
        EXPECT_FLOAT_EQ(personalityTrainingMultiplier(g_career, p), c.factor);
    }
    t.composure = t.bigMatches = 50;
    EXPECT_FLOAT_EQ(personalityStressMultiplier(t), 1.0f);
    // Low composure and a dislike of big matches raise stress, from 1.0 at 50 to 1.125 at 0.
    t.composure = t.bigMatches = 0;
    EXPECT_FLOAT_EQ(personalityStressMultiplier(t), 1.125f);
    t.aggression = 100, t.professionalism = 0;
    EXPECT_FLOAT_EQ(personalityFoulMultiplier(t), 1.12f);

    t.ambition = 0, t.loyalty = 100;   // a factor of 0.8
    EXPECT_EQ(personalitySalary(g_career, p, clubs[2], 1), 1);
    // An ambitious player without loyalty asks for more, 113 in place of 100. In the line before,
    // 0.8 of a wage of 1 still comes back as 1: the demand does not drop to nothing.
    t.ambition = 100, t.loyalty = 0;
    EXPECT_EQ(personalitySalary(g_career, p, clubs[2], 100), 113);
    // The traits still carry the factor that gave 113, yet a national side leaves the wage at 100.
    const int national = team("FRA", 0);
    g_world.teams[national].kind = 0;
    EXPECT_EQ(personalitySalary(g_career, p, national, 100), 100);

    std::string err;
    // Three years are accepted even with no loyalty at all. A fourth needs a loyalty of 45: 44 is
    // refused, and the reason with the player's name is put in err.
    t.loyalty = 0;
    EXPECT_TRUE(g_career.personalityContract(p, clubs[2], 3, err));
    t.loyalty = 45;
    EXPECT_TRUE(g_career.personalityContract(p, clubs[2], 4, err));
    t.loyalty = 44;
    EXPECT_FALSE(g_career.personalityContract(p, clubs[2], 4, err));
    EXPECT_EQ(err, p.name + " préfère un engagement plus court.");
}

TEST_F(PersonalityFactors, YearlyChangesRoundByADrawPerPlayerAndSeason) {
    struct Case {
        int id, professionalism, delta, potentialRoom, result;
    };
    // The first two rows differ by the id alone and give 4 and 3, because the fraction of a gain
    // is settled by the draw. The third has no room below the potential, so a gain of 3 becomes 0.
    // The last shows that a professional player declines less, by 1 and not 2.
    const Case cases[] = {{1234, 70, 3, 20, 4}, {5, 70, 3, 20, 3}, {1234, 70, 3, 0, 0}, {1234, 80, -2, 20, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Player& p = other(c.id, 25);
        // The potential is held to 99, so a strong player may get less room than the case asks
        // for.
        p.potential = (uint8_t)std::min(99, p.overall() + c.potentialRoom);
        PlayerPersonality& t = stored(p, clubs[1]).traits;
        t.professionalism = c.professionalism, t.ambition = 50;
        // Asked twice in a row: the draw depends on the player and the season, not on how often it
        // is made, so asking again cannot change a player's year.
        EXPECT_EQ(personalityAnnualGain(g_career, p, c.delta), c.result);
        EXPECT_EQ(personalityAnnualGain(g_career, p, c.delta), c.result);
        // Id 1234 comes back in later cases. Emptying the state gives each case a new record; the
        // reference t ends here and must be fetched again.
        g_career.personality = PersonalityState{};
    }
}

TEST_F(PersonalityFactors, BigMatchesAndFormInAMatch) {
    MatchRes m;
    m.home = clubs[1], m.away = clubs[2];
    // A decisive match is big by itself, even with no competition passed.
    m.decisive = 1;
    EXPECT_TRUE(personalityBigMatch(g_career, m, nullptr));
    m.decisive = 0;
    EXPECT_FALSE(personalityBigMatch(g_career, m, nullptr));
    // The same town makes it a local match: the distance is 15 and the match counts as big
    // although nothing is decided.
    g_world.teams[clubs[2]].town = g_world.teams[clubs[1]].town;
    EXPECT_EQ(supporterDistance(clubs[1], clubs[2]), 15);
    EXPECT_TRUE(personalityBigMatch(g_career, m, nullptr));
    // Separates the towns again, so that from here on the table alone can make the match big.
    g_world.teams[clubs[2]].town = "Ailleurs";
    // Late in the league every side of a four-club table stands at one end.
    const Competition& league = comp(this->league);
    // The limit is strict: on 29.0 the table does not count yet, on 29.1 it does.
    g_career.season.date = 29.0;
    EXPECT_FALSE(personalityBigMatch(g_career, m, &league));
    g_career.season.date = 29.1;
    EXPECT_TRUE(personalityBigMatch(g_career, m, &league));

    Player& p = other(1234, 26);
    PersonalityPlayer& r = stored(p, clubs[1]);
    r.traits.consistency = 60, r.traits.composure = 50;
    // Same player, fixture number and traits, so the difference between the two results, 0.0068,
    // comes from the adaptation to the club; the tolerance of 1e-4 is far smaller than that.
    for (const auto& [adaptation, form] : {std::pair{100, 0.9906f}, std::pair{0, 0.9838f}}) {
        g_career.personalityRelation(r, clubs[1]).adaptation = adaptation;
        EXPECT_NEAR(personalityMatchMultiplier(g_career, p, clubs[1], 500017, false, 0.5f), form, 1e-4);
    }
}

// Late in a league of eight, a side in the first or the last three rows of
// the table plays a big match, also where sides level on points across the
// third or the sixth row are placed by the tie-break.
TEST_F(PersonalityFactors, LateLeagueEdgesFollowTheTableThroughLevelRuns) {
    // This competition stands outside the career's season and is passed directly, so its table
    // depends on nothing but the matches built here.
    Competition c;
    c.kind = 1, c.format = FMT_LEAGUE;
    Stage stage;
    std::vector<int32_t> teams;
    // The cases speak of sides 0 to 7, the matches of teams 1000 to 1007; teams[i] turns one into
    // the other.
    for (int i = 0; i < 8; ++i) teams.push_back(1000 + i);
    stage.groups = {teams};
    stage.rounds.resize(1);
    // Every pair meets once: the earlier side wins 1-0 unless a case says otherwise.
    struct Score { int home, away, homeGoals, awayGoals; };
    struct Case {
        const char* name;
        std::vector<Score> scores;
        std::vector<int> edge;   // the sides in the first or the last three rows
    };
    // Without exceptions side 0 wins seven matches, side 1 six and so on down to none, so the
    // table runs from 0 to 7. In the third case sides 2 and 3 draw and both have four wins, one
    // draw and two defeats. The 5-0 takes side 3 to a goal difference of +6 against +2, so it
    // takes the third row and side 2 drops out of the edge.
    const Case cases[] = {
        {"points alone", {}, {0, 1, 2, 5, 6, 7}},
        {"level within the first three and within the middle rows", {{0, 1, 0, 0}, {3, 4, 0, 0}}, {0, 1, 2, 5, 6, 7}},
        {"level across the third row, the later side ahead on goal difference", {{2, 3, 2, 2}, {3, 7, 5, 0}},
         {0, 1, 3, 5, 6, 7}},
        {"level across the third row, the earlier side ahead on goals", {{2, 3, 2, 2}, {2, 7, 3, 2}},
         {0, 1, 2, 5, 6, 7}},
        {"level across the sixth row", {{4, 5, 0, 0}, {4, 7, 4, 0}}, {0, 1, 2, 5, 6, 7}},
        {"level across the sixth row, the later side ahead", {{4, 5, 0, 0}, {5, 7, 4, 0}}, {0, 1, 2, 4, 6, 7}},
        {"three level across the third row, each beating another", {{1, 3, 0, 1}, {3, 6, 6, 0}}, {0, 1, 3, 5, 6, 7}},
        // The later side wins their match, the earlier one has the better goal difference.
        {"level across the third row, the match between them against the goal difference",
         {{2, 3, 0, 1}, {3, 7, 0, 1}, {2, 7, 3, 0}}, {0, 1, 2, 5, 6, 7}},
    };
    // Past the limit of 29 checked in the test before, so the table counts in every case.
    g_career.season.date = 30.0;
    for (const Case& k : cases) {
        // The round keeps positions in c.matches, so both lists must be emptied together;
        // positions left from the last case would point at the wrong matches.
        c.matches.clear();
        stage.rounds[0].matches.clear();
        for (int h = 0; h < 8; ++h)
            for (int a = h + 1; a < 8; ++a) {
                MatchRes m;
                m.home = teams[h], m.away = teams[a];
                m.homeGoals = 1, m.awayGoals = 0, m.played = 1, m.group = 0;
                // A score counts only when its home side has the lower number, because pairs are
                // built in that direction; written the other way round it would be ignored without
                // a word.
                for (const Score& sc : k.scores)
                    if (sc.home == h && sc.away == a) m.homeGoals = (int16_t)sc.homeGoals, m.awayGoals = (int16_t)sc.awayGoals;
                // The position is noted before the match is added, while the size is still the
                // index the match will get.
                stage.rounds[0].matches.push_back((int32_t)c.matches.size());
                c.matches.push_back(m);
            }
        // Takes a copy of the stage, so it has to come after its round is filled.
        c.stages = {stage};
        // Every tie-break mode, the table's answer read from its rows (the
        // first mode's also given above).
        for (int mode = 0; mode <= 5; ++mode) {
            c.tieBreak = mode;
            const std::vector<Standing> table = c.table(0, 0);
            ASSERT_EQ(table.size(), 8u);
            for (int i = 0; i < 8; ++i) {
                const auto row =
                    std::find_if(table.begin(), table.end(), [&](const Standing& s) { return s.team == teams[i]; });
                const long place = row - table.begin();
                // Places count from 0: 0 to 2 are the first three rows, 5 to 7 the last three, and
                // only 3 and 4 lie between them.
                const bool atEdge = place < 3 || place >= 5;
                // The hand-written lists hold for the first mode alone. Another tie-break may
                // place level sides differently, so there the table's rows are the measure.
                if (mode == 0) {
                    EXPECT_EQ(std::find(k.edge.begin(), k.edge.end(), i) != k.edge.end(), atEdge)
                        << k.name << ": side " << i << " in row " << place;
                }
                MatchRes m;
                // With no away side, the answer depends on this side's place alone; a real
                // opponent at the edge would make the match big for it too.
                m.home = teams[i], m.away = -1;
                EXPECT_EQ(personalityBigMatch(g_career, m, &c), atEdge) << k.name << ", mode " << mode << ": side " << i;
            }
        }
    }
}

TEST_F(PersonalityFactors, ScoutReportsRecruitScoresAndLegends) {
    // The user's own player is described in full and with no line on confidence, since nothing has
    // to be estimated.
    const std::string own = personalityScoutReport(g_career, club().squad[2], user);
    EXPECT_EQ(std::count(own.begin(), own.end(), '\n'), 11);
    EXPECT_EQ(own.find("Confiance"), std::string::npos);

    Player& p = other(1234, 26);
    EXPECT_EQ(personalityScoutReport(g_career, p, clubs[1]),
              "Personnalité difficile à évaluer. Observation supplémentaire nécessaire.");
    // After this visit the record exists but its precision is too low to use: the report stays
    // closed and the recruit score is 0.
    g_career.personalityScout(p, clubs[1], 40, 29);
    EXPECT_EQ(personalityRecruitScore(g_career, p, 0), 0);
    EXPECT_EQ(personalityScoutReport(g_career, p, clubs[1]),
              "Personnalité difficile à évaluer. Observation supplémentaire nécessaire.");
    PersonalityPlayer& r = stored(p, clubs[1]);
    r.traits.ambition = 52, r.traits.professionalism = 54;   // estimates 47 and 49: both "Moyen"
    // The same observation with a precision of 45 opens a provisional report of two traits. Its
    // words come from the estimates and not from the stored traits: 54 is read as 49 and gives
    // \"Moyen\", 55 as 50 and gives \"Bon\".
    g_career.personalityScout(p, clubs[1], 40, 45);
    EXPECT_EQ(personalityScoutReport(g_career, p, clubs[1]),
              "Évaluation provisoire :\nAmbition : Moyen\nProfessionnalisme : Moyen\n"
              "Confiance de l'observation : Moyen ; estimation, pas une certitude.\n");
    r.traits.ambition = 55, r.traits.professionalism = 55;   // estimates 50 and 50
    EXPECT_NE(personalityScoutReport(g_career, p, clubs[1]).find("Ambition : Bon"), std::string::npos);

    PlayerClubRelation& b = g_career.personalityRelation(r, clubs[1]);
    // Everything but the number of seasons is at its highest, so the 0 below can only come from
    // having two seasons; the third brings the full 250.
    b.seasons = 2, b.attachment = b.popularity = 100, b.captain = 1;
    r.traits.leadership = r.traits.loyalty = 100;
    EXPECT_EQ(personalityLegendBonus(g_career, p.id, clubs[1]), 0);
    b.seasons = 3;
    EXPECT_EQ(personalityLegendBonus(g_career, p.id, clubs[1]), 250);
}

// Every squad player of a club with a record and the same plain traits.
struct PersonalityHooks : PersonalityCareer {
    // Puts the traits back to the default 50 apart from the two given, and morale to 50. Bonds,
    // events and the captaincy stay, so a test needing a special player must change him after this
    // call.
    void plain(int club, int loyalty = 50, int leadership = 50) {
        for (Player& p : g_world.teams[club].squad) {
            PlayerPersonality& t = g_career.personalityPlayer(p, club).traits;
            t = PlayerPersonality{};
            t.loyalty = loyalty, t.leadership = leadership;
            p.morale = 50;
        }
    }
    // Records the league's first fixture of home against away with a score.
    int play(int home, int away, int homeGoals, int awayGoals) {
        // Writes the score into the league's own fixture and then calls the match hook, so morale
        // has already moved when it returns. The index lets a caller report the same match again.
        // A pairing the league does not have fails the test and gives -1.
        Competition& c = comp(league);
        for (int i = 0; i < (int)c.matches.size(); ++i) {
            MatchRes& m = c.matches[i];
            if (m.home != home || m.away != away) continue;
            m.homeGoals = (int16_t)homeGoals, m.awayGoals = (int16_t)awayGoals, m.played = 1;
            g_career.personalityMatchEnd(league, i);
            return i;
        }
        ADD_FAILURE() << "no fixture";
        return -1;
    }
    int morale(int club, int i) { return g_world.teams[club].squad[i].morale; }
};

TEST_F(PersonalityHooks, ResultsMoveMoraleOncePerFixture) {
    plain(clubs[0]);
    plain(clubs[1]);
    const int k = play(clubs[0], clubs[1], 1, 1);
    EXPECT_EQ(morale(clubs[0], 3), 51);
    EXPECT_EQ(morale(clubs[1], 3), 51);
    // The same fixture reported a second time is found among the handled ones and changes nothing,
    // so morale stays at 51.
    g_career.personalityMatchEnd(league, k);
    EXPECT_EQ(morale(clubs[0], 3), 51);

    struct Case {
        int loyalty;   // of every player
        bool leader;   // the first player leads the dressing room
        int lost;      // morale a player loses in a defeat
    };
    g_career.personalityMonth(clubs[2]);   // this month's step done: only the result moves morale
    g_career.personalityMonth(clubs[3]);
    // A defeat costs nothing at a loyalty of 100 and 2 points at 49; a leader in the squad takes
    // one of these points away again.
    for (const Case& c : {Case{100, false, 0}, Case{49, false, 2}, Case{49, true, 1}}) {
        SCOPED_TRACE(c.loyalty * 10 + c.leader);
        // Each case plays the same fixture, which would count as handled after the first one if
        // the marks were kept.
        g_career.personality.seenMatches.clear();
        plain(clubs[2], c.loyalty);
        if (c.leader) {
            // Comes after plain(), which would set the leader's traits back with the others. His
            // loyalty of 65 and leadership of 80 are what softens the defeat.
            PlayerPersonality& t = record(g_world.teams[clubs[2]].squad[0].id)->traits;
            t.loyalty = 65, t.leadership = 80;
        }
        play(clubs[3], clubs[2], 2, 0);
        EXPECT_EQ(morale(clubs[2], 3), 50 - c.lost);
    }
    // A match never leaves morale below 10, whatever the result.
    plain(clubs[2], 49);
    // The loser already stands on the floor and must stay at 10. The winner starts below it, at 8,
    // and must be brought up to exactly 10.
    g_world.teams[clubs[2]].squad[3].morale = 10;
    g_world.teams[clubs[3]].squad[3].morale = 8;
    g_career.personality.seenMatches.clear();
    play(clubs[3], clubs[2], 2, 0);
    EXPECT_EQ(morale(clubs[2], 3), 10);
    EXPECT_EQ(morale(clubs[3], 3), 10);
}

TEST_F(PersonalityHooks, DecisionsHurtOnceAMonthByTheirKind) {
    struct Case {
        int kind, professionalism, sensitivity;
        int hurt;
        bool event;
    };
    // The rows stand on the limits: a substitution hurts at a sensitivity of 80 and not at 79,
    // here with a professionalism of 75. A contract matter already hurts at 60, and at 80 it costs
    // 2 points and is told in the history.
    const Case cases[] = {
        {PDEC_SUBSTITUTION, 75, 80, 1, false}, {PDEC_SUBSTITUTION, 75, 79, 0, false},
        {PDEC_CONTRACT, 50, 60, 1, false},     {PDEC_CONTRACT, 50, 80, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 1000 + c.sensitivity);
        // Forgets the decision of the case before, which would otherwise block one of the same
        // kind in the same month.
        g_career.personality = PersonalityState{};
        Player& p = club().squad[5];
        p.morale = 50;
        PersonalityPlayer& r = g_career.personalityPlayer(p, user);
        r.traits.professionalism = c.professionalism, r.traits.sensitivity = c.sensitivity;
        g_career.personalityDecision(p, user, c.kind);
        EXPECT_EQ(p.morale, 50 - c.hurt);
        // The bond with the coach starts at 60 and loses as much as morale does.
        EXPECT_EQ(bonds(r)[0]->coachBond, 60 - c.hurt);
        EXPECT_EQ(!history(r).empty(), c.event);
        g_career.personalityDecision(p, user, c.kind);   // the same month: nothing more
        EXPECT_EQ(p.morale, 50 - c.hurt);
    }
}

TEST_F(PersonalityHooks, SeasonEndsRewardClimbsTitlesAndLoyalty) {
    for (int c : clubs) g_world.teams[c].squadReady = true;
    plain(clubs[0]);
    plain(clubs[1], 75);
    plain(clubs[2]);
    plain(clubs[3]);
    // The reference is held over the season's end: the checks read the stored bond through it,
    // before and after.
    PlayerClubRelation& climber = g_career.personalityRelation(*record(club().squad[3].id), user);
    climber.wantsMove = 1;
    const int attachment = climber.attachment;
    g_career.personalityRelation(*record(g_world.teams[clubs[1]].squad[3].id), clubs[1]).attachment = 30;
    for (int c : clubs) g_world.teams[c].captainId = g_world.teams[c].squad[0].id;
    for (int c : clubs) g_world.teams[c].baseTier = 1;
    // A lower tier is a higher level: 0 against the remembered 1 is a climb, 2 a fall, and the two
    // other clubs stay where they were.
    g_world.teams[clubs[0]].baseTier = 0;   // promoted
    g_world.teams[clubs[1]].baseTier = 2;   // relegated
    // Their bonds remember level 1.
    for (int c : clubs)
        for (const Player& p : g_world.teams[c].squad) g_career.personalityRelation(*record(p.id), c).lastLevel = 1;
    // The cup made here is the last competition of the season, which is why the next line finds it
    // by the list's size.
    comp(cup(clubs[2], clubs[3], "Finale", 12)).winner = clubs[2];
    comp((int)g_career.season.competitions.size() - 1).finished = true;
    g_career.personalitySeasonEnd();
    // The climb adds 6 to the attachment, withdraws the wish to leave and leaves the count of
    // seasons without progress at 0.
    EXPECT_EQ(climber.attachment, attachment + 6);
    EXPECT_EQ(climber.wantsMove, 0);
    EXPECT_EQ(climber.stagnation, 0);
    const Player& loyal = g_world.teams[clubs[1]].squad[3];
    // Loyalty outweighs relegation: at 75 the attachment still goes from 30 to 34 and morale from
    // 50 to 52.
    EXPECT_EQ(g_career.personalityRelation(*record(loyal.id), clubs[1]).attachment, 34);
    EXPECT_EQ(loyal.morale, 52);
    // The cup winner stayed at the same level, so the season counts as one without progress in
    // spite of the title.
    EXPECT_EQ(g_career.personalityRelation(*record(g_world.teams[clubs[2]].squad[3].id), clubs[2]).stagnation, 1);
    // Once a season.
    g_career.personalitySeasonEnd();
    EXPECT_EQ(climber.attachment, attachment + 6);
}

// A computer club's squad of nine foreign nations: six players alone, two
// pairs and six of one nation (whose compatriots count three at most).
TEST_F(PersonalityHooks, EachForeignerCountsHisOwnCompatriotsInASquadOfManyNations) {
    Team& t = g_world.teams[clubs[1]];
    // Stops the test at once if the squad has another size, since both tables below are read by
    // squad position.
    ASSERT_EQ(t.squad.size(), 16u);
    const int nations[16] = {201, 202, 203, 204, 205, 206, 207, 207, 208, 208, 209, 209, 209, 209, 209, 209};
    // Players exclude themselves: one of a pair has 1 compatriot, while the six of nation 209 have
    // five each and are counted as 3.
    const int compatriots[16] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3};
    g_career.personalityInitClub(clubs[1]);   // the captain chosen first: his armband moves his morale
    plain(clubs[1]);
    for (int i = 0; i < 16; ++i) {
        Player& p = t.squad[i];
        p.nation = nations[i];
        PlayerClubRelation& b = g_career.personalityRelation(*record(p.id), clubs[1]);
        b.adaptation = 10;
        // Makes the appearances look already counted, so matches played add nothing to the
        // adaptation expected below.
        b.lastAppearances = p.apps;
    }
    // A player of nation 209 aged 25 or more goes from 10 to 10 + 3 + 3 + 2 + 1 = 19, one alone
    // and younger to 15. Morale falls by one for each of them.
    g_career.personalityMonth(clubs[1]);
    for (int i = 0; i < 16; ++i) {
        const Player& p = t.squad[i];
        // 3 and the compatriots, the adaptability's 50 / 20, one more from 25.
        const int expected = 10 + 3 + compatriots[i] + 2 + (p.age >= 25 ? 1 : 0);
        EXPECT_EQ(g_career.personalityRelation(*record(p.id), clubs[1]).adaptation, expected) << i;
        EXPECT_EQ(p.morale, 49) << i;
    }
    // The month is done: a second step changes nothing.
    g_career.personalityMonth(clubs[1]);
    EXPECT_EQ(g_career.personalityRelation(*record(t.squad[0].id), clubs[1]).adaptation, 15);
    EXPECT_EQ(t.squad[0].morale, 49);
}

TEST_F(PersonalityHooks, AForeignerAdaptsAmongCompatriotsAndMentorsNeedTheRightPlayers) {
    Player& p = club().squad[6];
    p.nation = 3;
    for (int i = 7; i < 10; ++i) club().squad[i].nation = 3;
    PersonalityPlayer& r = g_career.personalityPlayer(p, user);
    PlayerClubRelation& b = g_career.personalityRelation(r, user);
    // Close enough to the top that the monthly step of at least 3 passes it: the value must stop
    // at 100.
    b.adaptation = 97;
    g_career.personalityMonth(user);
    EXPECT_EQ(b.adaptation, 100);
    // Moves the date into another month, since a second step in the same one does nothing. The
    // player is fully adapted in both, but the history tells it once.
    g_career.season.date += 4.2;
    g_career.personalityMonth(user);
    EXPECT_EQ(historyCount(r, PEV_ADAPTED), 1);

    Team& t = club();
    std::string message;
    // At 24 the player is too old to be given a mentor; at 19 he may have one. Id 0 as the mentor
    // is a valid request and means going on without.
    t.squad[0].age = 24;
    t.squad[1].age = 30;
    EXPECT_FALSE(g_career.personalityMentor(user, t.squad[0].id, t.squad[1].id, message));
    t.squad[0].age = 19;
    EXPECT_TRUE(g_career.personalityMentor(user, t.squad[0].id, 0, message));
    EXPECT_EQ(message, t.squad[0].name + " poursuit sa progression sans mentor désigné.");
    PlayerPersonality& mentor = g_career.personalityPlayer(t.squad[1], user).traits;
    // A strong leader is not enough: a professionalism of 59 is refused even with a leadership of
    // 90, and 60 is accepted.
    mentor.professionalism = 59, mentor.leadership = 90;
    EXPECT_FALSE(g_career.personalityMentor(user, t.squad[0].id, t.squad[1].id, message));
    EXPECT_EQ(message, "Le mentor doit être professionnel et capable de guider le groupe.");
    mentor.professionalism = 60;
    EXPECT_TRUE(g_career.personalityMentor(user, t.squad[0].id, t.squad[1].id, message));
    EXPECT_EQ(message, t.squad[0].name + " est accompagné par " + t.squad[1].name);
    // Another club's request is turned down even though it asks for no mentor, and the message is
    // replaced by the reason.
    EXPECT_FALSE(g_career.personalityMentor(clubs[1], t.squad[0].id, 0, message));
    EXPECT_EQ(message, "Mentorat réservé au club dirigé.");
}
