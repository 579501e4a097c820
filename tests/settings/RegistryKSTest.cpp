#include "settings/RegistryKS.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TempRegistry.h"

namespace ozmira {
namespace {

using testing::RegistryErrorOf;
using RegistryKeyTest = testing::RegistryTest;

TEST_F(RegistryKeyTest, PathsAreAbsoluteOrRelativeToTheOpenKeyAndIgnoreCase) {
  TRegistryKS registry;
  EXPECT_FALSE(registry.OpenKey("Software\\Maker", false));
  EXPECT_FALSE(registry.KeyExists("Software"));

  ASSERT_TRUE(registry.OpenKey("Software\\Maker", true));
  EXPECT_EQ(registry.CurrentPath(), "Software\\Maker");
  ASSERT_TRUE(registry.OpenKey("Product", true));
  EXPECT_EQ(registry.CurrentPath(), "Software\\Maker\\Product");
  EXPECT_TRUE(registry.KeyExists("\\SOFTWARE\\maker\\PRODUCT"));

  // A failed open leaves the open key as it was.
  EXPECT_FALSE(registry.OpenKey("Missing", false));
  EXPECT_EQ(registry.CurrentPath(), "Software\\Maker\\Product");

  ASSERT_TRUE(registry.OpenKey("\\software", false));
  EXPECT_EQ(registry.CurrentPath(), "software");
  EXPECT_TRUE(registry.KeyExists("Maker\\Product"));
  EXPECT_FALSE(registry.KeyExists("Product"));

  registry.CloseKey();
  EXPECT_FALSE(registry.CurrentKey());
  EXPECT_EQ(registry.CurrentPath(), "");
  EXPECT_TRUE(registry.KeyExists("Software\\Maker"));

  // The classes root is a tree of its own; switching roots closes the key.
  ASSERT_TRUE(registry.OpenKey("Software", false));
  registry.SetRootKey(RegRoot::ClassesRoot);
  EXPECT_FALSE(registry.CurrentKey());
  EXPECT_FALSE(registry.KeyExists("Software"));
}

TEST_F(RegistryKeyTest, ValuesKeepTheirKind) {
  TRegistryKS registry;
  ASSERT_TRUE(registry.OpenKey("Kinds", true));
  registry.WriteString("Text", "text");
  registry.WriteExpandString("Expand", "$HOME/x");
  registry.WriteInteger("Integer", -7);
  registry.WriteFloat("Float", 2.5);
  registry.WriteBinaryData("Binary", std::vector<std::uint8_t>{1, 2, 3, 4});
  registry.WriteString("", "default value");
  registry.WriteString("Empty", "");
  registry.WriteString("Nul", std::string("ab\0cd", 5));

  struct Case {
    const char* name;
    TRegDataType type;
    int size;
  };
  const Case cases[] = {
      {"Text", TRegDataType::rdString, 5},     {"Expand", TRegDataType::rdExpandString, 8},
      {"Integer", TRegDataType::rdInteger, 4}, {"Float", TRegDataType::rdBinary, 8},
      {"Binary", TRegDataType::rdBinary, 4},   {"", TRegDataType::rdString, 14},
      {"Empty", TRegDataType::rdString, 1},    {"Missing", TRegDataType::rdUnknown, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(registry.GetDataType(c.name), c.type) << c.name;
    EXPECT_EQ(registry.GetDataSize(c.name), c.size) << c.name;
  }

  EXPECT_EQ(registry.ReadString("Text"), "text");
  EXPECT_EQ(registry.ReadString("Expand"), "$HOME/x");  // as stored, not expanded
  EXPECT_EQ(registry.ReadInteger("Integer"), -7);
  EXPECT_EQ(registry.ReadFloat("Float"), 2.5);
  EXPECT_EQ(registry.ReadBinaryData("Binary"), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(registry.ReadString(""), "default value");
  EXPECT_EQ(registry.ReadString("Empty"), "");
  EXPECT_EQ(registry.ReadString("Nul"), "ab");
  EXPECT_EQ(registry.ReadString("Missing"), "");

  // Rewriting a value under another case and kind replaces it in place.
  registry.WriteInteger("TEXT", 42);
  EXPECT_EQ(registry.GetDataType("Text"), TRegDataType::rdInteger);
  std::vector<std::string> names{"stale"};
  registry.GetValueNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Text", "Expand", "Integer", "Float", "Binary", "",
                                             "Empty", "Nul"}));
}

TEST_F(RegistryKeyTest, ReadsOfTheWrongKindOrSizeRaise) {
  TRegistryKS registry;
  ASSERT_TRUE(registry.OpenKey("Kinds", true));
  registry.WriteString("Digits", "42");
  registry.WriteBinaryData("Four", std::vector<std::uint8_t>{0, 0, 128, 63});
  registry.WriteBinaryData("Twelve", std::vector<std::uint8_t>(12, 0));
  registry.WriteInteger("Integer", 1);
  registry.WriteFloat("Float", 1.0);

  struct Case {
    const char* what;
    std::function<void()> read;
    std::string message;
  };
  const Case cases[] = {
      {"string as integer", [&] { registry.ReadInteger("Digits"); },
       "Invalid data type for 'Digits'"},
      {"4-byte binary as double", [&] { registry.ReadFloat("Four"); },
       "Invalid data type for 'Four'"},
      {"integer as double", [&] { registry.ReadFloat("Integer"); },
       "Invalid data type for 'Integer'"},
      {"integer as string", [&] { registry.ReadString("Integer"); },
       "Invalid data type for 'Integer'"},
      {"binary as string", [&] { registry.ReadString("Float"); }, "Invalid data type for 'Float'"},
      {"missing integer", [&] { registry.ReadInteger("Missing"); },
       "Failed to get data for 'Missing'"},
      {"missing double", [&] { registry.ReadFloat("Missing"); },
       "Failed to get data for 'Missing'"},
      // Too large for the reader's buffer: fails before the kind is looked at.
      {"double as integer", [&] { registry.ReadInteger("Float"); },
       "Failed to get data for 'Float'"},
      {"12-byte binary as double", [&] { registry.ReadFloat("Twelve"); },
       "Failed to get data for 'Twelve'"},
  };
  for (const Case& c : cases) EXPECT_EQ(RegistryErrorOf(c.read), c.message) << c.what;
}

TEST_F(RegistryKeyTest, AccessMaskLimitsWhatAHandleMayDo) {
  {
    TRegistryKS setup;
    ASSERT_TRUE(setup.OpenKey("Locked", true));
    setup.WriteString("Value", "kept");
  }

  TRegistryKS registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly("Locked"));
  EXPECT_EQ(registry.Access(), KEY_ALL_ACCESS);
  EXPECT_EQ(registry.ReadString("Value"), "kept");
  EXPECT_EQ(RegistryErrorOf([&] { registry.WriteString("Value", "x"); }),
            "Failed to set data for 'Value'");
  EXPECT_FALSE(registry.OpenKey("Child", true));
  EXPECT_EQ(RegistryErrorOf([&] { registry.CreateKey("Child"); }), "Failed to create key Child");
  EXPECT_FALSE(registry.KeyExists("\\Locked\\Child"));
  EXPECT_EQ(registry.ReadString("Value"), "kept");

  TRegistryKS writeOnly(KEY_WRITE);
  ASSERT_TRUE(writeOnly.OpenKey("Locked", false));
  writeOnly.WriteString("Other", "written");
  EXPECT_FALSE(writeOnly.ValueExists("Value"));
  EXPECT_EQ(RegistryErrorOf([&] { writeOnly.ReadInteger("Value"); }),
            "Failed to get data for 'Value'");
  EXPECT_EQ(registry.ReadString("Other"), "written");
}

TEST_F(RegistryKeyTest, WritingWithoutAnOpenKeyRaises) {
  TRegistryKS registry;
  registry.CloseKey();
  EXPECT_EQ(RegistryErrorOf([&] { registry.WriteInteger("Value", 1); }),
            "Failed to set data for 'Value'");
}

}  // namespace
}  // namespace ozmira
