// The director's periodic step on a small club career with the real club
// operations: once per date, his own recruitment files, contract advice and
// extensions, the transfer list, sales, a loan out and missing staff.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/contracts.h"
#include "club/extensions/director.h"
#include "club/extensions/director_files.h"
#include "club/extensions/director_internal.h"
#include "club/staff.h"
#include "tests/club/director_fixture.h"
#include "world/world.h"

namespace {

// "Club Test" (see DirectorClub) in August with 20,000 available and a
// director of skills 60; every domain at "Manuel" unless a test sets it.
struct DirectorStep : DirectorClub {
    int seller = -1;

    // Runs the base SetUp first, then adds a selling club whose 14 players take 1, 2 and 3 in turn
    // as squadPlayer's first argument. The skills and limits are written after directorSync, so
    // the fixed values are the ones each test starts from.
    void SetUp() override {
        DirectorClub::SetUp();
        team().reputation = 70;
        g_career.manager.cash = 20000;
        g_career.season.date = 0;
        seller = guard.addTeam("FRA");
        g_world.teams[seller].name = "Vendeur";
        for (int i = 0; i < 14; ++i) g_world.teams[seller].squad.push_back(squadPlayer(1 + i % 3, 70, 200));
        g_career.directorSync();
        std::fill(std::begin(state().profile.skills), std::end(state().profile.skills), 60);
        state().limits.maxFee = 5000;
        state().limits.maxWage = 1000;
    }

    // Moves the calendar and runs one step. A date less than 0.05 after lastTick does nothing, so
    // tests that repeat a date set lastTick back first.
    void tickAt(double date) {
        g_career.season.date = date;
        g_career.directorTick();
    }

    // A squad player nobody picks first (overall 40 by default, under the
    // regulars' 60), of that age.
    Player& bench(int age, int apps = 0, int rating = 40) {
        // The potential equals the rating, so by default he has nothing left to gain. The returned
        // reference points into the squad vector and is valid only until the squad changes, which
        // is why tests keep ids across later additions.
        Player p = squadPlayer(2, rating, 60);
        p.age = (uint8_t)age;
        p.apps = (int16_t)apps;
        p.potential = (uint8_t)rating;
        team().squad.push_back(p);
        return team().squad.back();
    }

    // Counts the lines that begin with the director's tag and this text; rfind from position 0
    // matches at the start only. Callers can therefore leave off the end of a line, such as an
    // amount.
    int newsCount(const std::string& start) {
        return (int)std::count_if(g_career.season.news.begin(), g_career.season.news.end(), [&](const std::string& s) {
            return s.rfind("[Directeur sportif] " + start, 0) == 0;
        });
    }

    // The status held in the director's policies, or -1 for a player without any policy, which
    // differs from a policy of status 0.
    int status(int playerId) {
        for (const DirectorPlayerPolicy& p : state().policies)
            if (p.playerId == playerId) return p.status;
        return -1;
    }

    // Looks in the user's club only, so a player who was sold and one who is out on loan both
    // count as gone.
    bool inSquad(int playerId) {
        return std::any_of(team().squad.begin(), team().squad.end(), [&](const Player& p) { return p.id == playerId; });
    }
};

}  // namespace

// The staff domain makes a good probe, because with it delegated in full each step that really
// runs hires one person. From the director alone, 1.0 gives two members, the repeat and 1.04 add
// nobody, and 1.05 gives the third, so the shortest gap that counts is 0.05.
TEST_F(DirectorStep, TwoCallsOnOneDateActOnce) {
    state().delegation[13] = FULL_DELEGATION;
    tickAt(1.0);
    g_career.directorTick();
    EXPECT_EQ(state().lastTick, 1.0);
    EXPECT_EQ(g_career.manager.staff.size(), 2u);
    tickAt(1.04);
    EXPECT_EQ(g_career.manager.staff.size(), 2u);
    tickAt(1.05);
    EXPECT_EQ(g_career.manager.staff.size(), 3u);
    EXPECT_EQ(state().lastTick, 1.05);

    // Nothing delegated and no file: the step stops before its work.
    state().delegation[13] = 0;
    // Only the director is left, so posts are vacant again and a hire would show. The date is
    // still recorded in lastTick although no work is done.
    g_career.manager.staff.resize(1);
    tickAt(2.0);
    EXPECT_EQ(state().lastTick, 2.0);
    EXPECT_EQ(g_career.manager.staff.size(), 1u);
}

