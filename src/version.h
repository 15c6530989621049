// The version block the executable carries.
#pragma once

namespace version {
extern const char ProductName[];
extern const char Version[];
extern const char Comment[];
} // namespace version
