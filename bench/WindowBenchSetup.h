// SPDX-License-Identifier: MIT
// The set-up that the window benchmarks share: the application on the offscreen platform unless
// a display is chosen, the main window with a computed table, and the preview closed as soon as
// it has painted.
#pragma once

#include "Application.h"
#include "InfoMessage.h"
#include "Main.h"
#include "Preview.h"

#include <QApplication>
#include <QEvent>
#include <QLatin1String>
#include <QMessageLogContext>
#include <QObject>
#include <QTest>
#include <QTimer>

namespace bench {

/// The program's application object for a benchmark: offscreen unless QT_QPA_PLATFORM names a
/// platform, messages never waited for (none is expected), and the program's handlers let go at
/// the end.
class WindowBenchApplication
{
public:
    WindowBenchApplication(int &argc, char **argv)
        : m_app(offscreenUnlessChosen(argc), argv)
    {
        SetInfoMessageHook([](const QString &) {});
        s_previousHandler = qInstallMessageHandler(&dropPlatformNotes);
    }
    ~WindowBenchApplication()
    {
        qInstallMessageHandler(s_previousHandler);
        TApplication::setOnException({});
        TApplication::setOnActivate({});
    }
    WindowBenchApplication(const WindowBenchApplication &) = delete;
    WindowBenchApplication &operator=(const WindowBenchApplication &) = delete;

private:
    static int &offscreenUnlessChosen(int &argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    // The offscreen platform notes each window feature it lacks ("This plugin does not support
    // raise()", and so on) hundreds of times a run; they say nothing about the timings.
    static void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context,
                                  const QString &message)
    {
        if (message.startsWith(QLatin1String("This plugin does not support")))
            return;
        s_previousHandler(type, context, message);
    }

    static inline QtMessageHandler s_previousHandler = nullptr;
    QApplication m_app;
};

/// The main window of the run, shown and active, with the table of its start values and the
/// preview window made.
inline TfrmMain &mainWindowWithTable()
{
    static TfrmMain *window = [] {
        auto *w = new TfrmMain;
        frmMain = w;
        w->show();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        w->CalculatePaymentTable(w);
        if (!frmPreview)
            frmPreview = new TfrmPreview(w);
        return w;
    }();
    return *window;
}

/// Ends the preview's modal loop as soon as the window has painted itself: what the user waits
/// for is the shown pages, not the time spent looking at them.
class CloseAfterFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Any preview window: the chart's belongs to the main window, a schedule's to its own.
        auto *preview = qobject_cast<TfrmPreview *>(watched);
        if (event->type() == QEvent::Paint && preview && !m_closing) {
            m_closing = true;
            QTimer::singleShot(0, preview, [preview] { preview->close(); });
        }
        return QObject::eventFilter(watched, event);
    }
    void rearm() { m_closing = false; }

private:
    bool m_closing = false;
};

} // namespace bench
