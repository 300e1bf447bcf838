// The sporting-director career: the user runs a club's sport through a coach
// the computer plays.
//
// Placeholders (the sporting-director career fills them in; until then they
// do nothing, and they are only called while that career is active):
//   Career::sportingPrepare   does nothing
//   Career::sportingMatch     does nothing
// Both are Career members, declared in career/career.h.
#pragma once
