// The sporting director's screen on a hand-made club: the explanations when
// the automation does not apply, the adjustable rows and their bounds, the
// delegation buttons, back with a target open, and what pages 4 to 8 show
// and do with the director's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/confirm.h"
#include "app/mode_screens/director_screen.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/money.h"
#include "club/staff.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/roles.h"

namespace {

const char* const NOT_A_CLUB_CAREER_PIECE =
    "La gestion par un directeur sportif est disponible dans les carrières de club en tant qu'entraîneur";
// The two adjacent literals form one string, so the space that ends the first one is part of the
// expected text.
const char* const NO_DIRECTOR =
    "Aucun directeur sportif au club. Recrutez ce membre du staff pour utiliser les responsabilités et les "
    "recherches. Les décisions restent manuelles.";

// Builds a club of 18 players with a director on its staff and a neighbour club of four, then
// drives the screen through its globals and injected input. A test picks a page with show(),
// plants records through d(), and either clicks at fixed coordinates or records a frame to ask
// which texts it drew. Results are read back from the director state, g_screen, g_confirm and
// g_toast. The toast stays until something replaces it, so tests clear it before a click whose
// answer, or silence, matters.
class DirectorScreen : public ShellTest {
protected:
    WorldFixture world;
    RngGuard rng;
    int club = -1, other = -1;

    // directorSync comes last because the club, the year and the staff member with the director's
    // role have to be in place when the director state is brought in line with them. The tests
    // then alter that state instead of building their own.
    void SetUp() override {
        ShellTest::SetUp();
        club = world.addTeam("FRA");
        other = world.addTeam("FRA");
        g_world.teams[club].name = "Club Test";
        g_world.teams[club].status = 0;
        g_world.teams[other].name = "Club Voisin";
        // Ids 100 to 117 belong to the user's club and 200 to 203 to the neighbour. The tests rely
        // on these ranges: 200 can be a target or a borrowed player, 105 a player lent out, and
        // 999 is in neither squad.
        for (int i = 0; i < 18; ++i) g_world.teams[club].squad.push_back(named(100 + i, "Joueur"));
        for (int i = 0; i < 4; ++i) g_world.teams[other].squad.push_back(named(200 + i, "Cible"));
        // The captain is also the first row of the squad, so the statuses page acts on him while
        // the list selection is still at the top. StatusesAndLoanSearch needs both facts.
        g_world.teams[club].captainId = 100;
        g_career.mode = MODE_CLUB;
        g_career.userTeam = club;
        g_career.year = 2026;
        g_career.season.year = 2026;
        g_career.manager.cash = 1000;
        g_career.manager.budget = 8000;
        StaffMember m;
        put(m.name, "Directeur Test");
        m.role = STAFF_DIRECTOR;
        m.level = 3;
        m.wage = 500;
        m.age = 50;
        g_career.manager.staff = {m};
        g_career.directorSync();
    }
    // These globals outlive the fixture object, so a page, an open target or a list selection left
    // by one test would otherwise be the starting point of the next.
    void TearDown() override {
        g_dsPage = 0;
        g_dsDetail = -1;
        g_dsList = g_dsText = ListW{};
        ShellTest::TearDown();
    }
    // The name carries the id, which lets the tests predict labels such as "Cible 200". The second
    // rating argument cycles through 1 to 3 with the id: 100 gives 2, 101 gives 3 and 102 gives 1.
    static Player named(int id, const char* stem) {
        Player p = ratedPlayer(id, 1 + id % 3, 60, "FRA");
        p.name = std::string(stem) + " " + std::to_string(id);
        return p;
    }
    DirectorState& d() { return g_career.director; }
    // Opens a page by setting the globals, without going through the menus and without drawing. It
    // also closes any open target, so a test that wants one open has to set g_dsDetail after this
    // call.
    void show(int page) {
        g_dsPage = page;
        g_dsDetail = -1;
        g_dsList = g_dsText = ListW{};
        g_screen = SCR_DIRECTOR;
    }
    // A click: the frame that takes it is the last one run, so the screen it
    // leaves for has not drawn yet.
    void click(float x, float y) {
        // The first frame lets the shell take in the new mouse position before the button goes
        // down. No frame follows the release, so it is seen by the next frame that runs, for
        // instance the one that opens the next click.
        headlessMouseMove(x, y);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, true);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    }
    // Only the texts of this single frame are recorded, and drawn() is asked afterwards. After a
    // change of state the frame has to be recorded again before drawn() can tell anything about
    // it.
    void recordFrame() {
        drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
        frame();
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    }
    // Player 200 of the other club borrowed, with an option at `price` (none at 0).
    void borrowed(int price) {
        // The loan goes into g_career.loans and the option into the director's loanTerms, so
        // restoring a saved DirectorState does not undo the loan. Old terms are cleared before the
        // early return: with price 0 the loan is left without any terms. The terms repeat player,
        // lender and borrower with the same values as the loan they belong to.
        Loan l;
        l.playerId = 200;
        l.lenderClub = other;
        l.borrowerClub = club;
        l.wageShare = 50;
        g_career.loans = {l};
        d().loanTerms.clear();
        if (price <= 0) return;
        DirectorLoanTerms t;
        t.playerId = 200;
        t.lender = other;
        t.borrower = club;
        t.optionPrice = price;
        d().loanTerms = {t};
    }
    // The "-" and "+" buttons of the adjustable row at y.
    void minus(int y) { click(581, y + 9); }
    void plus(int y) { click(612, y + 9); }
};

