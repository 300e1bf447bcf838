// The steps the season drives in a sporting-director career: the head coach
// before each match, the result hook, the monthly step, the season review and
// the record of the club's transfers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "club/extensions/sporting_ops.h"
#include "competition/competition.h"
#include "tests/club/sporting_fixture.h"
#include "world/roles.h"
#include "world/world.h"

namespace {

// Adds a real league to the sporting world: the four top clubs meet home and away, and the user is
// already in post at Club Test. Tests write results straight into its matches and call the
// career's hooks themselves, without simulating a season.
struct SportingSteps : SportingWorld {
    int league = -1;

    // The order matters. The base builds the clubs, the league is then registered with the career
    // and the first pool, and only afterwards is the post taken. Clearing the journal last lets
    // each test count just the lines it causes.
    void SetUp() override {
        SportingWorld::SetUp();
        for (int t : top) guard.setLevel(t, 0);
        Competition c;
        c.name = "Ligue test";
        c.kind = 1;
        c.setupLeague(top, 2, 1.0, 10.0, 1);
        g_career.season.competitions.push_back(c);
        // Kept as an index because a later push_back, such as the cup's, may move the competitions
        // and leave a pointer dangling.
        league = (int)g_career.season.competitions.size() - 1;
        g_career.pyramids[0].pools[0].leagueComps = {league};
        attached();
        s().journal.clear();
    }

    // Gives tests write access to the stored coach, so changes persist in the career. The club
    // must already have a coach, since coachOf returns null otherwise and the result is
    // dereferenced.
    SportingCoach& coach(int t) { return *const_cast<SportingCoach*>(coachOf(t)); }

    // The first league fixture of a at home against b.
    int fixture(int a, int b) {
        const std::vector<MatchRes>& ms = g_career.season.competitions[league].matches;
        for (int i = 0; i < (int)ms.size(); ++i)
            if (ms[i].home == a && ms[i].away == b) return i;
        // Callers have to check for -1 before they use the result as an index.
        return -1;
    }

    // Stores the score first and then calls the hook, which reads it from the match. Goals are
    // given from the home side's view, not the user's.
    void play(int match, int home, int away) {
        MatchRes& m = g_career.season.competitions[league].matches[match];
        m.homeGoals = (int16_t)home;
        m.awayGoals = (int16_t)away;
        m.played = 1;
        g_career.sportingMatch(league, match);
    }

    // A coach whose compatibility with the director lies between 40 and 70.
    void neutralCoach() {
        SportingCoach& c = coach(club);
        // A different philosophy brings the lower base of 55, an equal youth value costs nothing
        // and an adaptation of 30 adds little. The coach's relation then stays put, so tests of
        // confidence see no side effect.
        c.philosophy = s().profile.philosophy + 1;
        c.youth = s().policy.youthPriority;
        c.adaptation = 30;
    }
};

}  // namespace

