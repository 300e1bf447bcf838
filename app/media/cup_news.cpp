// The cup-final clipping: which cup is due, its record and news line, and
// screen 88 (see cup_news.h and media.h).
#include "app/media/cup_news.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/media/media.h"
#include "app/media/media_text.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "competition/competition.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Shows a press clipping for cup wins worth reporting during a club career. cupNewsPending picks a
// finished cup that has no entry for the current year in career.monthly.cupNews; openCupNews
// writes that entry, posts the news line and switches the screen. From then on screenCupNews reads
// g_cupNewsComp each frame, has cupClipping rebuild the texts from the competition, and paints
// table, sheet, photo and story over one another. The layout is not stored between frames, and a
// competition index that no longer holds a valid winner sends the player back to the hub.
int g_cupNewsComp = -1;

namespace {

constexpr Color TABLE{150, 105, 60, 255};
constexpr Color TABLE_DARK{120, 80, 44, 255};
constexpr Color TABLE_LIGHT{175, 130, 80, 255};
constexpr Color FRAME{90, 60, 30, 255};
constexpr Color PAPER{236, 228, 204, 255};
constexpr Color PAPER_SPECK{190, 150, 140, 120};
constexpr Color INK{40, 34, 30, 255};
constexpr Color GREY_INK{80, 70, 60, 255};
constexpr Color RED_INK{150, 20, 20, 255};

// STORY_LAST_Y is the lowest y at which a story line may still start, measured before the slide
// offset is subtracted.
constexpr int STORY_X = 362, STORY_W = 196, STORY_LAST_Y = 288;
constexpr float INPUT_AFTER = 0.4f;  // seconds before the clipping takes input

// Consulted for national cups only, once the winner turns out not to share the nation of the
// user's club.
const char* const STRONG_CUP_NATIONS[] = {"ENG", "ESP", "ITA", "GER", "POR"};

bool european(int kind) { return kind == KIND_UCL || kind == KIND_UEL || kind == KIND_UECL; }

// The article a cup's name takes in a sentence: the cups, leagues and their
// foreign names ("Copa del Rey", "Coppa Italia", "Taça de Portugal", "FA Cup")
// are feminine, a name opening on a vowel is elided, the others ("DFB-Pokal",
// "Trophée des Champions") are masculine.
enum CupArticle { CUP_FEMININE, CUP_MASCULINE, CUP_ELIDED };
// The order of the tests matters: a listed prefix wins first, then the " Cup" ending, and only
// then the vowel. A name such as "EFL Cup" is therefore feminine and not elided. Whatever matches
// none of them falls through to masculine.
CupArticle cupArticle(const std::string& name) {
    static const char* const FEMININE[] = {"Coupe", "Ligue", "Supercoupe", "Copa", "Coppa", "Taça", "Supercopa",
                                           "Supercoppa", "Méga Coupe"};
    for (const char* prefix : FEMININE)
        if (name.rfind(prefix, 0) == 0) return CUP_FEMININE;
    // The size test comes first because size() is unsigned: for a shorter name, size() - 4 would
    // wrap to a huge position and compare would throw.
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, " Cup") == 0) return CUP_FEMININE;
    // The empty test protects name[0], and also strchr, which would find a terminating null in its
    // string. É is tested apart because it takes two bytes in UTF-8, which a single char cannot
    // match.
    if (!name.empty() && (std::strchr("AEIOUaeiou", name[0]) || name.rfind("\xC3\x89", 0) == 0)) return CUP_ELIDED;
    return CUP_MASCULINE;
}

// True when VRLX_TEST is set and VRLX_CUPNEWS is not; a variable that exists but is empty counts
// as unset. cupNewsPending then reports no cup, so scripted runs are not stopped by a clipping
// unless they ask for it.
bool scenarioWithoutClippings() {
    const char* test = std::getenv("VRLX_TEST");
    const char* wanted = std::getenv("VRLX_CUPNEWS");
    return test && test[0] && !(wanted && wanted[0]);
}

