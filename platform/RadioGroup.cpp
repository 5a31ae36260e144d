// SPDX-License-Identifier: MIT
// TRadioGroup: a captionless group of radio buttons that is one tab stop and reports its choice.
#include "RadioGroup.h"

#include "AccessibleParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// The loan window's groups set three columns of numbers in 159 pixels. With the style's own
// gap between circle and label, the middle column's labels ran into the next column's circles,
// so that it was not clear which circle a number belonged to. A narrower gap keeps each label
// close to its own circle and leaves the free width for the gaps between the columns.
constexpr int kLabelSpacing = 3;
// The least free width between a label and the group's frame.
constexpr int kSideMargin = 4;
// The frame's two lines on either side.
constexpr int kFrameWidth = 2;

class GroupButtonStyle : public QProxyStyle
{
public:
    // No base style given: the proxy draws with the application's style.
    GroupButtonStyle() = default;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return kLabelSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle *groupButtonStyle()
{
    // One for all groups, owned by the application; a widget holds its style by a guarded
    // pointer, so none is left with a dangling one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new GroupButtonStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

// A radio button of a group. The group decides the choice: a click, Space or the accessible
// action asks the group to choose this button's item, and the button never unchecks itself.
// Only the group is in the tab order; the focus visits the chosen button.
class GroupRadioButton : public QRadioButton
{
public:
    GroupRadioButton(const QString &text, TRadioGroup *group, int index)
        : QRadioButton(text, group)
        , m_group(group)
        , m_index(index)
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoExclusive(false);
        setStyle(groupButtonStyle());
    }

    TRadioGroup *group() const { return m_group; }
    int index() const { return m_index; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        if (isChecked() && (hasFocus() || m_group->hasFocus()))
            opt.state |= QStyle::State_HasFocus;
        style()->drawControl(QStyle::CE_RadioButton, &opt, &p, this);
    }

    void nextCheckState() override { }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            m_group->arrowKey(event);
            return;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }

private:
    TRadioGroup *m_group;
    int m_index;
};

namespace {

// The accessible face of a group's button: a radio button, checked when chosen, whose one
// action chooses it through the group (Qt's own "Toggle" would flip it alone).
class GroupRadioButtonAccessible : public QAccessibleWidget
{
public:
    explicit GroupRadioButtonAccessible(QRadioButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    { }

    QRadioButton *button() const { return static_cast<QRadioButton *>(object()); }
    TRadioGroup *group() const { return static_cast<TRadioGroup *>(button()->parentWidget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            QString name = QAccessibleWidget::text(t);
            if (name.isEmpty())
                name = button()->text().trimmed();
            return name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        // The chosen button stands for the group while the group has the focus.
        s.focusable = true;
        s.focused = button()->hasFocus() || (button()->isChecked() && group()->hasFocus());
        return s;
    }

    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return {};
        return {pressAction()};
    }
    QString localizedActionDescription(const QString &name) const override
    {
        if (name == pressAction())
            return TRadioGroup::tr("Chooses this item");
        return QAccessibleWidget::localizedActionDescription(name);
    }
    void doAction(const QString &name) override
    {
        if (!button()->isEnabled() || !button()->isVisibleTo(button()->window()))
            return;
        // Qt's checkable buttons answer to "Toggle" too; here every action name chooses. The
        // choice runs once the caller has its answer: the recomputation it starts may show a
        // message, and a modal message inside the call would hold the caller up.
        if (name == pressAction() || name == toggleAction() || name == setFocusAction()) {
            QPointer<TRadioGroup> group(this->group());
            const int index = group->indexOf(button());
            QMetaObject::invokeMethod(
                group,
                [group, index] {
                    if (group)
                        group->activate(index, Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *groupButtonFactory(const QString &, QObject *object)
{
    // Asked while the button is still being built (its text announces itself), so it is known
    // by its parent rather than by its own class.
    auto *b = qobject_cast<QRadioButton *>(object);
    if (b && qobject_cast<TRadioGroup *>(b->parentWidget()))
        return new GroupRadioButtonAccessible(b);
    // The group itself: a grouping named by its label (its buddy), holding the buttons.
    if (auto *g = qobject_cast<TRadioGroup *>(object))
        return new QAccessibleWidget(g, QAccessible::Grouping);
    return nullptr;
}

} // namespace

TRadioGroup::TRadioGroup(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    // Tab reaches the group; a click takes the focus only once the click is complete (see
    // rebuild()). Taking it on the press would let the field being left show its message
    // between press and release: the release then went to the message box, the choice was
    // lost and the button stayed drawn pressed.
    setFocusPolicy(Qt::TabFocus);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(groupButtonFactory);
        return true;
    }();
    (void)factoryInstalled;
    DropEarlyAccessibleInterface(this, QAccessible::Grouping);
}

void TRadioGroup::setItems(const QStringList &items)
{
    m_items = items;
    if (m_index >= m_items.size())
        m_index = -1;
    rebuild();
}

void TRadioGroup::setColumns(int columns)
{
    m_columns = std::max(columns, 1);
    layoutButtons();
}

void TRadioGroup::setItemIndex(int index)
{
    choose(index, false);
}

QRadioButton *TRadioGroup::button(int index) const
{
    return m_buttons.value(index);
}

int TRadioGroup::indexOf(const QRadioButton *button) const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i) == button)
            return i;
    return -1;
}

void TRadioGroup::rebuild()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        auto *b = new GroupRadioButton(m_items.at(i), this, i);
        b->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
        b->setChecked(i == m_index);
        // A click and Space come here once the click is complete.
        connect(b, &QAbstractButton::clicked, this,
                [this, i] { activate(i, Qt::MouseFocusReason); });
        m_buttons.append(b);
        b->show();
    }
    layoutButtons();
}

// Items fill each column top to bottom, as many to a column as the item count needs. The
// buttons share the height below a caption line (empty here, the labels above name the groups),
// the way the classic group box lays them out, so the rows sit where users expect them.
//
// Across, each column is as wide as its widest item (circle, gap and label) and the width left
// over inside the frame goes to the gaps between the columns, with a small margin at either
// side, so that every label stands clear of the next column's circles and of the frame in
// whatever font the labels are drawn.
void TRadioGroup::layoutButtons()
{
    if (m_buttons.isEmpty())
        return;
    const int count = m_buttons.size();
    const int perColumn = (count + m_columns - 1) / m_columns;
    const int columns = (count + perColumn - 1) / perColumn;
    const int textHeight = fontMetrics().height();
    const int free = height() - textHeight - 5;
    const int rowHeight = free / perColumn;
    const int top = textHeight + 1 + (free % perColumn) / 2;

    QVector<int> columnWidths(columns, 0);
    for (int i = 0; i < count; ++i) {
        QRadioButton *b = m_buttons.at(i);
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = QRect(0, 0, 1000, rowHeight);
        const int labelLeft
            = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).left();
        const int labelWidth
            = int(std::ceil(QFontMetricsF(b->font()).horizontalAdvance(b->text())));
        int &widest = columnWidths[i / perColumn];
        widest = std::max(widest, labelLeft + labelWidth);
    }
    int used = 0;
    for (int w : columnWidths)
        used += w;
    const int inner = width() - 2 * kFrameWidth;
    const int spare = std::max(inner - used, 0);
    const int side = std::min(kSideMargin, spare / (columns + 1));
    const int gap = columns > 1 ? (spare - 2 * side) / (columns - 1) : 0;

