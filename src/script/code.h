// The compiled scripts: their procedure table and globals in memory, and their code behind a small page
// cache.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/bytecode.h"
#include "platform/os/files.h"

/// Loads the code block at that offset. The code is read on demand, so the file must stay open, and in place,
/// for as long as scripts run.
void LoadKethCode(const os::File& file, std::int64_t blockOffset);

/// The code address of the last procedure of that name, in any letter case.
std::optional<std::int32_t> FindKethProcedure(std::string_view name);

struct TKethPageBuffer {
    static constexpr int NoPage = 0xFFFF;

    int Page = NoPage;
    /// With the start of the next page, so that every instruction can be decoded from one buffer.
    char Code[KethPageSize + 16]{};
};

/// The most recently used first.
extern std::array<TKethPageBuffer*, 4> KethPageBuffers;
/// An easy hit is one in the most recently used page.
inline std::uint32_t KethCacheEasyHits, KethCacheHits, KethCacheMisses;

/// Makes the page resident and the most recently used. A page beyond the last rings the bell and stops.
const TKethPageBuffer& LoadKethPage(int page);

/// The instruction at that address; valid until the next call.
inline const char* KethCodeAt(std::uint32_t address) {
    const int page = (address & 0xFFFFFF) / KethPageSize;
    const bool easy = KethPageBuffers.front()->Page == page;
    KethCacheEasyHits += easy;
    return (easy ? *KethPageBuffers.front() : LoadKethPage(page)).Code + address % KethPageSize;
}
