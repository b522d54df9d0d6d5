// Times launches of several programs, interleaved so that the machine's
// noise falls on all of them alike: each round runs every contender once, in
// an order shuffled afresh (from a fixed seed, so every run makes the same
// orders). On a real kernel a launch pays for some of the work that the one
// before it left behind (the pages that a large process freed): a small
// program timed after a large one would time slower than it is, and its
// ratio to the floor would hang on which others the list holds. So each
// timed launch follows an untimed one of the same contender, and meets only
// what that contender leaves behind itself.
//
//   launch-timer RUNS FILE
//
// FILE has one contender a line, its fields separated by tabs: a name, the
// exit status it must end with, the program and its arguments. Every launch
// is checked, and may take the launcher's deadline (EXIT13_TIME_SCALE
// multiplies it). Prints, a line each: the
// name and the median wall-clock time of one launch in nanoseconds, or why
// it has none: a contender that does not end within the deadline, or ends
// otherwise than it must, is left out of the runs after it. A contender
// whose status is "-" is never started; its first argument says why.

#include "launch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace {

struct Contender {
	std::string name;
	int status;
	Program program;
	Condition condition;
	std::vector<long> times;
	std::string failed;
};

std::vector<std::string> split(const std::string &line)
{
	std::vector<std::string> fields;
	std::stringstream s(line);
	for (std::string f; std::getline(s, f, '\t');)
		fields.push_back(f);
	return fields;
}

} // namespace

int main(int argc, char **argv)
{
	if (argc != 3) {
		std::fprintf(stderr, "usage: %s RUNS FILE\n", argv[0]);
		return 2;
	}
	char *end;
	const long runs = std::strtol(argv[1], &end, 10);
	std::ifstream in(argv[2]);
	if (*end || runs < 1 || !in) {
		std::fprintf(stderr, "%s: RUNS must be a number above 0, and FILE readable\n", argv[0]);
		return 2;
	}
	try {
		scaled(1);
	} catch (const std::invalid_argument &e) {
		std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
		return 2;
	}
	std::vector<Contender> all;
	for (std::string line; std::getline(in, line);) {
		auto f = split(line);
		if (f.size() < 3) {
			std::fprintf(stderr, "%s: not a contender: %s\n", argv[2], line.c_str());
			return 2;
		}
		Contender c{f[0], 0, {f[2], {}}, {}, {}, {}};
		if (f[1] == "-")
			c.failed = "not started: " + (f.size() > 3 ? f[3] : std::string("no reason given"));
		else
			c.status = std::stoi(f[1]);
		c.condition.args.assign(f.begin() + 3, f.end());
		c.condition.in = c.condition.out = c.condition.err = Stream::Null;
		all.push_back(std::move(c));
	}
	std::vector<size_t> order(all.size());
	std::iota(order.begin(), order.end(), size_t(0));
	std::mt19937 random(13);
	for (long run = 0; run < runs; ++run) {
		std::shuffle(order.begin(), order.end(), random);
		for (size_t i : order) {
			Contender &c = all[i];
			if (!c.failed.empty())
				continue;
			Ending e = launch(c.program, c.condition);
			if (!e.error.empty()) {
				c.failed = e.error;
				continue;
			}
			auto start = std::chrono::steady_clock::now();
			e = launch(c.program, c.condition);
			auto took = std::chrono::steady_clock::now() - start;
			if (!e.error.empty())
				c.failed = e.error;
			else if (e.statuses.size() != 1 || !WIFEXITED(e.statuses[0]) || WEXITSTATUS(e.statuses[0]) != c.status)
				c.failed = describe(e.statuses.at(0));
			else
				c.times.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count());
		}
	}
	for (Contender &c : all) {
		if (!c.failed.empty()) {
			std::fprintf(stderr, "%s: %s\n", c.name.c_str(), c.failed.c_str());
			std::printf("%s\t%s\n", c.name.c_str(), c.failed.c_str());
			continue;
		}
		std::nth_element(c.times.begin(), c.times.begin() + long(c.times.size() / 2), c.times.end());
		std::printf("%s\t%ld\n", c.name.c_str(), c.times[c.times.size() / 2]);
	}
}
