// What the sporting-director hub's president, project and policy pages show,
// for the tests.
#pragma once

#include <string>

// The text of the president's page: his name, confidence and power, the
// objective, the budgets, the wage bill and the rules on spending.
std::string sdPresidentText();
// The names of the loan strategies 0..2 and of the sales strategies 0..2
// (clamped).
const char* sdLoanStrategyName(int strategy);
const char* sdSalesStrategyName(int strategy);
