#include "settings/RegistryStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <stdio.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "common/Format.h"
#include "common/Translate.h"
#include "settings/Sqlite.h"

namespace ozmira {

namespace fs = std::filesystem;
using sqlite::Database;
using sqlite::SqliteError;
using sqlite::Statement;
using sqlite::WriteTransaction;

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeDirectory() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

// The hive keys are rows like any other, so that every key has a parent row
// and the foreign keys hold.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS keys(
  id INTEGER PRIMARY KEY,
  parent INTEGER REFERENCES keys(id),
  name TEXT NOT NULL COLLATE NOCASE,
  UNIQUE(parent, name));
INSERT OR IGNORE INTO keys(id, parent, name)
  VALUES (1, NULL, 'HKEY_CURRENT_USER'), (2, NULL, 'HKEY_CLASSES_ROOT');
CREATE TABLE IF NOT EXISTS reg_values(
  key_id INTEGER NOT NULL REFERENCES keys(id),
  name TEXT NOT NULL COLLATE NOCASE,
  type INTEGER NOT NULL,
  data BLOB NOT NULL,
  UNIQUE(key_id, name));
PRAGMA user_version = 1;
)sql";

// Long enough for another copy of the program to finish any write it has
// started; a write that still cannot get in fails with "database is locked".
constexpr int kBusyTimeoutMs = 10000;

std::optional<std::int64_t> FindChild(Database& db, std::int64_t parent, const std::string& name) {
  Statement find(db, "SELECT id FROM keys WHERE parent = ?1 AND name = ?2");
  find.Bind(1, parent).Bind(2, name);
  if (!find.Step()) return std::nullopt;
  return find.Int64(0);
}

std::string StoreErrorMessage(const std::string& fileName, const std::string& reason,
                              bool writing) {
  return Format(writing ? translate("RegistryStore", "The settings file %s cannot be written: %s")
                        : translate("RegistryStore", "The settings file %s cannot be read: %s"),
                fileName, reason);
}

// The stores of the run: the one in use, shared by the objects alive at the
// same time, and those held back, which live until the run ends (or a test
// releases them) so that what the user sets stays for the run.
struct Stores {
  std::mutex mutex;
  std::weak_ptr<RegistryStore> current;
  std::vector<std::shared_ptr<RegistryStore>> heldBack;
};

Stores& TheStores() {
  static Stores stores;
  return stores;
}

std::string NowText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames without ever replacing a file that is there.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: link and unlink never replace either.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// Moves the damaged store (and the journal files SQLite keeps beside it,
// which must not be played into a new store) to a name of its own: the
// store's name, ".damaged-", the date and time, and a number if need be.
// Empty with errno set when it cannot be moved.
std::string SetAsideDamaged(const std::string& fileName) {
  const std::string base = fileName + ".damaged-" + NowText();
  for (int attempt = 1; attempt < 100; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (RenameNoReplace(fileName, name)) {
      for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        RenameNoReplace(fileName + suffix, name + suffix);
      }
      return name;
    }
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}

// Why a store that can be read cannot be written, or empty: the file, or
// its folder (where SQLite writes its journal).
std::string WhyUnwritable(const std::string& fileName) {
  if (::access(fileName.c_str(), W_OK) != 0) {
    return errno == EACCES || errno == EPERM || errno == EROFS
               ? translate("RegistryStore", "the file is read-only")
               : std::system_category().message(errno);
  }
  std::string folder = fs::path(fileName).parent_path().string();
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK) != 0)
    return std::system_category().message(errno) + " (" + folder + ")";
  return std::string();
}

std::string HeldBackMessage(const std::string& what) {
  return what + "\r" +
         translate("RegistryStore",
                   "The program runs on its default settings and keeps what you change only "
                   "until it ends; the stored settings stay as they are.");
}
}  // namespace

std::string RegistryStoreFileName() {
  std::string named = Environment("OZMIRA_REGISTRY");
  if (!named.empty()) return named;
  // A relative XDG_CONFIG_HOME is invalid and to be ignored.
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty() || config.front() != '/') config = HomeDirectory() + "/.config";
  return config + "/ozmira/registry.sqlite3";
}

ERegistryStoreError::ERegistryStoreError(std::string fileName, std::string reason, bool writing)
    : ERegistryException(StoreErrorMessage(fileName, reason, writing)),
      fileName_(std::move(fileName)),
      reason_(std::move(reason)) {}

std::string ERegistryStoreError::WriteMessage() const {
  return StoreErrorMessage(fileName_, reason_, true);
}

