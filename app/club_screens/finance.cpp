// The finance screen (see finance.h).
#include "app/club_screens/finance.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/manager.h"
#include "club/money.h"
#include "platform/input.h"
#include "render/text.h"
#include "world/economy.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

// Shows the club's money and the board's mood, and settles the two kinds of request to the
// president. screenFinance draws the career's current figures from top to bottom, shifting the
// rows down when optional ones appear, and only then handles the buttons. askTopUp and askForTime
// change the manager's state directly and report through the toast and the season's news, so their
// effect on the figures shows on the next frame. Both count against the same number of requests,
// and the screen alone enforces the limit.
static bool userClub() { return g_career.mode == MODE_CLUB && g_world.validTeam(g_career.userTeam); }

// There is one toast text and one timer, so a new message replaces any still showing.
static void toast(const std::string& text) {
    g_toast = text;
    g_toastT = 2.5f;
}

// The odds of a yes grow with confidence: 40% at 55, 0.2 + 0.4 = 60% at 75 and 85% at 100. The
// confidence is read before anything changes it, and the request is counted whatever the answer.
void askTopUp() {
    if (!userClub()) return;
    ManagerState& m = g_career.manager;
    const int confidence = m.presidentConfidence;
    ++m.presidentRequests;
    const bool granted = confidence >= 55 && (float)(confidence - 55) / 100.0f + 0.4f > g_rng.uniform();
    if (granted) {
        // A tenth of the yearly budget, but at least 10: a budget of 5000 gives 500, while one of
        // 40 would give 4 and is raised to 10.
        const int64_t amount = std::max<int64_t>(m.budget / 10, 10);
        m.cash += amount;
        // Needs no floor, since a granted request starts from at least 55 and so ends at 47 or
        // more.
        m.presidentConfidence -= 8;
        toast("Accordé : +" + money(amount) + " (confiance -8 %)");
        g_career.season.news.push_back("Le président accepte une rallonge de " + money(amount) +
                                       " pour renforcer l'équipe.");
    } else {
        // A refusal can come at any confidence, so the loss stops at 0: 3 becomes 0, not -1.
        m.presidentConfidence = std::max(0, confidence - 4);
        toast("Refusé par le président (confiance -4 %)");
        g_career.season.news.push_back("Le président refuse d'augmenter le budget : « Gagnez d'abord des matchs ! »");
    }
}

void askForTime() {
    if (!userClub()) return;
    ManagerState& m = g_career.manager;
    // Counted before the confidence test, so asking when the president has no worries still uses
    // up a request.
    ++m.presidentRequests;
    if (m.presidentConfidence > 44) {
        toast("Le président n'a aucune inquiétude pour l'instant");
        return;
    }
    // Only reached at 44 or less, so the result is 54 at most: no upper clamp is needed, and this
    // step alone never reaches the 55 a top-up requires.
    m.presidentConfidence += 10;
    toast("Le président vous renouvelle sa confiance (+10 %)");
    g_career.season.news.push_back("Le président vous accorde du temps : « Je crois en votre projet. »");
}

// A section title at (22, y) and its thin rule to the right edge.
static void section(const std::string& title, int y) {
    drawTextPx(title, 22, y, 10, C_HI);
    const int w = textWidth(title, 10);
    // The rule starts 4 pixels after the title, and its width shrinks by the title's, so it ends
    // at x = 618 whatever the text.
    DrawRectangle(w + 26, y + 5, 592 - w, 1, Color{240, 200, 60, 120});
}

static void row(int y, const std::string& label, const std::string& value, Color color) {
    drawTextPx(label, 30, y, 10, C_DIM);
    drawTextPx(value, 330, y, 10, color);
}

// Zero counts as good, so an even balance is not shown in the warning colour.
static Color signColour(int64_t v) { return v >= 0 ? C_GOOD : C_BAD; }

