// SPDX-License-Identifier: MIT
// TfrmSchedule: one loan of the grid month by month, with its totals, chart and commands.
#include "ScheduleWindow.h"

#include "Application.h"
#include "ArialFont.h"
#include "Errors.h"
#include "FnpNumericEdit.h"
#include "HelpViewer.h"
#include "InfoMessage.h"
#include "PdfFile.h"
#include "QuickReport.h"
#include "Resources.h"
#include "ScheduleChart.h"
#include "ScheduleExport.h"
#include "ScheduleModel.h"
#include "ScheduleReport.h"
#include "WholeFile.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

TfrmSchedule::FileChooser &fileChooser()
{
    static TfrmSchedule::FileChooser chooser = [](QWidget *parent, const QString &suggested) {
        // Qt's dialog asks before it replaces an existing file.
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Schedule as CSV"),
                                            suggested,
                                            QStringLiteral("CSV files (*.csv);;All files (*)"));
    };
    return chooser;
}

template<class T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// The user's date format with four-digit years, for the date field.
QString dateFieldFormat()
{
    QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return pattern;
}

CivilDate civil(const QDate &d)
{
    return CivilDate {d.year(), d.month(), d.day()};
}

} // namespace

template<class F> void TfrmSchedule::guarded(QObject *sender, F &&handler)
{
    try {
        handler();
    } catch (...) {
        TApplication::handleException(sender, std::current_exception());
    }
}

void TfrmSchedule::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

CivilDate TfrmSchedule::defaultFirstPayment()
{
    const QDate today = QDate::currentDate();
    return civil(QDate(today.year(), today.month(), 1).addMonths(1));
}

TfrmSchedule::TfrmSchedule(const ScheduleInputs &loan, const NumberFormat &format, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_inputs(loan)
    , m_format(format)
    , m_model(new ScheduleModel(this))
{
    setObjectName(QStringLiteral("frmSchedule"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ArialFont(12));
    m_document
        = std::make_shared<const ScheduleDocument>(ScheduleDocument::build(m_inputs, m_format));
    setWindowTitle(ScheduleTitle(m_inputs, m_format));
    createComponents();
    showDocument();
    reserveSummaryWidths();
    placeOnScreen();
    tvSchedule->installEventFilter(this);
    chtSchedule->installEventFilter(this);
    // The window closes with the main window, as the program's other windows do.
    if (parent)
        parent->window()->installEventFilter(this);
}

void TfrmSchedule::placeOnScreen()
{
    // Wide enough for the whole table beside a chart of a useful size, as tall as a year and a
    // few of its months, and never larger than the screen.
    QSize size(m_tableWidth + 440, 640);
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(area.size() - QSize(40, 60));
    // Large amounts make the summary's rows of three too wide for a small screen: rows of two.
    const QMargins margins = layout()->contentsMargins();
    if (findChild<QWidget *>(QStringLiteral("pnlSummary"))->minimumSizeHint().width()
            + margins.left() + margins.right()
        > size.width())
        arrangeSummary(2);
    // On a small screen (or at a large scale) the window's least size fits it too: the table
    // then scrolls sideways and the chart goes below it.
    resize(size);
    // Each further window a little lower and to the right, so that none hides another.
    int others = 0;
    if (parentWidget())
        for (QObject *child : parentWidget()->children())
            if (auto *w = qobject_cast<TfrmSchedule *>(child); w && w != this && w->isVisible())
                ++others;
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    frame.translate(QPoint(28, 28) * (others % 8));
    move(frame.topLeft().x() < area.left() ? area.left() : frame.left(),
         frame.top() < area.top() ? area.top() : frame.top());
}

bool TfrmSchedule::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C in the table or the chart copies the whole schedule, not only the row in view.
    if ((watched == tvSchedule || watched == chtSchedule) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        guarded(btnCopy, [this] { btnCopyClick(); });
        return true;
    }
    if (event->type() == QEvent::Close && parentWidget() && watched == parentWidget()->window())
        close();
    return QWidget::eventFilter(watched, event);
}

TfrmSchedule::~TfrmSchedule() = default;

void TfrmSchedule::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeTableAndChart();
}

