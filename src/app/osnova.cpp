#include "osnova.h"

#include "catalogue/entryview.h"
#include "catalogue/scroller.h"
#include "catalogue/searchview.h"
#include "core/picture.h"
#include "core/settingsfile.h"
#include "fonts.h"
#include "layout.h"
#include "options/optionsview.h"
#include "pages/pageview.h"
#include "pages/weblinks.h"
#include "platform/platform.h"
#include "viewers/badgeviewer.h"
#include "viewers/ballviewer.h"
#include "widgets.h"
#include "windowframe.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace glim {

namespace {

const QColor kWindowRed(192, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kDarkGreen(0, 128, 0);
const QColor kTeal(0, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kButtonFace(192, 192, 192);
// Labels at least this tall hold wrapped text; the design's one-line labels are at most 330.
constexpr int kTwoLinesTwips = 400;

QFont designFont(const char *family, double points, bool bold)
{
    const QString design = QString::fromLatin1(family);
    // Naming the installed face directly spares the font system a search for a missing one.
    QFont font(installedFamily(design));
    font.setPointSizeF(points * designFontScale(design));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void setColours(QWidget *w, const QColor &text, const QColor &background)
{
    QPalette palette = w->palette();
    // The disabled text keeps the style's grey, so that a disabled button looks it.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, text);
    }
    if (background.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(palette);
}

// The empty and the ticked check box of the settings panel, 14 x 14 pixels.
QImage checkBoxPicture(bool ticked)
{
    QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0, 96, 0));
    p.drawRect(0, 0, 13, 13);
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 128, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{3, 7}, {6, 10}, {11, 3.5}};
        p.drawPolyline(tick, 3);
    }
    return image;
}

} // namespace

