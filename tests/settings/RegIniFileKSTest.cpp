#include "settings/RegIniFileKS.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempRegistry.h"
#include "settings/LazyRegistry.h"

namespace ozmira {
namespace {

using testing::RegistryErrorOf;
using IniFileTest = testing::RegistryTest;

constexpr const char* kBase = "Software\\Maker\\Product";

TEST_F(IniFileTest, IntegerAndBooleanReadsAcceptIntegersAndIntegerTexts) {
  TRegistryKS raw;
  ASSERT_TRUE(raw.OpenKey("\\Software\\Maker\\Product\\Values", true));
  struct Case {
    const char* name;
    std::function<void()> store;
    std::int32_t integer;  // ReadInteger with default 7
    bool boolean;          // ReadBool with default true
  };
  const Case cases[] = {
      {"text 42", [&] { raw.WriteString("text 42", "42"); }, 42, true},
      {"text -3", [&] { raw.WriteString("text -3", "-3"); }, -3, true},
      {"text 1", [&] { raw.WriteString("text 1", "1"); }, 1, true},
      {"text 0", [&] { raw.WriteString("text 0", "0"); }, 0, false},
      {"letters", [&] { raw.WriteString("letters", "abc"); }, 7, true},
      {"empty text", [&] { raw.WriteString("empty text", ""); }, 7, true},
      {"integer 1", [&] { raw.WriteInteger("integer 1", 1); }, 1, true},
      {"integer 0", [&] { raw.WriteInteger("integer 0", 0); }, 0, false},
      {"missing", [] {}, 7, true},
  };
  TRegIniFileKS ini(kBase);
  for (const Case& c : cases) {
    c.store();
    EXPECT_EQ(ini.ReadInteger("Values", c.name, 7), c.integer) << c.name;
    EXPECT_EQ(ini.ReadBool("Values", c.name, true), c.boolean) << c.name;
  }
  EXPECT_FALSE(ini.ReadBool("Values", "letters", false));
}

TEST_F(IniFileTest, WritersStoreTheirKinds) {
  TRegIniFileKS ini(kBase);
  ini.WriteInteger("Section", "Integer", 42);
  ini.WriteBool("Section", "Bool", true);
  ini.WriteFloat("Section", "Float", 0.25);
  ini.WriteString("Section", "Text", "value");

  TRegistryKS raw;
  ASSERT_TRUE(raw.OpenKey("\\Software\\Maker\\Product\\Section", false));
  EXPECT_EQ(raw.GetDataType("Integer"), TRegDataType::rdInteger);
  EXPECT_EQ(raw.ReadInteger("Integer"), 42);
  EXPECT_EQ(raw.GetDataType("Bool"), TRegDataType::rdString);
  EXPECT_EQ(raw.ReadString("Bool"), "1");
  EXPECT_EQ(raw.GetDataType("Float"), TRegDataType::rdBinary);
  EXPECT_EQ(ini.ReadFloat("Section", "Float", 0), 0.25);
  EXPECT_EQ(ini.ReadString("Section", "Text", "default"), "value");
  ini.WriteBool("Section", "Bool", false);
  EXPECT_EQ(raw.ReadString("Bool"), "0");
}

TEST_F(IniFileTest, ReadsNeverCreateKeysAndTheFirstWriteDoes) {
  TRegIniFileKS ini(kBase);
  std::vector<std::string> names{"untouched"};
  EXPECT_EQ(ini.ReadString("Missing", "Value", "default"), "default");
  EXPECT_EQ(ini.ReadInteger("Missing", "Value", 5), 5);
  EXPECT_TRUE(ini.ReadBool("Missing", "Value", true));
  EXPECT_EQ(ini.ReadFloat("Missing", "Value", 1.5), 1.5);
  EXPECT_EQ(ini.ReadIntegerInRange("Missing", "Value", 5, 1, 3), 3);
  ini.ReadSection("Missing", names);
  EXPECT_EQ(names, std::vector<std::string>{"untouched"});
  EXPECT_FALSE(std::filesystem::exists(store_.FileName()));

  ini.WriteString("Missing", "Value", "written");
  EXPECT_TRUE(ini.KeyExists("\\Software\\Maker\\Product\\Missing"));
  // The base key appeared with that write and is the current key from now on.
  EXPECT_EQ(ini.CurrentPath(), kBase);
  EXPECT_TRUE(ini.KeyExists("Missing"));
  EXPECT_EQ(ini.ReadString("Missing", "Value", "default"), "written");

  // Reading another missing section after the store exists creates nothing.
  EXPECT_EQ(ini.ReadString("Other", "Value", "default"), "default");
  EXPECT_FALSE(ini.KeyExists("Other"));
}

TEST_F(IniFileTest, SectionOperationsPutTheCurrentKeyBackEvenWhenTheyRaise) {
  TRegIniFileKS ini(kBase);
  ini.WriteString("", "OnBase", "base value");
  ini.WriteInteger("Section", "Integer", 3);
  ASSERT_EQ(ini.CurrentPath(), kBase);

  EXPECT_EQ(RegistryErrorOf([&] { ini.ReadFloat("Section", "Integer", 0); }),
            "Invalid data type for 'Integer'");
  EXPECT_EQ(ini.CurrentPath(), kBase);
  EXPECT_EQ(ini.ReadString("OnBase"), "base value");  // key level: the base key again
  EXPECT_FALSE(ini.ValueExists("Integer"));
}

TEST_F(IniFileTest, SectionsMayBeAbsoluteAndAreListed) {
  TRegIniFileKS ini(kBase);
  ini.WriteString("\\Elsewhere\\Place", "A", "1");
  ini.WriteInteger("\\Elsewhere\\Place", "B", 2);
  EXPECT_TRUE(ini.KeyExists("\\Elsewhere\\Place"));
  EXPECT_FALSE(ini.KeyExists("\\Software\\Maker\\Product\\Elsewhere"));

  std::vector<std::string> names{"cleared"};
  ini.ReadSection("\\ELSEWHERE\\place", names);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST_F(IniFileTest, IntegerRangesClamp) {
  TRegIniFileKS ini(kBase);
  struct Case {
    std::int32_t stored, minimum, maximum, expected;
  };
  const Case cases[] = {{5, 1, 10, 5}, {-5, 0, 10, 0}, {50, 0, 10, 10}, {-2147483647 - 1, 0, 3, 0}};
  for (const Case& c : cases) {
    ini.WriteInteger("Range", "Value", c.stored);
    EXPECT_EQ(ini.ReadIntegerInRange("Range", "Value", 0, c.minimum, c.maximum), c.expected)
        << c.stored;
  }
  ini.WriteInteger("Range", "Value", -4);
  EXPECT_EQ(ini.ReadIntegerAtLeast("Range", "Value", 0, 0), 0);
}

TEST_F(IniFileTest, LazyRegistryShortFormsUseItsSection) {
  TLazyRegistry lazy(kBase, "Options");
  lazy.WriteBool("Flag", true);
  lazy.WriteInteger("Number", 12);
  lazy.WriteString("Text", "abc");

  TRegIniFileKS ini(kBase);
  EXPECT_EQ(ini.ReadString("Options", "Flag", ""), "1");
  EXPECT_EQ(ini.ReadInteger("Options", "Number", 0), 12);
  EXPECT_EQ(lazy.ReadString("Text", ""), "abc");
  EXPECT_TRUE(lazy.ReadBool("Flag", false));
  EXPECT_EQ(lazy.ReadInteger("Missing", 9), 9);
  EXPECT_FALSE(ini.ValueExists("", "Flag"));  // nothing landed on the base key
}

}  // namespace
}  // namespace ozmira
