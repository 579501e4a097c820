// The borrower of a loan document: name, postal address, phones and e-mail.
//
// Nine text fields, all empty at first. Setting a field to a different text
// fires the change event; setting it to the text it holds does nothing. The
// fields are stored in a document under the keys below, in this order:
//
//   Address, ZIP, Email, State, City, Country, Phone, PhoneAlt, Name
//
// (the borrower's name is the field PersonName but the key "Name").
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/Persistent.h"

namespace ozmira {

class TCustomFileType;

class TPersonalInformation : public TPersistent {
 public:
  using TChangeEvent = std::function<void(TPersonalInformation& sender)>;

  // The fields in the order they are declared, loaded and saved.
  enum InfoField : int {
    pfAddress,
    pfZIP,
    pfEmail,
    pfState,
    pfCity,
    pfCountry,
    pfPhone,
    pfPhoneAlt,
    pfPersonName
  };
  static constexpr int kFieldCount = 9;
  // The document key of a field ("Name" for pfPersonName).
  static const char* Key(InfoField field);

  // All fields empty (through Clear, so the change event would fire, but
  // nobody listens yet).
  TPersonalInformation();

  const std::string& Address() const { return fields_[pfAddress]; }
  void SetAddress(const std::string& text) { SetField(pfAddress, text); }
  const std::string& ZIP() const { return fields_[pfZIP]; }
  void SetZIP(const std::string& text) { SetField(pfZIP, text); }
  const std::string& Email() const { return fields_[pfEmail]; }
  void SetEmail(const std::string& text) { SetField(pfEmail, text); }
  const std::string& State() const { return fields_[pfState]; }
  void SetState(const std::string& text) { SetField(pfState, text); }
  const std::string& City() const { return fields_[pfCity]; }
  void SetCity(const std::string& text) { SetField(pfCity, text); }
  const std::string& Country() const { return fields_[pfCountry]; }
  void SetCountry(const std::string& text) { SetField(pfCountry, text); }
  const std::string& Phone() const { return fields_[pfPhone]; }
  void SetPhone(const std::string& text) { SetField(pfPhone, text); }
  const std::string& PhoneAlt() const { return fields_[pfPhoneAlt]; }
  void SetPhoneAlt(const std::string& text) { SetField(pfPhoneAlt, text); }
  const std::string& PersonName() const { return fields_[pfPersonName]; }
  void SetPersonName(const std::string& text) { SetField(pfPersonName, text); }

  // The same fields by number, for code that walks all of them.
  const std::string& Field(InfoField field) const { return fields_.at(field); }
  // Stores the text and fires the change event, only when it differs.
  void SetField(InfoField field, const std::string& text);

  // One observer; the sender is this record.
  const TChangeEvent& OnChange() const { return onChange_; }
  void SetOnChange(TChangeEvent handler) { onChange_ = std::move(handler); }

  // "City, State ZIP": each separator only where the texts on both of its
  // sides are non-empty ("City, ZIP" without a state, the state alone).
  std::string CityLine() const;
  // "Address, " followed by CityLine, on the same rule.
  std::string FullAddress() const;

  // Every field empty, then the change event once, even when nothing
  // changed.
  virtual void Clear();
  // Each key in turn, with the field's present text as default, through
  // the setters (so each change fires the event).
  virtual void LoadFromFile(TCustomFileType& file, const std::string& section);
  // The nine keys in order as text, each key its own caption.
  virtual void SaveToFile(TCustomFileType& file, const std::string& section) const;

 private:
  void Changed();

  std::array<std::string, kFieldCount> fields_;
  TChangeEvent onChange_;
};

}  // namespace ozmira
