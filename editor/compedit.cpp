/*
 * Holds the national-cup rules and extra cups in globals, and shifts each cup's division range
 * when its pyramid gains or loses a division. Both shifts take the division count from before the
 * change. A bottom at or past that count means "to the bottom" and is not shifted.
 */
#include "editor/compedit.h"

#include <algorithm>
#include <cstdio>

std::map<std::string, CupRule> g_cupRules;
std::vector<EditorCupDef> g_editorCups;
int g_nextCupId = 1;

CupRule cupRuleFor(const std::string& key) {
    auto it = g_cupRules.find(key);
    // A lookup creates no entry, so the writer puts out no CUP line for a key merely asked about.
    return it == g_cupRules.end() ? CupRule{} : it->second;
}

void setCupRule(const std::string& key, const CupRule& rule) { g_cupRules[key] = rule; }

std::vector<EditorCupDef>& editorCups() { return g_editorCups; }

EditorCupDef* editorCupById(int id) {
    for (EditorCupDef& cup : g_editorCups)
        if (cup.id == id) return &cup;
    return nullptr;
}

int addEditorCup(const std::string& nation, const std::string& name) {
    if ((int)g_editorCups.size() >= MAX_EDITOR_CUPS || g_nextCupId > MAX_EDITOR_CUP_ID) return -1;
    EditorCupDef cup;
    cup.id = g_nextCupId++;
    cup.nation = nation;
    cup.name = name.empty() ? "Nouvelle coupe" : name;
    g_editorCups.push_back(cup);
    return cup.id;
}

bool deleteEditorCup(int id) {
    return std::erase_if(g_editorCups, [id](const EditorCupDef& cup) { return cup.id == id; }) > 0;
}

bool cupAdmitsNoDivision(const EditorCupDef& cup, int divisions) { return cup.topTier >= divisions; }

void cupsFollowInsertedTier(const std::string& key, int tier, int divisions) {
    for (EditorCupDef& cup : g_editorCups) {
        if (cup.nation != key) continue;
        // A cup admitting none stays past the end.
        if (cup.topTier >= tier) cup.topTier = std::min(cup.topTier + 1, MAX_CUP_TIER);
        if (cup.bottomTier >= tier && cup.bottomTier < divisions) ++cup.bottomTier;
        // With 5 divisions, a cup at 5..5 gets top 6 while its bottom stays 5; this lifts it to 6.
        cup.bottomTier = std::max(cup.bottomTier, cup.topTier);
    }
}

void cupsFollowDeletedTier(const std::string& key, int tier, int divisions) {
    for (EditorCupDef& cup : g_editorCups) {
        if (cup.nation != key || cupAdmitsNoDivision(cup, divisions)) continue;
        const int last = std::min(cup.bottomTier, divisions - 1);   // the last division it admits
        // With 3 divisions, deleting index 2 empties a 2..99 cup: last is 2, and both ends become
        // 2, past the remaining 0..1.
        if (cup.topTier == tier && last == tier) {
            cup.topTier = cup.bottomTier = divisions - 1;   // past the last of the divisions left
            std::fprintf(stderr, "EDIT: extra cup \"%s\" admits no division once division %d is deleted [%s]\n",
                         cup.name.c_str(), tier + 1, COMP_EDITS_FILE);
            continue;
        }
        if (cup.topTier > tier) --cup.topTier;
        // Compares with the top already lowered: deleting 1 turns 3..3 into 2..2, whereas testing
        // first would leave the bottom at 3.
        if (cup.bottomTier < divisions && cup.bottomTier >= tier && cup.bottomTier > cup.topTier) --cup.bottomTier;
    }
}