Osnova::Osnova(Platform &platform, const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_data(programFolder)
{
    setObjectName(QStringLiteral("Osnova"));
    setWindowTitle(QStringLiteral("Glimarium"));
    setFixedSize(layout::px(layout::kClientWidth), layout::px(layout::kClientHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowRed);
    setPalette(palette);
    setAutoFillBackground(true);

    createControls();

    m_description = std::make_unique<DescriptionScroller>(
            m_c.pctUD, m_c.tmrUD, m_c.Opis, m_c.shSlider, m_platform, m_scrollDirection);
    m_page = std::make_unique<PageScroller>(m_c.pctUD2, m_c.tmrUD2, m_c.lblInfod, m_c.shSlider2,
                                            m_platform, m_scrollDirection);
    m_entry = std::make_unique<EntryView>(m_c, m_data, m_index, m_platform,
                                          static_cast<DescriptionScroller &>(*m_description));
    m_search =
            std::make_unique<SearchView>(m_c, m_data, [this](bool on) { SetButtonsEnabled(on); });
    m_frame = std::make_unique<WindowFrame>(*this, m_platform);
    m_options = std::make_unique<OptionsView>(*this, m_data, m_platform, *m_frame);
    const WindowCalls calls{[this] { ShowIntro(); }, [this](bool on) { SetButtonsEnabled(on); }};
    m_badges = std::make_unique<BadgeViewer>(m_c, m_data, *m_entry, m_platform, calls);
    m_balls = std::make_unique<BallViewer>(m_c, m_data, *m_entry, m_platform, calls);
    auto &pages = static_cast<PageScroller &>(*m_page);
    m_help = std::make_unique<PageView>(m_c, m_data, pages, calls.SetButtonsEnabled,
                                        PageView::help(m_c));
    m_about = std::make_unique<PageView>(m_c, m_data, pages, calls.SetButtonsEnabled,
                                         PageView::about(m_c));
    m_links = std::make_unique<WebLinks>(m_c, m_platform);

    // Wiring: each event goes to its view's handler.
    connect(m_c.GlimName, &ListBox::selectionHandling, this,
            [this](int row) { m_entry->onSelection(row); });
    connect(m_c.cd151, &QPushButton::clicked, this, [this] { m_entry->onCd151(); });
    connect(m_c.tmr1, &QTimer::timeout, this, [this] { m_entry->onTmr1(); });
    for (int i = 0; i < 2; ++i) {
        connect(m_c.pctUD[i], &PictureBox::mousePressed, this,
                [this, i] { m_description->press(i); });
        connect(m_c.pctUD[i], &PictureBox::mouseReleased, this,
                [this, i] { m_description->release(i); });
        connect(m_c.pctUD2[i], &PictureBox::mousePressed, this, [this, i] { m_page->press(i); });
        connect(m_c.pctUD2[i], &PictureBox::mouseReleased, this, [this, i] { m_page->release(i); });
    }
    connect(m_c.cdFind, &QPushButton::clicked, this, [this] { m_search->onCdFind(); });
    connect(m_c.chFindNam, &QRadioButton::clicked, this, [this] { m_search->onChFindNam(); });
    connect(m_c.chFindNum, &QRadioButton::clicked, this, [this] { m_search->onChFindNum(); });
    connect(m_c.txtFind, &QLineEdit::returnPressed, this, [this] { m_search->onTxtFindEnter(); });
    connect(m_c.lblFind, &Label::mousePressed, this, [this] { m_search->onLblFindDown(); });
    connect(m_c.lblFind, &Label::mouseMoved, this, [this] { m_search->onLblFindMove(); });
    connect(m_c.lblFind, &Label::mouseReleased, this, [this] { m_search->onLblFindUp(); });
    connect(m_c.pctFind, &PictureBox::mouseMoved, this, [this] { m_search->onPctFindMove(); });
    connect(m_c.cdSound, &QPushButton::clicked, this, [this] { m_frame->onCdSound(); });
    connect(m_c.cdExit, &QPushButton::clicked, this, [this] { m_frame->onCdExit(); });
    connect(m_c.cdOptions, &QPushButton::clicked, this, [this] { m_options->onCdOptions(); });
    // The check boxes' clicks and the panel's own moves need the pointer's position.
    for (QWidget *w : {static_cast<QWidget *>(m_c.chWindow1), static_cast<QWidget *>(m_c.chUpest1),
                       static_cast<QWidget *>(m_c.pctOptions)})
        w->installEventFilter(this);
    for (Label *l : {m_c.cdOk, m_c.cdCancel}) {
        connect(l, &Label::mousePressed, this, [this, l] { m_options->onLabelDown(l); });
        connect(l, &Label::mouseMoved, this, [this, l] { m_options->onLabelMove(l); });
        connect(l, &Label::mouseReleased, this, [this, l] { m_options->onLabelUp(l); });
    }
    connect(m_c.cdBadge, &QPushButton::clicked, this, [this] { m_badges->onButton(); });
    connect(m_c.Badges, &ListBox::selectionHandling, this,
            [this](int row) { m_badges->onSelection(row); });
    connect(m_c.cdBall, &QPushButton::clicked, this, [this] { m_balls->onButton(); });
    connect(m_c.Balls, &ListBox::selectionHandling, this,
            [this](int row) { m_balls->onSelection(row); });
    connect(m_c.cdHelp, &QPushButton::clicked, this, [this] { m_help->onButton(); });
    connect(m_c.cdAbout, &QPushButton::clicked, this, [this] { m_about->onButton(); });
    connect(m_c.cdWWW, &QPushButton::clicked, this, [this] { m_links->onCdWWW(); });
    for (int i = 0; i < 3; ++i)
        connect(m_c.lblURL[i], &Label::clicked, this, [this, i] { m_links->onLblURL(i); });
}

Osnova::~Osnova() = default;

void Osnova::createControls()
{
    using layout::Kind;
    using layout::Look;
    QHash<QByteArray, QWidget *> byName;
    byName.insert(QByteArray(), this);

    const QFont sans = designFont("MS Sans Serif", 8.25, false);
    const QFont sansBold = designFont("MS Sans Serif", 8.25, true);
    const QFont mono = designFont("Courier New", 8.25, false);
    const QFont serif = designFont("Times New Roman", 8.25, false);

    for (const layout::Place &p : layout::kPlaces) {
        QWidget *container = byName.value(QByteArray(p.container));
        Q_ASSERT(container);
        const QString caption = QString::fromUtf8(p.caption);
        QWidget *w = nullptr;
        switch (p.kind) {
        case Kind::Label: {
            auto *label = new Label(container);
            label->setText(caption);
            w = label;
            break;
        }
        case Kind::Picture:
        case Kind::Image: {
            auto *box = new PictureBox(container);
            if (p.look == Look::Black)
                box->setBackground(Qt::black);
            else if (p.look == Look::White)
                box->setBackground(Qt::white);
            w = box;
            break;
        }
        case Kind::Button: {
            auto *button = new QPushButton(caption, container);
            button->setFont(serif);
            setColours(button, Qt::black, kButtonFace);
            QPalette disabled = button->palette();
            disabled.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
            button->setPalette(disabled);
            button->setFocusPolicy(Qt::TabFocus);
            w = button;
            break;
        }
        case Kind::List: {
            auto *list = new ListBox(container);
            list->setFont(mono);
            list->setMaxVisibleItems(16);
            setColours(list, kGreen, Qt::black);
            w = list;
            break;
        }
        case Kind::TextBox: {
            auto *edit = new QLineEdit(caption, container);
            edit->setFont(mono);
            edit->setFrame(true);
            setColours(edit, p.look == Look::Value ? kTeal : kGreen, Qt::black);
            w = edit;
            break;
        }
        case Kind::Option: {
            auto *option = new QRadioButton(caption, container);
            option->setFont(sans);
            setColours(option, kGreen, Qt::black);
            // The round indicator is the system's own: white with a black dot, on the black.
            QPalette indicator = option->palette();
            indicator.setColor(QPalette::Base, Qt::white);
            for (auto group : {QPalette::Active, QPalette::Inactive})
                indicator.setColor(group, QPalette::Text, Qt::black);
            option->setPalette(indicator);
            w = option;
            break;
        }
        case Kind::Rect: w = new Shape(Shape::Kind::Rectangle, kDarkGreen, container); break;
        case Kind::Bar: {
            auto *bar = new Shape(Shape::Kind::Rectangle, kGreen, container);
            bar->setFill(kDarkGreen);
            w = bar;
            break;
        }
        case Kind::Line:
            w = new Shape(Shape::Kind::Line, container == this ? QColor(Qt::black) : kDarkGreen,
                          container);
            break;
        }
        w->setObjectName(QString::fromLatin1(p.name));
        w->setGeometry(layout::pixels(p.left, p.top, p.width, p.height));

        if (auto *label = qobject_cast<Label *>(w)) {
            switch (p.look) {
            case Look::FieldTitle:
                label->setFont(sansBold);
                setColours(label, kGreen, {});
                break;
            case Look::Value:
                label->setFont(mono);
                setColours(label, kTeal, {});
                break;
            case Look::PanelTitle:
                label->setFont(designFont("Courier New", 12, true));
                setColours(label, kGreen, {});
                break;
            case Look::OptionsTitle:
                label->setFont(designFont("Courier New", 14.25, true));
                setColours(label, kGreen, {});
                break;
            case Look::OptionText:
                label->setFont(sans);
                setColours(label, kGreen, {});
                break;
            case Look::LabelButton:
                label->setFont(sansBold);
                setColours(label, kDarkGreen, {});
                label->setMouseTracking(true);
                break;
            case Look::Link: {
                QFont font = serif;
                font.setUnderline(false);
                label->setFont(font);
                setColours(label, kNavy, {});
                break;
            }
            case Look::OnWindow:
                label->setFont(sans);
                setColours(label, Qt::black, {});
                break;
            default: break;
            }
        }
        if (auto *label = qobject_cast<Label *>(w)) {
            // A label one line high shows its line cut at the edge rather than wrapping the
            // rest out of sight; taller labels wrap at their width.
            label->setWordWrap(p.height >= kTwoLinesTwips);
        }
        byName.insert(QByteArray(p.name), w);
    }

    const auto get = [&](const char *name) {
        QWidget *w = byName.value(QByteArray(name));
        Q_ASSERT_X(w, "Osnova", name);
        return w;
    };
    const auto label = [&](const char *n) { return static_cast<Label *>(get(n)); };
    const auto box = [&](const char *n) { return static_cast<PictureBox *>(get(n)); };
    const auto button = [&](const char *n) { return static_cast<QPushButton *>(get(n)); };
    const auto option = [&](const char *n) { return static_cast<QRadioButton *>(get(n)); };
    const auto list = [&](const char *n) { return static_cast<ListBox *>(get(n)); };
    const auto name = [](const char *base, int i) {
        return QByteArray(base) + '(' + QByteArray::number(i) + ')';
    };

    Controls &c = m_c;
    c.Osnova = this;
    c.cd151 = button("cd151");
    c.cdSound = button("cdSound");
    c.cdBadge = button("cdBadge");
    c.cdBall = button("cdBall");
    c.cdFind = button("cdFind");
    c.cdOptions = button("cdOptions");
    c.cdWWW = button("cdWWW");
    c.cdAbout = button("cdAbout");
    c.cdHelp = button("cdHelp");
    c.cdExit = button("cdExit");
    c.Label3 = label("Label3");
    c.Label2 = label("Label2");
    c.GlimName = list("GlimName");
    c.Badges = list("Badges");
    c.Balls = list("Balls");
    c.off = static_cast<QLineEdit *>(get("off"));
    c.pct8 = box("pct8");
    c.pct9 = box("pct9");
    for (int i = 0; i < 3; ++i)
        c.lblURL[i] = label(name("lblURL", i));
    c.pct1 = box("pct1");
    c.imgGlim = box("imgGlim");
    c.pctlogo = box("pctlogo");
    c.pct6 = box("pct6");
    c.pct2 = box("pct2");
    c.pct3 = box("pct3");
    c.pct4 = box("pct4");
    c.Picture2 = box("Picture2");
    for (int i = 0; i < 2; ++i)
        c.pct11[i] = box(name("pct11", i));
    c.lblBadgeNumber = label("lblBadgeNumber");
    c.Picture1 = box("Picture1");
    c.pctKont = box("pctKont");
    c.pct7 = box("pct7");
    for (int i = 0; i < 7; ++i)
        c.lblInfo1[i] = label(name("lblInfo1", i));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15})
        c.lblInfo[i] = label(name("lblInfo", i));
    c.Opis = label("Opis");
    for (int i = 0; i < 2; ++i) {
        c.pctUD[i] = box(name("pctUD", i));
        c.pctUD2[i] = box(name("pctUD2", i));
    }
    c.shSlider = static_cast<Shape *>(get("shSlider"));
    c.pctFind = box("pctFind");
    c.chFindNam = option("chFindNam");
    c.chFindNum = option("chFindNum");
    c.Label1 = label("Label1");
    c.Label8 = label("Label8");
    c.lblFind = label("lblFind");
    c.txtFind = static_cast<QLineEdit *>(get("txtFind"));
    c.pctBall = box("pctBall");
    c.lblBaName = label("lblBaName");
    c.lblBaNameE = label("lblBaNameE");
    c.lblBaCateg = label("lblBaCateg");
    c.lblBaOpis = label("lblBaOpis");
    c.pctBadges = box("pctBadges");
    c.imgBadge = box("imgBadge");
    c.lblBName = label("lblBName");
    c.lblBNameE = label("lblBNameE");
    c.lblBLider = label("lblBLider");
    c.lblBPlace = label("lblBPlace");
    c.lblBGlim = label("lblBGlim");
    c.pctOptions = box("pctOptions");
    c.chWindow1 = box("chWindow1");
    c.chUpest1 = box("chUpest1");
    c.ch0 = box("ch0");
    c.ch1 = box("ch1");
    c.Label4 = label("Label4");
    c.Label5 = label("Label5");
    c.Label6 = label("Label6");
    c.Label7 = label("Label7");
    c.cdOk = label("cdOk");
    c.cdCancel = label("cdCancel");
    c.SortName = option("SortName");
    c.SortNum = option("SortNum");
    c.lblInfod = label("lblInfod");
    c.pct10 = box("pct10");
    c.shSlider2 = static_cast<Shape *>(get("shSlider2"));

    const auto timer = [this](const char *n, int ms) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(n));
        t->setInterval(ms);
        return t;
    };
    c.tmrUD = timer("tmrUD", 100);
    c.tmrUD2 = timer("tmrUD2", 10);
    c.tmr1 = timer("tmr1", 100);

    // The state the window was designed in.
    for (QWidget *w :
         {static_cast<QWidget *>(c.pctFind), static_cast<QWidget *>(c.pctBall),
          static_cast<QWidget *>(c.pctBadges), static_cast<QWidget *>(c.pctOptions),
          static_cast<QWidget *>(c.lblInfod), static_cast<QWidget *>(c.pct10),
          static_cast<QWidget *>(c.off), static_cast<QWidget *>(c.Badges),
          static_cast<QWidget *>(c.Balls), static_cast<QWidget *>(c.pctlogo),
          static_cast<QWidget *>(c.Picture2), static_cast<QWidget *>(c.lblBadgeNumber),
          static_cast<QWidget *>(c.ch0), static_cast<QWidget *>(c.ch1), get("Line5"), get("Line6")})
        w->hide();
    c.cdSound->setEnabled(false);
    c.chFindNam->setChecked(true);
    c.SortName->setChecked(true);
    c.txtFind->setFrame(false);
    c.off->setFrame(false);
    c.imgGlim->setToolTip(QStringLiteral("Изображение глимлинга"));
    c.Label2->setFont(designFont("MS Sans Serif", 6.75, false)); // small print fits its 65 pixels
    c.pctFind->setMouseTracking(true);
    c.pctOptions->setMouseTracking(true);
    c.ch0->setPicture(checkBoxPicture(false));
    c.ch1->setPicture(checkBoxPicture(true));
}

