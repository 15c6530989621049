// The version block sits in its own ELF section, so `readelf -p .morvath.version morvath`
// or `strings morvath` shows it without running the game.
#include "version.h"

#define MORVATH_PRODUCT "Morvath"
#define MORVATH_VERSION "0.01.0002"
#define MORVATH_COMMENT "Use with caution."

namespace version {

const char ProductName[] = MORVATH_PRODUCT;
const char Version[] = MORVATH_VERSION;
const char Comment[] = MORVATH_COMMENT;

[[gnu::used, gnu::section(".morvath.version")]] const char block[] = "ProductName=" MORVATH_PRODUCT "\n"
                                                                     "FileVersion=" MORVATH_VERSION "\n"
                                                                     "ProductVersion=" MORVATH_VERSION "\n"
                                                                     "Comments=" MORVATH_COMMENT "\n";

} // namespace version
