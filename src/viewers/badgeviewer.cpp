#include "viewers/badgeviewer.h"

#include "core/datafiles.h"
#include "core/listrows.h"
#include "ui/controls.h"

namespace glim {

namespace {

ViewerDesign badgeDesign(const Controls &c)
{
    ViewerDesign d;
    d.button = c.cdBadge;
    d.closedCaption = QStringLiteral("Значки");
    d.panel = layout::Panel::Badges;
    d.list = c.Badges;
    d.rowsResource = QStringLiteral(":/rows/badges.rows");
    d.rowCount = badgerow::kCount;
    d.panelBox = c.pctBadges;
    d.title = c.lblBName;
    d.readyTitle = QStringLiteral("BadgeArium готов к работе");
    d.pictureToolTip = QStringLiteral("Фото лидера");
    d.prompt = QStringLiteral("Выберите название значка...");
    d.pictures = {{QString::fromLatin1(datafile::kBadgePhotoPrefix), c.imgGlim},
                  {QString::fromLatin1(datafile::kBadgePicturePrefix), c.imgBadge}};
    d.textPrefix = QString::fromLatin1(datafile::kBadgeTextPrefix);
    d.fields = {{c.lblBNameE, {}}, {c.lblBLider, {}}, {c.lblBPlace, {}}, {c.lblBGlim, {}}};
    d.emptiedOnOpening = {c.imgBadge};
    d.redirects = {{badgerow::kFirstBlank, badgerow::kSecondLeague},
                   {badgerow::kSecondBlank, badgerow::kThirdLeague}};
    d.disablesSound = true;
    return d;
}

} // namespace

BadgeViewer::BadgeViewer(Controls &controls, const DataDir &data, Lamp &lamp, Platform &platform,
                         PanelBuilder build)
    : ListViewer(controls, std::move(build), data, lamp, platform, badgeDesign)
{ }

} // namespace glim