// Outside a plain club career, or without a director, the screen explains
// itself instead of any page; its column, "Staff / recruter" and "Retour"
// still work.
TEST_F(DirectorScreen, ExplanationsWhenTheAutomationDoesNotApply) {
    // `shown` holds one of the two constants above or null, so the test can compare pointers
    // instead of texts.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* shown;  // null: the page itself
    } cases[] = {
        {"a national-team career", [] { g_career.mode = MODE_NATIONAL; }, NOT_A_CLUB_CAREER_PIECE},
        {"the league-only option", [] { g_career.opts[OPT_PLAY_ONLY] = 1; }, NOT_A_CLUB_CAREER_PIECE},
        {"no director at the club", [] { g_career.manager.staff.clear(); }, NO_DIRECTOR},
        {"a club with its director", [] {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied before setUp, since one case empties the staff. Mode, option and staff are put
        // back at the end of each pass, so a case starts from the plain club career whatever the
        // one before it changed.
        const std::vector<StaffMember> staff = g_career.manager.staff;
        c.setUp();
        // The limits page is used because "Indemnité maximum" is one of its rows: seeing that text
        // means the page itself was drawn and not an explanation.
        show(DS_LIMITS);
        recordFrame();
        ASSERT_EQ(g_screen, SCR_DIRECTOR);
        // Exactly one of the three texts is expected in each case. For the null row the first two
        // comparisons are false and the third is true; for an explanation its own line is true and
        // the other two are false.
        EXPECT_EQ(drawn_texts::drawn(NOT_A_CLUB_CAREER_PIECE), c.shown == NOT_A_CLUB_CAREER_PIECE);
        EXPECT_EQ(drawn_texts::drawn(NO_DIRECTOR), c.shown == NO_DIRECTOR);
        EXPECT_EQ(drawn_texts::drawn("Indemnité maximum"), c.shown == nullptr) << "the page drawn";
        // Column entries are 23 apart from y 56, and the 10 moves the click inside the entry.
        // DS_TARGETS is page 4, so this clicks at 56 + 92 + 10 = 158.
        click(87, 56 + 23 * DS_TARGETS + 10);
        EXPECT_EQ(g_dsPage, DS_TARGETS) << "the page column";
        click(87, 302);
        EXPECT_EQ(g_screen, SCR_STAFF);
        // The previous click left for the staff screen. Setting the screen back by hand lets
        // "Retour" be tried from the director's screen in the same case.
        g_screen = SCR_DIRECTOR;
        click(87, 328);
        EXPECT_EQ(g_screen, SCR_CLUB_MENU);
        g_career.mode = MODE_CLUB;
        g_career.opts[OPT_PLAY_ONLY] = 0;
        g_career.manager.staff = staff;
    }
}

// The adjustable rows of the limits and the request, and the delegations:
// each case presses one button a few times and reads the field after each.
TEST_F(DirectorScreen, RowsMoveWithinTheirBounds) {
    // Asked from the role table rather than written as a number, so the row that uses it still
    // tests the upper bound if roles are added. From count - 2 the first press reaches count - 1
    // and the second stays there.
    const int roles14 = tacticalRoleCount(14);
    // `after` has one value per press, and the presses build on each other. A repeated value such
    // as {13, 13} or {14, 14} shows that the field stays at its bound. A step that would go past
    // the bound is cut to it: a minimum level of 95 plus 5 gives 99, and a wage ceiling of
    // 2000000000 comes down to 1000000000 in one press.
    struct Case {
        const char* what;
        int page;
        std::function<void()> setUp;
        int x, y;  // the button's centre
        std::function<int()> read;
        std::vector<int> after;  // the field after each press
    } cases[] = {
        {"the minimum age stays 13", DS_LIMITS, [this] { d().limits.minAge = 13; }, 581, 168,
         [this] { return d().limits.minAge; }, {13, 13}},
        {"the maximum age stops at the minimum", DS_LIMITS, [this] { d().limits.minAge = d().limits.maxAge = 20; }, 581,
         195, [this] { return d().limits.maxAge; }, {20}},
        {"the maximum fee by a tenth past 100", DS_LIMITS, [this] { d().limits.maxFee = 100; }, 612, 87,
         [this] { return d().limits.maxFee; }, {110, 121, 133}},
        {"the maximum fee by 10 below 110", DS_LIMITS, [this] { d().limits.maxFee = 60; }, 581, 87,
         [this] { return d().limits.maxFee; }, {50, 40}},
        {"always by 10 at an amateur club", DS_LIMITS,
         [this] {
             // At a professional club a tenth of 5000 would add 500. With status 2 the step stays
             // 10 however large the fee is, hence 5010 and 5020.
             g_world.teams[club].status = 2;
             d().limits.maxFee = 5000;
         },
         612, 87, [this] { return d().limits.maxFee; }, {5010, 5020}},
        {"the wage ceiling", DS_LIMITS, [this] { d().limits.wageCeiling = 2000000000; }, 612, 222,
         [this] { return (int)d().limits.wageCeiling; }, {1000000000}},
        {"position \"-\" at none keeps none and clears the role", DS_REQUEST,
         [this] {
             // The reader packs both fields into one number, position * 100 + role. -101 means
             // that both are -1; a role left at 2 would give -98.
             d().request.position = -1;
             d().request.role = 2;
         },
         581, 87, [this] { return d().request.position * 100 + d().request.role; }, {-101}},
        {"raising the position from none gives 0", DS_REQUEST, [this] { d().request.position = -1; }, 612, 87,
         [this] { return d().request.position; }, {0, 1}},
        {"the top position is 14", DS_REQUEST, [this] { d().request.position = 13; }, 612, 87,
         [this] { return d().request.position; }, {14, 14}},
        {"without a position the roles of position 14", DS_REQUEST,
         [this, roles14] {
             // With no position chosen the role is bounded by the roles of position 14, so it
             // starts one below the last of them.
             d().request.position = -1;
             d().request.role = roles14 - 2;
         },
         612, 117, [this] { return d().request.role; }, {roles14 - 1, roles14 - 1}},
        {"a minimum level by 5", DS_REQUEST, [this] { d().request.minLevel = 95; }, 612, 207,
         [this] { return d().request.minLevel; }, {99}},
        {"the profile back to the director's", DS_REQUEST, [this] { d().request.philosophy = 0; }, 581, 237,
         [this] { return d().request.philosophy; }, {-1, -1}},
        {"\"Tout déléguer\" means \"Complète\"", DS_DELEGATION, [] {}, 550, 303,
         [this] { return (int)*std::min_element(d().delegation, d().delegation + DIRECTOR_DOMAINS) * 10 + 
                         *std::max_element(d().delegation, d().delegation + DIRECTOR_DOMAINS); },
         {33}},
        {"\"Tout conseil\"", DS_DELEGATION, [] {}, 400, 303,
         [this] { return (int)*std::min_element(d().delegation, d().delegation + DIRECTOR_DOMAINS) * 10 +
                         *std::max_element(d().delegation, d().delegation + DIRECTOR_DOMAINS); },
         {11}},
        {"a domain cycles back to \"Manuel\"", DS_DELEGATION, [this] { d().delegation[4] = 0; }, 538, 78 + 14 * 4 + 6,
         [this] { return (int)d().delegation[4]; }, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole director state is saved, not just the field under test, because a press can
        // change others too: clearing the position also clears the role. The club's status lives
        // outside that state and is saved separately for the amateur case.
        const DirectorState saved = d();
        const int status = g_world.teams[club].status;
        show(c.page);
        frame();
        c.setUp();
        // The fee shows why the field is read after every press: the step is worked out afresh
        // from the current value. From 100 it adds 10 for 110, then 11 for 121, then 12 for 133,
        // the tenth being rounded down.
        for (int expected : c.after) {
            click(c.x, c.y);
            EXPECT_EQ(c.read(), expected);
        }
        EXPECT_EQ(g_screen, SCR_DIRECTOR);
        d() = saved;
        g_world.teams[club].status = status;
    }
}

// Age and overall are fixed because the expected labels contain them as "24 ans | 61". Only the
// fee, free and loanable fields, which decide what is offered for the target, vary between tests.
DirectorTarget target(int playerId, int fee, bool feeFree, bool loanable) {
    DirectorTarget t;
    t.playerId = playerId;
    t.age = 24;
    t.overall = 61;
    t.fee = fee;
    t.feeFree = feeFree;
    t.loanable = loanable;
    return t;
}

// Back with a target open closes it; a second press leaves for the club
// menu, also in the sporting-director career.
TEST_F(DirectorScreen, BackClosesTheTargetFirst) {
    for (const bool sporting : {false, true}) {
        SCOPED_TRACE(sporting ? "sporting-director career" : "club career");
        g_career.sporting.active = g_career.sporting.attached = sporting;
        // Two targets are needed so that the index 1 opened below is a valid one.
        d().targets = {target(200, 300, false, false), target(201, 0, true, false)};
        show(DS_TARGETS);
        frame();
        // Set after show(), which would reset it to -1.
        g_dsDetail = 1;
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_DIRECTOR);
        EXPECT_EQ(g_dsDetail, -1);
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_CLUB_MENU);
    }
    g_career.sporting.active = g_career.sporting.attached = 0;
}

