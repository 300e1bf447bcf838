#include "career/modes/departmental_cups.h"

int marneCupPart(const Competition&) {
    return -1;
}
