// The main window's own controls: the document actions, their places in the
// menus and on the tool bar, the borrower's name row, and their texts (again
// on a change of language). What they do is in MainSingleForm.cpp.
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/MainSingleForm.h"
#include "document/LoanDocument.h"
#include "ui/common/ActionListEx.h"
#include "ui/common/Controls.h"
#include "ui/common/HelpContext.h"
#include "ui/common/Images.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ToolBars.h"

namespace ozmira {

namespace {

constexpr int kCustomerTopic = 5320;
constexpr int kNewFileTopic = 5321;
constexpr int kOpenFileTopic = 5322;
constexpr int kSaveFileTopic = 5323;
constexpr int kSaveAsTopic = 5324;
constexpr int kExportTopic = 5327;
constexpr int kGenOptionsTopic = 6001;
constexpr int kPrintScheduleTopic = 5319;
// The recent files open documents, as Open does.
constexpr int kRecentFileTopic = 5322;

// The name row's edit, as wide as the classic window made it.
constexpr int kCustNameWidth = 420;

}  // namespace

void TMainSingleForm::CreateDocumentActions() {
  auto add = [this](const char* name, const char* category, int topic,
                    TActionListEx::UpdateHandler update = {}) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    ActionList->Add(action, QLatin1String(category), std::move(update));
    addAction(action);  // the shortcut acts anywhere in the window
    SetHelpContextOf(action, topic);
    return action;
  };
  auto command = [this](QAction* action, void (TMainSingleForm::*execute)()) {
    connect(action, &QAction::triggered, this,
            [this, execute] { RunGuarded([&] { (this->*execute)(); }); });
  };

  NewFileAction = add("NewFileAction", "File", kNewFileTopic);
  NewFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(NewFileAction, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      docManager_.NewDocument();
      CustInfoActionExecute();
    });
  });
  OpenFileAction = add("OpenFileAction", "File", kOpenFileTopic);
  OpenFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(OpenFileAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { docManager_.OpenDocument(); }); });
  SaveFileAction = add("SaveFileAction", "File", kSaveFileTopic, [this](QAction& action) {
    TDocWrapper* document = Document();
    action.setEnabled(document != nullptr && document->Modified());
  });
  SaveFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(SaveFileAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { docManager_.SaveDocument(); }); });
  SaveAsAction = add("SaveAsAction", "File", kSaveAsTopic);
  connect(SaveAsAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { docManager_.SaveDocumentAs(); }); });
  CustInfoAction = add("CustInfoAction", "File", kCustomerTopic);
  command(CustInfoAction, &TMainSingleForm::CustInfoActionExecute);
  ExportAction = add("ExportAction", "File", kExportTopic, [this](QAction& action) {
    action.setEnabled(Loan() != nullptr && Loan()->NoPmts() != 0);
  });
  command(ExportAction, &TMainSingleForm::ExportActionExecute);

  GenOptionsAction = add("GenOptionsAction", "Options", kGenOptionsTopic);
  connect(GenOptionsAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { GenOptionsActionExecute(); }); });

  SaveSchedulePdfAction = add(
      "SaveSchedulePdfAction", "Print", kPrintScheduleTopic,
      [this](QAction& action) { action.setEnabled(Loan() != nullptr && Loan()->NoPmts() != 0); });
  connect(SaveSchedulePdfAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { SaveSchedulePdfActionExecute(); }); });

  // The recent files: a separator and four items, shown as the list has
  // entries (UpdateRecentFileActions).
  RFSepAction = add("RFSepAction", "Recent", kRecentFileTopic);
  RFSepAction->setSeparator(true);
  RFSepAction->setVisible(false);
  for (int tag = 0; tag < 4; ++tag) {
    const QByteArray name = "RF" + QByteArray::number(tag + 1) + "Action";
    RFActions[tag] = add(name.constData(), "Recent", kRecentFileTopic);
    RFActions[tag]->setVisible(false);
    connect(RFActions[tag], &QAction::triggered, this,
            [this, tag] { RunGuarded([this, tag] { RecentFileActionExecute(tag); }); });
  }

  // In the main window Ctrl+N makes a new document.
  CalcNothingAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

  SetActionImage(GenOptionsAction, QStringLiteral("HOUSE"));
  SetActionImage(NewFileAction, QStringLiteral("NEW"));
  SetActionImage(OpenFileAction, QStringLiteral("OPEN"));
  SetActionImage(SaveFileAction, QStringLiteral("SAVE"));
  SetActionImage(CustInfoAction, QStringLiteral("CUSTOMERS"));
}

