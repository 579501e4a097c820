// Runs the built ozmira-cli as a user would: its arguments, standard input
// and environment in, its standard output, standard error and exit status
// out.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "JsonReader.h"
#include "common/Strings.h"
#include "document/DocumentFiles.h"
#include "document/LockedFile.h"

extern char** environ;

namespace ozmira {
namespace {

namespace fs = std::filesystem;
using testing::JsonReader;
using testing::JsonValue;
using testing::ReadBytes;
using testing::WriteBytes;

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// 1,000.00 at 12 % over three monthly payments on a 360-day year, solved
// for the payment: 340.02, 340.02 and a last payment of 340.03 (see the
// text report's tests for the arithmetic). The stored payment is stale.
constexpr const char* kSmallLoan =
    "[Loan]\r\n"
    "Accumulate=0\r\nCanadianMortgage=0\r\nLocked=0\r\nDefault Escrow Payment=0\r\n"
    "RateYear22=0\r\nAmount=1000\r\nContractDate22=45306\r\nFirstDueDate22=45337\r\n"
    "NoPmts=3\r\nInterestRate=12\r\nPeriodicPmt=300\r\nBalloonMode=0\r\nBalloonPmt=0\r\n"
    "BalloonRow=0\r\nState=0\r\nAmortization=1\r\nIsMortgage22=0\r\nPFCAmount=0\r\n"
    "PFCPercent=0\r\n\r\n"
    "[Loan\\PaymentPeriod]\r\nValue=8193\r\n\r\n"
    "[Settings]\r\nDueMode=0\r\nWhatToCalc=4\r\n\r\n"
    "[Loan\\Customer]\r\nName=Zoë \"Q\" Müller\r\n\r\n";

class CommandLineTest : public testing::DocumentFolderTest {
 protected:
  // The program under the C locale, so that its regional texts are known:
  // no currency symbol or thousands separator, dates as MM/dd/yy.
  // fileSizeLimit, when given, is the child's limit (ulimit -f), with the
  // signal that the limit sends at its default: what a user's shell does.
  CliRun Cli(const std::vector<std::string>& arguments, const std::string& input = "",
             std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    const std::string inName = PathOf(".stdin"), outName = PathOf(".stdout"),
                      errName = PathOf(".stderr");
    WriteBytes(inName, input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inName.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outName.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errName.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argStrings = {OZMIRA_CLI};
    argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = {"LC_ALL=C", "LANG=C"};
    for (char** e = environ; *e != nullptr; ++e) {
      std::string entry = *e;
      if (!entry.starts_with("LC_") && !entry.starts_with("LANG=")) envStrings.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    CliRun run;
    pid_t pid = 0;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::optional<testing::FileSizeLimit> limit;
    if (fileSizeLimit) limit.emplace(*fileSizeLimit);
    const int spawned =
        posix_spawn(&pid, OZMIRA_CLI, &actions, &attributes, argv.data(), envp.data());
    limit.reset();
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << OZMIRA_CLI;
    if (spawned != 0) return run;
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(outName);
    run.err = ReadBytes(errName);
    for (const std::string& name : {inName, outName, errName}) fs::remove(name);
    return run;
  }

  // The small loan with key=stored, calculated: calc gives the stored value
  // under the key and its verdict under key + "WithinTolerance".
  void ExpectDisclosedChecked(const std::string& key, const std::string& stored, bool within) {
    std::string text = kSmallLoan;
    text.insert(text.find("PFCPercent=0\r\n") + 14, key + "=" + stored + "\r\n");
    const std::string name = PathOf("disclosed.ozp");
    WriteBytes(name, text);
    const CliRun run = Cli({"calc", name, "--format=json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const JsonValue json = JsonReader::Parse(run.out);
    const JsonValue& results = json["results"];
    EXPECT_EQ(results[key].text, stored);
    EXPECT_EQ(results[key + "WithinTolerance"].kind, JsonValue::Kind::Bool);
    EXPECT_EQ(results[key + "WithinTolerance"].boolean, within) << key << "=" << stored;
  }

  std::string SmallLoan() {
    const std::string name = PathOf("small.ozp");
    WriteBytes(name, kSmallLoan);
    return name;
  }
};

std::vector<std::string> Lines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
    lines.push_back(text.substr(start, at - start));
  }
  EXPECT_EQ(start, text.size()) << "the last line is not ended";
  return lines;
}

// A success prints on standard output and nothing on standard error.
void ExpectSuccess(const CliRun& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out, "");
}

// A failure says why on standard error, prints nothing, exits with 1.
void ExpectFailure(const CliRun& run, const std::string& message) {
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("ozmira-cli: ")) << run.err;
  EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
}

// ---- The three formats ------------------------------------------------------

TEST_F(CommandLineTest, TextIsTheReportWithRegionalNumbers) {
  const CliRun run = Cli({"calc", SmallLoan()});
  ExpectSuccess(run);
  const std::vector<std::string> lines = Lines(run.out, "\r\n");
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "***** Customer Information *****");
  EXPECT_EQ(lines[2], "Name:\tZoë \"Q\" Müller");
  for (const char* line :
       {"Periodic Payment:\t340.02", "Last Payment:\t340.03", "Contract Date:\t01/15/2024"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{
                "Payment #\tPayment Date\tAccount Balance\tPayment Amount\tPrincipal Paid\t"
                "Interest Paid\tInterest Unpaid",
                "1\t02/15/2024\t1000.00\t340.02\t330.02\t10.00\t",
                "2\t03/15/2024\t669.98\t340.02\t333.32\t6.70\t",
                "3\t04/15/2024\t336.66\t340.03\t336.66\t3.37\t"}));
}

TEST_F(CommandLineTest, CsvIsThePaymentScheduleInPlainNumbers) {
  const CliRun run = Cli({"calc", SmallLoan(), "--format", "csv"});
  ExpectSuccess(run);
  EXPECT_EQ(run.out,
            "PaymentNo,Date,Balance,RegularPmt,PrincipalPaid,InterestPaid,"
            "InterestNotCollected,EscrowPayment\r\n"
            "1,2024-02-15,669.98,340.02,330.02,10,0,0\r\n"
            "2,2024-03-15,336.66,340.02,333.32,6.7,0,0\r\n"
            "3,2024-04-15,0,340.03,336.66,3.37,0,0\r\n");

  // A payment of 6 against 10 of interest a month leaves interest unpaid.
  std::string underpaid = kSmallLoan;
  underpaid.replace(underpaid.find("PeriodicPmt=300"), 15, "PeriodicPmt=6");
  const std::string name = PathOf("underpaid.ozp");
  WriteBytes(name, underpaid);
  EXPECT_EQ(Cli({"calc", name, "--solve", "nothing", "--format", "csv"}).out,
            "PaymentNo,Date,Balance,RegularPmt,PrincipalPaid,InterestPaid,"
            "InterestNotCollected,EscrowPayment\r\n"
            "1,2024-02-15,1000,6,0,6,4,0\r\n"
            "2,2024-03-15,1000,6,0,6,8,0\r\n"
            "3,2024-04-15,0,1018,1000,18,0,0\r\n");
}

TEST_F(CommandLineTest, JsonHoldsInputsResultsAndEveryRowByPropertyName) {
  const CliRun run = Cli({"calc", SmallLoan(), "--format=json"});
  ExpectSuccess(run);
  const JsonValue json = JsonReader::Parse(run.out);
  EXPECT_EQ(json.keys, (std::vector<std::string>{"inputs", "results", "rows"}));

  const JsonValue& inputs = json["inputs"];
  EXPECT_EQ(inputs.keys, (std::vector<std::string>{"LoanAmount",       "Rate",
                                                   "NoPmts",           "Payment",
                                                   "AmortizedIn",      "DueMode",
                                                   "WhatToCalc",       "ContractDate",
                                                   "FirstDueDate",     "MortgageDate",
                                                   "IsMortgage",       "PFCPercent",
                                                   "PFCFixedAmount",   "Balloon",
                                                   "BalloonAmount",    "BalloonPos",
                                                   "RateYear",         "AmortizationMethod",
                                                   "CanadianMortgage", "PaymentFrequency",
                                                   "CompoundFrequency"}));
  EXPECT_EQ(inputs["LoanAmount"].text, "1000");
  EXPECT_EQ(inputs["Rate"].text, "12");
  EXPECT_EQ(inputs["Payment"].text, "340.02");  // solved, not the stored 300
  EXPECT_EQ(inputs["DueMode"].text, "dmFull");
  EXPECT_EQ(inputs["WhatToCalc"].text, "sfPayment");
  EXPECT_EQ(inputs["ContractDate"].text, "2024-01-15");
  EXPECT_EQ(inputs["IsMortgage"].kind, JsonValue::Kind::Bool);
  EXPECT_FALSE(inputs["IsMortgage"].boolean);
  EXPECT_EQ(inputs["RateYear"].text, "iy360US");
  EXPECT_EQ(inputs["AmortizationMethod"].text, "amUSRule");
  EXPECT_EQ(inputs["PaymentFrequency"].text, "8193");

  const JsonValue& results = json["results"];
  EXPECT_EQ(results.keys, (std::vector<std::string>{"APR",
                                                    "LastPayment",
                                                    "TotalPayment",
                                                    "TotalInterest",
                                                    "TotalPrincipal",
                                                    "TotalPFC",
                                                    "AmountFinanced",
                                                    "PrepaidInterest",
                                                    "PFCPercentAmount",
                                                    "MaturityDate",
                                                    "DailyRate",
                                                    "USRate",
                                                    "IsUndefined",
                                                    "PaymentsPerYear",
                                                    "RegZAPR",
                                                    "RegZTolerance",
                                                    "DisclosedAPR",
                                                    "DisclosedAPRWithinTolerance",
                                                    "EUAPRC",
                                                    "FinanceCharge",
                                                    "DisclosedFinanceCharge",
                                                    "DisclosedFinanceChargeWithinTolerance"}));
  EXPECT_EQ(results["LastPayment"].text, "340.03");
  EXPECT_EQ(results["TotalPayment"].text, "1020.07");
  EXPECT_EQ(results["TotalInterest"].text, "20.07");
  EXPECT_EQ(results["MaturityDate"].text, "2024-04-15");
  EXPECT_EQ(results["PaymentsPerYear"].text, "12");
  // The APR with all its digits, not cut to the four of the report.
  EXPECT_TRUE(results["APR"].text.starts_with("11.9995")) << results["APR"].text;
  EXPECT_GT(results["APR"].text.size(), 12u) << results["APR"].text;
  // Regulation Z's APR of 340.02, 340.02 and 340.03 a month for 1000:
  // 12.0021256544 % a year.
  EXPECT_TRUE(results["RegZAPR"].text.starts_with("12.00212565")) << results["RegZAPR"].text;
  EXPECT_EQ(results["RegZTolerance"].text, "0.125");
  EXPECT_EQ(results["DisclosedAPR"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(results["DisclosedAPRWithinTolerance"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(results["FinanceCharge"].text, "20.07");
  EXPECT_EQ(results["DisclosedFinanceCharge"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(results["DisclosedFinanceChargeWithinTolerance"].kind, JsonValue::Kind::Null);
  // The same payments whole months apart: the European APRC is that monthly
  // rate compounded, (1 + 0.120021256544 / 12)^12 - 1 = 12.68487456 %.
  EXPECT_TRUE(results["EUAPRC"].text.starts_with("12.684874")) << results["EUAPRC"].text;

  const JsonValue& rows = json["rows"];
  ASSERT_EQ(rows.items.size(), 4u);
  EXPECT_EQ(rows[0]["Flags"].items.size(), 1u);
  EXPECT_EQ(rows[0]["Flags"][0].text, "rtCtrDate");
  EXPECT_EQ(rows[0]["Draw"].text, "1000");
  EXPECT_EQ(rows[0]["Rate"].text, "12");
  EXPECT_EQ(rows[3]["Date"].text, "2024-04-15");
  EXPECT_EQ(rows[3]["Flags"][0].text, "rtPayment");
  EXPECT_EQ(rows[3]["RegularPmt"].text, "340.03");
  EXPECT_EQ(rows[3]["InterestPaid"].text, "3.37");
  EXPECT_EQ(rows[3].keys, (std::vector<std::string>{"Date", "Flags", "Draw", "RegularPmt",
                                                    "Balance", "PrincipalPaid", "InterestPaid",
                                                    "InterestNotCollected", "EscrowPayment"}))
      << "a row without its own rate has no Rate";
}

TEST_F(CommandLineTest, JsonChecksTheDocumentsDisclosedAPR) {
  // The APR of Regulation Z is 12.0021 % (above), the tolerance 1/8 point.
  struct Case {
    const char* stored;
    bool within;
  };
  const Case cases[] = {{"12.125", true}, {"12.13", false}, {"11.88", true}, {"11.87", false}};
  for (const Case& c : cases) ExpectDisclosedChecked("DisclosedAPR", c.stored, c.within);
}

TEST_F(CommandLineTest, JsonChecksTheDocumentsDisclosedFinanceCharge) {
  // The finance charge is 20.07 on 1,000.00 financed: 5.00 either way.
  struct Case {
    const char* stored;
    bool within;
  };
  const Case cases[] = {
      {"20.07", true}, {"15.07", true}, {"15.06", false}, {"25.07", true}, {"25.08", false}};
  for (const Case& c : cases) {
    ExpectDisclosedChecked("DisclosedFinanceCharge", c.stored, c.within);
  }
}

// One weekly payment on the contract date with a charge of 1.929 %: no rate
// makes the payment repay the amount financed, so no APR is a rate.
TEST_F(CommandLineTest, NoAPRWhereNoneIsDefined) {
  std::string text = kSmallLoan;
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"FirstDueDate22=45337", "FirstDueDate22=45306"},
           {"NoPmts=3", "NoPmts=1"},
           {"PFCPercent=0", "PFCPercent=1.929"},
           {"Value=8193", "Value=4097"}}) {
    text.replace(text.find(from), from.size(), to);
  }
  const std::string name = PathOf("on-the-day.ozp");
  WriteBytes(name, text);

  const CliRun json = Cli({"calc", name, "--format=json"});
  ExpectSuccess(json);
  const JsonValue parsed = JsonReader::Parse(json.out);
  const JsonValue& results = parsed["results"];
  EXPECT_EQ(results["APR"].kind, JsonValue::Kind::Null) << results["APR"].text;
  EXPECT_EQ(results["RegZAPR"].kind, JsonValue::Kind::Null) << results["RegZAPR"].text;
  EXPECT_EQ(results["EUAPRC"].kind, JsonValue::Kind::Null) << results["EUAPRC"].text;

  const CliRun report = Cli({"calc", name});
  ExpectSuccess(report);
  const std::vector<std::string> lines = Lines(report.out, "\r\n");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "APR:\tN/A"), lines.end()) << report.out;
}

// ---- Options ---------------------------------------------------------------------

TEST_F(CommandLineTest, SolveReplacesTheDocumentsOwnUnknown) {
  const JsonValue nothing =
      JsonReader::Parse(Cli({"calc", SmallLoan(), "--solve", "nothing", "--format", "json"}).out);
  EXPECT_EQ(nothing["inputs"]["WhatToCalc"].text, "sfNothing");
  EXPECT_EQ(nothing["inputs"]["Payment"].text, "300");

  // Options may come before FILE too.
  const JsonValue amount =
      JsonReader::Parse(Cli({"calc", "--solve=amount", SmallLoan(), "--format", "json"}).out);
  EXPECT_EQ(amount["inputs"]["WhatToCalc"].text, "sfAmount");
  EXPECT_EQ(amount["inputs"]["Payment"].text, "300");
  // 300 a month for three months at 1 % a month pays off about 882.30.
  EXPECT_TRUE(amount["inputs"]["LoanAmount"].text.starts_with("882.")) << amount.text;
}

TEST_F(CommandLineTest, StandardInputReadsLikeAFile) {
  const CliRun fromFile = Cli({"calc", SmallLoan(), "--format", "json"});
  const CliRun fromInput = Cli({"calc", "-", "--format", "json"}, kSmallLoan);
  ExpectSuccess(fromInput);
  EXPECT_EQ(fromInput.out, fromFile.out);
}

TEST_F(CommandLineTest, SaveWritesTheCalculatedDocument) {
  const std::string saved = PathOf("saved.ozp");
  WriteBytes(saved, "[Old]\r\nKey=value\r\n\r\n");
  const CliRun run = Cli({"calc", SmallLoan(), "--solve", "rate", "--save", saved});
  ExpectSuccess(run);
  const std::string text = ReadBytes(saved);
  EXPECT_TRUE(text.starts_with("[Loan]\r\nAccumulate=0\r\n")) << text;
  EXPECT_NE(text.find("\r\nPeriodicPmt=300\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nWhatToCalc=3\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nName=Zoë \"Q\" Müller\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("[Old]"), std::string::npos) << "a save replaces the whole file";
  EXPECT_EQ(Cli({"calc", saved}).out, run.out) << "the saved document gives the same loan";
}

// ---- Failures ----------------------------------------------------------------------

TEST_F(CommandLineTest, FailuresPrintNothingAndExitWithOne) {
  const std::string unreadable = PathOf("unreadable.ozp");
  WriteBytes(unreadable, kSmallLoan);
  ::chmod(unreadable.c_str(), 0);
  const bool permissionsHold = ::access(unreadable.c_str(), R_OK) != 0;  // not for root

  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  std::vector<Case> cases = {
      {{"calc", PathOf("missing.ozp")}, "Cannot read the file \"" + PathOf("missing.ozp") + "\""},
      {{"calc", folder_.string()}, "Is a directory"},
      {{"calc", SmallLoan(), "--format", "xml"}, "unknown --format value \"xml\""},
      {{"calc", SmallLoan(), "--solve", "everything"}, "unknown --solve value \"everything\""},
      {{"calc", SmallLoan(), "--solve"}, "option --solve needs a value"},
      {{"calc", SmallLoan(), "--verbose", "x"}, "unknown option --verbose"},
      {{"calc", SmallLoan(), SmallLoan()}, "more than one FILE"},
      {{"calc"}, "calc needs a FILE"},
      {{"print", SmallLoan()}, "unknown command \"print\""},
      {{}, "no command given"},
      {{"calc", SmallLoan(), "--save", PathOf("no folder/out.ozp")}, "no folder/out.ozp"},
  };
  if (permissionsHold) cases.push_back({{"calc", unreadable}, "Permission denied"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.back());
    ExpectFailure(Cli(c.arguments), c.message);
  }

  // A failed load leaves the file to save to as it was.
  const std::string saved = PathOf("kept.ozp");
  WriteBytes(saved, "kept");
  ExpectFailure(Cli({"calc", PathOf("missing.ozp"), "--save", saved}), "missing.ozp");
  EXPECT_EQ(ReadBytes(saved), "kept");
}

// ---- What a script learns, and what a save never destroys -------------------------

TEST_F(CommandLineTest, TheExitStatusTellsAScriptWhatHappened) {
  const std::string clean = SmallLoan();
  // Daily compounding of a long actuarial loan: more compounding rows than
  // a schedule holds, which the engine reports and calculates on.
  const std::string compound = PathOf("compound.ozp");
  WriteBytes(compound, ReplaceAll(ReplaceAll(kSmallLoan, "NoPmts=3", "NoPmts=4000"),
                                  "Amortization=1", "Amortization=0") +
                           "[Loan\\CompoundPeriod]\r\nValue=1\r\n\r\n");
  const std::string replaced = PathOf("replaced.ozp");
  WriteBytes(replaced, ReplaceAll(ReplaceAll(kSmallLoan, "InterestRate=12\r", "InterestRate=1,2\r"),
                                  "DueMode=0", "DueMode=7"));
  const std::string notADocument = PathOf("passwd.ozp");
  WriteBytes(notADocument, "root:x:0:0:root:/root:/bin/bash\n");

  const std::string rate =
      "ozmira-cli: " + replaced + ": Loan\\InterestRate = \"1,2\": not a number; 0 used instead\n";
  const std::string dueMode =
      "ozmira-cli: " + replaced + ": Settings\\DueMode = \"7\": out of range; 1 used instead\n";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
    bool printed;
  };
  const Case cases[] = {
      {{"calc", clean}, 0, "", true},
      {{"calc", clean, "--strict"}, 0, "", true},
      {{"calc", compound, "--format", "csv"}, 2, "ozmira-cli: Too many compound periods!\n", true},
      {{"calc", compound, "--solve", "rate"}, 2, "ozmira-cli: Too many compound periods!\n", true},
      {{"calc", replaced}, 2, rate + dueMode, true},
      {{"calc", replaced, "--strict"},
       1,
       rate + dueMode + "ozmira-cli: " + replaced +
           ": 2 values not used as stored (--strict); nothing written\n",
       false},
      {{"calc", notADocument},
       1,
       "ozmira-cli: This file is not a loan document.\n(" + notADocument + ")\n",
       false},
      {{"calc", "-"},
       1,
       "ozmira-cli: This file is not a loan document.\n(standard input)\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[1] + (c.arguments.size() > 2 ? " " + c.arguments[2] : ""));
    const std::string saved = PathOf("saved.ozp");
    WriteBytes(saved, "kept");
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--save", saved});
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(!run.out.empty(), c.printed);
    EXPECT_EQ(ReadBytes(saved) == "kept", c.status == 1) << "written exactly when not failed";
  }
}

TEST_F(CommandLineTest, SaveRefusesWhatItWouldDestroyAndWritesNothing) {
  const std::string loan = SmallLoan();
  const std::string pipe = PathOf("pipe.ozp");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string linked = PathOf("linked.ozp");
  WriteBytes(linked, "old");
  fs::create_hard_link(linked, PathOf("second name.ozp"));
  const std::string held = PathOf("held.ozp");
  WriteBytes(held, "old");
  TLockedFile holder(held);
  holder.OpenExisting();
  holder.SetUserName("Ann Smith");

  struct Case {
    std::string target, message;
  };
  std::vector<Case> cases = {
      {pipe, "Cannot write the file \"" + pipe + "\": it is a named pipe, not a regular file"},
      {PathOf("dangling.ozp"), "it is a symbolic link that leads nowhere"},
      {linked, "it has 2 names (hard links), and saving would separate them"},
      {held, held + " is being used by Ann Smith."},
  };
  fs::create_symlink("nowhere", PathOf("dangling.ozp"));
  const std::string readOnly = PathOf("read-only.ozp");
  WriteBytes(readOnly, "old");
  if (MakeUnwritable(readOnly))
    cases.push_back({readOnly, "This file is read-only.\n(" + readOnly});

  const std::vector<std::string> before = FolderEntries();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ExpectFailure(Cli({"calc", loan, "--save", c.target}), c.message);
    if (c.target != pipe && c.target != PathOf("dangling.ozp")) {
      EXPECT_EQ(ReadBytes(c.target), "old");
    }
  }
  EXPECT_EQ(FolderEntries(), before);
}

TEST_F(CommandLineTest, AFileSizeLimitIsAnOrdinaryWriteError) {
  const std::string large = PathOf("large.ozp");
  std::string text = kSmallLoan;
  WriteBytes(large, text.insert(text.find("Name="), "Address=" + std::string(20000, 'x') + "\r\n"));
  const std::string saved = PathOf("saved.ozp");
  WriteBytes(saved, "kept");
  const CliRun run = Cli({"calc", large, "--save", saved}, "", 8192);
  ExpectFailure(run, "Cannot write the file \"" + saved + "\": File too large");
  EXPECT_EQ(ReadBytes(saved), "kept");
  for (const std::string& entry : FolderEntries()) {
    EXPECT_NE(entry[0], '.') << "left behind: " << entry;
  }
}

TEST_F(CommandLineTest, InputStopsAtTheLargestDocument) {
  std::string endless = "[Loan]\r\n";
  endless.resize((size_t{16} << 20) + 1, 'y');
  ExpectFailure(Cli({"calc", "-"}, endless),
                "Standard input is not a loan document: it is larger than 16 MB");
}

TEST_F(CommandLineTest, HelpGoesToStandardOutput) {
  const CliRun run = Cli({"--help"});
  ExpectSuccess(run);
  EXPECT_TRUE(run.out.starts_with("Usage: ozmira-cli calc FILE")) << run.out;
}

// ---- Every example document, in every format ------------------------------------------

std::vector<fs::path> ExampleDocuments() {
  std::vector<fs::path> examples;
  for (const auto& entry : fs::directory_iterator(OZMIRA_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".ozp") examples.push_back(entry.path());
  }
  std::sort(examples.begin(), examples.end());
  return examples;
}

TEST_F(CommandLineTest, EveryExampleDocumentCalculatesInEveryFormat) {
  const std::vector<fs::path> examples = ExampleDocuments();
  ASSERT_FALSE(examples.empty()) << "no example documents in " << OZMIRA_EXAMPLES_DIR;
  for (const fs::path& example : examples) {
    SCOPED_TRACE(example.filename().string());
    const CliRun text = Cli({"calc", example.string()});
    const CliRun json = Cli({"calc", example.string(), "--format", "json"});
    const CliRun csv = Cli({"calc", example.string(), "--format", "csv"});
    ExpectSuccess(text);
    ExpectSuccess(json);
    ExpectSuccess(csv);

    JsonValue loan;
    ASSERT_NO_THROW(loan = JsonReader::Parse(json.out)) << json.out;
    int payments = 0;
    for (const JsonValue& row : loan["rows"].items) {
      for (const JsonValue& flag : row["Flags"].items) payments += flag.text == "rtPayment";
    }
    EXPECT_EQ(std::to_string(payments), loan["inputs"]["NoPmts"].text);
    EXPECT_EQ(loan["results"]["IsUndefined"].boolean, false);

    // One line per payment in the CSV and in the report's schedule.
    EXPECT_EQ(Lines(csv.out, "\r\n").size(), static_cast<size_t>(payments) + 1);
    const std::vector<std::string> report = Lines(text.out, "\r\n");
    const auto schedule = std::find(report.begin(), report.end(), "***** Payment Schedule *****");
    ASSERT_NE(schedule, report.end());
    EXPECT_EQ(report.end() - schedule, payments + 2);
    for (const std::string& line : report) {
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos)
          << "a line ended otherwise: " << line;
    }
  }
}

// ---- Shipped documents at rest ------------------------------------------------------------

// Two outputs of calc --format json agree, but for the unknown to solve for;
// reals that a document keeps (a solved rate) agree to the 15 significant
// digits a document stores.
void ExpectSameLoan(const JsonValue& a, const JsonValue& b, const std::string& where) {
  ASSERT_EQ(a.kind, b.kind) << where;
  switch (a.kind) {
    case JsonValue::Kind::Number:
      if (a.text != b.text) {
        const long double x = std::stold(a.text), y = std::stold(b.text);
        EXPECT_LE(std::fabs(x - y), 1e-14L * std::max(std::fabs(x), std::fabs(y)))
            << where << ": " << a.text << " / " << b.text;
      }
      return;
    case JsonValue::Kind::Object:
      ASSERT_EQ(a.keys, b.keys) << where;
      for (size_t i = 0; i < a.keys.size(); ++i) {
        if (a.keys[i] == "WhatToCalc") continue;
        ExpectSameLoan(a.items[i], b.items[i], where + "." + a.keys[i]);
      }
      return;
    case JsonValue::Kind::Array:
      ASSERT_EQ(a.items.size(), b.items.size()) << where;
      for (size_t i = 0; i < a.items.size(); ++i)
        ExpectSameLoan(a.items[i], b.items[i], where + "." + std::to_string(i));
      return;
    default:
      EXPECT_EQ(a.text, b.text) << where;
      EXPECT_EQ(a.boolean, b.boolean) << where;
  }
}

// Every shipped document is stored as the program saves it after an edit:
// opened, it already shows what a keystroke would calculate, so the
// document as stored and the document solved again are the same loan.
TEST_F(CommandLineTest, EveryShippedDocumentIsAtRest) {
  std::vector<fs::path> documents;
  for (const char* folder : {OZMIRA_EXAMPLES_DIR, OZMIRA_HELP_EXAMPLES_DIR}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".ozp") documents.push_back(entry.path());
    }
  }
  ASSERT_GE(documents.size(), 16u);
  for (const fs::path& document : documents) {
    SCOPED_TRACE(document.string());
    const CliRun solved = Cli({"calc", document.string(), "--format", "json"});
    const CliRun stored =
        Cli({"calc", document.string(), "--format", "json", "--solve", "nothing"});
    ExpectSuccess(solved);
    ExpectSuccess(stored);
    ExpectSameLoan(JsonReader::Parse(solved.out), JsonReader::Parse(stored.out), "loan");
    // Saved again after the calculation, it is the same file.
    const std::string copy = PathOf("copy.ozp");
    ExpectSuccess(Cli({"calc", document.string(), "--save", copy}));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(document.string()));
  }
}

