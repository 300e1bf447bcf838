// The club museum: every club's record of its matches, players and trophies.
//
// Placeholders (the museum fills them in; until then nothing is recorded, as
// outside a plain club career):
//   ClubHistory            holds nothing yet
//   Career::museumMatch    does nothing
//   Career::museumEvents   does nothing
//   Career::museumState    does nothing
// The functions are Career members, declared in career/career.h.
#pragma once

// The museum of one club (the values of Career::museums).
struct ClubHistory {};
