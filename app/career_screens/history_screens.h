// The honours of a career: the honours history (screen 11: French titles and
// cups with their real history, the reconversions and the season summaries,
// or a foreign country's archive) and the competition archive (screen 68:
// season by season and all-time scorers and assisters per competition
// family).
//
// Both read the career's archive through one index, built again only when
// the archive changes. Their tabs, modes and rows outlive a visit and are
// brought back into range every frame.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/widgets.h"
#include "platform/raylib/raylib.h"

struct CompArchRec;

// ---------------------------------------------------------------------------
// The archive's index
// ---------------------------------------------------------------------------
struct ArchiveIndex {
    std::vector<std::string> families;             // distinct family texts in order of first appearance
    std::unordered_map<std::string, int> byName;   // family text -> its position in `families`
    std::vector<int> order;                        // the families as the archive screen lists them
    std::vector<std::vector<int>> seasons;         // per family: its compArchive records, latest year first
    std::vector<std::vector<int>> scorers;         // per family: its compAllTime lines, most goals first
    std::vector<std::vector<int>> assisters;       // the same, most assists first
};
// The index of the running career's archive, made again when the archive
// changes (another career, year or record count).
const ArchiveIndex& archiveIndex();
// The rank of a family in the archive screen's list: the first well-known
// family it begins with, 99 for none.
int familyRank(const std::string& family);

// A team's name, "?" for an index that names no team, "" for -1.
std::string archiveTeamName(int team);
// A family as the screens show it: a name the archive cut to its stored length
// is given back whole when a competition of the season bears it, so that it
// reads in the player's language like the competition itself.
std::string archiveFamilyShown(const std::string& family);

// ---------------------------------------------------------------------------
// Honours history (screen 11)
// ---------------------------------------------------------------------------
extern int g_histTab;     // tab 0..10 of the French layout
extern ListW g_histLW;
extern int g_histFamily;  // the family shown by the foreign layout

// One line of a competition tab.
struct HistRow {
    int year = 0;
    std::string winner;
    std::string second;
    int team = -1;        // winner's team, -1 when not resolved
    bool career = false;  // from the career's honours
    std::string venue;
};
// The rows of honour kind `kind`, latest first (a career row before a real
// one of the same year); `lastReal` the latest year of the real history, 0
// without one.
std::vector<HistRow> historyRows(int kind, int& lastReal);
// The ink of a row: black when selected, else green for the user's club,
// yellow for another career row, white for the real history.
Color historyRowInk(const HistRow& row, bool selected);
// The winners with their title counts, most first, equal counts by name in
// byte order; empty texts and texts beginning with "(" are not counted.
std::vector<std::pair<int, std::string>> titleCounts(const std::vector<HistRow>& rows);
// The season text of a row on a tab: "%d" on the one-match tabs 4, 7 and 8,
// else "%d-%02d".
std::string historySeason(int tab, int year);
// The families of the foreign layout for pyramid p.
std::vector<std::string> foreignFamilies(int p);

void screenHistory();

// ---------------------------------------------------------------------------
// Competition archive (screen 68)
// ---------------------------------------------------------------------------
// g_caSel (the family consulted, -1 while the list has the focus) is the hub's (hub.h).
extern int g_caMode;   // 0 season by season, 1 all-time scorers, 2 all-time assisters
extern ListW g_caLW;   // the family list
extern ListW g_caLW2;  // the right side's list

// The texts of an archived season: the winner ("-" without one, "?" for an
// index that names no team) and the top scorer and assister ("" without one).
std::string archiveWinner(const CompArchRec& rec);
std::string archiveScorer(const CompArchRec& rec);
std::string archiveAssister(const CompArchRec& rec);

void screenCompArch();
