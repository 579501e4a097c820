#include "document/DocManager.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFiles.h"
#include "ScriptedDocumentUi.h"
#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "common/Strings.h"
#include "document/LoanDocument.h"
#include "document/StdFile.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

namespace fs = std::filesystem;
using testing::DocumentFolderTest;
using testing::ErrorOf;
using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::ReadRest;
using testing::ScriptedDocumentUi;
using testing::WriteBytes;
using Response = DocumentUi::Response;
using Buttons = DocumentUi::Buttons;
using Log = std::vector<std::string>;

// The document as the save handler writes it: one section, one value.
std::string FileText(const std::string& text) {
  return "[Loan]\r\nText=" + text + "\r\n\r\n";
}

// The main window's part, played by a tiny document: a text, a borrower's
// name and a modified flag, read and written through TStdFile as the real
// handlers do. Every event goes into events_.
class DocManagerTest : public DocumentFolderTest {
 protected:
  void SetUp() override {
    DocumentFolderTest::SetUp();
    manager_ = std::make_unique<TDocManager>();
    manager_->SetUi(&ui_);
    manager_->SetApplicationTitle("Ozmira Pro");
    manager_->SetOnNewDocument([this](TDocManager&) {
      events_.push_back("new");
      if (failNew_) throw Exception("no room");
      document_ = Document{};
    });
    manager_->SetOnOpenDocument([this](TDocManager&, int handle, const std::string& name) {
      events_.push_back("open " + name);
      openHandle_ = handle;
      if (failOpen_) throw Exception("damaged");
      TStdFile file;
      file.LoadLines(TStdFile::SplitText(ReadRest(handle)));
      document_ = Document{file.ReadString("Loan", "Text", ""), document_.customer};
    });
    manager_->SetOnSaveDocument([this](TDocManager&, int handle, const std::string& name) {
      events_.push_back("save " + name);
      TStdFile file;
      file.WriteString("Loan", "Text", "", document_.text);
      for (int k = 0; k < document_.extraRows; ++k) {
        file.WriteString("Rows", "Key" + std::to_string(k), "", std::string(40, 'x'));
      }
      file.SetFileHandle(handle);
      file.UpdateFile();
    });
    manager_->SetOnAfterNewDocument([this](TDocManager&) { events_.push_back("after new"); });
    manager_->SetOnAfterOpenDocument([this](TDocManager&) { events_.push_back("after open"); });
    // Only now is the document in its file.
    manager_->SetOnAfterSaveDocument([this](TDocManager&) {
      events_.push_back("after save");
      document_.modified = false;
    });
    manager_->SetOnGetModified([this](TDocManager&) { return document_.modified; });
    manager_->SetOnGetFileName([this](TDocManager&) { return document_.customer; });
  }
  void TearDown() override {
    EXPECT_TRUE(ui_.ScriptUsedUp());
    manager_.reset();
    DocumentFolderTest::TearDown();
  }

  std::string WriteDocumentFile(const std::string& name, const std::string& text) {
    WriteBytes(folder_ / name, FileText(text));
    return PathOf(name);
  }

  // Opens the file as owner, leaving no trace in the logs.
  void OpenOwned(const std::string& path) {
    manager_->OpenFile(path);
    ASSERT_TRUE(manager_->CurrentFile().IsOwner());
    ui_.TakeLog();
    events_.clear();
  }

  // Whether another open of the name finds it held.
  static bool IsHeld(const std::string& path) {
    TLockedFile probe(path);
    probe.OpenExisting();
    return probe.IsCopy();
  }

  struct Document {
    std::string text;
    std::string customer;
    bool modified = false;
    int extraRows = 0;
  };

  ScriptedDocumentUi ui_;
  std::unique_ptr<TDocManager> manager_;
  Document document_;
  Log events_;
  int openHandle_ = -1;
  bool failOpen_ = false;
  bool failNew_ = false;
};

// ---- Save and save as -------------------------------------------------------

