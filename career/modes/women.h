// Women's football: the women's pyramids and clubs of the world, the star
// players of the women's sides, and the women's season competitions of a club
// career.
//
// A women's club is an ordinary Team of category CAT_WOMEN; it plays in a
// women's pyramid, an ordinary Pyramid whose key is "F:" and a nation code.
// The women's pyramids are built once per world build, last of the default
// pyramids, and a club career copies them with the others; their leagues are
// played like every other league, the rest of their season is made here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Career;
struct Competition;
struct Pyramid;
struct Rng;
struct Team;
struct World;

// Queries ---------------------------------------------------------------------
bool isWomenPyramid(const Pyramid& pyramid);        // key of 3+ characters starting "F:"
bool isWomenTeam(int team);                         // g_world team of category women; false when out of range
int womenPyramid(const Career& career, const std::string& code);  // first pyramid "F:"+code, -1 none

// Building --------------------------------------------------------------------
// Every field between separators: "a;;b;" gives a, "", b, ""; "" gives one "".
std::vector<std::string> splitW(const std::string& text, char sep);
// Appends one women's club (colours 0xRRGGBB; nation -1 allowed; parent -1 for
// none, else the men's club whose women's section it is) and returns its index.
int makeWomenTeam(World& world, const std::string& name, const std::string& shortName, float rating,
                  uint32_t colour1, uint32_t colour2, const std::string& stadium, int nation, int parent);
// The women's pyramids and their clubs, appended to g_basePyramids after every
// other default pyramid; refills world.womenParent, clubWomen and womenSets.
void buildWomen(World& world);

// Squads ----------------------------------------------------------------------
// Last step of every squad generation: a women's club or women's national team
// listed in the star tables gets its star players, drawing from the squad's
// own generator `rng`. Any other team is left untouched.
void injectWomenStars(Team& team, Rng& rng);

// Competitions ----------------------------------------------------------------
// Places of each country in the women's continental cup, in the order its
// entrants are listed.
struct UwclPlaces {
    const char* code;      // nation code; the pyramid is "F:" + code
    int places;
};
constexpr int NUM_UWCL_COUNTRIES = 5;
extern const UwclPlaces UWCL_PLACES[NUM_UWCL_COUNTRIES];

// The season's women's cups (a national cup per women's pyramid, the French
// "Coupe LFFP") and continental cup, at the season start of a plain club
// career; nothing in any other career.
void womenStartSeason(Career& career);
// Stage hook of the women's continental cup (format 2): true for its own cup
// (kind 43), after building the next stage or finishing it; false otherwise.
bool uwclStageFinished(Competition& comp, const std::vector<int32_t>& winners);
// Women's football when a competition of the career's season ends: the
// play-offs of the French top division once its regular season is over, the
// champion they crown (first of the league's final order, their losing
// finalist second), and the news of the French cups' and the continental
// cup's winners. Any other competition is left alone.
void womenOnCompDone(Career& career, int competition);
