// SPDX-License-Identifier: MIT
// The one guard around every event handler of every window: a failure goes to the program's
// exception handler and never crosses Qt's event frames.
#pragma once

#include <exception>
#include <functional>
#include <utility>

class QObject;

/// Receives every exception that leaves a guarded handler, with the handler's sender.
using ExceptionHandler = std::function<void(QObject *sender, std::exception_ptr error)>;

/// Sets the program's handler (the main window's error report); empty: none. Without a handler
/// a failure is dropped after a note on standard error.
void SetExceptionHandler(ExceptionHandler handler);

/// Hands `error` to the program's handler; never throws. A failure inside the handler itself
/// does not come back to it.
void HandleException(QObject *sender, std::exception_ptr error) noexcept;

/// Runs `handler`; whatever it raises goes to HandleException. Every window's handlers run
/// inside this guard: QtGui and QtWidgets are built without unwind tables, so an exception must
/// be caught before it reaches Qt's frames.
template<class F> void RunGuarded(QObject *sender, F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (...) {
        HandleException(sender, std::current_exception());
    }
}