TEST_F(DocManagerTest, SavingAnUntitledDocumentAsksForANameWithoutAnyMessage) {
  document_ = {"first loan", "Ann Lee", true};
  ui_.ChooseToSave(PathOf("loan.txt"));
  manager_->SaveDocument();

  const std::string path = PathOf("loan.txt.ozp");
  EXPECT_EQ(ui_.TakeLog(), Log{"save: Ann Lee"});
  EXPECT_EQ(events_, (Log{"save " + path, "after save"}));
  EXPECT_EQ(ReadBytes(path), FileText("first loan"));
  EXPECT_EQ(manager_->FileName(), path);
  EXPECT_EQ(manager_->DisplayName(), "loan.txt.ozp");
  EXPECT_TRUE(manager_->CurrentFile().IsOwner());
  EXPECT_TRUE(fs::exists(PathOf("~$loan.txt.ozp")));
  EXPECT_FALSE(document_.modified);
}

TEST_F(DocManagerTest, TheProposedNameIsTheBorrowersNameUpToItsFirstOddCharacter) {
  const struct {
    std::string customer, proposal;
  } cases[] = {
      {"Ann Lee 2", "Ann Lee 2"},
      {"O'Brien", "O"},
      {"Smith & Sons", "Smith "},
      {"M\xC3\xBCller", "M"},  // a letter beyond ASCII ends it too
      {"", ""},
  };
  for (const auto& c : cases) {
    document_.customer = c.customer;
    ui_.CancelSave();
    EXPECT_EQ(ErrorOf([&] { manager_->SaveDocumentAs(); }), "abort");
    EXPECT_EQ(ui_.TakeLog(), Log{"save: " + c.proposal}) << c.customer;
  }
  EXPECT_TRUE(manager_->IsUntitled());
  EXPECT_EQ(FolderEntries(), Log{});
}

TEST_F(DocManagerTest, TheDefaultExtensionIsAddedUnlessTheNameHasIt) {
  const struct {
    std::string chosen, saved;
  } cases[] = {
      {"loan.txt", "loan.txt.ozp"},
      {"plain", "plain.ozp"},
      {"upper.OZP", "upper.OZP"},
      {"lower.ozp", "lower.ozp"},
  };
  for (const auto& c : cases) {
    ui_.ChooseToSave(PathOf(c.chosen));
    manager_->SaveDocumentAs();
    EXPECT_EQ(manager_->FileName(), PathOf(c.saved));
    EXPECT_TRUE(fs::exists(PathOf(c.saved))) << c.chosen;
  }
}

TEST_F(DocManagerTest, SaveAsMovesTheLockToTheNewName) {
  const std::string oldPath = WriteDocumentFile("old.ozp", "old");
  OpenOwned(oldPath);
  document_.text = "changed";
  ui_.ChooseToSave(PathOf("new.ozp"));
  manager_->SaveDocumentAs();

  EXPECT_EQ(ui_.TakeLog(), Log{"save: " + oldPath});
  EXPECT_EQ(manager_->FileName(), PathOf("new.ozp"));
  EXPECT_EQ(ReadBytes(PathOf("new.ozp")), FileText("changed"));
  EXPECT_EQ(ReadBytes(oldPath), FileText("old"));
  EXPECT_EQ(FolderEntries(), (Log{"new.ozp", "old.ozp", "~$new.ozp"}));
  EXPECT_FALSE(IsHeld(oldPath));
  EXPECT_TRUE(IsHeld(PathOf("new.ozp")));
}

