#include "launch.h"

#include "kernel-signals.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A step of the parent's set-up failed: so does the launch, with its name and
// the error, before any process has started.
[[noreturn]] void failed(const std::string &what)
{
	throw std::runtime_error(what + ": " + strerror(errno));
}

// A descriptor of the parent's own, kept clear of 0 to 3 (which the child's
// streams take, and which may be closed in the parent when it was itself
// started without them) and closed on exec.
class Fd {
public:
	Fd() = default;
	Fd(int fd, const char *what)
	{
		if (fd < 0)
			failed(what);
		fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 4);
		close(fd);
		if (fd_ < 0)
			failed(what);
	}
	Fd(Fd &&o) noexcept : fd_(o.release()) {}
	Fd &operator=(Fd &&o) noexcept
	{
		reset();
		fd_ = o.release();
		return *this;
	}
	~Fd() { reset(); }
	int get() const { return fd_; }
	int release() { return std::exchange(fd_, -1); }
	void reset()
	{
		if (fd_ >= 0)
			close(fd_);
		fd_ = -1;
	}

private:
	int fd_ = -1;
};

struct Pair {
	Fd read, write;
};

Pair make_pipe()
{
	int p[2];
	if (pipe2(p, O_CLOEXEC) != 0)
		failed("pipe");
	Pair pair;
	pair.read = Fd(p[0], "pipe");
	pair.write = Fd(p[1], "pipe");
	return pair;
}

void put(int fd, const std::string &data, const char *what)
{
	if (write(fd, data.data(), data.size()) != ssize_t(data.size()))
		failed(what);
}

// One standard stream: what the child gets (none: closed), and what the
// parent keeps to look at afterwards.
struct Side {
	Fd child, observe;
};

Side make_input(Stream s)
{
	Side side;
	switch (s) {
	case Stream::Pipe: {
		auto p = make_pipe();
		put(p.write.get(), waiting_input, "filling the input pipe");
		side.observe = Fd(dup(p.read.get()), "dup");
		side.child = std::move(p.read);
		return side;
	}
	case Stream::File: {
		// Read-only, as a shell's < gives it.
		char path[] = "/tmp/exit13-input-XXXXXX";
		Fd f(mkstemp(path), "mkstemp");
		put(f.get(), waiting_input, "filling the input file");
		side.child = Fd(open(path, O_RDONLY), "opening the input file");
		if (unlink(path) != 0)
			failed("unlink");
		// The same open file as the child's: its offset shows any read.
		side.observe = Fd(dup(side.child.get()), "dup");
		return side;
	}
	case Stream::Null:
		side.child = Fd(open("/dev/null", O_RDONLY), "opening /dev/null");
		return side;
	case Stream::Closed:
		return side;
	default:
		throw std::logic_error("no such standard input");
	}
}

Side make_output(Stream s)
{
	Side side;
	switch (s) {
	case Stream::Pipe: {
		auto p = make_pipe();
		side.observe = std::move(p.read);
		side.child = std::move(p.write);
		return side;
	}
	case Stream::Null:
		side.child = Fd(open("/dev/null", O_WRONLY), "opening /dev/null");
		return side;
	case Stream::Full:
		side.child = Fd(open("/dev/full", O_WRONLY), "opening /dev/full");
		return side;
	case Stream::BrokenPipe:
		side.child = std::move(make_pipe().write);
		return side;
	case Stream::ClosedSocket: {
		int sv[2];
		if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
			failed("socketpair");
		side.child = Fd(sv[0], "socketpair");
		if (close(sv[1]) != 0)
			failed("closing the socket's peer");
		return side;
	}
	case Stream::Closed:
		return side;
	default:
		throw std::logic_error("no such standard output");
	}
}

// Whether the waiting input is all still there; an error looking is the
// launch's.
bool input_still_there(Stream s, int fd, std::string &error)
{
	if (s != Stream::Pipe && s != Stream::File)
		return true;
	std::string got(waiting_input.size() + 1, '\0');
	off_t at = s == Stream::File ? lseek(fd, 0, SEEK_CUR) : 0;
	ssize_t n = s == Stream::File ? pread(fd, got.data(), got.size(), 0) : read(fd, got.data(), got.size());
	if (at < 0 || n < 0) {
		error = std::string("looking at the waiting input: ") + strerror(errno);
		return false;
	}
	return at == 0 && got.substr(0, size_t(n)) == waiting_input;
}

