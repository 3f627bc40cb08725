#include "mnemonics.h"

#include "window/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <algorithm>

namespace Tolvane5 {

namespace {

// Items with a text (actions, buttons, labels): those that have a mnemonic keep it and the
// others go around them.
template<typename Item>
void markAll(const QList<Item *> &items, QSet<QChar> &taken)
{
    QStringList texts;
    for (const Item *item : items)
        texts.append(item->text());
    AssignMnemonicTexts(texts, taken);
    for (qsizetype i = 0; i < items.size(); ++i)
        items.at(i)->setText(texts.at(i));
}

void assign(const QList<QAction *> &all)
{
    QList<QAction *> entries;
    for (QAction *action : all) {
        if (!action->isSeparator() && !action->text().isEmpty())
            entries.append(action);
    }
    QSet<QChar> taken;
    markAll(entries, taken);
    for (QAction *entry : std::as_const(entries)) {
        if (QMenu *submenu = entry->menu())
            AssignMnemonics(submenu);
    }
}

// Marks the buttons with a text and the labels that name a field under `root` that `belongs`
// takes. The buttons choose first: a label's letter only moves the focus to its field.
template<typename Belongs>
void markControls(const QWidget *root, Belongs belongs, QSet<QChar> &taken)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty() && belongs(button))
            buttons.append(button);
    }
    QList<QLabel *> labels;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->buddy() && belongs(label))
            labels.append(label);
    }
    for (const QLabel *label : std::as_const(labels)) {
        if (const std::optional<QChar> kept = MnemonicOf(label->text()))
            taken.insert(*kept);
    }
    markAll(buttons, taken);
    markAll(labels, taken);
}

} // namespace

void AssignMnemonics(QMenuBar *bar)
{
    assign(bar->actions());
}

void AssignMnemonics(QMenu *menu)
{
    assign(menu->actions());
}

void AssignDialogMnemonics(QWidget *dialog)
{
    // The controls on the pages of a tab widget are seen a page at a time: each page is marked
    // apart, around the letters of the controls outside the pages.
    QList<QWidget *> pages;
    for (const QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            pages.append(tabs->widget(i));
    }
    const auto outsidePages = [&pages](const QWidget *widget) {
        return std::none_of(pages.cbegin(), pages.cend(),
            [widget](const QWidget *page) { return page->isAncestorOf(widget); });
    };
    QSet<QChar> taken;
    markControls(dialog, outsidePages, taken);
    for (const QWidget *page : std::as_const(pages)) {
        QSet<QChar> takenOnPage = taken;
        markControls(
            page, [](const QWidget *) { return true; }, takenOnPage);
    }
}

} // namespace Tolvane5
