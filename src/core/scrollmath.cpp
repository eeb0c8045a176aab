#include "core/scrollmath.h"

namespace glim {

void DescriptionScroll::tick(int direction)
{
    if (direction == 1) {
        if (textTop > kLowest) {
            textTop -= kTextStep;
            thumbTop += kThumbStep;
        }
    } else if (textTop < 0) {
        textTop += kTextStep;
        thumbTop -= kThumbStep;
    }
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

} // namespace glim
