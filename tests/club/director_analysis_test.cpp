// The director's squad analysis (needs, contract reviews, report lines), his
// target search and score, and the clubs he would lend a player to.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/extensions/director.h"
#include "tests/club/director_fixture.h"
#include "world/economy.h"
#include "world/positions.h"

namespace {

// Both are indices of detailed positions: they index slots and are compared with a need's or
// target's position. The report text spells them the same way, as in "BESOIN GB" and "Demande de
// l'entraîneur : BU".
constexpr int GB = 0;
constexpr int BU = 14;

// The squad is built from the formation, so a test can empty or fill one position and know that
// the others stay as SetUp left them. Ages of 25 and three-year contracts keep the base squad out
// of the veteran, young player and short contract cases.
struct DirectorAnalysis : DirectorClub {
    // Number of line-up slots per detailed position in the club's formation. Zero means the
    // formation does not use the position, and then SetUp adds no player for it.
    int slots[NUM_DETAILED_POS] = {};

    void SetUp() override {
        DirectorClub::SetUp();
        // The base fixture's players are dropped, because their positions, ages and contracts
        // would change the counts that the tests expect exactly.
        team().squad.clear();
        team().reputation = 60;
        for (int slot = 0; slot < 11; ++slot) ++slots[teamSlotPosition(club, team().formation, slot)];
        // One more fit, young, long-contracted specialist than each used position's slots.
        for (int p = 0; p < NUM_DETAILED_POS; ++p)
            for (int i = 0; i < (slots[p] ? slots[p] + 1 : 0); ++i) team().squad.push_back(specialist(p, 25, 3));
        // The sync comes before the skill is written, so it cannot replace the value set here.
        g_career.directorSync();
        state().profile.skills[9] = 60;
    }

    // A player able only at `position`.
    Player specialist(int position, int age, int years, int rating = 60) {
        // squadPlayer takes the position's family, while the lines below narrow the player to one
        // detailed position.
        Player p = squadPlayer(positionFamily(position), rating, 100);
        p.positionsSet = true;
        p.naturalPos = (uint8_t)position;
        // All familiarity is wiped before one entry is set to 100. Anything left from squadPlayer
        // could make him count as cover for a second position and change that position's need.
        std::memset(p.familiarity, 0, sizeof p.familiarity);
        p.familiarity[position] = 100;
        p.age = (uint8_t)age;
        p.contractYears = (uint8_t)years;
        return p;
    }

    // Removes by natural position, which for the players of specialist is also the one position
    // they can play. Erasing shifts the squad, so references into it must not be kept across this
    // call.
    void removeAt(int position) {
        std::erase_if(team().squad, [&](const Player& p) { return p.naturalPos == position; });
    }

    // Returns a pointer into the state's list, or null if the position has no entry. Ask again
    // after every directorAnalyse, which may rebuild the list.
    const DirectorNeed* need(int position) {
        for (const DirectorNeed& n : state().needs)
            if (n.position == position) return &n;
        return nullptr;
    }

    // rfind with position 0 can match at the start of the line and nowhere else, so this is a
    // prefix test. It lets a test ignore sums at the end of a line, as with "ENVELOPPE DS : ".
    bool reportHas(const std::string& start) {
        for (const std::string& line : state().report)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }

    // A French club of that strength whose squad is `players` strikers of 50 aged 24.
    int strikerClub(float strength, int players = 1) {
        // The club is handled by its index because adding a team can move the whole vector, which
        // would leave a reference to an earlier club dangling.
        const int t = guard.addTeam("FRA");
        g_world.teams[t].name = "Vivier " + std::to_string(t);
        g_world.teams[t].strength = strength;
        g_world.teams[t].status = 0;
        for (int i = 0; i < players; ++i) g_world.teams[t].squad.push_back(specialist(BU, 24, 3, 50));
        return t;
    }
};

}  // namespace

