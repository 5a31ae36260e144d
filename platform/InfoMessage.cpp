// SPDX-License-Identifier: MIT
// The program's one kind of message: a modal information box with a single OK button.
#include "InfoMessage.h"

#include <QGuiApplication>
#include <QMessageBox>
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

void ShowInfoMessage(const QString &text)
{
    if (hook()) {
        hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    InfoMessageDisplayText(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Centred on the screen the user is working on, not on the window that raised it.
    box.adjustSize();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (QWindow *active = QGuiApplication::focusWindow())
        screen = active->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    box.exec();
}