QString Osnova::startUp()
{
    // 1-2: the settings; only an exact "True" puts the window on top.
    const SettingsRead settings = readSettings(m_data.path(QStringLiteral("\\data\\iniopt.dat")));
    if (!settings.error.isEmpty())
        return settings.error;
    FrameSetting = settings.frameSetting;
    if (settings.alwaysOnTop) {
        SetTopmost(true);
        AlwaysOnTop = true;
        m_c.chUpest1->setPicture(m_c.ch1->picture());
    } else {
        AlwaysOnTop = false;
        m_c.chUpest1->setPicture(m_c.ch0->picture());
    }
    m_c.chWindow1->setPicture(m_c.ch1->picture());

    // 3: what the designed frame needs to come back when the window closes.
    m_frame->captureDesignedFrame();

    // 4: the list in name order, nothing selected.
    const NameListRead names = readNameList(m_data.path(QStringLiteral("\\data\\iniName.dat")));
    if (!names.error.isEmpty())
        return names.error;
    {
        const QSignalBlocker blocker(m_c.GlimName);
        m_c.GlimName->addItems(names.rows);
        m_c.GlimName->setCurrentIndex(-1);
    }

    // 5: the fixed pictures, each file once; copies share the loaded picture.
    QString error;
    const auto load = [&](const char *fixedText) {
        return error.isEmpty() ? loadPicture(m_data.path(QString::fromLatin1(fixedText)), &error)
                               : QImage();
    };
    const QImage lamp = load("/data/l1.dat");
    const QImage decoration = load("/data/l3.dat");
    const QImage titleLogo = load("/data/glmlogo.dat");
    const QImage largeLogo = load("/data/glmlogo2.dat");
    const QImage ball = load("/data/gball.dat");
    const QImage ornament = load("/data/ppka.dat");
    const QImage arrow = load("/data/UD.dat");
    const QImage aboutLogo = load("\\data\\logqvx.dat");
    if (!error.isEmpty())
        return error;
    m_c.pct2->setPicture(lamp);
    m_c.pct3->setPicture(decoration);
    m_c.pct4->setPicture(titleLogo);
    m_c.pct6->setPicture(largeLogo);
    m_c.pct8->setPicture(ball);
    m_c.pct9->setPicture(ball);
    m_c.pct11[0]->setPicture(ornament);
    m_c.pct11[1]->setPicture(ornament);
    for (PictureBox *b : {m_c.pctUD[0], m_c.pctUD[1], m_c.pctUD2[0], m_c.pctUD2[1]})
        b->setPicture(arrow);
    m_c.pctlogo->setPicture(aboutLogo);

    // 6: the cursor of the link labels, with the hot spot its file declares.
    const QString cursorPath = m_data.path(QStringLiteral("\\data\\cur.dat"));
    const QImage cursorImage = loadPicture(cursorPath, &error);
    if (cursorImage.isNull())
        return error;
    QByteArray head;
    if (QFile file(cursorPath); file.open(QIODevice::ReadOnly))
        head = file.read(64);
    const QPoint hot = cursorHotSpot(head);
    const QCursor cursor(QPixmap::fromImage(cursorImage), hot.x(), hot.y());
    for (Label *link : m_c.lblURL)
        link->setCursor(cursor);

    // 7-8.
    ShowIntro();
    BuildCatalogueIndex(&error);
    return error;
}

