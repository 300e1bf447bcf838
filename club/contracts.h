// Club status and the contracts of club squads.
//
// A club's status (Team::status) is 0 professional, 1 semi-professional or
// 2 amateur; a player's contract kind (Player::contractKind) is 0
// professional, 1 semi-professional or 2 amateur licence (unpaid). The career
// sets the statuses at every season start (Career::updateStatuses) and the
// user chooses his club's in the divisions that leave it free
// (Career::setUserStatus); both, Career::forcedStatus and Career::wageBill
// are Career members, declared in career/career.h.
#pragma once

struct Player;
struct Team;

// "PRO", "SEMI-PRO", and "AMATEUR" for any other value.
const char* statusName(int status);

// The wage the club pays a player, k EUR a year: 0 under an amateur licence;
// a contract wage above 0 whole, whatever the kind; else his default wage,
// of which a semi-professional contract pays 35 %, at least 1.
int playerWage(const Player& player);

// Contract kinds of a generated squad from the club status: professional (0)
// all professional; amateur (2) all amateur licences; semi-professional (1)
// the 14 best semi-professional and the rest amateur, or with `keep` only the
// professional contracts turned semi-professional. Nothing for a squad not yet
// generated or an unknown status.
void applyContracts(Team& team, bool keep);
