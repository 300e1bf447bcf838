// Logos, asking prices, season dates and fixture lookups (see career_labels.h).
#include <algorithm>

#include "app/career_screens/career_labels.h"
#include "app/matchday/match_sheet.h"
#include "career/career.h"
#include "career/modes/legends.h"
#include "club/market.h"
#include "competition/competition.h"
#include "world/world.h"

// Small lookups and one drawing helper that career screens call separately; they share no state
// beyond the career and the world they read. The price, round and first-leg lookups check their
// input and answer 0, an empty string or nullptr when there is nothing to show, so callers must
// handle those values.
void drawLogo2(Texture2D texture, int x, int y, int w, int h) {
    if (texture.id == 0 || texture.width <= 0 || texture.height <= 0 || w <= 0 || h <= 0) return;
    // The smaller ratio keeps the proportions inside the box: a 200x100 texture in a 50x50 box
    // scales by 0.25 to 50x25 and is drawn 12 pixels down.
    const float scale = std::min((float)w / (float)texture.width, (float)h / (float)texture.height);
    const int dw = (int)((float)texture.width * scale);
    const int dh = (int)((float)texture.height * scale);
    const Rectangle source{0, 0, (float)texture.width, (float)texture.height};
    const Rectangle dest{(float)(x + (w - dw) / 2), (float)(y + (h - dh) / 2), (float)dw, (float)dh};
    DrawTexturePro(texture, source, dest, Vector2{0, 0}, 0, WHITE);
}

int askingPrice(int team, int squadIndex) {
    if (!g_world.validTeam(team)) return 0;
    const Team& t = g_world.teams[team];
    if (t.parent == g_career.userTeam || t.freeAgentPool) return 0;
    if (squadIndex < 0 || squadIndex >= (int)t.squad.size()) return 0;
    return sellerAsk(t.squad[squadIndex]);
}

std::string dateOf(double weeks) {
    const int year = g_career.season.year;
    // Historic legend careers have their own date text, so they are tested before the usual one.
    if (legendHistoricCareer(g_career)) return legendDateText(weeks, year);
    return sheetDateText(weeks, year);
}

std::string roundNameOf(const Competition& competition, int match) {
    for (const Stage& stage : competition.stages)
        for (const Round& round : stage.rounds)
            if (std::find(round.matches.begin(), round.matches.end(), match) != round.matches.end()) return round.name;
    return std::string();
}

const MatchRes* firstLegOf(const Competition& competition, int match) {
    if (match < 0 || match >= (int)competition.matches.size()) return nullptr;
    const MatchRes& second = competition.matches[match];
    // Needs a match with leg 1 that belongs to a tie; other matches give nullptr.
    if (second.leg != 1 || second.tie < 0) return nullptr;
    const int stage = competition.stageOfMatch(match);
    if (stage < 0 || second.tie >= (int)competition.stages[stage].ties.size()) return nullptr;
    const int first = competition.stages[stage].ties[second.tie].firstLeg;
    // A tie that names the match itself is refused. The pointer returned points into
    // competition.matches and lasts only while that vector is unchanged.
    if (first < 0 || first == match || first >= (int)competition.matches.size()) return nullptr;
    return &competition.matches[first];
}
