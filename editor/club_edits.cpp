// The club edit file: the player's own clubs (CLUB lines) and his changes to
// built-in clubs (EDIT lines).
#include <algorithm>
#include <unordered_set>

#include "club/stadium.h"
#include "editor/edit_files.h"
#include "editor/edit_lines.h"
#include "editor/geo_names.h"
#include "platform/paths.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"
#include "world/youth_pyramids.h"

namespace {

// Counts take in the tag in field 0, so the last index of a full line is 28, the starting
// division, and the id sits at 29. Lengths between are legal: readClubLine takes the founded year
// from 12 fields, the stadium and sponsor from 18, the youth flag from 19, a district name from 20
// and the third kit from 25.
constexpr int CLUB_FIELDS = 29;           // a full CLUB line
constexpr int CLUB_ID_FIELDS = 30;        // with the club's id
constexpr int CLUB_MIN_FIELDS = 11;       // the shortest legacy line
constexpr int EDIT_MIN_FIELDS = 10;
constexpr int EDIT_THIRD_KIT_FIELDS = 14;
// The tag counts here too: index 17, the last, holds the built-in name. From 14 fields the third
// kit lies at 10..13.
constexpr int EDIT_FIELDS = 18;           // with town, sponsor, derived away kit and built-in name
constexpr int NEW_CLUB_STADIUM_TIER = 10;
constexpr int MIN_CAPACITY = 150, MAX_CAPACITY = 150000;
constexpr int DEFAULT_FOUNDED = 2026;
constexpr int MAX_START_TIER = 99;
constexpr int UNINITIALISED_CAPACITY = 300;  // written for a block never filled

constexpr size_t CLUB_TEXT_MAX = 40;       // bytes of a created club's texts, as the club editor types them
constexpr size_t CLUB_SHORT_MAX = 14;

// The checked fields of one line; the first refusal is kept as the reason, a
// value taken changed is logged against the line.
struct Fields {
    // Held by reference, so a Fields must not outlive the line it reads. The order of the members
    // matters: callers fill them by position.
    const std::vector<std::string>& f;
    std::string refused;
    const EditLine* line = nullptr;

