// Screen 65, the private life (see life_screen.h).
#include "app/mode_screens/life_screen.h"

#include <algorithm>
#include <cstdlib>

#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "club/life.h"
#include "club/money.h"
#include "competition/competition.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Shows the private life of the user's manager or footballer and turns its buttons into actions on
// the career. screenLife draws a header, then the tab selected by g_lifeTab. The tabs read
// g_career.life through a const reference, and purchases, gifts, dates and bets go through methods
// of g_career that return success or fill an error text, shown as a toast. Buying and breaking up
// first ask for confirmation. The tab, bet row, pick and stake are globals because the screen is
// rebuilt in every frame.
int g_lifeTab = 0;
int g_betSel = 0;
int g_betPick = 0;
int g_betStake = 50;
ListW g_betLW;

namespace {

constexpr Color LOVE_PINK{240, 120, 160, 255};
constexpr Color RULE{240, 200, 60, 120};

constexpr const char* TABS[LIFE_TABS] = {"Situation", "Logement et voiture", "Vie de couple", "Paris sportifs"};
constexpr const char* GIFTS[LIFE_GIFTS] = {"Fleurs (60 EUR)", "Restaurant (220 EUR)", "Bijou (2 500 EUR)",
                                           "Week-end (7 000 EUR)"};
constexpr const char* STATE[4] = {"célibataire", "en couple", "fiancé(e)", "marié(e)"};
// The first entry is empty because tabCouple returns before using this table when the character is
// single.
constexpr const char* STATE_PLURAL[4] = {"", "en couple", "fiancé(e)s", "marié(e)s"};
constexpr const char* OUTCOMES[3] = {"victoire à domicile", "match nul", "victoire à l'extérieur"};
constexpr double BET_WINDOW = 4.5;   // weeks ahead a bettable matchday may lie

void toastFor(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// An invalid index gives an empty string, so callers may pass a match's team without checking it
// first.
std::string teamName(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string(); }

// A tab's heading at (14, y) with its rule to the right edge.
void heading(int y, const std::string& text) {
    drawTextPx(text, 14, y, 10, C_HI);
    // The rule starts 4 pixels after the text. A heading 100 pixels wide puts it at 118 with a
    // length of 508; the max keeps a very long heading from giving a negative width.
    const int x = 14 + textWidth(text, 10) + 4;
    DrawRectangle(x, y + 5, std::max(0, 626 - x), 1, RULE);
}

// A seed for the manager's portrait from his name.
uint32_t nameSeed(const std::string& name) {
    // This is the 32-bit FNV-1a hash, whose unsigned product wraps by design. The same name gives
    // the same seed in every run, so the portrait stays stable. Reading unsigned chars keeps
    // accented bytes independent of the platform's char sign.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

void drawHeader(const PlayerLife& life) {
    int team = -1;
    const Player* p = g_career.lifePlayer(&team);
    // The team stays at -1 unless lifePlayer sets it, so without a valid side the header falls
    // back on the user's club for the name and the kit.
    if (!g_world.validTeam(team)) team = g_career.userTeam;
    // The name comes from the footballer if there is one, then from the manager, then from a fixed
    // label when the manager has no name.
    const std::string name = p ? p->name : !g_career.managerName.empty() ? g_career.managerName : "Le manager";
    const Kit kit = g_world.validTeam(team) ? g_world.teams[team].kits[0] : Kit{};
    if (p)
        drawPortrait(12, 32, 56, p->skin, p->hair, p->female, kit, (uint32_t)p->id);
    else
        drawPortrait(12, 32, 56, g_career.managerSkin, g_career.managerHair, g_career.managerGender == 1, kit,
                     nameSeed(name));
    drawTextPx(name, 76, 32, 20, C_HI);
    if (p)
        drawTextPx(fmt("%s - note %d - %d ans", teamName(team).c_str(), p->overall(), (int)p->age), 76, 54, 10, C_TXT);
    else
        drawTextPx(teamName(team), 76, 54, 10, C_TXT);
    drawTextPx("Argent personnel : " + euros(life.personalMoney), 76, 68, 10, life.personalMoney >= 0 ? C_GOOD : C_BAD);
    drawTextPx("Salaire : " + money(life.salaryK) + " / an", 330, 68, 10, C_TXT);
    lifeBar(32, "Moral", life.happiness, life.happiness < 35 ? C_BAD : life.happiness < 60 ? C_HI : C_GOOD);
    // The couple bar follows the relationship state and not the affection value, so a couple whose
    // affection has dropped to 0 still sees its bar.
    if (life.relationship != 0) lifeBar(46, "Couple", life.affection, LOVE_PINK);
}

void tabSituation(const PlayerLife& life) {
    heading(108, "SITUATION");
    drawTextPx("Logement : " + std::string(lifeHouseName(life.house)), 24, 124, 10, C_TXT);
    drawTextPx("Voiture : " + std::string(lifeCarName(life.car)), 24, 136, 10, C_TXT);
    // The min keeps the index inside the four labels of STATE if the stored state is above 3.
    std::string love = "Vie sentimentale : " + std::string(STATE[std::min<int>(life.relationship, 3)]);
    if (life.relationship != 0) love += " avec " + std::string(life.partnerName);
    drawTextPx(love, 24, 148, 10, C_TXT);
    drawTextPx(fmt("Paris : %d gagné%s, %d perdu%s (bilan ", life.betsWon, i18n::plural(life.betsWon, "", "s"), life.betsLost,
                   i18n::plural(life.betsLost, "", "s")) + euros(life.betNet) + ")", 24,
               160, 10, C_TXT);
    const std::string moral = std::string("Le moral dépend du confort de vie, du couple, des résultats de l'équipe et "
                                          "du temps de jeu. Il influence directement les performances sur le terrain") +
                              (life.asPlayer ? " (votre joueur)." : " (le manager transmet son état d'esprit au groupe).");
    int y = 178;
    // The lines below follow the wrapped text: three lines bring y from 178 to 214, and the gap of
    // 6 puts the next line at 220. A longer text pushes them down without overlapping.
    for (const std::string& line : wrapTextSz(moral, 592, 10)) {
        drawTextPx(line, 24, y, 10, C_DIM);
        y += 12;
    }
    y += 6;
    if (life.suspicion > 0) {
        drawTextPx(fmt("Soupçons de corruption : %d / 100", (int)life.suspicion), 24, y, 10,
                   life.suspicion >= 51 ? C_BAD : C_HI);
        y += 12;
    }
    if (life.suspensionMonths > 0)
        drawTextPx(fmt("Suspendu(e) pour corruption : encore %d mois", (int)life.suspensionMonths), 24, y, 10, C_BAD);
}

void tabHomeAndCar(const PlayerLife& life) {
    int y = 108;
    // Kind 0 is the home and 1 the car. The same number goes to lifeBuy, so the two must agree.
    for (int kind = 0; kind < 2; ++kind) {
        heading(y, kind == 0 ? "LOGEMENT" : "VOITURE");
        y += 18;
        const int current = kind == 0 ? life.house : life.car;
        // y advances in the loop header, so the continue taken for an unpressed button still moves
        // on to the next line.
        for (int level = 0; level < LIFE_CHOICES; ++level, y += 15) {
            const std::string name = kind == 0 ? lifeHouseName(level) : lifeCarName(level);
            const int64_t price = kind == 0 ? lifeHousePrice(level) : lifeCarPrice(level);
            const std::string label = price != 0 ? name + "  -  " + euros(price) : name;
            if (!button(24, y - 4, 592, 13, label, level == current, level != current)) continue;
            // The callback captures kind and level by value and has its own error text, because it
            // may run after this function has returned and its locals are gone.
            askConfirm(
                "Changer pour : " + name + " ? (l'ancien bien est revendu)",
                [kind, level] {
                    std::string err;
                    toastFor(g_career.lifeBuy(kind, level, err) ? "Achat effectué" : err);
                },
                "Acheter", "Annuler", nullptr);
        }
    }
}

void tabCouple(const PlayerLife& life) {
    heading(108, "VIE DE COUPLE");
    std::string err;
    if (life.relationship == 0) {
        drawTextPx("Célibataire. Sortir en ville permet de faire des rencontres (plus facile avec un bon moral, un "
                   "beau logement...).",
                   24, 124, 10, C_TXT);
        // The switch is written through g_career.life because the parameter is const. Both name
        // the same object, so the new label shows in the next frame.
        if (button(24, 140, 220, 16, std::string("Rencontrer : ") + (life.partnerWoman ? "une femme" : "un homme"),
                   false, true))
            g_career.life.partnerWoman = life.partnerWoman ? 0 : 1;
        if (button(260, 140, 220, 16, "Sortir ce soir (150 EUR)", false, true))
            toastFor(g_career.lifeDate(err)
                         ? "En couple avec " + std::string(g_career.life.partnerName) + " !"
                         : err);
        // Everything below needs a partner, so a single character stops here, even when an evening
        // out has just succeeded; the couple's controls appear in the next frame.
        return;
    }
    // The state is read once for the frame. An accepted proposal therefore does not bring up the
    // wedding button, which sits in the same place, until the next frame, and one press cannot
    // trigger both.
    const int state = std::min<int>(life.relationship, 3);
    drawTextPx("Vous êtes " + std::string(STATE_PLURAL[state]) + " avec " + life.partnerName +
                   fmt(".  Complicité : %d / 100", (int)life.affection),
               24, 124, 10, C_TXT);
    // The buttons stand 150 pixels apart and are 144 wide, so the third starts at 324. The index g
    // is both the label's place in GIFTS and the gift passed to lifeGift.
    for (int g = 0; g < LIFE_GIFTS; ++g)
        if (button(24 + 150 * g, 140, 144, 16, GIFTS[g], false, true))
            toastFor(g_career.lifeGift(g, err) ? "Cadeau offert" : err);
    if (state == 1 && button(24, 164, 220, 16, "Demander en mariage (bague 2 500 EUR)", false, true))
        toastFor(g_career.lifePropose(err) ? "Fiançailles !" : err);
    if (state == 2) {
        // The amount on the button is 20 times salaryK plus 12000: a salaryK of 100 gives 14 000
        // EUR. It is computed in 64 bits to avoid overflow, and is for display only, since
        // lifeWedding does not receive it.
        const int64_t cost = (int64_t)life.salaryK * 20 + 12000;
        if (button(24, 164, 220, 16, "Organiser le mariage (" + euros(cost) + ")", false, true))
            toastFor(g_career.lifeWedding(err) ? "Vive les mariés !" : err);
    }
    if (button(460, 164, 156, 16, "Rompre", false, true)) {
        // The mention of a divorce is added only for a married couple, state 3.
        askConfirm(std::string("Mettre fin à votre relation ?") + (state == 3 ? " (divorce : partage des biens)" : ""),
                   [] {
                       std::string e;
                       toastFor(g_career.lifeBreakUp(e) ? "Séparation" : e);
                   },
                   "Rompre", "Annuler", nullptr);
    }
    drawTextPx("La complicité baisse chaque mois : pensez aux petites attentions, sinon c'est la rupture !", 24, 188,
               10, C_DIM);
}

void tabBets(const PlayerLife& life) {
    heading(108, "PARIS SPORTIFS (ARGENT PERSONNEL)");
    // A non-negative competition means a bet is running. The tab then shows that bet alone and
    // returns, so a second one cannot be placed from here.
    if (life.betCompetition >= 0) {
        const auto& comps = g_career.season.competitions;
        std::string home, away;
        // The stored indices are checked against the current season before use; if they no longer
        // fit, the team names stay empty and the rest of the bet is still shown.
        if (life.betCompetition < (int)comps.size() && life.betMatch >= 0 &&
            life.betMatch < (int)comps[life.betCompetition].matches.size()) {
            const MatchRes& m = comps[life.betCompetition].matches[life.betMatch];
            home = teamName(m.home);
            away = teamName(m.away);
        }
        drawTextPx(fmt("Pari en cours : %s - %s, %s, mise %d EUR, cote %.2f", home.c_str(), away.c_str(),
                       OUTCOMES[life.betOutcome % 3], life.stake, life.odds),
                   24, 122, 10, C_HI);
        drawTextPx("Le pari est réglé dès que le match est joué.", 24, 136, 10, C_DIM);
        return;
    }
    const std::vector<std::pair<int, int>> list = lifeBetMatches();
    if (list.empty()) {
        drawTextPx("Aucun match à venir ce mois-ci.", 24, 122, 10, C_DIM);
        return;
    }
    // The list is rebuilt in each frame and can shrink as matches are played, so a selection past
    // its end goes back to the first row.
    if (g_betSel < 0 || g_betSel >= (int)list.size()) g_betSel = 0;
    // g_betSel holds the selection between frames: it is copied into the list widget here and read
    // back, clamped, after listRun.
    g_betLW.sel = g_betSel;
    const auto& comps = g_career.season.competitions;
    listRun(
        g_betLW, (int)list.size(), 12, 122, 616, 12, 12,
        [&](int i, int x, int y, bool selected) {
            const auto [c, m] = list[i];
            const MatchRes& r = comps[c].matches[m];
            drawTextInWidth(comps[c].shortName, x + 4, y, 70, 10, selected ? BLACK : C_DIM);
            drawTextInWidth(teamName(r.home) + " - " + teamName(r.away), x + 80, y, 330, 10, selected ? BLACK : C_TXT);
            drawTextPx(fmt("1 : %.2f   N : %.2f   2 : %.2f", g_career.lifeOdds(c, m, 0), g_career.lifeOdds(c, m, 1),
                           g_career.lifeOdds(c, m, 2)),
                       x + 420, y, 10, selected ? BLACK : C_HI);
        },
        true);
    g_betSel = std::clamp(g_betLW.sel, 0, (int)list.size() - 1);
    constexpr const char* PICKS[3] = {"1 (domicile)", "N (nul)", "2 (extérieur)"};
    // The pick numbers 0, 1 and 2 mean home win, draw and away win, in the same order as OUTCOMES
    // and the odds columns.
    for (int k = 0; k < 3; ++k)
        if (button(12 + 110 * k, 272, 104, 16, PICKS[k], g_betPick == k, true)) g_betPick = k;
    if (button(352, 272, 30, 16, "-", false, true)) g_betStake = betStakeDown(g_betStake);
    drawTextCentered(fmt("%d EUR", g_betStake), 422, 275, 10, C_TXT, false);
    if (button(462, 272, 30, 16, "+", false, true)) g_betStake = betStakeUp(g_betStake);
    if (button(500, 272, 128, 16, "PARIER", false, true)) {
        // The selected row indexes the same list that was drawn in this frame, so the bet goes to
        // the match the user sees highlighted.
        const auto [c, m] = list[g_betSel];
        std::string err;
        // The odds are read from the career only after lifeBet has returned true; on failure err
        // is shown instead.
        toastFor(g_career.lifeBet(c, m, g_betPick, g_betStake, err) ? fmt("Pari enregistré (cote %.2f)", g_career.life.odds)
                                                                     : err);
    }
}

}  // namespace

std::string euros(int64_t amount) {
    // The magnitude as unsigned, so that the most negative amount prints whole.
    const uint64_t magnitude = amount < 0 ? 0 - (uint64_t)amount : (uint64_t)amount;
    const std::string digits = std::to_string(magnitude);
    std::string out = amount < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where the number of digits left is a multiple of 3. For 1234567 that is
        // before the second and fifth digits, giving "1 234 567 EUR".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out + " EUR";
}

void lifeBar(int y, const std::string& label, int value, Color colour) {
    drawTextPx(label, 330, y, 10, C_DIM);
    DrawRectangle(420, y + 2, 110, 7, Color{0, 0, 0, 120});
    // Only the bar's width is clamped, while the number beside it shows the real value. A value of
    // 35 fills 35 * 110 / 100 = 38 pixels.
    DrawRectangle(420, y + 2, std::clamp(value, 0, 100) * 110 / 100, 7, colour);
    drawTextPx(fmt("%d", value), 536, y, 10, C_TXT);
}

// Halving drops the remainder, so minus then plus may not return to the same stake: within the
// limits, 25 goes to 12 and then to 24.
int betStakeDown(int stake) { return std::max(BET_STAKE_MIN, stake / 2); }
// The doubling is done in 64 bits so that it cannot overflow before the maximum is applied.
int betStakeUp(int stake) { return (int)std::min<int64_t>(BET_STAKE_MAX, (int64_t)stake * 2); }

std::vector<std::pair<int, int>> lifeBetMatches() {
    std::vector<std::pair<int, int>> list;
    const double today = g_career.season.date;
    const auto& comps = g_career.season.competitions;
    for (int c = 0; c < (int)comps.size() && (int)list.size() < BET_SCAN_LIMIT; ++c) {
        const Competition& comp = comps[c];
        if (comp.kind != 1 && comp.format != FMT_LEAGUE) continue;
        for (const Stage& stage : comp.stages)
            for (const Round& round : stage.rounds) {
                // Both ends of the window are included: on date 10, rounds from 10 to 14.5 are
                // kept.
                if (round.date < today || round.date > today + BET_WINDOW) continue;
                for (int m : round.matches) {
                    // This break leaves only the current round. Later rounds of the competition
                    // stop here in turn, and the outer loop then ends the scan.
                    if ((int)list.size() >= BET_SCAN_LIMIT) break;
                    if (m < 0 || m >= (int)comp.matches.size()) continue;
                    const MatchRes& r = comp.matches[m];
                    // A home team is required because the sort below reads its level.
                    if (!r.played && r.home >= 0) list.push_back({c, m});
                }
            }
    }
    // Matches are ordered by the home team's level, lowest value first, and the stable sort keeps
    // the scan order between equals. The cut to BET_LIST_SIZE has to come after it, or the list
    // would just hold the first matches found.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return teamLevel(comps[a.first].matches[a.second].home) < teamLevel(comps[b.first].matches[b.second].home);
    });
    if ((int)list.size() > BET_LIST_SIZE) list.resize(BET_LIST_SIZE);
    return list;
}

