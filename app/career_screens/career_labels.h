// The small texts and numbers every career screen shows: a team's short
// league label and its cache, its division text, department and section names,
// the family of sides of a club, a player's asking price, the month of a
// season date, and two lookups on a competition's fixtures.
//
// They read the world (g_world), the running career (g_career) and whether one
// runs (g_careerActive), and change neither; the only state they own is the
// label cache below. Every text is French; the drawing helpers translate it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raylib/raylib.h"

struct Competition;
struct MatchRes;

// ---------------------------------------------------------------------------
// Short league labels
// ---------------------------------------------------------------------------
// The label cache: one short label per team of g_world.teams ("" for a team in
// no pool), built for the stamp g_lvlStamp (-1 before the first build). The
// stamp is made of g_lvlStampCounter (app/career_screens/hub.h), whether a club
// career runs and its year, so a return to the hub, a new career year or a
// change between club career and none rebuilds it at the next request. Kept
// apart from the career's level cache g_levelCache.
extern std::vector<std::string> g_lvlCache;
extern int64_t g_lvlStamp;

// The team's short league label: "L1", "N2", "R3", "D5", "DOM R1" in the
// French pyramids, "Nat. U19", "R1 U17", "D2 U19" in the youth ones, "ESP 1"
// (key and division number) elsewhere; a French division name without a
// level digit or a known prefix is kept whole. Read from the career's
// pyramids in a club career, else from the default ones; a team met in two
// pools takes the later. Empty for a team in no pool or an index outside the
// world. Answered from the cache: one comparison and one copy.
std::string shortLevel(int team);
// The team's name, followed by " (" + shortLevel + ")" when that is not
// empty; empty for an index that names no team.
std::string nameLvl(int team);
// nameLvl as it can be drawn whole in `width` pixels at `size` or smaller
// (down to 8): itself, else the name alone, else the short name with its
// level.
std::string nameLvlIn(int team, int width, int size);

// ---------------------------------------------------------------------------
// Team and club texts
// ---------------------------------------------------------------------------
// The division text of a team (club cards and editors), the first that applies:
// "Sélection nationale" for a national team; in a club career its pool's
// label, or "Nouveau club : débutera la saison prochaine" for a club founded
// this season; the label of its pool in the default pyramids; for a club made
// in the editor, "Débutera en " + the deepest district pool of its district;
// "-" without a nation, else "Championnat de " + its nation's name. Empty for
// an index that names no team.
std::string divisionOf(int team);
// "Ain (01)": the name and code of French department 0..100; "" for any other index.
std::string deptName(int department);
// The name of a side within its club: "Équipe première" when it is the first
// team itself, "Section féminine", "U19", "U17", "U15" (by the side's name),
// "Équipe C" for a further reserve, else "Réserve".
std::string sectionName(int team, int firstTeam);
// The club, then the sides whose parent it is (by team index), then its
// women's section when it has one; empty for an index that names no team.
std::vector<int> clubFamily(int team);
// The text with É È Ê À Â Î Ô Û Ù Ç replaced by plain capitals; lower case untouched.
std::string stripUpperAccents(const std::string& text);

// ---------------------------------------------------------------------------
// Pictures, prices, dates
// ---------------------------------------------------------------------------
// Draws the whole texture scaled to fit the box (x, y, w, h) and centred in
// it, untinted; nothing for a texture without an id or an empty box.
void drawLogo2(Texture2D texture, int x, int y, int w, int h);
// The asking price in k EUR of the player at `squadIndex` of `team`: what
// the selling club asks (sellerAsk, club/market.h), so that an offer of that
// price passes the seller; 0 for a side of the user's club (with no user
// club, every team without a parent), the free agents, and an index that
// names no player.
int askingPrice(int team, int squadIndex);
// The month and year of a season date in weeks: "Janvier 2027", "juin 2026"
// before the season (sheetDateText on the season's year); in a legends
// edition the legends calendar's date.
std::string dateOf(double weeks);

// ---------------------------------------------------------------------------
// Fixture lookups
// ---------------------------------------------------------------------------
// The name of the first round (stages in order, then rounds) listing the
// match; "" when none does.
std::string roundNameOf(const Competition& competition, int match);
// The first leg of a second-leg match: the fixture its tie names as first
// leg, when that is a fixture of the competition other than the match
// itself; null for any other match or index. The pointer is valid until the
// competition's fixtures grow.
const MatchRes* firstLegOf(const Competition& competition, int match);
