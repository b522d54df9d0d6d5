#include "launch.h"

#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string waiting_input = "input that must be left unread\n";

// A descriptor of the parent's own, kept clear of 0, 1 and 2 (which may be
// closed when the parent itself was started without them) and closed on exec.
class Fd {
public:
	Fd() = default;
	explicit Fd(int fd)
	{
		if (fd >= 0 && fd < 3) {
			fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 3);
			close(fd);
		} else {
			fd_ = fd;
			if (fd_ >= 0)
				fcntl(fd_, F_SETFD, FD_CLOEXEC);
		}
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
	Fd a, b;
};

Pair make_pipe()
{
	int p[2];
	if (pipe2(p, O_CLOEXEC) != 0)
		return {};
	return {Fd(p[0]), Fd(p[1])};
}

// One standard stream: what the child gets, and what the parent keeps to
// look at afterwards.
struct Side {
	Fd child, observe;
};

Side make_input(Stream s)
{
	Side side;
	switch (s) {
	case Stream::Pipe: {
		auto p = make_pipe();
		if (write(p.b.get(), waiting_input.data(), waiting_input.size()) != ssize_t(waiting_input.size()))
			return {};
		side.observe = Fd(dup(p.a.get()));
		side.child = std::move(p.a);
		break;
	}
	case Stream::File: {
		char path[] = "/tmp/exit13-input-XXXXXX";
		Fd f(mkstemp(path));
		unlink(path);
		if (write(f.get(), waiting_input.data(), waiting_input.size()) != ssize_t(waiting_input.size()))
			return {};
		lseek(f.get(), 0, SEEK_SET);
		side.observe = Fd(dup(f.get()));
		side.child = std::move(f);
		break;
	}
	case Stream::Null:
		side.child = Fd(open("/dev/null", O_RDONLY | O_CLOEXEC));
		break;
	default:
		break;
	}
	return side;
}

Side make_output(Stream s)
{
	Side side;
	switch (s) {
	case Stream::Pipe: {
		auto p = make_pipe();
		side.observe = std::move(p.a);
		side.child = std::move(p.b);
		break;
	}
	case Stream::Null:
		side.child = Fd(open("/dev/null", O_WRONLY | O_CLOEXEC));
		break;
	case Stream::Full:
		side.child = Fd(open("/dev/full", O_WRONLY | O_CLOEXEC));
		break;
	case Stream::BrokenPipe:
		side.child = std::move(make_pipe().b);
		break;
	case Stream::ClosedSocket: {
		int sv[2];
		if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0)
			return {};
		close(sv[1]);
		side.child = Fd(sv[0]);
		break;
	}
	default:
		break;
	}
	return side;
}

bool input_still_there(Stream s, int fd)
{
	if (s == Stream::File && lseek(fd, 0, SEEK_CUR) != 0)
		return false;
	if (s != Stream::Pipe && s != Stream::File)
		return true;
	std::string got(waiting_input.size() + 1, '\0');
	ssize_t n = s == Stream::File ? pread(fd, got.data(), got.size(), 0) : read(fd, got.data(), got.size());
	return n >= 0 && got.substr(0, size_t(n)) == waiting_input;
}

// Reads both output pipes until every writer has gone.
void drain(int out, int err, std::string &out_text, std::string &err_text)
{
	pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
	std::string *text[2] = {&out_text, &err_text};
	int open = (out >= 0) + (err >= 0);
	while (open > 0) {
		if (poll(fds, 2, -1) < 0) {
			if (errno == EINTR)
				continue;
			return;
		}
		for (int i = 0; i < 2; ++i) {
			if (fds[i].fd < 0 || !fds[i].revents)
				continue;
			char buf[4096];
			ssize_t n = read(fds[i].fd, buf, sizeof buf);
			if (n > 0) {
				text[i]->append(buf, size_t(n));
			} else if (n == 0 || errno != EINTR) {
				fds[i].fd = -1;
				--open;
			}
		}
	}
}

// The kernel's own sigaction, so that the signals a C library keeps for
// itself can be ignored too.
struct KernelSigaction {
	void (*handler)(int);
	unsigned long flags;
	void (*restorer)();
	uint64_t mask;
};

struct Plan {
	const char *path;
	char *const *argv;
	char *const *envp;
	const Condition *c;
	int fds[3];
	uid_t uid;
	gid_t gid;
	const char *root;
};

