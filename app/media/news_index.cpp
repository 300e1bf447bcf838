// The inbox's sorting of news lines into categories and tabs, and its read
// marks (see news_inbox.h), with what it keeps between frames.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/media/news_inbox.h"
#include "career/career.h"
#include "career/news_prefixes.h"
#include "career/youth_cups.h"
#include "world/world.h"

const char* const NEWS_FILTERS[NEWS_FILTER_COUNT] = {
    "Tout",      // 0
    "Mon club",  // 1
    "Europe",    // 2
    "Jeunes",    // 3
    "Mercato",   // 4
    "Finances",  // 5
    "Président", // 6
    "Infos",     // 7
};

namespace {

enum Category : uint8_t { YOUTH, PRESS, EUROPE, FINANCE, PRESIDENT, MARKET, SQUAD, INFO, CATEGORY_COUNT };

struct CategoryRow {
    const char* label;
    Color colour;
    const char* sender;
};

constexpr CategoryRow CATEGORIES[] = {
    {"JEUNES", {150, 230, 200, 255}, "Secrétariat du club"},             // YOUTH
    {"PRESSE", {200, 200, 210, 255}, "Revue de presse"},                 // PRESS
    {"EUROPE", {120, 150, 255, 255}, "Secrétariat du club"},             // EUROPE
    {"FINANCES", {110, 230, 120, 255}, "Direction financière"},          // FINANCE
    {"PRÉSIDENT", {255, 210, 90, 255}, "Le président du club"},          // PRESIDENT
    {"MERCATO", {120, 190, 255, 255}, "Cellule de recrutement"},         // MARKET
    {"EFFECTIF", {255, 150, 120, 255}, "Staff médical et sportif"},      // SQUAD
    {"INFO", {170, 180, 220, 255}, "Secrétariat du club"},               // INFO
};
static_assert(std::size(CATEGORIES) == CATEGORY_COUNT);

// The category each of the tabs 2 to 6 lists.
constexpr Category TAB_CATEGORY[NEWS_FILTER_COUNT] = {INFO, INFO, EUROPE, YOUTH, MARKET, FINANCE, PRESIDENT, INFO};

// A writer's prefix without the blank and colon that follow it: "[U19]", "Presse".
constexpr std::string_view bare(std::string_view prefix) {
    while (!prefix.empty() && (prefix.back() == ' ' || prefix.back() == ':')) prefix.remove_suffix(1);
    return prefix;
}

bool has(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }
bool starts(std::string_view line, std::string_view word) { return line.substr(0, word.size()) == word; }

// A line of the market: a move, a loan, an offer or the window's news. Its
// fees name euros, so it is told before the finance lines; those that only
// mention transfers or recruiting ("recrutements payants interdits") stay
// finance lines.
bool marketLine(std::string_view s) {
    return has(s, "Mercato") || has(s, "mercato") || has(s, "MERCATO") || starts(s, "Offre de transfert") ||
           has(s, "rejoint") || has(s, "quitte") || has(s, "prêt");
}

Category categoryOf(std::string_view s) {
    if (starts(s, bare(NEWS_U19)) || starts(s, bare(NEWS_U17)) || starts(s, bare(NEWS_RESERVE))) return YOUTH;
    if (has(s, U19_CUP_SHORT)) return YOUTH;
    if (starts(s, bare(NEWS_PRESS))) return PRESS;
    if (has(s, "Ligue des champions") || has(s, "Coupe UEFA") || has(s, "Intertoto") || has(s, "Ligue Europa") ||
        has(s, "Ligue Conférence"))
        return EUROPE;
    if (marketLine(s)) return MARKET;
    if (starts(s, "Prime") || has(s, "Budget") || has(s, "EUR")) return FINANCE;
    if (has(s, "Objectif") || has(s, "président") || has(s, "Président")) return PRESIDENT;
    if (has(s, "transf") || has(s, "recrut")) return MARKET;
    if (has(s, "bless") || has(s, "retraite")) return SQUAD;
    if (has(s, "formation")) return SQUAD;
    return INFO;
}

// The user's club for "Mon club": the club of index max(userTeam, 0).
struct ClubNames {
    std::string name, shortName;
};
ClubNames userClub() {
    const int team = g_career.userTeam > 0 ? g_career.userTeam : 0;
    if (!g_world.validTeam(team)) return {};
    return {g_world.teams[team].name, g_world.teams[team].shortName};
}

// Bit f set: the line is listed under tab f.
uint8_t tabsOf(std::string_view s, Category c, const ClubNames& club) {
    uint8_t tabs = 1;  // "Tout"
    const bool mine = starts(s, bare(NEWS_OWN_CLUB)) || (!club.name.empty() && has(s, club.name)) ||
                      (!club.shortName.empty() && has(s, club.shortName)) || c == FINANCE || c == PRESIDENT;
    if (mine) tabs |= 1 << 1;
    for (int f = 2; f <= 6; ++f)
        if (TAB_CATEGORY[f] == c) tabs |= (uint8_t)(1 << f);
    if (c == SQUAD || c == PRESS || c == INFO) tabs |= 1 << 7;
    return tabs;
}

// What the inbox keeps between frames, with what it was made from: the
// category and tabs of every news line, and the read lines with their
// copies in the read list.
struct NewsIndex {
    const Career* career = nullptr;
    size_t newsCount = SIZE_MAX;
    std::string newsFirst, newsLast;
    ClubNames club;
    std::vector<uint8_t> category, tabs;   // per news line
    size_t readCount = SIZE_MAX;
    std::string readFirst, readLast;
    std::unordered_map<std::string, int> read;
};

NewsIndex g_index;

bool sameList(const std::vector<std::string>& list, size_t count, const std::string& first, const std::string& last) {
    return list.size() == count && (count == 0 || (list.front() == first && list.back() == last));
}

void noteRead(NewsIndex& n, const std::vector<std::string>& read) {
    n.readCount = read.size();
    n.readFirst = read.empty() ? std::string() : read.front();
    n.readLast = read.empty() ? std::string() : read.back();
}

NewsIndex& syncedIndex() {
    NewsIndex& n = g_index;
    const Career& career = g_career;
    const std::vector<std::string>& news = career.season.news;
    const std::vector<std::string>& read = career.newsRead;
    const ClubNames club = userClub();
    if (n.career != &career || !sameList(news, n.newsCount, n.newsFirst, n.newsLast) || club.name != n.club.name ||
        club.shortName != n.club.shortName) {
        n.career = &career;
        n.club = club;
        n.category.resize(news.size());
        n.tabs.resize(news.size());
        for (size_t i = 0; i < news.size(); ++i) {
            n.category[i] = categoryOf(news[i]);
            n.tabs[i] = tabsOf(news[i], (Category)n.category[i], club);
        }
        n.newsCount = news.size();
        n.newsFirst = news.empty() ? std::string() : news.front();
        n.newsLast = news.empty() ? std::string() : news.back();
    }
    if (!sameList(read, n.readCount, n.readFirst, n.readLast)) {
        n.read.clear();
        n.read.reserve(read.size());
        for (const std::string& line : read) ++n.read[line];
        noteRead(n, read);
    }
    return n;
}

}  // namespace

