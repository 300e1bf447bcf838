/*
 * Takes players out of squads, puts them into others and records the moves. A transfer calls
 * removeFromSquad, addToSquad and logTransfer in turn, on a copy the caller made beforehand,
 * because the removal erases the original. A club left short is refilled at once with generated
 * youths, so references into its squad do not survive a removal. The log also passes the move on
 * to other parts of the career, while autoNumbers works apart and deals out a whole squad's shirts
 * again.
 */
#include "club/squad_moves.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

#include "career/career.h"
#include "career/save/fixed_text.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

constexpr int NUMBERS = 100;   // shirt numbers 0..99, 0 none
constexpr int LAST_SHIRT = 99;

// Preferred shirt numbers by general position, in order of preference.
constexpr int PREF[4][8] = {
    {1, 16, 30, 40, 50, 60, 70, 99},    // goalkeeper
    {2, 4, 5, 3, 6, 12, 13, 15},        // defender
    {8, 6, 10, 14, 17, 18, 20, 21},     // midfielder
    {9, 7, 11, 19, 22, 23, 24, 27},     // forward
};
// autoNumbers masks the position with 3, so there must be a row for each of 0..3.
static_assert(std::size(PREF) == 4);

// The lowest number of first..98 nobody wears, 99 when there is none.
int lowestFree(const bool (&worn)[NUMBERS], int first) {
    for (int n = first; n < LAST_SHIRT; ++n)
        if (!worn[n]) return n;
    return LAST_SHIRT;
}

}  // namespace

void removeFromSquad(int team, int squadIndex) {
    if (!g_world.validTeam(team)) return;
    {
        Team& t = g_world.teams[team];
        if (squadIndex < 0 || squadIndex >= (int)t.squad.size()) return;
        // The id is copied first, since the erase destroys the player it is read from.
        const int32_t id = t.squad[squadIndex].id;
        t.squad.erase(t.squad.begin() + squadIndex);
        std::erase(t.savedEleven, id);
        if (t.freeAgentPool) return;   // the pool holds only players who left a club
    }
    const std::vector<Player>& squad = g_world.teams[team].squad;
    int keepers = (int)std::count_if(squad.begin(), squad.end(), [](const Player& p) { return p.pos == 0; });
    // Missing goalkeepers come first, even in a squad that is large enough; the other places go to
    // random outfield positions 1..3. The team is indexed afresh rather than held by reference
    // across makeYouth.
    while ((int)g_world.teams[team].squad.size() < MIN_SQUAD || keepers < MIN_KEEPERS) {
        const int position = keepers < MIN_KEEPERS ? 0 : 1 + (int)(g_rng.next() % 3);
        Player youth = g_world.makeYouth(team, position, g_world.teams[team].strength - 5.0f);
        if (youth.pos == 0) ++keepers;
        g_world.teams[team].squad.push_back(std::move(youth));
    }
}

void addToSquad(int team, Player player, int fromTeam) {
    if (!g_world.validTeam(team)) return;
    // This must precede the zeroing of the counters below, or the season would be recorded with
    // zeros. A negative fromTeam records nothing.
    if (fromTeam >= 0) recordPlayerSeason(player, fromTeam, g_career.year, true);
    std::vector<Player>& squad = g_world.teams[team].squad;
    bool worn[NUMBERS] = {};
    for (const Player& p : squad)
        if (p.number < NUMBERS) worn[p.number] = true;
    // A newcomer keeps his number if it is valid and free. If he wears 9 and 1 to 9 are taken, he
    // gets 10.
    if (player.number < 1 || player.number > LAST_SHIRT || worn[player.number])
        player.number = (uint8_t)lowestFree(worn, 1);
    player.apps = 0;
    player.goals = 0;
    player.assists = 0;
    squad.push_back(std::move(player));
}

namespace {

// Appends the entry with `logged` as its fee and tells the layers of a move
// at `fee`.
void logMove(Career& career, const Player& player, int fromClub, int toClub, int fee, int logged) {
    TransferRec rec;
    rec.playerId = player.id;
    rec.fromClub = fromClub;
    rec.toClub = toClub;
    rec.fee = logged;
    rec.year = career.year;
    setText(rec.name, player.name);
    career.manager.transfers.push_back(rec);
    career.personalityTransfer(player, fromClub, toClub);
    career.supportersOnTransfer(player, fromClub, toClub, fee);
    career.museumTransfer(player, fromClub, toClub, fee);
    career.sportingTransfer(player, fromClub, toClub, fee);
    // Trimming drops the oldest entries, as new ones are appended at the end.
    std::vector<TransferRec>& log = career.manager.transfers;
    if ((int)log.size() > MAX_TRANSFER_LOG) log.erase(log.begin(), log.begin() + TRANSFER_LOG_TRIM);
}

}  // namespace

void logTransfer(Career& career, const Player& player, int fromClub, int toClub, int fee) {
    logMove(career, player, fromClub, toClub, fee, fee);
}

void logLoan(Career& career, const Player& player, int fromClub, int toClub) {
    logMove(career, player, fromClub, toClub, 0, LOAN_FEE);
}

void autoNumbers(int team) {
    if (!g_world.validTeam(team)) return;
    std::vector<Player>& squad = g_world.teams[team].squad;
    std::vector<int> order(squad.size());
    std::iota(order.begin(), order.end(), 0);
    // The best rated choose first, and equal ratings keep their squad order: the best forward gets
    // 9, the next 7.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return squad[a].overall() > squad[b].overall(); });
    bool taken[NUMBERS] = {};
    for (int i : order) {
        Player& p = squad[i];
        int number = 0;
        for (int n : PREF[p.pos & 3])
            if (!taken[n]) {
                number = n;
                break;
            }
        // Starting at 2 leaves shirt 1 to goalkeepers, the only row that lists it.
        if (number == 0) number = lowestFree(taken, 2);
        taken[number] = true;
        p.number = (uint8_t)number;
    }
}
