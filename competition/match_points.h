// The points a played match gives each side, as the tables count them.
#pragma once

struct Competition;
struct MatchRes;

// Win, draw and defeat points of the competition; in a competition scoring
// shoot-outs, a draw decided on penalties gives 2 and 1.
void matchPoints(const Competition& c, const MatchRes& m, int& home, int& away);
