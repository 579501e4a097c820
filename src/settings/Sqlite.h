// A thin RAII layer over SQLite's C API: a connection, a prepared statement
// with bound parameters, and a write transaction. Only the registry store
// uses it. Every failure raises SqliteError with SQLite's own message; the
// caller adds what the user needs to know (which file).
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ozmira::sqlite {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

class Database {
 public:
  // flags are SQLite's SQLITE_OPEN_* flags.
  Database(const std::string& fileName, int flags);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs statements that bind nothing and return no rows (pragmas, schema).
  void Execute(const char* sql);
  bool IsReadOnly() const;
  void SetBusyTimeout(int milliseconds);

  sqlite3* Handle() const { return db_; }
  [[noreturn]] void Raise(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(Database& db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1, as in SQL.
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, const std::string& text);
  Statement& BindBlob(int index, std::span<const std::uint8_t> data);

  // Advances to the next row; false when there is none (the statement is done).
  bool Step();

  std::int64_t Int64(int column) const;
  std::string Text(int column) const;
  std::vector<std::uint8_t> Blob(int column) const;

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE at once, so a writer waits for (or locks out) the others
// before it reads anything it is about to change; rolled back unless
// Commit was reached.
class WriteTransaction {
 public:
  explicit WriteTransaction(Database& db);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace ozmira::sqlite
