// SPDX-License-Identifier: MIT
// The one guard around every event handler of every window.
#include "ExceptionGuard.h"

#include <cstdio>

namespace {

struct Handling
{
    ExceptionHandler handler;
    bool busy = false;
};

Handling &handling()
{
    static Handling h;
    return h;
}

} // namespace

void SetExceptionHandler(ExceptionHandler handler)
{
    handling().handler = std::move(handler);
}

void HandleException(QObject *sender, std::exception_ptr error) noexcept
{
    Handling &h = handling();
    // A failure inside the handler itself must not come back here and loop.
    if (!h.handler || h.busy) {
        std::fputs("ratemesh32: an error was not handled\n", stderr);
        return;
    }
    h.busy = true;
    try {
        h.handler(sender, error);
    } catch (...) {
        std::fputs("ratemesh32: the error handler failed\n", stderr);
    }
    h.busy = false;
}
