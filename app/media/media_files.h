// The player's four customisation lists, each a text file in the data
// directory holding one pair a line: a name or key, '|' and a file path,
// split at the first '|' only (the path may hold further bars).
//
//   "pubs.txt"              adverts: "TV" or "PANNEAU", then an image
//   "musiques_entree.txt"   walk-out music: a competition's name, then a music file
//   "hymnes.txt"            anthems: a nation's code, then a music file
//   "sponsors.txt"          sponsors: a name, then a logo image (may be empty);
//                           a first line starting with '#' says so, and every
//                           line starting with '#' is a comment
//
// One reader and one writer serve them all. A line is read whole, its
// trailing carriage returns and line feed removed. A line longer than its
// file allows, one holding a control byte (below 0x20) and the lines beyond
// the list's count are skipped, each with one log line
// ("EDIT: line 3: longer than 1399 bytes [pubs.txt]"); a long path is never
// cut into a second record. The paths read are only ever opened to read a
// picture or music through the platform layer's checked loaders.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

enum class MediaList { Ads, WalkMusic, Anthems, Sponsors };

constexpr size_t SPONSOR_NAME_MAX = 40;   // bytes of a sponsor's name, typed or read

// What a list's file is.
struct MediaListFile {
    const char* name;       // "pubs.txt", in the data directory
    size_t lineMax;         // the longest line read, in bytes, line end aside
    size_t maxEntries;      // the most entries the list holds
    const char* header;     // the first line written, or null
};
const MediaListFile& mediaListFile(MediaList list);

// One entry: the kind, competition, nation code or sponsor name, and the path.
struct MediaPair {
    std::string key;
    std::string path;
    bool operator==(const MediaPair&) const = default;
};

// Reads a list from `in` (null reads nothing):
// - adverts: a line needs a '|' and a path; the key becomes "TV" when it is
//   exactly "TV", else "PANNEAU"; entries in file order;
// - walk-out music and anthems: a line needs a key before its first '|'; a
//   later line of the same key replaces the path; an empty path is kept for
//   walk-out music and removes the key's entry for anthems; entries in key
//   order, byte by byte;
// - sponsors: empty lines and '#' lines are skipped; a line without '|' is a
//   name without logo; an empty name is skipped; entries in file order.
std::vector<MediaPair> readMediaList(std::FILE* in, MediaList list);
// Reads the list's file from the working directory; a missing file gives none.
std::vector<MediaPair> loadMediaList(MediaList list);
// The file's bytes for these entries: the header, then "key|path\n" each.
std::string mediaListText(MediaList list, const std::vector<MediaPair>& entries);
// Replaces the list's file whole; false (the old file left as it was) when
// it could not be written.
[[nodiscard]] bool saveMediaList(MediaList list, const std::vector<MediaPair>& entries);

// The entry can be added: its line fits the file and neither the key nor the
// path holds a control byte.
bool mediaPathFits(MediaList list, const std::string& key, const std::string& path);
