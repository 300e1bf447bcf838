// Short codes of a pair of sides (see pair_codes.h).
#include "world/pair_codes.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "world/world.h"

namespace {

// The words of a name in upper case, ASCII letters and digits only.
std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (const char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80 && std::isalnum(c)) {
            word += static_cast<char>(std::toupper(c));
        } else if (c == ' ' || c == '-' || c == '\'' || c == '.') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The first n characters of s, each whole: a letter of two or three bytes
// counts as one.
std::string firstChars(const std::string& s, size_t n) {
    size_t at = 0;
    for (size_t k = 0; k < n && at < s.size(); ++k) {
        ++at;
        while (at < s.size() && ((unsigned char)s[at] & 0xC0) == 0x80) ++at;
    }
    return s.substr(0, at);
}

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string pairedCode(const std::string& code, const std::string& name, const std::string& otherCode,
                       const std::string& otherName) {
    if (code.empty() || code != otherCode) return code;
    const std::vector<std::string> mine = wordsOf(name), theirs = wordsOf(otherName);
    std::string word;
    for (const std::string& w : mine)
        if (std::find(theirs.begin(), theirs.end(), w) == theirs.end()) {
            word = w;
            break;
        }
    const std::string first = firstChars(code, 1);
    std::string out;
    if (allDigits(word)) out = first + word.substr(0, 3);
    else if (word.size() >= 2) out = first + word.substr(0, 2);   // the words are ASCII
    if (out.empty() || out == otherCode) out = firstChars(code, 2) + "2";
    return out;
}

std::string pairedTeamCode(int team, int other, bool second) {
    if (!g_world.validTeam(team)) return std::string();
    const Team& t = g_world.teams[team];
    if (!second || !g_world.validTeam(other)) return t.shortName;
    const Team& o = g_world.teams[other];
    return pairedCode(t.shortName, t.name, o.shortName, o.name);
}