TEST_F(DirectorAnalysis, NeedsByPositionWithTheirPriorities) {
    // Finds the first position without a slot. It serves twice: it must have no need while nobody
    // asks for it, and it is the coach's wish at the end.
    int unused = -1;
    for (int p = 0; p < NUM_DETAILED_POS && unused < 0; ++p)
        if (slots[p] == 0) unused = p;
    ASSERT_GE(unused, 0);
    ASSERT_EQ(slots[GB], 1);
    struct Case {
        const char* what;
        std::vector<int> keeperAges, keeperYears;
        bool youngReserve;
        int priority;
        const char* reason;
    };
    // The rows change one thing at a time, so the priorities can be compared. A young reserve
    // lowers the need for a second keeper from 75 to 45, and a contract in its last year raises
    // the veteran row from 27 to 47. The counts in brackets are part of the expected reason.
    const Case cases[] = {
        {"no keeper", {}, {}, false, 120, "Poste titulaire insuffisamment couvert (0 disponibles, 0 jeunes / réserves)"},
        {"one keeper", {25}, {3}, false, 75, "Doublure / rotation nécessaire (1 disponibles, 0 jeunes / réserves)"},
        {"one keeper and a young one", {25}, {3}, true, 45,
         "Doublure / rotation nécessaire (1 disponibles, 1 jeunes / réserves)"},
        {"a veteran", {25, 33}, {3, 3}, false, 27, "Préparer la relève (2 disponibles, 0 jeunes / réserves)"},
        {"a short contract", {25, 33}, {3, 1}, false, 47, "Contrat court à ce poste (2 disponibles, 0 jeunes / réserves)"},
        {"covered", {25, 25}, {3, 3}, false, 0, "Poste déjà couvert (2 disponibles, 0 jeunes / réserves)"},
    };
    const size_t teams = g_world.teams.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cuts the world back to its first size, which removes the reserve club that an earlier
        // row added. Otherwise its young keeper would count in the rows after it.
        g_world.teams.resize(teams);
        removeAt(GB);
        for (size_t i = 0; i < c.keeperAges.size(); ++i)
            team().squad.push_back(specialist(GB, c.keeperAges[i], c.keeperYears[i]));
        if (c.youngReserve) {
            const int reserve = guard.addTeam("FRA");
            // The parent link makes this club a reserve of the user's club. Its keeper of 18 then
            // counts under "jeunes / réserves" and not as available, hence "1 disponibles, 1
            // jeunes / réserves".
            g_world.teams[reserve].parent = club;
            g_world.teams[reserve].squad.push_back(specialist(GB, 18, 3));
        }
        g_career.directorAnalyse(false);
        const DirectorNeed* n = need(GB);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->wanted, 2);
        EXPECT_EQ(n->priority, c.priority);
        EXPECT_STREQ(n->reason, c.reason);
        // A covered position keeps its entry and its reason in the list, with priority 0, but gets
        // no "BESOIN" line in the report.
        EXPECT_EQ(reportHas(std::string("BESOIN GB : ") + c.reason), c.priority != 0);
        EXPECT_EQ(need(unused), nullptr) << "an unused position without a wish";
        for (size_t i = 1; i < state().needs.size(); ++i)
            EXPECT_GE(state().needs[i - 1].priority, state().needs[i].priority);
    }

    // A wished position no slot uses.
    state().request.position = unused;
    g_career.directorAnalyse(false);
    const DirectorNeed* wish = need(unused);
    ASSERT_NE(wish, nullptr);
    EXPECT_EQ(wish->wanted, 2);
    // The wish outranks even an empty goal, which scores 120, so it must come first in the sorted
    // list.
    EXPECT_EQ(wish->priority, 140);
    EXPECT_EQ(state().needs[0].position, unused);
    EXPECT_FALSE(reportHas("DÉSACCORD"));
    // Three players able to play there bring the disagreement line, but the priority must stay at
    // 140: the director reports his doubt and the coach's wish still leads.
    for (int i = 0; i < 3; ++i) team().squad.push_back(specialist(unused, 25, 3));
    g_career.directorAnalyse(false);
    EXPECT_EQ(need(unused)->priority, 140);
    EXPECT_TRUE(reportHas("DÉSACCORD : ce poste compte déjà trois joueurs capables d'y évoluer ; votre demande "
                          "reste prioritaire."));
    // Both counts are 0 because the last row left two keepers of 25 and everyone else is 25 too.
    // The size is read from the squad, as it depends on the formation.
    EXPECT_EQ(state().report[0], "EFFECTIF : " + std::to_string(team().squad.size()) +
                                     " joueurs, 0 jeune, 0 de 32 ans ou plus.");
    EXPECT_TRUE(reportHas("ENVELOPPE DS : "));
}

