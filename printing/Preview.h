// SPDX-License-Identifier: MIT
// TfrmPreview: the print preview window, from which the payment chart is paged, zoomed and printed.
#pragma once

#include <exception>
#include <functional>

#include <QDialog>

class QLabel;
class QString;
class QWidget;
class TExplorerButton;
class TQRPreview;
class TQuickReport;

/// The program's print preview: a tool bar with the page label and seven flat buttons over the
/// engine's preview control. The report engine's preview hook shows it modally; it shows the
/// pages the engine has stored (QRPrinter()) and prints them to the current printer.
///
/// The window sees every key before the control that has the focus: Home, End, Page Up and
/// Page Down (with Ctrl for the first and last page) page through the chart, the arrow keys
/// scroll it by 50 pixels. Escape closes it as it closes any dialog, with the same reset as
/// the Close button.
class TfrmPreview : public QDialog
{
    Q_OBJECT

public:
    /// Receives a failure of a button's command (printing), with the button as sender.
    using ExceptionHandler = std::function<void(QObject *sender, std::exception_ptr error)>;

    explicit TfrmPreview(QWidget *parent = nullptr);
    ~TfrmPreview() override;

    /// Without a handler a failure propagates out of the click, to the application's last net.
    void setOnException(ExceptionHandler handler) { m_onException = std::move(handler); }

    /// Shows the preview until it closes, then gives the keyboard back to the window it belongs
    /// to: without a window manager it would go nowhere, or to another of the program's windows.
    int exec() override;

    QWidget *Panel1;
    QLabel *Label1;
    TExplorerButton *bbPrev;
    TExplorerButton *bbNext;
    TExplorerButton *bbZoomOut;
    TExplorerButton *bbZoomIn;
    TExplorerButton *bbZoomW;
    TExplorerButton *bbPrint;
    TExplorerButton *bbClose;
    TQRPreview *QRPreview1;

    void FormShow();
    void FormActivate();
    void FormClose();
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    /// The arrow keys, which reach the window before the focused control handles them.
    void CMDialogKey(int Key);

    void bbPrevClick();
    void bbNextClick();
    void bbZoomOutClick();
    void bbZoomInClick();
    void bbZoomWClick();
    /// Prints every page as one job under the busy cursor and closes the window; a failure
    /// leaves the window open with its pages, restores the cursor and raises the error.
    void bbPrintClick();
    void bbCloseClick();

    /// The arrow keys' step, in pixels.
    static constexpr int ScrollStep = 50;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pageCount() const;
    void showPageLabel();
    void selectZoomButton(TExplorerButton *inForce);
    void guarded(QObject *sender, const std::function<void()> &command);

    ExceptionHandler m_onException;
};

/// The one preview window of the program, created hidden at start-up.
extern TfrmPreview *frmPreview;

/// A window's print command for `report`: `prepare` lays its pages out into QRPrinter() under a
/// wait cursor, then they show in a preview that belongs to `owner` (closing it gives the
/// keyboard back there; a failed print goes to the program's handler). Where no printer took
/// them, the user is then told over `owner` which new PDF file they went to ("<baseName>.pdf";
/// `document` names it in the message, as PdfFileOfCommand does).
void PreviewFromWindow(QWidget *owner, TQuickReport &report, const std::function<void()> &prepare,
                       const QString &baseName, const QString &document);
