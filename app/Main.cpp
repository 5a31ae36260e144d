// SPDX-License-Identifier: MIT
// TfrmMain: the main window with the loan inputs, the loan grid, toolbar, menus and status line.
#include "Main.h"

#include "Addresses.h"
#include "Application.h"
#include "ArialFont.h"
#include "BevelPanel.h"
#include "CoreText.h"
#include "Errors.h"
#include "ExceptionGuard.h"
#include "ExplorerButton.h"
#include "FnpNumericEdit.h"
#include "InfoMessage.h"
#include "LoanFiles.h"
#include "LoanGrid.h"
#include "Nstatln.h"
#include "Pictures.h"
#include "ProgramIcon.h"
#include "QuickReport.h"
#include "RadioGroup.h"
#include "ScheduleCommand.h"
#include "ScheduleWindow.h"
#include "SpreadTable.h"
#include "StringAlignGrid.h"
#include "UrlLabel.h"
#include "Version.h"
#include "WindowManagerHints.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

int GridCalculated = 0;
TfrmMain *frmMain = nullptr;

namespace {

// The window whose FormCreate installed the application's handlers and the preview hook.
TfrmMain *handlersOwner = nullptr;

// Sends the user to `field`. A failure reported while the focus was on its way elsewhere (Tab
// out of a field runs the table computation from inside Qt's focus change) would otherwise see
// that change complete after the message and take the focus past the field again.
void sendFocusTo(QWidget *field)
{
    field->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

const QColor kYellow(255, 255, 0);
const QColor kNavy(0, 0, 128);

// The lines of this message are broken the way the program has always written them, line feed
// then carriage return; the message box turns each pair into one break.
QString mathErrorMessage()
{
    return QCoreApplication::translate("TfrmMain",
                                       "Valid results cannot be calculated using\n\r"
                                       "the variables you have entered.\n\r"
                                       "\n\r"
                                       "Please try again with reasonable values.");
}
QString unidentifiedMessage()
{
    return QCoreApplication::translate("TfrmMain", "An unidentified error has occurred.");
}
QString termRangeMessage()
{
    return QCoreApplication::translate("TfrmMain",
                                       "The number of years must be between 1 and 999.");
}
QString termZeroMessage()
{
    return QCoreApplication::translate("TfrmMain", "The number of years must be greater than 0.");
}

// A text of the modes' table (CalcModes.h) in the reader's language.
QString modeText(const char *text)
{
    return QString::fromStdString(CoreText("CalcModes", text));
}

// The window's grid as the engine sees it.
class GridAdapter : public LoanGrid
{
public:
    explicit GridAdapter(TStringAlignGrid &grid)
        : m_grid(grid)
    { }
    std::string cell(int col, int row) const override
    {
        return m_grid.cell(col, row).toStdString();
    }
    void setCell(int col, int row, const std::string &text) override
    {
        // The corner names the grid's two axes, in the reader's language; the rest are numbers.
        m_grid.setCell(
            col, row, col == 0 && row == 0 ? modeText(text.c_str()) : QString::fromStdString(text));
    }

private:
    TStringAlignGrid &m_grid;
};

template<class T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setFont(ArialFont(11));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->adjustSize();
    l->move(left, top);
    return l;
}

TRadioGroup *makeGroup(QWidget *parent, const char *name, const QStringList &items, int columns,
                       int left, int top)
{
    auto *g = named(new TRadioGroup(parent), name);
    g->setFont(ArialFont(11));
    g->setGeometry(left, top, columns == 1 ? 79 : 159, 66);
    g->setColumns(columns);
    g->setItems(items);
    return g;
}

TFnpNumericEdit *makeField(QWidget *parent, const char *name, int decimals, double value, int left,
                           int top)
{
    auto *e = named(new TFnpNumericEdit(parent), name);
    e->setAlignment(TAlignment::taCenter);
    e->setFont(ArialFont(12));
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    e->setPalette(pal);
    e->setLoading(true);
    e->setDecimals(decimals);
    e->setValue(value);
    e->setLoading(false);
    e->setGeometry(left, top, 93, 23);
    return e;
}

TExplorerButton *makeToolButton(QWidget *parent, const char *name, Picture picture,
                                const QString &hint, int left)
{
    auto *b = named(new TExplorerButton(parent), name);
    b->setPicture(PictureIcon(picture), PictureSize(picture));
    b->setBevel(true);
    b->setHint(hint);
    b->setAccessibleName(hint);
    b->setGeometry(left, 4, 25, 24);
    return b;
}

QAction *addItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

QAction *addSeparator(QMenu *menu, const char *name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}

QMenu *addSubmenu(QWidget *parentMenu, const char *name, const QString &caption)
{
    auto *m = named(new QMenu(caption, parentMenu), name);
    m->menuAction()->setObjectName(QLatin1String(name));
    if (auto *bar = qobject_cast<QMenuBar *>(parentMenu))
        bar->addMenu(m);
    else
        static_cast<QMenu *>(parentMenu)->addMenu(m);
    return m;
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromStdString(ProgramTitle()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont system = font();
    system.setPixelSize(13);
    setFont(system);

    createComponents();
    connectHandlers();
    setUpKeyboardAndNames();
    RunGuarded(this, [this] { FormCreate(this); });
}

TfrmMain::~TfrmMain()
{
    if (frmMain == this)
        frmMain = nullptr;
    // The application's handlers and the preview hook call into this window: they must not
    // outlive it.
    if (handlersOwner == this) {
        handlersOwner = nullptr;
        QRPrinter().setPreviewHook({});
        TApplication::setOnException({});
        TApplication::setOnActivate({});
    }
}

void TfrmMain::createComponents()
{
    auto *client = named(new QWidget(this), "client");
    client->setFixedSize(564, 409);
    setCentralWidget(client);

    createToolbar(client);
    createInputPanel(client);
    createDisclaimer();
    createGridAndStatusLine(client);
    createMenus();
    m_schedule = std::make_unique<TScheduleCommand>(grdLS, mnuFileSchedule, mnuPopSchedule);

    // The client area keeps the designed 564 x 409 below the menu bar; the window cannot be
    // resized or maximised.
    setFixedSize(564, 409 + MainMenu1->sizeHint().height());
}

void TfrmMain::createToolbar(QWidget *client)
{
    Panel2 = named(new QFrame(client), "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(0, 0, 564, 32);

    lblTitle = named(new QLabel(tr("Millbranch Software"), Panel2), "lblTitle");
    lblTitle->setFont(ArialFont(16, true));
    // Black while enabled; the disabled colour group keeps the style's grey, so the title reads
    // as locked while the disclaimer shows.
    QPalette pal = lblTitle->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    lblTitle->setPalette(pal);
    lblTitle->adjustSize();
    lblTitle->move(16, 7);
    lblTitle->installEventFilter(this);

    btnPrint = makeToolButton(Panel2, "btnPrint", Picture::PrintPreview, tr("Print Preview"), 401);
    btnPrint->setEnabled(false);
    btnDisclaim = makeToolButton(Panel2, "btnDisclaim", Picture::Disclaimer, tr("Disclaimer"), 445);
    btnHelp = makeToolButton(Panel2, "btnHelp", Picture::Help, tr("Help"), 488);
    btnExit = makeToolButton(Panel2, "btnExit", Picture::Exit, tr("Exit"), 532);
}

void TfrmMain::createHiddenLinks()
{
    if (UrlMillbranch)
        return;
    // Never shown: the internet commands use their click action. A link label lays its text
    // out through a text document of its own, which costs more than the rest of the toolbar, so
    // the four are made by the first internet command rather than for every start.
    auto hiddenLink = [this](const char *name, const QString &url) {
        auto *u = named(new TUrlLabel(url, Panel2), name);
        u->setURL(url);
        u->hide();
        return u;
    };
    UrlMillbranch = hiddenLink("UrlMillbranch", Addresses::homePage());
    UrlSuggest = hiddenLink("UrlSuggest", Addresses::suggestPage());
    UrlEmailSupport = hiddenLink("UrlEmailSupport", Addresses::mailTo(Addresses::SupportMailbox));
    UrlEmailSuggest
        = hiddenLink("UrlEmailSuggest", Addresses::mailTo(Addresses::SuggestionsMailbox));
}

void TfrmMain::createInputPanel(QWidget *client)
{
    Panel1 = named(new QFrame(client), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 32, 564, 97);

    Label7 = makeLabel(Panel1, "Label7", tr("Calculate:"), 27, 7);
    QStringList modeNames;
    for (const CalcModeInfo &mode : CalcModes())
        modeNames << modeText(mode.name);
    rgCalculate = makeGroup(Panel1, "rgCalculate", modeNames, 1, 11, 21);
    rgCalculate->setItemIndex(0);

    lblLeft = makeLabel(Panel1, "lblLeft", tr("Increment Loan Amounts By:"), 103, 7);
    rgLoan = makeGroup(Panel1, "rgLoan",
                       {QStringLiteral(" 100"), QStringLiteral(" 250"), QStringLiteral(" 500"),
                        QStringLiteral(" 1000"), QStringLiteral(" 2000"), QStringLiteral(" 2500"),
                        QStringLiteral(" 3000"), QStringLiteral(" 4000"), QStringLiteral(" 5000")},
                       3, 93, 21);
    rgLoan->setItemIndex(3);
    rgPayments = makeGroup(Panel1, "rgPayments",
                           {QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"),
                            QStringLiteral("75"), QStringLiteral("100"), QStringLiteral("125"),
                            QStringLiteral("150"), QStringLiteral("175"), QStringLiteral("200")},
                           3, 98, 71);
    rgPayments->setItemIndex(3);
    rgPayments->hide();

    // The design places each caption by its English text; the right edge is the anchor, so
    // that captions of other lengths and other languages grow to the left.
    const std::tuple<QLabel *&, const char *, const char *, int, int> captions[]
        = {{lbl1, "lbl1", QT_TR_NOOP("Loan"), 267, 13},
           {lbl2, "lbl2", QT_TR_NOOP("Years"), 261, 41},
           {lbl3, "lbl3", QT_TR_NOOP("Rate"), 269, 69}};
    for (const auto &[label, name, english, left, top] : captions) {
        label = makeLabel(Panel1, name, QString::fromLatin1(english), left, top);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setProperty("rightEdge", label->geometry().right());
        setRightLabel(label, tr(english));
    }

    edtLoan = makeField(Panel1, "edtLoan", 2, 100000, 295, 9);
    edtTerm = makeField(Panel1, "edtTerm", 0, 30, 295, 37);
    edtInterest = makeField(Panel1, "edtInterest", 3, 8.75, 295, 65);
    edtPayment = makeField(Panel1, "edtPayment", 2, 786.7, 286, 52);
    edtPayment->hide();
    // A term outside these years is reported when the user leaves the field.
    edtTerm->setMinValue(1);
    edtTerm->setMaxValue(999);

    lblRight = makeLabel(Panel1, "lblRight", tr("Increment Interest Rates By:"), 405, 7);
    rgInterest
        = makeGroup(Panel1, "rgInterest",
                    {QStringLiteral("  .10"), QStringLiteral("  .125"), QStringLiteral("  .20"),
                     QStringLiteral("  .25"), QStringLiteral("  .333"), QStringLiteral("  .375"),
                     QStringLiteral("  .5"), QStringLiteral("  .75"), QStringLiteral(" 1.0")},
                    3, 394, 21);
    rgInterest->setItemIndex(3);

    // Assistive technology reads a field or group by the label that names it.
    Label7->setBuddy(rgCalculate);
    lblLeft->setBuddy(rgLoan);
    lblRight->setBuddy(rgInterest);
    lbl1->setBuddy(edtLoan);
    lbl2->setBuddy(edtTerm);
    lbl3->setBuddy(edtInterest);

    pnlDisclaim = named(new QFrame(Panel1), "pnlDisclaim");
    pnlDisclaim->setFrameStyle(QFrame::NoFrame);
    pnlDisclaim->setGeometry(5, 4, 554, 90);
    pnlDisclaim->setAutoFillBackground(true);
    pnlDisclaim->hide();

    m_tabList = {rgInterest, rgLoan,     edtLoan,     edtTerm,    edtInterest,
                 edtPayment, rgPayments, rgCalculate, pnlDisclaim};
    for (qsizetype i = 1; i < m_tabList.size(); ++i)
        QWidget::setTabOrder(m_tabList.at(i - 1), m_tabList.at(i));
}

void TfrmMain::createDisclaimer()
{
    Panel3 = named(new TBevelPanel(pnlDisclaim), "Panel3");
    Panel3->setGeometry(2, 3, 550, 84);

    auto disclaimerText
        = [this](const char *name, const QString &text, int left, int top, int width) {
              auto *l = named(new QLabel(text, Panel3), name);
              l->setFont(ArialFont(11));
              QPalette pal = l->palette();
              pal.setColor(QPalette::WindowText, kNavy);
              l->setPalette(pal);
              l->setWordWrap(true);
              l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
              l->setFixedWidth(width);
              l->move(left, top);
              return l;
          };
    Label1
        = disclaimerText("Label1",
                         tr("While effort was made to ensure the accuracy of these calculations, "
                            "there is NO WARRANTY, expressed or implied, for the accuracy or "
                            "applicability of this information to your particular financial "
                            "situation."),
                         18, 12, 514);
    Label12 = disclaimerText("Label12",
                             tr("Please consult your own financial advisor before "
                                "making any financial decisions based upon this "
                                "information"),
                             127, 45, 297);

    btnAgree = named(new TExplorerButton(Panel3), "btnAgree");
    btnAgree->setText(tr("  I Agree"));
    btnAgree->setPicture(PictureIcon(Picture::Agree), PictureSize(Picture::Agree));
    btnAgree->setFont(ArialFont(12));
    btnAgree->setCaptionColor(Qt::black);
    btnAgree->setHotCaptionColor(Qt::red);
    btnAgree->setHint(tr("Click To Continue"));

    // The notice is measured when it first shows: its words are laid out in glyphs the rest of
    // the window does not use, and most starts never show it.
    pnlDisclaim->installEventFilter(this);
}

void TfrmMain::sizeDisclaimer()
{
    if (m_disclaimerSized)
        return;
    m_disclaimerSized = true;
    for (QLabel *text : {Label1, Label12})
        text->setFixedHeight(text->heightForWidth(text->width()));
    // A longer caption than the design's (German) widens the button to the left; its right edge
    // stays.
    const int agreeWidth = std::max(92, btnAgree->sizeHint().width());
    btnAgree->setGeometry(534 - agreeWidth, 45, agreeWidth, 33);
}

void TfrmMain::createGridAndStatusLine(QWidget *client)
{
    grdLS = named(new TStringAlignGrid(client), "grdLS");
    grdLS->setFont(ArialFont(11));
    grdLS->setColCount(LoanGrid::ColCount);
    grdLS->setRowCount(LoanGrid::RowCount);
    grdLS->setDefaultColWidth(69);
    grdLS->setDefaultRowHeight(20);
    grdLS->setGeometry(0, 129, 564, 257);

    NStatusLine1 = named(new TNStatusLine(client), "NStatusLine1");
    NStatusLine1->setFont(ArialFont(11));
    NStatusLine1->setSpace(2);
    NStatusLine1->setVertMargin(2);
    NStatusLine1->setHorizMargin(2);
    NStatusLine1->setFormatDate(TFormatDate::fdFull);
    NStatusLine1->setCaption(tr("    Welcome to Millbranch Software's Ratemesh 32!"));
    NStatusLine1->setGeometry(0, 384, 564, 25);
    NStatusLine1->raise();
}

void TfrmMain::createMenus()
{
    MainMenu1 = named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);

    File1 = addSubmenu(MainMenu1, "File1", tr("&File"));
    mnuFileReset = addItem(File1, "mnuFileReset", tr("&Reset"));
    mnuFileReset->setEnabled(false);
    N4 = addSeparator(File1, "N4");
    PrintSetup1 = addItem(File1, "PrintSetup1", tr("Prin&t Setup..."));
    Print1 = addItem(File1, "Print1", tr("&Print"));
    Print1->setEnabled(false);
    mnuFileSchedule = addItem(File1, "mnuFileSchedule", tr("Loan &Schedule..."));
    mnuFileSchedule->setEnabled(false);
    mnuFileOpenLoan = addItem(File1, "mnuFileOpenLoan", tr("&Open Loan..."));
    mnuFileOpenLoan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileRecent = addSubmenu(File1, "mnuFileRecent", tr("Rece&nt Loans"));
    connect(mnuFileRecent, &QMenu::aboutToShow, this, [this] {
        FillRecentLoansMenu(mnuFileRecent, [this](const QString &path) { openLoanFile(path); });
    });
    N3 = addSeparator(File1, "N3");
    Exit1 = addItem(File1, "Exit1", tr("E&xit"));

    Internet1 = addSubmenu(MainMenu1, "Internet1", tr("&Internet"));
    MillbranchontheWeb1
        = addSubmenu(Internet1, "MillbranchontheWeb1", tr("&Millbranch on the Web"));
    mnuInternetWebHome = addItem(MillbranchontheWeb1, "mnuInternetWebHome", tr("&Home Page"));
    SuggestionBox1 = addItem(MillbranchontheWeb1, "SuggestionBox1", tr("&Suggestion Box"));
    ContactMillbranchbyEmail1
        = addSubmenu(Internet1, "ContactMillbranchbyEmail1", tr("Contact Millbranch by &Email"));
    SendSuggestions1
        = addItem(ContactMillbranchbyEmail1, "SendSuggestions1", tr("&Send Suggestions"));
    ContactTechSupport1
        = addItem(ContactMillbranchbyEmail1, "ContactTechSupport1", tr("Contact &Tech Support"));

    Help1 = addSubmenu(MainMenu1, "Help1", tr("&Help"));
    Contents1 = addItem(Help1, "Contents1", tr("&Contents"));
    N8 = addSeparator(Help1, "N8");
    SearchforHelpOn1 = addItem(Help1, "SearchforHelpOn1", tr("&Search for Help On..."));
    HowtoUseHelp1 = addItem(Help1, "HowtoUseHelp1", tr("&How to Use Help"));
    N7 = addSeparator(Help1, "N7");
    ContactTechSupportbyEmail1
        = addSubmenu(Help1, "ContactTechSupportbyEmail1", tr("Contact Tech Support by &Email"));
    // An address is no caption: its "@" and letters must not turn into an accelerator.
    SupportAddress1 = addItem(ContactTechSupportbyEmail1, "SupportAddress1",
                              QString::fromLatin1(Addresses::SupportMailbox)
                                  .replace(QLatin1Char('&'), QLatin1String("&&")));
    N6 = addSeparator(Help1, "N6");
    About1 = addItem(Help1, "About1", tr("&About..."));

    mnuPop = named(new QMenu(this), "mnuPop");
    mnuPopPrint = addItem(mnuPop, "mnuPopPrint", tr("&Print Preview"));
    mnuPopPrint->setEnabled(false);
    mnuPopSchedule = addItem(mnuPop, "mnuPopSchedule", tr("Loan &Schedule..."));
    mnuPopSchedule->setEnabled(false);
    mnuPopAbout = addItem(mnuPop, "mnuPopAbout", tr("&About..."));
    N1 = addSeparator(mnuPop, "N1");
    mnuPopExit = addItem(mnuPop, "mnuPopExit", tr("E&xit"));

    for (QWidget *w :
         std::initializer_list<QWidget *> {centralWidget(), Panel1, Panel2, rgCalculate, rgLoan,
                                           rgInterest, rgPayments, grdLS->viewport()})
        attachPopup(w);
}

void TfrmMain::attachPopup(QWidget *widget)
{
    widget->installEventFilter(this);
    widget->setProperty("mnuPop", true);
}

void TfrmMain::connectHandlers()
{
    // A signal with its sender, bound to one of the window's handlers through the guard.
    auto bind = [this](auto *source, auto signal, void (TfrmMain::*handler)(QObject *)) {
        connect(source, signal, this,
                [this, source, handler] { RunGuarded(source, [&] { (this->*handler)(source); }); });
    };

    for (TFnpNumericEdit *e : {edtLoan, edtTerm, edtInterest, edtPayment}) {
        bind(e, &TFnpNumericEdit::OnExit, &TfrmMain::CalculatePaymentTable);
        // A number too long for its field (a pasted million digits) is refused whole; the user
        // hears why as for any other value the table cannot be calculated with.
        connect(e, &TFnpNumericEdit::OnTooLong, this, [] { ShowInfoMessage(mathErrorMessage()); });
    }
    bind(edtTerm, &TFnpNumericEdit::OnInvalidEntry, &TfrmMain::edtTermInvalidEntry);
    for (TRadioGroup *g : {rgLoan, rgInterest, rgPayments})
        bind(g, &TRadioGroup::itemClicked, &TfrmMain::CalculatePaymentTable);
    bind(rgCalculate, &TRadioGroup::itemClicked, &TfrmMain::rgCalculateClick);
    bind(grdLS, &TStringAlignGrid::cellClicked, &TfrmMain::CalculatePaymentTable);
    // A double-click, or Enter on the cell under the keyboard cursor, opens the cell's schedule.
    for (auto signal : {&TStringAlignGrid::cellDoubleClicked, &TStringAlignGrid::cellActivated})
        connect(grdLS, signal, this,
                [this](int col, int row) { RunGuarded(grdLS, [&] { grdLSDblClick(col, row); }); });

    bind(btnPrint, &QAbstractButton::clicked, &TfrmMain::mnuFilePrintClick);
    bind(btnDisclaim, &QAbstractButton::clicked, &TfrmMain::mnuHelpDisclaimClick);
    bind(btnHelp, &QAbstractButton::clicked, &TfrmMain::mnuHelpContentsClick);
    bind(btnExit, &QAbstractButton::clicked, &TfrmMain::mnuFileExitClick);
    bind(btnAgree, &QAbstractButton::clicked, &TfrmMain::btnAgreeClick);

    const std::pair<QAction *, void (TfrmMain::*)(QObject *)> items[] = {
        {PrintSetup1, &TfrmMain::mnuFilePrinterSetupClick},
        {Print1, &TfrmMain::mnuFilePrintClick},
        {Exit1, &TfrmMain::mnuFileExitClick},
        {mnuInternetWebHome, &TfrmMain::mnuInternetWebHomeClick},
        {SuggestionBox1, &TfrmMain::mnuInternetWebSuggestClick},
        {SendSuggestions1, &TfrmMain::mnuInternetEmailSuggestClick},
        {ContactTechSupport1, &TfrmMain::mnuInternetEmailSupportClick},
        {Contents1, &TfrmMain::mnuHelpContentsClick},
        {SearchforHelpOn1, &TfrmMain::mnuHelpSearchClick},
        {HowtoUseHelp1, &TfrmMain::mnuHelpHowClick},
        {SupportAddress1, &TfrmMain::mnuInternetEmailSupportClick},
        {About1, &TfrmMain::mnuHelpAboutClick},
        {mnuPopPrint, &TfrmMain::mnuFilePrintClick},
        {mnuFileSchedule, &TfrmMain::mnuFileScheduleClick},
        {mnuFileOpenLoan, &TfrmMain::mnuFileOpenLoanClick},
        {mnuPopSchedule, &TfrmMain::mnuPopScheduleClick},
        {mnuPopAbout, &TfrmMain::mnuHelpAboutClick},
        {mnuPopExit, &TfrmMain::mnuFileExitClick},
    };
    for (const auto &[action, handler] : items)
        bind(action, &QAction::triggered, handler);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnlDisclaim && event->type() == QEvent::Show)
        sizeDisclaimer();
    if (event->type() == QEvent::ContextMenu && watched->property("mnuPop").toBool()) {
        m_schedule->popupAt(watched, *static_cast<QContextMenuEvent *>(event));
        mnuPop->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (watched == lblTitle && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && lblTitle->isEnabled()
        && lblTitle->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        RunGuarded(lblTitle, [this] { mnuHelpAboutClick(lblTitle); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::event(QEvent *event)
{
    // The first activation puts the user in the first field; later ones (returning from a
    // message or another program) leave the focus where the user or the handler put it.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        RunGuarded(this, [this] { FormActivate(this); });
    }
    return QMainWindow::event(event);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // The first showing puts the window in the middle of the screen; after that it stays where
    // the user moved it.
    if (!m_centred) {
        m_centred = true;
        if (QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
    // The window has a fixed size: a title bar with the window menu, minimise and close, and
    // no maximise button. The window exists by now and is mapped right after this event.
    using namespace WindowManagerHint;
    AskWindowManagerFor(this, FunctionMove | FunctionMinimise | FunctionClose,
                        DecorationBorder | DecorationTitle | DecorationMenu | DecorationMinimise);
}

void TfrmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        RunGuarded(this, [this] { readNumberFormat(); });
    QMainWindow::changeEvent(event);
}

void TfrmMain::readNumberFormat()
{
    m_numberFormat = ReadNumberFormat();
    // The fields show the same decimal separator as the grid.
    const QString point = QString::fromStdString(m_numberFormat.DecimalPoint);
    if (point.size() == 1 && point != TFnpNumericEdit::decimalSeparator())
        TFnpNumericEdit::setDecimalSeparator(point.at(0));
}

void TfrmMain::FormCreate(QObject *)
{
    GridCalculated = 0;
    markCentre();
    handlersOwner = this;
    TApplication::setOnActivate([this] { ApplicationActivate(qApp); });
    TApplication::setOnException(
        [this](QObject *sender, std::exception_ptr e) { AppOnException(sender, e); });
    TApplication::setHelpFile(QCoreApplication::applicationDirPath() + QStringLiteral("/RMC.hlp"));
    QRPrinter().setPreviewHook([this] { MyPreview(); });
    TApplication::setHintPause(500);
    // Every window of the program shows its icon: the windows made later take it from here.
    QApplication::setWindowIcon(ProgramIcon());
    FCalcMode = CalcMode::Payments;
    readNumberFormat();
    CleanGrid(this);
}

void TfrmMain::FormActivate(QObject *)
{
    field(CalcModeOf(FCalcMode).focus)->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::ApplicationActivate(QObject *)
{
    if (QWidget *active = QApplication::activeWindow())
        active->raise();
}

void TfrmMain::CleanGrid(QObject *)
{
    grdLS->setRowCount(LoanGrid::RowCount);
    grdLS->clearCells();
    markCentre();
    m_schedule->tableCleared();
    if (!FindCalcMode(FCalcMode))
        return;
    for (int c = 0; c < LoanGrid::ColCount; ++c)
        grdLS->setColWidth(c, 69);
    GridAdapter grid(*grdLS);
    TGridUpdate batch(*grdLS);
    WriteSampleGrid(FCalcMode, grid);
}

void TfrmMain::CalculatePaymentTable(QObject *)
{
    // A range message shown just before, on leaving the term field, stands for this exit.
    const bool rangeJustReported = std::exchange(m_termRangeReported, false);
    if (!FindCalcMode(FCalcMode))
        return;

    const SpreadInputs in = ReadSpreadInputs(
        FCalcMode, [this](LoanQuantity q) { return field(q)->Value(); },
        [this](IncrementGroup g) { return group(g)->itemIndex(); });
    GridAdapter grid(*grdLS);
    {
        // One repaint for the whole table; a build stopped by a failure still shows the cells
        // it wrote.
        TGridUpdate batch(*grdLS);
        BuildLoanGrid(in, m_numberFormat, grid, [&] { TermCorrected(rangeJustReported); });
    }
    m_tableInputs = in;

    markCentre();
    // The toolbar stays locked while the disclaimer shows; agreeing enables the button again.
    btnPrint->setEnabled(pnlDisclaim->isHidden());
    GridCalculated = 1;
    mnuPopPrint->setEnabled(true);
    // File > Print runs the same command and is there once a table is.
    Print1->setEnabled(true);
    m_schedule->tableCompleted(in);
}

void TfrmMain::TermCorrected(bool rangeJustReported)
{
    edtTerm->setValue(30);
    // One exit, one message: the range message has already told the user about this term.
    if (!rangeJustReported)
        ShowInfoMessage(termZeroMessage());
}

void TfrmMain::edtTermInvalidEntry(QObject *)
{
    ShowInfoMessage(termRangeMessage());
    m_termRangeReported = true;
    edtTerm->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::AppOnException(QObject *Sender, std::exception_ptr E)
{
    try {
        std::rethrow_exception(E);
    } catch (const EMathError &) {
        ShowInfoMessage(mathErrorMessage());
        if (const CalcModeInfo *mode = FindCalcMode(CalcMode(rgCalculate->itemIndex()))) {
            for (const RestoredValue &restored : mode->restored)
                field(restored.quantity)->setValue(restored.value);
            sendFocusTo(field(mode->focus));
        }
        CleanGrid(Sender);
        CalculatePaymentTable(Sender);
    } catch (const EFileWriteError &e) {
        // A PDF that could not be written: the user hears which file and why, as a warning.
        ShowWarningMessage(tr("The PDF could not be saved as \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(e.file()), e.reason()));
    } catch (...) {
        ShowInfoMessage(unidentifiedMessage());
    }
}

void TfrmMain::setTabPosition(QWidget *control, int position)
{
    const qsizetype current = m_tabList.indexOf(control);
    if (current < 0)
        return;
    position = std::clamp(position, 0, int(m_tabList.size()) - 1);
    if (position == current)
        return;
    m_tabList.removeAt(current);
    m_tabList.insert(position, control);
    for (qsizetype i = 1; i < m_tabList.size(); ++i)
        QWidget::setTabOrder(m_tabList.at(i - 1), m_tabList.at(i));
}

void TfrmMain::setRightLabel(QLabel *label, const QString &text)
{
    const int right = label->property("rightEdge").toInt();
    label->setText(text);
    label->adjustSize();
    label->move(right - label->width() + 1, label->y());
}

void TfrmMain::rgCalculateClick(QObject *Sender)
{
    if (const CalcModeInfo *mode = FindCalcMode(CalcMode(rgCalculate->itemIndex())))
        showMode(*mode);
    CleanGrid(Sender);
    CalculatePaymentTable(Sender);
}

void TfrmMain::showMode(const CalcModeInfo &mode)
{
    FCalcMode = mode.mode;
    group(HiddenGroup(mode))->hide();
    TFnpNumericEdit *hidden = field(HiddenField(mode));
    hidden->hide();
    setTabPosition(hidden, 3);

    // The shown fields take the first three tab stops, top to bottom, one above the other.
    const std::array<QLabel *, 3> captions {lbl1, lbl2, lbl3};
    constexpr std::array<int, 3> fieldTops {9, 37, 65};
    for (std::size_t i = 0; i < captions.size(); ++i)
        setRightLabel(captions[i], modeText(mode.fields[i].caption));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        TFnpNumericEdit *edit = field(mode.fields[i].quantity);
        edit->show();
        setTabPosition(edit, int(i));
        edit->move(295, fieldTops[i]);
        captions[i]->setBuddy(edit);
    }

    const std::tuple<QLabel *, ModeGroup, QPoint> groups[]
        = {{lblLeft, mode.left, {93, 21}}, {lblRight, mode.right, {394, 21}}};
    for (const auto &[caption, shown, place] : groups) {
        TRadioGroup *g = group(shown.group);
        g->move(place);
        g->show();
        caption->setText(modeText(shown.caption));
        caption->setBuddy(g);
        caption->adjustSize();
    }
    field(mode.focus)->setFocus(Qt::OtherFocusReason);
}

TFnpNumericEdit *TfrmMain::field(LoanQuantity quantity) const
{
    const std::array<TFnpNumericEdit *, 4> fields {edtLoan, edtTerm, edtInterest, edtPayment};
    return fields.at(static_cast<std::size_t>(quantity)); // in the order of LoanQuantity
}

TRadioGroup *TfrmMain::group(IncrementGroup group) const
{
    const std::array<TRadioGroup *, 3> groups {rgLoan, rgInterest, rgPayments};
    return groups.at(static_cast<std::size_t>(group)); // in the order of IncrementGroup
}

void TfrmMain::markCentre()
{
    grdLS->selectCell(LoanGrid::CentreCol, LoanGrid::CentreRow);
    grdLS->setColorCol(LoanGrid::CentreCol, kYellow);
    grdLS->setColorRow(LoanGrid::CentreRow, kYellow);
}

TfrmSchedule *TfrmMain::openSchedule(int col, int row)
{
    return m_schedule->open(col, row, m_numberFormat, this);
}

void TfrmMain::grdLSDblClick(int col, int row)
{
    openSchedule(col, row);
}

void TfrmMain::mnuFileScheduleClick(QObject *)
{
    openSchedule(LoanGrid::CentreCol, LoanGrid::CentreRow);
}

void TfrmMain::mnuFileOpenLoanClick(QObject *)
{
    for (const QString &path : LoanFileDialogs::current().chooseToOpen(this))
        openLoanFile(path);
}

TfrmSchedule *TfrmMain::openLoanFile(const QString &path)
{
    return TfrmSchedule::openFile(path, m_numberFormat, this);
}

void TfrmMain::mnuPopScheduleClick(QObject *)
{
    openSchedule(m_schedule->popupCell().x(), m_schedule->popupCell().y());
}
