// An ANSI picture with blanks that the game fills in, at places that the setup record gives.
#pragma once

#include <string_view>

#include "common/records/setup.h"
#include "gamedata/game_texts.h"

/// Shows the picture. When it goes, the cursor is back at the picture's end and the colours are plain again.
class PictureForm {
public:
    /// The caller has ANSI and the library has the picture.
    static bool Available(std::string_view picture);

    explicit PictureForm(std::string_view picture);
    ~PictureForm();
    PictureForm(const PictureForm&) = delete;

    /// Writes that many rows below the position.
    void Fill(TScreenPos position, int rowsDown, TScreenColor colors, const TextPiece& content) const;

private:
    int endColumn_, endRow_;
};
