#include "Commands.h"

#include <cstdio>

namespace zolt::cli {

int RunDump(const Arguments& args) {
    (void)args;
    std::fprintf(stderr, "zoltcli: the dump command is not built yet\n");
    return 1;
}

} // namespace zolt::cli
