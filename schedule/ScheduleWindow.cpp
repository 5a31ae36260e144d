// SPDX-License-Identifier: MIT
// TfrmSchedule: one loan of the grid month by month, with its totals, chart and commands.
#include "ScheduleWindow.h"

#include "AccessibleParts.h"
#include "AccessibleTreeView.h"
#include "ArialFont.h"
#include "ChangesList.h"
#include "CostText.h"
#include "DateEdit.h"
#include "Errors.h"
#include "ExceptionGuard.h"
#include "FnpNumericEdit.h"
#include "PaymentPlansPanel.h"
#include "HelpViewer.h"
#include "InfoMessage.h"
#include "PdfFile.h"
#include "Preview.h"
#include "QuickReport.h"
#include "Resources.h"
#include "ScheduleChart.h"
#include "ScheduleExport.h"
#include "ScheduleModel.h"
#include "ScheduleReport.h"
#include "UserDateFormat.h"
#include "WindowParts.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QClipboard>
#include <QDate>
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
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// What a loan costs in all, or owes at most, whichever is larger: no line of its table, yearly
// or monthly, holds a larger amount, whatever extra payment the user adds.
Cents widestAmountOf(const ScheduleDocument &d)
{
    Cents most = std::max(d.Inputs.Amount, d.TotalPaid);
    for (const ScheduleRow &y : d.Years)
        most = std::max({most, y.Balance, -y.Balance, y.Payment, -y.Payment});
    return most;
}

TfrmSchedule::FileChooser &fileChooser()
{
    static TfrmSchedule::FileChooser chooser = [](QWidget *parent, const QString &suggested) {
        // Qt's dialog asks before it replaces an existing file.
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("TfrmSchedule", "Save Schedule as CSV"), suggested,
            QCoreApplication::translate("TfrmSchedule", "CSV files (*.csv);;All files (*)"));
    };
    return chooser;
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

using windowparts::withColon;

} // namespace

void TfrmSchedule::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

CivilDate TfrmSchedule::defaultFirstPayment()
{
    return DefaultFirstPayment(LocalToday());
}

