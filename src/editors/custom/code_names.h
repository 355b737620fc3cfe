// The names that a data set gives its codes and flags in CUST_FLG.TXT, and the dialogs that choose by them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/fields.h"

/// The lists 0 to 254 name the flags of the devices of that application. Flags count from 1.
namespace code_list {
constexpr int Application = 1001, TerrainEnter = 1002, TerrainPassable = 1003, TerrainFlags = 1004;
}

class CodeNames {
public:
    /// Each line is a list, a value and a name.
    explicit CodeNames(const std::vector<std::string>& lines);

    /// The value in decimal when it has no name.
    std::string GetCodeName(int list, int value) const;

    // Cancelling leaves the field as it was.
    void ChooseCode(int list, Byte& code) const;
    void EditFlags64(int list, BitSet<64>& flags) const;
    void EditFlags16(int list, Word& flags) const;

private:
    std::uint64_t EditFlags(int list, std::uint64_t flags, int columns) const;

    std::map<std::pair<int, int>, std::string> names_;
};

/// Without the file nothing has a name.
CodeNames LoadCodeNames();

std::string WordToHex(std::uint16_t word);
