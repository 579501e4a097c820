// A selection of the payment schedule as people paste it: the rows chosen,
// each with the columns from first to last, under the columns' titles, as
// tab-separated text (text/plain: a spreadsheet splits it into cells) and
// as an HTML table (text/html: a mail or a word processor keeps the
// columns). The cells read as the grid shows them.
#pragma once

#include <QList>
#include <QString>

class QMimeData;

namespace ozmira {

class PmtScheduleModel;

struct ScheduleSelection {
  // Model rows (payment number - 1), in the order they are listed.
  QList<int> rows;
  int firstColumn = 0;
  int lastColumn = 0;
};

QString ScheduleSelectionText(const PmtScheduleModel& model, const ScheduleSelection& selection);
QString ScheduleSelectionHtml(const PmtScheduleModel& model, const ScheduleSelection& selection);
// Both, for the clipboard; the caller owns it (until the clipboard does).
QMimeData* ScheduleSelectionMimeData(const PmtScheduleModel& model,
                                     const ScheduleSelection& selection);

}  // namespace ozmira
