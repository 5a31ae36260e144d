// SPDX-License-Identifier: MIT
// Pieces that several controls share in what they tell assistive technology.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>
#include <QWindow>

/// Qt makes a widget's accessible interface the first time it is asked for it, and a widget
/// being built already asks (its text announces itself): one made before the control's own
/// could be, with another role than `wanted`, is dropped, so that the next request gets the
/// right one.
inline void DropEarlyAccessibleInterface(QObject *object, QAccessible::Role wanted)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (iface && iface->role() != wanted)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

/// The interface Qt made for `object` before it was marked for one of kind `Kind` (which may
/// have the same role) is dropped by its kind, so that the next request gets the marked one.
template <typename Kind>
inline void DropAccessibleInterfaceUnless(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (iface && !dynamic_cast<Kind *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

inline constexpr const char *kWidgetRole = "ratemeshWidgetRole";

/// Tells `widget` to assistive technology as a plain widget with `role` (a named group, a
/// chart) in place of the filler Qt makes of a plain widget.
inline void MarkWidgetRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *w = qobject_cast<QWidget *>(object);
            if (!w || !w->property(kWidgetRole).isValid())
                return nullptr;
            return new QAccessibleWidget(w, QAccessible::Role(w->property(kWidgetRole).toInt()));
        });
        return true;
    }();
    (void)installed;
    widget->setProperty(kWidgetRole, int(role));
    DropEarlyAccessibleInterface(widget, role);
}

/// A label that works as a link or a button, as assistive technology meets it: a link named by
/// its caption where it has no name of its own, with the press action while it is enabled. The
/// press is carried out by `queuePress()`, which lets the caller have its answer first.
class LabelLinkAccessible : public QAccessibleWidget
{
public:
    explicit LabelLinkAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    { }
    QLabel *label() const { return static_cast<QLabel *>(object()); }
    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty())
            value = label()->text();
        return value;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (label()->isEnabled())
            queuePress();
    }

protected:
    /// Posts what a click on the label does, to run once the current event is done.
    virtual void queuePress() = 0;
};

/// A label whose text is its content rather than its name, as assistive technology meets it:
/// named by its accessible name (which stays put while the text changes), with the text as
/// its value and through the text interface. Made for every label marked with
/// `MarkLabelAsText` once `InstallLabelTextAccessible` has run.
class LabelTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    LabelTextAccessible(QLabel *label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    { }
    QLabel *label() const { return static_cast<QLabel *>(object()); }
    QString content() const { return label()->text(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return content();
        // Without a name of its own (a notice), the label is named by what it says.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return content();
        return QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // A text to read, not to edit: no selection, the caret at its start.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

inline constexpr const char *kLabelTextRole = "ratemeshLabelTextRole";

/// Tells a label's text as its content under the fixed accessible `name`, with `role`.
inline void MarkLabelAsText(QLabel *label, const QString &name,
                            QAccessible::Role role = QAccessible::StaticText)
{
    label->setAccessibleName(name);
    label->setProperty(kLabelTextRole, int(role));
    // A plain label's interface, made before the mark, has the same role: dropped by its kind.
    DropAccessibleInterfaceUnless<LabelTextAccessible>(label);
}

/// Shows `text` in `label` (marked as an alert message) and tells it as an alert. The label is
/// shown anew, so that a screen reader announces the alert even where its text is the same as
/// the last one.
inline void ShowAlert(QLabel *label, const QString &text)
{
    label->hide();
    label->setText(text);
    label->show();
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

/// Installs, once, the factory that makes LabelTextAccessible for marked labels.
inline void InstallLabelTextAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *label = qobject_cast<QLabel *>(object);
            if (!label || !label->property(kLabelTextRole).isValid())
                return nullptr;
            return new LabelTextAccessible(
                label, QAccessible::Role(label->property(kLabelTextRole).toInt()));
        });
        return true;
    }();
    (void)installed;
}

/// A window of the program as assistive technology meets it: active while the window system
/// has the keyboard in it, or in a pop-up of it (a menu, a list) as Qt has it. Qt tells a
/// window's activation as the window system moves the keyboard, before its own active window
/// follows; read from that, the window being left still said it was active and the one being
/// entered that it was not, and a screen reader announced the window the user had left (the
/// main window as a schedule window opened) before the one the user went to.
class WindowAccessible : public QAccessibleWidget
{
public:
    WindowAccessible(QWidget *window, QAccessible::Role role)
        : QAccessibleWidget(window, role)
    { }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        QWindow *focus = QGuiApplication::focusWindow();
        while (focus && focus->parent())
            focus = focus->parent();
        if (focus && focus->type() != Qt::Popup && focus->type() != Qt::ToolTip)
            st.active = focus == widget()->windowHandle();
        return st;
    }
};

inline constexpr const char *kWindowRole = "ratemeshWindowRole";

/// Tells `window` (a top-level widget) with `role` through WindowAccessible.
inline void MarkWindowAccessible(QWidget *window, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *w = qobject_cast<QWidget *>(object);
            if (!w || !w->isWindow() || !w->property(kWindowRole).isValid())
                return nullptr;
            return new WindowAccessible(w, QAccessible::Role(w->property(kWindowRole).toInt()));
        });
        return true;
    }();
    (void)installed;
    window->setProperty(kWindowRole, int(role));
    // Qt's own interface, made before the mark (setting a name asks for one), is dropped.
    DropAccessibleInterfaceUnless<WindowAccessible>(window);
}
