#include "Commands.h"

#include <cstdio>

namespace zolt::cli {

int RunReplay(const Arguments& args) {
    (void)args;
    std::fprintf(stderr, "zoltcli: the replay command is not built yet\n");
    return 1;
}

} // namespace zolt::cli
