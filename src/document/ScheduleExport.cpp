#include "document/ScheduleExport.h"

#include <stdlib.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/Format.h"
#include "common/Money.h"
#include "common/Strings.h"
#include "common/Translate.h"
#include "document/FileContent.h"
#include "document/LoanDocument.h"
#include "engine/FiscalYears.h"
#include "engine/HistoryRow.h"

namespace ozmira {

namespace {

// One cell of the table: empty, a text, a whole number, a date or money.
struct Cell {
  enum Kind { Empty, Text, Number, Date, Amount } kind = Empty;
  std::string text;
  long double number = 0;
  Money money;
  static Cell OfText(std::string text) { return {Text, std::move(text), 0, {}}; }
  static Cell OfNumber(long double number) { return {Number, {}, number, {}}; }
  static Cell OfDate(TDateTime date) { return {Date, {}, static_cast<long double>(date), {}}; }
  static Cell OfMoney(Money money) { return {Amount, {}, 0, money}; }
};

struct Line {
  std::vector<Cell> cells;
  bool total = false;
};

std::vector<std::string> ColumnTitles() {
  return {translate("ScheduleExport", "Row #"),       translate("TextReport", "Payment Date"),
          translate("TextReport", "Account Balance"), translate("TextReport", "Periodic Payment"),
          translate("TextReport", "Principal Paid"),  translate("TextReport", "Interest Paid"),
          translate("ScheduleExport", "Interest Due")};
}

std::vector<Line> ScheduleLines(const TLoanDocument& loan, bool yearTotals) {
  std::vector<const THistoryRow*> rows;
  for (int n = 1; n <= loan.NoPmts(); ++n) {
    const THistoryRow* row = loan.PaymentRow(n);
    if (row == nullptr) break;
    rows.push_back(row);
  }
  std::vector<FiscalYear> years;
  if (yearTotals) years = GroupByFiscalYear(loan, rows);
  size_t nextYear = 0;

  std::vector<Line> lines;
  for (size_t i = 0; i < rows.size(); ++i) {
    const THistoryRow& row = *rows[i];
    lines.push_back({{Cell::OfNumber(static_cast<long double>(i + 1)), Cell::OfDate(row.Date()),
                      Cell::OfMoney(row.Balance() + row.PrincipalPaid()),
                      Cell::OfMoney(row.RegularPmt()), Cell::OfMoney(row.PrincipalPaid()),
                      Cell::OfMoney(row.InterestPaid()), Cell::OfMoney(row.InterestNotCollected())},
                     false});
    if (nextYear < years.size() &&
        static_cast<size_t>(years[nextYear].first + years[nextYear].count) == i + 1) {
      const FiscalYear& year = years[nextYear++];
      lines.push_back({{Cell::OfText(Format(translate("ScheduleExport", "Total %d"), year.year)),
                        Cell{}, Cell{}, Cell::OfMoney(year.payments), Cell::OfMoney(year.principal),
                        Cell::OfMoney(year.interest), Cell{}},
                       true});
    }
  }
  lines.push_back(
      {{Cell::OfText(translate("ScheduleExport", "Total")), Cell::OfDate(loan.MaturityDate()),
        Cell{}, Cell::OfMoney(loan.TotalPayment()), Cell::OfMoney(loan.TotalPrincipal()),
        Cell::OfMoney(loan.TotalInterest()), Cell{}},
       true});
  return lines;
}

// The amount in cents, rounded half away from zero as the program shows it.
std::int64_t Cents(Money money) {
  const std::int64_t count = money.Count();
  return (count >= 0 ? count + 50 : count - 50) / 100;
}

std::string CentsText(Money money, const std::string& decimalMark) {
  const std::int64_t cents = Cents(money);
  const std::int64_t whole = (cents < 0 ? -cents : cents) / 100;
  const std::int64_t part = (cents < 0 ? -cents : cents) % 100;
  char text[48];
  std::snprintf(text, sizeof text, "%s%lld%s%02lld", cents < 0 ? "-" : "",
                static_cast<long long>(whole), decimalMark.c_str(), static_cast<long long>(part));
  return text;
}

std::string IsoDateText(TDateTime date) {
  const YearMonthDay day = DecodeDate(date);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

std::string CsvField(const std::string& text, char separator) {
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A folder of the program's own for libxlsxwriter's files, removed with
// everything in it when the object goes.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        (base != nullptr && *base == '/' ? std::string(base) : "/tmp") + "/ozmira-export-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) FailWrite(pattern, errno);
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class Workbook {
 public:
  Workbook(const std::string& path, const std::string& tmpdir) : tmpdir_(tmpdir) {
    lxw_workbook_options options{};
    options.tmpdir = tmpdir_.data();
    book_ = workbook_new_opt(path.c_str(), &options);
    if (book_ == nullptr) FailWrite(path, "the workbook could not be made");
    money_ = workbook_add_format(book_);
    format_set_num_format(money_, "#,##0.00");
    date_ = workbook_add_format(book_);
    format_set_num_format_index(date_, 14);  // the spreadsheet's own short date
    rate_ = workbook_add_format(book_);
    format_set_num_format(rate_, "0.0000");
    bold_ = workbook_add_format(book_);
    format_set_bold(bold_);
    boldMoney_ = workbook_add_format(book_);
    format_set_bold(boldMoney_);
    format_set_num_format(boldMoney_, "#,##0.00");
    boldDate_ = workbook_add_format(book_);
    format_set_bold(boldDate_);
    format_set_num_format_index(boldDate_, 14);
  }
  ~Workbook() {
    if (book_ != nullptr) workbook_close(book_);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  lxw_worksheet* AddSheet(const std::string& name) {
    return workbook_add_worksheet(book_, name.c_str());
  }
  void Write(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Cell& cell, bool bold,
             lxw_format* numberFormat = nullptr) {
    switch (cell.kind) {
      case Cell::Empty:
        break;
      case Cell::Text:
        worksheet_write_string(sheet, row, column, cell.text.c_str(), bold ? bold_ : nullptr);
        break;
      case Cell::Number:
        worksheet_write_number(sheet, row, column, static_cast<double>(cell.number),
                               numberFormat != nullptr ? numberFormat : (bold ? bold_ : nullptr));
        break;
      case Cell::Date:
        worksheet_write_number(sheet, row, column, static_cast<double>(cell.number),
                               bold ? boldDate_ : date_);
        break;
      case Cell::Amount:
        // The cent value itself: the sheet's sums add what the program shows.
        worksheet_write_number(sheet, row, column, static_cast<double>(Cents(cell.money)) / 100.0,
                               bold ? boldMoney_ : money_);
        break;
    }
  }
  lxw_format* Bold() const { return bold_; }
  lxw_format* Rate() const { return rate_; }
  // Closes and writes the file.
  void Close(const std::string& path) {
    const lxw_error error = workbook_close(book_);
    book_ = nullptr;
    if (error != LXW_NO_ERROR) FailWrite(path, lxw_strerror(error));
  }

 private:
  std::string tmpdir_;
  lxw_workbook* book_ = nullptr;
  lxw_format* money_ = nullptr;
  lxw_format* date_ = nullptr;
  lxw_format* rate_ = nullptr;
  lxw_format* bold_ = nullptr;
  lxw_format* boldMoney_ = nullptr;
  lxw_format* boldDate_ = nullptr;
};

void WriteScheduleSheet(Workbook& book, const TLoanDocument& loan,
                        const ScheduleExportOptions& options) {
  lxw_worksheet* sheet = book.AddSheet(translate("ScheduleExport", "Schedule"));
  const std::vector<std::string> titles = ColumnTitles();
  for (size_t column = 0; column < titles.size(); ++column)
    book.Write(sheet, 0, static_cast<lxw_col_t>(column), Cell::OfText(titles[column]), true);
  worksheet_set_column(sheet, 0, 0, 10, nullptr);
  worksheet_set_column(sheet, 1, 6, 16, nullptr);
  worksheet_freeze_panes(sheet, 1, 0);
  lxw_row_t row = 1;
  for (const Line& line : ScheduleLines(loan, options.yearTotals)) {
    for (size_t column = 0; column < line.cells.size(); ++column)
      book.Write(sheet, row, static_cast<lxw_col_t>(column), line.cells[column], line.total);
    ++row;
  }
}

void WriteLoanSheet(Workbook& book, const TLoanDocument& loan) {
  lxw_worksheet* sheet = book.AddSheet(translate("ScheduleExport", "Loan"));
  worksheet_set_column(sheet, 0, 0, 30, nullptr);
  worksheet_set_column(sheet, 1, 1, 24, nullptr);
  struct Field {
    std::string label;
    Cell value;
    lxw_format* format = nullptr;
  };
  const Field fields[] = {
      {translate("TextReport", "Name"), Cell::OfText(DisplayText(loan.Customer().PersonName()))},
      {translate("TextReport", "Amortization Method"), Cell::OfText(loan.AmortizationMethodName())},
      {translate("TextReport", "Contract Date"), Cell::OfDate(loan.ContractDate())},
      {translate("TextReport", "Payment Frequency"), Cell::OfText(loan.PaymentFrequency().Name())},
      {translate("TextReport", "Compound Period"), Cell::OfText(loan.CompoundFrequency().Name())},
      {translate("TextReport", "First Due Date"), Cell::OfDate(loan.FirstDueDate())},
      {translate("TextReport", "Loan Amount"), Cell::OfMoney(loan.LoanAmount())},
      {translate("TextReport", "Interest Rate"), Cell::OfNumber(loan.Rate()), book.Rate()},
      {translate("TextReport", "Number Of Payments"), Cell::OfNumber(loan.NoPmts())},
      {translate("TextReport", "Periodic Payment"), Cell::OfMoney(loan.Payment())},
      {translate("TextReport", "Interest Year"), Cell::OfText(loan.RateYearName())},
      {translate("TextReport", "Total PFC"), Cell::OfMoney(loan.TotalPFC())},
      {translate("TextReport", "Amount Financed"), Cell::OfMoney(loan.AmountFinanced())},
      {translate("TextReport", "Total Payment"), Cell::OfMoney(loan.TotalPayment())},
      {translate("TextReport", "Total Interest"), Cell::OfMoney(loan.TotalInterest())},
      {translate("TextReport", "Last Payment"), Cell::OfMoney(loan.LastPayment())},
      {translate("TextReport", "Maturity Date"), Cell::OfDate(loan.MaturityDate())},
      {translate("TextReport", "APR"),
       loan.IsAPRDefined() ? Cell::OfNumber(loan.APR())
                           : Cell::OfText(translate("TextReport", "N/A")),
       book.Rate()},
  };
  lxw_row_t row = 0;
  for (const Field& field : fields) {
    book.Write(sheet, row, 0, Cell::OfText(field.label), true);
    book.Write(sheet, row, 1, field.value, false, field.format);
    ++row;
  }
}

}  // namespace

char RegionalListSeparator(const RegionalSettings& settings) {
  return settings.decimalSeparator == "," ? ';' : ',';
}

std::string ScheduleCsv(const TLoanDocument& loan, const ScheduleExportOptions& options) {
  const char separator = options.separator;
  const std::string decimalMark = separator == ',' ? "." : Regional().decimalSeparator;
  std::string csv;
  auto addLine = [&](const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += separator;
      csv += CsvField(fields[i], separator);
    }
    csv += "\r\n";
  };
  addLine(ColumnTitles());
  for (const Line& line : ScheduleLines(loan, options.yearTotals)) {
    std::vector<std::string> fields;
    for (const Cell& cell : line.cells) {
      switch (cell.kind) {
        case Cell::Empty:
          fields.emplace_back();
          break;
        case Cell::Text:
          fields.push_back(cell.text);
          break;
        case Cell::Number:
          fields.push_back(std::to_string(static_cast<long long>(cell.number)));
          break;
        case Cell::Date:
          fields.push_back(IsoDateText(static_cast<TDateTime>(cell.number)));
          break;
        case Cell::Amount:
          fields.push_back(CentsText(cell.money, decimalMark));
          break;
      }
    }
    addLine(fields);
  }
  return csv;
}

void WriteScheduleCsv(const std::string& fileName, const TLoanDocument& loan,
                      const ScheduleExportOptions& options) {
  ReplaceFileContent(fileName, ScheduleCsv(loan, options));
}

void WriteScheduleWorkbook(const std::string& fileName, const TLoanDocument& loan,
                           const ScheduleExportOptions& options) {
  // libxlsxwriter writes to a name of its own choosing: into a private
  // folder first, then the finished bytes through the replacement path.
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/schedule.xlsx";
  {
    Workbook book(path, folder.Path());
    WriteScheduleSheet(book, loan, options);
    WriteLoanSheet(book, loan);
    book.Close(fileName);
  }
  ReplaceFileContent(fileName, ReadFileContent(path));
}

}  // namespace ozmira
