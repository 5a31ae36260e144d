// SPDX-License-Identifier: MIT
// Pieces that several controls share in what they tell assistive technology.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>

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
