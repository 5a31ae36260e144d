// SPDX-License-Identifier: MIT
// TfrmSchedule: one loan of the grid month by month, with its totals, chart and commands.
#pragma once

#include "LoanFile.h"
#include "LoanSchedule.h"
#include "NumberFormat.h"
#include "ScheduleText.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <QWidget>

class QAction;
class PaymentPlansPanel;
class QBoxLayout;
class QFrame;
class QMenu;
class QMenuBar;
class QGridLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTreeView;
class ChangesList;
class PayoffByPanel;
class ScheduleChart;
class ScheduleModel;
class TDateEdit;
class TFnpNumericEdit;
class TQRSchedule;

/// A window of its own (not modal) for one loan: a summary with the editable first payment
/// date, extra monthly payment, fees and points, the totals and what the prepayments save, and
/// where the loan has fees or points the lender's disclosure of its cost; the changes during
/// the loan with "pay off by"; the schedule as a
/// table of years that open to their months; the chart; and the commands Print Preview, Save
/// as CSV, Copy, Help and Close. Every edit lays the loan out again at once. Escape closes the
/// window, F1 opens its help page. It belongs to the main window and closes with it. Every text
/// it shows comes from ScheduleText.h; the summary has one caption and one figure for each of
/// its items, the notice line shows its notices.
///
/// Component names follow the main window's prefixes (edt field, btn button, lbl label); the
/// table is tvSchedule, the chart chtSchedule.
class TfrmSchedule : public QWidget
{
    Q_OBJECT

public:
    /// `loan` holds the amount, rate, term and payment; its Extra and FirstPayment are the
    /// starting values of the two fields. Raises what BuildSchedule raises for the loan.
    TfrmSchedule(const ScheduleInputs &loan, const NumberFormat &format, QWidget *parent);
    ~TfrmSchedule() override;

    /// The first day of the month after today, in local time: the first payment date a new
    /// schedule starts with (DefaultFirstPayment).
    static CivilDate defaultFirstPayment();

    /// Chooses the file to save the schedule in. The program asks with a file dialog that
    /// confirms before replacing a file; tests answer instead. Returns an empty name to cancel.
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
    static void setFileChooser(FileChooser chooser);

    /// Opens the loan file at `path` in a new window owned by `owner`, and puts it first in
    /// the recent loans. A file that cannot be read is explained in a message (a missing one
    /// also leaves the recent loans). Returns the new window, or null.
    static TfrmSchedule *openFile(const QString &path, const NumberFormat &format, QWidget *owner);

    /// Asks whether to save a changed loan before its window closes: Save, Discard or Cancel.
    /// The program asks with a message box; tests answer instead (an empty hook restores the
    /// box).
    enum class CloseAnswer { Save, Discard, Cancel };
    using CloseQuestion = std::function<CloseAnswer(QWidget *window, const QString &question)>;
    static void setCloseQuestion(CloseQuestion question);

    /// The loan as its file would hold it now: what the window shows, with the name and
    /// whatever else the file it came from held.
    LoanFile loanFile() const;
    /// The file the loan was opened from or last saved in; empty for a loan from the grid.
    const QString &filePath() const { return m_filePath; }
    /// The loan differs from the one it was opened from, last saved, or given by its grid cell.
    bool isModified() const;

    const ScheduleInputs &inputs() const { return m_inputs; }
    const ScheduleDocument &document() const { return *m_document; }
    ScheduleModel *model() const { return m_model; }

    QLabel *lblAmount;
    QLabel *lblRate;
    QLabel *lblTerm;
    QLabel *lblPayment;
    TDateEdit *edtFirstPayment;
    TFnpNumericEdit *edtExtra;
    QLabel *lblCount;
    QLabel *lblPayoff;
    QLabel *lblTotalPaid;
    QLabel *lblTotalInterest;
    QLabel *lblSavedCaption;
    QLabel *lblSaved;
    QLabel *lblInterestSavedCaption;
    QLabel *lblInterestSaved;
    /// Fees paid at the start (an amount) and points (a percent of the loan amount).
    TFnpNumericEdit *edtFees;
    TFnpNumericEdit *edtPoints;
    /// The disclosure, as lenders print it: shown where the loan has fees or points, beside
    /// the summary's figures where the window has room for it, below them where it has not.
    QFrame *pnlDisclosure;
    QLabel *lblApr;
    QLabel *lblFinanceCharge;
    QLabel *lblAmountFinanced;
    QLabel *lblTotalOfPayments;
    QLabel *lblAprc;
    QLabel *lblNotice;
    /// The changes during the loan, and "pay off by" with the extra it needs.
    ChangesList *lstChanges;
    PayoffByPanel *pnlPayoffBy;
    QTreeView *tvSchedule;
    ScheduleChart *chtSchedule;
    QLabel *lblChartYear;
    QPushButton *btnExpandAll;
    QPushButton *btnCollapseAll;
    QPushButton *btnPrint;
    QPushButton *btnSaveCsv;
    QPushButton *btnCopy;
    QPushButton *btnHelp;
    QPushButton *btnClose;
    QMenuBar *mnuSchedule;
    QAction *mnuFileOpenLoan;
    QMenu *mnuFileRecent;
    QAction *mnuFileSave;
    QAction *mnuFileSaveAs;
    QAction *mnuFileCompare;
    QAction *mnuFileRefinance;
    /// Shows and hides pnlTerms: how often the loan is paid, how it compounds, the loan date and
    /// the plans side by side.
    QPushButton *btnPlans;
    PaymentPlansPanel *pnlTerms;