// Reads the pipes until every writer has gone; false when the deadline came
// first.
bool drain(const int (&fds)[3], std::string *(&&text)[3], Clock::time_point until)
{
	pollfd p[3];
	int open = 0;
	for (int i = 0; i < 3; ++i) {
		p[i] = {fds[i], POLLIN, 0};
		open += fds[i] >= 0;
	}
	while (open > 0) {
		auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
		if (left <= 0)
			return false;
		int n = poll(p, 3, int(left));
		if (n < 0 && errno != EINTR)
			return false;
		for (int i = 0; i < 3 && n > 0; ++i) {
			if (p[i].fd < 0 || !p[i].revents)
				continue;
			char buf[4096];
			ssize_t got = read(p[i].fd, buf, sizeof buf);
			if (got > 0) {
				text[i]->append(buf, size_t(got));
			} else if (got == 0 || errno != EINTR) {
				p[i].fd = -1;
				--open;
			}
		}
	}
	return true;
}

// Waits for each process in turn until the deadline, with SIGCHLD blocked
// (so that no end is missed between a look and the wait for the next), and
// collects its status; false when one was still running then: it and all
// after it are killed, with their process groups, and reaped.
bool reap(const std::vector<pid_t> &pids, Clock::time_point until, std::vector<int> &statuses, std::string &error)
{
	sigset_t child_ended;
	sigemptyset(&child_ended);
	sigaddset(&child_ended, SIGCHLD);
	bool in_time = true;
	for (size_t i = 0; i < pids.size(); ++i) {
		int status = 0;
		for (;;) {
			pid_t r = waitpid(pids[i], &status, in_time ? WNOHANG : 0);
			if (r == pids[i])
				break;
			if (r < 0 && errno == EINTR)
				continue;
			if (r < 0) {
				error = std::string("waitpid: ") + strerror(errno);
				return in_time;
			}
			auto left = until - Clock::now();
			if (left <= Clock::duration::zero()) {
				in_time = false;
				for (size_t k = i; k < pids.size(); ++k)
					kill(-pids[k], SIGKILL);
				continue;
			}
			auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
			timespec wait{time_t(ns / 1000000000), long(ns % 1000000000)};
			sigtimedwait(&child_ended, nullptr, &wait);
		}
		statuses.push_back(status);
	}
	return in_time;
}

// What the child is to be: made ready before vfork, so that the child only
// makes system calls.
struct Plan {
	const char *path;
	char *const *argv;
	char *const *envp;
	int fds[4]; // what becomes descriptors 0 to 3 (-1: closed)
	int streams; // 3, or 4 with the report's
	bool block_signals, ignore_signals;
	const std::vector<Limit> *limits;
	bool drop;
	uid_t uid;
	gid_t gid;
	const char *root;
	const sock_fprog *filter;
};

// A step that failed in the child, left in the parent's memory: which, for
// what (a descriptor, a signal, a resource), and the error.
enum Step { NoStep, Setpgid, Dup2, Close, CloseRange, Sigaction, Chroot, Chdir, Setgroups, Setresgid, Setresuid, Prlimit, Sigprocmask,
            NoNewPrivs, Seccomp, Execve };
struct Failure {
	int step = NoStep, what = 0, error = 0;
};

std::string describe(const Failure &f)
{
	static const char *const steps[] = {"", "setpgid", "dup2 onto descriptor", "close of descriptor", "close_range", "rt_sigaction of signal",
	                                    "chroot", "chdir to the new root", "setgroups", "setresgid", "setresuid",
	                                    "prlimit64 of resource", "rt_sigprocmask", "prctl PR_SET_NO_NEW_PRIVS",
	                                    "prctl PR_SET_SECCOMP", "execve"};
	std::string step = steps[f.step];
	if (f.step == Dup2 || f.step == Close || f.step == Sigaction || f.step == Prlimit)
		step += " " + std::to_string(f.what);
	return "the child's " + step + " failed: " + strerror(f.error);
}

