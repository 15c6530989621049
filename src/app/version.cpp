// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The version block sits in its own ELF section, so `readelf -p .morvath.version morvath`
// or `strings morvath` shows it without running the game.
#include "app/version.h"

#include "version_config.h"

namespace version {

const char ProductName[] = MORVATH_PRODUCT;
const char Version[] = MORVATH_VERSION;

[[gnu::used, gnu::section(".morvath.version")]] const char block[] = "ProductName=" MORVATH_PRODUCT "\n"
                                                                     "FileVersion=" MORVATH_VERSION "\n"
                                                                     "ProductVersion=" MORVATH_VERSION "\n"
                                                                     "Comments=" MORVATH_COMMENT "\n";

} // namespace version
