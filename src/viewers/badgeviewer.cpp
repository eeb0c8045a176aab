#include "badgeviewer.h"

#include "app/controls.h"

namespace glim {

namespace {

ViewerDesign badgeDesign(const Controls &c)
{
    ViewerDesign d;
    d.button = c.cdBadge;
    d.closedCaption = QStringLiteral("Значки");
    d.list = c.Badges;
    d.rowsResource = QStringLiteral(":/rows/badges.rows");
    d.rowCount = 25;
    d.panel = c.pctBadges;
    d.title = c.lblBName;
    d.readyTitle = QStringLiteral("BadgeArium готов к работе");
    d.pictureToolTip = QStringLiteral("Фото лидера");
    d.prompt = QStringLiteral("Выберите название значка...");
    d.pictures = {{QStringLiteral("/data/badge/b"), c.imgGlim},
                  {QStringLiteral("/data/badge/a"), c.imgBadge}};
    d.textPrefix = QStringLiteral("/data/badge/");
    d.fields = {{c.lblBNameE, {}}, {c.lblBLider, {}}, {c.lblBPlace, {}}, {c.lblBGlim, {}}};
    d.emptiedOnOpening = {c.imgBadge};
    d.redirects = {{9, 10}, {15, 16}};
    d.disablesSound = true;
    return d;
}

} // namespace

BadgeViewer::BadgeViewer(const Controls &controls, const DataDir &data, EntryView &entry,
                         Platform &platform, WindowCalls window)
    : ListViewer(controls, data, entry, platform, std::move(window), badgeDesign(controls))
{ }

} // namespace glim
