// The legends editions the tests name, by their index in the editions table,
// and one day on the career's calendar (dates count weeks).
#pragma once

constexpr int E1930 = 0, E1934 = 1, E1938 = 2, E1950 = 3, E1954 = 4, E1974 = 9, E1982 = 11, E1986 = 12,
              E1998 = 15, E2002 = 16, E2022 = 21, E2026 = 22;
constexpr double DAY = 1.0 / 7.0;
