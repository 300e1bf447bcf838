// The primitives every player move between clubs shares. A move is, in this
// order: a copy of the player, removeFromSquad on the old club, addToSquad on
// the new one (the old club as `fromTeam`), then logTransfer. Loan returns and
// the moves into and out of the free-agent pool take the player out without
// removeFromSquad and are not logged.
#pragma once

struct Career;
struct Player;

constexpr int MIN_SQUAD = 16;              // removeFromSquad refills up to it...
constexpr int MIN_KEEPERS = 2;             // ...and to this many goalkeepers
constexpr int MAX_TRANSFER_LOG = 3000;     // past it the oldest entries go...
constexpr int TRANSFER_LOG_TRIM = 500;     // ...this many at once

// Erases player `squadIndex` of the team (the caller copied him first) and
// takes his id out of the saved eleven; then youth players (the club's
// strength less 5) join until the squad has 16 players and 2 goalkeepers;
// the free-agent pool is never refilled. Nothing for a bad index.
void removeFromSquad(int team, int squadIndex);
// Appends a copy of the player to the team: his season line at `fromTeam`
// (-1 none) is closed as left by transfer, he keeps his shirt number when it
// is 1..99 and free there (else the lowest free from 1, 99 when 1..98 are all
// worn), and his appearances, goals and assists restart at 0.
void addToSquad(int team, Player player, int fromTeam);
// Records the move in the career's transfer log (fee in k EUR, 0 for a free
// move) and tells the personality, supporters, museum and sporting-career
// layers, in that order; the log keeps at most 3000 entries.
void logTransfer(Career& career, const Player& player, int fromClub, int toClub, int fee);
// The same for a loan: the entry's fee is LOAN_FEE, and the layers are told
// of a move without a fee. Loans logged before the mark read as free moves.
void logLoan(Career& career, const Player& player, int fromClub, int toClub);
constexpr int LOAN_FEE = -1;   // the fee of a loan's entry in the transfer log
// Renumbers the whole squad: best overall first (equal ratings in squad
// order), each player takes the first free number of his position's preferred
// list, else the lowest free from 2 to 98, else 99.
void autoNumbers(int team);
