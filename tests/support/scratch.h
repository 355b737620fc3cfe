// An empty current directory for the length of a test.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string previous_, path_;
};

class ScratchTest : public testing::Test {
protected:
    ScratchDirectory scratch;
};

/// Writes a file quickly, making its folders as needed.
void PutFile(const std::string& name, std::string_view content);
/// Copies all that lies in a folder into the current directory.
void CopyFolder(const std::string& folder);