TEST_F(DirectorAnalysis, ContractReviews) {
    // Keepers rated 30 with a year or two left: none of them plays.
    auto reviewed = [&](int age, int potential, int years) {
        Player p = specialist(GB, age, years, 30);
        p.potential = (uint8_t)potential;
        team().squad.push_back(p);
        return p.id;
    };
    const int captain = reviewed(28, 30, 1);
    const int guarded = reviewed(28, 30, 1);
    const int old = reviewed(33, 30, 1);
    const int mid = reviewed(28, 30, 1);
    // Prospect and plain differ by one point of potential. With a rating of 30, a potential of 35
    // is 5 above it and gives 80, while 34 is 4 above it and gives the ordinary 50.
    const int prospect = reviewed(21, 35, 1);
    const int plain = reviewed(21, 34, 1);
    const int borrowed = reviewed(28, 30, 1);
    const int longer = reviewed(28, 30, 2);
    Player amateur = specialist(GB, 28, 1, 30);
    amateur.contractKind = 2;
    team().squad.push_back(amateur);
    team().captainId = captain;
    // This policy is what separates guarded from mid, who has the same age, potential and
    // contract: 90 against 50.
    g_career.directorPolicy(guarded, 0, false);
    Loan loan;
    loan.playerId = borrowed;
    loan.lenderClub = guard.addTeam("FRA");
    loan.borrowerClub = club;
    // The loan makes the club the borrower of this player, so his ending contract must not be
    // reviewed here.
    g_career.loans.push_back(loan);
    g_career.manager.monthsProcessed = 4;
    g_career.directorAnalyse(false);

    struct Case { int id, priority; const char* reason; };
    const Case cases[] = {
        {captain, 100, "Titulaire / capitaine à sécuriser"},
        {guarded, 90, "Titulaire / capitaine à sécuriser"},
        {prospect, 80, "Jeune à potentiel"},
        {mid, 50, "Fin de contrat à examiner"},
        {plain, 50, "Fin de contrat à examiner"},
        {old, 20, "Joueur vieillissant, priorité faible"},
    };
    // The exact size matters as much as the rows. It shows that the amateur contract, the borrowed
    // player, the two-year contract and the base squad's three-year contracts give no review.
    ASSERT_EQ(state().contracts.size(), std::size(cases));
    for (const Case& c : cases) {
        const auto it = std::find_if(state().contracts.begin(), state().contracts.end(),
                                     [&](const DirectorContract& r) { return r.playerId == c.id; });
        // The test has to stop here if the review is missing, because the next lines read through
        // the iterator.
        ASSERT_NE(it, state().contracts.end()) << c.reason;
        EXPECT_EQ(it->priority, c.priority) << c.id;
        EXPECT_STREQ(it->reason, c.reason);
        EXPECT_EQ(it->monthsLeft, 7);
    }
    for (size_t i = 1; i < state().contracts.size(); ++i)
        EXPECT_GE(state().contracts[i - 1].priority, state().contracts[i].priority);
    for (const DirectorContract& r : state().contracts) EXPECT_TRUE(r.playerId != borrowed && r.playerId != longer);
    EXPECT_TRUE(reportHas("CONTRATS : 6 dossiers à examiner."));
}

