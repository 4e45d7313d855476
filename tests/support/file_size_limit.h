// Runs a piece of a test in a child process that may grow a file only up to
// a limit. The signal a write past the limit raises does what it does by
// default, whatever the test process does with it: it ends the process. A
// body that is to see the write fail prepares the process as the program
// does at its start. The child's verdict comes back as its exit status.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

// What RunWithFileSizeLimit gives back when the limit could not be set.
inline constexpr int FileSizeLimitNotSet = 64;

// `body` returns the child's exit status (0: all as expected). Gives that
// status, FileSizeLimitNotSet, minus the number of the signal that ended the
// child (-SIGXFSZ: a write past the limit ended it), or -1 when the child
// could not be made or waited for.
inline int RunWithFileSizeLimit(rlim_t bytes, const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(FileSizeLimitNotSet);
        }
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return -1;
    }
    if (WIFSIGNALED(status)) {
        return -WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
