// printf-style formatting for messages whose format strings are translatable
// texts ("'%s' is not a valid integer value"). std::string arguments are
// passed as C strings; everything else goes to snprintf unchanged.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace ozmira {

namespace detail {
template <class T>
auto FormatArg(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.c_str();
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    static_assert(!std::is_same_v<T, std::string_view>, "pass a std::string");
    return value;
  } else {
    return value;
  }
}
}  // namespace detail

template <class... Args>
std::string Format(const std::string& format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return format;
  } else {
    int size = std::snprintf(nullptr, 0, format.c_str(), detail::FormatArg(args)...);
    if (size <= 0) return {};
    std::string out(static_cast<size_t>(size), '\0');
    std::snprintf(out.data(), out.size() + 1, format.c_str(), detail::FormatArg(args)...);
    return out;
  }
}

// Check with a formatted message.
template <class... Args>
void CheckFmt(bool condition, const std::string& format, const Args&... args);

}  // namespace ozmira

#include "common/Exceptions.h"

namespace ozmira {
template <class... Args>
void CheckFmt(bool condition, const std::string& format, const Args&... args) {
  if (!condition) throw Exception(Format(format, args...));
}
}  // namespace ozmira
