/*
 * Ignores SIGXFSZ so that writes past a file size limit fail with EFBIG.
 */
#include "platform/files/process_start.h"

#include <csignal>

void PrepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }
