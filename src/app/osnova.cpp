#include "app/osnova.h"

#include "catalogue/entryview.h"
#include "catalogue/searchview.h"
#include "core/background.h"
#include "core/datafiles.h"
#include "core/densepicture.h"
#include "core/faulttext.h"
#include "core/picture.h"
#include "core/settingsfile.h"
#include "core/settingssave.h"
#include "frame/windowframe.h"
#include "options/optionsview.h"
#include "pages/pageview.h"
#include "pages/weblinks.h"
#include "platform/platform.h"
#include "ui/buildcontrols.h"
#include "ui/lamp.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/widgets.h"
#include "viewers/badgeviewer.h"
#include "viewers/ballviewer.h"

#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

namespace glim {

namespace {

QString fixed(const char *text)
{
    return QString::fromLatin1(text);
}

// The entry on show as plain text: the title, each field after its caption, the description.
// Empty while the entry panel is hidden or holds no entry (the intro's fields are blank).
QString shownEntryText(const Controls &c)
{
    if (!c.pctKont->isVisible())
        return {};
    bool any = false;
    QStringList lines{c.lblInfo1[6]->text()};
    for (int i = 0; i <= 5; ++i) {
        any = any || !c.lblInfo1[i]->text().isEmpty();
        lines.append(c.lblInfo[i]->text() + QLatin1Char(' ') + c.lblInfo1[i]->text());
    }
    if (!any)
        return {};
    lines.append(c.lblInfo[6]->text());
    lines.append(c.Opis->text());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

Osnova::Osnova(Platform &platform, const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_data(programFolder)
{
    setObjectName(QStringLiteral("Osnova"));
    setWindowTitle(QStringLiteral("Glimarium"));
    setFixedSize(layout::px(layout::kClientWidth), layout::px(layout::kClientHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::kWindowRed);
    setPalette(palette);
    setAutoFillBackground(true);

    // The fixed pictures are decoded and the records folder listed beside the building of the
    // controls, which needs none of them; the start takes them, or the first fault among them,
    // once the list is filled. The accessibility bridge comes up first, as in main: bringing it
    // up may fork, which must not happen while another thread allocates.
    QAccessible::isActive();
    m_startFiles = startInBackground(
            [data = m_data, ratio = devicePixelRatioF()] { return readStartFiles(data, ratio); });

    m_builder = std::make_unique<WindowBuilder>(this, m_c);
    m_builder->buildAtStart();

    const PanelBuilder build = [this](layout::Panel panel) { buildPanel(panel); };
    m_lamp = std::make_unique<Lamp>(m_c, m_data);
    m_frame = std::make_unique<WindowFrame>(*this, m_c, m_platform);
    m_description = std::make_unique<DescriptionScroller>(
            m_c.pctUD, m_c.tmrUD, m_c.Opis, m_c.shSlider, m_platform, m_scrollDirection);
    m_entry = std::make_unique<EntryView>(m_c, m_data, m_index, m_platform, *m_description, *m_lamp,
                                          m_listOrder);
    m_search = std::make_unique<SearchView>(m_c, build, m_data, *m_lamp, m_listOrder);
    m_options =
            std::make_unique<OptionsView>(m_c, build, m_data, m_platform, *m_frame, m_listOrder);
    m_badges = std::make_unique<BadgeViewer>(m_c, m_data, *m_lamp, m_platform, build);
    m_balls = std::make_unique<BallViewer>(m_c, m_data, *m_lamp, m_platform, build);
    const auto page = [this]() -> PageScroller & { return pageScroller(); };
    m_help = std::make_unique<PageView>(m_c, build, m_data, page, PageView::help(m_c));
    m_about = std::make_unique<PageView>(m_c, build, m_data, page, PageView::about(m_c));
    m_links = std::make_unique<WebLinks>(m_c, m_platform);
    for (SideView *view :
         std::initializer_list<SideView *>{m_search.get(), m_badges.get(), m_balls.get(),
                                           m_options.get(), m_help.get(), m_about.get()})
        m_sideViews.add(view);

    wire();
}

Osnova::~Osnova() = default;

PageScroller &Osnova::pageScroller()
{
    Q_ASSERT_X(m_page, "Osnova::pageScroller", "the page is not made yet");
    return *m_page;
}

void Osnova::buildAllPanels()
{
    for (int panel = 0; panel < layout::kPanelCount; ++panel)
        buildPanel(layout::Panel(panel));
}

void Osnova::buildPanel(layout::Panel panel)
{
    if (m_builder->build(panel))
        wirePanel(panel);
}

void Osnova::wirePanel(layout::Panel panel)
{
    using layout::Panel;
    switch (panel) {
    case Panel::AtStart:
    case Panel::CaptionBar: break;
    case Panel::Search:
        connect(m_c.chFindNam, &QRadioButton::clicked, this, [this] { m_search->onChFindNam(); });
        connect(m_c.chFindNum, &QRadioButton::clicked, this, [this] { m_search->onChFindNum(); });
        connect(m_c.txtFind, &QLineEdit::returnPressed, this,
                [this] { m_search->onTxtFindEnter(); });
        connect(m_c.lblFind, &Label::mousePressed, this, [this] { m_search->onLblFindDown(); });
        connect(m_c.lblFind, &Label::mouseMoved, this, [this] { m_search->onLblFindMove(); });
        connect(m_c.lblFind, &Label::mouseReleased, this, [this] { m_search->onLblFindUp(); });
        connect(m_c.pctFind, &PictureBox::mouseMoved, this, [this] { m_search->onPctFindMove(); });
        break;
    case Panel::Options:
        // The check boxes' clicks and the panel's own moves need the pointer's position.
        for (QWidget *w :
             std::initializer_list<QWidget *>{m_c.chWindow1, m_c.chUpest1, m_c.pctOptions})
            w->installEventFilter(this);
        for (Label *l : {m_c.cdOk, m_c.cdCancel}) {
            connect(l, &Label::mousePressed, this, [this, l] { m_options->onLabelDown(l); });
            connect(l, &Label::mouseMoved, this, [this, l] { m_options->onLabelMove(l); });
            connect(l, &Label::mouseReleased, this, [this, l] { m_options->onLabelUp(l); });
        }
        // The picture check boxes by Space and Return, through their click.
        connect(m_c.chWindow1, &PictureBox::activated, this, [this] { m_options->onChWindow1(); });
        connect(m_c.chUpest1, &PictureBox::activated, this, [this] { m_options->onChUpest1(); });
        m_frame->showSettings();
        m_options->panelBuilt();
        break;
    case Panel::Badges:
        connect(m_c.Badges, &ListBox::selectionHandling, this,
                [this](int row) { m_badges->onSelection(row); });
        m_badges->panelBuilt();
        break;
    case Panel::Balls:
        connect(m_c.Balls, &ListBox::selectionHandling, this,
                [this](int row) { m_balls->onSelection(row); });
        m_balls->panelBuilt();
        break;
    case Panel::Page:
        m_page = std::make_unique<PageScroller>(m_c.pctUD2, m_c.tmrUD2, m_c.lblInfod, m_c.shSlider2,
                                                m_platform, m_scrollDirection);
        for (int i = 0; i < 2; ++i) {
            connect(m_c.pctUD2[i], &PictureBox::mousePressed, this,
                    [this, i] { m_page->press(i); });
            connect(m_c.pctUD2[i], &PictureBox::mouseReleased, this,
                    [this, i] { m_page->release(i); });
            m_c.pctUD2[i]->setPicture(m_arrow); // none yet when made before the start's reading
        }
        m_page->attachKeys(m_c.lblInfod, {m_c.lblInfod, m_c.pct10, m_c.pctUD2[0], m_c.pctUD2[1]});
        break;
    }
}

void Osnova::keepWindowPlace(const QString &file)
{
    m_frame->keepPlaceIn(file);
}

void Osnova::wire()
{
    connect(m_c.GlimName, &ListBox::selectionHandling, this,
            [this](int row) { m_entry->onSelection(row); });
    connect(m_c.cd151, &QPushButton::clicked, this, [this] { m_entry->onCd151(); });
    connect(m_c.cdSound, &QPushButton::clicked, this, [this] { m_entry->onCdSound(); });
    connect(m_c.tmr1, &QTimer::timeout, this, [this] { m_lamp->onTmr1(); });
    for (int i = 0; i < 2; ++i) {
        connect(m_c.pctUD[i], &PictureBox::mousePressed, this,
                [this, i] { m_description->press(i); });
        connect(m_c.pctUD[i], &PictureBox::mouseReleased, this,
                [this, i] { m_description->release(i); });
    }

    connect(m_c.cdFind, &QPushButton::clicked, this, [this] { m_search->onCdFind(); });

    connect(m_c.cdExit, &QPushButton::clicked, this, [this] { m_frame->onCdExit(); });

    connect(m_c.cdOptions, &QPushButton::clicked, this, [this] { m_options->onCdOptions(); });

    // A viewer that closes brings the intro text back; it is shown from its top, not where the
    // last description was scrolled to, where a short text would be out of sight.
    const auto viewerButton = [this](ListViewer &viewer) {
        viewer.onButton();
        if (!viewer.isOpen())
            m_description->reset();
    };
    connect(m_c.cdBadge, &QPushButton::clicked, this,
            [this, viewerButton] { viewerButton(*m_badges); });
    connect(m_c.cdBall, &QPushButton::clicked, this,
            [this, viewerButton] { viewerButton(*m_balls); });

    connect(m_c.cdHelp, &QPushButton::clicked, this, [this] { m_help->onButton(); });
    connect(m_c.cdAbout, &QPushButton::clicked, this, [this] { m_about->onButton(); });
    connect(m_c.cdWWW, &QPushButton::clicked, this, [this] { m_links->onCdWWW(); });
    for (int i = 0; i < 3; ++i)
        connect(m_c.lblURL[i], &Label::clicked, this, [this, i] { m_links->onLblURL(i); });

    // Escape closes whichever side view is open, as its own closing control would.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (SideView *view = m_sideViews.open())
            view->closeAsUser();
    });

    wireKeys();
}

void Osnova::wireKeys()
{
    // A key stands for a button and goes through the button's click, so a button that is
    // disabled at that moment leaves its key without effect.
    const auto key = [this](const QKeySequence &sequence, auto action) {
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, action);
    };
    const auto findKey = [this] {
        if (!m_search->isOpen())
            m_c.cdFind->click();
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_F), findKey);
    key(QKeySequence(Qt::CTRL | Qt::Key_K), findKey);
    key(QKeySequence(Qt::Key_F1), [this] {
        if (!m_help->isOpen())
            m_c.cdHelp->click();
    });
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { m_c.cdExit->click(); });
    // A text box with a selection copies its own text: it claims the key first.
    key(QKeySequence::Copy, [this] {
        const QString text = shownEntryText(m_c);
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });

