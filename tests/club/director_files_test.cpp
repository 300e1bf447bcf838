// The director's negotiation files on a small club career with the real club
// operations: the exact sums of his offers, opening a file, its turns through
// offer, contract talks, validation and signature, contract extensions and
// loan options.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/contracts.h"
#include "club/extensions/director.h"
#include "club/extensions/director_files.h"
#include "club/extensions/director_internal.h"
#include "club/extensions/sporting.h"
#include "tests/club/director_fixture.h"
#include "world/economy.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// "Club Test" (see DirectorClub) with 20,000 available, reputation 70 and a
// director of skills 60, relations and contracts 40 (negotiation power 50),
// fees up to 5,000 and wages up to 1,000; "Vendeur" holds the targets.
struct DirectorFiles : DirectorClub {
    // Index of "Vendeur" in g_world.teams, set by SetUp. An index stays valid when a test adds
    // more clubs, which a reference might not.
    int seller = -1;

    void SetUp() override {
        DirectorClub::SetUp();
        team().reputation = 70;
        g_career.manager.cash = 20000;
        seller = guard.addTeam("FRA");
        g_world.teams[seller].name = "Vendeur";
        g_world.teams[seller].reputation = 60;
        for (int i = 0; i < 14; ++i) g_world.teams[seller].squad.push_back(squadPlayer(1 + i % 3, 70, 200));
        g_career.season.date = 0;
        // The sync runs before the profile, limits and delegation are written, so it cannot
        // overwrite the values on which the exact sums depend.
        g_career.directorSync();
        DirectorState& d = state();
        // Everything is set to 60 first, then two skills are lowered to 40. The power is (2 x 60 +
        // 40 + 40) / 4 = 50.
        std::fill(std::begin(d.profile.skills), std::end(d.profile.skills), 60);
        d.profile.skills[10] = 40;
        d.profile.skills[3] = 40;
        d.limits.maxFee = 5000;
        d.limits.maxWage = 1000;
        delegate(NEGOTIATION);
    }

    // Domains 2, 3, 4 and 11 (offers, fees, contracts, contacts) at `level`.
    void delegate(int level) {
        // Domain 8, the incoming loans, is not touched here. A test that opens a loan file has to
        // set it itself.
        for (int domain : {2, 3, 4, 11}) state().delegation[domain] = (uint8_t)level;
    }

    // A player of the seller, 60 overall, of that age; his id.
    int target(int age = 25, int team = -1) {
        // At 60 he is weaker than the seller's own players of 70. The id is returned because the
        // squad may move its players when it grows or when he is transferred.
        Player p = squadPlayer(2, 60, 150);
        p.age = (uint8_t)age;
        g_world.teams[team < 0 ? seller : team].squad.push_back(p);
        return p.id;
    }

    // Returns null for an unknown id. The pointer leads into a squad, so it is good until a player
    // is added or moved; tests that sign the player copy him first.
    const Player* find(int id) {
        int at = -1;
        const int t = g_world.findPlayer(id, &at);
        return t < 0 ? nullptr : &g_world.teams[t].squad[at];
    }

    // at throws if the file does not exist, so a file that failed to open ends the test instead of
    // reading past the list.
    DirectorNegotiation& file(size_t i = 0) { return state().negotiations.at(i); }

    // A fee the selling club always takes: twice the player's value.
    int dear(const DirectorNegotiation& f) {
        // The check on the limit matters: a fee above maxFee would be refused as a broken limit
        // and the selling club's answer would not be tested.
        const int fee = find(f.playerId)->value() * 2;
        EXPECT_LE(fee, state().limits.maxFee);
        return fee;
    }

    // The periodic step on that date.
    void tickAt(double date) {
        // The date is set first because the tick reads it. Tests that go back to date 0 after a
        // later tick also reset lastTick.
        g_career.season.date = date;
        g_career.directorTick();
    }

    bool newsHas(const std::string& text) {
        // The whole line must match, with the prefix that the director's news carries. A message
        // can therefore be checked with the same text the file holds.
        const std::string line = "[Directeur sportif] " + text;
        return std::find(g_career.season.news.begin(), g_career.season.news.end(), line) != g_career.season.news.end();
    }