    bool ok() const { return refused.empty(); }
    const std::string& text(int i) const { return f[i]; }
    // A whole number brought within lo..hi.
    int clamped(int i, const char* what, int lo, int hi) {
        // Text that is no number refuses the line, while a number out of range is only moved.
        // After a refusal the low bound is returned as a filler, so callers may read on and test
        // ok() once.
        const auto v = editInt(f[i]);
        if (!v) return refuse(fmt("%s \"%s\" is no number", what, f[i].c_str())), lo;
        if ((*v < lo || *v > hi) && line)
            logEditLine(line->file, line->number, fmt("%s %lld brought within %d..%d", what, (long long)*v, lo, hi));
        // Clamped in 64 bits before narrowing, so a huge number ends at the bound instead of
        // wrapping: a capacity of 5000000000 becomes 150000.
        return (int)std::clamp<int64_t>(*v, lo, hi);
    }
    // A text field cut to `maxBytes`, its bytes mended; logged when changed.
    std::string text(int i, size_t maxBytes) {
        std::string kept = editName(f[i], maxBytes);
        if (kept != f[i] && line) logEditLine(line->file, line->number, fmt("field %d cut or mended", i + 1));
        return kept;
    }
    // A whole number that must lie within lo..hi (an index or an identifier).
    int within(int i, const char* what, int lo, int hi) {
        const auto v = editInt(f[i]);
        if (!v) return refuse(fmt("%s \"%s\" is no number", what, f[i].c_str())), lo;
        // Out of range refuses instead of clamping, because a team or department moved to the
        // nearest bound would name a different one.
        if (*v < lo || *v > hi) return refuse(fmt("%s %lld outside %d..%d", what, (long long)*v, lo, hi)), lo;
        return (int)*v;
    }
    int32_t colour(int i) {
        const auto v = editColour(f[i]);
        if (!v) return refuse(fmt("colour \"%s\" is no colour 000000..FFFFFF", f[i].c_str())), 0;
        return (int32_t)*v;
    }
    float strength(int i) {
        const auto v = editFloat(f[i]);
        if (!v) return refuse(fmt("strength \"%s\" is no finite number", f[i].c_str())), 1.0f;
        if ((*v < 1.0 || *v > 99.0) && line)
            logEditLine(line->file, line->number, fmt("strength %s brought within 1..99", f[i].c_str()));
        return (float)std::clamp(*v, 1.0, 99.0);
    }
    void refuse(const std::string& reason) {
        // Later refusals are dropped, since readers go on with filler values after the first.
        if (refused.empty()) refused = reason;
    }
};

// Home kit from a shirt, a second and a shorts colour and a pattern; the
// socks follow the shirt.
Kit homeKit(Fields& in, int first) {
    // Reads four fields running from `first`, with no check of its own that they exist: the caller
    // must have tested the field count.
    Kit kit;
    kit.shirt = in.colour(first);
    kit.second = in.colour(first + 1);
    kit.shorts = in.colour(first + 2);
    kit.socks = kit.shirt;
    kit.pattern = in.clamped(first + 3, "pattern", 0, NUM_KIT_PATTERNS - 1);
    return kit;
}

// Everything that can refuse is read before the team is touched, so a refused line leaves the
// built-in club as it was. The caller has already checked for EDIT_MIN_FIELDS.
std::string applyEditLine(World& world, const EditLine& line) {
    const std::vector<std::string>& f = line.fields;
    Fields in{f, {}, &line};
    const int n = (int)f.size();
    const int index = in.within(1, "team", 0, world.builtinCount - 1);
    if (!in.ok()) return in.refused;
    // The index alone could point at another club if the built-in list changed, so a full line
    // must also carry the name built in at that index. Shorter lines are taken on the index alone.
    if (n >= EDIT_FIELDS && index < (int)world.builtinNames.size() && f[17] != world.builtinNames[index])
        return fmt("team %d is not \"%s\"", index, editText(f[17]).c_str());
    const std::string name = in.text(2, EDIT_CLUB_NAME_MAX);
    if (name.empty()) return "empty club name";
    Kit home = homeKit(in, 5);
    // Both the length and the flag are needed: the length guarantees that fields 10..13 can be
    // read.
    const bool third = n >= EDIT_THIRD_KIT_FIELDS && f[9] == "1";
    Kit thirdKit;
    if (third) thirdKit = homeKit(in, 10);
    // The last exit with a refusal. The text reads further down may cut or mend a value but cannot
    // refuse it.
    if (!in.ok()) return in.refused;

    Team& team = world.teams[index];
    team.name = name;
    team.shortName = in.text(3, EDIT_CLUB_NAME_MAX);
    team.stadium = in.text(4, EDIT_CLUB_NAME_MAX);
    team.kits[0] = home;
    if (third) {
        team.hasThirdKit = true;
        team.kits[2] = thirdKit;
    }
    if (n >= EDIT_FIELDS) {
        team.town = in.text(14, EDIT_CLUB_NAME_MAX);
        team.shirtSponsor = in.text(15, EDIT_CLUB_NAME_MAX);
        // Must follow the new home kit, from which the away kit is made. Any flag but 1 leaves the
        // away kit alone.
        if (f[16] == "1") deriveAwayKit(team);
    }
    // Marks the team for customClubsText, which writes an EDIT line only for built-in clubs
    // bearing this flag.
    team.editedClub = true;
    return {};
}

// The club of a CLUB line, or the reason the line makes none.
std::string readClubLine(const EditLine& line, int france, Team& t, bool& youth) {
    const std::vector<std::string>& f = line.fields;
    Fields in{f, {}, &line};
    const int n = (int)f.size();
    const bool full = n >= CLUB_FIELDS;
    t.name = in.text(1, CLUB_TEXT_MAX);
    if (t.name.empty()) return "empty club name";
    t.shortName = in.text(2, CLUB_SHORT_MAX);
    t.stadium = in.text(3, CLUB_TEXT_MAX);
    t.town = in.text(4, CLUB_TEXT_MAX);
    // A full line may say -1 for no department, as it names its own region and district. A shorter
    // line has both worked out from the department, which must then be a real index into DEPTS.
    t.department = in.within(5, "department", full ? -1 : 0, NUM_DEPTS - 1);
    t.kits[0] = homeKit(in, 6);
    // The home colours swapped, as in deriveAwayKit, but with pattern 0 and no special case for
    // two equal colours.
    t.kits[1] = Kit{t.kits[0].second, t.kits[0].shirt, t.kits[0].second, t.kits[0].second, 0};
    t.strength = in.strength(10);
    t.founded = n >= 12 ? in.clamped(11, "founded year", 0, 9999) : DEFAULT_FOUNDED;
    int capacity = 0, mainStand = 0, bar = 0, shop = 0, lighting = 1;
    if (n >= 18) {
        capacity = in.clamped(12, "capacity", MIN_CAPACITY, MAX_CAPACITY);
        mainStand = in.clamped(13, "main stand", 0, MAX_COMFORT);
        bar = in.clamped(14, "bar level", 0, MAX_BAR_LEVEL);
        shop = in.clamped(15, "shop level", 0, MAX_SHOP_LEVEL);
        lighting = in.clamped(16, "lighting level", 1, MAX_LIGHTING_LEVEL);
    }
    // Only reported to the caller: the youth sides need the club's index, which exists once it has
    // been added to the world.
    youth = n >= 19 && f[18] == "1";
    if (full) {
        const int nation = World::nationIndex(f[25].c_str());
        if (nation < 0)
            logEditLine(line.file, line.number,
                        fmt("nation \"%s\" is no nation's code: a French club", editText(f[25]).c_str()));
        t.nation = nation >= 0 ? nation : france;
        // Only the range is checked here. Whether the id belongs to the nation is looked at by
        // reportClubAreas, which logs a mismatch and keeps the club.
        t.region = in.within(26, "region", -1, MAX_GEO_ID);
        t.district = in.within(27, "district", -1, MAX_GEO_ID);
        t.culture = t.nation >= 0 && t.nation < NUM_NATIONS ? NATIONS[t.nation].culture : 0;
    } else if (in.ok()) {
        t.nation = france;
        t.culture = 0;
        t.region = DEPTS[t.department].region;
        // The district named in the line counts only if it lies in the department's region. An
        // unknown name, or one from elsewhere, falls back to districtFor.
        const int named = n >= 20 ? districtIndex(f[19]) : -1;
        t.district = named >= 0 && districtRegion(named) == t.region ? named
                                                                       : districtFor(t.department, t.town, t.name);
    }
    if (n >= 25 && f[20] == "1") {
        t.hasThirdKit = true;
        t.kits[2] = homeKit(in, 21);
    }
    // One test for all the reads above, reporting the first refusal. Nothing below refuses the
    // line: bad ids and divisions are logged and replaced.
    if (!in.ok()) return in.refused;
    t.kind = 1;
    // The id for lines without one. It may already be in use, which readCustomClubs settles
    // through takeClubId.
    t.id = clubIdOfName(t.name);
    if (n >= CLUB_ID_FIELDS) {
        const std::optional<int64_t> id = editInt(f[29]);
        // Compared as 64 bits before narrowing, so 4294967296 is rejected instead of turning into
        // 0.
        if (id && *id >= 0 && *id <= (int64_t)UINT32_MAX) t.id = (uint32_t)*id;
        else logEditLine(line.file, line.number, fmt("club id \"%s\" is no id: made from the name", f[29].c_str()));
    }
    t.formation = 0;
    // The division chosen to start in; the career start checks it against the pyramid.
    const std::optional<int64_t> tier = full ? editInt(f[28]) : std::nullopt;
    // -1 stands for no chosen division: the result for a shorter line, unreadable text or a number
    // outside 0..99.
    t.baseTier = tier && *tier >= 0 && *tier <= MAX_START_TIER ? (int)*tier : -1;
    // A written -1 is a proper value and stays silent; other text that ended as -1 is logged.
    if (full && t.baseTier < 0 && f[28] != "-1")
        logEditLine(line.file, line.number, fmt("starting division \"%s\" outside -1..%d: the bottom", f[28].c_str(), MAX_START_TIER));
    if (n >= 18) {
        // Comes first, so that the values of the line are laid over the new stadium and not the
        // other way round. Lines under 18 fields skip the whole block.
        initStadium(t, NEW_CLUB_STADIUM_TIER, -1.0f);
        // The file holds the whole capacity: a ground smaller than a new
        // stadium's seated places keeps only the seats that leave its
        // ordinary minimum, so that it reads back as it was written.
        int64_t seats = std::max(0, capacity - MIN_CAPACITY);
        // Seats are handed out stand by stand. With capacity 1000 there are 850 to give: two
        // stands of 500 VIP seats keep 500 and 350, any later stand keeps none, and 150 ordinary
        // places remain.
        for (StandInfo& stand : t.stadiumInfo.stands) {
            stand.vipSeats = (decltype(stand.vipSeats))std::min<int64_t>(stand.vipSeats, seats);
            seats -= stand.vipSeats;
        }
        // Has to follow the trimming, because it subtracts the VIP seats still held to find the
        // ordinary places.
        setClubCapacity(t.stadiumInfo, capacity);
        t.stadiumInfo.stands[0].comfort = (uint8_t)mainStand;
        t.stadiumInfo.barLevel = (uint8_t)bar;
        t.stadiumInfo.shopLevel = (uint8_t)shop;
        t.stadiumInfo.lightingLevel = (uint8_t)lighting;
        t.shirtSponsor = in.text(17, CLUB_TEXT_MAX);
    }
    return {};
}

// An index outside the table is written as France, the same nation readClubLine falls back to.
std::string nationCode(int nation) {
    return nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].code : "FRA";
}

