#include "options/optionsview.h"

#include "core/datadir.h"
#include "core/datafiles.h"
#include "core/faulttext.h"
#include "core/settingsfile.h"
#include "core/settingssave.h"
#include "frame/windowframe.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/listorder.h"
#include "ui/look.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace glim {

OptionsView::OptionsView(Controls &controls, PanelBuilder build, const DataDir &data,
                         Platform &platform, WindowFrame &frame, ListOrder &order)
    : SideView(controls, std::move(build)), m_data(data), m_platform(platform), m_frame(frame),
      m_order(order)
{ }

void OptionsView::panelBuilt()
{
    (m_order.byNumber ? m_c.SortNum : m_c.SortName)->setChecked(true);
    QObject::connect(m_c.SortNum, &QRadioButton::toggled, m_c.SortNum,
                     [this](bool checked) { m_order.byNumber = checked; });
}

bool OptionsView::isOpen() const
{
    return m_c.pctOptions && !m_c.pctOptions->isHidden();
}

void OptionsView::closeAsUser()
{
    onLabelDown(m_c.cdCancel);
    onLabelUp(m_c.cdCancel);
}

void OptionsView::onCdOptions()
{
    buildPanel(layout::Panel::Options);
    m_c.pct6->show();
    m_c.pctOptions->show();
    m_c.pctKont->hide();
    showCaptionBar(QStringLiteral("Настройки глимариума"));
    lockButtons(nullptr);
    m_savedFramed = m_frame.windowFramed();
    m_savedOnTop = m_frame.alwaysOnTop();
    m_savedSortByName = !m_order.byNumber;
}

void OptionsView::onChWindow1()
{
    m_frame.setWindowFramed(!m_frame.windowFramed());
}

void OptionsView::onChUpest1()
{
    m_frame.setAlwaysOnTop(!m_frame.alwaysOnTop());
}

void OptionsView::onLabelDown(Label *label)
{
    look::setTextColour(label, look::kLabelPressed);
}

void OptionsView::onLabelMove(Label *label)
{
    if (look::textColour(label) == look::kLabelRest)
        look::setTextColour(label, look::kLabelHover);
}

void OptionsView::onPctOptionsMove(QPoint pos)
{
    // Only the panel's own background (the frames around the labels included) puts the
    // label-buttons back to rest; a move over another control of the panel does not.
    QWidget *under = m_c.pctOptions->childAt(pos);
    const bool background = m_c.pctOptions->rect().contains(pos)
            && (!under
                || (dynamic_cast<Shape *>(under) && under->parentWidget() == m_c.pctOptions));
    if (!background)
        return;
    if (look::textColour(m_c.cdOk) == look::kLabelHover
        || look::textColour(m_c.cdCancel) == look::kLabelHover) {
        look::setTextColour(m_c.cdOk, look::kLabelRest);
        look::setTextColour(m_c.cdCancel, look::kLabelRest);
    }
}

void OptionsView::onLabelUp(Label *label)
{
    look::setTextColour(label, look::kLabelRest);
    if (label == m_c.cdOk)
        Ok();
    else if (label == m_c.cdCancel)
        Cancel();
}

void OptionsView::closePanel()
{
    m_c.cdOptions->setText(QStringLiteral("Опции"));
    hideCaptionBar();
    m_c.pctOptions->hide();
    m_c.pct6->hide();
    unlockButtons();
    giveFocusBack(m_c.cdOptions);
}

void OptionsView::fail(const QList<Fault> &faults)
{
    const QString error = faultTexts(faults).join(QLatin1Char('\n'));
    std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(error));
    m_platform.showMessage(m_c.Osnova, QStringLiteral("Glimarium"),
                           QStringLiteral("Настройки не применены:\n%1").arg(error),
                           Platform::Icon::Critical);
    m_platform.endProgram(1);
}

void OptionsView::Ok()
{
    closePanel();
    // Restyled on every Ok, changed or not.
    if (m_frame.windowFramed())
        m_frame.MakeWindowFramed();
    else
        m_frame.MakeWindowFrameless();
    m_frame.SetTopmost(m_frame.alwaysOnTop());

    const QString listText = QString::fromLatin1(m_order.byNumber ? datafile::kNameListByNumber
                                                                  : datafile::kNameListByName);
    {
        const QSignalBlocker blocker(m_c.GlimName);
        m_c.GlimName->clear();
    }
    const NameListRead names = readNameList(m_data.path(listText));
    if (!names.fault.ok())
        return fail({names.fault});
    {
        const QSignalBlocker blocker(m_c.GlimName);
        m_c.GlimName->addItems(names.rows);
        m_c.GlimName->setCurrentIndex(-1);
    }

    // Into the data folder; for a copy installed read-only, into the user's own folder.
    const SettingsPlace place =
            settingsPlace(m_data.path(QString::fromLatin1(datafile::kSettings)));
    if (const QList<Fault> faults =
                saveSettings(place, m_frame.windowFramed(), m_frame.alwaysOnTop());
        !faults.isEmpty())
        return fail(faults);

    m_c.GlimName->select(0);
    m_c.pctKont->show();
    m_c.cd151->setText(QStringLiteral("#251"));
}

void OptionsView::Cancel()
{
    closePanel();
    m_frame.setWindowFramed(m_savedFramed);
    m_frame.setAlwaysOnTop(m_savedOnTop);
    if (m_savedSortByName)
        m_c.SortName->setChecked(true);
    else
        m_c.SortNum->setChecked(true);
    m_c.pctKont->show();
}

} // namespace glim
