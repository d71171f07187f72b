// Placeholder definitions for routines still being written; each moves to its own room.
#include "app/main_form.h"

void TMainForm::PanelBestEverEnter(QObject *) {}
void TMainForm::ActionShowResultsExecute(QObject *) {}
void TMainForm::SaveResult() {}