TEST_F(SportingSteps, OtherClubsGetACoachOnlyNearTheTopOfTheUsersNation) {
    struct Case {
        const char* what;
        int team, level;
        bool coached;
    };
    // Both conditions are needed: the user's nation and a level of at most 3. Level 4 at home
    // fails and so does level 0 abroad.
    const Case cases[] = {
        {"same nation, level 4", top[1], 4, false},
        {"foreign club, level 0", english, 0, false},
        {"same nation, level 3", top[2], 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guard.setLevel(c.team, c.level);
        // A known starting point, so that a club without a coach can be seen to keep its formation
        // and unset tactics.
        team(c.team).formation = 1;
        team(c.team).tacticsSet = false;
        g_career.sportingPrepare(c.team);
        ASSERT_EQ(coachOf(c.team) != nullptr, c.coached);
        if (!c.coached) {
            EXPECT_EQ(team(c.team).formation, 1);
            EXPECT_FALSE(team(c.team).tacticsSet);
            continue;
        }
        // The level handed to the candidate comes from the team's strength, not from its division
        // level 3, and the index is the current year. The same call therefore rebuilds the coach
        // that the preparation made.
        const SportingCoach made = sportingCoachCandidate(c.team, 2, 2026);   // strength 45: level 2
        EXPECT_STREQ(coachOf(c.team)->name, made.name);
        for (int formation : {0, 3, 6})
            for (int approach : {0, 1, 2})
                for (int discipline : {65, 66}) {
                    SportingCoach& own = coach(c.team);
                    own.formation = formation;
                    own.approach = approach;
                    own.discipline = discipline;
                    // A dummy eleven that the preparation has to clear. The edited coach must also
                    // survive it: a coach created afresh on each call would overwrite the three
                    // values set above.
                    team(c.team).savedEleven = {1, 2};
                    g_career.sportingPrepare(c.team);
                    const Team& t = team(c.team);
                    EXPECT_EQ(t.formation, formation);
                    EXPECT_EQ(t.tempo, approach);
                    // Width and mentality change only for approach 2, whereas the tactic model and
                    // the slot roles already change for approach 1. The tempo is the approach
                    // itself.
                    EXPECT_EQ(t.width, approach == 2 ? 2 : 1);
                    EXPECT_EQ(t.mentality, approach == 2 ? 3 : 2);
                    EXPECT_EQ(t.pressing, discipline > 65 ? 2 : 1);
                    EXPECT_TRUE(t.tacticsSet);
                    EXPECT_EQ(t.tacticModel, approach != 0 ? 1 : 0);
                    EXPECT_TRUE(t.savedEleven.empty());   // only the user club's eleven is chosen
                    for (int slot = 0; slot < 11; ++slot) {
                        const SlotTactic want = defaultSlotTactic(slotPosition(formation, slot), approach != 0, slot);
                        EXPECT_EQ(t.slotTactics[slot].role, want.role);
                        EXPECT_EQ(t.slotTactics[slot].intent, want.intent);
                    }
                }
    }
}

TEST_F(SportingSteps, TheUserClubsCoachTrainsAndPicksTheEleven) {
    struct Case {
        int approach, discipline, focus, intensity;
    };
    // The approach picks the training focus: 2, 0 or 4. Intensity depends on discipline alone,
    // with 70 still giving 1 and 71 giving 2.
    const Case cases[] = {{0, 70, 2, 1}, {1, 71, 0, 2}, {2, 30, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.approach);
        coach(club).approach = c.approach;
        coach(club).discipline = c.discipline;
        // Switched back on for each case, so that the coach's taking over of training is seen each
        // time.
        g_career.manager.assistantTraining = 1;
        g_career.sportingPrepare(club);
        EXPECT_EQ(g_career.manager.trainingFocus, c.focus);
        EXPECT_EQ(g_career.manager.trainingIntensity, c.intensity);
        EXPECT_EQ(g_career.manager.assistantTraining, 0);
    }
    // A coach who trusts youth, under a director who wants it, brings in a
    // young player at most four points below the slot's holder, even out of
    // condition (the squad's own choice would never take him then).
    Team& t = team(club);
    // With all ratings level at 70, the youngster's gap to the man he replaces is known exactly,
    // whoever holds the slot.
    for (Player& p : t.squad) p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = p.stamina = 70;
    coach(club).youth = 85;
    s().policy.youthPriority = 60;
    g_career.sportingPrepare(club);
    // A copy, not a reference, since each later preparation writes a new eleven into the same
    // team.
    const std::vector<int32_t> before = t.savedEleven;
    ASSERT_EQ(before.size(), 11u);
    const int slot = 1;
    int holder = -1;
    for (int i = 0; i < (int)t.squad.size(); ++i)
        if (t.squad[i].id == before[slot]) holder = i;
    ASSERT_GE(holder, 0);
    struct Young {
        int rating, age, youthPriority, injury;
        bool in;
    };
    // Each row after the first changes the accepted youngster in one respect. A rating of 66 is
    // four below 70 and gets in, 65 does not; age 21 still counts as young, 22 does not. A youth
    // priority of 50 is too low, and an injury rules him out despite a good enough rating.
    const Young youths[] = {{66, 19, 60, 0, true},  {65, 19, 60, 0, false}, {66, 22, 60, 0, false},
                          {66, 21, 60, 0, true},  {66, 19, 50, 0, false}, {66, 19, 60, 1, false}};
    for (const Young& c : youths) {
        SCOPED_TRACE(c.rating * 1000 + c.age * 10 + c.injury);
        // Copying the holder gives the youngster the same position, so only the fields changed
        // below can decide. It is a copy by value because push_back may move the squad.
        Player young = t.squad[holder];
        young.id = 900;
        young.name = "Jeune";
        young.age = (uint8_t)c.age;
        young.injury = (uint8_t)c.injury;
        young.condition = 5;
        young.pace = young.shooting = young.passing = young.tackling = young.goalkeeping = young.stamina =
            (uint8_t)c.rating;
        t.squad.push_back(young);
        s().policy.youthPriority = c.youthPriority;
        g_career.sportingPrepare(club);
        // Only the one slot may change; the other ten must stay as they were, in the same order.
        std::vector<int32_t> expected = before;
        if (c.in) expected[slot] = 900;
        EXPECT_EQ(t.savedEleven, expected);
        // Takes the youngster out again, so that the next case starts from the original squad.
        t.squad.pop_back();
    }
}

TEST_F(SportingSteps, CoachContractsRunOutIntoAnInterim) {
    struct Case {
        int year, seasons;
        bool interim;
    };
    // The first coach came in 2026 with two seasons.
    const Case first[] = {{2026, 2, false}, {2027, 1, false}, {2028, 2, true}};
    const std::string original = coachOf(club)->name;
    for (const Case& c : first) {
        SCOPED_TRACE(c.year);
        g_career.year = c.year;
        s().journal.clear();
        g_career.sportingPrepare(club);
        EXPECT_EQ(coachOf(club)->contractSeasons, c.seasons);
        EXPECT_EQ(coachOf(club)->contractYear, c.year);
        EXPECT_EQ(journalCount(2), c.interim ? 1 : 0);
        if (c.interim) {
            EXPECT_EQ(lastJournal(), "Contrat du coach arrivé à échéance : coach intérimaire nommé.");
            // The interim is drawn with the year plus 17 as index, here 2045, rather than the
            // plain year used for ordinary coaches.
            const SportingCoach interim = sportingCoachCandidate(club, 3, 2028 + 17);
            EXPECT_STREQ(coachOf(club)->name, interim.name);
            EXPECT_EQ(coachOf(club)->philosophy, interim.philosophy);
        } else {
            EXPECT_EQ(coachOf(club)->name, original);
        }
    }
    // A coach hired with three seasons in 2026 lasts until 2029.
    g_career.year = 2026;
    coach(club).contractSeasons = 3;
    coach(club).contractYear = 2026;
    const std::string hired = coachOf(club)->name;
    for (int year : {2027, 2028}) {
        g_career.year = year;
        g_career.sportingPrepare(club);
        EXPECT_EQ(coachOf(club)->name, hired);
    }
    g_career.year = 2029;
    g_career.sportingPrepare(club);
    EXPECT_NE(coachOf(club)->name, hired);
    EXPECT_EQ(coachOf(club)->contractSeasons, 2);
}

TEST_F(SportingSteps, EachResultMovesTheConfidenceOnce) {
    neutralCoach();
    struct Case {
        int home, away, start, after;
        bool userPlays;
    };
    // The first number is the user's goals, wherever the match is played. A win adds one point and
    // a defeat takes one, whatever the margin: 0 - 3 costs no more than a single goal. Confidence
    // stops at 0 and 100, and a match between two other clubs leaves it alone.
    const Case cases[] = {{2, 0, 50, 51, true}, {1, 1, 50, 50, true}, {0, 3, 50, 49, true},
                          {3, 0, 100, 100, true}, {0, 1, 0, 0, true}, {2, 0, 50, 50, false}};
    const int matches[] = {fixture(club, top[1]), fixture(club, top[2]), fixture(club, top[3]),
                           fixture(top[1], club), fixture(top[2], club), fixture(top[1], top[2])};
    for (int i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        ASSERT_GE(matches[i], 0);
        s().presidentConfidence = c.start;
        const bool home = g_career.season.competitions[league].matches[matches[i]].home == club;
        // Turns the user's view into home and away goals, since half of the user's fixtures here
        // are away.
        play(matches[i], home ? c.home : c.away, home ? c.away : c.home);
        EXPECT_EQ(s().presidentConfidence, c.after);
        g_career.sportingMatch(league, matches[i]);   // recorded twice, counted once
        EXPECT_EQ(s().presidentConfidence, c.after);
    }
    EXPECT_EQ(s().seenFixtures.size(), 6u);
    // Year, competition and match share one number: the match fills the low 20 bits, the
    // competition the next 20 and the year the rest. Keys stay distinct while match and
    // competition are below 2^20. The match between two other clubs is recorded too, hence six
    // entries.
    EXPECT_EQ(s().seenFixtures[0], (uint64_t)2026 * (1ull << 40) + (uint64_t)league * (1ull << 20) + matches[0]);
    EXPECT_EQ(s().coachRelation, 50);
    EXPECT_EQ(journalCount(1), 0);   // league matches bring no report

    // A decisive cup match brings the coach's report, which stays out of the museum.
    Competition cup;
    cup.name = "Coupe";
    cup.kind = 2;
    cup.format = FMT_CUP;
    cup.addKOStage({{club, top[1]}}, 1, 20.0, "Finale", false);
    g_career.season.competitions.push_back(cup);
    const int c = (int)g_career.season.competitions.size() - 1;
    // Taken after the push_back, which could have moved the matches. The goals are set so that
    // Club Test wins 2 - 1 whichever side the draw gave it.
    MatchRes& m = g_career.season.competitions[c].matches[0];
    m.homeGoals = m.home == club ? 2 : 1;
    m.awayGoals = m.home == club ? 1 : 2;
    m.played = 1;
    s().presidentConfidence = 70;
    g_career.sportingMatch(c, 0);
    EXPECT_EQ(lastJournal(), "Rapport du coach : 2 - 1. Confiance président 71 %.");
    EXPECT_EQ(s().journal.back().kind, 1);
}

TEST_F(SportingSteps, TheMonthlyStep) {
    neutralCoach();
    struct Case {
        const char* what;
        int64_t cash;
        int confidence, power, relation;
        int confidenceAfter, powerAfter;
        bool alert, sacked;
    };
    // Cash is judged after the coach's pay: at zero or above confidence gains 1, below zero it
    // loses 5. The new confidence then settles the power: 76 raises it to 2, 29 drops it to 0, 45
    // leaves it at 1. Falling to 5 costs the post outright, while 24 does so only once the
    // relation is down to 5.
    const Case cases[] = {
        {"a good month", 1000, 50, 1, 50, 51, 1, false, false},
        {"confidence 75 raises the power", 1000, 75, 1, 50, 76, 2, false, false},
        {"negative cash", -100, 34, 1, 50, 29, 0, true, false},
        {"negative cash at 10 sacks", -100, 10, 1, 50, 5, 0, true, true},
        {"24 with a fair relation", -100, 29, 1, 6, 24, 0, true, false},
        {"24 with a broken relation", -100, 29, 1, 5, 24, 0, true, true},
        {"the coach's pay makes the cash negative", 5, 50, 1, 50, 45, 1, true, false},
    };
    int m = 1;
    std::vector<std::string> requests;   // the coach's requests, by position in words
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases end in dismissal, so the post is taken again before the next one. The coach
        // may be new after that, which is why he is made neutral again in each case.
        if (!s().attached) attached();
        neutralCoach();
        // Each case needs a month of its own, as a second step in the same month would be skipped.
        month(m++);
        g_career.manager.cash = c.cash;
        s().presidentConfidence = c.confidence;
        s().power = c.power;
        s().coachRelation = c.relation;
        s().journal.clear();
        const int wage = coachOf(club)->wage;
        g_career.sportingTick();
        EXPECT_EQ(s().presidentConfidence, c.confidenceAfter);
        EXPECT_EQ(s().power, c.powerAfter);
        EXPECT_EQ(g_career.manager.cash, c.cash - wage / 11);
        bool alert = false;
        for (const SportingMeeting& e : s().journal) {
            alert |= std::string(e.text).rfind("Alerte financière", 0) == 0;
            // A request need not come in every month, so they are gathered over all cases and
            // checked together after the loop.
            if (std::string(e.text).rfind("Le coach demande un ", 0) == 0) requests.push_back(e.text);
        }
        EXPECT_EQ(alert, c.alert);
        EXPECT_EQ(s().attached == 0, c.sacked);
        if (c.sacked) {
            EXPECT_STREQ(s().statusText,
                         "Licenciement : confiance du président perdue après les résultats / finances / conflits.");
        }

        // A second call in the month changes nothing but the coach's choices.
        if (c.sacked) continue;
        // Pay, confidence and journal must stay as they are, or calling the step twice would
        // charge the coach's wage twice.
        const int64_t cash = g_career.manager.cash;
        const size_t entries = s().journal.size();
        g_career.sportingTick();
        EXPECT_EQ(g_career.manager.cash, cash);
        EXPECT_EQ(s().presidentConfidence, c.confidenceAfter);
        EXPECT_EQ(s().journal.size(), entries);
    }

    ASSERT_FALSE(requests.empty());
    for (const std::string& line : requests) {
        // Cuts out the words between the fixed opening and the first full stop. Both lengths are
        // in bytes, so accented letters do no harm. Comparing the whole phrase catches a position
        // number or an empty name.
        const std::string position = line.substr(std::strlen("Le coach demande un "), line.find('.') - std::strlen("Le coach demande un "));
        bool named = false;
        for (const char* words : {"gardien de but", "arrière droit", "défenseur central", "arrière gauche", "piston droit",
                                  "piston gauche", "milieu défensif", "milieu central", "milieu droit", "milieu gauche",
                                  "milieu offensif", "ailier droit", "ailier gauche", "second attaquant", "avant-centre"})
            named |= position == words;
        EXPECT_TRUE(named) << line;
    }

    // The season's first step renews the budgets and clears the approval.
    attached();
    g_career.year = 2027;
    // Month 0 of a new year is the step that opens a season, so leftovers from the old one are
    // planted below: an approved player and two seen fixtures.
    month(0);
    g_career.manager.cash = 5000;
    s().power = 2;
    s().approvedPlayer = 5;
    s().seenFixtures = {1, 2};
    s().presidentConfidence = 50;
    g_career.sportingTick();
    const int64_t cash = 5000;
    // Power 2 allows 44 % of the cash, so 2,200; scouting gets 100 and youth 1,000. All are
    // measured on the 5,000 held before this month's pay, so the budgets have to be set before the
    // coach is paid.
    EXPECT_EQ(s().transferBudget, 44 * cash / 100);
    EXPECT_EQ(s().scoutingBudget, cash / 50);
    EXPECT_EQ(s().youthBudget, 20 * cash / 100);
    EXPECT_EQ(s().approvedPlayer, 0);
    EXPECT_TRUE(s().seenFixtures.empty());
    EXPECT_EQ(s().lastTickYear, 2027);
    EXPECT_EQ(s().lastTickMonth, 0);
    bool meeting = false;
    for (const SportingMeeting& e : s().journal)
        meeting |= e.kind == 0 && std::string(e.text) == "Réunion président : objectif Première moitié, pouvoir Fort ; "
                                                          "budget sportif " + money(2200) + ".";
    EXPECT_TRUE(meeting);
}

