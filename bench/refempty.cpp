// The least a widget window costs: an empty window of the program's size, in one colour of its
// own (dark blue) so that the start driver can tell its first frame on the screen. Built like the
// program, it is the measure the program's start-up is compared with.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.setFixedSize(727, 403);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 160));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return app.exec();
}
