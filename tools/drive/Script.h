// The language of pelloran-drive: one command to a line. docs/testing.md lists the commands.
#pragma once

#include <iosfwd>

namespace pelloran {

class Driver;

// `dump` writes to `out`. Throws a DriverError that names the first line that fails.
void runScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace pelloran
