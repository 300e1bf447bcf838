// The computer sporting director's state: records and name tables, the
// synchronisation with the club (finances, staff contracts, his profile), the
// spending check, the protection test and the squad policy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting.h"
#include "club/staff.h"
#include "tests/club/director_fixture.h"
#include "world/world.h"

// Uses plain TEST because default-constructed records and lookup functions need no club, world or
// career around them.
TEST(DirectorRecords, FreshValuesAndNameTables) {
    const DirectorState d;
    EXPECT_EQ(d.club, -1);
    // The value a new season also puts back, as the season test checks after changing it to 4.
    EXPECT_EQ(d.lastSearch, -100);
    EXPECT_EQ(d.rngState, 0x0D1AEC70u);
    EXPECT_EQ(d.profile.contractYears, 3);
    EXPECT_EQ(d.profile.nation, -1);
    EXPECT_EQ(d.profile.philosophy, 2);
    EXPECT_EQ(d.limits.minAge, 16);
    EXPECT_EQ(d.limits.maxAge, 34);
    EXPECT_EQ(d.limits.budgetShare, 35);
    EXPECT_EQ(d.request.position, -1);
    EXPECT_EQ(d.request.philosophy, -1);
    EXPECT_EQ(d.request.loanWageShare, 50);

    const SportingCareer s;
    EXPECT_EQ(s.contractSeasons, 3);
    EXPECT_EQ(s.presidentConfidence, 50);
    EXPECT_EQ(s.coachRelation, 50);
    EXPECT_EQ(s.lastTickMonth, -1);
    EXPECT_EQ(s.coachRequestMonth, -1);
    EXPECT_EQ(s.jobsStamp, -1);
    EXPECT_EQ(s.coachRequestPosition, -1);
    EXPECT_EQ(s.projectTargets[0], 0);
    EXPECT_EQ(s.projectTargets[1], 1);
    EXPECT_EQ(s.projectTargets[2], 2);
    EXPECT_EQ(s.projectStartYear, 2026);
    // The two blocks are compared as raw bytes, so the order and 32-bit width of their fields
    // count as much as their values. Reordering the members of policy or scouting breaks these
    // checks.
    const int32_t policy[8] = {25, 50, 50, 20, 5, 1, 1, 1};
    const int32_t scouting[6] = {-1, -1, -1, 16, 30, 0};
    EXPECT_EQ(std::memcmp(&s.policy, policy, sizeof policy), 0);
    EXPECT_EQ(std::memcmp(&s.scouting, scouting, sizeof scouting), 0);
    EXPECT_EQ(s.statusText[0], 0);
    EXPECT_EQ(s.profile.firstName[0], 0);   // the creation form invents the names

    // The values sit on both sides of each step (19/20, 34/35, 54/55, 69/70, 84/85), so a limit
    // moved by one shows up. -5 checks that a negative reputation falls into the lowest band.
    struct Rep { int value; const char* name; };
    const Rep reps[] = {{19, "Local"},         {20, "Régional"},      {34, "Régional"},
                        {35, "National"},      {54, "National"},      {55, "Continental"},
                        {69, "Continental"},   {70, "International"}, {84, "International"},
                        {85, "Élite"},         {-5, "Local"}};
    for (const Rep& r : reps) EXPECT_STREQ(sportingReputation(r.value), r.name) << r.value;

    // The tables share one signature, so a function pointer is enough to put them through the same
    // range check.
    struct Table { const char* (*name)(int); const char* first; const char* last; };
    const Table tables[] = {
        {directorDomainName, "Recherche de joueurs", "Renouvellement du staff"},
        {directorModeName, "Manuel", "Complète"},
        {directorSkillName, "Recrutement", "Gestion du staff"},
        {directorPhilosophyName, "Privilégier les jeunes", "Adaptation à la tactique"},
        {directorStatusName, "Intouchable", "À prêter"},
        {directorPhaseName, "Préparation", "Annulé"},
        {sportingPower, "Limité", "Total"},
        {sportingObjective, "Maintien", "Recruter local"},
        {sportingStatus, "Titulaire", "Fin de cycle"},
    };
    // An index out of range is held to the nearest end instead of reading outside the table: -1
    // gives the first name and 99 the last.
    for (const Table& t : tables) {
        EXPECT_STREQ(t.name(-1), t.first);
        EXPECT_STREQ(t.name(99), t.last);
    }
    // The ends alone would not notice two middle entries swapped, so a few inner names are pinned
    // as well.
    EXPECT_STREQ(directorDomainName(5), "Prolongations des joueurs");
    EXPECT_STREQ(directorPhaseName(3), "Validation humaine");
    EXPECT_STREQ(sportingStatus(4), "À vendre");
}