    // The commands.
    void mnuFileOpenLoanClick();
    /// Saves in the loan's file, or asks for one as Save As does. Returns whether it saved.
    bool mnuFileSaveClick();
    /// Asks for a file and saves the loan in it; a loan without a name takes the file's.
    bool mnuFileSaveAsClick();
    /// Opens the compare window for this loan and the other open schedules (up to four).
    void mnuFileCompareClick();
    /// Opens the refinance window for this loan as the window lays it out now.
    void mnuFileRefinanceClick();
    void btnExpandAllClick();
    void btnCollapseAllClick();
    void btnPrintClick();
    void btnSaveCsvClick();
    void btnCopyClick();
    void btnHelpClick();
    void btnCloseClick();
    /// Lays the loan out again from the fields, the terms and the changes.
    void Recalculate();
    void btnPlansClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The window's parts, section by section (ScheduleWindowLayout.cpp).
    void createComponents();
    void createSummary(QBoxLayout *layout);
    // The changes during the loan and "pay off by" (ScheduleWindowChanges.cpp).
    void createChanges(QBoxLayout *layout);
    void showChanges();
    void useExtra(Cents extra);
    void createTableAndChart(QBoxLayout *layout);
    void createCommands(QBoxLayout *layout);
    void createMenu(QBoxLayout *layout);
    bool saveIn(const QString &path);
    void updateTitle();
    void connectCommands();
    void setTabOrders();

    void showDocument();
    /// Whether the extra, the fees and the points fields hold the loan laid out.
    bool fieldsShowTheLoan() const;
    /// The terms panel from the schedule shown, with the plans side by side while it is open.
    void showTerms();
    /// Tells the user why the fields' last change was not laid out, as an alert.
    void tellRefusal(const QString &reason);
    void setUpAccessibility();
    void placeOnScreen();
    void sizeColumns();
    void arrangeTableAndChart();
    bool chartFitsBeside(int room) const;
    void keepTableWhole();
    void reserveSummaryWidths();
    void reserveReadOutWidth();
    void showReadOut();
    void arrangeSummary(int columns);
    /// Puts the disclosure beside the summary's figures where the window is wide enough for
    /// both, below them where it is not.
    void arrangeDisclosure();
    /// The width the window needs for the disclosure beside the summary's figures.
    int summaryFiguresWidth() const;
    int disclosureBesideWidth() const;
    void placeDisclosure(bool beside);

    ScheduleInputs m_inputs;
    /// The loan as it was opened, last saved, or given by its grid cell.
    LoanFile m_clean;
    QString m_filePath;
    /// A second window of the same loan is numbered "(2)", as a second file of the same name
    /// is, so that the user and a screen reader can tell the windows apart; 0 until chosen.
    int m_titleNumber = 0;
    QString m_titledLoan; ///< the title m_titleNumber was chosen for
    /// The payment the window was opened with (the grid cell's monthly payment): the payment of
    /// a monthly or accelerated plan compounded with each payment. Other terms pay their level
    /// payment (DefaultPayment), as the command-line tool does.
    Cents m_openedPayment = 0;
    NumberFormat m_format;
    std::shared_ptr<const ScheduleDocument> m_document;
    ScheduleModel *m_model;
    TQRSchedule *m_report = nullptr;
    QSplitter *m_splitter = nullptr;
    /// The width that shows every column of the table in full.
    int m_tableWidth = 0;
    // The largest amount a line of this loan's table can hold whatever the extra payment: what
    // the loan costs in all without one. The amount columns keep room for it.
    Cents m_widestAmount = 0;
    bool m_arranged = false;
    /// The summary's captions and figures in reading order, laid out in rows of three pairs,
    /// or of two where the screen has no room for three.
    QGridLayout *m_summaryGrid = nullptr;
    std::vector<std::pair<QWidget *, QWidget *>> m_summaryPairs;
    /// The summary's figures and the disclosure beside or below them.
    QGridLayout *m_summaryOuter = nullptr;
    QGridLayout *m_disclosureGrid = nullptr;
    std::vector<std::pair<QLabel *, QLabel *>> m_disclosurePairs;
    bool m_disclosureBeside = false;
    /// The caption and the figure of each summary item the window shows as labels.
    std::map<ScheduleSummaryId, std::pair<QLabel *, QLabel *>> m_summaryLabels;
    /// The captions of the summary's fields, whose words follow the plan ("Extra each month").
    std::map<ScheduleSummaryId, QLabel *> m_fieldCaptions;
};