TEST(SportingTargets, LeagueTargetsByRankAndTableSize) {
    struct Case {
        int target, size, lastMet;
    };
    // Target 0 means staying out of the last two places: 18th of 20 still passes. Target 1 is the
    // top half, rounded down, and target 2 the first three. From 3 on, only first place counts, as
    // the 7 shows. In tiny tables the limit never drops below first place, so a table of one can
    // still be passed.
    const Case cases[] = {{0, 20, 18}, {0, 3, 1}, {0, 1, 1}, {1, 20, 10}, {1, 3, 1}, {1, 1, 1},
                          {2, 20, 3},  {2, 2, 2}, {3, 20, 1}, {7, 20, 1}};
    for (const Case& c : cases)
        for (int rank = 1; rank <= c.size; ++rank)
            EXPECT_EQ(sportingTargetMet(c.target, rank, c.size), rank <= c.lastMet)
                << c.target << " " << c.size << " " << rank;
    // A rank beyond the table's size must fail, even where the table has a single place.
    EXPECT_FALSE(sportingTargetMet(0, 99, 1));
}

TEST_F(SportingSteps, TheSeasonReview) {
    // Club Test loses every match: last of four.
    for (int i = 0; i < (int)g_career.season.competitions[league].matches.size(); ++i) {
        MatchRes& m = g_career.season.competitions[league].matches[i];
        const bool user = m.home == club || m.away == club;
        // Club Test loses each of its matches 0 - 1 and the others draw 1 - 1 among themselves,
        // which puts it clearly fourth without a tie.
        play(i, user && m.home == club ? 0 : 1, user && m.away == club ? 0 : 1);
    }
    struct Case {
        const char* what;
        int objective, seasons, confidence, leave;
        int64_t cash;
        bool met;
        const char* status;   // nullptr: still in post
    };
    // A met target adds 8, a missed one takes 12, and negative cash takes 10 more: 60 with -1 in
    // cash ends at 38. The dismissal limit lies between 27 - 12 = 15, which is sacked, and 8 + 8 =
    // 16, which is kept. In a table of four, targets 0 and 1 both need second place, so fourth
    // misses them.
    const Case cases[] = {
        {"survival missed, three seasons", 0, 3, 60, 0, 100, false, nullptr},
        {"positive budget met", 4, 3, 60, 0, 100, true, nullptr},
        {"positive budget missed", 4, 3, 60, 0, -1, false, nullptr},
        {"one season left", 4, 1, 60, 0, 100, true, "Votre contrat est terminé. Recherche d'un nouveau mandat."},
        {"sacked at 15", 1, 3, 27, 0, 100, false, "Licenciement à l'issue du bilan sportif et financier."},
        {"kept at 16", 4, 3, 8, 0, 100, true, nullptr},
        {"leaving at the season's end", 4, 3, 60, 1, 100, true, "Départ programmé."},
        {"leaving at the contract's end, two left", 4, 2, 60, 2, 100, true, nullptr},
        {"leaving at the contract's end, one left", 4, 1, 60, 2, 100, true, "Départ programmé."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!s().attached) attached();
        s().journal.clear();
        s().objective = c.objective;
        s().contractSeasons = c.seasons;
        s().presidentConfidence = c.confidence;
        s().leaveScheduled = c.leave;
        // The review runs once a year and the year does not change between cases. Resetting the
        // mark lets the next case be reviewed at all.
        s().lastReviewYear = 0;
        s().profile.reputation = 20;
        // Read before the call, since the age goes on rising from one case to the next while the
        // other inputs are set afresh.
        const int age = s().profile.age;
        g_career.manager.cash = c.cash;
        g_career.sportingSeasonEnd();
        const int expected = std::clamp(c.confidence + (c.met ? 8 : -12) - (c.cash < 0 ? 10 : 0), 0, 100);
        EXPECT_EQ(s().presidentConfidence, expected);
        EXPECT_EQ(s().profile.reputation, c.met ? 23 : 18);
        EXPECT_EQ(s().profile.age, age + 1);
        EXPECT_EQ(s().contractSeasons, c.seasons - 1);
        ASSERT_FALSE(s().journal.empty());
        // The review's own line comes first; a departure may add others after it, so the check
        // looks at the front and not at the last entry.
        EXPECT_EQ(std::string(s().journal.front().text),
                  std::string(c.met ? "Objectif atteint. " : "Objectif manqué. ") + "Place 4 ; confiance " +
                      std::to_string(expected) + " ; bilan des finances et des jeunes enregistré.");
        if (c.status) {
            EXPECT_EQ(s().attached, 0);
            EXPECT_STREQ(s().statusText, c.status);
        } else {
            EXPECT_EQ(s().attached, 1);
        }
        const int again = s().presidentConfidence;
        g_career.sportingSeasonEnd();   // once a season
        EXPECT_EQ(s().presidentConfidence, again);
    }
}

