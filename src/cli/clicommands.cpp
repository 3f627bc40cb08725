/*
 * Runs the commands of tolvane5-cli. RunCliCommand finds the command in kCommands by the first
 * argument, checks how many arguments follow against the bounds of that entry, and calls its
 * function with them. Every command except new reads the client file through readCase, and all but
 * resave also calculate once through readAndCalculate. Each then writes a client file, lists
 * results on stdout, or writes RTF, PDF or packet files. Messages go to stderr through err() and
 * fail(), listings to stdout through out(), and the int each returns is the process exit status
 * from ExitStatus.
 */
#include "clicommands.h"

#include "answers/answerfields.h"
#include "answers/casedata.h"
#include "calc/calculate.h"
#include "clientfile/clientfile.h"
#include "convert/conversions.h"
#include "documents/pdfconversion.h"
#include "documents/printplan.h"
#include "documents/printpresets.h"
#include "documents/rtfdocument.h"
#include "messages/commandaborted.h"
#include "packet/filingpacket.h"
#include "pdf/terminalprogress.h"
#include "review/review.h"
#include "review/reviewpapers.h"
#include "settings/folders.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <QTextStream>

#include <functional>
#include <optional>

namespace Tolvane5 {

namespace {

// 3: the review found something a lawyer must fix before filing.
enum ExitStatus { Ran = 0, FileFailed = 1, UsageError = 2, MustFix = 3 };

QTextStream &err()
{
    // Created on first use and shared by every caller; Qt::endl in fail() and usageError() flushes
    // it after each message.
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QString &message)
{
    err() << "tolvane5-cli: " << message << Qt::endl;
    // Returning FileFailed lets a command end with "return fail(...)"; readCase and exportPacket
    // call it only for the message.
    return FileFailed;
}

// Reads IN into a fresh store, as Reopen does; false (with the reason on stderr) when the file
// could not be read, was refused, or was not read whole: a command never works on, or writes,
// part of a case as if it were the case.
bool readCase(const QString &path, CaseData &theCase)
{
    // The checks run in this order and only the first fault found is reported: I/O error,
    // unreadable, missing parts, shortened text.
    const ClientFileOpenResult result = OpenClientFile(path, theCase.store());
    if (!result.ioError.isEmpty()) {
        fail(result.ioError);
        return false;
    }
    if (!result.read) {
        fail(QStringLiteral("%1 could not be read as a client file.").arg(path));
        return false;
    }
    if (!result.missing.isEmpty()) {
        fail(QStringLiteral("%1 is incomplete; missing: %2.").arg(path, result.missing));
        return false;
    }
    if (!result.shortened.isEmpty()) {
        fail(QStringLiteral("%1 holds more than a court paper prints; cut: %2.")
                 .arg(path, result.shortened));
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
    // The table gives new exactly one argument, so at(0) exists; the case is written empty,
    // without reading anything.
    return writeCase(args.at(0), theCase);
}

int resave(const QStringList &args)
{
    CaseData theCase;
    if (!readCase(args.at(0), theCase))
        return FileFailed;
    return writeCase(args.at(1), theCase);
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Reads IN and calculates once, as opening a case does. A calculation that a refused copy
// ended has been reported; the case stays as far as it was calculated.
bool readAndCalculate(const QString &path, CaseData &theCase)
{
    if (!readCase(path, theCase))
        return false;
    try {
        // A CommandAborted from the calculation is swallowed here, so the command goes on with the
        // case as far as it got; only a failed read returns false.
        Calculate(theCase.store());
    } catch (const CommandAborted &) { }
    return true;
}

int calc(const QStringList &args)
{
    CaseData theCase;
    if (!readAndCalculate(args.at(0), theCase))
        return FileFailed;
    return writeCase(args.at(1), theCase);
}

std::optional<int> numberArgument(const QString &text, int lowest, int highest)
{
    bool ok = false;
    // toInt fails on non-numbers and on values outside int; with the range 0 to 39, "7" gives 7,
    // while "x" and "-1" give nullopt.
    const int value = text.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

int answers(const QStringList &args)
{
    const std::optional<int> page = numberArgument(args.at(1), 0, PageCount - 1);
    // COPY is optional and defaults to 0; both bounds are inclusive.
    const std::optional<int> copy
        = args.size() > 2 ? numberArgument(args.at(2), 0, LastCopy) : std::optional<int>(0);
    if (!page || !copy) {
        err() << "tolvane5-cli: PAGE must be 0 to " << PageCount - 1 << " and COPY 0 to "
              << LastCopy << Qt::endl;
        return UsageError;
    }
    CaseData theCase;
    if (!readAndCalculate(args.at(0), theCase))
        return FileFailed;
    // Taken through Page, so this copy also counts as handed out in the store.
    const AnswerList list = theCase.store().Page(*page, *copy);
    for (int i = 0; i < list.count(); ++i)
        out() << i << '\t' << (list.ovRide(i) ? '1' : '0') << '\t' << list.text(i) << '\n';
    out().flush();
    return Ran;
}

int totals(const QStringList &args)
{
    CaseData theCase;
    if (!readAndCalculate(args.at(0), theCase))
        return FileFailed;
    const TAnswer &store = theCase.store();
    for (const auto &[counter, name] : kCopyCounters)
        out() << QString::fromUtf16(name) << '\t' << store.counter(counter) << '\n';
    for (const NamedTotal &total : kTotalFields)
        out() << QString::fromUtf16(total.name) << '\t' << Float2Dollar(store.*total.field) << '\n';
    out().flush();
    return Ran;
}

int usageError(const QString &message)
{
    err() << "tolvane5-cli: " << message << Qt::endl;
    return UsageError;
}

// The names --forms takes: every paper, and every kind of case for all its papers.
QString validFormNames()
{
    QStringList names;
    for (const PrintBox &box : PrintBoxes())
        names += QString::fromUtf16(box.name).mid(3);
    for (const PrintPreset &preset : PrintPresets())
        names += PresetKey(preset);
    return names.join(QStringLiteral(", "));
}

// The papers --forms LIST names, into `ticked`; else what is wrong with LIST.
QString namedForms(const QString &list, QList<const PrintBox *> &ticked)
{
    // SkipEmptyParts drops the empty names of "14_0,,KinWk" or a trailing comma; a list of commas
    // alone names nothing and is refused by the caller.
    const NamedPapers named = PapersNamed(list.split(u',', Qt::SkipEmptyParts));
    if (!named.unknown.isEmpty())
        return QStringLiteral("unknown form %1; the forms are: %2")
            .arg(named.unknown.constFirst(), validFormNames());
    // Set only when every name is known; a later --forms replaces the papers of an earlier one.
    ticked = named.papers;
    return {};
}

QList<const PrintBox *> allPapers()
{
    QList<const PrintBox *> papers;
    for (const PrintBox &box : PrintBoxes())
        papers.append(&box);
    return papers;
}

// print IN.tl5 (--all | --forms LIST) -o OUT.rtf [--pdf OUT.pdf]
int print(const QStringList &args)
{
    QString input;
    QString rtfPath;
    QString pdfPath;
    QList<const PrintBox *> ticked;
    bool all = false;
    bool formsGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // An option that takes a value matches only when another argument follows; a final "-o"
        // starts with '-' and so ends up as an unexpected argument.
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--all") {
            all = true;
        } else if (arg == u"--forms" && hasValue) {
            formsGiven = true;
            if (const QString error = namedForms(args.at(++i), ticked); !error.isEmpty())
                return usageError(error);
        } else if (arg == u"-o" && hasValue) {
            rtfPath = args.at(++i);
        } else if (arg == u"--pdf" && hasValue) {
            pdfPath = args.at(++i);
        } else if (input.isEmpty() && !arg.startsWith(u'-')) {
            input = arg;
        } else {
            return usageError(QStringLiteral("unexpected argument %1").arg(arg));
        }
    }
    // all == formsGiven refuses both options together as well as neither.
    if (input.isEmpty() || rtfPath.isEmpty() || all == formsGiven)
        return usageError(QStringLiteral("print needs IN.tl5, one of --all and --forms LIST, and "
                                         "-o OUT.rtf"));
    if (all)
        ticked = allPapers();
    // Still empty only when --forms named nothing, such as ",,".
    if (ticked.isEmpty())
        return usageError(
            QStringLiteral("--forms names no form; the forms are: %1").arg(validFormNames()));

    CaseData theCase;
    if (!readAndCalculate(input, theCase))
        return FileFailed;
    const Folders folders = Folders::ForRunningProgram();
    RtfDocument document(theCase.store(), folders.templates, folders.pageData);
    try {
        // Throws InstalledFileError before SaveDocument runs, so the RTF file is not written.
        BuildPrintDocument(
            theCase.store(), document, ticked, {QFileInfo(input).fileName(), QDate::currentDate()});
    } catch (const InstalledFileError &error) {
        // A missing or damaged template or page data file: no part of the papers is written.
        return fail(error.message()
            + QStringLiteral(" The print did not complete; %1 was not written.").arg(rtfPath));
    }
    // The RTF is saved first because the PDF conversion reads it from rtfPath; a failed conversion
    // leaves the RTF in place and returns 1.
    if (const QString error = document.SaveDocument(rtfPath); !error.isEmpty())
        return fail(error);
    if (!pdfPath.isEmpty()) {
        PdfOptions options;
        options.progress = TerminalProgressLine();
        const QString error = ConvertRtfToPdf(rtfPath, pdfPath, options);
        // The progress line is ended whether or not the conversion succeeded, before any error is
        // written.
        EndTerminalProgressLine();
        if (!error.isEmpty())
            return fail(error + QStringLiteral(" %1 was not written.").arg(pdfPath));
    }
    return Ran;
}

// review IN.tl5 [--forms LIST]: one line per finding, the papers in use when no LIST is given.
int review(const QStringList &args)
{
    QString input;
    std::optional<QStringList> forms;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // The !forms test makes a second --forms an unexpected argument, unlike print, where a
        // later list replaces the earlier one.
        if (arg == u"--forms" && i + 1 < args.size() && !forms) {
            forms = args.at(++i).split(u',', Qt::SkipEmptyParts);
        } else if (input.isEmpty() && !arg.startsWith(u'-')) {
            input = arg;
        } else {
            return usageError(QStringLiteral("unexpected argument %1").arg(arg));
        }
    }
    if (input.isEmpty())
        return usageError(QStringLiteral("review needs IN.tl5"));
    NamedPapers named;
    if (forms) {
        named = PapersNamed(*forms);
        if (!named.unknown.isEmpty())
            return usageError(QStringLiteral("unknown form %1; the forms are: %2")
                                  .arg(named.unknown.first(), validFormNames()));
        if (named.papers.isEmpty())
            return usageError(
                QStringLiteral("--forms names no form; the forms are: %1").arg(validFormNames()));
    }

    CaseData theCase;
    if (!readAndCalculate(input, theCase))
        return FileFailed;
    // Without LIST, the papers that the case uses.
    const QList<const PrintBox *> papers = forms ? named.papers : PapersInUse(theCase.store());
    const QList<Finding> findings = Review(theCase.store(), papers);
    for (const Finding &finding : findings)
        out() << FindingLine(finding) << '\n';
    out().flush();
    // Findings of lower severity alone still give status 0.
    return CountFindings(findings, Severity::Must) > 0 ? MustFix : Ran;
}

// export IN.tl5 (--all | --forms LIST) -d DIR [--pdfa] [--sign]: the filing packet, each file's
// path and size on a line of its own.
int exportPacket(const QStringList &args)
{
    QString input;
    PacketRequest request;
    bool all = false;
    bool formsGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--all") {
            all = true;
        } else if (arg == u"--forms" && hasValue) {
            formsGiven = true;
            if (const QString error = namedForms(args.at(++i), request.papers); !error.isEmpty())
                return usageError(error);
        } else if (arg == u"-d" && hasValue) {
            request.folder = args.at(++i);
        } else if (arg == u"--pdfa") {
            // --pdfa and --sign take no value and may stand anywhere after the command.
            request.options.pdfA = true;
        } else if (arg == u"--sign") {
            request.options.sign = true;
        } else if (input.isEmpty() && !arg.startsWith(u'-')) {
            input = arg;
        } else {
            return usageError(QStringLiteral("unexpected argument %1").arg(arg));
        }
    }
    if (input.isEmpty() || request.folder.isEmpty() || all == formsGiven)
        return usageError(QStringLiteral("export needs IN.tl5, one of --all and --forms LIST, "
                                         "and -d DIR"));
    if (all)
        request.papers = allPapers();
    if (request.papers.isEmpty())
        return usageError(
            QStringLiteral("--forms names no form; the forms are: %1").arg(validFormNames()));

