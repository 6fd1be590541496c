#include "Commands.h"

#include <cstdio>

namespace zolt::cli {

int RunResave(const Arguments& args) {
    (void)args;
    std::fprintf(stderr, "zoltcli: the resave command is not built yet\n");
    return 1;
}

} // namespace zolt::cli
