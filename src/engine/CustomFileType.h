// The file interface every level of the loan engine saves to and loads from.
//
// The engine never handles text itself: it reads and writes typed values by
// section and key, and every read names the default returned when the key is
// missing or its value does not decode. A missing key is never an error.
// Every write also takes the field's localised caption, for file types that
// label what they write; the sectioned text file ignores it.
//
// The operations with a body here decode and encode through the text ones
// (ReadString / WriteString), so a file type only has to store text.
#pragma once

#include <functional>
#include <string>

#include "common/Dates.h"
#include "common/Money.h"
#include "engine/LoanTypes.h"

namespace ozmira {

class TCustomFileType {
 public:
  using TStatusEvent = std::function<void(TCustomFileType& sender)>;
  static constexpr int kNoFileHandle = -1;

  // Stores the name (which may be empty); row index 0, not in a table.
  explicit TCustomFileType(std::string fileName);
  virtual ~TCustomFileType() = default;
  TCustomFileType(const TCustomFileType&) = delete;
  TCustomFileType& operator=(const TCustomFileType&) = delete;

  const std::string& FileName() const { return fileName_; }

  // True for the sectioned key/value text file, which stores period codes as
  // integers and never holds schedule rows. File types that lay out data for
  // a reader store display names (a period's Name) and the rows as a table.
  virtual bool IsSectionedText() const = 0;

  // Writes the whole content: into FileHandle from its current position
  // when one is set, else into the file FileName, created or replaced.
  virtual void UpdateFile() = 0;

  // ---- Reads ----------------------------------------------------------------

  virtual std::string ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const = 0;
  virtual TDateTime ReadDate(const std::string& section, const std::string& key,
                             TDateTime defaultValue) const = 0;
  // Optional leading blanks, an optional sign, then decimal digits or a hex
  // number introduced by "$", "x", "X", "0x" or "0X". Anything else, trailing
  // blanks included, or a value outside 32 bits gives the default.
  virtual int ReadInteger(const std::string& section, const std::string& key,
                          int defaultValue) const;
  virtual bool ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const = 0;
  // A number in the regional format of the moment, blanks around it allowed;
  // the empty text or anything else gives the default.
  virtual long double ReadFloat(const std::string& section, const std::string& key,
                                long double defaultValue) const;
  // A date, optionally followed by a time, in the regional short date
  // format. Only keys written by older versions of the program hold these.
  virtual TDateTime ReadDateTime(const std::string& section, const std::string& key,
                                 TDateTime defaultValue) const;
  // Money is stored as a number text (WriteMoney): the empty text gives the
  // default, any other is read as a regional number rounded to 4 decimals,
  // and a text that does not convert gives the default as well.
  Money ReadMoney(const std::string& section, const std::string& key, Money defaultValue) const;

  // ---- Writes ---------------------------------------------------------------

  // The base writes the regional short date text.
  virtual void WriteDate(const std::string& section, const std::string& key,
                         const std::string& caption, TDateTime value);
  virtual void WriteInteger(const std::string& section, const std::string& key,
                            const std::string& caption, int value);
  // General form with up to 15 significant digits and the regional decimal
  // separator, without trailing zeros: 7.5, 100000, 0.
  virtual void WriteFloat(const std::string& section, const std::string& key,
                          const std::string& caption, long double value);
  // WriteFloat of the amount: 1250.50 is written as 1250.5.
  virtual void WriteMoney(const std::string& section, const std::string& key,
                          const std::string& caption, Money value);
  // Announces a column of a table; file types without tables ignore it.
  virtual void DefineColumn(const std::string& section, const std::string& key,
                            const std::string& caption) = 0;
  virtual void WriteBool(const std::string& section, const std::string& key,
                         const std::string& caption, bool value) = 0;
  virtual void WriteString(const std::string& section, const std::string& key,
                           const std::string& caption, const std::string& value) = 0;

  // ---- Enumerations ------------------------------------------------------------
  //
  // Where these live is the file type's business, not the engine's. Reads
  // bring a stored ordinal outside the type to the nearest end of it.

  virtual TAmortizationMethod ReadAmortization(TAmortizationMethod defaultValue) const = 0;
  virtual void WriteAmortization(TAmortizationMethod value, const std::string& caption) = 0;
  virtual TInterestYear ReadRateYear(TInterestYear defaultValue) const = 0;
  virtual void WriteRateYear(TInterestYear value, const std::string& caption) = 0;
  virtual TDueMode ReadDueMode(TDueMode defaultValue) const = 0;
  virtual void WriteDueMode(TDueMode value, const std::string& caption) = 0;
  virtual TWhatToCalc ReadWhatToCalc(TWhatToCalc defaultValue) const = 0;
  virtual void WriteWhatToCalc(TWhatToCalc value, const std::string& caption) = 0;

  // ---- Tables and progress ----------------------------------------------------

  // The table row being read or written; a change calls RowChanged.
  int RowIndex() const { return rowIndex_; }
  void SetRowIndex(int index);
  // True while the rows of a table are being read or written.
  bool InTable() const { return inTable_; }
  void SetInTable(bool inTable) { inTable_ = inTable; }

  // The last progress text of a load or save ("Loading Initial Loan
  // Parameters..."); a different text raises OnStatus.
  const std::string& Status() const { return status_; }
  void SetStatus(const std::string& status);
  const TStatusEvent& OnStatus() const { return onStatus_; }
  void SetOnStatus(TStatusEvent handler) { onStatus_ = std::move(handler); }

  // An already-open file (a POSIX descriptor) that UpdateFile writes into
  // instead of the file FileName; kNoFileHandle when none.
  int FileHandle() const { return fileHandle_; }
  void SetFileHandle(int handle) { fileHandle_ = handle; }

 protected:
  // Told when RowIndex changes; the base does nothing.
  virtual void RowChanged() {}

 private:
  std::string fileName_;
  int rowIndex_ = 0;
  bool inTable_ = false;
  std::string status_;
  TStatusEvent onStatus_;
  int fileHandle_ = kNoFileHandle;
};

}  // namespace ozmira