// Pins both the order of hiring (recruiter, academy, medical) and the level that skill 11 buys: 1
// at 19, 3 at 60 and 5 at 100, with no more than 2 for the amateur club even at 100.
TEST_F(DirectorStep, MissingStaffAreHiredByTheDirectorsSkill) {
    struct Case {
        const char* what;
        int skill, status;
        std::vector<int> roles;   // already at the club besides the director
        int role, level;          // hired
    };
    const Case cases[] = {
        {"skill 11 at 19", 19, 0, {}, STAFF_SCOUT, 1},
        {"skill 11 at 60", 60, 0, {}, STAFF_SCOUT, 3},
        {"skill 11 at 100", 100, 0, {}, STAFF_SCOUT, 5},
        {"an amateur club", 100, 2, {}, STAFF_SCOUT, 2},
        {"a recruiter already", 60, 0, {STAFF_SCOUT}, STAFF_ACADEMY, 3},
        {"a recruiter and an academy director", 60, 0, {STAFF_ACADEMY, STAFF_SCOUT}, STAFF_MEDICAL, 3},
        {"all three", 60, 0, {STAFF_MEDICAL, STAFF_ACADEMY, STAFF_SCOUT}, -1, 0},
    };
    // A copy, not a reference, because each case replaces the whole staff list that holds him.
    const StaffMember director = g_career.manager.staff[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        team().status = c.status;
        g_career.manager.staff = {director};
        for (int role : c.roles) g_career.manager.staff.push_back(staffMember("Déjà là", role, 1, 0));
        g_career.season.news.clear();
        // The sync comes after the staff list is replaced, and the delegation and skill are set
        // after the sync, so the step sees exactly the values of the case.
        g_career.directorSync();
        state().delegation[13] = FULL_DELEGATION;
        state().profile.skills[11] = (uint8_t)c.skill;
        // Every case plays on date 1.0. Without this the second case would find its date already
        // used and hire nobody.
        state().lastTick = -100;
        // Saved before the step, since hiring advances the stream and the check below must replay
        // it from the same point.
        const uint64_t stream = state().rngState;
        tickAt(1.0);
        const size_t before = c.roles.size() + 1;
        // With all three posts filled there is nothing left to hire, so both the staff and the
        // news must stay as they were.
        if (c.role < 0) {
            EXPECT_EQ(g_career.manager.staff.size(), before);
            EXPECT_EQ(newsCount("Staff recruté : "), 0);
            continue;
        }
        ASSERT_EQ(g_career.manager.staff.size(), before + 1);
        const StaffMember& hired = g_career.manager.staff.back();
        EXPECT_EQ(hired.role, c.role);
        EXPECT_EQ(hired.level, c.level);
        EXPECT_EQ(newsCount(std::string("Staff recruté : ") + hired.name + " — " + staffRoleName(c.role)), 1);
        // The candidate came from the director's own stream.
        Rng rng(stream);
        EXPECT_STREQ(makeStaff(c.role, c.level, c.status, rng).name, hired.name);
        // Equal end states show that making this one candidate was all the step drew from the
        // stream; another draw anywhere in the step would break the match.
        EXPECT_EQ(state().rngState, rng.state);
    }
}