TEST_F(SportingSteps, TheProjectIsJudgedEveryOtherSeason) {
    s().projectApproved = 1;
    s().projectStartYear = 2026;
    // Target 4 asks only for a positive budget, and the cash is set to 100 each year. The yearly
    // review therefore always adds 8, and whatever exceeds it comes from the project.
    s().objective = 4;
    s().projectTargets[0] = 3;
    for (int year = 2026; year <= 2031; ++year) {
        SCOPED_TRACE(year);
        g_career.year = year;
        // Renewed each year, as the contract would otherwise run out during the six seasons and
        // end the post.
        s().contractSeasons = 3;
        s().journal.clear();
        g_career.manager.cash = 100;
        s().presidentConfidence = 50;
        g_career.sportingSeasonEnd();
        const int e = year - 2026;
        // Judged after the first, third and fifth seasons, that is in 2026, 2028 and 2030. The
        // sixth season brings no further verdict.
        const bool judged = e == 0 || e == 2 || e == 4;
        EXPECT_EQ(journalCount(4), judged ? 2 : 1);
        if (judged) {
            // Club Test heads the unplayed table: the title target is met.
            EXPECT_EQ(lastJournal(), "Bilan du projet à " + std::to_string(e + 1) + " saisons : objectif atteint.");
        }
        // 50 + 8 = 58 from the ordinary review, and 3 more when the project's target is met.
        EXPECT_EQ(s().presidentConfidence, judged ? 61 : 58);
    }
}

