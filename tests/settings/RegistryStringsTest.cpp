#include "settings/RegistryStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempRegistry.h"

namespace ozmira {
namespace {

using testing::RegistryErrorOf;

class RegistryStringsTest : public testing::RegistryTest {
 protected:
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (int i = 0; i < list_.Count(); ++i) items.push_back(list_.Get(i));
    return items;
  }
  std::string Stored(const std::string& name) { return raw_.ReadString("Recent", name, "<none>"); }

  TRegistryStrings list_{"Software\\Maker\\Product", "Recent"};
  TRegIniFileKS raw_{"Software\\Maker\\Product"};
};

TEST_F(RegistryStringsTest, InsertShiftsUpAndDeleteShiftsDownLeavingStaleValues) {
  EXPECT_EQ(list_.Count(), 0);
  list_.Insert(0, "b");
  list_.Insert(0, "a");
  list_.Insert(2, "d");  // Insert(Count) appends
  list_.Insert(2, "c");
  list_.Add("e");
  EXPECT_EQ(Items(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

  list_.Delete(1);
  list_.Put(0, "A");
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "c", "d", "e"}));
  EXPECT_EQ(Stored("4"), "e");  // above Count: left in the key, never read

  list_.Clear();
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(Stored("0"), "A");
}

TEST_F(RegistryStringsTest, DeletingTheOnlyItemLeavesAnEmptyList) {
  list_.Insert(0, "only");
  list_.Delete(0);
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(Stored("0"), "only");
  EXPECT_EQ(RegistryErrorOf([&] { list_.Get(0); }), "List index out of bounds (0)");
}

TEST_F(RegistryStringsTest, IndexesOutsideTheListRaise) {
  list_.Add("x");
  list_.Add("y");
  EXPECT_EQ(RegistryErrorOf([&] { list_.Get(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(RegistryErrorOf([&] { list_.Get(2); }), "List index out of bounds (2)");
  EXPECT_EQ(RegistryErrorOf([&] { list_.Put(2, "z"); }), "List index out of bounds (2)");
  EXPECT_EQ(RegistryErrorOf([&] { list_.Insert(3, "z"); }), "List index out of bounds (3)");
  EXPECT_EQ(RegistryErrorOf([&] { list_.Delete(2); }), "List index out of bounds (2)");
  EXPECT_EQ(Items(), (std::vector<std::string>{"x", "y"}));
}

TEST_F(RegistryStringsTest, CountComesFromTheStoreAsItStands) {
  raw_.WriteInteger("Recent", "Count", -3);
  EXPECT_EQ(list_.Count(), 0);
  raw_.WriteString("Recent", "Count", "2");  // integer text counts too
  raw_.WriteString("Recent", "0", "first");
  EXPECT_EQ(list_.Count(), 2);
  EXPECT_EQ(Items(), (std::vector<std::string>{"first", ""}));  // a missing item reads ""
}

}  // namespace
}  // namespace ozmira
