// The club museum: every club's record of its matches, players and trophies.
//
// Placeholders (the museum fills them in; until then nothing is recorded, as
// outside a plain club career):
//   Career::museumMatch    does nothing
//   Career::museumEvents   does nothing
// Both are Career members, declared in career/career.h.
#pragma once
