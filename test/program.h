// The programs under test, named on the suite's command line:
//   suite [--deadline=SECONDS] PROBE IMPOSTOR RUNTIME EXECUTABLE [EMULATOR [ARGUMENT...]]
// PROBE reports what it sees (probe.c), IMPOSTOR tells a plain launch from
// others (impostor.c), RUNTIME shows what the C++ run-time that EXECUTABLE
// is linked with does around main (runtime.cc); all four run under the emulator, when there is one,
// and each launch may take SECONDS, as given (by default, see launch.h: a
// default deadline is scaled by EXIT13_TIME_SCALE).
// `suite --hang` never ends: the program that the deadline's test starts.
#pragma once

#include "launch.h"

const Program &program();
const Program &probe();
const Program &impostor();
const Program &runtime();
