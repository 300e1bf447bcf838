// Text helpers of the media screens (see media_text.h).
#include "app/media/media_text.h"

#include "render/text_verbatim.h"

// Fills lines greedily: a word joins the current line while the measured result still fits,
// otherwise it starts the next; runs of spaces shrink to one.
std::vector<std::string> wrapVerbatim(const std::string& text, int width, int size) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        // Only spaces were left; stopping here keeps an empty word from adding a trailing space.
        if (end == i) break;
        const std::string word = text.substr(i, end - i);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidthVerbatim(longer, size) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        i = end;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
