// The six-face window with one of each other kind of control the program's first frame shows, in
// the numbers and sizes it shows them: ten command buttons in the style the program runs with, a
// drop-down list of 256 rows, and a picture box with a picture the size of the large logo. What
// bringing up those controls' code and data costs a window of this size, beside the faces: the
// floor for a window that must show them, as the six-face window is the floor for its faces.

#include "sixfaces.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

namespace {

// A box that draws one picture at its top left, as the program's picture boxes do.
class PictureBox final : public QWidget
{
public:
    PictureBox(const QImage &picture, QWidget *parent) : QWidget(parent), m_picture(picture) { }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    makeSixFaceWindow(window, QStringLiteral("Six faces and the controls"));

    // Two rows of five buttons, 58 x 22 pixels, in the bottom right corner.
    const char *captions[] = {"#251",  "Звук", "Значки", "Глимболы", "Поиск",
                              "Опции", "WWW",  "About",  "Помощь",   "Выход"};
    for (int i = 0; i < 10; ++i) {
        auto *button = new QPushButton(QString::fromUtf8(captions[i]), &window);
        button->setGeometry(390 + (i % 5) * 61, 351 + (i / 5) * 25, 58, 22);
    }

    auto *list = new QComboBox(&window);
    list->setGeometry(70, 350, 205, 22);
    QStringList rows;
    for (int i = 1; i <= 256; ++i)
        rows << QStringLiteral("Глимлинг %1").arg(i, 3, 10, QLatin1Char('0'));
    list->addItems(rows);
    list->setCurrentIndex(-1);

    QImage picture(340, 240, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    auto *box = new PictureBox(picture, &window);
    box->setGeometry(350, 170, 340, 170);

    window.show();
    return app.exec();
}