TfrmSchedule::TfrmSchedule(const ScheduleInputs &loan, const NumberFormat &format, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_inputs(loan)
    , m_openedPayment(loan.Payment)
    , m_format(format)
    , m_model(new ScheduleModel(this))
{
    setObjectName(QStringLiteral("frmSchedule"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ArialFont(12));
    m_document = std::make_shared<const ScheduleDocument>(
        ScheduleDocument::build(m_inputs, m_format, UserDateFormat()));
    m_clean.Loan = m_inputs;
    m_widestAmount = widestAmountOf(*m_document);
    createComponents();
    setUpAccessibility();
    updateTitle();
    showDocument();
    reserveSummaryWidths();
    reserveReadOutWidth();
    placeOnScreen();
    tvSchedule->installEventFilter(this);
    chtSchedule->installEventFilter(this);
    // The window closes with the main window, as the program's other windows do.
    if (parent)
        parent->window()->installEventFilter(this);
}

void TfrmSchedule::placeOnScreen()
{
    // Wide enough for the whole table beside a chart of a useful size, as tall as a year and
    // its months below the changes during the loan, and never larger than the screen.
    QSize size(m_tableWidth + 440, 720);
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    if (!screen)
        return;
    // Sized by the fonts and the style the window is shown in.
    ensurePolished();
    // The disclosure beside the summary where the screen has room for it.
    if (!pnlDisclosure->isHidden())
        size.setWidth(std::max(size.width(), disclosureBesideWidth()));
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(area.size() - QSize(40, 60));
    // Large amounts make the summary's rows of three too wide for a small screen: rows of two.
    const QMargins margins = layout()->contentsMargins();
    if (summaryFiguresWidth() > size.width())
        arrangeSummary(2);
    // On a small screen (or at a large scale) the window's least size fits it too: the table
    // then scrolls sideways and the chart goes below it. Where even that is larger than the
    // size asked for, the window takes its least size, and is placed by that.
    resize(size);
    arrangeDisclosure();
    // Where the chart will go below the table, the window's least height is that of both: the
    // splitter turns now, and takes its sizes when the window is first laid out.
    if (!chartFitsBeside(size.width() - margins.left() - margins.right()))
        m_splitter->setOrientation(Qt::Vertical);
    layout()->activate();
    size = size.expandedTo(minimumSize());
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
        RunGuarded(btnCopy, [this] { btnCopyClick(); });
        return true;
    }
    // A changed loan's question may keep this window open: then the main window stays too.
    if (event->type() == QEvent::Close && parentWidget() && watched == parentWidget()->window()
        && !close()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TfrmSchedule::~TfrmSchedule() = default;

void TfrmSchedule::setUpAccessibility()
{
    InstallLabelTextAccessible();
    auto *summary = findChild<QWidget *>(QStringLiteral("pnlSummary"));
    summary->setAccessibleName(tr("Summary"));
    pnlDisclosure->setAccessibleName(tr("Cost of the loan"));
    MarkWindowAccessible(this, QAccessible::Window);
    const std::pair<QWidget *, QAccessible::Role> roles[] = {{summary, QAccessible::Grouping},
                                                             {pnlDisclosure, QAccessible::Grouping},
                                                             {chtSchedule, QAccessible::Chart}};
    // The summary is a named group; the chart a chart. The window is a frame of its own, as the
    // main window is (WindowAccessible).
    for (const auto &[w, role] : roles)
        MarkWidgetRole(w, role);
    for (const auto &[id, labels] : m_summaryLabels)
        MarkLabelAsText(labels.second, labels.second->accessibleName());
    // The notice is named by what it says, and shows as an alert.
    MarkLabelAsText(lblNotice, QString(), QAccessible::AlertMessage);
    MarkLabelAsText(lblChartYear, lblChartYear->accessibleName());

    // The table is told as the rows it shows, whatever years are open, and its years open and
    // close through their actions as through Right and Left.
    InstallAccessibleTreeView(tvSchedule);
}

void TfrmSchedule::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeDisclosure();
    arrangeTableAndChart();
}

bool TfrmSchedule::chartFitsBeside(int room) const
{
    // The chart beside the table where the whole table and a chart of its least width fit,
    // below it where they do not. The chart with its read-out below it.
    const int chartWidth = chtSchedule->parentWidget()->minimumSizeHint().width();
    return room >= m_tableWidth + m_splitter->handleWidth() + chartWidth;
}

void TfrmSchedule::arrangeTableAndChart()
{
    if (!m_splitter)
        return;
    const int room = m_splitter->width();
    const int chartWidth = chtSchedule->parentWidget()->minimumSizeHint().width();
    const Qt::Orientation wanted = chartFitsBeside(room) ? Qt::Horizontal : Qt::Vertical;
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

void TfrmSchedule::Recalculate()
{
    ScheduleInputs next = m_inputs;
    next.FirstPayment = edtFirstPayment->date();
    next.Frequency = pnlTerms->frequency();
    next.Compounding = pnlTerms->compounding();
    next.LoanDate = pnlTerms->loanDate();
    const bool termsChanged = next.Frequency != m_inputs.Frequency
        || next.Compounding != m_inputs.Compounding || next.LoanDate != m_inputs.LoanDate;
    next.Changes = lstChanges->changes();
    QString refused;
    // Fees or points too large to hold, or that the schedule refuses, are told as the loan's
    // cost and terms; until both are read, a figure too large to hold is theirs.
    bool costChanged = false;
    try {
        const bool openedPayment = next.Compounding == InterestCompounding::PerPayment
            && (next.Frequency == PaymentFrequency::Monthly || IsAccelerated(next.Frequency));
        next.Payment = openedPayment ? m_openedPayment : DefaultPayment(next);
        next.Extra = CentsFromValue(static_cast<long double>(edtExtra->Value()));
        costChanged = true;
        next.Fees = CentsFromValue(static_cast<long double>(edtFees->Value()));
        next.Points = NanoPercentFromValue(static_cast<long double>(edtPoints->Value()));
        costChanged = next.Fees != m_inputs.Fees || next.Points != m_inputs.Points;
        auto document = std::make_shared<const ScheduleDocument>(
            ScheduleDocument::build(next, m_format, m_document->Dates));
        m_inputs = next;
        m_document = std::move(document);
        updateTitle();
    } catch (const EMathError &) {
        refused = text(costChanged ? ScheduleCostOverflowMessage() : ScheduleExtraOverflowMessage());
    } catch (const std::invalid_argument &e) {
        refused = termsChanged || costChanged  ? text(ScheduleTermsRefusedMessage(e.what()))
            : next.Changes == m_inputs.Changes ? text(ScheduleExtraRefusedMessage())
                                               : text(ScheduleChangeRefusedMessage(e.what()));
    }
    if (!refused.isEmpty()) {
        // The fields go back to the loan the schedule shows, prints and saves, so that what
        // the user reads there is always what the figures are of; the notice says why.
        edtFirstPayment->setDate(m_inputs.FirstPayment);
        lstChanges->setChanges(m_inputs.Changes);
        for (const auto &[field, value] :
             {std::pair {edtExtra, double(m_inputs.Extra) / 100.0},
              std::pair {edtFees, double(m_inputs.Fees) / 100.0},
              std::pair {edtPoints, double(m_inputs.Points) / 1e9}}) {
            field->setLoading(true);
            field->setValue(value);
            field->setLoading(false);
        }
        showTerms();
        tellRefusal(refused);
        return;
    }
    showDocument();
}

bool TfrmSchedule::fieldsShowTheLoan() const
{
    try {
        return CentsFromValue(static_cast<long double>(edtExtra->Value())) == m_inputs.Extra
            && CentsFromValue(static_cast<long double>(edtFees->Value())) == m_inputs.Fees
            && NanoPercentFromValue(static_cast<long double>(edtPoints->Value()))
            == m_inputs.Points;
    } catch (const EMathError &) {
        return false; // too large to hold: Recalculate says so
    }
}

void TfrmSchedule::btnPlansClick()
{
    pnlTerms->setVisible(btnPlans->isChecked());
    showTerms();
    if (!pnlTerms->isHidden())
        pnlTerms->cboFrequency->setFocus(Qt::OtherFocusReason);
}

void TfrmSchedule::showTerms()
{
    // The plans side by side are worked out only while the user can see them.
    if (pnlTerms->isHidden()) {
        pnlTerms->showTerms(*m_document, nullptr);
        return;
    }
    const std::vector<PlanComparison> plans = ComparePlans(m_document->Inputs);
    pnlTerms->showTerms(*m_document, &plans);
}

void TfrmSchedule::tellRefusal(const QString &reason)
{
    ShowAlert(lblNotice, reason);
}

void TfrmSchedule::showDocument()
{
    const ScheduleDocument &d = *m_document;
    // The title names the loan (ScheduleFileCommands.cpp): its name, a number where another
    // window shows the same loan, and the mark of changes not saved.
    updateTitle();
    showTerms();
    for (const ScheduleSummaryItem &item : ScheduleSummary(d)) {
        if (const auto field = m_fieldCaptions.find(item.Id); field != m_fieldCaptions.end()) {
            // A field holds its own value; its words follow the plan, its Alt key stays.
            QString caption = withColon(text(item.Caption));
            const QString old = field->second->text();
            const qsizetype key = old.indexOf(QLatin1Char('&'));
            if (key >= 0 && key + 1 < old.size()) {
                const qsizetype at = caption.indexOf(old[key + 1]);
                if (at >= 0)
                    caption.insert(at, QLatin1Char('&'));
            }
            field->second->setText(caption);
            continue;
        }
        // The points' field holds the percent; its tip has the amount too: "1.5% ($1,500.00)".
        if (item.Id == ScheduleSummaryId::Points)
            edtPoints->setToolTip(item.Shown ? text(item.Value) : QString());
        const auto labels = m_summaryLabels.find(item.Id);
        if (labels == m_summaryLabels.end())
            continue; // a term the terms panel shows, or the fees or the points field
        auto [caption, figure] = labels->second;
        caption->setText(withColon(text(item.Caption)));
        figure->setText(text(item.Value));
        // Heard as caption and figure together: "Total interest: $183,212.97"; the figure
        // alone is the text. Renaming tells a screen reader that the figure changed.
        const QString spoken = text(item.SpokenName) + QStringLiteral(": ") + text(item.Value);
        if (figure->accessibleName() != spoken)
            figure->setAccessibleName(spoken);
        caption->setVisible(item.Shown);
        figure->setVisible(item.Shown);
    }
    // Where no rate solves the payments, the figure says so in the words of the printed
    // schedule, and the reason is at hand.
    for (QLabel *rate : {lblApr, lblAprc}) {
        const bool none = d.Disclosure
            && !(rate == lblApr ? d.Disclosure->Apr.Percent.has_value()
                                : d.Disclosure->Aprc.has_value());
        QString why = none ? text(NoRateMessage()) : QString();
        if (!why.isEmpty())
            why = why.left(1).toUpper() + why.mid(1) + QLatin1Char('.');
        rate->setToolTip(why);
        if (rate->accessibleDescription() != why)
            rate->setAccessibleDescription(why);
    }
    pnlDisclosure->setVisible(d.Disclosure.has_value());
    arrangeDisclosure();
    QStringList notices;
    for (const ScheduleNotice &notice : ScheduleNotices(d))
        notices << text(notice.Text);
    lblNotice->setText(notices.join(QLatin1Char('\n')));
    lblNotice->setVisible(!notices.isEmpty());
    showChanges();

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
    showReadOut();
    sizeColumns();
    keepTableWhole();
}

void TfrmSchedule::showReadOut()
{
    const std::array<std::string, 3> lines
        = ScheduleYearLines(*m_document, chtSchedule->highlightedYear());
    lblChartYear->setText(lines[0].empty() ? text(ScheduleChartTexts().NoYear)
                                           : text(lines[0]) + QLatin1Char('\n') + text(lines[1])
                                  + QLatin1Char('\n') + text(lines[2]));
}

void TfrmSchedule::reserveReadOutWidth()
{
    // The widest figures line this loan can show, whatever the extra payment: no year pays more
    // interest or principal, nor owes more, than the largest of the loan and the figures
    // without an extra payment; negatives in the user's format may be wider.
    const ScheduleDocument &d = *m_document;
    Cents most = d.Inputs.Amount;
    for (const ScheduleRow &y : d.Years)
        most = std::max(
            {most, y.Interest, -y.Interest, y.Principal, -y.Principal, y.Balance, -y.Balance});
    const QFontMetrics metrics(lblChartYear->font());
    int width = metrics.horizontalAdvance(text(ScheduleChartTexts().NoYear));
    for (Cents c : {most, -most})
        for (const std::string &line : ScheduleYearFigureLines(d, c, c, c))
            width = std::max(width, metrics.horizontalAdvance(text(line)));
    for (int i = 0; i < int(d.Years.size()); ++i)
        width = std::max(width, metrics.horizontalAdvance(text(ScheduleYearLines(d, i)[0])));
    lblChartYear->setMinimumWidth(width + 2 * lblChartYear->margin() + 4);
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
    if (both - m_tableWidth >= chtSchedule->parentWidget()->minimumSizeHint().width())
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
    const std::vector<ScheduleColumn> columns = ScheduleColumns(*m_document);
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const QStringList texts = m_model->widestTexts(c);
        int width = head.horizontalAdvance(texts.front()) + padding + 8;
        for (qsizetype i = 1; i < texts.size(); ++i)
            width = std::max(width, body.horizontalAdvance(texts[i]) + padding);
        // An amount column has room for any figure of this loan, so that neither it nor the
        // divider beside the table moves as the extra payment changes the figures.
        if (std::size_t(c) < columns.size() && columns[std::size_t(c)].Amount)
            for (Cents cents : {m_widestAmount, -m_widestAmount})
                width = std::max(width,
                                 body.horizontalAdvance(text(ScheduleMoneyText(cents, m_format)))
                                     + padding);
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

void TfrmSchedule::placeDisclosure(bool beside)
{
    m_disclosureBeside = beside;
    m_summaryOuter->removeWidget(pnlDisclosure);
    for (const auto &[caption, value] : m_disclosurePairs) {
        m_disclosureGrid->removeWidget(caption);
        m_disclosureGrid->removeWidget(value);
    }
    // Beside the figures, one pair below the other, as the lenders' box lists them; below the
    // figures, two pairs to a row and the European rate last, whose long caption takes the
    // width of a pair and a caption.
    const int columns = beside ? 1 : 2;
    int i = 0;
    for (const auto &[caption, value] : m_disclosurePairs) {
        const int row = i / columns;
        const bool alone = !beside && i == int(m_disclosurePairs.size()) - 1;
        m_disclosureGrid->addWidget(caption, row, i % columns * 2, 1, alone ? 3 : 1);
        m_disclosureGrid->addWidget(value, row, alone ? 3 : i % columns * 2 + 1);
        ++i;
    }
    // Beside the figures the box does not hold the window wide: a window made narrower than
    // the figures and the box need puts the box below them (arrangeDisclosure).
    pnlDisclosure->setMinimumWidth(beside ? 1 : 0);
    if (beside)
        m_summaryOuter->addWidget(pnlDisclosure, 0, 1, Qt::AlignTop);
    else
        m_summaryOuter->addWidget(pnlDisclosure, 1, 0, 1, 2, Qt::AlignLeft);
}

int TfrmSchedule::summaryFiguresWidth() const
{
    // The figures' least width, and the margins of the summary and the window around them.
    m_summaryGrid->invalidate(); // a figure's new text tells only the summary's own layout
    const QMargins window = layout()->contentsMargins();
    const QMargins summary = m_summaryOuter->contentsMargins();
    return window.left() + window.right() + summary.left() + summary.right()
        + 2 * findChild<QFrame *>(QStringLiteral("pnlSummary"))->frameWidth()
        + m_summaryGrid->minimumSize().width();
}

int TfrmSchedule::disclosureBesideWidth() const
{
    // The figures and, beside them, the box with its pairs one below the other.
    int captions = 0;
    int values = 0;
    for (const auto &[caption, value] : m_disclosurePairs) {
        captions = std::max(captions, caption->minimumSizeHint().width());
        values = std::max({values, value->minimumSizeHint().width(), value->minimumWidth()});
    }
    const QMargins box = m_disclosureGrid->contentsMargins();
    return summaryFiguresWidth() + m_summaryOuter->horizontalSpacing() + captions
        + m_disclosureGrid->horizontalSpacing() + values + box.left() + box.right()
        + 2 * pnlDisclosure->frameWidth();
}

void TfrmSchedule::arrangeDisclosure()
{
    if (!m_summaryOuter || pnlDisclosure->isHidden())
        return;
    const bool beside = width() >= disclosureBesideWidth();
    if (beside != m_disclosureBeside)
        placeDisclosure(beside);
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
    // The widest totals: everything paid, and as much again where the extra payment saves.
    const int countSaved = d.Result.Savings ? d.Result.Savings->PaymentsSaved : 0;
    // Negative figures (a negative rate) in the user's negative format, which may be wider.
    QStringList money;
    for (Cents c : {d.TotalPaid + interestSaved, t.Interest + interestSaved, d.Inputs.Amount})
        money << text(ScheduleMoneyText(c, m_format)) << text(ScheduleMoneyText(-c, m_format));
    auto reserve = [](QLabel *l, const QStringList &texts) {
        const QFontMetrics metrics(l->font());
        int width = 0;
        for (const QString &text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        l->setMinimumWidth(width + 2);
    };
    for (QLabel *l : {lblTotalPaid, lblTotalInterest, lblInterestSaved})
        reserve(l, money);
    reserve(lblCount, {text(ScheduleCountText(t.Count + countSaved, m_format))});
    reserve(lblPayoff,
            {text(ScheduleDateText(d, CivilDate {t.Payoff.Year + countSaved / 12 + 1, 12, 28}))});
    reserve(lblSaved, {text(ScheduleDurationText(std::max(d.Inputs.Years * 12 - 1, 1)))});
}

void TfrmSchedule::btnExpandAllClick()
{
    tvSchedule->expandAll();
    AccessibleTreeRowsChanged(tvSchedule);
}

void TfrmSchedule::btnCollapseAllClick()
{
    tvSchedule->collapseAll();
    AccessibleTreeRowsChanged(tvSchedule);
}

void TfrmSchedule::btnPrintClick()
{
    if (!m_report)
        m_report = new TQRSchedule(this);
    m_report->setDocument(m_document);
    PreviewFromWindow(
        this, *m_report->Rep, [this] { m_report->prepare(QRPrinter()); }, tr("Loan Schedule"),
        QStringLiteral("schedule"));
}

void TfrmSchedule::btnSaveCsvClick()
{
    const QString suggested
        = QDir(DocumentsFolder()).filePath(tr("Loan Schedule") + QStringLiteral(".csv"));
    const QString file = fileChooser()(this, suggested);
    if (file.isEmpty())
        return;
    const QString failure = SaveScheduleCsv(*m_document, file);
    if (!failure.isEmpty())
        ShowWarningMessage(tr("The schedule could not be saved as \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(file), failure),
                           this);
}

void TfrmSchedule::btnCopyClick()
{
    QApplication::clipboard()->setMimeData(ScheduleMimeData(*m_document, text(ScheduleTitle(m_inputs, m_format))));
}

void TfrmSchedule::btnHelpClick()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : this;
    // The viewer belongs to the owner's window; it opens beside this one (or centred on it where
    // neither side has room), and once open it stays where the user put it.
    HelpViewer::forWindow(owner, RatemeshResources::helpRoot())
        ->showPage(QStringLiteral("schedule.html"), this);
}

void TfrmSchedule::btnCloseClick()
{
    close();
}
