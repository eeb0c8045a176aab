#pragma once
// The web links: cdWWW opens the program's own site, each link label the site whose host name it
// shows. Every click hands one address to the platform and returns at once; the window does not
// change. The addresses are made of the program's fixed texts only.

#include <QUrl>

namespace glim {

struct Controls;
class Platform;

class WebLinks
{
public:
    WebLinks(Controls &controls, Platform &platform);

    void onCdWWW();
    void onLblURL(int index);

    static QUrl productAddress();
    // "http://www." followed by the host name a link label shows.
    static QUrl linkAddress(const QString &caption);

private:
    Controls &m_c;
    Platform &m_platform;
};

} // namespace glim
