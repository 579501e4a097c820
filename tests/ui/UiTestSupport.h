// What the GUI tests share: a settings store of their own in a temporary
// folder with a product object over it, a message box that answers itself
// and remembers what it was asked, modal dialogs answered once they are up,
// and typing into an edit.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "settings/ProductInformation.h"
#include "ui/common/AppProduct.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira::testing {

// Sets an environment variable until destroyed, then puts it back.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    qputenv(name_, value);
  }
  ~ScopedEnvironmentVariable() {
    if (had_) {
      qputenv(name_, previous_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray previous_;
};

// A fresh settings store and the application's product object over it, for
// the lifetime of the object; the user's own settings are never touched.
class ScopedProduct {
 public:
  ScopedProduct()
      : registry_("OZMIRA_REGISTRY", folder_.filePath(QStringLiteral("registry.sqlite3")).toUtf8()),
        config_("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toUtf8()),
        product_(std::make_unique<TProductInformation>()),
        previous_(SetApplicationProduct(product_.get())) {}
  ~ScopedProduct() { SetApplicationProduct(previous_); }
  ScopedProduct(const ScopedProduct&) = delete;
  ScopedProduct& operator=(const ScopedProduct&) = delete;

  TProductInformation& Product() { return *product_; }
  TRegIniFileKS& Key() { return product_->ProductKey(); }

 private:
  QTemporaryDir folder_;
  ScopedEnvironmentVariable registry_;
  ScopedEnvironmentVariable config_;
  std::unique_ptr<TProductInformation> product_;
  TProductInformation* previous_;
};

// Answers every message box with `answer` and keeps what was asked; the
// standard error display goes through the same boxes.
class ScriptedMessageBoxes {
 public:
  struct Question {
    QString message;
    TMsgDlgType kind;
    TMsgDlgButtons buttons;
    int helpContext;
  };

  explicit ScriptedMessageBoxes(TModalResult answer = QMessageBox::Ok)
      : previousErrorDisplay_(InstallStandardErrorDisplay()) {
    previous_ = SetAskUserHook([this, answer](const QString& message, TMsgDlgType kind,
                                              TMsgDlgButtons buttons, int helpContext) {
      asked_.push_back({message, kind, buttons, helpContext});
      return answer;
    });
  }
  ~ScriptedMessageBoxes() {
    SetAskUserHook(previous_);
    SetErrorDisplayHook(previousErrorDisplay_);
  }
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  const std::vector<Question>& Asked() const { return asked_; }
  QStringList Messages() const {
    QStringList messages;
    for (const Question& question : asked_) messages << question.message;
    return messages;
  }

 private:
  std::vector<Question> asked_;
  AskUserHook previous_;
  ErrorDisplayHook previousErrorDisplay_;
};

// Runs action on the first modal dialog of type Dialog once it is shown
// (a modal dialog holds the test inside its own loop until then).
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    action(*dialog);
  });
  timer->start();
}

// Replaces the edit's text the way a user does: select all, then type.
inline void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

}  // namespace ozmira::testing
