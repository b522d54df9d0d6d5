// exit13 under every way of being started: each row of the table is one
// launch condition, and every row must end the same way.

#include "launch.h"
#include "resource-limits.h"
#include "program.h"
#include "syscalls.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <linux/seccomp.h>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

#if !defined(SYS_set_tls) && defined(__ARM_NR_set_tls)
#define SYS_set_tls __ARM_NR_set_tls
#endif

// The system calls that exit13 makes, by the names its platform's record
// gives them (syscalls.h); and, where this suite starts exit13 itself rather
// than through an emulator, their numbers.
#define EXIT13_NAME(call) #call,
const std::vector<std::string> exit13_call_names = {EXIT13_SYSCALLS(EXIT13_NAME)};
#ifdef EXIT13_SYSCALL_NUMBERS
#define EXIT13_NUMBER(call) SYS_##call,
const std::vector<long> exit13_calls = {EXIT13_SYSCALLS(EXIT13_NUMBER)};
#else
const std::vector<long> exit13_calls;
#endif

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
	row("NoArguments", [](Condition &c) { c.visible = false; }),
	row("OddArguments", [](Condition &c) { c.args = odd_arguments(); }),
	row("InputFromPipe", [](Condition &c) { c.in = Stream::Pipe, c.visible = false; }),
	row("InputFromFile", [](Condition &c) { c.in = Stream::File; }),
	row("EmptyEnvironment", [](Condition &c) { c.env.clear(); }),
	row("LargeEnvironment", [](Condition &c) { c.env = large_environment(); }),
	row("OutputClosed", [](Condition &c) { c.out = Stream::Closed; }),
	row("ErrorClosed", [](Condition &c) { c.err = Stream::Closed; }),
	row("AllClosed", [](Condition &c) { c.in = c.out = c.err = Stream::Closed; }),
	row("OutputsFull", [](Condition &c) { c.out = c.err = Stream::Full; }),
	row("ManyRunsInARow", [](Condition &c) { c.runs = 50, c.visible = false; }),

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
	row("ThousandAtOnce", [](Condition &c) { c.at_once = 1000, c.native_only = true, c.visible = false; }),
	row("TwoHundredAtOnce", [](Condition &c) { c.at_once = 200, c.visible = false; }),
	// In a sandbox whose seccomp filter allows exactly the calls that exit13
	// makes, and fails every other as sandboxes do. Under an emulator, the
	// filter would meet the emulator's own calls.
	row("SandboxENOSYS", [](Condition &c) { c.allowed_calls = exit13_calls, c.filter_error = ENOSYS, c.native_only = true; }),
	row("SandboxEPERM", [](Condition &c) { c.allowed_calls = exit13_calls, c.filter_error = EPERM, c.native_only = true; }),
};

// What the probe must report under a row (see probe.c), line by line, keyed
// by each line's name ("limit" lines by their first two words).
using View = std::map<std::string, std::string>;

// FNV-1a of each string with its NUL, as the probe has it: over all of them
// in order, or the sum of each one's, in any order.
std::string fnv(const std::vector<std::string> &strings, bool in_order)
{
	const uint64_t basis = 0xcbf29ce484222325u;
	uint64_t h = in_order ? basis : 0;
	for (const std::string &s : strings) {
		uint64_t one = in_order ? h : basis;
		for (size_t i = 0; i <= s.size(); ++i)
			one = (one ^ (unsigned char)s.c_str()[i]) * 0x100000001b3u;
		h = in_order ? one : h + one;
	}
	char hex[17];
	std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)h);
	return hex;
}

std::string input_view(Stream s)
{
	switch (s) {
	case Stream::Pipe:
		return "pipe r";
	case Stream::File:
		return "file r 0 " + std::to_string(waiting_input.size());
	case Stream::Null:
		return "char r null";
	default:
		return "closed";
	}
}

std::string output_view(Stream s)
{
	switch (s) {
	case Stream::Pipe:
		return "pipe w";
	case Stream::Null:
		return "char w null";
	case Stream::Full:
		return "char w full";
	case Stream::BrokenPipe:
		return "pipe w no-reader";
	case Stream::ClosedSocket:
		return "socket rw peer-gone";
	default:
		return "closed";
	}
}

