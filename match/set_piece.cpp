// Set pieces: the ball dead on its spot, the taker and everybody's place.
//
// Placeholder until set pieces are built: the ball is put dead on the spot,
// nobody is chosen to take it (play goes on from the spot after the walk-in)
// and every player is sent to his formation spot.
#include "match/match_internal.h"

void Match::beginSetPiece(int kind, int team, V2 spot) {
    penaltyKeeper = -1;
    pendingPass = pendingShot = -1;
    phase = SetPiece;
    phaseTime = 0;
    autoSubsDone = false;
    spKind = kind;
    spTeam = team;
    spSpot = spot;
    spTime = 0;
    spReady = false;
    spCurl = 0;
    ballPos = spot;
    ballZ = ballVz = ballSpin = 0;
    ballVel = {};
    ballOwner = lastTouch = -1;
    curlTime = 0;
    curlController = -1;
    handBan = false;
    ballInNet = false;
    lastTouchTeam = possessionTeam = team;
    offsideReset(6);
    spTaker = -1;
    spDir = normalize(goalCenter(team) - spot);
    for (MPlayer& p : players) {
        p.kickCharging = false;
        p.kickCharge = 0;
        p.cooldown = 0;
        p.vel = {};
        p.z = 0;
        if (p.onPitch || p.action == 6) p.action = 0;
    }
    placeForSetPiece();
}

void Match::placeForSetPiece() {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = players[i];
        if (!p.onPitch) continue;
        formationTarget(i, p.target);
        p.target.x = clampf(p.target.x, -1.5f, 69.5f);
        p.target.y = clampf(p.target.y, -1.0f, 106.0f);
    }
}
