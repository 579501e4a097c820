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
//
// At start-up the program checks the store once (CheckRegistryStore), with
// a bounded wait. A store that another program holds locked, or that
// cannot be read, is held back for the rest of the run: reads and writes
// then go to an empty store in memory, so the program works on its
// defaults, keeps what the user sets until it ends, and writes nothing over
// the values stored in the file. A store that fails its integrity check is
// set aside under a new name (never deleted) and a new one started.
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

// The store file itself cannot be used. The message names the file and
// says whether it could not be read or not be written.
class ERegistryStoreError : public ERegistryException {
 public:
  ERegistryStoreError(std::string fileName, std::string reason, bool writing);

  const std::string& FileName() const { return fileName_; }
  // "The settings file %s cannot be written: %s", also for a failure met
  // while a write looked for its key: what failed for the user is a write.
  std::string WriteMessage() const;

 private:
  std::string fileName_;
  std::string reason_;
};

// The file the store of the current user lives in, from the environment.
std::string RegistryStoreFileName();

// What start-up learned of the current user's store.
struct RegistryStoreCheck {
  enum class Outcome {
    Ready,     // usable, or not there yet
    HeldBack,  // in use by another program or unreadable: held back for this run
    SetAside,  // damaged: renamed, a new store starts with the first write
    ReadOnly   // read, but cannot be written: what the user changes is not kept
  };
  Outcome outcome = Outcome::Ready;
  // What to tell the user, once; empty when Ready.
  std::string message;
};

// Opens the current user's store, waiting at most waitMilliseconds for a
// program that holds it locked, and checks its integrity; holds it back or
// sets it aside as described above. Never raises.
RegistryStoreCheck CheckRegistryStore(int waitMilliseconds = 3000);

// Ends the holding back of every store (tests that hold one back).
void ReleaseHeldBackRegistryStores();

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

  // Whether this store is held back for the run (see above).
  bool IsHeldBack() const { return heldBack_; }

 private:
  friend RegistryStoreCheck CheckRegistryStore(int waitMilliseconds);
  friend void ReleaseHeldBackRegistryStores();

  // The open database, or null when there is no store file (or no tables
  // in it) yet, which reads as an empty store.
  sqlite::Database* ForReading();
  sqlite::Database& ForWriting();
  void Open(bool forWriting);
  void HoldBack();
  [[noreturn]] void Raise(const std::string& reason, bool writing) const;
  [[noreturn]] void RaiseUnreadable(const std::string& reason) const;
  [[noreturn]] void RaiseUnwritable(const std::string& reason) const;

  std::string fileName_;
  std::unique_ptr<sqlite::Database> db_;
  bool hasTables_ = false;
  bool heldBack_ = false;
};

}  // namespace ozmira
