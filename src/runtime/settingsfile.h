// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The settings file, read and written as carefully as the saved game: whatever else stands at
// its path (a link, a folder, a pipe, a device) is never opened, written through or replaced.
#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <optional>

// Why the settings file was not read or written: silent unless QT_LOGGING_RULES asks for
// "morvath.settings.warning=true".
Q_DECLARE_LOGGING_CATEGORY(lcSettingsFile)

namespace runtime {

// Up to limit bytes of the settings file; nothing when there is none or it cannot be used. Its
// path is the system's bytes.
std::optional<QByteArray> readSettingsFile(const QByteArray &name, qint64 limit);
// Replaces the settings file at once (making its folder), or leaves everything as it was.
bool writeSettingsFile(const QByteArray &name, const QByteArray &contents);

} // namespace runtime