    QVector<int> columnLefts(columns);
    int x = kFrameWidth + side;
    for (int c = 0; c < columns; ++c) {
        columnLefts[c] = x;
        x += columnWidths.at(c) + gap;
    }
    for (int i = 0; i < count; ++i) {
        const int col = i / perColumn;
        const int row = i % perColumn;
        // Each button reaches to the next column (the last one to the frame), so its label is
        // never clipped; a click still counts only on the circle and the label.
        const int right = col + 1 < columns ? columnLefts.at(col + 1) : width() - kFrameWidth;
        m_buttons[i]->setGeometry(columnLefts.at(col), top + row * rowHeight,
                                  right - columnLefts.at(col), rowHeight);
    }
}

// An etched frame that starts half a text line down, where a caption would sit.
void TRadioGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, fontMetrics().height() / 2, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
}

void TRadioGroup::choose(int index, bool byUser)
{
    if (select(index) && byUser)
        emit itemClicked();
}

bool TRadioGroup::select(int index)
{
    if (index < -1 || index >= m_items.size())
        return false;
    const bool changed = index != m_index;
    m_index = index;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == m_index);
    return changed;
}

void TRadioGroup::activate(int index, Qt::FocusReason reason)
{
    if (index < 0 || index >= m_items.size() || !isEnabled())
        return;
    QWidget *target = button(index);
    const bool visible = target && target->isVisibleTo(window());
    QPointer<TRadioGroup> self(this);
    bool changed = false;
    if (holdsFocus()) {
        // Within the group: the item is checked before it takes the focus, so that it is
        // announced as the checked item.
        changed = select(index);
        if (visible)
            target->setFocus(reason);
    } else {
        // Coming from elsewhere, the focus moves first, as a click gives it: leaving a field
        // runs its exit (and any message) before the choice.
        if (visible)
            target->setFocus(reason);
        if (!self)
            return;
        changed = select(index);
    }
    if (self && changed)
        emit itemClicked();
}

bool TRadioGroup::holdsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void TRadioGroup::arrowKey(QKeyEvent *event)
{
    keyPressEvent(event);
}

void TRadioGroup::keyPressEvent(QKeyEvent *event)
{
    const int count = m_items.size();
    if (count == 0) {
        QFrame::keyPressEvent(event);
        return;
    }
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    // The arrows walk through the items in their order and wrap around at the ends.
    const int from = m_index < 0 ? (step > 0 ? -1 : 0) : m_index;
    activate((from + step + count) % count, Qt::OtherFocusReason);
}

// The group is the tab stop; the focus goes on to its chosen button, which a screen reader then
// announces as the checked item.
void TRadioGroup::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    focusChosen(event->reason());
}

void TRadioGroup::focusChosen(Qt::FocusReason reason)
{
    QWidget *target = button(m_index >= 0 ? m_index : 0);
    if (!target || !hasFocus())
        return;
    target->setFocus(reason);
    // Qt announces the group as focused once its own focus change is over; the button comes
    // after it, so that the screen reader ends on the checked item.
    QTimer::singleShot(0, this, &TRadioGroup::announceChosen);
}

void TRadioGroup::announceChosen()
{
    QWidget *chosen = button(m_index);
    if (!chosen || !chosen->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(chosen, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// Tab from a button leaves the whole group, to the next stop after (or before) the group.
bool TRadioGroup::focusNextPrevChild(bool next)
{
    if (!holdsFocus())
        return QFrame::focusNextPrevChild(next);
    QWidget *const top = window();
    for (QWidget *w = next ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) || w->isWindow() || w->window() != top)
            continue;
        const QWidget *taker = w->focusProxy() ? w->focusProxy() : w;
        if (!(taker->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(top) || !w->isEnabled())
            continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void TRadioGroup::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    if (QRadioButton *b = button(m_index))
        b->update();
}

void TRadioGroup::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutButtons();
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutButtons();
}
