// The start-of-season newspaper page of a club career: the user club's
// division and objective, the French clubs in the European cups (also one
// news line), the top division's favourites, the venues of the season's
// finals and a word on the cups' format. Draws nothing: the article screen
// shows it.
#include <algorithm>
#include <string>
#include <vector>

#include "app/media/article.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "competition/competition.h"
#include "platform/localization.h"
#include "world/text.h"
#include "world/world.h"

// Composes the page in the shared article state (paper, title, paragraphs) and then makes the
// article screen current. The career's French pyramid gives the set of French clubs, which filters
// the entrants of three European competitions, and the resulting names are joined into sentences.
// The same sentences' content goes into the season's news as one line. The league-phase option
// decides which cups, round labels and closing text are used. Outside an active club career
// nothing is changed.
bool g_articleNoMatch = false;
bool g_articleBack = false;

namespace {

using Labels = std::vector<const char*>;

// A label list is indexed like a competition's entrants, one label per entry round, and its length
// also limits how many rounds are read. This one serves both the Champions League and the
// Conference League.
const Labels LEAGUE_PHASE_FIVE = {"1er tour de qualification", "2e tour de qualification", "3e tour de qualification",
                                  "barrage", "phase de ligue"};
// Starts at the third qualifying round: index 0 here is a different round from index 0 of the
// five-label list, so the lists can't be swapped.
const Labels LEAGUE_PHASE_EUROPA = {"3e tour de qualification", "barrage", "phase de ligue"};
const Labels OLD_CHAMPIONS = {"1er tour préliminaire", "2e tour préliminaire", "3e tour préliminaire",
                              "phase de groupes"};
const Labels OLD_UEFA = {"tour de qualification", "1er tour", "", ""};
const Labels OLD_INTERTOTO = {"1er tour", "2e tour", "3e tour"};

// The names of the French clubs a European cup lists, earliest entry round
// first, each with its round's label in brackets when it has one.
std::vector<std::string> frenchEntrants(int comp, const Labels& labels, const std::vector<char>& french) {
    std::vector<std::string> names;
    const std::vector<Competition>& comps = g_career.season.competitions;
    // A competition index outside the season's list means the cup isn't played. The empty result
    // makes the caller leave out its paragraph.
    if (comp < 0 || comp >= (int)comps.size()) return names;
    const std::vector<std::vector<int32_t>>& rounds = comps[comp].entrants;
    for (size_t i = 0; i < rounds.size() && i < labels.size(); ++i)
        for (int32_t t : rounds[i]) {
            // The flags have one entry per team of the world, so this bound also protects the team
            // lookup below.
            if (t < 0 || t >= (int)french.size() || !french[t]) continue;
            std::string name = g_world.teams[t].name;
            if (labels[i][0] != '\0') name += fmt(" (%s)", labels[i]);
            names.push_back(std::move(name));
        }
    return names;
}

// "A", "A et B", "A, B et C".
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // With three names, i = 1 gives 2 against 3 and so a comma, while i = 2 gives 3 against 3
        // and so "et". A single name gets no separator.
        if (i > 0) out += i + 1 == names.size() ? std::string(" et ") : std::string(", ");
        out += names[i];
    }
    return out;
}

// The metropolitan French senior pyramid of the career, null when it has none.
const Pyramid* frenchPyramid() {
    // The search runs to the end, so the last flagged pyramid wins. The pointer goes into the
    // career's own vector and holds only while that vector is not resized.
    const Pyramid* found = nullptr;
    for (const Pyramid& p : g_career.pyramids)
        if (p.officialFrance) found = &p;
    return found;
}

}  // namespace