    // A screen reader gives a link's address along with the host name it shows.
    for (Label *link : m_c.lblURL)
        link->setAccessibleDescription(WebLinks::linkAddress(link->text()).toString());

    m_description->attachKeys(m_c.pct7, {m_c.pct7, m_c.Opis, m_c.pctUD[0], m_c.pctUD[1]});
}

QString Osnova::startUpFailureText(const Fault &fault)
{
    return QStringLiteral("Глимариум не может запуститься:\n%1").arg(faultText(fault));
}

Fault Osnova::startUp()
{
    // The settings: only an exact "True" on the second line puts the window on top; the frame
    // setting waits for the first activation. A copy installed read-only reads the user's own
    // copy once Ok has written one. That copy is the user's, not the program's: one that cannot
    // be read is reported and the data folder's settings are used; the next Ok writes it anew.
    const SettingsPlace place = settingsPlace(m_data.path(fixed(datafile::kSettings)));
    // What a save killed part-way left beside either copy goes once the first frame is on
    // screen, not only at the next save: the data folder may be crowded, and nothing the start
    // reads depends on it.
    m_settingsFiles = QStringList{place.dataFile};
    if (!place.userFile.isEmpty())
        m_settingsFiles.append(place.userFile);
    SettingsRead settings = readSettings(place.readPath());
    if (!settings.fault.ok() && place.readPath() != place.dataFile) {
        std::fprintf(stderr, "glimarium: %s; взяты настройки из %s\n",
                     qUtf8Printable(faultText(settings.fault)), qUtf8Printable(place.dataFile));
        settings = readSettings(place.dataFile);
    }
    if (!settings.fault.ok())
        return settings.fault;
    m_frame->startUp(settings.framed, settings.alwaysOnTop);

    // The list in name order, nothing selected.
    const NameListRead names = readNameList(m_data.path(fixed(datafile::kNameListAtStart)));
    if (!names.fault.ok())
        return names.fault;
    {
        const QSignalBlocker blocker(m_c.GlimName);
        m_c.GlimName->addItems(names.rows);
        m_c.GlimName->setCurrentIndex(-1);
    }

    // The labels of the first frame measure their texts while the pictures may still be
    // decoding on the pool thread, rather than after, as the window is shown: the faces that
    // measuring loads are the ones the first frame draws.
    look::fitLabelsShownWith(this);
    const StartFiles files = m_startFiles.get();
    if (Fault fault = loadFixedPictures(files); !fault.ok())
        return fault;

    ShowIntro(m_c);
    Fault fault;
    BuildCatalogueIndex(files, &fault);
    return fault;
}

