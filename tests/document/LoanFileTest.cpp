// The loan document file: what every engine level writes and in which
// order, what a load reads back and with which defaults, the keys of older
// program versions, and the schedule rows a file may carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "document/LoanFileConversion.h"
#include "document/StdFile.h"
#include "engine/LoanProperties.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::Amount;
using test::Day;
using test::FlagNames;
using test::ShownErrors;

void Parse(TStdFile& file, const std::string& text) {
  file.LoadLines(TStdFile::SplitText(text));
}

class LoanFileTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings us_{RegionalSettings::UnitedStates()};
  ShownErrors shown_;
};

// ---- Writing ------------------------------------------------------------------------

TEST_F(LoanFileTest, MonthlyLoanIsWrittenLineForLine) {
  TDocWrapper doc;
  doc.BeginUpdate();
  doc.SetRateYear(iy365);
  doc.SetContractDate(38732);
  doc.SetFirstDueDate(38763);
  doc.SetNoPmts(360);
  doc.SetLoanAmount(Amount(100000));
  doc.SetRate(7.5L);
  doc.SetPayment(Amount(699.21L));
  doc.EndUpdate();

  TStdFile file;
  std::vector<std::string> statuses;
  file.SetOnStatus([&](TCustomFileType& sender) { statuses.push_back(sender.Status()); });
  doc.SaveToFile(file, kLoanSection);

  EXPECT_EQ(file.Text(),
            "[Loan]\r\n"
            "Accumulate=0\r\nCanadianMortgage=0\r\nLocked=0\r\nDefault Escrow Payment=0\r\n"
            "RateYear22=3\r\nAmount=100000\r\nContractDate22=38732\r\nFirstDueDate22=38763\r\n"
            "NoPmts=360\r\nInterestRate=7.5\r\nPeriodicPmt=699.21\r\nBalloonMode=0\r\n"
            "BalloonPmt=0\r\nBalloonRow=0\r\nState=0\r\nAmortization=1\r\nIsMortgage22=0\r\n"
            "PFCAmount=0\r\nPFCPercent=0\r\n"
            "\r\n"
            "[Loan\\PaymentPeriod]\r\nValue=8193\r\n\r\n"
            "[Settings]\r\nDueMode=0\r\nWhatToCalc=4\r\n\r\n"
            "[Loan\\Customer]\r\nAddress=\r\nZIP=\r\nEmail=\r\nState=\r\nCity=\r\nCountry=\r\n"
            "Phone=\r\nPhoneAlt=\r\nName=\r\n\r\n");
  EXPECT_EQ(statuses, (std::vector<std::string>{"Exporting Initial Loan Parameters...",
                                                "Exporting Customer Information..."}));
}

TEST_F(LoanFileTest, OptionalKeysAreWrittenOnlyWhenTheyApply) {
  TDocWrapper doc;
  doc.BeginUpdate();
  doc.SetAmortizationMethod(amActuarial);
  doc.CompoundFrequency().SetAsInteger(8195);
  doc.SetIsMortgage(true);
  doc.SetMortgageDate(Day(2024, 3, 1));
  doc.SetDueMode(dmShort);
  doc.SetAmortizedIn(120);
  doc.EndUpdate();

  TStdFile file;
  Parse(file, doc.SaveToText());
  EXPECT_EQ(file.ReadString("Loan\\CompoundPeriod", "Value", "-"), "8195");
  EXPECT_EQ(file.ReadString("Loan", "MortgageDate22", "-"), std::to_string(45352));
  EXPECT_EQ(file.ReadString("Loan", "AmortizedIn", "-"), "120");
  EXPECT_FALSE(file.ValueExists("LoanHistory", "HistSize"));
}

