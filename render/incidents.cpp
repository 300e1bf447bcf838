// Figures of incidents and ceremonies standing on the pitch, drawn by the
// depth-sorted pitch layer.
//
// Placeholders until the pitch incidents are drawn: drawMedic and
// drawPresident draw nothing (their shadows and places in the depth order are
// already the pitch layer's).
#include "render/match_view.h"

void drawMedic(const MatchView&, int) {}

void drawPresident(const MatchView&) {}