void TfrmSchedule::arrangeTableAndChart()
{
    if (!m_splitter)
        return;
    // The chart beside the table where the whole table and a chart of its least width fit,
    // below it where they do not.
    const int chartWidth = chtSchedule->minimumSizeHint().width();
    const int room = m_splitter->width();
    const Qt::Orientation wanted = room >= m_tableWidth + m_splitter->handleWidth() + chartWidth
        ? Qt::Horizontal
        : Qt::Vertical;
    // Laid out once when the window first gets its size, and again only when the orientation
    // changes, so that a divider the user moved stays where it is.
    if (m_arranged && m_splitter->orientation() == wanted)
        return;
    m_arranged = true;
    m_splitter->setOrientation(wanted);
    if (wanted == Qt::Horizontal)
        m_splitter->setSizes({m_tableWidth, std::max(room - m_tableWidth, chartWidth)});
    else
        m_splitter->setSizes({m_splitter->height() / 2, m_splitter->height() / 2});
}

void TfrmSchedule::createComponents()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    // The summary: the loan, the two fields, the totals.
    auto *summary = named(new QFrame(this), "pnlSummary");
    summary->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto *grid = new QGridLayout(summary);
    m_summaryGrid = grid;
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    const QFont bold = ArialFont(12, true);
    auto pair = [&](const char *name, const QString &caption, const QString &accessible, int row,
                    int col) {
        auto *c = new QLabel(caption, summary);
        auto *v = named(new QLabel(summary), name);
        v->setFont(bold);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->setAccessibleName(accessible);
        grid->addWidget(c, row, col * 2);
        grid->addWidget(v, row, col * 2 + 1);
        m_summaryPairs.push_back({c, v});
        c->setObjectName(QLatin1String(name) + QStringLiteral("Caption"));
        return std::pair {c, v};
    };
    lblAmount
        = pair("lblAmount", QStringLiteral("Loan amount:"), QStringLiteral("Loan amount"), 0, 0)
              .second;
    lblRate
        = pair("lblRate", QStringLiteral("Interest rate:"), QStringLiteral("Interest rate"), 0, 1)
              .second;
    lblTerm = pair("lblTerm", QStringLiteral("Term:"), QStringLiteral("Term"), 0, 2).second;
    lblPayment = pair("lblPayment", QStringLiteral("Monthly payment:"),
                      QStringLiteral("Monthly payment"), 1, 0)
                     .second;

    auto *firstCaption = new QLabel(QStringLiteral("&First payment:"), summary);
    edtFirstPayment = named(new QDateEdit(summary), "edtFirstPayment");
    edtFirstPayment->setDisplayFormat(dateFieldFormat());
    edtFirstPayment->setCalendarPopup(true);
    edtFirstPayment->setDateRange(QDate(1900, 1, 1), QDate(7999, 12, 31));
    const CivilDate first = m_inputs.FirstPayment;
    edtFirstPayment->setDate(QDate(first.Year, first.Month, first.Day));
    edtFirstPayment->setAccessibleName(QStringLiteral("First payment date"));
    firstCaption->setBuddy(edtFirstPayment);
    grid->addWidget(firstCaption, 1, 2);
    grid->addWidget(edtFirstPayment, 1, 3);
    m_summaryPairs.push_back({firstCaption, edtFirstPayment});

    auto *extraCaption = new QLabel(QStringLiteral("E&xtra each month:"), summary);
    edtExtra = named(new TFnpNumericEdit(summary), "edtExtra");
    edtExtra->setFont(ArialFont(12));
    edtExtra->setLoading(true);
    edtExtra->setDecimals(2);
    edtExtra->setValue(double(m_inputs.Extra) / 100.0);
    edtExtra->setLoading(false);
    edtExtra->setMinimumWidth(
        QFontMetrics(edtExtra->font()).horizontalAdvance(QStringLiteral("0000000000.00")) + 12);
    edtExtra->setAccessibleName(QStringLiteral("Extra payment each month"));
    extraCaption->setBuddy(edtExtra);
    grid->addWidget(extraCaption, 1, 4);
    grid->addWidget(edtExtra, 1, 5);
    m_summaryPairs.push_back({extraCaption, edtExtra});

    lblCount
        = pair("lblCount", QStringLiteral("Payments:"), QStringLiteral("Number of payments"), 2, 0)
              .second;
    lblPayoff = pair("lblPayoff", QStringLiteral("Last payment:"),
                     QStringLiteral("Last payment date"), 2, 1)
                    .second;
    lblTotalPaid
        = pair("lblTotalPaid", QStringLiteral("Total paid:"), QStringLiteral("Total paid"), 2, 2)
              .second;
    lblTotalInterest = pair("lblTotalInterest", QStringLiteral("Total interest:"),
                            QStringLiteral("Total interest"), 3, 0)
                           .second;
    std::tie(lblSavedCaption, lblSaved) = pair("lblSaved", QStringLiteral("Payments saved:"),
                                               QStringLiteral("Payments saved"), 3, 1);
    std::tie(lblInterestSavedCaption, lblInterestSaved)
        = pair("lblInterestSaved", QStringLiteral("Interest saved:"),
               QStringLiteral("Interest saved"), 3, 2);
    grid->setColumnStretch(6, 1);

    lblNotice = named(new QLabel(summary), "lblNotice");
    lblNotice->setWordWrap(true);
    QPalette warn = lblNotice->palette();
    warn.setColor(QPalette::WindowText, QColor(160, 0, 0));
    lblNotice->setPalette(warn);
    lblNotice->setFont(bold);
    grid->addWidget(lblNotice, 4, 0, 1, 7);
    layout->addWidget(summary);

    // The table and the chart side by side.
    auto *splitter = named(new QSplitter(Qt::Horizontal, this), "splSchedule");
    m_splitter = splitter;
    splitter->setChildrenCollapsible(false);
    tvSchedule = named(new QTreeView(splitter), "tvSchedule");
    tvSchedule->setModel(m_model);
    m_model->setYearFont(bold);
    tvSchedule->setUniformRowHeights(true);
    tvSchedule->setAlternatingRowColors(true);
    tvSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvSchedule->setAllColumnsShowFocus(true);
    tvSchedule->setAccessibleName(QStringLiteral("Schedule"));
    tvSchedule->setAccessibleDescription(
        QStringLiteral("One row per year with its sums; open a year to see its months"));
    tvSchedule->header()->setSectionsMovable(false);
    tvSchedule->header()->setStretchLastSection(false);
    tvSchedule->header()->setFont(bold);
    tvSchedule->header()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *chartBox = new QWidget(splitter);
    auto *chartLayout = new QVBoxLayout(chartBox);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(2);
    chtSchedule = named(new ScheduleChart(chartBox), "chtSchedule");
    chtSchedule->setFont(ArialFont(11));
    lblChartYear = named(new QLabel(chartBox), "lblChartYear");
    lblChartYear->setWordWrap(true);
    lblChartYear->setMinimumHeight(QFontMetrics(lblChartYear->font()).height() * 2);
    lblChartYear->setText(QStringLiteral("Rest the pointer on a year to see its figures."));
    lblChartYear->setAccessibleName(QStringLiteral("Figures of the year shown in the chart"));
    chartLayout->addWidget(chtSchedule, 1);
    chartLayout->addWidget(lblChartYear);
    splitter->addWidget(tvSchedule);
    splitter->addWidget(chartBox);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    connect(chtSchedule, &ScheduleChart::highlightChanged, this, [this](int year) {
        lblChartYear->setText(
            year >= 0 ? chtSchedule->yearText()
                      : QStringLiteral("Rest the pointer on a year to see its figures."));
    });

    // The commands.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto button = [&](const char *name, const QString &caption, const QString &tip) {
        auto *b = named(new QPushButton(caption, this), name);
        b->setAutoDefault(false);
        b->setToolTip(tip);
        b->setAccessibleDescription(tip);
        return b;
    };
    btnExpandAll = button("btnExpandAll", QStringLiteral("&Expand All"),
                          QStringLiteral("Opens every year to its months"));
    btnCollapseAll = button("btnCollapseAll", QStringLiteral("Co&llapse All"),
                            QStringLiteral("Shows the years only"));
    btnPrint = button("btnPrint", QStringLiteral("&Print Preview..."),
                      QStringLiteral("Shows the printed schedule and its chart (Ctrl+P)"));
    btnSaveCsv = button("btnSaveCsv", QStringLiteral("&Save as CSV..."),
                        QStringLiteral("Saves every month in a file for spreadsheets (Ctrl+S)"));
    btnCopy
        = button("btnCopy", QStringLiteral("C&opy"),
                 QStringLiteral(
                     "Copies every month to the clipboard (Ctrl+Shift+C, or Ctrl+C in the table)"));
    btnHelp
        = button("btnHelp", QStringLiteral("&Help"), QStringLiteral("Help on the schedule (F1)"));
    btnClose
        = button("btnClose", QStringLiteral("&Close"), QStringLiteral("Closes this window (Esc)"));
    buttons->addWidget(btnExpandAll);
    buttons->addWidget(btnCollapseAll);
    buttons->addStretch(1);
    for (QPushButton *b : {btnPrint, btnSaveCsv, btnCopy, btnHelp, btnClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    auto bind = [this](QPushButton *b, void (TfrmSchedule::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, b, handler] { guarded(b, [&] { (this->*handler)(); }); });
    };
    bind(btnExpandAll, &TfrmSchedule::btnExpandAllClick);
    bind(btnCollapseAll, &TfrmSchedule::btnCollapseAllClick);
    bind(btnPrint, &TfrmSchedule::btnPrintClick);
    bind(btnSaveCsv, &TfrmSchedule::btnSaveCsvClick);
    bind(btnCopy, &TfrmSchedule::btnCopyClick);
    bind(btnHelp, &TfrmSchedule::btnHelpClick);
    bind(btnClose, &TfrmSchedule::btnCloseClick);

    auto shortcut = [this](const QKeySequence &keys, QPushButton *b) {
        auto *s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, b, &QPushButton::click);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), btnPrint);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), btnSaveCsv);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), btnCopy);
    shortcut(QKeySequence(Qt::Key_F1), btnHelp);
    shortcut(QKeySequence(Qt::Key_Escape), btnClose);

    connect(edtExtra, &TFnpNumericEdit::OnChange, this,
            [this] { guarded(edtExtra, [this] { Recalculate(); }); });
    connect(edtFirstPayment, &QDateEdit::dateChanged, this,
            [this] { guarded(edtFirstPayment, [this] { Recalculate(); }); });

    setTabOrder(edtFirstPayment, edtExtra);
    setTabOrder(edtExtra, tvSchedule);
    setTabOrder(tvSchedule, chtSchedule);
    setTabOrder(chtSchedule, btnExpandAll);
    setTabOrder(btnExpandAll, btnCollapseAll);
    setTabOrder(btnCollapseAll, btnPrint);
    setTabOrder(btnPrint, btnSaveCsv);
    setTabOrder(btnSaveCsv, btnCopy);
    setTabOrder(btnCopy, btnHelp);
    setTabOrder(btnHelp, btnClose);
    // The splitter's handle and the labels take no focus; the tab chain is the list above.
    splitter->setFocusPolicy(Qt::NoFocus);
}

