// What the application knows about itself: the maker's contact record, the
// product's registry key, the running program's version and the settings
// object. One product object exists for the whole run.
//
// Registry paths (under the current user):
//   company key   Software\<company name>
//   product key   Software\<company name>\<ProductName>
//   settings key  <product key>\<SettingsSubkey>\<SettingsSection>
//                 (no SettingsSubkey part when it is empty)
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/Persistent.h"

namespace ozmira {

class TExeFileVersion;
class TProductSettings;
class TRegIniFileKS;

class TCompanyInformation : public TPersistent {
 public:
  TCompanyInformation();
  ~TCompanyInformation() override;

  // The built-in contact record. Besides the company name these are
  // placeholders; they appear only as defaults of the company settings.
  // The web address is empty: the credit lines of the printouts name it
  // only when a build gives the product a real one.
  const std::string& CompanyName() const { return companyName_; }
  const std::string& Address() const { return address_; }
  const std::string& City() const { return city_; }
  const std::string& State() const { return state_; }
  const std::string& ZIP() const { return zip_; }
  const std::string& Phone() const { return phone_; }
  const std::string& PhoneAlt() const { return phoneAlt_; }
  const std::string& Email() const { return email_; }
  const std::string& WebAddress() const { return webAddress_; }

  virtual std::string RegistryPath() const;

  // Opened with read/write access on RegistryPath at first use and kept.
  // The keys "WhatNew", "Language", "Update", "Recent files" and the window
  // placements live below it.
  TRegIniFileKS& ProductKey();

 protected:
  // Drops the kept product key unless it is opened on path.
  void DiscardProductKeyUnlessAt(const std::string& path);
  void FreeProductKey();

 private:
  std::string companyName_;
  std::string address_;
  std::string city_;
  std::string state_;
  std::string zip_;
  std::string phone_;
  std::string phoneAlt_;
  std::string email_;
  std::string webAddress_;
  std::unique_ptr<TRegIniFileKS> productKey_;
};

class TProductInformation : public TCompanyInformation {
 public:
  TProductInformation();
  // Frees the settings object first, then the version and the product key.
  ~TProductInformation() override;

  TExeFileVersion& ExeVersion();

  // What ShowAbout shows: the GUI installs a function that creates its
  // about box, shows it modally and frees it.
  using AboutFormClass = std::function<void()>;
  void SetAboutFormClass(AboutFormClass aboutForm) { aboutForm_ = std::move(aboutForm); }
  void ShowAbout() const;

  const std::string& ProductName() const { return productName_; }
  // A kept product key on another path is discarded.
  void SetProductName(const std::string& productName);

  // The settings object, linked in by its constructor and unlinked by its
  // destructor. A settings object created with new that is still linked
  // when the product goes is freed with it.
  TProductSettings* Settings() const { return settings_; }

  const std::string& SettingsSubkey() const { return settingsSubkey_; }
  void SetSettingsSubkey(const std::string& subkey) { settingsSubkey_ = subkey; }
  const std::string& SettingsSection() const { return settingsSection_; }
  void SetSettingsSection(const std::string& section) { settingsSection_ = section; }

  // Where the update check looks; empty means no check.
  const std::string& UpdateInfoAddress() const { return updateInfoAddress_; }
  void SetUpdateInfoAddress(const std::string& address) { updateInfoAddress_ = address; }
  // The page offered for a new version.
  const std::string& DownloadPageAddress() const { return downloadPageAddress_; }
  void SetDownloadPageAddress(const std::string& address) { downloadPageAddress_ = address; }

  std::string RegistryPath() const override;
  // The base path of the settings object: product key and SettingsSubkey.
  std::string SettingsBasePath() const;
  std::string SettingsKeyPath() const;

  // True while the settings key holds fewer than 5 values (its subkeys do
  // not count): the options have never been saved.
  bool IsSetupIncomplete(TProductSettings& settings) const;
  // Whether a printout would name the sample lender: the setup is
  // incomplete, or a company value printed on the pages still reads as the
  // maker's placeholder (TProductSettings::SampleCompanyValues). The
  // command line refuses to print then unless asked for the sample.
  bool PrintsSampleLender(TProductSettings& settings) const;

 private:
  friend class TProductSettings;

  std::unique_ptr<TExeFileVersion> exeVersion_;
  AboutFormClass aboutForm_;
  std::string productName_;
  TProductSettings* settings_ = nullptr;
  std::string settingsSubkey_;
  std::string settingsSection_;
  std::string updateInfoAddress_;
  std::string downloadPageAddress_;
};

// left, a backslash unless left is empty or ends with one, then right.
std::string JoinRegistryPath(const std::string& left, const std::string& right);

}  // namespace ozmira
