// Taking set pieces.
//
// Placeholder until set pieces are taken: the players walk to their targets
// during the walk-in (1.1 s, 3 s for a shoot-out kick), stand there, and play
// goes on with the ball loose on the spot.
#include "match/match_internal.h"

void Match::updateSetPiece(float dt) {
    spTime += dt;
    const float walkIn = spKind == ShootoutKick ? 3.0f : 1.1f;
    const float maxSpeed = spKind == ShootoutKick ? 6.5f : 10.0f;
    for (MPlayer& p : players) {
        if (!p.onPitch) continue;
        if (spTime <= walkIn) {
            const V2 d = p.target - p.pos;
            const float l = length(d);
            p.vel = l > 0.05f ? d * (std::min(maxSpeed, l / dt) / l) : V2{};
            p.pos += p.vel * dt;
            if (l > 0.3f) p.facing = d * (1 / l);
        } else {
            p.pos = p.target;
            p.vel = {};
        }
    }
    if (spTime <= walkIn) return;
    spReady = true;
    phase = Play;
    phaseTime = 0;
}
