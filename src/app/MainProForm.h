// The main window of the professional edition: the single main window
// (MainSingleForm.h) with the payment coupon book (Print Coupons, its tool
// button "Coupons", Save Coupons as PDF), the Truth in Lending disclosure
// (Print Disclosure, Save Disclosure as PDF), Import, and the fiscal year
// of the loan.
//
// The fiscal year's end comes from the options ("FiscEndMonth",
// "FiscEndDay"): it is copied into a new or opened document before the
// document is shown, into the loan after an import, after OK of the options
// dialog and before printing. A stored end out of range (a hand edit,
// another version) is used as its default, December 31, and said once.
// It groups the printed schedule and is not part of the document file, so
// copying it never makes the document count as changed.
//
// TMainForm is the window the program creates; its class name names the
// window's sections of the settings ("TMainForm\FormSetup").
#pragma once

#include "app/MainSingleForm.h"

class QToolButton;

namespace ozmira {

class TMainProForm : public TMainSingleForm {
  Q_OBJECT

 public:
  explicit TMainProForm(QWidget* parent = nullptr);

  // The fiscal year's end of the options into the loan, in one
  // notification hold; the document's modified flag stays as it was.
  void ApplyFiscalYearEnd();

 protected:
  // The fiscal year's end, before a new or opened document is shown.
  void PrepareDocument(TDocWrapper& document) override;
  void GenOptionsActionExecute() override;
  void CheckBeforePrinting() override;
  void PrintBookActionExecute() override;
  void RetranslateUi() override;

  QAction* ImportAction = nullptr;
  QAction* SaveCouponsPdfAction = nullptr;
  QAction* PrintDisclosureAction = nullptr;
  QAction* SaveDisclosurePdfAction = nullptr;
  QToolButton* CouponButton = nullptr;

 private:
  void RetranslateOwnTexts();
  // The fiscal year's end of the options into document, its modified flag
  // kept. A stored end the options cannot use reads as the default, and
  // the user hears of it once in a run.
  void CopyFiscalYearEnd(TDocWrapper& document);
  // Asks to save the document first, as Open does; the imported loan then
  // takes the document's place under its file name, as a change not yet
  // saved, and the values of the file it could not use are told in one
  // message, as after an open.
  void ImportActionExecute();
  void SaveCouponsPdfActionExecute();
  // After the checks before printing, as the other reports.
  void PrintDisclosureActionExecute();
  void SaveDisclosurePdfActionExecute();

  bool fiscalYearEndReported_ = false;
};

class TMainForm : public TMainProForm {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
};

}  // namespace ozmira