#ifdef SYS_setresuid32
// 32-bit ARM and x86 kept 16-bit ids in their first calls.
constexpr long sys_setgroups = SYS_setgroups32, sys_setresgid = SYS_setresgid32, sys_setresuid = SYS_setresuid32;
#else
constexpr long sys_setgroups = SYS_setgroups, sys_setresgid = SYS_setresgid, sys_setresuid = SYS_setresuid;
#endif

// Runs in the child between vfork and execve, with every signal blocked:
// system calls only, each checked, and no memory of the parent's written but
// errno and the failure. The C library's wrappers for setting ids would
// signal the parent's threads, and its sigaction refuses the signals it
// keeps for itself: both go to the kernel directly.
[[noreturn]] void child(const Plan &p, volatile Failure *failure)
{
	auto fail = [&](int step, int what) {
		failure->error = errno;
		failure->what = what;
		failure->step = step;
		_exit(127);
	};
	// A process group of its own, so that a deadline ends whatever it started
	// too (strace's tracee, say).
	if (setpgid(0, 0) != 0)
		fail(Setpgid, 0);
	// Every source descriptor is 4 or above, so none is overwritten before use.
	for (int i = 0; i < p.streams; ++i) {
		if (p.fds[i] < 0) {
			if (close(i) != 0 && errno != EBADF)
				fail(Close, i);
		} else if (dup2(p.fds[i], i) < 0) {
			fail(Dup2, i);
		}
	}
	if (kernel_syscall(SYS_close_range, unsigned(p.streams), ~0u, 0u) != 0)
		fail(CloseRange, 0);
	// Whatever the parent inherited, the child starts with exactly the
	// dispositions and the mask that the condition asks for.
	struct kernel_sigaction action{};
	action.handler = p.ignore_signals ? SIG_IGN : SIG_DFL;
	for (int sig = 1; sig <= KERNEL_NSIG; ++sig)
		if (sig != SIGKILL && sig != SIGSTOP && kernel_sigaction(sig, &action, nullptr) != 0)
			fail(Sigaction, sig);
	if (p.root && kernel_syscall(SYS_chroot, p.root) != 0)
		fail(Chroot, 0);
	if (p.root && kernel_syscall(SYS_chdir, "/") != 0)
		fail(Chdir, 0);
	if (p.drop) {
		if (kernel_syscall(sys_setgroups, 0, nullptr) != 0)
			fail(Setgroups, 0);
		if (kernel_syscall(sys_setresgid, p.gid, p.gid, p.gid) != 0)
			fail(Setresgid, 0);
		if (kernel_syscall(sys_setresuid, p.uid, p.uid, p.uid) != 0)
			fail(Setresuid, 0);
	}
	for (const Limit &l : *p.limits) {
		// The kernel's struct rlimit64, whatever the width of rlim_t.
		const uint64_t v = l.value == RLIM_INFINITY ? UINT64_MAX : uint64_t(l.value);
		const uint64_t r[2] = {v, v};
		if (kernel_syscall(SYS_prlimit64, 0, l.resource, r, nullptr) != 0)
			fail(Prlimit, l.resource);
	}
	kernel_sigset mask;
	memset(&mask, p.block_signals ? 0xff : 0, sizeof mask);
	if (kernel_sigprocmask(SIG_SETMASK, &mask, nullptr) != 0)
		fail(Sigprocmask, 0);
	// The filter last: from here on only its calls succeed.
	if (p.filter && kernel_syscall(SYS_prctl, PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
		fail(NoNewPrivs, 0);
	if (p.filter && kernel_syscall(SYS_prctl, PR_SET_SECCOMP, SECCOMP_MODE_FILTER, p.filter) != 0)
		fail(Seccomp, 0);
	execve(p.path, p.argv, p.envp);
	fail(Execve, 0);
	_exit(127);
}

// Starts one child; a step that failed before execve is left in *failure.
[[gnu::noinline]] pid_t start(const Plan &p, volatile Failure *failure)
{
#if defined(__hppa__) || ((defined(__aarch64__) || defined(__microblaze__)) && !defined(__GLIBC__))
	// glibc's vfork on PA-RISC is fork, and so is musl's on 64-bit ARM and
	// MicroBlaze (it has none in assembly there: the big-endian arm64
	// machine's guest, and both MicroBlaze machines'), whose child cannot
	// leave a failure in the parent's memory. clone makes the
	// child that vfork makes elsewhere, sharing the memory and holding the
	// parent until it has called execve or ended, on a stack of its own
	// (on PA-RISC stacks grow up, from the lowest address; elsewhere down,
	// from the highest).
	struct Start {
		const Plan *p;
		volatile Failure *failure;
	} s{&p, failure};
	alignas(64) char stack[64 << 10];
	return clone([](void *v) -> int {
		auto *s = static_cast<Start *>(v);
		child(*s->p, s->failure);
	},
#ifdef __hppa__
		stack,
#else
		stack + sizeof stack,
#endif
		CLONE_VM | CLONE_VFORK | SIGCHLD, &s);
#else
	pid_t pid = vfork();
	if (pid == 0)
		child(p, failure);
	return pid;
#endif
}

std::vector<char *> pointers(std::vector<std::string> &v)
{
	std::vector<char *> out;
	for (auto &s : v)
		out.push_back(s.data());
	out.push_back(nullptr);
	return out;
}

// A fresh folder that anyone may enter, holding copies of the program and
// its emulator alone: the root of a chroot, or a place where an unprivileged
// user can reach them wherever the build tree is.
class Staging {
public:
	Staging(Program &p, bool as_root)
	{
		char tmpl[] = "/tmp/exit13-stage-XXXXXX";
		if (!mkdtemp(tmpl))
			failed("mkdtemp");
		dir_ = tmpl;
		namespace fs = std::filesystem;
		fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
		                          fs::perms::others_read | fs::perms::others_exec);
		auto place = [&](std::string &path) {
			fs::path from(path), to = dir_ / from.filename();
			fs::copy_file(from, to);
			path = ((as_root ? fs::path("/") : dir_) / from.filename()).string();
		};
		place(p.exe);
		if (!p.emulator.empty())
			place(p.emulator[0]);
	}
	Staging(const Staging &) = delete;
	~Staging()
	{
		std::error_code ignored;
		std::filesystem::remove_all(dir_, ignored);
	}
	const char *path() const { return dir_.c_str(); }

private:
	std::filesystem::path dir_;
};

// The condition's seccomp filter: the call's number against each allowed
// one in turn, and against the one that kills first.
std::vector<sock_filter> seccomp_program(const Condition &c)
{
	std::vector<long> allowed = c.allowed_calls;
	allowed.push_back(SYS_execve);
	std::vector<sock_filter> f = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
	if (c.kill_call >= 0) {
		f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(c.kill_call), 0, 1));
		f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
	}
	// Each jumps past the rest and the error to the return that allows.
	for (size_t i = 0; i < allowed.size(); ++i)
		f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(allowed[i]), uint8_t(allowed.size() - i), 0));
	f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (uint32_t(c.filter_error) & SECCOMP_RET_DATA)));
	f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
	return f;
}

