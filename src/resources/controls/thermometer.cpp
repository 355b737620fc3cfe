// CONTROLS: the thermometer of PLAYWIN's gauges.
#include "resources/controls/thermometer.h"

#include <algorithm>
#include <string>

#include "platform/windows/templates.h"

namespace {

using namespace windows;
using namespace windows::dialog_color;

constexpr int Margin = 14, TubeRadius = 9, BulbRadius = 17, Marks = 4;

void FillDisc(Surface& surface, int centreX, int centreY, int radius, Pixel color) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // The limit lies close to the square of radius + 1/2, which rounds the edge. For
            // radius 2 it is 6: the point (2, 1) gives 5 and is filled, (2, 2) gives 8 and is not.
            if (x * x + y * y < radius * (radius + 1)) surface.Put(centreX + x, centreY + y, color);
        }
    }
}

// Send only stores numbers, and Draw works out the whole picture from them each time.
class Thermometer : public Control {
public:
    void Send(int message, std::int32_t first, std::int32_t second) override {
        if (message == thermometer::SetRange) {
            minimum_ = first;
            maximum_ = second;
        } else if (message == thermometer::SetValue) {
            value_ = first;
        } else if (message == thermometer::SetColor) {
            liquid_ = first & 0xF;
            // The shift binds tighter than the mask: 0x0007000C gives liquid 12 and background 7.
            background_ = first >> 16 & 0xF;
        }
    }

    void Draw(Surface& surface, const Font& font) const override {
        surface.Fill(surface.Bounds(), background_);
        surface.Border(surface.Bounds(), DarkGray, White);
        // The axis lies left of the middle to leave room for the scale and the figures.
        const int axis = surface.Width() / 2 - BulbRadius, bulb = surface.Height() - Margin / 2 - BulbRadius;
        const int top = Margin + 4, bottom = bulb - BulbRadius - 2;
        // Tube and bulb are drawn as one shape, shrunk by the inset. Drawing it in black and then
        // in white with an inset of 1 leaves a black outline one pixel wide.
        const auto glass = [&](int inset, Pixel color) {
            const int radius = TubeRadius - inset;
            FillDisc(surface, axis, top, radius, color);
            surface.Fill({axis - radius, top, 2 * radius + 1, bulb - top}, color);
            FillDisc(surface, axis, bulb, BulbRadius - inset, color);
        };
        glass(0, Black);
        glass(1, White);

        const int level = bottom - Share(bottom - top), radius = TubeRadius - 3;
        // The liquid reaches down to the middle of the bulb, so the two stay joined even when the
        // share is 0.
        surface.Fill({axis - radius, level, 2 * radius + 1, bulb - level}, liquid_);
        FillDisc(surface, axis, bulb, BulbRadius - 3, liquid_);
        FillDisc(surface, axis - 5, bulb - 4, 2, White);

        const auto write = [&](int x, int middle, const std::string& text) {
            font.Draw(surface, {x, middle - font.Height() / 2, surface.Width(), font.Height()}, text, Black);
        };
        for (int mark = 0; mark <= Marks; ++mark) {
            // Multiplying first keeps the marks even. With top 18 and bottom 157, the mark for 25%
            // lies at 157 - 139 * 1 / 4 = 123.
            const int y = bottom - (bottom - top) * mark / Marks;
            surface.Fill({axis + TubeRadius + 3, y, 7, 1}, Black);
            write(axis + TubeRadius + 14, y, std::to_string(100 * mark / Marks) + "%");
        }
        write(axis + BulbRadius + 6, bulb - font.Height() / 2 + 2, std::to_string(value_));
        write(axis + BulbRadius + 6, bulb + font.Height() / 2, "of " + std::to_string(maximum_));
    }

private:
    /// How much of a length the value fills.
    int Share(int length) const {
        // An empty or reversed range counts as no filling; this also prevents a division by zero
        // and a clamp with its bounds reversed.
        if (maximum_ <= minimum_) return 0;
        // In a range of 0 to 60 a value of 75 fills the whole length, while the figure beside the
        // bulb still reads 75.
        return (std::clamp(value_, minimum_, maximum_) - minimum_) * length / (maximum_ - minimum_);
    }

    std::int64_t minimum_ = 0, maximum_ = 0, value_ = 0;
    Pixel liquid_ = Red, background_ = PaleGray;
};

std::unique_ptr<Control> Create() { return std::make_unique<Thermometer>(); }

}  // namespace

// C linkage keeps the symbol name plain, and it equals the class name that the gauge dialogs give.
extern "C" constexpr ControlClass THERMOMETER{Create};
