#include "career/international/euro_places.h"

#include "career/career.h"

void computeEuro(Career& career, bool) {
    career.euroSpots = EuroSpots();
    career.newEuroSpots = NewEuroSpots();
}
