/*
 * Turns the suite's command line into four launch descriptions, then runs GoogleTest. Tests read
 * them through the accessors. main fills them before RUN_ALL_TESTS, so code that runs earlier,
 * such as a static initialiser, finds them unfilled.
 */
#include "program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {
Program the_program, the_probe, the_impostor, the_runtime;
}

const Program &program()
{
	return the_program;
}

const Program &probe()
{
	return the_probe;
}

const Program &impostor()
{
	return the_impostor;
}

const Program &runtime()
{
	return the_runtime;
}

int main(int argc, char **argv)
{
	if (argc == 2 && std::strcmp(argv[1], "--hang") == 0)
		for (;;)
			pause();
	// Removes GoogleTest's own options from argv, so the positions used below count the suite's
	// arguments alone.
	testing::InitGoogleTest(&argc, argv);
	try {
		// The result is dropped: the call lets an invalid_argument end the suite before a test
		// starts.
		scaled(1);
	} catch (const std::invalid_argument &e) {
		std::fprintf(stderr, "suite: %s\n", e.what());
		return 2;
	}
	int deadline = 0;
	if (argc >= 2 && std::strncmp(argv[1], "--deadline=", 11) == 0) {
		deadline = std::atoi(argv[1] + 11);
		// With or without the option, argv[1] is now PROBE.
		--argc, ++argv;
	}
	if ((argc < 5 || deadline < 0) && !GTEST_FLAG_GET(list_tests)) {
		std::fprintf(stderr, "usage: suite [gtest options] [--deadline=SECONDS] PROBE IMPOSTOR RUNTIME EXECUTABLE "
		                     "[EMULATOR...]\n");
		return 2;
	}
	if (argc >= 5) {
		the_program.exe = argv[4];
		the_program.emulator.assign(argv + 5, argv + argc);
		the_program.deadline = deadline;
		// Copied once emulator and deadline are set, so all four share them.
		the_probe = the_impostor = the_runtime = the_program;
		the_probe.exe = argv[1];
		the_probe.reports = true;
		the_impostor.exe = argv[2];
		the_runtime.exe = argv[3];
	}
	return RUN_ALL_TESTS();
}
