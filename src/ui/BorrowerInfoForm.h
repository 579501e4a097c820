// The customer dialog: the name, address, phones and e-mail of the borrower
// of the open loan document, edited in the record itself. The record's
// country is not shown.
#pragma once

#include "ui/GenOptForm.h"

namespace ozmira {

class TPersonalInformation;

class TBorrowerInfoForm : public TGenOptForm {
  Q_OBJECT

 public:
  explicit TBorrowerInfoForm(QWidget* parent = nullptr);

  // The record the dialog edits (not owned); the dialog must not be shown
  // without one.
  TPersonalInformation* Customer() const { return customer_; }
  void SetCustomer(TPersonalInformation* customer) { customer_ = customer; }

 protected:
  // The eight fields from the record.
  void FillFields() override;
  // Through the record's setters, in the order name, address, city, ZIP,
  // phone, alternate phone, e-mail, state: each one that changes a value
  // tells the record's observer.
  void SaveFields() override;
  void RetranslateUi() override;

 private:
  void RetranslateOwnTexts();
  TPersonalInformation& Record() const;

  TPersonalInformation* customer_ = nullptr;
};

}  // namespace ozmira
