#include "career/save/ballon.h"

#include <algorithm>

#include "career/career.h"

double ballonDate(int y) {
    int w = (y + y / 4 - y / 100 + y / 400 + 2) % 7;
    int k = (8 - w) % 7;
    return (88 - k) / 7.0;
}

bool Career::ballonEnabled() const {
    if (mode == MODE_CLUB) return opts[4] == 0 && !euroOnly;
    if (mode == MODE_NATIONAL) return coachMode;
    return false;
}

bool Career::ballonTick() {
    if (!ballonEnabled()) return false;
    const int y = season.year;
    if (season.date < ballonDate(y)) return false;
    auto held = [y](const BallonEdition& e) { return e.year == y; };
    if (std::any_of(ballonEditions.begin(), ballonEditions.end(), held)) return false;
    BallonEdition edition;
    edition.year = y;
    ballonEditions.push_back(edition);
    return true;
}

int Career::ballonPending() const {
    if (!ballonEnabled()) return -1;
    for (int i = 0; i < (int)ballonEditions.size(); ++i)
        if (!ballonEditions[i].shown) return i;
    return -1;
}
