// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Start-up, the board's run-time buttons and the new game.

#include "app/main_form.h"
#include "display/display_change.h"
#include "game/rules/pacing.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/retry.h"
#include "platform/system.h"
#include "platform/window_frame.h"
#include "results/results_file.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent) {
    CreateControls();
    // An error in the creation handler is reported like any error of an event handler; the
    // window is still made.
    try {
        FormCreate(this);
    } catch (const std::exception &error) {
        TApplication::HandleException(error);
    }
    OrbDisplayChange1->Loaded();
}

TMainForm::~TMainForm() {
    FormDestroy(this);
}

void TMainForm::SetClientSize(int width, int height) {
    resize(width, height);
}

void TMainForm::FormCreate(QObject *) {
    NextSlots = BallColours;
    // A results file that cannot be read is reported, and the game starts all the same: the
    // table is the only thing missing then.
    try {
        CreateTable();
    } catch (const EResultsFileError &error) {
        TApplication::HandleException(error);
    }
    ActionNewGameExecute(this);
}

void TMainForm::FormDestroy(QObject *) {
    FreeTable();
}

void TMainForm::TakeRowKeys(TBitBtn *Button) {
    Button->OnKeyDown = [this](TBitBtn *sender, QKeyEvent *key) {
        RowButtonKeyDown(sender, key);
    };
    Button->OnEnter = [this](TBitBtn *sender, Qt::FocusReason reason) {
        RowButtonEnter(sender, reason);
    };
}

void TMainForm::CreateTable() {
    const int u = ButWidth;
    Rng().Randomize();

    SetClientSize(CheckedMul(12, u), CheckedMul(14, u));
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    MoveFrame(this, QPoint((screenWidth - FrameBounds(this).width()) / 2, 0));

    LabelKoef->move(width() - LabelKoef->width(), LabelKoef->y());
    ProgressBarFull->setGeometry(0, u, u, CheckedMul(10, u));
    ProgressBarVrednost->setGeometry(CheckedMul(11, u), u, u, CheckedMul(10, u));
    BitBtnPause->setGeometry(CheckedMul(5, u), CheckedMul(13, u), CheckedMul(2, u), u);
    PanelBestEver->setGeometry(0, 0, CheckedMul(12, u), BitBtnPause->y());
    StringGridResults->setGeometry(u, u, CheckedMul(10, u), CheckedMul(11, u));
    StringGridResults->SetColWidth(0, CheckedMul(3, u) - StringGridResults->GridLineWidth());
    StringGridResults->SetColWidth(1, StringGridResults->ClientWidth()
                                          - StringGridResults->ColWidth(0));
    BestEverList->setGeometry(StringGridResults->geometry());

    for (int Y = 1; Y <= 10; ++Y) {
        for (int X = 1; X <= 10; ++X) {
            auto *button = new TNameOnlyButton(this);
            button->hide();
            Field[X][Y].Button = button;
            button->setGeometry(X * u, Y * u, u, u);
            button->SetTag(CellIndex(X, Y));
            button->SetCaption(QString::number(CellIndex(X, Y)));
            RetryPictureThenGiveUp(QStringLiteral("CreateTable 1"),
                                   [button] { button->ClearGlyph(); });
            SetCellValue(CellIndex(X, Y), 0);
            // The cells take the template's mouse, drag and keyboard handlers, never its click.
            button->CopyEventsFrom(*FieldButton);
            button->DragAutomatic = true;
            // A mouse press on a cell leaves the keyboard's play (board/keyboard.cpp).
            button->installEventFilter(this);
            button->show();
        }
    }

    for (int i = 1; i <= NextSlots; ++i) {
        NextBalls[i].Value = 0;
        auto *button = new TBitBtn(this);
        button->hide();
        NextBalls[i].Button = button;
        button->setGeometry(Field[i + 2][1].Button->x() + u / 2 + 1, 0, u, u);
        RetryPictureThenGiveUp(QStringLiteral("CreateTable 2"), [button] { button->ClearGlyph(); });
        NextBalls[i].Value = 0;
        UpdateNextBallName(i);
        button->SetAction(ActionShowResults);
        TakeRowKeys(button);
        button->show();
    }

    for (int i = 1; i <= 10; ++i) {
        TrackButtons[i].Value = 0;
        auto *button = new TBitBtn(PanelTrackBar);
        button->hide();
        TrackButtons[i].Button = button;
        button->setGeometry((i - 1) * u, 0, u, u);
        RetryPictureThenGiveUp(QStringLiteral("CreateTable 3"), [this, button] {
            button->ClearGlyph();
            button->SetGlyph(ImageList2->GetBitmap(0));
        });
        TrackButtons[i].Value = 0;
        button->SetAction(ActionShowResults);
        TakeRowKeys(button);
        button->show();
    }

    // The score labels are laid out afresh at their own sides; a rebuild must not leave the game
    // believing them traded while they stand in their places (the next status update would then
    // trade them the wrong way round). A score above the best trades them again.
    TrackBar->PutLabelsBack();
    const TBitBtn *corner = Field[1][10].Button;
    PanelTrackBar->setGeometry(corner->x(), corner->y() + CheckedMul(2, u), CheckedMul(10, u), u);
    const int labelsTop = PanelTrackBar->y() + PanelTrackBar->height();
    LabelRes->move(PanelTrackBar->x(), labelsTop);
    LabelMax->move(PanelTrackBar->x() + PanelTrackBar->width() - LabelMax->width(), labelsTop);
    // The numbers may grow long (a score or a bonus of ten digits): their labels then take a
    // smaller font rather than run under the preview balls or the pause button beside them. The
    // preview row is centred over the board (ShowNextBalls); at its widest it shows every slot.
    const int previewLeft = Field[1][1].Button->x() + CheckedMul(10 - NextSlots, u) / 2;
    const int previewRight = previewLeft + CheckedMul(NextSlots, u);
    LabelAvarage->SetTextRoom(previewLeft - LabelAvarage->x());
    LabelKoef->SetTextRoom(width() - previewRight);
    LabelRes->SetTextRoom(BitBtnPause->x() - LabelRes->x());
    LabelMax->SetTextRoom(LabelMax->x() + LabelMax->width()
                          - (BitBtnPause->x() + BitBtnPause->width()));
    UpdateKeyCursor();
    UpdateRowStops();
    TrackBar->UpdateTrackNames();

    PanelBestEverEnter(nullptr);
}

