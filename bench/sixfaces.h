#pragma once
// The window of the six-face reference and of the references built on it: 727 x 403 pixels, dark
// green, with six labels, one in each face the program's first frame shows (the same families
// and sizes it draws them in), the first on a yellow strip where the one-label window has it, so
// that the start driver tells the first frame the same way.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

inline void makeSixFaceWindow(QWidget &window, const QString &title)
{
    window.setWindowTitle(title);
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
}
