// League pyramids: tiers, pools and keys.
#pragma once

#include <string>

struct Pyramid {
    std::string key;   // nation key, e.g. "FRA"
};
