// The sporting director's mandate: the spending gate and the club operations
// that pass it, the president's approval, meetings and project, the
// director's renewal, the head coach, the applications and the departures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "career/career.h"
#include "club/contracts.h"
#include "club/extensions/sporting_ops.h"
#include "world/economy.h"
#include "club/staff.h"
#include "tests/club/sporting_fixture.h"
#include "world/world.h"

namespace {

// Attaching happens before the journal is cleared, so lastJournal() and journalCount() in the
// tests see only the entries that the test's own calls wrote.
struct SportingMandate : SportingWorld {
    void SetUp() override {
        SportingWorld::SetUp();
        attached();
        s().journal.clear();
    }

    // Roomy limits for the computer director's own check.
    void roomyDirector() {
        // These limits are raised so far that the sporting mandate's own rules decide the outcome.
        // maxWage is the exception: it stays at 1000 because the wage cases of the gate are
        // measured against it.
        DirectorLimits& l = g_career.director.limits;
        l.envelopeBase = 1000000;
        l.budgetShare = 100;
        l.presidentFeeCap = 1000000;
        l.envelopeUsed = 0;
        l.maxWage = 1000;
        l.wageCeiling = l.presidentWageCap = 1000000;
        g_career.manager.cash = 1000000;
    }

    // The const_cast is legal because coachOf() points into the career's own, non-const list. It
    // returns null for a club without a coach, so the club must have one here. Call coach() anew
    // after a hire instead of keeping the reference, since a changed list can move its elements.
    SportingCoach& coach() { return *const_cast<SportingCoach*>(coachOf(club)); }
    // Gives the player's id, which the club operations take and which still names him after a sale
    // has changed the places in the squad.
    int squadId(int place) { return team(club).squad[place].id; }
};

}  // namespace

