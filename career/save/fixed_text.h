// Fixed text fields of the records the save stores whole: zero-ended byte
// strings at most one byte shorter than their field.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "world/text.h"

// Fills the field with `text`, cut to the field's room at a UTF-8 character
// boundary (a byte cut would leave half a letter), and zeroes every byte
// after it, so the stored bytes depend on the text alone.
template <size_t N>
void setText(char (&field)[N], std::string_view text) {
    static_assert(N > 0);
    std::memset(field, 0, N);
    const std::string_view kept = utf8Cut(text, N - 1);
    std::memcpy(field, kept.data(), kept.size());
}

// The text a field holds, up to its first zero byte (or the whole field).
template <size_t N>
std::string_view textOf(const char (&field)[N]) {
    return std::string_view(field, strnlen(field, N));
}
