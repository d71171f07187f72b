// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/settings_file.h"

#include "platform/atomic_file.h"

#include <QFile>

#include <cerrno>
#include <exception>
#include <vector>

namespace {
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The file's lines without their line ends ("\n", or "\r\n" as an editor may leave them).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The section a line opens ("[Board]" opens "Board"), or nothing.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trimmed(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

// The key of a "key=value" line, or nothing.
std::optional<std::string_view> KeyOf(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Trimmed(line.substr(0, equals));
}

struct TFound {
    std::optional<size_t> sectionEnd; // the index after the section's last line, if the section is
    std::optional<size_t> keyLine;    // the index of the key's line in that section, if any
};

// Where `key` of `section` stands among `lines`: QSettings reads the key's last line.
TFound Find(const std::vector<std::string_view> &lines, std::string_view section,
            std::string_view key) {
    TFound found;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto opened = SectionOf(lines[i])) {
            inside = *opened == section;
            if (inside)
                found.sectionEnd = i + 1;
            continue;
        }
        if (!inside)
            continue;
        if (!Trimmed(lines[i]).empty())
            found.sectionEnd = i + 1;
        if (KeyOf(lines[i]) == key)
            found.keyLine = i;
    }
    return found;
}

// The file's bytes: empty when nothing is at `path`; nothing when something is there that cannot
// be read as a settings file (a FIFO, a folder, another user's link, a file too large, no right
// to read it).
std::optional<std::string> ReadBytes(const QByteArray &path) {
    if (path.isEmpty())
        return std::nullopt;
    try {
        const TFilePlace place = FindFilePlace(path, TFileAction::Read);
        if (!place.exists)
            return std::string();
        return ReadRegularFile(place, path, SettingsFileSizeLimit);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
} // namespace

QByteArray SettingsFilePath(const QString &application) {
    // As the XDG rules say, and as QSettings looks: XDG_CONFIG_HOME when it is a full path,
    // otherwise ~/.config.
    QByteArray folder = qgetenv("XDG_CONFIG_HOME");
    if (!folder.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/'))
            return QByteArray();
        folder = home + "/.config";
    }
    const QByteArray name = QFile::encodeName(application);
    return folder + '/' + name + '/' + name + ".conf";
}

std::optional<std::string> ReadSetting(const QByteArray &path, std::string_view section,
                                       std::string_view key) {
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    const std::vector<std::string_view> lines = Lines(*bytes);
    const TFound found = Find(lines, section, key);
    if (!found.keyLine)
        return std::nullopt;
    const std::string_view line = lines[*found.keyLine];
    std::string_view value = Trimmed(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

bool WriteSetting(const QByteArray &path, std::string_view section, std::string_view key,
                  std::string_view value) {
    if (path.isEmpty())
        return false;
    try {
        // One try at the lock: another copy of the game saves its settings in an instant, and a
        // lock held for longer (a stopped copy, a thing that is no lock) must not hang the game.
        TFileLock lock(path);
        if (!lock.TryTake())
            return false;
        const std::optional<std::string> bytes = ReadBytes(path);
        if (!bytes)
            return false;
        const std::vector<std::string_view> lines = Lines(*bytes);
        const TFound found = Find(lines, section, key);
        const std::string line = std::string(key) + '=' + std::string(value);
        std::string text;
        const auto add = [&text](std::string_view part) {
            text.append(part);
            text += '\n';
        };
        for (size_t i = 0; i < lines.size(); ++i) {
            if (found.keyLine && i == *found.keyLine) {
                add(line);
                continue;
            }
            add(lines[i]);
            if (!found.keyLine && found.sectionEnd && i + 1 == *found.sectionEnd)
                add(line);
        }
        if (!found.sectionEnd) {
            if (!text.empty() && !Trimmed(lines.back()).empty())
                text += '\n';
            add('[' + std::string(section) + ']');
            add(line);
        }
        ReplaceFile(path, text);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
