// The transfer market's squad tabs and the received offers on a hand-made
// club career, through the shell's frame: releases and their answers, the
// sale question, shirt numbers, the transfer log, the loans tab's lines; the
// offers' buttons with the window closed, departed players and the selection
// after an answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "club/money.h"
#include "club/squad_moves.h"
#include "tests/app/market_fixture.h"

namespace {

// The helpers work on the global world and career, so a test sets globals, draws a frame, clicks
// fixed screen points and then reads the same globals back. The managed club is clubs[0]; squad()
// returns its live vector, and any change a click makes shows there at once.
class MarketTabs : public MarketCareerTest {
protected:
    std::vector<Player>& squad() { return g_world.teams[clubs[0]].squad; }
    // Grows the squad with fillers or trims it from the end, so the first players keep their
    // indexes. From 11 players the first filler gets id 5011 and shirt 51. Both derive from the
    // current size, which is why the size is read again on each pass.
    void squadOf(int size) {
        while ((int)squad().size() < size) {
            Player p = ratedPlayer(5000 + (int)squad().size(), 2, 50);
            p.name = "Renfort " + std::to_string(squad().size());
            p.number = (uint8_t)(40 + squad().size());
            squad().push_back(p);
        }
        squad().resize(size);
    }
    // The tab and screen must be set before the frame is drawn, since clicks land on what the
    // shell currently shows. The selected row is not touched here; tests that need one set it
    // afterwards.
    void onTab(int tab) {
        g_mkTab = tab;
        g_screen = SCR_MARKET;
        frame();
    }
    void releaseSelected() { clickAt(534, 335); }
};

TEST_F(MarketTabs, ReleaseAsksAboveSixteenPlayers) {
    // With 16 players the refusal comes at once, without a question. A borrowed player in a squad
    // of 17 still raises the question, and the refusal follows only after "Oui".
    struct Case {
        int size;
        bool borrowed;
        bool asked;
        const char* toast;   // after "Oui" when asked
    } cases[] = {
        {16, false, false, "Effectif trop réduit (16 joueurs minimum)"},
        {17, false, true, "Joueur libéré"},
        {17, true, true, "Joueur prêté : il appartient au Club 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        squadOf(c.size);
        // Loans outlive a case, so they are emptied before the borrowed case adds its own. In a
        // Loan the lending club comes before the borrowing one: here clubs[1] owns the player and
        // clubs[0] has him.
        g_career.loans.clear();
        if (c.borrowed) g_career.loans.push_back(Loan{squad()[0].id, clubs[1], clubs[0], 2030, 50, 0});
        g_toast.clear();
        onTab(1);
        g_mkLW.sel = 0;
        // Taken before the click, because after a release another player stands at index 0. The
        // comparison at the end of the loop relies on that shift.
        const int id = squad()[0].id;
        releaseSelected();
        EXPECT_EQ(g_confirm.active, c.asked);
        if (c.asked) answerFirst();
        EXPECT_EQ(g_toast, c.toast);
        const bool gone = c.asked && !c.borrowed;
        EXPECT_EQ(squad()[0].id != id, gone);
    }
}

TEST_F(MarketTabs, SaleQuestion) {
    const std::string level = shortLevel(clubs[1]);
    // A price of 0 is worded as a free transfer, not as an amount of zero.
    EXPECT_EQ(saleQuestion(clubs[1], 0, "Jean Test"),
              "Club 1 (" + level + ") propose un transfert libre pour Jean Test. Accepter ?");
    EXPECT_EQ(saleQuestion(clubs[1], 1500, "Jean Test"),
              "Club 1 (" + level + ") propose " + money(1500) + " pour Jean Test. Accepter ?");
}

TEST_F(MarketTabs, ShirtNumbers) {
    auto numbered = [](std::vector<int> numbers) {
        std::vector<Player> s;
        for (int n : numbers) {
            Player p;
            p.number = (uint8_t)n;
            s.push_back(p);
        }
        return s;
    };
    // Holds 98 numbers, 1 to 99 without 5; the 5 added last sits at index 98, the index the last
    // case uses. Stepping up from there finds every other number worn, goes all the way round and
    // must end on 5 again.
    std::vector<int> allButFive;
    for (int n = 1; n <= 99; ++n)
        if (n != 5) allButFive.push_back(n);
    allButFive.push_back(5);   // the player's own, last
    struct Case {
        const char* what;
        std::vector<int> numbers;
        int index, dir, expected;
    } cases[] = {
        {"1 down wraps to 99", {1, 2, 3}, 0, -1, 99},
        {"99 up wraps to 1", {99, 2, 3}, 0, 1, 1},
        {"taken numbers are skipped", {7, 6, 5, 8}, 0, -1, 4},
        {"up past taken ones", {7, 8, 9}, 0, 1, 10},
        {"every other number taken", allButFive, 98, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(steppedNumber(numbered(c.numbers), c.index, c.dir), c.expected);
    }
    // The result lists squad indexes, not shirt numbers: the 1 is at index 3, the 3s at 1 and 4,
    // the 9s at 0 and 2.
    EXPECT_EQ(byNumber(numbered({9, 3, 9, 1, 3})), (std::vector<int>{3, 1, 4, 0, 2})) << "equal numbers in squad order";

    // On the tab: the selected player steps and his row follows him.
    for (int k = 0; k < (int)squad().size(); ++k) squad()[k].number = (uint8_t)(k + 1);
    onTab(3);
    // Rows are sorted by number, and with shirts 1 to 11 in squad order row 2 is also squad index
    // 2.
    g_mkLW.sel = 2;   // number 3
    tap(KEY_RIGHT);
    EXPECT_EQ(squad()[2].number, 12) << "1 to 11 worn";
    // With number 12 he sorts last, so his row moves from 2 to 10. The selection has to follow
    // him, or the next key would change another player's shirt.
    EXPECT_EQ(byNumber(squad())[g_mkLW.sel], 2);
    // Going down from 12, numbers 11 to 4 are worn, and 3 is free because he gave it up.
    tap(KEY_LEFT);
    EXPECT_EQ(squad()[2].number, 3);
}

TEST_F(MarketTabs, SellRowsAndTheLog) {
    squad()[0].contractKind = 2;   // amateur: no wage, never a warning
    squad()[0].contractYears = 1;
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    onTab(1);
    EXPECT_TRUE(drawn_texts::drawn("amateur, 1 an"));
    EXPECT_TRUE(drawn_texts::drawn("-"));

    std::vector<TransferRec>& log = g_career.manager.transfers;
    // Records are appended oldest first, from "A" in 2000 to "W" in 2022, while the tab shows the
    // newest first. The last one gets club indexes outside the teams, -1 and 9999, to cover both
    // ends.
    for (int i = 0; i < 23; ++i) {
        TransferRec r;
        r.year = 2000 + i;
        std::snprintf(r.name, sizeof r.name, "Joueur du registre %c", 'A' + i);
        r.fromClub = i == 22 ? -1 : clubs[1];
        r.toClub = i == 22 ? 9999 : clubs[2];
        log.push_back(r);
    }
    drawn_texts::again();
    onTab(2);
    EXPECT_TRUE(drawn_texts::drawn("Joueur du registre W")) << "the newest";
    EXPECT_FALSE(drawn_texts::drawn("Joueur du registre A")) << "the oldest is the 23rd row, not shown";
    EXPECT_TRUE(drawn_texts::drawn("? -> ?")) << "clubs that are no team";
    EXPECT_EQ(transferRoute(clubs[1], clubs[2]), "Club 1 -> Club 2") << "full names on both sides";
    EXPECT_EQ(transferRoute(-1, 9999), "? -> ?");
    EXPECT_TRUE(drawn_texts::drawn("libre"));
    EXPECT_FALSE(drawn_texts::drawn("prêt"));

    log.clear();
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::drawn("Aucun transfert pour l'instant"));
}

TEST_F(MarketTabs, ALoanIsToldAndLoggedAsALoan) {
    squadOf(20);
    rebuildLevelCache(g_career);   // the clubs of the league take loans of its level
    onTab(1);
    g_mkLW.sel = 5;
    const std::string name = squad()[5].name;
    clickAt(400, 335);   // "Prêter"
    // An assertion that stops the test, since back() on an empty loan list would be undefined. The
    // toast is printed to tell why a loan was refused.
    ASSERT_EQ(g_career.loans.size(), 1u) << g_toast;
    const int to = g_career.loans.back().borrowerClub;
    EXPECT_EQ(g_toast, "Joueur prêté à " + g_world.teams[to].name);
    const TransferRec& rec = g_career.manager.transfers.back();
    // The fee field doubles as the loan mark: LOAN_FEE is no amount, and transferAmount turns it
    // into "prêt".
    EXPECT_EQ(rec.fee, LOAN_FEE);
    EXPECT_EQ(rec.toClub, to);

    // In the log: "prêt", while a loan logged before the mark (fee 0) reads
    // "libre" as it always did, and a fee its amount.
    EXPECT_EQ(transferAmount(LOAN_FEE), "prêt");
    EXPECT_EQ(transferAmount(0), "libre");
    EXPECT_EQ(transferAmount(1500), money(1500));
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    onTab(2);
    EXPECT_TRUE(drawn_texts::drawn("prêt"));
    EXPECT_FALSE(drawn_texts::drawn("libre"));
}

TEST_F(MarketTabs, LoanLines) {
    // The modulo reuses the squad's eleven players for thirty outgoing loans. The incoming loan is
    // added last so that all.back() picks it for the cases with a single loan.
    for (int k = 0; k < 30; ++k) g_career.loans.push_back(Loan{squad()[k % 11].id, clubs[0], clubs[1], 2030, 50, 0});
    g_career.loans.push_back(Loan{77, clubs[2], clubs[0], 2030, 50, 0});   // a player no longer found
    struct Case {
        const char* what;
        int limit, warnings;
        size_t loans;
        // The y of the first loan line. A quota or warning line above pushes the list down by 12,
        // from 120 to 132.
        int first;
    } cases[] = {
        {"no quota line", 99, 0, 1, 120},
        {"the non-EU line", 3, 0, 1, 132},
        {"a fair-play warning", 99, 1, 1, 132},
        {"more than fit", 99, 0, 31, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.manager.ffpWarnings = (uint8_t)c.warnings;
        std::vector<Loan> all = g_career.loans;
        if (c.loans == 1) g_career.loans = {all.back()};
        MarketFrame f;
        f.club = clubs[0];
        f.limit = c.limit;
        const std::vector<TabLine> lines = loansTabLines(f);
        // Put back before the assertions, because a failing ASSERT leaves the test at once and
        // each case starts from the full list.
        g_career.loans = all;
        size_t at = 0;
        while (at < lines.size() && lines[at].text != "PRÊTS EN COURS (RETOUR EN FIN DE SAISON)") ++at;
        // Covers both a missing heading and a heading with nothing under it, so lines[at + 1] can
        // be read.
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at + 1].y, c.first);
        if (c.loans == 1) {
            EXPECT_EQ(lines[at + 1].text, "Arrivée : ? (prêté par Club 2)");
        } else {
            // Lines are 12 apart, so 324 is the 18th: 120 + 17 * 12. It shows loan index 17, and
            // 17 % 11 gives squad index 6, hence "Joueur 0-6".
            EXPECT_EQ(lines.back().y, 324) << "the first line below 318 is the last";
            EXPECT_EQ(lines.back().text, "Départ : Joueur 0-6 (prêté à Club 1)");
        }
    }
}

TEST_F(MarketTabs, OffersButtonsAndAnswers) {
    std::vector<TransferOffer>& offers = g_career.manager.offers;
    // One ordinary offer, one for an id no squad player has, and one from a buyer index that is no
    // team. Their order matters, as the rows are selected by index below.
    offers = {{squad()[3].id, clubs[1], 400, 1}, {424242, clubs[2], 300, 1}, {squad()[4].id, 9999, 200, 1}};
    g_career.season.date = 10.0;   // October: the window is closed
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    g_screen = SCR_OFFERS;
    frame();
    EXPECT_TRUE(drawn_texts::drawn("(joueur parti)"));
    EXPECT_TRUE(drawn_texts::drawn("?")) << "a buyer that is no team";
    clickAt(87, 246);   // Accepter: disabled
    clickAt(415, 246);  // Négocier: disabled
    EXPECT_EQ(offers.size(), 3u);

    g_offLW.sel = 1;   // the departed player's offer can be answered
    frame();
    clickAt(245, 246);
    EXPECT_EQ(offers.size(), 2u);
    EXPECT_EQ(g_toast, "Le joueur n'est plus au club.");
    // The departed player's offer is gone, so row 1 is now the one from buyer 9999.
    g_offLW.sel = 1;
    frame();
    clickAt(245, 246);   // refused: the list shrinks, the selection stays in range
    // Refusing the last row leaves one offer with row 1 selected; the selection is checked after
    // another frame, when it must be back to 0.
    frame();
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_EQ(g_offLW.sel, 0);
    EXPECT_EQ(g_toast, "Offre refusée.");

    g_career.season.date = 1.0;   // August: accepting is possible
    // Fillers go to the end, so the remaining offer still finds its player at index 3, and the
    // sale leaves 16 players.
    squadOf(17);
    frame();
    clickAt(87, 246);
    EXPECT_TRUE(offers.empty()) << g_toast;
    frame();
    // With no offers left the selection must rest at 0 and not fall to -1.
    EXPECT_EQ(g_offLW.sel, 0);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
}

}  // namespace
