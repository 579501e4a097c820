// What a load reports of the values it could not use as stored, and what it
// reports of sound documents: nothing.
#include "document/LoadProblems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DocumentFiles.h"
#include "common/Dates.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

namespace fs = std::filesystem;
using test::ShownErrors;
using testing::ReadBytes;

// A monthly loan as the program writes it; each case replaces one line.
constexpr const char* kDocument =
    "[Loan]\r\nAccumulate=0\r\nCanadianMortgage=0\r\nLocked=0\r\n"
    "Default Escrow Payment=0\r\nRateYear22=3\r\nAmount=25000\r\nContractDate22=45429\r\n"
    "FirstDueDate22=45460\r\nNoPmts=60\r\nInterestRate=6.25\r\nPeriodicPmt=486.32\r\n"
    "BalloonMode=0\r\nBalloonPmt=0\r\nBalloonRow=0\r\nState=0\r\nAmortization=1\r\n"
    "IsMortgage22=0\r\nMortgageDate22=45413\r\nPFCAmount=0\r\nPFCPercent=0\r\n"
    "AmortizedIn=12\r\n\r\n"
    "[Loan\\PaymentPeriod]\r\nValue=8193\r\n\r\n"
    "[Settings]\r\nDueMode=0\r\nWhatToCalc=4\r\n\r\n"
    "[Loan\\Customer]\r\nName=Alex Example\r\n\r\n";

std::string Replaced(const std::string& line, const std::string& by, std::string text = kDocument) {
  const size_t at = text.find("\n" + line + "\r");
  EXPECT_NE(at, std::string::npos) << line;
  return text.replace(at + 1, line.size(), by);
}

std::vector<std::string> ProblemsOf(const std::string& text) {
  TDocWrapper document;
  document.LoadFromText(text);
  std::vector<std::string> lines;
  for (const LoadProblem& problem : document.LastLoadProblems()) lines.push_back(problem.Text());
  return lines;
}

class LoadProblemsTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings us_{RegionalSettings::UnitedStates()};
  ShownErrors shown_;
};

TEST_F(LoadProblemsTest, EveryValueTheLoadCouldNotUseAsStoredIsReported) {
  const std::string today = std::to_string(static_cast<long>(Today()));
  struct Case {
    std::string line, by;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      // Values that do not read: the default.
      {"NoPmts=60", "NoPmts=abc", {"Loan\\NoPmts = \"abc\": not a whole number; 0 used instead"}},
      {"InterestRate=6.25",
       "InterestRate=6,25",
       {"Loan\\InterestRate = \"6,25\": not a number; 0 used instead"}},
      {"Amount=25000",
       "Amount=25 000",
       {"Loan\\Amount = \"25 000\": not a number; 0 used instead"}},
      {"FirstDueDate22=45460",
       "FirstDueDate22=06/15/2024",
       {"Loan\\FirstDueDate22 = \"06/15/2024\": not a day number; 45429 used instead"}},
      {"BalloonMode=0",
       "BalloonMode=no",
       {"Loan\\BalloonMode = \"no\": not a whole number; 0 used instead"}},
      {"Accumulate=0",
       "Accumulate=",
       {"Loan\\Accumulate = \"\": not a whole number; 0 used instead"}},
      {"State=0",
       "State=permanent",
       {"Loan\\State = \"permanent\": not a whole number; 0 used instead"}},
      {"ContractDate22=45429",
       "ContractDate22=\x1b[2J",
       {"Loan\\ContractDate22 = \"?[2J\": not a day number; " + today + " used instead"}},
      // Enumerations clamped, setters bringing values into range.
      {"RateYear22=3", "RateYear22=9", {"Loan\\RateYear22 = \"9\": out of range; 5 used instead"}},
      {"RateYear22=3",
       "RateYear22=-3",
       {"Loan\\RateYear22 = \"-3\": out of range; 0 used instead"}},
      {"Amortization=1",
       "Amortization=2",
       {"Loan\\Amortization = \"2\": out of range; 1 used instead"}},
      {"DueMode=0", "DueMode=7", {"Settings\\DueMode = \"7\": out of range; 1 used instead"}},
      {"WhatToCalc=4",
       "WhatToCalc=12",
       {"Settings\\WhatToCalc = \"12\": out of range; 4 used instead"}},
      {"Amount=25000", "Amount=-5", {"Loan\\Amount = \"-5\": out of range; 0 used instead"}},
      {"Value=8193",
       "Value=4156",
       {"Loan\\PaymentPeriod\\Value = \"4156\": out of range; 4147 used instead"}},
      {"Value=8193",
       "Value=20000",
       {"Loan\\PaymentPeriod\\Value = \"20000\": out of range; 12289 used instead"}},
      // What the windows never produce, kept as it is.
      {"Value=8193",
       "Value=4096",
       {"Loan\\PaymentPeriod\\Value = \"4096\": a period of 0 weeks; used as it is"}},
      {"Value=8193",
       "Value=12288",
       {"Loan\\PaymentPeriod\\Value = \"12288\": a period of 0 years; used as it is"}},
      {"Value=8193",
       "Value=0",
       {"Loan\\PaymentPeriod\\Value = \"0\": a period of 0 days; used as it is"}},
      {"ContractDate22=45429",
       "ContractDate22=1",
       {"Loan\\ContractDate22 = \"1\": a date outside the years 1900 to 9998; used as it is"}},
      // Sound values, also in forms the program does not write.
      {"Value=8193", "Value=8192", {}},  // half a month
      {"Locked=0", "Locked=2", {}},
      {"NoPmts=60", "NoPmts=0x3C", {}},
      {"Accumulate=0", "Accumulate=1", {}},  // the document class turns it off
      {"State=0", "State=1", {}},
      {"Amount=25000", "Amount=25000.00001", {}},  // money has four decimals
      // Keys the loan's terms make the load skip.
      {"MortgageDate22=45413", "MortgageDate22=abc", {}},
      {"AmortizedIn=12", "AmortizedIn=abc", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProblemsOf(Replaced(c.line, c.by)), c.problems) << c.by;
  }

  // Several at once, in the order the document writes its keys; a second
  // section "Loan" is never read.
  EXPECT_EQ(
      ProblemsOf(Replaced("DueMode=0", "DueMode=x", Replaced("NoPmts=60", "NoPmts=x")) +
                 "[Loan]\r\nAmount=x\r\n"),
      (std::vector<std::string>{"Loan\\NoPmts = \"x\": not a whole number; 0 used instead",
                                "Settings\\DueMode = \"x\": not a whole number; 0 used instead"}));
}

