#include "settings/ProductSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempRegistry.h"
#include "common/Exceptions.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "settings/LateFeeSettings.h"
#include "settings/ProductInformation.h"

namespace ozmira {
namespace {

constexpr const char* kSettingsKey = "Software\\Kestrune Ltd.\\OzmiraPro\\TMainForm\\Settings";

// The product and settings objects as start-up makes them.
class ProductSettingsTest : public testing::RegistryTest {
 protected:
  static TProductInformation& Configured(TProductInformation& product) {
    product.SetSettingsSubkey("TMainForm");
    product.SetSettingsSection("Settings");
    return product;
  }

  std::string Stored(const std::string& section, const std::string& ident) {
    TRegIniFileKS raw(kSettingsKey);
    return raw.ReadString(section, ident, "<none>");
  }

  TProductInformation product_;
  TOzmiraSetupPro setup_{Configured(product_)};
};

TEST_F(ProductSettingsTest, KeysFollowTheProduct) {
  EXPECT_EQ(TCompanyInformation().RegistryPath(), "Software\\Kestrune Ltd.");
  EXPECT_EQ(product_.RegistryPath(), "Software\\Kestrune Ltd.\\OzmiraPro");
  EXPECT_EQ(product_.SettingsKeyPath(), kSettingsKey);
  EXPECT_EQ(setup_.FileName(), "Software\\Kestrune Ltd.\\OzmiraPro\\TMainForm");
  EXPECT_EQ(setup_.Section(), "Settings");
  EXPECT_EQ(setup_.LateFees().FileName(), kSettingsKey);
  EXPECT_EQ(setup_.LateFees().Section(), "LateFees");
  EXPECT_EQ(setup_.LateFees().Owner(), &setup_);

  TProductInformation plain;
  EXPECT_EQ(plain.SettingsKeyPath(), "Software\\Kestrune Ltd.\\OzmiraPro\\General Options");
}

TEST_F(ProductSettingsTest, AStoreWithoutSettingsGivesEveryDefaultAndCreatesNothing) {
  EXPECT_EQ(setup_.Name(), "Kestrune Ltd.");
  EXPECT_EQ(setup_.Address(), product_.Address());
  EXPECT_EQ(setup_.City(), product_.City());
  EXPECT_EQ(setup_.State(), "");
  EXPECT_EQ(setup_.ZIP(), product_.ZIP());
  EXPECT_EQ(setup_.Phone(), product_.Phone());
  EXPECT_EQ(setup_.PhoneAlt(), product_.PhoneAlt());
  EXPECT_EQ(setup_.Email(), product_.Email());
  EXPECT_TRUE(setup_.ShowAPR());
  EXPECT_FALSE(setup_.ShowEUAPRC());
  EXPECT_EQ(setup_.EUAPRCDecimals(), 2);
  EXPECT_EQ(setup_.Note0(), "");
  EXPECT_EQ(setup_.Note1(), "For inquiries, please call:");
  EXPECT_EQ(setup_.Note2(), "Finance officer, Phone " + product_.Phone());
  EXPECT_TRUE(setup_.ReadyToBeCut());
  EXPECT_EQ(setup_.CouponsPerPage(), 4);
  EXPECT_EQ(setup_.CouponSpace(), 0.1);
  EXPECT_EQ(setup_.FiscEndDay(), 31);
  EXPECT_EQ(setup_.FiscEndMonth(), 12);
  EXPECT_EQ(setup_.RecoveryInterval(), 10);
  EXPECT_EQ(setup_.LateFees().Days(), 10);
  EXPECT_EQ(setup_.LateFees().Amount(), Money::FromCount(100000));
  EXPECT_EQ(setup_.LateFees().Percent(), 5);
  EXPECT_TRUE(product_.IsSetupIncomplete(setup_));
  EXPECT_FALSE(std::filesystem::exists(store_.FileName()));
}

TEST_F(ProductSettingsTest, SavedOptionsCompleteTheSetup) {
  setup_.SetName("Acme Lending");
  setup_.SetAddress("1 Main St");
  setup_.SetCity("Town");
  setup_.SetState("ST");
  setup_.LateFees().SetDays(15);  // the late-fee key is no value of the settings key
  EXPECT_TRUE(product_.IsSetupIncomplete(setup_));

  setup_.SetZIP("12345");
  setup_.SetPhone("111");
  setup_.SetPhoneAlt("222");
  setup_.SetEmail("mail@example.org");
  setup_.SetShowAPR(false);
  setup_.SetNote0("n0");
  setup_.SetNote1("n1");
  setup_.SetNote2("n2");
  setup_.SetReadyToBeCut(false);
  setup_.SetCouponsPerPage(3);
  setup_.SetCouponSpace(0.5);
  setup_.SetFiscEndDay(30);
  setup_.SetFiscEndMonth(6);
  setup_.SetRecoveryInterval(0);
  EXPECT_FALSE(product_.IsSetupIncomplete(setup_));
  std::vector<std::string> names;
  setup_.ReadSection("Settings", names);
  EXPECT_EQ(names.size(), 18u);

  // A second settings object (another window, another run) sees it all.
  TProductInformation product;
  TOzmiraSetupPro setup(Configured(product));
  EXPECT_EQ(setup.Name(), "Acme Lending");
  EXPECT_FALSE(setup.ShowAPR());
  EXPECT_EQ(setup.Note2(), "n2");
  EXPECT_FALSE(setup.ReadyToBeCut());
  EXPECT_EQ(setup.CouponsPerPage(), 3);
  EXPECT_EQ(setup.CouponSpace(), 0.5);
  EXPECT_EQ(setup.FiscEndDay(), 30);
  EXPECT_EQ(setup.FiscEndMonth(), 6);
  EXPECT_EQ(setup.RecoveryInterval(), 0);
  EXPECT_EQ(setup.LateFees().Days(), 15);
  EXPECT_EQ(Stored("", "ShowAPR"), "0");
}

TEST_F(ProductSettingsTest, AFiscalYearEndOutOfRangeReadsAsItsDefault) {
  struct Case {
    const char* stored;  // stored as an integer unless it is no number
    int day;             // as read
    bool unusable;
  };
  const Case cases[] = {
      {"1", 1, false},  {"31", 31, false}, {"0", 31, true},   {"32", 31, true},
      {"40", 31, true}, {"-5", 31, true},  {"abc", 31, true},
  };
  TRegIniFileKS raw(kSettingsKey);
  for (const Case& c : cases) {
    if (std::string(c.stored) == "abc") {
      raw.WriteString("", "FiscEndDay", c.stored);
    } else {
      setup_.SetFiscEndDay(std::stoi(c.stored));
    }
    EXPECT_EQ(setup_.FiscEndDay(), c.day) << c.stored;
    EXPECT_EQ(setup_.FiscalYearEndUnusable(), c.unusable) << c.stored;
  }

  setup_.SetFiscEndDay(15);
  for (int month : {0, 13, 99}) {
    setup_.SetFiscEndMonth(month);
    EXPECT_EQ(setup_.FiscEndMonth(), 12) << month;
    EXPECT_TRUE(setup_.FiscalYearEndUnusable()) << month;
  }
  setup_.SetFiscEndMonth(2);
  EXPECT_EQ(setup_.FiscEndMonth(), 2);
  EXPECT_EQ(setup_.FiscEndDay(), 15);
  EXPECT_FALSE(setup_.FiscalYearEndUnusable());
}

TEST_F(ProductSettingsTest, ARecoveryIntervalOutOfRangeReadsAsItsDefault) {
  const struct {
    const char* stored;  // stored as an integer unless it is no number
    int seconds;         // as read
  } cases[] = {{"0", 0}, {"1", 1}, {"3600", 3600}, {"3601", 10}, {"-1", 10}, {"ten", 10}};
  TRegIniFileKS raw(kSettingsKey);
  for (const auto& c : cases) {
    if (std::string(c.stored) == "ten") {
      raw.WriteString("", "RecoveryInterval", c.stored);
    } else {
      setup_.SetRecoveryInterval(std::stoi(c.stored));
    }
    EXPECT_EQ(setup_.RecoveryInterval(), c.seconds) << c.stored;
  }
}

// A stored count of decimals outside 1 to 6 (another program, an older
// file) reads as 2; the setter refuses it and keeps what was stored.
TEST_F(ProductSettingsTest, EUAPRCDecimalsOutOfRangeReadAsTwo) {
  const struct {
    const char* stored;
    int decimals;  // as read
  } cases[] = {{"1", 1}, {"6", 6}, {"0", 2}, {"7", 2}, {"-1", 2}, {"two", 2}};
  TRegIniFileKS raw(kSettingsKey);
  for (const auto& c : cases) {
    raw.WriteString("", "EUAPRCDecimals", c.stored);
    EXPECT_EQ(setup_.EUAPRCDecimals(), c.decimals) << c.stored;
  }
  setup_.SetEUAPRCDecimals(4);
  EXPECT_THROW(setup_.SetEUAPRCDecimals(0), Exception);
  EXPECT_THROW(setup_.SetEUAPRCDecimals(7), Exception);
  EXPECT_EQ(setup_.EUAPRCDecimals(), 4);
}

TEST_F(ProductSettingsTest, NameFallsBackAndNote2FollowsThePhone) {
  setup_.SetName("");
  EXPECT_EQ(setup_.Name(), "Kestrune Ltd.");
  setup_.SetPhone("555-1234");
  EXPECT_EQ(setup_.Note2(), "Finance officer, Phone 555-1234");
  setup_.SetNote2("");
  EXPECT_EQ(setup_.Note2(), "");  // a stored Note2 no longer follows, even empty
}

// The default note is no note of the user's own: stored as the options
// dialog stores every field, it still follows the company's phone; a note
// the user wrote stays as written.
TEST_F(ProductSettingsTest, AStoredDefaultNoteStillFollowsThePhone) {
  // What earlier dialogs left: the sample phone's note beside the user's
  // phone, written in the dialog's order (notes first, then the company).
  setup_.SetNote2("Finance officer, Phone " + product_.Phone());
  setup_.WriteString("Phone", "555-4321");
  EXPECT_EQ(setup_.Note2(), "Finance officer, Phone 555-4321");

  // Saved with the phone of the moment, then the phone changes.
  setup_.SetNote2("Finance officer, Phone 555-4321");
  setup_.SetPhone("555-1234");
  EXPECT_EQ(setup_.Note2(), "Finance officer, Phone 555-1234");
  EXPECT_EQ(Stored("", "Note2"), "Finance officer, Phone 555-1234");

  // A note of the user's own.
  setup_.SetNote2("Call Ann, 555-1111");
  setup_.SetPhone("555-2222");
  EXPECT_EQ(setup_.Note2(), "Call Ann, 555-1111");
}

TEST_F(ProductSettingsTest, ThePagesNameTheSampleLenderUntilTheCompanyIsSet) {
  EXPECT_TRUE(product_.PrintsSampleLender(setup_));
  EXPECT_EQ(setup_.SampleCompanyValues(),
            (std::vector<std::string>{"Name", "Address", "City", "ZIP", "Phone", "PhoneAlt"}));
  setup_.SetName("Acme Lending");
  setup_.SetAddress("1 Main St");
  setup_.SetCity("Town");
  setup_.SetZIP("12345");
  setup_.SetPhone("555-1234");
  // Five values: complete for the program's check, but the alternate phone
  // would still be the sample's.
  EXPECT_FALSE(product_.IsSetupIncomplete(setup_));
  EXPECT_EQ(setup_.SampleCompanyValues(), std::vector<std::string>{"PhoneAlt"});
  EXPECT_TRUE(product_.PrintsSampleLender(setup_));
  setup_.SetPhoneAlt("");
  EXPECT_FALSE(product_.PrintsSampleLender(setup_));
  // Typing the sample name back in is the sample lender again.
  setup_.SetName(product_.CompanyName());
  EXPECT_TRUE(product_.PrintsSampleLender(setup_));
}

TEST_F(ProductSettingsTest, NumberTextsFollowTheLocale) {
  ScopedRegionalSettings german(RegionalSettings::Germany());
  EXPECT_EQ(setup_.CouponSpace(), 0.1);

  setup_.SetCouponSpace(0.25);
  setup_.LateFees().SetAmount(Money::FromCount(125000));
  setup_.LateFees().SetPercent(5);
  EXPECT_EQ(Stored("", "CouponSpace"), "0,25");
  EXPECT_EQ(Stored("LateFees", "Amount"), "12,5");
  EXPECT_EQ(Stored("LateFees", "Percent"), "5,0000");
  EXPECT_EQ(setup_.CouponSpace(), 0.25);
  EXPECT_EQ(setup_.LateFees().Amount(), Money::FromCount(125000));
  EXPECT_EQ(setup_.LateFees().Percent(), 5);

  setup_.LateFees().SetAmount(Money::FromCount(100000));
  setup_.LateFees().SetPercent(2.125L);
  EXPECT_EQ(Stored("LateFees", "Amount"), "10");
  EXPECT_EQ(Stored("LateFees", "Percent"), "2,1250");

  // Texts that are not numbers read as 0, not as the default.
  setup_.WriteString("CouponSpace", "wide");
  setup_.LateFees().WriteString("Amount", "");
  setup_.LateFees().WriteString("Percent", "five");
  EXPECT_EQ(setup_.CouponSpace(), 0);
  EXPECT_EQ(setup_.LateFees().Amount(), Money());
  EXPECT_EQ(setup_.LateFees().Percent(), 0);
}

TEST_F(ProductSettingsTest, CompositeLinesLeaveOutWhatIsEmpty) {
  struct Case {
    const char *address, *city, *state, *zip, *phone, *phoneAlt;
    std::string cityLine, companyLine;
  };
  const Case cases[] = {
      {"", "", "", "", "", "", "", "Acme"},
      {"1 Main St", "Town", "ST", "12345", "111", "222", "Town, ST 12345",
       "Acme, 1 Main St, Town, ST 12345 Phones: 111, 222"},
      {"", "Town", "", "12345", "", "222", "Town, 12345", "Acme, Town, 12345 Phones: 222"},
      {"1 Main St", "", "ST", "", "111", "", "ST", "Acme, 1 Main St, ST Phones: 111"},
  };
  setup_.SetName("Acme");
  for (const Case& c : cases) {
    setup_.SetAddress(c.address);
    setup_.SetCity(c.city);
    setup_.SetState(c.state);
    setup_.SetZIP(c.zip);
    setup_.SetPhone(c.phone);
    setup_.SetPhoneAlt(c.phoneAlt);
    EXPECT_EQ(setup_.CityLine(), c.cityLine);
    EXPECT_EQ(setup_.CompanyLine(), c.companyLine);
  }
  EXPECT_EQ(setup_.FullAddress(), "1 Main St, ST");
}

TEST_F(ProductSettingsTest, ProductKeyAndSettingsLinks) {
  EXPECT_EQ(product_.Settings(), &setup_);
  TRegIniFileKS& key = product_.ProductKey();
  EXPECT_EQ(key.FileName(), "Software\\Kestrune Ltd.\\OzmiraPro");
  product_.SetProductName("OZMIRAPRO");  // the same key, compared without case
  EXPECT_EQ(&product_.ProductKey(), &key);
  product_.SetProductName("OzmiraStd");
  EXPECT_EQ(product_.ProductKey().FileName(), "Software\\Kestrune Ltd.\\OzmiraStd");

  int shown = 0;
  product_.ShowAbout();  // nothing to show yet
  product_.SetAboutFormClass([&] { ++shown; });
  product_.ShowAbout();
  EXPECT_EQ(shown, 1);

  // The product frees a settings object still linked at its end.
  auto* product = new TProductInformation;
  auto* settings = new TOzmiraSetupPro(*product);
  EXPECT_EQ(product->Settings(), settings);
  delete product;
}

TEST_F(ProductSettingsTest, FreeingTheSettingsUnlinksThem) {
  TProductInformation product;
  {
    TOzmiraSetupStd settings(product);
    EXPECT_EQ(product.Settings(), &settings);
  }
  EXPECT_EQ(product.Settings(), nullptr);
}

}  // namespace
}  // namespace ozmira
