/*
 * Shows a surface in an FLTK window and hands keys, commands and scrolling to the owner's
 * callbacks. Frame::Draw copies into the window's Picture and marks only the changed part as
 * damaged; the toolkit later calls draw, which turns colour numbers into RGB. The picture starts
 * below the menu bar, so positions are shifted by ClientTop on their way between picture and
 * window. Menu items are kept by id as path strings and looked up anew at each use.
 */
#include "platform/windows/frame.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "platform/console/code_page.h"
#include "platform/windows/desktop.h"

namespace windows {
namespace {

constexpr int SmallestPanel = 64;

// Modifier keys alone give nothing. A single byte is passed on as it is, which covers Enter and
// Esc; longer UTF-8 text is converted, so that the two bytes of an e with an acute accent become
// 0x82. Delete, and keys without a convertible character, give character 0.
std::optional<Key> PressedKey() {
    const int key = Fl::event_key();
    if (key == FL_Up) return Key{0, Key::Arrow::Up};
    if (key == FL_Down) return Key{0, Key::Arrow::Down};
    if (key == FL_Left) return Key{0, Key::Arrow::Left};
    if (key == FL_Right) return Key{0, Key::Arrow::Right};
    if ((key >= FL_Shift_L && key <= FL_Alt_R) || key == FL_Num_Lock || key == XK_ISO_Level3_Shift) return {};
    const std::string_view typed(Fl::event_text(), Fl::event_length());
    if (typed.size() == 1 && key != FL_Delete) return Key{typed[0]};
    const auto glyphs = console::FromUtf8(typed);
    return Key{typed.size() > 1 && glyphs ? glyphs->front() : '\0'};
}

class Scroller : public Fl_Scrollbar {
public:
    Scroller() : Fl_Scrollbar(0, 0, 0, 0) {
        clear_visible_focus();
        linesize(1);
        callback([](Fl_Widget* widget, void*) {
            const auto& scroller = static_cast<Scroller&>(*widget);
            const auto onScroll = scroller.OnScroll;  // it may set this bar anew
            onScroll(scroller.value());
        });
    }

    void Set(const ScrollBar& bar, int top) {
        const Rect place{bar.Place.X, bar.Place.Y + top, bar.Place.Width, bar.Place.Height};
        if (place != Rect{x(), y(), w(), h()}) damage_resize(place.X, place.Y, place.Width, place.Height);
        type(bar.Horizontal ? FL_HORIZONTAL : FL_VERTICAL);
        bounds(0, bar.Max);
        // The toolkit takes the step of a page from the size of the slider, rounding down.
        constexpr double Page = ScrollBar::PageStep + 0.5;
        // For Max 20 this is 5.5 / 25.5, from which the toolkit works out 20 * 5.5 / 20 = 5.5 and
        // rounds down to 5. Without the extra half, a rounding error could give 4.
        slider_size(Page / (bar.Max + Page));
        value(bar.Position);
        place.IsEmpty() ? hide() : show();
    }

    int handle(int event) override {
        const bool isKey = event == FL_KEYBOARD || event == FL_SHORTCUT;
        // Refused keys are left to the window. The wheel is offered to bars that are not under the
        // pointer too, and those must not move.
        if (isKey || (event == FL_MOUSEWHEEL && !Fl::event_inside(this))) return 0;
        return Fl_Scrollbar::handle(event);
    }