// Five targets are offered, but a step opens at most one transfer file and one loan file. Targets
// are tried in the order they were added, so each of the first three shows one reason to be passed
// over for a transfer.
TEST_F(DirectorStep, HisOwnFilesOneTransferAndOneLoanAStep) {
    for (int domain : {2, 3, 4, 8, 11}) state().delegation[domain] = FULL_DELEGATION;
    auto add = [&](int age, int fee, bool feeFree, bool loanable) {
        Player p = squadPlayer(2, 60, 150);
        p.age = (uint8_t)age;
        g_world.teams[seller].squad.push_back(p);
        DirectorTarget t;
        t.playerId = p.id;
        t.club = seller;
        t.fee = fee;
        t.feeFree = feeFree;
        t.loanable = loanable;
        state().targets.push_back(t);
        return p.id;
    };
    const int filed = add(25, 100, false, false);     // has a closed file already
    const int young = add(20, 100, false, false);     // 20 and youth recruitment not at "Complète"
    const int loanOnly = add(25, 0, false, true);     // a loan target
    const int first = add(25, 100, false, false);
    const int second = add(25, 100, false, false);
    DirectorNegotiation closed;
    closed.playerId = filed;
    closed.phase = 5;
    state().negotiations = {closed};
    // The last search carries the date of the step, so no new search replaces the hand-made
    // targets.
    state().lastSearch = 1.0;   // the search is fresh
    tickAt(1.0);

    std::vector<int> transfers, borrowed;
    for (const DirectorNegotiation& f : state().negotiations) {
        // The closed file was put there by the test; only files opened during the step are sorted
        // into the two lists.
        if (f.phase == 5 && f.playerId == filed) continue;
        EXPECT_EQ(f.coachFile, 0);
        (f.loan ? borrowed : transfers).push_back(f.playerId);
    }
    // The filed and the young player are skipped and the third target goes to the loans, so the
    // fourth gets the transfer file. The fifth was just as suitable and has to wait for another
    // step.
    EXPECT_EQ(transfers, std::vector<int>{first});
    EXPECT_EQ(borrowed, std::vector<int>{loanOnly});
    (void)young;
    (void)second;

    // Youth recruitment at "Complète" lets him file the player of 20.
    state().negotiations = {closed};
    // The young player stands before the other free targets, so once domain 12 is delegated he is
    // the first to be filed, right behind the closed file at index 0.
    state().delegation[12] = FULL_DELEGATION;
    tickAt(1.5);
    ASSERT_GE(state().negotiations.size(), 2u);
    EXPECT_EQ(state().negotiations[1].playerId, young);
}

// At level 1 the director only writes advice in the news and leaves the contract alone; in full he
// extends it himself and charges his envelope.
TEST_F(DirectorStep, ContractAdviceOnceASeasonOrTheExtension) {
    Player& captain = bench(27);
    captain.contractYears = 1;
    const int id = captain.id;
    team().captainId = id;
    const std::string advice = "Prolongation conseillée : " + captain.name + " — Titulaire / capitaine à sécuriser";

    state().delegation[5] = 1;
    tickAt(1.0);
    EXPECT_EQ(newsCount(advice), 1);
    // The year is remembered once the advice is given, which is what keeps the step at 2.0 from
    // repeating it.
    EXPECT_EQ(state().adviceYear, 2026);
    tickAt(2.0);
    EXPECT_EQ(newsCount(advice), 1);
    EXPECT_EQ(contractYears(team().squad.back()), 1);

    state().delegation[5] = FULL_DELEGATION;
    tickAt(3.0);
    EXPECT_EQ(newsCount(advice), 1);
    // The contract goes from one year to two, with no further line of advice.
    EXPECT_EQ(contractYears(team().squad.back()), 2);
    EXPECT_EQ(newsCount(captain.name + " prolonge : "), 1);
    EXPECT_GT(state().limits.envelopeUsed, 0);
}

// A player is listed from 31 years of age, with fewer than two matches and a potential no higher
// than his overall, unless he is protected. Each refused case breaks just one of these rules, and
// both eligible players are listed in the same step.
TEST_F(DirectorStep, OldPlayersAtTheirCeilingGoOnTheList) {
    state().delegation[7] = FULL_DELEGATION;
    struct Case {
        const char* what;
        int age, apps, potentialAbove;
        bool protect;
        bool listed;
    };
    const Case cases[] = {
        {"31, one match, at his potential", 31, 1, 0, false, true},
        {"35, no match, above his potential", 35, 0, -5, false, true},
        {"30", 30, 0, 0, false, false},
        {"two matches", 31, 2, 0, false, false},
        {"still improving", 31, 0, 1, false, false},
        {"not to be sold", 31, 0, 0, true, false},
    };
    std::vector<int> ids;
    for (const Case& c : cases) {
        Player& p = bench(c.age, c.apps);
        // Measured from overall() rather than the rating passed in, so the gap is exact: 1 leaves
        // room to improve, -5 puts him past his ceiling.
        p.potential = (uint8_t)(p.overall() + c.potentialAbove);
        ids.push_back(p.id);
        if (c.protect) g_career.directorPolicy(p.id, 3, true);
    }
    tickAt(1.0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(status(ids[i]) == 4, cases[i].listed);
    }
    // Outside the window the list is left alone.
    Player& late = bench(33);
    const int lateId = late.id;
    // At 33, unused and at his potential, he meets every rule for the list, so the date alone
    // explains why he gets no policy.
    tickAt(10.0);
    EXPECT_EQ(status(lateId), -1);
}

