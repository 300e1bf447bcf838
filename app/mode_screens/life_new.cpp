// The player-life career's form, start and promotion (see life_new.h).
#include "app/mode_screens/life_new.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/clean_slate.h"
#include "app/confirm.h"
#include "app/french_names.h"
#include "app/matchday/picker.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/manager.h"
#include "platform/input.h"
#include "platform/progress.h"
#include "render/render.h"
#include "render/text.h"
#include "world/rng.h"
#include "world/team.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Runs the form that creates a footballer, places him in a club and later moves him up to the
// first team. The form edits g_lifeNew and g_lifeNat frame by frame, then chooseClub hands over to
// the picker. lifeStartCareer builds the career, rates a copy of the form's player, and adds that
// copy to the side chosen by lifeLandingSide. From then on the player lives in the world's squads,
// and lifeCheckPromotion looks him up there, not in the form.
Player g_lifeNew;
int g_lifeNat = -1;
bool g_lifeTyping = false;
ListW g_lifeLW;

namespace {

// The name being typed: stored in the shared text store only when the
// typing ends, not at every keystroke.
std::string g_lifeTyped;

// The index is the general position, 0 to 3. NUMBER_START, RATING_DRAWS and the position tests in
// lifeRatedPlayer rely on the same order, so they must change together.
constexpr const char* POSITIONS[4] = {"Gardien", "Défenseur", "Milieu", "Attaquant"};
constexpr int PICK_CAREER_CLUB = 2;
constexpr int LIFE_START_YEAR = 2026;
constexpr int NUMBER_START[4] = {16, 4, 8, 9};   // first shirt number tried, by general position

// The ratings a new player draws, in order, with their offsets, by general
// position; an outfield player's goalkeeping is fixed (12 a forward, else 15).
struct RatingDraw {
    // A pointer to a member lets the table name the rating to write; lifeRatedPlayer applies it to
    // its own copy with p.*draw.field.
    uint8_t Player::*field;
    int offset;
};
// Each entry takes one number from the generator, so reordering or adding entries changes the
// players that a given seed produces.
const std::vector<RatingDraw> RATING_DRAWS[4] = {
    {{&Player::goalkeeping, 7}, {&Player::pace, -11}, {&Player::shooting, -23}, {&Player::passing, -8},
     {&Player::tackling, -18}},
    {{&Player::tackling, 5}, {&Player::pace, -3}, {&Player::passing, -5}, {&Player::shooting, -15}},
    {{&Player::passing, 5}, {&Player::pace, -3}, {&Player::shooting, -5}, {&Player::tackling, -5}},
    {{&Player::shooting, 5}, {&Player::pace, 2}, {&Player::passing, -6}, {&Player::tackling, -18}},
};

// The second remainder is needed because C++ keeps the sign of the dividend: -1 % 4 is -1, then
// adding 4 gives 3, so stepping back from the first choice lands on the last.
int wrapped(int v, int n) { return ((v % n) + n) % n; }

void toastFor(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// A team of the world wears that number.
bool numberTaken(const Team& team, int number) {
    return std::any_of(team.squad.begin(), team.squad.end(), [&](const Player& p) { return p.number == number; });
}

void chooseClub() {
    if (g_lifeNew.name.empty()) {
        toastFor("Donnez un nom à votre joueur");
        return;
    }
    // The flag is raised before the picker opens, so that the club accepted there leads to
    // lifeStartCareer. The title is replaced after openPick, and only if the stack holds a level
    // to rename.
    g_lifePick = true;
    g_careerActive = false;
    openPick(PICK_CAREER_CLUB);
    if (!g_stack.empty()) g_stack[0].title = "Choisissez le club de " + g_lifeNew.name;
}

// Dropping g_lifePick here keeps a later use of the picker from being taken for the choice of this
// player's club.
void leave() {
    g_lifePick = false;
    g_lifeTyping = g_textMode = false;
    g_screen = SCR_MAIN;
}

}  // namespace

std::string lifeRowText(int row) {
    const Player& p = g_lifeNew;
    switch (row) {
        case LIFE_ROW_NAME:
            // While typing, the buffer is shown instead of the stored name. The cursor follows the
            // half-second count: at 0.7 s the value is 1, odd, so the underscore shows, and at 1.2
            // s it is 2, so it is hidden.
            return "Nom : " + (g_lifeTyping ? g_lifeTyped : p.name.str()) +
                   (g_lifeTyping && (int)(GetTime() * 2) % 2 == 1 ? "_" : "");
        case LIFE_ROW_SEX: return std::string("Genre : ") + (p.female ? "Femme" : "Homme");
        case LIFE_ROW_POS: return std::string("Poste : ") + POSITIONS[p.pos % 4];
        case LIFE_ROW_AGE: return fmt("Âge : %d ans", (int)p.age);
        case LIFE_ROW_SKIN: return std::string("Couleur de peau : ") + SKIN_NAMES[p.skin % NUM_SKINS];
        case LIFE_ROW_HAIR: return std::string("Cheveux : ") + HAIR_NAMES[p.hair % NUM_HAIRS];
        case LIFE_ROW_NATION:
            return "Nationalité : " +
                   (g_lifeNat >= 0 && g_lifeNat < NUM_NATIONS ? sanitize(NATIONS[g_lifeNat].name) : std::string("-"));
        case LIFE_ROW_CLUB: return ">>> CHOISIR MON CLUB <<<";
        case LIFE_ROW_CANCEL: return "Annuler";
        default: return "";
    }
}

void lifeChange(int row, int step) {
    Player& p = g_lifeNew;
    switch (row) {
        case LIFE_ROW_SEX:
            // Only an untouched default name follows the change of sex; a name the user typed is
            // kept. The comparison must come before the flag flips, since it looks for the default
            // of the old sex.
            if (p.name == (p.female ? LIFE_DEFAULT_WOMAN : LIFE_DEFAULT_MAN))
                p.name = p.female ? LIFE_DEFAULT_MAN : LIFE_DEFAULT_WOMAN;
            p.female = !p.female;
            break;
        case LIFE_ROW_POS: p.pos = (uint8_t)wrapped(p.pos + step, 4); break;
        // Age stops at its limits while the other choices wrap round: a step of +1 at 32 stays at
        // 32.
        case LIFE_ROW_AGE: p.age = (uint8_t)std::clamp(p.age + step, 13, 32); break;
        case LIFE_ROW_SKIN: p.skin = (uint8_t)wrapped(p.skin + step, 6); break;
        case LIFE_ROW_HAIR: p.hair = (uint8_t)wrapped(p.hair + step, 7); break;
        case LIFE_ROW_NATION: g_lifeNat = wrapped(g_lifeNat + step, NUM_NATIONS); break;
        default: break;
    }
}

// These age limits mirror those of lifeLandingSide, with 17 to 19 sharing one line for the U19 and
// reserve cases. A change to one function must be carried into the other, or the form announces
// the wrong start.
const char* lifeStartLine(int age) {
    if (age <= 14) return "Débute en U15, puis gravit les catégories (U17, U19, réserve) jusqu'à l'équipe première.";
    if (age <= 16) return "Débute en U17, puis U19 et réserve avant l'équipe première.";
    if (age <= 19) return "Débute en réserve ou en U19, puis monte en équipe première quand son niveau le permet.";
    return "Débute directement dans l'équipe première.";
}

int lifeLandingSide(int club, int age) {
    if (age >= 20) return club;
    const int wanted = age <= 14 ? CAT_U15 : age <= 16 ? CAT_U17 : age <= 18 ? CAT_U19 : CAT_SENIOR;
    int best = club, bestScore = 1 << 30;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& side = g_world.teams[t];
        if (side.parent != club || side.category < CAT_SENIOR || side.category > CAT_U15) continue;
        // The distance is doubled so that the extra point for an older side only separates equal
        // distances. For a wanted U17, a U19 side scores 2 * 1 + 1 = 3 and a U15 side 2 * 1 + 0 =
        // 2, so the U15 side is taken; an exact match scores 0.
        const int score = 2 * std::abs(side.category - wanted) + (side.category < wanted ? 1 : 0);
        if (score < bestScore) {
            bestScore = score;
            best = t;
        }
    }
    return best;
}

