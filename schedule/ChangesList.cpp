// SPDX-License-Identifier: MIT
// ChangesList: the schedule window's list of changes during the loan.
#include "ChangesList.h"

#include "ChangeDialog.h"
#include "ChangeText.h"
#include "UserDateFormat.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

/// The rows of the list: one per change, by date, with the words every view uses.
class ChangesModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setLines(std::vector<ChangeLine> lines)
    {
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
    }
    const std::vector<ChangeLine> &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 4;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const ChangeLine &line = m_lines[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            switch (index.column()) {
            case 0:
                return QString::fromStdString(FormatDate(line.Date, m_dates));
            case 1:
                return QString::fromStdString(line.Kind);
            case 2:
                return QString::fromStdString(line.Value);
            case 3:
                return QString::fromStdString(line.Effect);
            }
        }
        if (role == Qt::TextAlignmentRole && index.column() == 2)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char *const headings[]
            = {QT_TRANSLATE_NOOP("ChangesList", "Date"), QT_TRANSLATE_NOOP("ChangesList", "Change"),
               QT_TRANSLATE_NOOP("ChangesList", "Amount or rate"),
               QT_TRANSLATE_NOOP("ChangesList", "Applies")};
        return section >= 0 && section < 4
            ? QCoreApplication::translate("ChangesList", headings[section])
            : QVariant();
    }

private:
    std::vector<ChangeLine> m_lines;
    DateFormat m_dates = UserDateFormat();
};

