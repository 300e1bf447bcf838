/*
 * Folds capitals by fixed byte ranges, with no locale; comparison and search fold both texts
 * first, and folding never changes a length in bytes.
 */
#include "world/text_case.h"

namespace {

constexpr unsigned char LATIN1_LEAD = 0xC3;       // first byte of U+00C0..U+00FF in UTF-8
constexpr unsigned char CAPITALS_FIRST = 0x80;    // À
constexpr unsigned char CAPITALS_LAST = 0x9E;     // Þ
constexpr unsigned char TIMES_SIGN = 0x97;        // ×, not a letter
constexpr unsigned char TO_SMALL = 0x20;          // from a capital to its small letter, in both ranges

}  // namespace

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = (unsigned char)out[i];
        if (c >= 'A' && c <= 'Z') {
            out[i] = (char)(c + TO_SMALL);
        } else if (c == LATIN1_LEAD && i + 1 < out.size()) {
            const unsigned char next = (unsigned char)out[i + 1];
            if (next >= CAPITALS_FIRST && next <= CAPITALS_LAST && next != TIMES_SIGN) out[i + 1] = (char)(next + TO_SMALL);
            // The second byte belongs to this letter, so the loop steps over it: "É" (C3 89) has
            // become C3 A9 here.
            ++i;
        }
    }
    return out;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Folding keeps the size, so unequal sizes settle the answer without building copies.
    return a.size() == b.size() && lowerCase(a) == lowerCase(b);
}

bool containsIgnoringCase(std::string_view text, std::string_view piece) {
    return lowerCase(text).find(lowerCase(piece)) != std::string::npos;
}
