/*
 * Carries out the statements of a drawing on a canvas. Run parses each line with the placement's
 * arguments filled in, and then keeps it as the style for later shapes, draws a shape, or has
 * DrawCopies call Run again for a part at a new placement. A placement maps a part's own
 * coordinates to the canvas, and its Depth ends parts that use each other in a circle. The palette
 * is only read while painting; PaintPicture has it searched when the finished canvas is dithered.
 */
#include "tools/mkworld/art/painter.h"

#include <algorithm>

#include "common/strings.h"

namespace mkworld::art {
namespace {

constexpr int DeepestNesting = 12, MostCopies = 500;
constexpr float LargestNumber = 1000;

/// Where a part is drawn, and with what.
struct Placement {
    Point Origin;
    float Scale = 1;
    bool Flipped = false;
    std::vector<std::string> Arguments;
    int Depth = 0;

    // Flipping turns x around the origin before scaling: with origin (10, 20), scale 2 and Flipped
    // set, (3, 4) lands on (4, 28).
    Point Map(float x, float y) const { return Origin + Point{Flipped ? -x : x, y} * Scale; }
};

/// A command, perhaps the name of a part, numbers, and words to the end of the line.
struct Statement {
    // Refers to the caller's line, which must outlive the statement. The words are copies, as the
    // text they are cut from is local to Parse.
    const Line& Source;
    std::string Command, Part;
    std::vector<float> Numbers;
    std::vector<std::string> Words;

    void Require(bool numbersFit) const {
        if (!numbersFit) Source.Fail(Command + ": too many or too few numbers");
    }
};

float ReadNumber(const Line& line, std::string_view word) {
    const auto number = ParseReal(word);
    if (!number || std::abs(*number) > LargestNumber) line.Fail("not a fitting number: " + std::string(word));
    return *number;
}

/// $1 to $9 stand for the part's arguments.
std::string Substituted(const Line& line, const std::vector<std::string>& arguments) {
    std::string text = line.Text;
    for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
        // A single digit, so $12 is argument 1 followed by a 2. The search goes on at the inserted
        // text, which holds no $ itself, since arguments were substituted in the statement that
        // passed them.
        const std::size_t number = line.Number(text.substr(at + 1, 1), 1, arguments.size());
        text.replace(at, 2, arguments[number - 1]);
    }
    return text;
}

Statement Parse(const Line& line, const std::vector<std::string>& arguments) {
    // Done before the split, so that an argument can also be a piece of a word, as in stone$1.
    const std::string text = Substituted(line, arguments);
    const auto words = SplitWords(text);
    auto word = words.begin();
    Statement statement{line, std::string(*word++)};
    const bool namesPart =
        statement.Command == "use" || statement.Command == "row" || statement.Command == "scatter";
    // Without a name Part stays empty, and Run takes the statement for a shape, which is refused
    // for want of a colour.
    if (namesPart && word != words.end()) statement.Part = *word++;
    for (; word != words.end() && ParseReal(*word); ++word)
        statement.Numbers.push_back(ReadNumber(line, *word));
    statement.Words.assign(word, words.end());
    return statement;
}

Path ReadPath(const Statement& statement, const Placement& at) {
    const std::vector<float>& n = statement.Numbers;
    const bool hasWidth = statement.Command == "line" || statement.Command == "curve";
    const std::size_t stride = statement.Command == "limb" || statement.Command == "tail" ? 3 : 2;
    // At least two points are needed. The first test also keeps n.size() - hasWidth from wrapping
    // when there are no numbers.
    statement.Require(n.size() >= 2 * stride + hasWidth && (n.size() - hasWidth) % stride == 0);
    Path path;
    for (std::size_t i = hasWidth; i < n.size(); i += stride) {
        const float radius = hasWidth ? n[0] / 2 : stride == 3 ? n[i + 2] : 0;
        path.push_back({at.Map(n[i], n[i + 1]), radius * at.Scale});
    }
    return path;
}

/// The options that are no matter of paint.
struct Brush : Paint {
    bool Mirrored = false;
    int OnlyVariant = 0;
};

class Painter {
public:
    Painter(const Sheet& sheet, const Parts& parts, const NamedPalette& palette)
        : sheet_(sheet), parts_(parts), palette_(palette), canvas_(sheet.Width, sheet.Height) {}

    const Canvas& Result() const { return canvas_; }

