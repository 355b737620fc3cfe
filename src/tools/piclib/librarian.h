// PICLIB's commands on one bitmap library. Each tells whether it could do all that was asked.
#pragma once

#include <string>
#include <string_view>

#include "storage/bitmap_library.h"

void PrintLine(std::string_view line = {});

/// The file is created when it is missing, and replaced whole after every command that changes it.
class Librarian {
public:
    explicit Librarian(std::string_view fileName);

    bool Add(std::string_view pattern);
    bool Delete(std::string_view fileName);
    bool Extract(std::string_view name) const;
    void List() const;

private:
    bool AddFile(const std::string& fileName, const Palette& palette);
    void Remove(const std::string& name);
    void Save();

    std::string fileName_;
    BitmapLibrary library_;
    std::string backup_;  // the library before the command's first removal, until it is saved
};
