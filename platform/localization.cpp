// Catalogue files, the language list and the choice of language.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/localization_internal.h"
#include "platform/paths.h"
#include "platform/raylib/raylib.h"

namespace i18n {

State g_i18n;

// The newline between message and file keeps the two apart in the set's key. The same message
// about a second file is still logged, while selecting the same language again repeats nothing.
void logOnce(const std::string& message, const std::string& file) {
    static std::set<std::string> logged;
    if (logged.insert(message + '\n' + file).second)
        TraceLog(LOG_WARNING, "I18N: %s [%s]", message.c_str(), file.c_str());
}

std::string unescape(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        // A backslash that ends the field has no byte to escape and is kept. The test also keeps
        // the ++i below inside the string.
        if (c != '\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        char next = field[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    return out;
}

// The whole file when it opens and is not over the size limit.
static bool readWhole(const std::string& path, std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    char buf[65536];
    size_t got = 0;
    // The size test lets the buffer pass the limit by at most one read of 65536 bytes, so a huge
    // file is never held whole. A file of exactly 4 MiB is still accepted.
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() <= CATALOG_MAX_BYTES)
        bytes.append(buf, got);
    std::fclose(f);
    if (bytes.size() > CATALOG_MAX_BYTES) {
        logOnce("catalogue over 4 MiB, not loaded", path);
        return false;
    }
    return true;
}

// Takes one line without its '\n'. The length limit applies to the raw line, before the '\r' and
// the byte order mark are removed.
static void addLine(std::string_view line, Catalog& out, const std::string& path) {
    if (line.size() > CATALOG_MAX_LINE) {
        logOnce("line over 16 KiB skipped", path);
        return;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The mark has to go before the '#' test, or a comment on the first line would be taken for an
    // entry.
    if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (line.empty() || line[0] == '#') return;
    // The first raw tab splits the line and later ones belong to the value, so a tab inside a key
    // must be written \t.
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    std::string key = unescape(std::string(line.substr(0, tab)));
    std::string value = unescape(std::string(line.substr(tab + 1)));
    if (key.empty() || value.empty()) return;
    auto it = out.find(key);
    // A repeated key takes its last value, even in a full catalogue, since the limit stops new
    // keys only.
    if (it != out.end()) {
        it->second = std::move(value);
    } else if (out.size() >= CATALOG_MAX_ENTRIES) {
        logOnce("more than 65536 entries, the rest ignored", path);
    } else {
        out.emplace(std::move(key), std::move(value));
    }
}

// Entries are added to what `out` already holds. The views point into `bytes`, which dies on
// return, so addLine stores copies.
bool readCatalog(const std::string& path, Catalog& out) {
    std::string bytes;
    if (!readWhole(path, bytes)) return false;
    std::string_view all(bytes);
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        // A last line without '\n' runs to the end of the file; start then becomes size + 1 and
        // the loop stops.
        if (end == std::string_view::npos) end = all.size();
        addLine(all.substr(start, end - start), out, path);
        start = end + 1;
    }
    return true;
}

// The ranges are spelled out so that the locale has no say. With no '/' or '.' allowed, an
// accepted stem names a file directly inside the catalogue directory.
bool isLanguageStem(const std::string& stem) {
    if (stem.size() < 2 || stem.size() > 16 || stem[0] < 'a' || stem[0] > 'z') return false;
    for (char c : stem)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// The language a directory entry stands for, when it passes every rule.
static bool languageOf(const std::filesystem::directory_entry& entry, Language& out) {
    std::error_code ec;
    // With an error code, an entry that cannot be examined is passed over instead of throwing.
    if (!entry.is_regular_file(ec)) return false;
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".tsv") return false;
    std::string stem = path.stem().string();
    if (stem == "template" || stem == "fr" || !isLanguageStem(stem)) return false;
    Catalog catalog;
    // The whole catalogue is parsed just to find "@name" and then dropped; select reads the file
    // again when the language is chosen.
    if (!readCatalog(path.string(), catalog)) return false;
    auto name = catalog.find("@name");
    if (name == catalog.end()) return false;
    out = {stem, name->second};
    return true;
}

// Looks at the first 4096 bytes only. A missing file gives "", which init treats as no preference.
static std::string firstLine(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "";
    char buf[4096];
    size_t got = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    std::string line(buf, got);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void init(const std::string& dirPath, const std::string& prefPath) {
    g_i18n.dir = dirPath;
    g_i18n.pref = prefPath;
    g_i18n.langs = {{"fr", "Français"}};
    // Must come before the protect() loop below, which would otherwise lose the language names it
    // adds.
    forgetNames();

    std::error_code ec;
    std::filesystem::directory_iterator it(dirPath, ec), end;
    // An error while advancing ends the scan and keeps the languages found so far.
    for (; !ec && it != end; it.increment(ec)) {
        Language lang;
        if (languageOf(*it, lang)) g_i18n.langs.push_back(lang);
    }
    // Directory order is unspecified, hence the sort; starting at begin() + 1 leaves French in
    // front.
    std::sort(g_i18n.langs.begin() + 1, g_i18n.langs.end(),
              [](const Language& a, const Language& b) { return a.code < b.code; });
    for (const Language& lang : g_i18n.langs) protect(lang.name);

    std::string wanted = firstLine(prefPath);
    // French goes first so that a complete state is in place if the preferred language fails.
    // Neither call persists, so starting up never rewrites the preference file.
    select("fr", false);
    if (!wanted.empty()) (void)select(wanted, false);  // a failure leaves French and its message
}

bool select(const std::string& code, bool persist) {
    g_i18n.error.clear();
    bool listed = std::any_of(g_i18n.langs.begin(), g_i18n.langs.end(),
                              [&](const Language& lang) { return lang.code == code; });
    if (!listed) {
        g_i18n.error = "Unknown language";
        return false;
    }
    // Loaded into a local so that a failed read leaves the current language and its tables
    // untouched. For French it stays empty, and moving it in clears the previous entries.
    Catalog catalog;
    if (code != "fr" && !readCatalog(g_i18n.dir + "/" + code + ".tsv", catalog)) {
        g_i18n.error = "Cannot read language catalog";
        return false;
    }
    g_i18n.current = code;
    g_i18n.catalog = std::move(catalog);
    // Runs after the new catalogue is in place, because the tables are built from it.
    rebuildTranslationTables();
    g_i18n.generation += 1;
    // Saving comes last: a failure here returns false, yet the new language and revision stay in
    // force.
    if (persist && !writeFileReplacing(g_i18n.pref, code + "\n")) {
        logOnce("cannot save the language preference", g_i18n.pref);
        g_i18n.error = "Cannot save language preference";
        return false;
    }
    return true;
}

const std::vector<Language>& languages() { return g_i18n.langs; }
const std::string& language() { return g_i18n.current; }
const std::string& lastError() { return g_i18n.error; }
int revision() { return g_i18n.generation; }

const char* plural(long long n, const char* one, const char* many) {
    // Only English is known to take the plural for 0; any other catalogue
    // shows the French source wherever it lacks a text, so French grammar
    // serves it best.
    const bool singular = g_i18n.current == "en" ? (n == 1 || n == -1) : (n >= -1 && n <= 1);
    return singular ? one : many;
}
std::string fontPath() { return g_i18n.dir + "/font.ttf"; }

std::string glyphText() {
    std::string out;
    for (const Language& lang : g_i18n.langs) out += lang.name;
    // Values come in hash order and characters repeat, so the result serves as a set of
    // characters. With French current the catalogue is empty and only the language names remain.
    for (const auto& [key, value] : g_i18n.catalog) out += value;
    return out;
}

}  // namespace i18n
