// Points the registry store at a file in a fresh temporary folder for the
// length of a test, so that no test ever reads or writes the user's own
// settings, and puts the environment back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "settings/RegistryStore.h"

namespace ozmira::testing {

// Sets (or, with nullopt, removes) an environment variable until destroyed.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(previous_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> previous_;
};

class TempRegistry {
 public:
  TempRegistry()
      : folder_(MakeFolder()),
        registry_("OZMIRA_REGISTRY", (folder_ / "registry.sqlite3").string()),
        // Even a test that unsets OZMIRA_REGISTRY stays inside the folder.
        config_("XDG_CONFIG_HOME", (folder_ / "config").string()) {}
  ~TempRegistry() {
    // A store a test held back must not hold back the next test's.
    ReleaseHeldBackRegistryStores();
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path FileName() const { return folder_ / "registry.sqlite3"; }

 private:
  static std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ozmira-registry-XXXXXX");
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
    return pattern;
  }

  std::filesystem::path folder_;
  ScopedEnvironment registry_;
  ScopedEnvironment config_;
};

// The message of the registry error that action raises, or "no error".
inline std::string RegistryErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ERegistryException& e) {
    return e.Message();
  }
  return "no error";
}

// The base of every test that touches the store.
class RegistryTest : public ::testing::Test {
 protected:
  TempRegistry store_;
};

}  // namespace ozmira::testing
