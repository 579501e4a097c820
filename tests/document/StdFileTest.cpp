#include "document/StdFile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/Dates.h"
#include "common/Exceptions.h"
#include "common/Money.h"
#include "common/RegionalSettings.h"
#include "document/DocumentFiles.h"

namespace ozmira {
namespace {

namespace fs = std::filesystem;

void Load(TStdFile& file, const std::string& text) {
  file.LoadLines(TStdFile::SplitText(text));
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder per test, removed with everything left in it.
class StdFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ozmira-stdfile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path folder_;
};

TEST(StdFile, SplitsLinesAtEveryKindOfLineEnd) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
      {"a\r\n", {"a"}},            // a final line end opens no further line
      {"\n", {""}},
      {"", {}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},  // NUL ends the text
      {"\xEF\xBB\xBF[Loan]\r\n", {"[Loan]"}},      // byte-order mark dropped
      {"x\xEF\xBB\xBF", {"x\xEF\xBB\xBF"}},        // ...only at the start
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TStdFile::SplitText(c.bytes), c.lines) << '"' << c.bytes << '"';
  }
}

// One document with every rule of the syntax at once.
const char* const kDocument =
    "Orphan=1\r\n"  // before any section: lost
    "[Loan]\r\n"
    ";Amount=5\r\n"  // a comment
    "noPMTS=360\r\n"
    "Rate = 7.5\r\n"  // the key is "Rate "
    "just a note\r\n"
    "\r\n"
    "[Customer]\n"
    "Name=  Smith \n"
    "Note=a=b\n"
    "[LOAN]\r"  // a second block of the same section
    "NoPmts=12\r"
    "Amount=5\r";

TEST(StdFile, ParsesAndWritesBackTheDocument) {
  TStdFile file;
  Load(file, kDocument);
  EXPECT_EQ(file.Text(),
            "[Loan]\r\nnoPMTS=360\r\nRate = 7.5\r\njust a note\r\n\r\n"
            "[Customer]\r\nName=  Smith \r\nNote=a=b\r\n\r\n"
            "[LOAN]\r\nNoPmts=12\r\nAmount=5\r\n\r\n");

  std::vector<std::string> lines = {"kept"};
  file.SaveLines(lines);  // appends
  EXPECT_EQ(lines.size(), 1u + 5u + 4u + 4u);
  EXPECT_EQ(lines[0], "kept");
  EXPECT_EQ(lines[1], "[Loan]");

  // Loading replaces what was there.
  Load(file, "[Other]\r\nX=1\r\n");
  EXPECT_EQ(file.Text(), "[Other]\r\nX=1\r\n\r\n");
}

TEST(StdFile, LookupUsesTheFirstSectionAndLineAndIgnoresCase) {
  TStdFile file;
  Load(file, kDocument);
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Loan", "NoPmts", "360"},         // stored as noPMTS
      {"LOAN", "nopmts", "360"},         // any case of both names
      {"Loan", "Amount", "?"},           // a comment; the second block is not searched
      {"Loan", "Rate", "?"},             // the blank before "=" belongs to the key...
      {"Loan", "Rate ", " 7.5"},         // ...and the one after it to the value
      {"Loan", "just a note", "?"},      // a line without "=" has no key
      {"Customer", "Name", "  Smith "},  // blanks kept
      {"Customer", "Note", "a=b"},       // the first "=" splits
      {"Customer", "Note=a", "?"},       // keys never contain "="
      {"", "Orphan", "?"},               // before the first section: dropped
      {"Missing", "NoPmts", "?"},        // no such section
  };
  for (const auto& c : cases) {
    EXPECT_EQ(file.ReadString(c.section, c.key, "?"), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(file.ValueExists(c.section, c.key), std::string(c.expected) != "?")
        << c.section << "/" << c.key;
  }
}

TEST(StdFile, DeleteKeyRemovesOnlyTheFirstLine) {
  TStdFile file;
  Load(file, kDocument);
  file.DeleteKey("LOAN", "NOPMTS");
  // The key is gone from the first block; the second block still does not count.
  EXPECT_FALSE(file.ValueExists("Loan", "NoPmts"));
  EXPECT_EQ(file.ReadInteger("Loan", "NoPmts", -1), -1);

  const std::string before = file.Text();
  file.DeleteKey("Loan", "NoPmts");
  file.DeleteKey("Loan", "just a note");  // a line without "=" has no key
  file.DeleteKey("Missing", "X");
  EXPECT_EQ(file.Text(), before);
  EXPECT_NE(before.find("[LOAN]\r\nNoPmts=12\r\n"), std::string::npos);
}

