// A stretch of a file, read through a few pages of which the least recently used gives way.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "platform/os/files.h"

class PageCache {
public:
    /// The file must outlive the cache.
    PageCache(const os::File& file, std::int64_t start, int pageSize, int pageCount)
        : file_(file), start_(start), pageSize_(pageSize), pageCount_(pageCount) {}

    /// The offset counts from the start of the stretch. The result stops short at the end of the file.
    std::string Read(std::int64_t offset, int size);
    int Capacity() const { return pageSize_ * pageCount_; }

private:
    struct Page {
        std::int64_t Number;
        std::string Bytes;
    };
    const std::string& Fetch(std::int64_t number);

    const os::File& file_;
    std::int64_t start_;
    int pageSize_, pageCount_;
    std::list<Page> pages_;  // the most recently used first
};