const char* nationCode(const Team& t) { return t.nation >= 0 && t.nation < NUM_NATIONS ? NATIONS[t.nation].code : ""; }

// A cup that crowns its winner: not one of the French cup's regional rounds,
// whose names also carry " - ".
bool crowns(const Competition& c, int index) {
    // ofInterest indexes the teams with c.winner without a check of its own, so this test has to
    // pass before it is called.
    if (!c.finished || !g_world.validTeam(c.winner)) return false;
    const std::vector<int32_t>& regional = g_career.cdfRegionalComps;
    if (std::find(regional.begin(), regional.end(), index) != regional.end()) return false;
    return c.name.find(" - ") == std::string::npos;
}

// European and league cups count whoever wins them. A national cup counts only when its winner
// comes from the user's nation or from one of the strong cup nations. Expects a valid winner,
// which crowns establishes.
bool ofInterest(const Competition& c) {
    if (european(c.kind) || c.kind == KIND_LEAGUE_CUP) return true;
    if (c.kind != KIND_NATIONAL_CUP) return false;
    const Team& winner = g_world.teams[c.winner];
    if (g_world.validTeam(g_career.userTeam) && winner.nation == g_world.teams[g_career.userTeam].nation) return true;
    // Held as a std::string so that the comparison below looks at the characters; two const char
    // pointers would compare addresses.
    const std::string code = nationCode(winner);
    for (const char* strong : STRONG_CUP_NATIONS)
        if (code == strong) return true;
    return false;
}

// The played fixture of the latest round; on equal dates the last met.
int finalOf(const Competition& c) {
    // Returns an index into c.matches, or -1 when no fixture has been played. Unplayed fixtures
    // and indexes out of range are skipped, so an unfinished later round does not hide the last
    // one played.
    int found = -1;
    double date = -1e9;
    for (const Stage& stage : c.stages)
        for (const Round& round : stage.rounds)
            for (int32_t m : round.matches) {
                if (m < 0 || m >= (int)c.matches.size() || !c.matches[m].played) continue;
                // The >= lets a later fixture replace an earlier one of the same date: with two
                // played matches both dated 250, the second is kept.
                if (found < 0 || round.date >= date) {
                    found = m;
                    date = round.date;
                }
            }
    return found;
}

std::string teamName(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string(); }

}  // namespace

// Returns the lowest competition index still to be shown, or -1. The call does not mark the cup,
// so the same index comes back until openCupNews records it; several cups due together are thus
// served one after the other.
int cupNewsPending() {
    Career& career = g_career;
    if (career.mode != MODE_CLUB || career.sporting.active || career.userTeam < 0 || scenarioWithoutClippings())
        return -1;
    std::vector<Career::KeyVal>& shown = career.monthly.cupNews;
    // Entries are keyed by the index in the season's competition list, which says nothing about
    // the season itself. Those of other years are dropped, as an old key would otherwise suppress
    // the cup that holds the same index this year.
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [&](const Career::KeyVal& kv) { return kv.value != career.year; }),
                shown.end());
    const std::vector<Competition>& comps = career.season.competitions;
    for (int i = 0; i < (int)comps.size(); ++i) {
        const Competition& c = comps[i];
        if (!crowns(c, i) || !ofInterest(c)) continue;
        if (std::any_of(shown.begin(), shown.end(), [&](const Career::KeyVal& kv) { return kv.key == i; })) continue;
        return i;
    }
    return -1;
}

