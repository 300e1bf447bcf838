#include "career/international/confed_cups.h"

bool isContinentalKind(int kind) {
    return kind >= 45 && kind <= 49;
}

void continentalStartSeason(Career&) {}

bool cwcYear(int year) {
    return year >= 2028 && year % 4 == 0;
}

void cwcCreate() {}
