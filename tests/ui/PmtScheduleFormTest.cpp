// The payment schedule window on real widgets: what each row and the totals
// show, the colours the grid draws, and that only the visible cells of a
// long schedule are ever computed.
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "common/Dates.h"
#include "common/NumberText.h"
#include "common/RegionalSettings.h"
#include "engine/HistoryRow.h"
#include "engine/LoanCalculator.h"
#include "ui/PmtScheduleForm.h"
#include "ui/PmtScheduleModel.h"
#include "ui/ScheduleGrid.h"

using namespace ozmira;

namespace {

constexpr int kCol = PmtScheduleModel::kColumnCount;

QString Text(Money value) {
  return QString::fromStdString(FormatMoney(value));
}

Money Amount(long double value) {
  return Money::FromReal(value);
}

// A monthly U.S.-rule loan on the 360-day year, contract 1 January 2023,
// first payment 1 February 2023, solved for its payment when payment is 0.
std::unique_ptr<TLoanCalculator> MakeLoan(long double amount, long double rate, int payments,
                                          long double payment = 0) {
  auto loan = std::make_unique<TLoanCalculator>();
  loan->BeginUpdate();
  loan->SetRateYear(iy360US);
  loan->SetAmortizationMethod(amUSRule);
  loan->SetContractDate(EncodeDate(2023, 1, 1));
  loan->SetFirstDueDate(EncodeDate(2023, 2, 1));
  loan->SetLoanAmount(Amount(amount));
  loan->SetRate(rate);
  loan->SetNoPmts(payments);
  loan->SetPayment(Amount(payment));
  loan->SetWhatToCalc(payment == 0 ? sfPayment : sfNothing);
  loan->EndUpdate();
  loan->Calculate();
  return loan;
}

// The background and the text colours the grid drew in a payment cell.
struct DrawnCell {
  QColor background;
  bool hasRedText = false;
  bool hasWhiteText = false;
};

DrawnCell Drawn(ScheduleGrid& grid, int payment, int column) {
  const QModelIndex index = grid.model()->index(payment - 1, column);
  grid.scrollTo(index);
  const QRect rect = grid.visualRect(index);
  const QImage image = grid.viewport()->grab(rect).toImage();
  DrawnCell drawn;
  // Text is right-aligned, so the left edge shows the background.
  drawn.background = image.pixelColor(2, image.height() / 2);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) drawn.hasRedText = true;
      if (c.red() > 230 && c.green() > 230 && c.blue() > 230) drawn.hasWhiteText = true;
    }
  }
  return drawn;
}

// The regions painted in the grid's viewport and in its header's.
class PaintRegions : public QObject {
 public:
  PaintRegions(QWidget* gridViewport, QWidget* headerViewport)
      : gridViewport_(gridViewport), headerViewport_(headerViewport) {
    gridViewport->installEventFilter(this);
    headerViewport->installEventFilter(this);
  }
  void Clear() {
    grid = QRegion();
    header = QRegion();
  }
  QRegion grid;
  QRegion header;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const QRegion& region = static_cast<QPaintEvent*>(event)->region();
      if (watched == gridViewport_) grid += region;
      if (watched == headerViewport_) header += region;
    }
    return false;
  }

 private:
  QWidget* gridViewport_;
  QWidget* headerViewport_;
};

}  // namespace

class PmtScheduleFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    product_ = std::make_unique<testing::ScopedProduct>();
    regional_ = std::make_unique<ScopedRegionalSettings>(RegionalSettings::UnitedStates());
    owner_ = std::make_unique<TKSCustForm>();
    owner_->resize(560, 200);
  }
  void cleanup() {
    owner_.reset();
    regional_.reset();
    product_.reset();
  }

  void RowsAndTotalsOfA360PaymentLoan() {
    auto loan = MakeLoan(300000, 5, 360);
    QCOMPARE(loan->Payment(), Amount(1610.46L));
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    PmtScheduleModel& model = *form->Model();

    QCOMPARE(model.rowCount(), 360);
    QCOMPARE(model.columnCount(), 7);
    QStringList top, bottom, totals;
    for (int c = 0; c < kCol; ++c) {
      top << model.CellAt(0, c).text;
      bottom << model.CellAt(1, c).text;
      totals << model.CellAt(2, c).text;
    }
    QCOMPARE(top, (QStringList{"Row", "Payment", "Account", "Periodic", "Principal", "Interest",
                               "Interest"}));
    QCOMPARE(bottom, (QStringList{"#", "Date", "Balance", "Payment", "Paid", "Paid", "Due"}));
    QCOMPARE(totals, (QStringList{"360", "01/01/2053", "", Text(loan->TotalPayment()),
                                  "$300,000.00", Text(loan->TotalInterest()), ""}));

    // The first payment falls on the whole amount: 300,000 at 5 % for a
    // 30-day month is 1,250.00 of interest, the rest of 1,610.46 principal.
    QStringList first;
    for (int c = 0; c < kCol; ++c) first << model.CellAt(3, c).text;
    QCOMPARE(first, (QStringList{"1", "02/01/2023", "$300,000.00", "$1,610.46", "$360.46",
                                 "$1,250.00", ""}));
    // The last row is payment 360 on the maturity date, numbered as such.
    const THistoryRow& last = *loan->PaymentRow(360);
    QCOMPARE(model.CellAt(3 + 359, 0).text, QString("360"));
    QCOMPARE(model.CellAt(3 + 359, 1).text, QString("01/01/2053"));
    QCOMPARE(model.CellAt(3 + 359, 2).text,
             QString::fromStdString(FormatMoney(last.Balance() + last.PrincipalPaid())));
    QCOMPARE(model.data(model.index(359, 3)).toString(),
             QString::fromStdString(FormatMoney(loan->LastPayment())));
  }

  void FollowsTheLoanAndItsReplacement() {
    auto loan = MakeLoan(10000, 6, 12);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    PmtScheduleModel& model = *form->Model();
    QCOMPARE(model.rowCount(), 12);

    // An edit of the loan reaches the grid through the loan source.
    loan->SetNoPmts(24);
    loan->Calculate();
    QCOMPARE(model.rowCount(), 24);
    QCOMPARE(model.CellAt(2, 0).text, QString("24"));

    // No payments: the header, the totals and one empty row.
    loan->SetNoPmts(0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.CellAt(2, 0).text, QString("0"));
    for (int c = 0; c < kCol; ++c) QCOMPARE(model.CellAt(3, c).text, QString());

    // Another loan, then the loan going away: the totals row empties.
    auto other = MakeLoan(5000, 7, 6);
    form->SetLoan(other.get());
    QCOMPARE(model.rowCount(), 6);
    other.reset();
    QCOMPARE(model.Loan(), nullptr);
    QCOMPARE(model.rowCount(), 1);
    for (int c = 0; c < kCol; ++c) QCOMPARE(model.CellAt(2, c).text, QString());
  }

  void BalloonRowIsYellowUnlessSelected() {
    auto loan = MakeLoan(100000, 6, 360);
    loan->SetBalloon(true);
    loan->SetBalloonPos(120);
    loan->SetBalloonAmount(Amount(20000));
    loan->Calculate();
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    owner_->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    ScheduleGrid& grid = *form->Grid();

    QCOMPARE(form->Model()->BalloonPayment(), 120);
    for (int c : {0, 3, 6}) QCOMPARE(Drawn(grid, 120, c).background, QColor(Qt::yellow));
    QVERIFY(Drawn(grid, 119, 0).background != QColor(Qt::yellow));
    QVERIFY(Drawn(grid, 121, 0).background != QColor(Qt::yellow));

    grid.selectRow(119);
    QCOMPARE(Drawn(grid, 120, 0).background, grid.palette().color(QPalette::Highlight));

    // Without the balloon the row is an ordinary one again.
    loan->SetBalloon(false);
    QCOMPARE(form->Model()->BalloonPayment(), 0);
    grid.clearSelection();
    QVERIFY(Drawn(grid, 120, 0).background != QColor(Qt::yellow));
  }

  void NegativeAmountsAreRedAndZeroIsBlank() {
    // Twelve payments of 200 overpay a loan of 1,000: the last payment is
    // negative, and the interest due of every row is zero.
    auto loan = MakeLoan(1000, 10, 12, 200);
    QVERIFY(loan->LastPayment() < Money());
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    owner_->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QCOMPARE(form->Model()->CellAt(3 + 11, 3).text,
             QString::fromStdString(FormatMoney(loan->LastPayment())));
    QVERIFY(form->Model()->CellAt(3 + 11, 3).negative);
    QVERIFY(Drawn(*form->Grid(), 12, 3).hasRedText);
    QVERIFY(!Drawn(*form->Grid(), 1, 3).hasRedText);
    QCOMPARE(form->Model()->CellAt(3, 6).text, QString());
  }

  void MissingPaymentRowsShowUndefOnRed() {
    // Rows kept as the master (a loaded schedule) and a count of payments
    // beyond them: the rows past the schedule cannot be computed.
    auto loan = MakeLoan(10000, 6, 12);
    loan->SetState(lsPermanent);
    loan->SetNoPmts(15);
    QCOMPARE(loan->State(), lsPermanent);
    QVERIFY(loan->PaymentRow(13) == nullptr);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    owner_->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    PmtScheduleModel& model = *form->Model();

    QCOMPARE(model.rowCount(), 15);
    QCOMPARE(model.CellAt(3 + 11, 1).text,
             QString::fromStdString(FormatDate(loan->PaymentRow(12)->Date())));
    for (int c = 1; c < kCol; ++c) {
      QCOMPARE(model.CellAt(3 + 12, c).text, QString("# UNDEF #"));
      QVERIFY(model.CellAt(3 + 12, c).undefined);
    }
    // The payment number itself is known.
    QCOMPARE(model.CellAt(3 + 12, 0).text, QString("13"));

    const DrawnCell undefined = Drawn(*form->Grid(), 13, 3);
    QCOMPARE(undefined.background, QColor(Qt::red));
    QVERIFY(undefined.hasWhiteText);
    QVERIFY(Drawn(*form->Grid(), 12, 3).background != QColor(Qt::red));
  }

  void WidthFollowsTheOwnerHeightIsFree() {
    auto loan = MakeLoan(10000, 6, 12);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    owner_->show();
    QCOMPARE(form->minimumWidth(), owner_->width());
    QCOMPARE(form->maximumWidth(), owner_->width());

    owner_->resize(640, 200);
    QCOMPARE(form->minimumWidth(), 640);
    QCOMPARE(form->maximumWidth(), 640);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->width(), 640);
    form->resize(900, 500);
    QCOMPARE(form->size(), QSize(640, 500));

    // The columns share the width as designed and no horizontal scrolling
    // is needed.
    ScheduleGrid& grid = *form->Grid();
    int total = 0;
    for (int c = 0; c < kCol; ++c) total += grid.columnWidth(c);
    QCOMPARE(total, grid.viewport()->width());
    QVERIFY(grid.columnWidth(1) > grid.columnWidth(0) * 2);
  }

  void ClosingHidesAndTellsTheOwner() {
    auto loan = MakeLoan(10000, 6, 12);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    QSignalSpy visibility(form, &TPmtScheduleForm::VisibilityChanged);
    owner_->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->close());
    QVERIFY(!form->isVisible());
    QCOMPARE(visibility.count(), 2);
    QCOMPARE(visibility.at(0).at(0).toBool(), true);
    QCOMPARE(visibility.at(1).at(0).toBool(), false);
    // Still alive and still following the loan.
    loan->SetNoPmts(6);
    QCOMPARE(form->Model()->rowCount(), 6);
  }

  void OnlyVisibleCellsOfALongScheduleAreComputed() {
    // 4095 payments of 100 on a loan of 100,000: no solving needed.
    auto loan = MakeLoan(100000, 1, 4095, 100);
    QCOMPARE(loan->NoPmts(), 4095);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    owner_->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    ScheduleGrid& grid = *form->Grid();
    QCOMPARE(form->Model()->rowCount(), 4095);

    const int visibleRows = grid.viewport()->height() / grid.RowHeight() + 2;
    const int steps = 50;
    QScrollBar& bar = *grid.verticalScrollBar();
    const std::int64_t before = form->Model()->ComputedCellCount();
    for (int step = 1; step <= steps; ++step) {
      bar.setValue(bar.maximum() * step / steps);
      grid.viewport()->repaint();
      grid.horizontalHeader()->viewport()->repaint();
    }
    const std::int64_t computed = form->Model()->ComputedCellCount() - before;

    // Every step paints what is in view (data cells plus the totals),
    // nothing more; the last step reached the end of the schedule.
    QCOMPARE(grid.rowAt(grid.viewport()->height() - 1), 4094);
    QVERIFY2(computed > 0, "the grid painted nothing");
    QVERIFY2(computed <= steps * (visibleRows + 1) * kCol,
             qPrintable(QString("%1 cells computed for %2 steps of %3 rows")
                            .arg(computed)
                            .arg(steps)
                            .arg(visibleRows)));
  }

  void AfterEditsTheGridLooksAsAFreshOne() {
    // The grid paints again only the cells an edit changed; what it then
    // shows must be what a grid that never saw the edits shows.
    auto loan = MakeLoan(100000, 6, 360);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    owner_->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    ScheduleGrid& grid = *form->Grid();
    PaintRegions painted(grid.viewport(), grid.horizontalHeader()->viewport());

    struct Edit {
      const char* what;
      std::function<void(TLoanCalculator&)> apply;
    };
    const std::vector<Edit> edits = {
        {"amount", [](TLoanCalculator& l) { l.SetLoanAmount(Amount(100001)); }},
        {"rate", [](TLoanCalculator& l) { l.SetRate(6.5L); }},
        {"balloon on",
         [](TLoanCalculator& l) {
           l.SetBalloon(true);
           l.SetBalloonPos(4);
           l.SetBalloonAmount(Amount(5000));
         }},
        {"balloon moved", [](TLoanCalculator& l) { l.SetBalloonPos(6); }},
        {"fewer payments", [](TLoanCalculator& l) { l.SetNoPmts(5); }},
        {"more payments", [](TLoanCalculator& l) { l.SetNoPmts(240); }},
    };
    for (const Edit& edit : edits) {
      // What the last comparison left to paint (the window activated again)
      // is not the edit's.
      QCoreApplication::processEvents();
      painted.Clear();
      edit.apply(*loan);
      loan->Calculate();
      // A new number of rows is laid out a moment later.
      QTRY_VERIFY2(!painted.grid.isEmpty(), edit.what);
      // Only the totals row of the header: its texts stay.
      QVERIFY2(painted.header.boundingRect().top() >= 2 * grid.RowHeight(), edit.what);

      TPmtScheduleForm fresh(owner_.get(), loan.get());
      fresh.resize(form->size());
      fresh.show();
      QVERIFY(QTest::qWaitForWindowExposed(&fresh));
      QCOMPARE(fresh.Grid()->viewport()->size(), grid.viewport()->size());
      fresh.Grid()->setCurrentIndex(grid.currentIndex());
      QVERIFY2(grid.viewport()->grab().toImage() == fresh.Grid()->viewport()->grab().toImage(),
               edit.what);
      QVERIFY2(grid.horizontalHeader()->viewport()->grab().toImage() ==
                   fresh.Grid()->horizontalHeader()->viewport()->grab().toImage(),
               edit.what);
    }

    // An edit of the amount leaves the payment numbers and dates as they
    // were: those columns are not painted again.
    QCoreApplication::processEvents();
    painted.Clear();
    loan->SetLoanAmount(Amount(90000));
    loan->Calculate();
    QCoreApplication::processEvents();
    const int datesRight = grid.columnViewportPosition(1) + grid.columnWidth(1);
    QVERIFY(!painted.grid.isEmpty());
    QVERIFY(painted.grid.boundingRect().left() >= datesRight);
  }

  void TotalsRowShowsTheTotals() {
    auto loan = MakeLoan(300000, 5, 360);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    owner_->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QHeaderView& header = *form->Grid()->horizontalHeader();
    const int rowHeight = form->Grid()->RowHeight();
    // Dark text in the totals row of every column with a total, none in
    // the two without.
    const QImage image = header.viewport()->grab().toImage();
    for (int c = 0; c < kCol; ++c) {
      bool text = false;
      for (int y = 2 * rowHeight + 1; y < 3 * rowHeight; ++y) {
        for (int x = header.sectionViewportPosition(c) + 1;
             x < header.sectionViewportPosition(c) + header.sectionSize(c) - 1; ++x) {
          if (image.pixelColor(x, y).lightness() < 80) text = true;
        }
      }
      QCOMPARE(text, c != 2 && c != 6);
    }
  }

  void CtrlCCopiesTheSelectedRowsAsTabSeparatedTextAndAnHtmlTable() {
    auto loan = MakeLoan(300000, 5, 360);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    ScheduleGrid& grid = *form->Grid();
    form->show();
    QApplication::clipboard()->clear();
    // Rows 2 and 3 with Shift, then row 360 added with Ctrl.
    grid.selectRow(1);
    grid.selectionModel()->select(grid.model()->index(2, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid.selectionModel()->select(grid.model()->index(359, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    const QStringList lines = copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QString("Row #\tPayment Date\tAccount Balance\tPeriodic "
                                     "Payment\tPrincipal Paid\tInterest Paid\tInterest Due"));
    QCOMPARE(lines.value(1).split(QLatin1Char('\t')).mid(0, 2), (QStringList{"2", "03/01/2023"}));
    QCOMPARE(lines.value(2).split(QLatin1Char('\t')).value(0), QString("3"));
    const THistoryRow& last = *loan->PaymentRow(360);
    QCOMPARE(lines.value(3),
             QStringList({"360", "01/01/2053", Text(last.Balance() + last.PrincipalPaid()),
                          Text(last.RegularPmt()), Text(last.PrincipalPaid()),
                          Text(last.InterestPaid()), ""})
                 .join(QLatin1Char('\t')));
    QCOMPARE(lines.size(), 4);
    // The same cells as a table, titles as its head.
    const QString html = copied->html();
    QVERIFY(html.startsWith(QLatin1String("<table")));
    QCOMPARE(html.count(QLatin1String("<tr>")), 4);
    QVERIFY(html.contains(QLatin1String("<th>Payment Date</th>")));
    QVERIFY(html.contains(QLatin1String("<td align=\"right\">01/01/2053</td>")));
  }

  void ClicksSelectRowsAndDragsOrShiftArrowsSelectARectangleOfCells() {
    // What the mouse and the keys do to the grid, and the cells Ctrl+C then
    // copies: payments first..last, columns left..right.
    struct Gesture {
      const char* what;
      std::function<void(ScheduleGrid&)> apply;
      int first, last, left, right;
    };
    const auto at = [](ScheduleGrid& grid, int row, int column) {
      return grid.visualRect(grid.model()->index(row, column)).center();
    };
    const std::vector<Gesture> gestures = {
        {"a click selects the row",
         [&](ScheduleGrid& g) { QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at(g, 4, 2)); },
         5, 5, 0, kCol - 1},
        {"a drag within the cell it began in keeps the row",
         [&](ScheduleGrid& g) {
           QTest::mousePress(g.viewport(), Qt::LeftButton, {}, at(g, 6, 3));
           QTest::mouseMove(g.viewport(), at(g, 6, 3) + QPoint(3, 1));
           QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, at(g, 6, 3) + QPoint(3, 1));
         },
         7, 7, 0, kCol - 1},
        {"a drag up and left selects the cells between",
         [&](ScheduleGrid& g) {
           QTest::mousePress(g.viewport(), Qt::LeftButton, {}, at(g, 3, 4));
           QTest::mouseMove(g.viewport(), at(g, 2, 3));
           QTest::mouseMove(g.viewport(), at(g, 1, 2));
           QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, at(g, 1, 2));
         },
         2, 4, 2, 4},
        {"Shift+arrows from a clicked cell spread a rectangle",
         [&](ScheduleGrid& g) {
           QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at(g, 8, 1));
           for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
             QTest::keyClick(&g, key, Qt::ShiftModifier);
         },
         9, 11, 1, 2},
        {"an arrow without Shift moves the row selection",
         [&](ScheduleGrid& g) {
           QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at(g, 8, 1));
           QTest::keyClick(&g, Qt::Key_Right, Qt::ShiftModifier);
           QTest::keyClick(&g, Qt::Key_Down);
         },
         10, 10, 0, kCol - 1},
        {"Shift+click after a click adds the rows between",
         [&](ScheduleGrid& g) {
           QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at(g, 2, 5));
           QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, at(g, 4, 1));
         },
         3, 5, 0, kCol - 1},
    };

    auto loan = MakeLoan(300000, 5, 360);
    auto* form = new TPmtScheduleForm(owner_.get(), loan.get());
    owner_->show();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    ScheduleGrid& grid = *form->Grid();
    const PmtScheduleModel& model = *form->Model();
    for (const Gesture& gesture : gestures) {
      grid.clearSelection();
      grid.setFocus();
      QApplication::clipboard()->clear();
      gesture.apply(grid);
      QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);

      QStringList expected;
      for (int row = gesture.first - 1 - 1; row < gesture.last; ++row) {
        QStringList cells;
        for (int column = gesture.left; column <= gesture.right; ++column) {
          cells << (row < gesture.first - 1
                        ? model.HeaderText(column)
                        : model.CellAt(row + PmtScheduleModel::kFixedRows, column).text);
        }
        expected << cells.join(QLatin1Char('\t'));
      }
      const QMimeData* copied = QApplication::clipboard()->mimeData();
      QVERIFY2(copied != nullptr, gesture.what);
      const QStringList lines = copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      QVERIFY2(lines == expected,
               qPrintable(QStringLiteral("%1: %2").arg(gesture.what, lines.join(" | "))));
      // The HTML table holds the same cells: the rectangle's last cell ends
      // its last row.
      const QString lastCell =
          model.CellAt(gesture.last - 1 + PmtScheduleModel::kFixedRows, gesture.right).text;
      QVERIFY2(copied->html().contains(QStringLiteral("<th>%1</th></tr>")
                                           .arg(model.HeaderText(gesture.right).toHtmlEscaped())),
               gesture.what);
      QVERIFY2(copied->html().contains(
                   QStringLiteral("%1</td></tr>\n</table>").arg(lastCell.toHtmlEscaped())),
               gesture.what);
    }
  }

  void PlacementSectionIsTheWindowsOwn() {
    TPmtScheduleForm form(owner_.get());
    QCOMPARE(form.FormClassName(), QString("TPmtScheduleForm"));
    QCOMPARE(form.PlacementSection(), std::string("TPmtScheduleForm\\FormSetup"));
    QCOMPARE(form.windowTitle(), QString("Payment Schedule"));
  }

 private:
  std::unique_ptr<testing::ScopedProduct> product_;
  std::unique_ptr<ScopedRegionalSettings> regional_;
  std::unique_ptr<TKSCustForm> owner_;
};

QTEST_MAIN(PmtScheduleFormTest)
#include "PmtScheduleFormTest.moc"
