#include "charts/ChartsForm.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <algorithm>
#include <string>
#include <vector>

#include "charts/ChartAxes.h"
#include "common/Exceptions.h"
#include "common/NumberText.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanSource.h"
#include "ui/LoanCalcShowForm.h"
#include "ui/common/Controls.h"
#include "ui/common/MessageBoxes.h"

namespace ozmira {

namespace {

constexpr int kDesignWidth = 760;
constexpr int kDesignHeight = 520;
// Labelled marks per axis: enough to read a value off, few enough to stay
// apart at the window's smallest sizes.
constexpr int kMoneyTicks = 6;
constexpr int kDateTicks = 8;
constexpr int kYearLabels = 12;
constexpr int kExtraLength = 12;

const QColor kBalanceColor(0x1f, 0x5f, 0xa8);
const QColor kTwinColor(0x2e, 0x8b, 0x3e);
const QColor kPrincipalColor(0x1f, 0x5f, 0xa8);
const QColor kInterestColor(0xe0, 0x7b, 0x1a);

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The marks of a category axis, replaced only when they differ: each
// change lays the chart out anew.
void SetTicks(QCategoryAxis* axis, double min, double max, const std::vector<AxisTick>& ticks) {
  QStringList labels;
  for (const AxisTick& tick : ticks) labels.append(Text(tick.label));
  bool same = axis->categoriesLabels() == labels && axis->min() == min && axis->max() == max;
  for (int i = 0; same && i < labels.size(); ++i) {
    same = axis->endValue(labels[i]) == ticks[static_cast<size_t>(i)].value;
  }
  if (same) return;
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  // A mark at the very start of the range needs a category that ends there.
  axis->setStartValue(std::min(min, ticks.empty() ? min : ticks.front().value) - 1);
  for (const AxisTick& tick : ticks) axis->append(Text(tick.label), tick.value);
  axis->setRange(min, max);
}

void SetMoneyAxis(QCategoryAxis* axis, long double low, long double high) {
  const std::vector<AxisTick> ticks =
      MoneyTicks(std::min(low, 0.0L), std::max(high, 0.0L), kMoneyTicks);
  SetTicks(axis, ticks.front().value, ticks.back().value, ticks);
}

void SetDateAxis(QCategoryAxis* axis, TDateTime first, TDateTime last) {
  if (last <= first) last = first + 1;
  SetTicks(axis, first, last, DateTicks(first, last, kDateTicks));
}

QList<QPointF> PointsOf(const std::vector<ChartPoint>& points) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const ChartPoint& point : points) {
    list.append(QPointF(point.date, static_cast<double>(point.value.ToReal())));
  }
  return list;
}

QCategoryAxis* NewAxis(QChart* chart, Qt::Alignment alignment) {
  auto* axis = new QCategoryAxis(chart);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart->addAxis(axis, alignment);
  return axis;
}

// Hides a series and its entry in the legend.
void ShowSeries(QChart* chart, QAbstractSeries* series, bool visible) {
  if (series->isVisible() != visible) series->setVisible(visible);
  for (QLegendMarker* marker : chart->legend()->markers(series)) {
    if (marker->isVisible() != visible) marker->setVisible(visible);
  }
}

}  // namespace

// ---- Creation ----------------------------------------------------------------------------