#define RESOURCE(name, resource) {name, resource},
const std::vector<std::pair<std::string, int>> resources = {EXIT13_LIMITS(RESOURCE)};
#undef RESOURCE

std::string limit_view(uint64_t cur, uint64_t max)
{
	auto one = [](uint64_t v) { return v == UINT64_MAX ? std::string("unlimited") : std::to_string(v); };
	return one(cur) + " " + one(max);
}

std::string root_id(const char *path)
{
	struct stat st;
	if (stat(path, &st) != 0)
		return std::string("unknown ") + strerror(errno);
	return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// What qemu-user passes on of an environment: it drops each string without
// an '=', and of those that set one name keeps the last.
std::vector<std::string> through_qemu(const std::vector<std::string> &env)
{
	std::vector<std::string> out;
	for (size_t i = 0; i < env.size(); ++i) {
		size_t eq = env[i].find('=');
		bool set_again = false;
		for (size_t k = i + 1; k < env.size() && eq != std::string::npos; ++k)
			set_again |= env[k].compare(0, eq + 1, env[i], 0, eq + 1) == 0;
		if (eq != std::string::npos && !set_again)
			out.push_back(env[i]);
	}
	return out;
}

// The view of a process that this suite starts under c: what it was given,
// and all else as this process has it.
View expected_view(const Condition &c, bool emulated)
{
	View v;
	// An empty argument vector: since Linux 5.18 the kernel gives the program
	// one empty argument instead.
	v["argc"] = c.no_argv ? "0" : std::to_string(c.args.size() + 1);
	if (c.no_argv)
		v["argv0"] = "none";
	v["args"] = fnv(c.no_argv ? std::vector<std::string>{} : c.args, true);
	const std::vector<std::string> env = emulated ? through_qemu(c.env) : c.env;
	size_t bytes = 0;
	for (const std::string &s : env)
		bytes += s.size() + 1;
	v["env"] = std::to_string(env.size()) + " " + std::to_string(bytes) + " " + fnv(env, false);
	v["fd0"] = input_view(c.in);
	v["fd1"] = output_view(c.out);
	v["fd2"] = output_view(c.err);
	v["blocked"] = c.block_signals ? "all" : "none";
	v["ignored"] = c.ignore_signals ? "all" : "none";
	for (const auto &[name, resource] : resources) {
		uint64_t r[2];
		if (syscall(SYS_prlimit64, 0, resource, nullptr, r) != 0)
			r[0] = r[1] = 0;
		for (const Limit &l : c.limits)
			if (l.resource == resource)
				r[0] = r[1] = l.value;
		v["limit " + name] = limit_view(r[0], r[1]);
	}
	const User n = nobody();
	v["uid"] = c.unprivileged ? std::to_string(n.uid) + " " + std::to_string(n.uid)
	                          : std::to_string(getuid()) + " " + std::to_string(geteuid());
	v["gid"] = c.unprivileged ? std::to_string(n.gid) + " " + std::to_string(n.gid)
	                          : std::to_string(getgid()) + " " + std::to_string(getegid());
	v["groups"] = c.unprivileged ? "0" : std::to_string(getgroups(0, nullptr));
	return v;
}

// The probe's reports, one a process, each beginning with its argc line.
std::vector<View> reports(const std::string &text)
{
	std::vector<View> all;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);) {
		std::string key = line.substr(0, line.find(' '));
		if (key == "limit")
			key = line.substr(0, line.find(' ', 6));
		if (key == "argc")
			all.emplace_back();
		if (all.empty())
			break;
		all.back()[key] = key.size() < line.size() ? line.substr(key.size() + 1) : "";
	}
	return all;
}

