/*
 * Holds one program folder for the whole process and resolves the game's file literals below it.
 */
#include "platform/ProgramPaths.h"

#include <system_error>

namespace korvel {

namespace {
std::filesystem::path& folderSlot() {
    static std::filesystem::path folder = [] {
        // With an error code a failed read of the link does not throw; the current directory is
        // used instead.
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::current_path() : exe.parent_path();
    }();
    return folder;
}
}  // namespace

void setProgramFolder(const std::filesystem::path& folder) {
    folderSlot() = folder;
}

const std::filesystem::path& programFolder() {
    return folderSlot();
}

std::filesystem::path programPath(const std::string& literal) {
    std::string rel = literal;
    for (char& c : rel) {
        if (c == '\\') {
            c = '/';
        }
    }
    // A path with a leading slash is absolute, and joining it would discard the program folder.
    while (!rel.empty() && rel.front() == '/') {
        rel.erase(rel.begin());
    }
    return programFolder() / std::filesystem::path(rel);
}

}  // namespace korvel
