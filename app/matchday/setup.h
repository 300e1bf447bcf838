// The preparation of every played match: the set-up record being prepared
// (g_setup), where the match comes from and where it goes back to (g_mctx),
// and startSetup, which fills both for a friendly or a fixture of the running
// career and opens the set-up screen (2).
//
// The preparation runs in two halves: startSetup decides the rules, the input
// devices, the venue and the career-only effects; matchContext (match_context
// .cpp) then sets the kick-off, the floodlights, the weather and pitch, the
// broadcast, the presentation flags and the crowd.
//
// The modes and clubs supply their own parts: the venue of a coach-career or
// legends fixture (matchVenue, legendVenue), the golden goal of the legends
// editions that used it, the turf of the home club's stadium (turfQualityFor)
// and the supporters' crowd and mood (supportersApplySetup).
#pragma once

#include "match/match_setup.h"

// Where the match being prepared or played comes from.
struct MatchContext {
    bool career = false;    // a fixture of the running career
    int comp = -1;          // competition index in the career's season (a friendly: the caller's value)
    int match = -1;         // fixture index within it
    int returnScreen = 0;   // screen opened after the match: 6 the hub for a career match, 0 or the caller's
};

extern MatchSetup g_setup;    // the match being prepared; the set-up screen edits it in place
extern MatchContext g_mctx;   // where it comes from; read until the post-match exit
extern int g_setupRow;        // highlighted row of the set-up screen

// Performance multiplier of a bribed side by bribe kind: the referee, one
// opposing player, the opposing team.
constexpr float BRIBE_FACTOR[3] = {0.93f, 0.97f, 0.85f};

// Prepares g_setup, g_mctx and, for a televised match, g_tv for a match
// between two team indices, then opens the set-up screen. A friendly passes
// career false (comp and match are only stored); a career fixture passes the
// competition and fixture of the season with the fixture's own two teams.
void startSetup(int home, int away, bool career, int comp, int match);

// The second half of the preparation, on `s` (g_setup): kick-off, floodlights,
// weather and pitch, a friendly's referee, the broadcast, the presentation
// flags and the crowd.
void matchContext(MatchSetup& s, bool career, int comp, int match);

// Seats of the home ground: the ordinary and VIP places of its four stands
// when its stadium block is set, else 5000 for a club and 60000 for a national
// team; at least 40000 at a neutral venue.
int setupCapacity(const MatchSetup& s);
// The attendance and the home crowd's influence from s.crowdFill and the capacity.
void setupCrowd(MatchSetup& s);

// The competition is French football's own: the French cup (not a foreign
// national cup), a super cup of the French pyramid, the league cup. Only
// these play their finals at the "Stade de France".
bool isFrenchCompetition(int comp);
