// The per-user store behind the registry classes: one SQLite database that
// holds the hives as trees of keys, each key with its named values.
//
// The file is $XDG_CONFIG_HOME/ozmira/registry.sqlite3 (~/.config when the
// variable is unset), or the file that OZMIRA_REGISTRY names. Key and value
// names compare without regard to (ASCII) case and keep the case they were
// created with. Every call goes to the database and every write is one
// transaction, so several running copies of the program share the store
// without losing each other's writes.
//
// Reading never creates anything, not even the file. A file that cannot be
// used (damaged, unreadable, in a folder that cannot be written) raises
// ERegistryStoreError naming the file; the registry classes turn that into
// "not there" for their reads and into their own error for writes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/Exceptions.h"

namespace ozmira {

namespace sqlite {
class Database;
}

// The registry error type. Its messages are the ones of the registry classes
// ("Failed to set data for '%s'", ...).
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// The store file itself cannot be used. The message names the file.
class ERegistryStoreError : public ERegistryException {
 public:
  using ERegistryException::ERegistryException;
};

// The file the store of the current user lives in, from the environment.
std::string RegistryStoreFileName();

// Raises ERegistryStoreError when the current user's store exists but
// cannot be read, so that start-up can tell the user once instead of
// silently running on defaults.
void CheckRegistryStore();

class RegistryStore {
 public:
  // The hives. Their keys have these fixed numbers in every store.
  static constexpr std::int64_t kCurrentUserKey = 1;
  static constexpr std::int64_t kClassesRootKey = 2;

  struct Value {
    std::uint32_t type = 0;  // the registry type number (REG_SZ = 1, ...)
    std::vector<std::uint8_t> data;
  };

  explicit RegistryStore(std::string fileName);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  // The store of the current user. Objects alive at the same time share one
  // connection; a change of OZMIRA_REGISTRY takes effect for objects
  // created afterwards.
  static std::shared_ptr<RegistryStore> ForCurrentUser();

  const std::string& FileName() const { return fileName_; }

  // The key reached from base through the names, if it exists.
  std::optional<std::int64_t> FindKey(std::int64_t base, const std::vector<std::string>& names);
  // The same, creating whatever is missing.
  std::int64_t CreateKey(std::int64_t base, const std::vector<std::string>& names);

  std::optional<Value> ReadValue(std::int64_t key, const std::string& name);
  void WriteValue(std::int64_t key, const std::string& name, std::uint32_t type,
                  std::span<const std::uint8_t> data);
  // In the order the values were first written.
  std::vector<std::string> ValueNames(std::int64_t key);

  // Opens the file for reading; raises when it exists but cannot be used.
  void CheckReadable();

 private:
  // The open database, or null when there is no store file (or no tables
  // in it) yet, which reads as an empty store.
  sqlite::Database* ForReading();
  sqlite::Database& ForWriting();
  void Open(bool forWriting);
  [[noreturn]] void RaiseUnreadable(const std::string& reason) const;
  [[noreturn]] void RaiseUnwritable(const std::string& reason) const;

  std::string fileName_;
  std::unique_ptr<sqlite::Database> db_;
  bool hasTables_ = false;
};

}  // namespace ozmira