// Restores the parent's signal mask when the launch is over.
class MaskGuard {
public:
	MaskGuard()
	{
		kernel_sigset all;
		memset(&all, 0xff, sizeof all);
		if (kernel_sigprocmask(SIG_SETMASK, &all, &saved_) != 0)
			failed("rt_sigprocmask");
	}
	MaskGuard(const MaskGuard &) = delete;
	~MaskGuard() { kernel_sigprocmask(SIG_SETMASK, &saved_, nullptr); }

private:
	kernel_sigset saved_;
};

void launch_once(const Program &program, const Condition &c, Ending &e)
{
	Program p = program;
	std::optional<Staging> stage;
	if (c.empty_root || c.unprivileged)
		stage.emplace(p, c.empty_root);

	std::vector<std::string> args = p.emulator;
	args.push_back(p.exe);
	args.insert(args.end(), c.args.begin(), c.args.end());
	if (c.no_argv)
		args.clear();
	std::vector<std::string> env = c.env;
	auto argv = pointers(args);
	auto envp = pointers(env);

	Side in = make_input(c.in), out = make_output(c.out), err = make_output(c.err);
	Side report = p.reports ? make_output(Stream::Pipe) : Side{};
	const User user = c.unprivileged ? nobody() : User{0, 0};
	std::vector<sock_filter> filter;
	sock_fprog fprog{};
	if (c.filter_error) {
		filter = seccomp_program(c);
		fprog = {static_cast<unsigned short>(filter.size()), filter.data()};
	}
	Plan plan{p.emulator.empty() ? p.exe.c_str() : p.emulator[0].c_str(),
	          argv.data(),
	          envp.data(),
	          {in.child.get(), out.child.get(), err.child.get(), report.child.get()},
	          p.reports ? 4 : 3,
	          c.block_signals,
	          c.ignore_signals,
	          &c.limits,
	          c.unprivileged,
	          user.uid,
	          user.gid,
	          c.empty_root ? stage->path() : nullptr,
	          c.filter_error ? &fprog : nullptr};

	// Every signal stays blocked from before vfork until the child has set
	// its own (so that no handler of the parent's runs in it) and in the
	// parent until its children are reaped (so that none of their ends is
	// missed).
	MaskGuard blocked;
	std::vector<pid_t> pids;
	for (int i = 0; i < c.at_once; ++i) {
		Failure failure;
		pid_t pid = start(plan, &failure);
		if (pid < 0) {
			e.error = std::string("cannot start a process: ") + strerror(errno);
			break;
		}
		pids.push_back(pid);
		if (failure.step != NoStep) {
			e.error = describe(failure);
			break;
		}
	}
	in.child.reset();
	out.child.reset();
	err.child.reset();
	report.child.reset();

	const int limit = deadline(p);
	const auto until = Clock::now() + std::chrono::seconds(limit);
	bool in_time = drain({out.observe.get(), err.observe.get(), report.observe.get()}, {&e.out, &e.err, &e.report}, until);
	if (!in_time)
		for (pid_t pid : pids)
			kill(-pid, SIGKILL);
	in_time = reap(pids, until, e.statuses, e.error) && in_time;
	if (!in_time && e.error.empty())
		e.error = "did not end within " + std::to_string(limit) + " s";
	if (!input_still_there(c.in, in.observe.get(), e.error))
		e.input_unread = false;
}

} // namespace