// Every key a document writes outside the borrower's section comes from the
// property list, in the list's order within its section: a key written
// beside the list, or one in the list that no level writes, shows here.
TEST_F(LoanFileTest, PropertyListNamesEveryKeyInTheOrderItIsWritten) {
  TDocWrapper doc;
  doc.BeginUpdate();  // every conditional key applies
  doc.SetAmortizationMethod(amActuarial);
  doc.SetIsMortgage(true);
  doc.SetDueMode(dmShort);
  doc.EndUpdate();

  std::map<std::string, std::vector<std::string>> written;
  std::string section;
  for (const std::string& line : TStdFile::SplitText(doc.SaveToText())) {
    if (line.starts_with("[")) {
      section = line.substr(1, line.size() - 2);
    } else if (!line.empty() && section != "Loan\\Customer") {
      written[section].push_back(line.substr(0, line.find('=')));
    }
  }
  std::map<std::string, std::vector<std::string>> listed;
  for (const LoanProperty& property : LoanProperties()) {
    listed[SectionOf(property, kLoanSection)].push_back(property.key);
  }
  EXPECT_EQ(written, listed);
}

// The JSON inputs take the places 1, 2, ... once each.
TEST_F(LoanFileTest, PropertyListGivesEachInputOnePlace) {
  std::vector<int> places;
  for (const LoanProperty& property : LoanProperties()) {
    if (property.inputPosition > 0) places.push_back(property.inputPosition);
    EXPECT_EQ(FindLoanProperty(property.name), &property);
  }
  std::sort(places.begin(), places.end());
  for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], static_cast<int>(i + 1));
}

// ---- Round trip ---------------------------------------------------------------------

struct Stored {
  const char* name;
  void (*setUp)(TLoanDocument& doc);
};

void PlainMonthly(TLoanDocument& doc) {
  doc.SetLoanAmount(Amount(25000));
  doc.SetRate(6.25L);
  doc.SetNoPmts(60);
  doc.SetContractDate(Day(2024, 5, 17));
  doc.SetFirstDueDate(Day(2024, 6, 17));
  doc.SetPayment(Amount(486.24L));
}

void MortgageWithCharges(TLoanDocument& doc) {
  doc.SetRateYear(iy365360);
  doc.SetLoanAmount(Amount(240000));
  doc.SetRate(5.875L);
  doc.SetNoPmts(360);
  doc.SetContractDate(Day(2024, 4, 12));
  doc.SetIsMortgage(true);
  doc.SetMortgageDate(Day(2024, 5, 1));
  doc.SetFirstDueDate(Day(2024, 6, 1));
  doc.SetPFCPercent(1.125L);
  doc.SetPFCFixedAmount(Money::FromCount(12345678));  // 1234.5678, kept unrounded
  doc.SetDefaultEscrowPayment(Money::FromCount(3105001));
  doc.SetCanadianMortgage(true);
  doc.SetWhatToCalc(sfRate);
  doc.SetPayment(Amount(1419.71L));
}

void BalloonShortDue(TLoanDocument& doc) {
  doc.SetLoanAmount(Amount(80000));
  doc.SetRate(8.0625L);
  doc.SetNoPmts(84);
  doc.PaymentFrequency().SetAsInteger(4098);  // every two weeks
  doc.SetBalloon(true);
  doc.SetBalloonPos(84);
  doc.SetBalloonAmount(Amount(30000.5L));
  doc.SetDueMode(dmShort);
  doc.SetAmortizedIn(300);
  doc.SetWhatToCalc(sfNothing);
  doc.SetLocked(true);
}

void ActuarialQuarterly(TLoanDocument& doc) {
  doc.SetRateYear(iy360EU);
  doc.SetAmortizationMethod(amActuarial);
  doc.CompoundFrequency().SetAsInteger(8195);  // quarterly
  doc.PaymentFrequency().SetAsInteger(kMonthlyPeriod);
  doc.SetLoanAmount(Amount(15000));
  doc.SetRate(9.99L);
  doc.SetNoPmts(48);
  doc.SetContractDate(Day(2025, 1, 31));
  doc.SetFirstDueDate(Day(2025, 2, 28));
  doc.SetWhatToCalc(sfNoPmts);
  doc.SetPayment(Amount(380.12L));
}

void Borrower(TPersonalInformation& customer) {
  customer.SetPersonName("Jördis Þórsdóttir-Ñúñez");
  customer.SetAddress("12 Example Row, Apt. 3");
  customer.SetZIP("99999");
  customer.SetEmail("borrower@example.org");
  customer.SetState("ZZ");
  customer.SetCity("Sampleton");
  customer.SetCountry("Nowhere");
  customer.SetPhone("+1 555 0100");
  customer.SetPhoneAlt("=; [not a section]");
}

