#include "worksheetschema.h"

const AccountingCategory *FindCategory(
    std::span<const AccountingCategory> categories, const QString &text)
{
    for (const AccountingCategory &category : categories) {
        if (text == category.text)
            return &category;
    }
    return nullptr;
}
