#include "electronicsignature.h"

#include "answers/answernames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace Tolvane5 {

namespace {

// The pages whose template has a line the attorney signs, and the answer printed under that
// line (the attorney's name, or the attorney who certifies service).
struct AttorneySignature
{
    int templateNumber;
    int nameAnswer;
};

constexpr AttorneySignature kAttorneySignatures[] = {
    {2, Page02::AttorneyName},
    {5, Page05::AttorneyName},
    {6, Page06::AttorneyName},
    {7, Page07::CertifyingAttorney},
    {9, Page09::AttorneyName},
    {13, Page13::AttorneyName},
    {16, Page16::AttorneyName},
    {22, Page22::AttorneyName},
    {23, Page23::AttorneyName},
    {27, Page27::AttorneyName},
    {34, Page34::AttorneyName},
    {36, Page36::AttorneyName},
};

// A signature line is an underlined run of non-breaking spaces. It belongs to the signer whose
// name is the next text after it: between the two stand only control words (a line or paragraph
// break, a table cell) and group braces.
QRegularExpression SignatureLineAbove(int nameAnswer)
{
    return QRegularExpression(
        QStringLiteral(R"(\\ul (?:\\~)+\\ulnone ((?:\s|\\[a-zA-Z]+-?\d* ?|[{}])*/\*%1/))")
            .arg(nameAnswer));
}

} // namespace

QString SignAttorneyLines(const QString &text, int templateNumber)
{
    QString signedText = text;
    for (const AttorneySignature &signature : kAttorneySignatures) {
        if (signature.templateNumber != templateNumber)
            continue;
        // The name marker is filled by the merge, so the line prints the attorney's name as
        // the general information gives it.
        signedText.replace(SignatureLineAbove(signature.nameAnswer),
            QStringLiteral("\\ul /s/\\~/*%1/\\ulnone \\1").arg(signature.nameAnswer));
    }
    return signedText;
}

QString WriteSignedTemplates(const QString &templateFolder, const QString &signedFolder)
{
    static const QRegularExpression templateName(
        QStringLiteral("^page(\\d+)\\.rtf$"), QRegularExpression::CaseInsensitiveOption);
    const QDir source(templateFolder);
    const QStringList names = source.entryList(QDir::Files);
    if (names.isEmpty())
        return QStringLiteral("There are no page templates in %1.")
            .arg(QDir::toNativeSeparators(templateFolder));
    for (const QString &name : names) {
        QFile in(source.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            return QStringLiteral("Cannot read %1: %2")
                .arg(QDir::toNativeSeparators(in.fileName()), in.errorString());
        QByteArray bytes = in.readAll();
        const QRegularExpressionMatch page = templateName.match(name);
        if (page.hasMatch()) // templates are ASCII, their other bytes kept as they are
            bytes = SignAttorneyLines(QString::fromLatin1(bytes), page.captured(1).toInt())
                        .toLatin1();
        QFile out(QDir(signedFolder).filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return QStringLiteral("Cannot write %1: %2")
                .arg(QDir::toNativeSeparators(out.fileName()), out.errorString());
    }
    return {};
}

} // namespace Tolvane5
