// Build tool: writes the default room-attribute set from the engine database template, so the set the
// program folder ships holds the same catalogue rows as the template.
//   make_room_set <jx_Engine3.ebf> <部屋属性/日本語.hzf>
#include <cstdio>
#include <filesystem>

#include "elements/rooms/heya_zokusei_sets.h"
#include "platform/sqlite_db.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <engine template> <set file>\n", argv[0]);
        return 2;
    }
    std::filesystem::path target(argv[2]);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    // The template keeps its rollback journal: the tool only reads it.
    platform::Result<platform::SqliteDb> db =
        platform::SqliteDb::Open(argv[1], {.journal = platform::SqliteJournal::Rollback});
    platform::Status s = db ? rooms::WriteHeyaZokuseiSet(db.value(), target, rooms::SetSource::EngineTables)
                            : platform::Status(db.error());
    if (!s) {
        std::fprintf(stderr, "%s\n", s.error().message.c_str());
        return 1;
    }
    return 0;
}
