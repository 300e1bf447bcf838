// The hub's president, project, policy and head-coach pages on the
// hand-made sporting-director career, drawn in a plain frame of screen 79
// (backdrop, page, footer) so that clicks reach them as they do in the hub.
#pragma once

#include <string>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "career/career.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/sporting_hub_fixture.h"

inline void sdPagesFrame() {
    drawBackground("Carrière Directeur sportif");
    sdFrameBegin();
    if (g_career.sporting.attached) g_career.directorSync();
    if (sdPageRun(g_sdPage)) return;
    drawFooter("Retour");
}

class SportingPagesTest : public SportingHubTest {
protected:
    // The career of makeSportingCareer on `page`, with the pages in the
    // plain frame; the director is well thought of by a rich president.
    void open(int page, bool attached = true) {
        g_screens[SCR_SPORTING] = {"screenSporting", sdPagesFrame, nullptr, true, true};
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
