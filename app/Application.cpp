// SPDX-License-Identifier: MIT
// TApplication: the program's application object, its settings and its last net for exceptions.
#include "Application.h"

#include "ExceptionGuard.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <QStyle>

#include <cstdio>
#include <functional>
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

// An icon of the style read from its files only when it is first drawn or measured. Every menu
// bar asks for its extension button's icon when it is made, and reading those images opens every
// image format plugin; the button shows only in a window too narrow for its menus.
class IconOnFirstUse : public QIconEngine
{
public:
    explicit IconOnFirstUse(std::function<QIcon()> load)
        : m_load(std::move(load))
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("ratemesh-icon-on-first-use"); }
    QIconEngine *clone() const override
    {
        auto *copy = new IconOnFirstUse(m_load);
        copy->m_icon = m_icon;
        copy->m_loaded = m_loaded;
        return copy;
    }

private:
    const QIcon &icon()
    {
        if (!m_loaded) {
            m_loaded = true;
            m_icon = m_load();
        }
        return m_icon;
    }

    std::function<QIcon()> m_load;
    QIcon m_icon;
    bool m_loaded = false;
};

// Qt takes the tool tip delay from the style; this proxy answers with the program's hint pause
// and leaves everything else to the style underneath (the menu bar's extension icons are read
// when first used).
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

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (option
            || (icon != SP_ToolBarHorizontalExtensionButton
                && icon != SP_ToolBarVerticalExtensionButton))
            return QProxyStyle::standardIcon(icon, option, widget);
        QPointer<const HintPauseStyle> self(this);
        QPointer<const QWidget> asker(widget);
        return QIcon(new IconOnFirstUse([self, asker, icon] {
            return self ? self->QProxyStyle::standardIcon(icon, nullptr, asker.data()) : QIcon();
        }));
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