const std::string waiting_input = "input that must be left unread\n";

Ending launch(const Program &program, const Condition &c)
{
	Ending e;
	try {
		for (int run = 0; run < c.runs && e.error.empty(); ++run)
			launch_once(program, c, e);
	} catch (const std::exception &x) {
		e.error = std::string("set-up failed: ") + x.what();
	}
	return e;
}

User nobody()
{
	const passwd *pw = getpwnam("nobody");
	return pw ? User{pw->pw_uid, pw->pw_gid} : User{65534, 65534};
}

int deadline(const Program &p)
{
	return p.deadline > 0 ? p.deadline : scaled(p.emulator.empty() ? 5 : 60);
}

int scaled(int seconds)
{
	const char *set = std::getenv("EXIT13_TIME_SCALE");
	const std::string value = set && *set ? set : "1";
	// In thousandths: leading zeros, at most four digits (nothing above
	// 1000 can overflow), then at most three decimals.
	const size_t dot = value.find('.');
	std::string whole = value.substr(0, dot);
	const std::string decimals = dot == std::string::npos ? "" : value.substr(dot + 1);
	while (whole.size() > 1 && whole[0] == '0')
		whole.erase(0, 1);
	const bool digits = (whole + decimals).find_first_not_of("0123456789") == std::string::npos;
	long long thousandths = 0;
	if (digits && !whole.empty() && whole.size() <= 4 && (dot == std::string::npos || !decimals.empty()) &&
	    decimals.size() <= 3)
		thousandths = std::stoll(whole + (decimals + "000").substr(0, 3));
	if (thousandths < 1 || thousandths > 1000000)
		throw std::invalid_argument("EXIT13_TIME_SCALE is '" + value +
		                            "': it must be a number from 0.001 to 1000 with at most three decimals, "
		                            "such as 2 or 1.5. Set it so (export EXIT13_TIME_SCALE=2), "
		                            "or unset it for 1 (unset EXIT13_TIME_SCALE).");
	return int((seconds * thousandths + 999) / 1000);
}

std::string describe(int status)
{
	if (WIFEXITED(status))
		return "exited " + std::to_string(WEXITSTATUS(status));
	if (WIFSIGNALED(status))
		return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
	return "ended with wait status " + std::to_string(status);
}
