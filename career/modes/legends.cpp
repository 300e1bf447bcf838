#include "career/modes/legends.h"

double legendGroupTime(int, int, int matchday, int) {
    return matchday;
}