RegistryStoreCheck CheckRegistryStore(int waitMilliseconds) {
  const std::shared_ptr<RegistryStore> store = RegistryStore::ForCurrentUser();
  RegistryStoreCheck check;
  if (store->IsHeldBack()) {
    check.outcome = RegistryStoreCheck::Outcome::HeldBack;
    return check;
  }
  const std::string& fileName = store->FileName();
  auto holdBack = [&](const std::string& what) {
    store->HoldBack();
    std::lock_guard lock(TheStores().mutex);
    TheStores().heldBack.push_back(store);
    check.outcome = RegistryStoreCheck::Outcome::HeldBack;
    check.message = HeldBackMessage(what);
    return check;
  };
  auto unreadable = [&](const std::string& reason) {
    return holdBack(StoreErrorMessage(fileName, reason, false));
  };

  std::error_code error;
  const fs::file_status status = fs::status(fileName, error);
  if (!fs::exists(status)) {
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
      return unreadable(error.message());
    }
    return check;  // no store yet: the first write makes one
  }
  if (!fs::is_regular_file(status)) {
    return unreadable(translate("RegistryStore", "it is not a regular file"));
  }

  std::string damage;
  try {
    Database db(fileName, SQLITE_OPEN_READONLY);
    db.SetBusyTimeout(waitMilliseconds);
    // Reading the schema is the first access that needs the file's lock.
    Statement quickCheck(db, "PRAGMA quick_check");
    if (!quickCheck.Step()) {
      damage = "quick_check";
    } else if (const std::string answer = quickCheck.Text(0); answer != "ok") {
      damage = answer;
    }
  } catch (const SqliteError& e) {
    switch (e.Code() & 0xFF) {
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        return holdBack(
            Format(translate("RegistryStore", "The settings file %s is in use by another program."),
                   fileName));
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
        damage = e.what();
        break;
      default:
        return unreadable(e.what());
    }
  }
  if (damage.empty()) {
    // Told now, with the store's other problems, rather than at the first
    // save of a setting (at the end of the run, mostly).
    if (const std::string reason = WhyUnwritable(fileName); !reason.empty()) {
      check.outcome = RegistryStoreCheck::Outcome::ReadOnly;
      check.message = StoreErrorMessage(fileName, reason, true);
    }
    return check;
  }

  store->db_.reset();
  store->hasTables_ = false;
  const std::string keptAs = SetAsideDamaged(fileName);
  if (keptAs.empty()) {
    return holdBack(
        Format(translate("RegistryStore",
                         "The settings file %s is damaged (%s) and cannot be set aside: %s"),
               fileName, damage, std::system_category().message(errno)));
  }
  check.outcome = RegistryStoreCheck::Outcome::SetAside;
  check.message = Format(translate("RegistryStore",
                                   "The settings file %s was damaged (%s). It has been kept as %s, "
                                   "and the program starts with new settings."),
                         fileName, damage, keptAs);
  return check;
}

void ReleaseHeldBackRegistryStores() {
  std::lock_guard lock(TheStores().mutex);
  for (const std::shared_ptr<RegistryStore>& store : TheStores().heldBack) {
    store->heldBack_ = false;
    store->db_.reset();
    store->hasTables_ = false;
  }
  TheStores().heldBack.clear();
}

RegistryStore::RegistryStore(std::string fileName) : fileName_(std::move(fileName)) {}

RegistryStore::~RegistryStore() = default;

std::shared_ptr<RegistryStore> RegistryStore::ForCurrentUser() {
  Stores& stores = TheStores();
  std::lock_guard lock(stores.mutex);
  std::string fileName = RegistryStoreFileName();
  for (const std::shared_ptr<RegistryStore>& held : stores.heldBack) {
    if (held->FileName() == fileName) return held;
  }
  if (auto store = stores.current.lock(); store && store->FileName() == fileName) return store;
  auto store = std::make_shared<RegistryStore>(fileName);
  stores.current = store;
  return store;
}