void Osnova::afterFirstFrame()
{
    // The folders every pick looks in learn their names on another thread once the first frame
    // is on screen, so that a crowded folder costs neither the start nor the first picks a
    // listing. Nothing of a file is kept: a pick still opens its files when it is made.
    const QStringList folders{m_data.path(fixed(datafile::kPictureFolder)),
                              m_data.path(fixed(datafile::kSoundFolder))};
    QThreadPool::globalInstance()->start([folders, settings = m_settingsFiles] {
        for (const QString &file : settings)
            removeStaleSaveTemporaries(file);
        for (const QString &folder : folders)
            prepareLookups(folder);
    });
}

Osnova::StartFiles Osnova::readStartFiles(const DataDir &data, qreal screenRatio)
{
    // Each file once; the controls that show the same picture share it. The first fault stops
    // the reading, so the message names the same file as when they were read one by one.
    StartFiles p;
    const auto load = [&](const char *fixedText) {
        return p.fault.ok()
                ? loadPictureForScreen(data.path(fixed(fixedText)), screenRatio, &p.fault)
                : QImage();
    };
    p.lamp = load(datafile::kLampIdle);
    p.decoration = load(datafile::kDecoration);
    p.titleLogo = load(datafile::kTitleLogo);
    p.largeLogo = load(datafile::kLargeLogo);
    p.ball = load(datafile::kBallIcon);
    p.ornament = load(datafile::kOrnament);
    p.arrow = load(datafile::kArrowFace);
    // The about page's logo is checked here with the others, so that a fault its header and size
    // show stops the start as theirs does, but it is not decoded: the page is seldom opened, and
    // the logo is the largest picture not on show at start. The page decodes it when it first
    // shows it, and reports there what only the decoding finds.
    if (p.fault.ok())
        p.fault = checkPictureForScreen(data.path(fixed(datafile::kAboutLogo)), screenRatio);
    if (!p.fault.ok())
        return p;

    // The cursor of the link labels, with the hot spot its file declares.
    const QString cursorPath = data.path(fixed(datafile::kLinkCursor));
    p.cursor = loadPicture(cursorPath, &p.fault);
    if (p.cursor.isNull())
        return p;
    if (QFile file; openDataFile(file, cursorPath).ok())
        p.cursorHotSpot = cursorHotSpot(file.read(64));

    p.recordsFolder = data.path(fixed(datafile::kRecords));
    p.records = listFolder(p.recordsFolder, &p.recordsFound);
    return p;
}

