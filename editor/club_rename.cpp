// A club renamed or deleted in the editor: the records of the edit files
// that name it (its squad places, its president, its staff members and the
// club lists of an edited pyramid) follow it to its new name, so that the
// next start still finds them, or go with it. The youth sides of a created
// club are named after it at every start (their ids come from its id), so
// their records follow too; a built-in club's keep the names they are built
// with.
//
// The records name a club by its exact name, and another team may bear that
// name too (two CLUB lines of one name, a created club beside the built-in
// one it copies, a created club named as another's youth side): a name's
// records are that team's as well, so they stay where they are. A renamed
// club then takes copies of the squad places and president under its new
// name; a staff member, one person, stays with the club that kept the name.
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/compedit.h"
#include "editor/edit_files.h"
#include "editor/edit_lines.h"
#include "editor/pyramid_edit.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

using Renames = std::vector<std::pair<std::string, std::string>>;   // (old name, new name)

// Whether a team of the world, other than those of `leaving`, bears the name.
bool nameKept(const World& world, const std::string& name, const std::vector<int>& leaving = {}) {
    for (int t = 0; t < (int)world.teams.size(); ++t)
        if (world.teams[t].name == name && std::find(leaving.begin(), leaving.end(), t) == leaving.end()) return true;
    return false;
}

// Gives the records of every old name to its new name; records already held
// by a new name belonged to no club and give way. The records of an old name
// that a team of the world still bears stay with it: with `copies` the new
// name takes copies of them, else nothing. True when any changed.
template <class Record>
bool renameRecords(std::vector<Record>& records, const Renames& names, const World& world, bool copies) {
    bool changed = false;
    for (const auto& rename : names) {
        const std::string& was = rename.first;
        const std::string& now = rename.second;
        const bool any = std::any_of(records.begin(), records.end(), [&](const Record& r) { return r.club == was; });
        if (!any) continue;
        const bool kept = nameKept(world, was);
        if (kept && !copies) continue;
        std::erase_if(records, [&](const Record& r) { return r.club == now; });
        if (kept) {
            std::vector<Record> made;
            for (const Record& r : records)
                if (r.club == was) {
                    Record copy = r;
                    copy.club = now;
                    if constexpr (requires { copy.line; }) copy.line = 0;   // no line of the file read
                    made.push_back(std::move(copy));
                }
            records.insert(records.end(), made.begin(), made.end());
        } else {
            for (Record& r : records)
                if (r.club == was) r.club = now;
        }
        changed = true;
    }
    return changed;
}

// The club and its youth and reserve sides.
std::vector<int> teamsOfClub(const World& world, int club) {
    std::vector<int> teams{club};
    for (int t = 0; t < (int)world.teams.size(); ++t)
        if (world.teams[t].parent == club) teams.push_back(t);
    return teams;
}

bool inEditedPyramid(int club) {
    for (const Pyramid& p : g_basePyramids) {
        if (!pyrEditable(p) || !pyrEdited(p.key)) continue;
        for (const Pool& pool : p.pools)
            if (std::find(pool.teams.begin(), pool.teams.end(), club) != pool.teams.end()) return true;
    }
    return false;
}

}  // namespace

const char* carryClubRename(World& world, int club, const std::string& oldName) {
    if (!world.validTeam(club)) return nullptr;
    const std::string newName = world.teams[club].name;
    if (newName == oldName) return nullptr;
    Renames names{{oldName, newName}};
    const std::string prefix = oldName + " ";
    for (Team& side : world.teams) {
        if (club < world.builtinCount) break;
        if (side.parent != club || side.name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string renamed = newName + side.name.substr(oldName.size());
        names.emplace_back(side.name, renamed);
        side.name = std::move(renamed);
    }

    const char* failed = nullptr;
    loadPlayerEdits();
    const bool players = renameRecords(g_pedits, names, world, true);
    const bool presidents = renameRecords(g_pres, names, world, true);
    if (players || presidents) {
        if (players) playerEditsChanged();
        if (!writePlayerEdits()) failed = PLAYERS_EDIT_FILE;
    }
    if (renameRecords(customStaff(), Renames{{oldName, newName}}, world, false) && !saveCustomStaff() && !failed)
        failed = STAFF_EDIT_FILE;
    if (inEditedPyramid(club) && !saveCompEdits() && !failed) failed = COMP_EDITS_FILE;
    return failed;
}

const char* dropClubRecords(World& world, int club) {
    if (!world.validTeam(club)) return nullptr;
    // The names of the club and its sides that no other team keeps.
    const std::vector<int> leaving = teamsOfClub(world, club);
    std::vector<std::string> names;
    for (int t : leaving)
        if (!nameKept(world, world.teams[t].name, leaving)) names.push_back(world.teams[t].name);
    const auto named = [&names](const std::string& club) {
        return std::find(names.begin(), names.end(), club) != names.end();
    };

    const char* failed = nullptr;
    loadPlayerEdits();
    const size_t places = std::erase_if(g_pedits, [&](const PlayerEditRec& r) { return named(r.club); });
    const size_t presidents = std::erase_if(g_pres, [&](const PresRec& r) { return named(r.club); });
    if (places > 0 || presidents > 0) {
        if (places > 0) playerEditsChanged();
        if (!writePlayerEdits()) failed = PLAYERS_EDIT_FILE;
    }
    bool staff = false;
    const std::string& name = world.teams[club].name;
    if (named(name))
        for (CustomStaff& member : customStaff())
            if (member.club == name) {
                member.club.clear();
                staff = true;
            }
    if (staff && !saveCustomStaff() && !failed) failed = STAFF_EDIT_FILE;
    if (inEditedPyramid(club)) {
        for (Pyramid& p : g_basePyramids)
            if (pyrEditable(p) && pyrEdited(p.key))
                for (Pool& pool : p.pools) std::erase(pool.teams, club);
        if (!saveCompEdits() && !failed) failed = COMP_EDITS_FILE;
    }
    return failed;
}
