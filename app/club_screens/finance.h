// The finance screen (screen 26): the user's club's money, its board and the
// window state, and the two requests to the president a season allows, a
// budget top-up or more time. The rule that answers them lives here.
#pragma once

// The president's answer to a budget top-up (one draw of g_rng, none below
// confidence 55) and to a request for time. Each uses one of the season's
// requests, shows a toast and may add a news line; neither checks how many
// requests are left (the screen does). Nothing happens without a user club.
void askTopUp();
void askForTime();

void screenFinance();
