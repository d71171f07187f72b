// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The window's designed controls, built in one place that reads like the window's table of
// controls: name, kind, parent, bounds, text, font, colour, visibility and handlers. The run-time
// geometry of the controls that frame the board is set afterwards by CreateTable.

#include "app/main_form.h"
#include "app/pictures.h"
#include "display/display_change.h"
#include "platform/application.h"
#include "results/rules/results_order.h"

#include <QApplication>
#include <QPalette>

namespace {

// "MS Sans Serif" of the design is the platform's sans-serif at the same pixel heights.
QFont SansFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The desktop's colours standing in for the design's system colours.
QColor SystemColour(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    return QApplication::palette().color(group, role);
}
QColor clAppWorkSpace() {
    return SystemColour(QPalette::Dark);
}
QColor clGrayText() {
    return SystemColour(QPalette::Text, QPalette::Disabled);
}
QColor clActiveCaption() {
    return SystemColour(QPalette::Highlight);
}
QColor clBtnFace() {
    return SystemColour(QPalette::Button);
}
QColor clWindowText() {
    return SystemColour(QPalette::WindowText);
}
QColor clWindow() {
    return SystemColour(QPalette::Base);
}
const QColor clPurple(0x80, 0x00, 0x80);
const QColor clYellow(0xff, 0xff, 0x00);
const QColor clBlack(0, 0, 0);

void SetColours(QWidget *w, const QColor &text, const QColor &background, bool opaque) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Button, background);
    }
    w->setPalette(palette);
    w->setAutoFillBackground(opaque);
}

struct Bounds {
    int left, top, width, height;
};

template<class W> W *Place(W *w, const char *name, const Bounds &b, bool visible) {
    w->setObjectName(QLatin1String(name));
    w->setGeometry(b.left, b.top, b.width, b.height);
    w->setVisible(visible);
    return w;
}

TLabel *MakeLabel(QWidget *parent, const char *name, const Bounds &b, const QString &text,
                  bool autoSize, bool visible) {
    auto *label = Place(new TLabel(parent), name, b, visible);
    label->AutoSize = autoSize;
    label->setText(text);
    return label;
}

} // namespace

