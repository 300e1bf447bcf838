// The sporting-director hub's staff, scouting, network and partner-club pages
// on the hub fixture's career, driven by mouse clicks through the shell's
// frame: the recruited role and its refusals, the seeded candidate, the
// renewal, the mission's cost, refusals and effects on the request and the
// network, the adjustable rows, one agency meeting a month and the partner
// clubs. Pictures: build/test-output/sporting_network_p<page>.png.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/sporting_network_pages.h"
#include "app/screen_frame.h"
#include "club/extensions/director.h"
#include "club/staff.h"
#include "platform/localization.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/sporting_hub_fixture.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world_tables.h"

namespace {

// strncpy fills the rest of the array with zeros, so a name shorter than the array ends properly.
// The fields not set here, the level and age among them, keep StaffMember's own defaults.
StaffMember networkMember(int role, const char* name, int wage) {
    StaffMember m;
    std::strncpy(m.name, name, sizeof m.name - 1);
    m.role = role;
    m.wage = wage;
    return m;
}

SportingAgent agency(const char* name, int reputation, int relation) {
    SportingAgent a;
    std::strncpy(a.name, name, sizeof a.name - 1);
    a.reputation = reputation;
    a.relation = relation;
    return a;
}

// Tests one page by mouse. open() builds the career and draws it once, the named helpers click
// fixed points that must follow the page's layout, and the tests then read g_toast and the career
// through sc() and staff().
class SportingNetworkPages : public SportingHubTest {
protected:
    // The page alone on the hub's backdrop.
    static void runPage() {
        drawBackground("Carrière Directeur sportif");
        sdFrameBegin();
        sdPageRun(g_sdPage);
    }
    // Puts runPage in the screen table in place of the hub's own screen. The column, the award and
    // the calendar advance stay out of these tests, and a click can only reach the page named by
    // g_sdPage.
    void SetUp() override {
        SportingHubTest::SetUp();
        g_screens[SCR_SPORTING].run = &runPage;
        g_screens[SCR_SPORTING].runDt = nullptr;
    }
    // The career on `page`, at a professional club with room in its budgets.
    void open(int page) {
        // Comes first because it replaces the whole SportingCareer: the power and the budgets set
        // below would be lost if they were written before it.
        makeSportingCareer(true, page);
        g_world.teams[clubs[0]].status = 0;
        SportingCareer& sc = g_career.sporting;
        sc.power = 1;
        sc.staffBudget = 5000;
        sc.scoutingBudget = 1000;
        g_career.manager.cash = 5000;
        // Draws the page once in its starting state. Tests that change the career afterwards need
        // no frame of their own before a click, because click() begins with one.
        frame();
    }
    // Gives the pointer's move, the press and the release a frame each, so that the page sees them
    // as three successive states. A press and a release within one frame could pass unnoticed.
    void click(float x, float y) {
        headlessMouseMove(x, y);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, true);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, false);
        frame();
    }
    // The "-" and "+" buttons of the adjustable row at y.
    void minus(int y) { click(581, y + 9); }
    // Takes the y of the row, as the mission cases list it, and clicks 9 below: plus(83) presses
    // at (612, 92), and minus(83) at (581, 92).
    void plus(int y) { click(612, y + 9); }
    void recruit() { click(288, 286); }
    void renew() { click(515, 286); }
    void launchMission() { click(403, 301); }
    void meetAgent() { click(403, 303); }
    void proposePartner() { click(403, 293); }
    // Whether the next frame draws `text`.
    bool drawn(const std::string& text) {
        // Records the texts of exactly one frame into scratch files. The search comes before
        // stop(), which is handed other file names. The frame is a real one, so the page also runs
        // once more.
        drawn_texts::start(scratch.file("texts"), scratch.file("texts.ini"));
        frame();
        const bool found = drawn_texts::drawn(text);
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        return found;
    }
    // A skill's learning as points: a skill point is a hundred.
    int points(int skill) { return sc().profile.learning[skill] + 100 * sc().profile.skills[skill]; }
    SportingCareer& sc() { return g_career.sporting; }
    std::vector<StaffMember>& staff() { return g_career.manager.staff; }
};

