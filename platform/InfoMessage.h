// SPDX-License-Identifier: MIT
// The program's one kind of message: a modal information box with a single OK button.
#pragma once

#include <QString>

#include <functional>

class QWidget;

/// Shows `text` in a modal message box: caption "Information", the information icon, one OK
/// button, centred on the screen. Returns when the user has closed it. Line breaks may be
/// written "\n", "\r\n" or "\n\r"; each shows as one break. The box belongs to `owner`, or
/// where that is null to the active window: window managers keep that window under it.
void ShowInfoMessage(const QString &text, QWidget *owner = nullptr);

/// Shows a failure (a file that could not be written) as ShowInfoMessage shows information, but
/// with the caption "Warning" and the warning icon. Tests' hooks receive it as any message.
void ShowWarningMessage(const QString &text, QWidget *owner = nullptr);

/// The text as the box shows it: every "\n\r", "\r\n" or lone "\r" becomes one "\n", because
/// Qt's text layout draws a carriage return as a visible gap instead of ignoring it.
QString InfoMessageDisplayText(const QString &text);

/// Replaces how messages are shown, for tests: the hook receives the text exactly as passed to
/// ShowInfoMessage and no box appears. An empty hook restores the message box. Returns the
/// previous hook.
using InfoMessageHook = std::function<void(const QString &text)>;
InfoMessageHook SetInfoMessageHook(InfoMessageHook hook);
