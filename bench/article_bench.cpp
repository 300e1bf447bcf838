// The newspaper on the real world in the middle of a French club career:
// the report of a decided cup tie written from its post-match record, the
// season preview composed from the career, and the front page of that report
// laid out (the page's own work each frame) and drawn whole.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/matchday/match_sheet.h"
#include "app/matchday/post_record.h"
#include "app/media/article.h"
#include "app/media/article_page.h"
#include "app/screens.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "competition/competition.h"
#include "world/world.h"

namespace {

// The post-match record of the last decided knock-out tie of the season so
// far; comp stays -1 when none was played.
PostInfo decidedCupTie() {
    PostInfo post;
    const std::vector<Competition>& comps = g_career.season.competitions;
    for (int c = 0; c < (int)comps.size(); ++c)
        for (int m = 0; m < (int)comps[c].matches.size(); ++m) {
            const MatchRes& r = comps[c].matches[m];
            if (!r.played || !r.decisive || r.tie < 0) continue;
            post.comp = c;
            post.match = m;
            post.home = r.home;
            post.away = r.away;
            post.homeScore = r.homeGoals;
            post.awayScore = r.awayGoals;
            post.homePens = r.homePens;
            post.awayPens = r.awayPens;
            post.extraTime = r.extraTime != 0;
            post.title = comps[c].name;
            post.possession = 54.5f;
            post.homeShots = 11;
            post.awayShots = 7;
        }
    if (post.comp >= 0) post.events = eventsFromComp(comps[post.comp], post.match);
    return post;
}

}  // namespace

static void BM_MakeArticleCupTie(benchmark::State& state) {
    MidSeason mid;
    const PostInfo post = decidedCupTie();
    if (post.comp < 0) {
        state.SkipWithError("no decided cup tie by December");
        return;
    }
    const std::vector<std::string> news = g_career.season.news;
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeArticle(post));
        state.PauseTiming();
        g_career.season.news = news;
        state.ResumeTiming();
    }
    state.counters["paragraphs"] = (double)g_article.size();
}
BENCHMARK(BM_MakeArticleCupTie)->Unit(benchmark::kMicrosecond);

static void BM_SeasonPreview(benchmark::State& state) {
    MidSeason mid;
    for (auto _ : state) {
        showSeasonArticle();
        benchmark::DoNotOptimize(g_article.data());
    }
    state.counters["paragraphs"] = (double)g_article.size();
}
BENCHMARK(BM_SeasonPreview)->Unit(benchmark::kMicrosecond);

// The report of the last decided cup tie on the page: g_post, the article
// and the flags as the result path leaves them.
static bool openCupReport(benchmark::State& state) {
    const PostInfo post = decidedCupTie();
    if (post.comp < 0) {
        state.SkipWithError("no decided cup tie by December");
        return false;
    }
    g_post = post;
    makeArticle(post);
    g_articleNoMatch = g_articleBack = false;
    return true;
}

static void BM_ArticlePageLayout(benchmark::State& state) {
    MidSeason mid;
    if (!openCupReport(state)) return;
    for (auto _ : state) {
        const ArticlePage page = articlePage();
        benchmark::DoNotOptimize(page.body.data());
    }
    const ArticlePage page = articlePage();
    state.counters["lines"] = (double)page.lineCount;
    state.counters["sheet"] = (double)page.sheet.size();
}
BENCHMARK(BM_ArticlePageLayout)->Unit(benchmark::kMicrosecond);

static void BM_ArticlePageFrame(benchmark::State& state) {
    MidSeason mid;
    if (!openCupReport(state)) return;
    const int left = drawnFrames(state, SCR_ARTICLE, [] {
        IN = MenuInput{};
        screenArticle();
    });
    if (left != SCR_ARTICLE) state.SkipWithError("the page was left");
}
BENCHMARK(BM_ArticlePageFrame)->Unit(benchmark::kMicrosecond);