// The power sets which share of the transfer budget and of the largest wage the director may spend
// alone: power 0 gives 20 % and 40 %, 1 gives 40 % and 60 %, 2 gives 60 % and 80 %, 3 gives both
// in full. Above a share the gate asks for the president's approval; above the whole it names the
// limit that was passed.
TEST_F(SportingMandate, TheGateFollowsPowerBudgetApprovalAndCeilings) {
    struct Case {
        const char* what;
        int power, fee, wage, released;
        int approved[3];   // player, fee, wage of the president's approval
        bool ok;
        const char* err;   // "" leaves the caller's text
    };
    const char* approval = "Validation du président requise pour cette dépense.";
    // With budget and largest wage both 1000, the shares read directly as numbers: power 0 passes
    // a fee of 200 and refuses 201. In the approved rows only the fee of 500 exceeds the share,
    // yet a wage of 301, still under 400, is refused because the deal no longer fits the approved
    // 300.
    const Case cases[] = {
        {"total, the whole budget", 3, 1000, 999, 0, {0, 0, 0}, true, "avant"},
        {"total, above the budget", 3, 1001, 0, 0, {0, 0, 0}, false, "Budget de transferts dépassé."},
        {"total, above the largest wage", 3, 10, 1001, 0, {0, 0, 0}, false, "Salaire individuel maximum dépassé."},
        {"limited, a fifth of the budget", 0, 200, 400, 0, {0, 0, 0}, true, "avant"},
        {"limited, one more", 0, 201, 0, 0, {0, 0, 0}, false, approval},
        {"limited, a wage above 40 %", 0, 0, 401, 0, {0, 0, 0}, false, approval},
        {"standard", 1, 400, 600, 0, {0, 0, 0}, true, "avant"},
        {"standard, one more", 1, 401, 0, 0, {0, 0, 0}, false, approval},
        {"strong", 2, 600, 800, 0, {0, 0, 0}, true, "avant"},
        {"strong, a wage above 80 %", 2, 0, 801, 0, {0, 0, 0}, false, approval},
        {"approved deal", 0, 500, 300, 0, {7, 500, 300}, true, "avant"},
        {"approved deal, another player", 0, 500, 300, 0, {8, 500, 300}, false, approval},
        {"approved deal, a higher fee", 0, 501, 300, 0, {7, 500, 300}, false, approval},
        {"approved deal, a higher wage", 0, 500, 301, 0, {7, 500, 300}, false, approval},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roomyDirector();
        s().transferBudget = 1000;
        s().power = c.power;
        s().approvedPlayer = c.approved[0];
        s().approvedFee = c.approved[1];
        s().approvedWage = c.approved[2];
        // The text is planted so that an accepted deal expecting "avant" proves the gate writes
        // nothing to err on success.
        std::string err = "avant";
        EXPECT_EQ(g_career.sportingSpend(7, c.fee, c.wage, err, c.released), c.ok);
        EXPECT_EQ(err, c.err);
    }

    // The ceiling counts the coach's wage, which the computer director's own
    // check leaves out.
    roomyDirector();
    // Full power takes the shares out of play, so the wage ceiling alone decides the next two
    // calls.
    s().power = 3;
    s().transferBudget = 1000;
    int64_t staffWages = 0;
    for (const StaffMember& m : g_career.manager.staff) staffWages += m.wage;
    // Leaves room for exactly 50 more in wages. A wage of 51 is one too many, but passes once a
    // released wage of 1 is deducted from it.
    const int64_t ceiling = g_career.wageBill(club) + staffWages + coach().wage + 50;
    g_career.director.limits.wageCeiling = ceiling;
    std::string err;
    EXPECT_FALSE(g_career.sportingSpend(7, 0, 51, err, 0));
    EXPECT_EQ(err, "Plafond salarial avec le coach dépassé.");
    EXPECT_TRUE(g_career.sportingSpend(7, 0, 51, err, 1));

    // Without a post even a deal that costs nothing is refused.
    s().attached = 0;
    EXPECT_FALSE(g_career.sportingSpend(7, 0, 0, err, 0));
    EXPECT_EQ(err, "Vous n'avez pas de mandat dans ce club.");
    // The gate binds only an active sporting career. attached is still 0 here, so the test of
    // active has to come before the test of the post.
    s().active = 0;
    EXPECT_TRUE(g_career.sportingSpend(7, 999999, 999999, err, 0));
}

