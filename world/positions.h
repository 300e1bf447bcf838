// Detailed positions, familiarity and tactical roles.
#pragma once

// Plain rules (friendlies, special modes) or career rules (familiarity,
// condition and roles count).
enum RuleProfile : int { PlainRules = 0, CareerRules = 1 };
