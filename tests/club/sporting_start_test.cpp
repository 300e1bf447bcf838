// The sporting-director career's start, attachment, job offers, skills,
// head coaches and journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "career/career.h"
#include "club/extensions/museum.h"
#include "club/extensions/sporting_ops.h"
#include "club/staff.h"
#include "world/economy.h"
#include "tests/club/sporting_fixture.h"
#include "world/world.h"

namespace {

// Skills are left untouched here, so sportingStart derives them from the other arguments. The
// nation is looked up by code at call time, which needs a loaded world: call this from inside a
// test, not from a static initialiser.
SportingProfile profile(int reputation, int experience, int background, int speciality = 0) {
    SportingProfile p;
    std::strcpy(p.firstName, "Paul");
    std::strcpy(p.lastName, "Durand");
    p.reputation = reputation;
    p.experience = experience;
    p.background = background;
    p.speciality = speciality;
    p.nation = World::nationIndex("FRA");
    return p;
}

}  // namespace

TEST_F(SportingWorld, AStartSetsTheOptionsAndFindsItsClub) {
    // The negative values stand for clubs whose indices the fixture knows only at run time. The
    // loop swaps them for real indices before the call and again for the expectation.
    struct Case {
        const char* what;
        int chosen;          // -2: Club Test, -3: the deep club, else the argument
        int background;
        bool deepPool;       // the default French pyramid has a ninth-division club
        int expectedClub;    // -1 the world's first club
        bool post;
    };
    // Background decides the third and fourth rows: the same professional club turns down
    // background 0 and takes background 1. The last row shows that background 0 is no bar at the
    // deep club. The first two rows give no post, yet a user club must still be found.
    const Case cases[] = {
        {"no club chosen", -1, 1, true, -3, false},
        {"no club and no deep division", -1, 1, false, -1, false},
        {"a beginner at a professional club", -2, 0, true, -2, false},
        {"an experienced director at a professional club", -2, 1, true, -2, true},
        {"a beginner at an amateur club", -3, 0, true, -3, true},
    };
    // The pyramids are a global that the second case shortens, so each case starts by putting this
    // copy back. The third case's restore also undoes the pop for whatever runs after this test.
    const std::vector<Pyramid> defaults = g_basePyramids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_basePyramids = defaults;
        if (!c.deepPool) g_basePyramids[0].pools.pop_back();
        // Gives 0,0,0,1,1,1,0,1, the exact opposite of the expected options. An option that
        // sportingStart forgot to write would therefore show up, whichever value it should have.
        for (int i = 0; i < 8; ++i) g_career.opts[i] = i == 6 ? 0 : 1 - (i < 3);
        const int chosen = c.chosen == -2 ? club : c.chosen == -3 ? deep : c.chosen;
        g_career.sportingStart(chosen, 2026, profile(40, 2, c.background));
        // The user club is set even when no post is given, so the expectation covers refused and
        // clubless starts as well.
        const int expected = c.expectedClub == -2 ? club : c.expectedClub == -3 ? deep : g_world.firstClub;

        const int opts[8] = {1, 1, 1, 0, 0, 0, 1, 0};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(g_career.opts[i], opts[i]) << i;
        EXPECT_EQ(g_career.userTeam, expected);
        EXPECT_EQ(s().active, 1);
        EXPECT_EQ(s().attached, c.post ? 1 : 0);
        EXPECT_EQ(s().projectStartYear, 2026);
        // A post means control of exactly one team, no status message and a first history entry.
        // Without one the same fields must show the reverse, and the job list has to be filled at
        // once so that the player has somewhere to go.
        if (c.post) {
            EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{expected});
            EXPECT_EQ(s().statusText[0], 0);
            EXPECT_EQ(s().history.size(), 1u);
        } else {
            EXPECT_TRUE(g_career.season.controlledTeams.empty());
            // The text tells the two clubless outcomes apart: no club was asked for, or the club
            // asked for refused. Only the second names the club.
            EXPECT_STREQ(s().statusText, c.chosen == -1 ? "Début de carrière sans club : consultez les emplois."
                                                        : "Club Test ne confie pas sa direction sportive à un "
                                                          "débutant : consultez les emplois.");
            EXPECT_FALSE(s().jobs.empty());
            // The stamp counts months as year * 12 + month, so a start in month 0 of 2026 gives
            // 24312.
            EXPECT_EQ(s().jobsStamp, 2026 * 12);
            EXPECT_TRUE(s().history.empty());
        }
    }
}

