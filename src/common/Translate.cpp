#include "common/Translate.h"

#include <utility>

namespace ozmira {

namespace {
TranslateHook& CurrentHook() {
  static TranslateHook hook;
  return hook;
}
}  // namespace

std::string translate(const char* context, const char* sourceText) {
  const TranslateHook& hook = CurrentHook();
  if (hook) return hook(context, sourceText);
  return sourceText;
}

TranslateHook SetTranslateHook(TranslateHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

}  // namespace ozmira
