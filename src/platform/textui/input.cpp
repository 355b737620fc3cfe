#include "platform/textui/input.h"

#include <algorithm>

namespace ui {
namespace {

/// Alt with the hot letter; 0 when the caption has none.
Key AltKeyOf(std::string_view caption) {
    const auto mark = caption.find('~');
    return mark != std::string_view::npos && mark + 1 < caption.size() ? key::Alt(caption[mark + 1]) : 0;
}

}  // namespace

int CaptionWidth(std::string_view caption) { return caption.size() - std::ranges::count(caption, '~'); }

bool IsAltKeyOf(std::string_view caption, Key key) { return key != 0 && key == AltKeyOf(caption); }

bool IsHotKeyOf(std::string_view caption, Key key) {
    return IsAltKeyOf(caption, key::IsPrintable(key) ? key::Alt(static_cast<char>(key)) : key);
}

}  // namespace ui
