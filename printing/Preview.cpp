// SPDX-License-Identifier: MIT
// TfrmPreview: the print preview window, from which the payment chart is paged, zoomed and printed.
#include "Preview.h"

#include "AccessibleParts.h"
#include "ArialFont.h"
#include "BusyCursor.h"
#include "ExceptionGuard.h"
#include "ExplorerButton.h"
#include "PdfFile.h"
#include "PreviewPictures.h"
#include "QRPreview.h"
#include "QuickReport.h"
#include "TextFit.h"
#include "Version.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmPreview *frmPreview = nullptr;

namespace {

constexpr int HelpContext = 35;

} // namespace

TfrmPreview::TfrmPreview(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPreview"));
    MarkWindowAccessible(this, QAccessible::Dialog);
    setWindowTitle(tr("Print Preview - ") + QString::fromStdString(ProgramTitle()));
    setFont(ArialFont(11));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    silver.setColor(QPalette::WindowText, Qt::black);
    setPalette(silver);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(30);
    Panel1->setProperty("HelpContext", HelpContext);
    layout->addWidget(Panel1);

    Label1 = new QLabel(tr("Page 1 of 1"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(15, 8, 72, 15);
    Label1->setFont(ArialFont(11, true));

    struct ButtonDesign
    {
        TExplorerButton *TfrmPreview::*member;
        const char *name;
        int x;
        int width;
        const char *caption;
        PreviewPicture picture;
        const char *hint;
        bool enabled;
        const char *accessibleName;
    };
    const ButtonDesign buttons[] = {
        {&TfrmPreview::bbPrev, "bbPrev", 113, 39, "", PreviewPicture::PreviousPage,
         QT_TR_NOOP("Displays previous page"), false, QT_TR_NOOP("Previous page")},
        {&TfrmPreview::bbNext, "bbNext", 155, 39, "", PreviewPicture::NextPage,
         QT_TR_NOOP("Displays next page"), true, QT_TR_NOOP("Next page")},
        {&TfrmPreview::bbZoomOut, "bbZoomOut", 241, 84, QT_TR_NOOP(" Zoom &Out"),
         PreviewPicture::WholePage, QT_TR_NOOP("Fits the full page into the window"), true,
         QT_TR_NOOP("Zoom Out")},
        {&TfrmPreview::bbZoomIn, "bbZoomIn", 326, 83, QT_TR_NOOP(" &100%"),
         PreviewPicture::ActualSize, QT_TR_NOOP("Displays page at actual size"), true,
         QT_TR_NOOP("100%")},
        {&TfrmPreview::bbZoomW, "bbZoomW", 410, 83, QT_TR_NOOP(" Zoom &in"),
         PreviewPicture::PageWidth, QT_TR_NOOP("Fits the width of the page into the window"), true,
         QT_TR_NOOP("Zoom in")},
        {&TfrmPreview::bbPrint, "bbPrint", 497, 66, QT_TR_NOOP(" &Print"), PreviewPicture::Print,
         QT_TR_NOOP("Prints the document"), true, QT_TR_NOOP("Print")},
        {&TfrmPreview::bbClose, "bbClose", 564, 66, QT_TR_NOOP(" &Close"), PreviewPicture::Close,
         QT_TR_NOOP("Exit print preview"), true, QT_TR_NOOP("Close")},
    };
    for (const ButtonDesign &design : buttons) {
        auto *button = new TExplorerButton(Panel1);
        button->setObjectName(QLatin1String(design.name));
        button->setGeometry(design.x, 3, design.width, 24);
        button->setText(*design.caption ? tr(design.caption) : QString());
        button->setPicture(PreviewPictureIcon(design.picture), PreviewPictureSize(design.picture));
        button->setHint(tr(design.hint));
        button->setBevel(true);
        button->setCaptionColor(Qt::black);
        button->setEnabled(design.enabled);
        // Named for assistive technology by what it does; the hint is its description.
        button->setAccessibleName(tr(design.accessibleName));
        button->setAccessibleDescription(tr(design.hint));
        button->setFocusPolicy(Qt::TabFocus);
        this->*design.member = button;
    }
    // A caption longer than the design's (German, French) widens its button, and the buttons
    // after it move along by as much, keeping the design's gaps; the design's captions fit as
    // they are.
    int shift = 0;
    for (const ButtonDesign &design : buttons) {
        TExplorerButton *button = this->*design.member;
        button->move(design.x + shift, button->y());
        const int width = std::max(design.width, button->sizeHint().width());
        button->resize(width, button->height());
        shift += width - design.width;
    }

    QRPreview1 = new TQRPreview(this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    // The page takes the focus as the window shows, so that the keys page and scroll it and a
    // screen reader hears which page it is; Tab goes on to the buttons.
    QRPreview1->setAccessibleName(tr("Page 1 of 1"));
    QRPreview1->setFocusPolicy(Qt::StrongFocus);
    QRPreview1->setProperty("HelpContext", HelpContext);
    layout->addWidget(QRPreview1, 1);
    setTabOrder(QRPreview1, bbPrev);
    for (auto [from, to] : {std::pair {bbPrev, bbNext}, {bbNext, bbZoomOut}, {bbZoomOut, bbZoomIn},
                            {bbZoomIn, bbZoomW}, {bbZoomW, bbPrint}, {bbPrint, bbClose}})
        setTabOrder(from, to);

    connect(bbPrev, &QAbstractButton::clicked, this,
            [this] { guarded(bbPrev, [this] { bbPrevClick(); }); });
    connect(bbNext, &QAbstractButton::clicked, this,
            [this] { guarded(bbNext, [this] { bbNextClick(); }); });
    connect(bbZoomOut, &QAbstractButton::clicked, this,
            [this] { guarded(bbZoomOut, [this] { bbZoomOutClick(); }); });
    connect(bbZoomIn, &QAbstractButton::clicked, this,
            [this] { guarded(bbZoomIn, [this] { bbZoomInClick(); }); });
    connect(bbZoomW, &QAbstractButton::clicked, this,
            [this] { guarded(bbZoomW, [this] { bbZoomWClick(); }); });
    connect(bbPrint, &QAbstractButton::clicked, this,
            [this] { guarded(bbPrint, [this] { bbPrintClick(); }); });
    connect(bbClose, &QAbstractButton::clicked, this,
            [this] { guarded(bbClose, [this] { bbCloseClick(); }); });

    // Designed with a client area of 630 x 30; every activation sizes it to the screen.
    resize(630, 30);
}

TfrmPreview::~TfrmPreview()
{
    qApp->removeEventFilter(this);
    if (frmPreview == this)
        frmPreview = nullptr;
}

int TfrmPreview::pageCount() const
{
    return QRPrinter().pageCount();
}

void TfrmPreview::showPageLabel()
{
    const QString text = tr("Page %1 of %2").arg(QRPreview1->PageNumber()).arg(pageCount());
    Label1->setText(text);
    // The label keeps its designed box; a count of three or more digits shows in a smaller size
    // of its font rather than losing its last digits.
    Label1->setFont(FontToFit(ArialFont(11, true), text, Label1->contentsRect().width()));
    // Renaming the focused page is what tells a screen reader that the page changed.
    QRPreview1->setAccessibleName(text);
}

void TfrmPreview::selectZoomButton(TExplorerButton *inForce)
{
    for (TExplorerButton *button : {bbZoomOut, bbZoomIn, bbZoomW})
        button->setEnabled(button != inForce);
}

void TfrmPreview::guarded(QObject *sender, const std::function<void()> &command)
{
    try {
        command();
    } catch (...) {
        if (!m_onException)
            throw;
        m_onException(sender, std::current_exception());
    }
}

void TfrmPreview::FormShow()
{
    const int count = pageCount();
    QRPreview1->setZoom(100);
    QRPreview1->setPageNumber(1);
    showPageLabel();
    const QString title = QRPrinter().title();
    QRPreview1->setAccessibleDescription(title.isEmpty()
                                             ? tr("The document as it will be printed")
                                             : tr("%1, as it will be printed").arg(title));
    bbNext->setEnabled(count != 1);
    selectZoomButton(bbZoomIn);
    QRPreview1->setFocus(Qt::OtherFocusReason);
}

void TfrmPreview::FormActivate()
{
    // The screen's available geometry already leaves out the desktop's panels and docks.
    const QScreen *const where = screen();
    const QRect available = where ? where->availableGeometry() : QRect();
    if (available.isEmpty()) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        const QRect frame = frameGeometry();
        const QRect client = geometry();
        const QMargins decoration(client.left() - frame.left(), client.top() - frame.top(),
                                  frame.right() - client.right(), frame.bottom() - client.bottom());
        const QRect wanted = available.marginsRemoved(decoration);
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // At the right edge, 10 pixels in, with 2 between them.
    bbClose->move(width() - 10 - bbClose->width(), bbClose->y());
    bbPrint->move(bbClose->x() - 2 - bbPrint->width(), bbPrint->y());
}

void TfrmPreview::FormClose()
{
    QRPreview1->setPageNumber(1);
    bbPrev->setEnabled(false);
    QRPreview1->setHorzScrollBarPosition(0);
    QRPreview1->setVertScrollBarPosition(0);
}

void TfrmPreview::FormKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    const Qt::KeyboardModifiers mods
        = Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrlAlone = mods == Qt::ControlModifier;
    const int count = pageCount();
    if ((Key == Qt::Key_End || (ctrlAlone && Key == Qt::Key_PageDown)) && bbNext->isEnabled()) {
        QRPreview1->setPageNumber(count);
        showPageLabel();
        bbPrev->setEnabled(true);
        bbNext->setEnabled(false);
    } else if ((Key == Qt::Key_Home || (ctrlAlone && Key == Qt::Key_PageUp))
               && bbPrev->isEnabled()) {
        QRPreview1->setPageNumber(1);
        showPageLabel();
        bbPrev->setEnabled(false);
        bbNext->setEnabled(true);
    } else if (Key == Qt::Key_PageDown && bbNext->isEnabled()) {
        bbNextClick();
    } else if (Key == Qt::Key_PageUp && bbPrev->isEnabled()) {
        bbPrevClick();
    }
}

void TfrmPreview::CMDialogKey(int Key)
{
    switch (Key) {
    case Qt::Key_Left:
        QRPreview1->setHorzScrollBarPosition(QRPreview1->HorzScrollBarPosition() - ScrollStep);
        break;
    case Qt::Key_Right:
        QRPreview1->setHorzScrollBarPosition(QRPreview1->HorzScrollBarPosition() + ScrollStep);
        break;
    case Qt::Key_Up:
        QRPreview1->setVertScrollBarPosition(QRPreview1->VertScrollBarPosition() - ScrollStep);
        break;
    case Qt::Key_Down:
        QRPreview1->setVertScrollBarPosition(QRPreview1->VertScrollBarPosition() + ScrollStep);
        break;
    default:
        break;
    }
}

void TfrmPreview::bbPrevClick()
{
    if (QRPreview1->PageNumber() > 1)
        QRPreview1->setPageNumber(QRPreview1->PageNumber() - 1);
    showPageLabel();
    bbNext->setEnabled(true);
    if (QRPreview1->PageNumber() == 1)
        bbPrev->setEnabled(false);
}

void TfrmPreview::bbNextClick()
{
    const int count = pageCount();
    if (QRPreview1->PageNumber() < count)
        QRPreview1->setPageNumber(QRPreview1->PageNumber() + 1);
    showPageLabel();
    bbPrev->setEnabled(true);
    if (QRPreview1->PageNumber() == count)
        bbNext->setEnabled(false);
}

void TfrmPreview::bbZoomOutClick()
{
    QRPreview1->ZoomToFit();
    selectZoomButton(bbZoomOut);
}

void TfrmPreview::bbZoomInClick()
{
    QRPreview1->setZoom(100);
    selectZoomButton(bbZoomIn);
}

void TfrmPreview::bbZoomWClick()
{
    QRPreview1->ZoomToWidth();
    selectZoomButton(bbZoomW);
}

void TfrmPreview::bbPrintClick()
{
    {
        BusyCursor busy;
        QRPrinter().print();
    }
    close();
}

void TfrmPreview::bbCloseClick()
{
    close();
}

int TfrmPreview::exec()
{
    const int result = QDialog::exec();
    if (QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        owner && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
    return result;
}

void TfrmPreview::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmPreview::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        qApp->installEventFilter(this);
        FormShow();
        // Sized before it appears too, so that it opens at its full size at once, also where
        // no window manager activates it.
        FormActivate();
    }
    QDialog::showEvent(event);
}

void TfrmPreview::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void TfrmPreview::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TfrmPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    // A key travels from the focused control up to the window; act on its first stop only.
    auto *receiver = static_cast<QWidget *>(watched);
    QWidget *focus = QApplication::focusWidget();
    QWidget *const first = focus && focus->window() == this ? focus : this;
    if (receiver != first)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    guarded(this, [&] {
        FormKeyDown(key->key(), key->modifiers());
        CMDialogKey(key->key());
    });
    // The key is not consumed: it goes on to the focused control as usual.
    return false;
}

void PreviewFromWindow(QWidget *owner, TQuickReport &report, const std::function<void()> &prepare,
                       const QString &baseName, const QString &document)
{
    // Without a printer, and until Print Setup names a file, the pages go to a new file of
    // their own, never over an existing one, and the user is told where.
    PdfFileOfCommand file(CurrentPrinter(), baseName, document);
    {
        BusyCursor busy;
        prepare();
    }
    // The preview belongs to the window: closing it gives the keyboard back there, before the
    // user is told over that window where the pages went.
    report.preview([owner] {
        TfrmPreview preview(owner);
        preview.setOnException(&HandleException);
        preview.exec();
    });
    file.tellWhereItWent(owner);
}
