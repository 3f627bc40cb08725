#include "mnemonics.h"

#include <QHash>

#include <functional>

namespace Tolvane5 {

namespace {

bool canChoose(QChar c)
{
    return c.isLetterOrNumber();
}

// The positions of a text that may carry its mnemonic, in the order they are preferred: the
// first characters of its words, then its other letters and digits. Each character once.
QList<qsizetype> candidates(const QString &text)
{
    QList<qsizetype> wordStarts;
    QList<qsizetype> others;
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'&') {
            ++i; // "&&" stands for one ampersand
            wordStart = true;
            continue;
        }
        if (canChoose(c))
            (wordStart ? wordStarts : others).append(i);
        wordStart = !c.isLetterOrNumber();
    }
    QList<qsizetype> preferred;
    QSet<QChar> seen;
    for (const qsizetype i : wordStarts + others) {
        if (!seen.contains(text.at(i).toLower())) {
            seen.insert(text.at(i).toLower());
            preferred.append(i);
        }
    }
    return preferred;
}

} // namespace

std::optional<QChar> MnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i; // a literal ampersand
            continue;
        }
        // "Funeral & burial": an ampersand before a blank marks nothing.
        if (canChoose(text.at(i + 1)))
            return text.at(i + 1).toLower();
    }
    return std::nullopt;
}

QString WithoutMnemonic(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i; // the mark goes; of "&&" one ampersand stays
        shown.append(text.at(i));
    }
    return shown;
}

void AssignMnemonicTexts(QStringList &texts, QSet<QChar> &taken)
{
    for (const QString &text : std::as_const(texts)) {
        if (const std::optional<QChar> kept = MnemonicOf(text))
            taken.insert(*kept);
    }
    // A matching of texts to letters (Kuhn's augmenting paths): each text without a mnemonic
    // tries its letters in order of preference, and may move a text matched earlier to another
    // of its letters to make room.
    QList<QList<qsizetype>> choices(texts.size());
    for (qsizetype t = 0; t < texts.size(); ++t) {
        if (!MnemonicOf(texts.at(t)))
            choices[t] = candidates(texts.at(t));
    }
    QHash<QChar, qsizetype> owner; // letter -> text
    QList<qsizetype> chosen(texts.size(), -1); // text -> position of its letter
    const auto letterAt
        = [&texts](qsizetype t, qsizetype at) { return texts.at(t).at(at).toLower(); };
    std::function<bool(qsizetype, QSet<QChar> &)> place = [&](qsizetype t, QSet<QChar> &visited) {
        // A free letter first, in order of preference; only then one whose text can move.
        for (const qsizetype at : std::as_const(choices[t])) {
            const QChar letter = letterAt(t, at);
            if (!taken.contains(letter) && !owner.contains(letter)) {
                owner.insert(letter, t);
                chosen[t] = at;
                return true;
            }
        }
        for (const qsizetype at : std::as_const(choices[t])) {
            const QChar letter = letterAt(t, at);
            if (taken.contains(letter) || visited.contains(letter))
                continue;
            visited.insert(letter);
            if (place(owner.value(letter), visited)) {
                owner.insert(letter, t);
                chosen[t] = at;
                return true;
            }
        }
        return false;
    };
    for (qsizetype t = 0; t < texts.size(); ++t) {
        if (choices.at(t).isEmpty())
            continue;
        QSet<QChar> visited;
        place(t, visited);
    }
    for (qsizetype t = 0; t < texts.size(); ++t) {
        if (chosen.at(t) < 0)
            continue;
        taken.insert(texts.at(t).at(chosen.at(t)).toLower());
        texts[t].insert(chosen.at(t), u'&');
    }
}

} // namespace Tolvane5
