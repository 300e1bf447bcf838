// What the hub's tests read of a frame: the texts it drew, recorded through
// an empty catalogue, which asks for a text that has separators (" | ",
// " : ", " / " ...) piece by piece.
#pragma once

#include <cstring>
#include <string>

#include "tests/app/drawn_texts.h"
#include "tests/app/sporting_hub_fixture.h"

class SportingScreenTest : public SportingHubTest {
protected:
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        SportingHubTest::TearDown();
    }
    // One frame whose drawn texts are recorded.
    void recordFrame() {
        drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
        frame();
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    }
    // Whether the recorded frame drew `text`: whole, or every piece of it
    // split as the catalogue splits an unknown text.
    static bool shown(const std::string& text) {
        if (drawn_texts::drawn(text)) return true;
        for (const char* sep : {"\n", "   ", " | ", " : ", " / ", "  -  ", "  "}) {
            const size_t at = text.find(sep);
            if (at == std::string::npos) continue;
            return shown(text.substr(0, at)) && shown(text.substr(at + std::strlen(sep)));
        }
        return false;
    }
};
