// The transfer window ("mercato"): the club month, when transfers are allowed,
// the one signing allowed outside the window (the joker) and the line the
// screens show. Career::transferWindow, Career::windowText and
// Career::jokerAvailable are Career members, declared in career/career.h.
#pragma once

// The club month of a season date in weeks: weeks / 4.2 in double precision,
// truncated, within 0..10 (0 August, 5 January, 10 June and any later date).
// The club's monthly steps, the window and the match conditions count by it.
int clubMonth(double weeks);
