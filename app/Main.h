// SPDX-License-Identifier: MIT
// TfrmMain: the main window with the loan inputs, the loan grid, toolbar, menus and status line.
#pragma once

// Component names carry the kind of control as a prefix:
//   edt  numeric entry field (TFnpNumericEdit)     rg   radio group (TRadioGroup)
//   lbl  label                                     btn  flat picture button (TExplorerButton)
//   mnu  menu item or menu                         pnl  panel
//   grd  grid (TStringAlignGrid)                   Url  hidden link label (TUrlLabel)
// Components that kept the names the window was first drawn with (Panel1, Label7, File1, N3,
// ...) are named after their kind and a number. Every widget's objectName is its name here, so
// tests and other windows find it with findChild<...>("edtLoan"). Event handlers are named
// after the component and the event (rgCalculateClick) and take the sender.

#include "CalcModes.h"
#include "NumberFormat.h"
#include "SpreadTable.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

#include "SpreadTable.h"

#include <exception>
#include <optional>

#include <QPoint>

class QAction;
class QContextMenuEvent;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPrintDialog;
class TExplorerButton;
class TFnpNumericEdit;
class TNStatusLine;
class TRadioGroup;
class TfrmSchedule;
class TScheduleCommand;
class TStringAlignGrid;
class TUrlLabel;

/// 0 until the first table has been completed, 1 from then on.
extern int GridCalculated;

class TfrmMain;
/// The main window; the application's first window, closing it ends the program.
extern TfrmMain *frmMain;

