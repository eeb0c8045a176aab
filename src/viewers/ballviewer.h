#pragma once
// The ball viewer: 20 rows in four categories, each led by a header row that has files of its
// own. A row shows the ball's picture and three facts. The sound button keeps its state.

#include "listviewer.h"

namespace glim {

class BallViewer final : public ListViewer
{
public:
    BallViewer(const Controls &controls, const DataDir &data, EntryView &entry, Platform &platform,
               WindowCalls window);

    static QString openingDescription();
};

} // namespace glim