TEST_F(DocManagerTest, SavingTheOwnedFileReplacesItWhileKeepingItHeld) {
  const std::string path = WriteDocumentFile("loan.ozp", "old");
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
  OpenOwned(path);
  document_ = {"new", "", true};
  manager_->SaveDocument();

  EXPECT_EQ(ui_.TakeLog(), Log{});
  EXPECT_EQ(events_, (Log{"save " + path, "after save"}));
  EXPECT_EQ(ReadBytes(path), FileText("new"));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0604));
  EXPECT_EQ(FolderEntries(), (Log{"loan.ozp", "~$loan.ozp"}));
  EXPECT_TRUE(IsHeld(path));

  // Save as under the same name (another spelling of it) is a plain save.
  ui_.ChooseToSave(PathOf("./loan"));
  manager_->SaveDocumentAs();
  EXPECT_EQ(manager_->FileName(), path);
  EXPECT_TRUE(IsHeld(path));
  EXPECT_EQ(FolderEntries(), (Log{"loan.ozp", "~$loan.ozp"}));
}

TEST_F(DocManagerTest, ASaveThatFailsPartWayKeepsTheOldFileAndOffersSaveAs) {
  const std::string path = WriteDocumentFile("loan.ozp", "old");
  OpenOwned(path);
  document_ = {"new", "", true, 2000};  // far beyond the limit below

  ui_.CancelSave();
  std::string error;
  {
    FileSizeLimit limit(4096);
    error = ErrorOf([&] { manager_->SaveDocument(); });
  }
  EXPECT_EQ(error, "abort");
  EXPECT_EQ(ui_.TakeLog(), (Log{"error: Cannot write the file: File too large", "save: " + path}));
  EXPECT_TRUE(document_.modified);
  EXPECT_EQ(ReadBytes(path), FileText("old"));
  EXPECT_EQ(FolderEntries(), (Log{"loan.ozp", "~$loan.ozp"}));
  EXPECT_TRUE(manager_->CurrentFile().IsOwner());
  EXPECT_TRUE(IsHeld(path));

  // Save as to a new name fails the same way and leaves nothing behind.
  ui_.ChooseToSave(PathOf("other.ozp"));
  {
    FileSizeLimit limit(4096);
    error = ErrorOf([&] { manager_->SaveDocumentAs(); });
  }
  EXPECT_EQ(error, "Cannot write the file: File too large");
  EXPECT_EQ(manager_->FileName(), path);
  EXPECT_EQ(FolderEntries(), (Log{"loan.ozp", "~$loan.ozp"}));

  // With room again the same save goes through.
  manager_->SaveDocument();
  EXPECT_EQ(ReadBytes(path).substr(0, 20), FileText("new").substr(0, 20));
}

TEST_F(DocManagerTest, SavingOverAFileAnotherHoldsIsRefused) {
  const std::string path = WriteDocumentFile("theirs.ozp", "theirs");
  TLockedFile theirs(path);
  theirs.OpenExisting();
  ui_.ChooseToSave(path);
  EXPECT_EQ(ErrorOf([&] { manager_->SaveDocumentAs(); }),
            "This file is in use by another application or user.\r(" + path + ")");
  EXPECT_TRUE(manager_->IsUntitled());
  EXPECT_EQ(ReadBytes(path), FileText("theirs"));
  EXPECT_TRUE(fs::exists(PathOf("~$theirs.ozp")));
}

// ---- The save-changes question -----------------------------------------------

TEST_F(DocManagerTest, TheSaveChangesQuestionIsAskedOnlyForChangesAndCancelStopsTheCommand) {
  const std::string untitledQuestion = "ask: Do you want to save changes you made to\rUntitled?";
  struct Case {
    bool modified;
    std::optional<Response> answer;
    Log dialogue;
    std::string outcome;
  } cases[] = {
      {false, std::nullopt, {}, "no error"},
      {true, Response::No, {untitledQuestion}, "no error"},
      {true, Response::Cancel, {untitledQuestion}, "abort"},
      // Yes saves, which for an untitled document is the save dialog.
      {true, Response::Yes, {untitledQuestion, "save: "}, "abort"},
  };
  for (const Case& c : cases) {
    document_.modified = c.modified;
    if (c.answer) ui_.Answer(*c.answer, Buttons::YesNoCancel);
    if (c.answer == Response::Yes) ui_.CancelSave();
    EXPECT_EQ(ErrorOf([&] { manager_->QuerySaveModified(); }), c.outcome);
    EXPECT_EQ(ui_.TakeLog(), c.dialogue);
  }

  const std::string path = WriteDocumentFile("loan.ozp", "saved");
  document_.modified = false;
  OpenOwned(path);
  document_ = {"edited", "", true};
  ui_.Answer(Response::Yes, Buttons::YesNoCancel);
  manager_->QuerySaveModified();
  EXPECT_EQ(ui_.TakeLog(), Log{"ask: Do you want to save changes you made to\r" + path + "?"});
  EXPECT_EQ(ReadBytes(path), FileText("edited"));
}

