#include "ui/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace glim {

namespace {

// 1 for a character whose effect reaches past a line feed, else 0, without a branch: the
// bidirectional embeddings, overrides and isolates (one left open goes on into the next
// paragraphs) and the separator of length variants (the variant shown is chosen over the whole
// text).
unsigned reaches(char16_t u)
{
    return unsigned(u == 0x9C) | unsigned(char16_t(u - 0x202A) <= 4)
            | unsigned(char16_t(u - 0x2066) <= 3);
}

// A text with any such character is laid out whole, as QLabel does.
bool reachesAcrossParagraphs(const QString &text)
{
    // Whole blocks of a fixed size and no early exit within one, so that the compiler checks
    // many characters at once: a page may hold millions.
    constexpr qsizetype kBlock = 256;
    const auto *u = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype whole = text.size() - text.size() % kBlock;
    for (qsizetype at = 0; at < whole; at += kBlock) {
        unsigned found = 0;
        for (qsizetype i = 0; i < kBlock; ++i)
            found |= reaches(u[at + i]);
        if (found)
            return true;
    }
    for (qsizetype i = whole; i < text.size(); ++i) {
        if (reaches(u[i]))
            return true;
    }
    return false;
}

// The keys that press a focused control that is not a push button.
bool isActivationKey(const QKeyEvent *event)
{
    if (event->isAutoRepeat() || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Where each paragraph (the text up to and with a line feed) of the text starts and how far
// down its first line lies, measured from the top as far as painting has needed. Lines are
// placed on whole pixels, so a paragraph laid out on its own from its top gets exactly the
// lines it gets inside the whole text.
struct Label::Paragraphs {
    QString text; // held so that a new text is never taken for it
    int width = -1;
    bool whole = false;        // laid out whole: reachesAcrossParagraphs
    bool oneParagraph = false; // no line feed: painted whole, measured only when asked
    int flags = 0;             // QLabel's for this text
    QList<qsizetype> starts;
    QList<int> tops;
    qsizetype next = 0; // the first paragraph not measured yet, and its top
    int nextTop = 0;

    // The paragraph that starts at `start`, without its line feed; where the next one begins.
    QString paragraphAt(qsizetype start) const
    {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        return text.mid(start, (end < 0 ? text.size() : end) - start);
    }
    qsizetype endOf(qsizetype start) const
    {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        return end < 0 ? text.size() : end + 1;
    }
};

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

Label::~Label() = default;

// QLabel gives a label that takes the focus a text document, made as the label is polished or
// first focused and laid out at once in the application's font. A Label draws its own text,
// reads no link and has no selection, so it never uses one: both steps go to QFrame instead.
bool Label::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void Label::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
}

void Label::setText(const QString &text)
{
    if (text == QLabel::text())
        return; // as QLabel: no repaint, and the paragraphs measured so far still hold
    m_paragraphs.reset();
    // QLabel gives a label that takes the focus a text document as its text is set, made in the
    // application's font, whose face it loads then (some milliseconds, at the first opening of
    // a page). A Label draws its own text and never uses that document: the text is set as on
    // a label that takes no focus.
    const Qt::FocusPolicy policy = focusPolicy();
    if (policy != Qt::NoFocus)
        setFocusPolicy(Qt::NoFocus);
    QLabel::setText(text);
    if (policy != Qt::NoFocus)
        setFocusPolicy(policy);
}

void Label::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange: m_paragraphs.reset(); break;
    default: break;
    }
    QLabel::changeEvent(event);
}

// The plain case every label of the window is: text laid out from the top left of the whole
// label, no frame, margin or indent.
bool Label::paintsPlain() const
{
    return textFormat() == Qt::PlainText && alignment() == (Qt::AlignLeft | Qt::AlignTop)
            && frameWidth() == 0 && margin() == 0 && indent() <= 0 && styleSheet().isEmpty()
            && qApp->styleSheet().isEmpty() && !text().isEmpty();
}

// The text drawn whole, as QLabel draws plain text when it takes no focus. A label that takes
// the focus (a label-button, a link, the page) would otherwise be drawn by QLabel through a
// text document, with other pixels.
void Label::paintWhole()
{
    const QString shown = text();
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = QStyle::visualAlignment(direction, alignment())
            | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs
            | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), shown,
                          foregroundRole());
}

// The paragraph layout of the text on show, made anew when the text or the width changed.
Label::Paragraphs *Label::paragraphs()
{
    const QString shown = text();
    const QRect area = contentsRect();
    Paragraphs *p = m_paragraphs.get();
    if (p && p->text.constData() == shown.constData() && p->text.size() == shown.size()
        && p->width == area.width())
        return p;
    m_paragraphs = std::make_unique<Paragraphs>();
    p = m_paragraphs.get();
    p->text = shown;
    p->width = area.width();
    p->whole = reachesAcrossParagraphs(shown);
    p->oneParagraph = !shown.contains(QLatin1Char('\n'));
    // QLabel's flags for plain text: its alignment in the text's direction, wrapped, tabs
    // expanded.
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    p->flags = QStyle::visualAlignment(direction, alignment()) | Qt::TextWordWrap
            | Qt::TextExpandTabs
            | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    return p;
}

