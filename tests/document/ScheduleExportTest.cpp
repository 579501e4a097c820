#include "document/ScheduleExport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "DocumentFiles.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "common/Translate.h"
#include "document/LoanDocument.h"

namespace ozmira {
namespace {

using testing::ReadBytes;

// 1,000.00 at 12 % over three monthly payments on a 360-day year, from
// 15 November 2024: two payments in 2024, one in 2025; each month's
// interest is 1 % of the balance (340.02, 340.02, 340.03).
void SetSmallLoan(TLoanDocument& loan) {
  InBatch(loan, [&] {
    loan.SetRateYear(iy360US);
    loan.SetAmortizationMethod(amUSRule);
    loan.PaymentFrequency().SetAsInteger(kMonthlyPeriod);
    loan.CompoundFrequency().SetAsInteger(kMonthlyPeriod);
    loan.SetContractDate(EncodeDate(2024, 10, 15));
    loan.SetFirstDueDate(EncodeDate(2024, 11, 15));
    loan.SetLoanAmount(Money::FromReal(1000));
    loan.SetRate(12);
    loan.SetNoPmts(3);
    loan.SetWhatToCalc(sfPayment);
  });
  loan.SetState(lsConstruction);
  loan.Calculate();
}

class ScheduleExportTest : public testing::DocumentFolderTest {
 protected:
  ScheduleExportTest() { SetSmallLoan(document_); }
  TDocWrapper document_;
};

TEST_F(ScheduleExportTest, CsvWithTheCommaOrTheRegionalSeparatorAndYearTotals) {
  struct Case {
    const char* what;
    RegionalSettings regional;
    char separator;
    bool yearTotals;
    std::string expected;
  };
  const std::string header =
      "Row #,Payment Date,Account Balance,Periodic Payment,Principal Paid,Interest Paid,"
      "Interest Due\r\n";
  const Case cases[] = {
      {"U.S., comma", RegionalSettings::UnitedStates(), ',', false,
       header + "1,2024-11-15,1000.00,340.02,330.02,10.00,0.00\r\n"
                "2,2024-12-15,669.98,340.02,333.32,6.70,0.00\r\n"
                "3,2025-01-15,336.66,340.03,336.66,3.37,0.00\r\n"
                "Total,2025-01-15,,1020.07,1000.00,20.07,\r\n"},
      {"U.S., year totals", RegionalSettings::UnitedStates(), ',', true,
       header + "1,2024-11-15,1000.00,340.02,330.02,10.00,0.00\r\n"
                "2,2024-12-15,669.98,340.02,333.32,6.70,0.00\r\n"
                "Total 2024,,,680.04,663.34,16.70,\r\n"
                "3,2025-01-15,336.66,340.03,336.66,3.37,0.00\r\n"
                "Total 2025,,,340.03,336.66,3.37,\r\n"
                "Total,2025-01-15,,1020.07,1000.00,20.07,\r\n"},
      // The regional separator brings the regional decimal mark; a comma
      // stays with the point whatever the region writes.
      {"German, semicolon", RegionalSettings::Germany(), ';', false,
       "Row #;Payment Date;Account Balance;Periodic Payment;Principal Paid;Interest Paid;"
       "Interest Due\r\n"
       "1;2024-11-15;1000,00;340,02;330,02;10,00;0,00\r\n"
       "2;2024-12-15;669,98;340,02;333,32;6,70;0,00\r\n"
       "3;2025-01-15;336,66;340,03;336,66;3,37;0,00\r\n"
       "Total;2025-01-15;;1020,07;1000,00;20,07;\r\n"},
      {"German, comma", RegionalSettings::Germany(), ',', false,
       header + "1,2024-11-15,1000.00,340.02,330.02,10.00,0.00\r\n"
                "2,2024-12-15,669.98,340.02,333.32,6.70,0.00\r\n"
                "3,2025-01-15,336.66,340.03,336.66,3.37,0.00\r\n"
                "Total,2025-01-15,,1020.07,1000.00,20.07,\r\n"},
  };
  for (const Case& c : cases) {
    const ScopedRegionalSettings regional(c.regional);
    SetSmallLoan(document_);
    EXPECT_EQ(ScheduleCsv(document_, {c.separator, c.yearTotals}), c.expected) << c.what;
  }
  EXPECT_EQ(RegionalListSeparator(RegionalSettings::UnitedStates()), ',');
  EXPECT_EQ(RegionalListSeparator(RegionalSettings::Germany()), ';');
}

TEST_F(ScheduleExportTest, CsvQuotesSeparatorsQuotesAndLineBreaksAndKeepsUtf8) {
  const ScopedRegionalSettings regional(RegionalSettings::UnitedStates());
  const TranslateHook previous = SetTranslateHook([](const char*, const char* text) -> std::string {
    const std::string source = text;
    if (source == "Row #") return "N° \"ligne\"";
    if (source == "Payment Date") return "Date; échéance";
    if (source == "Account Balance") return "Solde,\r\ndû";
    if (source == "Total") return "Zoë's total";
    return source;
  });
  const std::string comma = ScheduleCsv(document_, {',', false});
  const std::string semicolon = ScheduleCsv(document_, {';', false});
  SetTranslateHook(previous);
  EXPECT_EQ(comma.substr(0, comma.find("Periodic")),
            "\"N° \"\"ligne\"\"\",Date; échéance,\"Solde,\r\ndû\",");
  EXPECT_EQ(semicolon.substr(0, semicolon.find("Periodic")),
            "\"N° \"\"ligne\"\"\";\"Date; échéance\";\"Solde,\r\ndû\";");
  EXPECT_NE(comma.find("\r\nZoë's total,2025-01-15,"), std::string::npos) << comma;
}

TEST_F(ScheduleExportTest, FilesAreWrittenWholeAndSpecialFilesRefused) {
  const ScopedRegionalSettings regional(RegionalSettings::UnitedStates());
  const std::string csv = PathOf("schedule.csv");
  WriteScheduleCsv(csv, document_, {',', false});
  EXPECT_EQ(ReadBytes(csv), ScheduleCsv(document_, {',', false}));
  const std::string workbook = PathOf("schedule.xlsx");
  WriteScheduleWorkbook(workbook, document_, {',', true});
  // A workbook is a zip archive.
  EXPECT_EQ(ReadBytes(workbook).substr(0, 2), "PK");

  const std::string pipe = PathOf("pipe.xlsx");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_THROW(WriteScheduleWorkbook(pipe, document_, {',', false}), Exception);
  EXPECT_THROW(WriteScheduleCsv(pipe, document_, {',', false}), Exception);
  struct stat status {};
  ASSERT_EQ(::lstat(pipe.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  // Nothing half-written left beside them.
  EXPECT_EQ(FolderEntries(),
            (std::vector<std::string>{"pipe.xlsx", "schedule.csv", "schedule.xlsx"}));
}

}  // namespace
}  // namespace ozmira
