/*
 * Looks up the listed topics in the help files of WARDEN and CUSTOM and checks that each has text
 * no wider than the help window. The numbers are kept by hand, so a new help context is tested
 * only once it is added here.
 */
#include <gmock/gmock.h>

#include "platform/textui/help.h"
#include "storage/text_file.h"
#include "tests/support/paths.h"

TEST(HelpFiles, EveryContextHasATopicThatFitsTheWindow) {
    const std::pair<const char*, std::vector<int>> files[] = {
        {"world/WARDEN.HLP", {0,    100,  200,  300,  400,  600,  800,  900,  1000, 3400, 3500, 3600,
                              3700, 3800, 3900, 4100, 4200, 4300, 4400, 4500, 5000, 5100, 5200}},
        {"world/CUSTOM.HLP", {0,    100,  200,  300,  400,  700,  800,  900,  1000, 1300, 1400, 1500, 1600,
                              1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2800, 3200, 3300}},
    };
    for (const auto& [name, topics] : files) {
        const auto file = ReadLines(BuildPath(name));
        for (const int topic : topics) {
            const auto text = ui::FindHelpTopic(file, topic);
            // ASSERT ends the test here, because the loop below dereferences the topic.
            ASSERT_TRUE(text && !text->Lines.empty()) << name << " " << topic;
            for (const std::string& line : text->Lines) EXPECT_LE(std::ssize(line), ui::HelpWidth) << line;
        }
    }
}
