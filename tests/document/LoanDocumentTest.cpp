// The loan document and its borrower: the composed address lines, the
// change event, and when the document counts as modified.
#include "document/LoanDocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "common/Exceptions.h"
#include "common/RegionalSettings.h"
#include "document/PersonalInformation.h"
#include "engine/LoanTestSupport.h"

namespace ozmira {
namespace {

using test::Amount;
using test::CountingSource;
using test::ShownErrors;

TEST(PersonalInformationTest, AddressLinesJoinOnlyTheFieldsThatAreThere) {
  struct Case {
    const char* address;
    const char* city;
    const char* state;
    const char* zip;
    const char* cityLine;
    const char* fullAddress;
  };
  const Case cases[] = {
      {"", "", "", "", "", ""},
      {"", "", "", "10115", "10115", "10115"},
      {"", "", "ZZ", "", "ZZ", "ZZ"},
      {"1 Main St", "Sampleton", "", "", "Sampleton", "1 Main St, Sampleton"},
      {"1 Main St", "Sampleton", "ZZ", "99999", "Sampleton, ZZ 99999",
       "1 Main St, Sampleton, ZZ 99999"},
      {"", "Sampleton", "", "99999", "Sampleton, 99999", "Sampleton, 99999"},
      {"1 Main St", "", "", "", "", "1 Main St"},
  };
  for (const Case& c : cases) {
    TPersonalInformation customer;
    customer.SetAddress(c.address);
    customer.SetCity(c.city);
    customer.SetState(c.state);
    customer.SetZIP(c.zip);
    EXPECT_EQ(customer.CityLine(), c.cityLine) << c.address << "|" << c.city << "|" << c.state;
    EXPECT_EQ(customer.FullAddress(), c.fullAddress) << c.address << "|" << c.city;
  }
}

TEST(PersonalInformationTest, ChangeEventFiresForEffectiveChangesAndEveryClear) {
  TPersonalInformation customer;
  int events = 0;
  customer.SetOnChange([&](TPersonalInformation& sender) {
    EXPECT_EQ(&sender, &customer);
    ++events;
  });
  customer.SetPersonName("A. Borrower");
  customer.SetPersonName("A. Borrower");
  customer.SetEmail("");
  EXPECT_EQ(events, 1);
  customer.Clear();
  customer.Clear();
  EXPECT_EQ(events, 3);
  EXPECT_EQ(customer.PersonName(), "");
}

class LoanDocumentTest : public ::testing::Test {
 protected:
  ScopedRegionalSettings us_{RegionalSettings::UnitedStates()};
  ShownErrors shown_;
  TDocWrapper doc_;
};

TEST_F(LoanDocumentTest, NewDocumentIsUnmodifiedWithoutCarriedCents) {
  EXPECT_FALSE(doc_.Modified());
  EXPECT_FALSE(doc_.AccumulateCents());
  EXPECT_TRUE(TLoanDocument().AccumulateCents());
}

TEST_F(LoanDocumentTest, WritingTheNameItHasChangesNothing) {
  doc_.Customer().SetPersonName(doc_.Customer().PersonName());
  EXPECT_FALSE(doc_.Modified());
}

TEST_F(LoanDocumentTest, BorrowerEditModifiesAndNotifiesOnce) {
  CountingSource source(&doc_);
  source.count = 0;
  doc_.Customer().SetPersonName("A. Borrower");
  EXPECT_TRUE(doc_.Modified());
  EXPECT_EQ(source.count, 1);

  // Inside a batch the end does both, once.
  doc_.SetModified(false);
  source.count = 0;
  doc_.BeginUpdate();
  doc_.Customer().SetCity("Sampleton");
  doc_.Customer().SetZIP("99999");
  EXPECT_FALSE(doc_.Modified());
  EXPECT_EQ(source.count, 0);
  doc_.EndUpdate();
  EXPECT_TRUE(doc_.Modified());
  EXPECT_EQ(source.count, 1);
}

TEST_F(LoanDocumentTest, LoanEditModifiesAndClearAndLoadReset) {
  doc_.SetLoanAmount(Amount(5000));
  EXPECT_TRUE(doc_.Modified());
  // Writing the content is not yet saving it: only whoever puts the file
  // in place knows when the document is saved.
  const std::string text = doc_.SaveToText();
  EXPECT_TRUE(doc_.Modified());

  doc_.Customer().SetPersonName("A. Borrower");
  doc_.Clear();
  EXPECT_FALSE(doc_.Modified());
  EXPECT_EQ(doc_.Customer().PersonName(), "");
  EXPECT_EQ(doc_.LoanAmount(), Money());

  doc_.SetRate(4);
  CountingSource source(&doc_);
  source.count = 0;
  doc_.LoadFromText(text);
  EXPECT_FALSE(doc_.Modified());
  EXPECT_EQ(doc_.LoanAmount(), Amount(5000));
  EXPECT_EQ(source.count, 1);  // one load, one notification
}

// The disclosed APR belongs to the document, not to the loan: entering it
// recomputes nothing. Its key sits in the base section beside the keys that
// older program versions read and disturbs none of them.
TEST_F(LoanDocumentTest, DisclosedAPRIsAKeyOfItsOwnThatLoadsAndSavesAlone) {
  doc_.SetLoanAmount(Amount(5000));
  doc_.SetModified(false);
  const std::string without = doc_.SaveToText();
  CountingSource source(&doc_);
  source.count = 0;
  const std::int64_t passes = doc_.Passes();
  doc_.SetDisclosedAPR(6.125L);
  EXPECT_TRUE(doc_.Modified());
  EXPECT_EQ(source.count, 1);
  EXPECT_EQ(doc_.Passes(), passes) << "no recomputation";
  doc_.SetDisclosedAPR(6.125L);
  EXPECT_EQ(source.count, 1) << "the value it has";

  const std::string with = doc_.SaveToText();
  const std::string line = "DisclosedAPR=6.125\r\n";
  ASSERT_NE(with.find("[Loan]\r\n"), std::string::npos);
  ASSERT_NE(with.find(line), std::string::npos) << with;
  EXPECT_LT(with.find("[Loan]\r\n"), with.find(line));
  EXPECT_LT(with.find(line), with.find("\r\n[", with.find("[Loan]\r\n"))) << "in the base section";
  std::string withoutTheLine = with;
  withoutTheLine.erase(withoutTheLine.find(line), line.size());
  EXPECT_EQ(withoutTheLine, without) << "every other key as before";

  // Loaded, the key gives the value back and changes nothing else.
  doc_.Clear();
  EXPECT_FALSE(doc_.DisclosedAPR().has_value());
  doc_.LoadFromText(with);
  EXPECT_EQ(doc_.DisclosedAPR(), std::optional<long double>(6.125L));
  EXPECT_EQ(doc_.SaveToText(), with);
  EXPECT_TRUE(doc_.LastLoadProblems().empty());
  EXPECT_FALSE(doc_.Modified());

  // A document without the key, or with a value that is no number, has none.
  doc_.LoadFromText(without);
  EXPECT_FALSE(doc_.DisclosedAPR().has_value());
  EXPECT_EQ(doc_.SaveToText(), without);
  std::string unreadable = with;
  unreadable.replace(unreadable.find("6.125"), 5, "abc");
  doc_.LoadFromText(unreadable);
  EXPECT_FALSE(doc_.DisclosedAPR().has_value());
}

// The disclosed finance charge is a key of its own in the same way: a file
// without it is written as before, byte for byte, and a stored value that
// is no amount of money reads as none.
TEST_F(LoanDocumentTest, DisclosedFinanceChargeIsAKeyOfItsOwnThatLoadsAndSavesAlone) {
  doc_.SetLoanAmount(Amount(5000));
  doc_.SetModified(false);
  const std::string without = doc_.SaveToText();
  CountingSource source(&doc_);
  source.count = 0;
  const std::int64_t passes = doc_.Passes();
  doc_.SetDisclosedFinanceCharge(Amount(1234.5L));
  EXPECT_TRUE(doc_.Modified());
  EXPECT_EQ(source.count, 1);
  EXPECT_EQ(doc_.Passes(), passes) << "no recomputation";

  const std::string with = doc_.SaveToText();
  const std::string line = "DisclosedFinanceCharge=1234.5\r\n";
  ASSERT_NE(with.find(line), std::string::npos) << with;
  EXPECT_LT(with.find(line), with.find("\r\n[", with.find("[Loan]\r\n"))) << "in the base section";
  std::string withoutTheLine = with;
  withoutTheLine.erase(withoutTheLine.find(line), line.size());
  EXPECT_EQ(withoutTheLine, without) << "every other key as before";

  struct Case {
    const char* stored;
    std::optional<Money> read;
  };
  const Case cases[] = {
      {"1234.5", Amount(1234.5L)},    {"0", Amount(0)},      {"-12.25", Amount(-12.25L)},
      {"99.12346", Amount(99.1235L)}, {"abc", std::nullopt}, {"", std::nullopt},
      {"1e30", std::nullopt},         {"nan", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string text = with;
    text.replace(text.find("1234.5"), 6, c.stored);
    doc_.LoadFromText(text);
    EXPECT_EQ(doc_.DisclosedFinanceCharge(), c.read) << c.stored;
    EXPECT_FALSE(doc_.Modified()) << c.stored;
  }
  doc_.LoadFromText(with);
  EXPECT_EQ(doc_.SaveToText(), with);
  doc_.LoadFromText(without);
  EXPECT_FALSE(doc_.DisclosedFinanceCharge().has_value());
  EXPECT_EQ(doc_.SaveToText(), without);
  doc_.LoadFromText(with);
  doc_.Clear();
  EXPECT_FALSE(doc_.DisclosedFinanceCharge().has_value());
}

// Found by fuzzing: a document whose rate makes the prepaid interest too
// large for money fails in the recomputation that ends the load. The error
// reaches the caller, but the load still leaves no batch open and the
// document unmodified.
TEST_F(LoanDocumentTest, ALoadWhoseRecomputationFailsStillLeavesItUnmodified) {
  const std::string text =
      "[Loan]\r\nAmount=240000\r\nContractDate22=45394\r\nFirstDueDate22=45444\r\n"
      "NoPmts=360\r\nInterestRate=6710886400\r\nPeriodicPmt=1420.41\r\n"
      "IsMortgage22=1\r\nMortgageDate22=4413\r\n";
  doc_.SetLoanAmount(Amount(5000));
  EXPECT_THROW(doc_.LoadFromText(text), EInvalidOp);
  EXPECT_EQ(doc_.UpdateDepth(), 0);
  EXPECT_FALSE(doc_.Modified());
}

// Only a loan document is read as one; anything else is refused before it
// changes the document that is open.
TEST_F(LoanDocumentTest, WhatIsNoLoanDocumentIsRefusedAndChangesNothing) {
  using std::string_literals::operator""s;
  const std::string document = "[Loan]\r\nAmount=5000\r\nNoPmts=12\r\n"s;
  std::string utf16 = "\xFF\xFE"s;
  for (char c : document) utf16 += std::string(1, c) + '\0';
  const std::string refused[] = {
      ""s,
      "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/usr/sbin/nologin\n"s,
      "\x7F"
      "ELF\x02\x01\x01\0\0\0[Loan]\nAmount=1\n"s,
      "\x93\x1F\xC8\x00\xA7[Loan]\x11\xFE\n\x05"s,
      utf16,
      document + "Name=A\0B\r\n"s,
      "[Loan\\Customer]\r\nName=Ann\r\n[Settings]\r\nDueMode=0\r\n"s,
      "Loan]\r\nAmount=5000\r\n[Loan\r\n"s,
  };
  doc_.SetLoanAmount(Amount(1234));
  const std::string before = doc_.SaveToText();
  for (const std::string& bytes : refused) {
    SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 30)));
    try {
      doc_.LoadFromText(bytes, "/home/ann/loan.ozp");
      ADD_FAILURE() << "read as a loan document";
    } catch (const NotALoanDocumentError& e) {
      EXPECT_EQ(e.Message(), "This file is not a loan document.\r(/home/ann/loan.ozp)");
    }
    EXPECT_EQ(doc_.SaveToText(), before);
    EXPECT_TRUE(doc_.Modified());
  }

  // What is one, however little it holds.
  for (const std::string& bytes :
       {"[Loan]\r\n"s, "[LOAN]\nNoPmts=12\n"s, "\xEF\xBB\xBF"s + document, document + "\x1A"s}) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_NO_THROW(doc_.LoadFromText(bytes));
  }
}

}  // namespace
}  // namespace ozmira
