// The small career of tests/support/small_career.h as a test fixture.
//
// The loader starts from a copy of the world as it was built here (through
// g_loadWorldSource), as a real load starts from World::build.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/save/profile.h"
#include "career/save/raw_save.h"
#include "tests/support/small_career.h"
#include "tests/support/world_fixture.h"
#include "world/geography.h"
#include "world/positions.h"
#include "world/world.h"

struct SmallCareer : WorldFixture {
    World base;                 // the default world a load starts from
    IntlState savedIntl;
    int worldBuilds = 0;        // loads that reached the world build
    SmallCareerWorld made = {};
    const int32_t* clubs = made.clubs;  // the clubs, national teams before them

    SmallCareer() : savedIntl(std::move(g_intl)) {
        g_intl = IntlState();
        made = buildSmallCareerWorld();
        base = g_world;
        g_loadWorldSource = [this](World& w) {
            ++worldBuilds;
            w = base;
        };
        fillSmallCareer(made);
    }
    ~SmallCareer() {
        g_loadWorldSource = nullptr;
        g_intl = std::move(savedIntl);
    }

    // The raw save of the running career, in a version.
    static std::string save(uint32_t version = SAVE_VERSION) { return rawSaveBytes(g_career, version); }
    static bool load(const std::string& bytes) { return rawLoadBytes(g_career, bytes); }

    // Where a section of the last save begins and ends, from its profile line.
    static std::pair<size_t, size_t> sectionSpan(const char* label) {
        size_t at = 0;
        for (const SaveProf& line : g_saveProf) {
            if (std::string(line.label) == label) return {at, at + (size_t)line.bytes};
            at += (size_t)line.bytes;
        }
        return {0, 0};
    }
    // The last save with one section replaced by other bytes.
    static std::string spliced(const std::string& bytes, const char* label, const std::string& section) {
        auto [from, to] = sectionSpan(label);
        return bytes.substr(0, from) + section + bytes.substr(to);
    }
};