TEST_F(DirectorAnalysis, TheSearchKeepsReachableTargets) {
    state().request.position = BU;
    const int lender = strikerClub(60);          // strong enough to lend a 50
    const int seller = strikerClub(45);          // sells only
    int pool = guard.addTeam("");
    g_world.teams[pool].freeAgentPool = true;
    g_world.teams[pool].squad.push_back(specialist(BU, 24, 3, 50));
    // A largest fee of 1 shuts out a purchase but not a loan or a free agent, which cost no fee.
    // That is what tells the three clubs apart, as their strikers are alike.
    state().limits.maxFee = 1;
    state().limits.maxWage = 200;
    state().profile.skills[5] = 0;     // a network of 30 clubs
    state().profile.philosophy = 2;
    g_career.directorAnalyse(true);
    ASSERT_EQ(state().targets.size(), 2u) << "the seller's striker costs more than the largest fee";
    for (const DirectorTarget& t : state().targets) {
        EXPECT_NE(t.club, seller);
        if (t.club == lender) {
            EXPECT_EQ(t.loanable, 1);
            EXPECT_EQ(t.fee, 0);
            // A loan target is listed with half of his wage demand, in whole numbers: a demand of
            // 121 would give 60.
            EXPECT_EQ(t.wage, wageDemand(g_world.teams[lender].squad[0], club) * 50 / 100);
        } else {
            EXPECT_EQ(t.club, pool);
            EXPECT_EQ(t.feeFree, 1);
            EXPECT_EQ(t.loanable, 0);
        }
        EXPECT_EQ(t.position, BU);
        EXPECT_STREQ(t.reason, "Demande de l'entraîneur : BU ; Recrutement local");
    }
    EXPECT_EQ(state().lastSearch, g_career.season.date);
    EXPECT_TRUE(reportHas("RECHERCHE : 2 cibles accessibles identifiées ; réseau limité à 30 clubs."));

    // Without a search, the targets and the search date stay.
    g_career.season.date = 9;
    g_career.directorAnalyse(false);
    EXPECT_EQ(state().targets.size(), 2u);
    EXPECT_NE(state().lastSearch, 9);
    EXPECT_FALSE(reportHas("RECHERCHE"));

    // A player on loan anywhere is no target.
    Loan loan;
    // Just the player's id is filled in, so he must be dropped because of the loan itself,
    // whichever clubs it names.
    loan.playerId = g_world.teams[pool].squad[0].id;
    g_career.loans.push_back(loan);
    g_career.directorAnalyse(true);
    ASSERT_EQ(state().targets.size(), 1u);
    EXPECT_EQ(state().targets[0].club, lender);
}

