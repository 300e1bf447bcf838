// Pre-match ceremony and coin toss.
//
// Placeholder until the ceremony is built: the first step draws the toss (as
// a skipped ceremony does) and kicks off at once; the mini toss before extra
// time or a shoot-out ends at once, untossed; the toss board confirms nothing.
#include "match/match_internal.h"

void Match::updateCeremony(float) {
    winnerSide = drawBit(matchR());
    winnerChoice = drawBit(matchR());
    if (winnerChoice == 1) {   // the winner takes the ends: the loser kicks off
        endsReversed = matchR().uniform() < 0.5f;
        firstKickOff = 1 - winnerSide;
    } else {
        firstKickOff = winnerSide;
    }
    ceremonyState = 5;
    ceremonyTime = 99;
    ceremony = false;
    tossUI = 0;
    ceremonyBall = 0;
    ballZ = 0;
    startPeriod(0);
}

bool Match::updateMiniToss(float) {
    return false;
}

bool Match::tossNav(int, int&, int, float) {
    return false;
}

V2 anthemSpot(int side, int q) {
    if (side == 0) return {34 - 1.8f - 2.2f * (10 - q), 51};
    return {34 + 1.8f + 2.2f * q, 51};
}
