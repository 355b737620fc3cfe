// An open file of fixed-size records, numbered from 0.
#pragma once

#include <utility>

#include "common/fields.h"
#include "platform/os/files.h"

template <Record T>
class RecordFile {
public:
    explicit RecordFile(os::File file) : file_(std::move(file)) {}

    int Count() const { return file_.Size() / RecordSize; }

    /// A record beyond the end of the file is an unexpected file error.
    T Read(int number) const {
        T record{};
        file_.Read(number * RecordSize, WritableBytesOf(record));
        return record;
    }

    void Write(int number, const T& record) { file_.Write(number * RecordSize, BytesOf(record)); }
    /// The same write, for a save that stores it together with other files (see os::ReplaceFiles).
    os::Patch PatchOf(int number, const T& record) const {
        return {file_.Name(), number * RecordSize, std::string(BytesOf(record))};
    }
    void Sync() { file_.Sync(); }

private:
    static constexpr std::int64_t RecordSize = sizeof(T);

    os::File file_;
};
