#pragma once

#include "io/IoFixtures.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace zolt::iotest {

// The zoltcli these tests are built with.
inline const std::string kZoltcli = ZOLTCLI;

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built zoltcli with the arguments (a shell command line) and
// keeps its exit code and both outputs.
inline CliRun RunZoltcli(const std::string& arguments) {
    ScratchDirectory dir;
    const std::string command =
        kZoltcli + " " + arguments + " > " + dir.File("out") + " 2> " + dir.File("err");
    CliRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto out = ReadFileBytes(dir.File("out"));
    const auto err = ReadFileBytes(dir.File("err"));
    run.out.assign(out.begin(), out.end());
    run.err.assign(err.begin(), err.end());
    return run;
}

} // namespace zolt::iotest