// The target role is the row clamped to 0..6. No selection gives role 0, and every row from 7 on
// gives role 6, so the director's own role 7 can never be recruited over.
TEST_F(SportingNetworkPages, TheSelectedStaffRowTargetsItsRoleButNeverTheDirector) {
    struct Case {
        int row;
        int role;
    };
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{3, 3}, Case{6, 6}, Case{7, 6}, Case{30, 6}})
        EXPECT_EQ(sdStaffTarget(c.row), c.role) << c.row;

    open(12);
    staff().clear();
    // One member for each role in order, so that row and role have the same number here and the
    // director sits on row 7.
    for (int role = 0; role < NUM_STAFF_ROLES; ++role) staff().push_back(networkMember(role, "Membre", 10));
    frame();
    // Rows are 18 high and start at y 82, so row 7 begins at 208 and the click lands in its
    // middle, at 217.
    click(300, 82 + 7 * 18 + 9);  // the eighth row: the director himself
    EXPECT_EQ(g_sdRows.sel, 7);
    recruit();
    EXPECT_EQ(g_toast, std::string("Staff recruté : ") + sdStaffCandidate(STAFF_RESERVE).name);
    // Eight members, less the old reserve coach, plus the new one. Hiring removes the role's
    // holder and appends the newcomer, which moves the director from index 7 to 6.
    ASSERT_EQ(staff().size(), 8u);
    EXPECT_EQ(staff().back().role, STAFF_RESERVE);
    EXPECT_EQ(staff()[6].role, STAFF_DIRECTOR);  // the reserve coach left, the director stays
    save("sporting_network_p12");
}

// Two separate limits are tried. With power 0 only the assistant, row 0, can be hired however much
// money is spare, and at any power the wages after the hire must fit the staff budget.
TEST_F(SportingNetworkPages, RecruitmentIsRefusedByALimitedPowerOrAShortStaffBudget) {
    open(12);
    // A candidate who cost nothing would make the budget cases pass without showing that his wage
    // is counted.
    const int candidateWage = sdStaffCandidate(STAFF_ASSISTANT).wage;
    ASSERT_GT(candidateWage, 0);
    struct Case {
        int power;
        int row;
        int64_t budget;  // over the other roles' wages (50) and the candidate's
        bool hired;
    };
    // The budget column is what remains after the hire: 0 fits exactly and is accepted, -1 is one
    // short and is refused, even with power 2.
    const Case cases[] = {
        {0, 1, 1000, false}, {0, 2, 1000, false}, {0, 0, 0, true},   {1, 1, 1000, true},
        {3, 2, 1000, true},  {2, 0, -1, false},   {0, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "power " << c.power << " row " << c.row << " budget " << c.budget);
        // Rebuilt for each case because a hire changes the list. Two assistants are there on
        // purpose: hiring on row 0 must remove both, not just the first one found.
        staff() = {networkMember(0, "Adjoint Un", 100), networkMember(1, "Physique", 20), networkMember(2, "Gardiens", 20),
                   networkMember(0, "Adjoint Deux", 100), networkMember(3, "Recruteur", 10)};
        sc().power = c.power;
        const int wage = sdStaffCandidate(c.row).wage;
        // Sums the wages that stay after the hire. For row 0 both assistants drop out, leaving 20
        // + 20 + 10 = 50; for row 1 they stay, giving 100 + 20 + 100 + 10 = 230.
        int others = 0;
        for (const StaffMember& m : staff())
            if (m.role != c.row) others += m.wage;
        sc().staffBudget = others + wage + c.budget;
        // Read before the click, as points, so that the gain of 25 on skill 11 still compares
        // correctly if the learning carries over into a skill point.
        const int learning = points(11);
        g_sdRows.sel = c.row;
        g_toast.clear();
        recruit();
        if (!c.hired) {
            EXPECT_EQ(g_toast, "Le président / budget staff limite ce recrutement.");
            EXPECT_EQ(staff().size(), 5u);
            EXPECT_EQ(points(11), learning);
            continue;
        }
        EXPECT_EQ(g_toast, std::string("Staff recruté : ") + sdStaffCandidate(c.row).name);
        // Counts the holders rather than looking only at the last member: an old assistant left
        // behind would otherwise go unnoticed.
        int ofRole = 0;
        for (const StaffMember& m : staff()) ofRole += m.role == c.row;
        EXPECT_EQ(ofRole, 1);
        EXPECT_EQ(staff().back().role, c.row);
        EXPECT_STREQ(staff().back().name, sdStaffCandidate(c.row).name);
        EXPECT_EQ(points(11), learning + 25);
    }
}

