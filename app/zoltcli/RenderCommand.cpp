#include "Commands.h"

#include <cstdio>

namespace zolt::cli {

int RunRender(const Arguments& args) {
    (void)args;
    std::fprintf(stderr, "zoltcli: the render command is not built yet\n");
    return 1;
}

} // namespace zolt::cli