TEST_F(DirectorClub, TheFinancialSetUpFollowsTheClubsMoney) {
    // One starting cash and club status, with the limits the first synchronisation should work out
    // from them. base is the cash floored at 0, so -50 gives 0.
    struct Case {
        const char* what;
        int64_t cash;
        int status;
        int64_t base, feeCap, open;
        int maxFee, maxWage;
    };
    const Case cases[] = {
        {"budget 1,000", 1000, 0, 1000, 800, 350, 250, 450},
        {"budget 7", 7, 0, 7, 5, 2, 1, 450},
        {"budget -50", -50, 0, 0, 0, 0, 1, 450},
        {"an amateur club", 1000, 2, 1000, 800, 350, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The limits are worked out from the cash on a first synchronisation; a repeat within the
        // same season keeps the old base. Without this reset the second case would still see
        // 1,000.
        g_career.director = DirectorState{};
        g_career.manager.cash = c.cash;
        team().status = c.status;
        g_career.directorSync();
        const DirectorLimits& l = state().limits;
        EXPECT_EQ(state().club, club);
        EXPECT_EQ(state().budgetYear, 2026);
        EXPECT_EQ(l.envelopeBase, c.base);
        EXPECT_EQ(l.presidentFeeCap, c.feeCap);
        // With the default share of 35, cash of 1,000 opens min(35 x 1,000 / 100, 800) = 350. With
        // 7 the integer division cuts 245 / 100 down to 2, which is below the cap of 5.
        EXPECT_EQ(openEnvelope(), c.open);
        // The expected fee is a quarter of the base, rounded down: 1,000 gives 250 and 7 gives 1.
        // A professional club keeps at least 1 even with a base of 0, while the amateur club gets
        // 0.
        EXPECT_EQ(l.maxFee, c.maxFee);
        EXPECT_EQ(l.maxWage, c.maxWage);
        EXPECT_EQ(l.initialised, 1);
        // (5,000 + 500) x 120 / 100 + 8,000 / 10
        EXPECT_EQ(l.presidentWageCap, 7400);
        // 5,500 x 120 / 100 = 6,600, plus 800, makes 7,400. Cash plays no part, so the figure is
        // the same in the four cases, and the working ceiling starts level with the president's
        // cap.
        EXPECT_EQ(l.wageCeiling, 7400);
        if (c.status == 2) {
            EXPECT_EQ(state().profile.philosophy, 2);
        }
    }
}

TEST_F(DirectorClub, ASecondSyncFollowsOnlyTheStaffAndANewSeasonClosesFiles) {
    g_career.directorSync();
    // A reference into g_career, so the checks below read what later synchronisations change
    // without fetching the state again.
    DirectorState& d = state();
    // 120 and 77 are values the synchronisation would not produce here, so finding them later
    // shows the fields were left alone.
    d.limits.envelopeUsed = 120;
    d.limits.maxFee = 77;
    // Of the three files, the two in phase 2 should be closed at the new season and the one in
    // phase 4 dropped.
    DirectorNegotiation open, done;
    open.phase = 2;
    done.phase = 4;
    d.negotiations = {open, done, open};
    // Terms for 2026 are out of date once the career reaches 2027; those for 2027 must survive.
    DirectorLoanTerms old, current;
    old.season = 2026;
    current.season = 2027;
    d.loanTerms = {old, current};
    // The contents don't matter: the lists only have to be non-empty, so that keeping them and
    // clearing them can be told apart.
    d.needs.resize(2);
    d.targets.resize(3);
    d.contracts.resize(1);
    d.lastSearch = 4;

    // The same season: the money is left as it was, a new staff member is followed.
    g_career.manager.cash = 9000;
    g_career.manager.staff.push_back(staffMember("Adjoint Test", STAFF_ASSISTANT, 2, 40));
    g_career.directorSync();
    // Cash is now 9,000, but the base was fixed by the season's first synchronisation and waits
    // for the next year.
    EXPECT_EQ(d.limits.envelopeBase, 1000);
    EXPECT_EQ(d.limits.envelopeUsed, 120);
    EXPECT_EQ(d.negotiations.size(), 3u);
    EXPECT_EQ(d.needs.size(), 2u);
    EXPECT_EQ(d.lastSearch, 4);
    // Staff contracts follow the order of the staff list, so the member just added is at index 1.
    // He starts with three years. The assert stops the test before an index outside the list is
    // read.
    ASSERT_EQ(d.staffContracts.size(), 2u);
    EXPECT_STREQ(d.staffContracts[1].name, "Adjoint Test");
    EXPECT_EQ(d.staffContracts[1].yearsLeft, 3);

    nextSeason();
    // The cash raised during the previous season counts from here on, and the amount used starts
    // again at zero.
    EXPECT_EQ(d.limits.envelopeBase, 9000);
    EXPECT_EQ(d.limits.envelopeUsed, 0);
    EXPECT_EQ(d.limits.maxFee, 77);   // the coach's limits are kept
    // Three files went in and two remain, both moved to phase 7 with the closing message.
    ASSERT_EQ(d.negotiations.size(), 2u);
    for (const DirectorNegotiation& f : d.negotiations) {
        EXPECT_EQ(f.phase, 7);
        EXPECT_STREQ(f.message, "Dossier clos à l'intersaison.");
    }
    ASSERT_EQ(d.loanTerms.size(), 1u);
    EXPECT_EQ(d.loanTerms[0].season, 2027);
    EXPECT_TRUE(d.needs.empty() && d.targets.empty() && d.contracts.empty());
    EXPECT_EQ(d.lastSearch, -100);
}

TEST_F(DirectorClub, TheProfileIsDrawnFromTheStaffMember) {
    // The club's index takes part in the draw: put "Club Test" at index 1234.
    while ((int)g_world.teams.size() <= 1234) guard.addTeam("FRA");
    // The whole team records change places, so "Club Test" keeps its squad and status at the new
    // index. club and userTeam must follow at once, or team() and the synchronisation would work
    // on the filler club.
    std::swap(g_world.teams[club], g_world.teams[1234]);
    club = 1234;
    g_career.userTeam = club;
    g_career.manager.staff = {staffMember("Directeur Test", STAFF_DIRECTOR, 3, 500, 52)};
    g_career.directorSync();
    EXPECT_EQ(state().rngState, 0x97EBEF53u);

    // A staff level and a club status, with the profile the draw must give for them. The skills
    // are exact because the draw is repeatable for the same inputs.
    struct Case {
        int level, status;
        int reputation;
        std::vector<int> skills;
        int philosophy;   // -1 not checked
    };
    // The two level 4 rows differ only in club status. Their skills are identical and only the
    // philosophy moves from 6 to 2, so an amateur club changes the philosophy without disturbing
    // the rest of the draw.
    const Case cases[] = {
        {3, 0, 58, {51, 42, 53, 61, 61, 47, 55, 47, 41, 41, 42, 58}, -1},
        {4, 0, 74, {72, 68, 57, 77, 75, 71, 76, 60, 65, 58, 63, 77}, 6},
        {4, 2, 74, {72, 68, 57, 77, 75, 71, 76, 60, 65, 58, 63, 77}, 2},
    };
    for (const Case& c : cases) {
        // Level and status as one number for the failure message: level 4 with status 2 reads 42.
        SCOPED_TRACE(c.level * 10 + c.status);
        // A profile with the same name and level would be kept, so the third case would otherwise
        // just see the second one's result.
        g_career.director = DirectorState{};
        team().status = c.status;
        g_career.manager.staff = {staffMember("Directeur Test", STAFF_DIRECTOR, c.level, 500, 52)};
        g_career.directorSync();
        const DirectorProfile& p = state().profile;
        EXPECT_STREQ(p.name, "Directeur Test");
        EXPECT_EQ(p.reputation, c.reputation);
        EXPECT_EQ(p.age, 52);
        // The figure matches the age less 30: 52 - 30 = 22.
        EXPECT_EQ(p.experience, 22);
        EXPECT_EQ(p.nation, team().nation);
        EXPECT_EQ(p.contractYears, 3);
        EXPECT_EQ(p.level, c.level);
        // Copied into a vector so that one comparison covers the twelve skills and a failure
        // prints them together.
        EXPECT_EQ(std::vector<int>(p.skills, p.skills + 12), c.skills);
        if (c.philosophy >= 0) {
            EXPECT_EQ(p.philosophy, c.philosophy);
        }
    }

    // The same name and level keep the profile and refresh the wage; the
    // member takes the profile's age.
    state().profile.skills[0] = 99;
    state().profile.age = 60;
    g_career.manager.staff[0].wage = 777;
    g_career.directorSync();
    // 99 was planted by hand; a new draw would have put 72 back, as in the last case above.
    EXPECT_EQ(state().profile.skills[0], 99);
    EXPECT_EQ(state().profile.wage, 777);
    EXPECT_EQ(g_career.manager.staff[0].age, 60);
    // Another level or another name draws anew.
    g_career.manager.staff[0].level = 3;
    g_career.directorSync();
    // The first skill of the level 3 row again, although the member is now 60, earns 777 and works
    // for an amateur club. None of the three alters this skill.
    EXPECT_EQ(state().profile.skills[0], 51);
    state().profile.skills[0] = 99;
    std::strcpy(g_career.manager.staff[0].name, "Autre Directeur");
    g_career.directorSync();
    EXPECT_STREQ(state().profile.name, "Autre Directeur");
    // The new name leads to other skills whose values are not pinned here; it is enough that the
    // planted 99 is gone.
    EXPECT_NE(state().profile.skills[0], 99);
    // No member: no director.
    g_career.manager.staff.clear();
    g_career.directorSync();
    // The profile returns to its empty values, so an empty name and level 0 mean there is no
    // director.
    EXPECT_EQ(state().profile.name[0], 0);
    EXPECT_EQ(state().profile.level, 0);
    EXPECT_EQ(state().profile.nation, -1);
}

TEST_F(DirectorClub, StaffContractsRunOutUnlessTheirRenewalIsDelegated) {
    // Level 3 delegates the renewals fully and level 2 stops at negotiation, so the same three
    // years end in opposite ways.
    for (int level : {3, 2}) {
        SCOPED_TRACE(level);
        g_career.director = DirectorState{};
        // The previous pass left the career in 2029. season.year needs no rewinding because
        // nextSeason copies it from year.
        g_career.year = 2026;
        g_career.season.news.clear();
        g_career.manager.staff = {staffMember("Directeur Test", STAFF_DIRECTOR, 3, 500),
                                  staffMember("Adjoint Test", STAFF_ASSISTANT, 2, 40)};
        g_career.directorSync();
        // Entry 14 is the one that decides staff renewals. It has to be set after the state is
        // reset above, or the reset would wipe it.
        state().delegation[14] = (uint8_t)level;
        nextSeason(2);
        // One synchronisation takes off the two years that went by, 3 - 2 = 1: contracts run by
        // elapsed years, not by the number of calls.
        EXPECT_EQ(state().staffContracts[1].yearsLeft, 1);
        EXPECT_EQ(state().profile.contractYears, 1);
        // The two seasons count as experience too: 22 is 20 for a member aged 50, plus 2.
        EXPECT_EQ(state().profile.experience, 22);
        nextSeason();
        if (level == 3) {
            ASSERT_EQ(g_career.manager.staff.size(), 2u);
            EXPECT_EQ(state().staffContracts[1].yearsLeft, 3);
            EXPECT_EQ(state().profile.contractYears, 3);
            // Two contracts were renewed but only the director's own is announced; the assistant's
            // leaves no news.
            ASSERT_EQ(g_career.season.news.size(), 1u);
            EXPECT_EQ(g_career.season.news[0], "[Directeur sportif] Contrat du directeur sportif renouvelé.");
        } else {
            // Both contracts ran out: the members leave and the director with them.
            EXPECT_TRUE(g_career.manager.staff.empty());
            EXPECT_TRUE(state().staffContracts.empty());
            EXPECT_EQ(state().profile.name[0], 0);
            EXPECT_TRUE(g_career.season.news.empty());
        }
    }
    // "Prolonger": three more seasons for the role, the director's own included.
    g_career.manager.staff = {staffMember("Directeur Test", STAFF_DIRECTOR, 3, 500),
                              staffMember("Adjoint Test", STAFF_ASSISTANT, 2, 40)};
    g_career.directorSync();
    // The director's contract is held twice, in staffContracts and in his profile, so both are
    // brought down to 1 for a consistent start.
    state().staffContracts[0].yearsLeft = 1;
    state().staffContracts[1].yearsLeft = 1;
    state().profile.contractYears = 1;
    g_career.directorRenewStaff(STAFF_DIRECTOR);
    EXPECT_EQ(state().staffContracts[0].yearsLeft, 3);
    // The renewal goes by role, so the assistant's contract stays at 1.
    EXPECT_EQ(state().staffContracts[1].yearsLeft, 1);
    EXPECT_EQ(state().profile.contractYears, 3);
}

TEST_F(DirectorClub, TheSpendingCheckRefusesInOrder) {
    g_career.directorSync();
    // Fixed below the 450 worked out by the synchronisation, so the wage cases have a round limit:
    // 401 is one too many.
    state().limits.maxWage = 400;
    // One request and the change made before it. setUp is a plain function pointer, so its lambdas
    // cannot capture the fixture and reach the career through g_career instead of state().
    struct Case {
        const char* what;
        void (*setUp)();
        int fee, wage, released;
        const char* error;   // nullptr: accepted
    };
    // Limits are inclusive: 350 uses up the envelope and passes, 351 fails. A released wage comes
    // off the bill first: 5,000 + 500 + 1,901 - 1 = 7,400 is accepted. The lower cap of 5,800
    // takes precedence over 7,400, so 5,500 + 301 = 5,801 is refused.
    const Case cases[] = {
        {"the whole envelope", [] {}, 350, 100, 0, nullptr},
        {"no director", [] { g_career.manager.staff.clear(); g_career.directorSync(); }, 0, 0, 0,
         "Directeur sportif indisponible."},
        {"a fee above the envelope", [] {}, 351, 0, 0, "Enveloppe sportive ou budget disponible dépassé."},
        {"a negative fee", [] {}, -1, 0, 0, "Enveloppe sportive ou budget disponible dépassé."},
        {"a fee above the cash", [] { g_career.manager.cash = 200; }, 201, 0, 0,
         "Enveloppe sportive ou budget disponible dépassé."},
        {"a wage above the limit", [] {}, 0, 401, 0, "Salaire individuel maximum dépassé."},
        // bill 5,000 + staff 500 + 1,900 = 7,400: at the cap
        {"the wage cap reached", [] { g_career.director.limits.maxWage = 5000; }, 0, 1900, 0, nullptr},
        {"over the wage cap", [] { g_career.director.limits.maxWage = 5000; }, 0, 1901, 0,
         "Plafond annuel des salaires dépassé."},
        {"over the cap with a wage released", [] { g_career.director.limits.maxWage = 5000; }, 0, 1901, 1,
         nullptr},
        {"a lower financial-control cap", [] { g_career.manager.dncgWageCap = 5800; }, 0, 301, 0,
         "Plafond annuel des salaires dépassé."},
        {"a paid signing under the ban", [] { g_career.manager.dncgWarnings = 1; }, 10, 0, 0,
         "DNCG : recrutement payant interdit."},
        {"a free signing under the ban", [] { g_career.manager.dncgWarnings = 1; }, 0, 10, 0, nullptr},
    };
    // Taken once after the synchronisation and copied back before each case, so a raised wage
    // limit or a removed director does not reach the next one.
    const DirectorState fresh = state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.director = fresh;
        g_career.manager.cash = 1000;
        g_career.manager.dncgWageCap = 0;
        g_career.manager.dncgWarnings = 0;
        // The staff list is outside the director's state, so restoring fresh does not bring back
        // the member removed by the "no director" case.
        g_career.manager.staff = {staffMember("Directeur Test", STAFF_DIRECTOR, 3, 500)};
        c.setUp();
        // A marker text: an accepted request must leave the message as it was, not empty it.
        std::string err = "avant";
        const bool ok = g_career.directorCanSpend(c.fee, c.wage, err, c.released);
        EXPECT_EQ(ok, c.error == nullptr);
        EXPECT_EQ(err, c.error ? c.error : "avant");
        // The check only answers; accepted or not, it takes nothing out of the envelope.
        EXPECT_EQ(state().limits.envelopeUsed, 0);
    }
}

