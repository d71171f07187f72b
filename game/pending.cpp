// Placeholder definitions for routines still being written; each moves to its own room.
#include "app/main_form.h"

#include <stdexcept>

// Gives the window's status, timer, pause and mouse handlers empty bodies, so a call returns at
// once and changes no game state; only the close query hands back an answer.
#define ORB_PENDING throw std::logic_error(__func__)

void TMainForm::UpdateStatus() {}
void TMainForm::Timer1Timer(QObject *) {}
void TMainForm::Timer2Timer(QObject *) {}
void TMainForm::BitBtnPauseClick(QObject *) {}
void TMainForm::StopTimer() {}
void TMainForm::ResumeTimer() {}
void TMainForm::UpdateTrackBar(int32_t) {}
void TMainForm::SwapResultLabels() {}
void TMainForm::EndGame() {}
void TMainForm::FormCloseQuery(QObject *, bool &CanClose) {
    // The answer goes back through the reference: closing is agreed to whatever the game's state,
    // with no result recorded first.
    CanClose = true;
}
void TMainForm::FieldButtonOrgMouseUp(TBitBtn *, Qt::MouseButton) {}
void TMainForm::Image1Click(QObject *) {}
void TMainForm::LabelAvarageClick(QObject *) {}
