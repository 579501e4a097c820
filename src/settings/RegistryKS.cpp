#include "settings/RegistryKS.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "common/Format.h"
#include "common/Translate.h"

namespace ozmira {

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    // Doubled and trailing backslashes name no key of their own.
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

bool IsAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '\\';
}

[[noreturn]] void Raise(const std::string& message) {
  throw ERegistryException(message);
}

// A failure of the store file itself is added to our own message on a line
// of its own, so that the user learns which file is at fault: for a write,
// that it cannot be written, also when the write failed looking for its key.
[[noreturn]] void RaiseWrite(const std::string& message, const ERegistryStoreError& cause) {
  throw ERegistryException(message + "\r" + cause.WriteMessage());
}

[[noreturn]] void RaiseRead(const std::string& message, const ERegistryStoreError& cause) {
  throw ERegistryException(message + "\r" + cause.Message());
}

std::string FailedToGet(const std::string& name) {
  return Format(translate("TRegistryKS", "Failed to get data for '%s'"), name);
}

std::string FailedToSet(const std::string& name) {
  return Format(translate("TRegistryKS", "Failed to set data for '%s'"), name);
}

[[noreturn]] void RaiseInvalidType(const std::string& name) {
  Raise(Format(translate("TRegistryKS", "Invalid data type for '%s'"), name));
}

// Integers and doubles are stored little-endian, as the registry has them.
template <class T>
std::vector<std::uint8_t> LittleEndianBytes(T value) {
  static_assert(std::endian::native == std::endian::little);
  std::vector<std::uint8_t> bytes(sizeof(T));
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

template <class T>
T FromLittleEndian(const std::vector<std::uint8_t>& bytes) {
  T value{};
  std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof(T)));
  return value;
}

}  // namespace

TRegistryKS::TRegistryKS() : TRegistryKS(KEY_ALL_ACCESS) {}

TRegistryKS::TRegistryKS(std::uint32_t access)
    : store_(RegistryStore::ForCurrentUser()), access_(access) {}

TRegistryKS::~TRegistryKS() {
  CloseKey();
}

void TRegistryKS::SetRootKey(RegRoot root) {
  if (root == root_) return;
  root_ = root;
  CloseKey();
}

RegKey TRegistryKS::RootHandle() const {
  std::int64_t id = root_ == RegRoot::CurrentUser ? RegistryStore::kCurrentUserKey
                                                  : RegistryStore::kClassesRootKey;
  return RegKey{id, KEY_ALL_ACCESS};
}

RegKey TRegistryKS::Resolve(const std::string& path, std::uint32_t access, bool create) {
  RegKey base = !IsAbsolute(path) && currentKey_ ? currentKey_ : RootHandle();
  std::vector<std::string> names = SplitPath(path);
  std::optional<std::int64_t> id = store_->FindKey(base.id, names);
  if (!id && create && !names.empty()) {
    // As in the registry, a key is created below another only through a
    // handle that may create subkeys.
    if (!(base.access & KEY_CREATE_SUB_KEY)) return {};
    id = store_->CreateKey(base.id, names);
  }
  if (!id) return {};
  return RegKey{*id, access};
}

bool TRegistryKS::OpenKey(const std::string& path, bool canCreate) {
  RegKey key;
  try {
    key = Resolve(path, access_, canCreate);
  } catch (const ERegistryStoreError&) {
    return false;
  }
  if (!key) return false;

  bool joinToCurrent = !IsAbsolute(path) && currentKey_;
  std::string newPath = joinToCurrent      ? currentPath_ + "\\" + path
                        : IsAbsolute(path) ? path.substr(1)
                                           : path;
  CloseKey();
  currentKey_ = key;
  currentPath_ = std::move(newPath);
  return true;
}

bool TRegistryKS::OpenKeyReadOnly(const std::string& path) {
  std::uint32_t saved = access_;
  access_ = KEY_READ;
  bool opened = OpenKey(path, false);
  access_ = saved;
  return opened;
}

bool TRegistryKS::KeyExists(const std::string& path) {
  try {
    return static_cast<bool>(Resolve(path, KEY_READ, false));
  } catch (const ERegistryStoreError&) {
    return false;
  }
}

RegKey TRegistryKS::GetKey(const std::string& path) {
  try {
    return Resolve(path, access_, false);
  } catch (const ERegistryStoreError&) {
    return {};
  }
}

bool TRegistryKS::CreateKey(const std::string& path) {
  std::string shown = IsAbsolute(path) ? path.substr(1) : path;
  std::string message = Format(translate("TRegistryKS", "Failed to create key %s"), shown);
  RegKey key;
  try {
    key = Resolve(path, KEY_ALL_ACCESS, true);
  } catch (const ERegistryStoreError& e) {
    RaiseWrite(message, e);
  }
  if (!key) Raise(message);
  return true;
}

