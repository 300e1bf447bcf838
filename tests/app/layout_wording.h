// What the layout check reads in the words of a recorded frame, beside where
// they lie:
//   - "ok-as-key": a text that asks for a key by the word "OK" (every help
//     line names the keys of the device last used instead). "OK" alone is no
//     key: it marks a chosen row or labels a button;
//   - "space-before-colon": in English, a text with a space before a colon,
//     the French way, as a line composed of pieces the catalogue translated
//     one by one comes out ("OK : kick-off").
#pragma once

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "render/layout_record.h"

namespace layout_wording {

inline bool wordByte(unsigned char c) { return std::isalnum(c) || c >= 0x80; }

// Whether "OK" stands in the text as a whole word, the text being more than it.
inline bool asksForOk(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && text.compare(first, text.find_last_not_of(' ') + 1 - first, "OK") == 0)
        return false;
    for (size_t at = text.find("OK"); at != std::string::npos; at = text.find("OK", at + 1)) {
        const bool starts = at == 0 || !wordByte((unsigned char)text[at - 1]);
        const bool ends = at + 2 >= text.size() || !wordByte((unsigned char)text[at + 2]);
        if (starts && ends) return true;
    }
    return false;
}

inline bool spaceBeforeColon(const std::string& text) { return text.find(" :") != std::string::npos; }

// The frame's findings of these kinds, as (kind, text), in the language it was drawn in.
inline std::vector<std::pair<std::string, std::string>> wordingFindings(const LayoutFrame& frame,
                                                                        const std::string& lang) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const LayoutText& t : frame.texts) {
        if (asksForOk(t.text)) out.push_back({"ok-as-key", t.text});
        if (lang == "en" && spaceBeforeColon(t.text)) out.push_back({"space-before-colon", t.text});
    }
    return out;
}

}  // namespace layout_wording