namespace {
// The button goes once control is back in the event loop (TBitBtn::Free).
void FreeButton(TCell &cell) {
    TBitBtn *button = cell.Button;
    cell.Button = nullptr;
    button->Free();
}
} // namespace

void TMainForm::FreeTable() {
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y)
            if (Field[X][Y].Button) {
                SetCellValue(CellIndex(X, Y), 0);
                FreeButton(Field[X][Y]);
            }
    for (int i = 1; i <= NextSlots; ++i)
        if (NextBalls[i].Button) {
            NextBalls[i].Value = 0;
            FreeButton(NextBalls[i]);
        }
    for (int i = 1; i <= 10; ++i)
        if (TrackButtons[i].Button) {
            TrackButtons[i].Value = 0;
            FreeButton(TrackButtons[i]);
        }
    if (CurrentButton && CurrentButton->IsFreed())
        CurrentButton = nullptr;
}

void TMainForm::ClearTable() {
    for (int X = 1; X <= 10; ++X) {
        for (int Y = 1; Y <= 10; ++Y) {
            TCell &cell = Field[X][Y];
            RetryPictureThenGiveUp(QString(), [&cell] { cell.Button->ClearGlyph(); });
            SetCellValue(CellIndex(X, Y), 0);
            cell.Button->SetCaption(QString());
        }
    }
}

void TMainForm::ActionNewGameExecute(QObject *) {
    FocusBoardFromPanels();
    PanelBestEver->hide();
    PanelGameOver->hide();
    PanelGameOver->setAccessibleName(QCoreApplication::translate("App", "Game Over"));
    Running = true;
    // The pause button's picture is only its look: a picture that will not change must not
    // leave the new game half made.
    RetryPictureThenGiveUp(QString(),
                           [this] { BitBtnPause->SetGlyph(SpeedButtonGonzalez->Glyph()); });
    NewBallCount = NewGameBallCount;
    MoveCount = 0;
    GameStartTick = Clock().GetTickCount();
    MoveBonus = 0;
    BonusTotal = 0;
    Voice->NewGameBegins();
    ScoredMoves = 0;
    AvgMoveTime = NewGameAvgMoveTime;
    NextSlots = BallColours;
    Score = 0;
    Koef = NewGameKoef;
    GameOver = false;
    ClearTable();
    ShowNextBalls();
    for (int32_t drop = 0; drop < NewGameDrops; ++drop)
        DropBalls();
    UpdateStatus();
    // The first balls are not told one by one: R and C read the board.
    Voice->NewGameReady(Koef, 100 - CountFreeCells());
    Timer1->SetEnabled(true);
    Timer1->SetInterval(SlowestDropInterval);
    Running = true;
    RetryPictureThenGiveUp(QString(),
                           [this] { BitBtnPause->SetGlyph(SpeedButtonGonzalez->Glyph()); });
    UpdatePauseName();
    ResumeTimer();
}

void TMainForm::closeEvent(QCloseEvent *event) {
    bool canClose = true;
    RunHandler([this, &canClose] { FormCloseQuery(this, canClose); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}