void openCupNews(int comp) {
    Career& career = g_career;
    // Recorded on opening rather than on closing, so the next cupNewsPending call already moves
    // past this cup.
    career.monthly.cupNews.push_back(Career::KeyVal{comp, career.year});
    g_cupNewsComp = comp;
    const std::vector<Competition>& comps = career.season.competitions;
    // The news line needs both names, so an index out of range or a missing winner skips it. The
    // screen is still opened, and screenCupNews makes the same test before it draws.
    if (comp >= 0 && comp < (int)comps.size() && g_world.validTeam(comps[comp].winner))
        career.season.news.push_back(
            fmt("Coupure de presse : %s remporte %s.", teamName(comps[comp].winner).c_str(), comps[comp].name.c_str()));
    g_screen = SCR_CUP_NEWS;
}

// Indexes the competition list directly: the caller must pass an index in range, as screenCupNews
// does after its own check.
CupClipping cupClipping(int comp) {
    CupClipping k;
    const Competition& c = g_career.season.competitions[comp];
    const std::string winner = teamName(c.winner);
    k.european = european(c.kind);
    // The second test keeps a competition without a winner from matching a career without a club,
    // where both values could be -1.
    k.userWon = c.winner == g_career.userTeam && c.winner >= 0;
    k.masthead = k.european ? "L'ÉCHO DU FOOT EUROPÉEN" : "LE JOURNAL DU FOOT";
    switch (cupArticle(c.name)) {
    case CUP_FEMININE: k.headline = fmt("%s remporte la %s !", winner.c_str(), c.name.c_str()); break;
    case CUP_MASCULINE: k.headline = fmt("%s remporte le %s !", winner.c_str(), c.name.c_str()); break;
    case CUP_ELIDED: k.headline = fmt("%s remporte l'%s !", winner.c_str(), c.name.c_str()); break;
    }
    // Wrapped at size 10 although drawHeadline draws at 20: a limit of 238 stands for 476 px if
    // widths double with the size, which keeps the lines inside the 480 px rule above them.
    k.title = wrapTextAtMost(k.headline, 238, 10, 2);
    k.caption = fmt("La joie des joueurs de %s.", winner.c_str());

    // The story: the final's score, then a sentence for the user.
    k.final = finalOf(c);
    // Kept apart until the end because each sentence is translated as a text of its own.
    std::string score, closing;
    if (k.final >= 0) {
        const MatchRes& m = c.matches[k.final];
        score = fmt("En finale, %s et %s se sont affrontés : %d - %d", teamName(m.home).c_str(),
                    teamName(m.away).c_str(), m.homeGoals, m.awayGoals);
        // A shoot-out takes precedence over extra time. A final of 1 - 1 won 4 - 3 on penalties
        // reads "1 - 1 (4 - 3 aux tirs au but)." with no mention of "après prolongation".
        if (m.homePens >= 0 && m.awayPens >= 0) score += fmt(" (%d - %d aux tirs au but)", m.homePens, m.awayPens);
        else if (m.extraTime) score += " après prolongation";
        score += ".";
    }
    const int user = g_career.userTeam;
    // Matters only when the user has not won, so it singles out the losing finalist. The k.final
    // test must stay first, since it guards the index into c.matches.
    const bool userInFinal = k.final >= 0 && user >= 0 && (c.matches[k.final].home == user || c.matches[k.final].away == user);
    if (k.userWon) {
        closing = "Une soirée historique pour le club et ses supporters, qui ont fêté le trophée jusqu'au bout de la nuit.";
    } else if (userInFinal) {
        closing = fmt("Une immense déception pour %s, si près du but.", teamName(user).c_str());
    } else {
        closing = "Le trophée rejoint la vitrine du club, sous les applaudissements du public.";
    }
    k.story = score + " " + closing;
    // Without a final the closing sentence stands alone, so the column does not open on a blank.
    const std::string translated = score.empty() ? i18n::text(closing) : i18n::text(score) + " " + i18n::text(closing);
    k.lines = wrapVerbatim(translated, STORY_W, 10);

    // The user's win is tested first, so a European cup won by the user gets the personal banner.
    k.banner = k.userWon    ? "VOTRE CLUB EST VAINQUEUR !"
               : k.european ? "Coupes d'Europe : le palmarès s'enrichit."
                            : "Coupe nationale : un nouveau nom au palmarès.";
    return k;
}