TEST_F(SportingSteps, TransfersOfTheClubAreRecorded) {
    Player p = team(top[1]).squad[0];
    p.id = 4321;
    p.age = 20;
    p.wage = 150;
    p.name = "Recrue";
    s().transferBudget = 1000;
    s().approvedPlayer = 4321;
    // Gives 1, the agency that handles this player. The list is cut down to that single agency, so
    // it is found by its id and not by its position.
    const int agency = 4321 % 24;
    s().agents = {SportingAgent{agency, 30, 96, 0, {}}};

    g_career.sportingTransfer(p, top[1], club, 400);
    ASSERT_EQ(s().trades.size(), 1u);
    const SportingTrade& t = s().trades[0];
    EXPECT_EQ(t.playerId, 4321);
    EXPECT_EQ(t.club, club);
    EXPECT_EQ(t.arrivalYear, 2026);
    EXPECT_EQ(t.fee, 400);
    EXPECT_EQ(t.wage, playerWage(p));
    EXPECT_STREQ(t.playerName, "Recrue");
    // The fee leaves the transfer budget and is added to the season's spending. At 20 the player
    // also counts as a young signing.
    EXPECT_EQ(s().transferBudget, 600);
    EXPECT_EQ(s().history.back().spent, 400);
    EXPECT_EQ(s().history.back().youngPlayers, 1);
    EXPECT_EQ(s().profile.learning[0], 25);
    EXPECT_EQ(s().profile.learning[1], 20);
    EXPECT_EQ(s().profile.reputation, 21);
    // The relation starts at 96 so that the gain from the deal runs into the upper limit of 99.
    EXPECT_EQ(s().agents[0].relation, 99);
    // The approval is used up by the signing and cannot serve for a second one.
    EXPECT_EQ(s().approvedPlayer, 0);

    p.apps = 11;
    const int coachRelation = s().coachRelation;
    // Selling him twice checks that the second sale, which has no open trade left to close, adds
    // no entry. The money still counts both times: 60 % of each fee of 1,000 returns to the
    // budget, while the history receives the full 2,000.
    for (int sale = 0; sale < 2; ++sale) g_career.sportingTransfer(p, club, top[2], 1000);
    ASSERT_EQ(s().trades.size(), 1u);
    EXPECT_EQ(s().trades[0].departureYear, 2026);
    EXPECT_EQ(s().trades[0].saleFee, 1000);
    EXPECT_EQ(s().transferBudget, 600 + 2 * 600);
    EXPECT_EQ(s().history.back().received, 2000);
    EXPECT_EQ(s().coachRelation, coachRelation - 8);
    EXPECT_EQ(s().profile.learning[2], 60);

    // A loan, in or out, leaves no trace; nor does a move between two other clubs.
    Player loaned = p;
    loaned.id = 5000;
    // The loan is entered first, because that record is what marks the moves below as a loan. Both
    // directions are tried, as a loan's end must not be booked as a sale.
    g_career.loans = {Loan{5000, top[1], club, 2026, 50, 0}};
    const int64_t budget = s().transferBudget;
    g_career.sportingTransfer(loaned, top[1], club, 0);
    g_career.sportingTransfer(loaned, club, top[1], 0);
    // This move carries a fee and concerns a player the club has traded before, so only the two
    // clubs involved can keep it out of the records.
    g_career.sportingTransfer(p, top[1], top[2], 300);
    EXPECT_EQ(s().trades.size(), 1u);
    EXPECT_EQ(s().transferBudget, budget);
}