    void Run(const Statements& statements, const Placement& at, Seed seed) {
        // Starts empty in each run, so a part neither sees its caller's style nor changes it.
        std::vector<std::string> style;
        for (const Line& line : statements) {
            const Statement statement = Parse(line, at.Arguments);
            // A statement's noise comes from its own numbers, so that an edit leaves the rest of a picture
            // alone.
            Seed own = Mix(seed, statement.Command[0]);
            // Tenths count and finer digits do not: 1.21 and 1.28 both mix in 12.
            for (const float number : statement.Numbers) own = Mix(own, static_cast<int>(number * 10));
            if (statement.Command == "style") {
                // Replaces the earlier style as a whole, and a bare style clears it. Its options
                // are checked only when a shape applies them.
                style = statement.Words;
            } else if (statement.Part.empty()) {
                DrawShape(statement, style, at, own);
            } else {
                DrawCopies(statement, at, own);
            }
        }
    }

private:
    struct Copy {
        Point At;
        float Scale;  // negative: flipped
    };

    static std::vector<Copy> Copies(const Statement& statement, Seed seed) {
        std::vector<float> n = statement.Numbers;
        if (statement.Command == "use") {
            statement.Require(n.empty() || n.size() == 2 || n.size() == 3);
            n.resize(std::max<std::size_t>(n.size(), 2));
            return {{{n[0], n[1]}, n.size() == 3 ? n[2] : 1}};
        }
        const bool inRow = statement.Command == "row";
        statement.Require(n.size() == (inRow ? 6 : 7) && n[0] <= MostCopies);
        std::vector<Copy> copies;
        for (int i = 0; i < n[0]; ++i) {
            if (inRow) {
                // For example, "3 10 5 20 0 1" gives copies at (10, 5), (30, 5) and (50, 5), each
                // with scale 1.
                copies.push_back({{n[1] + i * n[3], n[2] + i * n[4]}, n[5]});
                continue;
            }
            // From the back to the front, and spread across by the golden ratio.
            const float depth = (i + Speck(seed, i, 0)) / n[0];
            const float across = std::fmod(Speck(seed, 0, 1) + i * 0.618f + 0.25f * Speck(seed, i, 2), 1.0f);
            // From n[5] at the back to n[6] at the front, varied by up to a fifth: 0.5 and 1 give
            // 0.6 to 0.9 at half the depth.
            const float scale = std::lerp(n[5], n[6], depth) * (0.8f + 0.4f * Speck(seed, i, 3));
            copies.push_back({{n[1] + across * n[3], n[2] + depth * n[4]}, scale});
        }
        return copies;
    }

    void DrawCopies(const Statement& statement, const Placement& at, Seed seed) {
        const auto part = parts_.find(statement.Part);
        if (part == parts_.end()) statement.Source.Fail("no such part: " + statement.Part);
        if (at.Depth == DeepestNesting) statement.Source.Fail("parts are nested too deeply");
        for (const auto& [place, scale] : Copies(statement, seed)) {
            seed = Mix(seed, 1);
            // The copy's scale multiplies the caller's, and two flips cancel out: -0.5 in a
            // flipped placement of scale 2 gives an unflipped copy of scale 1. The statement's
            // words become the part's arguments.
            Run(part->second,
                {at.Map(place.X, place.Y), at.Scale * std::abs(scale), at.Flipped != (scale < 0),
                 statement.Words, at.Depth + 1},
                seed);
        }
    }

    void DrawShape(const Statement& statement, const std::vector<std::string>& style, Placement at,
                   Seed seed) {
        if (statement.Words.empty()) statement.Source.Fail("a shape needs a colour");
        Brush brush;
        for (const std::string_view name : Split(statement.Words[0], '>')) {
            brush.Stops.push_back(palette_.Named(statement.Source, name));
        }
        // The style goes first, so that the shape's own options override it; textures add up
        // instead.
        for (const std::string& option : style) Apply(statement.Source, option, at.Scale, brush);
        for (std::size_t i = 1; i < statement.Words.size(); ++i)
            Apply(statement.Source, statement.Words[i], at.Scale, brush);
        // Tested only after the colours and options are read, so that mistakes in them are
        // reported for every variant.
        if (brush.OnlyVariant != 0 && brush.OnlyVariant != sheet_.Variant) return;
        canvas_.Draw(MakeShape(statement, at, seed), brush, seed);
        // The placement is a copy, so this turn ends with the shape. The mirror image lies on the
        // other side of the placement's origin and has the same seed.
        at.Flipped = !at.Flipped;
        if (brush.Mirrored) canvas_.Draw(MakeShape(statement, at, seed), brush, seed);
    }

