// Screen 66, the bribe offer (see bribe_screen.h).
#include "app/mode_screens/bribe_screen.h"

#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/life.h"
#include "club/money.h"
#include "platform/input.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {


// Offers the bribes for the hub's pending match and reports how a confirmed one went. Each frame
// looks the match up, shows the current suspicion, then either says that a bribe is under way or
// draws a button per kind. A button merely asks for confirmation; the confirmed answer calls
// sendBribe, which looks the match up again and shows the result as a toast.
void toastFor(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

std::string teamName(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string(); }

// The confirmed choice: the next match read again, then the bribe sent or
// its refusal toasted.
void sendBribe(int kind) {
    const auto [c, m] = hubPending();
    std::string err;
    if (g_career.bribe(c, m, kind, err))
        toastFor("La valise est partie...");
    else
        toastFor(err);
}

}  // namespace

void screenBribe() {
    const auto [c, m] = hubPending();
    // c is negative when no match is pending, so this test must come before c and m are used as
    // indexes.
    if (g_career.opts[OPT_NO_BRIBES] || c < 0) {
        openHub();
        return;
    }
    drawBackground("Valise à l'arbitre");
    const MatchRes& match = g_career.season.competitions[c].matches[m];
    drawTextCentered(fmt("Prochain match : %s - %s", teamName(match.home).c_str(), teamName(match.away).c_str()),
                     320, 36, 12, C_HI, true);
    const std::vector<std::string> lines =
        wrapTextSz(BRIBE_WARNING, 580, 10);
    int y = 56;
    for (const std::string& line : lines) {
        drawTextCentered(line, 320, y, 10, C_DIM, true);
        y += 12;
    }
    const PlayerLife& life = g_career.life;
    drawTextCentered(fmt("Soupçons actuels : %d / 100", (int)life.suspicion), 320, y + 8, 10,
                     life.suspicion >= BRIBE_ALERT ? C_BAD : C_TXT, true);
    // The layout hangs on the wrapped warning: with three lines y ends at 92, the suspicion line
    // is at 100 and the buttons are at 118, 158 and 198.
    const int y0 = y + 26;
    // While a bribe is recorded the buttons are not drawn, so a second one cannot be chosen from
    // here.
    if (life.bribeCompetition >= 0) {
        drawTextCentered("Une valise est déjà en route pour ce match.", 320, y0, 10, C_GOOD, true);
    } else {
        const char* purse = life.asPlayer ? " (argent personnel)" : " (caisse noire du club)";
        for (int k = 0; k < BRIBE_KINDS; ++k) {
            const int by = y0 + 40 * k;
            const std::string label =
                std::string(BRIBE_N[k]) + " : " + money(g_career.bribeCost(c, m, k)) + purse;
            if (button(120, by, 400, 18, label, false, true)) {
                // k is captured by value because the answer can come after this loop has ended.
                askConfirm(std::string(BRIBE_N[k]) + " ? Pas de retour en arrière possible.",
                           [k] { sendBribe(k); }, "Envoyer la valise", "Renoncer", nullptr);
            }
            drawTextCentered(BRIBE_LINES[k], 320, by + 20, 10, C_DIM, true);
        }
    }
    drawFooter("Retour");
    if (IN.back) openHub();
}
