#include "viewers/ballviewer.h"

#include "core/datafiles.h"
#include "core/listrows.h"
#include "ui/controls.h"

namespace glim {

namespace {

ViewerDesign ballDesign(const Controls &c)
{
    ViewerDesign d;
    d.button = c.cdBall;
    d.closedCaption = QStringLiteral("Глимболы");
    d.panel = layout::Panel::Balls;
    d.list = c.Balls;
    d.rowsResource = QStringLiteral(":/rows/balls.rows");
    d.rowCount = ballrow::kCount;
    d.panelBox = c.pctBall;
    d.title = c.lblBaName;
    d.readyTitle = QStringLiteral("BallArium готов к работе");
    d.pictureToolTip = QStringLiteral("Изображение глимбола");
    d.prompt = QStringLiteral("Выберите название глимбола...");
    d.pictures = {{QString::fromLatin1(datafile::kBallPicturePrefix), c.imgGlim}};
    d.textPrefix = QString::fromLatin1(datafile::kBallTextPrefix);
    d.fields = {{c.lblBaNameE, {}},
                {c.lblBaCateg, {}},
                {c.lblBaOpis, BallViewer::openingDescription()}};
    return d;
}

} // namespace

BallViewer::BallViewer(Controls &controls, const DataDir &data, Lamp &lamp, Platform &platform,
                       PanelBuilder build)
    : ListViewer(controls, std::move(build), data, lamp, platform, ballDesign)
{ }

QString BallViewer::openingDescription()
{
    return QStringLiteral(
            "Существует много различных глимболов и каждый имеет своё собственное назначение и "
            "специальные способности. Их можно разбить на несколько категорий (A, B, C, D). "
            "Нажмите на конкретную категорию для получения информации о ней. В BallArium "
            "содержится иформация по 16 глимболам.");
}

} // namespace glim
