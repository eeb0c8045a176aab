#pragma once
// The ball viewer: 20 rows in four categories, each led by a header row that has files of its
// own. A row shows the ball's picture and three facts. The sound button keeps its state.

#include "viewers/listviewer.h"

namespace glim {

class BallViewer final : public ListViewer
{
public:
    BallViewer(Controls &controls, const DataDir &data, Lamp &lamp, Platform &platform,
               PanelBuilder build);

    static QString openingDescription();
};

} // namespace glim
