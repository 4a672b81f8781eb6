// Build tool: draws the pictures the 3-D work names into the program folder and the default textures
// into the texture root, and writes the initial exterior texture set InitPers.dat into the data folder,
// from the tables of fixtures/texture_data.cpp and threed/model/texture_files.h.
//   make_texture_data <program folder> <texture root> <data folder>
#include <cstdio>

#include "elements/placed_parts/texture_data.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <program folder> <texture root> <data folder>\n", argv[0]);
        return 2;
    }
    const platform::Status s = fixtures::WriteTextureData(argv[1], argv[2], argv[3]);
    if (!s) {
        std::fprintf(stderr, "%s\n", s.error().message.c_str());
        return 1;
    }
    return 0;
}
