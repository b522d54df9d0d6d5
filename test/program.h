// The programs under test, named on the suite's command line:
//   suite [--deadline=SECONDS] [--kernel-config=FILE] PROBE IMPOSTOR RUNTIME EXECUTABLE [EMULATOR [ARGUMENT...]]
// PROBE reports what it sees (probe.c), IMPOSTOR tells a plain launch from
// others (impostor.c), RUNTIME shows what the C++ run-time that EXECUTABLE
// is linked with does around main (runtime.cc); all four run under the emulator, when there is one,
// and each launch may take SECONDS, as given (by default, see launch.h: a
// default deadline is scaled by EXIT13_TIME_SCALE).
// `suite --hang` never ends: the program that the deadline's test starts.
//
// --kernel-config=FILE is the running kernel's configuration (on a machine,
// its board's kernel's .config): a row whose condition that kernel cannot
// give, by its configuration, proves that what it needs is indeed absent,
// then is skipped with a message that begins with not_given; every other
// skip then fails the suite, which lists the rows not given. Without it,
// every row runs, and a kernel that lacks what a row needs fails that row.
#pragma once

#include "launch.h"

#include <optional>

extern const char not_given[];
// Whether the kernel's configuration builds OPTION in (=y), when the suite
// was given one.
std::optional<bool> kernel_gives(const char *option);

const Program &program();
const Program &probe();
const Program &impostor();
const Program &runtime();
