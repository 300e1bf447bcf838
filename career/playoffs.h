// The promotion play-offs between two divisions of a pyramid, made when the
// leagues they need have finished (Career::startPlayoffs, career/playoffs).
//
// A play-off competition has kind PLAYOFF_KIND and the identity code
// 100 x pyramid index + the lower division's tier; it keeps its stop size in
// `paramC` (1), the teams that join later rounds in `extraTeams`, and its
// play-off kind in `nextRound`, which only single-match cups read.
#pragma once

#include <cstdint>

#include "competition/competition.h"

constexpr int32_t PLAYOFF_KIND = 10;   // Competition::kind of a promotion play-off

// Play-off kinds of a division (TierConf::playoffPlaces).
enum PlayoffKind : int32_t {
    PLAYOFF_NONE = 0,
    PLAYOFF_BARRAGE = 1,    // the best not promoted against the upper division's third-last
    PLAYOFF_FOUR = 2,       // four clubs of the lower division: semi-finals and final
    PLAYOFF_LADDER = 3,     // 4th v 5th, then the 3rd, then the upper division's third-last
};

// The play-off kind of a play-off competition.
inline int32_t playoffKind(const Competition& comp) { return comp.nextRound; }
inline void setPlayoffKind(Competition& comp, int32_t kind) { comp.nextRound = kind; }

// The identity code of the play-offs above tier `lowerTier` of pyramid `pyramid`.
inline int32_t playoffId(int pyramid, int lowerTier) { return 100 * pyramid + lowerTier; }
