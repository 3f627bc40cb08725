/*
 * Checks that each page's answer map (a tab-separated file), its Qt Designer screen file and its
 * RTF print template agree, and that the map matches what the calculation really writes.
 * ReadAnswerMap and ReadBoundControls parse the inputs. CheckScreen compares the controls with the
 * map and adds the indices they bind to a caller's set, which CheckTemplate then uses to report
 * printed user answers that no control fills. ProbeCalculatedAnswers runs Calculate on a made-up
 * case seeded with sentinel texts to learn which answers it writes; CheckCalculated compares that
 * with the map's filled-by column. CheckNeededPrinted and CheckNeededByCalculation test the needed
 * column against the template and against calculation results, and each check collects every
 * problem instead of stopping at the first.
 */
#include "formsconsistency.h"

#include "answers/casedata.h"
#include "answers/pagecatalogue.h"
#include "calc/calculate.h"
#include "messages/reporterror.h"
#include "review/mappedanswers.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace Tolvane5 {

namespace {

// Prefix of most problem messages; where(9, 7) gives "page 9 answer 7".
QString where(int page, int index)
{
    return QStringLiteral("page %1 answer %2").arg(page).arg(index);
}

// The only kind-column values ReadAnswerMap accepts; a line with any other kind is rejected.
const QSet<QString> kKinds = {u"text"_qs, u"date"_qs, u"amount"_qs, u"percent"_qs, u"whole"_qs,
    u"number"_qs, u"check"_qs, u"radio"_qs, u"memo"_qs, u"combo"_qs, u"caption"_qs};
// The only filled-by values ReadAnswerMap accepts.
const QSet<QString> kFilledBy
    = {u"user"_qs, u"user-cleared"_qs, u"calc"_qs, u"calc-override"_qs, u"printout"_qs};

// user-cleared is not counted here, although a calculation may empty such an answer.
bool isCalculated(const MapEntry &entry)
{
    return entry.filledBy == u"calc" || entry.filledBy == u"calc-override";
}

// Answers the user enters, including those a calculation may empty; CheckScreen and CheckTemplate
// require a control for them unless they are captions.
bool isUsers(const MapEntry &entry)
{
    return entry.filledBy == u"user" || entry.filledBy == u"user-cleared";
}

// The entry kind an edit's Tag must carry for a map kind; 0 when the kind is no edit's.
int editKindOf(const QString &kind)
{
    // CheckScreen takes the edit's entry kind from the Tag's thousands, so Tag 2005 means kind 2
    // (amount) and index 5.
    if (kind == u"text" || kind == u"date" || kind == u"caption")
        return 1;
    if (kind == u"amount")
        return 2;
    if (kind == u"percent")
        return 3;
    if (kind == u"whole")
        return 4;
    if (kind == u"number")
        return 5;
    // Check, radio, memo and combo give 0, which never equals an edit's kind 1 to 5, so an edit
    // bound to such an answer is always reported.
    return 0;
}

// The page whose answers a page copy shows: later copies of pages 4 and 6 have maps of their own.
int mapPageOf(int page, int copy)
{
    // Copy 0 keeps its page; only copies above 0 of pages 4 and 6 move, so (4, 1) gives 20 and (6,
    // 0) gives 6.
    if (copy > 0 && page == 4)
        return 20;
    if (copy > 0 && page == 6)
        return 21;
    return page;
}

} // namespace

