// The newspaper side of a finished match: the report written from the
// post-match record, its title shown in the press strip of the post-match
// pages, and the post-match jingle.
//
// Placeholders until the media screens are built:
//   makeArticle     writes nothing: g_articleTitle stays empty, returns false
//   postJingle      plays jingle 0 after a win (a shoot-out win counts) of a
//                   side steered by a person (a controlled team in a career,
//                   a side with a controller in a friendly); nothing else
//   showSeasonArticle   opens nothing
#pragma once

#include <string>

struct PostInfo;

// The title of the last article, shown in the post-match pages' press strip.
extern std::string g_articleTitle;

// Writes the newspaper report of the match (its title into g_articleTitle);
// true when it also wrote a cup news item (a decided knock-out tie of a
// controlled team in a competition that is not a league).
bool makeArticle(const PostInfo& post);
// The victory jingle after a match won by the user's side.
void postJingle();
// After a season change of a club career: the start-of-season newspaper page
// over the hub.
void showSeasonArticle();