std::string lifeSideInSentence(int side, int club) {
    static const char* const YOUTH[] = {"U19", "U17", "U15"};  // CAT_U19..CAT_U15
    // An invalid side counts as senior and so reads as the reserve. The first team would read the
    // same way, which is why lifeStartCareer tests for it before asking for this text.
    const int category = g_world.validTeam(side) ? g_world.teams[side].category : CAT_SENIOR;
    const std::string of = teamInSentence(club, NameRole::OF);
    if (category >= CAT_U19 && category <= CAT_U15) return std::string("les ") + YOUTH[category - CAT_U19] + " " + of;
    return "la réserve " + of;
}

Player lifeRatedPlayer(const Player& form, int clubStatus, Rng& rng) {
    Player p = form;
    const int age = p.age;
    // The base depends on age, and a club below professional status takes 3 off it: a 19-year-old
    // at a semi-professional club starts from 53 - 3 = 50.
    int base = age < 18 ? 48 : age < 20 ? 53 : age < 23 ? 58 : 62;
    if (clubStatus != 0) base -= 3;
    // Each call takes one draw and adds its remainder by 7 to the base and the offset. For a
    // 17-year-old forward at a professional club, a remainder of 4 gives shooting 48 + 4 + 5 = 57.
    auto rate = [&](uint8_t& field, int offset) { field = (uint8_t)std::clamp(base + (int)(rng.next() % 7) + offset, 1, 99); };
    const int pos = p.pos % 4;
    for (const RatingDraw& draw : RATING_DRAWS[pos]) rate(p.*draw.field, draw.offset);
    if (pos != 0) p.goalkeeping = pos == 3 ? 12 : 15;
    // Stamina is drawn after the position's ratings and potential after stamina; this order is
    // part of what a seed reproduces.
    rate(p.stamina, 1);
    const int top = age < 18 ? 82 : age <= 20 ? 78 : age <= 24 ? 72 : 66;
    // With a remainder of 3, a 17-year-old gets a potential of 82 + 3 - 2 = 83.
    p.potential = (uint8_t)std::clamp(top + (int)(rng.next() % 6) - 2, 0, 99);
    p.contractYears = 3;
    p.wage = 0;
    p.condition = 100;
    p.morale = 70;
    // Amateur status is tested first and wins over age: a 17-year-old gets kind 2 at an amateur
    // club, but kind 1 at a professional one, where an adult gets 0.
    p.contractKind = clubStatus == 2 ? 2 : clubStatus == 1 || age < 18 ? 1 : 0;
    return p;
}

