// The team-plans page (screen 74), "Préparer la nouvelle saison": the last
// page of a club season when the league awards run. The player may ask for
// an extra reserve side and for U15, U17 and U19 sides, then starts the new
// season (the same season change as the season-end page's).
#pragma once

// Requests by row: 0 an extra reserve side, 1 a U15, 2 a U17, 3 a U19 side.
extern bool g_plan[4];
// The highlighted row, 0..4; 4 is the validate button.
extern int g_planCursor;

void screenTeamPlans();