// Whether a region (or district) id is one of the nation's: those of its
// geography, or the single key 0 of a nation that has none, in which its
// regional (or district) divisions have one pool.
bool areaOfNation(const std::string& code, int scope, int id) {
    std::vector<int> ids;
    if (scope == SCOPE_REGIONAL)
        for (const GeoRegionDef& r : geoRegions(code)) ids.push_back(r.id);
    else
        for (const GeoDistrictDef& d : geoDistricts(code, -1)) ids.push_back(d.id);
    if (ids.empty()) return id == 0;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Writes 30 fields in the order readClubLine indexes them, so a saved club is read back as a full
// line with its id. A change to either needs the other. Socks are not written, as homeKit takes
// them from the shirt.
std::string clubLine(const World& world, int index) {
    const Team& t = world.teams[index];
    const Kit& h = t.kits[0];
    const Kit& x = t.kits[2];
    // A block never filled holds no lighting: written as the lowest the file
    // knows, so that it reads back as written.
    const int64_t capacity = t.stadiumInfo.initialised ? stadiumCapacity(t.stadiumInfo) : UNINITIALISED_CAPACITY;
    // The youth sides get no line of their own; this flag has them made again on reading. A U19
    // side with this club as parent is enough to set it.
    bool youth = false;
    for (const Team& side : world.teams)
        if (side.category == CAT_U19 && side.parent == index) youth = true;
    const std::string code = nationCode(t.nation);
    // For field 19. A full line is read by the district id in field 27, so the name is not used
    // then.
    const std::string district = t.district >= 0 ? geoDistrictName(code, t.district) : std::string();
    std::string line = "CLUB|" + cleanEditText(t.name) + "|" + cleanEditText(t.shortName) + "|" +
                       cleanEditText(t.stadium) + "|" + cleanEditText(t.town);
    // The mask keeps each colour to six hex digits, whatever the upper byte holds.
    line += fmt("|%d|%06X|%06X|%06X|%d|%.1f|%d|%lld|%d|%d|%d|%d|", t.department, h.shirt & 0xFFFFFF,
                h.second & 0xFFFFFF, h.shorts & 0xFFFFFF, h.pattern, t.strength, t.founded, (long long)capacity,
                t.stadiumInfo.stands[0].comfort, t.stadiumInfo.barLevel, t.stadiumInfo.shopLevel,
                std::clamp<int>(t.stadiumInfo.lightingLevel, 1, MAX_LIGHTING_LEVEL));
    line += cleanEditText(t.shirtSponsor) + fmt("|%d|", youth ? 1 : 0) + cleanEditText(district);
    // The colours are written even when the flag is 0, to keep the later fields at their places;
    // the reader then passes over them.
    line += fmt("|%d|%06X|%06X|%06X|%d|", t.hasThirdKit ? 1 : 0, x.shirt & 0xFFFFFF, x.second & 0xFFFFFF,
                x.shorts & 0xFFFFFF, x.pattern);
    line += code + fmt("|%d|%d|%d|%u\n", t.region, t.district, t.baseTier, t.id);
    return line;
}

std::string editLine(const World& world, int index) {
    const Team& t = world.teams[index];
    const Kit& h = t.kits[0];
    const Kit& x = t.kits[2];
    // Derived on a copy, so that the team itself stays unchanged while its away kit is compared
    // with the derived one.
    Team derived = t;
    deriveAwayKit(derived);
    const Kit& a = t.kits[1];
    const Kit& d = derived.kits[1];
    // The line carries no away colours, just whether the away kit is the one derived from the home
    // kit, so that reading can derive it again.
    const bool awayDerived =
        a.shirt == d.shirt && a.second == d.second && a.shorts == d.shorts && a.socks == d.socks && a.pattern == d.pattern;
    // The name before any edit, which applyEditLine compares with its own list to confirm the
    // index.
    const std::string builtin = index < (int)world.builtinNames.size() ? world.builtinNames[index] : t.name;
    std::string line = fmt("EDIT|%d|", index) + cleanEditText(t.name) + "|" + cleanEditText(t.shortName) + "|" +
                       cleanEditText(t.stadium);
    line += fmt("|%06X|%06X|%06X|%d|%d|%06X|%06X|%06X|%d|", h.shirt & 0xFFFFFF, h.second & 0xFFFFFF,
                h.shorts & 0xFFFFFF, h.pattern, t.hasThirdKit ? 1 : 0, x.shirt & 0xFFFFFF, x.second & 0xFFFFFF,
                x.shorts & 0xFFFFFF, x.pattern);
    line += cleanEditText(t.town) + "|" + cleanEditText(t.shirtSponsor) + (awayDerived ? "|1|" : "|0|") +
            cleanEditText(builtin) + "\n";
    return line;
}

}  // namespace

