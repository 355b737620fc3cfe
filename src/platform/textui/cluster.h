// A group of check boxes or radio buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/textui/widget.h"

namespace ui {

/// The items fill the rows of one column, then the next.
class Cluster : public Widget {
public:
    enum class Kind { CheckBoxes, RadioButtons };

    Cluster(Rect bounds, Kind kind, std::vector<std::string> items)
        : Widget(bounds), kind_(kind), items_(std::move(items)) {}

    /// Bit i stands for item i. Of radio buttons at most one is marked.
    std::uint32_t Marks() const { return marks_; }
    void SetMarks(std::uint32_t marks);

    void Paint(Canvas canvas) const override;
    bool TakesFocus() const override { return true; }
    bool OnKey(Key key) override;
    void OnMouse(const Mouse& mouse) override;

private:
    int Count() const { return items_.size(); }
    Rect ItemBounds(int item) const;
    void Press();

    Kind kind_;
    std::vector<std::string> items_;
    std::uint32_t marks_ = 0;
    int current_ = 0;
};

}  // namespace ui
