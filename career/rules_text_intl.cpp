// Rules page bodies of the continental and international competitions: the
// club world cup, the European club cups in their 2003-04 and league-phase
// formats, the super cups, the nations leagues, the U19 continental cup, the
// qualifiers of the international tournaments, group-and-knock-out
// tournaments and plain knock-out competitions.
#include <iterator>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/rules_text.h"
#include "competition/competition.h"
#include "world/text.h"

namespace {

// Appends French rules prose for one competition to the caller's string, which is neither cleared
// nor checked. continentalBody is the entry point: it picks a body from the competition's kind and
// format, and that body writes headings and bullets in page order through the shared builders, so
// the order of calls is the order of the text. Tie-breaks and away goals follow the competition's
// own fields, while group sizes, pots and places are largely fixed wording that has to be edited
// by hand when a format changes. The career is read only for qualifiers and tournaments, and no
// state is kept between calls.
constexpr int KIND_UEFA_SUPER_CUP = 7;   // the super cup that goes to extra time
// Serves twice: continentalBody sends kinds from here upwards to the qualifiers' body unless an
// earlier test took them, and qualificationLines subtracts it to index its table. Changing it
// shifts both.
constexpr int KIND_FIRST_QUALIFIER = 101;
constexpr int OLYMPIC_TOURNAMENT = 7;    // Career::intlType

using rules::bullet;
using rules::heading;

// Group tie-breaks come from the competition; the rest is fixed text whose figures have to agree
// with each other. 8 groups of 4 make the 32 clubs, and two from each group give the 16 of the
// 8es.
void clubWorldCupBody(const Competition& comp, std::string& text) {
    heading(text, "Format");
    bullet(text, "32 clubs, tous les quatre ans, en juin et juillet, dans le pays organisateur.");
    bullet(text, "8 groupes de 4 (victoire 3 points, nul 1) : les deux premiers en 8es de finale.");
    bullet(text, "Élimination directe en matchs secs (8es, quarts, demies, finale), pas de match pour la 3e place.");
    heading(text, "Départage en groupe");
    // tbLines writes bullets without a heading of its own, so the heading has to come just before
    // it, here and in the other bodies.
    tbLines(comp.tieBreak, text);
    heading(text, "Qualification");
    bullet(text, "UEFA : 12 clubs (vainqueurs de la Ligue des champions des quatre dernières saisons, puis classement "
                 "des clubs sur quatre saisons).");
    // With the 12 UEFA clubs of the bullet above, the places add up to the field: 12 + 6 + 4 + 4 +
    // 4 + 1 + 1 = 32. Moving a place between zones means keeping that sum.
    bullet(text, "CONMEBOL 6, AFC 4, CAF 4, CONCACAF 4, OFC 1, pays hôte 1.");
    bullet(text, "Deux clubs au plus par pays, sauf vainqueurs continentaux.");
    // Extra time, then a shoot-out, in every round. The last argument is false because the
    // separate line about the final's extra time only goes with ties that are otherwise settled
    // straight away by a shoot-out.
    rules::drawRule(text, true, false);
}

void championsCup2003Body(const Competition& comp, std::string& text) {
    heading(text, "Format (2003-04)");
    bullet(text, "Trois tours de qualification aller-retour, puis phase de groupes : 8 groupes de 4 (victoire 3 points, "
                 "nul 1).");
    // The same transfer is told from the other side in uefaCup2003Body, where the third-placed
    // clubs join at the 16es, so the two texts have to change together. With 8 groups, 8 clubs
    // move across.
    bullet(text, "Les deux premiers en 8es de finale ; le 3e est reversé au 3e tour de la Coupe UEFA.");
    bullet(text, "8es, quarts et demi-finales aller-retour, finale sur terrain neutre.");
    heading(text, "Tirage au sort");
    bullet(text, "Chapeaux selon le coefficient des clubs, tenant du titre tête de série.");
    bullet(text, "Pas deux clubs d'un même pays dans un groupe ; deux clubs d'un même pays sont répartis entre les "
                 "groupes A-D et E-H.");
    bullet(text, "8es : un premier contre un deuxième d'un autre groupe et d'un autre pays ; le premier reçoit au "
                 "retour.");
    heading(text, "Départage en groupe");
    tbLines(comp.tieBreak, text);
    // The flag comes from the competition, so the same body serves a cup with or without away
    // goals.
    rules::twoLegsRule(text, comp.awayGoalsRule);
}

// No tie-break section here, since this cup has no group phase: after the rounds, only the two-leg
// rule is needed.
void uefaCup2003Body(const Competition& comp, std::string& text) {
    heading(text, "Format (2003-04)");
    bullet(text, "Tour de qualification, 1er et 2e tours aller-retour, puis 16es (avec les 3es de la Ligue des "
                 "champions), 8es, quarts, demies ; finale sur un match.");
    bullet(text, "Les éliminés du 3e tour de qualification de la Ligue des champions entrent au 1er tour.");
    heading(text, "Places");
    bullet(text, "Vainqueurs des coupes nationales, clubs classés selon le coefficient du pays ; en France, le "
                 "vainqueur de la Coupe de la Ligue aussi.");
    bullet(text, "Trois vainqueurs de la Coupe Intertoto entrent au 1er tour.");
    rules::twoLegsRule(text, comp.awayGoalsRule);
}

void superCupBody(const Competition& comp, std::string& text) {
    heading(text, "Format");
    bullet(text, "Match unique sur terrain neutre entre le champion et le vainqueur de la coupe (ou le 2e du "
                 "championnat).");
    // Only kind 7 gets extra time before the shoot-out. Any other super cup passes false and is
    // described as going straight to penalties.
    rules::drawRule(text, comp.kind == KIND_UEFA_SUPER_CUP, false);
}

// Each branch tells the same transfers between the three cups from its own side: clubs leaving the
// champions' cup reappear as entrants in the second or third cup's text, and those leaving the
// second cup in the third's. A change to one branch usually needs its counterpart changed too. Any
// kind other than the two named gets the second cup's text.
void leaguePhaseAccess(int K, std::string& text) {
    heading(text, "Accès");
    if (K == KIND_UCL) {
        // The direct places listed come to 2 + 10 + 6 + 5 + 4 + 2 = 29, which leaves 7 of the 36
        // for the two qualifying paths.
        bullet(text, "Phase de ligue directe : tenants de la C1 et de la Ligue Europa, champions des associations 1 à "
                     "10, 2es des 1 à 6, 3es des 1 à 5, 4es des 1 à 4, et deux places « performance européenne ».");
        bullet(text, "Voie des champions : champions des associations 11 et suivantes (barrage, 3e, 2e ou 1er tour "
                     "selon le rang).");
        bullet(text, "Voie de la ligue : 2es des associations 7 à 15, 3e de la 6e, 4e de la 5e.");
        bullet(text, "Les éliminés sont reversés en Ligue Europa (ou en Ligue Conférence après le 1er tour).");
    } else if (K == KIND_UECL) {
        bullet(text, "Phase de ligue directe : 6es des associations 1 à 5, 4e de la 6e, et les éliminés des barrages "
                     "de la Ligue Europa.");
        bullet(text, "Qualifications : vainqueurs de coupe et clubs classés des autres associations, éliminés du 1er "
                     "tour de la C1 et du 3e tour de la Ligue Europa.");
    } else {
        bullet(text, "Phase de ligue directe : tenant de la Ligue Conférence, vainqueurs de coupe des associations 1 à "
                     "12, 5es des associations 1 à 5.");
        bullet(text, "Qualifications : vainqueurs de coupe des associations 13 à 16 et éliminés des 2e et 3e tours de "
                     "la Ligue des champions ; les éliminés des barrages de la C1 entrent en phase de ligue.");
        bullet(text, "Les éliminés sont reversés en Ligue Conférence.");
    }
}

// The three league-phase cups: kind 3 the champions' cup, kind 9 the third
// cup, any other kind the second cup.
void leaguePhaseBody(const Competition& comp, std::string& text) {
    const int K = comp.kind;
    heading(text, "Format (depuis 2024-25)");
    if (K == KIND_UCL)
        bullet(text, "Tours de qualification (voie des champions et voie de la ligue), puis phase de ligue à 36 clubs.");
    else if (K == KIND_UECL)
        bullet(text, "Quatre tours de qualification, puis phase de ligue à 36 clubs.");
    else
        bullet(text, "3e tour de qualification et tour de barrage, puis phase de ligue à 36 clubs.");
    // Both layouts fill the same 36 places: 6 pots of 6 with one opponent from each give 6
    // matches, and 4 pots of 9 with two from each give 8.
    if (K == KIND_UECL)
        bullet(text, "Phase de ligue : 6 chapeaux de 6, chaque club joue 6 matchs (un adversaire par chapeau, 3 à "
                     "domicile et 3 à l'extérieur).");
    else
        bullet(text, "Phase de ligue : 4 chapeaux de 9, chaque club joue 8 matchs contre 8 adversaires différents (2 "
                     "par chapeau, un à domicile et un à l'extérieur).");
    bullet(text, "Pas d'adversaire du même pays, au plus deux adversaires d'un même pays.");
    // The play-offs take the 16 clubs ranked 9 to 24 and produce 8 winners, who join the top 8 to
    // make the 16 of the next round.
    bullet(text, "Classement unique : les 8 premiers sont qualifiés pour les 8es de finale, du 9e au 24e : barrages "
                 "aller-retour, du 25e au 36e : éliminés.");
    bullet(text, "Barrages : 9e/10e contre 23e/24e, ..., 15e/16e contre 17e/18e (le mieux classé reçoit au retour).");
    // The bracket mirrors the play-off pairs of the bullet above: the winners of 15/16 against
    // 17/18 meet the 1st and 2nd, and those of 9/10 against 23/24 meet the 7th and 8th. Both
    // bullets have to keep the same pairing.
    bullet(text, "8es : tableau fixé par le classement (1er et 2e contre les qualifiés des barrages 15e à 18e, ..., 7e "
                 "et 8e contre ceux des barrages 9e/10e-23e/24e).");
    bullet(text, "Quarts et demi-finales aller-retour, finale sur terrain neutre.");
    heading(text, "Points et départage de la phase de ligue");
    bullet(text, "Victoire 3 points, nul 1.");
    tbLines(comp.tieBreak, text);
    leaguePhaseAccess(K, text);
    heading(text, "Coefficient UEFA");
    bullet(text, "Victoire 2 points, nul 1 (tours de qualification : moitié, pour le pays uniquement).");
    // Kept as text rather than numbers because the third cup's bonus is written with a French
    // decimal comma, "2,5". Kind 3 gives 6 here and 4 for the top eight, kind 9 gives 2,5 and 1,
    // and any other kind 4 and 2. The tests have to stay in step with those of leaguePhaseAccess.
    const char* participation = K == KIND_UCL ? "6" : K == KIND_UECL ? "2,5" : "4";
    const char* topEight = K == KIND_UCL ? "4" : K == KIND_UECL ? "1" : "2";
    // These values only describe the coefficient to the reader; nothing is computed from them
    // here.
    bullet(text, fmt("Bonus : participation à la phase de ligue (%s), 8 premiers (%s), puis +1 par tour atteint à "
                     "partir des 8es.", participation, topEight));
    rules::twoLegsRule(text, comp.awayGoalsRule);
}

// Shared by the league, its finals and its play-offs, so each of their pages shows the whole
// system; only the closing draw rule depends on the kind.
void nationsLeagueBody(const Competition& comp, std::string& text) {
    heading(text, "Ligue des nations");
    if (isUefaNationsLeague(comp)) {
        // Both editions hold the same number of teams: 3 x 16 + 6 = 54, then 3 x 18 = 54.
        bullet(text, "Édition 2026-27 : ligues A, B et C de 16 sélections (4 groupes de 4), ligue D de 6 (2 groupes de "
                     "3). À partir de 2028-29 : trois ligues de 18.");
        bullet(text, "Phase de ligue en matchs aller-retour de septembre à novembre (victoire 3 points, nul 1).");
        bullet(text, "Ligue A : quarts de finale aller-retour en mars (premiers contre deuxièmes d'un autre groupe, "
                     "retour chez le premier), puis Final Four en juin chez l'un des qualifiés (demies et finale en "
                     "matchs secs).");
        heading(text, "Promotions et relégations");
        // The play-off sides balance: two last-placed and two third-placed teams of league A make
        // 4, facing the 4 runners-up that league B's four groups give.
        bullet(text, "Ligue A : les deux plus mauvais derniers descendent ; les deux meilleurs derniers et les deux plus "
                     "mauvais troisièmes affrontent les deuxièmes de la ligue B (barrages aller-retour en mars).");
        bullet(text, "Ligue B : les premiers montent ; les derniers affrontent les deuxièmes de la ligue C en barrages.");
        bullet(text, "Ligue C : les premiers montent ; ligue D : les premiers montent (la ligue D disparaît en "
                     "2028-29).");
        heading(text, "Lien avec l'Euro et la Coupe du monde");
        bullet(text, "Euro 2028 : les meilleurs vainqueurs de groupe de la Ligue des nations non qualifiés disputent les "
                     "barrages de mars 2028 avec les deuxièmes de groupe.");
        // These 4 teams and the 12 runners-up make the 16; qualificationLines gives the same split
        // for kind 101 in the enlarged format, so both texts have to agree.
        bullet(text, "Coupe du monde : les 4 meilleurs vainqueurs de groupe de la Ligue des nations non classés dans les "
                     "deux premiers de leur groupe de qualification complètent les 16 barragistes.");
    } else {
        bullet(text, "Ligues A et B, groupes aller-retour ; Final Four des meilleurs de la ligue A (demies et finale en "
                     "matchs secs).");
    }
    heading(text, "Départage en groupe");
    tbLines(comp.tieBreak, text);
    // League matches can end level and earn a point each, so the league kind gets no draw rule;
    // the other nations league kinds do.
    if (comp.kind != KIND_NL_LEAGUE) rules::drawRule(text, true, false);
}

void youthContinentalBody(const Competition& comp, std::string& text) {
    heading(text, "Format");
    bullet(text, "Réservée aux champions nationaux U19. Les pays les mieux classés au coefficient UEFA entrent en phase "
                 "de groupes, les autres jouent un tour préliminaire (match sec).");
    bullet(text, "Phase de groupes : 8 groupes de 4, aller-retour (victoire 3 points, nul 1), les deux premiers "
                 "qualifiés.");
    bullet(text, "Phase finale en matchs secs, finale sur terrain neutre.");
    heading(text, "Départage en groupe");
    tbLines(comp.tieBreak, text);
    // Covers the single matches of the preliminary round and the final phase; the home-and-away
    // group matches may end in a draw.
    rules::drawRule(text, true, false);
    heading(text, "Coefficient");
    bullet(text, "Les matchs des jeunes ne rapportent aucun point au coefficient UEFA.");
}

// What the qualifiers of kinds 101 to 129 lead to; empty rows have no line.
const char* const QUALIFICATION_LINES[] = {
    "",   // 101: by the tournament format
    "Barrages UEFA : élimination directe pour les dernières places européennes.",
    "Amérique du Sud : poule unique de toutes les sélections en aller-retour ; les premiers sont qualifiés, le suivant "
    "dispute le barrage intercontinental.",
    "CONCACAF, 1er tour : les premiers de groupe accèdent au tour final.",
    "CONCACAF, tour final : les premiers sont qualifiés, le suivant dispute le barrage intercontinental.",
    "Afrique, 1er tour : les deux premiers de chaque groupe accèdent au tour final.",
    "Afrique, tour final : les premiers de groupe sont qualifiés.",
    "Asie, 2e tour : les premiers et les meilleurs deuxièmes accèdent au 3e tour.",
    "Asie, 3e tour : les meilleurs sont qualifiés ; les troisièmes disputent un barrage.",
    "Barrage Asie entre les troisièmes : le vainqueur dispute le barrage intercontinental.",
    "Océanie : groupes puis phase finale ; le vainqueur est qualifié (ou barragiste).",
    "Océanie, phase finale : demi-finales et finale.",
    "Barrages intercontinentaux : matchs aller-retour entre zones.",
    "",   // 114: by the tournament format
    "Barrages de l'Euro : demi-finales et finales en matchs secs, un qualifié par voie.",
    "Coupe d'Afrique : les meilleurs de chaque groupe rejoignent l'organisateur.",
    "Coupe d'Asie : les meilleurs de chaque groupe rejoignent l'organisateur.",
    "Gold Cup : les meilleurs de chaque groupe rejoignent l'organisateur.",
    "Océanie : les meilleurs rejoignent la phase finale.",
    "Euro Espoirs : 9 groupes ; les premiers et le meilleur deuxième sont qualifiés, les 8 autres deuxièmes jouent des "
    "barrages aller-retour ; les organisateurs sont qualifiés d'office.",
    "Barrages de l'Euro Espoirs : matchs aller-retour.",
    "Tour de qualification : mini-tournois de 4 en match unique ; les deux premiers et le meilleur troisième accèdent "
    "au tour Élite (les meilleures nations en sont exemptées).",
    "Tour Élite : mini-tournois de 4 ; les premiers rejoignent l'organisateur en phase finale (8 équipes).",
    "",   // 124
    "",   // 125
    "",   // 126
    "Tournoi préolympique sud-américain : les deux premiers sont qualifiés pour les Jeux.",
    "",   // 128
    "Océanie : le premier est qualifié pour les Jeux.",
};
// One row for each kind from 101 to 129, so 29 rows. A dropped comma would join two neighbouring
// strings into one row and shift all later kinds, and the count catches that. It can't catch two
// rows swapped, so the order has to be kept by hand.
static_assert(std::size(QUALIFICATION_LINES) == 129 - KIND_FIRST_QUALIFIER + 1);

// Kinds 101 and 114 depend on the career's tournament format and are written out first; the others
// take at most one bullet from the table.
void qualificationLines(const Career& career, int K, std::string& text) {
    // Any value other than 1 selects the older wording, and only kinds 101 and 114 look at it.
    const bool enlarged = career.intlFormat == 1;
    if (K == 101) {
        if (enlarged) {
            bullet(text, "Coupe du monde, zone Europe : 12 groupes ; les premiers sont qualifiés.");
            // 12 runners-up and 4 nations league group winners make 16 teams, which is 4 paths of
            // 4, so one winner from each path.
            bullet(text, "Barrages (mars) : les 12 deuxièmes et les 4 meilleurs vainqueurs de groupe de la Ligue des "
                         "nations non qualifiés ; 4 voies de 4 (demi-finale et finale en matchs secs).");
        } else {
            bullet(text, "Coupe du monde, zone Europe : les premiers de groupe sont qualifiés ; les meilleurs deuxièmes "
                         "disputent des barrages aller-retour.");
        }
        // The table row for this kind is empty and only holds its position, which keeps the index
        // of the later kinds right.
        return;
    }
    if (K == 114) {
        if (enlarged) {
            // 12 winners and 8 runners-up take 20 of the 24 places, which leaves 4 for the hosts'
            // guarantee and the play-offs.
            bullet(text, "Euro à 24 : 12 groupes ; les 12 premiers et les 8 meilleurs deuxièmes sont qualifiés.");
            bullet(text, "Pays organisateurs : ils disputent les éliminatoires, deux places leur sont garanties.");
            bullet(text, "Barrages en mars : les autres deuxièmes et les vainqueurs de groupe de la Ligue des nations "
                         "non qualifiés (voies de 4, matchs secs).");
        } else {
            bullet(text, "Qualifications de l'Euro : les premiers sont qualifiés, barrages entre les meilleurs "
                         "deuxièmes ; l'organisateur est qualifié d'office.");
        }
        return;
    }
    // Kind 103 gives row 2, the South American group; kind 129 gives row 28, the last.
    const int row = K - KIND_FIRST_QUALIFIER;
    // The bounds come first, so the row is never read outside the table. They are needed because a
    // groups-only competition of any kind reaches this function: a kind below 101 gives a negative
    // row and adds no bullet. An empty row adds none either.
    if (row >= 0 && row < (int)std::size(QUALIFICATION_LINES) && QUALIFICATION_LINES[row][0] != '\0')
        bullet(text, QUALIFICATION_LINES[row]);
}

// The format and tie-break sections are common to all qualifiers; only the last section varies by
// kind, which is why the career is passed down to it.
void qualifiersBody(const Career& career, const Competition& comp, std::string& text) {
    heading(text, "Éliminatoires");
    bullet(text, "Groupes en matchs aller-retour (sauf mini-tournois des jeunes en match unique), victoire 3 points, "
                 "nul 1.");
    heading(text, "Départage en groupe");
    tbLines(comp.tieBreak, text);
    heading(text, "Qualification");
    qualificationLines(career, comp.kind, text);
}

// Olympic qualification through a youth tournament's final places. Every kind
// of 101 or more takes the qualifiers' body first, so these lines only show
// for a tournament the selection hands to the tournament body.
void olympicQualificationLine(int K, std::string& text) {
    if (K == 124)
        bullet(text, "Qualificatif olympique : les trois premiers (finalistes et vainqueur du match pour la 3e place) "
                     "vont aux Jeux.");
    else if (K == 125 || K == 126)
        bullet(text, "Qualificatif olympique : les deux finalistes vont aux Jeux.");
    else if (K == 128)
        bullet(text, "Qualificatif olympique : le vainqueur va aux Jeux.");
}

void tournamentBody(const Career& career, const Competition& comp, std::string& text) {
    heading(text, "Format");
    bullet(text, "Phase de groupes (victoire 3 points, nul 1), puis élimination directe en matchs secs.");
    // The count comes from the competition, so 4 gives "les 4 meilleurs troisièmes". Zero or less
    // falls back to the sentence without third-placed teams.
    if (comp.bestThirds > 0)
        bullet(text, fmt("Les deux premiers de chaque groupe et les %d meilleurs troisièmes sont qualifiés.",
                         comp.bestThirds));
    else
        bullet(text, "Les deux premiers de chaque groupe sont qualifiés.");
    if (comp.thirdPlaceMatch) bullet(text, "Match pour la 3e place.");
    olympicQualificationLine(comp.kind, text);
    // Both tests are needed: the tournament type is only taken into account when the career is in
    // national mode. The Olympic lines therefore depend on the career, not on the competition
    // being displayed.
    if (career.mode == MODE_NATIONAL && career.intlType == OLYMPIC_TOURNAMENT) {
        bullet(text, "Tournoi olympique : sélections de moins de 23 ans, trois joueurs plus âgés autorisés.");
        // The places add up to the 12 teams: 1 + 3 + 2 + 2 + 2 + 1 + 1.
        bullet(text, "12 équipes : pays hôte, 3 européennes, 2 africaines, 2 asiatiques, 2 sud-américaines, 1 CONCACAF, "
                     "1 océanienne.");
    }
    heading(text, "Départage en groupe");
    tbLines(comp.tieBreak, text);
    // Applies to the knock-out rounds; level group matches are covered by the tie-break section
    // above.
    rules::drawRule(text, true, false);
}

// Takes no competition, so it describes both two-leg and single ties and lets the reader pick the
// one that applies. Away goals are not mentioned, whatever the competition's flag says.
void knockoutBody(std::string& text) {
    heading(text, "Format");
    bullet(text, "Matchs à élimination directe.");
    bullet(text, "Aller-retour : l'équipe qui marque le plus sur les deux matchs est qualifiée, sinon prolongation puis "
                 "tirs au but.");
    bullet(text, "Match unique : prolongation puis tirs au but.");
}

}  // namespace

