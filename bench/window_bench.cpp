// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The window at work on the offscreen platform: a whole move made with the mouse (click on a
// ball, click on a free cell reached by a path, the drop that follows, the repaint), and the
// rebuild of the board after a display change.

#include "app/main_form.h"
#include "bench/board_pictures.h"
#include "bench/percentile.h"
#include "display/display_change.h"
#include "display/sys_params.h"
#include "tests/support/doubles.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The window with the test doubles: scripted dialogs (answering No and Cancel, so nothing
// waits), a fixed clock, a seeded generator and a private program and results folder.
class BenchWindow {
public:
    BenchWindow() {
        form_ = std::make_unique<TMainForm>();
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()))
            throw std::runtime_error("the window was never shown");
    }
    ~BenchWindow() {
        form_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    BenchWindow(const BenchWindow &) = delete;
    BenchWindow &operator=(const BenchWindow &) = delete;

    TMainForm &Form() { return *form_; }
    void Tick(uint32_t ms) { doubles_.clock.now += ms; }
    void ClearRecords() { doubles_.dialogs.records.clear(); }

private:
    TTestDoubles doubles_{7u};
    std::unique_ptr<TMainForm> form_;
};

void ClickCell(TBitBtn *cell) {
    QWindow *window = cell->window()->windowHandle();
    const QPoint at = cell->mapTo(cell->window(), cell->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

// Pauses play the way the player does: while the drop timer is off every move without a line
// brings a drop of four or five balls, so each timed move includes a drop.
void PausePlay(TMainForm &form) {
    form.BitBtnPauseClick(form.BitBtnPause);
    form.Running = false;
    form.Timer1->SetEnabled(false);
}

// Moves of three kinds are timed apart: those with a drop (what a move usually is), those that
// complete a line (no drop) and those that fill the board, which also end the game: the
// game-over panel, the name dialog (answered by script) and the save of "Results.txt".
void BM_WholeMoveThroughTheWindow(benchmark::State &state) {
    BenchWindow bench;
    TMainForm &form = bench.Form();
    std::mt19937 rng(20261215u);
    std::vector<double> withDrop;
    std::vector<double> withLine;
    std::vector<double> endingGame;
    int64_t games = 1;
    PausePlay(form);
    for (auto _ : state) {
        std::optional<std::pair<int32_t, int32_t>> move;
        while (!(move = PickMove(form.Values(), rng)) || form.GameOver) {
            form.ActionNewGameExecute(form.BitBtnNewGame); // a fresh game, not timed
            PausePlay(form);
            bench.ClearRecords();
            ++games;
        }
        // The resume timer may have ended the pause meanwhile (it ticks in real time here).
        if (form.Running || form.Timer1->Enabled())
            PausePlay(form);
        TBitBtn *ball = form.ButtonWithIndex(move->first);
        TBitBtn *target = form.ButtonWithIndex(move->second);
        bench.Tick(1500);
        const int32_t scoreBefore = form.Score;
        const auto start = std::chrono::steady_clock::now();
        ClickCell(ball);
        ClickCell(target);
        QCoreApplication::processEvents(); // the repaint of what the move changed
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        (form.GameOver              ? endingGame
         : form.Score > scoreBefore ? withLine
                                    : withDrop)
            .push_back(took.count() * 1e6);
    }
    state.counters["median_us"] = Percentile(withDrop, 0.5);
    state.counters["p99_us"] = Percentile(withDrop, 0.99);
    state.counters["drops"] = static_cast<double>(withDrop.size());
    state.counters["line_median_us"] = Percentile(withLine, 0.5);
    state.counters["line_p99_us"] = Percentile(withLine, 0.99);
    state.counters["game_over_median_us"] = Percentile(endingGame, 0.5);
    state.counters["games"] = static_cast<double>(games);
}

// The rebuild that follows a display change: every run-time button freed and made anew, the
// window laid out again and repainted.
void BM_RebuildBoard(benchmark::State &state) {
    BenchWindow bench;
    TMainForm &form = bench.Form();
    for (auto _ : state) {
        form.FreeTable();
        form.CreateTable();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The window's own reaction to a new screen size, back and forth between 800 x 600 and
// 1024 x 768: the game ends, the board is freed, the pictures are resampled and everything is
// built again at the new cell size.
void BM_DisplayChangeReaction(benchmark::State &state) {
    BenchWindow bench;
    TMainForm &form = bench.Form();
    TSysParams small(nullptr, false);
    TSysParams large(nullptr, false);
    small.Screen1()->Width = 800;
    small.Screen1()->Height = 600;
    large.Screen1()->Width = 1024;
    large.Screen1()->Height = 768;
    bool toLarge = true;
    for (auto _ : state) {
        bool canResize = true;
        form.OrbDisplayChange1BeforeDisplayChange(form.OrbDisplayChange1, toLarge ? &small : &large,
                                                  toLarge ? &large : &small, TRect{}, canResize);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        toLarge = !toLarge;
        bench.ClearRecords();
    }
    state.counters["cell_px"] = form.ButWidth;
}

} // namespace

BENCHMARK(BM_WholeMoveThroughTheWindow)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildBoard)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplayChangeReaction)->Iterations(100)->Unit(benchmark::kMicrosecond);