// One offer per case, at the threshold or 1 below it. At the threshold a player of status 3 or 4
// is sold; just under it, skill 50 bargains and skill 40 leaves the offer alone. Without a status
// or on rotation, even a sufficient offer is ignored.
TEST_F(DirectorStep, OffersAreTakenFromTheSalesThreshold) {
    state().delegation[6] = FULL_DELEGATION;
    const int buyer = guard.addTeam("FRA");
    g_world.teams[buyer].name = "Acheteur";
    struct Case {
        const char* what;
        int skill;
        int below;            // under the threshold by this much
        int status;
        const char* outcome;  // "sold", "negotiated", "left"
    };
    const Case cases[] = {
        {"skill 50 at the threshold", 50, 0, 3, "sold"},
        {"skill 50 under it", 50, 1, 3, "negotiated"},
        {"skill 40 at the threshold", 40, 0, 4, "sold"},
        {"skill 40 under it", 40, 1, 4, "left"},
        {"a player without status", 50, 0, -1, "left"},
        {"a player on rotation", 50, 0, 2, "left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Player& p = bench(26, 0, 55);
        ASSERT_GE(p.value(), 10);   // a raised offer differs from the first
        const int id = p.id;
        // Id and name are copied before the step, because a sale removes the player the reference
        // points to.
        const std::string name = p.name;
        const int fee = directorSaleThreshold(p.value(), c.skill) - c.below;
        if (c.status >= 0) g_career.directorPolicy(id, c.status, false);
        state().profile.skills[2] = (uint8_t)c.skill;
        g_career.manager.offers = {TransferOffer{id, buyer, fee, 1}};
        g_career.season.news.clear();
        state().lastTick = -100;
        tickAt(1.0);
        // Reads the outcome from what remains: gone from the squad is a sale, the same single
        // offer at the same fee was left alone, and anything else, such as a raised fee, counts as
        // bargaining.
        const std::string outcome = !inSquad(id) ? "sold"
                                    : g_career.manager.offers.size() == 1 && g_career.manager.offers[0].fee == fee
                                        ? "left"
                                        : "negotiated";
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(newsCount(name + " est vendu à Acheteur"), outcome == "sold" ? 1 : 0);
    }
}

// Two players qualify and one leaves per step, in squad order. The age limit lies between 22, who
// goes, and 24, who stays; three matches are enough to keep a player of 21.
TEST_F(DirectorStep, OneYoungPlayerGoesOnLoanAStep) {
    state().delegation[9] = state().delegation[10] = FULL_DELEGATION;
    guard.setLevel(club, 1);
    std::vector<int> clubs;
    for (int i = 0; i < 3; ++i) {
        const int c = guard.addTeam("FRA");
        g_world.teams[c].strength = 40;
        guard.setLevel(c, 2);
        clubs.push_back(c);
    }
    const int old = bench(24).id;         // too old
    const int regular = bench(21, 3).id;  // plays
    const int a = bench(21).id;
    const int b = bench(22).id;
    tickAt(1.0);
    EXPECT_TRUE(inSquad(old));
    EXPECT_TRUE(inSquad(regular));
    EXPECT_FALSE(inSquad(a));
    EXPECT_TRUE(inSquad(b));
    ASSERT_EQ(g_career.loans.size(), 1u);
    EXPECT_EQ(g_career.loans[0].playerId, a);
    EXPECT_EQ(g_career.loans[0].wageShare, 50);
    // Three clubs could take him, so the test accepts any of them instead of fixing the choice.
    EXPECT_NE(std::find(clubs.begin(), clubs.end(), g_career.loans[0].borrowerClub), clubs.end());
    EXPECT_EQ(newsCount("Mercato : "), 1);
    tickAt(1.1);
    EXPECT_FALSE(inSquad(b));
    EXPECT_EQ(g_career.loans.size(), 2u);
}

TEST_F(DirectorStep, AdviceModeProposesTheTargetsWithoutActing) {
    state().delegation[0] = 1;   // the shortlist stays manual: no new search
    // Three blank targets are enough, since this mode only counts them for the news line and opens
    // no file.
    state().targets.resize(3);
    tickAt(1.0);
    EXPECT_EQ(newsCount("3 recrues proposées ; aucune décision prise en mode Conseil."), 1);
    EXPECT_TRUE(state().negotiations.empty());
}
