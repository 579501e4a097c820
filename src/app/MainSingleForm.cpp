#include "app/MainSingleForm.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSessionManager>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <system_error>

#include "app/DocumentDialogs.h"
#include "app/RecentFiles.h"
#include "common/Exceptions.h"
#include "common/ScopeGuard.h"
#include "common/Strings.h"
#include "document/ExportDispatcher.h"
#include "document/LoanDocument.h"
#include "help/HelpMenu.h"
#include "help/HelpViewer.h"
#include "help/WhatsNew.h"
#include "print/PrintCommands.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "ui/CustWrapper.h"
#include "ui/OptionWrapper.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/AppProduct.h"
#include "ui/common/Controls.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

namespace {

constexpr const char* kDocumentExt = "ozp";

// A recent-file caption is at most this many letters "w" wide in the menu's
// font; a longer path is shortened in its middle.
constexpr int kRecentCaptionLetters = 25;

std::string ToFileName(const QString& fileName) {
  return QFile::encodeName(fileName).toStdString();
}

QString FromFileName(const std::string& fileName) {
  return QFile::decodeName(QByteArray::fromStdString(fileName));
}

[[noreturn]] void FailFile(const std::string& fileName) {
  throw Exception(std::system_category().message(errno) + "\r" + fileName);
}

std::string ReadToEnd(int handle, const std::string& fileName) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(handle, buffer, sizeof buffer);
    if (count == 0) return bytes;
    if (count < 0) {
      if (errno == EINTR) continue;
      FailFile(fileName);
    }
    bytes.append(buffer, static_cast<size_t>(count));
  }
}

void WriteAll(int handle, const std::string& bytes, const std::string& fileName) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(handle, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      FailFile(fileName);
    }
    written += static_cast<size_t>(count);
  }
}

}  // namespace

// ---- Creation -----------------------------------------------------------------------------

TMainSingleForm::TMainSingleForm(QWidget* parent)
    : TLoanCalcShowForm(parent), dialogs_(std::make_unique<TDocumentDialogs>(this)) {
  setObjectName(QStringLiteral("MainForm"));

  CreateDocumentActions();
  CreateDocumentMenus();
  CreateDocumentToolButtons();
  auto* client = static_cast<QVBoxLayout*>(ClientArea()->layout());
  client->insertWidget(0, CreateNameRow());
  // The name comes first in the tab order, before the base parameters.
  if (auto* first = findChild<QWidget*>(QStringLiteral("edMethod"))) setTabOrder(edCustName, first);
  connect(edCustName, &QLineEdit::textChanged, this, [this] { edCustNameChange(); });

  if (TProductInformation* product = ApplicationProduct())
    recentFiles_ = std::make_unique<TRecentFiles>(product->RegistryPath());
  ConnectDocumentManager();
  RunGuarded([this] { RegisterFileType(); });
  RunGuarded([this] { RemoveLeftoverRestartEntry(); });
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { RunGuarded([this] { WriteRestartEntry(); }); });

  // A first empty document, until the start-up document replaces it.
  DocManagerNewDocument();
  RetranslateOwnTexts();
  DocumentChanged();
}

TMainSingleForm::~TMainSingleForm() {
  // The help window belongs to the main window's time on the screen.
  CloseHelpViewer();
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
      [this](TDocManager&) { return Document()->Customer().PersonName(); });
}

// The desktop integration is built apart; the lead connects these.
void TMainSingleForm::RegisterFileType() {}
void TMainSingleForm::WriteRestartEntry() {}
void TMainSingleForm::RemoveLeftoverRestartEntry() {}

void TMainSingleForm::OpenStartupDocument(const QString& argument) {
  Document()->SetModified(false);
  try {
    if (!argument.isEmpty()) {
      const std::string path = DisplayPath(ToFileName(argument));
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
  return QApplication::applicationName() + QStringLiteral(" - ") +
         FromFileName(docManager_.DisplayName());
}

void TMainSingleForm::DocumentChanged() {
  setWindowTitle(DocumentCaption());
  UpdateActions();
}

TOzmiraSetupPro* TMainSingleForm::Settings() {
  TProductInformation* product = ApplicationProduct();
  return product != nullptr ? dynamic_cast<TOzmiraSetupPro*>(product->Settings()) : nullptr;
}

void TMainSingleForm::DocManagerNewDocument() {
  auto document = std::make_unique<TDocWrapper>();
  // A new loan starts without cents carried over, as every loaded one does.
  document->SetAccumulateCents(false);
  document->SetModified(false);
  AttachLoan(std::move(document));
}

void TMainSingleForm::DocManagerOpenDocument(int handle, const std::string& fileName) {
  auto document = std::make_unique<TDocWrapper>();
  document->LoadFromText(ReadToEnd(handle, fileName));
  document->SetModified(false);
  AttachLoan(std::move(document));
}

void TMainSingleForm::DocManagerSaveDocument(int handle, const std::string& fileName) {
  TDocWrapper& document = *Document();
  // Writing the text must not count as saved: only a file in place does.
  const bool modified = document.Modified();
  const std::string text = document.SaveToText();
  document.SetModified(modified);
  WriteAll(handle, text, fileName);
}

void TMainSingleForm::DocManagerAfterNewDocument() {
  DocumentChanged();
}

void TMainSingleForm::DocManagerAfterOpenDocument() {
  AddToRecentFiles();
  DocumentChanged();
}

void TMainSingleForm::DocManagerAfterSaveDocument() {
  Document()->SetModified(false);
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
    action->setText(QLatin1Char('&') + number + shown.replace(QLatin1Char('&'), QLatin1String("&&")));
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
  HoldingNotify(document, [&] { ExecuteCustomerDialog(document.Customer(), this); });
}

void TMainSingleForm::GenOptionsActionExecute() {
  ExecuteOptionsDialog(this);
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
    RunThenEnd(
        [this] { Document()->Customer().SetPersonName(edCustName->text().toStdString()); },
        [this] { EndFieldEdit(edCustName); });
  });
}

void TMainSingleForm::RefreshControls() {
  TLoanCalcShowForm::RefreshControls();
  TDocWrapper* document = Document();
  if (document == nullptr || LoanSrc.Loan() == nullptr) return;
  // The name being typed keeps what the user typed; writing the others
  // must not count as the user's change.
  if (EditedControl() != edCustName) {
    const QSignalBlocker quiet(edCustName);
    SetText(edCustName, document->Customer().PersonName());
  }
  TOzmiraSetupPro* settings = Settings();
  const bool showAPR = settings == nullptr || settings->ShowAPR();
  if (lbAPR->isHidden() == showAPR) {
    lbAPR->setVisible(showAPR);
    edAPR->setVisible(showAPR);
  }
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
  if (IsLoaded()) RunGuarded([this] { ConfigureHelpMenu(HelpMenu); });
  setWindowTitle(DocumentCaption());
}

void TMainSingleForm::FormShow() {
  TLoanCalcShowForm::FormShow();
  // Once the window is on the screen, not from inside its show.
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

void TMainSingleForm::UpdateLanguageItem() {
  // The languages come with their files; without any there is nothing to
  // choose.
  LanguageMenu->menuAction()->setVisible(!LanguageMenu->actions().isEmpty());
}

void TMainSingleForm::closeEvent(QCloseEvent* event) {
  try {
    docManager_.QuerySaveModified();
  } catch (...) {
    // Cancelled, or the save failed: the window stays with its document.
    ShowCurrentException();
    event->ignore();
    return;
  }
  TLoanCalcShowForm::closeEvent(event);
}

}  // namespace ozmira