TEST_F(DirectorClub, ProtectionAndTheSquadPolicy) {
    g_career.directorSync();
    // The last two are too weak to play.
    for (int i : {19, 20}) {
        Player& p = team().squad[i];
        p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = p.stamina = 5;
    }
    // Ids are kept rather than squad indices because the policy and protection calls take a player
    // id.
    const int captain = team().squad[20].id, bench = team().squad[19].id, starter = team().squad[0].id;
    // The captain is chosen among the weak players so that his protection can come only from the
    // armband and not from a place in the eleven.
    team().captainId = captain;
    const std::vector<int> eleven = g_world.pickEleven(club, team().formation, CareerRules);
    // Checks the set-up, not the director: if either weak player were picked, the cases below
    // would pass or fail for the wrong reason.
    for (int index : eleven) {
        ASSERT_NE(team().squad[index].id, bench) << "the fixture's bench player plays";
        ASSERT_NE(team().squad[index].id, captain) << "the fixture's captain plays";
    }
    ASSERT_NE(std::find_if(eleven.begin(), eleven.end(), [&](int i) { return team().squad[i].id == starter; }),
              eleven.end());
    // A status of -1 means no policy is recorded, so the answer rests on the captaincy or the
    // place in the eleven alone.
    struct Case {
        const char* what;
        int playerId, status;
        bool protect, expected;
    };
    // Statuses 4 and 5 lift the captain's protection and 2 leaves it; 0 and 1 protect even a bench
    // player, while 3 does not. The protect flag outranks the status: the bench player stays
    // protected at status 4.
    const Case cases[] = {
        {"the captain", captain, -1, false, true},
        {"the captain for sale", captain, 4, false, false},
        {"the captain to loan", captain, 5, false, false},
        {"the captain in rotation", captain, 2, false, true},
        {"a bench player", bench, -1, false, false},
        {"a bench player available", bench, 3, false, false},
        {"a bench player untouchable", bench, 0, false, true},
        {"a bench player important", bench, 1, false, true},
        {"a bench player not to sell", bench, 4, true, true},
        {"a starter", starter, -1, false, true},
        {"a starter for sale", starter, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this an entry from the previous case would still count in a case that sets no
        // policy.
        state().policies.clear();
        if (c.status >= 0) g_career.directorPolicy(c.playerId, c.status, c.protect);
        EXPECT_EQ(g_career.directorProtected(c.playerId), c.expected);
    }
    // One entry per player, the status kept in 0..5; another club's player is ignored.
    state().policies.clear();
    // 9 is stored as 5, but the next call replaces it, so this pair shows the single entry and the
    // limit is checked separately at the end.
    g_career.directorPolicy(bench, 9, false);
    g_career.directorPolicy(bench, 2, true);
    const int other = guard.addTeam("FRA");
    g_world.teams[other].squad.push_back(squadPlayer(2, 60, 10));
    g_career.directorPolicy(g_world.teams[other].squad[0].id, 1, true);
    ASSERT_EQ(state().policies.size(), 1u);
    EXPECT_EQ(state().policies[0].status, 2);
    EXPECT_EQ(state().policies[0].protect, 1);
    state().policies.clear();
    g_career.directorPolicy(bench, 9, false);
    ASSERT_EQ(state().policies.size(), 1u);
    EXPECT_EQ(state().policies[0].status, 5);
}

TEST_F(DirectorClub, TheDirectorWorksOnlyForAManagedClubCareer) {
    // One change that should be enough, by itself, to leave the career without a director.
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case cases[] = {
        {"another mode", [] { g_career.mode = MODE_CUSTOM; }},
        {"matches only", [] { g_career.opts[OPT_PLAY_ONLY] = 1; }},
        {"European cups only", [] { g_career.euroOnly = true; }},
        {"player life", [] { g_career.life.asPlayer = 1; }},
        {"no club", [] { g_career.userTeam = -1; }},
        {"no club management", [] { g_career.manager.managerMode = 0; }},
        {"sacked", [] { g_career.manager.sacked = 1; }},
        {"a sporting director without a post", [] { g_career.sporting.active = 1; }},
    };
    // Shows that the fixture's career qualifies, so each refusal below comes from the one change
    // made.
    ASSERT_TRUE(g_career.directorEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.director = DirectorState{};
        // Saved because the "no club" case overwrites it.
        const int user = g_career.userTeam;
        c.change();
        EXPECT_FALSE(g_career.directorEnabled());
        g_career.directorSync();
        // The synchronisation does nothing in such a career: the fresh state keeps -1 instead of
        // taking the club's index.
        EXPECT_EQ(state().club, -1);
        std::string err;
        // Even a request costing nothing is refused, since the director's availability is tested
        // before the amounts.
        EXPECT_FALSE(g_career.directorCanSpend(0, 0, err, 0));
        EXPECT_EQ(err, "Directeur sportif indisponible.");
        // Undone by hand after each case; a setting left behind would make the later cases pass
        // without testing their own change.
        g_career.mode = MODE_CLUB;
        g_career.opts[OPT_PLAY_ONLY] = 0;
        g_career.euroOnly = false;
        g_career.life.asPlayer = 0;
        g_career.userTeam = user;
        g_career.manager.managerMode = 1;
        g_career.manager.sacked = 0;
        g_career.sporting.active = 0;
    }
    // An active sporting career rules the director out only while it has no post; once attached to
    // a club he is available again.
    g_career.sporting.active = 1;
    g_career.sporting.attached = 1;
    EXPECT_TRUE(g_career.directorEnabled());
}