// A target's row and detail say whether he is free, loanable or has a fee.
TEST_F(DirectorScreen, TargetRowsAndDetails) {
    // The tail follows an order: free first, then a fee if there is one, and "PRÊT" only for a
    // loanable player without a fee. Player 202 has both a fee and a possible loan, so his row
    // shows the 250 while his last line still speaks of the loan.
    struct Case {
        DirectorTarget t;
        std::string tail, lastLine;
    } cases[] = {
        {target(200, 0, true, false), "LIBRE", "Libre ou joueur de la formation du club."},
        {target(201, 0, false, true), "PRÊT", "Prêt envisageable ; disponibilité à confirmer."},
        {target(202, 250, false, true), money(250), "Prêt envisageable ; disponibilité à confirmer."},
        {target(203, 250, false, false), money(250), "Accord du club vendeur nécessaire."},
        {target(999, 250, false, false), money(250), "Accord du club vendeur nécessaire."},
    };
    for (const Case& c : cases) {
        const std::string label = dsTargetLabel(c.t);
        // Id 999 is in no squad, so the label falls back to a fixed text in place of a name. The
        // rest of the row comes from the target record and is still shown.
        const std::string name = c.t.playerId == 999 ? "Joueur indisponible" : "Cible " + std::to_string(c.t.playerId);
        EXPECT_EQ(label, name + " | 24 ans | 61 | " + c.tail);
        const std::string text = dsTargetText(c.t);
        // Takes what follows the last line break. If there were none, rfind would return npos, and
        // npos + 1 wraps to 0, so the whole text would be compared.
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.lastLine) << label;
    }
}