void Osnova::BuildCatalogueIndex(QString *error)
{
    const QString folder = m_data.path(QStringLiteral("\\data\\pid"));
    bool exists = false;
    const QStringList listing = listFolder(folder, &exists);
    if (!exists) {
        *error = QStringLiteral("%1: path not found").arg(folder);
        return;
    }
    QStringList rows;
    rows.reserve(m_c.GlimName->count());
    for (int r = 0; r < m_c.GlimName->count(); ++r)
        rows.append(m_c.GlimName->itemText(r));
    if (const QString fault = m_index.build(rows, listing); !fault.isEmpty())
        *error = QStringLiteral("%1: %2").arg(folder, fault);
}

void Osnova::ShowIntro()
{
    for (int i = 0; i <= 5; ++i)
        m_c.lblInfo1[i]->setText(QString());
    m_c.lblInfo1[6]->setText(QStringLiteral("GlimArium готов к работе"));
    m_c.Opis->setText(QStringLiteral(
            "В базе глимариума содержится иформация по 251 глимлингу. Выбирете из списка "
            "интересующее вас имя или введите его, нажав кнопку \"Поиск\""));
}

void Osnova::SetButtonsEnabled(bool enabled)
{
    for (QPushButton *b :
         {m_c.cdFind, m_c.cdAbout, m_c.cdHelp, m_c.cd151, m_c.cdOptions, m_c.cdBall, m_c.cdBadge})
        b->setEnabled(enabled);
}

void Osnova::SetTopmost(bool on)
{
    m_platform.setStaysOnTop(this, on);
}

bool Osnova::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_frame->onActivation();
    return QWidget::event(event);
}

bool Osnova::eventFilter(QObject *watched, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (event->type() == QEvent::MouseMove && watched == m_c.pctOptions) {
        m_options->onPctOptionsMove(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
               && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint())) {
        if (watched == m_c.chWindow1)
            m_options->onChWindow1();
        else if (watched == m_c.chUpest1)
            m_options->onChUpest1();
    }
    return QWidget::eventFilter(watched, event);
}

void Osnova::mouseMoveEvent(QMouseEvent *event)
{
    m_frame->onWindowMouseMove(event->buttons(), event->position().toPoint());
}

void Osnova::closeEvent(QCloseEvent *event)
{
    m_frame->onClose();
    event->accept();
}

} // namespace glim