TEST_F(SportingMandate, ClubOperationsPassTheMandate) {
    roomyDirector();
    s().power = 3;
    // The ids are read before any sale, because the places in the squad can shift afterwards.
    const int seller = squadId(17), guarded = squadId(16), listed = squadId(15);
    g_career.directorPolicy(guarded, 2, true);
    SportingPlayerPlan plan;
    plan.playerId = listed;
    // The minimum itself is an acceptable price: 299 is refused in the table below and 300 goes
    // through after it.
    plan.minPrice = 300;
    s().playerPlans.push_back(plan);
    struct Case {
        const char* what;
        bool attachedNow;
        int player, fee;
        const char* err;
    };
    // The first row offers the protected player too, so its message shows that the missing post is
    // reported before the player's protection.
    const Case cases[] = {
        {"no post", false, guarded, 100, "Pas de mandat."},
        {"a protected player", true, guarded, 100, "Joueur non transférable."},
        {"under the minimum", true, listed, 299, "Prix inférieur à votre minimum."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s().attached = c.attachedNow;
        std::string err;
        EXPECT_FALSE(g_career.sellPlayer(c.player, top[1], c.fee, err));
        EXPECT_EQ(err, c.err);
    }
    s().attached = 1;
    std::string err;
    const size_t squad = team(club).squad.size();
    EXPECT_TRUE(g_career.sellPlayer(listed, top[1], 300, err)) << err;
    // This player has no plan and hence no minimum price, so even a sale for 0 is accepted.
    EXPECT_TRUE(g_career.sellPlayer(seller, top[1], 0, err)) << err;
    EXPECT_EQ(team(club).squad.size(), squad - 2);

    // A wage change and an extension clear the approval; the extension's
    // bonus comes out of the transfer budget.
    struct Extension {
        int extra, left;
    };
    int bonus = 0;
    // The bonus is a tenth of the wage demand. A budget equal to the bonus ends at 0, and one with
    // 5 more ends at 5, so exactly the bonus is taken.
    for (const Extension& e : {Extension{0, 0}, Extension{5, 5}}) {
        SCOPED_TRACE(e.extra);
        // The contract is set back to one year before the demand is computed, so that the test and
        // extendContract work from the same player state in both rounds.
        team(club).squad[1].contractYears = 1;
        bonus = wageDemand(team(club).squad[1], club) / 10;
        // The integer division could give 0, and the budget checks below would then prove nothing.
        ASSERT_GT(bonus, 0);
        s().transferBudget = bonus + e.extra;
        // Player 99 is not the one being extended: an approval is dropped by a successful
        // operation even when it names someone else.
        s().approvedPlayer = 99;
        s().approvedFee = s().approvedWage = 1;
        EXPECT_TRUE(g_career.extendContract(team(club).squad[1].id, err)) << err;
        EXPECT_EQ(s().transferBudget, e.left);
        EXPECT_EQ(s().approvedPlayer, 0);
    }
    team(club).squad[1].contractYears = 1;
    bonus = wageDemand(team(club).squad[1], club) / 10;
    s().transferBudget = bonus - 1;   // the gate refuses a bonus above the budget
    EXPECT_FALSE(g_career.extendContract(team(club).squad[1].id, err));
    EXPECT_EQ(err, "Budget de transferts dépassé.");

    s().approvedPlayer = 99;
    EXPECT_TRUE(g_career.changeWage(team(club).squad[2].id, 5, err)) << err;
    EXPECT_EQ(s().approvedPlayer, 0);
}

TEST_F(SportingMandate, ThePresidentApprovesAPreciseDeal) {
    struct Case {
        const char* what;
        int fee, wage, confidence;
        int64_t cash;
        int warnings;
        bool ok;
    };
    // Each refused row breaks one condition: confidence of at least 30, a fee within the cash, a
    // fee within the transfer budget, a wage that is not negative, and no fee while a warning
    // stands. The last row shows that a warning still lets a free player through.
    const Case cases[] = {
        {"within every limit", 3200, 50, 30, 5000, 0, true},
        {"confidence 29", 100, 50, 29, 5000, 0, false},
        {"above the cash", 200, 50, 60, 100, 0, false},
        {"above the budget", 3201, 50, 60, 5000, 0, false},
        {"a negative wage", 100, -1, 60, 5000, 0, false},
        {"under the financial control", 100, 50, 60, 5000, 1, false},
        {"a free player under the financial control", 0, 50, 60, 5000, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s().transferBudget = 3200;
        s().presidentConfidence = c.confidence;
        s().approvedPlayer = 0;
        g_career.manager.cash = c.cash;
        g_career.manager.dncgWarnings = c.warnings;
        // Read anew for each case because approvals add up: every accepted deal adds 10 to this
        // counter and a refusal adds nothing.
        const int learning = s().profile.learning[13];
        std::string err;
        EXPECT_EQ(sportingBoard(g_career, 7, c.fee, c.wage, err), c.ok);
        EXPECT_EQ(err, c.ok ? "Le président valide cette proposition précise ; les autres plafonds restent actifs."
                            : "Le président refuse : finances, confiance ou DNCG incompatibles.");
        EXPECT_EQ(s().approvedPlayer, c.ok ? 7 : 0);
        EXPECT_EQ(s().profile.learning[13], learning + (c.ok ? 10 : 0));
        // The president's answer goes into the journal word for word, whether he accepts or
        // refuses.
        EXPECT_EQ(lastJournal(), err);
        EXPECT_EQ(s().journal.back().kind, 3);
    }
    // These values belong to the last row, the free player. They show that a new approval replaces
    // the terms of the earlier one, whose fee was 3200, so keep that row last.
    EXPECT_EQ(s().approvedFee, 0);
    EXPECT_EQ(s().approvedWage, 50);
}

TEST_F(SportingMandate, MeetingsOneAMonth) {
    s().profile.skills[13] = 60;
    s().presidentConfidence = 50;
    g_career.manager.cash = 2000;
    s().transferBudget = 1500;
    g_career.director.limits.envelopeBase = 4000;
    std::string err;
    EXPECT_TRUE(sportingMeeting(g_career, 0, err));
    EXPECT_EQ(err, "Réallocation acceptée ; le budget global reste inchangé.");
    // The meeting adds 100 to the transfer budget, and the director's budget share follows it:
    // 1600 of an envelope of 4000 is 40 %.
    EXPECT_EQ(s().transferBudget, 1600);
    EXPECT_EQ(g_career.director.limits.budgetShare, 40);
    EXPECT_EQ(s().journal.back().kind, 8);
    // One meeting uses up the month for all three kinds, not only for the kind already held.
    for (int kind : {0, 1, 2}) {
        EXPECT_FALSE(sportingMeeting(g_career, kind, err));
        EXPECT_EQ(err, "Une réunion de décision a déjà eu lieu ce mois-ci.");
    }

    struct Case {
        int kind, skill, confidence;
        int64_t cash;
        bool good;
        const char* err;
    };
    // The rows sit at the limits: confidence 45 wins the coach's dismissal and 44 does not, and
    // cash of -1 loses the youth project. The last row has the confidence and cash that succeeded
    // above, so the skill of 10 instead of 60 is what makes it fail.
    const Case cases[] = {
        {1, 60, 45, 10, true, "Le président approuve un changement d'entraîneur."},
        {1, 60, 44, 10, false, "Le président refuse le licenciement du coach."},
        {2, 60, 50, 10, true, "Le président soutient votre projet jeunes."},
        {2, 60, 50, -1, false, "Le président attend des résultats avant de donner plus de moyens."},
        {0, 10, 50, 2000, false, "Réallocation refusée : confiance ou trésorerie insuffisante."},
    };
    int m = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        // Each case gets a month of its own, otherwise the monthly limit would answer in place of
        // the rule being tested.
        month(m++);
        s().profile.skills[13] = (uint8_t)c.skill;
        s().presidentConfidence = c.confidence;
        // Starts at the opposite of the expected value, so a meeting about the coach must write
        // the flag both ways: set it when granted and clear it when refused.
        s().coachChangeApproved = c.good ? 0 : 1;
        g_career.manager.cash = c.cash;
        s().transferBudget = 1500;
        EXPECT_EQ(sportingMeeting(g_career, c.kind, err), c.good);
        EXPECT_EQ(err, c.err);
        if (c.kind == 1) { EXPECT_EQ(s().coachChangeApproved, c.good ? 1 : 0); }
        if (c.kind == 2) { EXPECT_EQ(s().presidentConfidence, c.confidence + (c.good ? 3 : 0)); }
        if (c.kind == 0) { EXPECT_EQ(s().transferBudget, 1500); }
    }
    s().attached = 0;
    // Again a fresh month, so the refusal can only come from the missing post.
    month(m);
    EXPECT_FALSE(sportingMeeting(g_career, 0, err));
    EXPECT_EQ(err, "Aucun président à rencontrer.");
}

TEST_F(SportingMandate, TheProjectMustStayWithinReach) {
    s().objective = 0;
    s().presidentConfidence = 60;
    struct Case {
        int targets[3];
        bool ok;
    };
    // Each refused row differs from an accepted one in the first target alone: {2, 0, 3} against
    // {1, 0, 3}, and {0, 3, 3} against {1, 3, 3}.
    const Case cases[] = {{{2, 0, 3}, false}, {{0, 3, 3}, false}, {{1, 0, 3}, true}, {{1, 3, 3}, true}};
    g_career.year = 2027;
    std::string err;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets[0] * 10 + c.targets[2]);
        std::copy(c.targets, c.targets + 3, s().projectTargets);
        EXPECT_EQ(sportingProject(g_career, err), c.ok);
        EXPECT_EQ(err, c.ok ? "Projet à 1, 3 et 5 saisons approuvé." : "Le président refuse un projet trop ambitieux.");
        EXPECT_EQ(s().projectApproved, c.ok ? 1 : 0);
        if (c.ok) g_career.year = 2028;   // a second approval keeps the first one's year and effects
    }
    EXPECT_EQ(s().projectStartYear, 2027);
    // Two approvals were given, but confidence rose only once, from 60 to 62.
    EXPECT_EQ(s().presidentConfidence, 62);
    EXPECT_EQ(s().profile.learning[14], 30);
    EXPECT_EQ(journalCount(0), 2);
}

