// The broadcast record, the channels' crews and the studio crew of a match.
#include "app/matchday/broadcast.h"

#include <algorithm>
#include <iterator>

#include "app/matchday/setup.h"
#include "platform/raylib/raylib.h"
#include "world/text.h"

TvInfo g_tv;

const TvCrew TV_CREWS[NUM_TV_CREWS] = {
    {"Laurent Marchand", "Cédric Lemoine"},     // A
    {"Olivier Fontaine", "Romain Giraud"},      // B
    {"Frédéric Duval", "Sébastien Roche"},      // C
    {"Julien Perrin", "Damien Rolland"},        // D
    {"Vincent Caron", "Yannick Dumas"},         // E
};
static_assert(std::size(TV_CREWS) == NUM_TV_CREWS);

const TvConsultant TV_CONSULTANTS[NUM_TV_CONSULTANTS] = {
    {"Maxime Lacroix", 0, 0, 1, 2},
    {"Sophie Renaud", 1, 1, 4, 1},
    {"Moussa Ndiaye", 0, 4, 0, 0},
    {"Claire Barbier", 1, 0, 5, 3},
    {"Adrien Colin", 0, 2, 2, 4},
    {"Nadia Benali", 1, 3, 6, 0},
};
static_assert(std::size(TV_CONSULTANTS) == NUM_TV_CONSULTANTS);

const char* const FR_CHANNELS[NUM_FR_CHANNELS] = {"FRANCE SPORT", "CANAL FOOT+", "TF SPORT", "FOOT 2 TV"};

namespace {

uint32_t g_crewSalt = 0;   // drawn on the first tvCrew of the run

}  // namespace

void setTvChannel(const char* channel, TvCrewId crew) {
    g_tv.channel = channel;
    g_tv.voice = TV_CREWS[crew].voice;
    g_tv.secondVoice = TV_CREWS[crew].secondVoice;
    g_tv.presenter = 0;
    g_tv.secondVoiceFemale = 0;
}

void setFriendlyTv(int n) {
    n = std::clamp(n, 0, NUM_FR_CHANNELS - 1);
    setTvChannel(FR_CHANNELS[n], static_cast<TvCrewId>(CREW_A + n));
    tvCrew();
}

void setTvCrewSalt(uint32_t salt) { g_crewSalt = salt; }

void tvCrew() {
    if (g_crewSalt == 0) g_crewSalt = static_cast<uint32_t>(GetRandomValue(1, 0x40000000));
    const uint32_t h = hashStr(g_tv.channel + g_tv.voice);
    const uint32_t teams = static_cast<uint32_t>(g_setup.home) * 7919u + static_cast<uint32_t>(g_setup.away) * 131u;
    const uint32_t r = ((h ^ g_crewSalt) ^ teams) * 0x9E3779B1u;
    g_tv.presenter = static_cast<int>((r >> 8) % NUM_TV_HOSTS);
    g_tv.secondVoiceFemale = 0;
    if ((r >> 20) % 3 == 0) {
        const TvConsultant& guest = TV_CONSULTANTS[(r >> 4) % NUM_TV_CONSULTANTS];
        g_tv.secondVoice = guest.name;
        g_tv.secondVoiceFemale = guest.female;
    }
}
