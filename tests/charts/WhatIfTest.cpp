// The what-if twin against ozmira-cli: the twin of a loan with the payment
// raised by an extra amount must give what the command line gives for a
// copy of the loan's document whose payment is raised by that amount,
// solved for the number of payments: the count, the total interest, the
// maturity date and the balance after every payment. The loan and its
// document stay exactly as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "charts/ChartData.h"
#include "charts/WhatIf.h"
#include "cli/JsonReader.h"
#include "common/Dates.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"

namespace ozmira {
namespace {

namespace fs = std::filesystem;
using testing::JsonReader;
using testing::JsonValue;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An exact money number of the JSON output ("1234.5", "-0.0100") as money.
Money MoneyOf(const JsonValue& value) {
  std::string text = value.text;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  const size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  fraction.resize(4, '0');
  const long long count = std::stoll(whole) * Money::kScale + std::stoll(fraction);
  return Money::FromCount(negative ? -count : count);
}

std::string IsoDate(TDateTime date) {
  return FormatDatePattern(date, "yyyy-MM-dd");
}

// A document as the main window holds it after the user's last edit.
void Load(TDocWrapper& document, const std::string& text) {
  document.LoadFromText(text);
  document.SetState(lsConstruction);
  document.Calculate();
  document.SetModified(false);
}

class WhatIfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("ozmira-whatif-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // ozmira-cli calc on the document text, as JSON.
  JsonValue Cli(const std::string& text, const std::string& solve) {
    const fs::path file = folder_ / "copy.ozp";
    std::ofstream(file, std::ios::binary) << text;
    const std::string command = std::string("LC_ALL=C '") + OZMIRA_CLI + "' calc '" +
                                file.string() + "' --solve " + solve + " --format json";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[65536];
      size_t read = 0;
      while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
      EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return JsonReader::Parse(output);
  }

  // The document's text with the payment raised by extra, and in full due
  // mode (the short due mode would compute the payment anew).
  static std::string RaisedCopy(TDocWrapper& document, Money extra) {
    TStdFile file;
    file.LoadText(document.SaveToText());
    file.WriteMoney(kLoanSection, "PeriodicPmt", "", document.Payment() + extra);
    file.WriteDueMode(dmFull, "");
    return file.Text();
  }

  // The twin's figures and balance curve equal the command line's.
  static void ExpectSameAsCli(const WhatIf& whatIf, TDocWrapper& loan, const JsonValue& cli) {
    ASSERT_TRUE(whatIf.HasTwin()) << whatIf.Problem();
    const WhatIfFigures& figures = whatIf.Figures();
    EXPECT_EQ(figures.payments, std::stoi(cli["inputs"]["NoPmts"].text));
    EXPECT_EQ(figures.totalInterest, MoneyOf(cli["results"]["TotalInterest"]));
    EXPECT_EQ(IsoDate(figures.maturityDate), cli["results"]["MaturityDate"].text);
    EXPECT_EQ(figures.paymentsSaved, loan.NoPmts() - figures.payments);
    EXPECT_EQ(figures.interestSaved, loan.TotalInterest() - figures.totalInterest);

    std::vector<ChartPoint> curve = BalancePoints(*whatIf.Twin());
    std::vector<std::pair<std::string, Money>> rows;
    for (const JsonValue& row : cli["rows"].items) {
      for (const JsonValue& flag : row["Flags"].items) {
        if (flag.text == "rtPayment") rows.emplace_back(row["Date"].text, MoneyOf(row["Balance"]));
      }
    }
    ASSERT_EQ(curve.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(IsoDate(curve[i].date), rows[i].first) << "payment " << i + 1;
      EXPECT_EQ(curve[i].value, rows[i].second) << "payment " << i + 1;
    }
  }

  fs::path folder_;
};

std::string Example(const std::string& name) {
  return ReadText(fs::path(OZMIRA_EXAMPLES_DIR) / name);
}

// The examples cover a plain loan, a balloon (always the engine's solve), a
// mortgage with prepaid interest and charges, and an actuarial loan. The
// twin starts its search from its last answer; small steps of the extra
// (down and up: 102.50 to 80 adds two payments) settle next to it, large
// ones search further. The twin object is shared by all rows, as the
// window shares it over keystrokes, and a fresh one must agree.
TEST_F(WhatIfTest, FiguresEqualTheCommandLineOnARaisedCopy) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  struct Case {
    const char* document;
    double extra;
    bool nearLast;  // a small step from the case before, without a balloon
  };
  const Case cases[] = {
      {"plain-monthly.ozp", 100, false},
      {"plain-monthly.ozp", 101, true},
      {"plain-monthly.ozp", 102.5, true},
      {"plain-monthly.ozp", 80, true},
      {"plain-monthly.ozp", 2000, false},
      {"balloon.ozp", 50, false},
      {"balloon.ozp", 51, false},
      {"balloon.ozp", 700, false},
      {"mortgage-pfc.ozp", 200, false},
      {"mortgage-pfc.ozp", 201, true},
      {"mortgage-pfc.ozp", 0.01, false},
      {"actuarial-quarterly.ozp", 25, false},
      {"actuarial-quarterly.ozp", 26, true},
      {"actuarial-quarterly.ozp", 10000, false},
  };
  WhatIf shared;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.document) + " + " + std::to_string(c.extra));
    TDocWrapper document;
    Load(document, Example(c.document));
    const std::string before = document.SaveToText();
    const int payments = document.NoPmts();
    const Money interest = document.TotalInterest();
    const Money extra = Money::FromReal(c.extra);

    ASSERT_TRUE(shared.Update(document, extra));
    WhatIf fresh;
    fresh.Update(document, extra);

    // The loan is only read.
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.SaveToText(), before);
    EXPECT_EQ(document.NoPmts(), payments);
    EXPECT_EQ(document.TotalInterest(), interest);

    const JsonValue cli = Cli(RaisedCopy(document, extra), "nopmts");
    {
      SCOPED_TRACE("the twin shared with the cases before");
      ExpectSameAsCli(shared, document, cli);
    }
    {
      SCOPED_TRACE("a new twin");
      ExpectSameAsCli(fresh, document, cli);
    }
    // After a small step the twin settles in two or three passes.
    if (c.nearLast) {
      EXPECT_LE(shared.Passes(), 3);
    }
    EXPECT_GE(shared.Figures().paymentsSaved, 0);
    EXPECT_GE(shared.Figures().interestSaved, Money());
  }
}

