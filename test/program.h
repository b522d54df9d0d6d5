// The programs under test, named on the suite's command line:
//   suite [--deadline=SECONDS] PROBE EXECUTABLE [EMULATOR [ARGUMENT...]]
// PROBE reports what it sees (probe.c); both run under the emulator, when
// there is one, and each launch may take SECONDS (by default, see launch.h).
// `suite --hang` never ends: the program that the deadline's test starts.
#pragma once

#include "launch.h"

const Program &program();
const Program &probe();
