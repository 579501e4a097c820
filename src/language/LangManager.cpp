#include "language/LangManager.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <algorithm>

#include "language/BabelFish.h"
#include "language/Flags.h"
#include "language/LanguageMenuStyle.h"
#include "language/LocaleTable.h"
#include "settings/ProductInformation.h"
#include "settings/RegIniFileKS.h"
#include "ui/common/AppProduct.h"
#include "ui/platform/DataFiles.h"

namespace ozmira {

namespace {

TLangManager*& TheManager() {
  static TLangManager* manager = nullptr;
  return manager;
}

const char* const kLanguageSection = "Language";
const char* const kLanguageValue = "Language";

// The BCP 47 name without its extensions, as QLocale reads it
// ("es-ES-u-co-trad" is Spanish of Spain).
QLocale LocaleOf(const LocaleEntry& entry) {
  QString name = QString::fromLatin1(entry.name);
  if (const qsizetype extension = name.indexOf(QLatin1String("-u-")); extension >= 0)
    name.truncate(extension);
  return QLocale(name);
}

}  // namespace

// ---- TLangAction ------------------------------------------------------------------------

TLangAction::TLangAction(const LocaleEntry& locale, QObject* parent)
    : QAction(NativeCaption(locale), parent),
      lcid_(locale.lcid),
      abbreviation_(QString::fromLatin1(locale.abbreviation)),
      flag_(FlagImage(PrimaryLanguage(locale.lcid))) {
  setObjectName(QStringLiteral("Lang") + abbreviation_);
  setCheckable(true);
  if (!flag_.isNull()) setIcon(QIcon(QPixmap::fromImage(flag_)));
}

QString TLangAction::NativeCaption(const LocaleEntry& locale) {
  const QLocale qlocale = LocaleOf(locale);
  // The language's own name, as a language menu lists it: Qt names the
  // English of a country by the country ("American English").
  QString name = qlocale.language() == QLocale::English ? QStringLiteral("English")
                                                        : qlocale.nativeLanguageName();
  if (name.isEmpty()) name = QLocale::languageToString(qlocale.language());
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

// ---- TLangManager -----------------------------------------------------------------------

TLangManager* LangManager() {
  return TheManager();
}

TLangManager::TLangManager(FileLookup fileLookup, QObject* parent)
    : QObject(parent),
      fileLookup_(fileLookup ? std::move(fileLookup) : FileLookup(LanguageFilePath)),
      group_(new QActionGroup(this)),
      entryStyle_(new LanguageMenuStyle),
      currentLCID_(kEnglishLCID),
      loadedLCID_(kEnglishLCID) {
  entryStyle_->setParent(this);
  group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  if (TheManager() == nullptr) TheManager() = this;
  // The program starts in the language of the user's locale, where it has
  // one: what the first windows show is already in it.
  BuildLanguages();
  SelectStartingLanguage();
}

TLangManager::~TLangManager() {
  if (initialized_) {
    try {
      TRegIniFileKS key(RegistryPath(), KEY_WRITE);
      key.WriteInteger(kLanguageSection, kLanguageValue, static_cast<std::int32_t>(currentLCID_));
    } catch (const std::exception& error) {
      // The windows are gone; there is no one left to tell but the log.
      qWarning("The interface language was not stored: %s", error.what());
    }
  }
  for (TBabelFish* fish : fishes_) {
    if (fish->MenuItem() != nullptr) fish->RemoveEntries(fish->MenuItem());
    fish->manager_ = nullptr;
  }
  fishes_.clear();
  DestroyLanguages();
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
  if (TheManager() == this) TheManager() = nullptr;
}

void TLangManager::AddFish(TBabelFish* fish) {
  fishes_.push_back(fish);
}

void TLangManager::RemoveFish(TBabelFish* fish) {
  std::erase(fishes_, fish);
}

void TLangManager::BuildLanguages() {
  // English first; then every locale whose file is there, in the order of
  // the locale list. A failure keeps the languages found so far.
  try {
    actions_.push_back(new TLangAction(*FindLocale(kEnglishLCID), this));
    for (const LocaleEntry& locale : SystemLocales()) {
      if (locale.lcid == kEnglishLCID) continue;
      if (QFileInfo(fileLookup_(QString::fromLatin1(locale.abbreviation))).isFile())
        actions_.push_back(new TLangAction(locale, this));
    }
  } catch (...) {
  }
  for (TLangAction* action : actions_) {
    group_->addAction(action);
    connect(action, &QAction::triggered, this, [this, action] { SwitchTo(action); });
  }
}

void TLangManager::DestroyLanguages() {
  for (TLangAction* action : actions_) delete action;
  actions_.clear();
}

int TLangManager::FindAction(std::uint32_t lcid) const {
  const LocaleEntry* locale = FindLocale(lcid);
  if (locale == nullptr) return -1;
  const QString abbreviation = QString::fromLatin1(locale->abbreviation);
  auto index = [this](auto matches) -> int {
    const auto found = std::find_if(actions_.begin(), actions_.end(), matches);
    return found != actions_.end() ? static_cast<int>(found - actions_.begin()) : -1;
  };
  const int exact = index([&](const TLangAction* action) {
    return action->Abbreviation().compare(abbreviation, Qt::CaseInsensitive) == 0;
  });
  if (exact >= 0) return exact;
  const QString language = abbreviation.left(2);
  return index([&](const TLangAction* action) {
    return action->Abbreviation().startsWith(language, Qt::CaseInsensitive);
  });
}

int TLangManager::CharsetOf(std::uint32_t lcid) {
  const LocaleEntry* locale = FindLocale(lcid);
  return CharsetOfCodePage(locale != nullptr ? locale->codePage : 0);
}

void TLangManager::Init() {
  for (TBabelFish* fish : fishes_)
    if (fish->MenuItem() != nullptr) fish->RemoveEntries(fish->MenuItem());
  DestroyLanguages();
  BuildLanguages();

  const bool first = !initialized_;
  initialized_ = true;

  std::int32_t saved = 0;
  try {
    TRegIniFileKS key(RegistryPath(), KEY_READ);
    saved = key.ReadInteger(kLanguageSection, kLanguageValue, 0);
  } catch (const std::exception&) {
    // An unreadable choice is no choice: the starting language stays.
  }

  SelectStartingLanguage();
  if (actions_.size() > 1 && saved > 0) {
    const int index = FindAction(static_cast<std::uint32_t>(saved));
    if (index >= 0) SwitchTo(actions_[static_cast<std::size_t>(index)]);
  }

  if (!first) {
    // A copy: a handler may add or remove fishes.
    const std::vector<TBabelFish*> fishes = fishes_;
    for (TBabelFish* fish : fishes) {
      QMenu* menu = fish->MenuItem();
      fish->SetMenuItem(nullptr);
      fish->SetMenuItem(menu);
      if (fish->onInit_) fish->onInit_(*fish);
    }
  }
}

void TLangManager::SelectStartingLanguage() {
  int index = FindAction(UserDefaultLCID());
  if (index < 0) index = 0;
  TLangAction* action = actions_[static_cast<std::size_t>(index)];
  // Where the file of the locale cannot be loaded, the program is in
  // English, and says so.
  if (!LoadResources(*action)) action = actions_.front();
  currentLCID_ = action->LCID();
  ShowChecked();
}

void TLangManager::SwitchTo(TLangAction* action) {
  if (action == nullptr || action->LCID() == currentLCID_) {
    ShowChecked();  // the entry chosen again stays the checked one
    return;
  }
  const std::uint32_t lcid = action->LCID();
  const std::vector<TBabelFish*> fishes = fishes_;
  for (TBabelFish* fish : fishes) {
    bool allow = true;
    if (fish->onChanging_) fish->onChanging_(*fish, lcid, allow);
    if (!allow) {
      ShowChecked();
      return;
    }
  }
  if (!LoadResources(*action)) {
    ShowChecked();
    return;
  }

  // Every window takes its texts anew (QEvent::LanguageChange, posted to
  // the windows when the translation was installed) and rebuilds what it
  // sets in code. The main window is out of sight meanwhile, so that it is
  // never seen half in one language and half in the other.
  QPointer<QWidget> main = MainWindow();
  const bool wasVisible = main != nullptr && main->isVisible();
  if (wasVisible) main->hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  if (wasVisible && main != nullptr) main->show();

  currentLCID_ = lcid;
  ShowChecked();
  for (TBabelFish* fish : fishes)
    if (fish->onChange_) fish->onChange_(*fish, lcid);
}

bool TLangManager::LoadResources(const TLangAction& action) {
  if (action.LCID() == loadedLCID_) return true;
  std::unique_ptr<QTranslator> translator;
  std::unique_ptr<QTranslator> qtTranslator;
  if (action.LCID() != kEnglishLCID) {
    translator = std::make_unique<QTranslator>();
    const QString abbreviation = action.Abbreviation();
    auto load = [&](const QString& path) {
      return QFileInfo(path).isFile() && translator->load(path);
    };
    if (!load(fileLookup_(abbreviation)) && !load(fileLookup_(abbreviation.left(2)))) return false;
    // Qt's own texts (the buttons of the message boxes, the file dialogs)
    // in the same language, where the system has them.
    qtTranslator = std::make_unique<QTranslator>();
    if (!qtTranslator->load(LocaleOf(*FindLocale(action.LCID())), QStringLiteral("qtbase"),
                            QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      qtTranslator.reset();
  }
  // The new ones first, then the old ones out: the windows are told once.
  if (qtTranslator) QCoreApplication::installTranslator(qtTranslator.get());
  if (translator) QCoreApplication::installTranslator(translator.get());
  if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_ = std::move(translator);
  qtTranslator_ = std::move(qtTranslator);
  loadedLCID_ = action.LCID();
  return true;
}

void TLangManager::ShowChecked() {
  for (TLangAction* action : actions_) action->setChecked(action->LCID() == currentLCID_);
}

QWidget* TLangManager::MainWindow() const {
  for (TBabelFish* fish : fishes_)
    if (auto* owner = qobject_cast<QWidget*>(fish->parent())) return owner->window();
  return nullptr;
}

std::string TLangManager::RegistryPath() const {
  if (registryPath_.empty()) {
    TProductInformation* product = ApplicationProduct();
    registryPath_ =
        product != nullptr ? product->RegistryPath() : TProductInformation().RegistryPath();
  }
  return registryPath_;
}

}  // namespace ozmira
