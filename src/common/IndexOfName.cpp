#include "common/IndexOfName.h"

#include "common/Exceptions.h"
#include "common/Strings.h"

namespace ozmira {

namespace {
// Asks for names 0, 1, ... until one matches or the function runs out.
template <class Match>
int FirstMatch(const NameFunction& nameOf, Match matches) {
  for (int k = 0;; ++k) {
    std::string candidate;
    try {
      candidate = nameOf(k);
    } catch (const ERangeError&) {
      return -1;
    }
    if (matches(candidate)) return k;
  }
}
}  // namespace

int IndexOfName(const NameFunction& nameOf, const std::string& name) {
  int index =
      FirstMatch(nameOf, [&](const std::string& candidate) { return SameText(candidate, name); });
  if (index >= 0) return index;
  return FirstMatch(nameOf, [&](const std::string& candidate) {
    return candidate.size() >= name.size() && SameText(candidate.substr(0, name.size()), name);
  });
}

}  // namespace ozmira