// The page can ask for the candidate again on any frame and must get the same person, so he is
// drawn from a seed and not from the game's running random state. The recruitment tests rely on
// this when they compare the hired name with a new call.
TEST_F(SportingNetworkPages, TheCandidateDependsOnlyOnTheNameTheYearAndTheRole) {
    open(12);
    const StaffMember first = sdStaffCandidate(STAFF_SCOUT);
    EXPECT_EQ(first.role, STAFF_SCOUT);
    EXPECT_EQ(first.level, 1);
    const StaffMember again = sdStaffCandidate(STAFF_SCOUT);
    EXPECT_STREQ(again.name, first.name);
    EXPECT_EQ(again.age, first.age);

    // Anything else changes him.
    EXPECT_STRNE(sdStaffCandidate(STAFF_MEDICAL).name, first.name);
    // The year is put back before the last name changes, so each comparison with the first
    // candidate differs from him in one input only.
    g_career.year += 1;
    EXPECT_STRNE(sdStaffCandidate(STAFF_SCOUT).name, first.name);
    g_career.year -= 1;
    std::strcpy(sc().profile.lastName, "Marvaud");
    EXPECT_STRNE(sdStaffCandidate(STAFF_SCOUT).name, first.name);

    // Staff management raises his level, up to 5.
    for (const int skill : {24, 25, 60, 99}) {
        // The level is skill 11 divided by 25, rounded down, plus one: 24 gives 1, 25 gives 2, 60
        // gives 3 and 99 gives 4.
        sc().profile.skills[11] = (uint8_t)skill;
        EXPECT_EQ(sdStaffCandidate(STAFF_SCOUT).level, std::min(4, skill / 25) + 1) << skill;
    }

    // A seed that hashes to 0 starts from the generator's fixed state.
    sc().profile.skills[11] = 0;
    // The seed is the name's hash combined by exclusive or with the year and the role. A year
    // equal to hash ^ role cancels both and leaves 0. The last name is still the "Marvaud" set
    // above, and the skill is back at 0 so that the level is 1.
    g_career.year = (int)(hashStr("Paul Marvaud") ^ (uint32_t)STAFF_SCOUT);
    Rng fixed;
    const StaffMember fromZero = makeStaff(STAFF_SCOUT, 1, 0, fixed);
    EXPECT_STREQ(sdStaffCandidate(STAFF_SCOUT).name, fromZero.name);
}

// Row and role are made to differ: row 3 shows the member of role 1, while the holder of role 3 is
// on row 1. Only the contract of role 3 may be renewed.
TEST_F(SportingNetworkPages, RenewalGivesTheTargetRoleThreeYears) {
    open(12);
    // The target is the row, not the member on it.
    staff() = {networkMember(0, "Adjoint", 100), networkMember(3, "Recruteur", 10), networkMember(5, "Formateur", 10),
               networkMember(1, "Physique", 10)};
    // Brings the staff contracts in line with the list just assigned. All are then cut to one
    // year, so that the renewed one stands out with three.
    g_career.directorSync();
    for (DirectorStaffContract& c : g_career.director.staffContracts) c.yearsLeft = 1;
    g_sdRows.sel = 3;  // the fourth row targets role 3 whoever holds it
    renew();
    EXPECT_EQ(g_toast, "Contrat du staff renouvelé.");
    // Without this check an empty contract list would let the loop below pass without comparing
    // anything.
    ASSERT_FALSE(g_career.director.staffContracts.empty());
    for (const DirectorStaffContract& c : g_career.director.staffContracts)
        EXPECT_EQ(c.yearsLeft, c.role == 3 ? 3 : 1) << c.role;

    // A role nobody holds still reads the toast.
    g_sdRows.sel = 5;
    // Cleared so that the next expectation cannot be met by the text of the first renewal.
    g_toast.clear();
    renew();
    EXPECT_EQ(g_toast, "Contrat du staff renouvelé.");
}

