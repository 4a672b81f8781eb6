// Build tool: writes the fixture data the program ships (built-in outlines, catalogue, symbol files,
// compass mark and exterior parts) from the tables of fixtures/fixture_data.cpp.
//   make_fixture_data <program folder> <data folder>
#include <cstdio>

#include "elements/placed_parts/fixture_data.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <data folder>\n", argv[0]);
        return 2;
    }
    const platform::Status s = fixtures::WriteFixtureData(argv[1], argv[2]);
    if (!s) {
        std::fprintf(stderr, "%s\n", s.error().message.c_str());
        return 1;
    }
    return 0;
}
