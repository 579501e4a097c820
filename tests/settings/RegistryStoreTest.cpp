#include "settings/RegistryStore.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "TempRegistry.h"
#include "common/UnwritablePaths.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "settings/RegIniFileKS.h"
#include "settings/Sqlite.h"

extern char** environ;

namespace ozmira {
namespace {

namespace fs = std::filesystem;
using testing::RegistryErrorOf;
using testing::ScopedEnvironment;
using RegistryStoreTest = testing::RegistryTest;

// While it lives, run as root, this thread's file access is checked as the
// user nobody's (setfsuid also drops root's file capabilities); otherwise
// it does nothing.
class FileAccessAsAnotherUser {
 public:
  FileAccessAsAnotherUser() {
    if (::geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    ::setfsuid(kNobody);
    switched_ = ::setfsuid(kNobody) == static_cast<int>(kNobody);
    EXPECT_TRUE(switched_) << "cannot check file access as another user";
  }
  ~FileAccessAsAnotherUser() {
    if (switched_) ::setfsuid(0);
  }
  FileAccessAsAnotherUser(const FileAccessAsAnotherUser&) = delete;
  FileAccessAsAnotherUser& operator=(const FileAccessAsAnotherUser&) = delete;

 private:
  bool switched_ = false;
};

TEST_F(RegistryStoreTest, FileNameComesFromTheEnvironment) {
  struct Case {
    std::optional<std::string> registry, config, home;
    std::string expected;
  };
  const Case cases[] = {
      {"/tmp/named.sqlite3", "/xdg", "/home/u", "/tmp/named.sqlite3"},
      {std::nullopt, "/xdg", "/home/u", "/xdg/ozmira/registry.sqlite3"},
      {"", "", "/home/u", "/home/u/.config/ozmira/registry.sqlite3"},
      {std::nullopt, std::nullopt, "/home/u", "/home/u/.config/ozmira/registry.sqlite3"},
      // A relative XDG_CONFIG_HOME does not count.
      {std::nullopt, "relative", "/home/u", "/home/u/.config/ozmira/registry.sqlite3"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment registry("OZMIRA_REGISTRY", c.registry);
    ScopedEnvironment config("XDG_CONFIG_HOME", c.config);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(RegistryStoreFileName(), c.expected);
  }
}

TEST_F(RegistryStoreTest, TheFileAndItsFolderAppearWithTheFirstWrite) {
  fs::path fileName = store_.Folder() / "new" / "folder" / "registry.sqlite3";
  ScopedEnvironment registry("OZMIRA_REGISTRY", fileName.string());
  TRegIniFileKS ini("Software\\Maker");
  EXPECT_EQ(ini.ReadString("Section", "Value", "default"), "default");
  EXPECT_EQ(CheckRegistryStore().outcome, RegistryStoreCheck::Outcome::Ready);  // no file yet
  EXPECT_FALSE(fs::exists(fileName.parent_path()));

  ini.WriteString("Section", "Value", "stored");
  EXPECT_TRUE(fs::exists(fileName));
  TRegIniFileKS again("Software\\Maker");
  EXPECT_EQ(again.ReadString("Section", "Value", "default"), "stored");
}

// A store that becomes unusable while the program runs: the program carries
// on with its defaults, and a write says which file cannot be written.
TEST_F(RegistryStoreTest, AnUnusableStoreReadsAsDefaultsAndWritesNameTheFile) {
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path& folder)> make;
  };
  const Case cases[] = {
      {"damaged file",
       [](const fs::path& folder) {
         fs::path file = folder / "registry.sqlite3";
         std::ofstream(file) << std::string(4096, 'x');
         return file;
       }},
      {"folder in the file's place",
       [](const fs::path& folder) {
         fs::path file = folder / "registry.sqlite3";
         fs::create_directory(file);
         return file;
       }},
      {"folder that cannot be created",
       [](const fs::path& folder) {
         std::ofstream(folder / "plain-file") << "not a folder";
         return folder / "plain-file" / "ozmira" / "registry.sqlite3";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempRegistry temp;
    fs::path fileName = c.make(temp.Folder());
    ScopedEnvironment registry("OZMIRA_REGISTRY", fileName.string());

    TProductInformation product;
    product.SetSettingsSubkey("TMainForm");
    product.SetSettingsSection("Settings");
    auto* settings = new TOzmiraSetupPro(product);
    EXPECT_EQ(settings->Name(), "Kestrune Ltd.");
    EXPECT_EQ(settings->CouponsPerPage(), 4);
    EXPECT_TRUE(product.IsSetupIncomplete(*settings));
    EXPECT_EQ(product.ProductKey().ReadInteger("Language", "Language", 0), 0);

    std::string message = RegistryErrorOf([&] { settings->SetName("Acme"); });
    EXPECT_EQ(
        message.rfind(
            "Failed to create key Software\\Kestrune Ltd.\\OzmiraPro\\TMainForm\\Settings\r", 0),
        0u)
        << message;
    EXPECT_NE(message.find("The settings file " + fileName.string() + " cannot be written: "),
              std::string::npos)
        << message;

    TRegistryKS key;
    EXPECT_FALSE(key.OpenKey("Software", true));
    EXPECT_EQ(RegistryErrorOf([&] { key.WriteString("x", "y"); }), "Failed to set data for 'x'");
  }
}

TEST_F(RegistryStoreTest, FilePermissionsAreHonouredWithoutLosingTheDefaults) {
  const std::string fileName = store_.FileName().string();
  TRegIniFileKS("Software\\Maker").WriteString("Section", "Value", "stored");

  // Read-only file in a read-only folder: read, but not written.
  {
    testing::UnwritablePaths unwritable;
    if (!unwritable.Add(store_.Folder()) || !unwritable.Add(store_.FileName())) {
      GTEST_SKIP() << "cannot make a file unwritable for this user here";
    }
    // Told at start-up, with the store's other problems.
    const RegistryStoreCheck check = CheckRegistryStore();
    EXPECT_EQ(check.outcome, RegistryStoreCheck::Outcome::ReadOnly);
    EXPECT_EQ(check.message,
              "The settings file " + fileName + " cannot be written: the file is read-only");
    TRegIniFileKS ini("Software\\Maker");
    EXPECT_EQ(ini.ReadString("Section", "Value", "default"), "stored");
    std::string message = RegistryErrorOf([&] { ini.WriteString("Section", "Value", "new"); });
    EXPECT_NE(message.find("Failed to set data for 'Value'"), std::string::npos) << message;
    EXPECT_NE(message.find(fileName), std::string::npos) << message;
    EXPECT_EQ(ini.ReadString("Section", "Value", "default"), "stored");
  }

  // Unreadable file: the defaults, and the check names the file. Root reads
  // any file, so its file access is checked as another user's meanwhile.
  fs::permissions(store_.FileName(), fs::perms::none);
  fs::permissions(store_.Folder(), fs::perms::others_exec, fs::perm_options::add);
  FileAccessAsAnotherUser anotherUser;
  TRegIniFileKS ini("Software\\Maker");
  EXPECT_EQ(ini.ReadString("Section", "Value", "default"), "default");
  const RegistryStoreCheck check = CheckRegistryStore();
  EXPECT_EQ(check.outcome, RegistryStoreCheck::Outcome::HeldBack);
  EXPECT_NE(check.message.find("The settings file " + fileName + " cannot be read: "),
            std::string::npos)
      << check.message;
}

// ---- The check at start-up ------------------------------------------------------

// Another program holds the store: the program does not wait at every read,
// works on its defaults and what the user sets in this run, and at exit
// writes nothing over the stored values.
TEST_F(RegistryStoreTest, AStoreAnotherProgramHoldsIsHeldBackForTheRun) {
  const std::string fileName = store_.FileName().string();
  TRegIniFileKS("Software\\Maker").WriteString("Section", "Value", "stored");
  {
    sqlite::Database other(fileName, SQLITE_OPEN_READWRITE);
    other.Execute("BEGIN EXCLUSIVE");

    const RegistryStoreCheck check = CheckRegistryStore(100);
    EXPECT_EQ(check.outcome, RegistryStoreCheck::Outcome::HeldBack);
    EXPECT_EQ(check.message,
              "The settings file " + fileName +
                  " is in use by another program.\r"
                  "The program runs on its default settings and keeps what you change only until "
                  "it ends; the stored settings stay as they are.");

    TRegIniFileKS ini("Software\\Maker");
    EXPECT_EQ(ini.ReadString("Section", "Value", "default"), "default");
    ini.WriteString("Section", "Value", "this run");
    ini.WriteInteger("FormSetup", "Top", 10);
    EXPECT_EQ(TRegIniFileKS("Software\\Maker").ReadString("Section", "Value", "default"),
              "this run");
    // Told once: asking again tells nothing new.
    EXPECT_EQ(CheckRegistryStore(100).message, "");
  }
  ReleaseHeldBackRegistryStores();
  TRegIniFileKS ini("Software\\Maker");
  EXPECT_EQ(ini.ReadString("Section", "Value", "default"), "stored");
  EXPECT_EQ(ini.ReadInteger("FormSetup", "Top", -1), -1);
}

TEST_F(RegistryStoreTest, AStoreThatCannotBeReadIsHeldBack) {
  fs::create_directory(store_.FileName());
  const RegistryStoreCheck check = CheckRegistryStore();
  EXPECT_EQ(check.outcome, RegistryStoreCheck::Outcome::HeldBack);
  EXPECT_TRUE(check.message.starts_with("The settings file " + store_.FileName().string() +
                                        " cannot be read: it is not a regular file\r"))
      << check.message;
  TRegIniFileKS ini("Software\\Maker");
  ini.WriteString("Section", "Value", "this run");
  EXPECT_EQ(ini.ReadString("Section", "Value", "default"), "this run");
  EXPECT_TRUE(fs::is_directory(store_.FileName()));
}

// A damaged store is set aside under a new name, never deleted, and a new
// one starts.
TEST_F(RegistryStoreTest, ADamagedStoreIsSetAsideAndANewOneStarted) {
  const fs::path fileName = store_.FileName();
  auto fullStore = [&] {
    TRegIniFileKS ini("Software\\Maker");
    for (int i = 0; i < 300; ++i) ini.WriteString("Section", "V" + std::to_string(i), "stored");
  };
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"not a database", [&] { std::ofstream(fileName) << std::string(4096, 'x'); }},
      {"a page overwritten",
       [&] {
         fullStore();
         std::fstream file(fileName, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(4096 + 8);
         file << std::string(512, '\xFF');
       }},
      {"cut short",
       [&] {
         fullStore();
         fs::resize_file(fileName, fs::file_size(fileName) / 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(store_.Folder())) fs::remove_all(entry.path());
    c.damage();
    std::ifstream in(fileName, std::ios::binary);
    const std::string damaged(std::istreambuf_iterator<char>(in), {});
    in.close();

    const RegistryStoreCheck check = CheckRegistryStore();
    EXPECT_EQ(check.outcome, RegistryStoreCheck::Outcome::SetAside) << check.message;
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(store_.Folder())) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].filename().string().starts_with("registry.sqlite3.damaged-"));
    std::ifstream keptFile(kept[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(keptFile), {}), damaged);
    EXPECT_TRUE(
        check.message.starts_with("The settings file " + fileName.string() + " was damaged ("))
        << check.message;
    EXPECT_NE(check.message.find("It has been kept as " + kept[0].string() +
                                 ", and the program starts with new settings."),
              std::string::npos)
        << check.message;

    TRegIniFileKS ini("Software\\Maker");
    EXPECT_EQ(ini.ReadString("Section", "V1", "default"), "default");
    ini.WriteString("Section", "V1", "new");
    EXPECT_EQ(TRegIniFileKS("Software\\Maker").ReadString("Section", "V1", "default"), "new");
    EXPECT_EQ(CheckRegistryStore().outcome, RegistryStoreCheck::Outcome::Ready);
  }
}

TEST_F(RegistryStoreTest, AnEmptyFileIsAnEmptyStore) {
  std::ofstream(store_.FileName()).close();
  TRegIniFileKS ini("Software\\Maker");
  EXPECT_EQ(ini.ReadInteger("Section", "Value", 3), 3);
  ini.WriteInteger("Section", "Value", 4);
  EXPECT_EQ(ini.ReadInteger("Section", "Value", 3), 4);
}

// Two running copies of the program writing at the same moment: every value
// of both must arrive, including those in keys that both create at once.
TEST_F(RegistryStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kCount = 200;
  fs::path go = store_.Folder() / "go";
  std::string count = std::to_string(kCount);
  std::vector<pid_t> writers;
  for (std::string prefix : {"a", "b"}) {
    std::string program = OZMIRA_REGISTRY_WRITER;
    std::string goFile = go.string();
    char* argv[] = {program.data(), goFile.data(), prefix.data(), count.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    writers.push_back(pid);
  }
  std::ofstream(go).close();
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
  }

  TRegIniFileKS ini("Software\\Race");
  std::vector<std::string> names;
  ini.ReadSection("Shared", names);
  EXPECT_EQ(names.size(), 2u * kCount);
  int lost = 0;
  for (std::string prefix : {"a", "b"}) {
    for (int i = 0; i < kCount; ++i) {
      std::string name = prefix + std::to_string(i);
      if (ini.ReadInteger("Shared", name, -1) != i) ++lost;
      if (ini.ReadString("Key" + std::to_string(i % 10), name, "") != name) ++lost;
    }
  }
  EXPECT_EQ(lost, 0);
  for (int key = 0; key < 10; ++key) {
    ini.ReadSection("Key" + std::to_string(key), names);
    EXPECT_EQ(names.size(), 2u * kCount / 10) << "Key" << key;
  }
}

}  // namespace
}  // namespace ozmira
