// The payment schedule for a spreadsheet: the columns the schedule window
// shows (row number, payment date, account balance, periodic payment,
// principal paid, interest paid, interest due), one row per payment, the
// totals last, and optionally each fiscal year's totals after its last
// payment.
//
// CSV (RFC 4180): UTF-8, CR LF line ends, a header line with the column
// titles (in the interface language), a field quoted when it holds the
// separator, a quote or a line break (quotes doubled). Dates are
// YYYY-MM-DD, which every spreadsheet reads as a date; money is a plain
// number with two decimals and no grouping. With the comma as separator the
// decimal mark is the point; with another separator (the regional list
// separator of a region that writes decimal commas) it is the regional
// decimal separator, so the region's spreadsheet reads the numbers as
// numbers.
//
// Workbook (.xlsx): the sheet "Schedule" with the same table, dates as
// dates and money as numbers in a two-decimal format (each amount is the
// program's cent value, so the sheet's sums equal the program's totals to
// the cent), and the sheet "Loan" with the borrower, the terms and the
// results.
//
// Both files are written through the document layer's one replacement path
// (FileContent.h): complete or not at all, never over a special file.
#pragma once

#include <string>

#include "common/RegionalSettings.h"

namespace ozmira {

class TLoanDocument;

struct ScheduleExportOptions {
  // The CSV field separator: ',' or the regional list separator.
  char separator = ',';
  // A row of totals after each fiscal year's last payment.
  bool yearTotals = false;
};

// The list separator of the regional settings: ';' where the decimal mark
// is a comma (a comma could not part the numbers there), else ','.
char RegionalListSeparator(const RegionalSettings& settings);

std::string ScheduleCsv(const TLoanDocument& loan, const ScheduleExportOptions& options);
void WriteScheduleCsv(const std::string& fileName, const TLoanDocument& loan,
                      const ScheduleExportOptions& options);
void WriteScheduleWorkbook(const std::string& fileName, const TLoanDocument& loan,
                           const ScheduleExportOptions& options);

}  // namespace ozmira