TEST_F(SportingWorld, AStartDerivesSkillsAndMakesItsAgenciesAndNetwork) {
    struct Case {
        int reputation, experience, speciality, skill, special;
    };
    // The speciality gains 15 points over the other skills, but stops at 95 where 85 + 15 would
    // give 100. Reputation -30 yields 15 against 25 for reputation 0, so skills follow the raw
    // figure even though the stored reputation is clamped to 0. Speciality 20 lands on the last
    // skill, 14.
    const Case cases[] = {{15, 0, 0, 30, 45}, {99, 30, 4, 85, 95}, {0, 0, 14, 25, 40}, {-30, 0, 20, 15, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reputation);
        g_career.sportingStart(club, 2026, profile(c.reputation, c.experience, 1, c.speciality));
        const int special = std::clamp(c.speciality, 0, 14);
        for (int k = 0; k < 15; ++k) EXPECT_EQ(s().profile.skills[k], k == special ? c.special : c.skill) << k;
        EXPECT_EQ(s().profile.reputation, std::clamp(c.reputation, 0, 99));
    }

    SportingProfile given = profile(50, 3, 1);
    // One non-zero skill is enough for the profile to count as filled in: skill 3 stays 7 and
    // skill 0 stays 0 instead of being derived. The age is still brought down to its limit of 70.
    given.skills[3] = 7;
    given.age = 90;
    g_career.sportingStart(club, 2027, given);
    EXPECT_EQ(s().profile.skills[3], 7);   // a profile with skills keeps them
    EXPECT_EQ(s().profile.skills[0], 0);
    EXPECT_EQ(s().profile.age, 70);
    EXPECT_EQ(s().projectStartYear, 2027);
    ASSERT_EQ(s().agents.size(), 24u);
    // The agencies are computed from their index, so reputations run from 20 to 89 and founding
    // values from 30 to 76. The id equals the position in the list, and transfers find a player's
    // agency as his id modulo 24.
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(s().agents[k].agentId, k);
        EXPECT_EQ(s().agents[k].reputation, 20 + 3 * k);
        EXPECT_EQ(s().agents[k].relation, 50);
        EXPECT_EQ(s().agents[k].founded, 30 + 2 * k);
        EXPECT_EQ(std::string(s().agents[k].name), "Agence sportive " + std::to_string(k + 1));
    }
    ASSERT_EQ(s().network.size(), 1u);
    EXPECT_EQ(s().network[0].nation, World::nationIndex("FRA"));
    EXPECT_EQ(s().network[0].knowledge, 50);
}