void newsCategory(const std::string& line, std::string& label, Color& colour) {
    const CategoryRow& row = CATEGORIES[categoryOf(line)];
    label = row.label;
    colour = row.colour;
}

const char* newsSender(const std::string& label) {
    for (const CategoryRow& row : CATEGORIES)
        if (label == row.label) return row.sender;
    return CATEGORIES[INFO].sender;
}

bool newsMatch(const std::string& line, int filter) {
    if (filter < 0 || filter >= NEWS_FILTER_COUNT) return false;
    return tabsOf(line, categoryOf(line), userClub()) >> filter & 1;
}

bool newsIsRead(const std::string& line) { return syncedIndex().read.count(line) > 0; }

void newsMarkRead(const std::string& line) {
    NewsIndex& n = syncedIndex();
    if (n.read.count(line)) return;
    std::vector<std::string>& read = g_career.newsRead;
    read.push_back(line);
    ++n.read[line];
    if (read.size() > 600) {
        for (size_t i = 0; i < 200; ++i) {
            auto it = n.read.find(read[i]);
            if (it != n.read.end() && --it->second <= 0) n.read.erase(it);
        }
        read.erase(read.begin(), read.begin() + 200);
    }
    noteRead(n, read);
}

std::vector<int> newsShown(int filter) {
    const NewsIndex& n = syncedIndex();
    std::vector<int> shown;
    if (filter < 0 || filter >= NEWS_FILTER_COUNT) return shown;
    for (int i = (int)n.tabs.size() - 1; i >= 0; --i)
        if (n.tabs[i] >> filter & 1) shown.push_back(i);
    return shown;
}

void forgetNewsIndex() { g_index = NewsIndex(); }
