// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Shapes on the balls. A player who sees some of the five colours alike (in grey, or without one
// kind of cone) tells the balls apart by a shape of their own drawn on each colour. S shows or
// hides them wherever the focus is in the window, at any time; the choice is the player's and is
// kept in the player's settings, read at start.

#include "app/main_form.h"
#include "platform/application.h"
#include "platform/retry.h"
#include "platform/settings_file.h"

#include <QShortcut>

namespace {
// The player's settings file: $XDG_CONFIG_HOME/Orbalon/Orbalon.conf (~/.config when unset),
// "[Board]" and "ShapesOnBalls=true" as QSettings wrote it before. Only this choice lives there;
// the results file has nothing to do with it.
QByteArray PlayerSettings() {
    return SettingsFilePath(QStringLiteral("Orbalon"));
}

constexpr std::string_view MarksSection = "Board";
constexpr std::string_view MarksKey = "ShapesOnBalls";
} // namespace

TImageList *TMainForm::BallPictures() const {
    return MarksShown ? ImageListMarked : ImageList1;
}

// A file that cannot be read, is no settings file, or holds anything but a plain yes or no
// leaves the shapes hidden, without a word: the setting is all the player loses.
void TMainForm::ReadMarksSetting() {
    MarksShown = ReadSetting(PlayerSettings(), MarksSection, MarksKey) == "true";
}

// Kept at once, so that a game that is killed still remembers. A file that cannot be read or
// written is left as it is and the shapes change all the same.
void TMainForm::WriteMarksSetting() {
    (void)WriteSetting(PlayerSettings(), MarksSection, MarksKey, MarksShown ? "true" : "false");
}

void TMainForm::CreateMarksKey() {
    // A shortcut of the whole window: it reaches the window from the board, the rows, the
    // buttons and the panels alike, and not while a dialog of the game has the keys (a name
    // may hold an S).
    auto *key = new QShortcut(QKeySequence(Qt::Key_S), this);
    key->setAutoRepeat(false);
    connect(key, &QShortcut::activated, this,
            [this] { RunHandler([this] { SetMarksShown(!MarksShown); }); });
}

// Redraws every ball the player can see or will see again: the board's cells (hidden ones of the
// hint too, and the ball a drag holds, which stays in its cell), and the preview's slots. Values
// and names do not change.
void TMainForm::SetMarksShown(bool Shown) {
    MarksShown = Shown;
    WriteMarksSetting();
    const auto redraw = [this](TCell &cell) {
        if (cell.Button && !cell.Button->IsFreed() && cell.Value > 0)
            RetryPictureThenPassErrorOn(QStringLiteral("SetMarksShown"), [this, &cell] {
                cell.Button->SetGlyph(BallPictures()->GetBitmap(cell.Value));
            });
    };
    for (TFieldColumn &column : Field)
        for (TCell &cell : column)
            redraw(cell);
    for (TCell &slot : NextBalls)
        redraw(slot);
    UpdateStatusReport();
}
