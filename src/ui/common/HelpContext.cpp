#include "ui/common/HelpContext.h"

#include <QObject>
#include <QVariant>
#include <utility>

namespace ozmira {

namespace {
constexpr const char* kHelpContextProperty = "helpContext";

HelpTopicHook& CurrentHook() {
  static HelpTopicHook hook;
  return hook;
}
}  // namespace

int HelpContextOf(const QObject* object) {
  if (object == nullptr) return 0;
  return object->property(kHelpContextProperty).toInt();
}

void SetHelpContextOf(QObject* object, int topic) {
  if (object != nullptr) object->setProperty(kHelpContextProperty, topic);
}

int NearestHelpContext(const QObject* object) {
  for (; object != nullptr; object = object->parent()) {
    if (int topic = HelpContextOf(object); topic != 0) return topic;
  }
  return 0;
}

void ShowHelpTopic(int topic) {
  if (topic != 0 && CurrentHook()) CurrentHook()(topic);
}

HelpTopicHook SetHelpTopicHook(HelpTopicHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

}  // namespace ozmira
