/*
 * Gathers what the Find Field dialog can look for, namely page fields, worksheet entry fields and
 * menu commands, and goes to the chosen one. entries builds the list: the page fields are read on
 * first use and kept, while worksheet and menu entries are rebuilt on every call. FindField runs
 * the dialog, and go acts on the choice by its kind: it shows the page and focuses the field,
 * opens the worksheet at the control, or triggers the action of that object name.
 */
#include "fieldfinder.h"

#include "answers/answerstore.h"
#include "answers/pagecatalogue.h"
#include "case/casedocument.h"
#include "commandwindow.h"
#include "common/userdialogs.h"
#include "findfielddialog.h"
#include "pages/pagecontrols.h"
#include "pages/pagescreen.h"
#include "settings/folders.h"
#include "window/mnemonics.h"
#include "worksheets/accountingworksheet.h"
#include "worksheets/kinworksheet.h"
#include "worksheets/timeworksheet.h"
#include "worksheets/worksheethost.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace Tolvane5 {

namespace {

// The fields of the three worksheet windows, by the captions of their entry panels.
QList<FindEntry> worksheetEntries()
{
    QList<FindEntry> entries;
    for (const WorksheetDesign *design :
        {&TfrmKinWk::Design(), &TfrmAccountingWk::Design(), &TfrmTimeWk::Design()}) {
        for (const EntryControl &control : design->controls) {
            // Controls with a null or empty caption are not offered.
            if (!control.caption || QStringView(control.caption).isEmpty())
                continue;
            FindEntry entry;
            entry.kind = FindEntry::Kind::WorksheetColumn;
            entry.label = WithoutMnemonic(QString::fromUtf16(control.caption));
            entry.where = QString::fromUtf16(design->caption);
            // Kept as an int and turned back into a WorksheetKind in go.
            entry.worksheet = int(design->kind);
            entry.control = QString::fromUtf16(control.name);
            entries.append(entry);
        }
    }
    return entries;
}

// The commands of the menus (the pages of the Display menu among them), with the menus they
// stand in.
QList<FindEntry> commandEntries(QMenuBar *menus)
{
    QList<FindEntry> entries;
    // A std::function, so the lambda can call itself for submenus.
    std::function<void(const QList<QAction *> &, const QString &)> walk;
    walk = [&](const QList<QAction *> &actions, const QString &where) {
        for (QAction *action : actions) {
            // A hidden entry holding a submenu hides that submenu's whole subtree from the list.
            if (action->isSeparator() || action->text().isEmpty() || !action->isVisible())
                continue;
            const QString text = WithoutMnemonic(action->text());
            if (QMenu *submenu = action->menu()) {
                walk(submenu->actions(),
                    where.isEmpty() ? text : where + QStringLiteral(" > ") + text);
                continue;
            }
            FindEntry entry;
            entry.kind = FindEntry::Kind::Command;
            entry.label = text;
            entry.where = QStringLiteral("Menu ") + where;
            // The object name is how go finds the action again.
            entry.control = action->objectName();
            entries.append(entry);
        }
    };
    walk(menus->actions(), QString());
    return entries;
}

} // namespace

FieldFinder::FieldFinder(
    CommandWindow &window, CaseDocument &document, WorksheetHost &worksheets, QMenuBar *menus)
    : m_window(window)
    , m_document(document)
    , m_worksheets(worksheets)
    , m_menus(menus)
{ }

QList<FindEntry> FieldFinder::entries()
{
    // Read only while the kept list is empty, then kept for the life of the finder.
    if (m_pageFields.isEmpty())
        m_pageFields = PageFieldEntries(m_window.folders().pageScreens);
    return m_pageFields + worksheetEntries() + commandEntries(m_menus);
}

void FieldFinder::FindField()
{
    TfrmFindField dialog(entries(), m_window.dialogParent());
    if (m_window.dialogs().runDialog(dialog) != QDialog::Accepted)
        return;
    // An accepted dialog may still have no choice, in which case nothing happens.
    if (const std::optional<FindEntry> entry = dialog.chosen())
        go(*entry);
}

void FieldFinder::go(const FindEntry &entry)
{
    switch (entry.kind) {
    case FindEntry::Kind::Field: {
        // A page that repeats per copy can be shown only once the case has a copy; a count of zero
        // gives a message instead.
        const CopyCounter counter = PageAt(entry.page).counter;
        if (counter != CopyCounter::None && m_document.store().counter(counter) == 0) {
            m_window.dialogs().showInformation(m_window.dialogParent(),
                QStringLiteral("The case has no copy of %1 yet. Add one with New under its "
                               "heading in the tree, then look for the field again.")
                    .arg(entry.where.section(u',', 0, 0)));
            return;
        }
        PageScreen &pages = m_window.pages();
        pages.DisplayAPage(PageTag(entry.page, 0));
        // Controls without a "Tag" property are passed over before their tag is compared.
        pages.FocusField([tag = entry.tag](const QWidget *control) {
            return control->property("Tag").isValid() && ControlTag(control) == tag;
        });
        return;
    }
    case FindEntry::Kind::WorksheetColumn:
        DisplayWorksheet(
            WorksheetKind(entry.worksheet), m_worksheets, m_window.dialogParent(), entry.control);
        return;
    case FindEntry::Kind::Command:
        // The menu bar's actions are searched first, then every action under the window; with no
        // match nothing is triggered.
        for (QAction *action : m_menus->findChildren<QAction *>()) {
            if (action->objectName() == entry.control) {
                action->trigger();
                return;
            }
        }
        for (QAction *action : m_window.dialogParent()->findChildren<QAction *>()) {
            if (action->objectName() == entry.control) {
                action->trigger();
                return;
            }
        }
        return;
    }
}

} // namespace Tolvane5
