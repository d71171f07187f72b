// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Which folder holds "Results.txt": decided once at start from the folder of the game's
// executable, and kept for the run. Folders are the system's bytes, never a decoding of them: a
// folder whose name is in another encoding than the player's (Latin-1 "caf\xe9" under UTF-8) is
// still that folder.

#include <QByteArray>

// Where "Results.txt" lives, for a game whose executable lies in `programFolder`: that folder,
// unless this process may not create files there (no permission, a read-only file system, no
// such folder); then the player's own data folder (QStandardPaths::AppDataLocation,
// ~/.local/share/Orbalon), which may not exist yet. A folder that refuses the file for want of
// room (no space, no free inode, a quota) keeps the results: the save there then says what is
// wrong, and the table is not split between two folders. Empty when the results would go to the
// data folder but there is none: no HOME (or not a full path) and no absolute XDG_DATA_HOME;
// a relative XDG_DATA_HOME is ignored. Makes no file in either folder.
QByteArray ChooseResultsFolder(const QByteArray &programFolder);
// The folder of the running executable, as the system names it (/proc/self/exe); empty when
// the system does not say.
QByteArray ProgramFolder();
// The folder set at start (SetResultsFolder); empty before, and when there is none.
QByteArray ResultsFolder();
// The folder whose "Results.txt" is the starting table while ResultsFolder() holds none yet: the
// program's folder when the results were sent away from it, otherwise empty.
QByteArray StartingTableFolder();
// Start-up keeps its choice here once, with the executable's folder it was made for.
void SetResultsFolder(const QByteArray &folder, const QByteArray &programFolder = QByteArray());