// ---- settings -------------------------------------------------------------------------

class SettingsCommandTest : public CommandLineTest {
 protected:
  void SetUp() override {
    CommandLineTest::SetUp();
    const char* old = std::getenv("OZMIRA_REGISTRY");
    if (old != nullptr) oldRegistry_ = old;
    setenv("OZMIRA_REGISTRY", PathOf("registry.sqlite3").c_str(), 1);
  }
  void TearDown() override {
    if (oldRegistry_) {
      setenv("OZMIRA_REGISTRY", oldRegistry_->c_str(), 1);
    } else {
      unsetenv("OZMIRA_REGISTRY");
    }
    CommandLineTest::TearDown();
  }

  std::string Listed(const std::string& name) {
    const CliRun list = Cli({"settings", "list"});
    EXPECT_EQ(list.status, 0) << list.err;
    for (const std::string& line : Lines(list.out, "\n")) {
      if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
    }
    ADD_FAILURE() << name << " not listed:\n" << list.out;
    return "";
  }

 private:
  std::optional<std::string> oldRegistry_;
};

TEST_F(SettingsCommandTest, ListShowsEveryOptionAndSetStoresIt) {
  // A fresh store: every value its default, and nothing written by listing.
  EXPECT_EQ(Listed("Name"), "Kestrune Ltd.  # default");
  EXPECT_EQ(Listed("CouponsPerPage"), "4  # default");
  EXPECT_EQ(Listed("LateFees.Amount"), "10.00  # default");
  EXPECT_EQ(Listed("Disclosure.PrepaymentPenalty"), "false  # default");
  EXPECT_EQ(Listed("Disclosure.Itemization"), "true  # default");
  EXPECT_FALSE(fs::exists(PathOf("registry.sqlite3")));

  for (const auto& [name, value, listed] :
       {std::tuple{"Name", "Acme Lending", "Acme Lending"},
        std::tuple{"Phone", "555-0199", "555-0199"}, std::tuple{"ShowAPR", "no", "false"},
        std::tuple{"ShowEUAPRC", "on", "true"}, std::tuple{"EUAPRCDecimals", "3", "3"},
        std::tuple{"CouponsPerPage", "3", "3"}, std::tuple{"CouponSpace", "0.25", "0.25"},
        std::tuple{"FiscEndDay", "30", "30"}, std::tuple{"FiscEndMonth", "6", "6"},
        std::tuple{"LateFees.Amount", "12.5", "12.50"},
        std::tuple{"latefees.percent", "4.5", "4.5"},
        std::tuple{"Disclosure.PrepaymentPenalty", "yes", "true"},
        std::tuple{"Disclosure.PrepaymentRefund", "1", "true"},
        std::tuple{"Disclosure.Estimates", "on", "true"},
        std::tuple{"Disclosure.Itemization", "off", "false"}}) {
    SCOPED_TRACE(name);
    const CliRun set = Cli({"settings", "set", name, value});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "");
    EXPECT_EQ(set.err, "");
    EXPECT_EQ(Listed(name == std::string("latefees.percent") ? "LateFees.Percent" : name), listed);
  }
  // The default coupon note follows the phone just set.
  EXPECT_EQ(Listed("Note2"), "Finance officer, Phone 555-0199  # default");
}

