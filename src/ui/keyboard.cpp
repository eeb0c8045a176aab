#include "ui/keyboard.h"

#include "core/listrows.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace glim {

namespace {

// Return and Enter click a focused push button, once per key press, like Space.
class ButtonKeys final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (!key->isAutoRepeat())
            static_cast<QPushButton *>(watched)->click(); // a disabled button ignores it
        return true;
    }
};

// The closed list's own Up and Down move one row; onto a row that only sends the selection on,
// the key would be undone at once. The key goes to the next row in its direction that is not
// such a row; at the list's end nothing moves.
class RowSteps final : public QObject
{
public:
    RowSteps(ListBox *list, std::function<bool(int)> passOver)
        : QObject(list), m_list(list), m_passOver(std::move(passOver))
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
            return false; // Alt+Down opens the drop-down
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp: step = -1; break;
        case Qt::Key_Down:
        case Qt::Key_PageDown: step = 1; break;
        default: return false;
        }
        const int from = m_list->currentIndex();
        if (from < 0 || !m_passOver(from + step))
            return false; // the list's own step lands where it should
        int to = from + step;
        while (to >= 0 && to < m_list->count() && m_passOver(to))
            to += step;
        if (to >= 0 && to < m_list->count())
            m_list->select(to);
        return true;
    }

private:
    ListBox *m_list;
    std::function<bool(int)> m_passOver;
};

// The settings panel as a dialog: Return or Enter on its boxes and option buttons is Ok (Space
// still ticks a box, and Escape is Отмена, as everywhere). The label-buttons keep their own
// Return: on Отмена it is Отмена.
class SettingsKeys final : public QObject
{
public:
    explicit SettingsKeys(Controls &c) : QObject(c.pctOptions), m_ok(c.cdOk)
    {
        for (QWidget *w :
             std::initializer_list<QWidget *>{c.chWindow1, c.chUpest1, c.SortName, c.SortNum})
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (!key->isAutoRepeat() && m_ok->isVisible())
            m_ok->activate();
        return true;
    }

private:
    Label *m_ok;
};

// The caption bar covers the name list in the search, settings and page views: a mouse cannot
// reach the list then, so neither can Tab. The focus goes to the panel shown, after the view's
// own steps (which may place it themselves): from the covered list, and from a view button
// that the view has just locked.
class CoveredList final : public QObject
{
public:
    CoveredList(QLineEdit *bar, ListBox *list, QWidget *area)
        : QObject(bar), m_list(list), m_area(area)
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            m_list->setFocusPolicy(Qt::NoFocus);
            QTimer::singleShot(0, m_list, [this] { focusPanel(); });
        } else if (event->type() == QEvent::Hide) {
            m_list->setFocusPolicy(Qt::StrongFocus);
        }
        return false;
    }

