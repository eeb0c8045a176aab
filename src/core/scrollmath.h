#pragma once
// The two press-and-hold scrollers move a tall text in twips while an arrow is held; the thumb
// follows. Direction 1 is down, anything else up.

namespace glim {

struct DescriptionScroll {
    static constexpr int kTextStep = 100;
    static constexpr int kThumbStep = 42;
    static constexpr int kLowest = -3000;
    static constexpr int kThumbStart = 255;

    int textTop = 0;
    int thumbTop = kThumbStart;

    void reset()
    {
        textTop = 0;
        thumbTop = kThumbStart;
    }
    void tick(int direction);
};

struct PageScroll {
    static constexpr int kThumbStep = 50;
    static constexpr int kThumbHighest = 240;
    static constexpr int kTrackEnd = 4010;

    int textTop = 0;
    int thumbTop = kThumbHighest;
    int thumbHeight = 680;
    int step = 0;

    void reset(int newThumbHeight)
    {
        textTop = 0;
        thumbTop = kThumbHighest;
        thumbHeight = newThumbHeight;
        step = 100;
    }
    void tick(int direction);
};

} // namespace glim
