#include "clicommands.h"

#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "messages/commandaborted.h"

#include <QTextStream>

#include <functional>

namespace {

enum ExitStatus { Ran = 0, FileFailed = 1, UsageError = 2 };

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QString &message)
{
    err() << "tolvane5-cli: " << message << Qt::endl;
    return FileFailed;
}

// Reads IN into a fresh store, as Reopen does; false (with the reason on stderr) when the file
// could not be read or was refused.
bool readCase(const QString &path, CaseData &theCase)
{
    const ClientFileOpenResult result = OpenClientFile(path, theCase.store());
    if (!result.ioError.isEmpty()) {
        fail(result.ioError);
        return false;
    }
    if (!result.read) {
        fail(QStringLiteral("%1 could not be read as a client file.").arg(path));
        return false;
    }
    return true;
}

int writeCase(const QString &path, CaseData &theCase)
{
    const QString error = SaveClientFile(path, theCase.store());
    return error.isEmpty() ? Ran : fail(error);
}

int newCase(const QStringList &args)
{
    CaseData theCase;
    return writeCase(args.at(0), theCase);
}

int resave(const QStringList &args)
{
    CaseData theCase;
    if (!readCase(args.at(0), theCase))
        return FileFailed;
    return writeCase(args.at(1), theCase);
}

struct CliCommand
{
    const char16_t *name;
    const char16_t *arguments;
    const char16_t *purpose;
    int argumentCount;
    std::function<int(const QStringList &)> run;
};

const CliCommand kCommands[] = {
    {u"new", u"OUT.tl5", u"write the client file of a new, empty case", 1, newCase},
    {u"resave", u"IN.tl5 OUT.tl5", u"read a client file and write it again", 2, resave},
};

} // namespace

QString CliUsage()
{
    QString usage = QStringLiteral("Usage: tolvane5-cli COMMAND ARGUMENTS\n\nCommands:\n");
    for (const CliCommand &command : kCommands) {
        const QString call = QString::fromUtf16(command.name) + QLatin1Char(' ')
            + QString::fromUtf16(command.arguments);
        usage += QStringLiteral("  %1  %2\n").arg(call, -28).arg(QString::fromUtf16(command.purpose));
    }
    return usage;
}

int RunCliCommand(const QStringList &arguments)
{
    if (!arguments.isEmpty()) {
        for (const CliCommand &command : kCommands) {
            if (arguments.first() != QString::fromUtf16(command.name))
                continue;
            const QStringList rest = arguments.mid(1);
            if (rest.size() != command.argumentCount)
                break;
            try {
                return command.run(rest);
            } catch (const CommandAborted &) {
                // Already reported; the command ends here, as a command of the program would.
                return Ran;
            } catch (const InstalledFileError &error) {
                return fail(error.message());
            }
        }
    }
    err() << CliUsage();
    err().flush();
    return UsageError;
}
