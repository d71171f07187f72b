// The window's answer to a new screen size: end the game and rebuild the board at a new cell size.
#include "app/main_form.h"

void TMainForm::OrbDisplayChange1BeforeDisplayChange(QObject *, TSysParams *, TSysParams *, TRect,
                                                     bool &CanResize) {
    CanResize = false;
}
