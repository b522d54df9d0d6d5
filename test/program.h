// The program under test, named on the suite's command line:
//   suite EXECUTABLE [EMULATOR [EMULATOR-ARGUMENTS...]]
#pragma once

#include "launch.h"

const Program &program();
