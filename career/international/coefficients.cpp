#include "career/international/coefficients.h"

#include <algorithm>

#include "career/career.h"

namespace {

float fiveSeasons(const UefaCountry& country) {
    float total = 0;
    for (float points : country.seasons) total += points;
    return total;
}

}  // namespace

void computeUefaPoints(Career&) {}

void Career::initUefa() {
    uefaCountries.clear();
}

int Career::uefaRank(const std::string& code) const {
    const auto row = std::find_if(uefaCountries.begin(), uefaCountries.end(),
                                  [&](const UefaCountry& country) { return country.code == code; });
    if (row == uefaCountries.end()) return 99;
    const float total = fiveSeasons(*row);
    int rank = 1;
    for (auto other = uefaCountries.begin(); other != uefaCountries.end(); ++other) {
        const float points = fiveSeasons(*other);
        if (points > total || (points == total && other < row)) ++rank;
    }
    return rank;
}
