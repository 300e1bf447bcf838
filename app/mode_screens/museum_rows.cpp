// The museum's rows, filters and trophy groups (see museum_screen.h).
#include <algorithm>
#include <cstring>
#include <numeric>

#include "app/mode_screens/museum_screen.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "club/extensions/museum.h"
#include "club/extensions/personality.h"
#include "club/money.h"
#include "platform/localization.h"
#include "world/text.h"

// Turns a club's recorded history into the text rows that the museum pages show. museumRows builds
// all rows of one page through pushRows, each with a label, a longer detail text, and, where the
// page has them, a season and a competition. The season and competition choices are made from the
// same history and rows, and museumFilter then narrows the rows by a year and by an index into
// those choices. Trophies are also gathered into groups by competition name. The rows depend on
// shared state: g_muCategory for the timeline, g_muClub for match results and g_career for the
// hall.
const char* const MU_PAGES[MU_PAGE_COUNT] = {
    "Accueil",           "Saisons",          "Trophées",     "Finales",
    "Montées / descentes", "Records",        "Matchs de légende", "Légendes / Panthéon",
    "Entraîneurs",       "Stades",           "Chronologie",  "Maillots",
};

namespace {

constexpr int HALL_SCORE = 250;  // legend score that puts a player in the hall without the flag

// A zero-ended text field; a field without its zero stops at its width.
template <size_t N>
std::string str(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// A name of the season's detail; "-" when none was noted.
template <size_t N>
std::string nameOrDash(const char (&field)[N]) {
    const std::string name = str(field);
    return name.empty() ? std::string("-") : name;
}

// The order of the tests matters: promotion and relegation win over "Maintien", and a season with
// none of the three flags still counts as running.
const char* statusWord(const MuseumSeason& s) {
    if (s.promoted) return "MONTÉE";
    if (s.relegated) return "DESCENTE";
    if (s.closed) return "Maintien";
    return "En cours";
}

// Year 0 means that the period has not ended, so the caller's word stands in for the year.
std::string yearOrWord(int year, const char* word) { return year == 0 ? std::string(word) : fmt("%d", year); }

// Weighted sum of a player's record at the club. For example 100 matches, 20 goals, 10 assists and
// 3 seasons give 100 + 60 + 20 + 75 = 255, just enough for HALL_SCORE.
int legendScore(const MuseumPlayer& p) {
    return p.apps + 3 * p.goals + 2 * p.assists + 3 * p.cleanSheets + 25 * p.seasonCount + 2 * p.captaincies +
           50 * p.trophyCount + 60 * p.awards;
}

// The label is the short list line and the detail the full sheet. season and competition are
// filled as well because museumFilter compares them, not the text.
MuseumRowUI seasonRow(const MuseumSeason& s) {
    MuseumRowUI r;
    r.season = s.season;
    r.competition = str(s.leagueName);
    r.label = fmt("%d/%d | ", s.season, s.season + 1) + str(s.levelStart) + fmt(" | %d pts | ", s.points) +
              statusWord(s);
    std::string& d = r.detail;
    d = fmt("Saison %d/%d\n", s.season, s.season + 1) + str(s.leagueName) + "\n" + str(s.levelStart) +
        fmt(" | Place : %d\n%d match%s | %d V / %d N / %d D\n%d point%s | %d but%s pour / %d contre\n", s.position,
            s.played, i18n::plural(s.played, "", "s"), s.won, s.drawn, s.lost, s.points, i18n::plural(s.points, "", "s"),
            s.goalsFor, i18n::plural(s.goalsFor, "", "s"), s.goalsAgainst);
    d += std::string(statusWord(s)) + " -> " + str(s.levelEnd) + "\nEntraîneur : " + nameOrDash(s.manager) + "\n";
    // Without the flag the two budget fields are not shown as amounts, so an unknown budget does
    // not read as a real figure.
    if (s.budgetKnown)
        d += "Budget début : " + money(s.budgetStart) + " | fin : " + money(s.budgetEnd) + "\n";
    else
        d += "Budget non renseigné\n";
    d += fmt("Affluence moyenne : %d | maximum : %d\nButeur : ", s.avgAttendance, s.maxAttendance) +
         nameOrDash(s.topScorerName) + fmt(" (%d) | Passeur : ", s.topScorerGoals) + nameOrDash(s.topAssisterName) +
         fmt(" (%d)\nJoueur marquant : ", s.topAssisterAssists) + nameOrDash(s.keyPlayerName) +
         "\n" + countText(s.trophyCount, "trophée", "trophées") + " | " +
         countText(s.awards, "récompense individuelle", "récompenses individuelles") + "\n";
    if (s.memorable) d += "Une saison historique du club\n";
    return r;
}

MuseumRowUI matchRow(const MuseumMatch& m) {
    MuseumRowUI r;
    r.season = m.season;
    r.competition = str(m.competitionName);
    r.label = fmt("%d | ", m.season) + museumScoreUI(m);
    r.detail = museumMatchUI(m);
    return r;
}

// Appends the rows of one page to `rows`; an unlisted page adds nothing. Rows follow the order of
// the history, except in the hall, which is ranked by score, and the timeline, which is sorted by
// date.
void pushRows(const ClubHistory& h, int page, std::vector<MuseumRowUI>& rows) {
    switch (page) {
    case MU_SEASONS:
    case MU_MOVES:
        // Both pages share this loop; the moves page keeps only seasons that ended in promotion or
        // relegation.
        for (const MuseumSeason& s : h.seasons)
            if (page == MU_SEASONS || s.promoted || s.relegated) rows.push_back(seasonRow(s));
        break;
    case MU_TROPHIES:
        for (const MuseumTrophy& t : h.trophies) {
            MuseumRowUI r;
            r.season = t.season;
            r.competition = str(t.competitionName);
            r.label = fmt("%d | ", t.season) + r.competition;
            r.detail = r.competition + fmt("\nSaison %d/%d\n", t.season, t.season + 1) +
                       (t.final.isFinal ? museumMatchUI(t.final)
                                        : std::string("Titre de championnat ou compétition sans finale unique\n"));
            rows.push_back(std::move(r));
        }
        break;
    case MU_FINALS:
        for (const MuseumMatch& m : h.finals) rows.push_back(matchRow(m));
        break;
    case MU_LEGENDARY:
        for (const MuseumMatch& m : h.legendary) rows.push_back(matchRow(m));
        break;
    case MU_RECORDS:
        for (const MuseumRecord& rec : h.records) {
            MuseumRowUI r;
            r.season = rec.season;
            // The record's detail text serves as its competition, so it is offered as a choice and
            // can be filtered on.
            r.competition = str(rec.detail);
            // The cast makes the argument match %lld whatever integer type the record uses.
            r.label = museumRecordName(rec.kind) + fmt(" : %lld", (long long)rec.value);
            r.detail = museumRecordName(rec.kind) +
                       fmt("\nValeur : %lld\nSaison %d/%d\n", (long long)rec.value, rec.season, rec.season + 1) +
                       str(rec.holder) + "\n" + r.competition;
            rows.push_back(std::move(r));
        }
        break;
    case MU_HALL: {
        // The score is kept beside the pointer so that sorting and printing use one computed
        // value. The pointers stay valid because h is const and is not changed here.
        std::vector<std::pair<int, const MuseumPlayer*>> kept;
        for (const MuseumPlayer& p : h.players) {
            const int score = legendScore(p);
            // The flag admits a player whatever the score, so a flagged one with 40 points is
            // listed too, further down.
            if (score >= HALL_SCORE || p.hallOfFame) kept.push_back({score, &p});
        }
        std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [score, p] : kept) {
            MuseumRowUI r;
            const std::string name = str(p->name);
            r.label = (p->hallOfFame ? "[HOF] " : "") + name + fmt(" | %d pts", score);
            r.detail = name +
                       "\n" + countText(p->apps, "match", "matchs") + " | " + countText(p->goals, "but", "buts") + " | " +
                       countText(p->assists, "passe", "passes") + "\n" +
                       countText(p->seasonCount, "saison", "saisons") + " | " +
                       countText(p->trophyCount, "trophée", "trophées") + " | " +
                       countText(p->awards, "récompense", "récompenses") +
                       fmt("\nButs : championnat %d / coupes %d / Europe %d\nScore de légende : %d\n",
                           p->leagueGoals, p->cupGoals, p->europeGoals, score) +
                       fmt("Personnalité / fidélité : +%d points historiques.\n",
                           personalityLegendBonus(g_career, p->id, h.club)) +
                       "Le score récompense la contribution au club.\n"
                       "Capitanat et matchs sans but encaissé : estimations en simulation.\n";
            rows.push_back(std::move(r));
        }
        break;
    }
    case MU_MANAGERS:
        for (const MuseumManager& m : h.managers) {
            MuseumRowUI r;
            // The row counts for the arrival year only: a year filter of 2025 does not keep a
            // manager who came in 2023 and was still in post.
            r.season = m.firstSeason;
            const std::string name = str(m.name);
            r.label = name + fmt(" | %d - ", m.firstSeason) + yearOrWord(m.lastSeason, "actuel");
            r.detail = name + fmt("\nArrivée : %d | Départ : ", m.firstSeason) + yearOrWord(m.lastSeason, "en poste") +
                       "\n" + countText(m.matches, "match", "matchs") + " | " + countText(m.wins, "victoire", "victoires") +
                       " / " + countText(m.draws, "nul", "nuls") + " / " + countText(m.losses, "défaite", "défaites") +
                       "\n" + countText(m.trophyCount, "trophée", "trophées") + " | " +
                       countText(m.promotions, "promotion", "promotions") + "\n" +
                       str(m.reason);
            rows.push_back(std::move(r));
        }
        break;
    case MU_STADIUMS:
        for (const MuseumStadium& s : h.stadiums) {
            MuseumRowUI r;
            r.season = s.firstSeason;
            const std::string name = str(s.name);
            r.label = fmt("%d | ", s.firstSeason) + name + fmt(" | %d places", s.capacity);
            r.detail = name + "\n" + str(s.town) + fmt("\nDepuis %d | ", s.firstSeason) +
                       yearOrWord(s.lastSeason, "stade actuel") +
                       fmt("\nCapacité initiale : %d | actuelle / finale : %d\nAffluence record : %d\n",
                           s.capacityStart, s.capacity, s.recordAttendance);
            rows.push_back(std::move(r));
        }
        break;
    case MU_TIMELINE: {
        std::vector<const MuseumEvent*> kept;
        kept.reserve(h.timeline.size());
        // Category 0 lets all events through.
        for (const MuseumEvent& e : h.timeline)
            if (g_muCategory == 0 || e.category == g_muCategory) kept.push_back(&e);
        // Oldest first, by season and then by date. The stable sort keeps events of the same day
        // in the order they were recorded.
        std::stable_sort(kept.begin(), kept.end(), [](const MuseumEvent* a, const MuseumEvent* b) {
            return a->season != b->season ? a->season < b->season : a->date < b->date;
        });
        rows.reserve(kept.size());
        for (const MuseumEvent* e : kept) {
            MuseumRowUI r;
            r.season = e->season;
            // The detail is set before the label because the label ends with it. These rows carry
            // no competition, so museumFilter looks for the competition's name in this text
            // instead.
            r.detail = str(e->text);
            r.label = fmt("%d | ", e->season) + museumCategoryName(e->category) + " | " + r.detail;
            rows.push_back(std::move(r));
        }
        break;
    }
    case MU_SHIRTS:
        for (const MuseumShirt& s : h.shirts) {
            MuseumRowUI r;
            r.season = s.season;
            const std::string sponsor = str(s.sponsor);
            r.label = fmt("%d/%d | ", s.season, s.season + 1) + sponsor;
            r.detail = fmt("Maillots %d/%d\nSponsor : ", s.season, s.season + 1) + sponsor + "\n";
            rows.push_back(std::move(r));
        }
        break;
    default: break;
    }
}

// Skips empty names and repeats, so the choices stay in the order in which they are first met and
// pages whose rows have no competition add none.
void addChoice(std::vector<std::string>& choices, const std::string& name) {
    if (!name.empty() && std::find(choices.begin(), choices.end(), name) == choices.end()) choices.push_back(name);
}

}  // namespace