void screenLife() {
    const PlayerLife& life = g_career.life;
    // The option hides this screen from managers only; a player career shows it whatever the
    // setting.
    if (!life.asPlayer && g_career.opts[OPT_NO_MANAGER_LIFE]) {
        openHub();
        return;
    }
    drawBackground(life.asPlayer ? "Vie du joueur" : "Vie privée du manager");
    drawHeader(life);
    // Adding LIFE_TABS - 1 steps back without a negative remainder: with four tabs, tab 0 gives (0
    // + 3) % 4 = 3.
    if (IN.pageUp) g_lifeTab = (g_lifeTab + LIFE_TABS - 1) % LIFE_TABS;
    if (IN.pageDown) g_lifeTab = (g_lifeTab + 1) % LIFE_TABS;
    g_lifeTab = std::clamp(g_lifeTab, 0, LIFE_TABS - 1);
    // The tab buttons are handled before the switch, so a press shows the new tab in the same
    // frame.
    for (int t = 0; t < LIFE_TABS; ++t)
        if (button(12 + 156 * t, 86, 150, 14, TABS[t], t == g_lifeTab, true)) g_lifeTab = t;
    switch (g_lifeTab) {
        case 0: tabSituation(life); break;
        case 1: tabHomeAndCar(life); break;
        case 2: tabCouple(life); break;
        default: tabBets(life); break;
    }
    drawFooter("LB/RB : onglet   Retour");
    if (IN.back) openHub();
}