AnswerMap ReadAnswerMap(const QString &path, int page, QStringList &problems)
{
    AnswerMap map;
    QFile file(path);
    // An unreadable map yields an empty map and one problem; the checks that follow then report
    // every control and marker as unmapped.
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("page %1: cannot read its map %2").arg(page).arg(path);
        return map;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QString line = lines.at(number);
        // Stripping the carriage return lets maps saved with CRLF line ends parse the same.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Skipped lines still advance `number`, so the line reported below is the file's own line
        // number.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // A name must start with an upper-case letter and hold only letters and digits.
        static const QRegularExpression camelCase(QStringLiteral("^[A-Z][A-Za-z0-9]*$"));
        const QStringList fields = line.split(u'\t');
        bool ok = false;
        // value() yields an empty string for a missing field, so toInt fails and sets ok to false
        // instead of reading past the list.
        const int index = fields.value(0).toInt(&ok);
        const QString name = fields.value(1);
        // The earliest line with a name keeps it; later lines with the same name are rejected.
        const bool nameTaken = std::any_of(map.cbegin(), map.cend(),
            [&name](const MapEntry &entry) { return entry.name == name; });
        // Checking the field count first means at(2) and at(3) are only reached on lines with all
        // six fields; an index must lie in 0..LastAnswer(page).
        if (fields.size() != 6 || !ok || index < 0 || index > LastAnswer(page)
            || !camelCase.match(name).hasMatch() || nameTaken || !kKinds.contains(fields.at(2))
            || !kFilledBy.contains(fields.at(3)) || map.contains(index)) {
            problems << QStringLiteral("page %1: line %2 of its map is not index, name, kind, "
                                       "filled by, needed, meaning, or repeats an index or a "
                                       "name")
                            .arg(page)
                            .arg(number + 1);
            // A bad line is reported and dropped; the remaining lines are still read.
            continue;
        }
        // The file holds needed before meaning, but MapEntry lists meaning first, hence field 5
        // before field 4.
        map.insert(index, {index, name, fields.at(2), fields.at(3), fields.at(5), fields.at(4)});
    }
    return map;
}

QList<BoundControl> ReadBoundControls(const QString &psfPath, QStringList &problems)
{
    QList<BoundControl> controls;
    QFile file(psfPath);
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("cannot read %1").arg(psfPath);
        return controls;
    }
    // Widgets nest inside containers, so open is a stack: each property value goes to the
    // innermost widget still open.
    QXmlStreamReader xml(&file);
    QList<BoundControl> open; // the widgets being read, innermost last
    // Parallel to open: whether that widget has had a Tag property.
    QList<bool> tagged;
    // Name of the property element now open; its value arrives as a child element such as a number
    // or string.
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"widget") {
                BoundControl control;
                control.className = xml.attributes().value(QLatin1String("class")).toString();
                control.name = xml.attributes().value(QLatin1String("name")).toString();
                open.append(control);
                tagged.append(false);
            } else if (xml.name() == u"property" && !open.isEmpty()) {
                // Properties met outside any widget are ignored.
                property = xml.attributes().value(QLatin1String("name")).toString();
            } else if (!open.isEmpty() && !property.isEmpty()) {
                // Any start element inside a property of a widget is the property's value.
                if (property != u"Tag" && property != u"styleName" && property != u"enabled"
                    && property != u"entryFormat") {
                    // Values of other properties are skipped whole, so their nested elements never
                    // reach the branches above.
                    xml.skipCurrentElement();
                    continue;
                }
                // readElementText consumes up to the value's end tag, so the next end element seen
                // is the property's.
                const QString value = xml.readElementText();
                if (property == u"Tag") {
                    // A non-numeric Tag becomes 0 but still marks the widget as tagged.
                    open.last().tag = value.toInt();
                    tagged.last() = true;
                } else if (property == u"styleName") {
                    open.last().styleName = value;
                } else if (property == u"entryFormat") {
                    open.last().entryFormat = value;
                } else {
                    // Only the exact text "false" disables; anything else counts as enabled.
                    open.last().enabled = value != u"false";
                }
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"property") {
                // Clearing here stops later child elements of the widget from being read as
                // property values.
                property.clear();
            } else if (xml.name() == u"widget" && !open.isEmpty()) {
                // Only tagged widgets are kept, added as they close, so inner widgets precede the
                // container that holds them.
                if (tagged.last())
                    controls.append(open.last());
                open.removeLast();
                tagged.removeLast();
            }
        }
    }
    // On malformed XML the loop ends at the error and the widgets already closed are still
    // returned.
    if (xml.hasError())
        problems << QStringLiteral("%1 is not well-formed: %2").arg(psfPath, xml.errorString());
    return controls;
}