namespace {

ChangesList::ChangeEditor &changeEditor()
{
    static ChangesList::ChangeEditor editor
        = [](QWidget *parent, const LoanChange &change,
             const std::vector<LoanChange> &others) -> std::optional<LoanChange> {
        ChangeDialog dialog(change, others, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.change();
    };
    return editor;
}

} // namespace

void ChangesList::setChangeEditor(ChangeEditor editor)
{
    changeEditor() = std::move(editor);
}

ChangesList::ChangesList(const NumberFormat &format, QWidget *parent)
    : QWidget(parent)
    , m_format(format)
    , m_model(new ChangesModel(this))
{
    setObjectName(QStringLiteral("pnlChanges"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    tvChanges = new QTableView(this);
    tvChanges->setObjectName(QStringLiteral("tvChanges"));
    tvChanges->setModel(m_model);
    tvChanges->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvChanges->setSelectionMode(QAbstractItemView::SingleSelection);
    tvChanges->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvChanges->verticalHeader()->hide();
    tvChanges->horizontalHeader()->setStretchLastSection(true);
    tvChanges->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvChanges->setAccessibleName(tr("Changes"));
    tvChanges->setAccessibleDescription(
        tr("Changes during the loan, by date. Insert adds a change, Enter edits it, "
           "Delete removes it"));
    tvChanges->setTabKeyNavigation(false);
    tvChanges->installEventFilter(this);
    layout->addWidget(tvChanges, 1);

    auto *buttonRow = new QHBoxLayout;
    btnAddChange = new QPushButton(tr("&Add Change..."), this);
    btnAddChange->setObjectName(QStringLiteral("btnAddChange"));
    btnEditChange = new QPushButton(tr("Ed&it..."), this);
    btnEditChange->setObjectName(QStringLiteral("btnEditChange"));
    // Alt+M is the compounding's, in the terms panel of the same window.
    btnRemoveChange = new QPushButton(tr("Remo&ve"), this);
    btnRemoveChange->setObjectName(QStringLiteral("btnRemoveChange"));
    for (QPushButton *b : {btnAddChange, btnEditChange, btnRemoveChange}) {
        b->setAutoDefault(false);
        buttonRow->addWidget(b);
    }
    btnAddChange->setAccessibleDescription(tr("Adds a change during the loan"));
    btnEditChange->setAccessibleDescription(tr("Edits the chosen change"));
    btnRemoveChange->setAccessibleDescription(tr("Removes the chosen change"));
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);

    chkLowerPayment = new QCheckBox(tr("Lo&wer the payment after a lump sum"), this);
    chkLowerPayment->setObjectName(QStringLiteral("chkLowerPayment"));
    chkLowerPayment->setAccessibleName(tr("Lower the payment after a lump sum"));
    chkLowerPayment->setAccessibleDescription(
        tr("Without it the payment stays and the loan ends sooner"));
    chkKeepPayment = new QCheckBox(tr("&Keep the payment at a rate change"), this);
    chkKeepPayment->setObjectName(QStringLiteral("chkKeepPayment"));
    chkKeepPayment->setAccessibleName(tr("Keep the payment at a rate change"));
    chkKeepPayment->setAccessibleDescription(
        tr("Without it the payment is recomputed for the rest of the term at the new rate"));
    // Side by side, so that the list leaves the schedule its room.
    auto *choices = new QHBoxLayout;
    choices->setSpacing(16);
    choices->addWidget(chkLowerPayment);
    choices->addWidget(chkKeepPayment);
    choices->addStretch(1);
    layout->addLayout(choices);

    connect(btnAddChange, &QPushButton::clicked, this, &ChangesList::btnAddChangeClick);
    connect(btnEditChange, &QPushButton::clicked, this, &ChangesList::btnEditChangeClick);
    connect(btnRemoveChange, &QPushButton::clicked, this, &ChangesList::btnRemoveChangeClick);
    connect(tvChanges, &QTableView::doubleClicked, this, &ChangesList::btnEditChangeClick);
    connect(chkLowerPayment, &QCheckBox::toggled, this, [this](bool on) {
        LoanChanges next = m_changes;
        next.LowerPayment = on;
        commit(next, currentIndex());
    });
    connect(chkKeepPayment, &QCheckBox::toggled, this, [this](bool on) {
        LoanChanges next = m_changes;
        next.KeepPayment = on;
        commit(next, currentIndex());
    });
    connect(tvChanges->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ChangesList::updateButtons);
    setTabOrder(tvChanges, btnAddChange);
    setTabOrder(btnAddChange, btnEditChange);
    setTabOrder(btnEditChange, btnRemoveChange);
    setTabOrder(btnRemoveChange, chkLowerPayment);
    setTabOrder(chkLowerPayment, chkKeepPayment);
    updateButtons();
}

ChangesList::~ChangesList() = default;

void ChangesList::setChanges(const LoanChanges &changes)
{
    m_changes = changes;
    m_changes.List = ChangesByDate(changes.List);
    const QSignalBlocker lower(chkLowerPayment);
    const QSignalBlocker keep(chkKeepPayment);
    chkLowerPayment->setChecked(m_changes.LowerPayment);
    chkKeepPayment->setChecked(m_changes.KeepPayment);
    m_model->setLines(ChangeLines(m_changes, {}, m_format));
    updateButtons();
}

void ChangesList::setEffects(const std::vector<ChangeEffect> &effects)
{
    const int current = currentIndex();
    m_model->setLines(ChangeLines(m_changes, effects, m_format));
    if (current >= 0 && current < m_model->rowCount())
        tvChanges->setCurrentIndex(m_model->index(current, 0));
    updateButtons();
}

int ChangesList::currentIndex() const
{
    const QModelIndex index = tvChanges->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void ChangesList::updateButtons()
{
    const bool chosen = currentIndex() >= 0;
    btnEditChange->setEnabled(chosen);
    btnRemoveChange->setEnabled(chosen);
}

void ChangesList::commit(LoanChanges changes, int selectIndex)
{
    m_changes = std::move(changes);
    m_changes.List = ChangesByDate(m_changes.List);
    m_model->setLines(ChangeLines(m_changes, {}, m_format));
    if (selectIndex >= 0 && selectIndex < m_model->rowCount())
        tvChanges->setCurrentIndex(m_model->index(selectIndex, 0));
    updateButtons();
    Q_EMIT changesEdited();
}

void ChangesList::btnAddChangeClick()
{
    LoanChange fresh;
    fresh.Date = m_newDate;
    const std::optional<LoanChange> added = changeEditor()(this, fresh, m_changes.List);
    if (!added)
        return;
    LoanChanges next = m_changes;
    next.List.push_back(*added);
    // The new change's row, once sorted: the last of its date.
    int row = 0;
    for (const LoanChange &c : next.List)
        if (c.Date <= added->Date)
            ++row;
    commit(next, row - 1);
    tvChanges->setFocus();
}

void ChangesList::btnEditChangeClick()
{
    const int row = currentIndex();
    if (row < 0)
        return;
    std::vector<LoanChange> others = m_changes.List;
    others.erase(others.begin() + row);
    const std::optional<LoanChange> edited
        = changeEditor()(this, m_changes.List[static_cast<std::size_t>(row)], others);
    if (!edited)
        return;
    LoanChanges next = m_changes;
    next.List[static_cast<std::size_t>(row)] = *edited;
    // Where the edited change lands once sorted.
    const std::vector<LoanChange> sorted = ChangesByDate(next.List);
    int landed = row;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] == *edited)
            landed = static_cast<int>(i);
    commit(next, landed);
    tvChanges->setFocus();
}

void ChangesList::btnRemoveChangeClick()
{
    const int row = currentIndex();
    if (row < 0)
        return;
    LoanChanges next = m_changes;
    next.List.erase(next.List.begin() + row);
    commit(next, std::min(row, static_cast<int>(next.List.size()) - 1));
    tvChanges->setFocus();
}

bool ChangesList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tvChanges && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Insert:
            btnAddChangeClick();
            return true;
        case Qt::Key_Delete:
            btnRemoveChangeClick();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            btnEditChangeClick();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
