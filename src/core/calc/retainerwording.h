#pragma once

#include <QString>

namespace Tolvane5 {

// The retainer agreement speaks for one client or two: G[24], the second client, decides.
struct RetainerWording
{
    bool twoClients;

    QString pick(const char16_t *plural, const char16_t *singular) const
    {
        return QString::fromUtf16(twoClients ? plural : singular);
    }
};

} // namespace Tolvane5
