// The machine's /init. It mounts what a program expects to find (/dev, /proc,
// /sys, a tmpfs on /tmp), runs the command that the runner left in /command
// as its own child, with standard input empty, and reports on the runner's
// channel what the command wrote and how it ended, a line a frame:
//
//   1 HEX        bytes the command wrote to standard output
//   2 HEX        bytes it wrote to standard error
//   ! REASON     it could not be started
//   = exit N     it exited with status N
//   = signal N   signal N ended it
//
// Each frame begins with an ASCII record separator (RS, 036) and ends with a
// unit separator (US, 037) before its newline, characters that the kernel
// never prints. On a board with one serial line (microblaze's), the channel
// is the kernel's console too: the runner takes what lies between the two
// alone, and what the kernel printed between frames is ignored. A kernel
// message that lands inside a frame ends that line before its US, so the
// runner sees a frame cut, and says so, rather than reading the message as
// the command's bytes. The line is set raw, so that the tty passes the
// bytes on as they are (no CR before each newline).
//
// Then it ends the machine. The board's kernel command line says how, as
// settings that the kernel hands init in its environment:
//
//   channel=DEVICE   the channel: a second serial line, a virtio console
//                    or port, or where the board has neither, the
//                    console's own line (default /dev/ttyS1)
//   wait=SECONDS     how long the channel may take to appear (default 10;
//                    the runner scales it)
//   end=poweroff     power the machine off; otherwise it restarts, which
//                    ends qemu (-no-reboot)
//   shared=1         the channel is the kernel's console too: the kernel
//                    is told to print only its emergencies there from now
//                    on (the command line's loglevel= cannot say it for
//                    every board: microblaze's kernel turns its console
//                    verbose at boot, after reading it)
//
// The runner's EXIT13_TIME_SCALE comes the same way, and the command gets it
// in its environment beside PATH and HOME.

#define _GNU_SOURCE /* pipe2, and O_CLOEXEC from every C library */

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/klog.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

static int channel = -1;

static void put(const char *s, size_t n)
{
	while (n > 0) {
		ssize_t w = write(channel, s, n);
		if (w < 0 && errno == EINTR)
			continue;
		if (w <= 0)
			return;
		s += w;
		n -= (size_t)w;
	}
}

static void frame(char tag, const char *data, size_t n)
{
	static const char hex[] = "0123456789ABCDEF";
	static char line[1 + 2 + 2 * 4096 + 2];
	size_t k = 0;
	line[k++] = '\036';
	line[k++] = tag;
	line[k++] = ' ';
	for (size_t i = 0; i < n; ++i) {
		line[k++] = hex[(unsigned char)data[i] >> 4];
		line[k++] = hex[(unsigned char)data[i] & 15];
	}
	line[k++] = '\037';
	line[k++] = '\n';
	put(line, k);
}

static void say(char tag, const char *what, const char *detail)
{
	char line[1024];
	// A reason too long for the line is cut short, but its frame is whole.
	int n = snprintf(line, sizeof line - 2, "\036%c %s%s", tag, what, detail);
	size_t k = n < (int)sizeof line - 2 ? (size_t)n : sizeof line - 3;
	line[k++] = '\037';
	line[k++] = '\n';
	put(line, k);
}

static const char *setting(const char *name, const char *otherwise)
{
	const char *value = getenv(name);
	return value && *value ? value : otherwise;
}

static _Noreturn void finish(void)
{
	if (channel >= 0)
		tcdrain(channel);
	sync();
	reboot(strcmp(setting("end", "reboot"), "poweroff") == 0 ? RB_POWER_OFF : RB_AUTOBOOT);
	for (;;)
		pause();
}

// /command: the arguments, each ended by a NUL.
static char command[1 << 16];
static char *args[1024];

