/*
 * Serves reads from fixed-size pages in a list ordered by use: Fetch brings the wanted page to the
 * front, and Read joins the pieces.
 */
#include "storage/page_cache.h"

#include <algorithm>

const std::string& PageCache::Fetch(std::int64_t number) {
    if (const auto page = std::ranges::find(pages_, number, &Page::Number); page != pages_.end()) {
        pages_.splice(pages_.begin(), pages_, page);
    } else {
        if (std::ssize(pages_) == pageCount_) pages_.pop_back();
        std::string bytes(pageSize_, '\0');
        // A page at the end of the file is cut to what was read; its length tells Read where to
        // stop.
        bytes.resize(file_.ReadSome(start_ + number * pageSize_, bytes));
        pages_.push_front({number, std::move(bytes)});
    }
    return pages_.front().Bytes;
}

std::string PageCache::Read(std::int64_t offset, int size) {
    std::string bytes;
    while (std::ssize(bytes) < size) {
        const std::int64_t at = offset + std::ssize(bytes);
        const std::string& page = Fetch(at / pageSize_);
        if (at % pageSize_ >= std::ssize(page)) break;
        // With pages of 512, 100 bytes at offset 1000 take 24 from page 1 and 76 from page 2.
        bytes.append(page, at % pageSize_, size - bytes.size());
    }
    return bytes;
}
