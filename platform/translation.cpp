// Runtime translation: a French text, as the program draws it, into the
// current language.
//
// Stages, first that applies wins: a protected name or an exact catalogue
// entry; a catalogue key with placeholders used as a pattern, whose captured
// pieces are translated in turn; known phrases and protected names found
// inside the text, the pieces between them translated in turn; a split at the
// first separator found, written as the catalogue writes it when it has an
// entry for it. Where a stage leaves pieces untranslated, the later
// stages are read too and kept when they leave fewer letters untranslated.
// Recursion is bounded by depth, and every step works on a strictly shorter
// text or on a capture, so no catalogue can make it loop.
#include <algorithm>
#include <cstring>

#include "platform/localization_internal.h"

namespace i18n {

static const std::string FRENCH = "fr";
constexpr size_t PATTERN_MAX_TEXT = 2048;  // longer texts skip the pattern stage
constexpr int PATTERN_MAX_DEPTH = 2;       // patterns apply down to this depth
constexpr int PIECE_MAX_DEPTH = 4;         // pieces and separators are translated down to this depth

// Separator bytes of phrase keys, and the separators of the last stage in the order tried.
constexpr const char* PHRASE_SEPARATORS = "\n -/:|";
static const char* const SPLIT_SEPARATORS[] = {"\n", "   ", " | ", " : ", " / ", "  -  ", "  "};
// Tried after them, and kept only when they translate something: they also
// join words of one title or sentence, but they are all that parts the two
// sides of a fixture ("France - Argentine") or a list of nations ("Maroc,
// Espagne, Portugal"), whose names nothing else finds inside the text.
static const char* const WEAK_SEPARATORS[] = {" - ", ", "};

// While a reading is tried aside: the letters it leaves untranslated without
// reporting them (pieces past the depth limit).
static size_t* s_trialLetters = nullptr;

// ---------------------------------------------------------------------------
// Byte tries
// ---------------------------------------------------------------------------
void ByteTrie::clear() {
    root.fill(-1);
    nodes.clear();
    values.clear();
}

int32_t ByteTrie::childOf(int32_t node, uint8_t byte) const {
    if (node < 0) return root[byte];
    for (int32_t c = nodes[node].child; c >= 0; c = nodes[c].sibling)
        if (nodes[c].byte == byte) return c;
    return -1;
}

void ByteTrie::insert(const std::string& key, const std::string* value) {
    int32_t node = -1;
    for (unsigned char byte : key) {
        int32_t next = childOf(node, byte);
        if (next < 0) {
            next = (int32_t)nodes.size();
            TrieNode fresh;
            fresh.byte = byte;
            if (node < 0) {
                root[byte] = next;
            } else {
                fresh.sibling = nodes[node].child;
                nodes[node].child = next;
            }
            nodes.push_back(fresh);
        }
        node = next;
    }
    if (node < 0) return;  // empty key: nothing to mark
    nodes[node].terminal = true;
    if (value) {
        if (nodes[node].value < 0) {
            nodes[node].value = (int32_t)values.size();
            values.push_back(*value);
        } else {
            values[nodes[node].value] = *value;
        }
    }
}

// ---------------------------------------------------------------------------
// Tables built from the catalogue
// ---------------------------------------------------------------------------
static bool isWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

static bool holdsPhraseSeparator(const std::string& key) {
    return key.find_first_of(PHRASE_SEPARATORS, 0, std::strlen(PHRASE_SEPARATORS)) != std::string::npos;
}

// Keys with placeholders become patterns; keys of 5 bytes or more holding a
// separator become phrases found inside longer texts.
static void prepare() {
    // Sorted keys make the order of equally specific patterns the same at every run.
    std::vector<const std::pair<const std::string, std::string>*> entries;
    entries.reserve(g_i18n.catalog.size());
    for (const auto& entry : g_i18n.catalog) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });

    for (const auto* entry : entries) {
        const std::string& key = entry->first;
        const std::string& value = entry->second;
        if (key.empty() || key[0] == '@') continue;
        g_i18n.translated.insert(value);
        TextPattern pattern;
        PatternBuild built = compilePattern(key, value, pattern);
        if (built == PatternBuild::Made) {
            g_i18n.patterns.push_back(std::move(pattern));
        } else if (built == PatternBuild::NoPlaceholder && key.size() >= 5 && holdsPhraseSeparator(key) &&
                   value != key) {
            g_i18n.phrases.insert(key, &value);
        }
    }
    std::stable_sort(g_i18n.patterns.begin(), g_i18n.patterns.end(), [](const TextPattern& a, const TextPattern& b) {
        if (a.literal != b.literal) return a.literal > b.literal;
        return a.prefix.size() > b.prefix.size();
    });
}

