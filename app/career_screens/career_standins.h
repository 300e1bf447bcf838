// Screens of the career the hub opens before their own screens are built:
// the best-player ceremony (72) and the league season awards ceremony (73).
//
// Placeholders until the career screens that follow the hub are built:
//   screenBallon        a card of the edition's winners; any key marks a
//                       pending edition shown, sets g_needAdvance when no
//                       match is pending and returns to the hub
//   screenSeasonAwards  a card of the edition; any key marks a new edition
//                       shown, saves and returns to the season-end page (a
//                       replayed edition returns to the hub)
#pragma once

void screenBallon();
void screenSeasonAwards();