Fault Osnova::loadFixedPictures(const StartFiles &p)
{
    if (!p.fault.ok())
        return p.fault;
    m_c.pct2->setPicture(p.lamp);
    m_c.pct3->setPicture(p.decoration);
    m_c.pct4->setPicture(p.titleLogo);
    m_c.pct6->setPicture(p.largeLogo);
    m_c.pct8->setPicture(p.ball);
    m_c.pct9->setPicture(p.ball);
    m_c.pct11[0]->setPicture(p.ornament);
    m_c.pct11[1]->setPicture(p.ornament);
    m_arrow = p.arrow;
    for (PictureBox *b : {m_c.pctUD[0], m_c.pctUD[1], m_c.pctUD2[0], m_c.pctUD2[1]}) {
        if (b) // the page's arrows once the page is made
            b->setPicture(p.arrow);
    }
    m_c.pctlogo->installEventFilter(this);

    const QCursor cursor(QPixmap::fromImage(p.cursor), p.cursorHotSpot.x(), p.cursorHotSpot.y());
    for (Label *link : m_c.lblURL)
        link->setCursor(cursor);
    return {};
}

void Osnova::BuildCatalogueIndex(const StartFiles &files, Fault *fault)
{
    const QString &folder = files.recordsFolder;
    if (!files.recordsFound) {
        *fault = Fault::of(FaultKind::PathNotFound, folder);
        return;
    }
    QStringList rows;
    rows.reserve(m_c.GlimName->count());
    for (int r = 0; r < m_c.GlimName->count(); ++r)
        rows.append(m_c.GlimName->itemText(r));
    if (*fault = m_index.build(rows, files.records); !fault->ok())
        fault->file = folder;
}