// The fixed terms reappear in the expected texts: 3 years as "Durée : 3 ans" and the share of 50
// as "Salaire emprunteur : 50 %". Passing `loan` changes nothing else in the record, so a
// different bonus or text comes from that flag alone.
DirectorNegotiation file(int playerId, int phase, bool loan) {
    DirectorNegotiation f;
    f.playerId = playerId;
    f.phase = phase;
    f.loan = loan;
    f.years = 3;
    f.wage = 250;
    f.fee = 400;
    f.loanWageShare = 50;
    put(f.message, "Discussion du salaire, durée et prime de signature.");
    return f;
}

// Cancelling an open file closes it with the coach's message; a closed file
// cannot be cancelled again. The signing bonus of a transfer, none for a loan.
TEST_F(DirectorScreen, NegotiationFiles) {
    EXPECT_EQ(dsFileBonus(file(200, 2, false)), 75);
    EXPECT_EQ(money(75), "75 k EUR");
    EXPECT_NE(dsFileText(file(200, 2, false)).find("Durée : 3 ans | Prime : 75 k EUR\n"), std::string::npos);
    EXPECT_NE(dsFileText(file(200, 2, true)).find("Prime : 0 k EUR\n"), std::string::npos);
    EXPECT_NE(dsFileText(file(200, 2, true)).find("Prêt | 0 tentative\nSalaire emprunteur : 50 %\n"),
              std::string::npos);

    // Phase 2 is an open file. Cancelling keeps the record in the list and moves it to phase 7,
    // which is why the same index can be read after the click and the second click still has a
    // file selected.
    d().negotiations = {file(200, 2, false)};
    show(DS_FILES);
    click(515, 312);
    EXPECT_EQ(d().negotiations[0].phase, 7);
    EXPECT_STREQ(d().negotiations[0].message, "Dossier annulé par l'entraîneur.");
    EXPECT_EQ(g_toast, "Dossier annulé par l'entraîneur.");
    EXPECT_EQ(directorPhaseName(d().negotiations[0].phase), std::string("Annulé"));
    // The first cancel left its message here, and without clearing it the silence of the second
    // click could not be told from the old answer.
    g_toast.clear();
    click(515, 312);
    EXPECT_EQ(g_toast, "") << "the cancel button is disabled on a closed file";

    // The president's approval is asked only in the sporting-director career.
    d().negotiations = {file(200, 3, false)};
    // The file stays in phase 3 and the page stays open for both passes, so the career flag is the
    // only difference. The same spot is clicked each time: with the flag off the button is not
    // drawn and the click must stay silent.
    for (const bool sporting : {false, true}) {
        g_career.sporting.active = g_career.sporting.attached = sporting;
        recordFrame();
        EXPECT_EQ(drawn_texts::drawn("Demander l’accord du président"), sporting);
        g_toast.clear();
        click(403, 286);
        EXPECT_EQ(g_toast.empty(), !sporting) << "the president answers";
    }
    g_career.sporting.active = g_career.sporting.attached = 0;
}

