// The media invitation's tables, its preparation and its answers' effects
// (see media_invite.h); the screen is media_screen.cpp.
#include "app/media/media_invite.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/career_screens/hub_checks.h"
#include "app/media/media.h"
#include "app/media/press.h"
#include "app/media/tv_people.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_params.h"
#include "career/career.h"
#include "competition/competition.h"
#include "platform/raylib/raylib.h"
#include "world/text.h"
#include "world/world.h"

// Runs an invitation from its opening to its fee. openMediaInvite picks the kind, the show and
// three questions and clears the progress; mediaApply applies one answer to the question at
// g_mediaStep; mediaClose pays, adds the news line and returns to the hub. They share the g_media
// globals, so an invitation must be opened before the other two are called. In this table each
// answer's triple is president, supporters, dressing room. Entries 8, 9 and 10 are chosen by
// number in the code below, so the order must not change.
const MediaQuestion MEDIA_Q[NUM_MEDIA_QUESTIONS] = {
    {"Quel bilan tirez-vous du début de saison de %s ?",
     {"Il y a du bon, mais tout reste à faire.", "Je suis fier de mes joueurs, on est dans les clous.",
      "On peut viser beaucoup plus haut que prévu."},
     {{1, 0, 1}, {1, 2, 2}, {-1, 3, 2}}},
    {"Les supporters de %s rêvent-ils trop grand ?",
     {"Ils ont le droit de rêver, nous on travaille.", "Leur soutien nous porte, on veut les rendre heureux.",
      "Qu'ils rêvent : on va leur offrir quelque chose cette saison !"},
     {{1, 1, 0}, {0, 3, 1}, {-2, 5, 1}}},
    {"Votre président vous a fixé un objectif. Est-il réaliste ?",
     {"Il est exigeant mais atteignable.", "Oui, et on va l'atteindre.", "On fera même mieux, je le garantis."},
     {{2, 0, 0}, {2, 1, 1}, {-1, 2, 1}}},
    {"Comment gérez-vous un vestiaire avec autant de caractères ?",
     {"Avec du dialogue, chacun a son rôle.", "Le groupe vit bien, c'est notre force.",
      "Celui qui ne joue pas pour l'équipe sortira du groupe."},
     {{1, 0, 2}, {0, 1, 3}, {1, 0, -2}}},
    {"Le mercato approche : allez-vous recruter ?",
     {"Seulement si une vraie opportunité se présente.", "On cherche un ou deux profils précis.",
      "Il me faut des renforts, le président le sait."},
     {{2, 0, 1}, {1, 1, 0}, {-2, 2, -1}}},
    {"Quelle place donnez-vous aux jeunes du centre de formation ?",
     {"Ils doivent mériter leur place comme les autres.", "Ils sont l'avenir du club, je leur fais confiance.",
      "Je lancerai un gamin dès le prochain match."},
     {{1, 0, 0}, {1, 2, 1}, {0, 3, -1}}},
    {"Votre style de jeu est parfois critiqué. Que répondez-vous ?",
     {"Le résultat compte avant tout.", "On progresse, le jeu viendra avec la confiance.",
      "Les critiques, je ne les écoute pas."},
     {{1, -1, 0}, {1, 1, 1}, {-1, 1, 1}}},
    {"Le prochain derby se prépare déjà dans les têtes ?",
     {"Un match après l'autre.", "Évidemment, c'est le match de l'année pour nos supporters.",
      "On va leur faire vivre un enfer chez nous."},
     {{1, 0, 0}, {0, 3, 1}, {-1, 5, 2}}},
    {"Petite question pour finir : votre idole quand vous étiez enfant ?",
     {"Un défenseur, j'ai toujours aimé l'abnégation.", "Un numéro 10, pour le beau jeu.",
      "Moi-même ! (rires sur le plateau)"},
     {{0, 1, 0}, {0, 2, 0}, {0, 1, 1}}},
    {"Votre équipe est en difficulté. Votre poste est-il menacé ?",
     {"Je ne pense qu'au travail.", "Le président me fait confiance, on va s'en sortir.",
      "Si on doit juger quelqu'un, c'est les joueurs."},
     {{2, 0, 1}, {1, 1, 1}, {0, -1, -4}}},
    {"Vous êtes en tête : la pression monte. Comment la gérez-vous ?",
     {"On reste humbles, rien n'est fait.", "On savoure, mais on garde les pieds sur terre.",
      "Personne ne nous rattrapera."},
     {{2, 0, 1}, {1, 2, 1}, {-1, 4, 2}}},
};