int lifeFreeNumber(int team, int start) {
    if (!g_world.validTeam(team)) return 99;
    // The search only goes upwards, so numbers below the start are not tried. From 9, with 9 and
    // 10 worn, the result is 11.
    for (int n = std::max(1, start); n <= 98; ++n)
        if (!numberTaken(g_world.teams[team], n)) return n;
    return 99;
}

void screenLifeNew() {
    drawBackground("Carrière de joueur / joueuse");
    // The flag is copied at the start of the frame, so the key that ends the typing cannot also
    // leave the form or activate a row in that same frame.
    const bool typing = g_lifeTyping;   // nothing but the typing reacts in a frame that types
    if (typing) {
        textEdit(g_lifeTyped, LIFE_NAME_MAX);
        // Escape and back end the typing just as Enter does: the typed text becomes the name in
        // each case.
        if (IN.enter || IN.back || IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) || IsKeyPressed(KEY_ESCAPE)) {
            g_lifeNew.name = g_lifeTyped;
            g_lifeTyping = g_textMode = false;
        }
    }
    const int chosen = listRun(
        g_lifeLW, LIFE_ROWS, 170, 50, 300, LIFE_ROWS, 20,
        [](int i, int x, int y, bool selected) { drawTextPx(lifeRowText(i), x + 6, y + 5, 10, selected ? BLACK : C_TXT); },
        !typing);
    // No club is chosen yet, so the portrait wears a fixed kit.
    Kit kit;
    kit.shirt = 0x632A1B;
    kit.second = kit.shorts = kit.socks = 0xFFFFFF;
    kit.pattern = 0;
    drawPortrait(500, 50, 120, g_lifeNew.skin % NUM_SKINS, g_lifeNew.hair % NUM_HAIRS, g_lifeNew.female, kit,
                 hashStr(g_lifeNew.name));
    drawTextCentered(lifeStartLine(g_lifeNew.age), 320, 250, 10, C_DIM, false);
    if (g_lifeNew.female)
        drawTextCentered("Joueuse : choisissez un club dans « Football féminin » (ou un club disposant d'une section "
                         "féminine).",
                         320, 264, 10, C_DIM, false);
    drawFooter(typing ? "Tapez le nom   Entrée : valider" : "Gauche/Droite : modifier   OK : valider   Retour");
    if (typing) return;
    if (IN.back) {
        leave();
        return;
    }
    const int row = g_lifeLW.sel;
    const int step = IN.left ? -1 : IN.right ? 1 : 0;
    // A left or right step is handled before activation and ends the frame, so one frame cannot
    // change a row twice.
    if (step != 0 && row >= LIFE_ROW_SEX && row <= LIFE_ROW_NATION) {
        lifeChange(row, step);
        return;
    }
    if (chosen < 0) return;
    if (chosen >= LIFE_ROW_SEX && chosen <= LIFE_ROW_NATION) {
        lifeChange(chosen, 1);
    } else if (chosen == LIFE_ROW_NAME) {
        g_lifeTyped = g_lifeNew.name.str();
        g_lifeTyping = g_textMode = true;
        // This empties the queue of typed characters, so keys pressed before the typing began do
        // not end up in the name.
        while (GetCharPressed() != 0) {
        }
    } else if (chosen == LIFE_ROW_CLUB) {
        chooseClub();
    } else if (chosen == LIFE_ROW_CANCEL) {
        leave();
    }
}