void TfrmSchedule::Recalculate()
{
    ScheduleInputs next = m_inputs;
    next.FirstPayment = civil(edtFirstPayment->date());
    try {
        next.Extra = CentsFromValue(static_cast<long double>(edtExtra->Value()));
        auto document
            = std::make_shared<const ScheduleDocument>(ScheduleDocument::build(next, m_format));
        m_inputs = next;
        m_document = std::move(document);
    } catch (const EMathError &) {
        lblNotice->setText(QStringLiteral("The extra payment is too large to lay the loan out."));
        lblNotice->show();
        return;
    } catch (const std::invalid_argument &) {
        lblNotice->setText(QStringLiteral("This loan cannot be laid out with that extra payment."));
        lblNotice->show();
        return;
    }
    showDocument();
}

void TfrmSchedule::showDocument()
{
    const ScheduleDocument &d = *m_document;
    const NumberFormat &f = m_format;
    lblAmount->setText(ScheduleMoneyText(d.Inputs.Amount, f));
    lblRate->setText(ScheduleRateText(d.Inputs.Rate, f));
    lblTerm->setText(ScheduleYearsText(d.Inputs.Years));
    lblPayment->setText(ScheduleMoneyText(d.Inputs.Payment, f));
    const ScheduleTotals &t = d.Result.Totals;
    lblCount->setText(QLocale().toString(t.Count));
    lblPayoff->setText(ScheduleDateText(t.Payoff));
    lblTotalPaid->setText(ScheduleMoneyText(t.Payments + t.Extra, f));
    lblTotalInterest->setText(ScheduleMoneyText(t.Interest, f));
    const bool savings = d.Result.Savings.has_value();
    for (QLabel *l : {lblSavedCaption, lblSaved, lblInterestSavedCaption, lblInterestSaved})
        l->setVisible(savings);
    if (savings) {
        lblSaved->setText(ScheduleDurationText(d.Result.Savings->PaymentsSaved));
        lblInterestSaved->setText(ScheduleMoneyText(d.Result.Savings->InterestSaved, f));
    }
    const QString balloon = ScheduleBalloonText(d);
    lblNotice->setText(balloon);
    lblNotice->setVisible(!balloon.isEmpty());

    // A new layout keeps the years the user had opened.
    QList<int> open;
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (tvSchedule->isExpanded(m_model->index(i, 0)))
            open << i;
    m_model->setDocument(m_document);
    for (int i : open)
        if (i < m_model->rowCount())
            tvSchedule->expand(m_model->index(i, 0));
    chtSchedule->setDocument(m_document);
    if (chtSchedule->highlightedYear() >= 0)
        lblChartYear->setText(chtSchedule->yearText());
    sizeColumns();
    keepTableWhole();
}