// Each way in which a report differs from the view the row must give.
std::string differences(const View &want, const View &seen, const Condition &c, bool emulated)
{
	std::string out;
	auto saw = [&](const std::string &key) {
		auto i = seen.find(key);
		return i == seen.end() ? std::string("(nothing)") : i->second;
	};
	const bool kernel_gave_argv0 = c.no_argv && saw("argc") == "1" && saw("argv0") == "0";
	// qemu-user gives a target's signals the host's real-time ones, which
	// run out before the target's do (at 62, on a glibc host): every signal
	// up to there, which includes all the standard ones, is all it can carry.
	auto all_it_carries = [&](const std::string &key) {
		const std::string seen_here = saw(key);
		std::smatch m;
		static const std::regex up_to("all to ([0-9]+)");
		return emulated && want.at(key) == "all" && std::regex_match(seen_here, m, up_to) && std::stoi(m[1]) > 31;
	};
	for (const auto &[key, value] : want)
		if (saw(key) != value && !(kernel_gave_argv0 && (key == "argc" || key == "argv0")) &&
		    !((key == "blocked" || key == "ignored") && all_it_carries(key)))
			out += "  " + key + ": saw \"" + saw(key) + "\", wanted \"" + value + "\"\n";
	// The root: this process's own, or a fresh one that holds the staged
	// files alone.
	std::string root = saw("root"), ours = root_id("/");
	std::string id = root.substr(0, root.find(' ')), entries = root.substr(root.find(' ') + 1);
	if (!c.empty_root && id != ours)
		out += "  root: saw \"" + root + "\", wanted this suite's own, " + ours + "\n";
	const std::string staged = emulated ? "2" : "1"; // the program, and its emulator
	if (c.empty_root && (id == ours || entries != staged))
		out += "  root: saw \"" + root + "\", wanted another with " + staged + " entries\n";
	return out;
}

} // namespace

// Rows are shown by name alone.
void PrintTo(const Condition &c, std::ostream *os)
{
	*os << c.name;
}

namespace {

class Launch : public testing::TestWithParam<Condition> {
protected:
	void SetUp() override
	{
		const Condition &c = GetParam();
		if (c.native_only && !program().emulator.empty())
			GTEST_SKIP() << "the emulator cannot run under this condition";
		if ((c.empty_root || c.unprivileged) && geteuid() != 0)
			GTEST_SKIP() << "only root can chroot or change user";
		// A kernel built without seccomp filters, as its configuration
		// says, cannot give the row; it must then have none: one with them
		// takes the filter mode and faults on the missing program (EFAULT),
		// one without refuses the mode (EINVAL). A kernel that should have
		// them and does not fails the row in its launch.
		if (c.filter_error && kernel_gives("CONFIG_SECCOMP_FILTER") == false) {
			errno = 0;
			const int set = prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, nullptr);
			const int e = errno;
			ASSERT_TRUE(set == -1 && e == EINVAL)
			        << "this kernel's configuration has no seccomp filters (CONFIG_SECCOMP_FILTER is not set), yet "
			           "prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER) gave "
			        << set << " (" << std::strerror(e) << ") where a kernel without them gives EINVAL";
			GTEST_SKIP() << not_given
			             << " (CONFIG_SECCOMP_FILTER is not set in its configuration); absent, as "
			                "prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER) shows";
		}
		if (c.filter_error) {
			ASSERT_FALSE(c.allowed_calls.empty()) << "the suite was built without the numbers of exit13's calls";
		}
	}
};

TEST_P(Launch, Exits13)
{
	const Condition &c = GetParam();
	const size_t processes = size_t(c.runs * c.at_once);

	if (c.filter_error) {
		// The probe's report could not pass the filter: exit13 itself shows
		// that the filter is in force, since with its last call made to
		// kill, the kernel ends it there.
		Condition killing = c;
		killing.kill_call = c.allowed_calls.back();
		killing.limits.push_back({RLIMIT_CORE, 0});
		Ending k = launch(program(), killing);
		ASSERT_EQ(k.error, "") << "the launch under a filter that kills at the last call";
		ASSERT_EQ(k.statuses.size(), processes);
		for (int status : k.statuses)
			ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS)
				<< "under a filter that kills at its last call, exit13 " << describe(status);
	} else {
		// First the probe, under the same row: the condition must be in force.
		Ending seen = launch(probe(), c);
		ASSERT_EQ(seen.error, "") << "the probe's launch";
		ASSERT_EQ(seen.statuses.size(), processes);
		for (int status : seen.statuses)
			ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the probe " << describe(status);
		const std::vector<View> views = reports(seen.report);
		ASSERT_EQ(views.size(), processes) << "reports from the probe:\n" << seen.report;
		const bool emulated = !program().emulator.empty();
		const View want = expected_view(c, emulated);
		for (const View &view : views) {
			std::string wrong = differences(want, view, c, emulated);
			ASSERT_EQ(wrong, "") << "the probe saw another condition:\n" << wrong;
		}
	}

	Ending e = launch(program(), c);
	ASSERT_EQ(e.error, "");
	ASSERT_EQ(e.statuses.size(), processes);
	for (int status : e.statuses) {
		ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 13) << describe(status);
	}
	EXPECT_EQ(e.out, "") << "written to standard output";
	EXPECT_EQ(e.err, "") << "written to standard error";
	EXPECT_TRUE(e.input_unread) << "standard input was read";
}

