// The points a played match gives each side, and the order of two sides
// level on points, as the tables count them.
#pragma once

struct Competition;
struct MatchRes;
struct Standing;

// Points and goal difference of a side's matches against the others level
// with it on points.
struct HeadToHead {
    int points = 0;
    int goalDiff = 0;
};

// Win, draw and defeat points of the competition; in a competition scoring
// shoot-outs, a draw decided on penalties gives 2 and 1.
void matchPoints(const Competition& c, const MatchRes& m, int& home, int& away);

// Orders two rows level on points by the tie-break mode (`Competition::tieBreak`);
// true when a goes first, false also when they are level on every key.
bool tieBreakBefore(int mode, const Standing& a, const HeadToHead& ha, const Standing& b, const HeadToHead& hb);
