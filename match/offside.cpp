// Offside and assistant referees.
//
// Placeholder until offside is built: no photograph is taken, nobody is ever
// offside and the assistants are nameless; offsideAssistantFor,
// offsideMarginMeters and the offside line already answer.
#include "match/match_internal.h"

uint64_t offsideHash(uint64_t a, uint64_t b) {
    return Rng(a ^ (b * 0x9E3779B97F4A7C15ull)).next();
}

bool offsideDecision(const AssistantReferee&, float margin, float, float, uint64_t, float* perceived) {
    if (perceived) *perceived = margin;
    return margin > 0.002f;
}

void Match::makeAssistants() {}

int Match::offsideAssistantFor(int side) const {
    return goalCenter(side).y <= 52.5f ? 1 : 0;
}

// The offside line for a side in attack, as a depth fraction toward the goal
// it attacks: the second-last opponent, the ball, or the halfway line,
// whichever is furthest.
float Match::offsideLine(int side) const {
    side &= 1;
    float first = 0, second = 0;
    int count = 0;
    for (int s = 0; s < 11; ++s) {
        const MPlayer& o = players[(1 - side) * 11 + s];
        if (!o.onPitch) continue;
        const float p = progress(side, o.pos);
        if (count == 0 || p > first) {
            second = first;
            first = p;
        } else if (count == 1 || p > second) {
            second = p;
        }
        ++count;
    }
    const float defender = count >= 2 ? second : 0.0f;
    return std::max({defender, progress(side, ballPos), 0.5f});
}

float Match::offsideMarginMeters(int slot) const {
    if (!validSlot(slot)) return 0.0f;
    const MPlayer& p = players[slot];
    return (progress(p.team, p.pos) - offsideLine(p.team)) * PITCH_LENGTH;
}

void Match::armOffside(int) {}

void Match::offsidePhotograph(int, int) {}

void Match::checkOffsideTouch(int, bool) {}

void Match::offsideOpponentTouch(int, int) {}

int Match::offsideInvolvement(int, bool) {
    return 0;
}

bool Match::interferesWithGoalkeeper(int) const {
    return false;
}

void Match::offsideSanction(int, int, float) {}

void Match::offsideUpdate(float) {}

void Match::offsideWhistle() {}

bool Match::offsideGoalCheck(int) {
    return false;
}

void Match::offsideReset(int) {}

void Match::offsideLog(const char*, int, const OffsideCand*, int) {}