    int newsCount(const std::string& start) {
        return (int)std::count_if(g_career.season.news.begin(), g_career.season.news.end(), [&](const std::string& s) {
            return s.rfind("[Directeur sportif] " + start, 0) == 0;
        });
    }

    // Opens a file on a new target and checks it opened.
    int openFile(bool loan = false) {
        // The new file is appended, so file() with its default index finds it only if the list was
        // empty before.
        const int id = target();
        std::string err;
        EXPECT_TRUE(directorStart(g_career, id, loan, err)) << err;
        return id;
    }
};

}  // namespace

TEST(DirectorSums, OffersRisesAndSaleThresholdsAreExact) {
    DirectorProfile p;
    p.skills[1] = 60;
    p.skills[10] = 40;
    p.skills[3] = 40;
    EXPECT_EQ(directorNegotiationPower(p), 50);
    p.skills[1] = 61;
    EXPECT_EQ(directorNegotiationPower(p), 50);   // (122 + 80) / 4, truncated

    struct Case {
        const char* what;
        int got, expected;
    };
    // The fee rows fit a factor from 1.12 at power 0 down to 0.92 at power 100: at 50, 997 x 1.02
    // = 1016.94 gives 1017. The agency rows fit 1.10 less 0.002 per point: 88 x 0.94 = 82.72 gives
    // 83, and a relation far beyond the scale stops at 0 instead of going negative. A rise adds at
    // least 1, so a refused 0 can still grow, and the largest int stays as it is instead of
    // overflowing.
    const Case cases[] = {
        {"fee of a value of 997 at power 50", directorOfferFee(997, 50), 1017},
        {"fee at power 100", directorOfferFee(1000, 100), 920},
        {"fee of the largest value at power 0", directorOfferFee(250000, 0), 280000},
        {"wage of a demand of 77", directorOfferWage(77, 50), 88},
        {"wage at power 100", directorOfferWage(100, 100), 98},
        {"an agency of relation 80", directorAgencyWage(88, 80), 83},
        {"an agency of relation 0", directorAgencyWage(100, 0), 110},
        {"an agency beyond its scale", directorAgencyWage(100, 600), 0},
        {"a rise of 100", directorRise(100), 110},   // 100 x 1.1 in floating point rounds up to 111
        {"a rise of 5", directorRise(5), 6},
        {"a rise of 0", directorRise(0), 1},
        {"a rise of a wage of 50", directorRise(50), 55},
        {"a rise at the top", directorRise(2147483647), 2147483647},
        {"sale threshold at skill 50", directorSaleThreshold(1000, 50), 900},
        {"sale threshold at skill 40", directorSaleThreshold(1000, 40), 880},
        {"sale threshold rounds down", directorSaleThreshold(999, 40), 879},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(DirectorFiles, OpeningAFileRefusesInOrder) {
    const int id = target();
    const int own = team().squad[3].id;
    struct Case {
        const char* what;
        // Called after the common reset, so each row starts from a state in which the file would
        // open and then breaks what it needs.
        std::function<void()> setUp;
        int playerId;
        bool loan;
        const char* err;
    };
    // Two rows break two conditions at once to fix the order of the checks. Without a director,
    // the club's own player is not even looked at, and an open file is reported before the missing
    // delegation.
    const Case cases[] = {
        {"no director and a player of the club",
         [&] { g_career.manager.staff.clear(); }, own, false, "Directeur sportif indisponible."},
        {"an unknown player", [] {}, 999999, false, "Cible introuvable ou déjà au club."},
        {"a player of the club", [] {}, own, false, "Cible introuvable ou déjà au club."},
        {"an open file and nothing delegated",
         [&] {
             DirectorNegotiation f;
             f.playerId = id;
             // Phase 6 is a paused file and still counts as open. Phase 5, used further down, is a
             // closed one.
             f.phase = 6;
             state().negotiations = {f};
             delegate(0);
         },
         id, false, "Dossier déjà ouvert."},
        {"contacts at Conseil", [&] { state().delegation[11] = 1; }, id, false,
         "Confiez au moins les offres, indemnités, contrats et contacts au DS (Négociation ou Complète)."},
        {"a loan with loans at Conseil", [&] { state().delegation[8] = 1; }, id, true,
         "Les prêts entrants sont encore manuels."},
    };
    // Copied before the loop because the first row empties the staff, and the other rows need the
    // director back.
    const std::vector<StaffMember> staff = g_career.manager.staff;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.manager.staff = staff;
        state().negotiations.clear();
        delegate(NEGOTIATION);
        state().delegation[8] = NEGOTIATION;
        c.setUp();
        // A known wrong text shows that the refusal really writes its reason.
        std::string err = "stale";
        EXPECT_FALSE(directorStart(g_career, c.playerId, c.loan, err));
        EXPECT_EQ(err, c.err);
        EXPECT_TRUE(state().negotiations.size() <= 1);
    }

    // A closed file does not stop a new one, which opens in phase 0.
    state().negotiations.clear();
    state().delegation[8] = NEGOTIATION;
    DirectorNegotiation closed;
    closed.playerId = id;
    closed.phase = 5;
    state().negotiations = {closed};
    // A date other than 0 makes the two dates of the new file visible: both must be taken from the
    // season and not left at their default.
    g_career.season.date = 1.5;
    std::string err;
    ASSERT_TRUE(directorStart(g_career, id, true, err));
    EXPECT_EQ(err, "Cible choisie par l'entraîneur ; négociation programmée.");
    EXPECT_TRUE(newsHas(err));
    ASSERT_EQ(state().negotiations.size(), 2u);
    // The closed file stays in place at index 0 and the new one follows it.
    const DirectorNegotiation& f = file(1);
    EXPECT_EQ(f.club, seller);
    EXPECT_EQ(f.phase, 0);
    EXPECT_EQ(f.attempts, 0);
    EXPECT_EQ(f.loan, 1);
    // A loan carries no fee; the club pays a share of the wage instead, 50 percent here.
    EXPECT_EQ(f.fee, 0);
    EXPECT_EQ(f.loanWageShare, 50);
    EXPECT_EQ(f.nextStep, 1.5);
    EXPECT_EQ(f.opened, 1.5);
    // A file opened by the coach is marked as his. Under "Négociation" it will wait for his
    // validation before any signature.
    EXPECT_EQ(f.coachFile, 1);
    EXPECT_EQ(f.approved, 0);
    EXPECT_STREQ(f.message, err.c_str());
}

TEST_F(DirectorFiles, TheOfferFollowsTheSkillsTheClubAndTheAgency) {
    const int pool = guard.addTeam("FRA");
    g_world.teams[pool].freeAgentPool = true;
    const int reserve = guard.addTeam("FRA");
    // The parent link makes this the user's own reserve, so a player moving up from it costs no
    // fee, just as a free agent does.
    g_world.teams[reserve].parent = club;
    struct Case {
        const char* what;
        int age, team;
        bool loan, amateur, agency;
        bool paid;            // a fee is due
        int years;
    };
    // The ages sit close to the limits of the contract length: 23 still gets four years, 25 and 30
    // get three, and 31 gets two.
    const Case cases[] = {
        {"a player of 23", 23, -1, false, false, false, true, 4},
        {"a player of 30", 30, -1, false, false, false, true, 3},
        {"a player of 31", 31, -1, false, false, false, true, 2},
        {"a loan", 25, -1, true, false, false, false, 3},
        {"a free agent", 25, pool, false, false, false, false, 3},
        {"a player of the club's reserve", 25, reserve, false, false, false, false, 3},
        {"an amateur club", 25, -1, false, true, false, true, 3},
        {"an agency of relation 80", 25, -1, false, false, true, true, 3},
    };
    // Needed by the loan row, which would otherwise be refused before an offer is made.
    state().delegation[8] = NEGOTIATION;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state().negotiations.clear();
        // Status and sporting career are set afresh in every row, so the amateur and agency rows
        // do not affect the rows after them.
        team().status = c.amateur ? 2 : 0;
        g_career.sporting = SportingCareer{};
        const int id = target(c.age, c.team < 0 ? seller : c.team);
        if (c.agency) {
            g_career.sporting.active = g_career.sporting.attached = 1;
            // The agency is found by its number, not by its place in the list.
            for (int n : {id % 24, 3, 5}) {
                SportingAgent a;
                a.agentId = n == id % 24 ? n : (id % 24 + n) % 24;
                a.relation = n == id % 24 ? 80 : 0;
                g_career.sporting.agents.insert(g_career.sporting.agents.begin(), a);
            }
        }
        std::string err;
        ASSERT_TRUE(directorStart(g_career, id, c.loan, err)) << err;
        const Player& p = *find(id);
        // In the sporting-director career the director is the user, with his own skills.
        const int power = directorNegotiationPower(state().profile);
        // The agency row runs in the sporting career, where the power comes out as 0, so its sums
        // are computed with that power and not with 50.
        EXPECT_EQ(power, c.agency ? 0 : 50);
        const int demandWage = directorOfferWage(wageDemand(p, club), power);
        EXPECT_EQ(file().fee, c.paid ? directorOfferFee(p.value(), power) : 0);
        // The order of the choices matters: an amateur club pays no wage at all, and the agency's
        // factor is applied to the wage already adjusted for the power, not to the raw demand.
        EXPECT_EQ(file().wage, c.amateur ? 0 : c.agency ? directorAgencyWage(demandWage, 80) : demandWage);
        EXPECT_EQ(file().years, c.years);
        if (c.agency) {
            EXPECT_LT(file().wage, demandWage);
        }
    }
}

