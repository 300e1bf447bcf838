// The competitions of the running season as the player browses them: the
// browser by category (screen 7), the view of one competition (screen 8,
// state in comp_view.h) and the user's fixtures (screen 9).
//
// They read the career and the world and change nothing but their own
// selection and list state, which outlives a visit, a season change and a
// load; every frame brings it back into range first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/widgets.h"
#include "platform/raylib/raylib.h"

struct Competition;
struct MatchRes;
struct Tie;

// ---------------------------------------------------------------------------
// Browser (screen 7)
// ---------------------------------------------------------------------------
extern int g_compsCat;     // category tab 0..6 of a club career
extern int g_compsSub;     // sub-tab 0..3 of the country and cup categories
extern int g_compsRegion;  // region 0..13 of the regional view (13 overseas); negative until chosen
extern int g_compsDept;    // district of the district view; negative until chosen
extern ListW g_compsLW;

// The selectors of the other-countries, women's and youth views.
struct CompsSelectors {
    int cfSel = 0;      // confederation 0..5
    int cfCountry = 0;  // 0 every country, else 1 + position in the sorted country list
    int wSel = 0;       // 0 the women's European cup, else 1 + position among the women's pyramids
    int ageSel = 0;     // 0 U19, 1 U17, 2 U15
    int u19Sel = 0;     // 0 national, else 1 + region 0..12
};
extern CompsSelectors g_compsSel;

// One row of the browser: its label, its competition (-1 for the browse row)
// and whether it is the browse row.
struct CompsRow {
    std::string label;
    int comp = -1;
    bool browse = false;
};
// The rows of the browser's last frame, in display order.
extern std::vector<CompsRow> g_compsRows;

// The competitions of the season in which a controlled team plays (a fixture
// at home or away, else a place in a group of a stage), ascending. Kept
// between calls and brought up to date from the fixtures and stages added
// since; looked at afresh when the season, the career or the controlled teams
// change.
const std::vector<int>& userCompetitions();

// The split of a row label at its first " - Groupe " or " - Poule ": the text
// before it and the group part ("Groupe B"); the whole label and "" without one.
struct LabelSplit {
    std::string base;
    std::string group;
};
LabelSplit splitGroupLabel(const std::string& label);
// The group colour index 0..5 of a group part: the character after its last
// space, plus one, modulo 6; 0 when there is none.
int groupColourIndex(const std::string& group);
// The status on the right of a competition's row: "Vainqueur : X", "terminé",
// "à venir" or "en cours" (French source text, already formatted).
std::string compStatusText(int comp);

void screenComps();

// ---------------------------------------------------------------------------
// Competition view (screen 8)
// ---------------------------------------------------------------------------
// The zones of a league table: European places (title, second and third
// cup), promotion, play-off, relegation places, a relegation play-off, and
// whether the pool is the bottom level. All zero outside a club career's
// pyramid league or for a league whose pyramid, pool or division is unknown.
struct LeagueZones {
    int title = 0, second = 0, third = 0;
    std::string titleLabel = "Ligue des champions";
    int promoted = 0, playoff = 0, relegated = 0;
    bool relegationPlayoff = false;
    bool bottom = false;
};
LeagueZones leagueZones(int comp);
// The places a top league of the country ranked `rank` sends to the three
// European cups (league-phase format); none past rank 55.
void europeanPlaces(int rank, int& title, int& second, int& third);
// A stage name as its phase tab shows it: "Quarts", "Demies", "2e tour qualif.".
std::string abbrevStage(const std::string& name);
// The results mode's round when none is chosen: the one after the last
// closed round, clamped to the last; 0 when none is closed.
int defaultRound(int competition, int stage);

// The label of group button i of G: "Groupe B", "Gr. B" or "B" by the
// button width, a number past 26 groups; "*" after a group of the player's.
std::string groupButtonLabel(int i, int G, bool players);
// The fixtures the results page lists for round `round` of a stage: the
// round's order, only group `group` (and fixtures of no group) when
// `oneGroup`; on a qualifying round played in two paths, the champions path
// first.
std::vector<int> resultMatches(const Competition& c, int stage, int round, bool oneGroup, int group);
// The note after a played result: "ap" for extra time, then " 4-3 tab" for
// a shoot-out; "" otherwise.
std::string resultNote(const MatchRes& r);
// The score of a tie seen from its first team, the two legs added up, with
// "*" when the deciding match went to penalties; "" before its first leg.
std::string tieScore(const Competition& c, const Tie& t);
// One column of the bracket: the stage it shows, or -1 for a round still to
// draw; its ties (exempt clubs included) and its title.
struct BracketColumn {
    int stage = -1;
    int ties = 0;
    std::string title;
};
// The bracket's columns: the knock-out stages with ties, third-place match
// left out, from the first with at most 8 ties (else the last) on, each with
// its own ties and name; then, while the competition runs, the rounds still
// to draw as their draws will make them: a single-match cup's by its plan
// (clubs joining, planned survivors and names), any other halving its field
// down to a final (the planned names, else koName of the clubs left).
std::vector<BracketColumn> bracketPlan(const Competition& c);
// Room a one-line box takes in a column (the box 2 pixels less); the
// bracket grows taller than its area, and scrolls, rather than squeeze it.
constexpr int BRACKET_LINE_SPACING = 14;
// The bracket's height: its area's, or taller when a column's ties need it.
int bracketHeight(const std::vector<BracketColumn>& columns, int area);
// The boxes of a column of `ties` over `height` pixels: centres `spacing`
// apart, `height` tall each, one-line boxes where two lines do not fit.
struct BracketBoxes {
    double spacing = 0;
    int height = 0;
    bool oneLine = false;
};
BracketBoxes bracketBoxes(int ties, int height);
// The line of box k of a column whose stage is not drawn yet: "Vainq. 2k+1"
// above, "Vainq. 2k+2" below when the column pairs the winners of the one
// before in order; "?" otherwise. On one line: "Vainq. 1 - Vainq. 2", "? - ?".
std::string bracketWaitText(bool winners, int box, bool lower);
std::string bracketWaitLine(bool winners, int box);

// One row of the scorers or assisters list.
struct ScorerRow {
    int playerId = 0;
    int team = -1;
    int count = 0;
    int penalties = 0;
    std::string name;
};
// The scorers (0) or assisters (1) of a competition of the season, at most
// 100, most first; rebuilt only when the competition, its event count, the
// season's year or the career changed.
const std::vector<ScorerRow>& compScorers(int comp, int list);
// The rank shown for row i: that of the first row of its run of equal counts.
int scorerRank(const std::vector<ScorerRow>& rows, int i);
// "7 (2 pen.)", or "7" without penalties.
std::string scorerCount(const ScorerRow& row);

// One line of a rules text laid out: 0 body, 1 title, 2 section, 3 first line
// of a bullet, 4 its continuation.
struct RuleLine {
    int kind = 0;
    std::string text;
};
std::vector<RuleLine> layoutRules(const std::string& text);
int ruleLineHeight(int kind);
// The rules page's scroll after moving it by `delta` pixels: within 0 and the
// text's height past the viewport (0 when the text fits).
int scrollRules(int scroll, int delta, int textHeight, int viewport);

void screenCompView();

// ---------------------------------------------------------------------------
// Fixtures (screen 9)
// ---------------------------------------------------------------------------
extern ListW g_fixLW;
// The texts of one row of the fixtures: the month, the competition and
// round, the match; whether a result marker is drawn and its colour.
struct FixtureLine {
    std::string date, comp, text;
    bool marker = false;
    Color markerColour{};
};
FixtureLine fixtureLine(int comp, int match);
void screenFixtures();
