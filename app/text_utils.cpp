/*
 * Prepares texts, names, counts and colours for display. Wrapping translates the whole text first,
 * then splits it at newlines and measures it word by word, so that the widths are those of the
 * language on screen; cutting to a number of lines works on that result. Names are compared
 * through byte keys built with an accent table, colours through the nearest palette entry. Nothing
 * is remembered between calls: the language comes from i18n and the team names from g_world.
 */
#include "app/text_utils.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/localization.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

// The order is shared with PALETTE_NAMES, entry by entry, and decides ties in paletteIndex: a
// colour inserted here needs its name at the same place there.
const uint32_t PALETTE[PALETTE_COUNT] = {
    0xFFFFFF,  // Blanc
    0x101010,  // Noir
    0xE2001A,  // Rouge
    0x8B1020,  // Grenat
    0x7A1438,  // Bordeaux
    0x1B2A63,  // Bleu marine
    0x0055A4,  // Bleu
    0x6CABDD,  // Bleu ciel
    0x00843D,  // Vert
    0x3FAE49,  // Vert clair
    0xFFD700,  // Jaune
    0xFF8C00,  // Orange
    0x6A2C91,  // Violet
    0x808080,  // Gris
    0x2BB5B0,  // Turquoise
    0xF3E5C0,  // Crème
    0x5B3A1A,  // Marron
    0xFF69B4,  // Rose
};
const char* const PALETTE_NAMES[PALETTE_COUNT] = {
    "Blanc", "Noir",  "Rouge",  "Grenat", "Bordeaux",  "Bleu marine", "Bleu",  "Bleu ciel", "Vert",
    "Vert clair", "Jaune", "Orange", "Violet", "Gris", "Turquoise", "Crème", "Marron", "Rose",
};
static_assert(std::size(PALETTE) == PALETTE_COUNT && std::size(PALETTE_NAMES) == PALETTE_COUNT);

// One letter for each code point U+00C0..U+00FF.
static const char ACCENT_MAP[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
// sortKey indexes the map with code - 0xC0, which runs from 0 to 63; the - 1 leaves out the
// string's closing zero byte.
static_assert(sizeof ACCENT_MAP - 1 == 64);

// Wraps one paragraph (no "\n" inside) into `lines`; the first line of all is
// `firstIndent` pixels narrower.
static void wrapParagraph(const std::string& para, int maxWidth, int size, int firstIndent,
                          std::vector<std::string>& lines) {
    std::string line, word;
    // Runs one step past the end, where a made-up space flushes the last word.
    for (size_t i = 0; i <= para.size(); ++i) {
        char c = i < para.size() ? para[i] : ' ';
        if (c != ' ') {
            word += c;
            continue;
        }
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word is placed without measuring when the line is empty, so one wider than the width
        // still gets out. The indent counts only while `lines` is empty, and since the paragraphs
        // share `lines`, later ones start at full width.
        if (!line.empty() && textWidthVerbatim(candidate, size) > maxWidth - (lines.empty() ? firstIndent : 0)) {
            lines.push_back(std::move(line));
            line = std::move(word);
        } else {
            line = std::move(candidate);
        }
        word.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
}

std::vector<std::string> wrapTextSz(const std::string& text, int maxWidth, int size, int firstIndent) {
    // Translated before it is cut, since the pieces would no longer match the catalogue's text;
    // hence the Verbatim measuring further on.
    std::string t = i18n::text(text);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl = t.find('\n'); nl != std::string::npos; nl = t.find('\n', start)) {
        wrapParagraph(t.substr(start, nl - start), maxWidth, size, firstIndent, lines);
        start = nl + 1;
    }
    if (start < t.size()) wrapParagraph(t.substr(start), maxWidth, size, firstIndent, lines);
    return lines;
}

std::vector<std::string> wrapTextAtMost(const std::string& text, int maxWidth, int size, size_t maxLines) {
    std::vector<std::string> lines = wrapTextSz(text, maxWidth, size);
    // A maxLines of 0 sets no limit, which also keeps the index below from wrapping under zero.
    if (maxLines == 0 || lines.size() <= maxLines) return lines;
    std::string rest = lines[maxLines - 1];
    for (size_t i = maxLines; i < lines.size(); ++i) rest += " " + lines[i];
    lines.resize(maxLines);
    lines.back() = fitTextVerbatim(rest, maxWidth, size);
    return lines;
}

static char lowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : (char)c; }

