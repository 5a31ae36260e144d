// SPDX-License-Identifier: MIT
// TNStatusLine: the bar at the bottom of a window with a caption, the date and the time.
#include "Nstatln.h"

#include "AccessibleParts.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QResizeEvent>
#include <QStatusTipEvent>

namespace {

// The application has one hint handler: the status line created last, as users expect the bar
// of the window they are looking at to speak. A QPointer, so a destroyed bar is never called.
QPointer<TNStatusLine> &hintHandler()
{
    static QPointer<TNStatusLine> handler;
    return handler;
}

// The hint of the control under the pointer: its own, or that of the nearest control that holds
// it within its window; empty when none has one.
QString hintOf(const QWidget *widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (!widget->statusTip().isEmpty())
            return widget->statusTip();
    }
    return {};
}

QLabel *makePanel(QWidget *parent, const char *name, Qt::Alignment alignment)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    // The panels show the bar's own colour, so they do not paint a background of their own.
    panel->setAutoFillBackground(false);
    return panel;
}

} // namespace

TNStatusLine::TNStatusLine(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(width(), DefaultHeight);

    // Filled and sized at once, so the bar never shows an empty panel before its first tick.
    m_dateTimePanel = makePanel(this, "DateTimePanel", Qt::AlignHCenter);
    const QString first = dateTimeText(true, TFormatDate::fdShort, true, TFormatTime::ftFull);
    m_dateTimePanel->setText(first);
    m_dateTimePanel->resize(QFontMetrics(font()).horizontalAdvance(first), 0);
    // Read as the time under one name: a label named by its text would be renamed every
    // second, and each renaming is an event for a screen reader.
    InstallLabelTextAccessible();
    MarkLabelAsText(m_dateTimePanel, tr("Date and time"));
    m_captionPanel = makePanel(this, "CaptionPanel", Qt::AlignLeft);
    ArrangePanels();
    m_needsMeasure = true;

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TNStatusLine::tick);
    m_timer.start();

    hintHandler() = this;
    qApp->installEventFilter(this);
    watchParent();
    dockToParent();
}

TNStatusLine::~TNStatusLine()
{
    // No status tip may reach a bar that is going away.
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    if (hintHandler() == this)
        hintHandler() = nullptr;
    m_timer.stop();
}

void TNStatusLine::setSpace(int value)
{
    if (value == m_space)
        return;
    m_space = value;
    m_needsMeasure = true;
}

void TNStatusLine::setHorizMargin(int value)
{
    if (value == m_horizMargin)
        return;
    m_horizMargin = value;
    m_needsMeasure = true;
}

void TNStatusLine::setVertMargin(int value)
{
    if (value == m_vertMargin)
        return;
    m_vertMargin = value;
    update();
    m_needsMeasure = true;
}

void TNStatusLine::setInterval(quint16 value)
{
    if (value == m_interval || value < 100)
        return;
    m_timer.stop();
    m_interval = value;
    if (value <= 1000) {
        m_timer.setInterval(value);
    } else {
        // Longer periods still refresh the clock every second and count the seconds down.
        m_timer.setInterval(1000);
        m_tickReload = value / 1000 + (value % 1000 >= 500 ? 1 : 0);
        m_tickCountdown = m_tickReload;
    }
    m_timer.start();
}

void TNStatusLine::setShowDate(bool value)
{
    m_showDate = value;
    m_needsMeasure = true;
    UpdateDateTime();
}

void TNStatusLine::setShowTime(bool value)
{
    m_showTime = value;
    m_needsMeasure = true;
    UpdateDateTime();
}

void TNStatusLine::setFormatDate(TFormatDate value)
{
    if (value == m_formatDate)
        return;
    m_formatDate = value;
    m_needsMeasure = true;
}

void TNStatusLine::setFormatTime(TFormatTime value)
{
    if (value == m_formatTime)
        return;
    m_formatTime = value;
    m_needsMeasure = true;
}

QString TNStatusLine::Caption() const
{
    return m_captionPanel->text();
}

void TNStatusLine::setCaption(const QString &value)
{
    m_caption = QLatin1Char(' ') + value;
    m_captionPanel->setText(m_caption);
}

void TNStatusLine::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void TNStatusLine::setDateTimeLocale(std::optional<QLocale> locale)
{
    m_locale = std::move(locale);
    m_needsMeasure = true;
}

QString TNStatusLine::dateTimeText(bool showDate, TFormatDate formatDate, bool showTime,
                                   TFormatTime formatTime) const
{
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    // The user's regional formats; the date/time is formatted as a whole so that a zone in
    // the long time format names the zone of the clock's value.
    const QLocale locale = m_locale ? *m_locale : QLocale::system();
    const QString date = locale.toString(now,
                                         locale.dateFormat(formatDate == TFormatDate::fdFull
                                                               ? QLocale::LongFormat
                                                               : QLocale::ShortFormat));
    const QString time = locale.toString(now,
                                         locale.timeFormat(formatTime == TFormatTime::ftFull
                                                               ? QLocale::LongFormat
                                                               : QLocale::ShortFormat));
    if (showDate && showTime)
        return date + QLatin1Char(' ') + time;
    if (showDate)
        return date;
    if (showTime)
        return time;
    return QString();
}

