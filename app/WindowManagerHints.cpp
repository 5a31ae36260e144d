// SPDX-License-Identifier: MIT
// What a window asks of X11 window managers for its title bar and its window functions.
#include "WindowManagerHints.h"

#include <cstdlib>

#include <QGuiApplication>
#include <QWidget>

// RATEMESH_HAVE_XCB: the build found the X11 client library (app/CMakeLists.txt).
#ifdef RATEMESH_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define RATEMESH_X11_WINDOW_HINTS 1
#endif
#endif

void AskWindowManagerFor(QWidget *window, std::uint32_t functions, std::uint32_t decorations)
{
#ifdef RATEMESH_X11_WINDOW_HINTS
    // Other platforms, the headless one of the tests among them, may answer for X11 too
    // without a connection of their own.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    enum : std::uint32_t {
        HasFunctions = 1u << 0,
        HasDecorations = 1u << 1,
    };
    // flags, functions, decorations, input mode, status
    const std::uint32_t hints[5] = {HasFunctions | HasDecorations, functions, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atom->atom, atom->atom, 32, 5, hints);
    xcb_flush(connection);
    std::free(atom);
#else
    (void)window;
    (void)functions;
    (void)decorations;
#endif
}