void RegistryStore::HoldBack() {
  // An empty store in memory in place of the file: the file is neither
  // waited for nor written again in this run.
  auto db = std::make_unique<Database>(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  db->Execute("PRAGMA foreign_keys = ON");
  db->Execute(kSchema);
  db_ = std::move(db);
  hasTables_ = true;
  heldBack_ = true;
}

void RegistryStore::Raise(const std::string& reason, bool writing) const {
  throw ERegistryStoreError(fileName_, reason, writing);
}

void RegistryStore::RaiseUnreadable(const std::string& reason) const {
  Raise(reason, false);
}

void RegistryStore::RaiseUnwritable(const std::string& reason) const {
  Raise(reason, true);
}

void RegistryStore::Open(bool forWriting) {
  if (heldBack_) return;
  if (db_) {
    if (hasTables_ && (!forWriting || !db_->IsReadOnly())) return;
    // Either opened for reading only so far (the file may have become
    // writable), or still without tables (another copy of the program may
    // have written the first values since): look again.
    db_.reset();
    hasTables_ = false;
  }

  std::error_code error;
  fs::file_status status = fs::status(fileName_, error);
  bool exists = fs::exists(status);
  if (!exists && error && error != std::errc::no_such_file_or_directory &&
      error != std::errc::not_a_directory) {
    Raise(error.message(), forWriting);
  }
  if (exists && fs::is_directory(status)) {
    Raise(translate("RegistryStore", "it is a folder"), forWriting);
  }
  if (!exists) {
    if (!forWriting) return;  // reads see an empty store; nothing is created
    fs::path folder = fs::path(fileName_).parent_path();
    if (!folder.empty()) {
      fs::create_directories(folder, error);
      if (error) RaiseUnwritable(error.message());
    }
  }

  std::unique_ptr<Database> db;
  try {
    int flags = SQLITE_OPEN_READWRITE | (forWriting ? SQLITE_OPEN_CREATE : 0);
    try {
      db = std::make_unique<Database>(fileName_, flags);
    } catch (const SqliteError&) {
      if (forWriting) throw;
      db = std::make_unique<Database>(fileName_, SQLITE_OPEN_READONLY);
    }
  } catch (const SqliteError& e) {
    Raise(e.what(), forWriting);
  }

  try {
    db->SetBusyTimeout(kBusyTimeoutMs);
    db->Execute("PRAGMA foreign_keys = ON");
    // The first real read: a file that is not a database fails here.
    Statement tables(*db,
                     "SELECT count(*) FROM sqlite_master "
                     "WHERE type = 'table' AND name IN ('keys', 'reg_values')");
    tables.Step();
    hasTables_ = tables.Int64(0) == 2;
  } catch (const SqliteError& e) {
    Raise(e.what(), forWriting);
  }

  if (forWriting) {
    if (db->IsReadOnly()) RaiseUnwritable(translate("RegistryStore", "the file is read-only"));
    if (!hasTables_) {
      try {
        WriteTransaction transaction(*db);
        db->Execute(kSchema);
        transaction.Commit();
        hasTables_ = true;
      } catch (const SqliteError& e) {
        RaiseUnwritable(e.what());
      }
    }
  }
  db_ = std::move(db);
}

Database* RegistryStore::ForReading() {
  Open(false);
  return db_ && hasTables_ ? db_.get() : nullptr;
}

Database& RegistryStore::ForWriting() {
  Open(true);
  return *db_;
}

std::optional<std::int64_t> RegistryStore::FindKey(std::int64_t base,
                                                   const std::vector<std::string>& names) {
  Database* db = ForReading();
  if (!db) {
    bool isHive = base == kCurrentUserKey || base == kClassesRootKey;
    if (isHive && names.empty()) return base;
    return std::nullopt;
  }
  try {
    std::optional<std::int64_t> key = base;
    for (const std::string& name : names) {
      key = FindChild(*db, *key, name);
      if (!key) break;
    }
    return key;
  } catch (const SqliteError& e) {
    RaiseUnreadable(e.what());
  }
}

std::int64_t RegistryStore::CreateKey(std::int64_t base, const std::vector<std::string>& names) {
  Database& db = ForWriting();
  try {
    WriteTransaction transaction(db);
    std::int64_t key = base;
    for (const std::string& name : names) {
      if (auto child = FindChild(db, key, name)) {
        key = *child;
        continue;
      }
      Statement insert(db, "INSERT INTO keys(parent, name) VALUES (?1, ?2)");
      insert.Bind(1, key).Bind(2, name).Step();
      key = sqlite3_last_insert_rowid(db.Handle());
    }
    transaction.Commit();
    return key;
  } catch (const SqliteError& e) {
    RaiseUnwritable(e.what());
  }
}

std::optional<RegistryStore::Value> RegistryStore::ReadValue(std::int64_t key,
                                                             const std::string& name) {
  Database* db = ForReading();
  if (!db) return std::nullopt;
  try {
    Statement read(*db, "SELECT type, data FROM reg_values WHERE key_id = ?1 AND name = ?2");
    read.Bind(1, key).Bind(2, name);
    if (!read.Step()) return std::nullopt;
    return Value{static_cast<std::uint32_t>(read.Int64(0)), read.Blob(1)};
  } catch (const SqliteError& e) {
    RaiseUnreadable(e.what());
  }
}

void RegistryStore::WriteValue(std::int64_t key, const std::string& name, std::uint32_t type,
                               std::span<const std::uint8_t> data) {
  Database& db = ForWriting();
  try {
    WriteTransaction transaction(db);
    Statement write(db,
                    "INSERT INTO reg_values(key_id, name, type, data) VALUES (?1, ?2, ?3, ?4) "
                    "ON CONFLICT(key_id, name) DO UPDATE SET type = excluded.type, "
                    "data = excluded.data");
    write.Bind(1, key).Bind(2, name).Bind(3, static_cast<std::int64_t>(type)).BindBlob(4, data);
    write.Step();
    transaction.Commit();
  } catch (const SqliteError& e) {
    RaiseUnwritable(e.what());
  }
}

std::vector<std::string> RegistryStore::ValueNames(std::int64_t key) {
  Database* db = ForReading();
  if (!db) return {};
  try {
    Statement names(*db, "SELECT name FROM reg_values WHERE key_id = ?1 ORDER BY rowid");
    names.Bind(1, key);
    std::vector<std::string> result;
    while (names.Step()) result.push_back(names.Text(0));
    return result;
  } catch (const SqliteError& e) {
    RaiseUnreadable(e.what());
  }
}

}  // namespace ozmira
