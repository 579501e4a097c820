// Help topics of widgets and actions, and the one hook that opens a topic.
// Every window, control and command carries a topic number of the help file;
// the help viewer connects the hook. Until then asking for help does
// nothing.
#pragma once

#include <functional>

class QObject;

namespace ozmira {

// The topic stored on a widget or action; 0 when it has none.
int HelpContextOf(const QObject* object);
void SetHelpContextOf(QObject* object, int topic);
// The topic of the object or of its nearest parent that has one; 0 if none.
int NearestHelpContext(const QObject* object);

using HelpTopicHook = std::function<void(int topic)>;
// Opens the help at the topic (nothing for topic 0 or without a hook).
void ShowHelpTopic(int topic);
// Installs a hook (empty: none) and answers the previous one.
HelpTopicHook SetHelpTopicHook(HelpTopicHook hook);

}  // namespace ozmira
