/*
 * Moves the whole process into a fresh temporary directory and back again, and fills that
 * directory with files.
 */
#include "tests/support/scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory()
    : previous_(fs::current_path()), path_(fs::temp_directory_path() / "zarvane-test-XXXXXX") {
    // Replaces the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) std::abort();
    fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    fs::current_path(previous_);
    fs::remove_all(path_);
}

void PutFile(const std::string& name, std::string_view content) {
    // A bare name such as art.txt has no parent folder until it is made absolute.
    fs::create_directories(fs::absolute(name).parent_path());
    std::ofstream(name, std::ios::binary) << content;
}

void CopyFolder(const std::string& folder) {
    fs::copy(folder, ".", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}
