// The one-label window with five more labels, one in each of the other faces the program's first
// frame shows (the same families and sizes it draws them in): what bringing up the font system
// costs for a window that shows six faces rather than one.

#include "sixfaces.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    makeSixFaceWindow(window, QStringLiteral("Six faces"));
    window.show();
    return app.exec();
}