QStringList CheckScreen(
    int page, const AnswerMap &map, const QList<BoundControl> &controls, QSet<int> &bound)
{
    QStringList problems;
    for (const BoundControl &control : controls) {
        // Styles are compared upper-cased, so their case in the screen file does not matter.
        const QString style = control.styleName.toUpper();
        int index = control.tag;
        QString wantedKind;
        if (control.className == u"QLineEdit") {
            // An edit's Tag is entry kind times 1000 plus the index; Tags outside 1000..5999 mark
            // an unbound edit and are skipped silently.
            const int editKind = control.tag / 1000;
            if (editKind < 1 || editKind > 5)
                continue; // not bound
            index = control.tag % 1000;
            // Only a kind mismatch is reported here; an index the map lacks is reported once
            // below.
            if (map.contains(index) && editKindOf(map.value(index).kind) != editKind)
                problems << where(page, index)
                        + QStringLiteral(": the edit %1 has entry kind %2, the map says %3")
                              .arg(control.name)
                              .arg(editKind)
                              .arg(map.value(index).kind);
            // A date field refuses dates that do not exist only when its screen says it is one.
            if (map.contains(index)
                && (map.value(index).kind == u"date") != (control.entryFormat == u"date"))
                problems << where(page, index)
                        + QStringLiteral(": the edit %1 says its entry format is \"%2\", the map "
                                         "says %3")
                              .arg(control.name, control.entryFormat, map.value(index).kind);
        } else if (control.className == u"QCheckBox") {
            // A checkbox Tag may carry a 1000 offset: 1003 and 3 both bind answer 3.
            index = control.tag >= 1000 ? control.tag - 1000 : control.tag;
            wantedKind = u"check"_qs;
        } else if (control.className == u"QRadioButton") {
            wantedKind = u"radio"_qs;
        } else if (control.className == u"QPlainTextEdit") {
            wantedKind = u"memo"_qs;
        } else if (control.className == u"QComboBox") {
            wantedKind = u"combo"_qs;
        } else if (control.className == u"QLabel") {
            // A label needs only a map entry; labels are not range-checked and never count as
            // binding an answer.
            if (control.tag > 0 && !map.contains(control.tag))
                problems << where(page, control.tag)
                        + QStringLiteral(": the label %1 shows an answer the map lacks")
                              .arg(control.name);
            continue;
        } else if (control.className == u"QPushButton") {
            // A Tagged push button must have HELP in its name, in any case, and a Tag from 1 to
            // 3300; buttons never bind answers.
            if (!control.name.toUpper().contains(u"HELP") || control.tag < 1 || control.tag > 3300)
                problems << QStringLiteral("page %1: the button %2 has a Tag but is no help "
                                           "button with a Tag from 1 to 3300")
                                .arg(page)
                                .arg(control.name);
            continue;
        } else {
            // Other classes are ignored even when they carry a Tag.
            continue;
        }

        // An edit's index is at most 999 after the modulo, so the page's LastAnswer sets the real
        // limit.
        if (index < 0 || index > LastAnswer(page)) {
            problems << where(page, index)
                    + QStringLiteral(": %1 is bound outside the page's answers").arg(control.name);
            continue;
        }
        if (!map.contains(index)) {
            problems << where(page, index)
                    + QStringLiteral(": %1 binds an answer the map lacks").arg(control.name);
            continue;
        }
        const MapEntry &entry = map.value(index);
        // wantedKind stays empty for edits, whose kind was checked against editKindOf above.
        if (!wantedKind.isEmpty() && entry.kind != wantedKind)
            problems << where(page, index)
                    + QStringLiteral(": %1 is a %2, the map says %3")
                          .arg(control.name, control.className, entry.kind);
        // The control still counts as binding the answer after this report.
        if (entry.filledBy == u"printout")
            problems << where(page, index)
                    + QStringLiteral(": a printout answer is on the screen (%1)").arg(control.name);
        const bool isEdit = control.className == u"QLineEdit";
        if (entry.filledBy == u"calc") {
            // An edit is read-only only with style EDITREADONLY; any other control only when
            // disabled.
            const bool readOnly = isEdit ? style == u"EDITREADONLY" : !control.enabled;
            if (!readOnly)
                problems << where(page, index)
                        + QStringLiteral(": calculated, but %1 lets the user change it")
                              .arg(control.name);
        } else if (entry.filledBy == u"calc-override") {
            // An edit must use one of the two override styles; a non-edit passes with a checkbox
            // override style or by being disabled.
            const bool overridable = isEdit
                ? (style == u"EDITOVERRIDEABLE" || style == u"EDITOVERRIDDEN")
                : (style == u"CHECKBOXOVERRIDEABLE" || style == u"CHECKBOXOVERRIDDEN"
                    || !control.enabled);
            if (!overridable)
                problems << where(page, index)
                        + QStringLiteral(": calculated unless overridden, but %1 is a plain "
                                         "field")
                              .arg(control.name);
        }
        // Indices reach the caller's set even after kind or fill problems, but never when out of
        // range or unmapped; the set is not cleared first, so indices already in it also count
        // below.
        bound.insert(index);
    }
    for (const MapEntry &entry : map) {
        // Every user answer except captions must be bound; user-cleared answers are included.
        if (isUsers(entry) && entry.kind != u"caption" && !bound.contains(entry.index))
            problems << where(page, entry.index)
                    + QStringLiteral(": the user's answer (%1) has no control on the screen")
                          .arg(entry.meaning);
    }
    return problems;
}

