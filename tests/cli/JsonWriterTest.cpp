#include "cli/JsonWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "JsonReader.h"
#include "cli/PlainText.h"
#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/Money.h"

namespace ozmira::cli {
namespace {

TEST(JsonWriter, EscapesQuotesBackslashesAndControlsAndPassesUtf8Through) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"", "\"\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\loans\\a.ozp", "\"C:\\\\loans\\\\a.ozp\""},
      {"a\r\nb\tc\bd\fe", "\"a\\r\\nb\\tc\\bd\\fe\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
      {"Zoë € 日本 😀", "\"Zoë € 日本 😀\""},
      {"a/b", "\"a/b\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonWriter::Quoted(c.text), c.quoted) << c.text;
    // Whatever goes in comes back as a well-formed string.
    EXPECT_NO_THROW(testing::JsonReader::Parse(c.quoted)) << c.quoted;
  }
}

TEST(JsonWriter, NestsObjectsAndArraysWithSeparatorsAndIndentation) {
  JsonWriter json;
  json.BeginObject();
  json.Key("a");
  json.Number("1");
  json.Key("list");
  json.BeginArray();
  json.BeginObject();
  json.Key("flags");
  json.BeginArray(true);
  json.String("x");
  json.String("y");
  json.EndArray();
  json.EndObject();
  json.Null();
  json.EndArray();
  json.Key("empty");
  json.BeginObject();
  json.EndObject();
  json.Key("none");
  json.BeginArray(true);
  json.EndArray();
  json.Key("ok");
  json.Bool(false);
  json.EndObject();
  EXPECT_EQ(json.Text(),
            "{\n"
            "  \"a\": 1,\n"
            "  \"list\": [\n"
            "    {\n"
            "      \"flags\": [\"x\", \"y\"]\n"
            "    },\n"
            "    null\n"
            "  ],\n"
            "  \"empty\": {},\n"
            "  \"none\": [],\n"
            "  \"ok\": false\n"
            "}\n");
}

TEST(JsonWriter, MisuseIsAProgramError) {
  {
    JsonWriter json;
    json.BeginObject();
    EXPECT_THROW(json.Number("1"), EProgramError);  // a member without its key
    EXPECT_THROW(json.EndArray(), EProgramError);
  }
  {
    JsonWriter json;
    json.BeginArray();
    EXPECT_THROW(json.Key("k"), EProgramError);
  }
  {
    JsonWriter json;
    json.Number("1");
    EXPECT_THROW(json.Number("2"), EProgramError);  // a second top-level value
  }
}

TEST(PlainText, MoneyIsItsExactDecimalValue) {
  struct Case {
    std::int64_t count;
    const char* text;
  };
  const Case cases[] = {
      {8884900, "888.49"},
      {0, "0"},
      {1, "0.0001"},
      {-5000, "-0.5"},
      {1000000000, "100000"},
      {-12345678, "-1234.5678"},
      {INT64_MAX, "922337203685477.5807"},
      {INT64_MIN, "-922337203685477.5808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoneyText(Money::FromCount(c.count)), c.text) << c.count;
  }
}

TEST(PlainText, RealsKeepEveryDigitTheyNeedAndDatesAreIso) {
  EXPECT_EQ(RealText(7.5L), "7.5");
  EXPECT_EQ(RealText(0), "0");
  EXPECT_EQ(RealText(12), "12");
  const long double third = 1.0L / 3;
  const std::string text = RealText(third);
  EXPECT_EQ(std::stold(text), third) << text;
  EXPECT_GT(text.size(), 19u) << "more digits than a double holds: " << text;

  EXPECT_EQ(IsoDate(EncodeDate(2006, 1, 15)), "2006-01-15");
  EXPECT_EQ(IsoDate(EncodeDate(2006, 1, 15) + 0.75), "2006-01-15");
  EXPECT_EQ(IsoDate(0), "1899-12-30");
  EXPECT_EQ(IsoDate(EncodeDate(812, 3, 4)), "0812-03-04");
}

}  // namespace
}  // namespace ozmira::cli