std::string museumScoreUI(const MuseumMatch& m) {
    std::string s = str(m.homeName) + fmt(" %d - %d ", m.homeGoals, m.awayGoals) + str(m.awayName);
    // homePens is negative when there was no shoot-out. A shoot-out hides the extra-time note, so
    // a match has at most one suffix, such as "A 1 - 1 B (TAB 4-3)".
    if (m.homePens >= 0)
        s += fmt(" (TAB %d-%d)", m.homePens, m.awayPens);
    else if (m.extraTime)
        s += " (après prolongation)";
    return s;
}

std::string museumMatchUI(const MuseumMatch& m) {
    std::string s = fmt("%d/%d | ", m.season, m.season + 1) + str(m.competitionName) + "\n";
    s += museumScoreUI(m) + "\nStade : " + str(m.venue) + "\n";
    // A negative attendance means unknown, while 0 is printed as a real figure.
    s += m.attendance < 0 ? std::string("Affluence non renseignée\n") : fmt("Affluence : %d\n", m.attendance);
    // A negative winner is a draw. Otherwise the result is told from the side of g_muClub, so that
    // global must name the club whose history is shown before the rows are built.
    s += m.winner < 0 ? "Match nul\n" : m.winner == g_muClub ? "Victoire du club\n" : "Victoire adverse\n";
    s += m.liveLineups ? "Composition enregistrée lors du match joué\n" : "Composition indicative du match simulé\n";
    for (int side = 0; side < 2; ++side) {
        const std::string captain = str(side == 0 ? m.homeCaptain : m.awayCaptain);
        s += str(side == 0 ? m.homeName : m.awayName) + " | Capitaine : " +
             (captain.empty() ? std::string("non renseigné") : captain) + "\n";
        for (int k = 0; k < 11; ++k) {
            // Both line-ups share one array, home in 0..10 and away in 11..21: the away side's k =
            // 3 is entry 14. Empty names are left out.
            const std::string name = str(m.playerNames[11 * side + k]);
            if (!name.empty()) s += name + "; ";
        }
        s += "\n";
    }
    return s;
}

