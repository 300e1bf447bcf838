// The screen of the career the hub opens before its own screen is built: the
// best-player ceremony (72).
//
// Placeholder until the ceremony is built:
//   screenBallon        a card of the edition's winners; any key marks a
//                       pending edition shown, sets g_needAdvance when no
//                       match is pending and returns to the hub
#pragma once

void screenBallon();
