// Weather: the kind of weather for a month and climate, the pitch it leaves,
// and what it does during a match (thunder in a storm, a drinks break in a
// heatwave).
#include <cmath>

#include "match/match_internal.h"

const char* const METEO_NAMES[NUM_WEATHERS] = {"canicule", "chaud", "temps normal", "pluie", "orage", "neige"};

// Weights of the six weather kinds by month of the season (row 0 August ..
// 10 June; July uses August's row).
static const int MONTH_WEIGHTS[11][NUM_WEATHERS] = {
    {12, 30, 36, 10, 12, 0},   // August
    {3, 18, 52, 18, 9, 0},     // September
    {0, 4, 56, 36, 4, 0},      // October
    {0, 0, 52, 42, 1, 5},      // November
    {0, 0, 46, 38, 0, 16},     // December
    {0, 0, 44, 36, 0, 20},     // January
    {0, 0, 46, 38, 0, 16},     // February
    {0, 2, 54, 38, 2, 4},      // March
    {0, 10, 56, 26, 8, 0},     // April
    {4, 24, 46, 14, 12, 0},    // May
    {14, 32, 34, 8, 12, 0},    // June
};

enum { W_HEAT = 0, W_HOT = 1, W_NORMAL = 2, W_RAIN = 3, W_STORM = 4, W_SNOW = 5 };

int meteoForMonth(int month, int climate, uint64_t seed) {
    if (climate == 2) month = (month + 6) % 12;   // southern hemisphere: seasons reversed
    const int row = month < 0 || month == 11 ? 0 : std::min(month, 10);
    int w[NUM_WEATHERS];
    for (int k = 0; k < NUM_WEATHERS; ++k) w[k] = MONTH_WEIGHTS[row][k];
    if (climate == 1) {            // hot
        w[W_HEAT] = 2 * w[W_HEAT] + 6;
        w[W_HOT] = 2 * w[W_HOT] + 14;
        w[W_RAIN] /= 3;
        w[W_SNOW] = 0;
    } else if (climate == 2) {
        w[W_SNOW] /= 3;
    } else if (climate == 3) {     // cold
        w[W_SNOW] = 2 * w[W_SNOW] + (row >= 3 && row <= 7 ? 12 : 0);
        w[W_HEAT] /= 3;
        w[W_HOT] /= 2;
    }
    int total = 0;
    for (int k = 0; k < NUM_WEATHERS; ++k) total += w[k];
    total = std::max(total, 1);
    uint64_t x = seed * 0x9E3779B1ull + 99;
    if (x == 0) x = 0x9E3779B97F4A7C15ull;
    const int v = static_cast<int>(Rng(x).next() % static_cast<uint64_t>(total));
    int cumulative = 0;
    for (int k = 0; k < NUM_WEATHERS; ++k) {
        cumulative += w[k];
        if (cumulative > v) return k;
    }
    return W_NORMAL;
}

void meteoApply(MatchSetup& setup, bool noFrost, int turfQuality) {
    const int w = setup.weather;
    const uint64_t h = static_cast<uint64_t>(static_cast<int64_t>(setup.home) * 131 + static_cast<int64_t>(setup.away) * 7 +
                                             static_cast<int64_t>(w) * 3 + 1);
    const float u = Rng(h).uniform();   // Rng takes a zero seed as the golden-ratio constant
    int pitch = 0, precipitation = 0;
    switch (w) {
        case W_HEAT: pitch = 1; break;
        case W_HOT: pitch = u < 0.6f ? 1 : 0; break;
        case W_NORMAL: pitch = u < 0.2f ? 1 : 0; break;
        case W_RAIN:
            pitch = turfQuality < 40 && u < (40 - turfQuality) / 40.0f + 0.1f ? 3 : 2;
            precipitation = 2;
            break;
        case W_STORM:
            pitch = turfQuality < 50 || u < 0.55f ? 3 : 2;
            precipitation = 2;
            break;
        case W_SNOW:
            pitch = noFrost ? 2 : 4;
            precipitation = 3;
            break;
        default: break;
    }
    setup.pitch = pitch;
    setup.precipitation = precipitation;
}

// In a storm, thunder every 14 to 34 seconds with a lightning flash.
void stepThunder(Match& m, float dt) {
    if (m.flashTime > 0) m.flashTime = std::max(0.0f, m.flashTime - dt);
    if (m.setup.weather != W_STORM || m.setup.drill != 0) return;
    m.thunderIn -= dt;
    if (m.thunderIn > 0) return;
    m.thunderIn = 14 + 20 * drawR();
    m.flashTime = 0.35f;
    m.pushCue(CUE_THUNDER);
    if (drawR() < 0.3f) m.say("Un violent coup de tonnerre résonne au-dessus du stade !", 2.8f, false);
}

// In a heatwave, once per half from the 30th (75th) minute, the first restart
// waits 2.5 s for a drinks break.
void stepHeatBreak(Match& m) {
    if (m.setup.weather != W_HEAT || m.setup.drill != 0 || m.period >= 2) return;
    if (m.heatBreakDone[m.period]) return;
    if (m.clock < (m.period == 0 ? 30.0f : 75.0f)) return;
    if (m.phase != Match::SetPiece || m.phaseTime >= 0.05f) return;
    m.heatBreakDone[m.period] = true;
    m.pushCue(CUE_WHISTLE);
    m.setBanner("PAUSE FRAÎCHEUR", "Les joueurs se désaltèrent", 3.5f);
    m.say("Avec cette chaleur écrasante, l'arbitre accorde une pause fraîcheur : les joueurs se ruent sur les "
          "bouteilles d'eau.",
          4.5f, true);
    for (MPlayer& p : m.players)
        if (p.onPitch) p.energy = std::min(p.energy + 0.1f, std::max(p.energy, p.startEnergy));
    // The whole restart waits: the phase and the set piece's own walk-in timer.
    m.phaseTime = -2.5f;
    m.spTime -= 2.5f;
}
