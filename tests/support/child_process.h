// Runs part of a test in a child process, for what cannot be undone in the
// test process: fatal signals, handlers installed for good, values read once.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// Runs `body` in a forked child that ends with its return value (or however
// `body` ends it) and returns the child's wait status.
inline int runInChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return status;
}
