// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The player's settings file: an INI file of "[Section]" headers and "key=value" lines, the
// format QSettings writes on this system, at the place QSettings keeps it
// ($XDG_CONFIG_HOME/<application>/<application>.conf, ~/.config when unset). Read and written
// with the results file's care (platform/atomic_file.h): links only of the player's or root's,
// at every step; only a regular file, of at most SettingsFileSizeLimit bytes; no open that
// waits; saved through a temporary file under a lock taken once, never waited for. Anything
// wrong there costs the setting, never the game: nothing here throws.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

// A settings file holds a few short lines; a larger file is no settings file of ours.
inline constexpr long long SettingsFileSizeLimit = 64 * 1024;

// The settings file of `application` for this player, as the system's bytes; empty when the
// player has no home folder given by a full path (and no full XDG_CONFIG_HOME): then no setting
// is kept.
QByteArray SettingsFilePath(const QString &application);

// The value of `key` in `section` of the file at `path`, unquoted and trimmed; nothing when the
// file is missing, cannot be read, or does not hold the key.
std::optional<std::string> ReadSetting(const QByteArray &path, std::string_view section,
                                       std::string_view key);

// Sets `key` in `section` to `value`: the line is replaced where it stands, or added to the
// section (made at the end when missing); every other byte of the file stays as it was. False,
// with the file as it was, when it cannot be read (a file that could not be read is never
// written over), the lock is held by another program or cannot be had, or the save fails.
bool WriteSetting(const QByteArray &path, std::string_view section, std::string_view key,
                  std::string_view value);