// The cost is a tenth of the budget, rounded down but at least 1, so 29 costs 2 while 5 and even 0
// cost 1. Status 2 costs 0 whatever the budget.
TEST_F(SportingNetworkPages, AMissionCostsATenthOfTheScoutingBudgetButNothingAtAnAmateurClub) {
    open(13);
    struct Case {
        int status;
        int64_t budget;
        int cost;
    };
    for (const Case c : {Case{0, 15, 1}, Case{0, 1000, 100}, Case{0, 5, 1}, Case{1, 0, 1}, Case{1, 29, 2},
                         Case{2, 1000, 0}, Case{2, 0, 0}}) {
        g_world.teams[clubs[0]].status = c.status;
        sc().scoutingBudget = c.budget;
        EXPECT_EQ(sdMissionCost(), c.cost) << c.status << " " << c.budget;
    }

    struct Launch {
        int status;
        int64_t budget, cash;
        bool done;
        int64_t budgetAfter, cashAfter;
    };
    // The cost is taken from both the scouting budget and the club's cash, and each must cover it.
    // With budget 1000 the cost is 100, so cash of 99 refuses the mission; with budget 0 the
    // minimum cost of 1 is already too much.
    const Launch launches[] = {
        {0, 15, 100, true, 14, 99},   {0, 1000, 100, true, 900, 0}, {2, 40, 7, true, 40, 7},
        {0, 1000, 99, false, 1000, 99}, {1, 0, 100, false, 0, 100},
    };
    for (const Launch& l : launches) {
        SCOPED_TRACE(::testing::Message() << "status " << l.status << " budget " << l.budget << " cash " << l.cash);
        g_world.teams[clubs[0]].status = l.status;
        sc().scoutingBudget = l.budget;
        g_career.manager.cash = l.cash;
        sc().scouting.missionPosition = 9;
        sc().scouting.minAge = 18;
        sc().scouting.maxAge = 23;
        // Back to the defaults before each launch, so that a refused mission is seen to leave
        // position -1 and ages 16 to 34 and not the values of the previous launch.
        g_career.director.request = DirectorRequest{};
        launchMission();
        EXPECT_EQ(g_toast, l.done ? "Mission terminée : consultez les cibles, connaissance estimée."
                                  : "Budget scouting insuffisant.");
        EXPECT_EQ(sc().scoutingBudget, l.budgetAfter);
        EXPECT_EQ(g_career.manager.cash, l.cashAfter);
        const DirectorRequest& r = g_career.director.request;
        EXPECT_EQ(r.position, l.done ? 9 : -1);
        EXPECT_EQ(r.minAge, l.done ? 18 : 16);
        EXPECT_EQ(r.maxAge, l.done ? 23 : 34);
    }
}

// A mission adds 5 to a nation already in the network, cut at 99, so 96 becomes 99 and stays
// there. The budgets given by open() are enough for all the launches of this test.
TEST_F(SportingNetworkPages, AMissionRaisesTheNationsKnowledgeUpTo99OrEntersItAt30) {
    open(13);
    const int france = World::nationIndex("FRA"), brazil = World::nationIndex("BRA");
    sc().network = {SportingNetwork{france, 96}, SportingNetwork{brazil, 50}};
    sc().scouting.missionNation = france;
    const int learning = points(5);
    launchMission();
    EXPECT_EQ(sc().network[0].knowledge, 99);
    launchMission();
    EXPECT_EQ(sc().network[0].knowledge, 99);
    EXPECT_EQ(sc().network[1].knowledge, 50);
    // Two missions at 15 points each on skill 5. The second one counts in full although the
    // knowledge could not rise any more.
    EXPECT_EQ(points(5), learning + 30);

    const int japan = World::nationIndex("JPN");
    sc().scouting.missionNation = japan;
    launchMission();
    // Stops the test before the new entry is indexed. The first mission enters the nation at 30
    // without the usual 5, and the second brings it to 35 without a second entry.
    ASSERT_EQ(sc().network.size(), 3u);
    EXPECT_EQ(sc().network[2].nation, japan);
    EXPECT_EQ(sc().network[2].knowledge, 30);
    launchMission();
    EXPECT_EQ(sc().network.size(), 3u);
    EXPECT_EQ(sc().network[2].knowledge, 35);

    // A mission on every nation adds none.
    sc().scouting.missionNation = -1;
    launchMission();
    EXPECT_EQ(sc().network.size(), 3u);
}

