// SPDX-License-Identifier: MIT
// What a window shows in words: every text a user reads or a screen reader speaks, and the
// accelerator letters of each menu and each window, gathered from the widgets as they stand.
#pragma once

#include "ExplorerButton.h"
#include "RadioGroup.h"

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QTest>
#include <QTreeView>
#include <QWidget>

namespace windowtexts {

struct ShownText
{
    QString where; ///< object name and what the text is, for the failure message
    QString text;
};

inline QString nameOf(const QObject *object)
{
    QString name = object->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(object->metaObject()->className());
    if (object->parent() && !qobject_cast<const QWidget *>(object)->isWindow())
        name = nameOf(object->parent()) + QLatin1Char('/') + name;
    return name;
}

inline QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

inline void addActions(std::vector<ShownText> &out, const QString &where,
                       const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString name = where + QLatin1Char('/') + action->objectName();
        out.push_back({name + QStringLiteral(" text"), action->text()});
        out.push_back({name + QStringLiteral(" tool tip"), action->toolTip()});
        out.push_back({name + QStringLiteral(" status tip"), action->statusTip()});
        if (QMenu *menu = action->menu()) {
            out.push_back({name + QStringLiteral(" menu title"), menu->title()});
            addActions(out, name, menu->actions());
        }
    }
}

inline void addModel(std::vector<ShownText> &out, const QString &where,
                     const QAbstractItemModel *model, const QModelIndex &parent, int depth)
{
    if (!model)
        return;
    const int rows = std::min(model->rowCount(parent), 40);
    for (int c = 0; c < model->columnCount(parent) && !parent.isValid(); ++c)
        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
            out.push_back({where + QStringLiteral(" heading %1").arg(c),
                           model->headerData(c, Qt::Horizontal, role).toString()});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model->columnCount(parent); ++c) {
            const QModelIndex index = model->index(r, c, parent);
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                             int(Qt::AccessibleTextRole), int(Qt::AccessibleDescriptionRole)})
                out.push_back({where + QStringLiteral(" cell %1,%2").arg(r).arg(c),
                               model->data(index, role).toString()});
            if (c == 0 && depth < 1 && model->hasChildren(index))
                addModel(out, where, model, index, depth + 1);
        }
}

/// Every text of `window` and its visible children: titles, captions, button and menu texts,
/// tool and status tips, place holders, items, headings and cells, accessible names and
/// descriptions.
inline std::vector<ShownText> shownTexts(QWidget *window)
{
    std::vector<ShownText> out;
    out.push_back({nameOf(window) + QStringLiteral(" title"), window->windowTitle()});
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (w != window && !w->isVisibleTo(window))
            continue;
        const QString where = nameOf(w);
        out.push_back({where + QStringLiteral(" tool tip"), w->toolTip()});
        out.push_back({where + QStringLiteral(" status tip"), w->statusTip()});
        out.push_back({where + QStringLiteral(" accessible name"), w->accessibleName()});
        out.push_back(
            {where + QStringLiteral(" accessible description"), w->accessibleDescription()});
        if (auto *label = qobject_cast<QLabel *>(w))
            out.push_back({where + QStringLiteral(" text"), plain(label->text())});
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            out.push_back({where + QStringLiteral(" text"), button->text()});
        if (auto *box = qobject_cast<QGroupBox *>(w))
            out.push_back({where + QStringLiteral(" title"), box->title()});
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            out.push_back({where + QStringLiteral(" place holder"), edit->placeholderText()});
        if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                out.push_back({where + QStringLiteral(" item %1").arg(i), combo->itemText(i)});
        if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out.push_back({where + QStringLiteral(" tab %1").arg(i), tabs->tabText(i)});
        if (auto *group = qobject_cast<TRadioGroup *>(w))
            for (int i = 0; i < group->items().size(); ++i)
                out.push_back({where + QStringLiteral(" item %1").arg(i), group->items().at(i)});
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            addModel(out, where, view->model(), {}, 0);
        if (auto *bar = qobject_cast<QMenuBar *>(w))
            addActions(out, where, bar->actions());
        if (auto *menu = qobject_cast<QMenu *>(w))
            addActions(out, where, menu->actions());
    }
    return out;
}

/// The accelerators of one menu or one window: the texts that carry an "&" letter.
struct AcceleratorScope
{
    QString name;
    QStringList texts;
};

inline void addMenuScopes(std::vector<AcceleratorScope> &out, const QString &where,
                          const QList<QAction *> &actions)
{
    AcceleratorScope scope {where, {}};
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        scope.texts << action->text();
        if (QMenu *menu = action->menu())
            addMenuScopes(out, where + QLatin1Char('/') + action->text(), menu->actions());
    }
    out.push_back(scope);
}

/// The window's own accelerators (buttons, captions with a buddy, check boxes, group boxes,
/// tabs) as one scope, and each of its menus (the menu bar, each menu under it, the window's
/// context menus) as a scope of its own.
inline std::vector<AcceleratorScope> acceleratorScopes(QWidget *window,
                                                      const QList<QMenu *> &menus = {})
{
    std::vector<AcceleratorScope> out;
    AcceleratorScope own {nameOf(window), {}};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            own.texts << button->text();
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            own.texts << label->text();
        if (auto *box = qobject_cast<QGroupBox *>(w))
            own.texts << box->title();
        if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                own.texts << tabs->tabText(i);
        if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            addMenuScopes(out, nameOf(bar), bar->actions());
        }
    }
    out.push_back(own);
    for (QMenu *menu : menus)
        addMenuScopes(out, nameOf(menu), menu->actions());
    return out;
}

/// The accelerator of `text` as a key ("&File" is F), or 0 where it has none ("&&" is an "&").
inline int acceleratorOf(const QString &text)
{
    return QKeySequence::mnemonic(text)[0].toCombined() & ~Qt::ALT;
}

/// Runs `trigger`, which opens a modal window; once that window is up, `inspect` runs with it
/// and the window is closed. Returns whether a modal window came up.
inline bool whileModal(const std::function<void()> &trigger,
                       const std::function<void(QWidget *)> &inspect)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (seen || !modal || modal == before || !modal->isVisible())
            return;
        seen = true;
        inspect(modal);
        modal->close();
    });
    poll.start();
    trigger();
    return seen;
}

} // namespace windowtexts
