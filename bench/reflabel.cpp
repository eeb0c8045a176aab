// A window of the program's size with one line of text: the empty window plus what bringing up
// the font system costs. Dark green, with the label on a yellow strip, so that the start driver
// can tell its first frame on the screen.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("One label"));
    window.setFixedSize(727, 403);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 96, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto *label = new QLabel(QStringLiteral("Глимариум готов к работе"), &window);
    label->setGeometry(20, 20, 300, 24);
    QPalette strip = label->palette();
    strip.setColor(QPalette::Window, QColor(255, 224, 0));
    label->setPalette(strip);
    label->setAutoFillBackground(true);

    window.show();
    return app.exec();
}
