// SPDX-License-Identifier: MIT
// TApplication: the program's application object, its settings and its last net for exceptions.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

/// The application object of Ratemesh 32. Its settings (title, help file, hint pause, the
/// exception and activation handlers) are static so that the main window can make them whether
/// it runs in this application or in a test's plain QApplication.
///
/// Every event handler of the windows catches its own failures and hands them to the exception
/// handler; notify() catches whatever still escapes a handler and does the same, so that no
/// exception ever ends the program.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(QObject *sender, std::exception_ptr error)>;
    using ActivateHandler = std::function<void()>;

    TApplication(int &argc, char **argv);
    ~TApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    /// The title the desktop shows for the program.
    static void setTitle(const QString &title);
    static QString title();

    /// The full path of the help file that the help commands open.
    static void setHelpFile(const QString &path);
    static QString helpFile();

    /// Milliseconds the pointer must rest on a control before its tool tip shows.
    static void setHintPause(int ms);
    static int hintPause();

    /// Receives every exception that leaves an event handler (SetExceptionHandler of
    /// ExceptionGuard.h, which every window's guard calls). Without a handler the failure is
    /// dropped after a note on standard error.
    static void setOnException(ExceptionHandler handler);
    /// Hands `error` to the exception handler (HandleException); never throws.
    static void handleException(QObject *sender, std::exception_ptr error);

    /// Runs whenever the program becomes the active application.
    static void setOnActivate(ActivateHandler handler);
};