const Stored kStored[] = {
    {"plain monthly", PlainMonthly},
    {"mortgage with charges", MortgageWithCharges},
    {"balloon, short due", BalloonShortDue},
    {"actuarial quarterly", ActuarialQuarterly},
};

void ExpectSameLoan(const TLoanDocument& a, const TLoanDocument& b) {
  EXPECT_EQ(a.AccumulateCents(), b.AccumulateCents());
  EXPECT_EQ(a.CanadianMortgage(), b.CanadianMortgage());
  EXPECT_EQ(a.Locked(), b.Locked());
  EXPECT_EQ(a.DefaultEscrowPayment(), b.DefaultEscrowPayment());
  EXPECT_EQ(a.RateYear(), b.RateYear());
  EXPECT_EQ(a.PaymentFrequency().AsInteger(), b.PaymentFrequency().AsInteger());
  if (a.AmortizationMethod() == amActuarial) {
    EXPECT_EQ(a.CompoundFrequency().AsInteger(), b.CompoundFrequency().AsInteger());
  }
  EXPECT_EQ(a.LoanAmount(), b.LoanAmount());
  EXPECT_EQ(a.ContractDate(), b.ContractDate());
  EXPECT_EQ(a.FirstDueDate(), b.FirstDueDate());
  EXPECT_EQ(a.NoPmts(), b.NoPmts());
  EXPECT_EQ(a.Rate(), b.Rate());
  EXPECT_EQ(a.Payment(), b.Payment());
  EXPECT_EQ(a.Balloon(), b.Balloon());
  EXPECT_EQ(a.BalloonAmount(), b.BalloonAmount());
  EXPECT_EQ(a.BalloonPos(), b.BalloonPos());
  EXPECT_EQ(a.AmortizationMethod(), b.AmortizationMethod());
  EXPECT_EQ(a.IsMortgage(), b.IsMortgage());
  EXPECT_EQ(a.MortgageDate(), b.MortgageDate());
  EXPECT_EQ(a.PFCFixedAmount(), b.PFCFixedAmount());
  EXPECT_EQ(a.PFCPercent(), b.PFCPercent());
  EXPECT_EQ(a.DueMode(), b.DueMode());
  EXPECT_EQ(a.WhatToCalc(), b.WhatToCalc());
  EXPECT_EQ(a.AmortizedIn(), b.AmortizedIn());
  for (int i = 0; i < TPersonalInformation::kFieldCount; ++i) {
    const auto field = static_cast<TPersonalInformation::InfoField>(i);
    EXPECT_EQ(a.Customer().Field(field), b.Customer().Field(field))
        << TPersonalInformation::Key(field);
  }
  // Derived from the terms, so equal only when every term came back.
  EXPECT_EQ(a.Hist().Count(), b.Hist().Count());
  EXPECT_EQ(a.LastPayment(), b.LastPayment());
  EXPECT_EQ(a.PrepaidInterest(), b.PrepaidInterest());
}

TEST_F(LoanFileTest, ReopeningReproducesEveryBaseParameterAndTheBorrower) {
  for (const RegionalSettings& regional :
       {RegionalSettings::UnitedStates(), RegionalSettings::Germany()}) {
    ScopedRegionalSettings scoped(regional);
    for (const Stored& stored : kStored) {
      SCOPED_TRACE(std::string(stored.name) + " with decimal separator " +
                   regional.decimalSeparator);
      TDocWrapper saved;
      saved.BeginUpdate();
      stored.setUp(saved);
      Borrower(saved.Customer());
      saved.EndUpdate();
      const std::string text = saved.SaveToText();

      TDocWrapper opened;
      opened.LoadFromText(text);
      ExpectSameLoan(saved, opened);
      EXPECT_FALSE(opened.Modified());
      EXPECT_EQ(opened.SaveToText(), text);
    }
  }
}