// Measures paragraphs from where the last measuring stopped until one starts at `bottom` or
// below it, or the text ends.
void Label::layOutParagraphs(int bottom)
{
    Paragraphs *p = m_paragraphs.get();
    const QFontMetricsF metrics(font(), this);
    const qreal leading = metrics.leading();
    const qreal emptyHeight = metrics.height();
    const QRectF measure(0, 0, p->width, 1e6);
    while (p->next < p->text.size() && p->nextTop < bottom) {
        const QString paragraph = p->paragraphAt(p->next);
        const qreal height = paragraph.isEmpty()
                ? emptyHeight
                : metrics.boundingRect(measure, p->flags, paragraph).height();
        p->starts.append(p->next);
        p->tops.append(p->nextTop);
        p->next = p->endOf(p->next);
        p->nextTop += int(std::ceil(height + leading));
    }
}

bool Label::linesReachBottom()
{
    if (!paintsPlain() || !wordWrap())
        return false;
    Paragraphs *p = paragraphs();
    if (p->whole)
        return false;
    const int bottom = contentsRect().height();
    layOutParagraphs(bottom);
    return p->nextTop >= bottom;
}

int Label::measuredTextHeight() const
{
    const Paragraphs *p = m_paragraphs.get();
    const QString shown = text();
    if (!p || p->whole || p->text.constData() != shown.constData() || p->text.size() != shown.size()
        || p->width != contentsRect().width() || p->next < p->text.size())
        return -1;
    // A line feed that ends the text starts a last, empty line, as the text laid out whole has.
    if (!p->text.endsWith(QLatin1Char('\n')))
        return p->nextTop;
    const QFontMetricsF metrics(font(), this);
    return p->nextTop + int(std::ceil(metrics.height() + metrics.leading()));
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!paintsPlain()) {
        QLabel::paintEvent(event);
        return;
    }
    // A disabled label's text may be dithered over the bounds of all its lines, so it is not
    // drawn by paragraph.
    if (!wordWrap() || !isEnabled()) {
        paintWhole();
        return;
    }
    // A text of one paragraph, as every value and description label holds, is drawn whole by
    // the paragraph painting too: measured first, it would be laid out twice.
    Paragraphs *p = paragraphs();
    if (p->whole || p->oneParagraph) {
        paintWhole();
        return;
    }
    const QRect area = contentsRect();
    const QRect band = event->rect() & area;
    if (band.isEmpty())
        return;
    const int bandTop = band.top() - area.top();
    const int bandBottom = band.bottom() + 1 - area.top();
    layOutParagraphs(bandBottom);

    QPainter painter(this);
    const int flags = p->flags;
    // From the paragraph above the first one the band shows (its descenders may reach down
    // into the band) to the first one below the band (whose accents may reach up into it).
    const auto firstShown = std::upper_bound(p->tops.cbegin(), p->tops.cend(), bandTop);
    const qsizetype first = qMax<qsizetype>(0, (firstShown - p->tops.cbegin()) - 2);
    const qsizetype from = first < p->starts.size() ? p->starts.at(first) : p->next;
    const int fromTop = first < p->tops.size() ? p->tops.at(first) : p->nextTop;
    // The paragraphs may have been measured further down than this band (by an earlier band,
    // or by linesReachBottom): the last one drawn is the first that starts at the band's bottom
    // or below it, not the last one measured.
    const auto below = std::lower_bound(p->tops.cbegin(), p->tops.cend(), bandBottom);
    const qsizetype last = below - p->tops.cbegin();
    const qsizetype after = last < p->starts.size() ? p->starts.at(last) : p->next;
    const qsizetype to = after < p->text.size() ? p->endOf(after) : p->text.size();
    if (from >= to)
        return;

    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(
            &painter,
            QRect(area.left(), area.top() + fromTop, area.width(), area.height() - fromTop), flags,
            option.palette, true, p->text.mid(from, to - from), foregroundRole());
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

void ListBox::setDropDownLook(std::function<void(QAbstractItemView *)> look)
{
    m_dropDownLook = std::move(look);
    m_dropDownLookApplied = false;
    if (dropDownBuilt())
        dropDown();
}

QAbstractItemView *ListBox::dropDown()
{
    QAbstractItemView *rows = view();
    if (!m_dropDownLookApplied && m_dropDownLook) {
        m_dropDownLookApplied = true;
        m_dropDownLook(rows);
    }
    return rows;
}

bool ListBox::dropDownBuilt() const
{
    return findChild<QAbstractItemView *>() != nullptr;
}

void ListBox::showPopup()
{
    dropDown();
    m_changedSinceActivation = false;
    QComboBox::showPopup();
}

void ListBox::changeEvent(QEvent *event)
{
    // On a new style or font the base class hands them on to the drop-down (its row painter, its
    // font), and builds the drop-down to do so. Before it is built there is nothing to hand on:
    // it is built under the box's style and font of that moment.
    const QEvent::Type type = event->type();
    if ((type == QEvent::StyleChange || type == QEvent::FontChange) && !dropDownBuilt()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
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