QList<int> TemplateMarkers(const QString &templateText)
{
    static const QRegularExpression marker(QStringLiteral("/[*<$#+@%&^](\\d{1,3})/"));
    // Line breaks are removed first so a marker split across two lines still matches.
    QString oneLine = templateText;
    oneLine.remove(u'\r');
    oneLine.remove(u'\n');
    QList<int> indices;
    // Markers are returned in order of appearance, repeats included.
    for (const QRegularExpressionMatch &match : marker.globalMatch(oneLine))
        indices.append(match.captured(1).toInt());
    return indices;
}

QStringList CheckTemplate(int page, const QString &templateName, const QString &templateText,
    const AnswerMap &map, const QSet<int> *boundOnScreen)
{
    QStringList problems;
    // The template must contain the escape sequence \'b7 somewhere; its absence is one problem.
    if (!templateText.contains(u"\\'b7"))
        problems << QStringLiteral("page %1: %2 has no body marker").arg(page).arg(templateName);
    // The page break that joins the next page is lost behind a table row: LibreOffice then runs
    // the next paper on under this one.
    static const QRegularExpression endsWithRow(QStringLiteral("\\\\row[\\s}]*$"));
    // Matches \row followed only by whitespace and closing braces up to the end, as in
    // "\cell\row\r\n}".
    if (endsWithRow.match(templateText).hasMatch())
        problems << QStringLiteral("page %1: %2 ends with a table row, not a paragraph")
                        .arg(page)
                        .arg(templateName);
    // The cases are tried in order, so a marker yields at most one problem; the screen case runs
    // only when boundOnScreen is non-null.
    for (int index : TemplateMarkers(templateText)) {
        if (index > LastAnswer(page)) {
            problems << where(page, index)
                    + QStringLiteral(": %1 prints an answer outside the page").arg(templateName);
        } else if (!map.contains(index)) {
            problems << where(page, index)
                    + QStringLiteral(": %1 prints an answer that nothing fills").arg(templateName);
        } else if (boundOnScreen && isUsers(map.value(index)) && map.value(index).kind != u"caption"
            && !boundOnScreen->contains(index)) {
            problems << where(page, index)
                    + QStringLiteral(": %1 prints a user's answer that no control of the screen "
                                     "fills")
                          .arg(templateName);
        }
    }
    return problems;
}