void rebuildTranslationTables() {
    g_i18n.patterns.clear();
    g_i18n.translated.clear();
    g_i18n.cache.clear();
    g_i18n.phrases.clear();
    prepare();
}

void forgetNames() {
    g_i18n.names.clear();
    g_i18n.nameTrie.clear();
    g_i18n.cache.clear();
}

size_t cacheSize() { return g_i18n.cache.size(); }

void protect(const std::string& name) {
    if (name.size() <= 3) return;
    if (!g_i18n.names.insert(name).second) return;
    g_i18n.cache.clear();  // earlier results may have translated it
    g_i18n.nameTrie.insert(name, nullptr);
}

const char* label(const char* key, const char* fallback) {
    if (g_i18n.current == FRENCH || !key) return fallback;
    auto it = g_i18n.catalog.find(key);
    if (it == g_i18n.catalog.end()) return fallback;
    // Interned: the pointer outlives the catalogue, which a language switch frees.
    return g_i18n.interned.insert(it->second).first->c_str();
}

// ---------------------------------------------------------------------------
// Translation
// ---------------------------------------------------------------------------
static std::string convert(const std::string& s, int depth);

// The longest key of the trie starting at i whose end e passes `endOk`.
template <typename EndOk>
static int32_t longestFrom(const ByteTrie& trie, const std::string& s, size_t i, EndOk endOk, size_t& end) {
    int32_t best = -1;
    int32_t node = -1;
    for (size_t e = i; e < s.size(); ++e) {
        node = trie.childOf(node, (unsigned char)s[e]);
        if (node < 0) break;
        if (trie.nodes[node].terminal && endOk(e + 1)) {
            best = node;
            end = e + 1;
        }
    }
    return best;
}

// "Label : value" is left to the later stages: a pattern whose literal ends
// a word and whose next capture starts at the colon ("{0}' But {1}" over
// "13' But : name") would keep the colon's French space.
static bool splitsALabelFromItsColon(const TextPattern& pattern, const std::vector<std::string_view>& captures) {
    size_t k = 0;
    const std::string* before = nullptr;
    for (const PatternSeg& seg : pattern.segs) {
        if (seg.kind == SegKind::Literal) {
            before = &seg.literal;
            continue;
        }
        if (k < captures.size() && before && before->back() == ' ' && !captures[k].empty() && captures[k][0] == ':')
            return true;
        before = nullptr;
        ++k;
    }
    return false;
}

static bool patternStage(const std::string& s, int depth, std::string& out) {
    std::vector<std::string_view> captures;
    for (const TextPattern& pattern : g_i18n.patterns) {
        if (s.compare(0, pattern.prefix.size(), pattern.prefix) != 0) continue;
        if (!matchPattern(pattern, s, captures)) continue;
        if (splitsALabelFromItsColon(pattern, captures)) continue;
        std::vector<std::string> translatedCaptures;
        translatedCaptures.reserve(captures.size());
        for (std::string_view c : captures) translatedCaptures.push_back(convert(std::string(c), depth + 1));
        out.clear();
        for (const ValuePart& part : pattern.value)
            out += part.capture >= 0 ? translatedCaptures[part.capture] : part.literal;
        return true;
    }
    return false;
}

static size_t lettersLeft(const std::string& t);

