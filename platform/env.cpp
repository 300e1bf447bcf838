/*
 * Sets environment variables from "NAME=value" strings and reads whole numbers strictly, so that
 * malformed text gives false instead of a partial result.
 */
#include "platform/env.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

bool putEnv(const char* assignment) {
    if (!assignment) return false;
    const char* eq = std::strchr(assignment, '=');
    if (!eq || eq == assignment) return false;
    // Only the first '=' separates: "A=b=c" sets A to "b=c", and "A=" sets A to an empty value.
    std::string name(assignment, eq);
    return setenv(name.c_str(), eq + 1, 1) == 0;
}

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

bool parseInt(std::string_view text, int& out) {
    size_t a = 0, b = text.size();
    while (a < b && isSpace(text[a])) ++a;
    while (b > a && isSpace(text[b - 1])) --b;
    if (a < b && text[a] == '+') {  // from_chars takes '-' only
        ++a;
        // Without this check "+-5" would be read as -5.
        if (a == b || text[a] < '0' || text[a] > '9') return false;
    }
    if (a == b) return false;
    int value = 0;
    auto [end, err] = std::from_chars(text.data() + a, text.data() + b, value);
    if (err != std::errc() || end != text.data() + b) return false;
    out = value;
    return true;
}
