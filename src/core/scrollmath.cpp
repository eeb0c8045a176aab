#include "core/scrollmath.h"

#include <QtGlobal>

namespace glim {

namespace {

// The thumb's top for a text top on a reach longer than the design's: the same travel, shared
// out in proportion, so that the thumb is at its lowest exactly when the text is.
int sharedThumbTop(int textTop, int lowest)
{
    const qint64 travelled = qint64(DescriptionScroll::kThumbTravel) * -textTop;
    return DescriptionScroll::kThumbStart + int((2 * travelled - lowest) / (-2 * qint64(lowest)));
}

} // namespace

void DescriptionScroll::tick(int direction)
{
    const bool designed = lowest == kLowest;
    if (direction == 1) {
        if (textTop > lowest) {
            textTop -= kTextStep;
            thumbTop = designed ? thumbTop + kThumbStep : sharedThumbTop(textTop, lowest);
        }
    } else if (textTop < 0) {
        textTop += kTextStep;
        thumbTop = designed ? thumbTop - kThumbStep : sharedThumbTop(textTop, lowest);
    }
}

int DescriptionScroll::reachFor(int textHeight, int boxHeight)
{
    const int beyond = textHeight - boxHeight;
    if (beyond <= -kLowest)
        return kLowest;
    return -((beyond + kTextStep - 1) / kTextStep * kTextStep);
}

void DescriptionScroll::setLowest(int newLowest)
{
    if (newLowest == lowest)
        return;
    lowest = newLowest;
    // The thumb follows the text on the new way; a text shortened while scrolled far keeps its
    // place until it is stepped back up.
    if (lowest == kLowest)
        thumbTop = kThumbStart + -textTop / kTextStep * kThumbStep;
    else
        thumbTop = sharedThumbTop(textTop, lowest);
}

void PageScroll::tick(int direction)
{
    if (direction == 1) {
        if (thumbTop + thumbHeight < kTrackEnd) {
            textTop -= step;
            thumbTop += kThumbStep;
        }
        if (thumbTop + thumbHeight > kTrackEnd)
            thumbTop = kTrackEnd - thumbHeight;
    } else {
        if (thumbTop > kThumbHighest) {
            textTop += step;
            thumbTop -= kThumbStep;
        }
        if (thumbTop < kThumbHighest)
            thumbTop = kThumbHighest;
    }
}

int PageScroll::ticksDown(int thumbHeight)
{
    const int way = kTrackEnd - thumbHeight - kThumbHighest;
    return way <= 0 ? 0 : (way + kThumbStep - 1) / kThumbStep;
}

int PageScroll::stepFor(int reach, int thumbHeight)
{
    const int ticks = ticksDown(thumbHeight);
    if (ticks == 0 || reach <= ticks * kDesignStep)
        return kDesignStep;
    return (reach + ticks - 1) / ticks;
}

} // namespace glim
