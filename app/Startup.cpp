// SPDX-License-Identifier: MIT
// Start-up of Ratemesh 32: the application, its main window, the event loop.
#include "Application.h"
#include "KeptSettings.h"
#include "Main.h"
#include "ScheduleWindow.h"
#include "Translations.h"
#include "Version.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Queued, so that this first paint reaches the screen before the program ends.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    // Before any window is built: every text is translated as it is made.
    InstallTranslations(UiLanguage());
    TApplication::setTitle(QString::fromStdString(ProgramTitle()));
    // Before any window: nothing, Qt's file dialog included, writes settings beyond this run.
    KeptSettings keptSettings;

    // The main window lives as long as the program. The print preview and the chart's report
    // are made by the first print command and kept from then on (TfrmMain::mnuFilePrintClick),
    // so that a start that prints nothing builds neither; the about command shows a fresh box
    // each time, so none is built ahead of it.
    TfrmMain mainWindow;
    frmMain = &mainWindow;

    mainWindow.show();
    mainWindow.activateWindow();
    // Loan files named on the command line (the desktop passes the files the user opened):
    // each in a schedule window next to the main window. Qt has taken its own options out.
    const QStringList files = QCoreApplication::arguments().mid(1);
    for (const QString &file : files)
        mainWindow.openLoanFile(file);

    // For start-up timing: quit as soon as the window has painted itself once.
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("RATEMESH_QUIT_AFTER_SHOW"))
        mainWindow.installEventFilter(&quitter);

    return app.exec();
}
