// The player card's first page and its talks (see player_card.h).
#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/player_card.h"
#include "app/editors/player_editor.h"
#include "app/matchday/match_sheet.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "competition/condition.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "world/names.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Shows one player, found through g_plTeam and g_plIdx, and handles the talks a manager can have
// with him. screenPlayer checks those indices, picks the page from g_rolePlayerTab and either
// calls another page's function or draws the card here. The card gathers identity, attributes and
// career history, then offers talks or the editor depending on the mode. A talk passes through
// giveTalk, which asks talkOutcome for the effect, applies it to morale and the coach bond, and
// records the month so that talkAvailable blocks a second one.
constexpr Color AMBER{240, 200, 60, 255};

// One line of the career history, as drawn.
struct HL {
    std::string season;
    std::string club;
    int apps = 0, goals = 0, assists = 0, yellows = 0, reds = 0;
    bool current = false;
};

bool withCareerRules() { return g_careerActive && careerRules() == CareerRules; }

// The second year is cut to two digits: 2026 gives "2026-27" and 2099 gives "2099-00".
std::string seasonText(int year) { return fmt("%d-%02d", year, (year + 1) % 100); }

// Past seasons come first in their stored order. During a career the running season follows as the
// last line, built from the player's live counters, so the totals on the card include it.
std::vector<HL> historyLines(const Player& p, const Team& team) {
    std::vector<HL> lines;
    for (const PlayerSeason& s : p.history) {
        HL l;
        l.season = seasonText(s.year);
        l.club = g_world.validTeam(s.team) ? g_world.teams[s.team].name : "?";
        if (s.closedByTransfer) l.club += " (transféré)";
        l.apps = s.apps;
        l.goals = s.goals;
        l.assists = s.assists;
        l.yellows = s.yellowsOfSeason;
        l.reds = s.redsOfSeason;
        lines.push_back(l);
    }
    if (g_careerActive) {
        HL l;
        l.season = seasonText(g_career.year);
        l.club = team.name + " (en cours)";
        l.apps = p.apps;
        l.goals = p.goals;
        l.assists = p.assists;
        l.yellows = p.yellowsOfSeason;
        l.reds = p.redsOfSeason;
        l.current = true;
        lines.push_back(l);
    }
    return lines;
}

const char* positionWord(int pos) {
    static const char* const WORDS[4] = {"Gardien", "Défenseur", "Milieu", "Attaquant"};
    // Clamping keeps an out-of-range position inside the table: 7 reads as "Attaquant".
    return WORDS[std::clamp(pos, 0, 3)];
}

const char* contractWord(int kind) {
    if (kind == 1) return "Semi-professionnel";
    if (kind == 2) return "Licence amateur";
    // Kind 0 and unknown kinds alike end up here.
    return "Professionnel";
}

// An attribute bar with its label and value.
void attributeBar(const char* label, int value, int x, int y) {
    drawTextPx(label, x, y, 10, C_DIM);
    DrawRectangle(x + 72, y + 3, 60, 5, Color{0, 0, 0, 120});
    const Color fill = value >= 75 ? C_GOOD : value >= 50 ? C_HI : C_BAD;
    // The fill is scaled to the 60-pixel track, so a value of 75 gives 45 pixels. The clamp keeps
    // the bar in its track, while the number beside it is printed unclamped.
    DrawRectangle(x + 72, y + 3, std::clamp(value, 0, 100) * 60 / 100, 5, fill);
    drawTextPx(fmt("%d", value), x + 138, y, 10, C_TXT);
}

// The talks are offered to the user's players in a club career.
bool talksOffered(int team) {
    return withCareerRules() && team == g_career.userTeam && !g_career.life.asPlayer && g_career.mode == MODE_CLUB;
}