TEST_F(SportingWorld, AttachmentSetsTheMandateTheDirectorAndTheFirstCoach) {
    // Two directors and an assistant are in place beforehand. Taking the post must remove both
    // directors, whatever their level, add the player's own entry and leave the assistant alone,
    // hence two staff members at the end.
    g_career.manager.staff = {staffMember("Ancien Directeur", STAFF_DIRECTOR, 2, 90),
                              staffMember("Adjoint", STAFF_ASSISTANT, 2, 45),
                              staffMember("Autre Directeur", STAFF_DIRECTOR, 1, 20)};
    attached();
    EXPECT_EQ(s().attached, 1);
    EXPECT_EQ(s().contractSeasons, 3);
    EXPECT_EQ(s().presidentConfidence, 44);
    EXPECT_EQ(s().coachRelation, 50);
    EXPECT_EQ(s().power, 1);
    EXPECT_STREQ(sportingPower(s().power), "Standard");
    EXPECT_EQ(s().salary, 45);
    // The sums fit shares of a cash of 10,000: 32 % for transfers, 8 % for staff, 2 % for scouting
    // and 20 % for youth. The director's limits repeat the transfer figure as a share and as the
    // highest fee.
    EXPECT_EQ(s().transferBudget, 3200);
    EXPECT_EQ(s().staffBudget, 800);
    EXPECT_EQ(s().scoutingBudget, 200);
    EXPECT_EQ(s().youthBudget, 2000);
    EXPECT_EQ(s().incomeTenth, 800);
    EXPECT_EQ(s().objective, 1);   // the board's mid-table
    EXPECT_EQ(s().lastReviewYear, 2026);
    EXPECT_EQ(s().lastTickYear, 2026);
    // No month has the number -1, so the first monthly step after the attachment is not taken for
    // a repeat, even in month 0.
    EXPECT_EQ(s().lastTickMonth, -1);
    EXPECT_EQ(g_career.director.limits.budgetShare, 32);
    EXPECT_EQ(g_career.director.limits.maxFee, 3200);
    for (int d = 0; d < DIRECTOR_DOMAINS; ++d) {
        // These five domains start fully delegated at 2, the others at 0. A change to the default
        // delegation has to be made here too.
        const bool delegated = d == 2 || d == 3 || d == 4 || d == 8 || d == 11;
        EXPECT_EQ(g_career.director.delegation[d], delegated ? 2 : 0) << d;
    }
    int directors = 0;
    for (const StaffMember& m : g_career.manager.staff)
        if (m.role == STAFF_DIRECTOR) {
            ++directors;
            EXPECT_STREQ(m.name, "Paul Durand");
            EXPECT_EQ(m.wage, 45);
            EXPECT_EQ(m.level, 3);
        }
    EXPECT_EQ(directors, 1);
    EXPECT_EQ(g_career.manager.staff.size(), 2u);
    EXPECT_EQ(g_career.manager.assistantTraining, 0);   // the coach takes training back at once
    EXPECT_EQ(g_career.manager.assistantSubs, 1);
    // The journal's line waits for the post's terms: it is written apart.
    const size_t lines = s().journal.size();
    // Attaching writes no such line itself; the caller announces the post once its terms are
    // settled. The count before and after checks that exactly one line is added.
    sportingAnnouncePost(g_career);
    ASSERT_EQ(s().journal.size(), lines + 1);
    EXPECT_EQ(std::string(s().journal.back().text),
              "Prise de poste : Club Test. Pouvoir Standard ; objectif Première moitié.");

    const SportingCoach* coach = coachOf(club);
    ASSERT_NE(coach, nullptr);
    EXPECT_STREQ(coach->name, "Jean Bouchard");
    // Same order as the list below. The coach comes from a fixed derivation, so these numbers
    // change as soon as the derivation does. Philosophy 6 is neither 0 nor 9, which is why the
    // youth value lies in the ordinary 20 to 70 range.
    const int expected[] = {50, 6, 6, 1, 31, 38, 75, 87, 69, 46};
    const int got[] = {coach->reputation, coach->philosophy, coach->formation,    coach->approach, coach->youth,
                       coach->discipline, coach->adaptation, coach->dressingRoom, coach->demand,   coach->age};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], expected[i]) << i;
    // Two seasons counted from 2026: the coach serves 2026 and 2027, and the contract runs out
    // when 2028 is prepared.
    EXPECT_EQ(coach->contractSeasons, 2);
    EXPECT_EQ(coach->contractYear, 2026);
    EXPECT_EQ(coach->wage, staffWage(3, 0));
    // The manager's name shown by the career is the coach's, not the director's. The coach's
    // formation and an eleven are already applied to the team, before any match is prepared.
    EXPECT_EQ(g_career.managerName, "Jean Bouchard");
    EXPECT_EQ(team(club).formation, 6);
    EXPECT_EQ(team(club).savedEleven.size(), 11u);
}

