#include "career/career.h"

#include "career/international/intl.h"

// The career unit's objects, made at program start in this order.
Career g_career;
std::vector<int16_t> g_levelCache;
IntlState g_intl;

bool g_careerActive = false;