void deriveAwayKit(Team& team) {
    const Kit& h = team.kits[0];
    // Example: a home shirt FF0000 with second FFFFFF gives a white away shirt with red second,
    // white shorts and socks, and the same pattern.
    Kit away{h.second, h.shirt, h.second, h.second, h.pattern};
    // With one colour for both, the swap would give the home shirt again, so shirt and second turn
    // white. Shorts and socks keep the home colour.
    if (h.shirt == h.second) away.shirt = away.second = 0xFFFFFF;
    team.kits[1] = away;
}

// Depends on the name alone, so two clubs of one name get the same id here.
uint32_t clubIdOfName(const std::string& name) { return hashStr(name) ^ 0x1234u; }

// A snapshot: teams added afterwards must be inserted by the caller.
std::unordered_set<uint32_t> teamIds(const World& world) {
    std::unordered_set<uint32_t> ids;
    ids.reserve(world.teams.size());
    for (const Team& t : world.teams) ids.insert(t.id);
    return ids;
}

uint32_t takeClubId(std::unordered_set<uint32_t>& taken, uint32_t wanted) {
    while (!taken.insert(wanted).second) ++wanted;
    // The id is already in the set by now. With 7 and 8 taken, a wish for 7 gives 9; past the
    // highest value the count goes on from 0.
    return wanted;
}