TEST_F(DirectorFiles, AnAgencyIsFoundForANegativeId) {
    Player p = squadPlayer(2, 60, 150);
    // In C++ the remainder of -5 by 24 is -5, so it has to be brought back into range: 24 - 5 =
    // 19.
    p.id = -5;   // agency 19
    g_world.teams[seller].squad.push_back(p);
    g_career.sporting.active = g_career.sporting.attached = 1;
    SportingAgent wrong, right;
    // Agency 5 is what dropping the sign would find. Its relation of 100 would give another wage
    // than the expected relation of 50.
    wrong.agentId = 5;
    wrong.relation = 100;
    right.agentId = 19;
    right.relation = 50;
    g_career.sporting.agents = {wrong, right};
    std::string err;
    ASSERT_TRUE(directorStart(g_career, -5, false, err)) << err;
    const int offered = directorOfferWage(wageDemand(p, club), directorNegotiationPower(state().profile));
    EXPECT_EQ(file().wage, directorAgencyWage(offered, 50));
}

TEST_F(DirectorFiles, ACoachsFileWaitsForValidationAndASoftRefusalAsksAgain) {
    state().profile.skills[1] = 100;   // no random break
    const int id = openFile();
    file().fee = 0;                    // the selling club will refuse
    // One tick carries the file from its opening through the offer and the talks, because the date
    // is already past those steps. It stops at phase 3, as the coach must decide.
    tickAt(0.5);
    EXPECT_EQ(file().phase, 3);
    EXPECT_EQ(file().attempts, 1);
    EXPECT_STREQ(file().message, "Proposition négociée : validation humaine nécessaire avant signature.");
    EXPECT_TRUE(newsHas(file().message));

    // The step leaves a file waiting for the coach alone.
    tickAt(2.0);
    EXPECT_EQ(file().phase, 3);
    EXPECT_EQ(file().attempts, 1);

    std::string err;
    // There is just one file, so index 5 is out of range and must be refused without changing it.
    EXPECT_FALSE(directorApprove(g_career, 5, err));
    EXPECT_EQ(err, "Dossier invalide.");
    // Approving tries the signature at once. The club refuses the fee, so the file goes back to
    // the talks, the approval is withdrawn, and the next turn is set 0.2 after the current date of
    // 2.0.
    EXPECT_FALSE(directorApprove(g_career, 0, err));
    EXPECT_EQ(file().phase, 2);
    EXPECT_EQ(file().approved, 0);
    EXPECT_EQ(file().fee, 1);          // the refused fee of 0 raised to 1
    EXPECT_DOUBLE_EQ(file().nextStep, 2.2);
    EXPECT_EQ(err.rfind("Vendeur refuse l'offre", 0), 0u) << err;
    EXPECT_STREQ(file().message, err.c_str());
    EXPECT_TRUE(newsHas(err));
    // The file is in phase 2 now, and approval is accepted in phase 3 alone. A second click cannot
    // skip the new round of talks.
    EXPECT_FALSE(directorApprove(g_career, 0, err));
    EXPECT_EQ(err, "Le dossier n'est pas prêt pour validation.");

    // Not due before 2.2; then the phase-2 turn asks again.
    tickAt(2.1);
    EXPECT_EQ(file().phase, 2);
    tickAt(2.2);
    EXPECT_EQ(file().phase, 3);
    EXPECT_EQ(file().attempts, 2);

    // A fee above the asking price signs him; the envelope takes what the club paid.
    const Player p = *find(id);
    file().fee = p.value() * 2;
    ASSERT_LE(file().fee, state().limits.maxFee);
    const int64_t cash = g_career.manager.cash;
    const int64_t used = state().limits.envelopeUsed;
    ASSERT_TRUE(directorApprove(g_career, 0, err)) << err;
    EXPECT_EQ(file().phase, 4);
    EXPECT_EQ(file().approved, 1);
    EXPECT_EQ(g_world.findPlayer(id, nullptr), club);
    // The club pays the fee and a tenth of the wages over the whole contract: 100 a year for three
    // years adds 30. The cast comes first so that the product is made in 64 bits.
    EXPECT_EQ(cash - g_career.manager.cash, file().fee + (int64_t)file().wage * file().years / 10);
    EXPECT_EQ(state().limits.envelopeUsed - used, cash - g_career.manager.cash);
    EXPECT_TRUE(newsHas(err));
}

