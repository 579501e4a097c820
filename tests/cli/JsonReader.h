// A strict JSON reader for the tests: it fails on anything RFC 8259 does
// not allow, so a test can tell that the program's output is JSON and then
// look values up in it. Numbers keep their text, so that a test compares
// exactly what was written.
#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ozmira::testing {

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  std::string text;  // of a number or a string
  std::vector<JsonValue> items;
  std::vector<std::string> keys;  // of an object, in order, with items

  const JsonValue& operator[](std::string_view key) const {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return items[i];
    }
    throw std::out_of_range("no member " + std::string(key));
  }
  const JsonValue& operator[](size_t index) const { return items.at(index); }
};

class JsonReader {
 public:
  // The one value of the text; std::runtime_error at the first fault.
  static JsonValue Parse(std::string_view text) {
    JsonReader reader(text);
    JsonValue value = reader.Value();
    reader.Blanks();
    if (reader.at_ != text.size()) reader.Fail("text after the value");
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(what + " at offset " + std::to_string(at_));
  }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void Blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected ") + c);
    ++at_;
  }
  void Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) Fail("expected " + std::string(word));
    at_ += word.size();
  }

  JsonValue Value() {
    Blanks();
    JsonValue value;
    const char c = Peek();
    if (c == '{') {
      value.kind = JsonValue::Kind::Object;
      ++at_;
      Blanks();
      if (Peek() == '}') {
        ++at_;
        return value;
      }
      for (;;) {
        Blanks();
        value.keys.push_back(String());
        Blanks();
        Expect(':');
        value.items.push_back(Value());
        Blanks();
        if (Peek() == ',') {
          ++at_;
          continue;
        }
        Expect('}');
        return value;
      }
    }
    if (c == '[') {
      value.kind = JsonValue::Kind::Array;
      ++at_;
      Blanks();
      if (Peek() == ']') {
        ++at_;
        return value;
      }
      for (;;) {
        value.items.push_back(Value());
        Blanks();
        if (Peek() == ',') {
          ++at_;
          continue;
        }
        Expect(']');
        return value;
      }
    }
    if (c == '"') {
      value.kind = JsonValue::Kind::String;
      value.text = String();
      return value;
    }
    if (c == 't' || c == 'f') {
      value.kind = JsonValue::Kind::Bool;
      value.boolean = c == 't';
      Word(value.boolean ? "true" : "false");
      return value;
    }
    if (c == 'n') {
      Word("null");
      return value;
    }
    value.kind = JsonValue::Kind::Number;
    value.text = Number();
    return value;
  }

  std::string Number() {
    const size_t start = at_;
    auto digits = [&] {
      if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("expected a digit");
      while (std::isdigit(static_cast<unsigned char>(Peek()))) ++at_;
    };
    if (Peek() == '-') ++at_;
    if (Peek() == '0') {
      ++at_;
    } else {
      digits();
    }
    if (Peek() == '.') {
      ++at_;
      digits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      digits();
    }
    return std::string(text_.substr(start, at_ - start));
  }

  // Escapes are kept as written, except the simple ones: the tests only
  // need to see that they are well formed.
  std::string String() {
    Expect('"');
    std::string out;
    for (;;) {
      if (at_ >= text_.size()) Fail("unterminated string");
      const char c = text_[at_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = Peek();
      ++at_;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          for (int i = 0; i < 4; ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(Peek()))) Fail("bad \\u escape");
            ++at_;
          }
          out += "\\u" + std::string(text_.substr(at_ - 4, 4));
          break;
        default:
          Fail("bad escape");
      }
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace ozmira::testing
