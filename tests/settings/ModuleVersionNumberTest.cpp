#include "settings/ModuleVersionNumber.h"

#include <gtest/gtest.h>

namespace ozmira {
namespace {

TEST(ModuleVersionNumberTest, NewerComparesThePartsAsNumbers) {
  struct Case {
    TModuleVersionNumber a, b;
    bool newer;
  };
  const Case cases[] = {
      {{2, 4, 6, 9}, {2, 4, 6, 8}, true},
      {{2, 4, 10, 0}, {2, 4, 9, 0}, true},  // not the order of the texts "2.4.10.0" < "2.4.9.0"
      {{2, 4, 9, 0}, {2, 4, 10, 0}, false},
      {{2, 4, 6, 8}, {2, 4, 6, 8}, false},
      {{3, 0, 0, 0}, {2, 65535, 65535, 65535}, true},
      {{10, 0, 0, 0}, {9, 9, 9, 9}, true},
      {{1, 0, 0, 0}, {1, 0, 0, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.IsNewerThan(c.b), c.newer) << c.a.Text() << " vs " << c.b.Text();
  }
}

TEST(ModuleVersionNumberTest, TextIsThePartsAsPlainNumbers) {
  EXPECT_EQ(TModuleVersionNumber(2, 4, 10, 0).Text(), "2.4.10.0");
  EXPECT_EQ(TModuleVersionNumber(65535, 0, 7, 65535).Text(), "65535.0.7.65535");
  EXPECT_EQ(TModuleVersionNumber().Text(), "0.0.0.0");
}

}  // namespace
}  // namespace ozmira
