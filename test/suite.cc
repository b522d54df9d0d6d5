// exit13 under every way of being started: each row of the table is one
// launch condition, and every row must end the same way.

#include "launch.h"
#include "program.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> usual_environment()
{
	return {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=/root", "LANG=C.UTF-8", "TERM=dumb"};
}

// Every shape of argument a launcher may pass: none of them may matter.
std::vector<std::string> odd_arguments()
{
	std::vector<std::string> args = {"", "--help", "--version", "-", "--", "-h", "0", "12", "13",
	                                 "a b\tc\nd", "\xff\xfe\x80 not UTF-8", "\xc3\x28", std::string(100000, 'x'),
	                                 "--output=/tmp/exit13-must-not-exist", "$(false)", "%s%s%s%n"};
	for (int i = 0; i < 1000; ++i)
		args.push_back(std::to_string(i));
	return args;
}

std::vector<std::string> large_environment()
{
	std::vector<std::string> env = usual_environment();
	for (int i = 0; i < 2000; ++i)
		env.push_back("EXIT13_VARIABLE_" + std::to_string(i) + "=" + std::string(100, 'v'));
	env.push_back("HUGE=" + std::string(100000, 'h'));
	env.push_back("=no name");
	env.push_back("no equals sign");
	env.push_back("BYTES=\xff\xfe\x80");
	return env;
}

// Variables that a dynamic loader or a C library's start-up would act on.
// A static program must obey none of them.
std::vector<std::string> loader_environment()
{
	const std::string huge(65536, 'A');
	std::vector<std::string> env = usual_environment();
	for (const char *v : {"LD_PRELOAD=/nonexistent/libexit13-preload.so", "LD_LIBRARY_PATH=/nonexistent:/nonexistent/lib",
	                      "LD_AUDIT=/nonexistent/libaudit.so", "LD_DEBUG=all", "LD_DEBUG_OUTPUT=/tmp/exit13-ld-debug",
	                      "LD_SHOW_AUXV=1", "LD_BIND_NOW=1", "LD_TRACE_LOADED_OBJECTS=1", "LD_PROFILE=libc.so.6",
	                      "LD_DYNAMIC_WEAK=1", "LD_HWCAP_MASK=0xffffffff", "LD_ASSUME_KERNEL=1.0.0",
	                      "MALLOC_CHECK_=3", "MALLOC_PERTURB_=-1", "MALLOC_ARENA_MAX=0", "MALLOC_TOP_PAD_=-99999999999999999999",
	                      "MALLOC_MMAP_THRESHOLD_=garbage", "GLIBC_TUNABLES=glibc.malloc.check=3:glibc.malloc.tcache_count=-1:glibc.cpu.hwcaps=-AVX2,xx:::=",
	                      "GCONV_PATH=/nonexistent", "LOCPATH=/nonexistent", "LC_ALL=xx_XX.bogus", "TZ=:/nonexistent",
	                      "MUSL_LOCPATH=/nonexistent", "POSIXLY_CORRECT=1"})
		env.push_back(v);
	env.push_back("LD_PRELOAD_HUGE=" + huge);
	env.push_back("GLIBC_TUNABLES=" + huge);
	env.push_back("LD_LIBRARY_PATH=" + huge);
	return env;
}

// A row: the usual launch, changed in one respect.
template <typename Change> Condition row(std::string name, Change change)
{
	Condition c;
	c.name = std::move(name);
	c.env = usual_environment();
	change(c);
	return c;
}

const std::vector<Condition> conditions = {
	row("NoArguments", [](Condition &) {}),
	row("OddArguments", [](Condition &c) { c.args = odd_arguments(); }),
	row("InputFromPipe", [](Condition &c) { c.in = Stream::Pipe; }),
	row("InputFromFile", [](Condition &c) { c.in = Stream::File; }),
	row("EmptyEnvironment", [](Condition &c) { c.env.clear(); }),
	row("LargeEnvironment", [](Condition &c) { c.env = large_environment(); }),
	row("OutputClosed", [](Condition &c) { c.out = Stream::Closed; }),
	row("ErrorClosed", [](Condition &c) { c.err = Stream::Closed; }),
	row("AllClosed", [](Condition &c) { c.in = c.out = c.err = Stream::Closed; }),
	row("OutputsFull", [](Condition &c) { c.out = c.err = Stream::Full; }),
	row("ManyRunsInARow", [](Condition &c) { c.runs = 50; }),

	// Launched in hostile ways on purpose.
	row("LoaderVariables", [](Condition &c) { c.env = loader_environment(); }),
	row("OutputsToBrokenPipes", [](Condition &c) { c.out = c.err = Stream::BrokenPipe; }),
	row("OutputsToClosedSockets", [](Condition &c) { c.out = c.err = Stream::ClosedSocket; }),
	row("AllSignalsBlocked", [](Condition &c) { c.block_signals = true; }),
	row("AllSignalsIgnored", [](Condition &c) { c.ignore_signals = true; }),
	// The smallest address space and stack it starts with on x86-64 are
	// 152 KiB and 12 KiB; these leave a margin. An emulator needs far more.
	row("SmallAddressSpace", [](Condition &c) { c.limits = {{RLIMIT_AS, 256 << 10}}, c.native_only = true; }),
	row("SmallStack", [](Condition &c) { c.limits = {{RLIMIT_STACK, 32 << 10}}; }),
	row("NoFileDescriptors", [](Condition &c) { c.limits = {{RLIMIT_NOFILE, 0}}, c.native_only = true; }),
	row("NoCoreOneSecondOfCpu", [](Condition &c) { c.limits = {{RLIMIT_CORE, 0}, {RLIMIT_CPU, 1}}; }),
	// The emulator needs an argument vector of its own.
	row("NoArgumentVector", [](Condition &c) { c.no_argv = true, c.native_only = true; }),
	row("EmptyRoot", [](Condition &c) { c.empty_root = true; }),
	row("Unprivileged", [](Condition &c) { c.unprivileged = true; }),
	row("ThousandAtOnce", [](Condition &c) { c.at_once = 1000, c.native_only = true; }),
	row("TwoHundredAtOnce", [](Condition &c) { c.at_once = 200; }),
};

} // namespace

