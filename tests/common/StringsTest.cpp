#include "common/Strings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/Exceptions.h"
#include "common/IndexOfName.h"
#include "common/Translate.h"

namespace ozmira {
namespace {

TEST(Strings, TextHelpers) {
  EXPECT_EQ(ReplaceAll("a--b--c", "--", "-"), "a-b-c");
  EXPECT_EQ(ReplaceAll("aaaa", "aa", "a"), "a");  // the search starts again each time
  // A replacement that holds the pattern ends, each occurrence replaced once.
  EXPECT_EQ(ReplaceAll("a\nb\n", "\n", "\r\n"), "a\r\nb\r\n");
  EXPECT_EQ(ReplaceAll("xx", "x", "xx"), "xxxx");
  EXPECT_EQ(RepeatText("ab", 3), "ababab");
  EXPECT_EQ(RepeatText("ab", 0), "");
  EXPECT_EQ(RepeatText("ab", -2), "");
  EXPECT_EQ(JoinNonEmpty("1 Main St", ", ", ""), "1 Main St");
  EXPECT_EQ(JoinNonEmpty("", ", ", "Springfield"), "Springfield");
  EXPECT_EQ(JoinNonEmpty("1 Main St", ", ", "Springfield"), "1 Main St, Springfield");
  EXPECT_EQ(Trim("  x y \t"), "x y");
  EXPECT_TRUE(SameText("Monthly", "mONTHLY"));
  EXPECT_FALSE(SameText("Month", "Monthly"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
}

TEST(Strings, PathHelpers) {
  EXPECT_EQ(FileNameWithoutExt("/home/u/a.b.c"), "a");
  EXPECT_EQ(FileNameWithoutExt("loan"), "loan");
  EXPECT_EQ(ExtractFileName("/home/u/loan.ozp"), "loan.ozp");
  EXPECT_EQ(ExtractFilePath("/home/u/loan.ozp"), "/home/u/");
  EXPECT_EQ(ExtractFileExt("/home/u.d/loan.ozp"), ".ozp");
  EXPECT_EQ(ExtractFileExt("/home/u.d/loan"), "");
  EXPECT_EQ(WithTrailingPathDelimiter(""), "");
  EXPECT_EQ(WithTrailingPathDelimiter("/tmp"), "/tmp/");
  EXPECT_EQ(WithTrailingPathDelimiter("/tmp/"), "/tmp/");
  EXPECT_EQ(ProgramDirectory().back(), '/');
  EXPECT_EQ(DisplayPath("/tmp/./x/../does-not-exist.ozp"), "/tmp/does-not-exist.ozp");
  EXPECT_FALSE(CurrentUserName().empty());
}

TEST(IndexOfName, ExactMatchFirstThenPrefix) {
  const std::vector<std::string> names = {"Daily", "Weekly", "BI-weekly", "Semiannually",
                                          "Annually"};
  const NameFunction nameOf = [&](int k) {
    if (k < 0 || k >= static_cast<int>(names.size())) throw ERangeError("Out Of Bounds");
    return names[static_cast<size_t>(k)];
  };
  EXPECT_EQ(IndexOfName(nameOf, "weekly"), 1);  // exact match beats the prefix of nothing
  EXPECT_EQ(IndexOfName(nameOf, "bi"), 2);      // prefix pass
  EXPECT_EQ(IndexOfName(nameOf, "semi"), 3);
  EXPECT_EQ(IndexOfName(nameOf, "annually"), 4);  // exact, though "Semiannually" comes first
  EXPECT_EQ(IndexOfName(nameOf, "x"), -1);
  EXPECT_EQ(IndexOfName(nameOf, "Dailyx"), -1);  // longer than every name
}

TEST(Translate, HookReplacesTextsAndCanBeRestored) {
  EXPECT_EQ(translate("Common", "unknown user"), "unknown user");
  TranslateHook previous =
      SetTranslateHook([](const char*, const char* text) { return std::string("[") + text + "]"; });
  EXPECT_EQ(translate("Common", "unknown user"), "[unknown user]");
  SetTranslateHook(previous);
  EXPECT_EQ(translate("Common", "unknown user"), "unknown user");
}

// What a hostile document's texts look like on the screen and on paper.
TEST(DisplayText, HostileTextsAreShownCleaned) {
  struct Case {
    const char* name;
    std::string stored;
    std::string shown;
  };
  const std::string ellipsis = "\u2026";
  const Case cases[] = {
      {"plain", "Jane Doe", "Jane Doe"},
      {"accents and CJK stay", "Zo\u00eb M\u00fcller \u5c71\u7530",
       "Zo\u00eb M\u00fcller \u5c71\u7530"},
      {"terminal escapes", "Jane\x1b[2J\x1b]0;owned\x07 Doe", "Jane[2J]0;owned Doe"},
      {"NUL, DEL and C1 (NEL is a line break)",
       std::string("a\0b", 3) + "\x7f"
                                "c\u0085d\u009b",
       "abc d"},
      {"tab and line breaks become spaces", "a\tb\r\nc\nd\u2028e", "a b c d e"},
      {"bidi override", "Invoice \u202egnp.exe\u202c", "Invoice gnp.exe"},
      {"bidi isolates and marks", "\u2066a\u2067b\u2068c\u2069\u200e\u200f\u061c", "abc"},
      {"BOM and annotations", "\ufeffa\ufff9b\ufffbc", "abc"},
      {"not UTF-8", "Pr\xeat \xff\xc0\xaf", "Pr\ufffdt \ufffd\ufffd\ufffd"},
      {"a cut sequence", "ab\xe2\x82", "ab\ufffd\ufffd"},
      {"surrogate in UTF-8", "a\xed\xa0\x80", "a\ufffd\ufffd\ufffd"},
      {"combining marks stay up to four", "e\u0301\u0302\u0303\u0304\u0305\u0306x",
       "e\u0301\u0302\u0303\u0304x"},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayText(c.stored), c.shown) << c.name;

  EXPECT_EQ(DisplayText("line 1\r\nline 2\x1b", kDisplayTextLimit, true), "line 1\nline 2");
  // 5,000 marks on one letter: four of them are drawn.
  std::string zalgo = "Z";
  for (int i = 0; i < 5000; ++i) zalgo += "\u0336";
  EXPECT_EQ(DisplayText(zalgo), "Z\u0336\u0336\u0336\u0336");
}

TEST(DisplayText, ALongTextIsCutAfterTheLimit) {
  EXPECT_EQ(DisplayText("abcdef", 3), "abc\u2026");
  EXPECT_EQ(DisplayText("abc", 3), "abc");
  EXPECT_EQ(DisplayText("\u00e9\u00e9\u00e9\u00e9", 2), "\u00e9\u00e9\u2026");
  // Controls do not count: what is shown does.
  EXPECT_EQ(DisplayText("\x1b\x1b"
                        "ab\x1b"
                        "c",
                        2),
            "ab\u2026");
  const std::string huge(15 * 1024 * 1024, 'x');
  const std::string shown = DisplayText(huge);
  EXPECT_EQ(shown, std::string(kDisplayTextLimit, 'x') + "\u2026");
}

}  // namespace
}  // namespace ozmira
