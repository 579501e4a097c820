#include "app/MainSingleForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "app/DocumentDialogs.h"
#include "app/LoanUndo.h"
#include "app/RecentFiles.h"
#include "app/SessionCommit.h"
#include "common/Exceptions.h"
#include "common/ScopeGuard.h"
#include "common/Strings.h"
#include "document/ExportDispatcher.h"
#include "document/LoanDocument.h"
#include "help/HelpMenu.h"
#include "help/HelpViewer.h"
#include "help/WhatsNew.h"
#include "language/BabelFish.h"
#include "print/PrintCommands.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "ui/CustWrapper.h"
#include "ui/OptionWrapper.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/AppProduct.h"
#include "ui/common/Controls.h"
#include "ui/common/MessageBoxes.h"
#include "ui/platform/CommandLine.h"
#include "ui/platform/FileTypeRegistration.h"
#include "ui/platform/SessionRestart.h"

namespace ozmira {

namespace {

constexpr const char* kDocumentExt = "ozp";

// A recent-file caption is at most this many letters "w" wide in the menu's
// font; a longer path is shortened in its middle.
constexpr int kRecentCaptionLetters = 25;

QString FromFileName(const std::string& fileName) {
  return QFile::decodeName(QByteArray::fromStdString(fileName));
}

}  // namespace

// ---- Creation -----------------------------------------------------------------------------

TMainSingleForm::TMainSingleForm(QWidget* parent)
    : TLoanCalcShowForm(parent), dialogs_(std::make_unique<DocumentDialogs>(this)) {
  setObjectName(QStringLiteral("MainForm"));
  // Before the first document: every document is observed from its start.
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setObjectName(QStringLiteral("recoveryTimer"));
  recoveryTimer_->setSingleShot(true);
  recoveryClock_ = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  connect(recoveryTimer_, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
  // Told on the writer's thread; answered on the window's.
  recovery_.SetOnWritten([this](const std::string& failure) {
    QMetaObject::invokeMethod(
        this, [this, failure] { RecoveryCopyWritten(failure); }, Qt::QueuedConnection);
  });
  recoverySource_.SetOnDataChanged([this](TLoanSource& source) {
    // Also told when a loan lets go of it, as the loan goes.
    if (source.Loan() != nullptr) ScheduleRecoveryCopy();
  });
  ApplyRecoveryInterval();

  CreateDocumentActions();
  CreateDocumentMenus();
  CreateDocumentToolButtons();
  CreateUndoCommands();
  CreateExportScheduleCommand();
  auto* client = static_cast<QVBoxLayout*>(ClientArea()->layout());
  client->insertWidget(0, CreateNameRow());
  // The name comes first in the tab order, before the base parameters.
  if (auto* first = findChild<QWidget*>(QStringLiteral("edMethod"))) setTabOrder(edCustName, first);
  connect(edCustName, &QLineEdit::textChanged, this, [this] { edCustNameChange(); });

  if (TProductInformation* product = ApplicationProduct())
    recentFiles_ = std::make_unique<RecentFileList>(product->RegistryPath());
  ConnectDocumentManager();
  RegisterFileType();
  RemoveLeftoverRestartEntry();
  InstallRestartEntry();

  // A first empty document, until the start-up document replaces it.
  DocManagerNewDocument();
  RetranslateOwnTexts();
  DocumentChanged();
  // Last: a stored language other than the present one switches at once
  // and every text of the finished window is applied again. The menu item
  // stays hidden while English is the only language.
  languages_ = new TBabelFish(this);
  languages_->SetMenuItem(LanguageMenu);
}

TMainSingleForm::~TMainSingleForm() {
  // The undo stack goes while this window is whole: clearing it as it goes
  // tells the Edit menu, and its focus watch reaches the window's fields.
  delete undo_;
  undo_ = nullptr;
  // The help window belongs to the main window's time on the screen.
  CloseHelpViewer();
  // Else the writer removes it as it goes.
  if (keepRecoveryCopy_) recovery_.Keep();
}

void TMainSingleForm::ConnectDocumentManager() {
  docManager_.SetUi(dialogs_.get());
  docManager_.SetDefaultExt(kDocumentExt);
  docManager_.SetApplicationTitle(QApplication::applicationName().toStdString());
  docManager_.SetOnNewDocument([this](TDocManager&) { DocManagerNewDocument(); });
  docManager_.SetOnOpenDocument([this](TDocManager&, int handle, const std::string& fileName) {
    DocManagerOpenDocument(handle, fileName);
  });
  docManager_.SetOnSaveDocument([this](TDocManager&, int handle, const std::string& fileName) {
    DocManagerSaveDocument(handle, fileName);
  });
  docManager_.SetOnAfterNewDocument([this](TDocManager&) { DocManagerAfterNewDocument(); });
  docManager_.SetOnAfterOpenDocument([this](TDocManager&) { DocManagerAfterOpenDocument(); });
  docManager_.SetOnAfterSaveDocument([this](TDocManager&) { DocManagerAfterSaveDocument(); });
  docManager_.SetOnGetModified([this](TDocManager&) { return Document()->Modified(); });
  docManager_.SetOnGetFileName(
      [this](TDocManager&) { return DisplayText(Document()->Customer().PersonName()); });
}

void TMainSingleForm::RegisterFileType() {
  // Never fails: what cannot be written is a warning on standard error.
  ozmira::RegisterFileType();
}

void TMainSingleForm::RemoveLeftoverRestartEntry() {
  RemoveRestartEntries();
}

void TMainSingleForm::InstallRestartEntry() {
  InstallSessionRestart(
      this,
      [this](const std::function<bool()>& interactionAllowed) {
        return CommitBeforeSessionEnd(interactionAllowed);
      },
      [this] {
        return docManager_.IsUntitled() ? QByteArray()
                                        : QByteArray::fromStdString(docManager_.FileName());
      });
}

bool TMainSingleForm::CommitBeforeSessionEnd(const std::function<bool()>& interactionAllowed) {
  const bool modified = Document()->Modified();
  // Asking the session manager for leave waits for it: only with something to ask.
  const bool interaction = modified && interactionAllowed();
  const SessionCommitStep step =
      DecideSessionCommit(modified, interaction, [this] { return docManager_.AskToSaveChanges(); });
  switch (step) {
    case SessionCommitStep::Nothing:
      return true;
    case SessionCommitStep::Save:
      try {
        docManager_.SaveDocument();
      } catch (...) {
        // The save failed (shown) or its dialog was cancelled: the edits
        // are still here, and so must the session be.
        ShowCurrentException();
        return false;
      }
      return !Document()->Modified();
    case SessionCommitStep::CancelLogout:
      return false;
    case SessionCommitStep::KeepSafe:
      KeepUnsavedEditsSafe();
      break;
    case SessionCommitStep::Discard:
      DropRecoveryCopy();
      break;
  }
  if (!editsSettledForSessionEnd_) qApp->installEventFilter(this);
  editsSettledForSessionEnd_ = true;
  return true;
}

bool TMainSingleForm::eventFilter(QObject* watched, QEvent* event) {
  // The session manager ends the program with a quit event to the
  // application, which closes the windows.
  if (watched == qApp && event->type() == QEvent::Quit && editsSettledForSessionEnd_)
    quittingWithTheSession_ = true;
  return TLoanCalcShowForm::eventFilter(watched, event);
}

void TMainSingleForm::OpenStartupDocument(const QString& argument) {
  Document()->SetModified(false);
  try {
    if (!argument.isEmpty()) {
      const std::string path = DisplayPath(LocalFileOfArgument(argument).toStdString());
      docManager_.OpenFile(CompleteFileName(path, std::string(".") + kDocumentExt));
      return;
    }
    if (recentFiles_ != nullptr && recentFiles_->Count() > 0) {
      docManager_.OpenFile(recentFiles_->Get(0));
      return;
    }
    Abort();  // nothing to open: a new document, without a word
  } catch (...) {
    ShowCurrentException();
  }
  RunGuarded([this] { docManager_.NewDocument(); });
}

// ---- The document -------------------------------------------------------------------------

TDocWrapper* TMainSingleForm::Document() const {
  return static_cast<TDocWrapper*>(Loan());
}

QString TMainSingleForm::DocumentCaption() const {
  // A file name may hold control characters too (an escape, a bidi
  // override), and "[*]", which the title would take for its own mark.
  QString name =
      QString::fromStdString(DisplayText(FromFileName(docManager_.DisplayName()).toStdString()));
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  // "[*]": where the desktop marks a modified document (setWindowModified).
  return QApplication::applicationName() + QStringLiteral(" - ") + name + QStringLiteral("[*]");
}

void TMainSingleForm::DocumentChanged() {
  setWindowTitle(DocumentCaption());
  ShowModified();
  UpdateActions();
  // An import or a restored copy is modified without a change of the loan.
  ScheduleRecoveryCopy();
}

void TMainSingleForm::ShowModified() {
  TDocWrapper* document = Document();
  setWindowModified(document != nullptr && document->Modified());
}

TOzmiraSetupPro* TMainSingleForm::Settings() {
  TProductInformation* product = ApplicationProduct();
  return product != nullptr ? dynamic_cast<TOzmiraSetupPro*>(product->Settings()) : nullptr;
}

void TMainSingleForm::PrepareDocument(TDocWrapper&) {}

void TMainSingleForm::DocManagerNewDocument() {
  auto document = std::make_unique<TDocWrapper>();
  if (restoring_ != nullptr) {
    document->LoadFromText(restoring_->documentText);
  } else {
    // A new loan starts without cents carried over, as every loaded one does.
    document->SetAccumulateCents(false);
  }
  ShowDocument(std::move(document));
}

void TMainSingleForm::DocManagerOpenDocument(int handle, const std::string& fileName) {
  // Opening the document's own file again reverts it: a step that can be
  // undone, not a new start.
  const ScopeGuard reverted([this] { revertedState_.reset(); });
  if (restoring_ == nullptr && !docManager_.IsUntitled() && fileName == docManager_.FileName()) {
    undo_->CloseStep();
    revertedState_ = undo_->State();
  }
  auto document = std::make_unique<TDocWrapper>();
  // Anything but a loan document is refused before the current one goes.
  // A copy being restored takes the place of its original's content; the
  // original is open and locked all the same.
  if (restoring_ != nullptr) {
    document->LoadFromText(restoring_->documentText, fileName);
  } else {
    document->LoadFromHandle(handle, fileName);
  }
  ShowDocument(std::move(document));
}

void TMainSingleForm::ShowDocument(std::unique_ptr<TDocWrapper> document) {
  PrepareDocument(*document);
  // A restored copy holds edits that no file holds.
  document->SetModified(restoring_ != nullptr);
  AttachLoan(std::move(document));
}

void TMainSingleForm::DocManagerSaveDocument(int handle, const std::string& fileName) {
  // The modified flag is cleared only once the file is in place
  // (DocManagerAfterSaveDocument): a save that fails leaves it set.
  static_cast<void>(fileName);
  Document()->SaveToHandle(handle);
}

void TMainSingleForm::DocManagerAfterNewDocument() {
  DropRecoveryCopy();
  DocumentChanged();
}

void TMainSingleForm::DocManagerAfterOpenDocument() {
  // The document replaced (or reverted) is let go with its copy.
  DropRecoveryCopy();
  AddToRecentFiles();
  DocumentChanged();
  ShowLoadProblems(docManager_.FileName());
}

void TMainSingleForm::ShowLoadProblems(const std::string& fileName) {
  const LoadProblems& problems = Document()->LastLoadProblems();
  if (problems.empty()) return;
  AskUser(QString::fromStdString(LoadProblemsMessage(fileName, problems)), TMsgDlgType::mtWarning,
          QMessageBox::Ok);
}

void TMainSingleForm::DocManagerAfterSaveDocument() {
  Document()->SetModified(false);
  undo_->MarkSaved();
  // The file holds every edit now.
  DropRecoveryCopy();
  AddToRecentFiles();
  DocumentChanged();
}

void TMainSingleForm::AddToRecentFiles() {
  if (docManager_.IsUntitled() || recentFiles_ == nullptr) return;
  // The document is open whatever the store says: a store that cannot be
  // written shows its error and the list stays as it was.
  RunGuarded([this] { recentFiles_->Add(docManager_.FileName()); });
  UpdateRecentFileActions();
}

void TMainSingleForm::UpdateRecentFileActions() {
  std::vector<std::string> files;
  if (recentFiles_ != nullptr) RunGuarded([&] { files = recentFiles_->Files(); });
  RFSepAction->setVisible(!files.empty());
  const QFontMetrics metrics(FileMenu->font());
  const int room = metrics.horizontalAdvance(QString(kRecentCaptionLetters, QLatin1Char('w')));
  for (int tag = 0; tag < 4; ++tag) {
    QAction* action = RFActions[tag];
    const bool visible = tag < static_cast<int>(files.size());
    action->setVisible(visible);
    if (!visible) continue;
    const QString path = FromFileName(files[static_cast<size_t>(tag)]);
    const QString number = QStringLiteral("%1 ").arg(tag + 1);
    QString shown =
        metrics.elidedText(path, Qt::ElideMiddle, room - metrics.horizontalAdvance(number));
    action->setText(QLatin1Char('&') + number +
                    shown.replace(QLatin1Char('&'), QLatin1String("&&")));
    action->setToolTip(path);
    action->setStatusTip(path);
  }
}

void TMainSingleForm::RecentFileActionExecute(int tag) {
  if (recentFiles_ == nullptr || tag >= recentFiles_->Count()) return;
  docManager_.OpenFile(recentFiles_->Get(tag));
}

// ---- Commands -----------------------------------------------------------------------------

void TMainSingleForm::CustInfoActionExecute() {
  TDocWrapper& document = *Document();
  // Also when a print command asks for the borrower first.
  undo_->NameNextStep(tr("Customer"));
  const ScopeGuard named([this] { undo_->NameNextStep(QString()); });
  HoldingNotify(document, [&] { ExecuteCustomerDialog(document.Customer(), this); });
}

void TMainSingleForm::GenOptionsActionExecute() {
  ExecuteOptionsDialog(this);
  ApplyRecoveryInterval();
  // The APR may be shown or hidden now.
  RefreshControls();
}

void TMainSingleForm::ExportActionExecute() {
  TProductInformation* product = ApplicationProduct();
  Check(product != nullptr, "Program error: Export without a product object");
  TDocWrapper& document = *Document();
  // A standard-edition copy is no save of the document's own file: what is
  // unsaved stays unsaved.
  const bool modified = document.Modified();
  const ScopeGuard keep([&] {
    document.SetModified(modified);
    UpdateActions();
  });
  TExportDispatcherPro dispatcher(*product, *dialogs_);
  dispatcher.Export(document);
}

void TMainSingleForm::CheckBeforePrinting() {
  TProductInformation* product = ApplicationProduct();
  TOzmiraSetupPro* settings = Settings();
  Check(product != nullptr && settings != nullptr,
        "Program error: printing without a settings object");
  if (product->IsSetupIncomplete(*settings)) GenOptionsActionExecute();
  const TPersonalInformation& customer = Document()->Customer();
  if (customer.PersonName().empty() || customer.Address().empty()) CustInfoActionExecute();
}

void TMainSingleForm::PrintScheduleActionExecute() {
  CheckBeforePrinting();
  print::PreviewSchedule(this, *Document(), *Settings());
}

void TMainSingleForm::SaveSchedulePdfActionExecute() {
  CheckBeforePrinting();
  print::SaveScheduleAsPdf(this, *Document(), *Settings());
}

// ---- The borrower's name ----------------------------------------------------------------

void TMainSingleForm::edCustNameChange() {
  if (!BeginFieldEdit(edCustName)) return;
  RunGuarded([this] {
    RunThenEnd([this] { Document()->Customer().SetPersonName(edCustName->text().toStdString()); },
               [this] { EndFieldEdit(edCustName); });
  });
}

void TMainSingleForm::RefreshControls() {
  TLoanCalcShowForm::RefreshControls();
  ShowModified();
  TDocWrapper* document = Document();
  if (document == nullptr || LoanSrc.Loan() == nullptr) return;
  // The name being typed keeps what the user typed; writing the others
  // must not count as the user's change.
  if (EditedControl() != edCustName) {
    const QSignalBlocker quiet(edCustName);
    // Shown cleaned and cut; what the user then types replaces the name.
    SetText(edCustName, DisplayText(document->Customer().PersonName()));
  }
  TOzmiraSetupPro* settings = Settings();
  const bool showAPR = settings == nullptr || settings->ShowAPR();
  if (lbAPR->isHidden() == showAPR) {
    lbAPR->setVisible(showAPR);
    edAPR->setVisible(showAPR);
  }
}

bool TMainSingleForm::ShowEUAPRC() {
  TOzmiraSetupPro* settings = Settings();
  return settings == nullptr || settings->ShowEUAPRC();
}

int TMainSingleForm::EUAPRCDecimals() {
  TOzmiraSetupPro* settings = Settings();
  return settings == nullptr ? TLoanCalcShowForm::EUAPRCDecimals() : settings->EUAPRCDecimals();
}

// ---- Window steps ---------------------------------------------------------------------------

void TMainSingleForm::Loaded() {
  TLoanCalcShowForm::Loaded();
  RunGuarded([this] { ConfigureHelpMenu(HelpMenu); });
  setWindowTitle(DocumentCaption());
}

void TMainSingleForm::RetranslateUi() {
  TLoanCalcShowForm::RetranslateUi();
  RetranslateOwnTexts();
  // The steps are named in the language they were made in.
  if (undo_ != nullptr && IsLoaded()) undo_->Reset(Document());
  if (IsLoaded()) RunGuarded([this] { ConfigureHelpMenu(HelpMenu); });
  setWindowTitle(DocumentCaption());
}

void TMainSingleForm::FormShow() {
  TLoanCalcShowForm::FormShow();
  // Once the window is on the screen, not from inside its show.
  if (firstRunAsked_) return;
  firstRunAsked_ = true;
  QTimer::singleShot(0, this, [this] { AskFirstRunQuestions(); });
}

void TMainSingleForm::AskFirstRunQuestions() {
  RunGuarded([this] {
    TProductInformation* product = ApplicationProduct();
    TOzmiraSetupPro* settings = Settings();
    if (product == nullptr || settings == nullptr || !product->IsSetupIncomplete(*settings)) return;
    const QString question =
        tr("You are starting the %1 for the first time. Do you want to set the application "
           "options?")
            .arg(QApplication::applicationName());
    if (Confirm(question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
      GenOptionsActionExecute();
  });
  if (!whatsNewAsked_) {
    whatsNewAsked_ = true;
    ShowWhatsNew();
  }
}

void TMainSingleForm::closeEvent(QCloseEvent* event) {
  try {
    // The session's commit request has settled the edits already.
    if (!quittingWithTheSession_) docManager_.QuerySaveModified();
  } catch (...) {
    // Cancelled, or the save failed: the window stays with its document.
    ShowCurrentException();
    event->ignore();
    return;
  }
  TLoanCalcShowForm::closeEvent(event);
  if (!event->isAccepted()) return;
  // The help window goes with the main window: left open, it would keep
  // the program running with no window of its own.
  CloseHelpViewer();
  // The edits were saved or let go, unless the session's end kept them.
  if (!quittingWithTheSession_) DropRecoveryCopy();
}

}  // namespace ozmira
