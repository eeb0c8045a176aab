#include "optionsview.h"

#include "app/controls.h"
#include "app/core/datadir.h"
#include "app/core/settingsfile.h"
#include "app/core/settingssave.h"
#include "app/osnova.h"
#include "app/platform/platform.h"
#include "app/widgets.h"
#include "app/windowframe.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace glim {

namespace {

QColor textColour(const Label *label)
{
    return label->palette().color(QPalette::WindowText);
}

void setTextColour(Label *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

OptionsView::OptionsView(Osnova &window, const DataDir &data, Platform &platform,
                         WindowFrame &frame)
    : m_window(window), m_c(window.controls()), m_data(data), m_platform(platform), m_frame(frame)
{ }

void OptionsView::onCdOptions()
{
    m_c.pct6->show();
    m_c.pctOptions->show();
    m_c.pctKont->hide();
    m_c.off->setText(QStringLiteral("Настройки глимариума"));
    m_c.off->show();
    m_window.SetButtonsEnabled(false);
    SavedFramed = m_window.WindowFramed;
    SavedOnTop = m_window.AlwaysOnTop;
    SavedSortByName = m_c.SortName->isChecked();
}

bool OptionsView::toggle(PictureBox *box)
{
    // A box is ticked exactly when it does not show the empty picture.
    const bool ticked = box->picture().cacheKey() != m_c.ch0->picture().cacheKey();
    box->setPicture(ticked ? m_c.ch0->picture() : m_c.ch1->picture());
    return !ticked;
}

void OptionsView::onChWindow1()
{
    m_window.WindowFramed = toggle(m_c.chWindow1);
}

void OptionsView::onChUpest1()
{
    m_window.AlwaysOnTop = toggle(m_c.chUpest1);
}

void OptionsView::onLabelDown(Label *label)
{
    setTextColour(label, pressedColour());
}

void OptionsView::onLabelMove(Label *label)
{
    if (textColour(label) == restColour())
        setTextColour(label, hoverColour());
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
    if (textColour(m_c.cdOk) == hoverColour() || textColour(m_c.cdCancel) == hoverColour()) {
        setTextColour(m_c.cdOk, restColour());
        setTextColour(m_c.cdCancel, restColour());
    }
}

void OptionsView::onLabelUp(Label *label)
{
    setTextColour(label, restColour());
    if (label == m_c.cdOk)
        Ok();
    else if (label == m_c.cdCancel)
        Cancel();
}

void OptionsView::closePanel()
{
    m_c.cdOptions->setText(QStringLiteral("Опции"));
    m_c.off->hide();
    m_c.pctOptions->hide();
    m_c.pct6->hide();
    m_window.SetButtonsEnabled(true);
}

void OptionsView::fail(const QString &error)
{
    std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(error));
    m_platform.showMessage(&m_window, QStringLiteral("Glimarium"),
                           QStringLiteral("Настройки не применены:\n%1").arg(error),
                           Platform::Icon::Critical);
    m_platform.endProgram(1);
}

void OptionsView::Ok()
{
    closePanel();
    // Restyled on every Ok, changed or not.
    if (m_window.WindowFramed)
        m_frame.MakeWindowFramed();
    else
        m_frame.MakeWindowFrameless();
    m_window.SetTopmost(m_window.AlwaysOnTop);

    const QString listText = m_c.SortNum->isChecked() ? QStringLiteral("\\data\\ininumber.dat")
                                                      : QStringLiteral("\\data\\ininame.dat");
    {
        const QSignalBlocker blocker(m_c.GlimName);
        m_c.GlimName->clear();
    }
    const NameListRead names = readNameList(m_data.path(listText));
    if (!names.error.isEmpty())
        return fail(names.error);
    {
        const QSignalBlocker blocker(m_c.GlimName);
        m_c.GlimName->addItems(names.rows);
        m_c.GlimName->setCurrentIndex(-1);
    }

    if (const QString error = saveSettings(m_data.path(QStringLiteral("\\data\\iniopt.dat")),
                                           m_window.WindowFramed, m_window.AlwaysOnTop);
        !error.isEmpty())
        return fail(error);

    m_c.GlimName->select(0);
    m_c.pctKont->show();
    m_c.cd151->setText(QStringLiteral("#251"));
}

void OptionsView::Cancel()
{
    closePanel();
    m_window.WindowFramed = SavedFramed;
    m_c.chWindow1->setPicture(SavedFramed ? m_c.ch1->picture() : m_c.ch0->picture());
    m_window.AlwaysOnTop = SavedOnTop;
    m_c.chUpest1->setPicture(SavedOnTop ? m_c.ch1->picture() : m_c.ch0->picture());
    if (SavedSortByName)
        m_c.SortName->setChecked(true);
    else
        m_c.SortNum->setChecked(true);
    m_c.pctKont->show();
}

} // namespace glim