ChartsForm::ChartsForm(TLoanCalcShowForm* owner)
    : TKSCustForm(owner), owner_(owner), loanSrc_(std::make_unique<TLoanSource>()) {
  setObjectName(QStringLiteral("ChartsForm"));
  // Its first place is below the calculator, like the schedule's; a stored
  // placement wins from then on.
  SetPosition(TFormPosition::poBelowOwner);

  // Hidden, it computes nothing; shown, one refresh per round of changes.
  loanSrc_->SetEnabled(false);
  loanSrc_->SetOnDataChanged([this](TLoanSource&) { LoanChanged(); });

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  CreateWhatIf(ClientArea());
  auto* whatIf = new QHBoxLayout;
  whatIf->addWidget(lbExtra_);
  whatIf->addWidget(edExtra_);
  whatIf->addSpacing(12);
  for (auto [label, value] :
       {std::pair{lbPaymentsSaved_, paymentsSaved_}, std::pair{lbInterestSaved_, interestSaved_},
        std::pair{lbNewLastDate_, newLastDate_}}) {
    whatIf->addWidget(label);
    whatIf->addWidget(value);
    whatIf->addSpacing(12);
  }
  whatIf->addStretch(1);
  auto* exportButton = new QPushButton(ClientArea());
  exportButton->setObjectName(QStringLiteral("ExportButton"));
  connect(exportButton, &QPushButton::clicked, this, [this] { exportAction_->trigger(); });
  whatIf->addWidget(exportButton);
  layout->addLayout(whatIf);
  layout->addWidget(whatIfNote_);

  pages_ = new QTabWidget(ClientArea());
  pages_->setObjectName(QStringLiteral("Pages"));
  CreatePages();
  layout->addWidget(pages_, 1);
  connect(pages_, &QTabWidget::currentChanged, this,
          [this](int index) { UpdatePage(static_cast<ChartPage>(index)); });

  exportAction_ = new QAction(this);
  exportAction_->setObjectName(QStringLiteral("ExportChartAction"));
  connect(exportAction_, &QAction::triggered, this,
          [this] { RunGuarded([this] { ExportActionExecute(); }); });
  // The button shows the action's caption.
  connect(exportAction_, &QAction::changed, exportButton,
          [this, exportButton] { exportButton->setText(exportAction_->text()); });

  RetranslateUi();
  resize(kDesignWidth, kDesignHeight);
}

ChartsForm::~ChartsForm() {
  // The source goes before the charts it updates.
  loanSrc_.reset();
}

void ChartsForm::CreateWhatIf(QWidget* parent) {
  lbExtra_ = NewLabel(parent, "lbExtra");
  edExtra_ = NewEdit(parent, "edExtra", kExtraLength);
  // Wide enough for the largest amount whatever the labels beside it take
  // in the language shown (they squeezed it to two digits in German).
  const int frame =
      2 * edExtra_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edExtra_);
  const QMargins text = edExtra_->textMargins() + edExtra_->contentsMargins();
  const int needed = edExtra_->fontMetrics().horizontalAdvance(QStringLiteral("5000000.00")) +
                     text.left() + text.right() + frame + 8;
  edExtra_->setMinimumWidth(needed);
  edExtra_->setMaximumWidth(std::max(110, needed));
  lbExtra_->setBuddy(edExtra_);
  auto figure = [parent](const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
  };
  lbPaymentsSaved_ = NewLabel(parent, "lbPaymentsSaved");
  paymentsSaved_ = figure("PaymentsSaved");
  lbInterestSaved_ = NewLabel(parent, "lbInterestSaved");
  interestSaved_ = figure("InterestSaved");
  lbNewLastDate_ = NewLabel(parent, "lbNewLastDate");
  newLastDate_ = figure("NewLastDate");
  whatIfNote_ = new QLabel(parent);
  whatIfNote_->setObjectName(QStringLiteral("WhatIfNote"));
  SetTextColor(whatIfNote_, QPalette::WindowText, Qt::red);
  whatIfNote_->setVisible(false);
  connect(edExtra_, &QLineEdit::textChanged, this, [this] { ExtraEdited(); });
}

