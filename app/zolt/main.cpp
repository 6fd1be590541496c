// zolt: the 2.0 edition of the drawing program.
#include "Version.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("zolt %s\n", zolt::kVersion);
        return 0;
    }
    std::printf("zolt %s\n", zolt::kVersion);
    return 0;
}