void drawTalks(int team, Player& p) {
    static const char* const LABELS[3] = {"Féliciter", "Encourager", "Recadrer"};
    const bool available = talkAvailable(p.id);
    // The loop index is passed on as the talk code, so LABELS must stay in the order of the TALK_
    // constants that talkOutcome tests.
    for (int t = 0; t < 3; ++t)
        if (button(310 + 106 * t, 326, 100, 14, LABELS[t], false, available)) giveTalk(t, team, g_plIdx);
}

void drawCard(Player& p, Team& team) {
    const bool rules = withCareerRules();
    // With career rules the card starts lower, to leave room for the tab bar, which covers 32 to
    // 51.
    const int y0 = rules ? 64 : 31;
    drawBackground("Fiche joueur");
    // A click on another tab has already changed the page, so the rest of this card is skipped for
    // the frame.
    if (playerNavigation(0)) return;

    drawKitIcon(team.kits[0], 12, y0 + 1, 2);
    drawTextInWidth(fmt("%d. ", (int)p.number) + p.name, 34, y0, 490, 20, C_HI);
    drawPortrait(564, y0, 64, p.skin, p.hair, p.female, team.kits[0], (uint32_t)p.id);
    drawTextPx(team.name + "  -  " + i18n::text(positionWord(p.pos)), 34, y0 + 21, 10, C_TXT);

    int day = 1, month = 1, birthYear = 0;
    std::string place;
    // Fills day, month, birthYear and place by reference. Outside a career there is no current
    // year, so a fixed one is used.
    playerBirth(p, g_careerActive ? g_career.year : 2026, day, month, birthYear, place, team.culture,
                team.department);
    const int nation = p.nation >= 0 ? p.nation : team.nation;
    std::vector<std::pair<const char*, std::string>> rows = {
        {"Âge", fmt("%d ans", (int)p.age)},
        {"Genre", p.female ? "Femme" : "Homme"},
        {"Né le", fmt("%d %s %d", day, i18n::text(MONTHS_FR2[std::clamp(month, 1, 12)]).c_str(), birthYear)},
        {"Lieu de naissance", place},
        {"Nationalité", nation >= 0 && nation < NUM_NATIONS ? sanitize(NATIONS[nation].name) : "-"},
    };
    const int cond = playerCond(g_plTeam, p);
    if (rules) {
        rows.push_back({"Contrat", contractWord(p.contractKind)});
        rows.push_back({"Valeur", money(p.value())});
        // Kinds 0 and 1 get a wage row; an amateur licence has none.
        if (p.contractKind <= 1) rows.push_back({"Salaire", i18n::text(money(playerWage(p)) + " / an")});
        rows.push_back({"Potentiel", fmt("%d", (int)p.potential)});
        rows.push_back({"Condition / moral", fmt("%d / %d", cond, (int)p.morale)});
    } else {
        rows.push_back({"Énergie", fmt("%d / 100", cond)});
    }
    for (int k = 0; k < (int)rows.size(); ++k) {
        drawTextPx(rows[k].first, 12, y0 + 37 + 12 * k, 10, C_DIM);
        drawTextInWidth(rows[k].second, 108, y0 + 37 + 12 * k, 200, 10, C_TXT);
    }

    drawTextPx(fmt("NOTE %d", p.overall()), 320, y0 + 60, 10, C_HI);
    const char* const LABELS[10] = {"Vitesse", "Tir",        "Passe",     "Tacle",      "Dribble",
                                    "Jeu de tête", "Placement", "Sang-froid", "Endurance", "Gardien"};
    const int values[10] = {p.pace, p.shooting, p.passing, p.tackling, p.drib(),
                            p.head(), p.posi(), p.comp(), p.stamina, p.goalkeeping};
    // Two columns of five: index 7, "Sang-froid", goes to x 480 on the third line, at y0 + 100.
    for (int i = 0; i < 10; ++i) attributeBar(LABELS[i], values[i], i < 5 ? 320 : 480, y0 + 76 + 12 * (i % 5));

    const int H = rules ? 228 : 202;
    drawTextPx("Carrière", 12, H, 10, C_HI);
    const char* const HEAD[7] = {"Saison", "Club", "Matchs", "Buts", "P. déc.", "Jaunes", "Rouges"};
    const int HX[7] = {16, 84, 320, 370, 416, 470, 520};
    for (int i = 0; i < 7; ++i) drawTextPx(HEAD[i], HX[i], H + 12, 10, C_DIM);
    const std::vector<HL> lines = historyLines(p, team);
    // The row count fills the space down to the total: H of 228 leaves (292 - 228) / 12 = 5 rows,
    // and 202 leaves 7.
    listRun(g_plLW, (int)lines.size(), 12, H + 24, 616, (292 - H) / 12, 12,
            [&](int i, int x, int y, bool selected) {
                const HL& l = lines[i];
                const Color ink = selected ? BLACK : l.current ? C_HI : C_TXT;
                drawTextPx(l.season, x + 4, y + 1, 10, ink);
                drawTextInWidth(l.club, x + 72, y + 1, 240, 10, ink);
                const int n[5] = {l.apps, l.goals, l.assists, l.yellows, l.reds};
                // HX holds screen positions while x is the row's own, so the list's left edge of
                // 12 is taken off. With x at 12, a figure stands 8 pixels right of its heading's
                // start.
                for (int c = 0; c < 5; ++c) drawTextPx(fmt("%d", n[c]), HX[c + 2] + 8 - 12 + x, y + 1, 10, ink);
            },
            false);
    if (lines.empty())
        drawTextPx("Pas encore d'historique (les saisons jouées en carrière s'ajoutent ici).", 16, H + 26, 10, C_DIM);
    int total[5] = {};
    for (const HL& l : lines) {
        total[0] += l.apps;
        total[1] += l.goals;
        total[2] += l.assists;
        total[3] += l.yellows;
        total[4] += l.reds;
    }
    // Up to the talk buttons, the editor button, or the canvas's edge.
    const int room = !g_careerActive ? 470 : talksOffered(g_plTeam) ? 290 : 610;
    drawTextInWidth(i18n::text("Total :") + " " + countText(total[0], "match", "matchs") + ", " +
                        countText(total[1], "but", "buts") + ", " +
                        countText(total[2], "passe décisive", "passes décisives") + ", " +
                        countText(total[3], "jaune", "jaunes") + ", " + countText(total[4], "rouge", "rouges"),
                    16, 328, room, 10, C_GOOD);

    if (g_careerActive) {
        if (talksOffered(g_plTeam)) drawTalks(g_plTeam, p);
        drawFooter(rules ? "Tab : postes puis personnalité   Retour" : "Retour");
        if (IN.back) g_screen = g_plBack;
        return;
    }
    // Reached outside a career alone, since the branch above returns. Tab therefore means the
    // editor here, but changes page under career rules.
    if (button(490, 326, 138, 14, "Modifier (éditeur)", false, true) || IN.tab) {
        openPlayerEditorFwd();
        return;
    }
    drawFooter("Tab : modifier le joueur   Retour");
    if (IN.back) g_screen = g_plBack;
}

}  // namespace

