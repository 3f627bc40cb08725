#include "findentries.h"

#include "answers/pagecatalogue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace Tolvane5 {

namespace {

// A control of a page screen file as the file describes it.
struct ScreenWidget
{
    QString widgetClass;
    QString text;
    QString accessibleName;
    QString styleName;
    std::optional<int> tag;
};

bool isField(const QString &widgetClass)
{
    static const QStringList fields {
        u"QLineEdit"_s, u"QPlainTextEdit"_s, u"QCheckBox"_s, u"QRadioButton"_s, u"QComboBox"_s};
    return fields.contains(widgetClass);
}

// The controls directly on the page (not inside a help callout), in file order.
QList<ScreenWidget> readScreen(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<ScreenWidget> widgets;
    int depth = 0; // of <widget> elements: 1 is the page, 2 its controls
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"widget") {
                ++depth;
                if (depth == 2)
                    widgets.append({xml.attributes().value(u"class"_s).toString(), {}, {}, {}, {}});
            } else if (xml.name() == u"property" && depth == 2) {
                property = xml.attributes().value(u"name"_s).toString();
            } else if (depth == 2 && !property.isEmpty()
                && (xml.name() == u"string" || xml.name() == u"number")) {
                const QString value = xml.readElementText();
                ScreenWidget &widget = widgets.last();
                if (property == u"text")
                    widget.text = value;
                else if (property == u"accessibleName")
                    widget.accessibleName = value;
                else if (property == u"styleName")
                    widget.styleName = value;
                else if (property == u"Tag")
                    widget.tag = value.toInt();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"widget")
                --depth;
            else if (xml.name() == u"property")
                property.clear();
        }
    }
    if (xml.hasError())
        return {};
    return widgets;
}

bool hasWord(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Lower case without accents, so "zoe" finds "Zoë".
QString folded(const QString &text)
{
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c.toLower());
    }
    return plain;
}

} // namespace

QString FindEntry::title() const
{
    const bool meaningSaysMore = !meaning.isEmpty() && folded(meaning) != folded(label);
    return meaningSaysMore ? label + u" ("_s + meaning + u")"_s : label;
}

QList<FindEntry> PageFieldEntries(const QString &pageScreenFolder)
{
    QList<FindEntry> entries;
    const QDir folder(pageScreenFolder);
    for (int page = 0; page < PageCount; ++page) {
        if (PageAt(page).opener == PageOpener::None)
            continue;
        const QString name = u"page%1.psf"_s.arg(ScreenFileNumber(page, 0));
        const QList<ScreenWidget> widgets = readScreen(folder.filePath(name));
        // The page's name is its first heading, a form also with its title ("Form 22.4 Report
        // of Distribution ..."); the label before a field names it.
        QString pageName;
        QString section;
        QString label;
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            const ScreenWidget &widget = widgets.at(i);
            if (widget.widgetClass == u"QLabel") {
                if (i == 0)
                    pageName = widget.text;
                else if (i == 1 && pageName.startsWith(u"Form "_s))
                    pageName += u' ' + widget.text;
                else if (widget.styleName == u"SectionHeading") {
                    section = widget.text;
                    label.clear(); // a label names nothing past its section
                } else if (!widget.tag)
                    label = widget.text;
                continue;
            }
            if (!isField(widget.widgetClass) || !widget.tag)
                continue;
            FindEntry entry;
            entry.kind = FindEntry::Kind::Field;
            const bool captioned = !widget.text.isEmpty(); // a box or button names itself
            entry.label = captioned ? widget.text : label;
            entry.meaning = widget.accessibleName;
            // A row of a list is labelled by its number only ("1."): its meaning names it.
            if (!hasWord(entry.label) && !entry.meaning.isEmpty())
                entry.label = entry.meaning;
            entry.where = section.isEmpty() ? pageName : pageName + u", "_s + section;
            entry.page = page;
            entry.tag = *widget.tag;
            entries.append(entry);
            // The amount beside a ticked box ("settled for the total sum of") is named by the
            // box's text, not by the label of the row above.
            if (captioned)
                label = widget.text;
        }
    }
    return entries;
}

QList<FindEntry> FindMatches(const QList<FindEntry> &entries, const QString &query)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList words = folded(query).split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QList<FindEntry> byLabel;
    QList<FindEntry> others;
    for (const FindEntry &entry : entries) {
        const QString label = folded(entry.label);
        const QString haystack = label + u' ' + folded(entry.meaning) + u' ' + folded(entry.where);
        if (!std::all_of(words.cbegin(), words.cend(),
                [&haystack](const QString &word) { return haystack.contains(word); }))
            continue;
        (label.startsWith(words.first()) ? byLabel : others).append(entry);
    }
    return byLabel + others;
}

} // namespace Tolvane5
