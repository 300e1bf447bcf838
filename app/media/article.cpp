// The newspaper report of a finished match: masthead, headline, paragraphs and
// the cup news that takes over the page when the match decided a tie of one of
// the user's teams; and the jingle that follows a win. Draws nothing.
#include "app/media/article.h"

#include <algorithm>
#include <cmath>

#include "app/career_screens/career_labels.h"
#include "app/french_names.h"
#include "app/text_utils.h"
#include "app/matchday/fixture_venue.h"
#include "app/matchday/launch.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "audio/audio.h"
#include "career/career.h"
#include "competition/competition.h"
#include "platform/localization.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

// Builds the report of a finished match into three shared results: the masthead g_paper, the
// headline g_articleTitle and the paragraphs g_article. makeArticle picks the masthead and
// headline from the teams and score, has writeReport append the paragraphs, and lastly lets
// writeCupNews replace the masthead and headline and put its own paragraphs in front. postJingle
// reads the finished headline to recognise a cup win, so makeArticle has to run before it.
std::string g_paper;
std::string g_articleTitle;
std::vector<std::string> g_article;

// Capitals are made byte by byte in UTF-8: plain letters directly, and two-byte letters by
// changing their second byte. The length stays the same, and letters outside the handled groups
// are copied as they are.
std::string upperMasthead(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = (unsigned char)out[i];
        if (c >= 'a' && c <= 'z') {
            out[i] = (char)(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // à..þ except ÷ sit 0x20 above their capitals; ÿ has its own
            unsigned char d = (unsigned char)out[i + 1];
            // For example é is C3 A9, and 0xA9 - 0x20 = 0x89 gives C3 89, which is É. The range
            // stops at 0xBE to leave out ÿ, and 0xB7 is ÷.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = (char)(d - 0x20);
            // Steps over the second byte, which has just been dealt with.
            ++i;
        } else if (c == 0xC5 && i + 1 < out.size()) {
            unsigned char d = (unsigned char)out[i + 1];
            if (d == 0x93) out[i + 1] = (char)0x92;   // œ → Œ
            ++i;
        } else if (c >= 0xC0) {
            // other multi-byte letters are kept; skip their continuation bytes
            while (i + 1 < out.size() && ((unsigned char)out[i + 1] & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

static const Team* teamAt(int t) {
    // Any index outside the world's teams, -1 included, gives null; the helpers below turn that
    // into an empty name or an unknown value.
    return t >= 0 && t < (int)g_world.teams.size() ? &g_world.teams[t] : nullptr;
}
static std::string nameOf(int t) {
    const Team* team = teamAt(t);
    return team ? team->name : std::string();
}
static std::string gazetteOf(int t) {
    const Team* team = teamAt(t);
    // A team without a town lends its own name to the paper.
    std::string town = team ? (team->town.empty() ? team->name : team->town) : std::string();
    return upperMasthead("LA GAZETTE DE " + town);
}

// The side that won the match: 0 home, 1 away, -1 none.
static int winnerSide(const PostInfo& p) {
    // The score decides first and the shoot-out is consulted when it is level: 1-1 with penalties
    // 4-3 gives 0. A negative homePens means there was no shoot-out.
    if (p.homeScore != p.awayScore) return p.homeScore > p.awayScore ? 0 : 1;
    if (p.homePens >= 0) return p.homePens > p.awayPens ? 0 : 1;
    return -1;
}

static bool controlled(int team) {
    const std::vector<int32_t>& mine = g_career.season.controlledTeams;
    // The explicit test keeps a missing team, -1, from ever counting as controlled.
    return team >= 0 && std::find(mine.begin(), mine.end(), team) != mine.end();
}

static std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out;
}

// The report paragraphs after the headline: score line, scorers, cards,
// narrative and crowd.
// The report of the match; `winner` and `loser` are team indices, unused for a draw.
static void writeReport(const PostInfo& p, int win, int winner, int loser) {
    const std::string home = nameOf(p.home), away = nameOf(p.away);
    // A side without a level (a national team) has no brackets.
    auto side = [](const std::string& name, const std::string& level) {
        return level.empty() ? name : name + " (" + level + ")";
    };
    std::string score = side(home, shortLevel(p.home)) + " - " + side(away, shortLevel(p.away)) +
                        fmt(" : %d-%d", p.homeScore, p.awayScore);
    if (p.extraTime) score += " après prolongation";
    if (p.homePens >= 0) score += fmt(" (%d-%d aux tirs au but)", p.homePens, p.awayPens);
    g_article.push_back(score + ". " + p.title + ".");

    std::vector<std::string> goals, cards;
    int reds = 0;
    for (const EvLine& e : p.events) {
        // Own goals stand in the same list as goals, each with its minute.
        if (e.kind == MEvKind::Goal || e.kind == MEvKind::OwnGoal) goals.push_back(e.text + " (" + evLineMinute(e) + ")");
        // Both colours share one list, where a red card is marked in brackets; reds are also
        // counted for the sentence added to the story below.
        if (e.kind == MEvKind::Yellow || e.kind == MEvKind::Red)
            cards.push_back(e.text + (e.kind == MEvKind::Red ? " (rouge)" : ""));
        if (e.kind == MEvKind::Red) ++reds;
    }
    g_article.push_back(goals.empty() ? std::string("Aucun but n'a été marqué dans cette rencontre fermée.")
                                      : "Buts : " + joined(goals) + ".");
    if (!cards.empty()) g_article.push_back("Avertissements et expulsions : " + joined(cards) + ".");

    const int margin = std::abs(p.homeScore - p.awayScore);
    std::string story;
    if (win < 0)
        story = "Les deux équipes se sont rendu coup pour coup sans parvenir à se départager dans le temps réglementaire.";
    else if (margin < 3)
        story = "Dans un match disputé, " + teamInSentence(winner, NameRole::PLAIN) +
                " a su faire la différence au moment opportun, " + teamInSentence(loser, NameRole::PLAIN) +
                " ayant manqué de réalisme.";
    else
        story = teamInSentence(winner, NameRole::PLAIN, true) + " a dominé la rencontre de bout en bout, sans jamais laisser " +
                teamInSentence(loser, NameRole::PLAIN) + " revenir dans le match.";
    if (reds >= 1) story += fmt(" L'expulsion%s a pesé sur la physionomie de la partie.", i18n::plural(reds, "", "s"));
    // A negative possession means it is not known, and the whole sentence about possession and
    // shots is left out.
    if (p.possession >= 0) {
        const Team* h = teamAt(p.home);
        story += fmt(" Possession : %d %% pour %s, %d tir%s contre %d.", (int)std::lround(p.possession),
                     h ? h->shortName.c_str() : "", p.homeShots, i18n::plural(p.homeShots, "", "s"), p.awayShots);
    }
    g_article.push_back(story);

    // The ground the match was played at; at a neutral site the home side's
    // crowd and ground say nothing of it.
    const std::string venue = articleVenue(p);
    const int crowd = p.attendance;
    // The crowd sentence needs both a figure and a ground, and a figure of 0 is still printed.
    // Without them a neutral match gets a sentence about its site, and any other match gets
    // nothing.
    if (crowd >= 0 && !venue.empty())
        g_article.push_back("Spectateurs : " + groupedCount(crowd) + " " + groundInSentence(venue, NameRole::TO) + ".");
    else if (p.neutral)
        g_article.push_back(venue.empty() ? std::string("Rencontre disputée sur terrain neutre.")
                                          : "Rencontre disputée " + groundInSentence(venue, NameRole::TO) + ".");
}

std::string articleVenue(const PostInfo& p) {
    // A ground recorded with the match comes first, except the NEUTRAL_GROUND marker, which gives
    // an empty name. Without a record, the home side's stadium is used unless the site was
    // neutral.
    if (!p.stadium.empty()) return p.stadium == NEUTRAL_GROUND ? std::string() : p.stadium;
    const Team* host = teamAt(p.home);
    return host && !p.neutral ? host->stadium : std::string();
}

// Estimates a team's crowd: its last attendance when there is one, else 70 % of all seats, VIP
// included, so 10,000 places give 7,000. The answer is -1 when the team or its stadium data is
// missing, which writeReport takes as no figure.
int articleCrowd(int team) {
    const Team* t = teamAt(team);
    if (!t || !t->stadiumInfo.initialised) return -1;
    if (t->stadiumInfo.lastAttendance > 0) return t->stadiumInfo.lastAttendance;
    float places = 0;
    for (const StandInfo& s : t->stadiumInfo.stands) places += (float)(s.capacity + s.vipSeats);
    return (int)(0.7f * places);
}

// How French names a round in a sentence: "les" before a plural ("16es de
// finale", "Quarts de finale", "Demi-finales", "Barrages"), "la" before
// "Finale", "le" before the rest ("2e tour", "Tour préliminaire").
enum class RoundArticle { LE, LA, LES };
static RoundArticle roundArticle(const std::string& round) {
    // Only the first word counts: "16es de finale" gives "16es", whose final s leads to LES, while
    // "2e tour" gives "2e" and so LE. A name without a space is taken whole, and an empty one ends
    // as LE.
    const std::string first = round.substr(0, round.find(' '));
    if (first == "Finale") return RoundArticle::LA;
    if (!first.empty() && (first.back() == 's' || first.back() == 'S')) return RoundArticle::LES;
    return RoundArticle::LE;
}

// The cup news of a decided tie of a controlled team; false when the match
// decided none.
static bool writeCupNews(const PostInfo& p) {
    if (!g_careerActive) return false;
    const std::vector<Competition>& comps = g_career.season.competitions;
    // The competition, match, stage and tie numbers are each checked before they index the next
    // table; a failure at any step means no cup news, and the report stands as it is.
    if (p.comp < 0 || p.comp >= (int)comps.size()) return false;
    const Competition& c = comps[p.comp];
    if (c.format == FMT_LEAGUE || c.kind == 10 || c.kind == 12) return false;
    if (p.match < 0 || p.match >= (int)c.matches.size()) return false;
    const int s = c.stageOfMatch(p.match);
    if (s < 0) return false;
    const Stage& stage = c.stages[s];
    const int tieIndex = c.matches[p.match].tie;
    if (tieIndex < 0 || tieIndex >= (int)stage.ties.size()) return false;
    const Tie& tie = stage.ties[tieIndex];
    // While the tie has no winner, for instance after a first leg, there is nothing to announce.
    if (tie.winner < 0) return false;
    int u, o;
    // The story is told from the side of u, the controlled team, with o as its opponent. If both
    // are controlled, teamA's side is taken.
    if (controlled(tie.teamA)) u = tie.teamA, o = tie.teamB;
    else if (controlled(tie.teamB)) u = tie.teamB, o = tie.teamA;
    else return false;
    if (u < 0 || o < 0) return false;

    const std::string& stageName = stage.name;
    const bool final = stageName == "Finale";
    std::string next;
    // The next round is the name that follows this one in the competition's stage names. It stays
    // empty when the current name is not found or is the last, and the texts below then speak of
    // "le tour suivant".
    if (!final) {
        int at = -1;
        for (int i = 0; i < (int)c.stageNames.size(); ++i)
            if (c.stageNames[i] == stageName) at = i;
        if (at >= 0 && at + 1 < (int)c.stageNames.size()) next = c.stageNames[at + 1];
    }
    const int uL = teamLevel(u), oL = teamLevel(o);
    // A larger level number is a lower division, so the feat needs u to be at least two levels
    // below o: level 5 beating level 3 counts, level 4 does not. Levels above 98 are left out.
    const bool giantKilling = uL <= 98 && oL <= 98 && uL - oL >= 2;
    // Replaces the masthead makeArticle took from the home side, because the news belongs to the
    // controlled team even when it played away.
    g_paper = uL <= 2 ? std::string("LE JOURNAL DU FOOT") : gazetteOf(u);
    const std::string& comp = c.name;
    const std::string U = nameOf(u), O = nameOf(o);

    std::vector<std::string> news;
    if (tie.winner == u) {
        if (final) {
            // The competition's article is guessed from how its name begins; a name with none of
            // these three beginnings gets "le".
            const bool feminine = comp.rfind("Coupe", 0) == 0 || comp.rfind("Ligue", 0) == 0 ||
                                  comp.rfind("Supercoupe", 0) == 0;
            // postJingle recognises a trophy by the leading "SACRE", so the two must be changed
            // together.
            g_articleTitle = "SACRE ! " + teamInSentence(u, NameRole::PLAIN, true) + " remporte " +
                             (feminine ? "la " : "le ") + comp + " !";
            news.push_back(U + " soulève le trophée après sa victoire en finale face à " + O +
                           ". Une soirée historique pour le club et ses supporters.");
        } else {
            // The article stands in each sentence's pattern, so that the
            // catalogues translate every form.
            const std::string level = shortLevel(o);
            const RoundArticle article = roundArticle(next);
            // The empty name is tested first, since roundArticle answers LE for it and the last
            // pattern would then print a gap.
            if (next.empty())
                news.push_back(fmt("%s a validé son billet pour le tour suivant en éliminant %s (%s).", U.c_str(),
                                   O.c_str(), level.c_str()));
            else if (article == RoundArticle::LA)
                news.push_back(fmt("%s a validé son billet pour la %s en éliminant %s (%s).", U.c_str(), next.c_str(),
                                   O.c_str(), level.c_str()));
            else if (article == RoundArticle::LES)
                news.push_back(fmt("%s a validé son billet pour les %s en éliminant %s (%s).", U.c_str(), next.c_str(),
                                   O.c_str(), level.c_str()));
            else
                news.push_back(fmt("%s a validé son billet pour le %s en éliminant %s (%s).", U.c_str(), next.c_str(),
                                   O.c_str(), level.c_str()));
            if (giantKilling) {
                g_articleTitle = comp + " : l'exploit de " + U + " qui sort " + O + " !";
                news.push_back("Le petit poucet a fait tomber un club de l'échelon supérieur : la ville entière rêve "
                               "déjà du prochain tirage au sort.");
            } else {
                // "file en 8es de finale", "file en Finale", "file au 2e tour".
                if (next.empty()) g_articleTitle = fmt("%s : %s file au tour suivant !", comp.c_str(), U.c_str());
                else if (roundArticle(next) == RoundArticle::LE)
                    g_articleTitle = fmt("%s : %s file au %s !", comp.c_str(), U.c_str(), next.c_str());
                else g_articleTitle = fmt("%s : %s file en %s !", comp.c_str(), U.c_str(), next.c_str());
                const std::string& manager = g_career.managerName;
                news.push_back("Le vestiaire savoure, mais " + (manager.empty() ? std::string("l'entraîneur") : manager) +
                               " prévient : « Rien n'est fait, il faudra confirmer au prochain tour. »");
            }
        }
    } else {
        const RoundArticle article = roundArticle(stageName);
        const std::string where = final                           ? std::string("en finale")
                                  : article == RoundArticle::LES ? "au stade des " + stageName
                                  : article == RoundArticle::LA  ? "au stade de la " + stageName
                                                                 : "au stade du " + stageName;
        news.push_back(fmt("%s est éliminé %s par %s (%s).", U.c_str(), where.c_str(), O.c_str(),
                           shortLevel(o).c_str()));
        if (final) {
            g_articleTitle = comp + " : " + U + " s'incline en finale";
            news.push_back("Une finale perdue qui laisse des regrets, mais un parcours qui restera dans les mémoires.");
        } else {
            g_articleTitle = comp + " : fin de l'aventure pour " + U;
            news.push_back("Les joueurs devront vite digérer cette déception et se concentrer sur le championnat.");
        }
        // Placed after both cases so that it replaces either headline, a lost final's included,
        // when the opponent stands at least two levels lower, such as level 2 losing to level 5.
        if (oL - uL >= 2) g_articleTitle = comp + " : " + U + " tombe face au petit poucet " + O + " !";
    }
    // The news goes in front of the match report, whose paragraphs keep their order after it.
    g_article.insert(g_article.begin(), news.begin(), news.end());
    return true;
}

// Builds the whole article for p and answers whether cup news was added to it. Earlier contents of
// the three shared results are replaced.
bool makeArticle(const PostInfo& p) {
    const int level = teamLevel(p.home);
    // The general paper covers levels up to 2 and those from 99; the levels between get the home
    // town's gazette.
    g_paper = level >= 99 || level <= 2 ? std::string("LE JOURNAL DU FOOT") : gazetteOf(p.home);

    // The seed depends on the teams and score alone, so the same result gets the same headline
    // whenever the article is rebuilt. Teams 3 and 5 at 2-1 give 93 + 85 + 14 + 1 = 193. The sum
    // is unsigned so that it can wrap.
    const int32_t seed32 = (int32_t)(31u * (uint32_t)p.home + 17u * (uint32_t)p.away + 7u * (uint32_t)p.homeScore +
                                     (uint32_t)p.awayScore);
    Rng rng((uint64_t)(int64_t)seed32);
    const int win = winnerSide(p);
    const int margin = std::abs(p.homeScore - p.awayScore);

    // Each side's name as its place in the headline asks: the subject opening
    // it, a name after "de" or "à" with its article contracted.
    struct Headline {
        const char* format;
        NameRole first, second;
        bool capital;
    };
    // The roles must suit the words around each %s, because teamInSentence supplies any "de" or
    // "à" itself; that is why "Démonstration %s face %s" has no preposition of its own. The
    // capital applies to the first name and is set where that name opens the headline.
    static const Headline DRAW[] = {{"%s et %s se neutralisent", NameRole::PLAIN, NameRole::PLAIN, true},
                                    {"Match nul entre %s et %s", NameRole::PLAIN, NameRole::PLAIN, false},
                                    {"Chacun sa part pour %s et %s", NameRole::PLAIN, NameRole::PLAIN, false}};
    static const Headline ROUT[] = {{"%s écrase %s", NameRole::PLAIN, NameRole::PLAIN, true},
                                    {"Démonstration %s face %s", NameRole::OF, NameRole::TO, false},
                                    {"%s corrige %s", NameRole::PLAIN, NameRole::PLAIN, true}};
    static const Headline CLEAR[] = {{"%s s'impose avec autorité contre %s", NameRole::PLAIN, NameRole::PLAIN, true},
                                     {"Succès net %s devant %s", NameRole::OF, NameRole::PLAIN, false}};
    static const Headline NARROW[] = {{"%s arrache la victoire face %s", NameRole::PLAIN, NameRole::TO, true},
                                      {"%s s'impose de justesse contre %s", NameRole::PLAIN, NameRole::PLAIN, true},
                                      {"Courte victoire %s face %s", NameRole::OF, NameRole::TO, false}};
    // For a draw these two hold the away and home sides without meaning; the draw's headline and
    // story use neither.
    const int winner = win == 0 ? p.home : p.away, loser = win == 0 ? p.away : p.home;
    auto headline = [](const Headline& h, int first, int second) {
        return fmt(h.format, teamInSentence(first, h.first, h.capital).c_str(),
                   teamInSentence(second, h.second).c_str());
    };
    // Draws are dealt with first, so a margin of 0 further down means a win on penalties. Each
    // remainder equals the length of its table, and a headline added to one needs its number
    // raised.
    if (win < 0) g_articleTitle = headline(DRAW[rng.next() % 3], p.home, p.away);
    else if (margin == 0) g_articleTitle = fmt("%s passe aux tirs au but !", teamInSentence(winner, NameRole::PLAIN, true).c_str());
    else if (margin >= 3) g_articleTitle = headline(ROUT[rng.next() % 3], winner, loser);
    else if (margin == 2) g_articleTitle = headline(CLEAR[rng.next() % 2], winner, loser);
    else g_articleTitle = headline(NARROW[rng.next() % 3], winner, loser);

    const Team* h = teamAt(p.home);
    const Team* a = teamAt(p.away);
    // An away win over a side more than 8 points stronger replaces the headline just chosen: 80
    // against 71 qualifies, 80 against 72 does not. A win on penalties has no margin and is left
    // out.
    if (margin > 0 && win == 1 && h && a && h->strength - 8 > a->strength)
        g_articleTitle = fmt("Exploit %s sur la pelouse %s !", teamInSentence(p.away, NameRole::OF).c_str(),
                             teamInSentence(p.home, NameRole::OF).c_str());

    // writeReport appends, so the previous article must be emptied first. writeCupNews comes last
    // because it overrides the headline and inserts at the front.
    g_article.clear();
    writeReport(p, win, winner, loser);
    return writeCupNews(p);
}

// Finds the user's side, checks that it won, and plays one jingle. With a user on both sides the
// home side is the one considered, so an away win is then silent.
void postJingle() {
    const PostInfo& p = g_post;
    int side = -1;
    if (g_careerActive) {
        if (controlled(p.home)) side = 0;
        else if (controlled(p.away)) side = 1;
    } else {
        // Outside a career the six control entries tell the side: 0 stands for home and 1 for
        // away, and other values count for neither. With no entry on either side nothing is
        // played.
        const int* c = g_setup.control;
        if (std::find(c, c + 6, 0) != c + 6) side = 0;
        else if (std::find(c, c + 6, 1) != c + 6) side = 1;
    }
    if (side < 0) return;
    const int mine = side == 0 ? p.homeScore : p.awayScore, theirs = side == 0 ? p.awayScore : p.homeScore;
    const int minePens = side == 0 ? p.homePens : p.awayPens, theirPens = side == 0 ? p.awayPens : p.homePens;
    // A win is a higher score, or a level score with more penalties when there was a shoot-out.
    if (!(mine > theirs || (mine == theirs && p.homePens >= 0 && minePens > theirPens))) return;
    if (g_articleTitle.rfind("SACRE", 0) == 0) {
        // Once g_trophyShown is set the trophy jingle is skipped, and the ordinary one does not
        // take its place.
        if (!g_trophyShown) audioJingle(2);
    } else {
        audioJingle(0);
    }
}