// A row is only as good as the launch of exit13 under it: an impostor that
// ends with 13 only when it is started plainly must not, under a row whose
// condition a process can see, and must under the others.
TEST_P(Launch, TellsAnImpostorApart)
{
	const Condition &c = GetParam();
	Ending e = launch(impostor(), c);
	ASSERT_EQ(e.error, "");
	ASSERT_EQ(e.statuses.size(), size_t(c.runs * c.at_once));
	for (int status : e.statuses) {
		const bool ended_13 = WIFEXITED(status) && WEXITSTATUS(status) == 13;
		if (c.visible)
			ASSERT_FALSE(ended_13) << "the condition did not reach the impostor";
		else
			ASSERT_TRUE(ended_13) << "the impostor " << describe(status);
	}
}

INSTANTIATE_TEST_SUITE_P(When, Launch, testing::ValuesIn(conditions),
                         [](const testing::TestParamInfo<Condition> &i) { return i.param.name; });

// The kernel's view of one run: no system call touches a file or makes a
// socket, the last one ends the process with 13, and they are the calls
// that the platform's record lists, in its order.
TEST(Kernel, MakesTheListedCallsAndEndsWithExitGroup13)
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
	std::vector<std::string> made;
	int calls = 0;
	while (std::getline(f, line)) {
		std::smatch m;
		if (line.find("Unknown syscall") != std::string::npos) {
			last = line;
			made.push_back("(" + line + ")");
			continue;
		}
		if (!std::regex_match(line, m, call))
			continue;
		++calls;
		last = m[1].str() + "(" + m[2].str();
		const std::string name = m[1];
		if (name == "execve" && calls == 1)
			continue; // the tracer's own start of the program
		made.push_back(name);
		// An anonymous mapping is memory, not a file.
		if (name.starts_with("mmap") && m[2].str().find("MAP_ANON") != std::string::npos)
			continue;
		EXPECT_FALSE(std::regex_match(name, touches_a_file)) << line;
	}
	EXPECT_GT(calls, 0) << "nothing was traced";
	EXPECT_TRUE(last.starts_with("exit_group(13)")) << "last call: " << last;
	// qemu-user sets 32-bit ARM's thread pointer itself, and its log leaves
	// that call out.
	std::vector<std::string> listed = exit13_call_names;
	if (!program().emulator.empty())
		std::erase(listed, "set_tls");
	EXPECT_EQ(made, listed) << "the calls that the platform's record lists (EXIT13_SYSCALLS in its toolchain file)";
}

// The run-time that exit13 is linked with, seen through a program of its
// own: static objects built before main, main called once, and on its
// return the exit handlers, then the flush of the standard streams.
TEST(RunTime, ConstructsCallsMainOnceThenRunsHandlersThenFlushes)
{
	Ending e = launch(runtime(), row("Plain", [](Condition &) {}));
	ASSERT_EQ(e.error, "");
	ASSERT_EQ(e.statuses.size(), 1u);
	EXPECT_TRUE(WIFEXITED(e.statuses[0]) && WEXITSTATUS(e.statuses[0]) == 13) << describe(e.statuses[0]);
	EXPECT_EQ(e.out, "constructor\nmain\nhandler\ndestructor\nflushed\n");
	EXPECT_EQ(e.err, "");
}

} // namespace