// Paying more never makes a loan run longer: a loan in short due mode falls
// due after its payments whatever is paid, and the twin ends there too,
// its last payment carrying what is left, as the command line computes the
// raised copy in full due mode without solving. A payment raised enough
// pays the loan off before then: the twin in full due mode solves for the
// count, as the command line does on the full-due copy.
TEST_F(WhatIfTest, ShortDueLoanEndsWhenTheLoanFallsDueOrWhenItIsPaidOff) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  struct Case {
    const char* document;
    int amortizedIn;
    int dueIn;
    double extra;
    const char* solve;  // what the command line solves the raised copy for
    bool paidOffEarly;
  };
  // A balloon takes the engine's solve of the twin, which in short due
  // mode would compute the payment anew and drop the extra.
  const Case cases[] = {{"plain-monthly.ozp", 360, 60, 100, "nothing", false},
                        {"plain-monthly.ozp", 360, 60, 400, "nopmts", true},
                        {"balloon.ozp", 120, 84, 300, "nopmts", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.document) + " + " + std::to_string(c.extra));
    TDocWrapper document;
    TStdFile file;
    file.LoadText(Example(c.document));
    file.WriteDueMode(dmShort, "");
    file.WriteInteger(kLoanSection, "AmortizedIn", "", c.amortizedIn);
    file.WriteInteger(kLoanSection, "NoPmts", "", c.dueIn);
    Load(document, file.Text());
    ASSERT_EQ(document.DueMode(), dmShort);
    ASSERT_EQ(document.NoPmts(), c.dueIn);

    WhatIf whatIf;
    const Money extra = Money::FromReal(c.extra);
    whatIf.Update(document, extra);
    if (c.paidOffEarly) {
      EXPECT_LT(whatIf.Figures().payments, c.dueIn);
    } else {
      EXPECT_EQ(whatIf.Figures().payments, c.dueIn);
    }
    EXPECT_EQ(whatIf.Figures().paymentsSaved, c.dueIn - whatIf.Figures().payments);
    EXPECT_GT(whatIf.Figures().interestSaved, Money());
    ExpectSameAsCli(whatIf, document, Cli(RaisedCopy(document, extra), c.solve));
    EXPECT_FALSE(document.Modified());
  }
}

// No twin without an extra or without payments; the unchanged loan and
// extra compute nothing again.
TEST_F(WhatIfTest, NoTwinWithoutExtraOrPaymentsAndNoWorkWhenNothingChanged) {
  ScopedRegionalSettings us(RegionalSettings::UnitedStates());
  TDocWrapper document;
  Load(document, Example("plain-monthly.ozp"));
  WhatIf whatIf;
  for (double extra : {0.0, -5.0}) {
    whatIf.Update(document, Money::FromReal(extra));
    EXPECT_FALSE(whatIf.HasTwin());
    EXPECT_EQ(whatIf.Twin(), nullptr);
    EXPECT_TRUE(whatIf.Problem().empty());
  }

  ASSERT_TRUE(whatIf.Update(document, Money::FromReal(150)));
  const long long passes = whatIf.Passes();
  EXPECT_FALSE(whatIf.Update(document, Money::FromReal(150)));
  EXPECT_EQ(whatIf.Passes(), passes);

  document.SetNoPmts(0);
  whatIf.Update(document, Money::FromReal(150));
  EXPECT_FALSE(whatIf.HasTwin());
}

}  // namespace
}  // namespace ozmira
