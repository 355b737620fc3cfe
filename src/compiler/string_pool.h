// The numbered game texts of a data set, as COMPILE gathers them. Equal texts are stored once.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_ids.h"
#include "compiler/source.h"
#include "storage/game_def.h"

namespace compiler {

/// Turns "&0" to "&F" into colour bytes, and what the game could not print into dots.
std::string ConvertColourCodes(std::string_view text);

class StringPool {
public:
    // Each returns the new text's number. The source is blamed when the pool is full.
    int AddString(std::string_view text, const Source& source);
    /// Script strings keep their bytes.
    int AddKethString(std::string_view text, std::string_view fileName);

    /// Adds a text as the range's last, and as its first too if it has none.
    void Extend(TextRange& range, std::string_view text, const Source& source);
    /// Adds the source's lines, each with a line end, up to the terminator (if any) or the end of the file.
    TextRange ReadTextRange(Source& source, std::string_view terminator = {});

    int NextTextNumber() const { return index_.size(); }
    int LastTextNumber() const { return NextTextNumber() - 1; }
    void ShowStatus() const;

    /// As GAME.DEF holds them: the index, and behind it the string data.
    std::string StringIndex() const;
    const std::string& StringData() const { return data_; }

private:
    /// Remembers one text. One that was met twice keeps its place against later ones.
    struct Bucket {
        std::string Text;
        TStringIndexEntry Entry;
        int UseCount = 0;
    };

    int AddStringRaw(std::string_view text, std::string_view where);
    TStringIndexEntry Store(std::string_view text);

    std::vector<TStringIndexEntry> index_;
    std::string data_;
    std::array<Bucket, 2048> stringHashTable_;
    int duplicateCount_ = 0, nilCount_ = 0;
};

}  // namespace compiler
