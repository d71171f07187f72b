// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// TMainForm: the game's one window. It declares the designed controls, the buttons made at run
// time, and builds the rooms that are classes of their own (the voice, voice/voice.h; the track
// bar, game/track_bar.h), which own their state. The rest of the game's state and routines are
// still its members, each routine defined in the folder of its subsystem (board/moves.cpp
// defines MoveBall, game/status.cpp UpdateStatus, ...); the routines call one another
// re-entrantly: a status update drops balls, each dropped ball runs a status update, and a status
// update can end the game and open a modal dialog while the timers keep ticking.

#include "board/cell.h"
#include "board/rules/board_rules.h"
#include "game/track_bar.h"
#include "platform/accessibility.h"
#include "platform/buttons.h"
#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/rect.h"
#include "platform/timer.h"
#include "voice/voice.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TOrbDisplayChange;
class TSysParams;

class TMainForm : public QWidget, private TVoiceSource {
    Q_OBJECT
public:
    // Builds the designed controls (app/form_controls.cpp), then runs FormCreate.
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // ---- Designed controls, in their order of creation ----------------------------------
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *LabelRes = nullptr;
    TLabel *LabelMax = nullptr;
    TLabel *LabelKoef = nullptr;
    TSpeedButton *SpeedButtonGonzalez = nullptr; // holds the running picture
    TSpeedButton *SpeedButtonVucko = nullptr;    // holds the paused picture
    TLabel *LabelAvarage = nullptr;
    TImage *Image21 = nullptr;
    TPanel *PanelBestEver = nullptr;
    TLabel *Label7 = nullptr;
    TStringGrid *StringGridResults = nullptr;
    QListWidget *ListBox1 = nullptr; // hidden mirror of the results file while one is recorded
    // The table's rows as a list for the keyboard and screen readers, under the table (nothing
    // of it shows).
    TListBox *BestEverList = nullptr;
    TPanel *PanelGameOver = nullptr;
    TLabel *Label6 = nullptr;
    TImage *Image1 = nullptr;
    TBitBtn *BitBtnNewGame = nullptr;
    TProgressBar *ProgressBarFull = nullptr;
    TBitBtn *FieldButton = nullptr; // hidden template whose handlers every cell takes
    TPanel *PanelTrackBar = nullptr;
    TBitBtn *BitBtnPause = nullptr;
    TProgressBar *ProgressBarVrednost = nullptr;

    // ---- Non-visual components ------------------------------------------------------------
    TAction *ActionNewGame = nullptr;
    TAction *ActionShowResults = nullptr;
    TAction *ActionAbout = nullptr;
    TImageList *ImageList1 = nullptr; // ball pictures: 0 a green face, 1..5 the ball colours
    TImageList *ImageList2 = nullptr; // track-bar faces
    // The balls of ImageList1 with the shape of each colour on them (board/marks.cpp).
    TImageList *ImageListMarked = nullptr;
    TTimer *Timer1 = nullptr; // the drop timer
    TTimer *Timer2 = nullptr; // the resume timer, every 20 s
    TOrbDisplayChange *OrbDisplayChange1 = nullptr;

    // ---- Buttons made at run time -------------------------------------------------------
    TField Field;
    TRangeArray<TCell, 1, 5> NextBalls;
    TRangeArray<TCell, 1, 10> TrackButtons;