TEST_F(DocManagerTest, NewDocumentReleasesTheFileOnlyWhenTheUserAgrees) {
  const std::string path = WriteDocumentFile("loan.ozp", "saved");
  OpenOwned(path);
  document_.modified = true;

  ui_.Answer(Response::Cancel, Buttons::YesNoCancel);
  EXPECT_EQ(ErrorOf([&] { manager_->NewDocument(); }), "abort");
  EXPECT_EQ(events_, Log{});
  EXPECT_EQ(manager_->FileName(), path);
  EXPECT_TRUE(IsHeld(path));

  ui_.Answer(Response::No, Buttons::YesNoCancel);
  manager_->NewDocument();
  EXPECT_EQ(events_, (Log{"new", "after new"}));
  EXPECT_TRUE(manager_->IsUntitled());
  EXPECT_EQ(manager_->DisplayName(), "Untitled");
  EXPECT_EQ(FolderEntries(), Log{"loan.ozp"});
  EXPECT_FALSE(IsHeld(path));
  ui_.TakeLog();
}

TEST_F(DocManagerTest, ANewThatFailsLeavesTheDocumentItsNameAndItsFile) {
  const std::string path = WriteDocumentFile("loan.ozp", "saved");
  OpenOwned(path);
  document_ = {"edited", "", true};

  failNew_ = true;
  ui_.Answer(Response::No, Buttons::YesNoCancel);
  EXPECT_EQ(ErrorOf([&] { manager_->NewDocument(); }), "no room");
  EXPECT_EQ(events_, Log{"new"});
  EXPECT_EQ(manager_->FileName(), path);
  EXPECT_EQ(manager_->DisplayName(), "loan.ozp");
  EXPECT_TRUE(IsHeld(path));
  EXPECT_EQ(ReadBytes(path), FileText("saved"));

  // Save still writes the document into its own file, without a dialog.
  manager_->SaveDocument();
  EXPECT_EQ(ReadBytes(path), FileText("edited"));
  ui_.TakeLog();
}

// ---- Opening -------------------------------------------------------------------

TEST_F(DocManagerTest, OnlyDocumentsWithTheDefaultExtensionOpen) {
  const std::string upper = WriteDocumentFile("UPPER.OZP", "upper");
  WriteDocumentFile("loan.txt", "text");
  WriteDocumentFile("loan", "bare");
  const std::string refused = "Cannot load a file that is not a Ozmira Pro file!";

  EXPECT_EQ(ErrorOf([&] { manager_->OpenFile(PathOf("loan.txt")); }), refused);
  EXPECT_EQ(ErrorOf([&] { manager_->OpenFile(PathOf("loan")); }), refused);
  ui_.ChooseToOpen(PathOf("loan.txt"), true);
  EXPECT_EQ(ErrorOf([&] { manager_->OpenDocument(); }), refused);
  EXPECT_EQ(events_, Log{});
  EXPECT_TRUE(manager_->IsUntitled());

  ui_.ChooseToOpen(upper);
  manager_->OpenDocument();
  EXPECT_EQ(ui_.TakeLog(), (Log{"open: ", "open: "}));
  EXPECT_EQ(events_, (Log{"open " + upper, "after open"}));
  EXPECT_EQ(document_.text, "upper");
  EXPECT_EQ(manager_->DisplayName(), "UPPER.OZP");

  // The dialog starts at the current file.
  ui_.CancelOpen();
  EXPECT_EQ(ErrorOf([&] { manager_->OpenDocument(); }), "abort");
  EXPECT_EQ(ui_.TakeLog(), Log{"open: " + upper});
}

