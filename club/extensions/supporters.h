// Supporters of every club: their mood, displays and reactions to results.
//
// Placeholders (the supporters layer fills them in; until then they do
// nothing, as outside a plain club career):
//   Career::supportersPrepareMatch   does nothing
//   Career::supportersOnMatchEnd     does nothing
// Both are Career members, declared in career/career.h.
#pragma once