void TfrmSchedule::keepTableWhole()
{
    // Columns that grew after the window was laid out (a larger extra payment widens Extra and
    // Balance) take their room from the chart beside the table; where the chart has none to
    // spare, it goes below the table.
    if (!m_arranged || m_splitter->orientation() != Qt::Horizontal)
        return;
    const QList<int> sizes = m_splitter->sizes();
    if (sizes.size() != 2 || sizes[0] >= m_tableWidth)
        return;
    const int both = sizes[0] + sizes[1];
    if (both - m_tableWidth >= chtSchedule->minimumSizeHint().width())
        m_splitter->setSizes({m_tableWidth, both - m_tableWidth});
    else
        arrangeTableAndChart();
}

void TfrmSchedule::sizeColumns()
{
    // Every text the column can hold fits: measured on the widest of its possible texts, not
    // only on the rows that happen to be in view.
    QFont boldBody = tvSchedule->font();
    boldBody.setBold(true);
    const QFontMetrics body(boldBody);
    const QFontMetrics head(tvSchedule->header()->font());
    const int padding = tvSchedule->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) * 2 + 16;
    int total = 0;
    for (int c = 0; c < ScheduleModel::ColumnCount; ++c) {
        const QStringList texts = m_model->widestTexts(c);
        int width = head.horizontalAdvance(texts.front()) + padding + 8;
        for (qsizetype i = 1; i < texts.size(); ++i)
            width = std::max(width, body.horizontalAdvance(texts[i]) + padding);
        // The first column also holds the tree's branch marks and the months' indentation.
        if (c == ScheduleModel::ColNo)
            for (qsizetype i = 1; i < texts.size(); ++i)
                width = std::max(width,
                                 body.horizontalAdvance(texts[i]) + tvSchedule->indentation() * 2
                                     + padding);
        tvSchedule->header()->resizeSection(c, width);
        total += width;
    }
    const int scrollBar = tvSchedule->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int chrome = scrollBar + tvSchedule->frameWidth() * 2 + 2;
    m_tableWidth = total + chrome;
    // The table's least width shows its number and date columns; the rest scrolls into view
    // where the screen has no room for them all.
    tvSchedule->setMinimumWidth(
        std::min(m_tableWidth,
                 tvSchedule->header()->sectionSize(ScheduleModel::ColNo)
                     + tvSchedule->header()->sectionSize(ScheduleModel::ColDate) + chrome));
}