static int read_command(void)
{
	int fd = open("/command", O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return -1;
	size_t len = 0;
	for (ssize_t n; (n = read(fd, command + len, sizeof command - 1 - len)) > 0;)
		len += (size_t)n;
	close(fd);
	int argc = 0;
	for (size_t i = 0; i < len && argc < 1023; i += strlen(command + i) + 1)
		args[argc++] = command + i;
	args[argc] = NULL;
	return argc;
}

int main(void)
{
	mkdir("/dev", 0755);
	mount("devtmpfs", "/dev", "devtmpfs", 0, NULL);
	mkdir("/proc", 0555);
	mount("proc", "/proc", "proc", 0, NULL);
	mkdir("/sys", 0555);
	mount("sysfs", "/sys", "sysfs", 0, NULL);
	mkdir("/tmp", 01777);
	mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777");

	// The console level, 1: messages below KERN_EMERG are not printed.
	if (strcmp(setting("shared", "0"), "1") == 0)
		klogctl(8 /* SYSLOG_ACTION_CONSOLE_LEVEL */, NULL, 1);

	// A virtio console or port appears when the host's message that adds
	// it has been handled, which on a busy host may come after init has
	// started: it is waited for, for up to wait= seconds.
	const char *device = setting("channel", "/dev/ttyS1");
	const long tries_left = 100 * atol(setting("wait", "10"));
	const struct timespec pause = {0, 10000000};
	for (long tries = 0; (channel = open(device, O_WRONLY | O_NOCTTY | O_CLOEXEC)) < 0 && tries < tries_left; ++tries)
		nanosleep(&pause, NULL);
	if (channel < 0)
		finish();
	struct termios t;
	if (tcgetattr(channel, &t) == 0) {
		cfmakeraw(&t);
		tcsetattr(channel, TCSANOW, &t);
	}

	if (read_command() < 1) {
		say('!', "no command in /command", "");
		finish();
	}
	int out[2], err[2], report[2];
	if (pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC) || pipe2(report, O_CLOEXEC)) {
		say('!', "pipe: ", strerror(errno));
		finish();
	}
	pid_t child = fork();
	if (child < 0) {
		say('!', "fork: ", strerror(errno));
		finish();
	}
	if (child == 0) {
		int in = open("/dev/null", O_RDONLY);
		if (in < 0 || dup2(in, 0) < 0 || dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0)
			_exit(127);
		if (in > 2)
			close(in);
		sigset_t none;
		sigemptyset(&none);
		sigprocmask(SIG_SETMASK, &none, NULL);
		static char scale[64];
		static char *env[] = {"PATH=/", "HOME=/", NULL, NULL};
		const char *value = getenv("EXIT13_TIME_SCALE");
		if (value && snprintf(scale, sizeof scale, "EXIT13_TIME_SCALE=%s", value) < (int)sizeof scale)
			env[2] = scale;
		environ = env;
		execvp(args[0], args);
		int e = errno;
		if (write(report[1], &e, sizeof e) < 0)
			_exit(127);
		_exit(127);
	}
	close(out[1]);
	close(err[1]);
	close(report[1]);

	// Pass the output on until the command has ended and its pipes are
	// empty; a descendant that keeps them open does not hold the machine.
	struct pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {report[0], POLLIN, 0}};
	int status = 0, ended = 0;
	for (;;) {
		int got = 0;
		if (poll(fds, 3, ended ? 0 : 50) > 0) {
			for (int i = 0; i < 3; ++i) {
				if (fds[i].fd < 0 || !fds[i].revents)
					continue;
				char buf[4096];
				ssize_t n = read(fds[i].fd, buf, sizeof buf);
				if (n <= 0) {
					fds[i].fd = -1;
					continue;
				}
				got = 1;
				if (i < 2) {
					frame(i == 0 ? '1' : '2', buf, (size_t)n);
				} else if (n == sizeof(int)) {
					int e;
					memcpy(&e, buf, sizeof e);
					char what[256];
					snprintf(what, sizeof what, "cannot start %s: ", args[0]);
					say('!', what, strerror(e));
					waitpid(child, &status, 0);
					finish();
				}
			}
		}
		if (ended && !got)
			break;
		// Reap every orphan that lands on init, and notice the command.
		int s;
		for (pid_t p; (p = waitpid(-1, &s, WNOHANG)) > 0;) {
			if (p == child)
				status = s, ended = 1;
		}
		if (ended && fds[0].fd < 0 && fds[1].fd < 0)
			break;
	}
	char n[32];
	if (WIFSIGNALED(status))
		snprintf(n, sizeof n, "%d", WTERMSIG(status));
	else
		snprintf(n, sizeof n, "%d", WEXITSTATUS(status));
	say('=', WIFSIGNALED(status) ? "signal " : "exit ", n);
	finish();
}
