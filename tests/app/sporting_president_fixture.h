// The hub's president, project, policy and head-coach pages on the
// hand-made sporting-director career, drawn by the hub's own frame.
#pragma once

#include <string>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "career/career.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/sporting_hub_fixture.h"

class SportingPagesTest : public SportingHubTest {
protected:
    // The career of makeSportingCareer on `page` with a rich club.
    void open(int page, bool attached = true) {
        makeSportingCareer(attached, page);
        g_career.mode = MODE_CLUB;
        g_career.manager.cash = 50000;
        g_screen = SCR_SPORTING;
        frame();
    }
    // The "-" and "+" buttons of the adjustable row at y.
    void minus(int y) { clickAt(581, y + 9); }
    void plus(int y) { clickAt(612, y + 9); }
    // The texts one frame draws.
    std::vector<std::string> drawnTexts() {
        drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
        frame();
        std::vector<std::string> texts(drawn_texts::g_drawn.begin(), drawn_texts::g_drawn.end());
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        return texts;
    }
    bool drawsText(const std::string& text) {
        const std::vector<std::string> texts = drawnTexts();
        for (const std::string& t : texts)
            if (t == text) return true;
        return false;
    }
};
