#include "platform/textui/menu.h"

#include "platform/textui/application.h"

namespace ui {
namespace {

bool IsSeparator(const MenuItem& item) { return item.Caption.empty(); }
bool IsEnabled(const MenuItem& item) {
    return !item.Items.empty() || (!IsSeparator(item) && Application::Current().IsEnabled(item.Command));
}

/// What stands at the right edge of an item.
std::string TailOf(const MenuItem& item) {
    return item.Items.empty() ? item.ShortcutName : std::string(1, glyph::ArrowRight);
}

/// One open menu.
struct Box {
    Box(const MenuItem& menu, Point corner) : Menu(&menu) {
        int width = 0;
        for (const MenuItem& item : menu.Items) {
            const int tail = TailOf(item).size();
            width = std::max(width, CaptionWidth(item.Caption) + (tail > 0 ? tail + 2 : 0));
        }
        Bounds = {corner.X, corner.Y, width + 4, Count() + 2};
    }

    int Count() const { return Menu->Items.size(); }
    const MenuItem& CurrentItem() const { return Menu->Items[Current]; }

    void Step(int step) {
        do Current = (Current + step + Count()) % Count();
        while (IsSeparator(CurrentItem()));
    }

    void Paint(Canvas screen) const {
        screen.CastShadow(Bounds);
        Canvas canvas = screen.Part(Bounds);
        canvas.Frame(Role::Bar, false);
        for (int index = 0; index < Count(); ++index) {
            const MenuItem& item = Menu->Items[index];
            Role role = IsEnabled(item) || IsSeparator(item) ? Role::Bar : Role::BarDisabled;
            if (index == Current) role = Role::BarSelected;
            Canvas row = canvas.Part({1, index + 1, Bounds.Width - 2, 1});
            const std::string tail = TailOf(item);
            row.Clear(role, IsSeparator(item) ? glyph::Horizontal : ' ');
            row.WriteCaption({1, 0}, item.Caption, role);
            row.Write({row.Width() - 1 - static_cast<int>(tail.size()), 0}, tail, role);
        }
    }

    const MenuItem* Menu;
    Rect Bounds;
    int Current = 0;
};

}  // namespace

/// The open menus: one of the bar's, and the submenus that lead from it.
class MenuBar::Browser : public Layer {
public:
    Browser(const MenuBar& bar, int menu) : bar_(bar) { Drop(menu); }

    void Paint(Canvas screen) const override {
        screen.HideCursor();
        const Rect title = bar_.TitleBounds(menu_);
        screen.Fill(title, Role::BarSelected);
        screen.WriteCaption({title.X + 1, 0}, bar_.menus_[menu_].Caption, Role::BarSelected);
        for (const Box& box : boxes_) box.Paint(screen);
    }

    bool OnKey(Key key) override {
        const bool inSubmenu = boxes_.size() > 1;
        switch (key) {
            case key::Up: boxes_.back().Step(-1); break;
            case key::Down: boxes_.back().Step(1); break;
            case key::Home: boxes_.back().Current = 0; break;
            case key::End: boxes_.back().Current = boxes_.back().Count() - 1; break;
            case key::Left: inSubmenu ? boxes_.pop_back() : Drop(menu_ - 1); break;
            case key::Right: boxes_.back().CurrentItem().Items.empty() ? Drop(menu_ + 1) : Pick(); break;
            case key::Enter: Pick(); break;
            case key::Escape: inSubmenu ? boxes_.pop_back() : Leave(); break;
            case key::F(10): Leave(); break;
            default: return OnHotKey(key);
        }
        return true;
    }

    void OnMouse(const Mouse& mouse) override {
        if (mouse.WheelLines() != 0) return;
        if (const auto menu = bar_.MenuAt(mouse.Where)) {
            if (*menu != menu_) return Drop(*menu);
            if (mouse.IsPress()) Leave();
            return;
        }
        while (boxes_.size() > 1 && !boxes_.back().Bounds.Contains(mouse.Where) && mouse.IsPress())
            boxes_.pop_back();
        Box& box = boxes_.back();
        if (!box.Bounds.Contains(mouse.Where)) {
            if (mouse.IsPress()) Leave();
            return;
        }
        const int index = mouse.Where.Y - box.Bounds.Y - 1;
        if (index < 0 || index >= box.Count() || IsSeparator(box.Menu->Items[index])) return;
        box.Current = index;
        if (mouse.What == Mouse::Action::Release) Pick();
    }

    int HelpTopic() const override {
        int topic = bar_.menus_[menu_].HelpTopic;
        for (const Box& box : boxes_) {
            if (box.CurrentItem().HelpTopic != 0) topic = box.CurrentItem().HelpTopic;
        }
        return topic;
    }

    std::optional<int> Chosen;

private:
    void Leave() { Finished = true; }

    void Drop(int menu) {
        const int count = bar_.menus_.size();
        menu_ = (menu + count) % count;
        boxes_ = {Box(bar_.menus_[menu_], {bar_.TitleBounds(menu_).X - 1, 1})};
    }

    void Pick() {
        const Box& box = boxes_.back();
        const MenuItem& item = box.CurrentItem();
        if (!item.Items.empty()) {
            boxes_.push_back(Box(item, {box.Bounds.Right() - 1, box.Bounds.Y + box.Current}));
        } else if (IsEnabled(item)) {
            Chosen = item.Command;
            Leave();
        }
    }

    /// A plain letter means an item of the open menu if it can, and otherwise another menu.
    bool OnHotKey(Key key) {
        Box& box = boxes_.back();
        for (int index = 0; index < box.Count() && key::IsPrintable(key); ++index) {
            if (!IsHotKeyOf(box.Menu->Items[index].Caption, key)) continue;
            box.Current = index;
            Pick();
            return true;
        }
        const auto menu = bar_.MenuOfKey(key::IsPrintable(key) ? key::Alt(static_cast<char>(key)) : key);
        if (menu) Drop(*menu);
        return menu.has_value();
    }

    const MenuBar& bar_;
    int menu_ = 0;
    std::vector<Box> boxes_;
};

MenuItem Submenu(std::string caption, int helpTopic, std::vector<MenuItem> items) {
    return {.Caption = std::move(caption), .HelpTopic = helpTopic, .Items = std::move(items)};
}

void MenuBar::Paint(Canvas screen) const {
    screen.Fill({0, 0, screen.Width(), 1}, Role::Bar);
    for (int menu = 0; menu < std::ssize(menus_); ++menu)
        screen.WriteCaption({TitleBounds(menu).X + 1, 0}, menus_[menu].Caption, Role::Bar);
}

std::optional<int> MenuBar::MenuOfKey(Key key) const {
    for (int menu = 0; menu < std::ssize(menus_); ++menu) {
        if (IsAltKeyOf(menus_[menu].Caption, key)) return menu;
    }
    return {};
}

std::optional<int> MenuBar::MenuAt(Point point) const {
    for (int menu = 0; menu < std::ssize(menus_); ++menu) {
        if (TitleBounds(menu).Contains(point)) return menu;
    }
    return {};
}

std::optional<int> MenuBar::Choose(int menu) const {
    Browser browser(*this, menu);
    Application::Current().RunLayer(browser);
    return browser.Chosen;
}

Rect MenuBar::TitleBounds(int menu) const {
    Rect title{1, 0, 0, 1};
    for (int index = 0; index <= menu; ++index)
        title = {title.Right(), 0, CaptionWidth(menus_[index].Caption) + 2, 1};
    return title;
}

}  // namespace ui
