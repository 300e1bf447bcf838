/*
 * Checks the crash log at two levels: the in-memory ring of time-stamped steps, read back in this
 * process through crashLogEntries, and the debug.log that a dying process leaves behind. Deaths
 * happen in a child process that first moves into its own scratch directory, where debug.log is
 * then found; the parent checks the wait status and takes the file apart line by line. The ring is
 * shared by the whole process, so the in-process tests either overfill it first or look at its
 * newest entry.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/crashlog.h"

TEST(CrashLog, RingKeepsTheLast128OldestFirst) {
    int count = 0;
    // Two marks more than the ring holds: 0 and 1 drop out, leaving 2 as the oldest and 129 as the
    // newest. The returned count stops at the capacity.
    for (int i = 0; i < 130; ++i) count = crashMark("écran %d", i);
    EXPECT_EQ(count, CRASH_RING_SIZE);
    std::vector<std::string> entries = crashLogEntries();
    ASSERT_EQ(entries.size(), (size_t)CRASH_RING_SIZE);
    EXPECT_TRUE(entries.front().ends_with("] écran 2")) << entries.front();
    EXPECT_TRUE(entries.back().ends_with("] écran 129")) << entries.back();
    // Time right-aligned in nine characters with two decimals.
    EXPECT_TRUE(std::regex_match(entries.back(), std::regex(R"(\[ {0,8}\d+\.\d\d\] écran 129)"))) << entries.back();
    // The opening bracket is at index 0 and the nine characters of the time at 1 to 9, so the
    // closing one is at 10.
    EXPECT_EQ(entries.back().find(']'), 10u);
}

TEST(CrashLog, LongMessagesAreCut) {
    std::string longText(500, 'x');
    crashMark("%s", longText.c_str());
    std::string last = crashLogEntries().back();
    // The prefix is 1 + 9 + 2 = 12 bytes, which holds as long as the time fits its nine characters
    // (up to 999999.99).
    EXPECT_EQ(last.size(), 12u + CRASH_MESSAGE_BYTES);  // "[%9.2f] " then 179 bytes
}

// ---------------------------------------------------------------------------
// The armed crash log, each case in a child process with its own data directory
// ---------------------------------------------------------------------------

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "../support/child_process.h"
#include "../support/sanitized.h"
#include "../support/scratch_dir.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"

namespace {

// A final newline adds no empty line, so the last element is the last line of text.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs `crash` in a child whose working directory is `dir`, after arming the
// crash log there; returns the child's wait status.
int crashInChild(const ScratchDir& dir, const std::function<void()>& crash) {
    // The codes 90 and 91 tell a failed setup from a crash that did not happen. diedOf prints the
    // raw wait status, where they show as 23040 and 23296 (the code times 256).
    return runInChild([&] {
        if (chdir(dir.path.c_str()) != 0) return 90;
        SetTraceLogLevel(LOG_INFO);
        crashLogInit();
        crash();
        return 91;  // the crash did not happen
    });
}

::testing::AssertionResult diedOf(int status, int sig) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == sig) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "wait status " << status << ", expected death by signal " << sig;
}

// The cause line of a log, after checking the lines around it.
std::string causeOf(const std::string& log) {
    std::vector<std::string> lines = linesOf(log);
    // Title, date, cause, blank, heading, blank and closing line make 7 even without a step; with
    // fewer, the indexes below would run past the end.
    if (lines.size() < 7) return "(short log)";
    EXPECT_EQ(lines[0], "ZORVANE - journal de plantage");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Dernières étapes (de la plus ancienne à la plus récente) :");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "Merci d'envoyer ce fichier avec une description de ce que vous faisiez.");
    return lines[2];
}

void throwRuntimeError() { throw std::runtime_error("x"); }
void throwInt() { throw 42; }
// An exception that reaches the noexcept boundary calls std::terminate, so no handler further out
// can catch it first.
void callWithoutExceptions(void (*f)()) noexcept { f(); }

// The volatile accesses and the addition after the call keep each frame alive, so the recursion
// cannot become a loop. At 512 bytes or more a level, an 8 MiB stack is gone within 16384 calls,
// long before n could overflow.
volatile int g_depth = 0;
int recurse(int n) {
    volatile char frame[512];
    frame[0] = (char)n;
    g_depth = n;
    if (n < 0) return 0;
    return recurse(n + 1) + frame[0];
}

}  // namespace

TEST(CrashLog, TimeStampIsTheWindowClock) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    InitWindow(64, 48, "test");
    headlessStepTime(3.5);
    // Marked while the window is open and read after it is closed: the stamp must be the time of
    // the mark, not of the reading.
    crashMark("écran %d", 6);
    CloseWindow();
    EXPECT_EQ(crashLogEntries().back(), "[     3.50] écran 6");
}

TEST(CrashLog, FatalSignalWritesTheLastStepsOldestFirst) {
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "the sanitizers take the fault before the crash log";
    ScratchDir dir;
    int status = crashInChild(dir, [] {
        for (int i = 0; i < 130; ++i) crashMark("étape %d", i);
        // The volatile target keeps the compiler from dropping a store that nothing reads.
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    });
    EXPECT_TRUE(diedOf(status, SIGSEGV));
    std::string log = dir.read("debug.log");
    EXPECT_EQ(causeOf(log), "Cause : SIGSEGV (accès mémoire invalide)");
    std::vector<std::string> lines = linesOf(log);
    ASSERT_EQ(lines.size(), 5u + 128u + 2u);
    for (int i = 0; i < 128; ++i) EXPECT_EQ(lines[5 + i], "  [     0.00] étape " + std::to_string(i + 2));

    // The local date and time of the crash.
    struct tm when = {};
    const char* end = strptime(lines[1].c_str(), "Date : %Y-%m-%d %H:%M:%S", &when);
    ASSERT_TRUE(end && *end == 0) << lines[1];
    // Lets mktime find out whether summer time applies. The 0 left by the initialiser would shift
    // a summer date by an hour, far beyond the 5 seconds allowed.
    when.tm_isdst = -1;
    EXPECT_LE(std::abs(std::difftime(std::time(nullptr), std::mktime(&when))), 5.0) << lines[1];
}

// With the normal stack used up, a handler can only run on an alternate signal stack; without one
// the process would die with no log.
TEST(CrashLog, StackOverflowIsLogged) {
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "the sanitizers take the fault before the crash log";
    ScratchDir dir;
    int status = crashInChild(dir, [] {
        crashMark("avant la récursion");
        recurse(1);
    });
    EXPECT_TRUE(diedOf(status, SIGSEGV));
    std::string log = dir.read("debug.log");
    EXPECT_EQ(causeOf(log), "Cause : SIGSEGV (accès mémoire invalide)");
    EXPECT_NE(log.find("] avant la récursion\n"), std::string::npos);
}

TEST(CrashLog, UncaughtExceptionsGiveTheirCause) {
    struct Case {
        void (*thrower)();
        const char* cause;
    };
    for (Case c : {Case{throwRuntimeError, "Cause : exception C++ : x"},
                   Case{throwInt, "Cause : exception C++ non interceptée"}}) {
        ScratchDir dir;
        int status = crashInChild(dir, [&] { callWithoutExceptions(c.thrower); });
        // std::terminate ends in abort(), so the parent sees SIGABRT although the cause line names
        // the exception.
        EXPECT_TRUE(diedOf(status, SIGABRT)) << c.cause;
        // Not replaced by the SIGABRT that abort() raises.
        EXPECT_EQ(causeOf(dir.read("debug.log")), c.cause);
    }
}

TEST(CrashLog, OtherSignalsNameTheirCause) {
    struct Case {
        int sig;
        const char* cause;
    };
    for (Case c : {Case{SIGABRT, "Cause : SIGABRT (arrêt anormal, assertion)"},
                   Case{SIGFPE, "Cause : SIGFPE (division par zéro / erreur arithmétique)"},
                   Case{SIGILL, "Cause : SIGILL (instruction invalide)"}}) {
        ScratchDir dir;
        int status = crashInChild(dir, [&] { raise(c.sig); });
        // The process must still die of the signal it received: logging may not turn a crash into
        // an ordinary exit.
        EXPECT_TRUE(diedOf(status, c.sig)) << c.cause;
        EXPECT_EQ(causeOf(dir.read("debug.log")), c.cause);
    }
}

TEST(CrashLog, RaylibMessagesBecomeSteps) {
    ScratchDir dir;
    int status = runInChild([&] {
        // Redirected before anything is logged, so that stderr.txt holds all that the child prints
        // there.
        if (chdir(dir.path.c_str()) != 0 || !std::freopen("stderr.txt", "w", stderr)) return 90;
        SetTraceLogLevel(LOG_INFO);
        crashLogInit();
        TraceLog(LOG_INFO, "information %d", 1);
        TraceLog(LOG_WARNING, "attention %d", 2);
        TraceLog(LOG_ERROR, "erreur %d", 3);
        TraceLog(LOG_FATAL, "fin %d", 4);
        // Writes the log without a crash, with the given text as its cause; the child then returns
        // 0.
        crashLogWrite("essai");
        SetTraceLogCallback(nullptr);
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::string log = dir.read("debug.log");
    EXPECT_EQ(causeOf(log), "Cause : essai");
    EXPECT_EQ(log.find("information"), std::string::npos);
    // The warning directly follows the step recorded at start-up, so the information line left
    // nothing between them. Warnings go to the ring only, errors and fatal messages to stderr as
    // well.
    EXPECT_NE(log.find("] démarrage\n  [     0.00] raylib WARN : attention 2\n  [     0.00] raylib ERREUR : erreur 3\n"
                       "  [     0.00] raylib FATAL : fin 4\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(dir.read("stderr.txt"), "raylib ERREUR : erreur 3\nraylib FATAL : fin 4\n");
}

TEST(CrashLog, NeverWritesThroughALink) {
    ScratchDir dir;
    dir.write("ailleurs.txt", "à garder\n");
    // The link is in place before the child starts, so the handler meets it when it opens its log.
    // The target must keep its content.
    ASSERT_EQ(symlink(dir.file("ailleurs.txt").c_str(), dir.file("debug.log").c_str()), 0);
    int status = crashInChild(dir, [] { raise(SIGSEGV); });
    EXPECT_TRUE(diedOf(status, SIGSEGV));
    EXPECT_EQ(dir.read("ailleurs.txt"), "à garder\n");
}

TEST(CrashLog, ASecondSignalWhileWritingEndsAtOnce) {
    // debug.log is a pipe that holds one page and that this test reads only
    // a little of: the writer blocks in the handler, where a second signal
    // must end the process with status 3.
    ScratchDir dir;
    const std::string fifo = dir.file("debug.log");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opened for both reading and writing, the pipe has a reader from the start, and on Linux this
    // open does not wait for another process.
    int fd = open(fifo.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_GE(fcntl(fd, F_SETPIPE_SZ, 4096), 0);
    // Forked here rather than through crashInChild, which returns only once the child has ended:
    // the second signal has to be sent while it still runs.
    pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.path.c_str()) != 0) _exit(90);
        alarm(30);  // ends the child should the handler hang instead
        crashLogInit();
        // Each step takes about 165 bytes in the log, so 128 of them make some 21000, several
        // times what the pipe holds.
        for (int i = 0; i < CRASH_RING_SIZE; ++i) crashMark("%0150d", i);
        raise(SIGSEGV);
        _exit(91);
    }
    ASSERT_GT(child, 0);
    char head[30];
    // Waits until the title line, 29 characters and a newline, has arrived. A signal sent earlier
    // could come before the handler had started.
    ASSERT_EQ(read(fd, head, sizeof head), (ssize_t)sizeof head);  // the handler is writing
    EXPECT_EQ(std::string(head, sizeof head), "ZORVANE - journal de plantage\n");
    kill(child, SIGFPE);
    int status = 0;
    // The pipe stays open until the child is gone; closing its only reader sooner would make the
    // blocked write fail instead of waiting.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(fd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
}
