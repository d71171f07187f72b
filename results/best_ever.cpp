// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The Best Ever panel: the table of results sorted by score, and the two thresholds read with
// it, BestScore (what the score labels and the track bar measure against) and LowestBest (what a
// result must beat to be offered for the table).

#include "app/main_form.h"
#include "results/results_file.h"
#include "results/rules/file_lines.h"
#include "results/rules/result_line.h"
#include "results/rules/results_order.h"
#include "results/rules/str_to_int.h"

// Runs at the end of every CreateTable (start-up, display change) and whenever the focus enters
// the panel. A file that cannot be read throws EResultsFileError before anything changes.
void TMainForm::PanelBestEverEnter(QObject *) {
    if (PanelGameOver->isVisible())
        PanelGameOver->lower();
    if (!ResultsFileExists()) {
        // The table keeps what it showed.
        LowestBest = 1;
        BestScore = 100;
        FillBestEverList();
        return;
    }

    std::vector<std::string> lines = ReadResultsFile().Lines;
    SortResults(lines);

    // The table is not cleared first: rows no line reaches keep their texts. Only the rows the
    // grid has are filled; the others would never be shown, and a long file would cost two grid
    // items a line. The threshold comes from the sorted lines, not from the table.
    const size_t rows = static_cast<size_t>(StringGridResults->RowCount());
    for (size_t i = 0; i < lines.size() && i < rows; ++i) {
        const bool utf8 = IsValidUtf8(lines[i]);
        const TResultTexts texts = SplitResult(lines[i]);
        const int row = static_cast<int>(i);
        const QString score = DecodeResultText(texts.ScoreText, utf8);
        if (row == 0)
            TopScoreText = score.toStdString();
        StringGridResults->SetCell(0, row, score);
        StringGridResults->SetCell(1, row, DecodeResultText(texts.NameText, utf8));
    }
    LowestBest = lines.empty() ? 1 : StrToIntDef(SplitResult(lines.back()).ScoreText, 1);
    // The best is the score the table's first row shows: from a file without lines, the one it
    // showed before (the row keeps its text).
    BestScore = StrToIntDef(TopScoreText, 100);
    FillBestEverList();
}

// The action of every preview ball and track-bar step, and of the pause button while the panel
// shows. Hiding the panel does not restart the drop timer.
void TMainForm::ActionShowResultsExecute(QObject *) {
    StopTimer();
    LoadListBox1();
    PanelBestEver->setVisible(!PanelBestEver->isVisible());
    if (PanelBestEver->isVisible()) {
        PanelBestEver->raise();
        StopTimer();
    } else {
        PanelBestEver->lower();
    }
    UpdateStatusReport();
}