std::string sortKey(const std::string& text) {
    std::string key;
    const size_t n = std::strlen(text.c_str());  // up to an embedded zero byte
    key.reserve(n);
    for (size_t i = 0; i < n;) {
        unsigned char b = (unsigned char)text[i];
        if (b < 0x80) {
            key += lowerAscii(b);
            i += 1;
        } else if (b >= 0xC0 && b <= 0xDF && i + 1 < n) {
            // Decodes a two-byte character: "é" is C3 A9, giving 0xE9, and entry 41 of the map is
            // 'e'. Characters outside U+00C0..U+00FF keep the low eight bits of their code.
            unsigned code = ((b & 0x1Fu) << 6) | ((unsigned char)text[i + 1] & 0x3Fu);
            unsigned char letter = code >= 0xC0 && code <= 0xFF ? (unsigned char)ACCENT_MAP[code - 0xC0]
                                                                : (unsigned char)(code & 0xFF);
            key += lowerAscii(letter);
            i += 2;
        } else {
            key += '?';
            i += 1;
        }
    }
    return key;
}

void sortTeamsByName(std::vector<int>& teams) {
    // The keys are built once per team, rather than at each comparison of the sort, and only they
    // are compared, so that the index never breaks a tie.
    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(teams.size());
    // By the name shown: national teams' names are translated, clubs' are not.
    for (int t : teams)
        keyed.emplace_back(g_world.validTeam(t) ? sortKey(i18n::text(g_world.teams[t].name)) : std::string(), t);
    // std::string compares bytes as unsigned values, a prefix first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < teams.size(); ++i) teams[i] = keyed[i].second;
}

std::string countText(long long n, const char* one, const char* many) {
    // The number goes in before the translation, so the catalogue is asked for the whole phrase.
    return i18n::text(fmt("%lld %s", n, i18n::plural(n, one, many)));
}

std::string groupedCount(long long n) {
    const std::string digits = std::to_string(std::max(n, 0LL));
    const char* separator = i18n::language() == "fr" ? "\u00A0" : ",";
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where a multiple of three digits remains: in "47066" before index 2,
        // with three left. The i > 0 test keeps six digits from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

int paletteIndex(uint32_t rgb) {
    auto channel = [](uint32_t c, int shift) { return (int)((c >> shift) & 0xFF); };
    int best = 0;
    // Negative means no entry measured yet. For 0xFFE000, Jaune differs by 9 in green alone, a
    // distance of 81, against 7056 for Orange.
    long bestDistance = -1;
    for (int i = 0; i < PALETTE_COUNT; ++i) {
        long d = 0;
        for (int shift : {16, 8, 0}) {
            long diff = channel(rgb, shift) - channel(PALETTE[i], shift);
            d += diff * diff;
        }
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::string colorName(uint32_t rgb) {
    // Drops bits above the three channels, which would defeat the equality test below.
    rgb &= 0xFFFFFF;
    const int best = paletteIndex(rgb);
    // Pure black is the palette's black, only a shade darker.
    if (PALETTE[best] == rgb || rgb == 0x000000) return PALETTE_NAMES[best];
    return std::string("≈ ") + PALETTE_NAMES[best];
}

std::string linesTranslated(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out += i18n::text(text.substr(start, end - start)) + "\n";
        // Steps over the newline, so a text that already ends with one gains no extra line.
        start = end + 1;
    }
    return out;
}
