// SPDX-License-Identifier: MIT
// TNStatusLine: the bar at the bottom of a window with a caption, the date and the time.
#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QFrame>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLabel;

enum class TFormatDate { fdShort, fdFull };
enum class TFormatTime { ftShort, ftFull };

// The caption sits on the left, the date and time on the right, refreshed by a timer. The
// application's hint (the status tip of the control under the pointer, or of what holds it)
// replaces the caption whenever it changes: pointing at a control with a hint shows it, and
// moving on to one without empties the caption, which is not restored. A window that closes takes
// the hint of its control with it (the preview's Print button closes its window under the
// pointer, which never leaves the button): the bar shows its own caption again, until the next
// control the pointer enters speaks. The bar docks itself to the
// bottom edge of its parent unless the parent's layout places it.
//
// The width of the date/time panel is measured only when something that changes it (a format,
// the margins, the font) has changed, so the text does not make the caption jump every second.
class TNStatusLine : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int Space READ Space WRITE setSpace)
    Q_PROPERTY(int HorizMargin READ HorizMargin WRITE setHorizMargin)
    Q_PROPERTY(int VertMargin READ VertMargin WRITE setVertMargin)
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)
    Q_PROPERTY(bool ShowDate READ ShowDate WRITE setShowDate)
    Q_PROPERTY(bool ShowTime READ ShowTime WRITE setShowTime)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    using Clock = std::function<QDateTime()>;

    static constexpr int DefaultHeight = 25;

    explicit TNStatusLine(QWidget *parent = nullptr);
    ~TNStatusLine() override;

    int Space() const { return m_space; }
    void setSpace(int value);
    int HorizMargin() const { return m_horizMargin; }
    void setHorizMargin(int value);
    int VertMargin() const { return m_vertMargin; }
    void setVertMargin(int value);

    // Milliseconds. Values below 100, or equal to the current one, are ignored. Up to 1000 the
    // timer fires at that period; above, it fires every second and OnTimerRun comes every
    // TickReload seconds (the interval rounded to whole seconds, half up).
    quint16 Interval() const { return m_interval; }
    void setInterval(quint16 value);

    bool ShowDate() const { return m_showDate; }
    void setShowDate(bool value);
    bool ShowTime() const { return m_showTime; }
    void setShowTime(bool value);

    TFormatDate FormatDate() const { return m_formatDate; }
    void setFormatDate(TFormatDate value);
    TFormatTime FormatTime() const { return m_formatTime; }
    void setFormatTime(TFormatTime value);

    // Reads back the caption panel as shown: the leading space that setCaption adds, or the
    // last hint text if a hint has replaced the caption.
    QString Caption() const;
    void setCaption(const QString &value);

    // The source of "now"; tests set a fixed time. An empty function restores the real clock.
    void setClock(Clock clock);
    // The regional formats of the date and time: the user's (QLocale::system(), read at every
    // refresh) unless a locale is set here. Takes effect at the next refresh, with a new width.
    void setDateTimeLocale(std::optional<QLocale> locale);

    // Refreshes the date/time text (and its width when NeedsMeasure is set), then arranges.
    void UpdateDateTime();
    void ArrangePanels();

    // Read-only views of the inner state, for tests and the curious.
    bool NeedsMeasure() const { return m_needsMeasure; }
    int TickCountdown() const { return m_tickCountdown; }
    int TickReload() const { return m_tickReload; }
    QLabel *captionPanel() const { return m_captionPanel; }
    QLabel *dateTimePanel() const { return m_dateTimePanel; }
    QTimer *timer() { return &m_timer; }

    QSize sizeHint() const override;

public slots:
    // What the timer runs on each firing; a test calls it to step time without waiting.
    void tick();
    // Shows an application hint in place of the caption, exactly as given.
    void ApplicationHint(const QString &hint);

signals:
    void OnTimerRun(TNStatusLine *sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    QString dateTimeText(bool showDate, TFormatDate formatDate, bool showTime,
                         TFormatTime formatTime) const;
    void watchParent();
    void dockToParent();
    void hintChanged(const QString &hint, QWidget *source);

    QLabel *m_captionPanel = nullptr;
    QLabel *m_dateTimePanel = nullptr;
    QTimer m_timer;
    Clock m_clock;
    std::optional<QLocale> m_locale;
    QPointer<QWidget> m_watchedParent;
    // The application's hint as this bar last heard it: that of the control under the pointer;
    // nothing once the window of the control that gave it has closed.
    std::optional<QString> m_applicationHint = QString();
    // The control whose hint the caption panel shows, if one does.
    QPointer<QWidget> m_hintSource;
    // The caption as set, with its leading space: what the bar shows again when a hint's window
    // closes.
    QString m_caption;

    int m_space = 5;
    int m_horizMargin = 3;
    int m_vertMargin = 3;
    quint16 m_interval = 1000;
    bool m_showDate = true;
    bool m_showTime = true;
    TFormatDate m_formatDate = TFormatDate::fdShort;
    TFormatTime m_formatTime = TFormatTime::ftFull;
    bool m_needsMeasure = true;
    int m_tickCountdown = 1;
    int m_tickReload = 1;
};
