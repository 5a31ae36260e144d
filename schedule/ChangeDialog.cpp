// SPDX-License-Identifier: MIT
// ChangeDialog: adds or edits one change during the loan.
#include "ChangeDialog.h"

#include "AccessibleParts.h"
#include "ChangeText.h"
#include "DateEdit.h"
#include "Errors.h"
#include "FnpNumericEdit.h"
#include "LoanSchedule.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr LoanChangeKind Kinds[] = {
    LoanChangeKind::LumpSum,        LoanChangeKind::YearlyExtra,       LoanChangeKind::RateChange,
    LoanChangeKind::PaymentHoliday, LoanChangeKind::InterestOnlyUntil, LoanChangeKind::ExtraFrom,
    LoanChangeKind::ExtraUntil,
};

bool hasAmount(LoanChangeKind kind)
{
    return kind == LoanChangeKind::LumpSum || kind == LoanChangeKind::YearlyExtra;
}

bool onlyOnce(LoanChangeKind kind)
{
    return kind == LoanChangeKind::InterestOnlyUntil || kind == LoanChangeKind::ExtraFrom
        || kind == LoanChangeKind::ExtraUntil;
}

TFnpNumericEdit *numberField(QWidget *parent, const char *name, int decimals,
                             const QString &accessible)
{
    auto *field = new TFnpNumericEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setLoading(true);
    field->setDecimals(decimals);
    field->setLoading(false);
    field->setMinimumWidth(
        QFontMetrics(field->font()).horizontalAdvance(QStringLiteral("0000000000.00")) + 12);
    field->setAccessibleName(accessible);
    return field;
}

} // namespace

