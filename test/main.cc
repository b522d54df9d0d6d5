#include "program.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {
Program the_program;
}

const Program &program()
{
	return the_program;
}

int main(int argc, char **argv)
{
	testing::InitGoogleTest(&argc, argv);
	if (argc < 2 && !GTEST_FLAG_GET(list_tests)) {
		std::fprintf(stderr, "usage: %s [gtest options] EXECUTABLE [EMULATOR...]\n", argv[0]);
		return 2;
	}
	if (argc >= 2) {
		the_program.exe = argv[1];
		the_program.emulator.assign(argv + 2, argv + argc);
	}
	return RUN_ALL_TESTS();
}