void ChartsForm::CreatePages() {
  auto newPage = [this](ChartPage index) {
    Page& page = page_[index];
    page.chart = new QChart;
    page.chart->setAnimationOptions(QChart::NoAnimation);
    page.chart->legend()->setAlignment(Qt::AlignBottom);
    page.chart->setMargins(QMargins(4, 4, 4, 4));
    page.view = new QChartView(page.chart, pages_);
    page.view->setRenderHint(QPainter::Antialiasing);
    pages_->addTab(page.view, QString());
    page.x = NewAxis(page.chart, Qt::AlignBottom);
    page.y = NewAxis(page.chart, Qt::AlignLeft);
    return page.chart;
  };
  auto line = [](QChart* chart, const Page& page, const QColor& color, Qt::PenStyle style) {
    auto* series = new QLineSeries(chart);
    series->setPen(QPen(color, 2, style));
    chart->addSeries(series);
    series->attachAxis(page.x);
    series->attachAxis(page.y);
    return series;
  };

  QChart* chart = newPage(kBalancePage);
  balance_ = line(chart, page_[kBalancePage], kBalanceColor, Qt::SolidLine);
  twinBalance_ = line(chart, page_[kBalancePage], kTwinColor, Qt::DashLine);
  ShowSeries(chart, twinBalance_, false);

  chart = newPage(kYearsPage);
  years_ = new QStackedBarSeries(chart);
  principalSet_ = new QBarSet(QString(), years_);
  principalSet_->setColor(kPrincipalColor);
  principalSet_->setBorderColor(kPrincipalColor);
  interestSet_ = new QBarSet(QString(), years_);
  interestSet_->setColor(kInterestColor);
  interestSet_->setBorderColor(kInterestColor);
  years_->append(principalSet_);
  years_->append(interestSet_);
  years_->setBarWidth(0.7);
  chart->addSeries(years_);
  years_->attachAxis(page_[kYearsPage].x);
  years_->attachAxis(page_[kYearsPage].y);
  // Lines through the middle of the bars would only hide them.
  page_[kYearsPage].x->setGridLineVisible(false);

  chart = newPage(kInterestPage);
  interest_ = line(chart, page_[kInterestPage], kInterestColor, Qt::SolidLine);
}

void ChartsForm::RetranslateUi() {
  setWindowTitle(tr("Charts"));
  lbExtra_->setText(tr("E&xtra per payment:"));
  edExtra_->setToolTip(tr("What if each payment were this much more?"));
  lbPaymentsSaved_->setText(tr("Payments saved:"));
  lbInterestSaved_->setText(tr("Interest saved:"));
  lbNewLastDate_->setText(tr("New last date:"));
  exportAction_->setText(tr("&Export Chart..."));
  exportAction_->setToolTip(tr("Save the chart shown as a PNG picture or an SVG drawing"));

  pages_->setTabText(kBalancePage, tr("Balance"));
  pages_->setTabText(kYearsPage, tr("Principal and Interest per Year"));
  pages_->setTabText(kInterestPage, tr("Interest Paid"));
  page_[kBalancePage].x->setTitleText(tr("Payment date"));
  page_[kBalancePage].y->setTitleText(tr("Balance"));
  page_[kYearsPage].x->setTitleText(tr("Fiscal year"));
  page_[kYearsPage].y->setTitleText(tr("Paid in the year"));
  page_[kInterestPage].x->setTitleText(tr("Payment date"));
  page_[kInterestPage].y->setTitleText(tr("Interest paid"));
  balance_->setName(tr("Balance"));
  principalSet_->setLabel(tr("Principal"));
  interestSet_->setLabel(tr("Interest"));
  interest_->setName(tr("Interest paid"));
  UpdateFigures();
}

void ChartsForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  TKSCustForm::changeEvent(event);
}

// ---- Pages ------------------------------------------------------------------------------

QChart* ChartsForm::Chart(ChartPage page) const {
  return page_[page].chart;
}

QChartView* ChartsForm::ChartView(ChartPage page) const {
  return page_[page].view;
}

QCategoryAxis* ChartsForm::XAxis(ChartPage page) const {
  return page_[page].x;
}

QCategoryAxis* ChartsForm::YAxis(ChartPage page) const {
  return page_[page].y;
}

void ChartsForm::ShowPage(ChartPage page) {
  pages_->setCurrentIndex(page);
  UpdatePage(page);
}

// ---- Refresh -----------------------------------------------------------------------------

