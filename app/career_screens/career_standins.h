// Screens of the career the hub opens before their own screens are built:
// the season-start page (67), the best-player ceremony (72), the regional
// status choice (30) and the job offers after a sacking (28).
//
// Placeholders until the career screens that follow the hub are built:
//   screenSeasonStart   a card of the season; any key returns to the hub
//   screenBallon        a card of the edition's winners; any key marks a
//                       pending edition shown, sets g_needAdvance when no
//                       match is pending and returns to the hub
//   screenStatus        a card; back clears the pending status choice and
//                       returns to the hub
//   screenJobs          offers no club: its only row quits the career for
//                       the main menu, unsaved
#pragma once

void screenSeasonStart();
void screenBallon();
void screenStatus();
void screenJobs();