TEST_F(DirectorAnalysis, TheNetworksSizeAndTheTargetsCap) {
    state().request.position = BU;
    state().limits.maxFee = 1;
    state().limits.maxWage = 1000;
    // Ninety clubs are more than the widest network below, so the network and the cap set the
    // number of targets and not the supply.
    for (int i = 0; i < 90; ++i) strikerClub(60);
    struct Case {
        const char* what;
        int status, skill, network;
        size_t targets;
    };
    // The first row is limited by its network, 14 clubs with one striker each. The second reaches
    // 80 clubs, but the list stops at 18 targets.
    const Case cases[] = {
        {"an amateur club, national network 10", 2, 10, 14, 14},
        {"a professional club, market 50", 0, 50, 80, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        team().status = c.status;
        team().region = 3;
        // Every club, the user's included, gets the same region, so region cannot make one seller
        // differ from another.
        for (size_t t = 0; t < g_world.teams.size(); ++t) g_world.teams[t].region = 3;
        state().profile.skills[6] = (uint8_t)c.skill;
        state().profile.skills[5] = (uint8_t)c.skill;
        g_career.directorAnalyse(true);
        EXPECT_TRUE(reportHas("RECHERCHE : " + std::to_string(c.targets) +
                              " cibles accessibles identifiées ; réseau limité à " + std::to_string(c.network) +
                              " clubs."));
        ASSERT_EQ(state().targets.size(), c.targets);
        for (size_t i = 1; i < state().targets.size(); ++i)
            EXPECT_GE(state().targets[i - 1].score, state().targets[i].score);
        if (c.status == 2) {
            for (const DirectorTarget& t : state().targets) EXPECT_EQ(t.wage, 0);
        }
    }
}

TEST_F(DirectorAnalysis, PhilosophyTermsOfTheScore) {
    const int other = strikerClub(60);
    Player young = specialist(BU, 18, 3, 60);
    young.potential = 80;
    state().limits.maxFee = 1000000;
    state().limits.maxWage = 1000000;
    // Sets the coach's wish and scores the same player at the same club, so two results differ by
    // the philosophy term alone. The player belongs to no squad: he is passed directly.
    auto score = [&](int philosophy) {
        state().request.philosophy = philosophy;
        return g_career.directorTargetScore(young, other, BU);
    };
    const int neutral = score(2);   // no district nor region known: adds nothing
    struct Case { int philosophy, added; };
    for (const Case& c : {Case{0, 55}, Case{1, 52}, Case{6, 84}, Case{3, 35}, Case{7, -20}})
        EXPECT_EQ(score(c.philosophy) - neutral, c.added) << c.philosophy;
    // The director's own philosophy when the coach wishes none.
    state().request.philosophy = -1;
    state().profile.philosophy = 6;
    EXPECT_EQ(g_career.directorTargetScore(young, other, BU) - neutral, 84);
}

TEST_F(DirectorAnalysis, LoanDestinations) {
    Player& lent = team().squad[0];
    // Rating and id are copied now because candidate adds teams, which can move the squads and
    // leave the reference dangling. He is a keeper: SetUp fills the squad from position 0, which
    // has one slot.
    const int ovr = lent.overall();
    const int id = lent.id;
    guard.setLevel(club, 1);
    // Adds a club of level 2 with the given number of keepers rated 5 above the player, plus one
    // rated 20 below him who is no obstacle.
    auto candidate = [&](float strength, int region, int better) {
        const int t = guard.addTeam("FRA");
        g_world.teams[t].strength = strength;
        g_world.teams[t].region = region;
        guard.setLevel(t, 2);
        for (int i = 0; i < better; ++i) g_world.teams[t].squad.push_back(specialist(GB, 25, 3, ovr + 5));
        g_world.teams[t].squad.push_back(specialist(GB, 25, 3, ovr - 20));
        return t;
    };
    team().region = 5;
    const int crowded = candidate((float)ovr, 7, 2);
    const int near = candidate((float)ovr + 3, 7, 1);
    const int regional = candidate((float)ovr + 6, 5, 0);   // 6 away, 20 closer: first
    candidate((float)ovr + 20, 5, 0);                       // too strong
    // With distance 0 and the 20 for the region, this club would come before the regional one (-20
    // against -14). It has to be ruled out by its level.
    const int lower = candidate((float)ovr, 5, 0);
    guard.setLevel(lower, 0);                               // above the user's level
    EXPECT_EQ(g_career.directorLoanClub(id), regional);
    // Equal ratings count as competition: two keepers as good as the player close this club, as
    // two better ones close the crowded one.
    g_world.teams[regional].squad.push_back(specialist(GB, 25, 3, ovr));
    g_world.teams[regional].squad.push_back(specialist(GB, 25, 3, ovr));
    EXPECT_EQ(g_career.directorLoanClub(id), near) << "two as good: no playing time";
    // This club already had one better keeper, so one equal keeper is enough to reach two. No
    // destination is left, and the answer is -1.
    g_world.teams[near].squad.push_back(specialist(GB, 25, 3, ovr));
    EXPECT_EQ(g_career.directorLoanClub(id), -1) << crowded;
    EXPECT_EQ(g_career.directorLoanClub(g_world.teams[near].squad[0].id), -1) << "another club's player";
}
