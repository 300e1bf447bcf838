#include "club/money.h"

#include "world/text.h"

namespace {

// The text of an amount whose hundreds of thousands are rounded by adding
// `bias` (50 to the nearest, 99 up) before the division.
std::string moneyText(int64_t thousands, uint64_t bias) {
    const bool negative = thousands < 0;
    // Work on the magnitude as unsigned so that the most negative value stays defined.
    const uint64_t k = negative ? 0 - (uint64_t)thousands : (uint64_t)thousands;
    const char* sign = negative ? "-" : "";
    if (k < 1000) return fmt("%s%llu k EUR", sign, (unsigned long long)k);
    const uint64_t tenths = k / 100 + (k % 100 + bias) / 100;   // hundreds of thousands, rounded
    if (tenths % 10 == 0) return fmt("%s%llu M EUR", sign, (unsigned long long)(tenths / 10));
    return fmt("%s%llu,%llu M EUR", sign, (unsigned long long)(tenths / 10), (unsigned long long)(tenths % 10));
}

}  // namespace

std::string money(int64_t thousands) { return moneyText(thousands, 50); }

std::string moneyUp(int64_t thousands) { return moneyText(thousands, thousands < 0 ? 0 : 99); }
