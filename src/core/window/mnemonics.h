#pragma once

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tolvane5 {

// Keyboard mnemonics: the letter after "&" in a menu entry's or a button's text ("&File"), which
// Alt and the letter (or the letter alone in an open menu) chooses. "&&" is an ampersand.

// The character a text's mnemonic chooses, in lower case; none when the text has none.
std::optional<QChar> MnemonicOf(const QString &text);

// The text as a menu or button shows it: without its mnemonic mark, "&&" as one ampersand.
QString WithoutMnemonic(const QString &text);

// Gives every text of one menu or dialog that has no mnemonic one of its own characters, none
// the same as another's or as one in `taken`: the first character of a word where it can, else
// any letter or digit of the text, earlier texts first. Where the letters are scarce, the texts
// are matched to letters so that as many as possible get one. A text that has a mnemonic keeps
// it. `taken` receives every letter in use.
void AssignMnemonicTexts(QStringList &texts, QSet<QChar> &taken);

} // namespace Tolvane5
