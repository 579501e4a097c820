#include "document/ExportDispatcher.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "DocumentFiles.h"
#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "document/FileTypeDef.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"
#include "document/TextReport.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "settings/TempRegistry.h"

namespace ozmira {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;
using Response = ExportUi::Response;
using Buttons = ExportUi::Buttons;
using MessageKind = ExportUi::MessageKind;

constexpr const char* kExportFilter =
    "Ozmira Standard file (*.ozs)|*.ozs|Text files (*.txt)|*.txt|All Files (*.*)|*.*|";
constexpr const char* kImportFilter = "Ozmira Standard file (*.ozs)|*.ozs|All Files (*.*)|*.*|";

// Answers from a script and writes down every dialog and question.
class ScriptedExportUi : public ExportUi {
 public:
  // The next file dialog of either kind answers the name, or is cancelled.
  void Choose(std::optional<std::string> fileName) { choices_.push_back(std::move(fileName)); }
  void Answer(Response answer) { answers_.push_back(answer); }

  std::vector<FileDialog> dialogs;
  std::vector<std::string> kinds;  // "export" or "import", per dialog
  std::vector<std::string> questions;
  // Per export dialog answered with a name: the file its overwrite
  // question would name, asked while the dialog is up.
  std::vector<std::string> writtenNames;

  bool ScriptUsedUp() const { return choices_.empty() && answers_.empty(); }

  Response Ask(const std::string& message, MessageKind kind, Buttons buttons) override {
    questions.push_back(message);
    EXPECT_EQ(kind, MessageKind::Warning);
    EXPECT_EQ(buttons, Buttons::OkCancel);
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected question: " << message;
      return Response::Cancel;
    }
    Response answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  std::optional<std::string> ChooseExportFile(const FileDialog& dialog) override {
    return Next("export", dialog);
  }
  std::optional<std::string> ChooseImportFile(const FileDialog& dialog) override {
    return Next("import", dialog);
  }

 private:
  std::optional<std::string> Next(const char* kind, const FileDialog& dialog) {
    dialogs.push_back(dialog);
    kinds.push_back(kind);
    if (choices_.empty()) {
      ADD_FAILURE() << "unexpected " << kind << " dialog";
      return std::nullopt;
    }
    std::optional<std::string> choice = choices_.front();
    choices_.pop_front();
    if (choice && dialog.writtenFileName) writtenNames.push_back(dialog.writtenFileName(*choice));
    return choice;
  }

  std::deque<std::optional<std::string>> choices_;
  std::deque<Response> answers_;
};

class ExportDispatcherTest : public testing::DocumentFolderTest {
 protected:
  void SetUp() override {
    DocumentFolderTest::SetUp();
    document_.BeginUpdate();
    document_.SetContractDate(EncodeDate(2024, 1, 15));
    document_.ResetFirstDueDate();
    document_.SetLoanAmount(Money::FromReal(1000));
    document_.SetRate(12);
    document_.SetNoPmts(3);
    document_.SetAmortizationMethod(amUSRule);
    document_.Customer().SetPersonName("A. Borrower");
    document_.EndUpdate();
    document_.SetState(lsConstruction);
    document_.Calculate();
  }
  void TearDown() override {
    EXPECT_TRUE(ui_.ScriptUsedUp());
    DocumentFolderTest::TearDown();
  }

  void Export(const std::string& chosen) {
    ui_.Choose(chosen);
    TExportDispatcherPro(product_, ui_).Export(document_);
  }
  void Import(const std::string& chosen) {
    ui_.Choose(chosen);
    TExportDispatcherPro(product_, ui_).Import(document_);
  }

  std::string Stored() {
    return product_.ProductKey().ReadString("Recent files", "ExportFileName", "<none>");
  }

