// Match-sheet rules of a career competition: players on the sheet, the
// substitutions allowed and whether a replaced player may come back. The first
// rule that fits a competition decides; 18 players and 3 substitutions when
// none does.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "career/career.h"
#include "career/modes/departmental_cups.h"
#include "career/modes/legends.h"
#include "career/rules_text.h"
#include "competition/competition.h"

namespace {

constexpr int DEFAULT_SHEET = 18;
constexpr int DEFAULT_SUBSTITUTIONS = 3;
constexpr int UNLIMITED_SUBSTITUTIONS = 99;   // shown with the unlimited flag
constexpr int LEGENDS_EDITIONS = 23;          // editions 0..22 of the legends cup

struct SheetRule {
    int sheet = DEFAULT_SHEET;
    int substitutions = DEFAULT_SUBSTITUTIONS;
    bool unlimited = false;
};

constexpr SheetRule DEFAULT_RULE{};
constexpr SheetRule AMATEUR_RULE{14, UNLIMITED_SUBSTITUTIONS, true};   // district football: rolling changes

bool isOneOf(int kind, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A league of a pool: by its pyramid's key and its division.
SheetRule leagueRule(const Career& career, int id) {
    const Pyramid* pyramid = nullptr;
    const Pool* pool = nullptr;
    if (!leaguePoolOf(career, id, pyramid, pool)) return DEFAULT_RULE;
    const int t = pool->tier;
    const std::string& key = pyramid->key;
    if (key == "U15") return AMATEUR_RULE;
    if (key.rfind("F:", 0) == 0) {
        if (t == 0 || t == 1 || key != "F:FRA") return {20, 5, false};
        return {16, 3, false};
    }
    if (key == "U19" || key == "U17") return {t == 0 ? 16 : 14, 3, false};
    if (key != "FRA") return DEFAULT_RULE;
    if (pyramid->region >= 0) return AMATEUR_RULE;   // an overseas pyramid
    if (t == 3 || t == 4) return {16, 3, false};
    if (t >= 5 && t <= 7) return {14, 3, false};
    if (t >= 8) return AMATEUR_RULE;
    return DEFAULT_RULE;
}

SheetRule ruleOf(const Career& career, const Competition& comp) {
    const int K = comp.kind;
    if (marneCupPart(comp) >= 0) {
        const bool final = comp.currentStage >= 0 && comp.currentStage < (int)comp.stages.size() &&
                           comp.stages[comp.currentStage].name == "Finale";
        return final ? SheetRule{16, 5, false} : AMATEUR_RULE;
    }
    if (isOneOf(K, {4, 5, 17, 18, 24, 25})) return AMATEUR_RULE;
    if (K == 12) return {DEFAULT_SHEET, 5, false};
    if (K == KIND_LEGENDS) {
        SheetRule rule;
        if (comp.contextId >= 0 && comp.contextId < LEGENDS_EDITIONS)
            legendSheet(comp.contextId, rule.sheet, rule.substitutions);
        return rule;
    }
    if (K == KIND_YOUTH_CENTRE) return {DEFAULT_SHEET, 7, true};
    if (K >= 40 && K <= 44) return {20, 5, false};
    if (isOneOf(K, {15, 16, 19, 20, 21, 22})) return {16, 3, false};
    if (K == 1) return leagueRule(career, comp.contextId);
    if (K == KIND_NATIONAL_CUP && comp.name.find("tours régionaux") != std::string::npos) return {14, 3, false};
    if (isOneOf(K, {13, 26, 27})) return {14, 3, false};
    return DEFAULT_RULE;
}

}  // namespace

void Career::sheetRules(int competition, int& sheetSize, int& substitutions, bool& unlimited) const {
    SheetRule rule;
    if (competition >= 0 && competition < (int)season.competitions.size())
        rule = ruleOf(*this, season.competitions[competition]);
    sheetSize = rule.sheet;
    substitutions = rule.substitutions;
    unlimited = rule.unlimited;
}
