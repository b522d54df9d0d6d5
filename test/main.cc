/*
 * Reads the suite's command line into file-wide state, runs the GoogleTest tests, and turns their
 * outcome into the exit status. Tests reach that state through the accessors, so main fills it
 * before RUN_ALL_TESTS. When a kernel configuration was given, skipped tests are judged afterwards
 * and can fail a run that otherwise passed.
 */
#include "program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {
Program the_program, the_probe, the_impostor, the_runtime;
// The lines of the kernel's configuration, when given.
std::optional<std::set<std::string>> the_config;

// On a machine, the rows that its kernel does not give are skipped, and say
// so; any other skip is a row that did not run, and fails the suite.
int check_skips()
{
	int failed = 0;
	const testing::UnitTest &all = *testing::UnitTest::GetInstance();
	for (int i = 0; i < all.total_test_suite_count(); ++i) {
		const testing::TestSuite &suite = *all.GetTestSuite(i);
		for (int j = 0; j < suite.total_test_count(); ++j) {
			const testing::TestInfo &test = *suite.GetTestInfo(j);
			if (!test.should_run() || !test.result()->Skipped())
				continue;
			std::string why;
			for (int k = 0; k < test.result()->total_part_count(); ++k)
				if (test.result()->GetTestPartResult(k).skipped())
					why = test.result()->GetTestPartResult(k).message();
			// rfind from position 0 matches only a prefix, so a reason may go on after not_given.
			const bool given = why.rfind(not_given, 0) == 0;
			std::fprintf(stderr, "suite: %s.%s %s: %s\n", suite.name(), test.name(),
			             given ? "not run" : "skipped, and fails the suite", why.c_str());
			failed |= !given;
		}
	}
	return failed;
}
} // namespace

const char not_given[] = "not given by this kernel";

// Empty when no configuration was given, which differs from false. Whole lines are compared, so an
// option set to "=m" counts as not given.
std::optional<bool> kernel_gives(const char *option)
{
	if (!the_config)
		return std::nullopt;
	return the_config->count(std::string(option) + "=y") > 0;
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
	testing::InitGoogleTest(&argc, argv);
	try {
		// The result is dropped: an invalid_argument must end the run before any test starts.
		scaled(1);
	} catch (const std::invalid_argument &e) {
		std::fprintf(stderr, "suite: %s\n", e.what());
		return 2;
	}
	int deadline = 0;
	// Each shift leaves argv[0] on the option just read. With "--deadline=60 P I R E Q", argc
	// falls from 7 to 6, argv[4] is E and the emulator is Q.
	for (; argc >= 2; --argc, ++argv) {
		if (std::strncmp(argv[1], "--deadline=", 11) == 0) {
			deadline = std::atoi(argv[1] + 11);
		} else if (std::strncmp(argv[1], "--kernel-config=", 16) == 0) {
			std::ifstream in(argv[1] + 16);
			if (!in) {
				std::fprintf(stderr, "suite: cannot read the kernel's configuration %s\n", argv[1] + 16);
				return 2;
			}
			the_config.emplace();
			for (std::string line; std::getline(in, line);)
				the_config->insert(line);
		} else {
			break;
		}
	}
	if ((argc < 5 || deadline < 0) && !GTEST_FLAG_GET(list_tests)) {
		std::fprintf(stderr, "usage: suite [gtest options] [--deadline=SECONDS] [--kernel-config=FILE] PROBE IMPOSTOR "
		                     "RUNTIME EXECUTABLE [EMULATOR...]\n");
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
	int failed = RUN_ALL_TESTS();
	if (the_config && check_skips())
		failed = 1;
	return failed;
}
