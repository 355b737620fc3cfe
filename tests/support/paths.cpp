/*
 * Puts names under the SOURCE_DIR and BUILD_DIR macros; a program's relative name is looked up in
 * the build's bin.
 */
#include "tests/support/paths.h"

std::string SourcePath(std::string_view relative) { return std::string(SOURCE_DIR "/").append(relative); }

std::string BuildPath(std::string_view relative) { return std::string(BUILD_DIR "/").append(relative); }

std::string ProgramPath(std::string_view name) {
    return name.starts_with("/") ? std::string(name) : BuildPath("bin/").append(name);
}
