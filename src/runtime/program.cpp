// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// End leads to the program's one exit, which closes every screen first.
#include "runtime/program.h"

#include "state/programend.h"

namespace runtime {

void End()
{
    state::endProgram();
}

} // namespace runtime
