// Catalogue keys with numbered placeholders, matched against a whole text.
//
// A placeholder is "{N}" or "{N:x}": N one or two decimal digits, x one
// lower-case ASCII letter. In a key, x says what the placeholder stands for:
//   c  exactly one byte other than LF or CR
//   d  an integer: spaces, an optional sign, digits
//   f  a number: as d, with an optional decimal part after '.' or ','
//   any other letter, or none: any text, possibly empty
// The matcher gives the captures an ECMAScript regular expression "^...$" made
// from the key would give: numbers are as long as the rest allows, "any" text
// as short as the rest allows, and the first choice that lets the rest match
// wins.
//
// Goals: no general regular-expression engine and a bounded cost. A
// backtracking engine can take exponential time, or run out of stack, on a
// line with several "any" placeholders that almost matches, and texts are
// translated every frame. Here a match fills a table saying, for each segment
// of the key and each position of the text, whether the rest of the key
// matches from there; each (segment, position) pair is examined at most once,
// so a match costs at most segments x (length + 1) steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int MAX_PLACEHOLDERS = 8;           // a key with more is no pattern
constexpr size_t MIN_PATTERN_LITERAL = 3;     // a key with fewer bytes outside placeholders is no pattern

struct Placeholder {
    size_t begin = 0, end = 0;  // byte range of "{...}" in the text
    int number = 0;             // N
    char type = 0;              // the letter after ':', 0 when none
};
// The leftmost placeholder starting at or after `from`; false when there is none.
bool findPlaceholder(std::string_view s, size_t from, Placeholder& out);

enum class SegKind : uint8_t { Literal, Byte, Integer, Number, Any };

struct PatternSeg {
    SegKind kind = SegKind::Literal;
    std::string literal;  // the bytes of a Literal segment
};

struct ValuePart {
    std::string literal;  // text copied as it stands
    int capture = -1;     // >= 0: the (translated) capture of that placeholder instead
};

struct TextPattern {
    std::string prefix;             // the key's text before its first placeholder
    size_t literal = 0;             // bytes of the key outside its placeholders
    int captures = 0;               // placeholders of the key
    std::vector<PatternSeg> segs;   // the key: literals and placeholders, no empty literal
    std::vector<ValuePart> value;   // the translation template
};

enum class PatternBuild {
    NoPlaceholder,  // a plain key
    Made,           // out is a pattern
    Refused,        // placeholders out of order (not 0, 1, 2...), more than 8, fewer than
                    // 3 literal bytes, or the value names a placeholder the key lacks
};
PatternBuild compilePattern(std::string_view key, std::string_view value, TextPattern& out);

// Whether the whole text matches; on success `captures` holds one view into
// text per placeholder. `steps`, when given, receives the (segment, position)
// pairs examined.
bool matchPattern(const TextPattern& pattern, std::string_view text, std::vector<std::string_view>& captures,
                  long* steps = nullptr);
