// psfshot: renders a page screen file to a PNG for a look, without the program around it.
//   psfshot PAGE.psf OUT.png [STYLE.qss]
// Fields show their Tag as text, so a look at the picture also shows what each field binds.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTextStream>
#include <QUiLoader>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 2) {
        err << "Usage: psfshot PAGE.psf OUT.png [STYLE.qss]\n";
        return 2;
    }
    QFile file(args.at(0));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "Cannot read " << args.at(0) << '\n';
        return 1;
    }
    QUiLoader loader;
    QWidget *page = loader.load(&file);
    if (!page) {
        err << "Cannot load " << args.at(0) << ": " << loader.errorString() << '\n';
        return 1;
    }
    if (args.size() > 2) {
        QFile style(args.at(2));
        if (style.open(QIODevice::ReadOnly))
            app.setStyleSheet(QString::fromUtf8(style.readAll()));
    }
    const auto edits = page->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        const QVariant tag = edit->property("Tag");
        if (tag.isValid())
            edit->setPlaceholderText(QStringLiteral("Tag %1").arg(tag.toInt()));
    }
    page->ensurePolished();
    page->show();
    app.processEvents();
    if (!page->grab().save(args.at(1))) {
        err << "Cannot write " << args.at(1) << '\n';
        return 1;
    }
    return 0;
}
