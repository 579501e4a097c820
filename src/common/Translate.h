// The one hook through which the standard-library layers get the texts a
// user sees. By default it answers the English source text; the GUI connects
// it to Qt's translator, so the texts follow the interface language.
//
// Call it with literal arguments, translate("Context", "Text"), so that the
// translation tools extract the text.
#pragma once

#include <functional>
#include <string>

namespace ozmira {

using TranslateHook = std::function<std::string(const char* context, const char* sourceText)>;

std::string translate(const char* context, const char* sourceText);

// Installs a new hook (an empty one restores the English texts) and answers
// the previous one, so that a test can put it back.
TranslateHook SetTranslateHook(TranslateHook hook);

}  // namespace ozmira
