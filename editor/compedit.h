// Competition edits: national-cup rules per pyramid key and the player's own
// extra cups.
//
// Placeholders until the competition editor is built: setCupRule, editorCups,
// addEditorCup, deleteEditorCup and the edits file (loadCompEdits,
// saveCompEdits) do not exist yet, so the two stores stay empty and every
// nation has the default rule. cupRuleFor and editorCupById are complete.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// How a nation's national cup is played.
struct CupRule {
    uint8_t played = 1;          // the national cup is played
    uint8_t extraTime = 1;       // ties before the final get extra time; 0 straight to penalties
    uint8_t neutralFinal = 1;    // the final is at a neutral venue
    uint8_t europeanPlace = 1;   // the winner takes the cup's European place
    int32_t finalClubs = 0;      // clubs admitted; 0 every eligible club
};

// One extra cup made in the editor.
struct EditorCupDef {
    int32_t id = 0;              // unique within a run
    std::string nation;          // pyramid key of the nation whose clubs play it
    std::string name;
    int32_t scope = 0;           // 0 national, 1 regional, 2 district
    int32_t area = -1;           // region or district id
    int32_t topTier = 0;         // highest admitted division, 0-based
    int32_t bottomTier = 99;     // lowest admitted division
    int32_t finalClubs = 32;     // clubs admitted
    int32_t qualification = 0;   // what the winner earns, 0 nothing
    uint8_t active = 1;
    uint8_t extraTime = 1;       // as in CupRule
    uint8_t neutralFinal = 1;
};

extern std::map<std::string, CupRule> g_cupRules;   // by pyramid key; not saved with a career
extern std::vector<EditorCupDef> g_editorCups;      // creation order; not saved with a career

// The stored rule of a pyramid key, else the default rule.
CupRule cupRuleFor(const std::string& key);
// The extra cup with that id, null when none; valid until g_editorCups changes.
EditorCupDef* editorCupById(int id);
