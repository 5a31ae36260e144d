// SPDX-License-Identifier: MIT
// TRadioGroup: a captionless group of radio buttons that is one tab stop and reports its choice.
#pragma once

#include <QFrame>
#include <QStringList>
#include <QVector>

class QRadioButton;

/// A framed group of radio buttons laid out in `columns` columns, filled top to bottom, left
/// column first. The group is one stop in the tab order, as a set of choices is: the focus goes
/// to the chosen button, and Tab leaves the group; the arrow keys move the choice and the focus
/// with it. itemClicked() is raised whenever the user changes the choice, by mouse, by keyboard
/// or through the buttons' accessible action, and not when the item already chosen is clicked
/// again or when the program sets itemIndex.
///
/// Assistive technology sees one exclusive choice: each button is a radio button, checked when
/// it is the chosen item, and its action chooses it exactly as a click does.
class TRadioGroup : public QFrame
{
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList &items);

    int columns() const { return m_columns; }
    void setColumns(int columns);

    /// The chosen item, -1 when none.
    int itemIndex() const { return m_index; }
    void setItemIndex(int index);

    /// The radio button that shows item `index`, for tests and accessibility checks.
    QRadioButton *button(int index) const;
    /// The item a button of this group shows, -1 for another button.
    int indexOf(const QRadioButton *button) const;

    /// Chooses item `index` as the user does: the choice, the focus on its button, then
    /// itemClicked() when the choice changed. The buttons' clicks and accessible actions end here.
    void activate(int index, Qt::FocusReason reason);

    /// Whether the group or one of its buttons has the keyboard focus.
    bool holdsFocus() const;

signals:
    void itemClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class GroupRadioButton;
    void arrowKey(QKeyEvent *event);
    void focusChosen(Qt::FocusReason reason);
    void announceChosen();

    void rebuild();
    void layoutButtons();
    void choose(int index, bool byUser);
    bool select(int index);

    QStringList m_items;
    QVector<QRadioButton *> m_buttons;
    int m_columns = 1;
    int m_index = -1;
};