TEST_F(SportingWorld, CoachCandidatesAreFixedByClubLevelAndIndex) {
    const SportingCoach a = sportingCoachCandidate(club, 3, 2026);
    // Moves the shared random stream between the two calls. A candidate that drew from it would
    // differ the second time, and a coach could no longer be recreated from club, level and index.
    g_rng.next();
    const SportingCoach b = sportingCoachCandidate(club, 3, 2026);
    // Compares every byte, including those after the end of the name, so the whole structure has
    // to be filled the same way each time.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    std::set<std::string> names;
    // 1,500 candidates. Levels 0 and 7 lie outside the valid range and must be paid as levels 1
    // and 5. Philosophies 0 and 9 have a fixed youth value of 85, while the others stay between 20
    // and 70.
    for (int index = 2000; index < 2300; ++index)
        for (int level : {0, 1, 3, 5, 7}) {
            const SportingCoach c = sportingCoachCandidate(club, level, index);
            names.insert(c.name);
            EXPECT_GE(c.reputation, 5);
            EXPECT_LE(c.reputation, 95);
            if (c.philosophy == 0 || c.philosophy == 9) { EXPECT_EQ(c.youth, 85); }
            else EXPECT_TRUE(c.youth >= 20 && c.youth <= 70) << c.youth;
            for (int v : {c.discipline, c.adaptation, c.dressingRoom, c.demand}) EXPECT_TRUE(v >= 30 && v <= 90);
            EXPECT_TRUE(c.formation >= 0 && c.formation <= 6);
            EXPECT_EQ(c.wage, staffWage(std::clamp(level, 1, 5), 0));
        }
    EXPECT_GT(names.size(), 50u);

    director(50, 50);
    // Goes through the extremes of the director's skill 12 and youth priority for 40 coaches under
    // each philosophy, to show that the sum of bonuses and penalties stays within 0 and 100.
    for (int philosophy = 0; philosophy < 12; ++philosophy)
        for (int skill : {0, 99})
            for (int youth : {0, 100})
                for (int index = 0; index < 40; ++index) {
                    s().profile.philosophy = philosophy;
                    s().profile.skills[12] = (uint8_t)skill;
                    s().policy.youthPriority = youth;
                    const int fit = sportingCompatibility(s(), sportingCoachCandidate(club, 3, index));
                    EXPECT_TRUE(fit >= 0 && fit <= 100) << fit;
                }
    SportingCoach c;
    c.philosophy = 1;
    c.youth = 20;
    c.adaptation = 30;
    s().profile.philosophy = 0;
    s().profile.skills[12] = 0;
    s().policy.youthPriority = 50;
    // Gives 27. The youth gap is 50 - 20 = 30 and costs a third of that, 10; the coach's
    // adaptation of 30 adds 2. When the philosophies agree, the base rises from 55 to 80 and the
    // 20 points are no longer lost, which gives 72.
    EXPECT_EQ(sportingCompatibility(s(), c), 55 - 10 - 20 + 2);
    s().profile.philosophy = 1;
    EXPECT_EQ(sportingCompatibility(s(), c), 80 - 10 + 2);
}