    std::function<void(int)> OnScroll;
};

}  // namespace

// OnResize may be empty, but OnKey, OnCommand and OnClose are called without a test and must be
// set before events arrive.
class Frame::Window : public Fl_Double_Window {
public:
    Window(Frame& owner, Kind kind, const ColorTable& colors)
        : Fl_Double_Window(0, 0), FrameKind(kind), owner_(owner), colors_(colors) {
        // The window is the toolkit's current group while its members are built, so the menu bar
        // has joined it by itself. It is taken out until there are items, as ClientTop goes by its
        // parent.
        end();
        remove(MenuBar);
        callback([](Fl_Widget*, void* frame) { static_cast<Frame*>(frame)->OnClose(); }, &owner);
        MenuBar.box(FL_THIN_UP_BOX);
        MenuBar.selection_color(fl_rgb_color(0x30, 0x48, 0x80));
        MenuBar.callback(
            [](Fl_Widget* bar, void* frame) {
                const int id = static_cast<Fl_Menu_Bar*>(bar)->mvalue()->argument();
                static_cast<Frame*>(frame)->OnCommand(id);
            },
            &owner);
    }

    int ClientTop() const { return MenuBar.parent() ? MenuBarHeight : 0; }

    // Pointers to items are not kept, because adding an item can move the toolkit's whole item
    // array. Gives null for an unknown id.
    Fl_Menu_Item* FindMenuItem(int id) {
        const auto path = MenuPaths.find(id);
        if (path == MenuPaths.end()) return nullptr;
        return const_cast<Fl_Menu_Item*>(MenuBar.find_item(path->second.c_str()));
    }

    void resize(int x, int y, int width, int height) override {
        Fl_Double_Window::resize(x, y, width, height);
        // A mere move also comes through here and must not blank the picture.
        if (width == Picture.Width() && height - ClientTop() == Picture.Height()) return;
        Picture = Surface(width, height - ClientTop());
        MenuBar.resize(0, 0, width, MenuBarHeight);
        redraw();
        if (owner_.OnResize) owner_.OnResize();
    }

    int handle(int event) override {
        // Without a window manager nothing has the focus, and keys come as shortcuts.
        const bool isKey = event == FL_KEYBOARD || event == FL_SHORTCUT;
        // Alt is left to the toolkit for the menu's mnemonics. Other keys count as used, reported
        // or not, so the toolkit does nothing of its own with them, such as closing the window on
        // Esc.
        if (!isKey || Fl::event_alt()) return Fl_Double_Window::handle(event);
        if (const auto key = PressedKey()) owner_.OnKey(*key);
        return 1;
    }

    const Kind FrameKind;
    Surface Picture;
    Fl_Menu_Bar MenuBar{0, 0, 0, 0};
    std::map<int, std::string> MenuPaths;
    // A map's nodes stay where they are, which matters because the window holds pointers to the
    // bars.
    std::map<int, Scroller> Scrollers;

private:
    void draw() override {
        // When only a child such as a scroll bar needs drawing, the picture is not painted again.
        if (damage() & ~FL_DAMAGE_CHILD) DrawPicture();
        draw_children();
    }

    void DrawPicture() {
        Rect area;
        // Cuts the work down to the damaged part, given in window positions.
        fl_clip_box(0, ClientTop(), Picture.Width(), Picture.Height(), area.X, area.Y, area.Width,
                    area.Height);
        area.Y -= ClientTop();
        area = area.Within(Picture.Bounds());
        if (area.IsEmpty()) return;
        std::vector<unsigned char> colors(area.Width * area.Height * 3);
        unsigned char* next = colors.data();
        for (int y = area.Y; y < area.Bottom(); ++y) {
            for (const Pixel pixel : Picture.Row(y).subspan(area.X, area.Width)) {
                // 0x2850E0 goes out as the bytes 0x28, 0x50, 0xE0.
                for (const int shift : {16, 8, 0}) *next++ = colors_[pixel] >> shift;
            }
        }
        fl_draw_image(colors.data(), area.X, area.Y + ClientTop(), area.Width, area.Height);
    }