std::vector<MuseumRowUI> museumRows(const ClubHistory& h, int page) {
    std::vector<MuseumRowUI> rows;
    pushRows(h, page, rows);
    return rows;
}

std::vector<int> museumSeasonChoices(const ClubHistory& h) {
    // The leading 0 stands for all years, the value that museumFilter takes as no year filter.
    std::vector<int> years{0};
    for (const MuseumSeason& s : h.seasons)
        if (std::find(years.begin(), years.end(), s.season) == years.end()) years.push_back(s.season);
    return years;
}

std::vector<std::string> museumCompChoices(const ClubHistory& h, int page, const std::vector<MuseumRowUI>& rows) {
    // Entry 0 means no competition filter. It is always present, and museumFilter relies on the
    // list not being empty.
    std::vector<std::string> choices{"Toutes compétitions"};
    for (const MuseumRowUI& r : rows) addChoice(choices, r.competition);
    // Timeline rows have no competition of their own, so the names come from the league seasons
    // and the trophies.
    if (page == MU_TIMELINE) {
        for (const MuseumSeason& s : h.seasons) addChoice(choices, str(s.leagueName));
        for (const MuseumTrophy& t : h.trophies) addChoice(choices, str(t.competitionName));
    }
    return choices;
}

std::vector<MuseumRowUI> museumFilter(std::vector<MuseumRowUI> rows, int page, int year, int comp,
                                      const std::vector<std::string>& compChoices, bool reverse) {
    // An index past the end, such as 3 kept from a page with more choices, counts as no filter
    // instead of reading outside the list.
    const bool byComp = comp > 0 && comp < (int)compChoices.size();
    // The reference has to be bound to something even without a filter, hence front(), which needs
    // at least one choice.
    const std::string& chosen = byComp ? compChoices[comp] : compChoices.front();
    std::erase_if(rows, [&](const MuseumRowUI& r) {
        if (year != 0 && r.season != year) return true;
        if (!byComp || r.competition == chosen) return false;
        // A timeline event passes when its text contains the chosen name; on other pages the
        // competition must be equal.
        return !(page == MU_TIMELINE && r.detail.find(chosen) != std::string::npos);
    });
    // The hall keeps its ranking, best score first; the other pages can be turned round.
    if (reverse && page != MU_HALL) std::reverse(rows.begin(), rows.end());
    return rows;
}

