// The weather over the match view: rain streaks (denser and slanted in a
// storm, with its dark tint and lightning), snowflakes, the warm tint and
// shimmer of hot days, and on a floodlit evening a blue tint with four glows
// at the pitch's corners. Every particle comes from one fixed stream and is
// moved by the view's own clock, so the same time shows the same drops.
//
// Particles wrap round the view across and down: taken literally, the drift
// would carry every drop, and the heat shimmer, off the view for good after
// a minute or so of play.
#include <array>
#include <cmath>

#include "render/surroundings.h"

float g_weatherTime = 0;

namespace {

constexpr int STREAM_LEN = 800;   // enough for 260 storm drops of three values

std::array<float, STREAM_LEN + 1> makeStream() {
    std::array<float, STREAM_LEN + 1> out{};
    uint64_t state = 77;
    for (int k = 1; k <= STREAM_LEN; ++k) {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        out[k] = (float)(z >> 40) * (1.0f / 16777216.0f);
    }
    return out;
}

const std::array<float, STREAM_LEN + 1>& stream() {
    static const std::array<float, STREAM_LEN + 1> values = makeStream();
    return values;
}

}  // namespace

double weatherRemainder(double a, double n) {
    const double m = std::fabs(a);
    if (!(m < 1e15) || !(n >= 1 && n <= 4096) || n != std::floor(n)) return std::fmod(a, n);
    // m - q n for the whole quotient q is exact: q n is, and the two are
    // within a factor of two of each other unless q is 0. The division may
    // round q by one either way; the remainder, one n out, is then brought
    // back exactly, being a number the result holds.
    const double q = std::floor(m / n);
    double r = m - q * n;
    if (r < 0) r += n;
    else if (r >= n) r -= n;
    return std::signbit(a) ? -r : r;
}

namespace {

// Remainder in [0, n), whatever the sign of a.
double wrapMod(double a, double n) {
    const double r = weatherRemainder(a, n);
    return r < 0 ? r + n : r;
}

void tint(Color c) { DrawRectangle(0, 0, 320, 180, c); }

void drawRain(const MatchView& v, bool storm) {
    const int drops = storm ? 260 : 140;
    const double vertical = storm ? 4.0 : 3.0;
    const double across = storm ? 1.8 + 0.4 * v.m.wind.x : 0.8;
    const int s = storm ? 1 : 0;
    const Color streak{200, 220, 255, (unsigned char)(storm ? 200 : 160)};
    const double wt = g_weatherTime;
    for (int i = 0; i < drops; ++i) {
        const double a = weatherUnit(3 * i + 1), b = weatherUnit(3 * i + 2), c = weatherUnit(3 * i + 3);
        const double speed = (60 * c + 60) * wt;
        const int y = (int)wrapMod(speed * vertical + 180 * b, 180);
        const int x = (int)wrapMod(320 * a - speed * across + 2560, 320);
        DrawLine(x, y, x - 2 - s, y + 5 + 2 * s, streak);
    }
    if (storm) tint(Color{10, 15, 30, 70});
    const float L = v.m.flashTime;
    if (L > 0) {
        const int alpha = (int)(((int)(20 * L) % 2 != 0 ? 150 : 90) * std::min(4 * L, 1.0f));
        tint(Color{240, 245, 255, (unsigned char)alpha});
    }
}

void drawSnow() {
    const double wt = g_weatherTime;
    for (int i = 0; i < 150; ++i) {
        const double a = weatherUnit(3 * i + 1), b = weatherUnit(3 * i + 2), c = weatherUnit(3 * i + 3);
        const int y = (int)wrapMod((60 * c + 60) * wt * 0.4 + 180 * b, 180);
        const int x = (int)wrapMod(std::sin(2 * wt + i) * 6 + 320 * a + 320, 320);
        const int side = i % 5 == 0 ? 2 : 1;
        DrawRectangle(x, y, side, side, Color{255, 255, 255, 220});
    }
    tint(Color{220, 230, 255, 25});
}

void drawHeat(int kind) {
    tint(Color{255, 190, 60, (unsigned char)(kind == 0 ? 34 : 16)});
    if (kind != 0) return;
    const double wt = g_weatherTime;
    for (int i = 0; i < 40; ++i) {
        const int y = (int)wrapMod(-8 * wt + 180 * weatherUnit(2 * i + 2) + 720, 180);
        const int x = (int)(3 * std::sin(3 * wt + i) + 320 * weatherUnit(2 * i + 1));
        DrawLine(x, y, x + 6, y, Color{255, 240, 200, 26});
    }
}

void drawFloodlightGlow(const MatchView& v) {
    tint(Color{5, 10, 40, 60});
    static const int AT[4][2] = {{30, 30}, {430, 30}, {30, 615}, {430, 615}};
    for (const auto& at : AT) {
        const int X = at[0] - v.camX, Y = at[1] - v.camY;
        if (X < -59 || X > 320 + 59 || Y < -59 || Y > 180 + 59) continue;
        DrawCircleGradient(X, Y, 60, Color{255, 250, 210, 40}, Color{255, 250, 210, 0});
    }
}

}  // namespace

float weatherUnit(uint64_t k) { return k >= 1 && k <= STREAM_LEN ? stream()[k] : 0.0f; }

int rainDropCount(const MatchSetup& s) { return s.weather == 4 ? 260 : s.weather == 3 ? 140 : 0; }

bool snowShown(const MatchSetup& s) { return s.weather == 5 || (s.weather < 0 && s.pitch >= 4); }

void drawWeather(const MatchView& v) {
    const MatchSetup& s = v.m.setup;
    if (s.weather == 3 || s.weather == 4) drawRain(v, s.weather == 4);
    else if (snowShown(s)) drawSnow();
    else if (s.weather == 0 || s.weather == 1) drawHeat(s.weather);
    if (s.evening) drawFloodlightGlow(v);
}
