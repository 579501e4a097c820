// Key-level access to the registry: open, create and test keys, and read and
// write typed values of the open key.
//
// Paths separate their keys with backslashes. A path that begins with a
// backslash is absolute (taken from the root); any other path is taken from
// the open key, or from the root when no key is open. Names compare without
// regard to case.
//
// The values keep their kind. A string "42" is not an integer to the
// key-level reads, and a double is 8 bytes of binary: readers of other
// layers depend on this.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "settings/RegistryStore.h"

namespace ozmira {

// The access rights that change what a handle may do.
inline constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr std::uint32_t KEY_READ = 0x20019;
inline constexpr std::uint32_t KEY_WRITE = 0x20006;
inline constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;

// The registry type numbers the kinds are stored with.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

enum class RegRoot { CurrentUser, ClassesRoot };

// An open key: its number in the store and the rights it was opened with.
// Handles are plain values; closing one only means forgetting it.
struct RegKey {
  std::int64_t id = 0;
  std::uint32_t access = 0;

  explicit operator bool() const { return id != 0; }
};

class TRegistryKS {
 public:
  TRegistryKS();
  explicit TRegistryKS(std::uint32_t access);
  virtual ~TRegistryKS();
  TRegistryKS(const TRegistryKS&) = delete;
  TRegistryKS& operator=(const TRegistryKS&) = delete;

  RegKey CurrentKey() const { return currentKey_; }
  RegRoot RootKey() const { return root_; }
  // A different root closes the open key.
  void SetRootKey(RegRoot root);
  bool LazyWrite() const { return lazyWrite_; }
  void SetLazyWrite(bool lazyWrite) { lazyWrite_ = lazyWrite; }
  // The path of the open key from the root; "" when none is open.
  const std::string& CurrentPath() const { return currentPath_; }
  std::uint32_t Access() const { return access_; }
  void SetAccess(std::uint32_t access) { access_ = access; }

  // Opens path (creating it when canCreate and the path is not empty) and
  // makes it the current key. These four report failure through their
  // result and never raise.
  bool OpenKey(const std::string& path, bool canCreate);
  bool OpenKeyReadOnly(const std::string& path);
  bool KeyExists(const std::string& path);
  // Opens path with Access without touching the current key.
  RegKey GetKey(const std::string& path);

  // Creates path with full access; "Failed to create key %s" on failure.
  bool CreateKey(const std::string& path);
  void CloseKey();

  // Value level, on the current key.
  bool ValueExists(const std::string& name);
  int GetDataSize(const std::string& name);  // -1 when it cannot be queried
  TRegDataType GetDataType(const std::string& name);
  void GetValueNames(std::vector<std::string>& names);

  // A missing or empty value reads as ""; an expandable string comes back
  // as stored; the text ends at its first NUL.
  std::string ReadString(const std::string& name);
  void WriteString(const std::string& name, const std::string& text);
  void WriteExpandString(const std::string& name, const std::string& text);
  std::int32_t ReadInteger(const std::string& name);
  void WriteInteger(const std::string& name, std::int32_t value);
  // Binary of exactly 8 bytes.
  double ReadFloat(const std::string& name);
  void WriteFloat(const std::string& name, double value);
  std::vector<std::uint8_t> ReadBinaryData(const std::string& name);
  void WriteBinaryData(const std::string& name, std::span<const std::uint8_t> data);

 protected:
  RegistryStore& Store() { return *store_; }

  // Makes another handle current until destroyed, also when the operation
  // in between raises. The section operations of the ini-style classes act
  // through it.
  class CurrentKeyScope {
   public:
    CurrentKeyScope(TRegistryKS& registry, RegKey key)
        : registry_(registry), saved_(registry.currentKey_) {
      registry_.currentKey_ = key;
    }
    ~CurrentKeyScope() { registry_.currentKey_ = saved_; }
    CurrentKeyScope(const CurrentKeyScope&) = delete;
    CurrentKeyScope& operator=(const CurrentKeyScope&) = delete;

   private:
    TRegistryKS& registry_;
    RegKey saved_;
  };

 private:
  RegKey RootHandle() const;
  // Resolves path from the current key or the root; a null handle when the
  // key is missing (and not to be created) or the store cannot be used.
  RegKey Resolve(const std::string& path, std::uint32_t access, bool create);
  std::optional<RegistryStore::Value> Query(const std::string& name);
  RegistryStore::Value GetData(const std::string& name, std::size_t maxSize);
  void PutData(const std::string& name, std::uint32_t type, std::span<const std::uint8_t> data);

  std::shared_ptr<RegistryStore> store_;
  RegKey currentKey_;
  RegRoot root_ = RegRoot::CurrentUser;
  bool lazyWrite_ = true;
  std::string currentPath_;
  std::uint32_t access_;
};

}  // namespace ozmira