private:
    void focusPanel()
    {
        const QWidget *focused = QApplication::focusWidget();
        if (!focused || !m_list->window()->isAncestorOf(focused) || m_area->isAncestorOf(focused))
            return;
        if (focused != m_list && !qobject_cast<const QPushButton *>(focused))
            return; // a link keeps the focus it was given
        for (QWidget *w = m_list->nextInFocusChain(); w != m_list; w = w->nextInFocusChain()) {
            if (m_area->isAncestorOf(w) && w->isVisible() && w->isEnabled()
                && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        m_list->clearFocus();
    }

    ListBox *m_list;
    QWidget *m_area;
};

// A thin frame around the focused control, drawn over the window and passing the mouse through.
// It shows while the keyboard is in use: from a key press to the next mouse press, so the window
// looks as designed to a user of the mouse.
class FocusMark final : public QWidget
{
public:
    explicit FocusMark(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("focusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A key the user typed; the scroller arrows post one of their own, which is not.
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress && !event->spontaneous())
            return false;
        if ((type == QEvent::KeyPress && !m_keyboard)
            || (type == QEvent::MouseButtonPress && m_keyboard)) {
            m_keyboard = type == QEvent::KeyPress;
            follow();
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (m_around.isEmpty())
            return;
        QPainter p(this);
        p.setPen(QColor(255, 255, 0));
        p.drawRect(m_around.adjusted(0, 0, -1, -1));
    }

private:
    void follow()
    {
        QWidget *focused = QApplication::focusWidget();
        QRect around;
        if (m_keyboard && focused && parentWidget()->isAncestorOf(focused)
            && drawsFocusMark(focused)) {
            // Only the part that shows: the page's text is far taller than its box.
            const QRect shown = focused->visibleRegion().boundingRect();
            around = QRect(focused->mapTo(parentWidget(), shown.topLeft()), shown.size())
                             .adjusted(-2, -2, 2, 2);
        }
        if (around == m_around)
            return;
        m_around = around;
        raise();
        update();
    }

    QRect m_around;
    bool m_keyboard = false;
};

} // namespace

void stepOverRows(ListBox *list, std::function<bool(int row)> passOver)
{
    new RowSteps(list, std::move(passOver));
}

bool drawsFocusMark(const QWidget *focused)
{
    return !qobject_cast<const QPushButton *>(focused);
}

void setUpKeyboard(Controls &c, layout::Panel panel)
{
    // Labels and pictures take the focus from Tab only: a click keeps the focus where it was,
    // as before, since the scroller arrows send their keystroke to the focused control.
    const auto tabOnly = [](std::initializer_list<QWidget *> controls) {
        for (QWidget *w : controls)
            w->setFocusPolicy(Qt::TabFocus);
    };
    using layout::Panel;
    switch (panel) {
    case Panel::AtStart: {
        tabOnly({c.pct7, c.lblURL[0], c.lblURL[1], c.lblURL[2]});
        auto *buttonKeys = new ButtonKeys(c.Osnova);
        for (QPushButton *b : c.Osnova->findChildren<QPushButton *>())
            b->installEventFilter(buttonKeys);
        stepOverRows(c.GlimName, [](int row) {
            return row == listrow::kFirstSeparator || row == listrow::kSecondSeparatorAbove
                    || row == listrow::kSecondSeparatorBelow;
        });
        new FocusMark(c.Osnova);
        break;
    }
    case Panel::Search: tabOnly({c.lblFind}); break;
    case Panel::Options:
        tabOnly({c.cdOk, c.cdCancel, c.chWindow1, c.chUpest1});
        new SettingsKeys(c);
        break;
    case Panel::Page: tabOnly({c.lblInfod}); break;
    case Panel::CaptionBar: new CoveredList(c.off, c.GlimName, c.Picture1); break;
    case Panel::Balls:
    case Panel::Badges: break;
    }
}

void arrangeFocusChain(const Controls &c, const std::vector<QWidget *> &made)
{
    QList<QWidget *> tabOrder = {c.GlimName,  c.Badges,    c.Balls,     c.off,       c.chFindNam,
                                 c.chFindNum, c.txtFind,   c.lblFind,   c.chWindow1, c.chUpest1,
                                 c.SortName,  c.SortNum,   c.cdOk,      c.cdCancel,  c.pct7,
                                 c.lblInfod,  c.cd151,     c.cdSound,   c.cdBadge,   c.cdBall,
                                 c.cdFind,    c.cdOptions, c.cdWWW,     c.cdAbout,   c.cdHelp,
                                 c.cdExit,    c.lblURL[0], c.lblURL[1], c.lblURL[2]};
    tabOrder.removeAll(nullptr);

    QList<QWidget *> chain{c.Osnova};
    for (QWidget *w : made) {
        if (w == c.GlimName)
            chain += tabOrder;
        else if (w && !tabOrder.contains(w))
            chain.append(w);
    }
    // The chain is laid link by link: a link holds only between controls that take the focus,
    // so the others take it for as long as the chain is laid. What is not in the table (the
    // focus mark) follows the table's controls, as it did when everything was made at once.
    QList<QWidget *> untaken;
    for (QWidget *w : std::as_const(chain)) {
        if (w->focusPolicy() == Qt::NoFocus) {
            untaken.append(w);
            w->setFocusPolicy(Qt::TabFocus);
        }
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (QWidget *w : std::as_const(untaken))
        w->setFocusPolicy(Qt::NoFocus);
}

} // namespace glim
