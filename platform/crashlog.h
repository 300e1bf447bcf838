// The crash log: the last 128 steps the program went through (breadcrumbs),
// kept in memory and written to "debug.log" in the data directory only when
// the program dies of a fatal signal or an uncaught exception, so that a
// player can send the file.
//
// Goals: the writer runs inside a signal handler, so everything it needs (the
// file's path, the texts, the local-time offset) is prepared by crashLogInit,
// and it only calls open, write and close. The handlers run on their own
// stack, so a stack overflow is logged too.
#pragma once

#include <string>
#include <vector>

constexpr int CRASH_RING_SIZE = 128;     // entries kept; the oldest is overwritten
constexpr int CRASH_ENTRY_BYTES = 200;   // per entry, terminating zero included
constexpr int CRASH_MESSAGE_BYTES = 179; // of the formatted message, before the time stamp

// Arms the crash log: the file is "debug.log" in the working directory as it
// is now (main has made it the data directory); raylib's log goes through
// the breadcrumbs (information dropped, warnings kept, errors kept and printed
// to stderr); handlers for SIGSEGV, SIGABRT, SIGFPE, SIGILL and std::terminate.
void crashLogInit();

// Adds one breadcrumb "[%9.2f] %s" (GetTime seconds, message cut to 179
// bytes) and returns the number of entries held (at most 128). The format must
// be a literal: text from data goes in as a %s argument.
int crashMark(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes "debug.log" now (replacing any earlier one) with the date, the cause
// and the breadcrumbs, oldest first. Async-signal-safe; nothing happens when
// the file cannot be created.
void crashLogWrite(const char* cause);

// The breadcrumbs held, oldest first.
std::vector<std::string> crashLogEntries();
