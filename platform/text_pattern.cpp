#include "platform/text_pattern.h"

#include <cstring>

static bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool findPlaceholder(std::string_view s, size_t from, Placeholder& out) {
    for (size_t i = s.find('{', from); i != std::string_view::npos; i = s.find('{', i + 1)) {
        size_t digits = 0;
        while (digits < 2 && i + 1 + digits < s.size() && isDigit(s[i + 1 + digits])) ++digits;
        if (digits == 0) continue;
        // With two digits read, a third character that is neither ':' nor '}'
        // cannot be rescued by reading one digit only (the second digit would
        // stand there), so only the longest reading needs trying.
        size_t j = i + 1 + digits;
        char type = 0;
        if (j + 2 < s.size() && s[j] == ':' && s[j + 1] >= 'a' && s[j + 1] <= 'z' && s[j + 2] == '}') {
            type = s[j + 1];
            j += 2;
        } else if (j >= s.size() || s[j] != '}') {
            continue;
        }
        out.begin = i;
        out.end = j + 1;
        out.number = digits == 1 ? s[i + 1] - '0' : (s[i + 1] - '0') * 10 + (s[i + 2] - '0');
        out.type = type;
        return true;
    }
    return false;
}

static SegKind kindOf(char type) {
    switch (type) {
    case 'c': return SegKind::Byte;
    case 'd': return SegKind::Integer;
    case 'f': return SegKind::Number;
    default: return SegKind::Any;
    }
}

static void addLiteral(std::vector<PatternSeg>& segs, std::string_view text) {
    if (!text.empty()) segs.push_back({SegKind::Literal, std::string(text)});
}

static bool compileValue(std::string_view value, int captures, std::vector<ValuePart>& parts) {
    parts.clear();
    size_t at = 0;
    Placeholder ph;
    while (findPlaceholder(value, at, ph)) {
        if (ph.number >= captures) return false;
        if (ph.begin > at) parts.push_back({std::string(value.substr(at, ph.begin - at)), -1});
        parts.push_back({std::string(), ph.number});
        at = ph.end;
    }
    if (at < value.size()) parts.push_back({std::string(value.substr(at)), -1});
    return true;
}

PatternBuild compilePattern(std::string_view key, std::string_view value, TextPattern& out) {
    out = TextPattern{};
    Placeholder ph;
    if (!findPlaceholder(key, 0, ph)) return PatternBuild::NoPlaceholder;
    size_t at = 0;
    int count = 0;
    for (bool more = true; more; more = findPlaceholder(key, at, ph)) {
        if (ph.number != count || count == MAX_PLACEHOLDERS) return PatternBuild::Refused;
        std::string_view before = key.substr(at, ph.begin - at);
        if (count == 0) out.prefix = std::string(before);
        addLiteral(out.segs, before);
        out.literal += before.size();
        out.segs.push_back({kindOf(ph.type), std::string()});
        ++count;
        at = ph.end;
    }
    addLiteral(out.segs, key.substr(at));
    out.literal += key.size() - at;
    out.captures = count;
    if (out.literal < MIN_PATTERN_LITERAL) return PatternBuild::Refused;
    if (!compileValue(value, count, out.value)) return PatternBuild::Refused;
    return PatternBuild::Made;
}

// Work space of the matcher, reused from call to call (main thread only).
namespace {
struct MatchScratch {
    std::vector<uint8_t> fits;       // (segments + 1) rows of (length + 1): the rest of the key matches from there
    std::vector<uint32_t> spaceEnd;  // first position at or after p that is not a space
    std::vector<uint32_t> digitEnd;  // first position at or after p that is not a digit
    std::vector<uint32_t> count;     // count[e]: positions before e of the next row that fit
};
MatchScratch g_scratch;

// The possible ends of a number starting at p: [intLo, intHi] after its
// integer digits and [fracLo, fracHi] after the digits of its decimal part
// (empty when fracLo > fracHi). In the engine's order of preference the ends
// are tried from the longest down, which is descending over both ranges.
struct NumberEnds {
    size_t intLo = 1, intHi = 0, fracLo = 1, fracHi = 0;
};
}  // namespace

static bool numberEnds(std::string_view s, size_t p, bool decimals, NumberEnds& out) {
    size_t q = g_scratch.spaceEnd[p];
    if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
    size_t r = g_scratch.digitEnd[q];
    if (r == q) return false;
    out = NumberEnds{};
    out.intLo = q + 1;
    out.intHi = r;
    if (decimals && r + 1 < s.size() && (s[r] == '.' || s[r] == ',') && g_scratch.digitEnd[r + 1] > r + 1) {
        out.fracLo = r + 2;
        out.fracHi = g_scratch.digitEnd[r + 1];
    }
    return true;
}