// The kind decides first, and the name is only searched for kinds not listed here. The search
// respects case, and the district words are tested before the regional ones, so a name with both
// gets 5. With no match, a trophy won in a final gets 0 and another 2.
int museumTrophyStyle(const MuseumTrophy& t) {
    switch (t.kind) {
    case 3: return 1;
    case 4: return 6;
    case 5: return 5;
    case 7: case 8: case 9: case 14: return 7;
    case 16: case 17: return 6;
    case 18: return 5;
    case 26: case 27: return 6;
    default: break;
    }
    const std::string name = str(t.competitionName);
    auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    if (has("District") || has("Départemental")) return 5;
    if (has("Régional") || has("égion")) return 6;
    return t.final.isFinal ? 0 : 2;
}

std::vector<MuseumGroup> museumGroups(const ClubHistory& h) {
    std::vector<MuseumGroup> groups;
    for (const MuseumTrophy& t : h.trophies) {
        const std::string name = str(t.competitionName);
        auto g = std::find_if(groups.begin(), groups.end(), [&](const MuseumGroup& x) { return x.name == name; });
        // A new group starts at count 0 because the line after this block counts the trophy for
        // new and known groups alike. push_back may move the storage, so g is taken again from the
        // end. The style comes from the first trophy of that name.
        if (g == groups.end()) {
            groups.push_back(MuseumGroup{name, 0, 0, museumTrophyStyle(t)});
            g = groups.end() - 1;
        }
        g->count += 1;
        // Taking the maximum makes the result independent of the order of the trophies.
        g->lastSeason = std::max(g->lastSeason, t.season);
    }
    // Most wins first, then the latest win: 3 wins up to 2020 come before 2 wins up to 2024, which
    // come before 2 up to 2021. Full ties keep the order of the first trophy recorded.
    std::stable_sort(groups.begin(), groups.end(), [](const MuseumGroup& a, const MuseumGroup& b) {
        return a.count != b.count ? a.count > b.count : a.lastSeason > b.lastSeason;
    });
    return groups;
}

std::string museumSummaryLine(const ClubHistory& h, const std::vector<MuseumGroup>& groups) {
    std::string s = countText((int)h.seasons.size(), "saison", "saisons") + "  |  " +
                    countText((int)h.trophies.size(), "trophée", "trophées") + "  |  " +
                    countText((int)h.finals.size(), "finale", "finales");
    // The size is cast before the subtraction; unsigned arithmetic would wrap to a huge number
    // when there are fewer groups than slots. With zero or less, nothing is added.
    const int more = (int)groups.size() - MU_CASE_SLOTS;
    if (more > 0) s += "  |  " + i18n::text(fmt("+ %d autre%s (Trophées)", more, i18n::plural(more, "", "s")));
    return s;
}

std::vector<int> museumClubChoices() {
    std::vector<int> clubs;
    // The user's club is offered even before it has a manager on record; other clubs need at least
    // one. A club without an entry in the museums is not listed, the user's included.
    for (const auto& [club, history] : g_career.museums)
        if (club == g_career.userTeam || !history.managers.empty()) clubs.push_back(club);
    return clubs;
}
