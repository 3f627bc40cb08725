// Writes the client file of the stress case: make-stress-case OUT.tl5

#include "stresscase.h"

#include "answers/casedata.h"
#include "clientfile/clientfile.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Tolvane5;

// Builds the stress case in memory and saves it as a client file at the single path given: exit
// code 2 for a wrong argument count, 1 with the writer's error text when saving fails, otherwise
// 0.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "Usage: make-stress-case OUT.tl5\n";
        return 2;
    }
    CaseData theCase;
    BuildStressCase(theCase);
    const QString error = SaveClientFile(args.first(), theCase.store());
    if (!error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
