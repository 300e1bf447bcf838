// Youth-centre scouting (screen 75; see pole_scout.h).
#include <algorithm>
#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/pole_scout.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Shows the youth cup's ranking and turns a chosen row into a reservation for the club's U15 side.
// Each frame reads the cup, the ranking and the U15 side again from the career and the world, so a
// side created or a player reserved in one frame shows in the next. The career's own methods
// decide whether a reservation or a creation is accepted; this code passes on their refusal text
// as a toast and saves after a success.
ListW g_poleLW;

// Must stay above g_poleRanking, which copies it at start-up. The lambda captures nothing, so it
// converts to a plain function pointer.
const PoleRankingFn POLE_RANKING = [] { return g_career.poleRanking(); };
PoleRankingFn g_poleRanking = POLE_RANKING;

namespace {

constexpr int TEXT = 10;

void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// The U15 side of the club: the first team of the world whose parent is the
// club and whose category is U15, -1 none.
int u15Side(int club) {
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == club && g_world.teams[t].category == CAT_U15) return t;
    return -1;
}

// The prospect of a ranking row as his centre lists him now; null when he
// has left it.
const Player* prospect(const BallonNominee& row) {
    if (!g_world.validTeam(row.team)) return nullptr;
    for (const Player& p : g_world.teams[row.team].squad)
        if (p.id == row.playerId) return &p;
    return nullptr;
}

// Matched by player id and not by row, so the mark follows the player when the ranking changes
// order.
bool reserved(int playerId) {
    return std::any_of(g_career.poleRecruits.begin(), g_career.poleRecruits.end(),
                       [playerId](const PoleRecruit& r) { return r.playerId == playerId; });
}

}  // namespace

void screenPoleScout() {
    drawBackground("Pôles Espoirs - tournoi et recrutement");
    const int cup = g_career.poleCupComp;
    // The index is checked before anything reads the cup; a career without one gets a notice and
    // the way back.
    if (cup < 0 || cup >= (int)g_career.season.competitions.size()) {
        drawTextCentered("Disponible en carrière de club masculin en France.", 320, 130, TEXT, C_TXT, true);
        if (IN.back || IN.ok) openHub();
        return;
    }
    const std::vector<BallonNominee> rows = g_poleRanking();
    const bool finished = g_career.season.competitions[cup].finished;
    const int user = g_career.userTeam;
    // The user may be running a side of a club, while u15Side looks for children of the parent. If
    // team 40 has parent 12, first is 12; a team without a valid parent stands for itself.
    const int first = g_world.validTeam(user) && g_world.validTeam(g_world.teams[user].parent)
                          ? g_world.teams[user].parent
                          : user;
    const int u15 = u15Side(first);

    drawTextPx(finished ? "Classement final : choisissez un joueur pour vos U15 de la saison prochaine."
                        : "Classement provisoire : recrutement ouvert après la finale.",
               16, 34, TEXT, C_HI);
    drawTextPx("Joueurs simulés, 13-14 ans. 4 groupes puis quarts, demies et finale.", 16, 50, TEXT, C_DIM);
    drawTextPx("2 x 20 minutes ; TAB directs. Un site unique de Pôle Espoirs.", 16, 64, TEXT, C_DIM);
    drawTextPx("Rg / Joueur", 20, 84, TEXT, C_DIM);
    drawTextPx("Pôle", 240, 84, TEXT, C_DIM);
    drawTextPx("Âge  B  P  Note", 442, 84, TEXT, C_DIM);

    auto drawRow = [&rows](int i, int x, int y, bool selected) {
        const BallonNominee& row = rows[i];
        const Player* p = prospect(row);
        // A player who has left his centre leaves a blank line, but the row still counts, so i
        // keeps matching rows and the ranks do not shift.
        if (!p) return;
        const bool mine = reserved(row.playerId);
        drawTextInWidth(fmt("%d. %s", i + 1, row.name), x + 4, y + 2, 210, TEXT, selected ? BLACK : mine ? C_GOOD : C_TXT);
        drawTextInWidth(g_world.teams[row.team].town, x + 224, y + 2, 185, TEXT, selected ? BLACK : C_DIM);
        drawTextPx(fmt("%d  %d  %d  %d%s", p->age, row.goals, row.assists, row.overall, mine ? " *" : ""), x + 426,
                   y + 2, TEXT, selected ? BLACK : C_HI);
    };
    const int chosen = listRun(g_poleLW, (int)rows.size(), 16, 98, 608, 12, 15, drawRow, true);
    if (chosen >= 0 && chosen < (int)rows.size()) {
        std::string message;
        // Tested first because recruitPole needs the index of an existing side. When it refuses,
        // message holds the text to show.
        if (u15 < 0) {
            toast("Créez d'abord votre équipe U15.");
        } else if (g_career.recruitPole(rows[chosen].playerId, u15, message)) {
            toast("Joueur réservé pour vos U15 de la saison prochaine");
            autosave();
        } else {
            toast(message);
        }
    }

    if (button(16, 294, 204, 18, "Voir le tournoi", false, true)) {
        openCompView(cup, -1, -1);
        return;
    }
    // The test on u15 comes before the call, so the button is neither drawn nor clickable once the
    // side exists.
    if (u15 < 0 && button(232, 294, 222, 18, "Créer mes U15 pour l'an prochain", false, true)) {
        std::string message;
        // A negative result means nothing was created, so the career is saved only in the other
        // branch.
        if (g_career.createYouth(first, CAT_U15, message) < 0) {
            toast(message);
        } else {
            toast("Équipe U15 créée pour la saison prochaine");
            autosave();
        }
    }
    if (button(478, 294, 146, 18, "Retour carrière", false, true) || IN.back) {
        openHub();
        return;
    }
    drawTextInWidth("Site : " + g_career.finalVenues[cup], 16, 320, 608, TEXT, C_DIM);
    drawFooter("OK / clic : réserver   * : joueur réservé   Intégration à la nouvelle saison");
}