static void prepareNumberTables(std::string_view s) {
    size_t n = s.size();
    g_scratch.spaceEnd.resize(n + 1);
    g_scratch.digitEnd.resize(n + 1);
    g_scratch.spaceEnd[n] = g_scratch.digitEnd[n] = (uint32_t)n;
    for (size_t p = n; p-- > 0;) {
        g_scratch.spaceEnd[p] = s[p] == ' ' ? g_scratch.spaceEnd[p + 1] : (uint32_t)p;
        g_scratch.digitEnd[p] = isDigit(s[p]) ? g_scratch.digitEnd[p + 1] : (uint32_t)p;
    }
}

// Fills row `cur` for one segment from row `next` (the segments after it);
// returns whether any position fits.
static bool fillRow(const PatternSeg& seg, std::string_view s, const uint8_t* next, uint8_t* cur, long& steps) {
    const size_t n = s.size();
    bool any = false;
    switch (seg.kind) {
    case SegKind::Literal: {
        size_t len = seg.literal.size();
        if (len > n) return false;
        for (size_t p = 0; p + len <= n; ++p) {
            ++steps;
            cur[p] = next[p + len] && std::memcmp(s.data() + p, seg.literal.data(), len) == 0;
            any |= cur[p];
        }
        break;
    }
    case SegKind::Byte:
        for (size_t p = 0; p < n; ++p) {
            ++steps;
            cur[p] = next[p + 1] && s[p] != '\n' && s[p] != '\r';
            any |= cur[p];
        }
        break;
    case SegKind::Any:
        // Some end at or after p fits: once false from p, false from every later p.
        cur[n] = next[n];
        ++steps;
        for (size_t p = n; p-- > 0;) {
            ++steps;
            cur[p] = next[p] || cur[p + 1];
        }
        any = cur[0];
        break;
    case SegKind::Integer:
    case SegKind::Number: {
        std::vector<uint32_t>& count = g_scratch.count;
        count.resize(n + 2);
        count[0] = 0;
        for (size_t e = 0; e <= n; ++e) count[e + 1] = count[e] + next[e];
        auto fitsIn = [&](size_t lo, size_t hi) { return lo <= hi && count[hi + 1] > count[lo]; };
        NumberEnds ends;
        for (size_t p = 0; p < n; ++p) {
            ++steps;
            cur[p] = numberEnds(s, p, seg.kind == SegKind::Number, ends) &&
                     (fitsIn(ends.intLo, ends.intHi) || fitsIn(ends.fracLo, ends.fracHi));
            any |= cur[p];
        }
        break;
    }
    }
    return any;
}

// The end the engine would pick for a segment starting at p: the first of its
// possible ends, in its order of preference, from which the rest fits.
static size_t chosenEnd(const PatternSeg& seg, std::string_view s, size_t p, const uint8_t* next) {
    switch (seg.kind) {
    case SegKind::Literal: return p + seg.literal.size();
    case SegKind::Byte: return p + 1;
    case SegKind::Any: {
        size_t e = p;
        while (!next[e]) ++e;
        return e;
    }
    case SegKind::Integer:
    case SegKind::Number: {
        NumberEnds ends;
        numberEnds(s, p, seg.kind == SegKind::Number, ends);
        for (size_t e = ends.fracHi; e >= ends.fracLo; --e)  // fracLo is at least 1
            if (next[e]) return e;
        size_t e = ends.intHi;
        while (!next[e]) --e;
        return e;
    }
    }
    return p;
}

bool matchPattern(const TextPattern& pattern, std::string_view s, std::vector<std::string_view>& captures,
                  long* steps) {
    captures.clear();
    long counted = 0;
    if (steps) *steps = 0;
    const size_t n = s.size(), m = pattern.segs.size();
    if (n < pattern.literal || m == 0) return false;
    // The key is anchored at both ends: its first and last literal must stand there.
    const PatternSeg& first = pattern.segs.front();
    const PatternSeg& last = pattern.segs.back();
    if (first.kind == SegKind::Literal && s.compare(0, first.literal.size(), first.literal) != 0) return false;
    if (last.kind == SegKind::Literal &&
        s.compare(n - last.literal.size(), last.literal.size(), last.literal) != 0)
        return false;

    bool numbers = false;
    for (const PatternSeg& seg : pattern.segs)
        numbers |= seg.kind == SegKind::Integer || seg.kind == SegKind::Number;
    if (numbers) prepareNumberTables(s);

    const size_t width = n + 1;
    std::vector<uint8_t>& fits = g_scratch.fits;
    fits.assign((m + 1) * width, 0);
    fits[m * width + n] = 1;  // nothing left of the key fits only at the end of the text
    bool ok = true;
    for (size_t i = m; ok && i-- > 0;)
        ok = fillRow(pattern.segs[i], s, &fits[(i + 1) * width], &fits[i * width], counted);
    if (steps) *steps = counted;
    if (!ok || !fits[0]) return false;

    size_t p = 0;
    for (size_t i = 0; i < m; ++i) {
        const PatternSeg& seg = pattern.segs[i];
        size_t e = chosenEnd(seg, s, p, &fits[(i + 1) * width]);
        if (seg.kind != SegKind::Literal) captures.push_back(s.substr(p, e - p));
        p = e;
    }
    return true;
}
