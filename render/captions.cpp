// The captions laid over the live match: the trophy ceremony's captions, the
// commentary box, the lap of honour's caption, "BUT !", the card caption and
// the message banner, which opens like a curtain and keeps clear of the
// referee. All in HUD units; none is drawn in a replay.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "platform/localization.h"
#include "render/hud_room.h"
#include "render/overlays.h"
#include "render/surroundings.h"
#include "world/text.h"

BannerOpening g_bannerOpening;

const char* const PH[6] = {
    "Cérémonie de remise du trophée",   // 0
    "Médailles des finalistes",         // 1
    "Médailles des vainqueurs",         // 2
    "",                                 // 3: the lift has its own caption
    "Haie d'honneur",                   // 4
    "Tour d'honneur",                   // 5
};
static_assert(std::size(PH) == 6);

namespace {

constexpr Color SKIP_HINT{200, 200, 210, 170};

void drawSkipHint() { drawTextPx("Entrée : passer", 4, 168, 10, SKIP_HINT); }

// Tier colours of the winner's caption: box, and the top and bottom borders.
Color tierBoxColour(int t, int alpha) {
    const unsigned char a = (unsigned char)alpha;
    if (t == 0) return Color{14, 60, 30, a};
    if (t == 1) return Color{20, 50, 60, a};
    if (t <= 3) return Color{10, 14, 40, a};
    return Color{6, 12, 50, a};
}

Color tierBorderColour(int t) {
    if (t < 2) return Color{220, 225, 235, 255};
    if (t <= 3) return Color{255, 205, 60, 255};
    return Color{160, 195, 255, 255};
}

void drawWinnerCaption(const MatchView& v) {
    const Match& m = v.m;
    const int t = std::clamp(m.trTier, 0, 4);
    const std::string title = trophyTitle(t, m.trLeague == 1);
    const std::string name = fitText(teamFullName(m.teamIndex(m.trWinner)), 230, 20);
    const int U = std::max({textWidth(name, 20), textWidth(m.trName, 10), textWidth(title, 10)});
    const int B = U + 50;
    const int L = std::max(262 - U, 160 - B / 2);
    const int alpha = (int)(215 * std::min((m.trTime - 1.4f) * 3, 1.0f));
    DrawRectangle(L, 22, B, 46, tierBoxColour(t, std::max(alpha, 0)));
    DrawRectangle(L, 22, B, 2, tierBorderColour(t));
    if (t == 2) {
        // The national colours along the bottom, the last third taking the remainder.
        const int third = B / 3;
        DrawRectangle(L, 66, third, 2, Color{0, 70, 190, 255});
        DrawRectangle(L + third, 66, third, 2, WHITE);
        DrawRectangle(L + 2 * third, 66, B - 2 * third, 2, Color{230, 40, 50, 255});
    } else {
        DrawRectangle(L, 66, B, 2, tierBorderColour(t));
    }
    if (t == 4) {
        for (int k = 0; k < 4; ++k) {
            const int y = 28 + 9 * k;
            const int a = (int)(std::fabs(std::sin(2 * v.nowSec + k)) * 110 + 140);
            const Color c{220, 230, 255, (unsigned char)a};
            DrawRectangle(L + 7, y, 1, 3, c);
            DrawRectangle(L + 6, y + 1, 3, 1, c);
        }
    }
    DrawRectangle(L, 22, 3, 46, sidePrimary(m, m.trWinner));
    drawTrophy(L + 20, 60, m.trKind, 2);
    drawTextPx(title, L + 40, 26, 10, Color{255, 215, 90, 255});
    drawTextPx(name, L + 40, 35, 20, WHITE);
    drawTextInWidth(m.trName, L + 40, 55, U + 4, 10, Color{200, 210, 235, 255});
}

bool liveViewOf(const MatchView& v) { return !v.inReplay; }

bool bannerHeld(const Match& m) {
    if (m.phase == Match::Celebration && m.phaseTime < 1.8f) return true;
    if (m.ceremony && m.ceremonyState > 0) return true;
    return m.miniToss != 0 || m.lap || (m.duel && m.fightTimer > 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Trophy ceremony
// ---------------------------------------------------------------------------
std::string trophyTitle(int tier, bool league) {
    switch (std::clamp(tier, 0, 4)) {
        case 0: return league ? "CHAMPION ET PROMU" : "VAINQUEUR";
        case 1: return league ? "CHAMPION RÉGIONAL" : "VAINQUEUR";
        case 4: return "VAINQUEUR EUROPÉEN";
        default: return league ? "CHAMPION" : "VAINQUEUR";
    }
}

void drawTrophyCaptions(const MatchView& v) {
    const Match& m = v.m;
    if (!m.trophy) return;
    const int phase = std::clamp(m.trPhase, 0, 5);
    const std::string full = teamFullName(m.teamIndex(m.trWinner));
    const std::string phaseText =
        phase == 3 ? full + (m.trLeague == 1 ? " champion !" : " remporte le trophée !") : std::string(PH[phase]);
    if (phase == 3 && m.trLifted) {
        drawWinnerCaption(v);
    } else {
        const int V = std::max(textWidth(m.trName, 10), textWidth(phaseText, 10)) + 34;
        DrawRectangle(160 - V / 2, 20, V, 24, Color{10, 14, 40, 200});
        DrawRectangle(160 - V / 2, 20, V, 1, Color{255, 205, 60, 255});
        drawTrophy(170 - V / 2, 40, m.trKind, 1);
        drawTextPx(m.trName, 182 - V / 2, 22, 10, Color{255, 215, 90, 255});
        drawTextPx(phaseText, 182 - V / 2, 32, 10, WHITE);
    }
    drawSkipHint();
}

// ---------------------------------------------------------------------------
// Commentary
// ---------------------------------------------------------------------------
// French sets "!", "?", ":", ";" and "»" apart with a space, and "«" before
// its word: such a sign is glued to its word, so that a line never starts
// with "!" or ends with "«".
static std::vector<std::string> wrapUnits(const std::string& line) {
    std::vector<std::string> units;
    bool glueNext = false;
    for (const std::string& word : splitOn(line.c_str(), ' ')) {
        const bool closing = !word.empty() && word.find_first_not_of("!?:;.»") == std::string::npos;
        if ((closing || glueNext) && !units.empty()) {
            units.back() += " " + word;
        } else {
            units.push_back(word);
        }
        glueNext = word == "«";
    }
    return units;
}

std::vector<std::string> wrapCommentary(const std::string& line, int width, int maxLines) {
    std::vector<std::string> lines;
    std::string current;
    for (const std::string& word : wrapUnits(line)) {
        const std::string longer = current.empty() ? word : current + " " + word;
        if (!current.empty() && textWidth(longer, 10) >= width + 1) {
            lines.push_back(current);
            current = word;
        } else {
            current = longer;
        }
    }
    if (!current.empty()) lines.push_back(current);
    if (maxLines >= 1 && (int)lines.size() > maxLines) {
        lines.resize(maxLines);
        std::string& last = lines.back();
        while (!last.empty() && textWidth(last + "...", 10) > width) {
            size_t cut = last.size() - 1;
            while (cut > 0 && ((unsigned char)last[cut] & 0xC0) == 0x80) --cut;   // a whole character
            last.resize(cut);
        }
        last += "...";
    }
    return lines;
}

namespace {

// What a caption keeps clear of besides the other overlays: the goal the
// ball is near.
std::vector<OverlayRect> captionTaken(const MatchView& v) {
    std::vector<OverlayRect> taken = fixedOverlays(v);
    const HudRect goal = nearGoalArea(v);
    if (!hudRectEmpty(goal)) taken.push_back(OverlayRect{OverlayKind::Goal, goal});
    return taken;
}

}  // namespace

int commentaryTop(const MatchView& v, int width, int lines) {
    const int height = 11 * lines + 2, bottomTop = 160 - 11 * lines;
    std::vector<OverlayRect> taken = captionTaken(v);
    // The ball and the play just around it.
    const V2 ball = v.m.ballPos;
    const int bx = (int)(viewX(v, ball.x) * v.viewZoom);
    const int by = (int)((viewY(v, ball.y) - heightPx(v.m.ballZ)) * v.viewZoom);
    const int margin = 12;
    taken.push_back(OverlayRect{OverlayKind::Ball, HudRect{bx - margin, by - margin, 2 * margin, 2 * margin}});
    // The bottom left; else under the scoreboard, or a little lower to leave
    // a label there; or just above the rows the screen keeps at the bottom,
    // first when the ball is in the upper half of the view. Never across the
    // middle of the view, where the play is.
    std::vector<int> tops{bottomTop};
    auto underScoreboard = [&] {
        for (int y = COMMENTARY_TOP_EDGE; y <= COMMENTARY_TOP_EDGE + 24; y += 2) tops.push_back(y);
    };
    auto aboveKeptRows = [&] {
        if (keptHudBottom() < HUD_ROWS) tops.push_back(keptHudBottom() - height - 2);
    };
    if (by < HUD_ROWS / 2) {
        aboveKeptRows();
        underScoreboard();
    } else {
        underScoreboard();
        aboveKeptRows();
    }
    for (int y : tops)
        if (placeFree(taken, HudRect{4, y, width, height})) return y;
    return -1;
}

namespace {

// The commentary box of the frame: its lines and its place; none (no lines)
// when it is not shown.
struct CommentaryBox {
    std::vector<std::string> lines;
    int x = 4, y = 0, w = 0, h = 0;
};

constexpr int COMMENTARY_WIDTH = 240, COMMENTARY_LINES = 3;

CommentaryBox commentaryBox(const MatchView& v) {
    CommentaryBox box;
    const Match& m = v.m;
    if (!m.setup.commentary || !(m.commentaryTime > 0) || m.commentary.empty()) return box;
    if (m.ceremonyState > 0 && (m.ceremony || m.miniToss != 0)) return box;
    if (orderPanelOpen(m)) return box;
    if (m.duel && m.fightTimer > 0) return box;
    // The line is cut as it reads in the current language; each piece is then
    // drawn as it stands.
    box.lines = wrapCommentary(i18n::text(m.commentary), COMMENTARY_WIDTH, COMMENTARY_LINES);
    const int n = (int)box.lines.size();
    int widest = 0;
    for (const std::string& l : box.lines) widest = std::max(widest, textWidth(l, 10));
    box.w = widest + 10;
    box.h = 11 * n + 2;
    box.y = commentaryTop(v, box.w, n);
    if (box.y < 0) box.lines.clear();   // no room: it waits
    return box;
}

}  // namespace

HudRect commentaryRect(const MatchView& v) {
    if (!liveViewOf(v)) return {};
    const CommentaryBox box = commentaryBox(v);
    if (box.lines.empty()) return {};
    return HudRect{box.x, box.y, box.w, box.h};
}

void drawCommentaryBox(const MatchView& v) {
    const CommentaryBox box = commentaryBox(v);
    if (box.lines.empty()) return;
    const std::vector<std::string>& lines = box.lines;
    const int n = (int)lines.size(), w = box.w, top = box.y;
    DrawRectangle(4, top, w, 11 * n + 2, Color{0, 0, 0, 170});
    DrawRectangle(4, top, 2, 11 * n + 2, Color{240, 200, 60, 255});
    for (int i = 0; i < n; ++i) drawTextPx(lines[i], 9, top + 1 + 11 * i, 10, Color{240, 240, 240, 255});
}

// ---------------------------------------------------------------------------
// Lap of honour, goal and card captions
// ---------------------------------------------------------------------------
void drawLapCaption(const MatchView& v) {
    const Match& m = v.m;
    if (!m.lap) return;
    const std::string line1 = "TOUR D'HONNEUR";
    const std::string line2 = teamFullName(m.teamIndex(m.lapSide)) + " salue ses supporters";
    const int W = std::max(textWidth(line1, 10), textWidth(line2, 10)) + 16;
    DrawRectangle(160 - W / 2, 20, W, 24, Color{10, 14, 40, 200});
    DrawRectangle(160 - W / 2, 20, 3, 24, sidePrimary(m, m.lapSide));
    const Color shade{0, 0, 0, 204};
    drawTextCentered(line1, 161, 23, 10, shade, false);
    drawTextCentered(line1, 160, 22, 10, Color{255, 215, 90, 255}, false);
    drawTextCentered(line2, 161, 33, 10, shade, false);
    drawTextCentered(line2, 160, 32, 10, WHITE, false);
    drawSkipHint();
}

void drawGoalCaption(const MatchView& v) {
    const Match& m = v.m;
    if (m.phase != Match::Celebration || !(m.phaseTime < 1.8f) || (m.lastGoalSide != 0 && m.lastGoalSide != 1)) return;
    const int size = (int)(std::min(m.phaseTime / 0.35f, 1.0f) * 30) + 10;
    const int shake = m.phaseTime > 0.6f ? 0 : ((int)(30 * v.nowSec) % 2 != 0 ? 1 : -1);
    const std::string text = "BUT !";
    const int w = textWidth(text, size);
    drawTextPx(text, 162 - w / 2 + shake, 40, size, sidePrimary(m, m.lastGoalSide));
    drawTextPx(text, 160 - w / 2 + shake, 38, size, (int)(8 * v.nowSec) % 2 != 0 ? Color{255, 225, 90, 255} : WHITE);
}

int shownCardKind(const Match& m) { return m.refCardSecondYellow && m.refCardTime > 1.75f ? 1 : m.refCardColour; }

std::string cardCaptionTitle(const Match& m) {
    const int k = shownCardKind(m);
    if (m.refCardSecondYellow) return k == 1 ? "2E CARTON JAUNE" : "2E JAUNE = CARTON ROUGE";
    return k == 2 ? "CARTON ROUGE" : "CARTON JAUNE";
}

void drawCardCaption(const MatchView& v) {
    const Match& m = v.m;
    if (!m.setup.televised || m.setup.drill != 0 || m.boardTime > 0) return;
    const float t = m.refCardTime;
    if (!(t > 0) || !validSlot(m.refCardSlot)) return;
    const int k = shownCardKind(m);
    const std::string title = cardCaptionTitle(m);
    const int side = m.players[m.refCardSlot].team;
    const std::string line2 = m.playerName(m.refCardSlot) + " (" + teamShortName(m.teamIndex(side)) + ")";
    const int M = std::max(textWidth(title, 5), textWidth(line2, 5));
    const int top = cardCaptionTop(v, M + 14);
    if (top < 0) return;
    const int d = (int)((M + 24) * (1 - std::min(4 * t, 1.0f)));
    DrawRectangle(4 - d, top, M + 14, 20, Color{10, 14, 30, 225});
    DrawRectangle(4 - d, top, 3, 20, k == 2 ? Color{230, 40, 40, 255} : Color{255, 220, 0, 255});
    drawTextPx(title, 11 - d, top + 2, 5, Color{255, 225, 90, 255});
    drawTextPx(line2, 11 - d, top + 11, 5, WHITE);
}

namespace {

bool cardCaptionShown(const Match& m) {
    return m.setup.televised && m.setup.drill == 0 && !(m.boardTime > 0) && m.refCardTime > 0 &&
           validSlot(m.refCardSlot);
}

int cardCaptionWidth(const Match& m) {
    const int side = m.players[m.refCardSlot].team;
    const std::string line2 = m.playerName(m.refCardSlot) + " (" + teamShortName(m.teamIndex(side)) + ")";
    return std::max(textWidth(cardCaptionTitle(m), 5), textWidth(line2, 5)) + 14;
}

}  // namespace

int cardCaptionTop(const MatchView& v, int width) {
    std::vector<OverlayRect> taken = captionTaken(v);
    const HudRect commentary = commentaryRect(v), banner = bannerRect(v);
    for (const HudRect& r : {commentary, banner})
        if (!hudRectEmpty(r)) taken.push_back(OverlayRect{OverlayKind::Commentary, r});
    // At the left above the commentary's place, else higher up, else lower.
    std::vector<int> tops{116};
    for (int y = 112; y >= COMMENTARY_TOP_EDGE; y -= 4) tops.push_back(y);
    for (int y = 120; y + 20 <= HUD_ROWS; y += 4) tops.push_back(y);
    for (int y : tops)
        if (placeFree(taken, HudRect{4, y, width, 20})) return y;
    return -1;
}

HudRect cardCaptionRect(const MatchView& v) {
    const Match& m = v.m;
    if (!liveViewOf(v) || !cardCaptionShown(m)) return {};
    const int w = cardCaptionWidth(m), top = cardCaptionTop(v, w);
    if (top < 0) return {};
    return HudRect{4, top, w, 20};
}

// ---------------------------------------------------------------------------
// Message banner
// ---------------------------------------------------------------------------
namespace {

// What the banner keeps clear of: the other overlays, the commentary box and
// the goal the ball is near.
std::vector<OverlayRect> bannerTaken(const MatchView& v) {
    std::vector<OverlayRect> taken = captionTaken(v);
    const HudRect commentary = commentaryRect(v);
    if (!hudRectEmpty(commentary)) taken.push_back(OverlayRect{OverlayKind::Commentary, commentary});
    return taken;
}

}  // namespace

int bannerPlace(const MatchView& v, int width, int height) {
    const bool twoLines = height > 18;
    // The bands clear of what the banner keeps clear of (it spans y - 4 ..
    // y - 4 + height, centred on 160, its shadow two units beyond, a card
    // icon left of it).
    const std::vector<OverlayRect> taken = bannerTaken(v);
    std::vector<int> bands;
    for (int y : {40, twoLines ? 128 : 140, twoLines ? 75 : 81})
        if (placeFree(taken, bannerBox(y, width, height))) bands.push_back(y);
    for (int y : bands)
        if (!captionBlocked(v, y, width, height)) return y;
    return bands.empty() ? -1 : bands.front();
}

namespace {

// The banner's texts as drawn, cut to the view, and its size.
struct BannerSize {
    std::string title, sub;
    int w = 0, h = 0;
};

BannerSize bannerSize(const Match& m) {
    // Texts too wide for the view (two long club names) are cut to fit it.
    constexpr int TEXT_MAX = 288;
    BannerSize b;
    const std::string& title = m.bannerTitle;
    const std::string& sub = m.bannerSub;
    b.title = textWidth(title, 10) > TEXT_MAX ? fitText(title, TEXT_MAX, 10) : title;
    b.sub = textWidth(sub, 10) > TEXT_MAX ? fitText(sub, TEXT_MAX, 10) : sub;
    b.w = std::max(textWidth(b.title, 10), textWidth(b.sub, 10)) + 24;
    b.h = sub.empty() ? 18 : 30;
    return b;
}

bool bannerShown(const MatchView& v) {
    const Match& m = v.m;
    return liveViewOf(v) && m.bannerTime > 0 && !m.bannerTitle.empty() && !bannerHeld(m);
}

}  // namespace

// From the card icon left of the frame to the shadow right of it.
HudRect bannerBoxAt(int cx, int y, int width, int height) {
    return HudRect{cx - 9 - width / 2, y - 4, width + 11, height + 2};
}
HudRect bannerBox(int y, int width, int height) { return bannerBoxAt(BANNER_CENTRE, y, width, height); }

BannerSpot bannerSpot(const MatchView& v, int width, int height) {
    const int y = bannerPlace(v, width, height);
    if (y >= 0) return BannerSpot{BANNER_CENTRE, y};
    // No band is clear in the middle (a cut-away at the top left, the
    // commentary at the bottom): the first band clear a little to the right.
    const std::vector<OverlayRect> taken = bannerTaken(v);
    const bool twoLines = height > 18;
    // The referee and the player concerned are kept clear as before, over
    // the width the move adds on either side; failing that, the first band
    // clear of the other overlays.
    BannerSpot fallback;
    for (int cx = BANNER_CENTRE + 4; cx - BANNER_CENTRE <= 60; cx += 4) {
        const HudRect first = bannerBoxAt(cx, 0, width, height);
        if (first.x + first.w > HUD_COLUMNS - 2) break;
        for (int band : {40, twoLines ? 75 : 81, twoLines ? 128 : 140}) {
            if (!placeFree(taken, bannerBoxAt(cx, band, width, height))) continue;
            if (!captionBlocked(v, band, width + 2 * (cx - BANNER_CENTRE), height)) return BannerSpot{cx, band};
            if (fallback.y < 0) fallback = BannerSpot{cx, band};
        }
    }
    return fallback;
}

namespace {

// The spot the banner is drawn at this frame: the one it was drawn at last
// frame while the same announcement runs down (its text the same, its timer
// lower, the same match), that spot is still clear and it leaves the referee
// and the player concerned uncovered; else where a banner opening now would
// go.
BannerSpot keptBannerSpot(const MatchView& v, int width, int height) {
    const BannerOpening& o = g_bannerOpening;
    const Match& m = v.m;
    const bool runningDown = o.lastMsg == m.bannerTitle && o.serial == m.serial && m.bannerTime < o.bannerTime;
    if (o.spot.y >= 0 && runningDown &&
        placeFree(bannerTaken(v), bannerBoxAt(o.spot.x, o.spot.y, width, height)) &&
        !captionBlocked(v, o.spot.y, width + 2 * std::abs(o.spot.x - BANNER_CENTRE), height))
        return o.spot;
    return bannerSpot(v, width, height);
}

// The banner's opening follows its text: a new text opens from a sliver and
// takes a new spot.
void followBannerText(BannerOpening& o, const std::string& title) {
    if (title == o.lastMsg) return;
    o.lastMsg = title;
    o.openT = 0;
    o.spot = BannerSpot{};
}

constexpr float BANNER_OPENING_SECONDS = 1.0f / 6;

}  // namespace

HudRect bannerRect(const MatchView& v) {
    if (!bannerShown(v)) return {};
    const BannerSize b = bannerSize(v.m);
    const BannerSpot at = keptBannerSpot(v, b.w, b.h);
    return at.y < 0 ? HudRect{} : bannerBoxAt(at.x, at.y, b.w, b.h);
}

void drawMessageBanner(const MatchView& v) {
    const Match& m = v.m;
    if (!(m.bannerTime > 0) || m.bannerTitle.empty()) return;
    BannerOpening& o = g_bannerOpening;
    if (bannerHeld(m)) {
        // Held back while something else has the stage (the goal caption
        // after a goal, a ceremony, the toss): it opens behind it and comes
        // out whole, its texts in its frame from its first frame.
        followBannerText(o, m.bannerTitle);
        o.openT = std::max(o.openT, BANNER_OPENING_SECONDS);
        return;
    }
    const std::string& title = m.bannerTitle;
    const std::string& sub = m.bannerSub;
    const BannerSize size = bannerSize(m);
    const std::string& shownTitle = size.title;
    const std::string& shownSub = size.sub;
    const int W = size.w, H = size.h;
    followBannerText(o, title);
    const BannerSpot at = keptBannerSpot(v, W, H);
    o.spot = at;
    o.serial = m.serial;
    o.bannerTime = m.bannerTime;
    if (at.y < 0) return;   // no room: it waits
    const int y = at.y, cx = at.x;

    o.openT += v.dt;
    const float p = std::min(o.openT / BANNER_OPENING_SECONDS, 1.0f);
    int Wd = (int)(W * (1 - (1 - p) * (1 - p)));
    if (Wd < 5) Wd = 4;

    const int left = cx - Wd / 2;
    const Color gold{255, 214, 80, 255};
    DrawRectangle(cx + 2 - Wd / 2, y - 2, Wd, H, Color{0, 0, 0, 90});
    DrawRectangleGradientV(left, y - 4, Wd, H, Color{22, 34, 82, 225}, Color{4, 8, 30, 225});
    DrawRectangle(left, y - 4, Wd, 1, gold);
    DrawRectangle(left, y + H - 5, Wd, 1, Color{255, 214, 80, 160});
    DrawRectangle(left, y - 4, 2, H, gold);
    DrawRectangle(cx - 2 + Wd - Wd / 2, y - 4, 2, H, gold);
    const float g = std::fmod(o.openT * 120, (float)(Wd + 60));
    for (int i = 0; i < 10; ++i) {
        const float at = g - 30 + i;
        if (!(2 < at && at < Wd - 2)) continue;
        DrawRectangle(left + (int)at, y - 3, 1, H - 2, Color{255, 255, 255, (unsigned char)(28 - 5 * std::abs(i - 5))});
    }
    if (p < 1) return;
    const bool red = m.bannerKind == 2 && hasText(title, "ROUGE");
    drawTextCentered(shownTitle, cx, y, 10, red ? Color{255, 70, 70, 255} : Color{255, 240, 80, 255}, true);
    if (!sub.empty()) drawTextCentered(shownSub, cx, y + 12, 10, WHITE, true);
    if (m.bannerKind != 0 && (hasText(title, "CARTON") || hasText(title, "ROUGE")))
        DrawRectangle(cx - 9 - W / 2, y - 2, 6, 9, m.bannerKind == 1 ? Color{255, 220, 0, 255} : Color{230, 30, 30, 255});
}