void screenFinance() {
    if (!userClub()) {
        openHub();
        return;
    }
    const int club = g_career.userTeam;
    const Team& t = g_world.teams[club];
    const ManagerState& m = g_career.manager;
    drawBackground("Finances et objectifs");
    section("FINANCES", 40);
    row(54, "Budget disponible", money(m.cash), signColour(m.cash));
    row(68, "Revenus annuels (TV, sponsors, subventions)", money(m.budget), C_TXT);
    // c is the height of the reputation row and y that of the rows after it. With neither optional
    // row, c = 82 and y = 96; with both TV rights and a DNCG warning, c = 96 and y = 124.
    // Everything below is placed from y, so a new optional row must push it in the same way.
    int c = 82;
    if (m.tvRights >= 1) {
        row(82, "   dont droits TV (part fixe)", money(m.tvRights), C_TXT);
        c = 96;
    }
    const int reputation = teamReputation(club);
    row(c, "Réputation du club", fmt("%d / 100 (%s)", reputation, reputationLabel(reputation)), C_HI);
    int y = c + 14;
    if (g_career.hasDncg() && m.dncgWarnings > 0) {
        row(y, "DNCG", fmt("sous surveillance (avertissement %d/2)", (int)m.dncgWarnings), C_BAD);
        y = c + 28;
    }
    row(y, "Masse salariale annuelle", money(g_career.wageBill(club)), C_TXT);
    row(y + 14, "Revenus encaissés cette saison", money(m.seasonIncome), C_GOOD);
    // Spending is stored as a positive amount and negated here so that it reads as money going
    // out.
    row(y + 28, "Salaires et frais de fonctionnement versés", money(-m.seasonSpending), C_BAD);
    row(y + 42, "Bilan des transferts cette saison", money(m.seasonTransferBalance),
        signColour(m.seasonTransferBalance));
    // Summed in 64 bits, as a whole squad's values could exceed a 32-bit integer.
    int64_t squadValue = 0;
    for (const Player& p : t.squad) squadValue += p.value();
    row(y + 56, "Valeur de l'effectif", money(squadValue), C_TXT);
    row(y + 70, "Stade", t.stadium.empty() ? "-" : t.stadium, C_TXT);

    section("PRÉSIDENT", y + 90);
    row(y + 104, "Objectif de la saison", g_career.objectiveText(), C_HI);
    const int confidence = m.presidentConfidence;
    const Color confColour = confidence < 25 ? C_BAD : confidence < 50 ? C_HI : C_GOOD;
    row(y + 118, "Confiance du président", fmt("%d %%", confidence), confColour);
    DrawRectangle(330, y + 130, 200, 6, Color{0, 0, 0, 120});
    // Two pixels per point fill the 200-pixel track. Only the bar is clamped; the percentage above
    // shows the stored value.
    DrawRectangle(330, y + 130, std::clamp(confidence, 0, 100) * 2, 6, confColour);
    row(y + 142, "Mercato", g_career.windowText(), g_career.transferWindow() ? C_GOOD : C_DIM);
    drawTextPx("Recettes : chaque match à domicile rapporte une recette, les victoires en coupe et en Europe des primes.",
               30, y + 160, 10, C_DIM);
    drawTextPx("Salaires et frais prélevés chaque mois. Primes de classement et des coupes disputées dans votre pays et "
               "continent.",
               30, y + 172, 10, C_DIM);
    drawTextPx("Objectif manqué ou finances dans le rouge : la confiance baisse. À 5 % ou moins, c'est le licenciement.",
               30, y + 184, 10, C_DIM);
    // The counter can go past 2, because the requests themselves do not check it, so the remainder
    // is held at 0.
    const int left = std::max(0, 2 - (int)m.presidentRequests);
    drawTextPx(fmt("Demandes au président (%d restante%s cette saison) :", left, left == 2 ? "s" : ""), 30, y + 203,
               10, C_HI);
    // Both buttons close together once two requests of either kind have been made.
    const bool open = m.presidentRequests < 2;
    const bool topUp = button(300, y + 200, 160, 15, "Rallonge budgétaire", false, open);
    const bool time = button(466, y + 200, 150, 15, "Demander du temps", false, open);
    drawFooter("Retour");
    // Back is handled before the requests, so leaving the screen never spends one in the same
    // frame.
    if (IN.back) {
        g_screen = SCR_CLUB_MENU;
        return;
    }
    if (topUp) askTopUp();
    if (time) askForTime();
}