namespace {

// A launch that cannot set its condition up fails, naming the step and the
// error, rather than start the program under an easier one.
TEST(Launch, FailsWhenASetUpStepFails)
{
	// No limit on descriptors may pass the kernel's nr_open, even for root.
	Program suite, missing;
	suite.exe = "/proc/self/exe";
	missing.exe = "/nonexistent/exit13";
	Condition too_many = row("TooManyFiles", [](Condition &c) { c.limits = {{RLIMIT_NOFILE, rlim_t(1) << 31}}; });
	Ending e = launch(suite, too_many);
	EXPECT_EQ(e.error, "the child's prlimit64 of resource " + std::to_string(RLIMIT_NOFILE) +
	                       " failed: Operation not permitted");
	EXPECT_EQ(e.statuses.size(), 1u);

	e = launch(missing, row("Missing", [](Condition &) {}));
	EXPECT_EQ(e.error, "the child's execve failed: No such file or directory");
}

// A program that never ends is killed at the deadline, with all that were
// started beside it, whether or not it holds an output pipe open.
TEST(Launch, KillsWhatDoesNotEndInTime)
{
	Program hangs;
	hangs.exe = "/proc/self/exe";
	hangs.deadline = 1;
	for (Stream out : {Stream::Pipe, Stream::Null}) {
		Condition c = row("Hangs", [&](Condition &c) {
			c.args = {"--hang"};
			c.out = c.err = out;
			c.at_once = 3;
		});
		Ending e = launch(hangs, c);
		EXPECT_EQ(e.error, "did not end within 1 s");
		ASSERT_EQ(e.statuses.size(), 3u);
		for (int status : e.statuses)
			EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << describe(status);
	}
}

// Sets the suite's own EXIT13_TIME_SCALE (nullptr: unsets it) for a scope.
class TimeScale {
public:
	explicit TimeScale(const char *value)
	{
		if (const char *old = std::getenv("EXIT13_TIME_SCALE"))
			saved = old;
		set(value);
	}
	~TimeScale() { set(saved ? saved->c_str() : nullptr); }

private:
	static void set(const char *value)
	{
		value ? setenv("EXIT13_TIME_SCALE", value, 1) : unsetenv("EXIT13_TIME_SCALE");
	}
	std::optional<std::string> saved;
};

// EXIT13_TIME_SCALE multiplies a default deadline, rounded up to a second,
// and nothing else: a deadline given is kept. A value it cannot read is
// refused, whatever the seconds.
TEST(Launch, ScalesTheDefaultDeadline)
{
	struct Case {
		const char *value;
		int seconds, scaled; // 0: refused
	};
	for (Case c : {Case{nullptr, 5, 5}, {"", 60, 60}, {"3", 5, 15}, {"1.5", 5, 8}, {"0.001", 5, 1},
	               {"007.250", 60, 435}, {"1000", 1800, 1800000}, {"abc", 5, 0}, {"0", 5, 0}, {"0.000", 5, 0},
	               {"-1", 5, 0}, {"1.", 5, 0}, {".5", 5, 0}, {"1e3", 5, 0}, {"1.2345", 5, 0}, {"1000.001", 5, 0},
	               {"10000", 5, 0}, {" 2", 5, 0}}) {
		TimeScale scale(c.value);
		const std::string name = c.value ? c.value : "(unset)";
		if (c.scaled)
			EXPECT_EQ(scaled(c.seconds), c.scaled) << name;
		else
			EXPECT_THROW(scaled(c.seconds), std::invalid_argument) << name;
	}
	TimeScale scale("3");
	Program native, emulated, given;
	emulated.emulator = {"/nonexistent/qemu"};
	given.deadline = 7;
	EXPECT_EQ(deadline(native), 15);
	EXPECT_EQ(deadline(emulated), 180);
	EXPECT_EQ(deadline(given), 7);
}

// A launch ends at the scaled deadline: a fifth of the default 5 s.
TEST(Launch, EndsAtTheScaledDeadline)
{
	TimeScale scale("0.2");
	Program hangs;
	hangs.exe = "/proc/self/exe";
	Ending e = launch(hangs, row("Hangs", [](Condition &c) { c.args = {"--hang"}; }));
	EXPECT_EQ(e.error, "did not end within 1 s");
}

} // namespace
