#include "settings/RegistryStore.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TempRegistry.h"
#include "common/UnwritablePaths.h"
#include "settings/ProductInformation.h"
#include "settings/ProductSettings.h"
#include "settings/RegIniFileKS.h"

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
  CheckRegistryStore();  // no file yet is no problem
  EXPECT_FALSE(fs::exists(fileName.parent_path()));

  ini.WriteString("Section", "Value", "stored");
  EXPECT_TRUE(fs::exists(fileName));
  TRegIniFileKS again("Software\\Maker");
  EXPECT_EQ(again.ReadString("Section", "Value", "default"), "stored");
}

// A store that cannot be used: the program carries on with its defaults, and
// a write says which file is at fault.
TEST_F(RegistryStoreTest, AnUnusableStoreReadsAsDefaultsAndWritesNameTheFile) {
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path& folder)> make;
    bool checkRaises;
  };
  const Case cases[] = {
      {"damaged file",
       [](const fs::path& folder) {
         fs::path file = folder / "registry.sqlite3";
         std::ofstream(file) << std::string(4096, 'x');
         return file;
       },
       true},
      {"folder in the file's place",
       [](const fs::path& folder) {
         fs::path file = folder / "registry.sqlite3";
         fs::create_directory(file);
         return file;
       },
       true},
      {"folder that cannot be created",
       [](const fs::path& folder) {
         std::ofstream(folder / "plain-file") << "not a folder";
         return folder / "plain-file" / "ozmira" / "registry.sqlite3";
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempRegistry temp;
    fs::path fileName = c.make(temp.Folder());
    ScopedEnvironment registry("OZMIRA_REGISTRY", fileName.string());

    EXPECT_EQ(
        RegistryErrorOf([] { CheckRegistryStore(); }).find(fileName.string()) != std::string::npos,
        c.checkRaises);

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
    EXPECT_NE(message.find(fileName.string()), std::string::npos) << message;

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
  EXPECT_NE(RegistryErrorOf([] { CheckRegistryStore(); }).find(fileName), std::string::npos);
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
