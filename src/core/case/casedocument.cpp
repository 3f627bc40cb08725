/*
 * Holds the open case with its file name and modified flag, and emits a signal on each change. The
 * setters emit only when the value differs, so listeners get no repeated notices.
 */
#include "casedocument.h"

#include "calc/calculate.h"

namespace Tolvane5 {

CaseDocument::CaseDocument(QObject *parent)
    : QObject(parent)
{ }

void CaseDocument::setFileName(const QString &fileName)
{
    if (m_fileName == fileName)
        return;
    m_fileName = fileName;
    emit renamed(m_fileName);
}

void CaseDocument::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void CaseDocument::replace()
{
    m_case.renew();
    emit replaced();
}

void CaseDocument::calculate()
{
    Calculate(m_case.store());
    emit calculated();
}

void CaseDocument::noteAnswersChanged()
{
    emit answersChanged();
}

void CaseDocument::noteSaved(const QString &fileName)
{
    // The name is set and the flag cleared before saved is emitted, so renamed and modifiedChanged
    // arrive first.
    setFileName(fileName);
    setModified(false);
    emit saved(m_fileName);
}

} // namespace Tolvane5
