// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// libFuzzer entry point for a game played by the rules from any saved game (play_check.h), in
// a folder of its own.
#include "play_check.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    static const bool entered = folder.isValid() && QDir::setCurrent(folder.path());
    if (!entered)
        std::abort();
    play::playGame(data, size);
    return 0;
}