void lifeStartCareer(int team) {
    g_lifePick = false;
    if (!g_world.validTeam(team)) return;
    // The club is remembered by its key because cleanSlate resets the world; the index is looked
    // up again afterwards and must not be reused from before.
    const TeamKey club = teamKeys({team}).front();
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    team = findTeam(club);
    if (team < 0) {
        toastFor("Club introuvable");
        return;
    }
    g_career.opts = Career::Opts{};
    const uint8_t opts[8] = {1, 1, 1, 0, 0, 0, 0, 0};
    std::copy(opts, opts + 8, g_career.opts.bytes);
    g_career.newClubCareer(team, LIFE_START_YEAR);
    g_career.manager.managerMode = 0;
    g_career.manager.noSacking = 1;

    const int side = lifeLandingSide(team, g_lifeNew.age);
    // The side's squad has to be filled before the shirt number is searched, since lifeFreeNumber
    // compares against the players present.
    g_world.ensureSquad(side);
    // The status comes from the club's first team, even when the player joins a youth side.
    Player p = lifeRatedPlayer(g_lifeNew, g_world.teams[team].status, g_rng);
    p.nation = (int16_t)g_lifeNat;
    p.id = g_world.nextPlayerId++;
    // The number is checked against the starting side only; lifeCheckPromotion checks it again
    // against the first team.
    p.number = (uint8_t)lifeFreeNumber(side, NUMBER_START[p.pos % 4]);
    g_world.teams[side].squad.push_back(p);
    g_world.teams[team].savedEleven.clear();

    g_career.lifeStart(true, p.id);
    g_careerActive = true;
    g_needAdvance = true;
    const std::string notice =
        side == team ? p.name + " signe dans l'équipe première de " + g_world.teams[team].name + " !"
                     : p.name + " commence avec " + lifeSideInSentence(side, team) +
                           " : il faudra gagner sa place en équipe première.";
    g_hubNotice = notice;
    g_career.season.news.push_back(notice);
    ++g_lvlStampCounter;
    openHub();
    // Saving comes last, so that the save holds the player, his started life and the news item.
    autosave();
}

void lifeCheckPromotion() {
    if (!g_career.life.asPlayer) return;
    int side = -1;
    Player* found = g_career.lifePlayer(&side);
    const int club = g_career.userTeam;
    // Only a side directly under the user's club qualifies. A player already in the first team, or
    // in a side of another club, is left where he is.
    if (!found || !g_world.validTeam(side) || !g_world.validTeam(club) || side == club ||
        g_world.teams[side].parent != club)
        return;
    std::vector<int> ratings;
    for (const Player& q : g_world.teams[club].squad) ratings.push_back(q.overall());
    std::sort(ratings.begin(), ratings.end(), std::greater<int>());
    // Index 12 of the descending list is the 13th best rating. With 12 players or fewer the
    // threshold is 0, so he goes up at once.
    const int threshold = ratings.size() > 12 ? ratings[12] : 0;
    // Either condition is enough to go up: against a threshold of 60, a player rated 58 waits at
    // 20 and is promoted at 21.
    if (found->overall() < threshold && found->age < 21) return;

    std::vector<Player>& from = g_world.teams[side].squad;
    const auto it = std::find_if(from.begin(), from.end(), [&](const Player& q) { return q.id == found->id; });
    // The copy must be made before the erase, which invalidates the iterator and shifts the
    // players behind it. From here on only the copy is used.
    Player p = *it;
    from.erase(it);
    const Team& first = g_world.teams[club];
    // He keeps his number if nobody in the first team wears it. A 0 or a worn number is replaced
    // by the next free one upwards, while 99, the value for no free number, is kept as it is.
    if (p.number != 99 && (p.number == 0 || numberTaken(first, p.number))) p.number = (uint8_t)lifeFreeNumber(club, p.number);
    g_world.teams[club].squad.push_back(p);
    g_career.season.news.push_back(p.name + " est appelé(e) en équipe première !");
    toastFor("Promotion en équipe première !");
}
