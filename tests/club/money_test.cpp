// Club money as the screens show it.
#include <gtest/gtest.h>

#include <cstdint>

#include "club/money.h"

// Checks money and moneyUp against tables of amounts in thousands: money rounds to the nearest
// tenth of a million, a positive half going up, and moneyUp goes to the next tenth above.
TEST(Money, ThousandsBelowAMillionThenMillionsToOneDecimal) {
    const struct {
        int64_t thousands;
        // A tenth of zero is not written: 9960 is 9.96 million, rounds to 10.0 and reads "10 M
        // EUR".
        const char* text;
    } cases[] = {
        {0, "0 k EUR"},          {10, "10 k EUR"},           {999, "999 k EUR"},     {1000, "1 M EUR"},
        {2400, "2,4 M EUR"},     {2449, "2,4 M EUR"},        {2450, "2,5 M EUR"},    {9960, "10 M EUR"},
        {12345, "12,3 M EUR"},   {-10, "-10 k EUR"},         {-2400, "-2,4 M EUR"},  {-1000, "-1 M EUR"},
        {1049, "1 M EUR"},       {1050, "1,1 M EUR"},        {1949, "1,9 M EUR"},    {1950, "2 M EUR"},
        {-2500, "-2,5 M EUR"},   {INT64_MIN, "-9223372036854775,8 M EUR"},
    };
    for (const auto& c : cases) EXPECT_EQ(money(c.thousands), c.text) << c.thousands;
}

// Rounding up goes towards the greater amount, so -2450 gives -2,4 and not -2,5.
TEST(Money, RoundedUpNeverNamesLessThanTheAmount) {
    const struct {
        int64_t thousands;
        const char* text;
    } cases[] = {
        {0, "0 k EUR"},      {999, "999 k EUR"},     {1000, "1 M EUR"},      {1001, "1,1 M EUR"},
        {1401, "1,5 M EUR"}, {1400, "1,4 M EUR"},    {1901, "2 M EUR"},      {12345, "12,4 M EUR"},
        {-2450, "-2,4 M EUR"},
    };
    for (const auto& c : cases) EXPECT_EQ(moneyUp(c.thousands), c.text) << c.thousands;
}