void TNStatusLine::UpdateDateTime()
{
    const QString text = dateTimeText(m_showDate, m_formatDate, m_showTime, m_formatTime);
    m_dateTimePanel->setText(text);
    if (m_needsMeasure) {
        const int w = (m_showDate || m_showTime) ? QFontMetrics(font()).horizontalAdvance(
                          QStringLiteral("  ") + text + QStringLiteral("  "))
                                                 : 0;
        m_dateTimePanel->resize(w, m_dateTimePanel->height());
    }
    m_needsMeasure = false;
    ArrangePanels();
}

void TNStatusLine::ArrangePanels()
{
    const int w = width();
    const int h = height();
    const int panelHeight = qMax(0, h - 2 * m_vertMargin);
    const int dtWidth = m_dateTimePanel->width();
    const int dtLeft = w - m_horizMargin - dtWidth;
    m_dateTimePanel->setGeometry(dtLeft, m_vertMargin, dtWidth, panelHeight);
    const int captionWidth = dtWidth > 0 ? dtLeft - m_space - m_horizMargin : w - 2 * m_horizMargin;
    m_captionPanel->setGeometry(m_horizMargin, m_vertMargin, qMax(0, captionWidth), panelHeight);
}

QSize TNStatusLine::sizeHint() const
{
    return QSize(200, DefaultHeight);
}

void TNStatusLine::tick()
{
    UpdateDateTime();
    if (m_interval <= 1000) {
        emit OnTimerRun(this);
        return;
    }
    if (m_tickCountdown == 1) {
        m_tickCountdown = m_tickReload;
        emit OnTimerRun(this);
    } else {
        --m_tickCountdown;
    }
}

void TNStatusLine::ApplicationHint(const QString &hint)
{
    m_captionPanel->setText(hint);
}

// The caption gives way only when the hint changes: moving over controls without hints before
// any hint has shown keeps the caption.
void TNStatusLine::hintChanged(const QString &hint, QWidget *source)
{
    if (hint == m_applicationHint)
        return;
    m_applicationHint = hint;
    m_hintSource = hint.isEmpty() ? nullptr : source;
    ApplicationHint(hint);
}

bool TNStatusLine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        if (hintHandler() == this)
            hintChanged(static_cast<QStatusTipEvent *>(event)->tip(),
                        watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr);
    } else if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave)
               && watched->isWidgetType()) {
        // Qt itself speaks only for controls that have a hint, when the pointer enters or
        // leaves them. A control whose window closes under the pointer (the preview's Print
        // button) never hears it leave, so its hint stayed while the pointer went on over the
        // grid and the fields. So the hint follows every control the pointer enters, and on
        // leaving a control the pointer is over what holds it.
        if (hintHandler() == this) {
            auto *widget = static_cast<QWidget *>(watched);
            if (event->type() == QEvent::Enter)
                hintChanged(hintOf(widget), widget);
            else
                hintChanged(widget->isWindow() ? QString() : hintOf(widget->parentWidget()),
                            widget->parentWidget());
        }
    } else if (event->type() == QEvent::Hide && watched->isWidgetType() && m_hintSource
               && m_hintSource->window() == watched) {
        // The hint's window closed (the preview after printing): its hint goes with it.
        m_hintSource = nullptr;
        m_applicationHint.reset();
        m_captionPanel->setText(m_caption);
    } else if (event->type() == QEvent::Resize && watched == m_watchedParent) {
        dockToParent();
    }
    return QFrame::eventFilter(watched, event);
}

void TNStatusLine::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    ArrangePanels();
}

void TNStatusLine::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // A new font or new regional formats give the date and time another width.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange)
        m_needsMeasure = true;
}

bool TNStatusLine::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        watchParent();
        dockToParent();
    }
    return QFrame::event(event);
}

void TNStatusLine::watchParent()
{
    if (m_watchedParent == parentWidget())
        return;
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (m_watchedParent)
        m_watchedParent->installEventFilter(this);
}

void TNStatusLine::dockToParent()
{
    QWidget *p = parentWidget();
    if (!p)
        return;
    // A window that lays the bar out itself keeps that say; otherwise the bar takes the
    // bottom edge at the full width.
    if (QLayout *layout = p->layout(); layout && layout->indexOf(this) >= 0)
        return;
    const int h = height() > 0 ? height() : DefaultHeight;
    setGeometry(0, p->height() - h, p->width(), h);
}