// Without a review the director's own renewal is still offered; loans read
// in or out with the borrower's share.
TEST_F(DirectorScreen, ContractsAndLoans) {
    d().profile.contractYears = 1;
    show(DS_CONTRACTS);
    recordFrame();
    EXPECT_TRUE(drawn_texts::drawn("Renouveler le contrat du directeur sportif"));
    // An empty review list must not block the click below: the renewal concerns the director's own
    // contract, which goes from 1 year to 3.
    d().contracts.clear();
    click(403, 315);
    EXPECT_EQ(d().profile.contractYears, 3);
    EXPECT_EQ(g_toast, "Directeur sportif engagé pour trois saisons.");

    // The direction is read from the user's club: as borrower the loan is "entrant", as lender
    // "sortant". The percentage is the borrower's share of the wage in both cases.
    Loan in;
    in.playerId = 200;
    in.lenderClub = other;
    in.borrowerClub = club;
    in.wageShare = 60;
    Loan out;
    out.playerId = 105;
    out.lenderClub = club;
    out.borrowerClub = other;
    out.wageShare = 100;
    g_career.loans = {in, out};
    EXPECT_EQ(dsLoanLabel(200), "Cible 200 | entrant | emprunteur 60 %");
    EXPECT_EQ(dsLoanLabel(105), "Joueur 105 | sortant | emprunteur 100 %");
    // No option terms are set up here, so this only checks that the option button is drawn when
    // there are loans. Whether it acts is tested in ButtonsHandTheirPlayerOnlyWhereTheyApply.
    show(DS_LOANS);
    recordFrame();
    EXPECT_TRUE(drawn_texts::drawn("Lever l'option"));
    EXPECT_FALSE(drawn_texts::drawn("Aucun prêt actif ; cibles et statuts permettent d'en préparer."));
    g_career.loans.clear();
    recordFrame();
    EXPECT_TRUE(drawn_texts::drawn("Aucun prêt actif ; cibles et statuts permettent d'en préparer."));
}