TEST_F(SportingMandate, RenewalInTheLastSeasonOnly) {
    s().profile.skills[13] = 45;
    s().salary = 200;
    struct Case {
        int seasons, confidence;
        bool ok;
    };
    // Both conditions are needed: the first row has ample confidence but two seasons left, the
    // second is in its last season but one point short of 35.
    const Case cases[] = {{2, 90, false}, {1, 34, false}, {1, 35, true}};
    for (const Case& c : cases) {
        s().contractSeasons = c.seasons;
        s().presidentConfidence = c.confidence;
        std::string err;
        EXPECT_EQ(sportingRenew(g_career, err), c.ok);
        EXPECT_EQ(err, c.ok ? "Votre contrat est renouvelé pour trois saisons."
                            : "Prolongation disponible dans la dernière saison, avec la confiance du président.");
        EXPECT_EQ(s().contractSeasons, c.ok ? 3 : c.seasons);
    }
    EXPECT_EQ(s().salary, 204);
    // The director is also a row in the club's staff, so his new salary has to reach that wage as
    // well.
    for (const StaffMember& m : g_career.manager.staff)
        if (m.role == STAFF_DIRECTOR) { EXPECT_EQ(m.wage, 204); }
}

TEST_F(SportingMandate, HeadCoachHiringAndRenewal) {
    coach().contractSeasons = 2;
    coach().wage = 300;
    s().power = 0;
    s().staffBudget = 500;
    g_career.manager.cash = 1000;
    SportingCoach candidate = sportingCoachCandidate(club, 2, 77);
    candidate.reputation = 55;   // the director's 20 + 35
    candidate.wage = 400;
    std::string err;

    // With the flag false the candidate plays no part: the present coach is extended to three
    // seasons, without approval and at his old wage.
    EXPECT_TRUE(sportingHireCoach(g_career, candidate, false, err));   // keeping needs nothing
    EXPECT_EQ(err, "Entraîneur renouvelé pour trois saisons.");
    EXPECT_EQ(coach().contractSeasons, 3);
    // Back to two seasons, because the indemnity for dismissing him depends on what remains: 2 x
    // 300 / 4 = 150.
    coach().contractSeasons = 2;
    EXPECT_FALSE(sportingHireCoach(g_career, candidate, true, err));
    EXPECT_EQ(err, "Le président doit approuver le changement de coach.");

    struct Case {
        const char* what;
        int reputation, wage;
        int64_t cash;
    };
    // Each row misses one limit by one: reputation 56 against 55, wage 501 against the staff
    // budget of 500, cash 149 against the indemnity of 150.
    const Case refusals[] = {{"too famous", 56, 400, 1000}, {"too dear", 55, 501, 1000}, {"no money", 55, 400, 149}};
    // Granted once for all the attempts below: a refused hire must leave the approval in place,
    // and only the successful one uses it up.
    s().coachChangeApproved = 1;
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        candidate.reputation = c.reputation;
        candidate.wage = c.wage;
        g_career.manager.cash = c.cash;
        EXPECT_FALSE(sportingHireCoach(g_career, candidate, true, err));
        EXPECT_EQ(err, "Coach inaccessible ou budget staff / indemnité insuffisant.");
    }
    candidate.reputation = 55;
    candidate.wage = 400;
    // The candidate starts without a club. coach() finds him only by his club, so the checks below
    // depend on the hire having written it.
    candidate.club = -1;
    g_career.manager.cash = 150;
    const size_t coaches = s().coaches.size();
    EXPECT_TRUE(sportingHireCoach(g_career, candidate, true, err));
    EXPECT_EQ(err, "Nouvel entraîneur en place.");
    EXPECT_EQ(g_career.manager.cash, 0);   // 2 seasons x 300 / 4
    // The new coach does not lengthen the list of coaches.
    EXPECT_EQ(s().coaches.size(), coaches);
    EXPECT_STREQ(coach().name, candidate.name);
    EXPECT_EQ(coach().club, club);
    EXPECT_EQ(coach().contractSeasons, 3);
    EXPECT_EQ(coach().contractYear, 2026);
    EXPECT_EQ(s().coachChangeApproved, 0);
    EXPECT_EQ(s().coachRelation, sportingCompatibility(s(), coach()));
    EXPECT_EQ(s().history.back().coachesHired, 1);
    // The coach brings his formation to the team and his name becomes the career's manager name.
    EXPECT_EQ(team(club).formation, candidate.formation);
    EXPECT_EQ(g_career.managerName, candidate.name);
    EXPECT_EQ(lastJournal(), std::string("Entraîneur engagé : ") + candidate.name + ". Indemnité : 150 k EUR ; compatibilité " +
                                 std::to_string(s().coachRelation) + " %.");
}

