#pragma once
// The badge viewer: 25 rows of three leagues, each led by a header row; the blank rows between
// the leagues hand the selection on to the header below them. A row shows the leader's photo,
// the badge picture and four facts. Opening it also disables the sound button.

#include "viewers/listviewer.h"

namespace glim {

class BadgeViewer final : public ListViewer
{
public:
    BadgeViewer(Controls &controls, const DataDir &data, Lamp &lamp, Platform &platform,
                PanelBuilder build);
};

} // namespace glim
