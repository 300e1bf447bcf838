// The press conference's question, its answers' effects and its opening (see
// press.h); the screen is press_screen.cpp.
#include "app/media/press.h"

#include <algorithm>
#include <vector>

#include "app/matchday/setup.h"
#include "app/media/press_text.h"
#include "app/media/team_form.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "competition/competition.h"
#include "platform/localization.h"
#include "world/text.h"
#include "world/world.h"

// Chooses the press question for a fixture, opens the conference and applies the answer to the
// career. openPress must come first: it stores the fixture and question kind in the g_press
// globals and clears the previous answer. pressApply then reads that kind, looks up the effects of
// the chosen tone, changes morale, confidence and supporters' mood, and leaves two texts for the
// screen to show.
const char* const PRESS_TONE[3] = {"Prudent", "Confiant", "Provocateur"};

int g_pressComp = -1, g_pressMatch = -1;
int g_pressQ = 6;
int g_pressA = -1;
int g_pressHi = -1;
float g_pressT = 0;
std::string g_pressEffect;
std::string g_pressEffect2;

namespace {

// Per question kind and answer: supporters' mood, president's confidence,
// morale of every squad player.
struct PressEffect {
    int supporters, president, morale;
};
// Rows follow the question kind, columns the tone. EFFECTS[1][2], provocation after three defeats,
// is {2, -3, -2}: supporters +2, president -3, morale -2. Morale falls only for provocation in
// kinds 1 and 4.
const PressEffect EFFECTS[NUM_PRESS_KINDS][3] = {
    {{1, 0, 1}, {3, 0, 3}, {5, -2, 4}},
    {{0, 1, 2}, {0, -1, 1}, {2, -3, -2}},
    {{0, 0, 2}, {2, 1, 3}, {3, -1, 1}},
    {{0, 0, 1}, {2, 0, 3}, {3, -1, 2}},
    {{0, 1, 2}, {0, 0, 2}, {1, -2, -1}},
    {{0, 1, 1}, {3, 0, 3}, {4, -1, 2}},
    {{0, 0, 1}, {0, 0, 2}, {2, -1, 2}},
    {{2, 0, 1}, {4, 0, 3}, {6, -2, 4}},
    {{0, 0, 2}, {2, 0, 3}, {3, -1, 3}},
    {{0, 1, 2}, {2, 0, 2}, {3, -2, 2}},
};

// Cup ties, derbies and rivalries: the kinds where provocation can lift players with a high
// bigMatches value.
bool bigMatch(int kind) { return kind == 0 || kind == 5 || kind == 7 || kind == 8 || kind == 9; }

// Zero carries no sign: 3 gives "+3", 0 gives "0", -2 gives "-2".
std::string signedOrZero(int v) { return v > 0 ? fmt("+%d", v) : fmt("%d", v); }

// Returns null when either index is out of range. The pointer leads into the season's own list, so
// it must not be kept across changes to it.
const MatchRes* fixtureOf(int competition, int match) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (competition < 0 || competition >= (int)comps.size()) return nullptr;
    const Competition& c = comps[competition];
    if (match < 0 || match >= (int)c.matches.size()) return nullptr;
    return &c.matches[match];
}

// The morale change of one player for answer a of a question of that kind;
// counts who thrives and who tenses up.
int personalDelta(const PlayerPersonality& t, int kind, int a, int m, int& thriving, int& tense) {
    int delta = m;
    if (a == 2) {
        // This test comes first, so a sensitive player with little composure counts as tense even
        // if his bigMatches is high. With a table morale of 4 in a derby, he gets 2, a player who
        // thrives gets 5 and the others get 4.
        if (t.sensitivity >= 75 && t.composure <= 44) {
            delta = m - 2;
            ++tense;
        } else if (bigMatch(kind) && t.bigMatches >= 78) {
            delta = m + 1;
            ++thriving;
        }
    } else if (a == 0 && t.leadership >= 70) {
        // A leader gains one more from the cautious answer, but is counted in neither total.
        delta = m + 1;
    }
    // Leaders and composed players soften a loss by one, but it never becomes a gain and stays
    // within 2 of m. With m = -2, an ordinary loss becomes -1; a tense leader goes from -4 to -3.
    if (m < 0 && (t.leadership > 74 || t.composure >= 75))
        delta = std::max(m - 2, std::min(std::min(delta + 1, 0), m + 2));
    return delta;
}

}  // namespace

