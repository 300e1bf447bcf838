#include "editor/compedit.h"

#include <algorithm>

std::map<std::string, CupRule> g_cupRules;
std::vector<EditorCupDef> g_editorCups;
int g_nextCupId = 1;

CupRule cupRuleFor(const std::string& key) {
    auto it = g_cupRules.find(key);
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
