// Supporters of every club: their mood, displays and reactions to results.
//
// Placeholders (the supporters layer fills them in; until then they do
// nothing, as outside a plain club career):
//   SupporterState                   holds nothing yet
//   Career::supportersPrepareMatch   does nothing
//   Career::supportersOnMatchEnd     does nothing
//   Career::supportersStartSeason    does nothing
// The functions are Career members, declared in career/career.h.
#pragma once

// The supporters of every club (Career::supporters).
struct SupporterState {};
