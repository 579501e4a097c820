// The options dialog of the professional edition: the standard dialog, a
// "Coupons" page (the three notes printed on each coupon, the late-fee
// terms, the print order and spacing of the coupon book, the choices of the
// Truth in Lending disclosure), and the end of the
// fiscal year and the recovery copies' interval (seconds, "Off" for 0) on
// the "Additional" page.
//
// The fiscal-year day list follows the month list: it holds the days of the
// chosen month in a year that is not a leap year (February offers 1 to 28),
// and keeps the chosen day's position when the month changes, or goes back
// to the first day when the new month is shorter.
//
// OK checks every field before it saves any: a fiscal date that does not
// exist ("Invalid date settings"), a number field whose text does not
// convert (the conversion's own message) and fewer than one coupon per page
// are refused with the field shown, and nothing is saved.
#pragma once

#include "ui/GenOptStdForm.h"
// moc cannot read the concepts of the money type; it needs only the class.
#ifndef Q_MOC_RUN
#include "common/Money.h"
#endif

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace ozmira {

class DisclosureOptionsGroup;
class TOzmiraSetupPro;

class TGenOptProForm : public TGenOptStdForm {
  Q_OBJECT

 public:
  // The settings are not owned and must outlive the dialog.
  explicit TGenOptProForm(TOzmiraSetupPro& settings, QWidget* parent = nullptr);

 protected:
  // After the company fields: notes, late fees, print order, coupons per
  // page and spacing, then the fiscal-year end.
  void FillFields() override;
  void CheckFields() override;
  // Notes, late fees, print order, coupons per page, spacing, fiscal-year
  // end, recovery interval; then the company fields.
  void SaveFields() override;
  void RetranslateUi() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* tsCoupons = nullptr;
  QGroupBox* gbNotes = nullptr;
  QLineEdit* edNote0 = nullptr;
  QLineEdit* edNote1 = nullptr;
  QLineEdit* edNote2 = nullptr;
  QGroupBox* gbLateFees = nullptr;
  QLineEdit* edLateDays = nullptr;
  QLineEdit* edLatePercent = nullptr;
  QLineEdit* edLateAmount = nullptr;
  QGroupBox* gbOrder = nullptr;
  QLabel* lbCoupons = nullptr;
  QRadioButton* rbOrderSeq = nullptr;
  QRadioButton* rbOrderCut = nullptr;
  QLineEdit* edCouponsPerPage = nullptr;
  QLineEdit* edCouponSpace = nullptr;
  DisclosureOptionsGroup* gbDisclosure = nullptr;
  QGroupBox* gbFiscalYear = nullptr;
  QComboBox* cmbDay = nullptr;
  QComboBox* cmbMonth = nullptr;
  QGroupBox* gbRecovery = nullptr;
  QSpinBox* edRecoveryInterval = nullptr;

 private:
  // What OK saves, once every field has converted.
  struct Confirmed {
    int lateDays = 0;
    Money lateAmount;
    long double latePercent = 0;
    int couponsPerPage = 0;
    long double couponSpace = 0;
    int fiscEndDay = 0;
    int fiscEndMonth = 0;
  };

  QWidget* CreateCouponsPage();
  QWidget* CreateNotesGroup();
  QWidget* CreateLateFeesGroup();
  QWidget* CreateOrderGroup();
  QWidget* CreateFiscalYearGroup();
  QWidget* CreateRecoveryGroup();
  void RetranslateOwnTexts();

  void cmbMonthChange();
  // The default note follows the phone being typed, as the stored one
  // follows the stored phone; a note of the user's own stays.
  void edPhoneChange();
  void edCouponSpaceExit();
  // Rebuilds the day list when its length is not that of the chosen month.
  void UpdateDayList();

  TOzmiraSetupPro& settings_;
  Confirmed confirmed_;
  // The phone the note field's default was made for.
  std::string notePhone_;

  QLabel* lbLateDays = nullptr;
  QLabel* lbLatePercent = nullptr;
  QLabel* lbLateAmount = nullptr;
  QLabel* lbCouponsPerPage = nullptr;
  QLabel* lbCouponSpace = nullptr;
  QLabel* lbInches = nullptr;
  QLabel* lbFiscalYear = nullptr;
  QLabel* lbRecovery = nullptr;
  QLabel* lbRecoveryInterval = nullptr;
};

}  // namespace ozmira
