// Starting a program under one launch condition, and how it ended.
#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h> // uid_t, gid_t: no other header here need declare them
#include <vector>

// What one of the child's standard streams is connected to.
enum class Stream {
	Pipe,         // a pipe the parent reads (output) or has filled (input)
	File,         // a regular file holding data (input only)
	Null,         // /dev/null
	Full,         // /dev/full: every write fails with ENOSPC
	Closed,       // no descriptor at all
	BrokenPipe,   // a pipe whose read end is gone: a write raises SIGPIPE
	ClosedSocket, // a stream socket whose peer has closed
};

struct Limit {
	int resource;
	rlim_t value;
};

struct Condition {
	std::string name;
	std::vector<std::string> args;  // after argv[0]
	std::vector<std::string> env;   // the whole environment
	Stream in = Stream::Pipe, out = Stream::Pipe, err = Stream::Pipe;
	bool no_argv = false;           // an argument vector with no entries (argc 0, or since
	                                // Linux 5.18 one empty argument that the kernel adds)
	bool block_signals = false;     // every signal blocked
	bool ignore_signals = false;    // every catchable signal ignored
	std::vector<Limit> limits;
	bool empty_root = false;        // chroot into a folder that holds the program alone
	// A seccomp filter, as a sandbox sets one: where filter_error is not 0,
	// these system calls and execve (which starts the program) are allowed,
	// and every other fails with that error; but for kill_call, where it is
	// given, which ends the process with SIGSYS.
	std::vector<long> allowed_calls;
	int filter_error = 0;
	long kill_call = -1;
	bool unprivileged = false;      // run as nobody
	int at_once = 1;                // started together, sharing the streams
	int runs = 1;                   // launches in a row
	bool native_only = false;       // the emulator cannot live under this condition
	bool visible = true;            // a process can tell it from a plain launch
};

// A program and, for a foreign architecture, the emulator that runs it.
struct Program {
	std::string exe;
	std::vector<std::string> emulator;
	// How long one launch may take before its processes are killed; 0: 5 s,
	// or 60 s under an emulator, each scaled (scaled() below).
	int deadline = 0;
	// The program writes a report to descriptor 3, a pipe of its own that it
	// gets beside its standard streams.
	bool reports = false;
};

// How one launch ended.
struct Ending {
	std::vector<int> statuses; // wait statuses, one a process
	std::string out, err;      // all that was written to the output pipes
	std::string report;        // all that was written to descriptor 3
	bool input_unread = true;  // the waiting input is still all there
	std::string error;         // set when the launch itself failed
};

Ending launch(const Program &, const Condition &);

// What a launch with input from a pipe or a file leaves waiting there.
extern const std::string waiting_input;

// The user an unprivileged launch runs as.
struct User {
	uid_t uid;
	gid_t gid;
};
User nobody();

// The seconds a launch of this program may take.
int deadline(const Program &);

// SECONDS multiplied by EXIT13_TIME_SCALE in this process's environment, the
// launcher's and not a launched program's, rounded up to a whole second: for
// a slow host, a number from 0.001 to 1000 with at most three decimals (2,
// 1.5); 1 when it is unset or empty. cmake/time-scale.cmake reads it the same
// way for CTest's limits. A value it cannot read throws
// std::invalid_argument, saying what it must be.
int scaled(int seconds);

// "exited 13", "killed by signal 6 (Aborted)", ...
std::string describe(int status);