TEST_F(DocManagerTest, OpeningAnotherFileReleasesThePreviousOneAfterwards) {
  const std::string first = WriteDocumentFile("first.ozp", "one");
  const std::string second = WriteDocumentFile("second.ozp", "two");
  OpenOwned(first);
  manager_->OpenFile(second);
  EXPECT_EQ(document_.text, "two");
  EXPECT_EQ(FolderEntries(), (Log{"first.ozp", "second.ozp", "~$second.ozp"}));
  EXPECT_FALSE(IsHeld(first));
  EXPECT_TRUE(IsHeld(second));
}

TEST_F(DocManagerTest, AFailedOpenLeavesTheCurrentFileAsItWas) {
  const std::string first = WriteDocumentFile("first.ozp", "one");
  const std::string second = WriteDocumentFile("second.ozp", "two");
  OpenOwned(first);

  failOpen_ = true;
  EXPECT_EQ(ErrorOf([&] { manager_->OpenFile(second); }), "damaged");
  EXPECT_EQ(ErrorOf([&] { manager_->OpenFile(PathOf("missing.ozp")); }),
            "No such file or directory\r" + PathOf("missing.ozp"));
  EXPECT_EQ(manager_->FileName(), first);
  EXPECT_EQ(document_.text, "one");
  EXPECT_EQ(events_, Log{"open " + second});
  EXPECT_EQ(FolderEntries(), (Log{"first.ozp", "second.ozp", "~$first.ozp"}));
  EXPECT_TRUE(IsHeld(first));
  EXPECT_FALSE(IsHeld(second));
}

TEST_F(DocManagerTest, ReopeningTheChangedDocumentRevertsThroughTheHandleItHolds) {
  const std::string path = WriteDocumentFile("loan.ozp", "saved");
  OpenOwned(path);
  const int handle = manager_->CurrentFile().Handle();
  document_ = {"edited", "", true};
  const Log dialogue = {"ask: Do you want to save changes you made to\r" + path + "?",
                        "ask: Do you want to revert to saved\r" + path + "?"};

  ui_.Answer(Response::No, Buttons::YesNoCancel);
  ui_.Answer(Response::Cancel, Buttons::OkCancel);
  EXPECT_EQ(ErrorOf([&] { manager_->OpenFile(path); }), "abort");
  EXPECT_EQ(ui_.TakeLog(), dialogue);
  EXPECT_EQ(document_.text, "edited");
  EXPECT_EQ(events_, Log{});

  ui_.Answer(Response::No, Buttons::YesNoCancel);
  ui_.Answer(Response::Ok, Buttons::OkCancel);
  manager_->OpenFile(path);
  EXPECT_EQ(ui_.TakeLog(), dialogue);
  EXPECT_EQ(document_.text, "saved");
  EXPECT_EQ(openHandle_, handle);
  EXPECT_EQ(manager_->CurrentFile().Handle(), handle);
  EXPECT_TRUE(manager_->CurrentFile().IsOwner());
  EXPECT_EQ(FolderEntries(), (Log{"loan.ozp", "~$loan.ozp"}));
}

