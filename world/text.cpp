/*
 * Text helpers for names and labels: formatting, hashing, UTF-8 cleaning and cutting, splitting
 * and short display forms. sanitize decodes each character, keeps those up to U+00FF and folds the
 * others through CHAR_MAP. The functions share no mutable state.
 */
#include "world/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

std::string fmt(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    // Output beyond 1023 bytes is cut, possibly inside a multi-byte character; a formatting error
    // gives an empty string.
    int n = vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0) return std::string();
    return std::string(buf);
}

// 32-bit FNV-1a. Unsigned overflow wraps by design, and reading bytes as unsigned char keeps
// accented letters from being sign-extended.
uint32_t hashStr(const std::string& text) {
    uint32_t h = 0x811C9DC5u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string_view utf8Cut(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Steps back while the first dropped byte is a continuation byte, so no character is split.
    // Cutting "né" (three bytes) to 2 leaves "n". The result points into the caller's text, which
    // must outlive it.
    size_t n = maxBytes;
    while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

namespace {

struct CharMapEntry {
    uint32_t code;
    char letter;
};

// Central European letters the font lacks, folded to their ASCII base letter.
const CharMapEntry CHAR_MAP[] = {
    {0x015F, 's'}, {0x015B, 's'}, {0x0161, 's'}, {0x0219, 's'},
    {0x015E, 'S'}, {0x015A, 'S'}, {0x0160, 'S'}, {0x0218, 'S'},
    {0x0131, 'i'}, {0x012B, 'i'},
    {0x0130, 'I'},
    {0x011F, 'g'},
    {0x011E, 'G'},
    {0x0119, 'e'}, {0x011B, 'e'}, {0x0113, 'e'}, {0x0259, 'e'},
    {0x0118, 'E'},
    {0x0105, 'a'}, {0x0103, 'a'}, {0x0101, 'a'},
    {0x0104, 'A'}, {0x0102, 'A'},
    {0x0144, 'n'}, {0x0148, 'n'},
    {0x0143, 'N'},
    {0x0142, 'l'}, {0x013E, 'l'}, {0x013A, 'l'},
    {0x0141, 'L'},
    {0x017A, 'z'}, {0x017C, 'z'}, {0x017E, 'z'},
    {0x017B, 'Z'}, {0x017D, 'Z'},
    {0x0107, 'c'}, {0x010D, 'c'},
    {0x0106, 'C'}, {0x010C, 'C'},
    {0x0111, 'd'}, {0x010F, 'd'},
    {0x0110, 'D'},
    {0x0159, 'r'}, {0x0155, 'r'},
    {0x0158, 'R'},
    {0x016F, 'u'}, {0x0171, 'u'}, {0x016B, 'u'},
    {0x0163, 't'}, {0x021B, 't'}, {0x0165, 't'},
    {0x0151, 'o'},
    {0x0150, 'O'},
    {0x2019, '\''}, {0x2018, '\''},
    {0x2013, '-'},
};
// Guards against an entry being lost or added by accident; update the count along with the table.
static_assert(std::size(CHAR_MAP) == 56);

char mapChar(uint32_t code) {
    for (const CharMapEntry& e : CHAR_MAP)
        if (e.code == code) return e.letter;
    return '?';
}

}  // namespace

std::string sanitize(const char* text) {
    std::string out;
    if (!text) return out;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (s[i]) {
        unsigned a = s[i];
        // Sequence length from the lead byte; a stray continuation byte or a
        // four-byte lead stands for four bytes decoded as '?'.
        size_t len = a < 0x80 ? 1 : (a >= 0xC0 && a <= 0xDF) ? 2 : (a >= 0xE0 && a <= 0xEF) ? 3 : 4;
        // A NUL inside the sequence ends it just before, and the text with it.
        unsigned b[4] = {a, 0, 0, 0};
        // At least one byte is consumed each time, so the loop always advances, even on malformed
        // text.
        size_t used = 1;
        while (used < len && s[i + used]) {
            b[used] = s[i + used];
            ++used;
        }
        i += used;
        uint32_t code;
        if (len == 1)
            code = a;
        else if (len == 2)
            code = ((a & 0x1F) << 6) | (b[1] & 0x3F);
        else if (len == 3)
            code = ((a & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F);
        else
            code = '?';
        // An overlong form (C0 80 for a NUL, E0 80 AF for '/') hides a
        // character that has a shorter one: it becomes the missing-character
        // mark, never the byte it disguises.
        if ((len == 2 && code < 0x80) || (len == 3 && code < 0x800)) code = '?';

        // Underscores stand for spaces: "Le_Mans" becomes "Le Mans".
        if (code == '_') {
            out += ' ';
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code <= 0xFF) {
            // Re-encodes U+0080 to U+00FF as two bytes: 0xE9 gives C3 A9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code == 0x0152) {
            out += "OE";
        } else if (code == 0x0153) {
            out += "oe";
        } else {
            out += mapChar(code);
        }
    }
    return out;
}

std::vector<std::string> splitOn(const char* text, char sep) {
    std::vector<std::string> fields;
    const char* p = text ? text : "";
    // strchr finds the terminator when asked for NUL, so the counting loop below would run past
    // the end of the text.
    if (sep == '\0') return {std::string(p)};
    // Counting the separators first grows the list once instead of step by step.
    size_t count = 1;
    for (const char* q = p; (q = std::strchr(q, sep)) != nullptr; ++q) ++count;
    fields.reserve(count);
    for (;;) {
        const char* end = std::strchr(p, sep);
        if (!end) {
            fields.emplace_back(p);
            return fields;
        }
        // Adjacent separators yield empty fields: "a,,b" split on a comma gives three. Null or
        // empty text gives one empty field.
        fields.emplace_back(p, (size_t)(end - p));
        p = end + 1;
    }
}

std::vector<std::string> splitWords(const char* text) {
    std::vector<std::string> words;
    std::string cur;
    for (const char* p = text ? text : ""; *p; ++p) {
        // Only the space separates words, and runs of spaces produce no empty ones, unlike
        // splitOn.
        if (*p == ' ') {
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    if (!cur.empty()) words.push_back(cur);
    return words;
}

const char* posName(int p) {
    static const char* const NAMES[4] = {"G", "D", "M", "A"};
    // The mask keeps any value within the four names, so 4 wraps round to "G".
    return NAMES[p & 3];
}

std::string initialAndSurname(const std::string& name) {
    const size_t space = name.find(' ');
    // A full stop before the space marks a name already shortened: "J. Dupont" stays as it is,
    // while "Jean Dupont" becomes "J. Dupont".
    if (space == std::string::npos || space == 0 || name[space - 1] == '.') return name;
    const size_t rest = name.find_first_not_of(' ', space);
    if (rest == std::string::npos) return name;
    size_t letter = 1;  // the whole first character, however many bytes it takes
    while (letter < space && ((unsigned char)name[letter] & 0xC0) == 0x80) ++letter;
    return name.substr(0, letter) + ". " + name.substr(rest);
}

// French ordinals: 1 gives "1er", 2 gives "2e". The e after %d is literal text.
std::string ordinal(int n) { return n == 1 ? std::string("1er") : fmt("%de", n); }
