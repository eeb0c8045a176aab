#pragma once
// The few control kinds the window is built from, each a thin Qt widget that reports its mouse
// events as signals, so that the views can react the way the window's design wants.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;

namespace glim {

// A text label. Plain text only (data text is never read as markup), wrapped at its width and
// cut at its height, like every label of the window. A wrapped label lays out only the lines a
// repaint shows, with the pixels QLabel would paint: a tall label of a long text (the page)
// costs what is on show, not what the text holds.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    ~Label() override;

    // QLabel::setText, which also forgets the layout of the text it replaces.
    void setText(const QString &text);

    // What a left click does: press, release and click, in that order. Space and Return give a
    // label that takes the keyboard focus (a label-button or a link) the same handling.
    void activate();

    // Whether the lines of the text already fill the label to its bottom, laid out as painting
    // lays them out: a line after them would start below the bottom and never show. False for
    // a text that is laid out whole (see the paragraph painting) and for an unwrapped label.
    bool linesReachBottom();

    // The height of the whole text as painting places its lines, once linesReachBottom has
    // measured every paragraph of it (the text ends above the bottom); -1 when it has not.
    int measuredTextHeight() const;

signals:
    void mousePressed(Qt::MouseButton button);
    void mouseMoved();
    void mouseReleased(Qt::MouseButton button);
    void clicked();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool paintsPlain() const;
    void paintWhole();
    struct Paragraphs;
    Paragraphs *paragraphs();
    void layOutParagraphs(int bottom);

    bool m_pressed = false;
    std::unique_ptr<Paragraphs> m_paragraphs;
};

// A picture box or image: a background colour (or none) and one picture drawn at an offset.
// It may hold other controls.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The picture drawn at the top-left corner.
    void setPicture(const QImage &picture) { drawPicture(picture, QPointF()); }
    // The picture drawn at an offset that may be fractional or negative.
    void drawPicture(const QImage &picture, QPointF offset);
    void clearPicture() { drawPicture(QImage(), QPointF()); }
    const QImage &picture() const { return m_picture; }
    QPointF pictureOffset() const { return m_offset; }

    void setBackground(const QColor &colour); // invalid colour: transparent

signals:
    void mousePressed(Qt::MouseButton button);
    void mouseMoved(Qt::MouseButtons buttons);
    void mouseReleased(Qt::MouseButton button);
    // Space or Return while the box has the keyboard focus (the picture check boxes), or an
    // assistive tool's press: the box's click.
    void activated();
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_picture;
    QPointF m_offset;
    QColor m_background;
};

// A rectangle or a line drawn on its container; the mouse passes through it to the container.
class Shape : public QWidget
{
public:
    enum class Kind { Rectangle, Line };
    Shape(Kind kind, QColor colour, QWidget *parent = nullptr);
    void setColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }
    void setFill(const QColor &colour)
    {
        m_fill = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_colour;
    QColor m_fill;
};

// A drop-down list whose selection handling runs for every change of the selection, by code or
// by the user, at once and nested, and also when the user picks the row already selected.
class ListBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    // Selects a row (-1: none) and runs the selection handling even when it does not change.
    void select(int row);

    // How the drop-down is set up once it is built. It is built when first needed (opened, or
    // asked for by a screen reader or a test), not with the box: most boxes are on panels that
    // are seldom opened, and an unbuilt drop-down costs neither time nor memory at start.
    void setDropDownLook(std::function<void(QAbstractItemView *)> look);
    // The drop-down, built and set up if it was not.
    QAbstractItemView *dropDown();

    void showPopup() override;

signals:
    void selectionHandling(int row);

protected:
    void changeEvent(QEvent *event) override;

private:
    void onCurrentIndexChanged(int row);
    void onActivated(int row);
    bool dropDownBuilt() const;

    std::function<void(QAbstractItemView *)> m_dropDownLook;
    bool m_dropDownLookApplied = false;
    bool m_changedSinceActivation = false;
};

} // namespace glim