TEST_F(DocManagerTest, AFileAnotherHoldsOpensAsACopyOnlyWhenTheUserAgrees) {
  const std::string mine = WriteDocumentFile("mine.ozp", "mine");
  const std::string path = WriteDocumentFile("shared.ozp", "shared");
  TLockedFile holder(path);
  holder.OpenExisting();
  holder.SetUserName("Ann Smith");
  OpenOwned(mine);
  const std::string question =
      "ask: " + path + " is being used by Ann Smith. Do you want to make a copy?";

  ui_.Answer(Response::Cancel, Buttons::OkCancel);
  EXPECT_EQ(ErrorOf([&] { manager_->OpenFile(path); }), "abort");
  EXPECT_EQ(ui_.TakeLog(), Log{question});
  EXPECT_EQ(manager_->FileName(), mine);
  EXPECT_TRUE(IsHeld(mine));

  ui_.Answer(Response::Ok, Buttons::OkCancel);
  manager_->OpenFile(path);
  EXPECT_EQ(ui_.TakeLog(), Log{question});
  EXPECT_EQ(document_.text, "shared");
  EXPECT_EQ(manager_->DisplayName(), "shared.ozp (Copy)");
  EXPECT_EQ(FolderEntries(), (Log{"mine.ozp", "shared.ozp", "~$shared.ozp"}));

  document_.modified = true;
  ui_.CancelSave();
  EXPECT_EQ(ErrorOf([&] { manager_->SaveDocument(); }), "abort");
  EXPECT_EQ(ui_.TakeLog(),
            (Log{"error: This file is read-only.\r(" + path + ")", "save: " + path}));
  EXPECT_EQ(ReadBytes(path), FileText("shared"));
  EXPECT_EQ(ReadBytes(PathOf("~$shared.ozp")).substr(2), "Ann Smith");
}

TEST_F(DocManagerTest, AReadOnlyFileOpensWithoutAQuestionAndSavesOnlyUnderAnotherName) {
  const std::string path = WriteDocumentFile("loan.ozp", "locked away");
  if (!MakeUnwritable(path)) GTEST_SKIP() << "cannot make a file unwritable for this user here";
  manager_->OpenFile(path);
  EXPECT_EQ(ui_.TakeLog(), Log{});
  EXPECT_EQ(document_.text, "locked away");
  EXPECT_EQ(manager_->DisplayName(), "loan.ozp (Read-Only)");
  EXPECT_EQ(FolderEntries(), Log{"loan.ozp"});

  ui_.ChooseToSave(PathOf("copy.ozp"));
  manager_->SaveDocument();
  EXPECT_EQ(ui_.TakeLog(),
            (Log{"error: This file is read-only.\r(" + path + ")", "save: " + path}));
  EXPECT_EQ(manager_->FileName(), PathOf("copy.ozp"));
  EXPECT_EQ(ReadBytes(PathOf("copy.ozp")), FileText("locked away"));
}

// ---- Set-up errors and lifetime ---------------------------------------------

TEST_F(DocManagerTest, DialogsWithoutAUserInterfaceAreAProgramError) {
  manager_->SetUi(nullptr);
  EXPECT_THROW(manager_->OpenDocument(), EProgramError);
  EXPECT_EQ(ErrorOf([&] { manager_->OpenDocument(); }), "Program Error: TDocManager.OpenDocument");
  EXPECT_EQ(ErrorOf([&] { manager_->SaveDocumentAs(); }),
            "Program Error: TDocManager.SaveDocumentAs");
}

TEST_F(DocManagerTest, DestroyingTheManagerReleasesItsFile) {
  const std::string path = WriteDocumentFile("loan.ozp", "saved");
  OpenOwned(path);
  manager_.reset();
  EXPECT_EQ(FolderEntries(), Log{"loan.ozp"});
  EXPECT_FALSE(IsHeld(path));
}

TEST_F(DocManagerTest, CompleteFileNameAddsTheExtensionOnlyWhenThatFindsAFile) {
  WriteDocumentFile("only-ozp.ozp", "");
  WriteDocumentFile("both", "");
  WriteDocumentFile("both.ozp", "");
  WriteDocumentFile("named.txt", "");
  fs::create_directory(folder_ / "folder");
  WriteDocumentFile("folder.ozp", "");
  const struct {
    std::string name, completed;
  } cases[] = {
      {"only-ozp", "only-ozp.ozp"},   {"both", "both"},
      {"neither", "neither"},         {"named.txt", "named.txt"},
      {"missing.txt", "missing.txt"},  // has an extension: left alone
      {"folder", "folder.ozp"},        // a folder is no file to open
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompleteFileName(PathOf(c.name), ".ozp"), PathOf(c.completed)) << c.name;
  }
}

