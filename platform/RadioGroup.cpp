// SPDX-License-Identifier: MIT
// TRadioGroup: a captionless group of radio buttons that is one tab stop and reports its choice.
#include "RadioGroup.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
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

// A radio button that never takes the focus itself: the group does, and lends it the focus
// frame while it holds the choice, so the user sees where the arrow keys act.
class GroupRadioButton : public QRadioButton
{
public:
    GroupRadioButton(const QString &text, TRadioGroup *group)
        : QRadioButton(text, group)
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoExclusive(false);
        setStyle(groupButtonStyle());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        if (isChecked() && parentWidget()->hasFocus())
            opt.state |= QStyle::State_HasFocus;
        style()->drawControl(QStyle::CE_RadioButton, &opt, &p, this);
    }

    // The group decides the choice; a click on the chosen button must not uncheck it.
    void nextCheckState() override { }
};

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

void TRadioGroup::rebuild()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        auto *b = new GroupRadioButton(m_items.at(i), this);
        b->setChecked(i == m_index);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            setFocus(Qt::MouseFocusReason);
            choose(i, true);
        });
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
    if (index < -1 || index >= m_items.size())
        return;
    const bool changed = index != m_index;
    m_index = index;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == m_index);
    if (changed && byUser)
        emit itemClicked();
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
    // The arrows walk through the items in their order and wrap around at the ends.
    const int from = m_index < 0 ? (step > 0 ? -1 : 0) : m_index;
    choose((from + step + count) % count, true);
    event->accept();
}

void TRadioGroup::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    if (QRadioButton *b = button(m_index))
        b->update();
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
