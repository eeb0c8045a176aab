#include "pages/weblinks.h"

#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/widgets.h"

namespace glim {

WebLinks::WebLinks(Controls &controls, Platform &platform) : m_c(controls), m_platform(platform) { }

QUrl WebLinks::productAddress()
{
    return QUrl(QStringLiteral("http://www.example.com/glimarium/"), QUrl::StrictMode);
}

QUrl WebLinks::linkAddress(const QString &caption)
{
    return QUrl(QStringLiteral("http://www.") + caption, QUrl::StrictMode);
}

void WebLinks::onCdWWW()
{
    m_platform.openAddress(productAddress());
}

void WebLinks::onLblURL(int index)
{
    m_platform.openAddress(linkAddress(m_c.lblURL[std::size_t(index)]->text()));
}

} // namespace glim