TEST_F(SportingMandate, ApplicationsAndNegotiations) {
    sportingJobs(g_career);
    ASSERT_GE(s().jobs.size(), 3u);
    // Offers are addressed by club, while the checks below use their place in the list, so the
    // calls must not reorder it.
    const int first = s().jobs[0].club, second = s().jobs[1].club, third = s().jobs[2].club;
    // One below the chance of 45 that is accepted further down. The refusal marks the offer, and a
    // second try gets a different message.
    s().jobs[0].chance = 44;
    s().jobs[1].chance = 90;
    s().jobs[1].salary = 100;
    s().jobs[1].power = 2;
    s().jobs[2].chance = 89;
    // A negotiation succeeds when skill plus chance exceeds 104: 15 + 90 = 105 improves the second
    // offer, while 15 + 89 = 104 loses the third.
    s().profile.skills[13] = 15;
    std::string err;

    EXPECT_FALSE(sportingApply(g_career, first, false, err));
    EXPECT_EQ(err, "Votre candidature n’est pas retenue.");
    EXPECT_EQ(s().jobs[0].refused, 1);
    EXPECT_FALSE(sportingApply(g_career, first, false, err));
    EXPECT_EQ(err, "Poste indisponible pour votre réputation actuelle.");
    EXPECT_FALSE(sportingApply(g_career, club, false, err));   // no offer from his own club

    EXPECT_TRUE(sportingApply(g_career, second, true, err));
    EXPECT_EQ(err, "Proposition améliorée : salaire et pouvoir négociés.");
    // Success raises the salary by a tenth and the power by one step. These terms stay in the
    // offer and are the ones signed below.
    EXPECT_EQ(s().jobs[1].salary, 110);
    EXPECT_EQ(s().jobs[1].power, 3);
    EXPECT_FALSE(sportingApply(g_career, second, true, err));
    EXPECT_EQ(err, "Cette offre a déjà été négociée.");
    EXPECT_FALSE(sportingApply(g_career, third, true, err));   // 15 + 89 is not above 104
    EXPECT_EQ(err, "Le club retire sa proposition.");
    EXPECT_EQ(s().jobs[2].refused, 1);

    // The lowest chance that still gets the post.
    s().jobs[1].chance = 45;
    EXPECT_TRUE(sportingApply(g_career, second, false, err));
    EXPECT_EQ(err, "Contrat de trois saisons signé comme directeur sportif.");
    EXPECT_EQ(g_career.userTeam, second);
    EXPECT_EQ(s().attached, 1);
    EXPECT_EQ(s().salary, 110);
    EXPECT_EQ(s().power, 3);
    // The journal tells the power the terms give, as the dashboard does.
    EXPECT_EQ(lastJournal().rfind("Prise de poste : " + g_world.teams[second].name + ". Pouvoir Total ; objectif ", 0), 0u)
        << lastJournal();
    // Changing clubs closes the row of the old club with the current year and opens one for the
    // new club.
    ASSERT_EQ(s().history.size(), 2u);
    EXPECT_EQ(s().history[0].endYear, 2026);
    EXPECT_EQ(s().history[1].club, second);
    // The move must replace the director's staff row, not add a second one, or his wage would be
    // counted twice.
    int directors = 0;
    for (const StaffMember& m : g_career.manager.staff)
        if (m.role == STAFF_DIRECTOR) {
            ++directors;
            EXPECT_EQ(m.wage, 110);
        }
    EXPECT_EQ(directors, 1);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{second});
}

