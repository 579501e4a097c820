// What the main window's tests share: a home of their own (settings store,
// configuration and data folders in a temporary folder) with the program's
// product object over it, message boxes that answer from a script, and the
// modal dialogs answered once they are up.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "UiTestSupport.h"
#include "app/MainProForm.h"
#include "app/Startup.h"
#include "app/ThatProduct.h"
#include "common/Dates.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "document/LoanDocument.h"
#include "settings/ProductSettings.h"
#include "ui/common/AppProduct.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira::testing {

// The program's product object over a settings store in a fresh folder;
// HOME and the XDG folders point there too (the recovery copies' too).
class ScopedHome {
 public:
  ScopedHome()
      : registry_("OZMIRA_REGISTRY", Path("registry.sqlite3")),
        config_("XDG_CONFIG_HOME", Path("config")),
        data_("XDG_DATA_HOME", Path("data")),
        state_("XDG_STATE_HOME", Path("state")),
        home_("HOME", Path("home")),
        regional_(RegionalSettings::UnitedStates()) {
    QDir(folder_.path()).mkpath(QStringLiteral("documents"));
    SetApplicationIdentity();
    InitializeProductModule();
  }
  ~ScopedHome() { FinalizeProductModule(); }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

  TOzmiraSetupPro& Settings() {
    return *dynamic_cast<TOzmiraSetupPro*>(ApplicationProduct()->Settings());
  }
  // Stores the options, as the options dialog does once confirmed: the
  // first-run prompt and the print checks then leave them alone.
  void CompleteSetup() {
    TOzmiraSetupPro& settings = Settings();
    settings.SetName("Example Lending");
    settings.SetAddress("1 Main Street");
    settings.SetCity("Springfield");
    settings.SetZIP("00001");
    settings.SetPhone("555-0100");
    settings.SetShowAPR(true);
  }
  // Where the main window keeps its recovery copies.
  QString RecoveryFolder() const {
    return folder_.filePath(QStringLiteral("state/ozmira/recovery"));
  }
  // A file in the documents folder.
  QString Document(const QString& name) const {
    return folder_.filePath(QStringLiteral("documents/") + name);
  }

 private:
  QByteArray Path(const char* name) const { return folder_.filePath(QLatin1String(name)).toUtf8(); }

  QTemporaryDir folder_;
  ScopedEnvironmentVariable registry_;
  ScopedEnvironmentVariable config_;
  ScopedEnvironmentVariable data_;
  ScopedEnvironmentVariable state_;
  ScopedEnvironmentVariable home_;
  ScopedRegionalSettings regional_;
};

// Message boxes that answer in turn from a script: each expected box names
// a part of its message and the button pressed. A box nobody expected is
// answered with Cancel and kept, so a test can show what it was.
class MessageScript {
 public:
  MessageScript() : previousErrorDisplay_(InstallStandardErrorDisplay()) {
    previous_ = SetAskUserHook(
        [this](const QString& message, TMsgDlgType kind, TMsgDlgButtons buttons, int) {
          asked_ << message;
          kinds_.push_back(kind);
          if (!expected_.empty() && message.contains(expected_.front().part)) {
            const TModalResult answer = expected_.front().answer;
            expected_.pop_front();
            if (!buttons.testFlag(answer)) unexpected_ << QStringLiteral("(buttons) ") + message;
            return answer;
          }
          unexpected_ << message;
          return QMessageBox::Cancel;
        });
  }
  ~MessageScript() {
    SetAskUserHook(previous_);
    SetErrorDisplayHook(previousErrorDisplay_);
  }
  MessageScript(const MessageScript&) = delete;
  MessageScript& operator=(const MessageScript&) = delete;

  void Expect(const QString& part, TModalResult answer) { expected_.push_back({part, answer}); }
  // Every expected box came and no other; the record starts again.
  bool Done(QString* report = nullptr) {
    const bool done = expected_.empty() && unexpected_.isEmpty();
    if (report != nullptr) {
      *report = QStringLiteral("unexpected: [%1]; still expected: %2")
                    .arg(unexpected_.join(QStringLiteral("] [")))
                    .arg(expected_.size());
    }
    expected_.clear();
    unexpected_.clear();
    asked_.clear();
    kinds_.clear();
    return done;
  }
  const QStringList& Asked() const { return asked_; }
  const std::vector<TMsgDlgType>& Kinds() const { return kinds_; }

 private:
  struct Expected {
    QString part;
    TModalResult answer;
  };
  std::deque<Expected> expected_;
  QStringList asked_;
  std::vector<TMsgDlgType> kinds_;
  QStringList unexpected_;
  AskUserHook previous_;
  ErrorDisplayHook previousErrorDisplay_;
};

#define QVERIFY_SCRIPT_DONE(script)                         \
  do {                                                      \
    QString report_;                                        \
    QVERIFY2((script).Done(&report_), qPrintable(report_)); \
  } while (false)

// The next file dialog takes fileName, typed as a user types it; what the
// dialog offered is put into *offered when given.
// A document of a twelve-payment loan of amount for the borrower, as the
// program saves it.
inline QByteArray LoanText(const std::string& borrower, long double amount) {
  TDocWrapper loan;
  InBatch(loan, [&] {
    loan.SetContractDate(EncodeDate(2024, 1, 1));
    loan.SetFirstDueDate(EncodeDate(2024, 2, 1));
    loan.SetLoanAmount(Money::FromReal(amount));
    loan.SetRate(6);
    loan.SetNoPmts(12);
    loan.SetWhatToCalc(sfPayment);
    loan.Customer().SetPersonName(borrower);
  });
  loan.SetState(lsConstruction);
  loan.Calculate();
  return QByteArray::fromStdString(loan.SaveToText());
}

// The window as the program creates it, with its start-up document, shown
// and past its first-run step.
inline std::unique_ptr<TMainForm> StartWindow(const QString& argument = QString()) {
  auto window = std::make_unique<TMainForm>();
  window->OpenStartupDocument(argument);
  window->show();
  QApplication::processEvents();
  return window;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window's action and line edit of that object name; a missing one
// ends the test program, as no test can go on without it.
inline QAction* Action(QWidget& window, const char* name) {
  auto* action = window.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) qFatal("no action %s", name);
  return action;
}

inline QLineEdit* Edit(QWidget& window, const char* name) {
  auto* edit = window.findChild<QLineEdit*>(QLatin1String(name));
  if (edit == nullptr) qFatal("no edit %s", name);
  return edit;
}

// The title as the desktop shows it: "[*]" marks a modified window with "*".
inline QString ShownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  return title.replace(QStringLiteral("[*]"),
                       window.isWindowModified() ? QStringLiteral("*") : QString());
}

inline void ChooseInFileDialog(const QString& fileName, QString* offered = nullptr) {
  WhenShown<QFileDialog>([fileName, offered](QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (offered != nullptr) *offered = name->text();
    // The list's selection (the name the dialog was opened with) would win
    // over typed text: clear it as typing does.
    dialog.selectFile(fileName);
    name->setText(fileName);
    static_cast<QDialog&>(dialog).accept();
  });
}

inline void CancelFileDialog() {
  WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
}

}  // namespace ozmira::testing
