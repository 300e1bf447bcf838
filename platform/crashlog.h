// The crash log's breadcrumbs: the last 128 steps the program went through,
// kept in memory and written out only when the program dies.
//
// Placeholders until the application shell's crash log is built: crashLogInit,
// crashLogWrite and the signal, terminate and raylib-log handlers do not exist
// yet; only the ring and crashMark do.
#pragma once

#include <string>
#include <vector>

constexpr int CRASH_RING_SIZE = 128;     // entries kept; the oldest is overwritten
constexpr int CRASH_ENTRY_BYTES = 200;   // per entry, terminating zero included
constexpr int CRASH_MESSAGE_BYTES = 179; // of the formatted message, before the time stamp

// Adds one breadcrumb "[%9.2f] %s" (seconds since start, message cut to 179
// bytes) and returns the number of entries held (at most 128). The format must
// be a literal: text from data goes in as a %s argument.
int crashMark(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The breadcrumbs held, oldest first.
std::vector<std::string> crashLogEntries();