TEST_F(SportingWorld, JobOffersFollowReputationAndStayWithinTheMonth) {
    // Fills the second pool with enough amateur clubs to make the list overflow, so that the cap
    // and the sorting decide who is left out.
    for (int i = 0; i < 14; ++i) {
        const int t = addClub(("Club Amateur " + std::to_string(i)).c_str(), "FRA", 2, 5, 20);
        g_career.pyramids[0].pools[1].teams.push_back(t);
    }
    struct Case {
        int reputation, background;
        bool professional;
        size_t offers;
    };
    // Reputation 34: Trois and Quatre (-9, -11), Profond and Deux (9), Test
    // (11), the amateurs (14), England last (26) and left out by the cap.
    const Case cases[] = {{34, 0, false, 17}, {35, 0, true, 18}, {34, 1, true, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reputation * 10 + c.background);
        director(c.reputation, 40, c.background);
        sportingJobs(g_career);
        bool professional = false;
        std::set<int> clubs;
        for (const SportingJob& j : s().jobs) {
            professional |= team(j.club).status == 0;
            clubs.insert(j.club);
            EXPECT_NE(j.club, english);
            EXPECT_LE(teamReputation(j.club), c.reputation + 35);
            EXPECT_TRUE(j.chance >= 20 && j.chance <= 95);
        }
        EXPECT_EQ(professional, c.professional);
        // The set drops duplicates, so equal sizes mean that no club makes two offers.
        EXPECT_EQ(clubs.size(), s().jobs.size());
        EXPECT_EQ(s().jobs.size(), c.offers);
    }

    // Order: reputation distance, 15 less at home and 10 more abroad.
    director(50, 40, 1);
    // Set by hand, without the full attachment: the flag alone has to keep the user club off the
    // list.
    s().attached = 1;   // Club Test, the user club, is left out
    sportingJobs(g_career);
    const int order[] = {top[1], top[2], top[3], english, deep};   // -7, -5, 5, 10, 25
    ASSERT_GE(s().jobs.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s().jobs[i].club, order[i]) << i;
    for (const SportingJob& j : s().jobs) EXPECT_NE(j.club, club);
    // 8 + 50 - 58 + 70 = 70. The 58 is the reputation of the first club, whose distance of 8 less
    // 15 at home also gives the -7 that puts it first.
    EXPECT_EQ(s().jobs[0].chance, 40 / 5 + 50 - 58 + 70);
    EXPECT_EQ(s().jobs[0].power, 2);
    EXPECT_EQ(s().jobs[0].salary, staffWage(3, 0));
    EXPECT_EQ(s().jobs[0].contractSeasons, 3);

    // These marks can survive only if the list is kept. A second call in the same month must
    // return it as it stands, or a refused offer would come back and a negotiated salary would be
    // lost. The next month builds a new list and the marks go.
    s().jobs[0].refused = 1;
    s().jobs[1].negotiated = 1;
    s().jobs[1].salary = 1;
    month(0);
    g_career.season.date = 4.0;   // still month 0
    sportingJobs(g_career);
    EXPECT_EQ(s().jobs[0].refused, 1);
    EXPECT_EQ(s().jobs[1].negotiated, 1);
    EXPECT_EQ(s().jobs[1].salary, 1);
    month(1);
    sportingJobs(g_career);
    EXPECT_EQ(s().jobs[0].refused, 0);
    EXPECT_EQ(s().jobs[1].negotiated, 0);
    EXPECT_EQ(s().jobsStamp, 2026 * 12 + 1);
}

TEST_F(SportingWorld, LearningRaisesSkillsAndPilesUpAtTheTop) {
    struct Case {
        int skill, counter, points, skillAfter, counterAfter;
    };
    // A hundred points buy one skill point and the rest stays in the counter: 250 gives two points
    // and leaves 50. At 98 with 60 in hand, 310 buys only the last point, so 210 remain. At 99 the
    // counter keeps growing up to 65000, below the 16-bit limit: 64900 + 250 is cut back.
    const Case cases[] = {
        {0, 0, 250, 2, 50},          {20, 0, 250, 22, 50},    {98, 60, 250, 99, 210},
        {99, 64900, 250, 99, 65000}, {99, 0, 250, 99, 250},   {50, 99, 1, 51, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill * 100000 + c.counter);
        director(20, 0);
        s().profile.skills[5] = (uint8_t)c.skill;
        s().profile.learning[5] = (uint16_t)c.counter;
        sportingLearn(g_career, 5, c.points);
        EXPECT_EQ(s().profile.skills[5], c.skillAfter);
        EXPECT_EQ(s().profile.learning[5], c.counterAfter);
    }
    director(20, 0);
    // Indices on either side of the 15 skills must be ignored, not written outside the array. The
    // inactive career comes last, because it would also silence these two calls and hide what they
    // check.
    sportingLearn(g_career, 15, 500);
    sportingLearn(g_career, -1, 500);
    s().active = 0;
    sportingLearn(g_career, 3, 500);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(s().profile.skills[k], 0);
}