TEST_F(LoanFileTest, PlainDocumentKeepsTheFlagsTheWrapperSwitchesOff) {
  TLoanDocument saved;
  saved.BeginUpdate();
  PlainMonthly(saved);
  saved.SetAccumulateCents(true);
  saved.SetContractDate(Day(2024, 5, 17) + 0.75);  // a time of day is not kept
  saved.EndUpdate();

  TLoanDocument opened;
  opened.SetAccumulateCents(false);
  opened.LoadFromText(saved.SaveToText());
  ExpectSameLoan(saved, opened);
  EXPECT_TRUE(opened.AccumulateCents());
  EXPECT_EQ(opened.ContractDate(), Day(2024, 5, 17));
}

// ---- Reading: defaults --------------------------------------------------------------

TEST_F(LoanFileTest, MissingKeysGiveTheTableDefaults) {
  TLoanDocument doc;
  doc.BeginUpdate();
  MortgageWithCharges(doc);
  BalloonShortDue(doc);
  doc.SetAccumulateCents(true);
  doc.SetAmortizationMethod(amActuarial);
  doc.CompoundFrequency().SetAsInteger(kYearlyPeriod);
  Borrower(doc.Customer());
  doc.EndUpdate();

  // A loan section without a single key of its own.
  doc.LoadFromText("[Loan]\r\n[Somewhere else]\r\nAmount=5\r\n");

  // Kept from before the load.
  EXPECT_TRUE(doc.AccumulateCents());
  EXPECT_TRUE(doc.CanadianMortgage());
  EXPECT_TRUE(doc.Locked());
  EXPECT_EQ(doc.RateYear(), iy365360);
  EXPECT_EQ(doc.PaymentFrequency().AsInteger(), 4098);
  EXPECT_EQ(doc.CompoundFrequency().AsInteger(), kYearlyPeriod);
  EXPECT_EQ(doc.AmortizationMethod(), amActuarial);
  EXPECT_EQ(doc.DueMode(), dmShort);
  EXPECT_EQ(doc.WhatToCalc(), sfNothing);
  EXPECT_EQ(doc.Customer().PersonName(), "Jördis Þórsdóttir-Ñúñez");
  // Amounts, counts and dates at their defaults.
  EXPECT_EQ(doc.DefaultEscrowPayment(), Money());
  EXPECT_EQ(doc.LoanAmount(), Money());
  EXPECT_EQ(doc.ContractDate(), Today());
  EXPECT_EQ(doc.FirstDueDate(), Today());
  EXPECT_EQ(doc.NoPmts(), 0);
  EXPECT_EQ(doc.Rate(), 0);
  EXPECT_EQ(doc.Payment(), Money());
  EXPECT_FALSE(doc.Balloon());
  EXPECT_EQ(doc.BalloonAmount(), Money());
  EXPECT_EQ(doc.BalloonPos(), 0);
  EXPECT_FALSE(doc.IsMortgage());
  EXPECT_EQ(doc.PFCFixedAmount(), Money());
  EXPECT_EQ(doc.PFCPercent(), 0);
  EXPECT_EQ(doc.AmortizedIn(), 0);
  EXPECT_EQ(doc.State(), lsConstruction);
  EXPECT_FALSE(doc.Modified());
}

