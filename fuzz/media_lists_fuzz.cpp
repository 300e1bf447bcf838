// The customisation lists' reader on any bytes, as each of the four files:
// nothing it keeps may break the file's rules (a line within the file's
// bytes, no control byte, the list's count, a key where the list needs one),
// and what it writes must read back to the same list.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/media/media_files.h"

namespace {

void fail(int line) {
    std::fprintf(stderr, "media_lists_fuzz: check failed at line %d\n", line);
    std::abort();
}
#define check(ok) ((ok) ? (void)0 : fail(__LINE__))

std::vector<MediaPair> readText(const std::string& text, MediaList list) {
    std::string bytes = text;
    std::FILE* in = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
    std::vector<MediaPair> entries = readMediaList(in, list);
    if (in) std::fclose(in);
    return entries;
}

void checkList(const std::vector<MediaPair>& entries, MediaList list) {
    const MediaListFile& file = mediaListFile(list);
    check(entries.size() <= file.maxEntries);
    std::set<std::string> keys;
    for (const MediaPair& e : entries) {
        check(mediaPathFits(list, e.key, e.path));
        check(e.key.find('|') == std::string::npos);
        switch (list) {
            case MediaList::Ads: check((e.key == "TV" || e.key == "PANNEAU") && !e.path.empty()); break;
            case MediaList::WalkMusic: check(!e.key.empty() && keys.insert(e.key).second); break;
            case MediaList::Anthems: check(!e.key.empty() && !e.path.empty() && keys.insert(e.key).second); break;
            case MediaList::Sponsors: check(!e.key.empty() && e.key[0] != '#'); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (MediaList list : {MediaList::Ads, MediaList::WalkMusic, MediaList::Anthems, MediaList::Sponsors}) {
        const std::vector<MediaPair> once = readText(text, list);
        checkList(once, list);
        const std::string written = mediaListText(list, once);
        check(readText(written, list) == once);
        check(mediaListText(list, readText(written, list)) == written);
    }
    return 0;
}