CalculatedAnswers ProbeCalculatedAnswers()
{
    // All probing happens on this local case; nothing outside it is changed.
    CaseData probe;
    TAnswer &store = probe.store();
    Worksheets &grids = probe.worksheets();
    const QString x = QStringLiteral("X");

    // A case that uses every form: many kin on every list, every accounting category with long
    // descriptions, time records, two copies of each user-managed form, every general answer.
    grids.KSchedList.setRowCount(45);
    // Each of the 45 kin rows gets a text in every column and X in every form mark column.
    for (int row = 0; row < 45; ++row) {
        for (int column = 0; column < KinColumn::Count; ++column)
            grids.KSchedList.setCell(column, row, QStringLiteral("k%1").arg(column));
        for (int mark : {KinColumn::Form14_0Kin, KinColumn::Form14_0Survivor, KinColumn::Form14_1,
                 KinColumn::Form14_2, KinColumn::Form14_3, KinColumn::Form22_1})
            grids.KSchedList.setCell(mark, row, x);
        grids.KSchedList.setCell(KinColumn::Amount, row, QStringLiteral("100.00"));
    }
    // Every category of both sides, 7 x 6 pairs twice over.
    grids.ASchedList.setRowCount(84);
    for (int row = 0; row < 84; ++row) {
        grids.ASchedList.setCell(
            AccountingColumn::Description, row, QStringLiteral("An expense | of two lines"));
        // row % 7 and row % 6 cycle the categories, so every category appears many times over the
        // 84 rows.
        grids.ASchedList.setCell(AccountingColumn::WrongfulDeathCategory, row,
            QString::fromUtf16(kWrongfulDeathCategories.at(std::size_t(row % 7)).text));
        grids.ASchedList.setCell(AccountingColumn::MinorsCategory, row,
            QString::fromUtf16(kMinorsCategories.at(std::size_t(row % 6)).text));
        grids.ASchedList.setCell(AccountingColumn::Amount, row, QStringLiteral("10.00"));
    }
    grids.TSchedList.setRowCount(3);
    for (int row = 0; row < 3; ++row) {
        grids.TSchedList.setCell(TimeColumn::Description, row, QStringLiteral("Service"));
        grids.TSchedList.setCell(TimeColumn::Hours, row, QStringLiteral("1.5"));
        grids.TSchedList.setCell(TimeColumn::HourlyRate, row, QStringLiteral("200.00"));
    }
    // Each general answer of page 0 gets a distinct text, g0, g1 and so on; the sentinel loop
    // below starts at page 1 and leaves them set.
    const AnswerList g = store.Page(0, 0);
    for (int i = 0; i < g.count(); ++i)
        g.setText(i, QStringLiteral("g%1").arg(i));
    for (int page : {27, 12, 32}) {
        store.counter(PageAt(page).counter) = 2;
        store.PgCt(page) = 2;
    }
    // This first run settles the case before the sentinel runs.
    Calculate(store);

    CalculatedAnswers found;
    // A write of exactly the sentinel looks like no write; running with both ~ and X catches an
    // answer that a calculation sets to X.
    for (const QString &sentinel : {u"~"_qs, u"X"_qs}) {
        // A write still seen with every override flag set happens whatever the flags say, which is
        // what `always` records.
        for (const bool overridden : {false, true}) {
            // Every answer of every copy in use set to the sentinel, then one run.
            QList<std::tuple<int, int>> copies;
            for (int page = 1; page < PageCount; ++page) {
                const PageInfo &info = PageAt(page);
                if (!info.calculation)
                    continue;
                // A page without a copy counter has one copy; otherwise the counter is capped at
                // CopyCount.
                const int count = info.counter == CopyCounter::None
                    ? 1
                    : std::min(store.counter(info.counter), CopyCount);
                for (int copy = 0; copy < count; ++copy) {
                    copies.append({page, copy});
                    for (Answer &answer : store.Page(page, copy)) {
                        answer.text = sentinel;
                        answer.obj.OvRide = overridden;
                    }
                }
            }
            Calculate(store);
            for (const auto &[page, copy] : copies) {
                const AnswerList answers = store.Page(page, copy);
                for (int i = 0; i < answers.count(); ++i) {
                    // An answer still holding the sentinel was not written in this run.
                    if (answers.text(i) == sentinel)
                        continue;
                    // `any` gathers writes from all four runs; `always` only from the overridden
                    // ones, filed under the map page of the copy.
                    found.any[mapPageOf(page, copy)].insert(i);
                    if (overridden)
                        found.always[mapPageOf(page, copy)].insert(i);
                }
            }
        }
    }
    return found;
}

QStringList CheckNeededPrinted(int page, const QString &templateName, const QString &templateText)
{
    QStringList problems;
    const QList<int> printed = TemplateMarkers(templateText);
    // Every answer whose need is not No must appear among the template's markers.
    for (const MappedAnswer &answer : MappedAnswerTable(page)) {
        if (answer.need != Need::No && !printed.contains(answer.index))
            problems << where(page, answer.index)
                    + QStringLiteral(": a paper needs it, but %1 does not print it")
                          .arg(templateName);
    }
    return problems;
}

