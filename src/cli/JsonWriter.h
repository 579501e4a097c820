// A small JSON writer: objects, arrays and values in order, indented two
// blanks per level. The caller gives numbers as finished texts (see
// PlainText.h), so that money comes out as its exact decimal value.
//
//   JsonWriter json;
//   json.BeginObject();
//   json.Key("LoanAmount"); json.Number("100000");
//   json.EndObject();
//   json.Text()  ->  "{\n  \"LoanAmount\": 100000\n}\n"
//
// Strings are UTF-8 and pass through as they are; the quote, the backslash
// and the control characters below U+0020 are escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ozmira::cli {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  // An inline array keeps its items on the line of its opening bracket:
  // ["rtCtrDate", "rtPayment"]. Meant for short lists of scalars.
  void BeginArray(bool inlineItems = false);
  void EndArray();
  // The name of the next member of the object being written.
  void Key(std::string_view name);

  void String(std::string_view text);
  // A number text as it stands: "888.49", "-2", "1e-05".
  void Number(std::string_view text);
  void Bool(bool value);
  void Null();

  // The document so far, with a final line break once it is complete.
  std::string Text() const;

  // The quoted and escaped form of a string.
  static std::string Quoted(std::string_view text);

 private:
  struct Level {
    bool isObject;
    bool inlineItems = false;
    bool empty = true;
  };

  // Separator and indentation before a value or a key.
  void BeforeItem();
  void Close(char bracket);
  void Indent();

  std::string text_;
  std::vector<Level> levels_;
  // A key was just written: its value follows on the same line.
  bool afterKey_ = false;
};

}  // namespace ozmira::cli
