/*
 * Loads a shared library from the directory of the running executable, whatever the current
 * directory is, and looks up symbols in it.
 */
#include "platform/os/module.h"

#include <dlfcn.h>

#include <filesystem>

namespace os {
namespace {

void* OpenBesideProgram(std::string_view name) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return nullptr;
    // RTLD_NOW makes an unresolved function fail the load here, not at its first call.
    return dlopen(path.replace_filename(std::string(name) + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

// A null handle is never passed to dlclose.
Module::Module(std::string_view name) : handle_(OpenBesideProgram(name), dlclose) {}

const void* Module::Address(const char* symbol) const {
    return handle_ ? dlsym(handle_.get(), symbol) : nullptr;
}

}  // namespace os
