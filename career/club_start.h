// Starting a club career with the opening budget the player chose on the
// career options: the club's cash is halved, kept or doubled right after the
// club's economy is set up, so that what is built on the cash at the start
// (the sporting director's envelope, the museum's budget) reads the chosen one.
#pragma once

struct Career;

enum StartBudget : int { BUDGET_TIGHT = 0, BUDGET_NORMAL = 1, BUDGET_COMFORTABLE = 2 };

// Career::newClubCareer(team, year) with the cash halved (truncated toward
// zero), kept or doubled; any other value keeps it.
void newClubCareerOnBudget(Career& career, int team, int year, int budget);