void ChartsForm::FormShow() {
  TKSCustForm::FormShow();
  // Enabling tells the source at once; the charts are drawn before the
  // window first paints.
  loanSrc_->SetEnabled(true);
  Refresh();
  emit VisibilityChanged(true);
}

void ChartsForm::FormHide() {
  loanSrc_->SetEnabled(false);
  TKSCustForm::FormHide();
  emit VisibilityChanged(false);
}

void ChartsForm::LoanChanged() {
  // One refresh for every change until the event loop runs again: an edit
  // of the loan tells its sources more than once.
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { RefreshNow(); }, Qt::QueuedConnection);
}

void ChartsForm::RefreshNow() {
  if (pending_) Refresh();
}

void ChartsForm::Refresh() {
  // The owner may have attached another loan since: the source lets go of
  // a loan that is destroyed, and finds the new one here.
  TLoanCalculator* loan = owner_ != nullptr ? owner_->Loan() : nullptr;
  if (loanSrc_->Loan() != loan) loanSrc_->SetLoan(loan);
  pending_ = false;
  if (isHidden()) return;
  ++refreshes_;

  if (loan != nullptr) {
    data_ = ChartDataOf(*loan);
    whatIf_.Update(*loan, extraProblem_.isEmpty() ? extra_ : Money());
  } else {
    data_ = LoanChartData();
    whatIf_.Reset();
  }
  UpdateFigures();
  for (Page& page : page_) page.stale = true;
  UpdatePage(static_cast<ChartPage>(pages_->currentIndex()));
}

void ChartsForm::UpdatePage(ChartPage page) {
  if (page < 0 || page >= kPageCount || !page_[page].stale) return;
  page_[page].stale = false;
  switch (page) {
    case kBalancePage:
      UpdateBalance();
      break;
    case kYearsPage:
      UpdateYears();
      break;
    case kInterestPage:
      UpdateInterest();
      break;
    case kPageCount:
      break;
  }
}

void ChartsForm::UpdateBalance() {
  const Page& page = page_[kBalancePage];
  balance_->replace(PointsOf(data_.balance));
  std::vector<ChartPoint> twin;
  if (const TLoanCalculator* loan = whatIf_.Twin()) twin = BalancePoints(*loan);
  twinBalance_->replace(PointsOf(twin));
  twinBalance_->setName(tr("Balance paying %1 more").arg(Text(FormatMoney(extra_))));
  ShowSeries(page.chart, twinBalance_, !twin.empty());

  TDateTime first = 0, last = 0;
  long double low = 0, high = 0;
  bool any = false;
  for (const std::vector<ChartPoint>* points : {&data_.balance, &twin}) {
    for (const ChartPoint& point : *points) {
      first = any ? std::min(first, point.date) : point.date;
      last = any ? std::max(last, point.date) : point.date;
      low = std::min(low, point.value.ToReal());
      high = std::max(high, point.value.ToReal());
      any = true;
    }
  }
  SetDateAxis(page.x, first, last);
  SetMoneyAxis(page.y, low, high);
}

void ChartsForm::UpdateInterest() {
  const Page& page = page_[kInterestPage];
  interest_->replace(PointsOf(data_.cumulativeInterest));
  long double low = 0, high = 0;
  for (const ChartPoint& point : data_.cumulativeInterest) {
    low = std::min(low, point.value.ToReal());
    high = std::max(high, point.value.ToReal());
  }
  const std::vector<ChartPoint>& points = data_.cumulativeInterest;
  SetDateAxis(page.x, points.empty() ? 0 : points.front().date,
              points.empty() ? 0 : points.back().date);
  SetMoneyAxis(page.y, low, high);
}