void TfrmSchedule::arrangeSummary(int columns)
{
    for (const auto &[caption, value] : m_summaryPairs) {
        m_summaryGrid->removeWidget(caption);
        m_summaryGrid->removeWidget(value);
    }
    m_summaryGrid->removeWidget(lblNotice);
    int i = 0;
    for (const auto &[caption, value] : m_summaryPairs) {
        m_summaryGrid->addWidget(caption, i / columns, i % columns * 2);
        m_summaryGrid->addWidget(value, i / columns, i % columns * 2 + 1);
        ++i;
    }
    const int rows = (i + columns - 1) / columns;
    m_summaryGrid->addWidget(lblNotice, rows, 0, 1, columns * 2 + 1);
    for (int c = 0; c < m_summaryGrid->columnCount(); ++c)
        m_summaryGrid->setColumnStretch(c, c == columns * 2 ? 1 : 0);
}

void TfrmSchedule::reserveSummaryWidths()
{
    // The summary stays still as the user edits: the savings keep their place while they are
    // hidden, and each figure that changes has room for the widest text it can show for this
    // loan. The largest totals are those without an extra payment, the most payments saved
    // are all but one.
    for (QLabel *l : {lblSavedCaption, lblSaved, lblInterestSavedCaption, lblInterestSaved}) {
        QSizePolicy policy = l->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        l->setSizePolicy(policy);
    }
    const ScheduleDocument &d = *m_document;
    const ScheduleTotals &t = d.Result.Totals;
    const Cents interestSaved = d.Result.Savings ? d.Result.Savings->InterestSaved : 0;
    const int countSaved = d.Result.Savings ? d.Result.Savings->PaymentsSaved : 0;
    // Negative figures (a negative rate) in the user's negative format, which may be wider.
    QStringList money;
    for (Cents c :
         {t.Payments + t.Extra + interestSaved, t.Interest + interestSaved, d.Inputs.Amount})
        money << ScheduleMoneyText(c, m_format) << ScheduleMoneyText(-c, m_format);
    auto reserve = [](QLabel *l, const QStringList &texts) {
        const QFontMetrics metrics(l->font());
        int width = 0;
        for (const QString &text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        l->setMinimumWidth(width + 2);
    };
    for (QLabel *l : {lblTotalPaid, lblTotalInterest, lblInterestSaved})
        reserve(l, money);
    reserve(lblCount, {QLocale().toString(t.Count + countSaved)});
    reserve(lblPayoff, {ScheduleDateText(CivilDate {t.Payoff.Year + countSaved / 12 + 1, 12, 28})});
    reserve(lblSaved, {ScheduleDurationText(std::max(d.Inputs.Years * 12 - 1, 1))});
}

void TfrmSchedule::btnExpandAllClick()
{
    tvSchedule->expandAll();
}

void TfrmSchedule::btnCollapseAllClick()
{
    tvSchedule->collapseAll();
}

void TfrmSchedule::btnPrintClick()
{
    if (!m_report)
        m_report = new TQRSchedule(this);
    m_report->setDocument(m_document);
    // Without a printer, and until Print Setup names a file, the schedule goes to a new file of
    // its own, never over an existing one (the chart's included), and the user is told where.
    PdfFileOfCommand file(CurrentPrinter(), QStringLiteral("Loan Schedule"),
                          QStringLiteral("schedule"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_report->prepare(QRPrinter());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    m_report->Rep->preview();
    // The preview belongs to the main window, which window managers activate and raise as it
    // closes; the user printed from this window and is told over it.
    raise();
    activateWindow();
    file.tellWhereItWent(this);
}

void TfrmSchedule::btnSaveCsvClick()
{
    const QString suggested = QDir(DocumentsFolder()).filePath(QStringLiteral("Loan Schedule.csv"));
    const QString file = fileChooser()(this, suggested);
    if (file.isEmpty())
        return;
    // Written whole or not at all: a failure never leaves half a file in place of the one the
    // user chose to replace, and a device or a pipe is never replaced by a file.
    const QString failure = WriteWholeFile(file, ScheduleCsv(m_document->Result).toUtf8());
    if (!failure.isEmpty())
        ShowWarningMessage(QStringLiteral("The schedule could not be saved as \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(file), failure),
                           this);
}

void TfrmSchedule::btnCopyClick()
{
    auto *mime = new QMimeData;
    mime->setText(ScheduleTsv(m_document->Result));
    mime->setHtml(ScheduleHtml(m_document->Result, windowTitle()));
    QApplication::clipboard()->setMimeData(mime);
}

void TfrmSchedule::btnHelpClick()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : this;
    HelpViewer *viewer = HelpViewer::forWindow(owner, RatemeshResources::helpRoot());
    viewer->openPage(QStringLiteral("schedule.html"));
    // The viewer opens beside this window (or centred on it where neither side has room), as
    // it opens beside the main window from there; once open it stays where the user put it.
    if (!viewer->isVisible() && screen()) {
        // The viewer has no frame before it is first shown; this window's shows what the
        // window system will add.
        const QSize frameMargins = frameGeometry().size() - geometry().size();
        const QRect frame = HelpViewer::placeBeside(frameGeometry(), viewer->size() + frameMargins,
                                                    screen()->availableGeometry());
        viewer->resize(frame.size() - frameMargins);
        viewer->move(frame.topLeft());
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void TfrmSchedule::btnCloseClick()
{
    close();
}