static bool scanStage(const std::string& s, int depth, std::string& out) {
    auto piece = [&](size_t from, size_t to) {
        std::string t = s.substr(from, to - from);
        if (depth <= PIECE_MAX_DEPTH) return convert(t, depth + 1);
        if (s_trialLetters) *s_trialLetters += lettersLeft(t);  // left as it is: counts against a reading
        return t;
    };
    const size_t n = s.size();
    auto nonWordAt = [&](size_t k) { return !isWordByte((unsigned char)s[k]); };
    size_t last = 0;
    bool replaced = false;
    out.clear();
    for (size_t i = 0; i < n;) {
        size_t end = 0;
        if (i == 0 || nonWordAt(i - 1)) {
            auto nameEnds = [&](size_t e) { return e == n || nonWordAt(e); };
            if (longestFrom(g_i18n.nameTrie, s, i, nameEnds, end) >= 0) {
                out += piece(last, i);
                out.append(s, i, end - i);
                last = i = end;
                replaced = true;
                continue;
            }
        }
        if (i == 0 || nonWordAt(i) || nonWordAt(i - 1)) {
            auto phraseEnds = [&](size_t e) { return e == n || nonWordAt(e - 1) || nonWordAt(e); };
            int32_t node = longestFrom(g_i18n.phrases, s, i, phraseEnds, end);
            if (node >= 0) {
                out += piece(last, i);
                out += g_i18n.phrases.values[g_i18n.phrases.nodes[node].value];
                last = i = end;
                replaced = true;
                continue;
            }
        }
        ++i;
    }
    if (replaced) out += piece(last, n);
    return replaced;
}

static MissHook s_missHook = nullptr;
static std::vector<std::string>* s_trialMisses = nullptr;  // set while a reading is tried aside

void setMissHook(MissHook hook) {
    s_missHook = hook;
    g_i18n.cache.clear();
}

// A piece nothing translated: kept by the reading being tried, else reported.
static std::string missed(const std::string& s) {
    if (s_trialMisses) s_trialMisses->push_back(s);
    else if (s_missHook) s_missHook(s);
    return s;
}

// A piece of a split with the blanks around it kept aside, unless the
// catalogue holds it blanks and all ("Angleterre  /  Ligue 1" parts at " / ").
static std::string convertPiece(const std::string& piece, int depth) {
    const size_t first = piece.find_first_not_of(' ');
    const size_t last = piece.find_last_not_of(' ');
    if (first == std::string::npos || (first == 0 && last + 1 == piece.size()) || g_i18n.catalog.count(piece))
        return convert(piece, depth);
    return piece.substr(0, first) + convert(piece.substr(first, last + 1 - first), depth) + piece.substr(last + 1);
}

// A separator as the catalogue writes it where it has an entry for it (English
// writes " : " as ": "), else as it is.
static std::string separatorText(const char* sep) {
    auto entry = g_i18n.catalog.find(sep);
    return entry == g_i18n.catalog.end() ? std::string(sep) : entry->second;
}

static std::string splitAt(const std::string& s, size_t at, const char* sep, int depth) {
    return convertPiece(s.substr(0, at), depth + 1) + separatorText(sep) +
           convertPiece(s.substr(at + std::strlen(sep)), depth + 1);
}

static bool weakSplit(const std::string& s, int depth, std::string& out);

// The split at the first separator found; false when the text holds none.
static bool splitStage(const std::string& s, int depth, std::string& out) {
    for (const char* sep : SPLIT_SEPARATORS) {
        size_t at = s.find(sep);
        if (at == std::string::npos) continue;
        out = splitAt(s, at, sep, depth);
        return true;
    }
    return weakSplit(s, depth, out);
}

// One way of reading a text, tried aside: its result and the pieces it left
// untranslated, reported only if it is the one kept. Readings compare by the
// letters they leave untranslated (numbers and signs read the same in any
// language).
static size_t lettersLeft(const std::string& t) {
    size_t n = 0;
    for (unsigned char c : t) n += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
    return n;
}

struct Reading {
    bool made = false;
    std::string out;
    std::vector<std::string> misses;
    size_t silentLetters = 0;  // letters of pieces left as they are without a report
    size_t missedLetters() const {
        size_t n = silentLetters;
        for (const std::string& m : misses) n += lettersLeft(m);
        return n;
    }
};

