// Test scenes of the supporters. Each seeds the supporters of the user's
// club (of Ligue 1 for "supporters-major", of Départemental 1 otherwise) and
// opens the supporters screen on the page VRLX_SUPPORTER_PAGE names:
// "supporters-crisis" with protesting supporters and a boycott on record,
// "supporters-party" on the party of a promotion; "supporters-match" launches
// the user's next career match with a full, hot crowd, and
// "supporters-whistles" the same at the hour mark, four goals down, with a
// protesting crowd. Any other "supporters" name runs the plain scene.
#include <algorithm>
#include <string>

#include "app/career_screens/hub.h"
#include "app/club_screens/club_menu.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "competition/season.h"
#include "match/match.h"
#include "world/world.h"

namespace {

// The club's supporters seeded from its stadium, with ten seasons of gates.
void seedProfile(int club) {
    SupporterProfile& p = g_career.supportersProfile(club);
    const StadiumInfo& s = g_world.teams[club].stadiumInfo;
    int64_t places = 0;
    for (const StandInfo& stand : s.stands) places += (int64_t)stand.capacity + stand.vipSeats;
    const int64_t base = 8 * places;
    p.fanBase = (int32_t)std::clamp<int64_t>(base / 10, 50, 20000000);
    p.seasonTicketHolders = (int32_t)std::min<int64_t>(base / 100, p.reservedCapacity);
    p.satisfaction = 77;
    supporter::splitFanBase(p);
    const int gate = (int)std::max<int64_t>(places * 6 / 10, 1);
    for (int year = 2016; year <= 2025; ++year)
        p.attendanceHistory.push_back({year, 17, gate * 17, gate, gate * 7 / 10, (int)places, p.seasonTicketHolders});
}

// A club whose crowd turned against it: protest at its height, a two-match
// boycott, a long crisis, little satisfaction or trust in the coach, a run of
// defeats, and the boycott's event.
void seedCrisis(int club) {
    SupporterProfile& p = g_career.supportersProfile(club);
    p.protest = 5;
    p.boycottMatches = 2;
    p.crisisMatches = 10;
    p.satisfaction = 15;
    p.coachTrust = 12;
    p.defeatStreak = 6;
    g_career.supportersEvent(club, SUP_BOYCOTT,
                             "Boycott exceptionnel : deux rencontres à domicile après une crise prolongée.", 90, 2, -1,
                             -1, 0);
}

}  // namespace

void sceneSupporters(const std::string& name) {
    const int club = startClubCareer(requireFrenchTierClub(name == "supporters-major" ? FR_TIER_LIGUE_1
                                                                                    : FR_TIER_DEPARTEMENTAL_1));
    g_needAdvance = false;
    g_career.cdfAskYear = g_career.year;
    seedProfile(club);
    if (name == "supporters-crisis") seedCrisis(club);
    g_supClub = club;
    g_supBack = SCR_HUB;
    g_supPage = paramInt(P_SUPPORTER_PAGE, 0);
    g_supRows = ListW{};
    g_supLines = ListW{};
    g_screen = SCR_SUPPORTERS;
    if (name == "supporters-party") {
        g_career.supportersOnPromotion(club, g_career.supportersProfile(club).tier - 1);
        const int party = g_career.supportersPendingEvent();
        if (party >= 0) {
            g_supParty = party;
            g_supPartyBack = SCR_SUPPORTERS;
            g_screen = SCR_SUPPORTER_PARTY;
        }
    }
    if (name != "supporters-match" && name != "supporters-whistles") return;
    const FixtureRef next = g_career.season.advance(false);
    if (next < 0) missingFixture("a pending match of the user's club");
    const int c = fixtureCompetition(next), m = fixtureMatch(next);
    g_pending = {c, m};
    const MatchRes& r = g_career.season.competitions[c].matches[m];
    startSetup(r.home, r.away, true, c, m);
    launchMatch();
    if (!g_match) missingFixture("a launched match");
    Match& match = *g_match;
    // Straight onto the pitch, past the locker room and the ceremony.
    g_screen = SCR_MATCH;
    kickOffInPlay(match, name == "supporters-whistles" ? 1 : 0);
    match.setup.crowdFill = 1.0f;
    match.setup.crowdMood[0] = 90;
    if (name == "supporters-whistles") {
        match.setup.crowdMood[1] = 6;
        match.clock = 65;
        match.score[1] = 4;
    }
}