void TRegistryKS::CloseKey() {
  // Every write is a committed transaction by the time it returns, so the
  // flush that LazyWrite = false asks for has nothing left to do.
  currentKey_ = {};
  currentPath_.clear();
}

std::optional<RegistryStore::Value> TRegistryKS::Query(const std::string& name) {
  if (!currentKey_ || !(currentKey_.access & KEY_QUERY_VALUE)) return std::nullopt;
  return store_->ReadValue(currentKey_.id, name);
}

bool TRegistryKS::ValueExists(const std::string& name) {
  try {
    return Query(name).has_value();
  } catch (const ERegistryStoreError&) {
    return false;
  }
}

int TRegistryKS::GetDataSize(const std::string& name) {
  try {
    auto value = Query(name);
    return value ? static_cast<int>(value->data.size()) : -1;
  } catch (const ERegistryStoreError&) {
    return -1;
  }
}

TRegDataType TRegistryKS::GetDataType(const std::string& name) {
  std::optional<RegistryStore::Value> value;
  try {
    value = Query(name);
  } catch (const ERegistryStoreError&) {
    return TRegDataType::rdUnknown;
  }
  if (!value) return TRegDataType::rdUnknown;
  switch (value->type) {
    case REG_SZ:
      return TRegDataType::rdString;
    case REG_EXPAND_SZ:
      return TRegDataType::rdExpandString;
    case REG_DWORD:
      return TRegDataType::rdInteger;
    case REG_BINARY:
      return TRegDataType::rdBinary;
    default:
      return TRegDataType::rdUnknown;
  }
}

void TRegistryKS::GetValueNames(std::vector<std::string>& names) {
  names.clear();
  if (!currentKey_ || !(currentKey_.access & KEY_QUERY_VALUE)) return;
  try {
    names = store_->ValueNames(currentKey_.id);
  } catch (const ERegistryStoreError&) {
    // An unreadable store has no values to list.
  }
}

RegistryStore::Value TRegistryKS::GetData(const std::string& name, std::size_t maxSize) {
  std::optional<RegistryStore::Value> value;
  try {
    value = Query(name);
  } catch (const ERegistryStoreError& e) {
    RaiseRead(FailedToGet(name), e);
  }
  // A value larger than the reader's buffer cannot be fetched at all.
  if (!value || value->data.size() > maxSize) Raise(FailedToGet(name));
  return std::move(*value);
}

void TRegistryKS::PutData(const std::string& name, std::uint32_t type,
                          std::span<const std::uint8_t> data) {
  if (!currentKey_ || !(currentKey_.access & KEY_SET_VALUE)) Raise(FailedToSet(name));
  try {
    store_->WriteValue(currentKey_.id, name, type, data);
  } catch (const ERegistryStoreError& e) {
    RaiseWrite(FailedToSet(name), e);
  }
}

std::string TRegistryKS::ReadString(const std::string& name) {
  std::optional<RegistryStore::Value> value;
  try {
    value = Query(name);
  } catch (const ERegistryStoreError&) {
    return "";
  }
  if (!value || value->data.empty()) return "";
  if (value->type != REG_SZ && value->type != REG_EXPAND_SZ) RaiseInvalidType(name);
  const auto* text = reinterpret_cast<const char*>(value->data.data());
  return std::string(text, strnlen(text, value->data.size()));
}

void TRegistryKS::WriteString(const std::string& name, const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  PutData(name, REG_SZ, bytes);
}

void TRegistryKS::WriteExpandString(const std::string& name, const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  PutData(name, REG_EXPAND_SZ, bytes);
}

std::int32_t TRegistryKS::ReadInteger(const std::string& name) {
  RegistryStore::Value value = GetData(name, sizeof(std::int32_t));
  if (value.type != REG_DWORD) RaiseInvalidType(name);
  return FromLittleEndian<std::int32_t>(value.data);
}

void TRegistryKS::WriteInteger(const std::string& name, std::int32_t value) {
  PutData(name, REG_DWORD, LittleEndianBytes(value));
}

double TRegistryKS::ReadFloat(const std::string& name) {
  RegistryStore::Value value = GetData(name, sizeof(double));
  if (value.type != REG_BINARY || value.data.size() != sizeof(double)) RaiseInvalidType(name);
  return FromLittleEndian<double>(value.data);
}

void TRegistryKS::WriteFloat(const std::string& name, double value) {
  PutData(name, REG_BINARY, LittleEndianBytes(value));
}

std::vector<std::uint8_t> TRegistryKS::ReadBinaryData(const std::string& name) {
  RegistryStore::Value value = GetData(name, std::numeric_limits<std::size_t>::max());
  if (value.type != REG_BINARY) RaiseInvalidType(name);
  return std::move(value.data);
}

void TRegistryKS::WriteBinaryData(const std::string& name, std::span<const std::uint8_t> data) {
  PutData(name, REG_BINARY, data);
}

}  // namespace ozmira