class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Toolbar band.
    QFrame *Panel2 = nullptr;
    QLabel *lblTitle = nullptr;
    TExplorerButton *btnPrint = nullptr;
    TExplorerButton *btnDisclaim = nullptr;
    TExplorerButton *btnHelp = nullptr;
    TExplorerButton *btnExit = nullptr;
    // The hidden links the internet commands click, made by the first of them.
    TUrlLabel *UrlMillbranch = nullptr;
    TUrlLabel *UrlSuggest = nullptr;
    TUrlLabel *UrlEmailSupport = nullptr;
    TUrlLabel *UrlEmailSuggest = nullptr;

    // Input panel band.
    QFrame *Panel1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *lblLeft = nullptr;
    QLabel *lblRight = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    TRadioGroup *rgCalculate = nullptr;
    TRadioGroup *rgLoan = nullptr;
    TRadioGroup *rgInterest = nullptr;
    TRadioGroup *rgPayments = nullptr;
    TFnpNumericEdit *edtLoan = nullptr;
    TFnpNumericEdit *edtTerm = nullptr;
    TFnpNumericEdit *edtInterest = nullptr;
    TFnpNumericEdit *edtPayment = nullptr;

    // The disclaimer, drawn over the input panel while it shows.
    QFrame *pnlDisclaim = nullptr;
    QFrame *Panel3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label12 = nullptr;
    TExplorerButton *btnAgree = nullptr;

    TStringAlignGrid *grdLS = nullptr;
    TNStatusLine *NStatusLine1 = nullptr;

    // Made afresh for each Print Setup and set only while it is open: asking the print system
    // for its printers would slow the start, and a kept dialog would show a cancelled choice.
    QPrintDialog *PrinterSetupDialog1 = nullptr;

    // Main menu.
    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr;
    QAction *mnuFileReset = nullptr;
    QAction *N4 = nullptr;
    QAction *PrintSetup1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *mnuFileSchedule = nullptr;
    QAction *mnuFileOpenLoan = nullptr;
    QMenu *mnuFileRecent = nullptr;
    QAction *N3 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Internet1 = nullptr;
    QMenu *MillbranchontheWeb1 = nullptr;
    QAction *mnuInternetWebHome = nullptr;
    QAction *SuggestionBox1 = nullptr;
    QMenu *ContactMillbranchbyEmail1 = nullptr;
    QAction *SendSuggestions1 = nullptr;
    QAction *ContactTechSupport1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Contents1 = nullptr;
    QAction *N8 = nullptr;
    QAction *SearchforHelpOn1 = nullptr;
    QAction *HowtoUseHelp1 = nullptr;
    QAction *N7 = nullptr;
    QMenu *ContactTechSupportbyEmail1 = nullptr;
    QAction *SupportAddress1 = nullptr;
    QAction *mnuHelpDisclaim = nullptr; // "&Disclaimer": the panel without the toolbar
    QAction *N6 = nullptr;
    QAction *About1 = nullptr;

    // Pop-up menu of the window, its panels, the radio groups and the grid.
    QMenu *mnuPop = nullptr;
    QAction *mnuPopPrint = nullptr;
    QAction *mnuPopSchedule = nullptr;
    QAction *mnuPopAbout = nullptr;
    QAction *N1 = nullptr;
    QAction *mnuPopExit = nullptr;

    // The window and its table.
    void FormCreate(QObject *Sender);
    void FormActivate(QObject *Sender);
    void CleanGrid(QObject *Sender);
    void AppOnException(QObject *Sender, std::exception_ptr E);
    void ApplicationActivate(QObject *Sender);
    void CalculatePaymentTable(QObject *Sender);

    // The input panel.
    void rgCalculateClick(QObject *Sender);
    void edtTermInvalidEntry(QObject *Sender);

    // Printing (PrintCommand.cpp).
    void mnuFilePrintClick(QObject *Sender);
    void MyPreview();

    // The loan schedule (TScheduleCommand): a window of its own for the loan of one cell.
    void grdLSDblClick(int col, int row);
    void mnuFileScheduleClick(QObject *Sender);
    void mnuPopScheduleClick(QObject *Sender);
    /// Opens the schedule of inner cell (col, row) of the last completed table; nothing for a
    /// header cell or before a table is complete. Returns the new window, or null.
    TfrmSchedule *openSchedule(int col, int row);
    // Loan files: each opens in a schedule window of its own.
    void mnuFileOpenLoanClick(QObject *Sender);
    /// Opens the loan file at `path` in a schedule window; a file that cannot be read is
    /// explained in a message. Returns the new window, or null.
    TfrmSchedule *openLoanFile(const QString &path);

    // The other commands (Commands.cpp).
    void mnuFileExitClick(QObject *Sender);
    void mnuHelpAboutClick(QObject *Sender);
    void mnuHelpDisclaimClick(QObject *Sender);
    void btnAgreeClick(QObject *Sender);
    void mnuFilePrinterSetupClick(QObject *Sender);
    void mnuInternetWebHomeClick(QObject *Sender);
    void mnuInternetWebSuggestClick(QObject *Sender);
    void mnuInternetEmailSupportClick(QObject *Sender);
    void mnuInternetEmailSuggestClick(QObject *Sender);
    void mnuHelpContentsClick(QObject *Sender);
    void mnuHelpSearchClick(QObject *Sender);
    void mnuHelpHowClick(QObject *Sender);
    /// F1: the help page on the part of the window that has the focus (the grid, the fields,
    /// the modes, the increments), else the contents.
    void helpForFocus();

    /// The current calculation mode, the selected index of rgCalculate.
    CalcMode calcMode() const { return FCalcMode; }

    /// The inputs of the last table that was computed to its end; SpreadInputs' defaults until
    /// the first (GridCalculated says whether there is one).
    const SpreadInputs &tableInputs() const { return m_tableInputs; }

    /// The regional conventions the grid's numbers are written in.
    const NumberFormat &numberFormat() const { return m_numberFormat; }

    /// The input panel's tab list, first stop first, hidden controls included.
    QList<QWidget *> tabList() const { return m_tabList; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Keyboard reach and assistive technology (Accessibility.cpp).
    void setUpKeyboardAndNames();
    void describeGrid();
    /// F6 and Shift+F6: from the input panel into the grid, and from the grid back.
    void switchPanelAndGrid();
    /// Back from the grid to the control that had the focus before it.
    void leaveGrid();
    /// The field the current mode starts in.
    QWidget *firstField() const;

    void createComponents();
    void createToolbar(QWidget *client);
    void createHiddenLinks();
    void createInputPanel(QWidget *client);
    void createDisclaimer();
    /// Sizes the disclaimer's texts and button to their words, once, before it first shows.
    void sizeDisclaimer();
    void createGridAndStatusLine(QWidget *client);
    void createMenus();
    void connectHandlers();
    void attachPopup(QWidget *widget);

    /// Moves `control` to `position` in the input panel's tab list, shifting the controls in
    /// between by one, and re-links Qt's focus chain to match.
    void setTabPosition(QWidget *control, int position);
    /// Sets a right-aligned label's text, keeping its right edge where the design put it.
    void setRightLabel(QLabel *label, const QString &text);
    void TermCorrected(bool rangeJustReported);
    /// Lays the input panel out for `mode`: its fields, groups, captions, tab order and focus.
    void showMode(const CalcModeInfo &mode);
    /// The field that holds `quantity` and the group that steps `group`.
    TFnpNumericEdit *field(LoanQuantity quantity) const;
    TRadioGroup *group(IncrementGroup group) const;
    /// Selects the centre cell and colours the centre column and row, the user's own loan.
    void markCentre();
    void readNumberFormat();

    CalcMode FCalcMode = CalcMode::Payments;
    QPointer<QWidget> m_focusBeforeGrid;
    QPointer<QWidget> m_focusBeforeDisclaimer;
    SpreadInputs m_tableInputs;
    NumberFormat m_numberFormat;
    QList<QWidget *> m_tabList;
    bool m_termRangeReported = false;
    bool m_activated = false;
    bool m_centred = false;
    bool m_disclaimerSized = false;
    /// The schedule commands and what they know of the table.
    std::unique_ptr<TScheduleCommand> m_schedule;
};
