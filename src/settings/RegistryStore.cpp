#include "settings/RegistryStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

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

}  // namespace

std::string RegistryStoreFileName() {
  std::string named = Environment("OZMIRA_REGISTRY");
  if (!named.empty()) return named;
  // A relative XDG_CONFIG_HOME is invalid and to be ignored.
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty() || config.front() != '/') config = HomeDirectory() + "/.config";
  return config + "/ozmira/registry.sqlite3";
}

void CheckRegistryStore() {
  RegistryStore::ForCurrentUser()->CheckReadable();
}

RegistryStore::RegistryStore(std::string fileName) : fileName_(std::move(fileName)) {}

RegistryStore::~RegistryStore() = default;

std::shared_ptr<RegistryStore> RegistryStore::ForCurrentUser() {
  static std::mutex mutex;
  static std::weak_ptr<RegistryStore> shared;
  std::lock_guard lock(mutex);
  std::string fileName = RegistryStoreFileName();
  if (auto store = shared.lock(); store && store->FileName() == fileName) return store;
  auto store = std::make_shared<RegistryStore>(fileName);
  shared = store;
  return store;
}

void RegistryStore::RaiseUnreadable(const std::string& reason) const {
  throw ERegistryStoreError(Format(
      translate("RegistryStore", "The settings file %s cannot be read: %s"), fileName_, reason));
}

void RegistryStore::RaiseUnwritable(const std::string& reason) const {
  throw ERegistryStoreError(Format(
      translate("RegistryStore", "The settings file %s cannot be written: %s"), fileName_, reason));
}

void RegistryStore::Open(bool forWriting) {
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
    if (forWriting) RaiseUnwritable(error.message());
    RaiseUnreadable(error.message());
  }
  if (exists && fs::is_directory(status)) {
    RaiseUnreadable(translate("RegistryStore", "it is a folder"));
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
    if (forWriting) RaiseUnwritable(e.what());
    RaiseUnreadable(e.what());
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
    RaiseUnreadable(e.what());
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

void RegistryStore::CheckReadable() {
  ForReading();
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