// The order of the tests is the priority: cup tie, rivalry, shared town, form, then strength.
int pressQuestion(int competition, int match) {
    const MatchRes* fixture = fixtureOf(competition, match);
    if (!fixture) return 6;
    const Career& career = g_career;
    const int user = career.userTeam;
    const int opponent = fixture->home == user ? fixture->away : fixture->home;
    // Decided before any rivalry, so a cup tie against a rival still gives 5.
    if (career.season.competitions[competition].format != FMT_LEAGUE) return 5;

    bool townTest = true;
    if (career.supportersEnabled()) {
        const auto it = career.supporters.profiles.find(user);
        const SupporterRivalry* best = nullptr;
        if (it != career.supporters.profiles.end())
            for (const SupporterRivalry& r : it->second.rivalries)
                if (r.otherClub == opponent && r.intensity >= 20 && (!best || r.intensity > best->intensity)) best = &r;
        if (best) {
            static const int BY_KIND[4] = {0, 7, 8, 9};
            if (best->rivalryKind >= 0 && best->rivalryKind <= 3) return BY_KIND[best->rivalryKind];
            // A rivalry of another kind rules out the shared-town derby, and the choice goes on to
            // form and strength.
            townTest = false;
        }
    }
    if (townTest && g_world.validTeam(user) && g_world.validTeam(opponent)) {
        const std::string& town = g_world.teams[user].town;
        // Reached without supporters or without a strong enough rivalry. Empty town names do not
        // count as equal.
        if (!town.empty() && town == g_world.teams[opponent].town) return 0;
    }
    const std::string form = teamForm(user, 3);
    // Fewer than three results say nothing about a run, so they are passed over.
    if (form.size() == 3) {
        if (form == "DDD") return 1;
        if (form.find_first_of("DN") == std::string::npos) return 2;
    }
    const float mine = g_world.validTeam(user) ? g_world.teams[user].strength : 0;
    const float theirs = g_world.validTeam(opponent) ? g_world.teams[opponent].strength : 0;
    // The gap must exceed 6: 70 against 76 is still balanced, 70 against 77 gives 3.
    if (theirs > mine + 6) return 3;
    if (mine > theirs + 6) return 4;
    return 6;
}

void openPress(int competition, int match) {
    Career::MonthlyState& monthly = g_career.monthly;
    monthly.pressYear = g_career.year;
    monthly.pressComp = competition;
    monthly.pressMatch = match;
    g_pressComp = competition;
    g_pressMatch = match;
    // The kind is fixed here, so the screen and pressApply work from the same question even if
    // form changes.
    g_pressQ = pressQuestion(competition, match);
    g_pressA = -1;
    g_pressHi = -1;
    g_pressT = 0;
    g_pressEffect.clear();
    g_pressEffect2.clear();
    g_screen = SCR_PRESS;
}

// Call it once per answer, since each call adds the effects again.
void pressApply(int a) {
    a = std::clamp(a, 0, 2);
    const int kind = std::clamp(g_pressQ, 0, NUM_PRESS_KINDS - 1);
    const PressEffect e = EFFECTS[kind][a];
    Career& career = g_career;
    const int user = career.userTeam;
    const bool personalities = career.personalityEnabled();
    int thriving = 0, tense = 0;
    if (g_world.validTeam(user))
        for (Player& p : g_world.teams[user].squad) {
            const int delta = personalities
                                  ? personalDelta(personalityTraits(career, p), kind, a, e.morale, thriving, tense)
                                  : e.morale;
            // The sum is made in int and clamped before the cast, so it cannot wrap: 98 + 4 gives
            // 100, and 11 - 3 stops at 10.
            p.morale = (uint8_t)std::clamp(p.morale + delta, 10, 100);
        }
    int32_t& confidence = career.manager.presidentConfidence;
    confidence = std::clamp(confidence + e.president, 0, 100);
    const bool supporters = career.supportersEnabled();
    if (e.supporters != 0 && supporters && g_world.validTeam(user)) {
        int32_t& mood = career.supportersProfile(user).satisfaction;
        mood = std::clamp(mood + e.supporters, 0, 100);
    }
    // Shows the table's values, not what each player or gauge gained after personality and
    // clamping.
    g_pressEffect = "Moral du groupe " + signedOrZero(e.morale) + "   Confiance du président " + signedOrZero(e.president);
    if (supporters) g_pressEffect += "   Supporters " + signedOrZero(e.supporters);
    g_pressEffect2.clear();
    if (thriving > 0)
        g_pressEffect2 = fmt("%d joueur%s habitué%s aux grands rendez-vous s'en nourri%s.", thriving,
                             i18n::plural(thriving, "", "s"), i18n::plural(thriving, "", "s"), i18n::plural(thriving, "t", "ssent"));
    if (tense > 0) {
        // Two spaces separate the sentences; screenPress splits on them to translate each one, so
        // neither sentence may contain a double space.
        if (!g_pressEffect2.empty()) g_pressEffect2 += "  ";
        g_pressEffect2 += fmt("%d joueur%s plus susceptible%s se crispe%s.", tense, i18n::plural(tense, "", "s"),
                              i18n::plural(tense, "", "s"), i18n::plural(tense, "", "nt"));
    }
}