// ---------------------------------------------------------------------------
// Talks
// ---------------------------------------------------------------------------
TalkOutcome talkOutcome(int talk, int m, int goals, int assists, int matches, bool personality,
                        const PlayerPersonality& t, int coach) {
    // Good form takes a third of a goal or assist per match, with at least 2, or a morale of 75.
    // After 12 matches that is 4; after 3 matches it is still 2.
    const bool form = goals + assists >= std::max(2, matches / 3) || m >= 75;
    // Without personalities, neutral values stand in for the traits, so the conditions below can
    // be evaluated either way.
    const int A = personality ? t.ambition : 0, L = personality ? t.loyalty : 0;
    const int Pr = personality ? t.professionalism : 50, Ld = personality ? t.leadership : 50;
    const int SF = personality ? t.composure : 50, S = personality ? t.sensitivity : 50;
    const int C = personality ? coach : 60;
    if (talk == TALK_PRAISE) {
        // A very professional player out of form is unmoved by praise. This has to come before the
        // general cases, which would raise his morale.
        if (personality && !form && Pr >= 70) return {" reste lucide : il sait qu'il doit faire plus.", 0, 0};
        if (form) {
            std::string phrase = " apprécie vos félicitations, il est gonflé à bloc.";
            if (personality && A >= 75) phrase += " Il en veut encore plus.";
            return {phrase, 6, 2};
        }
        return {" est surpris : il sait qu'il peut mieux faire.", 1, 0};
    }
    if (talk == TALK_ENCOURAGE) {
        // Encouragement is worth most below a morale of 50: 7 points, or 8 for a sensitive player.
        // Above that it brings 1 or 2.
        if (m < 50) return {" reprend confiance grâce à votre soutien.", personality && S >= 70 ? 8 : 7, 2};
        return {" vous remercie, il était déjà serein.", personality && Ld >= 75 ? 1 : 2, 1};
    }
    // A player out of form but with a morale of 70 or more takes criticism best; without
    // personalities this alone decides.
    const bool calm = m >= 70 && !form;
    // With a coach bond of 60 and all four traits at 50, the sum is 5 + 25 + 10 + 8 + 25 = 73,
    // short of 85. Being calm adds 25 and makes it 98, so the criticism is accepted. The divisions
    // are whole-number ones, and sensitivity counts against acceptance.
    const bool accepted = personality
                              ? (C - 50) / 2 + (calm ? 25 : 0) + Pr / 2 + Ld / 5 + SF / 6 + (100 - S) / 2 >= 85
                              : calm;
    if (accepted)
        return {personality && Pr >= 70 ? " accepte la critique en professionnel et redouble d'efforts."
                                        : " a compris le message et redouble d'efforts.",
                calm ? 2 : 1, -1};
    if (!personality) return {" le prend mal, son moral baisse.", -7, 0};
    const int k = SF >= 70 || Ld >= 70 ? 1 : 0;
    // Composure or leadership of 70 softens the blow by 3: with a coach bond of 70 or more morale
    // falls by 2 instead of 5, otherwise by 4 instead of 7.
    int morale = C >= 70 ? 3 * k - 5 : 3 * k - 7;
    int coachChange = C >= 70 ? -2 : -4;
    if (S >= 80) {
        morale -= 2;
        coachChange -= 2;
    }
    // Setting the lowest bit of an even negative number raises it by one, so loyalty turns -4 into
    // -3 and -2 into -1. This holds because coachChange is even at this point; an odd value would
    // not change.
    if (L >= 75) coachChange |= 1;
    return {S >= 80 ? " le vit très mal et se ferme." : " le prend mal, son moral baisse.", morale, coachChange};
}

