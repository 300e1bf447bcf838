// The localization layer's shared state, for its two units (catalogues and
// selection in localization.cpp, translation in translation.cpp) and its tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/localization.h"
#include "platform/text_pattern.h"

namespace i18n {

using Catalog = std::unordered_map<std::string, std::string>;

// Limits on what a catalogue may hold; each refusal is logged once.
constexpr size_t CATALOG_MAX_BYTES = 4u << 20;   // a bigger file is neither listed nor loaded
constexpr size_t CATALOG_MAX_LINE = 16u << 10;   // a longer line is skipped
constexpr size_t CATALOG_MAX_ENTRIES = 65536;    // further keys are ignored
constexpr size_t CACHE_MAX = 8192;               // the translation cache is emptied beyond this

// A byte trie: keys walked byte by byte from the root. Children hang in a
// first-child / next-sibling list (the root's in a table of 256), which keeps
// a trie of tens of thousands of names small.
struct TrieNode {
    int32_t child = -1;    // first child, -1 none
    int32_t sibling = -1;  // next child of the same parent, -1 none
    int32_t value = -1;    // index into ByteTrie::values of the key ending here, -1 none
    uint8_t byte = 0;      // the byte leading to this node
    bool terminal = false; // a key ends here
};

struct ByteTrie {
    std::array<int32_t, 256> root;  // node of each first byte, -1 none
    std::vector<TrieNode> nodes;
    std::vector<std::string> values;  // translations of the phrase trie; unused by the name trie

    ByteTrie() { clear(); }
    void clear();                                               // back to an empty root
    void insert(const std::string& key, const std::string* value);  // value null: no translation
    int32_t childOf(int32_t node, uint8_t byte) const;          // node -1 is the root
};

// The whole module state. Fields marked (select) are rebuilt by each
// successful select, (init) by init; none of it is saved.
struct State {
    // Catalogues and selection
    std::string dir;                 // catalogue directory (init)
    std::string pref;                // preference file path (init)
    std::string current = "fr";      // current language code
    std::string error;               // message of the last failed select
    std::vector<Language> langs{{"fr", "Français"}};  // French first (init)
    Catalog catalog;                 // current language's entries; empty for French (select)
    int generation = 0;              // revision: successful selects so far

    // Translation
    std::unordered_map<std::string, std::string> cache;  // source text -> result (select, protect, overflow)
    std::unordered_set<std::string> translated;          // every translation of the catalogue (select)
    std::unordered_set<std::string> names;               // protected texts (init)
    ByteTrie nameTrie;                                   // the protected texts (init)
    ByteTrie phrases;                                    // keys holding a separator byte (select)
    std::vector<TextPattern> patterns;                   // keys with placeholders, in trial order (select)
    std::unordered_set<std::string> interned;            // label() results; kept for the whole run
};
extern State g_i18n;

// Reads one catalogue file into `out`; false when it cannot be opened or is
// over the size limit. Lines that break the format are skipped.
bool readCatalog(const std::string& path, Catalog& out);
std::string unescape(const std::string& field);  // \n \t \r and \<byte>; a trailing '\' stays
bool isLanguageStem(const std::string& stem);     // [a-z][a-zA-Z0-9_-]{1,15}
void logOnce(const std::string& message, const std::string& file);  // "I18N: message [file]", once per run

void forgetNames();                   // empties the protected texts
void rebuildTranslationTables();      // empties the cache and tables, then prepares them from the catalogue
size_t cacheSize();                   // entries of the translation cache

}  // namespace i18n
