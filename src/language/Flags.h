// The flags shown beside the language names in the language menu: small
// pictures drawn for this program, one per primary language number
// (LCID % 256), each 16 x 12 pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <span>

namespace ozmira {

inline constexpr QSize kFlagSize{16, 12};

// The primary language numbers that have a flag, in increasing order.
std::span<const int> PrimaryLanguagesWithFlags();

// The flag "Flag_<primaryLanguage>"; a null image when there is none.
QImage FlagImage(int primaryLanguage);

}  // namespace ozmira
