/*
 * Answers the questions a transfer of the user's club raises before it goes through: whether the
 * window is open, whether a player may join a club, what the seller asks and whether he is merely
 * borrowed. The career and the world are read, not changed. outgoingIndex chains marketOpen,
 * userSquadIndex and refuseBorrowed, and stops at the first refusal with its French message in
 * err.
 */
#include "club/market.h"

#include <algorithm>

#include "career/career.h"
#include "club/squad_moves.h"
#include "club/window.h"
#include "platform/localization.h"
#include "world/french_articles.h"
#include "world/world.h"

const char* const CLOSED_TEXT = "Le mercato est fermé.";
const char* const SEPARATION_TEXT =
    "Séparation stricte : une joueuse évolue uniquement dans un club féminin (et inversement).";

bool marketOpen(const Career& career, bool joker, bool* usesJoker) {
    // Cleared before the tests, so a refusal or an ordinary open window reports no joker spent.
    if (usesJoker) *usesJoker = false;
    if (!g_world.validTeam(career.userTeam)) return false;
    if (career.transferWindow()) return true;
    if (!joker || !career.jokerAvailable()) return false;
    if (usesJoker) *usesJoker = true;
    return true;
}

int marketPeriod(const Career& career) {
    const int m = clubMonth(career.season.date);
    // A finished season wins over the month. Year 10 gives 40, then 41, 42 and 43, and the next
    // summer 44, so periods of different seasons stay distinct.
    const int part = career.season.finished ? 3 : m == 0 ? 0 : m < 5 ? 1 : 2;
    return career.year * 4 + part;
}

bool sideOf(int team, int club) {
    return club >= 0 && g_world.validTeam(team) && g_world.teams[team].parent == club;
}

bool sexAllowed(const Player& player, int club) {
    if (!g_world.validTeam(club)) return false;
    return player.female == (g_world.teams[club].category == CAT_WOMEN);
}

// Truncated to whole k EUR: a value of 15 gives 16, and a worthless player still costs 1.
int sellerAsk(const Player& player) { return std::max(1, (int)(player.value() * 1.1)); }

bool refuseBorrowed(const Career& career, int playerId, std::string& err) {
    for (const Loan& loan : career.loans) {
        if (loan.playerId != playerId) continue;
        const int lender = loan.lenderClub;
        const std::string toLender = g_world.validTeam(lender)
                                         ? teamNameInSentence(g_world.teams[lender], NameRole::TO, i18n::language() == "fr")
                                         : std::string("à un autre club");
        err = "Joueur prêté : il appartient " + toLender + ".";
        return true;
    }
    return false;
}

int userSquadIndex(const Career& career, int playerId) {
    if (!g_world.validTeam(career.userTeam)) return -1;
    const std::vector<Player>& squad = g_world.teams[career.userTeam].squad;
    for (int i = 0; i < (int)squad.size(); ++i)
        if (squad[i].id == playerId) return i;
    return -1;
}

int outgoingIndex(const Career& career, int playerId, bool borrowed, std::string& err) {
    if (!marketOpen(career, false, nullptr)) {
        err = CLOSED_TEXT;
        return -1;
    }
    const int at = userSquadIndex(career, playerId);
    if (at < 0) {
        err = "Ce joueur n'appartient pas au club.";
        return -1;
    }
    if (borrowed && refuseBorrowed(career, playerId, err)) return -1;
    if ((int)g_world.teams[career.userTeam].squad.size() <= MIN_SQUAD) {
        err = "Effectif trop réduit (16 joueurs minimum).";
        return -1;
    }
    return at;
}
