// The user's options, read from and written to the settings key of the
// product (see ProductInformation.h). Every read goes to the store at the
// moment it is made and supplies its default, so a value saved by the
// options dialog is seen by the next printout without any reload.
//
// Booleans are the strings "1" and "0", integers are registry integers, and
// numbers with decimals are text in the locale's format.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "settings/LazyRegistry.h"

namespace ozmira {

class TLateFeeSettings;
class TProductInformation;

// The company details printed on reports and coupons. Each defaults to the
// maker's contact record.
class TProductSettings : public TLazyRegistry {
 public:
  // Links itself into the product; the destructor unlinks it.
  explicit TProductSettings(TProductInformation& product);
  ~TProductSettings() override;

  TProductInformation* Product() const { return product_; }

  // Stored empty it still reads as the maker's company name.
  std::string Name();
  void SetName(const std::string& value);
  std::string Address();
  void SetAddress(const std::string& value);
  std::string City();
  void SetCity(const std::string& value);
  std::string State();
  void SetState(const std::string& value);
  std::string ZIP();
  void SetZIP(const std::string& value);
  std::string Phone();
  // Virtual: the coupon note that follows the phone goes along.
  virtual void SetPhone(const std::string& value);
  std::string PhoneAlt();
  void SetPhoneAlt(const std::string& value);
  std::string Email();
  void SetEmail(const std::string& value);

  // "City, State ZIP", leaving out what is empty.
  std::string CityLine();
  // "Address, City, State ZIP".
  std::string FullAddress();
  // "Name, Address, City, State ZIP Phones: Phone, PhoneAlt".
  std::string CompanyLine();

  // The names of the company values printed on the pages (Name, Address,
  // City, State, ZIP, Phone, PhoneAlt) that read as the maker's placeholder
  // of the contact record, in that order. An empty placeholder (State)
  // prints nothing and is never listed.
  std::vector<std::string> SampleCompanyValues();

 private:
  TProductInformation* product_;
};

// The rules ask for at least one decimal of the EU APRC.
inline constexpr int kFewestEUAPRCDecimals = 1;
inline constexpr int kMostEUAPRCDecimals = 6;
// Raises an Exception with the options dialog's message for others.
void CheckEUAPRCDecimals(int decimals);

// The options of the schedule report and the coupon book.
class TOzmiraSetupStd : public TProductSettings {
 public:
  using TProductSettings::TProductSettings;

  bool ShowAPR();
  void SetShowAPR(bool value);
  // The European APRC beside the APR (off unless asked for: screens and
  // printouts stay as they were for lenders who need no EU figure), and the
  // decimals it is shown with: 2 unless stored within
  // [kFewestEUAPRCDecimals, kMostEUAPRCDecimals]; the setter refuses others
  // (CheckEUAPRCDecimals).
  bool ShowEUAPRC();
  void SetShowEUAPRC(bool value);
  int EUAPRCDecimals();
  void SetEUAPRCDecimals(int value);
  std::string Note0();
  void SetNote0(const std::string& value);
  std::string Note1();
  void SetNote1(const std::string& value);
  // Without a note of the user's own: "Finance officer, Phone " and the
  // Phone setting of the moment. A stored note that is this default for the
  // phone stored at the time is not the user's own: SetPhone carries it to
  // the new phone, and the note of the maker's placeholder phone (what
  // earlier options dialogs saved unasked) reads as the default.
  std::string Note2();
  void SetNote2(const std::string& value);
  // Also carries a stored default note (Note2) to the new phone.
  void SetPhone(const std::string& value) override;
  // The default Note2 for that phone, and whether a note is it (in the
  // language of the moment or in English).
  static std::string DefaultNote2(const std::string& phone);
  static bool IsDefaultNote2(const std::string& note, const std::string& phone);
  bool ReadyToBeCut();
  void SetReadyToBeCut(bool value);
  int CouponsPerPage();
  void SetCouponsPerPage(int value);
  // Inches between coupons: 0.1 when absent, 0 when the text is no number.
  double CouponSpace();
  void SetCouponSpace(double value);
  // The last day of the fiscal year, 1 to 31, and its month, 1 to 12. A
  // stored value outside its range or no number (the options dialog writes
  // neither; a hand edit or another version may) reads as the default, 31
  // or 12.
  int FiscEndDay();
  void SetFiscEndDay(int value);
  int FiscEndMonth();
  void SetFiscEndMonth(int value);
  // Whether the store holds a fiscal year's end that reads as the default
  // instead: the window says so once.
  bool FiscalYearEndUnusable();
  // Seconds after the last edit of an unsaved document before its recovery
  // copy is written, 0 for no recovery copies at all; at most
  // kLongestRecoveryInterval. A stored value out of range or no number
  // reads as the default, kDefaultRecoveryInterval.
  static constexpr int kDefaultRecoveryInterval = 10;
  static constexpr int kLongestRecoveryInterval = 3600;
  int RecoveryInterval();
  void SetRecoveryInterval(int seconds);

 private:
  // The stored integer when it lies within [minimum, maximum], else the
  // default; unusable tells which it was (absent counts as usable).
  int ReadIntegerWithin(const std::string& ident, int defaultValue, int minimum, int maximum,
                        bool* unusable = nullptr);
};

// The application's settings object: the options and the late-fee terms.
class TOzmiraSetupPro : public TOzmiraSetupStd {
 public:
  explicit TOzmiraSetupPro(TProductInformation& product);
  ~TOzmiraSetupPro() override;

  TLateFeeSettings& LateFees() { return *lateFees_; }

 private:
  std::unique_ptr<TLateFeeSettings> lateFees_;
};

}  // namespace ozmira
