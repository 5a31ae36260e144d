// SPDX-License-Identifier: MIT
// TApplication: the program's application object, its settings and its last net for exceptions.
#include "Application.h"

#include "ExceptionGuard.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>

#include <cstdio>
#include <memory>

namespace {

struct Settings
{
    QString title;
    QString helpFile;
    int hintPause = -1; // -1: the style's own delay
    TApplication::ActivateHandler onActivate;
    QMetaObject::Connection activateConnection;
};

Settings &settings()
{
    static Settings s;
    return s;
}

// Qt takes the tool tip delay from the style; this proxy answers with the program's hint pause
// and leaves everything else to the style underneath.
class HintPauseStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay && settings().hintPause >= 0)
            return settings().hintPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void installHintPauseStyle()
{
    if (!qApp || dynamic_cast<HintPauseStyle *>(QApplication::style()))
        return;
    // The application takes ownership of the proxy, the proxy of the style it wraps.
    QApplication::setStyle(new HintPauseStyle(QApplication::style()->name()));
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Installed before any window exists, so setting the pause later repolishes nothing.
    installHintPauseStyle();
}

TApplication::~TApplication() = default;

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(receiver, std::current_exception());
        return true;
    }
}

void TApplication::setTitle(const QString &title)
{
    // Only kept: as the application's display name, Qt on X11 would append it to the title of
    // every other window ("Information — Ratemesh 32, 1.2"). The task bar shows the main
    // window's caption, which is the same text.
    settings().title = title;
}

QString TApplication::title()
{
    return settings().title;
}

void TApplication::setHelpFile(const QString &path)
{
    settings().helpFile = path;
}

QString TApplication::helpFile()
{
    return settings().helpFile;
}

void TApplication::setHintPause(int ms)
{
    settings().hintPause = ms;
    installHintPauseStyle();
}

int TApplication::hintPause()
{
    return settings().hintPause;
}

void TApplication::setOnException(ExceptionHandler handler)
{
    SetExceptionHandler(std::move(handler));
}

void TApplication::handleException(QObject *sender, std::exception_ptr error)
{
    HandleException(sender, error);
}

void TApplication::setOnActivate(ActivateHandler handler)
{
    Settings &s = settings();
    s.onActivate = std::move(handler);
    if (s.activateConnection || !qApp)
        return;
    s.activateConnection = QObject::connect(
        qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive && settings().onActivate)
                settings().onActivate();
        });
}
