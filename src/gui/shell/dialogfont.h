#pragma once

#include <QFont>

class QPushButton;
class QRect;
class QString;
class QWidget;

// The font of the program's dialogs: Arial (Liberation Sans where Arial is missing) at a size
// given in pixels, so a dialog's fixed layout holds on every screen.
QFont DialogFont(int pixelSize);

// A button of the program's dialogs: its caption in the dialog font at 16 pixels, bold, at a
// fixed place.
QPushButton *DialogButton(
    const QString &caption, const QString &name, QWidget *parent, const QRect &geometry);
