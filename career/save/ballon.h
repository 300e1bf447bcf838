// The annual best-player award: one edition a year, in late October.
//
// Placeholders (the award itself fills them in):
//   Career::ballonTick   holds the edition as a bare record (the year only):
//                        no jury, no nominees, no news line yet
#pragma once

// Date of the year's award in season weeks: 88 - k days after 1 August, a
// day from 22 to 28 October.
double ballonDate(int year);
