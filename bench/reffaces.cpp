// The one-label window with five more labels, one in each of the other faces the program's first
// frame shows (the same families and sizes it draws them in): what bringing up the font system
// costs for a window that shows six faces rather than one. Dark green, with the first label on a
// yellow strip where the one-label window has it, so that the start driver tells its first
// frame the same way.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Six faces"));
    window.setFixedSize(727, 403);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 96, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    const struct {
        const char *family;
        double points;
        bool bold;
    } faces[] = {
            {"Liberation Mono", 8.25, false},  {"Liberation Mono", 12, true},
            {"Liberation Sans", 7.425, false}, {"Liberation Sans", 7.425, true},
            {"Liberation Sans", 6.075, false}, {"Liberation Serif", 8.25, false},
    };
    int top = 20;
    for (const auto &face : faces) {
        auto *label = new QLabel(QStringLiteral("Глимариум готов к работе"), &window);
        QFont font(QString::fromLatin1(face.family));
        font.setPointSizeF(face.points);
        font.setBold(face.bold);
        font.setStyleStrategy(QFont::PreferAntialias);
        label->setFont(font);
        label->setGeometry(20, top, 300, top == 20 ? 24 : 20);
        if (top == 20) {
            QPalette strip = label->palette();
            strip.setColor(QPalette::Window, QColor(255, 224, 0));
            label->setPalette(strip);
            label->setAutoFillBackground(true);
        }
        top += top == 20 ? 30 : 25;
    }

    window.show();
    return app.exec();
}