void TMainForm::CreateControls() {
    // The window: caption, the workspace colour, the 8 pt sans-serif that controls inherit.
    // Readers find the window as a frame named by its title, and only the controls that show.
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QLatin1String(DesignCaption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(SansFont(11));
    SetColours(this, clWindowText(), clAppWorkSpace(), true);
    setGeometry(236, 0, 437, 532);
    // The pictures are made for the pixel density of the screen the window opens on.
    const qreal density = screen()->devicePixelRatio();

    // name                 kind / parent             left, top, w x h     text       visible
    Label1 = MakeLabel(this, "Label1", {112, 400, 32, 13}, "Label1", true, false);
    Label2 = MakeLabel(this, "Label2", {168, 400, 32, 13}, "Label2", true, false);
    Label3 = MakeLabel(this, "Label3", {224, 400, 32, 13}, "Label3", true, false);
    Label4 = MakeLabel(this, "Label4", {280, 400, 32, 13}, "Label4", true, false);

    LabelRes = MakeLabel(this, "LabelRes", {1, 467, 200, 29}, "0", false, true);
    LabelRes->setFont(SansFont(24, true));
    LabelRes->SetAlignment(Qt::AlignLeft);
    SetColours(LabelRes, clActiveCaption(), clGrayText(), true);

    LabelMax = MakeLabel(this, "LabelMax", {216, 467, 192, 29}, "0", false, true);
    LabelMax->setFont(SansFont(24, true));
    LabelMax->SetAlignment(Qt::AlignRight);
    SetColours(LabelMax, clActiveCaption(), clWindow(), true);

    LabelKoef = MakeLabel(this, "LabelKoef", {401, 0, 15, 29}, "0", true, true);
    LabelKoef->setFont(SansFont(24, true));
    LabelKoef->SetAlignment(Qt::AlignRight);
    SetColours(LabelKoef, clPurple, clWindow(), true);
    // The three labels show bare numbers; a screen reader says what they are. (The bonus label's
    // caption already says it.)
    //: The score label, for a screen reader; %1 is the number it shows.
    LabelRes->SetNamePattern(QCoreApplication::translate("App", "Score %1"));
    //: The best score's label, for a screen reader; %1 is the number it shows.
    LabelMax->SetNamePattern(QCoreApplication::translate("App", "Best %1"));
    //: The multiplier's label, for a screen reader; %1 is what it shows ("x 2").
    LabelKoef->SetNamePattern(QCoreApplication::translate("App", "Multiplier %1"));

    SpeedButtonGonzalez
        = Place(new TSpeedButton(this), "SpeedButtonGonzalez", {264, 456, 39, 38}, false);
    SpeedButtonGonzalez->SetGlyph(QPixmap::fromImage(Pictures::RunningGlyph(density)));
    SpeedButtonVucko = Place(new TSpeedButton(this), "SpeedButtonVucko", {328, 392, 47, 38}, false);
    SpeedButtonVucko->SetGlyph(QPixmap::fromImage(Pictures::PausedGlyph(density)));

    LabelAvarage = MakeLabel(this, "LabelAvarage", {0, 0, 80, 24}, "Avarage", true, true);
    LabelAvarage->setFont(SansFont(21));
    LabelAvarage->MinWidth = 80;
    LabelAvarage->MaxHeight = 120;
    SetColours(LabelAvarage, clWindowText(), clYellow, true);
    LabelAvarage->OnClick = [this](QObject *sender) {
        LabelAvarageClick(sender);
    };

    Image21 = Place(new TImage(this), "Image21", {208, 0, 32, 32}, false);
    Image21->SetPicture(Pictures::CyanBall(density));

    PanelBestEver = Place(new TPanel(this), "PanelBestEver", {35, 35, 350, 353}, true);
    PanelBestEver->SetCaption(QStringLiteral("PanelBestEver"));
    SetColours(PanelBestEver, clWindowText(), clBtnFace(), true);
    PanelBestEver->OnEnter = [this](QObject *sender) {
        PanelBestEverEnter(sender);
    };

    Label7 = MakeLabel(PanelBestEver, "Label7", {151, 5, 113, 29},
                       //: The heading of the table of best results.
                       QCoreApplication::translate("App", "Best Ever"), true, true);
    Label7->setFont(SansFont(24, true));

    StringGridResults = Place(new TStringGrid(2, BestEverRows, PanelBestEver), "StringGridResults",
                              {35, 42, 350, 379}, true);
    StringGridResults->setFont(SansFont(21, true));
    for (int c = 0; c < 2; ++c)
        StringGridResults->SetColWidth(c, 125);

    ListBox1 = Place(new QListWidget(PanelBestEver), "ListBox1", {17, 304, 375, 76}, false);
    ListBox1->setFont(SansFont(21, true));
    ListBox1->setEnabled(false);
    ListBox1->setSortingEnabled(false);

    // The keyboard's and the screen reader's form of the table: its rows as a list that takes
    // the focus. It lies under the table, which covers it whole, so nothing of it shows; the
    // table itself takes the focus only by a click, and a reader finds the list in its place.
    BestEverList = Place(new TListBox(PanelBestEver), "BestEverList", {35, 42, 350, 379}, true);
    BestEverList->setAccessibleName(QCoreApplication::translate("App", "Best Ever"));
    BestEverList->stackUnder(StringGridResults);
    BestEverList->OnKeyDown = [this](TListBox *sender, QKeyEvent *key) {
        BestEverListKeyDown(sender, key);
    };
    // The list stands for the table in the screen reader's tree too: the table's own interface
    // lists its hidden header cells.
    StringGridResults->setFocusPolicy(Qt::ClickFocus);
    KeepOutOfAccessibleTree(StringGridResults);
    PanelBestEver->setAccessibleName(QCoreApplication::translate("App", "Best Ever"));

    PanelGameOver = Place(new TPanel(this), "PanelGameOver", {98, 82, 233, 199}, true);
    PanelGameOver->setFont(SansFont(24, true));
    PanelGameOver->setAccessibleName(QCoreApplication::translate("App", "Game Over"));
    SetColours(PanelGameOver, clWindowText(), clBtnFace(), true);

    Label6 = MakeLabel(PanelGameOver, "Label6", {50, 21, 133, 29},
                       QCoreApplication::translate("App", "Game Over"), true, true);
    // A longer heading in another language takes a smaller font rather than leave the panel.
    Label6->SetTextRoom(PanelGameOver->width() - Label6->x());

    Image1 = Place(new TImage(PanelGameOver), "Image1", {12, 151, 209, 33}, true);
    Image1->SetPicture(TransparentByLowerLeft(Pictures::Signature(density)));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QString()); // the hint "Send an email to author of this program" stays off
    Image1->OnClick = [this](QObject *sender) {
        Image1Click(sender);
    };

    //: The button on the game-over panel.
    ActionNewGame = new TAction(QCoreApplication::translate("App", "New Game"), this);
    ActionNewGame->setObjectName(QStringLiteral("ActionNewGame"));
    ActionNewGame->OnExecute = [this](QObject *sender) {
        ActionNewGameExecute(sender);
    };
    ActionShowResults = new TAction(QString(), this);
    ActionShowResults->setObjectName(QStringLiteral("ActionShowResults"));
    ActionShowResults->OnExecute = [this](QObject *sender) {
        ActionShowResultsExecute(sender);
    };
    ActionAbout = new TAction(QCoreApplication::translate("App", "About"), this);
    ActionAbout->setObjectName(QStringLiteral("ActionAbout"));

    BitBtnNewGame = Place(new TBitBtn(PanelGameOver), "BitBtnNewGame", {40, 65, 153, 73}, true);
    BitBtnNewGame->Layout = TGlyphLayout::Top;
    BitBtnNewGame->SetAction(ActionNewGame);
    BitBtnNewGame->LoadGlyph(
        QPixmap::fromImage(TransparentByLowerLeft(Pictures::FourFaces(density))));

    ProgressBarFull = Place(new TProgressBar(this), "ProgressBarFull", {0, 35, 35, 350}, true);
    ProgressBarFull->setOrientation(Qt::Vertical);
    ProgressBarFull->setRange(0, 100);
    ProgressBarFull->setValue(0);
    ProgressBarFull->setTextVisible(false);

    FieldButton = Place(new TBitBtn(this), "FieldButton", {152, 8, 75, 25}, false);
    FieldButton->SetCaption(QStringLiteral("FieldButton"));
    FieldButton->setFont(SansFont(11));
    SetColours(FieldButton, clBlack, QColor(), false);
    FieldButton->DragAutomatic = true;
    FieldButton->OnMouseDown = [this](TBitBtn *s, Qt::MouseButton b) {
        FieldButtonOrgMouseDown(s, b);
    };
    FieldButton->OnMouseUp = [this](TBitBtn *s, Qt::MouseButton b) {
        FieldButtonOrgMouseUp(s, b);
    };
    FieldButton->OnStartDrag = [this](TBitBtn *s) {
        FieldButtonStartDrag(s);
    };
    FieldButton->OnEndDrag = [this](TBitBtn *s, TBitBtn *t) {
        FieldButtonEndDrag(s, t);
    };
    FieldButton->OnDragDrop = [this](TBitBtn *s, TBitBtn *src) {
        FieldButtonDragDrop(s, src);
    };
    FieldButton->OnDragOver = [this](TBitBtn *s, TBitBtn *src, bool &accept) {
        FieldButtonDragOver(s, src, accept);
    };
    // The keyboard's handlers, for the cells: the template itself is hidden and never has the
    // focus.
    FieldButton->OnKeyDown = [this](TBitBtn *s, QKeyEvent *k) {
        FieldButtonKeyDown(s, k);
    };
    FieldButton->OnEnter = [this](TBitBtn *s, Qt::FocusReason r) {
        FieldButtonEnter(s, r);
    };
    FieldButton->OnExit = [this](TBitBtn *s) {
        FieldButtonExit(s);
    };
    connect(FieldButton, &QAbstractButton::clicked, this,
            [this] { RunHandler([this] { FieldButtonClick(FieldButton); }); });

    PanelTrackBar = Place(new TPanel(this), "PanelTrackBar", {0, 424, 409, 41}, true);
    PanelTrackBar->SetCaption(QStringLiteral("PanelTrackBar"));

    BitBtnPause = Place(new TBitBtn(this), "BitBtnPause", {175, 460, 41, 41}, true);
    BitBtnPause->LoadGlyph(SpeedButtonGonzalez->Glyph());
    connect(BitBtnPause, &QAbstractButton::clicked, this,
            [this] { RunHandler([this] { BitBtnPauseClick(BitBtnPause); }); });

    ProgressBarVrednost
        = Place(new TProgressBar(this), "ProgressBarVrednost", {388, 35, 35, 350}, true);
    ProgressBarVrednost->setOrientation(Qt::Vertical);
    ProgressBarVrednost->setRange(0, 10);
    ProgressBarVrednost->setValue(2);
    ProgressBarVrednost->setTextVisible(false);

    // Image lists: 32 x 32 pictures with masks, six in each, kept at the screen's resolution.
    // They keep the drawings too, so that larger cells get pictures made from the largest.
    ImageList1 = new TImageList(32, 32, this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    ImageList1->SetDevicePixelRatio(density);
    for (const TDrawings &ball : Pictures::BallDrawings())
        ImageList1->AddDrawings(ball);
    ImageList2 = new TImageList(32, 32, this);
    ImageList2->setObjectName(QStringLiteral("ImageList2"));
    ImageList2->SetDevicePixelRatio(density);
    for (const TDrawings &face : Pictures::FaceDrawings())
        ImageList2->AddDrawings(face);
    ImageListMarked = new TImageList(32, 32, this);
    ImageListMarked->setObjectName(QStringLiteral("ImageListMarked"));
    ImageListMarked->SetDevicePixelRatio(density);
    for (const TDrawings &ball : Pictures::MarkedBallDrawings())
        ImageListMarked->AddDrawings(ball);
    // The player's choice of shapes on the balls, before the first ball is drawn.
    ReadMarksSetting();
    CreateMarksKey();
    // The window's icon is the first face of the track bar, already decoded for the list.
    setWindowIcon(QIcon(ImageList2->GetBitmap(0)));

    Timer1 = new TTimer(5000, false, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->OnTimer = [this](QObject *sender) {
        Timer1Timer(sender);
    };
    Timer2 = new TTimer(20000, true, this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->OnTimer = [this](QObject *sender) {
        Timer2Timer(sender);
    };

    // Auto-sized labels fit their text in the font they ended up with.
    for (TLabel *label : findChildren<TLabel *>())
        if (label->AutoSize)
            label->SetCaption(label->Caption());

    // Controls that draw on their parent lie beneath those with windows of their own.
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4),
                       static_cast<QWidget *>(LabelRes), static_cast<QWidget *>(LabelMax),
                       static_cast<QWidget *>(LabelKoef), static_cast<QWidget *>(LabelAvarage),
                       static_cast<QWidget *>(Image21)})
        w->lower();

    // Keyboard order.
    setTabOrder(PanelGameOver, PanelBestEver);
    setTabOrder(PanelBestEver, PanelTrackBar);
    setTabOrder(PanelTrackBar, BitBtnPause);
    setTabOrder(BitBtnPause, ProgressBarFull);
    setTabOrder(ProgressBarFull, ProgressBarVrednost);
    setTabOrder(ProgressBarVrednost, FieldButton);
    // Either panel can cover the board, which stops the keyboard's play on it.
    PanelBestEver->installEventFilter(this);
    PanelGameOver->installEventFilter(this);
    // Whether the game-over panel's button was pressed by the mouse or by a key.
    BitBtnNewGame->installEventFilter(this);

    // The status bar that only screen readers see, and the voice that words it and what the
    // game announces (voice/voice.h).
    StatusReport = new TAccessibleStatus(this);
    Voice = std::make_unique<TVoice>(*StatusReport, static_cast<TVoiceSource &>(*this));
    TrackBar = std::make_unique<TTrackBar>(*LabelRes, *LabelMax, *PanelTrackBar, *ImageList2,
                                           TrackButtons);

    // The display-change watcher, with the design-time snapshot stored with the window.
    OrbDisplayChange1 = new TOrbDisplayChange(this);
    ReadStoredDescription();
    OrbDisplayChange1->BeforeDisplayChange
        = [this](QObject *sender, TSysParams *dt, TSysParams *rt, TRect formRect, bool &canResize) {
              OrbDisplayChange1BeforeDisplayChange(sender, dt, rt, formRect, canResize);
          };
}