namespace {

// The text the needed-column probe gives an answer of the lawyer's: its own, so a copy of it is
// found wherever a calculation puts it; a figure where a calculation reads a number.
QString probeText(int page, const MappedAnswer &answer)
{
    // Text answers get "s<page>.<index>", such as "s9.4", which the copied pattern in
    // CheckNeededByCalculation recognises.
    switch (answer.kind) {
    case AnswerKind::Check:
    case AnswerKind::Radio:
        return QStringLiteral("X");
    case AnswerKind::Amount:
    case AnswerKind::Percent:
    case AnswerKind::Whole:
    case AnswerKind::Number:
        return QStringLiteral("1.00");
    default:
        return QStringLiteral("s%1.%2").arg(page).arg(answer.index);
    }
}

// The page copy whose answers a map describes: the later copies of pages 4 and 6 have maps of
// their own (pages 20 and 21).
std::pair<int, int> copyOfMap(int mapPage)
{
    // The inverse of mapPageOf for copy 1: map 20 describes copy 1 of page 4, map 21 copy 1 of
    // page 6, any other map copy 0 of its own page.
    if (mapPage == 20)
        return {4, 1};
    if (mapPage == 21)
        return {6, 1};
    return {mapPage, 0};
}

void fillProbeCase(CaseData &probe)
{
    TAnswer &store = probe.store();
    Worksheets &grids = probe.worksheets();
    // Enough persons on every list for the later copies of forms 14.2 and 14.3.
    grids.KSchedList.setRowCount(10);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < KinColumn::Count; ++column)
            grids.KSchedList.setCell(column, row, QStringLiteral("k%1").arg(column));
        for (int mark : {KinColumn::Form14_0Kin, KinColumn::Form14_0Survivor, KinColumn::Form14_1,
                 KinColumn::Form14_2, KinColumn::Form14_3, KinColumn::Form22_1})
            grids.KSchedList.setCell(mark, row, QStringLiteral("X"));
        grids.KSchedList.setCell(KinColumn::Amount, row, QStringLiteral("100.00"));
    }
    // Seven accounting rows, one per wrongful death category; row % 6 wraps the minors categories.
    grids.ASchedList.setRowCount(7);
    for (int row = 0; row < 7; ++row) {
        grids.ASchedList.setCell(AccountingColumn::Description, row, QStringLiteral("An expense"));
        grids.ASchedList.setCell(AccountingColumn::WrongfulDeathCategory, row,
            QString::fromUtf16(kWrongfulDeathCategories.at(std::size_t(row)).text));
        grids.ASchedList.setCell(AccountingColumn::MinorsCategory, row,
            QString::fromUtf16(kMinorsCategories.at(std::size_t(row % 6)).text));
        grids.ASchedList.setCell(AccountingColumn::Amount, row, QStringLiteral("10.00"));
    }
    for (int page : {27, 12, 32})
        store.counter(PageAt(page).counter) = 1;
    for (int page = 0; page < PageCount; ++page) {
        for (const MappedAnswer &answer : MappedAnswerTable(page)) {
            // Only answers the user enters get probe texts; calculated answers are left for
            // Calculate.
            if (answer.filledBy != FilledBy::User && answer.filledBy != FilledBy::UserCleared)
                continue;
            // Maps 20 and 21 write into copy 1 of pages 4 and 6.
            const auto [storePage, copy] = copyOfMap(page);
            store.Page(storePage, copy).setText(answer.index, probeText(page, answer));
        }
    }
}

// Same wording as where(), used to name a source answer inside a message.
QString probeName(int page, int index)
{
    return QStringLiteral("page %1 answer %2").arg(page).arg(index);
}

} // namespace

