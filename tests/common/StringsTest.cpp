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

}  // namespace
}  // namespace ozmira
