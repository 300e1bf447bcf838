// The two screens the hub sends a club manager to between matches: the job
// offers after a sacking (screen 28) and the regional status choice (screen
// 30). Both return to the hub, the job offers also to the main menu when the
// player quits the career.
//
// Uses Career::changeClub, Career::setUserStatus, Career::wageBill and
// statusName (club/contracts.h), money (club/money.h).
#pragma once

#include <vector>

#include "app/widgets.h"

// The job offers: team indices of the clubs offering a post, drawn on the
// first frame with none and kept until a row is chosen.
extern std::vector<int> g_jobs;
extern ListW g_jobsLW;

// The clubs that may offer the user a post: first teams of the user club's
// pyramid, one tier around his, of a strength less than 8 away; pyramid order.
std::vector<int> jobCandidates();

// Screen 28: up to six offers drawn with g_rng, and "Quitter la carrière".
void screenJobs();
// Screen 30: semi-professional or amateur status for the season (g_statusLW,
// preselected by the hub).
void screenStatus();
