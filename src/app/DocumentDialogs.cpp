#include "app/DocumentDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <functional>

#include "common/ErrorDisplay.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// Paths keep the bytes of the file system; other texts are UTF-8.
QString FromFileName(const std::string& fileName) {
  return QFile::decodeName(QByteArray::fromStdString(fileName));
}

std::string ToFileName(const QString& fileName) {
  return QFile::encodeName(fileName).toStdString();
}

QString Tr(const char* text) {
  return QCoreApplication::translate("ozmira::DocumentDialogs", text);
}

TMsgDlgType DialogType(DocumentUi::MessageKind kind) {
  switch (kind) {
    case DocumentUi::MessageKind::Information:
      return TMsgDlgType::mtInformation;
    case DocumentUi::MessageKind::Warning:
      return TMsgDlgType::mtWarning;
    case DocumentUi::MessageKind::Error:
      return TMsgDlgType::mtError;
    case DocumentUi::MessageKind::Confirmation:
      break;
  }
  return TMsgDlgType::mtConfirmation;
}

// The lock file of a document held open ("~$loan.ozp", beside loan.ozp)
// is no document: the dialogs' lists leave it out, also where the name
// filter would let it in.
class HideLockFiles : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    return !(
        DocumentDialogs::IsLockFileName(index.data(QFileSystemModel::FileNameRole).toString()) &&
        !sourceModel()->hasChildren(index));
  }
};

// A file dialog in the form every command uses: resizable, lock files left
// out of its list, and for saving without Qt's own overwrite question
// (SaveDialog asks its own). A proxy model needs Qt's own dialog: the
// desktop's native one would list the lock files.
void SetUpFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new HideLockFiles(&dialog));
}

struct DialogSetup {
  QString title;
  QStringList filters;
  QString defaultSuffix;
  QString preset;
};

std::optional<QString> RunOpenDialog(QWidget* parent, const DialogSetup& setup) {
  QFileDialog dialog(parent, setup.title);
  SetUpFileDialog(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(setup.filters);
  if (!setup.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(setup.defaultSuffix);
  if (!setup.preset.isEmpty()) dialog.selectFile(setup.preset);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

// The save dialog until the user cancels or settles on a name: when the
// file that would be written (target of the chosen name) exists, the user
// is asked before it is replaced, and No shows the dialog again.
std::optional<QString> RunSaveDialog(QWidget* parent, const DialogSetup& setup,
                                     const std::function<QString(const QString&)>& target) {
  QString name = setup.preset;
  for (;;) {
    QFileDialog dialog(parent, setup.title);
    SetUpFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(setup.filters);
    if (!setup.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(setup.defaultSuffix);
    if (!name.isEmpty()) dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    name = dialog.selectedFiles().constFirst();
    const QString written = target(name);
    if (!QFileInfo::exists(written)) return name;
    const QString question =
        Tr("%1 already exists.\rDo you want to replace it?").arg(QDir::toNativeSeparators(written));
    if (AskUser(question, TMsgDlgType::mtWarning, QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::Yes)
      return name;
  }
}

bool HasExtension(const QString& fileName, const QString& extension) {
  return QFileInfo(fileName).fileName().endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive);
}

}  // namespace

bool DocumentDialogs::IsLockFileName(const QString& fileName) {
  return fileName.startsWith(QLatin1String("~$"));
}

QString DocumentDialogs::DocumentFilter(const QString& defaultExt) {
  return QStringLiteral("%1 (*.%2)").arg(QApplication::applicationName(), defaultExt);
}

QStringList DocumentDialogs::NameFilters(const std::string& filter) {
  const QStringList parts = FromUtf8(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (int index = 0; index + 1 < parts.size(); index += 2) {
    QString description = parts[index].trimmed();
    QString pattern = parts[index + 1].trimmed();
    if (description.isEmpty() && pattern.isEmpty()) continue;
    // Qt reads the patterns from the brackets of the description.
    if (const int bracket = description.lastIndexOf(QLatin1Char('(')); bracket > 0)
      description = description.left(bracket).trimmed();
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    filters << QStringLiteral("%1 (%2)").arg(description,
                                             pattern.replace(QLatin1Char(';'), QLatin1Char(' ')));
  }
  return filters;
}

DocumentUi::Response DocumentDialogs::Ask(const std::string& message, DocumentUi::MessageKind kind,
                                          DocumentUi::Buttons buttons) {
  const TMsgDlgButtons shown =
      buttons == Buttons::OkCancel
          ? TMsgDlgButtons(QMessageBox::Ok | QMessageBox::Cancel)
          : TMsgDlgButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  switch (AskUser(FromUtf8(message), DialogType(kind), shown)) {
    case QMessageBox::Ok:
      return Response::Ok;
    case QMessageBox::Yes:
      return Response::Yes;
    case QMessageBox::No:
      return Response::No;
    default:
      return Response::Cancel;
  }
}

std::optional<DocumentUi::OpenChoice> DocumentDialogs::ChooseOpenFile(
    const std::string& preset, const std::string& defaultExt) {
  const QString extension = FromUtf8(defaultExt);
  const std::optional<QString> chosen = RunOpenDialog(
      parent_, {Tr("Open"), {DocumentFilter(extension)}, extension, FromFileName(preset)});
  if (!chosen) return std::nullopt;
  return OpenChoice{ToFileName(*chosen), !HasExtension(*chosen, extension)};
}

std::optional<std::string> DocumentDialogs::ChooseSaveFile(const std::string& preset,
                                                           const std::string& defaultExt) {
  const QString extension = FromUtf8(defaultExt);
  // The document manager adds the extension to a name that has another.
  auto target = [&extension](const QString& name) {
    return HasExtension(name, extension) ? name : name + QLatin1Char('.') + extension;
  };
  const std::optional<QString> chosen = RunSaveDialog(
      parent_, {Tr("Save As"), {DocumentFilter(extension)}, extension, FromFileName(preset)},
      target);
  if (!chosen) return std::nullopt;
  return ToFileName(*chosen);
}

void DocumentDialogs::ShowError(const std::exception& error) {
  ShowException(error);
}

std::optional<std::string> DocumentDialogs::ChooseExportFile(const FileDialog& dialog) {
  const std::optional<QString> chosen = RunSaveDialog(
      parent_,
      {FromUtf8(dialog.title), NameFilters(dialog.filter), FromUtf8(dialog.defaultExt),
       FromFileName(dialog.fileName)},
      [&dialog](const QString& name) {
        return dialog.writtenFileName ? FromFileName(dialog.writtenFileName(ToFileName(name)))
                                      : name;
      });
  if (!chosen) return std::nullopt;
  return ToFileName(*chosen);
}

std::optional<std::string> DocumentDialogs::ChooseImportFile(const FileDialog& dialog) {
  const std::optional<QString> chosen =
      RunOpenDialog(parent_, {FromUtf8(dialog.title), NameFilters(dialog.filter),
                              FromUtf8(dialog.defaultExt), FromFileName(dialog.fileName)});
  if (!chosen) return std::nullopt;
  return ToFileName(*chosen);
}

}  // namespace ozmira