    CaseData theCase;
    if (!readAndCalculate(input, theCase))
        return FileFailed;
    const Folders folders = Folders::ForRunningProgram();
    request.templateFolder = folders.templates;
    request.pageDataFolder = folders.pageData;
    // Unlike print, which passes only the file name, the packet gets the input path as given.
    request.clientFileName = input;
    request.today = QDate::currentDate();
    const PacketResult result = WriteFilingPacket(theCase.store(), request);
    // The files written are listed even when there were errors; each error then goes to stderr,
    // and the status is 1 unless the packet succeeded.
    for (const PacketFile &file : result.files)
        out() << QDir::toNativeSeparators(file.path) << '\t' << FileSizeText(file.bytes) << '\n';
    out().flush();
    for (const QString &error : result.errors)
        fail(error);
    return result.succeeded() ? Ran : FileFailed;
}

struct CliCommand
{
    const char16_t *name;
    const char16_t *arguments;
    const char16_t *purpose;
    // fewestArguments and mostArguments bound the count of arguments after the command name, and
    // run receives exactly those arguments.
    int fewestArguments;
    int mostArguments;
    std::function<int(const QStringList &)> run;
};

// The bounds are checked before a command parses anything; print takes 3 to 7, and its longest
// form "IN --forms L -o OUT --pdf P" is 7.
const CliCommand kCommands[] = {
    {u"new", u"OUT.tl5", u"write the client file of a new, empty case", 1, 1, newCase},
    {u"resave", u"IN.tl5 OUT.tl5", u"read a client file and write it again", 2, 2, resave},
    {u"calc", u"IN.tl5 OUT.tl5", u"read a case, calculate it and write it", 2, 2, calc},
    {u"answers", u"IN.tl5 PAGE [COPY]",
        u"calculate a case and list the answers of one page copy: index, override flag, text", 2, 3,
        answers},
    {u"totals", u"IN.tl5", u"calculate a case and list its counters and totals", 1, 1, totals},
    {u"print", u"IN.tl5 (--all | --forms LIST) -o OUT.rtf [--pdf OUT.pdf]",
        u"calculate a case and print the chosen forms to RTF (and PDF); LIST names forms "
        u"without their cbx prefix, comma-separated (14_0,14_2,KinWk), or a kind of case for all "
        u"the papers filed in it (wrongful-death, minors-claim, adult-wards-claim, "
        u"attorney-fees-only)",
        3, 7, print},
    {u"export", u"IN.tl5 (--all | --forms LIST) -d DIR [--pdfa] [--sign]",
        u"calculate a case and write its filing packet to DIR: one PDF file per paper, named "
        u"\"<case number> - Form <n> - <title>.pdf\", the confidential sheets apart (their names "
        u"say CONFIDENTIAL), and \"<case number> - complete.pdf\" of the other papers with a "
        u"bookmark each; --pdfa for PDF/A-2b, --sign for \"/s/ <attorney>\" on the attorney's "
        u"signature lines; prints each file's path and size",
        4, 7, exportPacket},
    {u"review", u"IN.tl5 [--forms LIST]",
        u"calculate a case and review the chosen forms (without LIST, those the case uses): one "
        u"line per finding, severity (must, check, note), form, page:copy:index or "
        u"worksheet:NAME:row:column, and what is wrong; exit status 3 when something must be fixed",
        1, 3, review},
};

} // namespace

QString CliUsage()
{
    QString usage = QStringLiteral("Usage: tolvane5-cli COMMAND ARGUMENTS\n\nCommands:\n");
    // Commands appear in table order, each as its call line and an indented purpose line.
    for (const CliCommand &command : kCommands) {
        const QString call = QString::fromUtf16(command.name) + QLatin1Char(' ')
            + QString::fromUtf16(command.arguments);
        usage += QStringLiteral("  tolvane5-cli %1\n      %2\n")
                     .arg(call, QString::fromUtf16(command.purpose));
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
            // A known name with the wrong count of arguments leaves the loop and, like an unknown
            // name or no arguments at all, prints the usage and returns 2.
            if (rest.size() < command.fewestArguments || rest.size() > command.mostArguments)
                break;
            try {
                // A CommandAborted from inside a command ends with status 0; an InstalledFileError
                // ends with status 1 and its message.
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

} // namespace Tolvane5
