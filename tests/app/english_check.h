// What an English run drew in French: each piece of drawn text the
// catalogue did not translate is kept when it holds a word of three letters
// or more that no English text of the catalogue and no name of the world
// holds. The names of national teams are country names the catalogue
// translates: a piece holding one whose English differs ("Allemagne",
// "Brésil") counts as French even though the world's names hold it. Shared by
// the tests that draw whole screens in English.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/matchday/launch.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/referees.h"
#include "match/match.h"
#include "platform/localization.h"
#include "tests/support/tree_paths.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace english_check {

inline std::set<std::string> g_french;
inline std::set<std::string> g_englishWords;   // the words of the catalogue's English column
inline std::set<std::string> g_nameWords;      // the words of every name the screens may show
inline std::vector<std::string> g_nationNames; // nations' French names whose English differs

// Calls `word` with each word of the text: letters, UTF-8 bytes and apostrophes.
template <class F>
void eachWord(const std::string& text, F&& word) {
    std::string w;
    for (size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? text[i] : ' ';
        if (std::isalpha(c) || c >= 0x80 || c == '\'') {
            w += (char)c;
        } else if (!w.empty()) {
            word(w);
            w.clear();
        }
    }
}

// The words of the catalogue's English column, then the nations' French
// names that the catalogue turns into other English names. Those that are
// also given names ("Maurice", "Dominique", "Salvador") are left out: a
// player may bear them.
inline void readEnglishWords() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv");
    std::string line;
    std::set<std::string> renamed;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        if (line.compare(tab + 1, std::string::npos, line, 0, tab) != 0) renamed.insert(line.substr(0, tab));
        eachWord(line.substr(tab + 1), [](const std::string& w) { g_englishWords.insert(w); });
    }
    for (const NationDef& n : NATIONS) {
        const std::string name = n.name;
        if (renamed.count(name) && name != "Maurice" && name != "Dominique" && name != "Salvador")
            g_nationNames.push_back(name);
    }
}

// Whether the text holds one of those nations' French names as whole words.
inline bool holdsFrenchNationName(const std::string& text) {
    auto letter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
    for (const std::string& name : g_nationNames)
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            const size_t end = at + name.size();
            if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end]))) return true;
        }
    return false;
}

// Team, stadium, player and officials' names of the world as it stands, and
// of the running match; squads made since start-up protected as at start-up.
inline void learnNames() {
    protectWorldNames(g_world);
    auto add = [](const std::string& name) { eachWord(name, [](const std::string& w) { g_nameWords.insert(w); }); };
    for (const Team& t : g_world.teams) {
        add(t.name);
        add(t.shortName);
        add(t.stadium);
        for (const Player& p : t.squad) add(p.name);
    }
    for (const Referee& r : REFEREES) add(r.name);
    for (const StaffMember& s : g_career.manager.staff) add(s.name);
    if (g_match)
        for (const auto& a : g_match->assistants) add(a.name);
}

// The names of the leagues of these pyramids (their pools' labels), made by
// the world in French, count as names.
inline void learnPyramidNames(const std::vector<Pyramid>& pyramids) {
    auto add = [](const std::string& name) { eachWord(name, [](const std::string& w) { g_nameWords.insert(w); }); };
    for (const Pyramid& p : pyramids)
        for (const Pool& pool : p.pools)
            for (int g = 0; g < std::max<int>(1, (int)pool.groups.size()); ++g) add(poolLabel(p, pool, g));
}

// The names of the season's competitions and leagues, made by the world and
// the career in French, count as names.
inline void learnCompetitionNames() {
    auto add = [](const std::string& name) { eachWord(name, [](const std::string& w) { g_nameWords.insert(w); }); };
    for (const Competition& c : g_career.season.competitions) {
        add(c.name);
        add(c.shortName);
    }
    learnPyramidNames(g_career.pyramids);
}

// The division names of the world's own pyramids (the leagues a player is
// offered before any career runs) count as names.
inline void learnLeagueNames() {
    auto add = [](const std::string& name) { eachWord(name, [](const std::string& w) { g_nameWords.insert(w); }); };
    for (const Pyramid& p : g_basePyramids) {
        for (const auto& tier : p.tiers) add(tier.name);
        for (const Pool& pool : p.pools)
            for (int g = 0; g < std::max<int>(1, (int)pool.groups.size()); ++g) add(poolLabel(p, pool, g));
    }
}

// A piece of drawn text left in French. English text drawn again (wrapped,
// fitted, measured) comes back through the layer as pieces of its own, and
// passes.
// A text cut to fit a width ends in "." and its last word may be the start
// of a name or of an English word.
inline bool startsAWord(const std::set<std::string>& words, const std::string& w) {
    auto it = words.lower_bound(w);
    return it != words.end() && it->compare(0, w.size(), w) == 0;
}

inline bool isFrench(const std::string& piece) {
    if (holdsFrenchNationName(piece)) return true;
    size_t end = piece.find_last_not_of(' ');
    const bool cut = end != std::string::npos && piece[end] == '.';
    std::vector<std::string> words;
    eachWord(piece, [&](const std::string& w) { words.push_back(w); });
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.size() < 3 || g_englishWords.count(w) || g_nameWords.count(w)) continue;
        if (cut && i + 1 == words.size() && (startsAWord(g_nameWords, w) || startsAWord(g_englishWords, w))) continue;
        return true;
    }
    return false;
}

// Miss hooks: one keeps the French pieces at once, the other every piece, for
// a run whose squads are made as it goes and whose names are learnt at its end.
inline void recordFrench(const std::string& piece) {
    if (isFrench(piece)) g_french.insert(piece);
}
inline std::set<std::string> g_misses;
inline void recordMiss(const std::string& piece) { g_misses.insert(piece); }

// The misses left in French, one quoted line each; empty when there are none.
inline std::string frenchMisses() {
    std::string list;
    for (const std::string& t : g_misses)
        if (isFrench(t)) list += "\n  \"" + t + "\"";
    return list;
}

// Starts the English run of a scene already built: English selected, the
// world's and the season's names learnt, every piece the catalogue misses
// kept from here on for frenchMisses(). False when English cannot be selected.
[[nodiscard]] inline bool startEnglishRun() {
    if (!i18n::select("en", false)) return false;
    if (g_englishWords.empty()) readEnglishWords();
    learnNames();
    learnCompetitionNames();
    g_misses.clear();
    i18n::setMissHook(recordMiss);
    return true;
}

// A screen test's fixture `Base` (a ShellTest) run once in French and once
// in English (the parameter, "fr" or "en") with the build's catalogues; in the
// English run every piece of text the catalogue missed is kept for
// frenchMisses().
template <class Base>
class InBothLanguages : public Base, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Base::SetUp();
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", this->scratch.file("language.ini"));
        ASSERT_TRUE(i18n::select(this->GetParam(), false));
        if (g_englishWords.empty()) readEnglishWords();
        g_misses.clear();
        if (std::string(this->GetParam()) == "en") i18n::setMissHook(recordMiss);
    }
    void TearDown() override {
        i18n::setMissHook(nullptr);
        i18n::init(this->scratch.file("none"), this->scratch.file("none.ini"));
        Base::TearDown();
    }
};

}  // namespace english_check