void TMainSingleForm::CreateDocumentMenus() {
  // "&File": the document commands first, the print commands, the recent
  // files, then Exit.
  const QList<QAction*> file = FileMenu->actions();
  QAction* firstPrint = file.value(0);
  FileMenu->insertActions(
      firstPrint, {NewFileAction, OpenFileAction, SaveFileAction, SaveAsAction, CustInfoAction});
  FileMenu->insertSeparator(firstPrint);
  FileMenu->insertAction(firstPrint, ExportAction);
  FileMenu->insertSeparator(firstPrint);
  // The separator before Exit.
  QAction* exitSeparator = file.value(file.indexOf(ExitAction) - 1);
  FileMenu->insertAction(exitSeparator, SaveSchedulePdfAction);
  FileMenu->insertAction(exitSeparator, RFSepAction);
  for (QAction* recent : RFActions) FileMenu->insertAction(exitSeparator, recent);
  connect(FileMenu, &QMenu::aboutToShow, this, [this] { UpdateRecentFileActions(); });

  // "&Options": the language list and the options dialog after the
  // calculator's items.
  OptionsMenu->addSeparator();
  LanguageMenu = OptionsMenu->addMenu(QString());
  LanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
  OptionsMenu->addAction(GenOptionsAction);

  // "&Help" is built from what lies beside the program when the window is
  // loaded.
  HelpMenu = menuBar()->addMenu(QString());
  HelpMenu->setObjectName(QStringLiteral("HelpMenu"));

  PopupMenu->addSeparator();
  PopupMenu->addActions(
      {NewFileAction, OpenFileAction, SaveFileAction, SaveAsAction, CustInfoAction});
}

void TMainSingleForm::CreateDocumentToolButtons() {
  // At the left end: New, Open, Save, Customer and a separator.
  InsertSeparator(MainToolBar);
  InsertToolButton(MainToolBar, CustInfoAction);
  InsertToolButton(MainToolBar, SaveFileAction);
  InsertToolButton(MainToolBar, OpenFileAction);
  InsertToolButton(MainToolBar, NewFileAction);
}

QWidget* TMainSingleForm::CreateNameRow() {
  auto* row = new QWidget(ClientArea());
  row->setObjectName(QStringLiteral("CustNameRow"));
  edCustName = NewEdit(row, "edCustName");
  edCustName->setFixedWidth(kCustNameWidth);
  lbCustName = NewLabel(row, "lbCustName", edCustName);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(2, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(lbCustName);
  layout->addWidget(edCustName);
  layout->addStretch(1);
  return row;
}

void TMainSingleForm::RetranslateOwnTexts() {
  struct ActionText {
    QAction* action;
    QString caption;
    QString hint;
  };
  const ActionText texts[] = {
      {NewFileAction, tr("&New"), tr("New loan")},
      {OpenFileAction, tr("&Open..."), tr("Open an existing loan")},
      {SaveFileAction, tr("&Save"), tr("Save current loan to a file ")},
      {SaveAsAction, tr("Save &As..."), tr("Save current loan to a file ")},
      {CustInfoAction, tr("&Customer..."), tr("Edit customer's name and address")},
      {ExportAction, tr("E&xport"), tr("Export to file")},
      {GenOptionsAction, tr("&General Options"), QString()},
      {SaveSchedulePdfAction, tr("Save Sc&hedule as PDF..."),
       tr("Save the payment schedule as a PDF file")},
  };
  for (const ActionText& text : texts) {
    text.action->setText(text.caption);
    text.action->setToolTip(text.hint.isEmpty() ? QString(text.caption).remove(QLatin1Char('&'))
                                                : text.hint.trimmed());
    text.action->setStatusTip(text.hint);
  }
  RetranslateUndoTexts();
  RetranslateExportScheduleTexts();
  LanguageMenu->setTitle(tr("Language"));
  HelpMenu->setTitle(tr("&Help"));
  lbCustName->setText(tr("Borro&wer's Name:"));
  // The print button says only "Schedule" (the calculator sets it too; a
  // language change sets it again here, after the actions' captions).
  PrintScheduleAction->setIconText(tr("Schedule"));
  UpdateRecentFileActions();
}

}  // namespace ozmira
