#include "editor/compedit.h"

std::map<std::string, CupRule> g_cupRules;
std::vector<EditorCupDef> g_editorCups;

CupRule cupRuleFor(const std::string& key) {
    auto it = g_cupRules.find(key);
    return it == g_cupRules.end() ? CupRule{} : it->second;
}

EditorCupDef* editorCupById(int id) {
    for (EditorCupDef& cup : g_editorCups)
        if (cup.id == id) return &cup;
    return nullptr;
}
