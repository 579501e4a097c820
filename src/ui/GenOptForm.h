// The dialog that the options and the customer dialogs share: a page control
// whose first page holds a description and the "Information" group of eight
// labelled fields (name, address, city, state and ZIP, phone and alternate
// phone, e-mail), and OK, Cancel and Help along the bottom. OK is the default
// button and is enabled exactly while the name field holds text.
//
// Each level of the class tree adds pages and fields and takes part in three
// steps:
//   FillFields   on every show: a level fills its own fields after those of
//                the level it derives from (an override calls the base
//                first);
//   CheckFields  on OK: a level converts and checks its own fields before
//                the base does (own first, then the base); a failure raises
//                its message, shown in the standard error box, and the
//                dialog stays open with nothing saved;
//   SaveFields   on OK once every check has passed: own first, then the
//                base.
// Then the dialog closes with OK. Cancel, Escape and the close button close
// it with Cancel and save nothing.
//
// The controls carry the names of the classic dialog (PageControl,
// tsBorrower, gbInfo, edName, OKBtn, ...), so the wrappers and the tests find
// them with findChild.
#pragma once

#include <QString>
#include <string>

#include "common/Exceptions.h"
#include "ui/common/KSCustForm.h"
#include "ui/common/MessageBoxes.h"

class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;

namespace ozmira {

class TBitBtnEx;

class TGenOptForm : public TKSCustForm {
  Q_OBJECT

 public:
  explicit TGenOptForm(QWidget* parent = nullptr);

  // Shows the dialog and waits until it closes: QMessageBox::Ok or
  // QMessageBox::Cancel.
  TModalResult ShowModal();
  // How the dialog last closed; Cancel until OK succeeded.
  TModalResult ModalResult() const { return modalResult_; }

 protected:
  virtual void FillFields() {}
  virtual void CheckFields() {}
  virtual void SaveFields() {}

  // Every caption and text; runs again on a language change. An override
  // calls the base first.
  virtual void RetranslateUi();

  void FormShow() override;
  void FormHide() override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  // A new page of the page control, laid out top to bottom.
  QWidget* AddPage(const char* name, QVBoxLayout*& layout);
  // A word-wrapped description text. Edits and labels come from
  // ui/common/Controls.h.
  static QLabel* NewDescription(QWidget* parent, const char* name);
  // A field's text as the stores keep it (UTF-8), and back.
  static std::string FieldText(const QLineEdit* edit);
  static void SetFieldText(QLineEdit* edit, const std::string& text);

  // Puts OK, Cancel and Help after the last control of the pages in the tab
  // order, so that Tab goes through a page before it reaches the buttons.
  void PutButtonsAfter(QWidget* lastControl);

  // Runs one conversion of a field's text; when it fails, shows the field
  // (its page, focus, text selected) and lets the error go on.
  template <class Convert>
  auto Converted(QWidget* field, Convert&& convert) {
    try {
      return convert();
    } catch (...) {
      FocusField(field);
      throw;
    }
  }
  // Raises the message as an error, after showing the field.
  [[noreturn]] void Refuse(QWidget* field, const QString& message);
  void FocusField(QWidget* field);

  // ---- Controls ----------------------------------------------------------------------

  QTabWidget* PageControl = nullptr;
  QWidget* tsBorrower = nullptr;
  QLabel* lbDescription = nullptr;
  QGroupBox* gbInfo = nullptr;
  QLineEdit* edName = nullptr;
  QLineEdit* edAddress = nullptr;
  QLineEdit* edCity = nullptr;
  QLineEdit* edState = nullptr;
  QLineEdit* edZIP = nullptr;
  QLineEdit* edPhone = nullptr;
  QLineEdit* edAltPhone = nullptr;
  QLineEdit* edEMail = nullptr;
  TBitBtnEx* OKBtn = nullptr;
  TBitBtnEx* CancelBtn = nullptr;
  TBitBtnEx* btnHelp = nullptr;

 private:
  QWidget* CreateBorrowerPage();
  QWidget* CreateButtons();
  void RetranslateOwnTexts();

  void edNameChange();
  void OKBtnClick();
  void CancelBtnClick();

  QLabel* lbName = nullptr;
  QLabel* lbAddress = nullptr;
  QLabel* lbCity = nullptr;
  QLabel* lbState = nullptr;
  QLabel* lbZIP = nullptr;
  QLabel* lbPhone = nullptr;
  QLabel* lbAltPhone = nullptr;
  QLabel* lbEMail = nullptr;

  TModalResult modalResult_ = QMessageBox::Cancel;
  // The loop of ShowModal while it runs.
  QEventLoop* modalLoop_ = nullptr;
};

}  // namespace ozmira
