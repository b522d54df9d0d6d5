// What the suite and the benchmark's timer ask of the C++ run-time that a
// toolchain file builds for its guest (EXIT13_GUEST_CXX_RUNTIME, see
// cmake/cxx-runtime.cmake): a static object built before main and destroyed
// after it, containers, string streams, the standard streams, an exception
// thrown and caught, threads and a mutex, a 64-bit atomic and an exit
// handler. Ends with 0 when each did what it must, else says which did not
// (the test CxxRunTimeWorks). Built by a compiler that drops loads from loops,
// the run-time dies before main.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

int status = 1;

struct Static {
	bool built = true;
	// The last word: main's checks passed, the exit handler ran, and the
	// destructor still runs after both.
	~Static() { _exit(status); }
} object;

bool check(bool ok, const char *what)
{
	if (!ok)
		std::cerr << "cxx-runtime: " << what << " failed\n";
	return ok;
}

} // namespace

int main(int argc, char **argv)
{
	bool ok = check(object.built, "the static constructor");

	std::vector<std::string> words(argv, argv + argc);
	std::map<std::string, int> counts;
	for (const auto &word : words)
		++counts[word];
	std::ostringstream text;
	text << counts.size() << ' ' << 2.5;
	ok &= check(text.str() == std::to_string(argc) + " 2.5", "the containers and the string stream");

	try {
		throw std::runtime_error("thrown");
	} catch (const std::exception &e) {
		ok &= check(std::string(e.what()) == "thrown", "the exception");
	}

	std::mutex mutex;
	int n = 0;
	std::vector<std::thread> threads;
	for (int i = 0; i < 4; ++i)
		threads.emplace_back([&] {
			std::lock_guard<std::mutex> lock(mutex);
			++n;
		});
	for (auto &thread : threads)
		thread.join();
	ok &= check(n == 4, "the threads");

	std::atomic<std::uint64_t> wide{1};
	wide.fetch_add(std::uint64_t(1) << 40);
	ok &= check(wide.load() == (std::uint64_t(1) << 40) + 1, "the 64-bit atomic");

	if (ok)
		std::atexit([] { status = 0; });
	std::cout << "cxx-runtime: main ran" << std::endl;
	return 1;
}
