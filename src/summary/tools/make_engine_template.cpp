// Build tool: makes the engine database template from the SQL files of a folder.
//   make_engine_template <folder of *.sql> <jx_Engine3.ebf>
#include <cstdio>

#include "summary/engine_template.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sql folder> <template file>\n", argv[0]);
        return 2;
    }
    platform::Status s = summary::BuildEngineTemplate(summary::EngineScriptFiles(argv[1]), argv[2]);
    if (!s) {
        std::fprintf(stderr, "%s\n", s.error().message.c_str());
        return 1;
    }
    return 0;
}