  testing::TempRegistry registry_;
  ScopedRegionalSettings regional_{RegionalSettings::UnitedStates()};
  TProductInformation product_;
  ScriptedExportUi ui_;
  TDocWrapper document_;
};

TEST_F(ExportDispatcherTest, TheDialogsOfferTheirTypesAndStartFromTheLastName) {
  EXPECT_EQ(FileTypes().ExportFilter(), kExportFilter);
  EXPECT_EQ(FileTypes().ImportFilter(), kImportFilter);

  Export(PathOf("first.txt"));
  Import(PathOf("second.txt"));
  Export(PathOf("third.txt"));
  ASSERT_EQ(ui_.dialogs.size(), 3u);
  EXPECT_EQ(ui_.kinds, (std::vector<std::string>{"export", "import", "export"}));
  const ExportUi::FileDialog& exportDialog = ui_.dialogs[0];
  EXPECT_EQ(exportDialog.title, "Export To");
  EXPECT_EQ(exportDialog.filter, kExportFilter);
  EXPECT_EQ(exportDialog.defaultExt, "txt");
  EXPECT_EQ(exportDialog.fileName, "");
  const ExportUi::FileDialog& importDialog = ui_.dialogs[1];
  EXPECT_EQ(importDialog.title, "Import From");
  EXPECT_EQ(importDialog.filter, kImportFilter);
  EXPECT_EQ(importDialog.defaultExt, "txt");
  // Export and import share the name.
  EXPECT_EQ(importDialog.fileName, PathOf("first.txt"));
  EXPECT_EQ(ui_.dialogs[2].fileName, PathOf("second.txt"));
}

TEST_F(ExportDispatcherTest, EveryNameButAStandardEditionDocumentGetsTheTextReportItsDialogNames) {
  struct Case {
    const char* chosen;
    const char* written;
    const char* remembered;
  };
  const Case cases[] = {
      {"loan", "loan.txt", "loan.txt"},
      {"loan.txt", "loan.txt", "loan.txt"},
      {"loan.TXT", "loan.TXT", "loan.TXT"},
      {"loan.doc", "loan.doc.txt", "loan.doc.txt"},
      // Extensions the program knows are remembered as chosen, but the
      // report still goes to a ".txt" beside them.
      {"loan.ozp", "loan.ozp.txt", "loan.ozp"},
      {"loan.OZE", "loan.OZE.txt", "loan.OZE"},
      {"loan.xls", "loan.xls.txt", "loan.xls"},
      {"loan.xml", "loan.xml.txt", "loan.xml"},
  };
  const std::string report = TextReport(document_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    Export(PathOf(c.chosen));
    // The dialog's overwrite question names the file written, not the
    // name as typed.
    ASSERT_FALSE(ui_.writtenNames.empty());
    EXPECT_EQ(ui_.writtenNames.back(), PathOf(c.written));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{c.written});
    EXPECT_EQ(ReadBytes(folder_ / c.written), report);
    EXPECT_EQ(Stored(), PathOf(c.remembered));
    std::filesystem::remove(folder_ / c.written);
  }
  EXPECT_TRUE(ui_.questions.empty());
}

TEST_F(ExportDispatcherTest, AStandardEditionExportKeepsWhatTheDocumentDoesNotWrite) {
  const std::string name = PathOf("loan.ozs");
  WriteBytes(name,
             "[Loan]\r\nAmount=5\r\nForeign=kept\r\n\r\n"
             "[Loan\\CompoundPeriod]\r\nValue=4097\r\n\r\n"
             "[Other]\r\nKey=value\r\n\r\n");
  document_.Customer().SetCity("Springfield");
  ASSERT_TRUE(document_.Modified());
  ui_.Answer(Response::Ok);
  Export(name);
  EXPECT_EQ(ui_.writtenNames, std::vector<std::string>{name});

  ASSERT_EQ(ui_.questions.size(), 1u);
  EXPECT_EQ(ui_.questions[0],
            name +
                " may contain features that are not compatible with the file format you have "
                "chosen. When you load the loan from this file you may loose some information. "
                "\r\rDo you want to save the document in this format?");
  TStdFile written(name);
  EXPECT_EQ(written.ReadString("Loan", "Amount", ""), "1000");
  EXPECT_EQ(written.ReadString("Loan", "Foreign", ""), "kept");
  // A U.S.-rule loan writes no compounding period, so the old one stays.
  EXPECT_EQ(written.ReadString("Loan\\CompoundPeriod", "Value", ""), "4097");
  EXPECT_EQ(written.ReadString("Other", "Key", ""), "value");
  EXPECT_EQ(written.ReadString("Loan\\Customer", "City", ""), "Springfield");
  EXPECT_FALSE(document_.Modified());
  EXPECT_EQ(Stored(), name);
}

TEST_F(ExportDispatcherTest, CancellingTheQuestionWritesNothingButRemembersTheName) {
  const std::string name = PathOf("loan.OZS");
  ui_.Answer(Response::Cancel);
  Export(name);
  EXPECT_EQ(ui_.questions.size(), 1u);
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_EQ(Stored(), name);

  WriteBytes(name, "old");
  ui_.Answer(Response::Cancel);
  Export(name);
  EXPECT_EQ(ReadBytes(name), "old");
}

TEST_F(ExportDispatcherTest, CancellingADialogEndsTheCommandSilentlyAndChangesNothing) {
  Export(PathOf("kept.txt"));
  ui_.Choose(std::nullopt);
  EXPECT_THROW(TExportDispatcherPro(product_, ui_).Export(document_), EAbort);
  ui_.Choose(std::nullopt);
  EXPECT_THROW(TExportDispatcherPro(product_, ui_).Import(document_), EAbort);
  EXPECT_EQ(Stored(), PathOf("kept.txt"));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kept.txt"});
}