    Shape MakeShape(const Statement& statement, const Placement& at, Seed seed) const {
        const std::string& command = statement.Command;
        const std::vector<float>& n = statement.Numbers;
        if (command == "poly") return Polygon(ReadPath(statement, at));
        if (command == "blob") return Polygon(Smoothed(ReadPath(statement, at), true));
        if (command == "line" || command == "limb") return Stroke(ReadPath(statement, at));
        if (command == "curve" || command == "tail") return Stroke(Smoothed(ReadPath(statement, at), false));
        // Both all and area take their size from the canvas and ignore the placement.
        if (command == "all") return TileArea(canvas_.Size(), {}, AllJoined);
        if (command == "area") {
            statement.Require(n.size() == 2);
            return TileArea(canvas_.Size(), {n[0], n[1]}, sheet_.Joined);
        }
        if (command == "rect") {
            statement.Require(n.size() == 4 || n.size() == 5);
            // In a flipped placement the first corner has the larger x, so Box has to take the
            // corners in either order.
            return Box(at.Map(n[0], n[1]), at.Map(n[0] + n[2], n[1] + n[3]),
                       n.size() == 5 ? n[4] * at.Scale : 0);
        }
        if (command == "oval") {
            statement.Require(n.size() == 3 || n.size() == 4);
            // With three numbers n.back() is n[2], which makes a circle.
            return Oval(at.Map(n[0], n[1]), Point{n[2], n.back()} * at.Scale);
        }
        if (command != "ridge") statement.Source.Fail("no such command: " + command);
        statement.Require(n.size() == 3 && n[2] > 0);
        // Only the height comes from the placement; its x and its flipping have no effect.
        return Ridge(canvas_.Size(), at.Map(0, n[0]).Y, n[1] * at.Scale, n[2], seed);
    }

    void Apply(const Line& line, std::string_view option, float scale, Brush& brush) const {
        static const std::map<std::string_view, Texture::Kind> Textures{{"mottle", Texture::Kind::Mottle},
                                                                        {"cracks", Texture::Kind::Cracks},
                                                                        {"waves", Texture::Kind::Waves}};
        static const std::map<std::string_view, float Brush::*> Lengths{{"soft", &Brush::Softness},
                                                                        {"rough", &Brush::Roughness},
                                                                        {"round", &Brush::Rounding},
                                                                        {"relief", &Brush::Relief}};
        static const std::map<std::string_view, bool Brush::*> Switches{
            {"ink", &Brush::Outlined}, {"glow", &Brush::Glows}, {"mirror", &Brush::Mirrored}};

        const std::size_t equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        const auto values =
            equals == option.npos ? std::vector<std::string_view>{} : Split(option.substr(equals + 1), ',');
        const auto number = [&](std::size_t i) {
            if (i >= values.size()) line.Fail(std::string(name) + ": too few values");
            return std::abs(ReadNumber(line, values[i]));
        };
        const auto size = [&](std::size_t i) {
            // Never 0, since Cover and BrickLight divide by these lengths.
            return Point{std::max(number(i) * scale, 0.5f), std::max(number(i + 1) * scale, 0.5f)};
        };
        if (Textures.contains(name)) {
            // The last value is read first, as in mottle=moss,12,8,0.5: this fails when values are
            // missing, before values[0] is used.
            const float amount = number(3);
            brush.Textures.push_back({Textures.at(name), palette_.Named(line, values[0]), size(1), amount});
        } else if (Lengths.contains(name)) {
            // A bare round lights the shape up to its middle, since Light cuts the width down to
            // the shape's depth.
            brush.*Lengths.at(name) = option == "round" ? LargestNumber : number(0) * scale;
        } else if (Switches.contains(name)) {
            // A bare name turns the switch on, and ink=0 turns off what the style turned on.
            brush.*Switches.at(name) = values.empty() || number(0) != 0;
        } else if (name == "across" || name == "outward") {
            brush.Direction = name == "across" ? Paint::Flow::Across : Paint::Flow::Outward;
        } else if (name == "alpha" || name == "grain") {
            (name == "alpha" ? brush.Alpha : brush.Grain) = number(0);
        } else if (name == "bricks") {
            brush.Bricks = size(0);
        } else if (name == "only") {
            brush.OnlyVariant = number(0);
        } else {
            line.Fail("no such option: " + std::string(name));
        }
    }

    const Sheet& sheet_;
    const Parts& parts_;
    const NamedPalette& palette_;
    Canvas canvas_;
};

}  // namespace

Bitmap PaintPicture(const Statements& statements, const Sheet& sheet, const Parts& parts,
                    NamedPalette& palette) {
    Painter painter(sheet, parts, palette);
    // The empty placement starts at (0, 0) with scale 1 and has no arguments that $1 could stand
    // for.
    painter.Run(statements, {}, sheet.FirstSeed);
    return painter.Result().Dithered(palette);
}

}  // namespace mkworld::art
