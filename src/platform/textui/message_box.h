// Small dialogs that tell the user something or ask him one question.
#pragma once

#include <string_view>

namespace ui {

void ShowError(std::string_view text);
void ShowWarning(std::string_view text);
void ShowInformation(std::string_view text);

/// True for Yes.
bool AskYesOrNo(std::string_view question);
/// True for OK.
bool AskOkOrCancel(std::string_view question);

}  // namespace ui
