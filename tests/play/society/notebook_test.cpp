#include "play/society/notebook.h"

#include "tests/play_support/play_test.h"

using testing::HasSubstr;

namespace {

using NotebookTest = PlayTest;

TEST_F(NotebookTest, NotesAreAddedSortedShownAndDeleted) {
    EXPECT_THAT(Visit("vsdxa  \rq", RunPlayerNotebook),
                AllOf(HasSubstr("[1227][1233]"), HasSubstr("[1231][1233]"), HasSubstr("[1228][1233]")));
    EXPECT_FALSE(os::FileExists("1.NTS"));

    PutFile("1.NTS", "C-2,001,001: AUT: Gate\r\n");
    const std::string sorted = "C-1,005,005: MAN: water\r\nC-2,001,001: AUT: Gate\r\n";
    EXPECT_THAT(Visit("a water \rsvdn\r", RunPlayerNotebook), HasSubstr(sorted));
    EXPECT_EQ(FileText("1.NTS"), sorted);
    Visit("dyq", RunPlayerNotebook);
    EXPECT_FALSE(os::FileExists("1.NTS"));
}

TEST_F(NotebookTest, MoreThan255NotesStayUnsorted) {
    Visit([] {});
    for (const int count : {255, 256}) {
        std::string notes;
        for (int note = 1; note < count; ++note) notes += "b\r\n";
        PutFile("1.NTS", notes + "a\r\n");
        EXPECT_THAT(Visit("sq", RunPlayerNotebook), HasSubstr(count == 255 ? "[2264]" : "[2263]"));
        EXPECT_EQ(FileText("1.NTS"), count == 255 ? "a\r\n" + notes : notes + "a\r\n");
    }
}

}  // namespace