// ---- A loan document, wired as the main window wires it -----------------------------

class LoanDocManagerTest : public DocumentFolderTest {
 protected:
  void SetUp() override {
    DocumentFolderTest::SetUp();
    manager_.SetUi(&ui_);
    manager_.SetApplicationTitle("Ozmira Pro");
    // A new document for each open; the window keeps its own should the
    // load fail.
    manager_.SetOnOpenDocument([this](TDocManager&, int handle, const std::string& name) {
      auto opened = std::make_unique<TDocWrapper>();
      opened->LoadFromHandle(handle, name);
      document_ = std::move(opened);
    });
    manager_.SetOnSaveDocument(
        [this](TDocManager&, int handle, const std::string&) { document_->SaveToHandle(handle); });
    manager_.SetOnAfterSaveDocument([this](TDocManager&) { document_->SetModified(false); });
    manager_.SetOnGetModified([this](TDocManager&) { return document_->Modified(); });
  }
  void TearDown() override {
    EXPECT_TRUE(ui_.ScriptUsedUp());
    DocumentFolderTest::TearDown();
  }

  std::string Example(const std::string& name) {
    const std::string path = PathOf(name);
    WriteBytes(path, ReadBytes(fs::path(OZMIRA_EXAMPLES_DIR) / "plain-monthly.ozp"));
    return path;
  }

  ScopedRegionalSettings us_{RegionalSettings::UnitedStates()};
  test::ShownErrors shown_;
  ScriptedDocumentUi ui_;
  TDocManager manager_;
  std::unique_ptr<TDocWrapper> document_ = std::make_unique<TDocWrapper>();
};

TEST_F(LoanDocManagerTest, ASaveThatFailsPartWayLeavesTheDocumentModified) {
  const std::string path = Example("loan.ozp");
  manager_.OpenFile(path);
  const std::string stored = ReadBytes(path);
  document_->Customer().SetAddress(std::string(20000, 'x'));  // beyond the limit below
  ASSERT_TRUE(document_->Modified());

  ui_.CancelSave();
  {
    FileSizeLimit limit(4096);
    EXPECT_EQ(ErrorOf([&] { manager_.SaveDocument(); }), "abort");
  }
  EXPECT_EQ(ui_.TakeLog(), (Log{"error: Cannot write the file: File too large", "save: " + path}));
  EXPECT_TRUE(document_->Modified()) << "closing now would ask nothing and lose the edits";
  EXPECT_EQ(ReadBytes(path), stored);

  manager_.SaveDocument();
  EXPECT_FALSE(document_->Modified());
  EXPECT_NE(ReadBytes(path), stored);
}

TEST_F(LoanDocManagerTest, AFileThatIsNoLoanDocumentDoesNotOpenAndTheOpenOneStays) {
  const std::string first = Example("first.ozp");
  manager_.OpenFile(first);
  const TDocWrapper* open = document_.get();
  for (const std::string& bytes : {std::string(), std::string("root:x:0:0:root:/root:/bin/sh\n"),
                                   std::string("\xFF\xFE[\0L\0o\0a\0n\0]\0", 14)}) {
    const std::string other = PathOf("other.ozp");
    WriteBytes(other, bytes);
    EXPECT_EQ(ErrorOf([&] { manager_.OpenFile(other); }),
              "This file is not a loan document.\r(" + other + ")");
    EXPECT_EQ(document_.get(), open);
    EXPECT_EQ(manager_.FileName(), first);
    EXPECT_EQ(ReadBytes(other), bytes);
  }
  EXPECT_EQ(FolderEntries(), (Log{"first.ozp", "other.ozp", "~$first.ozp"}));
}

}  // namespace
}  // namespace ozmira
