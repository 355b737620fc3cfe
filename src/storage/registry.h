// REGISTRY.DAT: text values by section and key, for scripts and key macros, behind a small write-back cache.
// Sections and keys count to 24 characters, trimmed and without regard to case; values to 80.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The value of a key that is missing; setting it removes the key.
constexpr std::string_view DeletedValue = "_DELETE$$$";

/// Empties the cache, written back or not.
void InitRegistryCache();
/// A file that is there but cannot be read is an unexpected file error here, before a start writes anything,
/// and not at the first flush, after the visit has written other files.
void RequireReadableRegistry();

/// Once this says yes, the keys of this process belong to a game that is gone, and no longer reach the file.
inline bool (*RegistryIsOutdated)() = [] { return false; };

std::optional<std::string> GetRegistryValue(std::string_view section, std::string_view key);
void SetRegistryValue(std::string_view section, std::string_view key, std::string_view value);

/// Removes, in every section, the lines that begin with the prefix.
void DeleteRegistryKeys(std::string_view prefix);
void DeleteRegistrySection(std::string_view name);

/// Merges this node's changes into the file as it now stands.
void FlushRegistry();
void FlushRegistryIfDirty();