void Osnova::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Queued, so that it runs after the frame being painted has been flushed to the screen.
    if (!m_afterFirstFrameAsked) {
        m_afterFirstFrameAsked = true;
        QTimer::singleShot(0, this, &Osnova::afterFirstFrame);
    }
}

bool Osnova::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_frame->onActivation();
    return QWidget::event(event);
}

void Osnova::showAboutLogo()
{
    m_c.pctlogo->removeEventFilter(this);
    Fault fault;
    const QImage logo = loadPictureForScreen(m_data.path(fixed(datafile::kAboutLogo)),
                                             devicePixelRatioF(), &fault);
    if (logo.isNull())
        std::fprintf(stderr, "glimarium: %s\n", qUtf8Printable(faultText(fault)));
    m_c.pctlogo->setPicture(logo);
}

bool Osnova::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && watched == m_c.pctlogo) {
        showAboutLogo();
        return QWidget::eventFilter(watched, event);
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint pos = mouse->position().toPoint();
    if (type == QEvent::MouseMove && watched == m_c.pctOptions) {
        m_options->onPctOptionsMove(pos);
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
               && static_cast<QWidget *>(watched)->rect().contains(pos)) {
        if (watched == m_c.chWindow1)
            m_options->onChWindow1();
        else if (watched == m_c.chUpest1)
            m_options->onChUpest1();
    }
    return QWidget::eventFilter(watched, event);
}

void Osnova::mousePressEvent(QMouseEvent *event)
{
    m_frame->onWindowMousePress(event->button());
}

void Osnova::mouseMoveEvent(QMouseEvent *event)
{
    m_frame->onWindowMouseMove(event->buttons());
}

void Osnova::mouseReleaseEvent(QMouseEvent *event)
{
    m_frame->onWindowMouseRelease(event->buttons());
}

void Osnova::closeEvent(QCloseEvent *event)
{
    m_frame->onClose();
    event->accept();
}

} // namespace glim
