// Scripts from their source to what they print.
#include "door/caller.h"
#include "door/output.h"
#include "script/builtin.h"
#include "storage/registry.h"
#include "tests/script/rig.h"

using testing::HasSubstr;

TEST(Language, StatementsAndExpressions) {
    const std::string declarations = R"(
        const Greeting = "say \"hi\""
        const Mask = 0x10 | 2 * 2 - -1
        var calls: int
        var table: [0..2] [2] word
        func Even(n: int): bool  if n == 0 then return true end  return Odd(n - 1) end
        func Odd(n: int): bool  return n != 0 and Even(n - 1) end
        func Counted(answer: bool): bool  calls += 1  return answer end
        func Next(): int  calls += 1  return calls end
        func Silent(): string end
        func Mixed(a: byte, text: string, item: Item, b: int): string  return text + a + item.Uses + b end
        func Made(uses: int): Item  var item: Item  item.Uses = uses  return item end
        proc Swap(var a: word, var b: word)  var kept = a  a = b  b = kept end)";
    const std::pair<std::string, std::string> cases[] = {
        {R"(Print("A", 5, true, Greeting, Mask, 'A'))", "A5TRUEsay \"hi\"2165"},
        {R"(Print(2 + 3 * 4, " ", (2 + 3) * 4, " ", -7 / 2, " ", -7 % 2, " ", 10 - 3 - 2, " ", 6 & 3))",
         "14 20 -4 -1 5 2"},
        {R"(Print(Even(10), Odd(10), not 1 > 2, "[", Silent(), "]"))", "TRUEFALSETRUE[]"},
        {"var x = Counted(true) or Counted(true)  x = Counted(false) and Counted(true)  Counted(x)  "
         "Print(calls, x)",
         "3FALSE"},
        {"for i = 1 to 9 do if i == 1 then Print(10) elif i == 2 then Print(20) elif i == 4 then break else "
         "Print(i) "
         "end end",
         "10203"},
        {"var n = 3  while n > 0 do var fresh: int  fresh += n  Print(fresh)  n -= 1 end  for i = 2 to 1 do "
         "Print(i) end",
         "321"},
        {"table[0][2] = 1  table[2][1] = 2  Swap(table[0][2], table[2][1])  Print(table[0][2], table[2][1], "
         "table[1][1])",
         "210"},
        {"table[Next()][1] += 5  Print(calls, table[1][1])", "15"},
        {R"(Print(Mixed(1, "x", Made(2), 3)))", "x123"},
        {R"(Print("ABC" < "ABD", "AB" < "ABC", "" == "", "b" <= "B"))", "TRUETRUETRUEFALSE"},
        {R"(var s: string(5) = "0123456789"  s[1] = 'x'  Print(s, Length(s)))", "x12345"},
        {R"(var s = "abc"  for i = 1 to 9 do s += s end  Print(Length(s)))", "255"},
        {R"(Print(""+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9))", "123456789123456789123456789"},
        {R"(Print(TextToNumber(" 42"), TextToNumber("$1F"), TextToNumber("-$a"), TextToNumber("42x")))",
         "4231-100"},
        {"var u: User  u.X = 200  u.Hunger = 65535  u.Loan = -5  u.Money = 5000000000  u.Y = 257\n"
         R"(Print(u.X, " ", u.Hunger, " ", u.Loan, " ", u.Money / 10, " ", u.Y, u.MapLevel))",
         "200 65535 -5 500000000 10"},
        {"var u: User  var r: ref Item  Print(r == nil)  r = u.Inventory[18]  r.Uses = 7  u.Equipment[1] = "
         "r\n"
         "Print(u.Equipment[1].Uses, r == u.Inventory[18])",
         "TRUE7TRUE"},
    };
    WithScripts([&](ScriptRig& rig) {
        for (const auto& [statements, printed] : cases) EXPECT_EQ(rig.Run(statements, declarations), printed);
    });
}

TEST(Language, AnErrorNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"proc P()\n x = 1\nend", "2: unknown name x"},
        {"proc P()\n var x = 1\n x = \"a\"\nend", "3: int expected, not string"},
        {"proc P()\n if 1 then end\nend", "2: bool expected, not int"},
        {"proc P(var a: byte) end\nproc Q()\n var w: word P(w)\nend", "3: a variable of type byte expected"},
        {"proc P(a: int) end\nproc Q()\n P()\nend", "3: 1 argument expected, not 0"},
        {"proc P(a: int, b: int) end\nproc Q()\n P(1, 2, 3)\nend", "3: 2 arguments expected, not 3"},
        {"proc P()\n var x = P()\nend", "2: a procedure has no value"},
        {"var a: [2] int\nproc P() a[3] = 1 end", "2: the index lies outside [1..2] int"},
        {"proc P()\n while true do\nend\nproc Q() end", "1: P lacks an 'end'"},
        {"proc P()\n break\nend", "2: break outside a loop"},
        {"\nrecord R(3) a: word end", "2: the fields of R take 2 bytes"},
        {"const First = 2", "1: First is declared twice"},
        {"\n\nconst S = \"open", "3: the closing quote is missing"},
        {"var x:", "1: a name expected, not the end of the file"},
    };
    for (const auto& [source, message] : cases) {
        const Outcome outcome = RunInChild([&] {
            kecomp::Compile({{"a.keth", "const First = 1\n"}, {"b.keth", source}});
        });
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_EQ(outcome.Errors, "b.keth:" + message + "\n");
    }
}

TEST(Language, ANestedRunLeavesTheOuterOneAsItWas) {
    WithScripts([](ScriptRig& rig) {
        constexpr Builtin run[] = {{250, [](std::string name) { return RunKethProcedure(name), 7; }}};
        RegisterKethBuiltins(run);
        const std::string inner = R"(builtin 250 Run(name: string): int
                                     proc Inner()  var s = "inner "  Print(s)  EndRun()  Print("never") end)";
        EXPECT_EQ(rig.Run(R"(var s = "outer "  Print(s, 100 + Run("INNER") + Run("gone")))", inner),
                  "inner KETH Fault: unable to find procedure gone.\r\nouter 114");
    });
}

TEST(Language, PrintTakesColourCodes) {
    WithScripts([](ScriptRig& rig) {
        Caller.AnsiEnabled = true;
        EXPECT_EQ(rig.Run(R"(Print("&4red&&Agreen&a&"))"),
                  ColorCode(4) + "red&" + ColorCode(10) + "green&a&");
    });
}

TEST(Parameters, ValuesComeBackAsTheyWereStored) {
    WithScripts([](ScriptRig& rig) {
        const std::string variables = "var a: int  var b: bool  var c: string(4)  var d: word";
        rig.Run(R"(SaveValues("s", "k", 9007199254740993, true, "ab cd")  SaveValues("s", "seven", 40007))");
        EXPECT_EQ(GetRegistryValue("S", "K"), "9007199254740993 TRUE ab cd");
        EXPECT_EQ(rig.Run(R"(Print(LoadValues("s", "k", a, b, c))  Print(a % 1000, b, c))", variables),
                  "TRUE993TRUEab c");
        EXPECT_EQ(rig.Run(R"(LoadValues("s", "seven", a, d)  Print(a, d))", variables), "4000740007");
        EXPECT_EQ(rig.Run(R"(a = 1  c = "x"  DeleteValues("s", "k")  Print(LoadValues("s", "k", a, c))
                             Print(a, c, HasValues("s", "k"), HasValues("s", "seven")))",
                          variables),
                  "FALSE0FALSETRUE");
    });
}
