// The program without a mouse and without sight. What a screen reader is told: every control a
// person can use on every installed page screen, in the worksheet windows, the dialogs and the
// main window has an accessible name in words, and the fields with a help callout carry its text
// as their description. What the keyboard reaches: every menu, menu entry and dialog button has
// a mnemonic of its own within its menu or dialog, and Tab goes through every page, worksheet
// window and dialog in reading order.

#include "guitestsupport.h"

#include "answers/pagecatalogue.h"
#include "common/errordialog.h"
#include "common/qtuserdialogs.h"
#include "history/historydialog.h"
#include "messages/reporterror.h"
#include "packet/exportdialog.h"
#include "pages/multipledialog.h"
#include "pages/pagescreen.h"
#include "shell/aboutdialog.h"
#include "shell/commandactions.h"
#include "shell/hourlyratedialog.h"
#include "shell/mainmenus.h"
#include "shell/selectedformsdialog.h"
#include "shell/windowscaledialog.h"
#include "window/mnemonics.h"
#include "worksheets/worksheetwindow.h"
#include "worksheets/worksheetwindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget);
}

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

// The controls under `top` that a person can reach (shown, or shown with their window) whose
// accessible name has no word in it: none, or a bare "?" or "...". Those under `leaveOut` are
// checked elsewhere.
QStringList unnamedControls(QWidget *top, const QString &where, const QWidget *leaveOut = nullptr)
{
    static const QRegularExpression word(u"\\w{2,}"_s);
    QStringList unnamed;
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        if (!isControl(widget) || !widget->isVisibleTo(top))
            continue;
        if (leaveOut && (widget == leaveOut || leaveOut->isAncestorOf(widget)))
            continue;
        // The line edit inside a combo box or spin box is named by its owner, and the headers
        // of a table are part of the table a screen reader is told of.
        if (isControl(widget->parentWidget())
            && (qobject_cast<QLineEdit *>(widget) || qobject_cast<QHeaderView *>(widget)))
            continue;
        const QString name = accessibleText(widget, QAccessible::Name);
        if (!word.match(name).hasMatch())
            unnamed.append(u"%1: %2 %3 \"%4\""_s.arg(where,
                QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                name));
    }
    return unnamed;
}

// The entries (actions or buttons) of one menu or dialog without a mnemonic, or with the letter
// of one before them.
template<typename Entry>
QStringList mnemonicFaults(const QList<Entry *> &entries, const QString &where)
{
    QStringList faults;
    QHash<QChar, QString> owners;
    for (const Entry *entry : entries) {
        if (entry->text().isEmpty())
            continue; // a separator
        const std::optional<QChar> letter = MnemonicOf(entry->text());
        if (!letter)
            faults.append(u"%1: \"%2\" has no mnemonic"_s.arg(where, entry->text()));
        else if (owners.contains(*letter))
            faults.append(u"%1: \"%2\" and \"%3\" share %4"_s.arg(
                where, owners.value(*letter), entry->text(), *letter));
        else
            owners.insert(*letter, entry->text());
    }
    return faults;
}

