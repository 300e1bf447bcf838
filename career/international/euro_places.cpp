#include "career/international/euro_places.h"

#include "career/career.h"

CountryResult countryResult(const Career&, const std::string&, bool) {
    return CountryResult();
}

void computeEuro(Career& career, bool) {
    career.euroSpots = EuroSpots();
    career.newEuroSpots = NewEuroSpots();
}