TEST_F(LoanFileTest, KeysThatDoNotApplyAreNotRead) {
  struct Case {
    const char* name;
    const char* text;
    void (*check)(const TLoanDocument& doc);
  };
  const Case cases[] = {
      {"U.S. rule with a compounding section",
       "[Loan]\r\nAmortization=1\r\n[Loan\\CompoundPeriod]\r\nValue=12289\r\n",
       [](const TLoanDocument& doc) {
         EXPECT_EQ(doc.CompoundFrequency().AsInteger(), kWeeklyPeriod);
       }},
      {"actuarial without a compounding section", "[Loan]\r\nAmortization=0\r\n",
       [](const TLoanDocument& doc) {
         EXPECT_EQ(doc.AmortizationMethod(), amActuarial);
         EXPECT_EQ(doc.CompoundFrequency().AsInteger(), kWeeklyPeriod);
       }},
      {"short due mode without a count", "[Loan]\r\nNoPmts=12\r\n[Settings]\r\nDueMode=1\r\n",
       [](const TLoanDocument& doc) {
         EXPECT_EQ(doc.DueMode(), dmShort);
         EXPECT_EQ(doc.AmortizedIn(), 0);
       }},
      {"mortgage mode without a mortgage date",
       "[Loan]\r\nContractDate22=45000\r\nIsMortgage22=1\r\n",
       [](const TLoanDocument& doc) { EXPECT_EQ(doc.MortgageDate(), 45000); }},
      {"unreadable amounts", "[Loan]\r\nAmount=12,000\r\nPeriodicPmt=abc\r\nNoPmts=3 \r\n",
       [](const TLoanDocument& doc) {
         EXPECT_EQ(doc.LoanAmount(), Money());
         EXPECT_EQ(doc.Payment(), Money());
         EXPECT_EQ(doc.NoPmts(), 0);
       }},
      {"a period code out of range", "[Loan]\r\n[Loan\\PaymentPeriod]\r\nValue=8250\r\n",
       [](const TLoanDocument& doc) { EXPECT_EQ(doc.PaymentFrequency().AsInteger(), 8192 + 11); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLoanDocument doc;
    doc.BeginUpdate();
    doc.SetAmortizationMethod(amActuarial);
    doc.CompoundFrequency().SetAsInteger(kWeeklyPeriod);
    doc.SetAmortizationMethod(amUSRule);
    doc.EndUpdate();
    doc.LoadFromText(c.text);
    c.check(doc);
  }
}

TEST_F(LoanFileTest, SetterErrorPropagatesAndLeavesTheDocumentUnmodified) {
  TDocWrapper doc;
  doc.SetLoanAmount(Amount(1000));
  ASSERT_TRUE(doc.Modified());
  EXPECT_THROW(doc.LoadFromText("[Loan]\r\nNoPmts=5000\r\n"), Exception);
  EXPECT_FALSE(doc.Modified());
  EXPECT_EQ(doc.UpdateDepth(), 0);
}

// ---- Older documents ----------------------------------------------------------------

TEST_F(LoanFileTest, OlderInterestYearCodesConvert) {
  struct Case {
    const char* text;
    TInterestYear expected;
  };
  const Case cases[] = {
      {"[Loan]\r\n[Loan\\InterestYear]\r\nValue=8193\r\n", iy360EU},
      {"[Loan]\r\n[Loan\\InterestYear]\r\nValue=0\r\n", iy366},
      {"[Loan]\r\n[Loan\\InterestYear]\r\nValue=4097\r\n", iy364},
      {"[Loan]\r\n[Loan\\InterestYear]\r\nValue=\r\n", iy365},
      {"[Loan]\r\n[Loan\\InterestYear]\r\nValue=12289\r\n", iy365},
      // The newer key wins over the older one.
      {"[Loan]\r\nRateYear22=5\r\n[Loan\\InterestYear]\r\nValue=0\r\n", iy365360},
      // No older key: the interest year stays as it was.
      {"[Loan]\r\n[Loan\\InterestYear]\r\nOther=0\r\n", iy360US},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TDocWrapper doc;
    doc.LoadFromText(c.text);
    EXPECT_EQ(doc.RateYear(), c.expected);

    TStdFile file;
    Parse(file, c.text);
    LoadProblems problems;
    ConvertInterestYear(file, problems);
    EXPECT_FALSE(file.ValueExists("Loan\\InterestYear", "Value"));
  }
}

TEST_F(LoanFileTest, OlderDateTextsConvertUnderTheRegionalDateFormat) {
  const std::string plain = "[Loan]\r\nContractDate=24.06.1999\r\nDateOf1stPmt=24.07.1999\r\n";
  const std::string mortgage =
      "[Loan]\r\nIsMortgage=1\r\nContractDate=01.07.1999\r\nMakingDate=24.06.1999\r\n"
      "DateOf1stPmt=01.08.1999\r\n";
  {
    ScopedRegionalSettings germany(RegionalSettings::Germany());
    TDocWrapper doc;
    doc.LoadFromText(plain);
    EXPECT_EQ(doc.ContractDate(), 36335);
    EXPECT_EQ(doc.FirstDueDate(), 36365);
    EXPECT_FALSE(doc.IsMortgage());

    doc.LoadFromText(mortgage);
    EXPECT_TRUE(doc.IsMortgage());
    EXPECT_EQ(doc.ContractDate(), 36335);
    EXPECT_EQ(doc.MortgageDate(), Day(1999, 7, 1));
    EXPECT_EQ(doc.FirstDueDate(), Day(1999, 8, 1));
  }
  {
    // 24.06.1999 is no U.S. date: the contract date becomes today, and the
    // first due date, no date either, the contract date.
    TDocWrapper doc;
    doc.LoadFromText(plain);
    EXPECT_EQ(doc.ContractDate(), Today());
    EXPECT_EQ(doc.FirstDueDate(), Today());
  }
  {
    ScopedRegionalSettings germany(RegionalSettings::Germany());
    TDocWrapper doc;
    doc.LoadFromText("[Loan]\r\nContractDate22=40000\r\nContractDate=24.06.1999\r\n");
    EXPECT_EQ(doc.ContractDate(), 40000);
  }
}

// ---- Schedule rows ------------------------------------------------------------------

// A loan kept as permanent, with two rows of its own.
const char* const kPermanentLoan =
    "[Loan]\r\nState=1\r\nAmount=1000\r\nInterestRate=12\r\nNoPmts=12\r\n"
    "ContractDate22=45000\r\nFirstDueDate22=45031\r\nPeriodicPmt=88.85\r\n"
    "[LoanHistory]\r\nHistSize=2\r\nFlags=101\r\nDate=45000\r\nRate=9.5\r\nDraw=1000\r\n"
    "Periodic Payment=0\r\nEscrow Payment=12.5\r\n";

TEST_F(LoanFileTest, PermanentLoanKeepsTheRowsOfItsFile) {
  TLoanDocument doc;
  doc.LoadFromText(kPermanentLoan);

  EXPECT_EQ(doc.State(), lsPermanent);
  ASSERT_EQ(doc.Hist().Count(), 2);
  // A sectioned file has one value per key, so every row reads the same one.
  for (int i = 0; i < 2; ++i) {
    const THistoryRow& row = *doc.Hist().Items(i);
    EXPECT_EQ(FlagNames(row.Flags()), "rtCtrDate+rtPayment");
    EXPECT_EQ(row.Date(), 45000);
    EXPECT_EQ(row.Rate(), "9.5000");
    EXPECT_EQ(row.Draw(), Amount(1000));
    EXPECT_EQ(row.EscrowPayment(), Amount(12.5L));
  }
  EXPECT_EQ(doc.NoPmts(), 12);
  EXPECT_FALSE(doc.Modified());
}

TEST_F(LoanFileTest, OpenedDocumentAlwaysRebuildsItsRows) {
  TDocWrapper doc;
  std::string text = kPermanentLoan;
  text.insert(text.find("State=1"), "Accumulate=1\r\n");
  doc.LoadFromText(text);
  EXPECT_EQ(doc.State(), lsConstruction);
  EXPECT_EQ(doc.Hist().Count(), 13);  // twelve payments and the contract row
  EXPECT_FALSE(doc.AccumulateCents());
  EXPECT_FALSE(doc.Modified());
}

TEST_F(LoanFileTest, RowCountAndFlagsReadLeniently) {
  struct Case {
    const char* histSize;
    const char* flags;
    int rows;
    const char* names;
  };
  const Case cases[] = {
      {"-5", "111", 0, ""},
      {"1", "1", 1, "rtCtrDate"},
      {"1", "011", 1, "rtCompound+rtPayment"},
      {"1", "x00", 1, "rtCtrDate"},
      {"1", "0011", 1, "rtPayment"},
      {"1", "", 1, ""},
      {"99999999", "001", 16380, "rtPayment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("HistSize=") + c.histSize + " Flags=" + c.flags);
    TLoanDocument doc;
    doc.LoadFromText(std::string("[Loan]\r\nState=1\r\n[LoanHistory]\r\nHistSize=") + c.histSize +
                     "\r\nFlags=" + c.flags + "\r\n");
    ASSERT_EQ(doc.Hist().Count(), c.rows);
    if (c.rows > 0) {
      EXPECT_EQ(FlagNames(doc.Hist().Items(0)->Flags()), c.names);
    }
  }
}

// A file type with tables, as a spreadsheet export would be: each row of a
// table has keys of its own. Periods are stored by name here.
class TableFile : public TStdFile {
 public:
  bool IsSectionedText() const override { return false; }
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override {
    return TStdFile::ReadString(section, RowKey(key), defaultValue);
  }
  void WriteString(const std::string& section, const std::string& key, const std::string& caption,
                   const std::string& value) override {
    TStdFile::WriteString(section, RowKey(key), caption, value);
  }

 private:
  std::string RowKey(const std::string& key) const {
    return InTable() ? key + "#" + std::to_string(RowIndex()) : key;
  }
};

TEST_F(LoanFileTest, TableFileTypesCarryTheRowsOfAPermanentLoan) {
  TLoanDocument saved;
  saved.BeginUpdate();
  ActuarialQuarterly(saved);
  saved.SetDefaultEscrowPayment(Amount(20));
  saved.EndUpdate();
  // An edited row makes the rows the master.
  saved.Hist().Items(3)->SetRate("11.25");
  saved.Hist().Items(5)->SetEscrowPayment(Amount(35));
  ASSERT_EQ(saved.State(), lsPermanent);

  TableFile file;
  saved.SaveToFile(file, kLoanSection);
  EXPECT_EQ(file.ReadString("Loan\\PaymentPeriod", "Value", ""), "Monthly");
  TLoanDocument opened;
  opened.LoadFromFile(file, kLoanSection);

  ASSERT_EQ(opened.Hist().Count(), saved.Hist().Count());
  for (int i = 0; i < saved.Hist().Count(); ++i) {
    const THistoryRow& a = *saved.Hist().Items(i);
    const THistoryRow& b = *opened.Hist().Items(i);
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(a.Flags(), b.Flags());
    EXPECT_EQ(a.Date(), b.Date());
    EXPECT_EQ(a.Rate(), b.Rate());
    EXPECT_EQ(a.Draw(), b.Draw());
    EXPECT_EQ(a.RegularPmt(), b.RegularPmt());
    EXPECT_EQ(a.EscrowPayment(), b.EscrowPayment());
    EXPECT_EQ(a.HasEscrowOverride(), b.HasEscrowOverride());
  }
  EXPECT_EQ(opened.LastPayment(), saved.LastPayment());

  // Rows of a loan that follows its terms are derived, never stored.
  TableFile constructed;
  TLoanDocument plain;
  plain.SaveToFile(constructed, kLoanSection);
  EXPECT_FALSE(constructed.ValueExists("LoanHistory", "HistSize"));
}

// ---- The example documents shipped with the program -----------------------------

TEST_F(LoanFileTest, ExampleDocumentsOpenAndKeepTheirSolvedPayment) {
  namespace fs = std::filesystem;
  std::vector<fs::path> examples;
  for (const auto& entry : fs::directory_iterator(OZMIRA_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".ozp") examples.push_back(entry.path());
  }
  std::sort(examples.begin(), examples.end());
  ASSERT_GE(examples.size(), 4u);
  for (const fs::path& path : examples) {
    SCOPED_TRACE(path.filename().string());
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});

    TDocWrapper doc;
    doc.LoadFromText(bytes);
    EXPECT_FALSE(doc.Customer().PersonName().empty());
    ASSERT_GT(doc.NoPmts(), 0);
    // Written by the program itself: saving gives the file back unchanged.
    EXPECT_EQ(doc.SaveToText(), bytes);

    const Money stored = doc.Payment();
    doc.SetState(lsConstruction);
    doc.Calculate();
    EXPECT_EQ(doc.Payment(), stored);
    EXPECT_FALSE(doc.IsUndefined());
    // A cent more or less on every payment moves the last one by the
    // annuity's growth, dollars on a long loan: close, not exact.
    const Money target = doc.IsBalloonLast() ? doc.BalloonAmount() : doc.Payment();
    EXPECT_NEAR(static_cast<double>(doc.LastPayment().ToReal()),
                static_cast<double>(target.ToReal()), 0.01 * static_cast<double>(target.ToReal()));
    EXPECT_GT(doc.APR(), 0);
    EXPECT_TRUE(shown_.Messages().empty());
  }
}

}  // namespace
}  // namespace ozmira
