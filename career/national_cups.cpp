#include "career/national_cups.h"

bool isForeignNationalCup(const Competition&) {
    return false;
}