// A player without a policy reads "Rotation" and six presses bring him back;
// a loan search for the protected captain or without a destination says why.
TEST_F(DirectorScreen, StatusesAndLoanSearch) {
    // No policy has been stored for him yet, so this is the default, status 2. The presses below
    // start from it and wrap after 5: 3, 4, 5, 0, 1, 2.
    EXPECT_EQ(dsStatusLabel(100), "Joueur 100 | Rotation");
    show(DS_STATUSES);
    frame();
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        click(288, 263);
        // Both start with values that the checks reject, so a dsPolicyOf that left them untouched
        // would make the test fail.
        int status = -1;
        bool protect = true;
        dsPolicyOf(100, status, protect);
        seen.push_back(status);
        EXPECT_FALSE(protect);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 0, 1, 2}));
    // This button switches the protection and leaves the status alone, so two presses return to
    // the first label.
    click(515, 263);
    EXPECT_EQ(dsStatusLabel(100), "Joueur 100 | Rotation | NE PAS VENDRE");
    click(515, 263);
    EXPECT_EQ(dsStatusLabel(100), "Joueur 100 | Rotation");

    // His policy is "Rotation" without protection at this point, so the refusal comes from his
    // being captain.
    click(403, 290);
    EXPECT_EQ(g_toast, "Joueur protégé : modifiez son statut avant de proposer un prêt.") << "the captain";
    // Status 5 marks him for a loan, which lifts the refusal even for the captain. The search then
    // runs and fails for a different reason, and no confirmation may open.
    g_career.directorPolicy(100, 5, false);
    g_toast.clear();
    click(403, 290);
    EXPECT_EQ(g_toast, "Aucun club offrant un temps de jeu suffisant.") << "no club of his level";
    EXPECT_FALSE(g_confirm.active);
}

// The buttons hand their player to the director's operations only where they
// apply; a disabled one says nothing.
TEST_F(DirectorScreen, ButtonsHandTheirPlayerOnlyWhereTheyApply) {
    // The answer expected while the director's domains are not delegated far enough. Getting it
    // shows that the button was enabled and did pass the player on, although no file was opened.
    const std::string delegate = "Confiez au moins les offres, indemnités, contrats et contacts au DS (Négociation ou Complète).";
    struct Case {
        const char* what;
        int page;
        std::function<void()> setUp;
        int x, y;
        // An empty string means the click must say nothing, as a disabled button does. Other texts
        // are compared exactly.
        std::string toast;  // "*": any answer
    } cases[] = {
        {"a free target: no loan file", DS_TARGETS, [this] { d().targets = {target(201, 0, true, false)}; }, 515, 292,
         ""},
        {"a free target: a transfer file", DS_TARGETS, [this] { d().targets = {target(201, 0, true, false)}; }, 288,
         292, delegate},
        {"a loanable target without fee: no transfer file", DS_TARGETS,
         [this] { d().targets = {target(201, 0, false, true)}; }, 288, 292, ""},
        {"a loanable target without fee: a loan file", DS_TARGETS,
         [this] { d().targets = {target(201, 0, false, true)}; }, 515, 292, delegate},
        {"a file in phase 2 is not validated", DS_FILES, [this] { d().negotiations = {file(200, 2, false)}; }, 288,
         312, ""},
        {"a file in phase 3 is", DS_FILES, [this] { d().negotiations = {file(200, 3, false)}; }, 288, 312, "*"},
        {"no option without a price", DS_LOANS, [this] { borrowed(0); }, 403, 301, ""},
        {"an option with its price", DS_LOANS, [this] { borrowed(300); }, 403, 301, "*"},
        {"a contract extended", DS_CONTRACTS,
         [this] {
             // The extend button needs a contract record to act on, so one is planted for a player
             // of the club's own squad.
             DirectorContract c;
             c.playerId = 101;
             d().contracts = {c};
         },
         403, 289, "*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DirectorState saved = d();
        show(c.page);
        c.setUp();
        // The transfer and loan buttons act on the open target. Index 0 is set after show(), which
        // closes the detail, and after setUp, which supplies the target it refers to.
        if (c.page == DS_TARGETS) g_dsDetail = 0;
        frame();
        g_toast.clear();
        click(c.x, c.y);
        if (c.toast == "*")
            EXPECT_FALSE(g_toast.empty());
        else
            EXPECT_EQ(g_toast, c.toast);
        d() = saved;
        // Loans are not part of the saved DirectorState, so the ones made by borrowed() have to be
        // removed separately.
        g_career.loans.clear();
    }

    // With every domain delegated the target's file opens.
    std::fill(std::begin(d().delegation), std::end(d().delegation), (uint8_t)3);
    d().targets = {target(201, 0, true, false)};
    show(DS_TARGETS);
    g_dsDetail = 0;
    frame();
    click(288, 292);
    // Stops the test here if no file was made, since the next line reads the first element.
    ASSERT_EQ(d().negotiations.size(), 1u);
    EXPECT_EQ(d().negotiations[0].playerId, 201);
    EXPECT_EQ(g_toast, "Cible choisie par l'entraîneur ; négociation programmée.");
}

}  // namespace