TEST_F(LoadProblemsTest, OlderKeysThatDoNotConvertAreReported) {
  const std::string today = std::to_string(static_cast<long>(Today()));
  const std::string older =
      "[Loan]\r\nAmount=5000\r\nNoPmts=24\r\nContractDate=24.06.1999\r\n"
      "DateOf1stPmt=07/24/1999\r\nIsMortgage=0\r\n\r\n[Loan\\InterestYear]\r\nValue=\r\n";
  EXPECT_EQ(ProblemsOf(older),
            (std::vector<std::string>{
                "Loan\\InterestYear\\Value = \"\": not a whole number; 3 used instead",
                "Loan\\ContractDate = \"24.06.1999\": not a date; " + today + " used instead"}));

  // Found by fuzzing: a date that converts, to a year the program never
  // shows, is named by the older key the file holds, not by the key the
  // conversion wrote.
  const std::string year199 = std::to_string(static_cast<long>(EncodeDate(199, 6, 24)));
  EXPECT_EQ(ProblemsOf("[Loan]\r\nNoPmts=24\r\nContractDate=06/24/199\r\n"
                       "DateOf1stPmt=07/24/1999\r\n"),
            (std::vector<std::string>{"Loan\\ContractDate = \"06/24/199\": a date outside the "
                                      "years 1900 to 9998; " +
                                      year199 + " used instead"}));
}

TEST_F(LoadProblemsTest, SoundDocumentsHaveNone) {
  std::vector<fs::path> documents;
  for (const auto& entry : fs::directory_iterator(OZMIRA_EXAMPLES_DIR)) {
    documents.push_back(entry.path());
  }
  ASSERT_FALSE(documents.empty());
  for (const fs::path& path : documents) {
    if (path.extension() != ".ozp") continue;
    TDocWrapper document;
    document.LoadFromText(ReadBytes(path));
    EXPECT_EQ(document.LastLoadProblems(), LoadProblems()) << path;

    TDocWrapper reopened;
    reopened.LoadFromText(document.SaveToText());
    EXPECT_EQ(reopened.LastLoadProblems(), LoadProblems()) << path;
  }
}

TEST_F(LoadProblemsTest, TheProgramShowsThemInOneMessage) {
  const LoadProblems problems = {{"Loan\\NoPmts", "abc", "not a whole number", "0"},
                                 {"Loan\\Amount", std::string(50, 'x'), "not a number", "0"}};
  EXPECT_EQ(LoadProblemsMessage("/home/ann/loan.ozp", problems),
            "Some values of /home/ann/loan.ozp could not be used as they are stored:\r"
            "Loan\\NoPmts = \"abc\": not a whole number; 0 used instead\r"
            "Loan\\Amount = \"" +
                std::string(40, 'x') + "...\": not a number; 0 used instead");
}

}  // namespace
}  // namespace ozmira