// The kind, 0 to 3, indexes this table, MEDIA_FEE, SHOW and ITW alike, so a new kind needs a row
// in each.
const char* const KINDN[NUM_MEDIA_KINDS] = {"Émission nationale", "Chaîne de la 2e division",
                                            "Télévision régionale", "Radio locale"};
const int MEDIA_FEE[NUM_MEDIA_KINDS] = {25, 10, 4, 1};

const MediaShow SHOW[NUM_MEDIA_KINDS] = {
    {"Le Grand Débrief", "ANTENNE SPORT"},
    {"Le Club du Lundi", "FOOT 2 TV"},
    {"Stade Région", "GRADINS TV RÉGION"},
    {"Allô Foot", "RADIO STADE FM"},
};
// This table serves when the sum of invitation, year and club in openMediaInvite is even, SHOW
// when it is odd.
const MediaShow ITW[NUM_MEDIA_KINDS] = {
    {"L'Entretien du dimanche", "CANAL TRIBUNE"},
    {"Face au coach", "FOOT 2 TV"},
    {"Le Mag des clubs", "TÉLÉ PAYS"},
    {"La Voix du Club", "RADIO PAYS 98.4"},
};

const char* const MEDIA_TONE[3] = {"Prudent", "Confiant", "Audacieux"};

int g_mediaKind = 0;
std::string g_mediaShow, g_mediaChannel;
int g_mediaHost = 0;
// Indexes into MEDIA_Q, one for each step of the interview.
int g_mediaQ[3] = {0, 1, 8};
int g_mediaStep = 0;
int g_mediaA = -1;
int g_mediaHi = -1;
float g_mediaT = 0;
// Running sums of the answers' effects, in the order president, supporters, dressing room.
int g_mediaTot[3] = {0, 0, 0};
std::string g_mediaEffect;

namespace {

std::string signedOrZero(int v) { return v > 0 ? fmt("+%d", v) : fmt("%d", v); }

}  // namespace

// Gives the 1-based row of the user's team in the first table of its league, or -1 when there is
// no league, stage or matching row. `count` stays 0 unless the team is found.
int mediaRank(int* count) {
    if (count) *count = 0;
    const int league = userLeague();
    if (league < 0) return -1;
    const Competition& comp = g_career.season.competitions[league];
    if (comp.stages.empty()) return -1;
    const std::vector<Standing> table = comp.table(0, 0);
    for (int row = 0; row < (int)table.size(); ++row)
        if (table[row].team == g_career.userTeam) {
            if (count) *count = (int)table.size();
            return row + 1;
        }
    return -1;
}

// Tiers 2 and 3 share kind 2, and 4 and beyond give kind 3. A tier of -1, passed when the user has
// no club, falls in with the top tier as kind 0.
int mediaKindOfTier(int tier) {
    if (tier <= 0) return 0;
    if (tier == 1) return 1;
    if (tier <= 3) return 2;
    return 3;
}

