// The broadcast record, the channels' crews and the studio crew of a match.
#include "app/matchday/broadcast.h"

#include <algorithm>
#include <iterator>

#include "app/matchday/setup.h"
#include "platform/raylib/raylib.h"
#include "world/text.h"

TvInfo g_tv;

// Rows follow the order of TvCrewId, which setTvChannel uses as the index.
const TvCrew TV_CREWS[NUM_TV_CREWS] = {
    {"Laurent Marchand", "Cédric Lemoine"},     // A
    {"Olivier Fontaine", "Romain Giraud"},      // B
    {"Frédéric Duval", "Sébastien Roche"},      // C
    {"Julien Perrin", "Damien Rolland"},        // D
    {"Vincent Caron", "Yannick Dumas"},         // E
};
static_assert(std::size(TV_CREWS) == NUM_TV_CREWS);

const TvPerson TV_CONSULTANTS[NUM_TV_CONSULTANTS] = {
    {"Maxime Lacroix", 0, 2, 0, 0x2A2F44},
    {"Sophie Renaud", 1, 0, 2, 0x3A3A3A},
    {"Moussa Ndiaye", 0, 3, 0, 0x5A1D3A},
    {"Claire Barbier", 1, 0, 5, 0x2A2F44},
    {"Adrien Colin", 0, 2, 0, 0x2A2A2A},
    {"Nadia Benali", 1, 4, 3, 0x1F3F6A},
};
static_assert(std::size(TV_CONSULTANTS) == NUM_TV_CONSULTANTS);

const char* const FR_CHANNELS[NUM_FR_CHANNELS] = {"GRADINS TV", "CANAL TRIBUNE", "ANTENNE SPORT", "FOOT 2 TV"};

namespace {

// Zero means not drawn yet.
uint32_t g_crewSalt = 0;   // drawn on the first tvCrew of the run

}  // namespace

void setTvChannel(const char* channel, TvCrewId crew) {
    g_tv.channel = channel;
    g_tv.voice = TV_CREWS[crew].voice;
    // Restores the crew's own second voice, which also removes a guest left by an earlier tvCrew.
    g_tv.secondVoice = TV_CREWS[crew].secondVoice;
    g_tv.presenter = 0;
    g_tv.secondVoiceFemale = 0;
}

void setFriendlyTv(int n) {
    n = std::clamp(n, 0, NUM_FR_CHANNELS - 1);
    // Channel and crew advance together: n = 2 gives "ANTENNE SPORT" with CREW_C.
    setTvChannel(FR_CHANNELS[n], static_cast<TvCrewId>(CREW_A + n));
    tvCrew();
}

void setTvCrewSalt(uint32_t salt) { g_crewSalt = salt; }

void tvCrew() {
    // The range starts at 1, so a drawn salt can't be mistaken for the undrawn 0.
    if (g_crewSalt == 0) g_crewSalt = static_cast<uint32_t>(GetRandomValue(1, 0x40000000));
    // The second voice is left out of the hash because this function may replace it; a repeated
    // call thus picks the same crew.
    const uint32_t h = hashStr(g_tv.channel + g_tv.voice);
    // Unequal factors make the order of the teams count: 1 against 2 gives 8181, 2 against 1 gives
    // 15969.
    const uint32_t teams = static_cast<uint32_t>(g_setup.home) * 7919u + static_cast<uint32_t>(g_setup.away) * 131u;
    const uint32_t r = ((h ^ g_crewSalt) ^ teams) * 0x9E3779B1u;
    g_tv.presenter = static_cast<int>((r >> 8) % NUM_TV_HOSTS);
    g_tv.secondVoiceFemale = 0;
    // Without a guest, the second voice already in g_tv stays.
    if ((r >> 20) % 3 == 0) {
        const TvPerson& guest = TV_CONSULTANTS[(r >> 4) % NUM_TV_CONSULTANTS];
        g_tv.secondVoice = guest.name;
        g_tv.secondVoiceFemale = guest.woman;
    }
}