// Each row stops at its ends and does not wrap round. For nation, region and position -1 is the
// choice of all and lies one step below index 0, so minus reaches it from 0 and plus leaves it to
// 0.
TEST_F(SportingNetworkPages, TheMissionRowsKeepTheirBoundsAndTheAllChoice) {
    open(13);
    // The reference stays good through the test because the resets below assign into the same
    // object.
    SportingScouting& s = sc().scouting;
    EXPECT_TRUE(drawn("Tous"));
    EXPECT_TRUE(drawn("Besoin prioritaire"));
    s.missionPosition = POS_DC;
    EXPECT_TRUE(drawn("défenseur central")) << "a position in words, as the journal writes it";
    struct Case {
        int y;
        int32_t SportingScouting::*field;
        int before;
        bool up;
        int after;
    };
    const int lastNation = NUM_NATIONS - 1;
    // Ages move by one between 13 and 40, and neither may cross the other. The potential moves by
    // more than one and is cut at its bounds: 95 goes up to 99, and 3 goes down to 0.
    const Case cases[] = {
        {83, &SportingScouting::missionNation, -1, false, -1},
        {83, &SportingScouting::missionNation, -1, true, 0},
        {83, &SportingScouting::missionNation, 0, false, -1},
        {83, &SportingScouting::missionNation, lastNation, true, lastNation},
        {115, &SportingScouting::missionRegion, 17, true, 17},
        {115, &SportingScouting::missionRegion, 0, false, -1},
        {147, &SportingScouting::missionPosition, 14, true, 14},
        {147, &SportingScouting::missionPosition, -1, true, 0},
        {179, &SportingScouting::minAge, 13, false, 13},
        {179, &SportingScouting::minAge, 30, true, 30},  // up to the maximum age
        {211, &SportingScouting::maxAge, 30, true, 31},
        {211, &SportingScouting::maxAge, 16, false, 16},  // down to the minimum age
        {211, &SportingScouting::maxAge, 40, true, 40},
        {243, &SportingScouting::minPotential, 95, true, 99},
        {243, &SportingScouting::minPotential, 99, true, 99},
        {243, &SportingScouting::minPotential, 3, false, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults, then sets its own field. The age cases also fix the
        // opposite age, since that is the limit being tested: a minimum of 30 cannot rise past a
        // maximum of 30.
        s = SportingScouting{};
        s.*c.field = c.before;
        if (c.field == &SportingScouting::minAge) s.maxAge = 30;
        if (c.field == &SportingScouting::maxAge) s.minAge = 16;
        if (c.up)
            plus(c.y);
        else
            minus(c.y);
        EXPECT_EQ(s.*c.field, c.after) << "row " << c.y << " from " << c.before << (c.up ? " +" : " -");
    }
    // With nation and region chosen, the rows must show the names from the world tables, passed
    // through sanitize() just as the page draws them.
    s = SportingScouting{};
    s.missionNation = World::nationIndex("BRA");
    s.missionRegion = 0;
    EXPECT_TRUE(drawn(sanitize(NATIONS[s.missionNation].name)));
    EXPECT_TRUE(drawn(sanitize(REGIONS[0].name)));
    save("sporting_network_p13");
}

// The journal is what remembers a meeting: an entry of kind 9 with the current year and month
// blocks the next one. The date gives the month, 1.0 and 4.1 falling in month 0 and 4.3 in month
// 1.
TEST_F(SportingNetworkPages, OneAgencyMeetingAMonth) {
    open(15);
    // Alpha starts at 98 so that the gain runs into the cap of 100. Beta shows that only one
    // agency profits from the meeting.
    sc().agents = {agency("Agence Alpha", 60, 98), agency("Agence Beta", 40, 10)};
    sc().journal.clear();
    g_career.season.date = 1.0;
    const int learning = points(10);

    meetAgent();
    EXPECT_EQ(g_toast, "Relation avec l'agent améliorée.");
    EXPECT_EQ(sc().agents[0].relation, 100);
    EXPECT_EQ(sc().agents[1].relation, 10);
    ASSERT_EQ(sc().journal.size(), 1u);
    EXPECT_EQ(sc().journal[0].kind, 9);
    EXPECT_EQ(sc().journal[0].year, g_career.year);
    EXPECT_EQ(sc().journal[0].month, 0);
    EXPECT_STREQ(sc().journal[0].text, "Rencontre avec un agent du réseau.");
    EXPECT_EQ(points(10), learning + 10);

    // The same month again: refused, nothing moves.
    g_career.season.date = 4.1;
    meetAgent();
    EXPECT_EQ(g_toast, "Rencontre déjà faite ce mois-ci.");
    EXPECT_EQ(sc().journal.size(), 1u);
    EXPECT_EQ(sc().agents[0].relation, 100);

    // The next month: allowed; a meeting of another kind this month does not count.
    g_career.season.date = 4.3;
    // Adds a copy that differs from a real meeting of month 1 only in its kind, 8 instead of 9. It
    // is also the newest entry, so a check of month and year alone would refuse the meeting.
    sc().journal.push_back(sc().journal[0]);
    sc().journal.back().kind = 8;
    sc().journal.back().month = 1;
    meetAgent();
    EXPECT_EQ(g_toast, "Relation avec l'agent améliorée.");
    EXPECT_EQ(sc().journal.size(), 3u);
    EXPECT_EQ(sc().journal.back().month, 1);

    // The same month of another year is another month.
    g_career.year += 1;
    // The date has not moved, so the month is still 1 and only the year tells this meeting from
    // the last one.
    meetAgent();
    EXPECT_EQ(g_toast, "Relation avec l'agent améliorée.");

    EXPECT_TRUE(drawn("relation 100"));
    save("sporting_network_p15");
}

// An empty network must be caught before any effect: no journal entry, which would use up the
// month, and no learning, which the comparison of the whole profile would show.
TEST_F(SportingNetworkPages, WithoutAnyAgencyTheMeetingChangesNothing) {
    open(15);
    sc().agents.clear();
    sc().journal.clear();
    const SportingProfile before = sc().profile;
    meetAgent();
    EXPECT_EQ(g_toast, "Aucune agence dans le réseau.");
    EXPECT_TRUE(sc().journal.empty());
    EXPECT_EQ(std::memcmp(&before, &sc().profile, sizeof before), 0);
}

// The whole text is compared, so the order of the two lists, their headings and the line break
// after the last agency all count.
TEST_F(SportingNetworkPages, TheNetworkTextListsTheNationsThenTheAgencies) {
    open(15);
    const int france = World::nationIndex("FRA");
    sc().network = {SportingNetwork{france, 30}};
    sc().agents = {agency("Agence Alpha", 60, 55)};
    EXPECT_EQ(sdNetworkText(), "Réseau personnel :\n" + sanitize(NATIONS[france].name) +
                                   " : connaissance 30 %\nAgents : relations et portefeuilles simulés\n"
                                   "Agence Alpha | réputation 60 | relation 55\n");
}

TEST_F(SportingNetworkPages, APartnerIsTheLoanClubOfTheFirstFreeYoungPlayer) {
    open(19);
    Team& user = g_world.teams[clubs[0]];
    Player young = ratedPlayer(squadPlaceId(clubs[0], 20), 0, 40);  // a second goalkeeper: room elsewhere
    young.name = "Jeune Espoir";
    young.age = 19;
    // The three other clubs get the player's own overall as their strength, so that his level
    // suits them as a loan. The cache is rebuilt only after that, or it would still hold the
    // levels from before the change.
    const int ovr = young.overall();
    for (int i = 1; i < 4; ++i) g_world.teams[clubs[i]].strength = ovr;
    rebuildLevelCache(g_career);  // the league's levels, as a career start leaves them
    sc().partners.clear();

    // Every player is 25: nobody to loan.
    proposePartner();
    EXPECT_EQ(g_toast, "Aucun club adapté actuellement.");
    EXPECT_TRUE(sc().partners.empty());

    // A young player the director must keep does not count.
    user.squad.push_back(young);
    // Policy 2 protects the player from leaving. He is 19 and would otherwise qualify, so the
    // refusal here comes from the protection alone.
    g_career.directorPolicy(young.id, 2, true);
    ASSERT_TRUE(g_career.directorProtected(young.id));
    proposePartner();
    EXPECT_EQ(g_toast, "Aucun club adapté actuellement.");

    g_career.directorPolicy(young.id, 2, false);
    ASSERT_FALSE(g_career.directorProtected(young.id));
    // Asked before the click, to know which club the page must choose. The check that it is not
    // negative also keeps the index into the teams valid further down.
    const int club = g_career.directorLoanClub(young.id);
    ASSERT_GE(club, 0);
    proposePartner();
    EXPECT_EQ(g_toast, "Partenariat de prêts conclu.");
    ASSERT_EQ(sc().partners.size(), 1u);
    EXPECT_EQ(sc().partners[0].club, club);
    EXPECT_EQ(sc().partners[0].partnerType, 1);
    EXPECT_EQ(sc().partners[0].since, g_career.year);

    // Nothing about the player has changed, so the same club is found again. It must be recognised
    // as a partner and not entered twice.
    proposePartner();
    EXPECT_EQ(g_toast, "Ce club est déjà partenaire.");
    EXPECT_EQ(sc().partners.size(), 1u);
    EXPECT_EQ(sdPartnersText(), "Partenariats : prêts, formation et réseau\n" + g_world.teams[club].name + " | depuis " +
                                    std::to_string(g_career.year) + " | type 1\n");
    EXPECT_TRUE(drawn("type 1"));
    save("sporting_network_p19");
}

}  // namespace
