#include "Commands.h"

#include <cstdio>

namespace zolt::cli {

int RunEps(const Arguments& args) {
    (void)args;
    std::fprintf(stderr, "zoltcli: the eps command is not built yet\n");
    return 1;
}

} // namespace zolt::cli
