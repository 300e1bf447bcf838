#include "platform/crashlog.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>

#include "platform/raylib/raylib.h"

namespace {

char g_ring[CRASH_RING_SIZE][CRASH_ENTRY_BYTES];
int g_head = 0;   // next entry to write
int g_count = 0;  // entries held

// Prepared by crashLogInit for the handlers.
char g_path[PATH_MAX + 16] = "debug.log";  // where the log goes
long g_utcOffset = 0;                      // seconds east of UTC at start-up
volatile sig_atomic_t g_inCrash = 0;       // a fatal signal or exception is being handled
char g_cause[CRASH_ENTRY_BYTES];           // cause text of an uncaught exception
alignas(16) char g_altStack[64 * 1024];    // the handlers' own stack

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL};

// Drops an incomplete UTF-8 character left at the end of a text cut to size.
void endOnCharacter(char* s) {
    size_t n = std::strlen(s);
    size_t lead = n;
    while (lead > 0 && ((unsigned char)s[lead - 1] & 0xC0) == 0x80) --lead;
    if (lead == 0) return;
    --lead;
    unsigned char c = (unsigned char)s[lead];
    size_t need = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (n - lead < need) s[lead] = 0;
}

int pushEntry(const char* message) {
    char cut[CRASH_MESSAGE_BYTES + 1];
    std::snprintf(cut, sizeof cut, "%s", message);
    endOnCharacter(cut);
    std::snprintf(g_ring[g_head], CRASH_ENTRY_BYTES, "[%9.2f] %s", GetTime(), cut);
    g_head = (g_head + 1) % CRASH_RING_SIZE;
    if (g_count < CRASH_RING_SIZE) ++g_count;
    return g_count;
}

// raylib's log: information is dropped, warnings are kept, errors are kept and printed.
void traceCb(int level, const char* format, va_list args) {
    if (level < LOG_WARNING) return;
    char text[CRASH_MESSAGE_BYTES + 1];
    std::vsnprintf(text, sizeof text, format, args);
    endOnCharacter(text);
    const char* name = level == LOG_WARNING ? "WARN" : level == LOG_ERROR ? "ERREUR" : "FATAL";
    char line[CRASH_ENTRY_BYTES];
    std::snprintf(line, sizeof line, "raylib %s : %s", name, text);
    pushEntry(line);
    if (level > LOG_WARNING) std::fprintf(stderr, "%s\n", line);
}

// --- Writing from a handler: open, write and close only, no allocation ---

struct Out {
    int fd;
    char buf[1024];
    size_t used = 0;

    void flush() {
        size_t done = 0;
        while (done < used) {
            ssize_t n = ::write(fd, buf + done, used - done);
            if (n <= 0) break;
            done += (size_t)n;
        }
        used = 0;
    }
    void put(const char* s) {
        for (; *s; ++s) {
            if (used == sizeof buf) flush();
            buf[used++] = *s;
        }
    }
    void putNumber(long v, int width) {  // zero-padded
        char d[24];
        int n = 0;
        do {
            d[n++] = (char)('0' + v % 10);
            v /= 10;
        } while (v > 0 && n < 23);
        while (n < width) d[n++] = '0';
        char s[24];
        for (int i = 0; i < n; ++i) s[i] = d[n - 1 - i];
        s[n] = 0;
        put(s);
    }
};

// "%Y-%m-%d %H:%M:%S" of the local time, from time(2) and the offset taken at
// start-up (localtime is not safe in a handler).
void putDate(Out& out) {
    long t = (long)time(nullptr) + g_utcOffset;
    long days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    long secs = t - days * 86400;
    // Civil date of a day count since 1970-01-01.
    days += 719468;
    long era = (days >= 0 ? days : days - 146096) / 146097;
    long doe = days - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    long day = doy - (153 * mp + 2) / 5 + 1;
    long month = mp < 10 ? mp + 3 : mp - 9;
    long year = yoe + era * 400 + (month <= 2);
    out.putNumber(year, 4);
    out.put("-");
    out.putNumber(month, 2);
    out.put("-");
    out.putNumber(day, 2);
    out.put(" ");
    out.putNumber(secs / 3600, 2);
    out.put(":");
    out.putNumber(secs / 60 % 60, 2);
    out.put(":");
    out.putNumber(secs % 60, 2);
}

const char* signalCause(int sig) {
    switch (sig) {
    case SIGILL: return "SIGILL (instruction invalide)";
    case SIGFPE: return "SIGFPE (division par zéro / erreur arithmétique)";
    case SIGSEGV: return "SIGSEGV (accès mémoire invalide)";
    case SIGABRT: return "SIGABRT (arrêt anormal, assertion)";
    default: return "signal inconnu";
    }
}

void restoreDefault(int sig) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

void onSignal(int sig) {
    if (g_inCrash) _exit(3);  // a second fatal signal while the first is handled
    g_inCrash = 1;
    crashLogWrite(signalCause(sig));
    // End as the program would have without the handler: the signal, raised
    // again, is delivered with its default action once the handler returns.
    restoreDefault(sig);
    raise(sig);
}

void onTerminate() {
    g_inCrash = 1;
    std::snprintf(g_cause, sizeof g_cause, "%s", "exception C++ non interceptée");
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            std::snprintf(g_cause, sizeof g_cause, "exception C++ : %s", ex.what());
            endOnCharacter(g_cause);
        } catch (...) {
        }
    }
    crashLogWrite(g_cause);
    // abort() must not enter the SIGABRT handler, which would replace this cause.
    restoreDefault(SIGABRT);
    std::abort();
}

}  // namespace

void crashLogInit() {
    char dir[PATH_MAX];
    if (getcwd(dir, sizeof dir) && std::strlen(dir) + 11 < sizeof g_path)
        std::snprintf(g_path, sizeof g_path, "%s/debug.log", dir);
    tzset();
    time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local)) g_utcOffset = local.tm_gmtoff;

    SetTraceLogCallback(traceCb);

    stack_t ss;
    std::memset(&ss, 0, sizeof ss);
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    sigaltstack(&ss, nullptr);
    for (int sig : FATAL_SIGNALS) {
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_ONSTACK;
        sigaction(sig, &sa, nullptr);
    }
    std::set_terminate(onTerminate);
    crashMark("démarrage");
}

int crashMark(const char* format, ...) {
    char message[CRASH_MESSAGE_BYTES + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    endOnCharacter(message);
    return pushEntry(message);
}

void crashLogWrite(const char* cause) {
    // Never through a symbolic link; the file is replaced whole.
    int fd = open(g_path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    Out out{fd, {}, 0};
    out.put("ZORVANE - journal de plantage\n");
    out.put("Date : ");
    putDate(out);
    out.put("\nCause : ");
    out.put(cause ? cause : "");
    out.put("\n\n");
    out.put("Dernières étapes (de la plus ancienne à la plus récente) :\n");
    const int first = (g_head - g_count + CRASH_RING_SIZE) % CRASH_RING_SIZE;
    for (int i = 0; i < g_count; ++i) {
        out.put("  ");
        out.put(g_ring[(first + i) % CRASH_RING_SIZE]);
        out.put("\n");
    }
    out.put("\nMerci d'envoyer ce fichier avec une description de ce que vous faisiez.\n");
    out.flush();
    close(fd);
}

std::vector<std::string> crashLogEntries() {
    std::vector<std::string> out;
    const int first = (g_head - g_count + CRASH_RING_SIZE) % CRASH_RING_SIZE;
    for (int i = 0; i < g_count; ++i) out.emplace_back(g_ring[(first + i) % CRASH_RING_SIZE]);
    return out;
}