TEST(StdFile, WriteStringReplacesOrAppends) {
  TStdFile file;
  Load(file, kDocument);
  file.WriteString("loan", "NOPMTS", "Number of payments", "120");  // takes the new spelling
  file.WriteString("Loan", "Amount", "", "1000");                   // appended to the first block
  file.WriteString("Extra", "Name", "", "  Lee");                   // a new section at the end
  file.WriteString("Customer", "Name", "", "Jones\r\n[Loan]\nRate=99");
  EXPECT_EQ(file.Text(),
            "[Loan]\r\nNOPMTS=120\r\nRate = 7.5\r\njust a note\r\nAmount=1000\r\n\r\n"
            "[Customer]\r\nName=Jones  [Loan] Rate=99\r\nNote=a=b\r\n\r\n"
            "[LOAN]\r\nNoPmts=12\r\nAmount=5\r\n\r\n"
            "[Extra]\r\nName=  Lee\r\n\r\n");

  // Names that would change the structure of the file once written.
  const struct {
    const char* section;
    const char* key;
  } badNames[] = {
      {"Loan", "A=B"}, {"Loan", "[A]"}, {"Loan", ";A"}, {"Loan", "A\nB"}, {"Lo\ran", "A"},
  };
  for (const auto& c : badNames) {
    EXPECT_THROW(file.WriteString(c.section, c.key, "", "1"), EProgramError) << c.key;
  }
}

TEST(StdFile, IntegersAndBooleans) {
  const int kDefault = -77;
  const struct {
    const char* stored;
    int expected;
  } integers[] = {
      {"30", 30},
      {"  -30", -30},
      {"+7", 7},
      {"0x1E", 30},
      {"0X1e", 30},
      {"$1E", 30},
      {"x1E", 30},
      {"X1E", 30},
      {"-$10", -16},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"0x7FFFFFFF", INT_MAX},
      {"30 ", kDefault},  // trailing blanks are not allowed
      {"", kDefault},
      {"3 0", kDefault},
      {"1.5", kDefault},
      {"abc", kDefault},
      {"0x", kDefault},
      {"-", kDefault},
      {"2147483648", kDefault},
      {"0xFFFFFFFF", kDefault},
      {"99999999999999999999", kDefault},
  };
  for (const auto& c : integers) {
    TStdFile file;
    file.WriteString("Loan", "NoPmts", "", c.stored);
    EXPECT_EQ(file.ReadInteger("Loan", "NoPmts", kDefault), c.expected) << '"' << c.stored << '"';
  }

  const struct {
    const char* stored;
    bool defaultValue;
    bool expected;
  } booleans[] = {
      {"1", false, true},     // as written for true
      {"2", false, true},     // any integer but 0 is true
      {"-1", false, true},    // negative
      {"0x10", false, true},  // hexadecimal
      {"0", true, false},     // as written for false
      {"", true, true},       // the default
      {"", false, false},     // the default
      {"yes", true, true},    // not an integer: the default
      {"yes", false, false},  // the default
  };
  for (const auto& c : booleans) {
    TStdFile file;
    file.WriteString("Settings", "Accumulate", "", c.stored);
    EXPECT_EQ(file.ReadBool("Settings", "Accumulate", c.defaultValue), c.expected)
        << '"' << c.stored << "\" with default " << c.defaultValue;
  }

  TStdFile file;
  file.WriteBool("Settings", "A", "", true);
  file.WriteBool("Settings", "B", "", false);
  file.WriteInteger("Settings", "C", "", -42);
  EXPECT_EQ(file.Text(), "[Settings]\r\nA=1\r\nB=0\r\nC=-42\r\n\r\n");
}

