/*
 * Reads and writes the dynamic properties that page screens put on their widgets: Tag, styleName,
 * entryRefused and entryFormat. Style names go through one table in both directions, so any
 * spelling read from a screen maps to the enum and back to the program's spelling. Whenever a
 * property the style sheet selects on changes, the widget is unpolished and repolished so that its
 * look follows at once.
 */
#include "pagecontrols.h"

#include <QLabel>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <array>
#include <utility>

namespace Tolvane5 {

namespace {

const char kTag[] = "Tag";
const char kStyleName[] = "styleName";

constexpr std::array<std::pair<PageStyle, const char16_t *>, 5> kStyleNames = {{
    {PageStyle::EditOverrideable, u"EditOverrideable"},
    {PageStyle::EditOverridden, u"EditOverridden"},
    {PageStyle::EditReadOnly, u"EditReadOnly"},
    {PageStyle::CheckBoxOverrideable, u"CheckBoxOverrideable"},
    {PageStyle::CheckBoxOverridden, u"CheckBoxOverridden"},
}};

} // namespace

int ControlTag(const QObject *control)
{
    return control->property(kTag).toInt();
}

bool IsPanel(const QObject *control)
{
    // The exact metaObject is compared, so subclasses of QFrame such as labels or memos never
    // count as panels.
    return control->metaObject() == &QFrame::staticMetaObject;
}

bool IsHelpControl(const QObject *control)
{
    return control->objectName().contains(u"HELP", Qt::CaseInsensitive);
}

bool HasPageChildren(const QObject *control)
{
    return !qobject_cast<const QAbstractScrollArea *>(control)
        && !qobject_cast<const QComboBox *>(control)
        && !qobject_cast<const QAbstractSpinBox *>(control);
}

PageStyle PageStyleOf(const QObject *control)
{
    const QString name = control->property(kStyleName).toString();
    if (name.isEmpty())
        return PageStyle::Other;
    for (const auto &[style, spelling] : kStyleNames) {
        if (name.compare(QString::fromUtf16(spelling), Qt::CaseInsensitive) == 0)
            return style;
    }
    // Any name not in the table, such as a misspelling, is Other.
    return PageStyle::Other;
}

QString PageStyleName(PageStyle style)
{
    for (const auto &[known, spelling] : kStyleNames) {
        if (known == style)
            return QString::fromUtf16(spelling);
    }
    // Other has no spelling and gives an empty name.
    return {};
}

void SetPageStyle(QWidget *control, PageStyle style)
{
    const QString name = PageStyleName(style);
    // An unchanged name returns at once and skips the repolish.
    if (control->property(kStyleName).toString() == name)
        return;
    control->setProperty(kStyleName, name);
    control->style()->unpolish(control);
    control->style()->polish(control);
    control->update();
}

bool IsOverrideEditStyle(PageStyle style)
{
    return style == PageStyle::EditOverrideable || style == PageStyle::EditOverridden;
}

bool IsOverrideCheckBoxStyle(PageStyle style)
{
    return style == PageStyle::CheckBoxOverrideable || style == PageStyle::CheckBoxOverridden;
}

void NormalizeStyleNames(QWidget *panel)
{
    for (QObject *object : panel->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child)
            continue;
        const PageStyle style = PageStyleOf(child);
        // Only known styles are rewritten; for example, editoverridden becomes EditOverridden.
        // Names outside the table stay as the screen spells them.
        if (style != PageStyle::Other)
            child->setProperty(kStyleName, PageStyleName(style));
        if (HasPageChildren(child))
            NormalizeStyleNames(child);
    }
}

namespace {

constexpr char kEntryRefused[] = "entryRefused";

// The label on the control's row that ends nearest to its left edge.
const QLabel *labelBefore(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QRect field = control->geometry();
    const QLabel *nearest = nullptr;
    for (const QObject *object : parent->children()) {
        const auto *label = qobject_cast<const QLabel *>(object);
        // Blank labels are skipped, so a spacer never names a field.
        if (!label || label->text().trimmed().isEmpty())
            continue;
        const QRect place = label->geometry();
        // Two controls share a row when their vertical spans intersect at all, and the label must
        // also end at or before the field's left edge.
        const bool sameRow = place.top() < field.bottom() && place.bottom() > field.top();
        // Of those labels, the one ending furthest right wins. For example, with labels ending at
        // x 80 and x 150 and a field starting at 160, the label ending at 150 is chosen.
        if (sameRow && place.right() <= field.left()
            && (!nearest || place.right() > nearest->geometry().right()))
            nearest = label;
    }
    return nearest;
}

} // namespace

bool IsEntryRefused(const QObject *control)
{
    return control->property(kEntryRefused).toBool();
}

void SetEntryRefused(QWidget *control, bool refused)
{
    // An unchanged state returns early, so the repolish runs only on a real change.
    if (IsEntryRefused(control) == refused)
        return;
    control->setProperty(kEntryRefused, refused);
    control->style()->unpolish(control);
    control->style()->polish(control);
    control->update();
}

bool IsDateField(const QObject *control)
{
    // Only the exact lowercase spelling date counts.
    return control->property("entryFormat").toString() == u"date";
}

QString FieldName(const QWidget *control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    if (const QLabel *label = labelBefore(control))
        return label->text().trimmed();
    return control->objectName();
}

} // namespace Tolvane5
