// The sectioned key/value text file: the one file type the loan engine
// saves to and loads from.
//
//   [Loan]
//   NoPmts=360
//   Rate=7.5
//
// The whole file is held in memory as an ordered list of sections, each an
// ordered list of lines. A line is normally key "=" value, the key being the
// text before the first "=" exactly as it stands (blanks are part of it) and
// the value everything after it. Section and key names compare without
// regard to ASCII letter case. A section name may appear more than once:
// lookups and writes use the first such section, and every one of them is
// written back. Lines without "=" are kept and written back, but no key
// finds them.
//
// Text is UTF-8; a file that is not valid UTF-8 is read as Windows-1252
// (see TextEncoding.h). Lines end in CR LF when written; CR LF, a lone CR
// or a lone LF end a line when read, and a NUL byte ends the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/CustomFileType.h"

namespace ozmira {

class TStdFile : public TCustomFileType {
 public:
  // Loads the named file when it exists; a missing file (or an empty name)
  // gives an empty store. A file that exists but cannot be read, is not a
  // regular file or is larger than any document (FileContent.h) raises an
  // Exception.
  explicit TStdFile(std::string fileName = std::string());

  bool IsSectionedText() const override { return true; }

  // With a FileHandle, writes the content there from the handle's present
  // position. Otherwise replaces the file FileName in one step: the content
  // goes to a new file beside it, is flushed to the disk and then renamed
  // over the old one, so a failure anywhere leaves the old file exactly as
  // it was. Either way a failure raises an Exception naming the file.
  void UpdateFile() override;

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override;
  // A whole day number, read by the integer rules; the default loses any
  // time of day too.
  TDateTime ReadDate(const std::string& section, const std::string& key,
                     TDateTime defaultValue) const override;
  // Any integer other than 0 is true.
  bool ReadBool(const std::string& section, const std::string& key,
                bool defaultValue) const override;

  // The day number with the time of day cut off toward zero: 36335.
  void WriteDate(const std::string& section, const std::string& key, const std::string& caption,
                 TDateTime value) override;
  void DefineColumn(const std::string& section, const std::string& key,
                    const std::string& caption) override;
  // "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, const std::string& caption,
                 bool value) override;
  // Replaces the first line of the key (which then takes this spelling of
  // the key) or appends one, creating the section at the end if need be.
  // A value cannot span lines: each CR, LF or NUL in it is stored as a
  // blank. A section or key that would break the line structure (a line
  // break, a NUL, "=" in a key, a key starting with "[" or ";") is a
  // program error.
  void WriteString(const std::string& section, const std::string& key, const std::string& caption,
                   const std::string& value) override;

  // The enumerations live at fixed places: Loan/Amortization,
  // Loan/RateYear22, Settings/DueMode and Settings/WhatToCalc.
  TAmortizationMethod ReadAmortization(TAmortizationMethod defaultValue) const override;
  void WriteAmortization(TAmortizationMethod value, const std::string& caption) override;
  TInterestYear ReadRateYear(TInterestYear defaultValue) const override;
  void WriteRateYear(TInterestYear value, const std::string& caption) override;
  TDueMode ReadDueMode(TDueMode defaultValue) const override;
  void WriteDueMode(TDueMode value, const std::string& caption) override;
  TWhatToCalc ReadWhatToCalc(TWhatToCalc defaultValue) const override;
  void WriteWhatToCalc(TWhatToCalc value, const std::string& caption) override;

  // Replaces the store by the parse of lines already split (UTF-8): empty
  // lines and ";" comments are dropped, "[name]" starts a section, any
  // other line belongs to the section before it and is dropped when there
  // is none.
  void LoadLines(const std::vector<std::string>& lines);
  // The same for a file's bytes (SplitText), in one pass.
  void LoadText(std::string_view bytes);
  // Appends the store: per section its header, its lines and an empty line.
  void SaveLines(std::vector<std::string>& lines) const;
  // The whole file content as UpdateFile writes it.
  std::string Text() const;

  bool HasSection(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  // Removes the first line of the key; nothing happens when there is none.
  void DeleteKey(const std::string& section, const std::string& key);

  // The lines of a file's bytes: cut at the first NUL, a leading UTF-8
  // byte-order mark dropped, converted to UTF-8 when need be, split at
  // CR LF, CR and LF. A final line break does not start another line.
  static std::vector<std::string> SplitText(std::string_view bytes);

 private:
  struct Line {
    std::string text;
    // Length of the key, the text before the first "="; npos when the
    // line has no "=" and so no key.
    size_t keyLength;
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };

  void AddLine(std::string_view line);
  const Section* FindSection(const std::string& name) const;
  Section* FindSection(const std::string& name);
  // Index of the first line of the key in the section, or npos.
  static size_t FindLine(const Section& section, const std::string& key);
  int ReadLimited(const char* section, const char* key, int defaultValue, int low, int high) const;

  std::vector<Section> sections_;
};

}  // namespace ozmira