// Runs in the child between vfork and execve: system calls only, and no
// memory of the parent's written but errno and the failure report.
[[noreturn]] void child(const Plan &p, volatile int *failure)
{
	const Condition &c = *p.c;
	auto fail = [&](int step) {
		*failure = step * 1000 + errno;
		_exit(127);
	};
	for (int i = 0; i < 3; ++i) {
		if (p.fds[i] < 0)
			close(i);
		else if (dup2(p.fds[i], i) < 0)
			fail(1);
	}
	syscall(SYS_close_range, 3u, ~0u, 0u);
	// Whatever the parent inherited, the child starts with exactly the
	// dispositions and the mask that the condition asks for.
	KernelSigaction action{c.ignore_signals ? SIG_IGN : SIG_DFL, 0, nullptr, 0};
	for (int sig = 1; sig < 65; ++sig)
		if (sig != SIGKILL && sig != SIGSTOP)
			syscall(SYS_rt_sigaction, sig, &action, nullptr, 8);
	uint64_t mask = c.block_signals ? ~uint64_t(0) : 0;
	syscall(SYS_rt_sigprocmask, SIG_SETMASK, &mask, nullptr, 8);
	if (p.root && (syscall(SYS_chroot, p.root) != 0 || syscall(SYS_chdir, "/") != 0))
		fail(2);
	if (c.unprivileged &&
	    (syscall(SYS_setgroups, 0, nullptr) != 0 || syscall(SYS_setresgid, p.gid, p.gid, p.gid) != 0 ||
	     syscall(SYS_setresuid, p.uid, p.uid, p.uid) != 0))
		fail(3);
	for (const Limit &l : c.limits) {
		// The kernel's struct rlimit64, whatever the width of rlim_t.
		const uint64_t r[2] = {l.value, l.value};
		if (syscall(SYS_prlimit64, 0, l.resource, r, nullptr) != 0)
			fail(4);
	}
	execve(p.path, p.argv, p.envp);
	fail(5);
	_exit(127);
}

// Starts one child; a step that failed before execve is left in *failure.
[[gnu::noinline]] pid_t start(const Plan &p, volatile int *failure)
{
	pid_t pid = vfork();
	if (pid == 0)
		child(p, failure);
	return pid;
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
			return;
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
	~Staging()
	{
		std::error_code ignored;
		if (!dir_.empty())
			std::filesystem::remove_all(dir_, ignored);
	}
	const char *path() const { return dir_.empty() ? nullptr : dir_.c_str(); }

private:
	std::filesystem::path dir_;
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
	const passwd *nobody = c.unprivileged ? getpwnam("nobody") : nullptr;
	Plan plan{p.emulator.empty() ? p.exe.c_str() : p.emulator[0].c_str(),
	          argv.data(),
	          envp.data(),
	          &c,
	          {in.child.get(), out.child.get(), err.child.get()},
	          nobody ? nobody->pw_uid : 65534,
	          nobody ? nobody->pw_gid : 65534,
	          c.empty_root && stage ? stage->path() : nullptr};

	std::vector<pid_t> pids;
	for (int i = 0; i < c.at_once; ++i) {
		volatile int failure = 0;
		pid_t pid = start(plan, &failure);
		if (pid < 0) {
			e.error = "cannot start a process: " + std::string(strerror(errno));
			break;
		}
		pids.push_back(pid);
		if (failure) {
			static const char *steps[] = {"", "dup2", "chroot", "dropping to nobody", "setrlimit", "execve"};
			e.error = std::string(steps[failure / 1000]) + " failed: " + strerror(failure % 1000);
		}
	}
	in.child.reset();
	out.child.reset();
	err.child.reset();
	drain(out.observe.get(), err.observe.get(), e.out, e.err);
	for (pid_t pid : pids) {
		int status = 0;
		while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
		}
		e.statuses.push_back(status);
	}
	if (!input_still_there(c.in, in.observe.get()))
		e.input_unread = false;
}

} // namespace

Ending launch(const Program &program, const Condition &c)
{
	Ending e;
	for (int run = 0; run < c.runs && e.error.empty(); ++run)
		launch_once(program, c, e);
	return e;
}

std::string describe(int status)
{
	if (WIFEXITED(status))
		return "exited " + std::to_string(WEXITSTATUS(status));
	if (WIFSIGNALED(status))
		return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
	return "ended with wait status " + std::to_string(status);
}
