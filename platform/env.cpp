#include "platform/env.h"

#include <cstdlib>
#include <cstring>
#include <string>

bool putEnv(const char* assignment) {
    if (!assignment) return false;
    const char* eq = std::strchr(assignment, '=');
    if (!eq || eq == assignment) return false;
    std::string name(assignment, eq);
    return setenv(name.c_str(), eq + 1, 1) == 0;
}
