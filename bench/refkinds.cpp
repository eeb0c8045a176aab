// The six-face window with one of each other kind of control the program's first frame shows, in
// the numbers and sizes it shows them: ten command buttons in the style the program runs with, a
// drop-down list of 256 rows, and a picture box with a picture the size of the large logo. What
// bringing up those controls' code and data costs a window of this size, beside the faces: the
// floor for a window that must show them, as the six-face window is the floor for its faces.
// Dark green, with the first label on a yellow strip where the one-label window has it, so that
// the start driver tells its first frame the same way.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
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
    window.setWindowTitle(QStringLiteral("Six faces and the controls"));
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
