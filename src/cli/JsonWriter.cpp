#include "cli/JsonWriter.h"

#include <string>

#include "common/Exceptions.h"

namespace ozmira::cli {

namespace {
void Expect(bool condition, const char* what) {
  if (!condition) throw EProgramError(std::string("Program Error: JsonWriter: ") + what);
}
}  // namespace

std::string JsonWriter::Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

void JsonWriter::Indent() {
  text_ += '\n';
  text_.append(2 * levels_.size(), ' ');
}

void JsonWriter::BeforeItem() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) {
    Expect(text_.empty(), "a JSON text holds one value");
    return;
  }
  Level& level = levels_.back();
  Expect(!level.isObject, "an object member needs its key");
  if (!level.empty) text_ += level.inlineItems ? ", " : ",";
  level.empty = false;
  if (!level.inlineItems) Indent();
}

void JsonWriter::Key(std::string_view name) {
  Expect(!levels_.empty() && levels_.back().isObject && !afterKey_, "a key outside an object");
  Level& level = levels_.back();
  if (!level.empty) text_ += ',';
  level.empty = false;
  Indent();
  text_ += Quoted(name);
  text_ += ": ";
  afterKey_ = true;
}

void JsonWriter::BeginObject() {
  BeforeItem();
  text_ += '{';
  levels_.push_back(Level{true});
}

void JsonWriter::BeginArray(bool inlineItems) {
  BeforeItem();
  text_ += '[';
  levels_.push_back(Level{false, inlineItems});
}

void JsonWriter::Close(char bracket) {
  Expect(!levels_.empty() && levels_.back().isObject == (bracket == '}') && !afterKey_,
         "unbalanced brackets");
  const Level level = levels_.back();
  levels_.pop_back();
  if (!level.empty && !level.inlineItems) Indent();
  text_ += bracket;
}

void JsonWriter::EndObject() {
  Close('}');
}

void JsonWriter::EndArray() {
  Close(']');
}

void JsonWriter::String(std::string_view text) {
  BeforeItem();
  text_ += Quoted(text);
}

void JsonWriter::Number(std::string_view text) {
  BeforeItem();
  text_ += text;
}

void JsonWriter::Bool(bool value) {
  BeforeItem();
  text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeItem();
  text_ += "null";
}

std::string JsonWriter::Text() const {
  if (levels_.empty() && !text_.empty()) return text_ + '\n';
  return text_;
}

}  // namespace ozmira::cli
