// SPDX-License-Identifier: MIT
// ProgramIcon: the theme's icon, or the built-in one drawn from its SVG.
#include "ProgramIcon.h"

#include "Resources.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// Draws the compiled-in SVG at whatever size is asked for, when it is asked for: crisp at any
// scale, and nothing drawn at start-up. Drawn here rather than left to Qt's SVG icon plugin,
// so that the icon shows even where the plugin is missing.
class SvgResourceEngine : public QIconEngine
{
public:
    explicit SvgResourceEngine(const QString &path)
        : m_path(path)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer renderer(m_path);
        renderer.render(painter, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        return QPixmap::fromImage(image);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    // The sizes a window manager is offered (X11 takes the icon's pixels, not its drawing).
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32),
                QSize(48, 48), QSize(64, 64), QSize(128, 128)};
    }

    QString key() const override { return QStringLiteral("ratemesh-svg-resource"); }
    QIconEngine *clone() const override { return new SvgResourceEngine(m_path); }

private:
    QString m_path;
};

} // namespace

QIcon BuiltInProgramIcon()
{
    return QIcon(new SvgResourceEngine(RatemeshResources::iconPath()));
}

QIcon ProgramIcon()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("ratemesh32"));
    // A theme may name an icon whose file cannot be drawn here (an SVG without the plugin).
    if (!themed.isNull() && !themed.pixmap(32, 32).isNull())
        return themed;
    return BuiltInProgramIcon();
}