TEST_F(ExportDispatcherTest, ImportingAnythingButAStandardEditionDocumentChangesNothing) {
  const std::string name = PathOf("loan.txt");
  WriteBytes(name, "[Loan]\r\nAmount=5\r\n");
  document_.Customer().SetCity("Shelbyville");
  ASSERT_TRUE(document_.Modified());

  Import(name);
  EXPECT_EQ(document_.LoanAmount(), Money::FromReal(1000));
  EXPECT_EQ(document_.Customer().City(), "Shelbyville");
  EXPECT_TRUE(document_.Modified());
  EXPECT_EQ(Stored(), name);
}

TEST_F(ExportDispatcherTest, ImportingAnOlderStandardEditionDocumentConvertsItsKeys) {
  // The keys of an older version: the interest year as a period code and
  // the dates as regional texts.
  const std::string name = PathOf("old.ozs");
  WriteBytes(name,
             "[Loan]\r\nAmount=2500\r\nNoPmts=12\r\nInterestRate=6\r\n"
             "ContractDate=06/24/1999\r\nDateOf1stPmt=07/24/1999\r\n\r\n"
             "[Loan\\InterestYear]\r\nValue=8193\r\n\r\n"
             "[Loan\\Customer]\r\nName=Old Customer\r\n\r\n");
  Import(name);
  EXPECT_EQ(document_.LoanAmount(), Money::FromReal(2500));
  EXPECT_EQ(document_.NoPmts(), 12);
  EXPECT_EQ(document_.RateYear(), iy360EU);
  EXPECT_EQ(document_.ContractDate(), EncodeDate(1999, 6, 24));
  EXPECT_EQ(document_.FirstDueDate(), EncodeDate(1999, 7, 24));
  EXPECT_EQ(document_.Customer().PersonName(), "Old Customer");
  EXPECT_FALSE(document_.Modified());
  // The file itself is only read.
  EXPECT_NE(ReadBytes(name).find("[Loan\\InterestYear]\r\nValue=8193"), std::string::npos);
}

TEST_F(ExportDispatcherTest, AStandardEditionExportThatFailsLeavesTheDocumentModified) {
  const std::string name = PathOf("loan.ozs");
  WriteBytes(name, "[Loan]\r\nAmount=5\r\n");
  // Far beyond the limit below, which the settings store stays within.
  document_.Customer().SetAddress(std::string(100000, 'x'));
  ASSERT_TRUE(document_.Modified());
  ui_.Answer(Response::Ok);
  std::string error;
  {
    testing::FileSizeLimit limit(32768);
    error = testing::ErrorOf([&] { Export(name); });
  }
  EXPECT_EQ(error, "Cannot write the file: File too large");
  EXPECT_TRUE(document_.Modified()) << "closing now would ask nothing and lose the edits";
  EXPECT_EQ(ReadBytes(name), "[Loan]\r\nAmount=5\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"loan.ozs"});

  // What is no document there is replaced, not merged into the export.
  WriteBytes(name, "root:x:0:0:root:/root:/bin/sh\n[Other]\r\nKey=value\r\n");
  ui_.Answer(Response::Ok);
  Export(name);
  EXPECT_FALSE(document_.Modified());
  EXPECT_EQ(ReadBytes(name).find("[Other]"), std::string::npos);
}

TEST_F(ExportDispatcherTest, ExportAndImportRefuseWhatIsNoRegularFileOrNoDocument) {
  const std::string pipe = PathOf("pipe.ozs");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  ui_.Answer(Response::Ok);
  EXPECT_EQ(testing::ErrorOf([&] { Export(pipe); }),
            "Cannot write the file \"" + pipe + "\": it is a named pipe, not a regular file");
  ASSERT_EQ(::mkfifo(PathOf("pipe.txt").c_str(), 0644), 0);
  EXPECT_EQ(testing::ErrorOf([&] { Export(PathOf("pipe.txt")); }),
            "Cannot write the file \"" + PathOf("pipe.txt") +
                "\": it is a named pipe, not a regular file");

  document_.Customer().SetCity("Shelbyville");
  const std::string before = document_.SaveToText();
  // Import reads nothing from a named pipe (which would wait for a
  // writer) and takes nothing from a file that is no loan document.
  EXPECT_EQ(testing::ErrorOf([&] { Import(pipe); }),
            "Cannot read the file \"" + pipe + "\": it is a named pipe, not a regular file");
  const std::string passwd = PathOf("passwd.ozs");
  WriteBytes(passwd, "root:x:0:0:root:/root:/bin/sh\n");
  EXPECT_EQ(testing::ErrorOf([&] { Import(passwd); }),
            "This file is not a loan document.\r(" + passwd + ")");
  EXPECT_EQ(testing::ErrorOf([&] { Import(PathOf("missing.ozs")); }),
            "Cannot read the file \"" + PathOf("missing.ozs") + "\": No such file or directory");
  EXPECT_EQ(document_.SaveToText(), before);
  EXPECT_TRUE(document_.Modified());
}

}  // namespace
}  // namespace ozmira