TEST_F(SportingMandate, DeparturesAtOnceOrScheduled) {
    // An older row of the same club, also without an end year, is put in front so that the
    // departure has to pick the latest one and not the first match.
    s().history.insert(s().history.begin(), SportingHistory{club, 2020, 0, 3, 0, 0, 0, 0, 0, 0});
    // One negotiation is still running and one is finished; the departure moves the first to phase
    // 7 and leaves the second as it was.
    DirectorNegotiation open, done;
    open.phase = 2;
    done.phase = 5;
    g_career.director.negotiations = {open, done};
    s().leaveScheduled = 0;

    // Kinds 1 and 4 only schedule the departure: the text passed in is not used, the director
    // keeps his post, and a later call replaces the earlier schedule.
    sportingLeave(g_career, 1, "ignoré");
    EXPECT_EQ(s().leaveScheduled, 1);
    EXPECT_EQ(lastJournal(), "Départ prévu à la fin de la saison.");
    EXPECT_EQ(s().journal.back().kind, 5);
    sportingLeave(g_career, 4, "ignoré");
    EXPECT_EQ(s().leaveScheduled, 4);
    EXPECT_EQ(lastJournal(), "Départ prévu à la fin du contrat.");
    EXPECT_EQ(s().attached, 1);

    // Two years past the start, so the end year checked below can only come from the date of
    // departure.
    g_career.year = 2028;
    // Planted so that the check below can see the departure clear it.
    g_career.manager.sacked = 1;
    // Kind 0 leaves at once: it drops the schedule set above, gives up control of the team and
    // keeps the given text as the status.
    sportingLeave(g_career, 0, "Démission.");
    EXPECT_EQ(s().attached, 0);
    EXPECT_EQ(s().leaveScheduled, 0);
    EXPECT_EQ(g_career.manager.sacked, 0);
    EXPECT_TRUE(g_career.season.controlledTeams.empty());
    EXPECT_STREQ(s().statusText, "Démission.");
    EXPECT_EQ(s().history[0].endYear, 0);      // the older open row stays open
    EXPECT_EQ(s().history[1].endYear, 2028);
    for (const StaffMember& m : g_career.manager.staff) EXPECT_NE(m.role, STAFF_DIRECTOR);
    EXPECT_EQ(g_career.director.negotiations[0].phase, 7);
    EXPECT_EQ(g_career.director.negotiations[1].phase, 5);
    EXPECT_FALSE(s().jobs.empty());
    EXPECT_EQ(lastJournal(), "Départ prévu à la fin du contrat.");   // no entry of its own
}