// The same arguments always give the same three questions, as the seed comes from them alone. With
// `first` 0 and a shuffled list starting 0, 5, 3, 2, the result is 0, 5, then 3 or the closing
// question 8.
void mediaQuestions(int club, int year, int invitation, int first, int out[3]) {
    uint32_t s = ((uint32_t)club + (uint32_t)year * 7919u + (uint32_t)invitation * 131u) * 0x9E3779B1u;
    int list[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // A Fisher-Yates shuffle: each pass swaps place i with one from 0 to i. The draw uses the high
    // half of s because the low bits of such a generator repeat after short cycles.
    for (int i = 7; i >= 1; --i) {
        s = s * 1103515245u + 12345u;
        const uint32_t v = s >> 16;
        std::swap(list[i], list[v % (uint32_t)(i + 1)]);
    }
    out[0] = first;
    // The second question comes from places 0 and 1 and the third from 2 and 3, each pair having a
    // spare in case `first` turns up, so the questions never repeat among themselves.
    out[1] = list[0] != first ? list[0] : list[1];
    if ((s >> 8) % 3 == 0)
        out[2] = 8;
    else
        out[2] = list[2] != first ? list[2] : list[3];
}

void openMediaInvite() {
    Career& career = g_career;
    // The count goes up before it is used, so it gives each invitation of a season a different
    // number for the seed and the parity below.
    const int invitation = ++career.monthly.mediaCount;
    const int club = career.userTeam;
    g_mediaKind = mediaKindOfTier(club >= 0 ? career.tierOfTeam(club) : -1);
    g_mediaKind = paramInt(P_MEDIA_KIND, g_mediaKind);
    // With the same club and year, successive invitations alternate between the two tables:
    // invitation 3, year 2025 and club 10 add up to 2038, which is even and gives ITW.
    const int p = (int)(((uint32_t)invitation + (uint32_t)career.year + (uint32_t)club) % 2u);
    const MediaShow& show = p == 0 ? ITW[g_mediaKind] : SHOW[g_mediaKind];
    g_mediaShow = show.show;
    g_mediaChannel = show.channel;
    // GetRandomValue includes both bounds, hence the -1. Unlike the questions, the host is not
    // tied to the seed.
    g_mediaHost = GetRandomValue(0, NUM_TV_HOSTS - 1);
    int count = 0;
    const int rank = mediaRank(&count);
    // In a table of 20, rank 1 opens with question 10 and ranks 18 to 20 with question 9. Other
    // ranks, and a missing one (-1), open with question 0.
    const int first = rank == 1 ? 10 : rank > 0 && rank >= count - 2 ? 9 : 0;
    mediaQuestions(club, career.year, invitation, first, g_mediaQ);
    g_mediaQ[0] = paramInt(P_MEDIA_Q, g_mediaQ[0]);
    g_mediaStep = 0;
    g_mediaA = -1;
    g_mediaHi = -1;
    g_mediaT = 0;
    g_mediaEffect.clear();
    std::fill(std::begin(g_mediaTot), std::end(g_mediaTot), 0);
    g_screen = SCR_MEDIA;
}

// It does not advance g_mediaStep, so a second call on the same step would apply an answer's
// effects again.
void mediaApply(int a) {
    a = std::clamp(a, 0, 2);
    const int q = g_mediaQ[std::clamp(g_mediaStep, 0, 2)];
    const int* e = MEDIA_Q[std::clamp(q, 0, NUM_MEDIA_QUESTIONS - 1)].effects[a];
    const int president = e[0], supporters = e[1], room = e[2];
    // The totals add up the table's values, not the change actually made: confidence going from 99
    // to 100 on a +2 still counts as 2.
    for (int i = 0; i < 3; ++i) g_mediaTot[i] += e[i];
    Career& career = g_career;
    const int club = career.userTeam;
    if (g_world.validTeam(club))
        for (Player& p : g_world.teams[club].squad) p.morale = (uint8_t)std::clamp(p.morale + room, 10, 100);
    int32_t& confidence = career.manager.presidentConfidence;
    confidence = std::clamp(confidence + president, 0, 100);
    const bool withSupporters = career.supportersEnabled();
    // A zero effect skips the profile altogether, leaving even its clamping undone.
    if (supporters != 0 && withSupporters && g_world.validTeam(club)) {
        int32_t& mood = career.supportersProfile(club).satisfaction;
        mood = std::clamp(mood + supporters, 0, 100);
    }
    g_mediaEffect = "Président " + signedOrZero(president) + "   ";
    if (withSupporters) g_mediaEffect += "Supporters " + signedOrZero(supporters) + "   ";
    g_mediaEffect += "Vestiaire " + signedOrZero(room);
}

// Each call pays the fee and adds a news line, so it must run once per invitation.
void mediaClose() {
    Career& career = g_career;
    career.manager.cash += MEDIA_FEE[std::clamp(g_mediaKind, 0, NUM_MEDIA_KINDS - 1)];
    const std::string club = g_world.validTeam(career.userTeam) ? g_world.teams[career.userTeam].name : std::string();
    career.season.news.push_back(fmt("Médias : l'entraîneur de %s invité de « %s » (%s).", club.c_str(),
                                     g_mediaShow.c_str(), g_mediaChannel.c_str()));
    openHub();
}
