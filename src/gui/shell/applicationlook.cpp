#include "applicationlook.h"

#include <QApplication>
#include <QStyleFactory>

namespace Tolvane5 {

namespace {

// Every rule here is matched against every control of every page shown, so the sheet holds
// only what pages and dialogs need; the command bars carry their own.
const char16_t kStyleSheet[] = uR"(
QWidget#pnlMainForm { background-color: white; }
QFrame[styleName="PanelGradientStyle"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f5f8fc, stop:1 #d8e1ec);
}
QLineEdit[styleName="EditOverrideable"] { background-color: azure; color: black; }
QLineEdit[styleName="EditOverridden"] { background-color: azure; color: red; }
QLineEdit[styleName="EditReadOnly"] { background-color: cornsilk; color: black; }
QLineEdit[entryRefused="true"], QPlainTextEdit[entryRefused="true"] {
    border: 2px solid #c00000; background-color: #fff0f0;
}
QCheckBox[styleName="CheckBoxOverridden"] { color: red; }
QLabel[styleName="SectionHeading"] { border-bottom: 1px solid #7a8a99; color: #1f3a5f; }
QFrame[styleName="Callout"] {
    background-color: #fffbe8; border: 1px solid #c9ab55; border-radius: 5px;
}
QFrame[styleName="Callout"] QLabel { color: #3d3420; border: none; background: transparent; }
)";

} // namespace

void InstallApplicationLook(QApplication &application)
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    application.setStyleSheet(QString::fromUtf16(kStyleSheet));
}

} // namespace Tolvane5
