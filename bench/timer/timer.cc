// Times launches of several programs, interleaved so that the machine's
// noise falls on all of them alike.
//
//   launch-timer RUNS FILE
//
// FILE has one contender a line, its fields separated by tabs: a name, the
// exit status it must end with, the program and its arguments. Every launch
// is checked. Prints, a line each: the name and the median wall-clock time
// of one launch in nanoseconds.

#include "launch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

struct Contender {
	std::string name;
	int status;
	Program program;
	Condition condition;
	std::vector<long> times;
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
	const int runs = std::atoi(argv[1]);
	std::vector<Contender> all;
	std::ifstream in(argv[2]);
	for (std::string line; std::getline(in, line);) {
		auto f = split(line);
		if (f.size() < 3)
			continue;
		Contender c{f[0], std::stoi(f[1]), {f[2], {}}, {}, {}};
		c.condition.args.assign(f.begin() + 3, f.end());
		c.condition.in = c.condition.out = c.condition.err = Stream::Null;
		all.push_back(std::move(c));
	}
	for (int run = 0; run < runs; ++run) {
		for (size_t i = 0; i < all.size(); ++i) {
			Contender &c = all[(i + size_t(run)) % all.size()];
			auto start = std::chrono::steady_clock::now();
			Ending e = launch(c.program, c.condition);
			auto took = std::chrono::steady_clock::now() - start;
			if (!e.error.empty() || e.statuses.size() != 1 || !WIFEXITED(e.statuses[0]) ||
			    WEXITSTATUS(e.statuses[0]) != c.status) {
				std::fprintf(stderr, "%s: %s\n", c.name.c_str(),
				             e.error.empty() ? describe(e.statuses.at(0)).c_str() : e.error.c_str());
				return 1;
			}
			c.times.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count());
		}
	}
	for (Contender &c : all) {
		std::nth_element(c.times.begin(), c.times.begin() + long(c.times.size() / 2), c.times.end());
		std::printf("%s\t%ld\n", c.name.c_str(), c.times[c.times.size() / 2]);
	}
}
