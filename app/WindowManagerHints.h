// SPDX-License-Identifier: MIT
// What a window asks of X11 window managers for its title bar and its window functions.
#pragma once

#include <cstdint>

class QWidget;

/// The window functions and the title-bar parts a window asks for, as the Motif window hints
/// name them; most X11 window managers go by them.
namespace WindowManagerHint {
enum Function : std::uint32_t {
    FunctionMove = 1u << 2,
    FunctionMinimise = 1u << 3,
    FunctionClose = 1u << 5,
};
enum Decoration : std::uint32_t {
    DecorationBorder = 1u << 1,
    DecorationTitle = 1u << 3,
    DecorationMenu = 1u << 4,
    DecorationMinimise = 1u << 5,
};
} // namespace WindowManagerHint

/// Asks X11 window managers for exactly these functions and decorations. Qt tells them only
/// which functions to leave out, and nothing of the decorations, so that managers that go by
/// the decorations draw buttons the window does not have (a maximise button on a window of a
/// fixed size, a window menu on a box without one). It must stand before the window is mapped,
/// when window managers read it: call it from the window's showEvent(). Does nothing on other
/// platforms. (Some managers keep their own buttons whatever a window asks.)
void AskWindowManagerFor(QWidget *window, std::uint32_t functions, std::uint32_t decorations);
