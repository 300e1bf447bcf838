// The computer sporting director of the user's club: squad analysis, targets
// and negotiations within the limits the manager delegates.
//
// Placeholders (the sporting director fills them in; until then no director
// acts):
//   DirectorState            holds nothing yet
//   Career::directorSync     does nothing
//   Career::directorAnalyse  does nothing: the director screen shows no analysis
//   Career::directorEnabled  false: the initial staff has no sporting director
//   Career::directorTick     does nothing
// All are Career members, declared in career/career.h.
#pragma once

// The director automation's state (Career::director).
struct DirectorState {};