TEST_F(SettingsCommandTest, ARefusedValueSaysWhyAndStoresNothing) {
  ASSERT_EQ(Cli({"settings", "set", "CouponsPerPage", "2"}).status, 0);
  for (const auto& [name, value, message] :
       {std::tuple{"Name", "", "The company needs a name."},
        std::tuple{"CouponsPerPage", "0", "at least 1"},
        std::tuple{"CouponsPerPage", "many", "not a valid integer value"},
        std::tuple{"CouponSpace", "", "not a valid floating point value"},
        std::tuple{"FiscEndMonth", "2", "Invalid date settings (month 2, day 31"},
        std::tuple{"FiscEndDay", "32", "Invalid date settings"},
        std::tuple{"ShowAPR", "maybe", "not true or false"},
        std::tuple{"Disclosure.Estimates", "perhaps", "not true or false"},
        std::tuple{"EUAPRCDecimals", "0", "1 to 6 decimals"},
        std::tuple{"EUAPRCDecimals", "7", "1 to 6 decimals"},
        std::tuple{"LateFees.Days", "1,5", "not a valid integer value"},
        std::tuple{"Colour", "red", "there is no option \"Colour\""}}) {
    SCOPED_TRACE(std::string(name) + "=" + value);
    ExpectFailure(Cli({"settings", "set", name, value}), message);
  }
  EXPECT_EQ(Listed("CouponsPerPage"), "2");
  EXPECT_EQ(Listed("Name"), "Kestrune Ltd.  # default");
  ExpectFailure(Cli({"settings", "set", "Name"}), "settings set needs NAME and VALUE");
  ExpectFailure(Cli({"settings", "remove", "Name"}), "unknown settings action");
}

}  // namespace
}  // namespace ozmira
