// Rules the transfer operations of the user's club share: the window with its
// joker, the club's own sides, the separation of men's and women's football
// and the loan rule.
#pragma once

#include <string>

struct Career;
struct Player;

// The window for a move of the user's club: open in a club career with a
// user club in August, January or once the season is over; with `joker` also
// while the season's one out-of-window signing is available, and *usesJoker
// (when given) then says the move would spend it. False without a user club.
bool marketOpen(const Career& career, bool joker, bool* usesJoker);

// The market period of the career's date, a number that changes when a
// window opens or closes: the summer window, the joker months, the winter
// window and after, the end of the season; each season counts anew.
int marketPeriod(const Career& career);

// A side of the club: a team whose parent is that club (its reserve and youth
// sides).
bool sideOf(int team, int club);

// A female player joins only a women's club, a male player never one.
bool sexAllowed(const Player& player, int club);
extern const char* const SEPARATION_TEXT;

// A player in a loan belongs to his lender: true, with err = "Joueur prêté :
// il appartient à " + the lender's name + ".", when the player is in one.
bool refuseBorrowed(const Career& career, int playerId, std::string& err);

// The player's index in the user club's squad, -1 when he is not in it.
int userSquadIndex(const Career& career, int playerId);

// What a selling club asks for one of its players, in k EUR: his value x 1.1,
// at least 1. A fee at or above it always passes the seller; the market shows
// it as the player's price.
int sellerAsk(const Player& player);

// The lowest wage, k EUR a year, that the player of `team` takes from the
// user's club (club) in a negotiated signing: the first of the negotiation's
// steps from his demand (a twentieth of it) that his rule accepts; his demand
// at an amateur club, 1 from one of the club's own sides.
int lowestWageTaken(const Player& player, int team, int club);
// The signing bonus of a negotiated signing, k EUR: years offered x yearly
// wage / 10 (truncated, at least 0), none at an amateur club. It is paid with
// the fee, and the budget check asks for both.
int64_t signingBonus(int years, int wage, bool amateur);
// The contract length a negotiation opens with: 3 years under 28, 2 from 28
// to 30, 1 from 31.
int openingYears(int age);
// The wage, k EUR a year, the player of `team` asks of the user's club
// (club) when a negotiation opens, the one a refusal over the wage names:
// the lowest he takes (lowestWageTaken); his demand from one of the club's
// own sides, who take any wage; 0 at an amateur club, which pays none.
int askedWage(const Player& player, int team, int club);
// What a negotiated signing costs at once when it goes through on its
// opening terms (the fee given, the asked wage over the opening years): the
// fee plus the signing bonus, the sum the budget check compares with the cash.
int64_t openingSigningCost(const Player& player, int team, int club, int fee);

constexpr int MAX_SQUAD = 99;   // one shirt number each
extern const char* const CLOSED_TEXT;

// The checks a sale and a loan-out share, in this order: the window (no
// joker), the player in the user's club, the player not borrowed (when
// `borrowed` is set) and a squad of more than 16. The player's squad index,
// or -1 with err set.
int outgoingIndex(const Career& career, int playerId, bool borrowed, std::string& err);
