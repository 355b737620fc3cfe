/*
 * Runs the MKWORLD helper on small art sources in a scratch directory and checks the bitmaps or
 * the error text that it leaves. Paint writes the palette and the source and runs the tool;
 * Sampled then reads chosen pixels back as digits.
 */
#include "platform/os/files.h"
#include "storage/bmp_file.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace {

class Art : public ScratchTest {
protected:
    static Outcome Paint(std::string_view source) {
        PutFile("palette.txt", "black 000000\nwhite ffffff\nred 100000 ff0000\n");
        PutFile("art.txt", source);
        // An empty file is enough to create the folder from which Sampled reads the pictures.
        PutFile("standard/.folder", "");
        // The name is resolved under the build's bin, so this leads to the helpers folder beside
        // it.
        return RunProgram("../helpers/MKWORLD", {"art", "palette.txt", "art.txt"});
    }

    /// The colours at the given places of a picture, in rows parted by blanks.
    static std::string Sampled(const std::string& name, std::vector<int> columns, std::vector<int> rows) {
        const Bitmap picture = ParseBmp(os::ReadFile("standard/" + name + ".BMP")).value().Picture;
        std::string colors;
        for (const int y : rows) {
            // Colours appear as palette indexes: 0 is black and 1 is white, in the order of
            // palette.txt.
            for (const int x : columns) colors += std::to_string(picture.Pixels[picture.IndexOf(x, y)]);
            colors += ' ';
        }
        return colors;
    }
};

TEST_F(Art, PartsArePlacedScaledFlippedAndGivenArguments) {
    ASSERT_EQ(
        Paint("part bar\n rect 0 0 1 1 $1\npicture P 6 3\n use bar 2 0 -2 white\n row bar 2 3 2 2 0 1 red3\n")
            .Errors,
        "");
    // The bar is one pixel. At x 2 with scale -2 it covers columns 0 and 1 of two rows, in white;
    // the row statement puts two in red3, index 5, at columns 3 and 5 of the last row.
    EXPECT_EQ(Sampled("P", {0, 1, 2, 3, 4, 5}, {0, 1, 2}), "110000 110000 000505 ");
}

TEST_F(Art, ATilesVariantsFollowTheirNeighbours) {
    ASSERT_EQ(Paint("tile 1 2\n area 6 6 white\ntile 2 3\n area 19 10 white\n").Errors, "");
    // Nine places are sampled, in three rows: for T1_7 the top row and the left column are black.
    const std::pair<const char*, const char*> cases[]{{"T1", "111 111 111 "},    {"T1_7", "000 011 011 "},
                                                      {"T1_12", "111 111 110 "}, {"T1_17", "010 111 111 "},
                                                      {"T2_10", "010 110 000 "}, {"T2_12", "000 010 010 "}};
    for (const auto& [name, colors] : cases)
        EXPECT_EQ(Sampled(name, {0, 25, 50}, {0, 15, 30}), colors) << name;
}

TEST_F(Art, AMistakeIsReportedWithItsLine) {
    // Each mistake stands on the second line, after "part p", hence art.txt:2. "use p" makes the
    // part use itself, and "all $1" lacks its argument because the picture passes none.
    for (const char* statement : {"oval 1 1 1 mauve", "oval 1 white", "use nothing", "use p",
                                  "all white shiny", "all white bricks=3", "poly 1 1 2 white", "all $1"}) {
        const Outcome outcome = Paint("part p\n " + std::string(statement) + "\npicture P 4 4\n use p\n");
        EXPECT_EQ(outcome.ExitCode, 1) << statement;
        EXPECT_THAT(outcome.Errors, testing::HasSubstr("art.txt:2")) << statement;
    }
}

}  // namespace