// Where Tab goes against reading order: the focus chain of `top` from its first control, each
// stop compared with the one before. Controls in one line (within half a row of each other) go
// left to right and a new line starts below; Tab may go up only into a column to the right of
// the control it leaves (the next group of a window laid out in columns).
QStringList readingOrderFaults(QWidget *top, const QString &where)
{
    QList<QWidget *> chain;
    for (QWidget *widget = top->nextInFocusChain(); widget && widget != top;
         widget = widget->nextInFocusChain()) {
        if (top->isAncestorOf(widget) && widget->isVisibleTo(top)
            && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
            chain.append(widget);
    }
    constexpr int kHalfARow = 10;
    QStringList faults;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QPoint before = chain.at(i - 1)->mapTo(top, QPoint(0, 0));
        const QPoint after = chain.at(i)->mapTo(top, QPoint(0, 0));
        const bool sameLine = std::abs(after.y() - before.y()) <= kHalfARow;
        const bool nextColumn = after.x() >= before.x() + chain.at(i - 1)->width();
        if (sameLine ? after.x() < before.x() : after.y() < before.y() && !nextColumn)
            faults.append(u"%1: Tab goes from %2 (%3, %4) back to %5 (%6, %7)"_s.arg(where,
                chain.at(i - 1)->objectName(), QString::number(before.x()),
                QString::number(before.y()), chain.at(i)->objectName(), QString::number(after.x()),
                QString::number(after.y())));
    }
    return faults;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyPageScreenNamesItsControls();
    void helpCalloutsDescribeTheirFields();
    void worksheetWindowsNameTheirControls();
    void dialogsNameTheirControls();
    void mainWindowNamesItsControls();
    void everyMenuEntryHasItsOwnMnemonic();
    void everyDialogButtonHasItsOwnMnemonic();
    void tabGoesInReadingOrder();
    void everyShortcutIsInTheManual();
    void everyCommandIsReachableFromTheKeyboard();
    void altLetterOpensItsMenuFromAField_data();
    void altLetterOpensItsMenuFromAField();

private:
    // Every fixed dialog of the program, made as the commands make them.
    std::vector<std::unique_ptr<QDialog>> fixedDialogs();
    // The three worksheet windows over the main window.
    std::vector<std::unique_ptr<TfrmWorksheet>> worksheetWindows();

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestAccessibility::init()
{
    m_installation = std::make_unique<TestInstallation>(TestInstallation::InstalledPageScreens());
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestAccessibility::cleanup()
{
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestAccessibility::everyPageScreenNamesItsControls()
{
    QStringList unnamed;
    for (int page = 0; page < PageCount; ++page) {
        if (PageAt(page).opener == PageOpener::None)
            continue;
        m_window->pages().DisplayAPage(PageTag(page, 0));
        unnamed += unnamedControls(m_window->pages().panel(), u"page %1"_s.arg(page));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::helpCalloutsDescribeTheirFields()
{
    // General information: the county has a callout that says what to type.
    m_window->pages().DisplayAPage(0);
    QLineEdit *county = nullptr;
    for (QLineEdit *edit : m_window->pages().panel()->findChildren<QLineEdit *>()) {
        if (accessibleText(edit, QAccessible::Name).startsWith(u"County of the probate court"_s))
            county = edit;
    }
    QVERIFY(county);
    QVERIFY(accessibleText(county, QAccessible::Description).startsWith(u"The county only"_s));
    // A help button says what it helps with, never only "?".
    int helpButtons = 0;
    for (QAbstractButton *button : m_window->pages().panel()->findChildren<QAbstractButton *>()) {
        if (button->text() != u"?"_s)
            continue;
        ++helpButtons;
        QVERIFY2(accessibleText(button, QAccessible::Name).startsWith(u"Help on "_s),
            qPrintable(button->objectName()));
    }
    QVERIFY(helpButtons > 0);
}

std::vector<std::unique_ptr<QDialog>> TestAccessibility::fixedDialogs()
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<TfrmErrorDlg>(ComposeErrorReport(21202)));
    dialogs.push_back(std::make_unique<TfrmAboutDlg>());
    dialogs.push_back(std::make_unique<TfrmWindowScale>(1.0));
    dialogs.push_back(std::make_unique<TfrmHourlyRate>(150.0));
    dialogs.push_back(std::make_unique<TfrmSelectedForms>());
    dialogs.push_back(std::make_unique<TfrmExportForFiling>(u"Jane Roe"_s));
    dialogs.push_back(std::make_unique<TfrmMultiple>(27, m_window->store()));
    dialogs.push_back(
        std::make_unique<TfrmMultiple>(27, m_window->store(), nullptr, PickerPurpose::Delete));
    dialogs.push_back(std::make_unique<TfrmHistory>(
        PrintSnapshotList(), m_window->store(), FieldLabels({}), u"Smith.tl5"_s));
    return dialogs;
}

std::vector<std::unique_ptr<TfrmWorksheet>> TestAccessibility::worksheetWindows()
{
    std::vector<std::unique_ptr<TfrmWorksheet>> windows;
    for (const WorksheetKind kind :
        {WorksheetKind::Kin, WorksheetKind::Accounting, WorksheetKind::Time}) {
        windows.push_back(CreateWorksheetWindow(kind, *m_window, m_window.get()));
        windows.back()->show();
    }
    return windows;
}

void TestAccessibility::worksheetWindowsNameTheirControls()
{
    QStringList unnamed;
    for (const auto &window : worksheetWindows()) {
        unnamed += unnamedControls(window.get(), window->windowTitle());
        window->ensureClosed();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::dialogsNameTheirControls()
{
    QStringList unnamed;
    for (const auto &dialog : fixedDialogs())
        unnamed += unnamedControls(dialog.get(), dialog->objectName());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::mainWindowNamesItsControls()
{
    // The page's own fields are checked above; here the tree, the tool bar and the frame.
    const QStringList unnamed
        = unnamedControls(m_window.get(), u"main window"_s, m_window->pages().panel());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::everyMenuEntryHasItsOwnMnemonic()
{
    // The menus as a case with recent files shows them.
    QStringList recent {u"/cases/a & b.tl5"_s, u"/cases/second.tl5"_s};
    m_window->menus().RebuildRecentMenu(recent);
    QStringList faults;
    std::function<void(const QList<QAction *> &, const QString &)> walkMenu;
    walkMenu = [&](const QList<QAction *> &entries, const QString &where) {
        faults += mnemonicFaults(entries, where);
        for (const QAction *entry : entries) {
            if (entry->menu())
                walkMenu(entry->menu()->actions(), where + u" > "_s + entry->text());
        }
    };
    walkMenu(m_window->menuBar()->actions(), u"menu bar"_s);
    walkMenu(m_window->menus().popup()->actions(), u"page popup"_s);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::everyDialogButtonHasItsOwnMnemonic()
{
    QStringList faults;
    const auto check = [&faults](QWidget *dialog, const QString &where) {
        QList<QAbstractButton *> outside;
        QList<QList<QAbstractButton *>> pages;
        for (const QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
            for (int i = 0; i < tabs->count(); ++i)
                pages.append(tabs->widget(i)->findChildren<QAbstractButton *>());
        }
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            const bool onAPage = std::any_of(pages.cbegin(), pages.cend(),
                [button](const QList<QAbstractButton *> &page) { return page.contains(button); });
            if (!onAPage && !button->text().isEmpty() && button->text() != u"?"_s)
                outside.append(button);
        }
        faults += mnemonicFaults(outside, where);
        for (const QList<QAbstractButton *> &page : std::as_const(pages))
            faults += mnemonicFaults(page + outside, where + u" (a tab)"_s);
    };
    for (const auto &dialog : fixedDialogs())
        check(dialog.get(), dialog->objectName());
    for (const auto &window : worksheetWindows()) {
        check(window.get(), window->objectName());
        window->ensureClosed();
    }
    // A question with buttons of its own (recovery, a case open elsewhere, a changed file).
    QtUserDialogs questions;
    QTimer::singleShot(0, this, [&check, &faults] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box) {
            faults += u"the question did not show"_s;
            return;
        }
        check(box, u"a question"_s);
        box->close();
    });
    questions.askChoice(
        nullptr, u"Recover the changes?"_s, {u"Recover"_s, u"Discard"_s, u"Later"_s});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::tabGoesInReadingOrder()
{
    QStringList faults;
    for (int page = 0; page < PageCount; ++page) {
        if (PageAt(page).opener == PageOpener::None)
            continue;
        m_window->pages().DisplayAPage(PageTag(page, 0));
        faults += readingOrderFaults(m_window->pages().panel(), u"page %1"_s.arg(page));
    }
    for (const auto &window : worksheetWindows()) {
        faults += readingOrderFaults(window.get(), window->objectName());
        window->ensureClosed();
    }
    for (const auto &dialog : fixedDialogs()) {
        dialog->show();
        faults += readingOrderFaults(dialog.get(), dialog->objectName());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::everyShortcutIsInTheManual()
{
    QFile manual(QStringLiteral(TOLVANE5_MANUAL));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    QStringList missing;
    for (const QAction *action : m_window->findChildren<QAction *>()) {
        const QString keys = action->shortcut().toString(QKeySequence::PortableText);
        if (!keys.isEmpty() && !text.contains(keys))
            missing.append(keys + u" ("_s + WithoutMnemonic(action->text()) + u')');
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
}

void TestAccessibility::everyCommandIsReachableFromTheKeyboard()
{
    // A command is reached from the keyboard through a menu (Alt and its letter) or its keys.
    QSet<const QAction *> inMenus;
    std::function<void(const QList<QAction *> &)> collect = [&](const QList<QAction *> &entries) {
        for (const QAction *entry : entries) {
            inMenus.insert(entry);
            if (entry->menu())
                collect(entry->menu()->actions());
        }
    };
    collect(m_window->menuBar()->actions());
    collect(m_window->menus().popup()->actions());
    QStringList unreachable;
    for (int command = 0; command <= int(Command::CaseFigures); ++command) {
        const QAction *action = m_window->commands().action(Command(command));
        // Quit is the desktop's own close, beside Exit; the worksheets open from the Display
        // menu's Worksheets entries as from the tree.
        if (Command(command) == Command::Quit || Command(command) == Command::KinWorksheet
            || Command(command) == Command::AccountingWorksheet
            || Command(command) == Command::TimeWorksheet)
            continue;
        if (!inMenus.contains(action) && action->shortcut().isEmpty())
            unreachable.append(action->objectName());
    }
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(u", ")));
}

void TestAccessibility::altLetterOpensItsMenuFromAField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("File") << int(Qt::Key_F) << u"mnuFile"_s;
    QTest::newRow("Display") << int(Qt::Key_D) << u"mnuDisplay"_s;
    QTest::newRow("Options") << int(Qt::Key_O) << u"mnuOptions"_s;
    QTest::newRow("Help") << int(Qt::Key_H) << u"mnuHelp"_s;
}

void TestAccessibility::altLetterOpensItsMenuFromAField()
{
    QFETCH(int, key);
    QFETCH(QString, menu);
    m_window->pages().DisplayAPage(0);
    QLineEdit *field = nullptr;
    for (QLineEdit *edit : m_window->pages().panel()->findChildren<QLineEdit *>()) {
        if (accessibleText(edit, QAccessible::Name) == u"Name of the probate judge"_s)
            field = edit;
    }
    QVERIFY(field);
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
    QApplication::activePopupWidget()->close();
    QCOMPARE(field->text(), QString());
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
