// SPDX-License-Identifier: MIT
// TfrmSchedule's loan file commands: Open Loan, the recent loans, Save, Save As, the title's
// unsaved-changes mark and the question before a changed loan's window closes, and Compare.
#include "ScheduleWindow.h"

#include "CompareWindow.h"
#include "Errors.h"
#include "ExceptionGuard.h"
#include "InfoMessage.h"
#include "LoanFiles.h"
#include "PdfFile.h"
#include "RefinanceWindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

TfrmSchedule::CloseQuestion &closeQuestionHook()
{
    static TfrmSchedule::CloseQuestion hook;
    return hook;
}

TfrmSchedule::CloseAnswer closeQuestion(QWidget *window, const QString &words)
{
    if (closeQuestionHook())
        return closeQuestionHook()(window, words);
    // Buttons of its own, so that each has a letter for Alt (Escape is Cancel).
    QMessageBox box(QMessageBox::Question, window->windowTitle(), words, QMessageBox::NoButton,
                    window);
    QPushButton *save = box.addButton(QCoreApplication::translate("TfrmSchedule", "&Save"),
                                      QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QCoreApplication::translate("TfrmSchedule", "&Discard"),
                                         QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("TfrmSchedule", "Cancel"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return TfrmSchedule::CloseAnswer::Save;
    if (box.clickedButton() == discard)
        return TfrmSchedule::CloseAnswer::Discard;
    return TfrmSchedule::CloseAnswer::Cancel;
}

} // namespace

void TfrmSchedule::setCloseQuestion(CloseQuestion question)
{
    closeQuestionHook() = std::move(question);
}

TfrmSchedule *TfrmSchedule::openFile(const QString &path, const NumberFormat &format,
                                     QWidget *owner)
{
    try {
        const LoanFile file = OpenLoanFileAt(path);
        auto *window = new TfrmSchedule(file.Loan, format, owner);
        window->m_clean = file;
        window->m_filePath = QFileInfo(path).absoluteFilePath();
        window->updateTitle();
        window->show();
        window->raise();
        window->activateWindow();
        RecentLoans::remember(path);
        return window;
    } catch (const LoanFileError &e) {
        // A file that cannot be opened is a failure, told as a warning.
        ShowWarningMessage(LoanFileMessage(e), owner);
        if (e.problem() == LoanFileProblem::Unreadable && !QFileInfo::exists(path))
            RecentLoans::forget(path);
    } catch (const EMathError &) {
        ShowInfoMessage(text(ScheduleOverflowMessage()), owner);
    }
    return nullptr;
}

LoanFile TfrmSchedule::loanFile() const
{
    LoanFile file = m_clean;
    file.Loan = m_inputs;
    return file;
}

bool TfrmSchedule::isModified() const
{
    return !(loanFile() == m_clean);
}

void TfrmSchedule::updateTitle()
{
    // The loan's name first, a number where another window shows the same loan, and before it
    // all "*" while the loan has changes that are not saved.
    const QString loan = text(ScheduleTitle(m_inputs, m_format));
    const QString named
        = m_clean.Name.empty() ? loan : text(m_clean.Name) + QStringLiteral(" \u2013 ") + loan;
    auto numbered = [&named](int n) {
        return n > 1 ? QStringLiteral("%1 (%2)").arg(named).arg(n) : named;
    };
    // A window keeps its number while its title stays that of its loan (a new plan names the
    // window anew).
    if (named != m_titledLoan) {
        m_titledLoan = named;
        m_titleNumber = 0;
    }
    if (m_titleNumber == 0) {
        QStringList taken;
        if (parentWidget())
            for (QObject *child : parentWidget()->children())
                if (auto *w = qobject_cast<TfrmSchedule *>(child); w && w != this && w->isVisible())
                    taken << (w->windowTitle().startsWith(QLatin1Char('*'))
                                  ? w->windowTitle().mid(1)
                                  : w->windowTitle());
        m_titleNumber = 1;
        while (taken.contains(numbered(m_titleNumber)))
            ++m_titleNumber;
    }
    setWindowTitle(isModified() ? QLatin1Char('*') + numbered(m_titleNumber)
                                : numbered(m_titleNumber));
}

void TfrmSchedule::createMenu(QBoxLayout *layout)
{
    mnuSchedule = new QMenuBar(this);
    mnuSchedule->setObjectName(QStringLiteral("mnuSchedule"));
    // Alt+F already moves to the first payment date, and every letter of "File" has its
    // control: F10 opens the menu, as on other desktops, and each item has its own keys.
    QMenu *file = mnuSchedule->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    auto *openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    openMenu->setContext(Qt::WindowShortcut);
    connect(openMenu, &QShortcut::activated, this, [this, file] {
        mnuSchedule->setActiveAction(file->menuAction());
    });
    auto item = [this, file](const char *name, const QString &caption, const QKeySequence &keys,
                             const QString &tip, auto handler) {
        QAction *action = file->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setStatusTip(tip);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this,
                [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
        return action;
    };
    mnuFileOpenLoan = item(
        "mnuFileOpenLoan", tr("&Open Loan..."), QKeySequence(Qt::CTRL | Qt::Key_O),
        tr("Opens a saved loan in a window of its own"), &TfrmSchedule::mnuFileOpenLoanClick);
    mnuFileRecent = file->addMenu(tr("&Recent Loans"));
    mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
    connect(mnuFileRecent, &QMenu::aboutToShow, this, [this] {
        FillRecentLoansMenu(mnuFileRecent, [this](const QString &path) {
            openFile(path, m_format, parentWidget() ? parentWidget() : this);
        });
    });
    file->addSeparator();
    mnuFileSave = item("mnuFileSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       tr("Saves the loan in its file"), &TfrmSchedule::mnuFileSaveClick);
    mnuFileSaveAs
        = item("mnuFileSaveAs", tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
               tr("Saves the loan in a file you choose"), &TfrmSchedule::mnuFileSaveAsClick);
    file->addSeparator();
    mnuFileCompare = item("mnuFileCompare", tr("Co&mpare..."), QKeySequence(),
                          tr("Puts this loan and the other open loans side by side"),
                          &TfrmSchedule::mnuFileCompareClick);
    mnuFileRefinance
        = item("mnuFileRefinance", tr("Re&finance..."), QKeySequence(),
               tr("Shows what refinancing this loan on a day would save"),
               &TfrmSchedule::mnuFileRefinanceClick);
    file->addSeparator();
    QAction *close = file->addAction(tr("&Close"));
    close->setObjectName(QStringLiteral("mnuFileClose"));
    connect(close, &QAction::triggered, this, [this] { btnClose->click(); });
    layout->setMenuBar(mnuSchedule);
}

void TfrmSchedule::mnuFileOpenLoanClick()
{
    QWidget *owner = parentWidget() ? parentWidget() : this;
    for (const QString &path : LoanFileDialogs::current().chooseToOpen(this))
        openFile(path, m_format, owner);
}

bool TfrmSchedule::saveIn(const QString &path)
{
    LoanFile file = loanFile();
    if (file.Name.empty())
        file.Name = QFileInfo(path).completeBaseName().toStdString();
    try {
        SaveLoanFileAt(path, file);
    } catch (const LoanFileError &e) {
        ShowWarningMessage(LoanFileMessage(e), this);
        return false;
    } catch (const std::invalid_argument &) {
        // A file name with a control character as the loan's name: the file keeps none.
        file.Name.clear();
        SaveLoanFileAt(path, file);
    }
    m_clean = file;
    m_filePath = QFileInfo(path).absoluteFilePath();
    updateTitle();
    RecentLoans::remember(m_filePath);
    return true;
}

bool TfrmSchedule::mnuFileSaveClick()
{
    return m_filePath.isEmpty() ? mnuFileSaveAsClick() : saveIn(m_filePath);
}

bool TfrmSchedule::mnuFileSaveAsClick()
{
    const QString name = m_clean.Name.empty() ? tr("Loan") : text(m_clean.Name);
    const QString suggested = m_filePath.isEmpty()
        ? QDir(DocumentsFolder())
              .filePath(
                  name
                  + QLatin1String(LoanFileExtension.data(), qsizetype(LoanFileExtension.size())))
        : m_filePath;
    const QString path = LoanFileDialogs::current().chooseToSave(this, suggested);
    return !path.isEmpty() && saveIn(path);
}

void TfrmSchedule::mnuFileCompareClick()
{
    // This loan first, then the other open schedules in the order they were opened.
    std::vector<ComparedLoan> loans;
    auto add = [&loans](const TfrmSchedule *window) {
        if (loans.size() < 4)
            loans.push_back({window->m_clean.Name.empty()
                                 ? tr("Loan %1").arg(loans.size() + 1).toStdString()
                                 : window->m_clean.Name,
                             window->m_inputs});
    };
    add(this);
    if (parentWidget())
        for (QObject *child : parentWidget()->children())
            if (auto *w = qobject_cast<TfrmSchedule *>(child); w && w != this && w->isVisible())
                add(w);
    if (loans.size() < 2) {
        ShowInfoMessage(tr("Open another loan to compare this one with: a cell of "
                           "the grid, or a saved loan with Open Loan."),
                        this);
        return;
    }
    auto *compare
        = new TfrmCompare(std::move(loans), m_format, parentWidget() ? parentWidget() : this);
    compare->show();
    compare->raise();
    compare->activateWindow();
}

void TfrmSchedule::mnuFileRefinanceClick()
{
    // A window of this loan's own: it closes with this window.
    auto *refinance = new TfrmRefinance(m_inputs, m_format, m_document->Dates, this);
    refinance->show();
    refinance->raise();
    refinance->activateWindow();
}

void TfrmSchedule::closeEvent(QCloseEvent *event)
{
    if (isModified()) {
        const QString question = m_filePath.isEmpty()
            ? tr("Save this loan before closing its window?")
            : tr("Save the changes to \u201C%1\u201D before closing its window?")
                  .arg(QFileInfo(m_filePath).fileName());
        switch (closeQuestion(this, question)) {
        case CloseAnswer::Save:
            if (!mnuFileSaveClick()) {
                event->ignore();
                return;
            }
            break;
        case CloseAnswer::Discard:
            break;
        case CloseAnswer::Cancel:
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}
