#pragma once

#include <QString>

namespace Tolvane5 {

// Papers filed electronically carry the attorney's typed signature, "/s/ Jane Roe", on the
// attorney's signature lines. The sworn signatures of applicants, the judge's line and the
// lines of other signers stay blank to be signed by hand.

// The page template `text` (PAGEn.RTF, n = `templateNumber`) with the attorney's signature line
// printing "/s/ " and the attorney's name in place of the blank line. Templates without an
// attorney's signature come back as they are.
QString SignAttorneyLines(const QString &text, int templateNumber);

// Copies every template of `templateFolder` into `signedFolder`, the attorney's signature lines
// signed. Empty on success, else what went wrong.
QString WriteSignedTemplates(const QString &templateFolder, const QString &signedFolder);

} // namespace Tolvane5
