// The user's anthem files (see anthem_files.h).
#include "app/media/anthem_files.h"

#include <string>
#include <vector>

#include "app/media/media_files.h"
#include "audio/audio.h"

// Carries anthem choices between their list file and the audio unit's table, reading them once per
// run.
bool g_anLoaded = false;

void loadAnthemFiles() {
    if (g_anLoaded) return;
    // Set before reading, so a failed read is not repeated.
    g_anLoaded = true;
    for (const MediaPair& e : loadMediaList(MediaList::Anthems)) audioSetAnthemFile(e.key, e.path);
}

bool saveAnthemFiles() {
    std::vector<MediaPair> entries;
    for (const auto& [code, path] : audioAnthemFiles()) entries.push_back(MediaPair{code, path});
    return saveMediaList(MediaList::Anthems, entries);
}