template <typename Stage>
static Reading tryReading(Stage stage) {
    Reading reading;
    std::vector<std::string>* outer = s_trialMisses;
    size_t* outerLetters = s_trialLetters;
    s_trialMisses = &reading.misses;
    s_trialLetters = &reading.silentLetters;
    reading.made = stage(reading.out);
    s_trialMisses = outer;
    s_trialLetters = outerLetters;
    return reading;
}

// The reading kept: its misses reported (or kept by the reading around it).
static std::string kept(const Reading& reading) {
    for (const std::string& m : reading.misses) missed(m);
    if (s_trialLetters) *s_trialLetters += reading.silentLetters;
    return reading.out;
}

// The split at the first weak separator found, kept unless it leaves the text
// as it was with pieces untranslated: a text nothing translates stays one
// piece.
static bool weakSplit(const std::string& s, int depth, std::string& out) {
    for (const char* sep : WEAK_SEPARATORS) {
        size_t at = s.find(sep);
        if (at == std::string::npos) continue;
        Reading halves = tryReading([&](std::string& o) {
            o = splitAt(s, at, sep, depth);
            return true;
        });
        if (halves.out == s && !halves.misses.empty()) return false;
        out = kept(halves);
        return true;
    }
    return false;
}

// The first reading, unless it leaves something untranslated and the
// second, read then, leaves less. False when the first reading makes nothing.
template <typename First, typename Second>
static bool fewerMisses(First first, Second second, std::string& out) {
    Reading one = tryReading(first);
    if (!one.made) return false;
    if (!one.misses.empty()) {
        Reading two = tryReading(second);
        if (two.made && two.missedLetters() < one.missedLetters()) {
            out = kept(two);
            return true;
        }
    }
    out = kept(one);
    return true;
}

// Phrases found inside a text of separated fields can take the start of a
// field that a pattern translates whole: in "Coupe de France - tours
// régionaux (Bretagne) | 3e tour" the phrase "Coupe de France" leaves
// "tours régionaux (Bretagne)" in French. When the phrases leave something
// untranslated, the split at the separators is read too, and kept when it
// leaves less.
static bool fieldsOrPhrases(const std::string& s, int depth, std::string& out) {
    return fewerMisses([&](std::string& o) { return scanStage(s, depth, o); },
                       [&](std::string& o) { return splitStage(s, depth, o); }, out);
}

// The phrases and names inside the text, or the split at its separators.
static bool piecesStage(const std::string& s, int depth, std::string& out) {
    if (depth > PIECE_MAX_DEPTH) return scanStage(s, depth, out);
    return fieldsOrPhrases(s, depth, out) || splitStage(s, depth, out);
}

// A pattern that leaves a capture untranslated gives way to the pieces when
// they leave less: a short pattern ("{0} U19") must not take apart a longer
// known phrase it ends ("Une équipe U19" behind a row's leading blanks).
static bool patternOrPieces(const std::string& s, int depth, std::string& out) {
    return fewerMisses([&](std::string& o) { return patternStage(s, depth, o); },
                       [&](std::string& o) { return piecesStage(s, depth, o); }, out);
}

static std::string convert(const std::string& s, int depth) {
    if (s.empty() || g_i18n.names.count(s)) return s;
    auto exact = g_i18n.catalog.find(s);
    if (exact != g_i18n.catalog.end()) return exact->second;
    if (g_i18n.translated.count(s)) return s;
    std::string out;
    if (depth <= PATTERN_MAX_DEPTH && s.size() < PATTERN_MAX_TEXT && patternOrPieces(s, depth, out)) return out;
    if (piecesStage(s, depth, out)) return out;
    return missed(s);
}

std::string text(const std::string& s) {
    if (g_i18n.current == FRENCH) return s;
    auto hit = g_i18n.cache.find(s);
    if (hit != g_i18n.cache.end()) return hit->second;
    std::string r = convert(s, 0);
    if (g_i18n.cache.size() > CACHE_MAX) g_i18n.cache.clear();
    g_i18n.cache[s] = r;
    auto entry = g_i18n.catalog.find(r);
    if (entry != g_i18n.catalog.end() && entry->second != r) return r;
    g_i18n.cache.emplace(r, r);  // translating a result again gives it back
    return r;
}

}  // namespace i18n