// Rebuilds the page from scratch, so it can be called again in the same season. Paragraphs are
// pushed in reading order.
void showSeasonArticle() {
    if (!g_careerActive || g_career.mode != MODE_CLUB) return;
    const int y = g_career.year;
    const int user = g_career.userTeam;
    g_paper = "LE JOURNAL DU FOOT";
    // The second year keeps two digits: 1999 gives "1999-00" and 2024 gives "2024-25".
    g_articleTitle = fmt("Saison %d-%02d : c'est reparti !", y, (y + 1) % 100);
    g_article.clear();
    const std::string club = g_world.validTeam(user) ? g_world.teams[user].name : std::string();
    g_article.push_back(fmt("La nouvelle saison est lancée. %s évoluera en %s. Objectif fixé par le président : %s.",
                                     club.c_str(), g_career.teamLevelName(user).c_str(),
                                     g_career.objectiveText().c_str()));

    const bool leaguePhase = g_career.opts[OPT_LEAGUE_PHASE] != 0;
    // Without a French pyramid the cups and the favourites are skipped, but the venues and the
    // format paragraph still appear.
    if (const Pyramid* france = frenchPyramid()) {
        std::vector<char> french(g_world.teams.size(), 0);   // by team: held by a pool of the pyramid
        for (const Pool& pool : france->pools)
            for (int32_t t : pool.teams)
                if (t >= 0 && t < (int)french.size()) french[t] = 1;
        const std::string second = leaguePhase ? "Ligue Europa" : "Coupe UEFA";
        const std::string third = leaguePhase ? "Ligue Conférence" : "Coupe Intertoto";
        // The label list has to match the format the competition was built for. The third list
        // also changes competition, not just its labels.
        const std::vector<std::string> lists[3] = {
            frenchEntrants(g_career.uclComp, leaguePhase ? LEAGUE_PHASE_FIVE : OLD_CHAMPIONS, french),
            frenchEntrants(g_career.uelComp, leaguePhase ? LEAGUE_PHASE_EUROPA : OLD_UEFA, french),
            leaguePhase ? frenchEntrants(g_career.ueclComp, LEAGUE_PHASE_FIVE, french)
                        : frenchEntrants(g_career.intertotoComp, OLD_INTERTOTO, french),
        };
        std::string summary;
        if (!lists[0].empty()) {
            const std::string j = joined(lists[0]);
            g_article.push_back(fmt("En Ligue des champions, la France sera représentée par %s.", j.c_str()));
            summary += fmt("Ligue des champions : %s. ", j.c_str());
        }
        if (!lists[1].empty()) {
            const std::string j = joined(lists[1]);
            g_article.push_back(fmt("En %s : %s.", second.c_str(), j.c_str()));
            summary += fmt("%s : %s. ", second.c_str(), j.c_str());
        }
        if (!lists[2].empty()) {
            const std::string j = joined(lists[2]);
            g_article.push_back(fmt("En %s : %s.", third.c_str(), j.c_str()));
            summary += fmt("%s : %s.", third.c_str(), j.c_str());
        }
        // Each non-empty list has added to the summary, so an empty summary means that none of the
        // three cups has a French club.
        if (summary.empty()) {
            g_article.push_back(std::string("Aucun club français n'est engagé en coupe d'Europe cette saison."));
        } else {
            // The season is part of the text, so the exact comparison below stops a second call
            // from repeating the line without blocking next season's.
            const std::string line = "Coupes d'Europe " + fmt("%d-%02d", y, (y + 1) % 100) +
                                     " - clubs français : " + summary;
            std::vector<std::string>& news = g_career.season.news;
            if (std::find(news.begin(), news.end(), line) == news.end()) news.push_back(line);
        }

        const int top = france->poolIndex(0, 0);
        // The sentence names three clubs, hence the minimum of three before indexing 0 to 2.
        if (top >= 0 && france->pools[top].teams.size() >= 3) {
            // Sorted as a copy, because the pool's own order must not change for the sake of an
            // article.
            std::vector<int32_t> teams = france->pools[top].teams;
            // Clubs of equal strength keep their pool order.
            std::stable_sort(teams.begin(), teams.end(), [](int32_t a, int32_t b) {
                return g_world.teams[a].strength > g_world.teams[b].strength;
            });
            g_article.push_back(fmt("Les favoris de la Ligue 1 : %s, %s et %s.", g_world.teams[teams[0]].name.c_str(),
                                    g_world.teams[teams[1]].name.c_str(), g_world.teams[teams[2]].name.c_str()));
        }
    }

    // The venues are stadium names, which the page prints untranslated.
    for (const std::string* venue : {&g_career.frSuperCupVenue, &g_career.uclFinalVenue, &g_career.uelFinalVenue})
        i18n::protect(*venue);
    // An unknown venue drops its sentence instead of printing a gap.
    if (!g_career.frSuperCupVenue.empty())
        g_article.push_back(fmt("Le Trophée des Champions se disputera au %s.", g_career.frSuperCupVenue.c_str()));
    if (!g_career.uclFinalVenue.empty()) {
        // Without a second venue the sentence ends at the first final.
        std::string finals = fmt("L'UEFA a annoncé les lieux des finales : la Ligue des champions se jouera au %s",
                                 g_career.uclFinalVenue.c_str());
        // The second final is mentioned only after the first: with no Champions League venue, the
        // Europa one is not announced at all.
        if (!g_career.uelFinalVenue.empty())
            finals += fmt(leaguePhase ? ", la Ligue Europa au %s" : ", la Coupe UEFA au %s",
                          g_career.uelFinalVenue.c_str());
        g_article.push_back(finals + ".");
    }
    g_article.push_back(std::string(
        leaguePhase ? "Nouvelle formule : phase de ligue à 36 clubs dans les trois coupes d'Europe, 8 matchs (6 en "
                      "Ligue Conférence) contre des adversaires différents."
                    : "Coupe Intertoto : trois billets pour le 1er tour de la Coupe UEFA sont en jeu cet été."));

    g_articleNoMatch = true;
    g_articleBack = true;
    // Done last, once the page and its two flags are complete.
    g_screen = SCR_ARTICLE;
}
