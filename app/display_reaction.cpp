// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The window's answer to a new screen size: end the game and rebuild the board at a new cell
// size, with the pictures resampled to fit. The watcher's own rescaling is always refused.
#include "app/main_form.h"
#include "display/image_list_resample.h"
#include "display/sys_params.h"

// Runs inside the watcher's check, after its "DISPLAY CHANGE" message. EndGame may open the
// name dialog. The watcher never calls this while another dialog is open (a handler of a cell
// or of a timer would be waiting under it), so no handler of the freed buttons is on the stack;
// FreeTable still only hides them and leaves their deletion to the event loop.
void TMainForm::OrbDisplayChange1BeforeDisplayChange(QObject *, TSysParams *DT, TSysParams *RT,
                                                     TRect, bool &CanResize) {
    EndGame();
    FreeTable();
    // Only the heights enter the ratio.
    ButWidth = MulDiv(ButWidth, RT->Screen1()->Height, DT->Screen1()->Height);
    // A cell is never smaller than a sixteenth of the screen's smaller side.
    int32_t x = CheckedMul(ButWidth, 16);
    while (x < RT->Screen1()->Height && x < RT->Screen1()->Width)
        x = CheckedAdd(x, 1);
    ButWidth = x / 16;
    // Made from the largest drawing of each picture (or the one drawn at exactly the new size),
    // never from pictures already resampled for other cells, and in the pixels of the screen
    // the window is on now.
    const int32_t picture = CheckedSub(ButWidth, 3);
    const qreal density = devicePixelRatioF();
    ResampleImageList(*ImageList1, picture, picture, density);
    ResampleImageList(*ImageList2, picture, picture, density);
    ResampleImageList(*ImageListMarked, picture, picture, density);
    FormCreate(this);
    CanResize = false;
}