QStringList CheckNeededByCalculation()
{
    // Errors reported while the probe case calculates go to a handler that ignores them, for as
    // long as quiet lives.
    const ScopedErrorPresenter quiet([](const ErrorReport &) {});
    CaseData probe;
    fillProbeCase(probe);
    TAnswer &store = probe.store();
    Calculate(store);

    // Finds any probe text such as "s9.4" in a calculated answer, in either case.
    static const QRegularExpression copied(
        QStringLiteral("s\\d+\\.\\d+"), QRegularExpression::CaseInsensitiveOption);
    QStringList problems;
    for (int page = 0; page < PageCount; ++page) {
        const auto [storePage, copy] = copyOfMap(page);
        for (const MappedAnswer &answer : MappedAnswerTable(page)) {
            // Only calculated answers that some paper needs are checked.
            if (answer.need == Need::No || !IsCalculated(answer))
                continue;
            const QString text = store.Page(storePage, copy).text(answer.index);
            bool namesSources = false;
            for (const AnswerRef &source : answer.sources) {
                // Sources with a negative page are skipped and do not count as naming a source.
                if (source.page < 0)
                    continue;
                namesSources = true;
                // Sources are always read from copy 0 of their page.
                const QString from = store.Page(source.page, 0).text(source.index);
                // The copy may sit inside longer text and is compared without case; an empty
                // source text is reported too.
                if (from.isEmpty() || !text.contains(from, Qt::CaseInsensitive))
                    problems << where(page, answer.index)
                            + QStringLiteral(": needed from %1, but the calculation does not "
                                             "copy it (it wrote \"%2\")")
                                  .arg(probeName(source.page, source.index), text);
            }
            const QRegularExpressionMatch match = copied.match(text);
            // A probe text in the result means the calculation copies a user answer although the
            // needed column names no source.
            if (!namesSources && match.hasMatch())
                problems << where(page, answer.index)
                        + QStringLiteral(": the calculation copies %1 into it; the needed column "
                                         "should say from where")
                              .arg(match.captured());
        }
    }

    // A calculated answer that waits for a box: empty while any of its boxes is not ticked.
    for (int page = 0; page < PageCount; ++page) {
        const auto [storePage, copy] = copyOfMap(page);
        const AnswerList answers = store.Page(storePage, copy);
        for (const MappedAnswer &answer : MappedAnswerTable(page)) {
            // Plain user answers are skipped; calculated and user-cleared answers that wait for
            // boxes are tested.
            if (answer.need != Need::WhileTicked || answer.filledBy == FilledBy::User)
                continue;
            // In the probe case every check and radio holds X, so every box this answer waits for
            // starts ticked.
            if (answers.text(answer.index).isEmpty())
                problems << where(page, answer.index)
                        + QStringLiteral(": empty although every box it waits for is ticked");
            for (int tick : answer.ticks) {
                if (tick < 0)
                    continue;
                const QString before = answers.text(answer.index);
                // One box at a time is cleared and recalculated, then ticked again and
                // recalculated, so each box is tested from the fully ticked state.
                answers.setText(tick, QString());
                Calculate(store);
                if (!answers.text(answer.index).isEmpty())
                    problems << where(page, answer.index)
                            + QStringLiteral(": needed while answer %1 is ticked, but the "
                                             "calculation fills it without")
                                  .arg(tick);
                answers.setText(tick, QStringLiteral("X"));
                if (answer.filledBy == FilledBy::UserCleared)
                    answers.setText(answer.index, before);
                Calculate(store);
            }
        }
    }
    return problems;
}

QStringList CheckCalculated(int page, const AnswerMap &map, const CalculatedAnswers &probe)
{
    QStringList problems;
    // value() gives empty sets for a page no calculation writes.
    const QSet<int> any = probe.any.value(page);
    const QSet<int> always = probe.always.value(page);
    for (int index : any) {
        if (!map.contains(index)) {
            problems << where(page, index)
                    + QStringLiteral(": a calculation writes it, the map lacks it");
            continue;
        }
        const MapEntry &entry = map.value(index);
        // Guarded means written in some run but not once every override flag was set.
        const bool guarded = !always.contains(index);
        // A user-cleared answer must be written even under override; otherwise the map is wrong.
        if (entry.filledBy == u"user-cleared") {
            if (guarded)
                problems << where(page, index)
                        + QStringLiteral(": mapped as emptied by a calculation, but the "
                                         "calculation respects an override there");
        } else if (guarded && entry.filledBy != u"calc-override") {
            // Written only when not overridden, so the map must say calc-override.
            problems << where(page, index)
                    + QStringLiteral(": a calculation writes it unless overridden; the map says "
                                     "%1, it should say calc-override")
                          .arg(entry.filledBy);
        } else if (!guarded && entry.filledBy != u"calc") {
            // Written even when overridden, so the map must say calc.
            problems << where(page, index)
                    + QStringLiteral(": a calculation writes it in every run; the map says %1, "
                                     "it should say calc")
                          .arg(entry.filledBy);
        }
    }
    for (const MapEntry &entry : map) {
        // The reverse direction: an answer mapped as calculated that no run wrote.
        if (isCalculated(entry) && !any.contains(entry.index))
            problems << where(page, entry.index)
                    + QStringLiteral(": mapped as calculated, but no calculation writes it");
        // A user-cleared answer that no run writes is reported as well.
        if (entry.filledBy == u"user-cleared" && !any.contains(entry.index))
            problems << where(page, entry.index)
                    + QStringLiteral(": mapped as emptied by a calculation, but none does");
    }
    return problems;
}

} // namespace Tolvane5