namespace rules {

// The first matching test wins, so the order matters. Most format tests come before the kind
// ranges, and the youth kinds 20 and 21 come before the groups-only test, which would otherwise
// give them the qualifiers' text. Likewise a kind of 101 or more in tournament format gets the
// qualifiers' body, not the tournament's. When no test matches, the text is left as it was.
void continentalBody(const Career& career, const Competition& comp, std::string& text) {
    const int K = comp.kind;
    const int F = comp.format;
    // A club world cup in plain league format is not taken here, since the text describes groups
    // and knock-out rounds; it goes on through the remaining tests.
    if (K == KIND_CLUB_WORLD_CUP && F != FMT_LEAGUE) clubWorldCupBody(comp, text);
    else if (F == FMT_CHAMPIONS_2003) championsCup2003Body(comp, text);
    else if (F == FMT_CUP_2003) uefaCup2003Body(comp, text);
    else if (F == FMT_SUPER_CUP) superCupBody(comp, text);
    else if (F == FMT_LEAGUE_PHASE) leaguePhaseBody(comp, text);
    else if (K >= KIND_NL_LEAGUE && K <= KIND_NL_PLAYOFF) nationsLeagueBody(comp, text);
    else if (K == 20 || K == 21) youthContinentalBody(comp, text);
    else if (F == FMT_GROUPS_ONLY || K >= KIND_FIRST_QUALIFIER) qualifiersBody(career, comp, text);
    else if (F == FMT_TOURNAMENT) tournamentBody(career, comp, text);
    else if (F == FMT_LADDER) knockoutBody(text);
}

}  // namespace rules
