// Placeholders of the newspaper report and the post-match jingle; the list is
// in article.h.
#include "app/media/article.h"

#include <algorithm>

#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "audio/audio.h"
#include "career/career.h"

std::string g_articleTitle;

void showSeasonArticle() {}

bool makeArticle(const PostInfo&) {
    g_articleTitle.clear();
    return false;
}

// Whether a person plays `side` of the last finished match.
static bool personSide(int side) {
    const int team = side == 0 ? g_post.home : g_post.away;
    if (g_mctx.career) {
        const std::vector<int32_t>& mine = g_career.season.controlledTeams;
        return std::find(mine.begin(), mine.end(), team) != mine.end();
    }
    for (int c : g_setup.control)
        if (c == side) return true;
    return false;
}

void postJingle() {
    int winner = -1;
    if (g_post.homeScore != g_post.awayScore) winner = g_post.homeScore > g_post.awayScore ? 0 : 1;
    else if (g_post.homePens != g_post.awayPens) winner = g_post.homePens > g_post.awayPens ? 0 : 1;
    if (winner >= 0 && personSide(winner)) audioJingle(0);
}
