/*
 * Checks how a document's index and its sections under @@ headings are read from a list of lines.
 */
#include "storage/sectioned_document.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(SectionedDocument, TheIndexFollowsTheCommentsAndEndsWithTheFile) {
    // The stated number is only an upper bound: two entries follow, and BARE, which has no title,
    // yields an empty pair.
    EXPECT_THAT(ReadSectionIndex({"# about", "", "NumItems 2000000000", "  ONE The first ", "BARE"}),
                Optional(ElementsAre(FieldsAre("ONE", "The first"), FieldsAre("", ""))));
    EXPECT_THAT(ReadSectionIndex({"NUMITEMS 0", "@@ONE"}), Optional(IsEmpty()));
    EXPECT_FALSE(ReadSectionIndex({"text", "NUMITEMS 1", "ONE First"}));
}

TEST(SectionedDocument, ATagMatchesTheStartOfAnUpperCaseHeading) {
    const std::vector<std::string> document = {"@@low", "a", "@@NEWSX", "b", "", "@@END"};
    // Case is ignored in the tag but not in the heading, so @@low is not found.
    EXPECT_THAT(FindSection(document, "news"), Optional(ElementsAre("b", "")));
    EXPECT_EQ(FindSection(document, "low"), std::nullopt);
    EXPECT_EQ(FindSection(document, "END"), std::nullopt);
}