TEST(StdFile, EnumerationsLiveAtFixedPlacesAndAreLimited) {
  using Reader = std::function<int(const TStdFile&)>;
  const Reader rateYear = [](const TStdFile& f) { return int{f.ReadRateYear(iy365)}; };
  const Reader amortization = [](const TStdFile& f) { return int{f.ReadAmortization(amUSRule)}; };
  const Reader dueMode = [](const TStdFile& f) { return int{f.ReadDueMode(dmShort)}; };
  const Reader whatToCalc = [](const TStdFile& f) { return int{f.ReadWhatToCalc(sfRate)}; };
  const struct {
    const char* section;
    const char* key;
    const char* stored;
    const Reader& read;
    int expected;
  } cases[] = {
      {"Loan", "RateYear22", "9", rateYear, iy365360},
      {"Loan", "RateYear22", "-3", rateYear, iy360US},
      {"Loan", "RateYear22", "abc", rateYear, iy365},  // the default
      {"Loan", "RateYear22", "2", rateYear, iy364},
      {"Loan", "RateYear", "2", rateYear, iy365},  // older key: not this one
      {"Loan", "Amortization", "0", amortization, amActuarial},
      {"Loan", "Amortization", "7", amortization, amUSRule},
      {"Settings", "Amortization", "0", amortization, amUSRule},
      {"Settings", "DueMode", "0", dueMode, dmFull},
      {"Settings", "DueMode", "-1", dueMode, dmFull},
      {"Loan", "DueMode", "0", dueMode, dmShort},
      {"Settings", "WhatToCalc", "1", whatToCalc, sfAmount},
      {"Settings", "WhatToCalc", "5", whatToCalc, sfPayment},
      {"Settings", "WhatToCalc", "", whatToCalc, sfRate},
  };
  for (const auto& c : cases) {
    TStdFile file;
    file.WriteString(c.section, c.key, "", c.stored);
    EXPECT_EQ(c.read(file), c.expected) << c.section << "/" << c.key << "=" << c.stored;
  }

  TStdFile file;
  file.WriteRateYear(iy366, "Interest year");
  file.WriteAmortization(amUSRule, "");
  file.WriteDueMode(dmShort, "");
  file.WriteWhatToCalc(sfPayment, "");
  EXPECT_EQ(file.Text(),
            "[Loan]\r\nRateYear22=4\r\nAmortization=1\r\n\r\n"
            "[Settings]\r\nDueMode=1\r\nWhatToCalc=4\r\n\r\n");
}

TEST(StdFile, RealsFollowTheRegionalSeparator) {
  const struct {
    long double value;
    const char* us;
    const char* german;
  } written[] = {
      {7.5L, "7.5", "7,5"},
      {100000, "100000", "100000"},
      {0, "0", "0"},
      {-2.25L, "-2.25", "-2,25"},
      {1.0L / 3, "0.333333333333333", "0,333333333333333"},
      {123456789012345678.0L, "1.23456789012346e+17", "1,23456789012346e+17"},
  };
  for (const auto& c : written) {
    TStdFile file;
    {
      ScopedRegionalSettings us(RegionalSettings::UnitedStates());
      file.WriteFloat("Loan", "Rate", "", c.value);
      EXPECT_EQ(file.ReadString("Loan", "Rate", ""), c.us);
    }
    ScopedRegionalSettings germany(RegionalSettings::Germany());
    file.WriteFloat("Loan", "Rate", "", c.value);
    EXPECT_EQ(file.ReadString("Loan", "Rate", ""), c.german);
  }

  {
    ScopedRegionalSettings us(RegionalSettings::UnitedStates());
    TStdFile file;
    file.WriteMoney("Loan", "Amount", "", Money::FromReal(1250.50L));
    EXPECT_EQ(file.ReadString("Loan", "Amount", ""), "1250.5");
  }

  const long double kDefault = -1;
  const struct {
    const char* stored;
    long double us;
    long double german;
  } read[] = {
      {"7.5", 7.5L, kDefault},          // written with a point
      {"7,5", kDefault, 7.5L},          // written with a comma
      {" 7.5 ", 7.5L, kDefault},        // blanks around the number
      {"100000", 100000, 100000},       // no separator at all
      {"", kDefault, kDefault},         // empty: the default
      {"1,000.5", kDefault, kDefault},  // no thousands separators
      {"abc", kDefault, kDefault},      // not a number
  };
  for (const auto& c : read) {
    TStdFile file;
    file.WriteString("Loan", "Rate", "", c.stored);
    {
      ScopedRegionalSettings us(RegionalSettings::UnitedStates());
      EXPECT_EQ(file.ReadFloat("Loan", "Rate", kDefault), c.us) << '"' << c.stored << '"';
    }
    ScopedRegionalSettings germany(RegionalSettings::Germany());
    EXPECT_EQ(file.ReadFloat("Loan", "Rate", kDefault), c.german) << '"' << c.stored << '"';
  }
}

