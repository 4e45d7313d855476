// Runs a piece of a test in a forked child under another user's identity, so
// that what the system allows an ordinary user is tried even when the tests
// run as an administrator. The child's verdict comes back as a text.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

// `body` runs as `user` in `group` (its only group) and returns what went
// wrong (empty: all as expected). Empty optional when this process may not
// take another identity: it is no administrator, or the system refuses.
inline std::optional<std::string> AsAnotherUser(uid_t user, gid_t group, const std::function<std::string()>& body)
{
    if (geteuid() != 0) {
        return std::nullopt;
    }
    int report[2];
    if (pipe(report) != 0) {
        return "no pipe to the child";
    }
    const pid_t child = fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return "no child";
    }
    if (child == 0) {
        ::close(report[0]);
        const gid_t groups[] = {group};
        if (setgroups(1, groups) != 0 || setegid(group) != 0 || seteuid(user) != 0) {
            _exit(2);
        }
        const std::string fault = body();
        _exit(write(report[1], fault.data(), fault.size()) == ssize_t(fault.size()) ? 0 : 3);
    }
    ::close(report[1]);
    std::string fault;
    char chunk[256];
    for (ssize_t got = 0; (got = read(report[0], chunk, sizeof chunk)) > 0;) {
        fault.append(chunk, size_t(got));
    }
    ::close(report[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return "the child did not end normally";
    }
    if (WEXITSTATUS(status) == 2) {
        return std::nullopt;
    }
    if (WEXITSTATUS(status) != 0) {
        return "the child could not report: " + fault;
    }
    return fault;
}