    // ---- Game state ---------------------------------------------------------------------
    int32_t Score = 0;
    int32_t Koef = 0;
    int32_t NewBallCount = 0;
    int32_t MoveCount = 0;
    int32_t NextSlots = 0;
    bool GameOver = false;
    bool Running = false;
    bool TimerBlocked = false;
    uint32_t GameStartTick = 0;
    uint32_t ScoredMoves = 0;
    uint32_t AvgMoveTime = 0;
    uint32_t MoveBonus = 0;
    uint32_t BonusTotal = 0;
    int32_t BestScore = 0;
    int32_t LowestBest = 0;
    // The score text the Best Ever table's first row shows (results/best_ever.cpp): what
    // BestScore is read from, rather than from the grid's cell.
    std::string TopScoreText;
    //: The name the dialog for a new best result offers at first.
    QString PlayerName = QCoreApplication::translate("Results", "Your Name Please");
    // The player confirmed a name in the name dialog in this run.
    bool NameGiven = false;
    int32_t ButWidth = 38;
    // The lines of ListBox1 as the file's bytes (results/list_box.cpp): ListBox1 shows them.
    // Unsorted until the first confirmed name, sorted (sorted_lines.h) from then on.
    std::vector<std::string> ListBox1Lines;
    bool ListBox1Sorted = false;
    // SaveResult is running: its dialogs are open, or it waits for another copy of the game. A
    // second end of the game meanwhile (a drop tick, closing the window) records nothing.
    bool Recording = false;
    // The game was asked to end from outside (SaveResultOnEnd has run): the recording open
    // meanwhile, and any end that follows, asks nothing more and saves nothing more.
    bool EndedFromOutside = false;

    // ---- Input state --------------------------------------------------------------------
    int32_t SourceIndex = -1;
    int32_t DestIndex = -1;
    int32_t DragSource = -1;
    int32_t DragTarget = -1;
    TBitBtn *CurrentButton = nullptr;

