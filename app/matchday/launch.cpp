// The new-match step and the launch of a prepared match.
#include "app/matchday/launch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>

#include "app/confirm.h"
#include "app/matchday/custom_ads.h"
#include "app/matchday/locker.h"
#include "app/matchday/setup.h"
#include "app/settings.h"
#include "app/shell.h"
#include "career/career.h"
#include "match/match.h"
#include "world/rng.h"

// Keeps the one match being played and builds its replacement. launchMatch copies g_setup, adjusts
// that copy for the career mode and the settings, then hands it to newMatch, which releases the
// old match before building the next. g_match is assigned once init has accepted the set-up, so a
// refusal leaves it null.
Match* g_match = nullptr;
uint32_t g_matchSerial = 0;
bool g_ftStudio = false;
bool g_htStudio = false;
bool g_trophyChecked = false;
bool g_trophyShown = false;
bool g_podiumMusic = false;
bool g_htShown = false;

void releaseMatch() {
    if (!g_match) return;
    // The storage comes from calloc and the object from placement new, so the destructor is called
    // by hand and the block goes to free; delete would not match.
    g_match->~Match();
    std::free(g_match);
    g_match = nullptr;
}

bool newMatch(const MatchSetup& setup) {
    ++g_matchSerial;
    releaseMatch();
    void* storage = std::calloc(1, sizeof(Match));
    if (!storage) {
        std::fprintf(stderr, "MATCH: no memory for a new match\n");
        return false;
    }
    Match* match = new (storage) Match();
    match->serial = g_matchSerial;
    if (!match->init(setup)) {
        match->~Match();
        std::free(storage);
        return false;
    }
    g_match = match;
    g_ftStudio = g_htStudio = false;
    g_trophyChecked = g_trophyShown = false;
    g_podiumMusic = false;
    g_htShown = false;
    return true;
}

void launchMatch() {
    loadCustomAds();
    MatchSetup s = g_setup;
    // In the sporting-director career the computer coaches pick both sides and the user watches.
    if (g_mctx.career && g_career.sporting.active) {
        g_career.sportingPrepare(s.home);
        g_career.sportingPrepare(s.away);
        std::fill(std::begin(s.control), std::end(s.control), -1);
        s.managedSide = -1;
        s.highlights = false;
        s.autoSubs = true;
    }
    s.altControls = g_settings.style == 1;
    s.commentary = g_settings.commentary;
    s.refereeKit = g_settings.refereeShirt;
    // A random pitch follows the weather the set-up drew and showed (and the
    // television announced): the match is played in that weather.
    if (s.pitch == 5) meteoApply(s, false, s.turf);
    // The clamp keeps the setting inside the table; an entry of 5 minutes becomes 300 seconds.
    s.halfSeconds = static_cast<float>(HALF_MINUTES[std::clamp(g_settings.half, 0, NUM_HALF - 1)]) * 60.0f;
    s.waitHalfTime = true;
    if (!newMatch(s)) {
        std::fprintf(stderr, "MATCH: launch refused, back to screen %d\n", g_mctx.returnScreen);
        g_toast = "Match impossible : équipes inconnues";
        g_toastT = TOAST_SECONDS;
        g_screen = g_mctx.returnScreen;
        return;
    }
    g_screen = SCR_MATCH;
    // Comes after the screen change because openLocker may replace it; when the locker room
    // doesn't apply, the match screen stays.
    openLocker(0);
}
