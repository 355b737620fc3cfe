// What the sysop changes in the editors is what the next caller meets.
#include "tests/editors/editor_session.h"
#include "tests/play_support/play_test.h"

using namespace keys;
using testing::AllOf;
using testing::HasSubstr;

class EditedGame : public PlayTest {
protected:
    /// A call on the real GAME: all that the caller sees up to the expected text, after which he hangs up.
    std::string Call(std::string_view typed, std::string_view last) {
        PutDropFile(visitor);
        // The program takes over the socket through the handle number in its switch, so the
        // session sees what a remote caller would.
        Session call =
            Session::OverSocket("GAME", {"/NOAUTOMAINT", "/SERHAND" + IntToStr(Session::SocketDescriptor)});
        call.Send("N");
        call.Expect("{map}");
        call.Send(typed);
        call.Expect(last);
        call.HangUp();
        EXPECT_EQ(call.Finish(), 0);
        return call.Received();
    }
};

TEST_F(EditedGame, ACharacterFromWardenLogsOnWithTheNewValues) {
    visitor.Name = "ALEXANDRINA WOLFESCHLEGELSTEINHAUSE";
    // The first call creates the character that WARDEN edits below.
    Call("", "");

    Editor warden("WARDEN");
    // The last letter of the name is replaced by a small e. The caller must still be matched to
    // this record; otherwise the next call would create user 2, which the end of the test rules
    // out.
    warden.Send(Alt('e') + "u" + Tab + End + "\b" + "e" + Alt('f') + Tabs(3) + "4321");
    warden.Send(Alt('m') + "20,21,1" + Alt('i') + "pistol" + Alt('d'));
    warden.Quit();

    EXPECT_THAT(Call("ED?\r", "PISTOL"), HasSubstr("1,20,21"));
    EXPECT_EQ(StoredUser().Money, 4321);
    // WARDEN was given 20,21,1 as column, row and level, while Place has the level first. The E
    // typed in the call then moved the character one column east, from 20 to 21.
    EXPECT_EQ(PlaceOf(StoredUser()), (Place{1, 21, 21}));
    EXPECT_TRUE(StoredUser(2).IsFree());
}

TEST_F(EditedGame, ADeviceATerrainAndACellFromCustomAppearAfterCompile) {
    Visit([] { CurrentUser.Inventory[1] = {.Device = 1}; });

    Editor custom("CUSTOM");
    custom.Send(Alt('e') + "d" + Tab + "TONIC" + Alt('d'));
    // Seven steps on from terrain 1 lead to terrain 8, which the eighth letter, h, places on the
    // map below.
    custom.Send(Alt('e') + "t" + Repeat('n', 7) + Tab + "Crater" + Tab + "@#" + Alt('d'));
    custom.Type(Alt('e') + "m" + "66666" + "2222" + "h", "Type: Crater");
    custom.Send(Alt('s'));
    custom.Quit();
    // The game reads the compiled data, so the editor must have saved and quit before COMPILE
    // runs.
    ASSERT_EQ(RunProgram("COMPILE", {"/YES"}).ExitCode, 0);

    EXPECT_THAT(Call("ED?\r", "TONIC"), AllOf(HasSubstr("@#"), HasSubstr("Crater")));
}