// A refusal by the selling club or the player is soft: the file returns to phase 2 with the
// refused sum raised. A broken rule or limit is hard and closes it in phase 5 with the sums
// unchanged.
TEST_F(DirectorFiles, ExecuteFailsHardOrSoftly) {
    struct Case {
        const char* what;
        std::function<void(DirectorNegotiation&)> setUp;
        bool ok;
        int phase;            // after
        // The fee refused at 100 must come back as 110 and the wage refused at 50 as 55, both by
        // directorRise. Just the refused sum is raised: the other column is -1.
        int fee, wage;        // after; -1 as before
        const char* err;      // the message's start
    };
    const Case cases[] = {
        {"the selling club refuses 100", [](DirectorNegotiation& f) { f.fee = 100; }, false, 2, 110, -1,
         "Vendeur refuse l'offre"},
        {"the player refuses 50 a year",
         [&](DirectorNegotiation& f) {
             // The fee has to satisfy the seller first, or the refusal would come from the club
             // and the player's answer would not be reached.
             f.fee = dear(f);
             f.wage = 50;
         },
         false, 2, -1, 55, "Joueur "},
        {"the window is closed",
         [&](DirectorNegotiation& f) {
             f.fee = dear(f);
             g_career.season.date = 10;
         },
         false, 5, -1, -1, "Le mercato est fermé."},
        {"he moved club",
         [&](DirectorNegotiation& f) {
             // The file names the user's club while the player is still at the seller. The
             // mismatch stands for a move since the file was opened.
             f.club = club;
         },
         false, 5, -1, -1, "La cible a changé de club : ouvrez un nouveau dossier."},
        {"he is too old now", [&](DirectorNegotiation&) { state().limits.maxAge = 24; }, false, 5, -1, -1,
         "La cible ne respecte plus les limites d'âge."},
        {"the fee is above the limit", [&](DirectorNegotiation& f) { f.fee = 5001; }, false, 5, 5001, -1,
         "Limite individuelle dépassée."},
        {"the wage is above the limit", [&](DirectorNegotiation& f) { f.wage = 1001; }, false, 5, -1, 1001,
         "Limite individuelle dépassée."},
        {"the envelope is short", [&](DirectorNegotiation&) { state().limits.envelopeUsed = 6990; }, false, 5, -1,
         -1, "Enveloppe sportive ou budget disponible dépassé."},
        {"he signs",
         [&](DirectorNegotiation& f) { f.fee = dear(f); }, true, 4, -1, -1, "Joueur "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.season.date = 0;
        state().limits.maxAge = 34;
        state().limits.envelopeUsed = 0;
        state().negotiations.clear();
        const int id = openFile();
        // A copy is passed to execute, so the file in the state keeps its phase and the row reads
        // the result from the copy alone.
        DirectorNegotiation f = file();
        f.phase = 2;
        c.setUp(f);
        // Taken after the row's own changes, because -1 in the table means unchanged by execute
        // and not unchanged since the file opened.
        const int fee = f.fee, wage = f.wage;
        std::string err;
        EXPECT_EQ(execute(g_career, f, err), c.ok);
        EXPECT_EQ(f.phase, c.phase);
        EXPECT_EQ(f.fee, c.fee < 0 ? fee : c.fee);
        EXPECT_EQ(f.wage, c.wage < 0 ? wage : c.wage);
        EXPECT_EQ(err.rfind(c.err, 0), 0u) << err;
        // The player must be in the user's squad after the signature and in no failed row, so a
        // refusal leaves no half-made transfer.
        EXPECT_EQ(g_world.findPlayer(id, nullptr) == club, c.ok);
    }
    // A player found nowhere, or already at the club, leaves the phase as it was.
    DirectorNegotiation gone;
    gone.playerId = 999999;
    gone.phase = 2;
    std::string err;
    EXPECT_FALSE(execute(g_career, gone, err));
    EXPECT_EQ(err, "Cible indisponible.");
    // Unlike the hard refusals above, this one does not close the file.
    EXPECT_EQ(gone.phase, 2);
}

TEST_F(DirectorFiles, SignaturesFillTheEnvelopeAndLoansKeepTheirOption) {
    struct Case {
        const char* what;
        int maxFee;
        bool valueBelow;      // the option is his value
    };
    // The option price is the smaller of the player's value and the maximum fee, so the two rows
    // put the limit on either side of the value. A maximum of 1 still lets the loan through, as
    // its fee is 0.
    for (const Case& c : {Case{"value under the maximum fee", 5000, true}, Case{"maximum fee under the value", 1, false}}) {
        SCOPED_TRACE(c.what);
        state().negotiations.clear();
        // Terms and loans of the first row are cleared, because each row expects to find exactly
        // one of both.
        state().loanTerms.clear();
        g_career.loans.clear();
        state().delegation[8] = NEGOTIATION;
        state().limits.maxFee = c.maxFee;
        const int id = openFile(true);
        // Copied while he is still at the seller: the option is checked against this value, and
        // the loan moves him.
        const Player p = *find(id);
        DirectorNegotiation f = file();
        f.phase = 2;
        const int64_t used = state().limits.envelopeUsed;
        std::string err;
        ASSERT_TRUE(execute(g_career, f, err)) << err;
        EXPECT_EQ(f.phase, 4);
        EXPECT_EQ(err.rfind("Mercato : " + p.name + " est prêté par Vendeur", 0), 0u) << err;
        EXPECT_EQ(state().limits.envelopeUsed, used);   // a loan costs no fee
        ASSERT_EQ(state().loanTerms.size(), 1u);
        const DirectorLoanTerms& t = state().loanTerms[0];
        EXPECT_EQ(t.playerId, id);
        EXPECT_EQ(t.lender, seller);
        EXPECT_EQ(t.borrower, club);
        EXPECT_EQ(t.season, 2026);
        EXPECT_EQ(t.optionPrice, c.valueBelow ? p.value() : 1);
        EXPECT_EQ(t.wageShare, 50);
        ASSERT_EQ(g_career.loans.size(), 1u);
        EXPECT_EQ(g_career.loans[0].borrowerClub, club);
    }
}

TEST_F(DirectorFiles, TheSixthContractTurnGivesUpAndABreakIsDrawn) {
    // Under full delegation a file of the coach no longer stops for validation, so the turns can
    // follow each other up to the end of the talks.
    delegate(FULL_DELEGATION);
    struct Case {
        const char* what;
        int skill;
        const char* end;
        int attempts;
        int draws;            // taken from the stream
    };
    // The sixth turn gives up before it draws, hence six attempts but five draws. With skill 0 the
    // draws 783, 336 and 444 pass, and 153 is under 200, so the talks break on the fourth turn.
    const Case cases[] = {
        {"skill 100 never breaks", 100, "Négociation sans accord : le DS abandonne.", 6, 5},
        {"skill 0 breaks at a draw under 200", 0, "Discussions interrompues : aucun engagement financier.", 4, 4},
    };
    // The stream from 0x0D1AEC70 draws 783, 336, 444 and 153 (mod 1000).
    Rng check(0x0D1AEC70);
    for (int r : {783, 336, 444, 153}) EXPECT_EQ((int)(check.next() % 1000), r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state().negotiations.clear();
        g_career.season.news.clear();
        // The season goes back to date 0 for the second row. A last tick far in the past keeps the
        // step from being held back by the dates of the first row.
        state().lastTick = -100;
        state().profile.skills[1] = (uint8_t)c.skill;
        state().rngState = 0x0D1AEC70;
        g_career.season.date = 0;
        openFile();
        file().fee = 0;   // every signature refused by the selling club, softly
        // Three ticks are enough for six turns because a tick also works off turns that have
        // fallen due since the last one.
        tickAt(0.1);
        tickAt(3.9);
        tickAt(4.1);
        EXPECT_EQ(file().phase, 5);
        EXPECT_EQ(file().attempts, c.attempts);
        EXPECT_STREQ(file().message, c.end);
        EXPECT_TRUE(newsHas(c.end));
        // The last turn ends the talks without trying a signature, so there is one rise fewer than
        // attempts. From 0 each rise adds 1 at these small sums: 0, 1, 2, 3, 4, 5.
        EXPECT_EQ(file().fee, c.attempts - 1);   // one rise of the fee per soft refusal
        // Replays the expected number of draws and compares the whole generator state, so one draw
        // too many or too few is noticed even if the outcome is the same.
        Rng expected(0x0D1AEC70);
        for (int i = 0; i < c.draws; ++i) expected.next();
        EXPECT_EQ(state().rngState, expected.state);
    }
}

TEST_F(DirectorFiles, TheWindowAndTheDelegationGovernTheTurns) {
    // With skill 100 the talks cannot break at random, so the phases below depend on the window
    // and the delegation alone.
    state().profile.skills[1] = 100;
    // A due file outside the window, without the joker, is abandoned.
    openFile();
    tickAt(8.5);
    EXPECT_EQ(file().phase, 5);
    EXPECT_STREQ(file().message, "Mercato fermé : dossier abandonné.");
    EXPECT_TRUE(newsHas(file().message));

    // Contacts lowered to "Conseil" pause the coach's file without news;
    // raised again it starts over from "Préparation".
    state().negotiations.clear();
    state().lastTick = -100;
    g_career.season.date = 0;
    openFile();
    tickAt(0.2);
    ASSERT_EQ(file().phase, 2);
    // Counted before the pause so that a news line added by it would show.
    const size_t news = g_career.season.news.size();
    state().delegation[11] = 1;
    tickAt(0.3);
    EXPECT_EQ(file().phase, 6);
    EXPECT_STREQ(file().message, "Responsabilité reprise par l'entraîneur : aucune signature automatique.");
    EXPECT_EQ(g_career.season.news.size(), news);
    // A second tick checks that the paused file stays paused and is not closed while the
    // delegation is still too low.
    tickAt(0.4);
    EXPECT_EQ(file().phase, 6);
    state().delegation[11] = NEGOTIATION;
    tickAt(0.5);
    EXPECT_EQ(file().phase, 1);
    // The earlier offer is not resumed: the file goes through its preparation again, and the next
    // turn is due 0.12 after the tick that restarted it.
    EXPECT_DOUBLE_EQ(file().nextStep, 0.5 + 0.12);
    EXPECT_STREQ(file().message, "Première offre préparée dans les limites du club.");

    // A loan file also needs the loans in at "Négociation".
    state().negotiations.clear();
    state().delegation[8] = NEGOTIATION;
    openFile(true);
    // The file was opened with loans delegated, and the level falls afterwards. The other four
    // domains are still at "Négociation", so the pause comes from domain 8 alone.
    state().delegation[8] = 1;
    tickAt(0.6);
    EXPECT_EQ(file().phase, 6);
}

TEST_F(DirectorFiles, RenewalsAndLoanOptions) {
    Player& own = team().squad[2];
    own.contractYears = 1;
    own.age = 26;
    // The id is kept because the push_back below can move the squad, after which the reference
    // must not be used. Later checks go through the index 2 again.
    const int ownId = own.id;
    const int borrowed = target();
    std::string err;
    g_career.loans.push_back(Loan{borrowed, seller, club, 2026, 50, 0});
    int at = -1;
    ASSERT_EQ(g_world.findPlayer(borrowed, &at), seller);
    // The borrowed player moves to the user's squad, as a loan does.
    team().squad.push_back(g_world.teams[seller].squad[at]);
    g_world.teams[seller].squad.erase(g_world.teams[seller].squad.begin() + at);

    // Being in the squad is not enough for a renewal: the loan is checked too, because the
    // contract is the lender's.
    EXPECT_FALSE(directorRenew(g_career, borrowed, err));
    EXPECT_EQ(err, "Le contrat du joueur prêté appartient au club prêteur.");
    EXPECT_FALSE(directorRenew(g_career, 999999, err));
    EXPECT_EQ(err, "Joueur absent du club.");
    const int64_t cash = g_career.manager.cash;
    ASSERT_TRUE(directorRenew(g_career, ownId, err)) << err;
    EXPECT_EQ(contractYears(team().squad[2]), 2);
    EXPECT_GT(cash, g_career.manager.cash);
    // The envelope was empty before, so it must now equal everything the renewal took from the
    // cash.
    EXPECT_EQ(state().limits.envelopeUsed, cash - g_career.manager.cash);

    struct Case {
        const char* what;
        std::vector<DirectorLoanTerms> terms;
        int playerId;
        bool ok;
        const char* err;
    };
    DirectorLoanTerms terms;
    terms.playerId = borrowed;
    terms.lender = seller;
    terms.borrower = club;
    terms.season = 2026;
    terms.optionPrice = 300;
    terms.wageShare = 50;
    // Each copy of the valid terms is changed in one field, so a refusal can be traced to that
    // field.
    DirectorLoanTerms none = terms, dear = terms, elsewhere = terms, absent = terms;
    none.optionPrice = 0;
    dear.optionPrice = 5001;
    elsewhere.borrower = seller;
    absent.playerId = 999999;
    // The last row puts the terms of another borrower first, for the same player. The search has
    // to match the borrower as well as the player, and it must remove the second entry, not the
    // first.
    const Case cases[] = {
        {"no terms", {}, borrowed, false, "Pas d'option d'achat négociée."},
        {"terms of another borrower", {elsewhere}, borrowed, false, "Pas d'option d'achat négociée."},
        {"an option of 0", {none}, borrowed, false, "Pas d'option d'achat négociée."},
        {"a player gone", {absent}, 999999, false, "Joueur absent."},
        {"an option above the maximum fee", {dear}, borrowed, false, "Option supérieure à l'indemnité maximum."},
        {"the option bought", {elsewhere, terms}, borrowed, true, "Option d'achat levée pour "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state().loanTerms = c.terms;
        const int64_t before = g_career.manager.cash, used = state().limits.envelopeUsed;
        err = "stale";
        EXPECT_EQ(directorExercise(g_career, c.playerId, err), c.ok);
        EXPECT_EQ(err.rfind(c.err, 0), 0u) << err;
        if (!c.ok) {
            // A refused option keeps its terms, so it can still be bought later.
            EXPECT_EQ(state().loanTerms.size(), c.terms.size());
            continue;
        }
        EXPECT_EQ(before - g_career.manager.cash, 300);
        EXPECT_EQ(state().limits.envelopeUsed - used, 300);
        ASSERT_EQ(state().loanTerms.size(), 1u);   // only the bought entry goes
        EXPECT_EQ(state().loanTerms[0].borrower, seller);
        // Buying the option also ends the loan. The player stays in the squad, now as the club's
        // own, and is not sent back to the lender.
        EXPECT_TRUE(g_career.loans.empty());
        EXPECT_EQ(g_world.findPlayer(borrowed, nullptr), club);
    }
}