ChangeDialog::ChangeDialog(const LoanChange &change, std::vector<LoanChange> others,
                           QWidget *parent)
    : QDialog(parent)
    , m_change(change)
    , m_others(std::move(others))
{
    setObjectName(QStringLiteral("dlgChange"));
    setWindowTitle(tr("Change during the Loan"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    cmbKind = new QComboBox(this);
    cmbKind->setObjectName(QStringLiteral("cmbKind"));
    for (const LoanChangeKind kind : Kinds)
        cmbKind->addItem(QString::fromStdString(ChangeKindText(kind)), static_cast<int>(kind));
    cmbKind->setCurrentIndex(cmbKind->findData(static_cast<int>(change.Kind)));
    cmbKind->setAccessibleName(tr("Kind of change"));
    form->addRow(tr("&Kind:"), cmbKind);

    edtChangeDate = new TDateEdit(this);
    edtChangeDate->setObjectName(QStringLiteral("edtChangeDate"));
    edtChangeDate->setDate(change.Date);
    edtChangeDate->setAccessibleName(tr("Date of the change"));
    edtChangeDate->setAccessibleDescription(edtChangeDate->rules().howToType()
                                            + tr(" F4 opens a calendar."));
    m_dateCaption = new QLabel(tr("&Date:"), this);
    m_dateCaption->setBuddy(edtChangeDate);
    form->addRow(m_dateCaption, edtChangeDate);

    edtChangeAmount = numberField(this, "edtChangeAmount", 2, tr("Amount"));
    edtChangeAmount->setValue(static_cast<double>(change.Amount) / 100.0);
    m_amountCaption = new QLabel(tr("&Amount:"), this);
    m_amountCaption->setBuddy(edtChangeAmount);
    form->addRow(m_amountCaption, edtChangeAmount);

    edtChangeRate = numberField(this, "edtChangeRate", 3, tr("New annual rate in percent"));
    edtChangeRate->setValue(static_cast<double>(change.Rate) / 1e9);
    m_rateCaption = new QLabel(tr("New &rate (%):"), this);
    m_rateCaption->setBuddy(edtChangeRate);
    form->addRow(m_rateCaption, edtChangeRate);

    lblChangeProblem = new QLabel(this);
    lblChangeProblem->setObjectName(QStringLiteral("lblChangeProblem"));
    lblChangeProblem->setWordWrap(true);
    QPalette warn = lblChangeProblem->palette();
    warn.setColor(QPalette::WindowText, QColor(160, 0, 0));
    lblChangeProblem->setPalette(warn);
    lblChangeProblem->hide();
    // What is wrong is an alert, named by what it says.
    InstallLabelTextAccessible();
    MarkLabelAsText(lblChangeProblem, QString(), QAccessible::AlertMessage);
    layout->addWidget(lblChangeProblem);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChangeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ChangeDialog::reject);
    connect(cmbKind, &QComboBox::currentIndexChanged, this, &ChangeDialog::showKind);
    connect(edtChangeDate, &TDateEdit::dateRefused, this, &ChangeDialog::tellProblem);
    showKind();
    // The captions' column as wide as the widest caption of any kind of change, so that the
    // fields keep their width as the kind changes the captions.
    const QFontMetrics metrics(font());
    int captions = 0;
    for (const QString &caption : {tr("&Kind:"), tr("&Date:"), tr("&From (month):"),
                                   tr("&Amount:"), tr("New &rate (%):")})
        captions = std::max(captions, metrics.horizontalAdvance(QString(caption).remove('&')));
    for (QWidget *field : std::initializer_list<QWidget *> {cmbKind, edtChangeDate, edtChangeAmount,
                                                            edtChangeRate})
        if (QWidget *caption = form->labelForField(field))
            caption->setMinimumWidth(captions + 2);
    // As wide as its title needs in a title bar: the title in bold, and room for the window
    // menu's icon and the buttons beside it; its rows widen it further where they need to.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    form->invalidate();
    setMinimumWidth(std::max(layout->minimumSize().width(),
                             title.horizontalAdvance(windowTitle()) + 6 * title.height()));
}

void ChangeDialog::showKind()
{
    const auto kind = static_cast<LoanChangeKind>(cmbKind->currentData().toInt());
    m_amountCaption->setVisible(hasAmount(kind));
    edtChangeAmount->setVisible(hasAmount(kind));
    m_rateCaption->setVisible(kind == LoanChangeKind::RateChange);
    edtChangeRate->setVisible(kind == LoanChangeKind::RateChange);
    m_dateCaption->setText(kind == LoanChangeKind::YearlyExtra ? tr("&From (month):")
                                                               : tr("&Date:"));
    lblChangeProblem->hide();
}

void ChangeDialog::accept()
{
    LoanChange change;
    change.Kind = static_cast<LoanChangeKind>(cmbKind->currentData().toInt());
    change.Date = edtChangeDate->date();
    auto problem = [this](const QString &text) { tellProblem(text); };
    try {
        if (hasAmount(change.Kind)) {
            change.Amount = CentsFromValue(static_cast<long double>(edtChangeAmount->Value()));
            if (change.Amount <= 0)
                return problem(tr("The amount must be more than 0."));
        }
        if (change.Kind == LoanChangeKind::RateChange)
            change.Rate = NanoPercentFromValue(static_cast<long double>(edtChangeRate->Value()));
    } catch (const EMathError &) {
        return problem(tr("That number is too large."));
    } catch (const EConvertError &) {
        return problem(tr("That is not a number."));
    }
    if (onlyOnce(change.Kind))
        for (const LoanChange &other : m_others)
            if (other.Kind == change.Kind)
                return problem(tr("The loan already has “%1”: edit that one instead.")
                                   .arg(QString::fromStdString(ChangeKindText(change.Kind))));
    LoanChanges check;
    check.List = {change};
    try {
        CheckLoanChanges(check);
    } catch (const std::invalid_argument &) {
        return problem(tr("The amount must be more than 0 and the rate above -1200%."));
    }
    m_change = change;
    QDialog::accept();
}

void ChangeDialog::tellProblem(const QString &text)
{
    ShowAlert(lblChangeProblem, text);
}
