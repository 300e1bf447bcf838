#include "club/staff.h"

#include "career/career.h"

int Career::staffLevel(int) const {
    return 0;
}
