// Finds a display text among an enumeration's names: first an exact match
// ignoring case, then a match of the text against the same-length beginning
// of each name. The name function answers the name of value k and raises
// ERangeError past the last value.
#pragma once

#include <functional>
#include <string>

namespace ozmira {

using NameFunction = std::function<std::string(int)>;

int IndexOfName(const NameFunction& nameOf, const std::string& name);

}  // namespace ozmira
