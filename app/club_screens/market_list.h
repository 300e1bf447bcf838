// The transfer market's list of players to sign: the rows of the buy tab
// (market_screen.h), built from the candidate clubs around the user's club,
// the players whose level suits its squad, the position filters and the
// affordable and realistic filters, sorted by one of six keys and cut to the
// best 600 of those that pass.
//
// The list is built when the market opens, when a control of the buy tab is
// used, when the buy tab is entered from another tab, after a signing and
// after a loan; never per frame. Its rows name a player by club, identifier
// and squad index as they were at the build, so a squad change since can
// make a row stale (mkRowValid).
#pragma once

#include <cstdint>
#include <vector>

#include "app/widgets.h"

struct Player;

struct MkRow {
    int32_t club = 0;         // team holding the player (the free-agents team for a free agent)
    int32_t playerId = 0;     // his unique identifier at the build
    int32_t squadIndex = 0;   // his index in that squad at the build
};

constexpr int MARKET_MAX_ROWS = 600;
constexpr int MARKET_SORTS = 6;          // note, age, price, wage, potential, role
constexpr int MARKET_SORT_ROLE = 5;
constexpr int MARKET_DEFAULT_ROLE_POS = 7;   // the role sort's position without a detailed filter
constexpr int MARKET_DEFAULT_LEVEL = 40;     // the reference level of a squad of ten or fewer

extern std::vector<MkRow> g_mkList;   // at most 600 rows after a build
extern ListW g_mkLW;                  // the buy tab's list (shared by the market's tabs)
// Filters and sort, kept for the whole run.
extern int g_mkSort;       // 0..5
extern int g_mkPos;        // -1 all, else general position 0..3
extern int g_mkDetailed;   // -1 none, else detailed position 0..14
extern int g_mkRole;       // role of the detailed position (7 without one) for the role sort
extern bool g_mkFree;      // free agents only
extern bool g_mkAfford;    // affordable only: the cash covers the asking price and the signing bonus
                           // of the negotiation's opening terms (openingSigningCost)
extern bool g_mkReal;      // realistic targets only: rated at most the club's reputation + 20, asking at
                           // most 1.5 x the cash + 5, and the lowest wage he takes (lowestWageTaken)
                           // within the financial control's cap

// Replaces g_mkList and resets g_mkLW; the squads of the user's club and of
// every candidate club are made first. Empty without a user club. The price
// sort orders by the asking price and the wage sort by the wage the player
// asks of the user's club, the columns the buy tab shows, lowest first.
void buildMarket();

// The affordable and realistic filters on the player's rating and price
// (askingPrice) with the cash as it is now; the buy tab applies them again
// each frame, as a sale can have changed the cash since the build. `team`
// is the player's club.
bool marketPriceFiltersPass(const Player& player, int team, int price);

// The row still names its player: the club's squad has a player at
// squadIndex whose identifier is playerId.
bool mkRowValid(const MkRow& row);
// The player of a valid row, else null.
const Player* mkRowPlayer(const MkRow& row);

// The detailed position the role columns read: g_mkDetailed, or 7 without one.
int marketRolePosition();
// The role score the screens show: aptitude for g_mkRole at that position
// times the familiarity with it, over 100.
int marketRoleScore(const Player& player);
