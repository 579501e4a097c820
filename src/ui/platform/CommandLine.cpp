#include "ui/platform/CommandLine.h"

#include <QDir>
#include <QFile>

#include "ui/platform/DesktopEntryText.h"

#include <QCommandLineParser>
#include <cstdio>

#include "settings/ModuleVersionNumber.h"
#include "ui/platform/DesktopNames.h"

namespace ozmira {

namespace {

constexpr int kSuccess = 0;
constexpr int kWrongCommandLine = 1;

constexpr const char* kHelpText =
    "Usage: %1 [OPTION]... [DOCUMENT]\n"
    "Ozmira Professional Edition, a loan amortization calculator.\n"
    "\n"
    "Opens the loan document DOCUMENT (*.ozp; the extension may be left out),\n"
    "or else the document used last, or else a new loan. DOCUMENT may also be a\n"
    "file:// URI such as file:///home/me/loan.ozp (its percent-escapes decoded).\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "  --             end of options: the next argument is the document\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, -reverse, ...) are accepted.\n"
    "The command line program ozmira-cli calculates and prints documents\n"
    "without a window. See ozmira(1) and ozmira-cli(1).\n";

struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
};

void Prepare(QCommandLineParser& parser, const Options& options) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(options.help);
  parser.addOption(options.version);
  parser.addPositionalArgument(QStringLiteral("document"), QString());
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  Options options;
  Prepare(parser, options);
  // Qt's own options are unknown here; they are not this step's business.
  (void)parser.parse(arguments);
  if (parser.isSet(options.help)) {
    Print(stdout, QString::fromLatin1(kHelpText).arg(ProgramName()));
    return kSuccess;
  }
  if (parser.isSet(options.version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(ProgramName(),
                                                QString::fromStdString(TExeFileVersion().Text())));
    return kSuccess;
  }
  return std::nullopt;
}

std::optional<int> CheckProgramArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  Options options;
  Prepare(parser, options);
  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (parser.positionalArguments().size() > 1) {
    error = QStringLiteral("one document at most, not %1").arg(parser.positionalArguments().size());
  }
  if (error.isEmpty()) return std::nullopt;
  Print(
      stderr,
      QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(ProgramName(), error));
  return kWrongCommandLine;
}

QString DocumentArgument(const QStringList& arguments) {
  QCommandLineParser parser;
  Options options;
  Prepare(parser, options);
  (void)parser.parse(arguments);
  return parser.positionalArguments().value(0);
}

QStringList ProgramArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    const QByteArray bytes(argv[i]);
    const QString text = QString::fromUtf8(bytes);
    if (i == 0 || text.toUtf8() == bytes) {
      arguments << text;
    } else {
      arguments << LocalFileUri(
          bytes.startsWith('/') ? bytes : QFile::encodeName(QDir::currentPath()) + '/' + bytes);
    }
  }
  return arguments;
}

QByteArray LocalFileOfArgument(const QString& argument) {
  const QLatin1String scheme("file://");
  if (argument.startsWith(scheme, Qt::CaseInsensitive)) {
    const QString rest = argument.mid(scheme.size());
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    const QString host = rest.left(slash);
    if (slash >= 0 &&
        (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)) {
      return QByteArray::fromPercentEncoding(rest.mid(slash).toUtf8());
    }
  }
  return QFile::encodeName(argument);
}

}  // namespace ozmira
