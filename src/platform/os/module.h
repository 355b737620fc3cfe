// Libraries that a program loads by name from its own directory.
#pragma once

#include <memory>
#include <string_view>

namespace os {

/// A library that cannot be loaded has no symbols.
class Module {
public:
    explicit Module(std::string_view name);

    /// An exported variable, which lasts as long as the module; null when there is none.
    template <typename T>
    const T* Find(const char* symbol) const {
        return static_cast<const T*>(Address(symbol));
    }

private:
    const void* Address(const char* symbol) const;

    std::unique_ptr<void, int (*)(void*)> handle_;
};

}  // namespace os