// Returns line number and team index of the full lines taken, for reportClubAreas to check. The
// file stays the caller's to close.
std::vector<ClubLineRef> readCustomClubs(World& world, std::FILE* in) {
    std::vector<ClubLineRef> fullLines;
    const int france = World::nationIndex("FRA");
    int created = 0;
    std::unordered_set<uint32_t> ids;
    bool idsMade = false;
    std::unordered_set<std::string> names;   // of the CLUB lines taken
    std::unordered_set<int> edited;          // teams of the EDIT lines taken
    forEachEditLine(in, CLUBS_EDIT_FILE, CLUBS_LINE_MAX, [&](const EditLine& line) -> std::string {
        const std::vector<std::string>& f = line.fields;
        const int n = (int)f.size();
        if (n >= CLUB_MIN_FIELDS && f[0] == "CLUB") {
            // Only clubs really added count towards the limit; refused lines do not use it up.
            if (created >= MAX_CUSTOM_CLUBS) return fmt("more than %d created clubs", MAX_CUSTOM_CLUBS);
            Team club;
            bool youth = false;
            const std::string refused = readClubLine(line, france, club, youth);
            if (!refused.empty()) return refused;
            // Gathered at the first accepted CLUB line, so a file of EDIT lines alone never builds
            // the set.
            if (!idsMade) ids = teamIds(world), idsMade = true;
            const uint32_t wanted = club.id;
            club.id = takeClubId(ids, wanted);
            // Logged only when the line brought its own id. A clash of ids made from names is
            // resolved silently.
            if (club.id != wanted && (int)f.size() >= CLUB_ID_FIELDS)
                logEditLine(line.file, line.number, fmt("club id %u held by another team: %u taken", wanted, club.id));
            if (!names.insert(club.name).second)
                logEditLine(line.file, line.number, "a second CLUB line of that name: a second club");
            const int index = world.addCustomClub(club);
            ++created;
            if (n >= CLUB_FIELDS) fullLines.push_back({line.number, index});
            if (youth) {
                // The new sides' ids join the set, so that a later CLUB line cannot take one of
                // them.
                ids.insert(world.teams[makeU19Team(world, index)].id);
                ids.insert(world.teams[makeU17Team(world, index)].id);
            }
            return {};
        }
        if (n >= EDIT_MIN_FIELDS && f[0] == "EDIT") {
            std::string refused = applyEditLine(world, line);
            const std::optional<int64_t> index = editInt(f[1]);
            // Only lines that were applied are remembered. A repeated edit is applied over the
            // earlier one, so the last line wins where both set a value.
            if (refused.empty() && index && !edited.insert((int)*index).second)
                logEditLine(line.file, line.number, fmt("team %lld edited again: this line kept", (long long)*index));
            return refused;
        }
        return fmt("no CLUB line of %d fields or EDIT line of %d", CLUB_MIN_FIELDS, EDIT_MIN_FIELDS);
    });
    return fullLines;
}

