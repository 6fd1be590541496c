// zolt15: the 1.5 edition of the drawing program.
#include "Version.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("zolt15 %s\n", zolt::kVersion15);
        return 0;
    }
    std::printf("zolt15 %s\n", zolt::kVersion15);
    return 0;
}
