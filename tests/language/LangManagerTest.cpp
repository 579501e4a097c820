// The language manager without windows: the locale table, the flags, which
// languages are offered, how a locale finds one, the language a run starts
// in, the menu entries, and switching (vetoed, failing, repeated).
#include <QActionGroup>
#include <QMenu>
#include <QtTest>
#include <memory>
#include <vector>

#include "LanguageTestSupport.h"
#include "language/BabelFish.h"
#include "language/Flags.h"
#include "language/LangManager.h"
#include "language/LocaleTable.h"
#include "settings/RegIniFileKS.h"

using namespace ozmira;
using ozmira::testing::LanguageFolder;
using ozmira::testing::ScopedProduct;
using ozmira::testing::ScopedUserLocale;

namespace {

constexpr std::uint32_t kGerman = 1031;
constexpr std::uint32_t kFrench = 1036;

std::vector<std::uint32_t> OfferedLCIDs(const TLangManager& manager) {
  std::vector<std::uint32_t> lcids;
  for (const TLangAction* action : manager.Actions()) lcids.push_back(action->LCID());
  return lcids;
}

QString Monthly() {
  return QCoreApplication::translate("Engine", "Monthly");
}

TLangAction* ActionOf(const TLangManager& manager, std::uint32_t lcid) {
  const int index = manager.FindAction(lcid);
  return index >= 0 ? manager.Actions()[static_cast<std::size_t>(index)] : nullptr;
}

std::uint32_t CheckedLCID(const TLangManager& manager) {
  std::uint32_t checked = 0;
  for (const TLangAction* action : manager.Actions()) {
    if (!action->isChecked()) continue;
    if (checked != 0) return 0xFFFFFFFF;  // more than one
    checked = action->LCID();
  }
  return checked;
}

}  // namespace

class LangManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    product_ = std::make_unique<ScopedProduct>();
    locale_ = std::make_unique<ScopedUserLocale>("C");
    folder_ = std::make_unique<LanguageFolder>();
  }
  void cleanup() {
    folder_.reset();
    locale_.reset();
    product_.reset();
  }

  void lcidOfPosixLocale_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("lcid");
    QTest::newRow("language and territory") << "de_DE.UTF-8" << 1031u;
    QTest::newRow("Swiss German") << "de_CH" << 2055u;
    QTest::newRow("Canadian French") << "fr_CA.UTF-8" << 3084u;
    QTest::newRow("territory not listed: first of the language") << "de_BE.UTF-8@euro" << 1031u;
    QTest::newRow("modifier") << "sr_RS@latin" << 2074u;
    QTest::newRow("language only") << "fr" << 1036u;
    QTest::newRow("U.S. English") << "en_US.UTF-8" << 1033u;
    QTest::newRow("C") << "C" << 0u;
    QTest::newRow("C.UTF-8") << "C.UTF-8" << 0u;
    QTest::newRow("POSIX") << "POSIX" << 0u;
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("unknown language") << "xx_YY.UTF-8" << 0u;
  }
  void lcidOfPosixLocale() {
    QFETCH(QString, name);
    QFETCH(uint, lcid);
    QCOMPARE(LCIDOfPosixLocale(name.toStdString()), lcid);
  }

  void userDefaultLocaleFollowsTheCLibrarysOrder() {
    locale_.reset();
    {
      testing::ScopedEnvironmentVariable all("LC_ALL", "fr_FR.UTF-8");
      testing::ScopedEnvironmentVariable messages("LC_MESSAGES", "de_DE.UTF-8");
      testing::ScopedEnvironmentVariable lang("LANG", "it_IT.UTF-8");
      QCOMPARE(UserDefaultLCID(), kFrench);
    }
    {
      testing::ScopedEnvironmentVariable all("LC_ALL", "");
      testing::ScopedEnvironmentVariable messages("LC_MESSAGES", "de_DE.UTF-8");
      testing::ScopedEnvironmentVariable lang("LANG", "it_IT.UTF-8");
      QCOMPARE(UserDefaultLCID(), kGerman);
    }
    {
      testing::ScopedEnvironmentVariable all("LC_ALL", "");
      testing::ScopedEnvironmentVariable messages("LC_MESSAGES", "");
      testing::ScopedEnvironmentVariable lang("LANG", "it_IT.UTF-8");
      QCOMPARE(UserDefaultLCID(), 1040u);
    }
  }

  void charsets_data() {
    QTest::addColumn<uint>("lcid");
    QTest::addColumn<int>("charset");
    QTest::newRow("German, 1252") << 1031u << 0;
    QTest::newRow("Russian, 1251") << 1049u << 204;
    QTest::newRow("Polish, 1250") << 1045u << 238;
    QTest::newRow("Greek, 1253") << 1032u << 161;
    QTest::newRow("Turkish, 1254") << 1055u << 162;
    QTest::newRow("Latvian, 1257") << 1062u << 186;
    QTest::newRow("Hebrew, 1255") << 1037u << 177;
    QTest::newRow("Arabic, 1256") << 1025u << 178;
    QTest::newRow("Japanese, 932") << 1041u << 128;
    QTest::newRow("Korean, 949") << 1042u << 129;
    QTest::newRow("Simplified Chinese, 936") << 2052u << 134;
    QTest::newRow("Traditional Chinese, 950") << 1028u << 136;
    QTest::newRow("Vietnamese, 1258: not in the table") << 1066u << 1;
    QTest::newRow("Hindi, no code page") << 1081u << 1;
    QTest::newRow("unknown locale") << 99999u << 1;
  }
  void charsets() {
    QFETCH(uint, lcid);
    QFETCH(int, charset);
    QCOMPARE(TLangManager::CharsetOf(lcid), charset);
  }

  void everyFlaggedLanguageIsInTheLocaleTable() {
    for (int primary : PrimaryLanguagesWithFlags()) {
      bool found = false;
      for (const LocaleEntry& locale : SystemLocales())
        found = found || PrimaryLanguage(locale.lcid) == primary;
      QVERIFY2(found, qPrintable(QString::number(primary)));
    }
  }

  void flagsAreSixteenByTwelveAndEachItsOwn() {
    std::vector<QImage> seen;
    for (int primary : PrimaryLanguagesWithFlags()) {
      const QImage flag = FlagImage(primary);
      QCOMPARE(flag.size(), QSize(16, 12));
      for (const QImage& other : seen)
        QVERIFY2(flag != other, qPrintable(QString::number(primary)));
      seen.push_back(flag);
    }
    QCOMPARE(seen.size(), std::size_t{32});
    for (int without : {0, 3, 19, 43, 255}) QVERIFY(FlagImage(without).isNull());
  }

  void flagColours_data() {
    QTest::addColumn<int>("primary");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("German black top") << 7 << QPoint(8, 0) << QColor::fromRgb(0x000000);
    QTest::newRow("German red middle") << 7 << QPoint(8, 5) << QColor::fromRgb(0xDD0000);
    QTest::newRow("German gold bottom") << 7 << QPoint(8, 11) << QColor::fromRgb(0xFFCE00);
    QTest::newRow("French blue hoist") << 12 << QPoint(0, 6) << QColor::fromRgb(0x0055A4);
    QTest::newRow("French white middle") << 12 << QPoint(8, 6) << QColor::fromRgb(0xFFFFFF);
    QTest::newRow("French red fly") << 12 << QPoint(15, 6) << QColor::fromRgb(0xEF4135);
    QTest::newRow("Italian green hoist") << 16 << QPoint(0, 6) << QColor::fromRgb(0x009246);
    QTest::newRow("Polish white top") << 21 << QPoint(8, 0) << QColor::fromRgb(0xFFFFFF);
    QTest::newRow("Polish red bottom") << 21 << QPoint(8, 11) << QColor::fromRgb(0xDC143C);
    QTest::newRow("Swedish cross") << 29 << QPoint(5, 0) << QColor::fromRgb(0xFECC02);
    QTest::newRow("Japanese disc") << 17 << QPoint(8, 6) << QColor::fromRgb(0xBC002D);
    QTest::newRow("Japanese field") << 17 << QPoint(0, 0) << QColor::fromRgb(0xFFFFFF);
  }
  void flagColours() {
    QFETCH(int, primary);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QCOMPARE(FlagImage(primary).pixelColor(pixel), colour);
  }

  void onlyEnglishWithoutLanguageFiles() {
    TLangManager manager(folder_->Lookup());
    QMenu menu;
    TBabelFish fish(&menu);
    fish.SetMenuItem(&menu);
    QCOMPARE(OfferedLCIDs(manager), std::vector<std::uint32_t>{1033});
    QCOMPARE(manager.CurrentLCID(), 1033u);
    QVERIFY(!menu.menuAction()->isVisible());
  }

  void languagesOfTheFilesBesideTheProgram() {
    // In the order of the locale list, English first whatever its place.
    folder_->Add(QStringLiteral("FRA"));
    folder_->Add(QStringLiteral("DEU"));
    TLangManager manager(folder_->Lookup());
    QCOMPARE(OfferedLCIDs(manager), (std::vector<std::uint32_t>{1033, kGerman, kFrench}));
    QStringList captions;
    for (const TLangAction* action : manager.Actions()) captions << action->text();
    QCOMPARE(captions, (QStringList{"English", "Deutsch", "Français"}));
    QCOMPARE(manager.Actions()[1]->Flag(), FlagImage(7));
    QCOMPARE(manager.Actions()[2]->Flag(), FlagImage(12));
  }

  void findAction_data() {
    QTest::addColumn<uint>("lcid");
    QTest::addColumn<int>("index");
    QTest::newRow("English") << 1033u << 0;
    QTest::newRow("German") << 1031u << 1;
    QTest::newRow("French") << 1036u << 2;
    QTest::newRow("Swiss German, DES: two letters") << 2055u << 1;
    QTest::newRow("Austrian German, DEA: two letters") << 3079u << 1;
    QTest::newRow("Canadian French, FRC: two letters") << 3084u << 2;
    QTest::newRow("British English, ENG: two letters") << 2057u << 0;
    QTest::newRow("Russian: no file") << 1049u << -1;
    QTest::newRow("not a locale") << 12345u << -1;
    QTest::newRow("none") << 0u << -1;
  }
  void findAction() {
    QFETCH(uint, lcid);
    QFETCH(int, index);
    folder_->Add(QStringLiteral("DEU"));
    folder_->Add(QStringLiteral("FRA"));
    TLangManager manager(folder_->Lookup());
    QCOMPARE(manager.FindAction(lcid), index);
  }

  void menuEntriesAreTheLanguagesAsRadioEntries() {
    folder_->Add(QStringLiteral("DEU"));
    folder_->Add(QStringLiteral("FRA"));
    TLangManager manager(folder_->Lookup());
    QMenu first;
    QMenu second;
    {
      TBabelFish fish(&first);
      fish.SetMenuItem(&first);
      QCOMPARE(first.actions().size(), 3);
      for (int i = 0; i < 3; ++i) {
        QAction* entry = first.actions()[i];
        QCOMPARE(entry, manager.Actions()[static_cast<std::size_t>(i)]);
        QVERIFY(entry->isCheckable());
        QVERIFY(entry->actionGroup() != nullptr && entry->actionGroup()->isExclusive());
        QVERIFY(!entry->icon().isNull());
      }
      QVERIFY(first.menuAction()->isVisible());
      QCOMPARE(first.style(), manager.EntryStyle());

      fish.SetMenuItem(&second);
      QVERIFY(first.actions().isEmpty());
      QVERIFY(!first.menuAction()->isVisible());
      QCOMPARE(second.actions().size(), 3);
    }
    // A fish that goes takes its entries along.
    QVERIFY(second.actions().isEmpty());
  }

  void germanDefaultLocaleStartsInGerman_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("de_DE: DEU") << QByteArray("de_DE.UTF-8");
    QTest::newRow("de_AT: DEA, two letters") << QByteArray("de_AT.UTF-8");
  }
  void germanDefaultLocaleStartsInGerman() {
    QFETCH(QByteArray, locale);
    ScopedUserLocale user(locale);
    folder_->Add(QStringLiteral("DEU"));
    TLangManager manager(folder_->Lookup());
    // The texts before any window are German already.
    QCOMPARE(Monthly(), QStringLiteral("Monatlich"));
    QMenu menu;
    TBabelFish fish(&menu);
    fish.SetMenuItem(&menu);
    QCOMPARE(manager.CurrentLCID(), kGerman);
    QCOMPARE(CheckedLCID(manager), kGerman);
  }

  void savedSwissGermanSelectsGerman() {
    product_->Key().WriteInteger("Language", "Language", 2055);
    folder_->Add(QStringLiteral("DEU"));
    TLangManager manager(folder_->Lookup());
    QCOMPARE(Monthly(), QStringLiteral("Monthly"));
    QMenu menu;
    TBabelFish fish(&menu);
    fish.SetMenuItem(&menu);
    QCOMPARE(manager.CurrentLCID(), kGerman);
    QCOMPARE(CheckedLCID(manager), kGerman);
    QCOMPARE(Monthly(), QStringLiteral("Monatlich"));
  }

  void savedLanguageWithoutItsFileIsIgnored() {
    product_->Key().WriteInteger("Language", "Language", 1049);  // Russian
    folder_->Add(QStringLiteral("DEU"));
    TLangManager manager(folder_->Lookup());
    QMenu menu;
    TBabelFish fish(&menu);
    fish.SetMenuItem(&menu);
    QCOMPARE(manager.CurrentLCID(), 1033u);
    QCOMPARE(CheckedLCID(manager), 1033u);
  }

  void choiceIsStoredAtTheEndAndTheNextStartBeginsInIt() {
    folder_->Add(QStringLiteral("DEU"));
    folder_->Add(QStringLiteral("FRA"));
    {
      TLangManager manager(folder_->Lookup());
      QMenu menu;
      TBabelFish fish(&menu);
      fish.SetMenuItem(&menu);
      ActionOf(manager, kFrench)->trigger();
      QCOMPARE(manager.CurrentLCID(), kFrench);
      // Stored only when the manager ends.
      QCOMPARE(product_->Key().ReadInteger("Language", "Language", 0), 0);
    }
    QCOMPARE(product_->Key().ReadInteger("Language", "Language", 0), 1036);
    QCOMPARE(Monthly(), QStringLiteral("Monthly"));  // the translation went with it

    TLangManager next(folder_->Lookup());
    QMenu menu;
    TBabelFish fish(&menu);
    fish.SetMenuItem(&menu);
    QCOMPARE(next.CurrentLCID(), kFrench);
    QCOMPARE(Monthly(), QStringLiteral("Mensuelle"));
  }

  void aManagerThatNeverStartedStoresNothing() {
    product_->Key().WriteInteger("Language", "Language", kFrench);
    folder_->Add(QStringLiteral("DEU"));
    { TLangManager manager(folder_->Lookup()); }
    QCOMPARE(product_->Key().ReadInteger("Language", "Language", 0), 1036);
  }

  void switchingRaisesChangingThenChange() {
    folder_->Add(QStringLiteral("DEU"));
    TLangManager manager(folder_->Lookup());
    QMenu menu;
    TBabelFish fish(&menu);
    QStringList events;
    fish.SetOnChanging([&](TBabelFish&, std::uint32_t lcid, bool&) {
      events << QStringLiteral("changing %1 %2").arg(lcid).arg(Monthly());
    });
    fish.SetOnChange([&](TBabelFish&, std::uint32_t lcid) {
      events << QStringLiteral("change %1 %2").arg(lcid).arg(Monthly());
    });
    fish.SetMenuItem(&menu);
    ActionOf(manager, kGerman)->trigger();
    QCOMPARE(events, (QStringList{"changing 1031 Monthly", "change 1031 Monatlich"}));
    QCOMPARE(CheckedLCID(manager), kGerman);
  }

  void nothingHappens_data() {
    QTest::addColumn<QString>("why");
    QTest::newRow("the checked entry chosen again") << "checked";
    QTest::newRow("a fish vetoes") << "veto";
    QTest::newRow("the file cannot be loaded") << "damaged";
  }
  void nothingHappens() {
    QFETCH(QString, why);
    if (why == "damaged") {
      folder_->AddDamaged(QStringLiteral("DEU"));
    } else {
      folder_->Add(QStringLiteral("DEU"));
    }
    TLangManager manager(folder_->Lookup());
    QMenu menu;
    TBabelFish fish(&menu);
    int changes = 0;
    int asked = 0;
    fish.SetOnChanging([&](TBabelFish&, std::uint32_t, bool& allow) {
      ++asked;
      if (why == "veto") allow = false;
    });
    fish.SetOnChange([&](TBabelFish&, std::uint32_t) { ++changes; });
    fish.SetMenuItem(&menu);
    QCOMPARE(manager.Actions().size(), std::size_t{2});  // a damaged file is offered too

    manager.Actions()[why == "checked" ? 0 : 1]->trigger();
    QCOMPARE(manager.CurrentLCID(), 1033u);
    QCOMPARE(CheckedLCID(manager), 1033u);
    QCOMPARE(Monthly(), QStringLiteral("Monthly"));
    QCOMPARE(changes, 0);
    QCOMPARE(asked, why == "checked" ? 0 : 1);
  }

  void aLaterInitRebuildsTheEntries() {
    folder_->Add(QStringLiteral("DEU"));
    TLangManager manager(folder_->Lookup());
    QMenu menu;
    TBabelFish fish(&menu);
    int inits = 0;
    fish.SetOnInit([&](TBabelFish&) { ++inits; });
    fish.SetMenuItem(&menu);
    QCOMPARE(inits, 0);
    QCOMPARE(menu.actions().size(), 2);

    folder_->Add(QStringLiteral("FRA"));
    manager.Init();
    QCOMPARE(inits, 1);
    QCOMPARE(menu.actions().size(), 3);
    QCOMPARE(menu.actions()[2]->text(), QStringLiteral("Français"));
  }

 private:
  std::unique_ptr<ScopedProduct> product_;
  std::unique_ptr<ScopedUserLocale> locale_;
  std::unique_ptr<LanguageFolder> folder_;
};

QTEST_MAIN(LangManagerTest)
#include "LangManagerTest.moc"
