// Club money as the screens show it.
#pragma once

#include <cstdint>
#include <string>

// An amount in thousands of euros: "%lld k EUR" below a million, else
// millions rounded to the nearest hundred thousand with one decimal
// ("2,4 M EUR"), or whole ("3 M EUR") when that decimal is 0; a negative
// amount gets a leading "-".
std::string money(int64_t thousands);

// The same text with the millions rounded up to the next hundred thousand
// ("1 401" k gives "1,5 M EUR"), so that it never names less than the amount;
// a negative amount is rounded towards zero.
std::string moneyUp(int64_t thousands);