namespace {

void drawTable(int comp) {
    ClearBackground(TABLE);
    // The fixed seed repeats the same specks on every frame; a generator kept between calls would
    // make the wood flicker.
    Rng specks(11);
    for (int i = 0; i < 2400; ++i) {
        const int x = (int)(specks.uniform() * 640), y = (int)(specks.uniform() * 360);
        DrawPixel(x, y, specks.uniform() < 0.5f ? TABLE_DARK : TABLE_LIGHT);
    }
    DrawRectangleLines(2, 2, 636, 356, FRAME);
    DrawRectangleLines(4, 4, 632, 352, FRAME);
    (void)comp;
}

// The offset s is subtracted from every y, so sheet, teeth, specks and pin move as one piece. The
// generator is seeded by the competition: each has its own torn edge, and it stays still from
// frame to frame.
void drawPaper(int comp, int s) {
    DrawRectangle(75, 23 - s, 500, 310, Color{0, 0, 0, 90});
    DrawRectangle(70, 18 - s, 500, 310, PAPER);
    Rng torn((uint64_t)(7 * comp + 3));
    for (int x = 70; x < 564; x += 6) {
        const int top = 1 + (int)torn.below(4), bottom = 1 + (int)torn.below(4);
        // Tears are triangles in the table's colour laid over the sheet. raylib shows only
        // triangles given counter-clockwise, so the tip is the second vertex along the top edge
        // and the third along the bottom one.
        DrawTriangle(Vector2{(float)x, (float)(18 - s)}, Vector2{(float)x + 3, (float)(18 - s + top)},
                     Vector2{(float)x + 6, (float)(18 - s)}, TABLE);
        DrawTriangle(Vector2{(float)x, (float)(328 - s)}, Vector2{(float)x + 6, (float)(328 - s)},
                     Vector2{(float)x + 3, (float)(328 - s - bottom)}, TABLE);
    }
    for (int i = 0; i < 600; ++i) {
        const int x = 72 + (int)torn.below(496), y = 22 + (int)torn.below(302);
        DrawPixel(x, y - s, PAPER_SPECK);
    }
    DrawCircle(321, 27 - s, 6, Color{0, 0, 0, 80});
    DrawCircle(320, 26 - s, 6, Color{210, 30, 40, 255});
    DrawCircle(318, 24 - s, 2, Color{255, 140, 140, 255});
}

// Each line is drawn twice, one pixel apart, to thicken the strokes. The start at 54 and the step
// of 21 are repeated in screenCupNews when it computes cy, so the two must change together.
void drawHeadline(const CupClipping& k, int s) {
    int y = 54;
    for (const std::string& line : k.title) {
        drawTextVerbatim(line, 82, y - s, 20, INK);
        drawTextVerbatim(line, 83, y - s, 20, INK);
        y += 21;
    }
}

// top is the resting position and s the slide offset. The photo is built from back to front:
// gradient, crowd, trophy, players, grain, brown wash, then the outline, which comes last so the
// wash does not tint it.
void drawPhoto(const Competition& c, const CupClipping& k, int top, int s, float t) {
    const int x = 82, y = top - s, w = 270, h = 150;
    DrawRectangleGradientV(x, y, w, h, Color{120, 110, 100, 255}, Color{70, 64, 58, 255});
    const Team* winner = g_world.validTeam(c.winner) ? &g_world.teams[c.winner] : nullptr;
    const Kit kit = winner ? winner->kits[0] : Kit{};
    const Color shirt = hexc(kit.shirt), second = hexc(kit.second);
    // The seed is computed on unsigned values, where the multiplication wraps; on a signed int the
    // overflow would be undefined.
    fxCrowd(x, y, w, 60, shirt, second, t, 0.9f, (uint32_t)c.winner * 2654435761u, 3);
    fxBigTrophy(217, top + 64 - s, k.european ? 1 : 0, 2, t);
    const int xs[7] = {102, 140, 178, 217, 255, 293, 332};
    for (int i = 0; i < 7; ++i) {
        // A squad of fewer than seven still fills the photo: the missing places get a skin and
        // hair derived from their position.
        const Player* p = winner && i < (int)winner->squad.size() ? &winner->squad[i] : nullptr;
        drawPlayerSprite(xs[i], top + 148 - s, kit, p ? p->skin : i % 6, p ? p->hair : i % 7, i % 2 ? 3 : 0,
                         (int)(t * 8) + i, 5, false, 0, 2);
    }
    Rng grain(17);
    for (int i = 0; i < 2891; ++i) {
        const int gx = x + (int)grain.below(w);   // across first, then down, on every compiler
        const int gy = y + (int)grain.below(h);
        DrawPixel(gx, gy, Color{0, 0, 0, 40});
    }
    DrawRectangle(x, y, w, h, Color{120, 100, 60, 60});
    DrawRectangleLines(x, y, w, h, INK);
}

}  // namespace