    Frame& owner_;
    ColorTable colors_;
};

Frame::Frame(Kind kind, std::string_view title, const ColorTable& colors)
    : window_(std::make_unique<Window>(*this, kind, colors)) {
    window_->copy_label(console::ToUtf8(title).c_str());
    window_->xclass("Zarvane");
    window_->resizable(nullptr);
    if (kind != Kind::Main) window_->set_non_modal();
}

// Defined here because destroying the pointer needs the complete Window class.
Frame::~Frame() = default;

void Frame::Show(int width, int height) {
    height += window_->ClientTop();
    window_->size(width, height);  // first, for it also fixes the size
    if (window_->FrameKind == Kind::Panel) {
        window_->size_range(SmallestPanel, SmallestPanel);
    } else {
        // Equal lower and upper limits keep the user from changing the size.
        window_->size_range(width, height, width, height);
    }
    if (!window_->shown()) window_->show();
}

void Frame::ShowAt(int left, int bottom, int width, int height) {
    const Rect screen = WorkArea();
    // With a screen bottom of 1000, a distance of 10, a height of 300 and a menu bar, the top is
    // 1000 - 10 - 4 - 300 - 24 = 662.
    const int top = screen.Bottom() - bottom - BorderWidth - height - window_->ClientTop();
    window_->position(screen.X + left + BorderWidth, top);
    Show(width, height);
}

void Frame::TakeFocus() {
    // X answers a focus request for an unmapped window with an error, so a hidden frame is passed
    // over.
    if (window_->visible())
        XSetInputFocus(fl_display, fl_xid(window_.get()), RevertToPointerRoot, CurrentTime);
}

Rect Frame::ClientArea() const { return window_->Picture.Bounds(); }

void Frame::Draw(const Surface& picture, int x, int y) {
    const Rect changed = window_->Picture.Copy(picture, {x, y, picture.Width(), picture.Height()});
    if (changed.IsEmpty()) return;
    window_->damage(FL_DAMAGE_ALL, changed.X, changed.Y + window_->ClientTop(), changed.Width,
                    changed.Height);
}

// The first call for an id creates the bar and later ones only change it; an empty place hides it
// but keeps it for reuse.
void Frame::SetScrollBar(int id, const ScrollBar& bar, std::function<void(int)> onScroll) {
    Scroller& scroller = window_->Scrollers[id];
    if (!scroller.parent()) window_->add(scroller);
    scroller.OnScroll = std::move(onScroll);
    scroller.Set(bar, window_->ClientTop());
}

void Frame::AddMenuItems(std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        std::string path = console::ToUtf8(item.Text);
        std::ranges::replace(path, '~', '&');
        if (item.Parent != 0) {
            // A submenu must come before its items: an item whose parent is not yet known is left
            // out.
            if (!window_->MenuPaths.contains(item.Parent)) continue;
            // Paths join the labels, as in "&File/&Open".
            path.insert(0, window_->MenuPaths[item.Parent] + "/");
        }
        window_->MenuPaths[item.Id] = path;
        window_->MenuBar.add(path.c_str(), 0, nullptr, nullptr, item.IsSubmenu ? FL_SUBMENU : 0);
        window_->FindMenuItem(item.Id)->argument(item.Id);
        if (!window_->MenuBar.parent()) window_->add(window_->MenuBar);
    }
}

void Frame::CheckMenuItem(int id, bool checked) {
    if (Fl_Menu_Item* item = window_->FindMenuItem(id))
        item->flags = FL_MENU_TOGGLE | (checked ? FL_MENU_VALUE : 0);
}

void Frame::ChooseMenuItem(int id) {
    if (!window_->MenuPaths.contains(id)) return;
    const std::string& chosen = window_->MenuPaths[id];
    // "&View/&Size/&Big" gives "&View/&Size/". Everything below that prefix becomes a radio item
    // and loses its other flags, so the submenu should hold nothing but the choices.
    const std::string submenu = chosen.substr(0, chosen.rfind('/') + 1);
    for (const auto& [other, path] : window_->MenuPaths) {
        if (!path.starts_with(submenu)) continue;
        window_->FindMenuItem(other)->flags = FL_MENU_RADIO | (other == id ? FL_MENU_VALUE : 0);
    }
}

}  // namespace windows
