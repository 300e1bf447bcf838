// A team's recent form from the kept index of its fixtures (see team_form.h).
#include "app/media/team_form.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "career/career.h"
#include "competition/competition.h"
#include "platform/localization.h"
#include "world/world.h"

namespace {

struct FormEntry {
    double date;    // weeks: the first round listing the fixture
    int32_t comp;
    int32_t match;
};

struct FormIndex {
    // What the index was made from.
    const Season* season = nullptr;
    const Competition* competitions = nullptr;  // the season's list when last looked at
    int year = INT_MIN;
    std::vector<size_t> scanned;                // per competition: fixtures indexed
    // What it holds.
    std::vector<std::vector<FormEntry>> byTeam; // team -> its fixtures
    std::vector<uint8_t> sorted;                // team -> its list is in date order
};

FormIndex g_form;

bool stillValid(const FormIndex& f, const Season& season) {
    if (f.season != &season || f.competitions != season.competitions.data() || f.year != season.year) return false;
    const std::vector<Competition>& comps = season.competitions;
    if (comps.size() < f.scanned.size()) return false;
    for (size_t c = 0; c < f.scanned.size(); ++c)
        if (comps[c].matches.size() < f.scanned[c]) return false;
    return true;
}

void restart(FormIndex& f, const Season& season) {
    f = FormIndex();
    f.season = &season;
    f.competitions = season.competitions.data();
    f.year = season.year;
}

void add(FormIndex& f, int32_t team, const FormEntry& e) {
    if (team < 0) return;
    if ((size_t)team >= f.byTeam.size()) {
        f.byTeam.resize((size_t)team + 1);
        f.sorted.resize((size_t)team + 1, 1);
    }
    f.byTeam[team].push_back(e);
    f.sorted[team] = 0;
}

// Indexes the fixtures appended since the last call, each dated by the first
// round (stages, then rounds, in order) listing it; 0 when none does.
void scanNew(FormIndex& f, const Season& season) {
    const std::vector<Competition>& comps = season.competitions;
    f.competitions = comps.data();
    f.scanned.resize(comps.size(), 0);
    std::vector<double> dates;
    for (size_t c = 0; c < comps.size(); ++c) {
        const Competition& comp = comps[c];
        const size_t from = f.scanned[c];
        const size_t to = comp.matches.size();
        if (from == to) continue;
        dates.assign(to - from, NAN);
        for (const Stage& stage : comp.stages)
            for (const Round& round : stage.rounds)
                for (int32_t m : round.matches)
                    if (m >= (int32_t)from && (size_t)m < to && std::isnan(dates[m - from])) dates[m - from] = round.date;
        for (size_t m = from; m < to; ++m) {
            const FormEntry e{std::isnan(dates[m - from]) ? 0.0 : dates[m - from], (int32_t)c, (int32_t)m};
            const MatchRes& r = comp.matches[m];
            add(f, r.home, e);
            if (r.away != r.home) add(f, r.away, e);
        }
        f.scanned[c] = to;
    }
}

bool listStillNames(const std::vector<FormEntry>& list, const Season& season, int team) {
    for (const FormEntry& e : list) {
        const MatchRes& r = season.competitions[e.comp].matches[e.match];
        if (r.home != team && r.away != team) return false;
    }
    return true;
}

}  // namespace

void forgetTeamForm() { g_form = FormIndex(); }

namespace {

// The team's last n letters; a draw settled by a shoot-out counts by its winner
// when byShootout is set, as a draw otherwise.
std::string recentLetters(int team, int n, bool byShootout) {
    if (!g_careerActive || !g_world.validTeam(team) || n <= 0) return std::string();
    const Season& season = g_career.season;
    FormIndex& f = g_form;
    if (!stillValid(f, season)) restart(f, season);
    scanNew(f, season);
    if ((size_t)team >= f.byTeam.size()) return std::string();
    if (!listStillNames(f.byTeam[team], season, team)) {
        // A cup drawn again in place: the whole index is made afresh.
        restart(f, season);
        scanNew(f, season);
        if ((size_t)team >= f.byTeam.size()) return std::string();
    }
    std::vector<FormEntry>& list = f.byTeam[team];
    if (!f.sorted[team]) {
        std::sort(list.begin(), list.end(), [](const FormEntry& a, const FormEntry& b) {
            return std::tie(a.date, a.comp, a.match) < std::tie(b.date, b.comp, b.match);
        });
        f.sorted[team] = 1;
    }
    std::string form;
    for (size_t i = list.size(); i-- > 0 && (int)form.size() < n;) {
        const MatchRes& r = season.competitions[list[i].comp].matches[list[i].match];
        if (!r.played) continue;
        const bool home = r.home == team;
        int mine = home ? r.homeGoals : r.awayGoals;
        int theirs = home ? r.awayGoals : r.homeGoals;
        if (byShootout && mine == theirs && r.homePens >= 0 && r.awayPens >= 0) {
            mine = home ? r.homePens : r.awayPens;
            theirs = home ? r.awayPens : r.homePens;
        }
        form += mine > theirs ? 'V' : mine < theirs ? 'D' : 'N';
    }
    std::reverse(form.begin(), form.end());
    return form;
}

}  // namespace

std::string teamForm(int team, int n) { return recentLetters(team, n, true); }

std::string formOf(int team) { return recentLetters(team, 5, false); }

std::string shownForm(const std::string& form) {
    std::string shown;
    for (char letter : form)
        shown += letter == 'V'   ? i18n::label("hub.form.won", "V")
                 : letter == 'D' ? i18n::label("hub.form.lost", "D")
                                 : i18n::label("hub.form.drawn", "N");
    return shown;
}
