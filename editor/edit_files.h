// The player's edit files, applied whenever the world is built: the club
// file (his own clubs and changes to built-in ones), the player and president
// file, and the staff file. Their lines are read by editor/edit_lines.
//
// Every save rewrites its file whole through a temporary file and answers
// whether it succeeded; the screens show the outcome. The competition edits
// file is editor/compedit's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

struct StadiumInfo;
struct Team;
struct World;

constexpr int MAX_CUSTOM_CLUBS = 500;       // CLUB lines read
constexpr int MAX_EDIT_SQUAD = 64;          // players a squad reaches through edits

// Club file -----------------------------------------------------------------------
// A full CLUB line taken (29 fields or more): its line and the club it made.
struct ClubLineRef {
    int32_t line = 0;
    int32_t team = -1;
};
// Reads "clubs_perso.txt" into the world being built; answers its full CLUB
// lines, whose region and district are checked once the player's geography
// is read (reportClubAreas).
std::vector<ClubLineRef> loadCustomClubs(World& world);
std::vector<ClubLineRef> readCustomClubs(World& world, std::FILE* in);   // the same from an open file
// Logs each of those lines whose club's region or district is none of its
// nation's; the club is kept as read.
void reportClubAreas(const World& world, const std::vector<ClubLineRef>& lines);
std::string customClubsText(const World& world);    // the file's bytes for the world
[[nodiscard]] bool saveCustomClubs();               // rewrites the file from g_world
// A created club keeps the id it was made with for its whole life (its squad
// and its youth sides' are made from it), written in its CLUB line; a line
// without one gives the hash of the name.
uint32_t clubIdOfName(const std::string& name);
std::unordered_set<uint32_t> teamIds(const World& world);   // the ids every team of the world holds
// `wanted` when no id of `taken` is it, else the next value that is free;
// the id answered joins `taken`.
uint32_t takeClubId(std::unordered_set<uint32_t>& taken, uint32_t wanted);
// The away kit the club editor gives: the home colours swapped (white when the
// shirt and second colours are one), the home pattern.
void deriveAwayKit(Team& team);
// Gives the block `capacity` places in all, as the file counts them: the VIP
// seats it has are taken off the ordinary places spread over the stands (at
// least 150 ordinary places stay); the rounding goes to the main stand.
void setClubCapacity(StadiumInfo& info, int capacity);

// Player and president file ----------------------------------------------------------
// One P line: a squad place of a club, keyed by the club's exact name.
struct PlayerEditRec {
    std::string club;
    int32_t slot = 0;                   // squad index 0..63
    std::vector<std::string> values;    // the fields after the slot, as text (19 make a record that applies)
    int32_t line = 0;                   // its line in the file; 0 when made in this run
};

// One PRES line: the president of a club, keyed by its exact name.
struct PresRec {
    std::string club;
    std::string name;                   // empty: generated
    std::string place;                  // empty: generated
    int32_t age = 0;                    // 0 or 18..99; 0: generated
    bool female = false;
    int32_t line = 0;                   // its line in the file; 0 when made in this run
};

extern std::vector<PlayerEditRec> g_pedits;   // file order, then order of recording
extern std::vector<PresRec> g_pres;
extern bool g_peditsLoaded;                   // the file was read in this run

void loadPlayerEdits();                       // reads "joueurs_perso.txt" on the first call of the run
void readPlayerEdits(std::FILE* in);          // appends the records of an open file
void applyPresidents(World& world);           // PRES records onto the parentless teams they name
// P records of the team onto its fresh squad; `index` is the team's place in
// the world (-1 when it has none), which gives a recreated place its id.
void applyPlayerEdits(World& world, Team& team, int index);
[[nodiscard]] bool savePresident(const Team& team);           // records the team's president, rewrites
[[nodiscard]] bool savePlayerEdit(const Team& team, int slot); // records one squad player, rewrites
[[nodiscard]] bool writePlayerEdits();                        // rewrites the file from the lists
std::string playerEditsText();                                // the file's bytes: every P line, then PRES
void playerEditsChanged();                                    // g_pedits was changed in place

// Staff file ---------------------------------------------------------------------------
// One user-made staff member of the staff edit file.
struct CustomStaff {
    std::string name = "Nouveau membre";
    int32_t role = 0;            // staff role 0..7 (StaffRole)
    int32_t level = 2;           // 1..5
    int32_t age = 45;            // 0..150
    std::string place;           // birthplace
    std::string club;            // exact name of his club; empty: a candidate for every club
};

// The user-made staff members, in file order then order of creation, read on
// first use; the staff editor changes the list through this reference.
std::vector<CustomStaff>& customStaff();
extern std::vector<CustomStaff> g_cstaff;   // file order, then order of creation
extern bool g_cstaffLoaded;                // the file was read in this run
// Appends the members of an open file; with a world, a member whose club is
// no club's name of it is named in the log (kept: he joins no staff).
void readCustomStaff(std::FILE* in, std::vector<CustomStaff>& out, const World* world = nullptr);
std::string customStaffText(const std::vector<CustomStaff>& staff);   // the file's bytes
[[nodiscard]] bool saveCustomStaff();                                 // rewrites "staff_perso.txt"

// Renamed clubs ------------------------------------------------------------------------
// The club `club` of `world` now bears a new name: the records of the edit
// files that named it `oldName` (squad places and president, those of the
// youth sides of a created club, which take its new name, its staff members
// and the club lists of an edited pyramid) follow it, and the files that
// changed are rewritten. The records of a name another team still bears stay
// that team's: the club takes copies of its squad places and president, and
// leaves the staff members.
// Null when all were written, else the name of the first file that was not.
const char* carryClubRename(World& world, int club, const std::string& oldName);

// Deleted clubs -------------------------------------------------------------------------
// The created club `club` of `world` is about to be deleted: the squad places
// and presidents of it and of its youth sides go, its staff members stay
// without a club, and it leaves the club lists of the edited pyramids, so
// that no line names it and a club made later under its name inherits
// nothing. A name that another team still bears keeps its records, which are
// that team's too. The files that changed are rewritten.
// Null when all were written, else the name of the first file that was not.
const char* dropClubRecords(World& world, int club);
