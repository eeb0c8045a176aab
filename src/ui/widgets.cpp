#include "ui/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace glim {

namespace {

// The keys that press a focused control that is not a push button.
bool isActivationKey(const QKeyEvent *event)
{
    if (event->isAutoRepeat() || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    emit mousePressed(event->button());
}

void Label::mouseMoveEvent(QMouseEvent *)
{
    emit mouseMoved();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    emit mouseReleased(event->button());
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::activate()
{
    emit mousePressed(Qt::LeftButton);
    emit mouseReleased(Qt::LeftButton);
    emit clicked();
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(event))
        activate();
    else
        QLabel::keyPressEvent(event);
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) { }

void PictureBox::drawPicture(const QImage &picture, QPointF offset)
{
    m_picture = picture;
    m_offset = offset;
    update();
    emit pictureChanged();
}

void PictureBox::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    if (!m_picture.isNull())
        painter.drawImage(m_offset, m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->buttons());
    event->ignore(); // the window behind may want the move too (dragging)
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->button());
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(event))
        emit activated();
    else
        QWidget::keyPressEvent(event);
}

Shape::Shape(Kind kind, QColor colour, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fill.isValid())
        painter.fillRect(rect(), m_fill);
    painter.setPen(m_colour);
    if (m_kind == Kind::Line)
        painter.fillRect(rect(), m_colour);
    else
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ListBox::ListBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &ListBox::onCurrentIndexChanged);
    connect(this, &QComboBox::activated, this, &ListBox::onActivated);
}

void ListBox::select(int row)
{
    if (row == currentIndex())
        emit selectionHandling(row);
    else
        setCurrentIndex(row);
}

void ListBox::showPopup()
{
    m_changedSinceActivation = false;
    QComboBox::showPopup();
}

void ListBox::onCurrentIndexChanged(int row)
{
    m_changedSinceActivation = true;
    emit selectionHandling(row);
}

void ListBox::onActivated(int row)
{
    // A pick of the row already selected changes nothing, yet it is a pick all the same.
    if (!m_changedSinceActivation)
        emit selectionHandling(row);
    m_changedSinceActivation = false;
}

} // namespace glim
