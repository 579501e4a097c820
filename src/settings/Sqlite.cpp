#include "settings/Sqlite.h"

#include <sqlite3.h>

namespace ozmira::sqlite {

Database::Database(const std::string& fileName, int flags) {
  int code = sqlite3_open_v2(fileName.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite hands back a connection even when opening fails; it only
    // carries the message.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(code, message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() {
  sqlite3_close(db_);
}

void Database::Execute(const char* sql) {
  int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Raise(code);
}

bool Database::IsReadOnly() const {
  return sqlite3_db_readonly(db_, "main") == 1;
}

void Database::SetBusyTimeout(int milliseconds) {
  sqlite3_busy_timeout(db_, milliseconds);
}

void Database::Raise(int code) const {
  throw SqliteError(code, sqlite3_errmsg(db_));
}

Statement::Statement(Database& db, const char* sql) : db_(db) {
  int code = sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr);
  if (code != SQLITE_OK) db.Raise(code);
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int index, std::int64_t value) {
  int code = sqlite3_bind_int64(stmt_, index, value);
  if (code != SQLITE_OK) db_.Raise(code);
  return *this;
}

Statement& Statement::Bind(int index, const std::string& text) {
  int code =
      sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) db_.Raise(code);
  return *this;
}

Statement& Statement::BindBlob(int index, std::span<const std::uint8_t> data) {
  // A zero-length blob must still be a blob, not NULL.
  static const std::uint8_t kNothing = 0;
  const void* bytes = data.empty() ? &kNothing : data.data();
  int code =
      sqlite3_bind_blob(stmt_, index, bytes, static_cast<int>(data.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) db_.Raise(code);
  return *this;
}

bool Statement::Step() {
  int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  db_.Raise(code);
}

std::int64_t Statement::Int64(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  int size = sqlite3_column_bytes(stmt_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
  int size = sqlite3_column_bytes(stmt_, column);
  if (!bytes || size <= 0) return {};
  return std::vector<std::uint8_t>(bytes, bytes + size);
}

WriteTransaction::WriteTransaction(Database& db) : db_(db) {
  db_.Execute("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
  if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::Commit() {
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace ozmira::sqlite
