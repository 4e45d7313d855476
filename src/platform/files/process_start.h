// What the program sets up for its process before anything else runs.
#pragma once

// A write past a file size limit (ulimit -f, as shells, containers and batch
// systems set) would end the process with SIGXFSZ, and the simulation with
// it. With the signal ignored the write fails with EFBIG instead, and is
// reported as a full disk is.
void PrepareProcess();
