// Competition edits: national-cup rules per pyramid key, the player's own
// extra cups, and the file "competitions_perso.txt" that keeps them with the
// player's geography and edited pyramids.
//
// The season reads the rules and cups when it starts (national and extra
// cups), when a knock-out stage is drawn (extra time) and when it ends
// (European places); they are not part of a career save. The edits file is
// read at every world build, after the player's clubs, so that the base
// pyramids new careers copy already carry the edits; the editor rewrites it
// whole after each change.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct World;

constexpr const char* COMP_EDITS_FILE = "competitions_perso.txt";
constexpr size_t COMP_EDITS_LINE_MAX = 65535;   // bytes of a line, line feed aside
constexpr int MAX_EDITOR_CUPS = 256;
constexpr int MAX_EDITOR_CUP_ID = 999999;
constexpr int MAX_CUP_TIER = 99;                // the lowest division a cup can name: the file's bound

// How a nation's national cup is played.
struct CupRule {
    uint8_t played = 1;          // the national cup is played
    uint8_t extraTime = 1;       // ties before the final get extra time; 0 straight to penalties
    uint8_t neutralFinal = 1;    // the final is at a neutral venue
    uint8_t europeanPlace = 1;   // the winner takes the cup's European place
    int32_t finalClubs = 0;      // clubs admitted, 0..512; 0 every eligible club
};

// One extra cup made in the editor.
struct EditorCupDef {
    int32_t id = 0;              // 1..MAX_EDITOR_CUP_ID, unique and never reused within a run
    std::string nation;          // pyramid key of the nation whose clubs play it
    std::string name;
    int32_t scope = 0;           // 0 national, 1 regional, 2 district
    int32_t area = -1;           // region or district id
    int32_t topTier = 0;         // highest admitted division, 0-based
    int32_t bottomTier = 99;     // lowest admitted division
    int32_t finalClubs = 32;     // clubs admitted
    int32_t qualification = 0;   // what the winner earns: 0 nothing, 1 a national-cup place,
                                 // 2 the cup's European place, 3..5 the first..third European cup
    uint8_t active = 1;
    uint8_t extraTime = 1;       // as in CupRule
    uint8_t neutralFinal = 1;
};

extern std::map<std::string, CupRule> g_cupRules;   // by pyramid key; not saved with a career
extern std::vector<EditorCupDef> g_editorCups;      // creation order; not saved with a career
extern int g_nextCupId;                             // id of the next extra cup; 1 after a load without cups

// National-cup rules ------------------------------------------------------------------
CupRule cupRuleFor(const std::string& key);                 // the stored rule, else the default
void setCupRule(const std::string& key, const CupRule& rule);

// Extra cups --------------------------------------------------------------------------
std::vector<EditorCupDef>& editorCups();                    // the list itself; the editor changes cups in place
// The extra cup with that id, null when none; valid until g_editorCups changes.
EditorCupDef* editorCupById(int id);
// A new cup of the nation (an empty name gives "Nouvelle coupe"); its id, or
// -1 when MAX_EDITOR_CUPS exist or the ids are spent.
int addEditorCup(const std::string& nation, const std::string& name);
bool deleteEditorCup(int id);                               // false when no cup has the id
// A cup's range of divisions past the last of its pyramid of `divisions`
// admits none: it has no club and is not played.
bool cupAdmitsNoDivision(const EditorCupDef& cup, int divisions);
// The cups of pyramid `key`, which had `divisions` divisions, after one was
// inserted at index `tier` (those from `tier` on moved down one): each admits
// the divisions it did, and an inserted division among them too. A range
// reaching past the last division ("to the bottom") still does.
void cupsFollowInsertedTier(const std::string& key, int tier, int divisions);
// The same after division `tier` was deleted: each admits the divisions it
// did that remain. A cup whose every division was deleted admits none
// (cupAdmitsNoDivision) and is logged.
void cupsFollowDeletedTier(const std::string& key, int tier, int divisions);

// The edits file ------------------------------------------------------------------------
// Resets the geography, edited pyramids, rules and cups, keeps a copy of every
// editable base pyramid as built, then applies "competitions_perso.txt" to
// g_basePyramids (whose teams are those of `world`). Without the file every
// pyramid stays as built.
void loadCompEdits(World& world);
// The same from an open stream: the state is reset and the stream applied.
void readCompEdits(World& world, std::FILE* in);
// The file's bytes for the current state and g_basePyramids.
std::string compEditsText(const World& world);
// Rewrites the file from the current state; false when it could not be written.
[[nodiscard]] bool saveCompEdits();