TEST(StdFile, DatesAreWholeDayNumbers) {
  const TDateTime june24 = EncodeDate(1999, 6, 24);
  const struct {
    TDateTime value;
    const char* expected;
  } written[] = {
      {june24, "36335"},         // 1999-06-24
      {june24 + 0.75, "36335"},  // its evening
      {-1.5, "-1"},              // toward zero, not down
      {-0.5, "0"},               // not "-0"
      {0, "0"},                  // the base day, 1899-12-30
  };
  for (const auto& c : written) {
    TStdFile file;
    file.WriteDate("Loan", "ContractDate22", "", c.value);
    EXPECT_EQ(file.ReadString("Loan", "ContractDate22", ""), c.expected) << c.value;
  }

  const struct {
    const char* stored;
    TDateTime defaultValue;
    TDateTime expected;
  } read[] = {
      {"36335", 0, 36335},      // 1999-06-24
      {"0", 5.5, 0},            // a stored 0 is a date, not a missing one
      {"1", 0, 1},              // small day numbers too
      {"-2", 0, -2},            // before the base day
      {"0x10", 0, 16},          // the integer rules, hex included
      {"abc", 36335.9, 36335},  // the default loses its time of day too
      {"", -1.5, -1},           // toward zero
      {"06/24/1999", 7, 7},     // locale date texts are the older keys' business
      {"36335.5", 7, 7},        // a fraction is not an integer
      {"x", 1e12, 1e12},        // a default beyond any integer still works
  };
  for (const auto& c : read) {
    TStdFile file;
    file.WriteString("Loan", "ContractDate22", "", c.stored);
    EXPECT_EQ(file.ReadDate("Loan", "ContractDate22", c.defaultValue), c.expected)
        << '"' << c.stored << "\" with default " << c.defaultValue;
  }
}

TEST(StdFile, ColumnsAndCaptionsAreIgnored) {
  TStdFile file;
  file.DefineColumn("Rows", "Date", "Date");
  file.SetInTable(true);
  file.SetRowIndex(3);
  file.WriteInteger("Rows", "Date", "Date", 1);
  EXPECT_EQ(file.Text(), "[Rows]\r\nDate=1\r\n\r\n");
  EXPECT_TRUE(file.IsSectionedText());
}

TEST_F(StdFileOnDisk, RoundTripThroughARealFile) {
  ScopedRegionalSettings germany(RegionalSettings::Germany());
  const fs::path path = folder_ / "loan.ozs";
  {
    TStdFile file(path.string());  // no file yet: an empty store
    EXPECT_EQ(file.Text(), "");
    file.WriteString("Customer", "Name", "Name", "  Jürgen Müller");
    file.WriteFloat("Loan", "Rate", "Rate", 7.5L);
    file.WriteMoney("Loan", "Amount", "Amount", Money::FromReal(1250.50L));
    file.WriteDate("Loan", "ContractDate22", "Contract date", EncodeDate(1999, 6, 24));
    file.WriteRateYear(iy365360, "");
    file.UpdateFile();
  }
  EXPECT_EQ(ReadBytes(path),
            "[Customer]\r\nName=  Jürgen Müller\r\n\r\n"
            "[Loan]\r\nRate=7,5\r\nAmount=1250,5\r\nContractDate22=36335\r\nRateYear22=5\r\n\r\n");

  TStdFile file(path.string());
  EXPECT_EQ(file.ReadString("Customer", "Name", ""), "  Jürgen Müller");
  EXPECT_EQ(file.ReadFloat("Loan", "Rate", 0), 7.5L);
  EXPECT_EQ(file.ReadDate("Loan", "ContractDate22", 0), EncodeDate(1999, 6, 24));
  EXPECT_EQ(file.ReadRateYear(iy360US), iy365360);

  // Saving by name again keeps what this save did not write.
  file.DeleteKey("Loan", "Rate");
  file.WriteInteger("Loan", "NoPmts", "", 12);
  file.UpdateFile();
  TStdFile reread(path.string());
  EXPECT_EQ(reread.ReadString("Customer", "Name", ""), "  Jürgen Müller");
  EXPECT_FALSE(reread.ValueExists("Loan", "Rate"));
  EXPECT_EQ(reread.ReadInteger("Loan", "NoPmts", 0), 12);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"loan.ozs"});
}