std::vector<ClubLineRef> loadCustomClubs(World& world) {
    std::FILE* in = openEditFile(CLUBS_EDIT_FILE);
    // Without the file there are no edits and the world stays as built.
    if (!in) return {};
    std::vector<ClubLineRef> fullLines = readCustomClubs(world, in);
    std::fclose(in);
    return fullLines;
}

void reportClubAreas(const World& world, const std::vector<ClubLineRef>& lines) {
    EditReport report(CLUBS_EDIT_FILE);
    for (const ClubLineRef& ref : lines) {
        // The references come from an earlier read, so an index that is no longer a created club
        // is skipped.
        if (!world.validTeam(ref.team) || !world.teams[ref.team].customClub) continue;
        const Team& t = world.teams[ref.team];
        const std::string code = nationCode(t.nation);
        // A negative id means none was given and is not reported.
        if (t.region >= 0 && !areaOfNation(code, SCOPE_REGIONAL, t.region))
            logEditLine(CLUBS_EDIT_FILE, ref.line, fmt("region %d is no region of %s", t.region, code.c_str()));
        if (t.district >= 0 && !areaOfNation(code, SCOPE_DISTRICT, t.district))
            logEditLine(CLUBS_EDIT_FILE, ref.line, fmt("district %d is no district of %s", t.district, code.c_str()));
    }
}

std::string customClubsText(const World& world) {
    std::string bytes;
    for (int i = 0; i < (int)world.teams.size(); ++i) {
        const Team& t = world.teams[i];
        // The senior test leaves out a created club's youth sides, which its own line brings back.
        if (t.customClub && t.category == CAT_SENIOR) bytes += clubLine(world, i);
        else if (t.editedClub && i < world.builtinCount) bytes += editLine(world, i);
    }
    return bytes;
}

void setClubCapacity(StadiumInfo& info, int capacity) {
    int64_t vip = 0;
    for (const StandInfo& stand : info.stands) vip += stand.vipSeats;
    // `capacity` is the whole ground, VIP seats included. 5000 with 400 VIP seats leaves 4600
    // ordinary places; 300 with 400 leaves the minimum of 150, so the total then exceeds what was
    // asked.
    const int ordinary = (int)std::max<int64_t>(MIN_CAPACITY, capacity - vip);
    stadiumSetCapacity(info, ordinary);
    int64_t spread = 0;
    for (const StandInfo& stand : info.stands) spread += stand.capacity;
    // The first stand takes the difference between the places wanted and those the stands add up
    // to: if 4600 were spread as 4598, it gains 2.
    info.stands[0].capacity += (int32_t)(ordinary - spread);
}

// Writes the whole file anew from g_world, so lines that were refused on reading are not carried
// over.
bool saveCustomClubs() {
    if (writeFileReplacing(CLUBS_EDIT_FILE, customClubsText(g_world))) return true;
    std::fprintf(stderr, "EDIT: could not write [%s]\n", CLUBS_EDIT_FILE);
    return false;
}
