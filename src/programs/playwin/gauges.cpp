/*
 * Turns the screen-state records into readings of value, maximum and colour, and shows each in a
 * small dialog. Refresh takes a reading under the status lock and passes it to the thermometer
 * control only if it differs from the one shown. Paint redraws from the control's own state, so a
 * resize needs no new reading.
 */
#include "programs/playwin/gauges.h"

#include <optional>
#include <utility>

#include "common/experience.h"
#include "common/numbers.h"
#include "door/display.h"
#include "gamedata/screen_state.h"
#include "programs/playwin/views/text_pages.h"
#include "resources/controls/thermometer.h"
#include "resources/zarpm/resource_ids.h"

namespace {

using namespace windows::dialog_color;

constexpr int ArmorSlot = 21, WorstHunger = 4;

int ColorOf(Condition condition) {
    if (condition == Condition::Good) return DarkGreen;
    return condition == Condition::Fair ? Yellow : Red;
}

GaugeReading Wear(int value, int maximum) { return {value, maximum, ColorOf(ConditionOf(value, maximum))}; }

// Measures progress within the current level. If the level starts at 1000 and the next at 3000, an
// experience of 1500 reads 500 of 2000; anything past 3000 is held at 2000.
GaugeReading Progress(std::int32_t experience, const THostInfoRecord& host) {
    TMiscSetup curve;
    curve.Level2Experience = host.Level2Experience;
    curve.ExperienceMult = host.ExperienceMult;
    curve.ExperLevelRepeat = host.ExperLevelRepeat;
    const std::int64_t low = CompToLong(GaugeExperienceForLevel(curve, host.Level));
    const std::int64_t range = CompToLong(GaugeExperienceForLevel(curve, host.Level + 1)) - low;
    return {CompToLong(std::min(experience - low, range)), CompToLong(range), Blue};
}

// Keeps references to the template and the font, so both must outlive the window. The resize
// handler holds this object's address, which therefore must not change.
class TThermometerDialog : public TPMWindow {
public:
    TThermometerDialog(const windows::DialogTemplate& dialog, const os::Module& controls,
                       const windows::Font& font)
        : dialog_(dialog),
          font_(font),
          frame_(windows::Frame::Kind::Dialog, dialog.Title, windows::DialogColors) {
        const auto* type = controls.Find<windows::ControlClass>(std::string(dialog.ControlClass).c_str());
        // Without the control class or the expected control id control_ stays null; Refresh and
        // Paint allow for that.
        if (type && dialog.ControlId == resource::GaugeControl) control_ = type->Create();
        // Hooked before ShowAt, so that a resize caused by showing the frame is painted too.
        frame_.OnResize = [this] { Paint(); };
        const windows::Rect place = InPixels(dialog.Place);
        frame_.ShowAt(place.X, place.Y, place.Width, place.Height);
    }

    windows::Frame& Frame() override { return frame_; }

    void Refresh() override {
        const GaugeReading reading = CurrentReading();
        // The first time there is no last reading, so colour, range and value are all sent.
        const std::optional<GaugeReading> last = std::exchange(shown_, reading);
        if (!control_ || last == reading) return;
        if (!last || last->Color != reading.Color) {
            // Both colours travel in one parameter, the foreground in the low 16 bits and the
            // background above them.
            control_->Send(thermometer::SetColor, reading.Color | PaleGray << 16, 0);
        }
        control_->Send(thermometer::SetRange, 0, reading.Maximum);
        control_->Send(thermometer::SetValue, reading.Value, 0);
        Paint();
    }

private:
    static windows::Rect InPixels(windows::Rect units) {
        constexpr int Across = windows::DialogTemplate::UnitWidth, Up = windows::DialogTemplate::UnitHeight;
        return {units.X * Across, units.Y * Up, units.Width * Across, units.Height * Up};
    }

    GaugeReading CurrentReading() const {
        // The lock covers only the copying of the figures; drawing happens after its release, so
        // it does not hold up the game.
        const StatusLock lock;
        return ReadGauge(dialog_.Id, ScanRecord, HostInfoRecord);
    }

    void Paint() {
        const windows::Rect client = frame_.ClientArea(), place = InPixels(dialog_.ControlPlace);
        frame_.Draw(windows::Surface(client.Width, client.Height, PaleGray), 0, 0);
        if (!control_) return;
        windows::Surface picture(place.Width, place.Height);
        control_->Draw(picture, font_);
        // The template measures from the bottom edge, the frame from the top. In a client area 100
        // high, a control with its bottom at 10 and a height of 30 is drawn at 100 - 40 = 60.
        frame_.Draw(picture, place.X, client.Height - place.Bottom());
    }

    const windows::DialogTemplate& dialog_;
    const windows::Font& font_;
    windows::Frame frame_;
    std::unique_ptr<windows::Control> control_;
    std::optional<GaugeReading> shown_;
};

}  // namespace

GaugeReading ReadGauge(int dialogId, const TScanRecord& scan, const THostInfoRecord& host) {
    switch (dialogId) {
        case resource::HitPointsDialog: return Wear(scan.HitPoints, host.MaxHitPoints);
        case resource::ExperienceDialog: return Progress(scan.Experience, host);
        case resource::ArmorDialog: {
            const int uses = scan.Items.Count(ArmorSlot);
            // None marks that there is no armour and must not reach the gauge as a number.
            return Wear(uses == TItemLists::None ? 0 : uses, host.ArmourUses);
        }
        default:
            // Serves the hunger dialog and any other id. The scale is turned round: hunger level 0
            // shows a full 4, level 4 shows 0.
            return {WorstHunger - scan.HungerLevel, WorstHunger, ColorOf(HungerCondition(scan.HungerLevel))};
    }
}

std::unique_ptr<TPMWindow> OpenThermometer(const windows::DialogTemplate& dialog, const os::Module& controls,
                                           const windows::Font& font) {
    return std::make_unique<TThermometerDialog>(dialog, controls, font);
}
