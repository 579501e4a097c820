#include "ui/ScheduleClipboard.h"

#include <QMimeData>
#include <QStringList>

#include "ui/PmtScheduleModel.h"

namespace ozmira {

namespace {

QStringList RowCells(const PmtScheduleModel& model, const ScheduleSelection& selection, int row) {
  QStringList cells;
  for (int column = selection.firstColumn; column <= selection.lastColumn; ++column) {
    cells << (row < 0 ? model.HeaderText(column)
                      : model.CellAt(row + PmtScheduleModel::kFixedRows, column).text);
  }
  return cells;
}

// A tab or a line break inside a cell would split it in a spreadsheet.
QString PlainCell(QString text) {
  for (QChar& c : text)
    if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
      c = QLatin1Char(' ');
  return text;
}

}  // namespace

QString ScheduleSelectionText(const PmtScheduleModel& model, const ScheduleSelection& selection) {
  QString text;
  QList<int> rows{-1};  // the titles first
  rows += selection.rows;
  for (int row : rows) {
    QStringList cells = RowCells(model, selection, row);
    for (QString& cell : cells) cell = PlainCell(cell);
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

QString ScheduleSelectionHtml(const PmtScheduleModel& model, const ScheduleSelection& selection) {
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>");
  for (const QString& title : RowCells(model, selection, -1))
    html += QStringLiteral("<th>") + title.toHtmlEscaped() + QStringLiteral("</th>");
  html += QStringLiteral("</tr>\n");
  for (int row : selection.rows) {
    html += QStringLiteral("<tr>");
    for (const QString& cell : RowCells(model, selection, row))
      html +=
          QStringLiteral("<td align=\"right\">") + cell.toHtmlEscaped() + QStringLiteral("</td>");
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table>\n");
}

QMimeData* ScheduleSelectionMimeData(const PmtScheduleModel& model,
                                     const ScheduleSelection& selection) {
  auto* data = new QMimeData;
  data->setText(ScheduleSelectionText(model, selection));
  data->setHtml(ScheduleSelectionHtml(model, selection));
  return data;
}

}  // namespace ozmira
