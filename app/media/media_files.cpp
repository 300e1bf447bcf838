// The customisation lists' one reader and writer (see media_files.h).
#include "app/media/media_files.h"

#include <algorithm>
#include <map>

#include "editor/edit_lines.h"
#include "platform/paths.h"

namespace {

// Reads and writes the four customisation lists as text, with this table giving each file's name,
// limits and header. mediaListFile indexes it by the enum's value, so its rows must stay in the
// order of MediaList. readMediaList takes lines one by one, refuses bad ones with a log line and
// carries on, while mediaListText and saveMediaList turn entries back into a file. mediaPathFits
// is the shared rule: the reader applies it too, so that an accepted entry can be written back
// within the line limit.
const MediaListFile FILES[] = {
    {"pubs.txt", 1399, 100, nullptr},
    {"musiques_entree.txt", 1399, 500, nullptr},
    {"hymnes.txt", 1199, 500, nullptr},
    {"sponsors.txt", 1023, 500, "# sponsors : nom|chemin d'une image (PNG ou JPG)"},
};

// The cast matters where char is signed: bytes of accented UTF-8 letters would be negative and
// count as below 0x20. A tab is refused as well.
bool hasControlByte(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x20; });
}

// The kind an advert is written with.
const char* adKind(const std::string& key) { return key == "TV" ? "TV" : "PANNEAU"; }

}  // namespace

const MediaListFile& mediaListFile(MediaList list) { return FILES[(int)list]; }

// Adverts and sponsors go straight into `entries`; the two keyed lists gather in `byKey`, which
// settles repeated keys, and are copied over at the end. The caller keeps ownership of `in` and
// closes it.
std::vector<MediaPair> readMediaList(std::FILE* in, MediaList list) {
    const MediaListFile& file = mediaListFile(list);
    const bool keyed = list == MediaList::WalkMusic || list == MediaList::Anthems;
    std::vector<MediaPair> entries;
    std::map<std::string, std::string> byKey;
    if (!in) return entries;
    EditReport report(file.name);
    std::string line;
    bool tooLong = false;
    bool lineFeed = true;
    for (int number = 1; readEditLine(in, file.lineMax, line, tooLong, &lineFeed); ++number) {
        // It only logs; each caller must still `continue` to skip the line. The number stays right
        // because the loop header counts skipped lines too.
        const auto refuse = [&](const std::string& reason) {
            logEditLine(file.name, number, refusalOfLine(reason, lineFeed));
        };
        dropByteOrderMark(line);
        if (tooLong) {
            refuse("longer than " + std::to_string(file.lineMax) + " bytes");
            continue;
        }
        if (hasControlByte(line)) {
            refuse("control byte");
            continue;
        }
        const size_t bar = line.find('|');
        MediaPair entry;
        if (line.empty()) continue;
        if (list == MediaList::Sponsors) {
            if (line[0] == '#') continue;
            // Without a bar, find gives npos and substr takes the whole line as the name.
            entry.key = line.substr(0, bar);
            if (bar != std::string::npos) entry.path = line.substr(bar + 1);
            if (entry.key.empty()) {
                refuse("no sponsor name");
                continue;
            }
        } else {
            // A leading bar is refused only for keyed lists: "|a.png" is a valid advert, whose
            // empty kind becomes "PANNEAU".
            if (bar == std::string::npos || (keyed && bar == 0)) {
                refuse(keyed ? "no key|file line" : "no kind|file line");
                continue;
            }
            entry.key = line.substr(0, bar);
            entry.path = line.substr(bar + 1);
        }
        if (list == MediaList::Ads) {
            if (entry.path.empty()) {
                refuse("no image file");
                continue;
            }
            entry.key = adKind(entry.key);
        }
        // Written back ("PANNEAU|" for any other kind, a bar after a sponsor's
        // lone name), the line must still fit.
        if (!mediaPathFits(list, entry.key, entry.path)) {
            refuse("too long to be written back");
            continue;
        }
        if (list == MediaList::Sponsors) {
            // A sponsor's name is kept as long as the sponsors' screen lets one be typed.
            const std::string name = editName(entry.key, SPONSOR_NAME_MAX);
            if (name != entry.key) logEditLine(file.name, number, "name cut or mended");
            entry.key = name;
        }
        if (keyed) {
            if (list == MediaList::Anthems && entry.path.empty()) {
                byKey.erase(entry.key);
                continue;
            }
            if (byKey.count(entry.key)) logEditLine(file.name, number, "repeats the key of an earlier line, which it replaces");
            // Only a new key is held to the limit, so a full list still accepts a replacement path
            // for a key it already has.
            if (!byKey.count(entry.key) && byKey.size() >= file.maxEntries) {
                refuse("more than " + std::to_string(file.maxEntries) + " entries");
                continue;
            }
            byKey[entry.key] = entry.path;
            continue;
        }
        // No key is compared here, so repeated adverts or sponsor names each take a place.
        if (entries.size() >= file.maxEntries) {
            refuse("more than " + std::to_string(file.maxEntries) + " entries");
            continue;
        }
        entries.push_back(std::move(entry));
    }
    for (auto& [key, path] : byKey) entries.push_back(MediaPair{key, path});
    return entries;
}

std::vector<MediaPair> loadMediaList(MediaList list) {
    std::FILE* in = openEditFile(mediaListFile(list).name);
    std::vector<MediaPair> entries = readMediaList(in, list);
    if (in) std::fclose(in);
    return entries;
}

// Nothing is checked here, so entries should have passed mediaPathFits first: a line feed in a
// path would split the record in two.
std::string mediaListText(MediaList list, const std::vector<MediaPair>& entries) {
    const MediaListFile& file = mediaListFile(list);
    std::string text;
    if (file.header) text = std::string(file.header) + "\n";
    for (const MediaPair& e : entries) {
        text += list == MediaList::Ads ? adKind(e.key) : e.key;
        text += '|';
        text += e.path;
        text += '\n';
    }
    return text;
}

bool saveMediaList(MediaList list, const std::vector<MediaPair>& entries) {
    if (writeFileReplacing(mediaListFile(list).name, mediaListText(list, entries))) return true;
    std::fprintf(stderr, "MEDIA: could not write [%s]\n", mediaListFile(list).name);
    return false;
}

// Every advert is measured with the 7 bytes of "PANNEAU", even a "TV" one, so an advert's path may
// have at most 1399 - 7 - 1 = 1391 bytes.
bool mediaPathFits(MediaList list, const std::string& key, const std::string& path) {
    // An advert may become a panel later: its line must fit as one.
    const size_t keyBytes = list == MediaList::Ads ? std::string(adKind("")).size() : key.size();
    if (keyBytes + 1 + path.size() > mediaListFile(list).lineMax) return false;
    return !hasControlByte(key) && !hasControlByte(path);
}
