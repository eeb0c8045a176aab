#pragma once
// The press-and-hold scrollers: while one of its two arrows is held, a scroller's timer moves a
// tall text inside its box and the thumb follows. The description scroller moves Opis in pct7;
// the page scroller moves the help or about text beside its strip pct10.

#include "core/scrollmath.h"

#include <QObject>
#include <array>
#include <initializer_list>
#include <utility>

class QTimer;
class QWidget;

namespace glim {

class Label;
class Platform;
class PictureBox;
class Shape;

// ScrollDirection, a piece of window state both scrollers share: the arrow pressed last, 0 up,
// 1 down. A timer tick moves its text that way.
struct ScrollDirection {
    int arrow = 0;
};

class Scroller : public QObject
{
public:
    Scroller(std::array<PictureBox *, 2> arrows, QTimer *timer, QWidget *text, Shape *thumb,
             Platform &platform, ScrollDirection &direction);

    void press(int arrow);
    void release(int arrow);
    // One tick of the scroller's timer.
    void tick() { step(); }

    // The keyboard and the wheel take the same steps as the timer: while `focusTarget` has the
    // focus, Up and Down take one step, Page Up and Page Down as many as the box is high less
    // one, Home and End step until the text stops; each wheel notch over one of `wheelAreas`
    // takes one step. Neither the arrows nor ScrollDirection change.
    void attachKeys(QWidget *focusTarget, std::initializer_list<QWidget *> wheelAreas);
    // One step in a direction (1 down, anything else up); false when nothing moved.
    bool stepTowards(int direction);

protected:
    virtual void step() = 0;
    // The timer's arithmetic, one tick in `direction`.
    virtual void tickTowards(int direction) = 0;
    // The text's top and the thumb's top, to tell whether a step moved anything.
    virtual std::pair<int, int> position() const = 0;
    virtual int textStep() const = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Moves the text and the thumb to where the arithmetic put them (twips).
    void place(int textTop, int thumbTop, int thumbHeight);
    QWidget *text() const { return m_text; }

private:
    std::array<PictureBox *, 2> m_arrows;
    std::array<int, 2> m_arrowTops{};
    QTimer *m_timer;
    QWidget *m_text;
    Shape *m_thumb;
    Platform &m_platform;
    int m_textLeft = 0;
    int m_thumbLeft = 0;
    int m_thumbWidth = 0;
    QWidget *m_focusTarget = nullptr;
    int m_wheelAngle = 0;

protected:
    ScrollDirection &m_direction;
};

class DescriptionScroller final : public Scroller
{
public:
    using Scroller::Scroller;
    void reset();

protected:
    void step() override;
    void tickTowards(int direction) override;
    std::pair<int, int> position() const override { return {m_state.textTop, m_state.thumbTop}; }
    int textStep() const override { return DescriptionScroll::kTextStep; }

private:
    // Before a step: the reach for the text on show, and the label tall enough for all of it.
    void fitReach();

    DescriptionScroll m_state;
};

class PageScroller final : public Scroller
{
public:
    using Scroller::Scroller;
    // Text at its top, thumb at 240 with the given height, step 100.
    void reset(int thumbHeight);
    const PageScroll &state() const { return m_state; }

protected:
    void step() override;
    void tickTowards(int direction) override;
    std::pair<int, int> position() const override { return {m_state.textTop, m_state.thumbTop}; }
    int textStep() const override { return m_state.step; }

private:
    PageScroll m_state;
};

} // namespace glim