    // ---- Start-up and the board's buttons (app/form.cpp) ---------------------------------
    void FormCreate(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void CreateTable();
    void FreeTable();
    void ClearTable();
    void ActionNewGameExecute(QObject *Sender);
    // A preview or track-bar button made at run time takes the keys of its row.
    void TakeRowKeys(TBitBtn *Button);

    // ---- Cells (board/cells.cpp) --------------------------------------------------------
    TBitBtn *ButtonWithIndex(int32_t Index);
    int32_t CellValue(int32_t Index);
    bool IsOccupied(int32_t Index);
    bool AssignButton(int32_t Index, int32_t Colour);
    // Every change of a cell's value passes through here, so that the cell's name follows it.
    void SetCellValue(int32_t Index, int32_t Value);
    int32_t CountFreeCells();
    void ShowCellInfo(int32_t Index);
    TValueGrid Values() const; // the 100 cell values by index

    // ---- Reachability and moves (board/moves.cpp) ---------------------------------------
    bool CanReach(int32_t Source, int32_t Target);
    bool MoveBall(int32_t Source, int32_t Target);

    // ---- Lines (board/lines.cpp) --------------------------------------------------------
    bool CheckLines(int32_t Index, bool Scoring);
    TLineResult VerticalLine(int32_t Index);
    TLineResult HorizontalLine(int32_t Index);
    TLineResult DiagonalLineDown(int32_t Index);
    TLineResult DiagonalLineUp(int32_t Index);
    void ClearButton(int32_t X, int32_t Y);

    // ---- Drops and the preview (board/drops.cpp) ----------------------------------------
    void ShowNextBalls();
    void DropBalls();

    // ---- Click and drag (board/input.cpp) -----------------------------------------------
    void FieldButtonClick(QObject *Sender);
    void FieldButtonStartDrag(TBitBtn *Sender);
    void FieldButtonDragOver(TBitBtn *Sender, TBitBtn *Source, bool &Accept);
    void FieldButtonDragDrop(TBitBtn *Sender, TBitBtn *Source);
    void FieldButtonEndDrag(TBitBtn *Sender, TBitBtn *Target);
    // Every change of the selection passes through here (-1: nothing selected), so that the
    // names of the cells it leaves and names follow it.
    void SetSourceIndex(int32_t Index);
    // The deselect step of a click: no cell selected, no cell looked up.
    void Deselect();

    // ---- Right-button hint (board/hint.cpp) ---------------------------------------------
    void FieldButtonOrgMouseDown(TBitBtn *Sender, Qt::MouseButton Button);
    int32_t CountRun(int32_t i, int32_t c, int32_t dX, int32_t dY);
    void HideRun(int32_t i, int32_t c, int32_t dX, int32_t dY);
    // Shows again the cells that the hint hid; the restart prompt calls it once it is answered.
    void RestoreHiddenCells();

    // ---- Status (game/status.cpp) -------------------------------------------------------
    void UpdateStatus();

    // ---- Timers and pause (game/timers.cpp) ---------------------------------------------
    void Timer1Timer(QObject *Sender);
    void Timer2Timer(QObject *Sender);
    void BitBtnPauseClick(QObject *Sender);
    void StopTimer();
    void ResumeTimer();

    // ---- Score labels and track bar (game/track_bar.h) ----------------------------------
    std::unique_ptr<TTrackBar> TrackBar;

    // ---- Game over and restart (game/game_over.cpp) -------------------------------------
    void EndGame();
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void FieldButtonOrgMouseUp(TBitBtn *Sender, Qt::MouseButton Button);
    // Asks "Start New Game?": Yes records the score so far and starts a new game, any other
    // answer closes the window (which ends the game). Opens modal dialogs.
    void AskNewGame();
    void Image1Click(QObject *Sender);
    void LabelAvarageClick(QObject *Sender);

    // ---- The Best Ever table (results/best_ever.cpp) ------------------------------------
    void PanelBestEverEnter(QObject *Sender);
    void ActionShowResultsExecute(QObject *Sender);

    // ---- Recording a result (results/save_result.cpp) -----------------------------------
    // Can open the modal name dialog and the notice of a wait for another copy of the game;
    // throws EResultsFileError when the file cannot be read or saved (results/results_file.h).
    void SaveResult();
    // The game is ended from outside (a logout, `kill`, its session gone): nobody is there to
    // name the result. A score that qualifies and is not in the table yet is recorded under the
    // name the player gave last in this run, without a dialog and without waiting for another
    // copy of the game; with no name given yet, or while another copy saves, it is not recorded
    // and the reason goes to the standard error. So also while the name dialog or the wait for
    // another copy is open (the end arrives from inside it): that recording then asks and saves
    // nothing more once its dialog is gone.
    void SaveResultOnEnd();
    // Adds `line` (unless `adds` is false) to the table as the disk holds it now, and saves it.
    // The caller holds the table's lock.
    void AddToResultsFile(const std::string &line, bool adds);

    // ---- The hidden list of results (results/list_box.cpp) ------------------------------
    // Replaces ListBox1's lines by the file's when "Results.txt" exists.
    void LoadListBox1();
    // Shows ListBox1Lines in ListBox1.
    void ShowListBox1();

    // ---- Keyboard play (board/keyboard.cpp) ---------------------------------------------
    // The keyboard cursor: the cell that Space and Enter act on, and the one cell of the board
    // that Tab stops at. It starts near the board's centre and goes where the focus goes, so a
    // click moves it too. Its frame shows while a cell has the focus, the keys (not the mouse)
    // brought it there or moved it last, and neither panel covers the board; the selected cell
    // shows its mark then too.
    int32_t KeyCursor = CellIndex(5, 5);
    bool KeyCursorShown = false;
    void FieldButtonKeyDown(TBitBtn *Sender, QKeyEvent *Key);
    void FieldButtonEnter(TBitBtn *Sender, Qt::FocusReason Reason);
    void FieldButtonExit(TBitBtn *Sender);
    // Puts the cursor and the focus on a cell; -1 (off the board) leaves them where they are.
    void MoveKeyCursor(int32_t Index);
    // Brings the cells' frames and tab stops in line with the cursor, the focus and the panels.
    void UpdateKeyCursor();
    // The Best Ever table or the game-over panel lies over the board: the keys leave it alone.
    bool BoardCovered() const;
    // Before the panels hide for a new game: a focus inside one of them goes to the board's
    // cursor rather than on to the next control.
    void FocusBoardFromPanels();
    // A cell is in the middle of a drag by the mouse.
    bool MouseDragsABall() const;

    // ---- Names for screen readers (board/accessible_names.cpp) --------------------------
    void UpdateCellName(int32_t Index);
    // The same with `Reached` from ReachedFromSelection, made once for a whole board of names.
    void UpdateCellName(int32_t Index, const TValueGrid &Reached);
    // The cell values with every cell the selected ball can reach marked -1 (one flood fill);
    // the values alone while no ball is selected.
    TValueGrid ReachedFromSelection();
    void UpdateNextBallName(int32_t Slot);
    // "Pause" while play runs, "Resume" while it is paused: the button's name follows Running, as
    // its picture does.
    void UpdatePauseName();

    // ---- The window's status for screen readers (game/status_report.cpp) ----------------
    // A status bar that only screen readers see: the score, the best, the multiplier, the bonus,
    // the next balls, whether play runs, and what the last move and the last drop did. The voice
    // words it and every announcement (voice/voice.h).
    TAccessibleStatus *StatusReport = nullptr;
    std::unique_ptr<TVoice> Voice;
    // Has the voice word the status afresh.
    void UpdateStatusReport();
    // The two bars say what they measure: the filled share of the board and the multiplier.
    void UpdateBarNames(int32_t Free);
    TStatusFacts StatusFacts() override;
    void BeforeAnnouncement() override;
    // The place the score would take in the Best Ever table (1..15), 0 for none.
    int32_t PlaceInTable();
    // The name of every cell again, with "walled off" on a free cell that the selected ball
    // cannot reach; only the names that change are set.
    void UpdateCellNames();

    // ---- The preview row and the track bar by keys (board/button_rows.cpp) --------------
    // Each row is one stop of the Tab key, at its cursor; the arrows, Home and End move the focus
    // within the row's shown buttons; Space or Enter clicks the button (its action toggles the
    // Best Ever table), and a table opened so takes the focus.
    int32_t PreviewCursor = 1;
    int32_t TrackCursor = 1;
    QPointer<QWidget> TableOpener; // where the focus goes back when the keys put the table away
    void RowButtonKeyDown(TBitBtn *Sender, QKeyEvent *Key);
    void RowButtonEnter(TBitBtn *Sender, Qt::FocusReason Reason);
    // Brings the rows' tab stops in line with their cursors; nothing the Best Ever table covers
    // is a tab stop while it shows.
    void UpdateRowStops();
    void ToggleResultsByKeys(TBitBtn *Sender);
    void BestEverListKeyDown(TListBox *Sender, QKeyEvent *Key);
    // Puts the table's rows into BestEverList, one item a row; changes nothing when they are
    // already there.
    void FillBestEverList();

    // ---- Shapes on the balls (board/marks.cpp) ------------------------------------------
    // Shown on every ball of the board and the preview while MarksShown; S toggles them from
    // anywhere in the window, and the player's settings keep the choice across runs.
    bool MarksShown = false;
    // The list the balls are drawn from: ImageListMarked while the shapes show, else ImageList1.
    TImageList *BallPictures() const;
    // Redraws the balls with or without their shapes and keeps the choice. A picture that keeps
    // failing raises EPictureError after the bounded retries.
    void SetMarksShown(bool Shown);
    void ReadMarksSetting();
    void WriteMarksSetting();

    // ---- Display change (app/display_reaction.cpp) --------------------------------------
    void OrbDisplayChange1BeforeDisplayChange(QObject *Sender, TSysParams *DT, TSysParams *RT,
                                              TRect FormRect, bool &CanResize);

    // ---- The stored description (app/form_description.cpp) ------------------------------
    // Fills the watcher's design-time snapshot from the window's stored description
    // (app/main_form.desc).
    void ReadStoredDescription();

    // The caption shown in the title bar (no application name appended).
    static constexpr const char *DesignCaption = "ORBALON";

protected:
    // ---- Qt's events (app/form.cpp, board/keyboard.cpp) ---------------------------------
    void closeEvent(QCloseEvent *event) override;
    // Watches the two panels that can cover the board, and the presses on the cells and the
    // game-over panel's button (board/keyboard.cpp).
    bool eventFilter(QObject *watched, QEvent *event) override;
    // F2, from wherever the focus is (board/keyboard.cpp).
    void keyPressEvent(QKeyEvent *event) override;

private:
    // ---- The window's own controls (app/form_controls.cpp, app/form.cpp) ----------------
    void CreateControls(); // the window's designed controls
    void CreateMarksKey(); // S, for the whole window (board/marks.cpp)
    // Sets the client area; the window's outer size follows.
    void SetClientSize(int width, int height);
};
