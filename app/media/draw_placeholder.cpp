// Placeholder of the draw ceremony (see draw_ceremony.h): a card naming the
// queued draws.
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/media/draw_ceremony.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Each frame resolves the front of g_drawQueue to a competition and stage of the current season,
// draws their names with the user's ties or group, and takes that entry off the queue on a
// confirming input. Queue entries are plain index pairs, so drawnStage checks both indexes before
// anything is read through them, and stale entries at the front are dropped. Once nothing is left
// to show, the hub opens.
float g_drawT = 0;
bool g_drawAck = false;
ListW g_drawLW;

namespace {

constexpr int TEXT = 10;
constexpr int MOST_LINES = 8;   // lines of the user's draw shown

// The `team >= 0` test keeps the empty side of an exempt tie (a negative teamB) from matching a
// negative entry in the list.
bool controlled(int team) {
    const std::vector<int32_t>& mine = g_career.season.controlledTeams;
    for (int32_t t : mine)
        if (t == team && team >= 0) return true;
    return false;
}

std::string teamName(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string("?"); }

// The competition and stage of a queued draw; null when the season no longer has it.
const Stage* drawnStage(const std::pair<int, int>& draw, const Competition** comp) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    // Both indexes are checked before use, and *comp is written only on success, so callers may
    // read it only after a non-null result.
    if (draw.first < 0 || draw.first >= (int)comps.size()) return nullptr;
    const Competition& c = comps[draw.first];
    if (draw.second < 0 || draw.second >= (int)c.stages.size()) return nullptr;
    *comp = &c;
    return &c.stages[draw.second];
}

// The user's ties of the stage ("A - B"), or the teams of the user's group.
std::vector<std::string> userDraw(const Stage& stage) {
    std::vector<std::string> lines;
    for (const Tie& tie : stage.ties)
        if (controlled(tie.teamA) || controlled(tie.teamB))
            lines.push_back(tie.teamB < 0 ? teamName(tie.teamA) + " (exempt)"
                                          : teamName(tie.teamA) + " - " + teamName(tie.teamB));
    for (int g = 0; g < (int)stage.groups.size(); ++g) {
        bool mine = false;
        for (int32_t t : stage.groups[g]) mine = mine || controlled(t);
        if (!mine) continue;
        lines.push_back(fmt("Groupe %c", 'A' + g));
        for (int32_t t : stage.groups[g]) lines.push_back(teamName(t));
    }
    // The cut keeps the card clear of the list below: with 8 lines from y 100 in steps of 14, the
    // last sits at 198, above the heading at 240.
    if ((int)lines.size() > MOST_LINES) lines.resize(MOST_LINES);
    return lines;
}

}  // namespace

void screenDraw(float dt) {
    g_drawT += dt;
    // Draws the season no longer holds are passed over.
    const Competition* comp = nullptr;
    const Stage* stage = nullptr;
    while (!g_drawQueue.empty() && !(stage = drawnStage(g_drawQueue.front(), &comp)))
        g_drawQueue.erase(g_drawQueue.begin());
    // A null stage here means the loop above emptied the queue, so neither pointer may be used
    // past this point.
    if (!stage) {
        openHub();
        return;
    }
    drawBackground("Tirage au sort");
    drawTextCentered(comp->name, 320, 50, 20, C_HI, true);
    drawTextCentered(stage->name, 320, 76, TEXT, C_TXT, false);
    int y = 100;
    for (const std::string& line : userDraw(*stage)) {
        drawTextCentered(line, 320, y, TEXT, C_TXT, false);
        y += 14;
    }
    if (g_drawQueue.size() > 1) {
        y = 240;
        drawTextCentered("Tirages suivants :", 320, y, TEXT, C_DIM, false);
        // Entry 0 is the draw on screen. The y test allows five names, at 252, 264, 276, 288 and
        // 300; a stale entry is skipped without using up a row.
        for (size_t i = 1; i < g_drawQueue.size() && y < 300; ++i) {
            const Competition* next = nullptr;
            const Stage* nextStage = drawnStage(g_drawQueue[i], &next);
            if (!nextStage) continue;
            y += 12;
            drawTextCentered(next->name + " - " + nextStage->name, 320, y, TEXT, C_DIM, false);
        }
    }
    drawFooter("OK : tirage suivant");
    if (IN.ok || IN.enter || IN.click || IN.back) {
        g_drawQueue.erase(g_drawQueue.begin());
        g_drawT = 0;
        if (g_drawQueue.empty()) openHub();
    }
}