// Numbers the months so that keys grow with time, which the clean-up in giveTalk relies on. The
// date part is truncated: date 10 in 2026 gives 2 + 24312 = 24314.
int talkMonthKey(double date, int year) { return (int)(date / 4.345) + 12 * year; }

bool talkAvailable(int playerId) {
    const int key = talkMonthKey(g_career.season.date, g_career.year);
    // The first entry for the player decides, which suffices because giveTalk keeps one per
    // player. An entry from another month does not block him.
    for (const Career::KeyVal& kv : g_career.monthly.talks)
        if (kv.key == playerId) return kv.value != key;
    return true;
}

void giveTalk(int talk, int team, int squadIndex) {
    // Bad indices are dropped silently, before any morale, log or news is touched.
    if (!g_world.validTeam(team) || squadIndex < 0 || squadIndex >= (int)g_world.teams[team].squad.size()) return;
    Player& p = g_world.teams[team].squad[squadIndex];
    const bool personality = g_plPersonality.enabled();
    PlayerPersonality traits;
    PlayerClubRelation* bond = nullptr;
    if (personality) {
        PersonalityPlayer& record = g_plPersonality.player(p, team);
        traits = record.traits;
        // bond points at the stored relation, so the write further down changes the career's data.
        // It stays null when personalities are off, and a bond of 60 is then assumed.
        bond = &g_plPersonality.relation(record, team);
    }
    const TalkOutcome o =
        talkOutcome(talk, p.morale, p.goals, p.assists, p.apps, personality, traits, bond ? bond->coachBond : 60);
    // The result stays between 10 and 100: a morale of 98 with a gain of 6 ends at 100. The
    // outcome is computed beforehand, from the old morale.
    p.morale = (uint8_t)std::clamp((int)p.morale + o.morale, 10, 100);
    if (bond) bond->coachBond = std::clamp(bond->coachBond + o.coach, 0, 100);

    const int key = talkMonthKey(g_career.season.date, g_career.year);
    std::vector<Career::KeyVal>& log = g_career.monthly.talks;
    auto mine = std::find_if(log.begin(), log.end(), [&](const Career::KeyVal& kv) { return kv.key == p.id; });
    // An existing entry is updated in place, so a player does not collect several.
    if (mine != log.end()) mine->value = key;
    else log.push_back({p.id, key});
    // Entries from earlier months no longer block anyone, so removing them keeps the log to the
    // current month without changing what talkAvailable answers.
    log.erase(std::remove_if(log.begin(), log.end(), [&](const Career::KeyVal& kv) { return kv.value < key; }),
              log.end());

    g_toast = p.name + o.phrase + fmt(" (moral %+d)", o.morale);
    g_toastT = 2.5f;
    g_career.season.news.push_back("Vestiaire : " + p.name + o.phrase);
}

