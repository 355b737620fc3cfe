/*
 * Ties the filling of a picture to an object's lifetime: the constructor draws it and notes where
 * the cursor ended, Fill jumps to the blanks, and the destructor returns, so that later output
 * does not start at the last blank.
 */
#include "gamedata/picture_form.h"

#include "door/caller.h"
#include "door/output.h"
#include "door/pictel.h"
#include "door/pictures.h"

bool PictureForm::Available(std::string_view picture) {
    return Caller.AnsiEnabled && PictureInLibrary(picture);
}

PictureForm::PictureForm(std::string_view picture) {
    ShowPicture(picture);
    endColumn_ = WhereX();
    endRow_ = WhereY();
}

PictureForm::~PictureForm() {
    SetColor(color::LightGray);
    SetBackground(color::Black);
    GotoXY(endColumn_, endRow_);
}

void PictureForm::Fill(TScreenPos position, int rowsDown, TScreenColor colors,
                       const TextPiece& content) const {
    GotoXY(position.Column, position.Row + rowsDown);
    SetColor(colors.Foreground);
    SetBackground(colors.Background);
    Print(content);
}
