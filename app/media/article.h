// The newspaper side of a finished match: the report written from the
// post-match record (masthead, headline, paragraphs), its title shown in the
// press strip of the post-match pages and on the article screen, and the
// post-match jingle; the start-of-season preview (season_article.cpp).
#pragma once

#include <string>
#include <vector>

struct PostInfo;

// The last article, replaced wholesale by each makeArticle (and by the season
// preview): the upper-cased masthead, the headline, the paragraphs in
// reading order.
extern std::string g_paper;
extern std::string g_articleTitle;
extern std::vector<std::string> g_article;

// Writes the newspaper report of the match into the three globals; true
// exactly when it also wrote the cup news (the match decided a knock-out tie
// of a controlled team in a running career, in a competition that is neither
// a league, the play-offs nor friendlies), which then opens the article.
bool makeArticle(const PostInfo& post);
// The crowd the paper prints for a match at the team's ground: its last
// attendance, or 70 % of its places when none was recorded; -1 when the team
// has no initialised stadium block (or names no team).
int articleCrowd(int team);
// The ground the paper names for a match: the one it was played at (the
// record's stadium: a final's venue), else the home side's; empty when all
// that is known is that it was a neutral ground.
std::string articleVenue(const PostInfo& post);
// After g_post: the victory jingle when the user's side won (a shoot-out win
// counts), the trophy jingle instead after a "SACRE" title unless the trophy
// ceremony already played; nothing otherwise.
void postJingle();
// The current article has no match (the season preview); cleared with
// g_articleBack when the page is left for the hub.
extern bool g_articleNoMatch;
// Leaving the article page goes to the hub rather than the post-match pages.
extern bool g_articleBack;

// In a club career: writes the start-of-season preview (the user club's
// division and objective, the French European entrants, also as one news line
// a season, the favourites, the finals' venues, the cups' format) and opens the
// article page without a match, which returns to the hub. Nothing in any other
// career.
void showSeasonArticle();

// Upper-cases ASCII letters and the accented Latin letters (é → É, ç → Ç,
// œ → Œ) of a UTF-8 text; other bytes are kept.
std::string upperMasthead(const std::string& s);
