// Text utilities shared by the whole program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// printf-style formatting into a string; results longer than 1023 bytes are cut.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

// 32-bit FNV-1a hash of the bytes of a text; team identifiers and many
// deterministic choices derive from it.
uint32_t hashStr(const std::string& text);

// UTF-8 from tables and edit files into what the game font draws: Latin-1 kept,
// a fixed map of Central European letters folded to ASCII, '_' to space,
// anything else '?'.
std::string sanitize(const char* text);

// The longest start of the text of at most `maxBytes` bytes that ends on a
// UTF-8 character boundary: a name cut to fit a fixed field never keeps half
// a letter.
std::string_view utf8Cut(std::string_view text, size_t maxBytes);

// Every field between separators, empty ones included ("" gives one empty field).
std::vector<std::string> splitOn(const char* text, char sep);
// Words between spaces; empty words dropped.
std::vector<std::string> splitWords(const char* text);

// A person's name with the first name cut to its initial: "Lieven Van
// Dorsaele" gives "L. Van Dorsaele". A single word, or a name already written so, is kept.
std::string initialAndSurname(const std::string& name);

// A French ordinal number as written in a text: "1er", "2e", "128e".
std::string ordinal(int n);

// One-letter label of a general position: "G", "D", "M", "A" (p & 3).
const char* posName(int p);
