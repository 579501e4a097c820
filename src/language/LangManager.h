// Switching the interface language while the program runs.
//
// A language is offered when its file lies beside the program (see
// ui/platform/DataFiles.h): ozmira.DEU for German, named by the three-letter
// abbreviation of its locale (language/LocaleTable.h). English is built in.
// Each file is a compiled Qt translation; choosing a language installs it
// (and Qt's own translation of the same language, where one is installed)
// and every open window applies its texts again on QEvent::LanguageChange.
//
// One TLangManager exists for the whole run (created before the first
// window, destroyed after the last); LangManager() answers it. A window
// shows the languages under one of its menus through a TBabelFish
// (language/BabelFish.h). The choice is kept in the settings, key
// "Language", value "Language" (the LCID; 0 or absent: none), written when
// the manager ends and taken up again by the first Init of the next run.
//
// Matching a locale to an offered language (FindAction): its three-letter
// abbreviation, else the first language whose abbreviation begins with the
// same two letters (a saved Swiss German, DES, finds German, DEU).
#pragma once

#include <QAction>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QActionGroup;
class QStyle;
class QTranslator;
class QWidget;

namespace ozmira {

class TBabelFish;
struct LocaleEntry;

// One offered language: a radio entry with the language's native name and
// its flag. Triggering it switches to the language.
class TLangAction : public QAction {
  Q_OBJECT

 public:
  TLangAction(const LocaleEntry& locale, QObject* parent);

  std::uint32_t LCID() const { return lcid_; }
  // The three-letter abbreviation of the language ("DEU").
  QString Abbreviation() const { return abbreviation_; }
  // The flag of the primary language, 16 x 12; null when there is none.
  const QImage& Flag() const { return flag_; }

  // The native name with its first letter in upper case ("Deutsch",
  // "Français").
  static QString NativeCaption(const LocaleEntry& locale);

 private:
  std::uint32_t lcid_;
  QString abbreviation_;
  QImage flag_;
};

class TLangManager : public QObject {
  Q_OBJECT

 public:
  // Where the language file of an abbreviation is; the default is the
  // program's data folder (LanguageFilePath).
  using FileLookup = std::function<QString(const QString& abbreviation)>;

  // Lists the languages and puts that of the user's default locale into
  // effect, as the program starts in it (see Init). Becomes LangManager()
  // unless another manager is already there.
  explicit TLangManager(FileLookup fileLookup = {}, QObject* parent = nullptr);
  // Stores the current language in the settings (once Init has run), then
  // takes the entries out of every menu.
  ~TLangManager() override;
  TLangManager(const TLangManager&) = delete;
  TLangManager& operator=(const TLangManager&) = delete;

  // Lists the languages anew and selects one: the user's default locale's
  // (English when none matches) is the current one, then the saved choice
  // is switched to when it matches an offered language. Run by the first
  // TBabelFish given a menu; a later run re-attaches every fish's entries
  // and raises its OnInit.
  void Init();
  // Makes the action's language current: nothing when it is already, when
  // a fish's OnChanging vetoes it, or when its file cannot be loaded.
  // Otherwise the main window is hidden, every open window applies the new
  // texts, the main window is shown again, the entry is checked and each
  // fish's OnChange is raised.
  void SwitchTo(TLangAction* action);
  // The index in Actions() of the language matching lcid; -1 when none.
  int FindAction(std::uint32_t lcid) const;
  // The font character set of the language's ANSI code page; 1 when none.
  static int CharsetOf(std::uint32_t lcid);

  // The offered languages, English first.
  const std::vector<TLangAction*>& Actions() const { return actions_; }
  const std::vector<TBabelFish*>& Fishes() const { return fishes_; }
  std::uint32_t CurrentLCID() const { return currentLCID_; }
  bool Initialized() const { return initialized_; }

  // The style that draws the language entries (flag box and name).
  QStyle* EntryStyle() const { return entryStyle_; }

 private:
  friend class TBabelFish;
  void AddFish(TBabelFish* fish);
  void RemoveFish(TBabelFish* fish);

  void BuildLanguages();
  void DestroyLanguages();
  // Init's choice of the language in effect at start; loads it when it is
  // not the one in effect.
  void SelectStartingLanguage();
  // Installs the language's translations (none for English); false, and
  // nothing changed, when its file cannot be loaded.
  bool LoadResources(const TLangAction& action);
  void ShowChecked();
  // The window hidden during a switch: that of the first fish's owner.
  QWidget* MainWindow() const;
  std::string RegistryPath() const;

  FileLookup fileLookup_;
  std::vector<TLangAction*> actions_;
  std::vector<TBabelFish*> fishes_;
  QActionGroup* group_ = nullptr;
  QStyle* entryStyle_ = nullptr;
  std::uint32_t currentLCID_;
  std::uint32_t loadedLCID_;
  bool initialized_ = false;
  mutable std::string registryPath_;
  std::unique_ptr<QTranslator> translator_;
  std::unique_ptr<QTranslator> qtTranslator_;
};

// The program's manager; nullptr when there is none.
TLangManager* LangManager();

}  // namespace ozmira
