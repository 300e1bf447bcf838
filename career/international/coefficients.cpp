#include "career/international/coefficients.h"

#include "career/career.h"

void Career::initUefa() {
    uefaCountries.clear();
}
