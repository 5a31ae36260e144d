// SPDX-License-Identifier: MIT
// The program's one kind of message: a modal information box with a single OK button.
#include "InfoMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <utility>

static InfoMessageHook &hook()
{
    static InfoMessageHook h;
    return h;
}

InfoMessageHook SetInfoMessageHook(InfoMessageHook h)
{
    return std::exchange(hook(), std::move(h));
}

QString InfoMessageDisplayText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

namespace {

void showMessage(QMessageBox::Icon icon, const QString &caption, const QString &text,
                 QWidget *owner)
{
    if (hook()) {
        hook()(text);
        return;
    }
    // The box belongs to the window the user is working in (or the one the caller names), so
    // that window managers keep that window under it; parentless, some raise the program's main
    // window over a schedule window that asked for the message. It lives on the heap: should that
    // window go while the box is open, it takes the box along.
    QPointer<QMessageBox> box
        = new QMessageBox(icon, caption, InfoMessageDisplayText(text), QMessageBox::Ok,
                          owner ? owner->window() : QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // Centred on the screen the user is working on, not on the window that raised it.
    box->adjustSize();
    QScreen *screen = QApplication::primaryScreen();
    if (QWindow *active = QApplication::focusWindow())
        screen = active->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
    }
    box->exec();
    delete box.data();
}

} // namespace

void ShowInfoMessage(const QString &text, QWidget *owner)
{
    showMessage(QMessageBox::Information, QCoreApplication::translate("InfoMessage", "Information"),
                text, owner);
}

void ShowWarningMessage(const QString &text, QWidget *owner)
{
    showMessage(QMessageBox::Warning, QCoreApplication::translate("InfoMessage", "Warning"), text,
                owner);
}