TEST_F(SportingWorld, TheJournalKeepsItsLastEntriesAndFeedsTheMuseum) {
    attached();
    s().journal.clear();
    g_career.season.news.clear();
    // One entry more than the journal holds: the oldest, number 0, drops out and number 1 becomes
    // the first. The news list gets the same text with a prefix.
    for (int i = 0; i < 241; ++i) sportingJournal(g_career, 0, "Entrée " + std::to_string(i));
    ASSERT_EQ(s().journal.size(), 240u);
    EXPECT_STREQ(s().journal.front().text, "Entrée 1");
    EXPECT_EQ(g_career.season.news.back(), "[Direction sportive] Entrée 240");

    ClubHistory& museum = g_career.museums[club];
    const size_t before = museum.timeline.size();
    // Kind 1, the coach's report, stays in the journal, while kind 2 also enters the museum of the
    // club.
    sportingJournal(g_career, 1, "Rapport du coach : 1 - 0.");
    EXPECT_EQ(museum.timeline.size(), before);
    const std::string longText(300, 'x');
    sportingJournal(g_career, 2, longText);
    ASSERT_EQ(museum.timeline.size(), before + 1);
    EXPECT_EQ(museum.timeline.back().category, MUSEUM_DIRECTION);
    // The prefix takes 21 of the 179 characters the museum keeps, which leaves 158 for the text.
    // The journal cuts the same entry at 219, so each store shortens it by its own limit.
    EXPECT_EQ(std::string(museum.timeline.back().text), "Direction sportive : " + std::string(179 - 21, 'x'));
    EXPECT_EQ(std::strlen(s().journal.back().text), 219u);

    // Without a post the entry belongs to no club, so the museum must not grow.
    s().attached = 0;
    sportingJournal(g_career, 2, "Sans poste.");
    EXPECT_EQ(museum.timeline.size(), before + 1);
}

// The club career under a sporting director's start opens the club's museum
// before the director's state exists: the bench it shows is the head coach's
// alone, never a period of the player's own manager.
TEST_F(SportingWorld, TheMuseumsBenchIsTheHeadCoachsFromTheStart) {
    struct Case {
        const char* what;
        int background;
        bool post;
    };
    const Case cases[] = {
        {"a beginner is turned down", 0, false},
        {"an experienced director takes the post", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.sportingStart(club, 2026, profile(40, 2, c.background));
        ASSERT_EQ(s().attached, c.post ? 1 : 0);
        // Uses find because operator[] would create an empty museum and hide a start that opened
        // none.
        const auto museum = g_career.museums.find(club);
        ASSERT_NE(museum, g_career.museums.end());
        const ClubHistory& h = museum->second;
        std::vector<std::string> bench;
        for (const MuseumEvent& e : h.timeline)
            if (e.category == MUSEUM_DIRECTION && std::strncmp(e.text, "Direction sportive", 18) != 0)
                bench.push_back(e.text);
        if (!c.post) {
            EXPECT_TRUE(h.managers.empty());
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(bench.empty()) << bench.front();
            EXPECT_STREQ(h.seasons.back().manager, "");
            continue;
        }
        const SportingCoach* coach = coachOf(club);
        ASSERT_NE(coach, nullptr);
        ASSERT_EQ(h.managers.size(), 1u);
        EXPECT_STREQ(h.managers[0].name, coach->name);
        EXPECT_EQ(h.managers[0].firstSeason, 2026);
        // A last season of 0 marks a spell that is still running.
        EXPECT_EQ(h.managers[0].lastSeason, 0);
        EXPECT_EQ(bench, std::vector<std::string>{"Arrivée : " + std::string(coach->name)});
        EXPECT_STREQ(h.seasons.back().manager, coach->name);
    }
}