// Rows are shown by name alone.
void PrintTo(const Condition &c, std::ostream *os)
{
	*os << c.name;
}

namespace {

class Launch : public testing::TestWithParam<Condition> {};

TEST_P(Launch, Exits13)
{
	const Condition &c = GetParam();
	if (c.native_only && !program().emulator.empty())
		GTEST_SKIP() << "the emulator cannot run under this condition";
	if ((c.empty_root || c.unprivileged) && geteuid() != 0)
		GTEST_SKIP() << "only root can chroot or change user";
	Ending e = launch(program(), c);
	ASSERT_EQ(e.error, "");
	ASSERT_EQ(e.statuses.size(), size_t(c.runs * c.at_once));
	for (int status : e.statuses) {
		ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 13) << describe(status);
	}
	EXPECT_EQ(e.out, "") << "written to standard output";
	EXPECT_EQ(e.err, "") << "written to standard error";
	EXPECT_TRUE(e.input_unread) << "standard input was read";
}

INSTANTIATE_TEST_SUITE_P(When, Launch, testing::ValuesIn(conditions),
                         [](const testing::TestParamInfo<Condition> &i) { return i.param.name; });

// The kernel's view of one run: no system call touches a file or makes a
// socket, and the last one ends the process with 13.
TEST(Kernel, TouchesNoFileAndEndsWithExitGroup13)
{
	char trace[] = "/tmp/exit13-trace-XXXXXX";
	close(mkstemp(trace));
	Program traced = program();
	if (traced.emulator.empty())
		traced.emulator = {EXIT13_STRACE, "-f", "-o", trace};
	else
		traced.emulator.insert(traced.emulator.begin() + 1, {"-d", "strace", "-D", trace});
	Condition c = row("Traced", [](Condition &) {});
	Ending e = launch(traced, c);
	ASSERT_EQ(e.error, "");
	ASSERT_EQ(e.statuses.size(), 1u);
	EXPECT_TRUE(WIFEXITED(e.statuses[0]) && WEXITSTATUS(e.statuses[0]) == 13) << describe(e.statuses[0]);
	EXPECT_EQ(e.out + e.err, "");

	std::ifstream f(trace);
	unlink(trace);
	// "PID name(arguments) = result", from strace and from the emulator alike.
	const std::regex call(R"(^\d+\s+([a-z_0-9]+)\((.*)$)");
	const std::regex touches_a_file(
		"(p?read|p?write|open|creat|access|socket|connect|sendfile|splice).*|.*stat.*|(mmap2?|mmap_pgoff)");
	std::string line, last;
	int calls = 0;
	while (std::getline(f, line)) {
		std::smatch m;
		if (line.find("Unknown syscall") != std::string::npos) {
			last = line;
			continue;
		}
		if (!std::regex_match(line, m, call))
			continue;
		++calls;
		last = m[1].str() + "(" + m[2].str();
		const std::string name = m[1];
		if (name == "execve" && calls == 1)
			continue; // the tracer's own start of the program
#ifdef EXIT13_GLIBC
		// Where musl has no port, glibc's static start-up reads one link,
		// /proc/self/exe, to learn where its own executable is.
		if (name == "readlink" && m[2].str().starts_with("\"/proc/self/exe\","))
			continue;
#endif
		// An anonymous mapping is memory, not a file.
		if (name.starts_with("mmap") && m[2].str().find("MAP_ANON") != std::string::npos)
			continue;
		EXPECT_FALSE(std::regex_match(name, touches_a_file)) << line;
	}
	EXPECT_GT(calls, 0) << "nothing was traced";
	EXPECT_TRUE(last.starts_with("exit_group(13)")) << "last call: " << last;
}

} // namespace
