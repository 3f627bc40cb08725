/*
 * Matches the text exactly and case-sensitively; the pointer refers into the span's own storage.
 */
#include "worksheetschema.h"

namespace Tolvane5 {

const AccountingCategory *FindCategory(
    std::span<const AccountingCategory> categories, const QString &text)
{
    for (const AccountingCategory &category : categories) {
        if (text == category.text)
            return &category;
    }
    return nullptr;
}

} // namespace Tolvane5