TEST_F(StdFileOnDisk, OldWindows1252FilesAreReadAsUtf8) {
  const fs::path path = folder_ / "old.ozs";
  WriteBytes(path, "[Customer]\r\nName=J\xFCrgen M\xFCller\r\nCity=K\xF6ln \x80\r\n");
  TStdFile file(path.string());
  EXPECT_EQ(file.ReadString("Customer", "Name", ""), "Jürgen Müller");
  EXPECT_EQ(file.ReadString("Customer", "City", ""), "Köln €");
  file.UpdateFile();
  EXPECT_EQ(ReadBytes(path), "[Customer]\r\nName=Jürgen Müller\r\nCity=Köln €\r\n\r\n");
}

TEST_F(StdFileOnDisk, AnUnreadableFileIsAnError) {
  // A folder exists under that name but cannot be read as a file.
  try {
    TStdFile file(folder_.string());
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(folder_.string()), std::string::npos) << e.Message();
  }
  TStdFile missingFolder((folder_ / "no-such-folder" / "loan.ozs").string());
  EXPECT_EQ(missingFolder.Text(), "");
}

TEST_F(StdFileOnDisk, KeepsPermissionsAndReplacesTheTargetOfALink) {
  const fs::path path = folder_ / "loan.ozs";
  const fs::path link = folder_ / "link.ozs";
  WriteBytes(path, "[Loan]\r\nNoPmts=1\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  fs::create_symlink(path.filename(), link);

  TStdFile file(link.string());
  file.WriteInteger("Loan", "NoPmts", "", 2);
  file.UpdateFile();

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(path), "[Loan]\r\nNoPmts=2\r\n\r\n");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderEntries().size(), 2u);
}

using testing::FileSizeLimit;

TEST_F(StdFileOnDisk, AFailedSaveLeavesTheOldFileAsItWas) {
  const std::string old = "[Loan]\r\nNoPmts=360\r\n";
  const fs::path path = folder_ / "loan.ozs";
  WriteBytes(path, old);

  TStdFile file(path.string());
  for (int k = 0; k < 2000; ++k) {
    file.WriteString("Rows", "Key" + std::to_string(k), "", std::string(40, 'x'));
  }
  auto expectFailureNamingTheFile = [&](const std::function<void()>& save) {
    try {
      save();
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(path.string()), std::string::npos) << e.Message();
    }
  };
  {
    FileSizeLimit limit(4096);
    expectFailureNamingTheFile([&] { file.UpdateFile(); });
  }
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"loan.ozs"});  // no temporary file left

  // A folder cannot be replaced by a file.
  const fs::path folderTarget = folder_ / "folder.ozs";
  TStdFile onFolder(folderTarget.string());
  onFolder.WriteInteger("Loan", "NoPmts", "", 1);
  fs::create_directory(folderTarget);
  EXPECT_THROW(onFolder.UpdateFile(), Exception);
  EXPECT_TRUE(fs::is_directory(folderTarget));
  EXPECT_EQ(FolderEntries().size(), 2u);

  // Nowhere to put the file.
  TStdFile nowhere((folder_ / "no-such-folder" / "loan.ozs").string());
  nowhere.WriteInteger("Loan", "NoPmts", "", 1);
  EXPECT_THROW(nowhere.UpdateFile(), Exception);

  TStdFile unnamed;
  EXPECT_THROW(unnamed.UpdateFile(), Exception);
}

TEST_F(StdFileOnDisk, WritesIntoAnOpenHandleAtItsPosition) {
  const fs::path path = folder_ / "loan.ozp";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "HEAD", 4), 4);

  TStdFile file;
  file.WriteInteger("Loan", "NoPmts", "", 360);
  file.SetFileHandle(fd);
  file.UpdateFile();
  ::close(fd);
  EXPECT_EQ(ReadBytes(path), "HEAD[Loan]\r\nNoPmts=360\r\n\r\n");

  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  file.SetFileHandle(full);
  EXPECT_THROW(file.UpdateFile(), Exception);
  ::close(full);
}

}  // namespace
}  // namespace ozmira
