/*
 * Writes a one-line shell script under the given name and adds its owner's rights, so that it can
 * be executed.
 */
#include "fake_chain.h"

#include "support/temp_dir.h"

namespace launcher_test {

void MakeProgram(const std::filesystem::path& folder, const std::string& name) {
    testing_support::WriteFile(folder / name, "#!/bin/sh\n");
    std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
}

}  // namespace launcher_test
