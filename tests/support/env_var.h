// An environment variable set or cleared for one scope, then put back as it was.
#pragma once

#include <cstdlib>
#include <string>

struct EnvVar {
    std::string name;
    bool had = false;
    std::string old;
    // Sets the variable to `value`, or clears it when `value` is null.
    EnvVar(const char* n, const char* value) : name(n) {
        if (const char* v = std::getenv(n)) had = true, old = v;
        if (value) setenv(n, value, 1);
        else unsetenv(n);
    }
    ~EnvVar() {
        if (had) setenv(name.c_str(), old.c_str(), 1);
        else unsetenv(name.c_str());
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;
};
