// Penalty shoot-out.
//
// Placeholder until the shoot-out is built: it ends the match as soon as it
// starts, with no kick taken.
#include "match/match_internal.h"

void Match::shootoutSetup() {
    finishMatch();
}

void Match::shootNextUI() {}

void Match::shootoutNext() {
    finishMatch();
}

void Match::shootoutKick(int, int) {}

std::vector<int32_t> Match::shootRemaining(int) const {
    return {};
}

std::vector<int32_t> Match::shootChoices() const {
    return {};
}

void Match::updateShootUI(float) {}