void ChartsForm::UpdateYears() {
  const Page& page = page_[kYearsPage];
  QList<qreal> principal, interest;
  long double low = 0, high = 0;
  for (const FiscalYear& year : data_.years) {
    const long double p = year.principal.ToReal();
    const long double i = year.interest.ToReal();
    principal.append(static_cast<qreal>(p));
    interest.append(static_cast<qreal>(i));
    // Stacked bars pile the positive parts up and the negative ones down.
    high = std::max(high, std::max(p, 0.0L) + std::max(i, 0.0L));
    low = std::min(low, std::min(p, 0.0L) + std::min(i, 0.0L));
  }
  principalSet_->remove(0, principalSet_->count());
  principalSet_->append(principal);
  interestSet_->remove(0, interestSet_->count());
  interestSet_->append(interest);

  // Bar k stands at k; every n-th year is labelled.
  const int count = static_cast<int>(data_.years.size());
  const int every = std::max(1, (count + kYearLabels - 1) / kYearLabels);
  std::vector<AxisTick> ticks;
  for (int k = 0; k < count; k += every) {
    ticks.push_back(
        {static_cast<double>(k), std::to_string(data_.years[static_cast<size_t>(k)].year)});
  }
  SetTicks(page.x, -0.5, std::max(count, 1) - 0.5, ticks);
  SetMoneyAxis(page.y, low, high);
}

// ---- What if ------------------------------------------------------------------------------

void ChartsForm::ExtraEdited() {
  extraProblem_.clear();
  extra_ = Money();
  try {
    extra_ = ParseMoney(TextOf(edExtra_), Money());
    if (extra_ < Money()) {
      extra_ = Money();
      extraProblem_ = tr("The extra amount cannot be negative.");
    }
  } catch (const std::exception& error) {
    extraProblem_ = QString::fromStdString(error.what());
  }
  LoanChanged();
}

void ChartsForm::UpdateFigures() {
  if (paymentsSaved_ == nullptr) return;
  const bool twin = whatIf_.HasTwin();
  const WhatIfFigures& figures = whatIf_.Figures();
  paymentsSaved_->setText(twin ? QString::number(figures.paymentsSaved) : QString());
  interestSaved_->setText(twin ? Text(FormatMoney(figures.interestSaved)) : QString());
  newLastDate_->setText(twin ? Text(FormatDate(figures.maturityDate)) : QString());

  QString note = extraProblem_;
  if (note.isEmpty() && !whatIf_.Problem().empty()) {
    note = tr("No what-if: %1").arg(Text(whatIf_.Problem()));
  }
  whatIfNote_->setText(note);
  if (whatIfNote_->isHidden() != note.isEmpty()) whatIfNote_->setVisible(!note.isEmpty());
}

// ---- Export ---------------------------------------------------------------------------------

void ChartsForm::ExportChart(ChartPage page, const QString& fileName) {
  ShowPage(page);
  QChartView* view = page_[page].view;
  QSaveFile file(fileName);
  auto fail = [&](const QString& reason) {
    throw Exception(tr("Cannot write the chart to %1:\r%2").arg(fileName, reason).toStdString());
  };
  if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
  if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(view->size());
    svg.setViewBox(QRect(QPoint(), view->size()));
    svg.setTitle(pages_->tabText(page).remove(QLatin1Char('&')));
    QPainter painter(&svg);
    view->render(&painter);
    painter.end();
  } else if (!view->grab().save(&file, "PNG")) {
    fail(tr("The picture could not be made."));
  }
  if (!file.commit()) fail(file.errorString());
}

void ChartsForm::ExportActionExecute() {
  const QString png = tr("PNG picture (*.png)");
  const QString svg = tr("SVG drawing (*.svg)");
  QString filter = png;
  QString name = QFileDialog::getSaveFileName(this, tr("Export Chart"),
                                              pages_->tabText(pages_->currentIndex()) + ".png",
                                              png + QStringLiteral(";;") + svg, &filter);
  if (name.isEmpty()) return;
  const bool wantsSvg = filter == svg;
  if (!name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
      !name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    name += wantsSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
  }
  ExportChart(static_cast<ChartPage>(pages_->currentIndex()), name);
}

}  // namespace ozmira
