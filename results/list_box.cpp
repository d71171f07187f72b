// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// ListBox1: the hidden copy of the results file that a new result is added to before the file
// is saved from it.

#include "app/main_form.h"
#include "results/results_file.h"
#include "results/rules/sorted_lines.h"

#include <QStringList>

void TMainForm::LoadListBox1() {
    if (!ResultsFileExists())
        return;
    LoadTextLines(ListBox1Lines, ListBox1Sorted, ReadResultsFile().Lines);
    ShowListBox1();
}

void TMainForm::ShowListBox1() {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(ListBox1Lines.size()));
    for (const std::string &line : ListBox1Lines)
        texts.append(DecodeResultLine(line));
    ListBox1->clear();
    ListBox1->addItems(texts);
}