// ---------------------------------------------------------------------------
// Tab bar and pages
// ---------------------------------------------------------------------------
bool playerNavigation(int page) {
    // Returns true just when another tab was clicked, and the caller must then stop drawing its
    // page. Without career rules there is no bar and the answer is false.
    if (!withCareerRules()) return false;
    static const char* const TABS[3] = {"Fiche générale", "Postes / apprentissage", "Personnalité"};
    const int tabs = g_plPersonality.enabled() ? 3 : 2;
    // Both layouts leave gaps of 4 pixels and nearly the same right edge: three tabs end at 12 + 2
    // * 206 + 202 = 626, two at 12 + 308 + 304 = 624.
    const int w = tabs == 3 ? 202 : 304, step = tabs == 3 ? 206 : 308;
    for (int i = 0; i < tabs; ++i) {
        const int x = 12 + step * i;
        if (i == page) {
            DrawRectangle(x, 32, w, 19, AMBER);
            drawTextCentered(TABS[i], x + w / 2, 36, 10, BLACK, true);
        } else if (button(x, 32, w, 19, TABS[i], false, true)) {
            g_rolePlayerTab = i;
            g_psychArchive = false;
            return true;
        }
    }
    return false;
}

void screenPlayer() {
    // The indices are globals set elsewhere, so they are checked on each call; a player who cannot
    // be found sends the user back to g_plBack.
    if (!g_world.validTeam(g_plTeam) || g_plIdx < 0 || g_plIdx >= (int)g_world.teams[g_plTeam].squad.size()) {
        g_screen = g_plBack;
        return;
    }
    Team& team = g_world.teams[g_plTeam];
    Player& p = team.squad[g_plIdx];
    if (withCareerRules()) {
        const int pages = g_plPersonality.enabled() ? 3 : 2;
        // A page the career does not offer (left by another screen) shows the card.
        if (g_rolePlayerTab < 0 || g_rolePlayerTab >= pages) g_rolePlayerTab = 0;
        // Tab moves on one page and wraps round, from 2 to 0 when there are three. It is read
        // before the page is picked, so the new page appears in the same frame.
        if (IN.tab) g_rolePlayerTab = (g_rolePlayerTab + 1) % pages;
        if (g_rolePlayerTab == 1) {
            screenPlayerPositions(p);
            return;
        }
        if (g_rolePlayerTab == 2) {
            screenPlayerPersonality(p, team);
            return;
        }
    }
    drawCard(p, team);
}
