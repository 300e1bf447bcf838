// Records every text a screen draws: a catalogue that translates nothing is
// selected and the miss hook keeps each piece the layer is asked for.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/localization.h"
#include "platform/raylib/raylib.h"

namespace drawn_texts {

inline std::set<std::string> g_drawn;
inline void record(const std::string& piece) { g_drawn.insert(piece); }

// Starts recording; `dir` is a scratch directory for the empty catalogue.
inline void start(const std::string& dir, const std::string& prefFile) {
    MakeDirectory(dir.c_str());
    std::ofstream(dir + "/zz.tsv") << "@name\tZZ\n";
    i18n::init(dir, prefFile);
    ASSERT_TRUE(i18n::select("zz", false));
    g_drawn.clear();
    i18n::setMissHook(record);
}

// Forgets what was recorded and what the layer translated so far.
inline void again() {
    g_drawn.clear();
    i18n::setMissHook(record);
}

// Stops recording and goes back to French.
inline void stop(const std::string& noDir, const std::string& noPref) {
    i18n::setMissHook(nullptr);
    i18n::init(noDir, noPref);
}

inline bool drawn(const std::string& text) { return g_drawn.count(text) > 0; }

}  // namespace drawn_texts
