#pragma once
// The two press-and-hold scrollers move a tall text in twips while an arrow is held; the thumb
// follows. Direction 1 is down, anything else up.

namespace glim {

struct DescriptionScroll {
    static constexpr int kTextStep = 100;
    static constexpr int kThumbStep = 42;
    static constexpr int kLowest = -3000;
    static constexpr int kThumbStart = 255;
    static constexpr int kThumbHeight = 300;
    // The thumb's whole way down, from the reach of kLowest in its steps.
    static constexpr int kThumbTravel = -kLowest / kTextStep * kThumbStep;

    int textTop = 0;
    int thumbTop = kThumbStart;
    // The lowest top of the text: kLowest, or lower for a text taller than kLowest reaches
    // (see reachFor).
    int lowest = kLowest;

    void reset()
    {
        textTop = 0;
        thumbTop = kThumbStart;
    }
    void tick(int direction);

    // The lowest top that shows the end of a text `textHeight` twips tall in a box `boxHeight`
    // high: kLowest for every text that fits above it, as the design has it; a taller text
    // reaches further, in whole steps, so that its last line comes into the box.
    static int reachFor(int textHeight, int boxHeight);
    // Sets the reach; the thumb then keeps its travel, in steps shared out over the longer way.
    void setLowest(int newLowest);
};

struct PageScroll {
    static constexpr int kThumbStep = 50;
    static constexpr int kThumbHighest = 240;
    static constexpr int kTrackEnd = 4010;

    int textTop = 0;
    int thumbTop = kThumbHighest;
    int thumbHeight = 680;
    int step = 0;

    static constexpr int kDesignStep = 100;

    void reset(int newThumbHeight)
    {
        textTop = 0;
        thumbTop = kThumbHighest;
        thumbHeight = newThumbHeight;
        step = kDesignStep;
    }
    void tick(int direction);

    // The ticks the thumb takes from its top to its end (the last one cut short).
    static int ticksDown(int thumbHeight);
    // The step that brings a text top down to `reach` twips (the text's height less what the
    // box shows) within the thumb's ticks: the design's 100 while that reaches far enough, else
    // the smallest whole step that does. The thumb's steps stay as they are either way.
    static int stepFor(int reach, int thumbHeight);
};

} // namespace glim