void screenCupNews() {
    static int lastComp = -1;
    static float openT = 0;
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (g_cupNewsComp < 0 || g_cupNewsComp >= (int)comps.size() || !g_world.validTeam(comps[g_cupNewsComp].winner)) {
        openHub();
        return;
    }
    const int comp = g_cupNewsComp;
    const Competition& c = comps[comp];
    if (comp != lastComp) {
        lastComp = comp;
        openT = 0;
    }
    openT += GetFrameTime();
    const float t = (float)GetTime();
    // The sheet starts 40 px above its place and drops into it within a third of a second: at
    // openT = 0.25, s is (1 - 0.75) * 40 = 10. The table is drawn without the offset and stays
    // still.
    const int s = (int)((1 - std::min(3 * openT, 1.0f)) * 40);
    const CupClipping k = cupClipping(comp);

    drawTable(comp);
    drawPaper(comp, s);
    drawTextPx(k.masthead, 82, 36 - s, 10, GREY_INK);
    const std::string date = dateOf(g_career.season.date);
    drawTextPx(date, 558 - textWidth(date, 10), 36 - s, 10, GREY_INK);
    DrawRectangle(80, 48 - s, 480, 2, INK);
    drawHeadline(k, s);
    // First free y below the headline: 75 after one line, 96 after two. Photo, caption and story
    // all hang from it.
    const int cy = 54 + 21 * (int)k.title.size();
    drawPhoto(c, k, cy + 4, s, t);
    // The trophy never covers the headline.
    DrawRectangle(72, 52 - s, 496, cy + 4 - 52, PAPER);
    // The strip of paper just drawn has hidden the first headline as well, so it is drawn again on
    // top.
    drawHeadline(k, s);
    drawTextInWidth(k.caption, 82, cy + 156 - s, 270, 10, GREY_INK);

    // With a headline of two lines the story runs from y 100 in steps of 11 down to 287, which
    // makes 18 lines; further lines are left out.
    int y = cy + 4;
    for (const std::string& line : k.lines) {
        if (y > STORY_LAST_Y) break;
        drawTextVerbatim(line, STORY_X, y - s, 10, INK);
        y += 11;
    }

    DrawRectangle(80, 294 - s, 480, 1, INK);
    drawTextInWidth(k.banner, 82, 300 - s, 476, 10, k.userWon ? RED_INK : GREY_INK);
    // The frame blinks with floor(3 * t): a third of a second shown, a third hidden.
    if (k.userWon && (int)std::floor(3 * t) % 2 == 1) DrawRectangleLines(78, 297 - s, 484, 16, RED_INK);
    drawFooter("OK : continuer");
    if (openT > INPUT_AFTER && (IN.ok || IN.back || IN.enter || IN.click)) openHub();
}
