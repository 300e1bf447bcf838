// The walk-out music table, its file and the names offered (see walk_music.h).
#include "app/media/walk_music.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "app/editors/editor_forms.h"
#include "app/media/media_files.h"
#include "career/career.h"
#include "world/pyramid.h"

// Holds the walk-out table in memory, moves it to and from its media list, and builds the list of
// competition names offered. The table has to be loaded before it is saved, since saving writes
// out exactly what the map holds. The names are cached: every request takes a fresh summary of
// their sources and rebuilds the list when the summary differs from the one kept.
std::map<std::string, std::string> g_walkFiles;
bool g_walkLoaded = false;
std::string g_wmName;
bool g_wmBrowse = false;
ListW g_wmLW;
ListW g_wmMenuLW;
FileBrowser g_wmFiles;

const char* const CUPS[12] = {"Match amical",          "Coupe de France",     "Coupe de la Ligue",
                              "Trophée des champions", "Ligue des champions", "Ligue Europa",
                              "Ligue Conférence",      "Supercoupe de l'UEFA", "Coupe du monde",
                              "Championnat d'Europe",  "Coupe du monde des clubs", "Ligue des nations"};

void loadWalkMusic() {
    if (g_walkLoaded) return;
    // Set before reading, so an empty or unreadable list is not read again and later calls cannot
    // overwrite changes made in memory.
    g_walkLoaded = true;
    for (const MediaPair& e : loadMediaList(MediaList::WalkMusic)) g_walkFiles[e.key] = e.path;
}

bool saveWalkMusic() {
    std::vector<MediaPair> entries;
    for (const auto& [key, path] : g_walkFiles) entries.push_back(MediaPair{key, path});
    if (saveMediaList(MediaList::WalkMusic, entries)) return true;
    saveFailedToast(mediaListFile(MediaList::WalkMusic).name);
    return false;
}

bool isMusicFile(const std::string& path) {
    static const char* const EXTENSIONS[] = {".ogg", ".mp3", ".wav", ".flac", ".qoa", ".xm", ".mod"};
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of("/\\");
    // A dot before the last separator belongs to a folder: in "mix.ogg/intro" the dot is at 3 and
    // the slash at 7, so there is no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string ext = path.substr(dot);
    // Taken as unsigned char because std::tolower is undefined for negative values, which accented
    // bytes can be where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return std::any_of(std::begin(EXTENSIONS), std::end(EXTENSIONS), [&](const char* e) { return ext == e; });
}

namespace {

// What the names are made from; the names are made again when it changes.
struct WalkSources {
    uint64_t keys = 0;                  // hash of the table's keys
    bool career = false;
    // Compared as an address, never read through.
    const void* competitions = nullptr; // the season's competitions as they stand
    size_t competitionCount = 0;
    int year = 0;
    uint64_t tiers = 0;                 // hash of the base pyramids' first three tier names
    bool operator==(const WalkSources&) const = default;
};

void hashInto(uint64_t& h, std::string_view text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    // Without this mark "ab", "c" and "a", "bc" would feed the same bytes and hash alike.
    h = (h ^ 0xFFu) * 1099511628211ull;   // the end of a name
}

WalkSources walkSources() {
    WalkSources s;
    s.keys = 1469598103934665603ull;
    for (const auto& entry : g_walkFiles) hashInto(s.keys, entry.first);
    s.career = g_careerActive;
    // Outside a career these fields keep their defaults, so what is left in g_career cannot cause
    // a rebuild.
    if (s.career) {
        s.competitions = g_career.season.competitions.data();
        s.competitionCount = g_career.season.competitions.size();
        s.year = g_career.season.year;
    }
    s.tiers = 1469598103934665603ull;
    for (const Pyramid& p : g_basePyramids) {
        for (size_t t = 0; t < p.tiers.size() && t < 3; ++t) hashInto(s.tiers, p.tiers[t].name);
        // An empty name adds just the end mark, which separates one pyramid's tiers from the next
        // one's.
        hashInto(s.tiers, "");
    }
    return s;
}

std::vector<std::string> makeWalkCompetitions() {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> pending;
    auto add = [&](const std::string& name) {
        if (!name.empty()) pending.push_back(name);
    };
    for (const auto& entry : g_walkFiles) add(entry.first);
    if (g_careerActive)
        for (const Competition& c : g_career.season.competitions) add(c.name);
    for (const char* cup : CUPS) add(cup);
    for (const Pyramid& p : g_basePyramids)
        for (size_t t = 0; t < p.tiers.size() && t < 3; ++t) add(p.tiers[t].name);
    // The keys come first already; the set points into `pending`, which no
    // longer grows.
    seen.reserve(pending.size());
    // insert answers false for a name already seen, so a duplicate keeps its earliest place.
    for (const std::string& name : pending)
        if (seen.insert(name).second) names.push_back(name);
    return names;
}

}  // namespace

// The reference stays valid for the whole run, but a later call may replace the strings behind it;
// keep a copy of a name, not an iterator, across calls.
const std::vector<std::string>& walkCompetitions() {
    static std::vector<std::string> names;
    static WalkSources made;
    static bool ready = false;
    const WalkSources now = walkSources();
    // ready forces the first build, when there is no earlier summary to compare with.
    if (!ready || !(now == made)) {
        names = makeWalkCompetitions();
        made = now;
        ready = true;
    }
    return names;
}
